// The two-step password change: over request handles on the context thread, over the
// sign-on session through the proxy, and with a transport of the test's own. Every
// ChangePassword ends in one answer on the caller's thread; the passwords leave only as the
// challenge response and the SHA-256 digest, and are wiped once used.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "context_model_test_support.h"
#include "torviapi/api_helpers.h"
#include "torviapi/context/change_password_model.h"
#include "torviapi/context/change_password_proxy.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/client_password_voucher_replies.h"

namespace context_test {
namespace {

using Handle = boost::shared_ptr<CAPITrait>;

// Neither password is contained in the other, so a search of a sent text for one cannot match
// because of the other.
const std::string kOld = "0ld-Secret";
const std::string kNew = "n3w-Secret";
// SHA-256 of kNew, in lower-case hexadecimal.
const std::string kNewDigest = "d564f69eb68052f444edd7ff7de2817f1cfbe32fffb40b788e69bcfbbc9acab7";
// ResponseFrom and kGoodChallenge share these two challenge values. The expected response is
// therefore computed from the challenge the model receives, and a change here moves both sides of
// the comparison together.
const std::string kSess = "00112233445566778899AABBCCDDEEFF0102030405";
const std::string kRnd = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
const auto kVersion = static_cast<korvane_common::TorviVersionType>(2);

void CollectHandle(Received<Handle>* into, const Handle& handle) { into->Add(handle); }

// The callback holds the bare address of `into`, so the Received object must outlive the exchange
// that may still answer into it.
base::Callback<void(const Handle&)> HandleInto(Received<Handle>& into) { return base::Bind(&CollectHandle, &into); }

// The expected value comes from the HashLogonPassword helper and is not written out. The
// comparisons thus show which password and challenge went into the response, not that the hash
// itself is right. A failed hash marks the test as failed and shows the helper's error text.
std::string ResponseFrom(const std::string& password) {
  std::string response, error;
  EXPECT_TRUE(HashLogonPassword(password, kSess, kRnd, response, error)) << error;
  return response;
}

// The attributes go into the element as given, so callers write their own quotes, and leaving one
// out makes an incomplete answer such as the one without eSESS below.
std::string ChangeAnswer(const std::string& attributes) {
  return "<ANSWER API=\"CLIENT_PASSWORD_CHANGE\" " + attributes + "/>";
}

// Built during static initialisation from ChangeAnswer, kSess and kRnd. Objects of one source file
// are initialised in the order they are defined, so this must stay below both strings.
const std::string kGoodChallenge = ChangeAnswer("Result=\"1\" eSESS=\"" + kSess + "\" eRnd=\"" + kRnd + "\"");

// Gives 0 both for a null handle and for a handle without an error record, so only a nonzero
// result tells what came back.
int ErrNoOf(const Handle& handle) { return handle && handle->m_pRspError ? handle->m_pRspError->ErrNo : 0; }

// A null handle, a missing record and a record of another type all give -1. An expected 1
// therefore proves that the caller got the verify step's answer, not the first step's, and that it
// reports success.
int VerifyResultOf(const Handle& handle) {
  const auto* record = handle ? dynamic_cast<const tagCLIENT_PASSWORD_CHGVERIFY_RSP*>(handle->m_pAPIStruct) : nullptr;
  return record ? record->Result : -1;
}

// Drives a change through api() and plays the server's side by hand: Change starts it, Sent()
// shows what left, and ReplyTo or AnswerError supplies the next server message. The user and the
// new password are fixed; only the old password varies.
class ChangePasswordTest : public ContextModelTest {
 protected:
  void Change(ContextAPISession* session, Received<Handle>& into, const std::string& old_password = kOld) {
    OnUi([&] {
      api()->ChangePassword("U1", old_password, kNew, kVersion, session->AsWeakPtr(), FROM_HERE, HandleInto(into));
    });
  }
  // The answer repeats the Reference of the request it belongs to. A request kept from earlier can
  // thus be answered late, which the closing test below uses.
  void ReplyTo(const SentRequest& request, const std::string& answer) {
    Receive("<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" + std::to_string(request.reference) + "\">" +
            answer + "</MESSAGE></TASKREPLY>");
  }
  // No sent text carries either password.
  static void ExpectNoPasswordIn(const std::vector<SentRequest>& sent) {
    for (const SentRequest& request : sent) {
      EXPECT_EQ(request.xml.find(kOld), std::string::npos) << request.xml;
      EXPECT_EQ(request.xml.find(kNew), std::string::npos) << request.xml;
    }
  }
};

TEST_F(ChangePasswordTest, TwoStepsCarryOnlyTheResponseAndTheDigest) {
  ContextAPISession* session = NewSession();
  Received<Handle> got;
  Change(session, got);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message, "CLIENT_PASSWORD_CHANGE");
  EXPECT_EQ(Attribute(sent[0].xml, "LogonUserID"), "U1");
  EXPECT_EQ(Attribute(sent[0].xml, "VersionType"), "2");
  ExpectNoPasswordIn(sent);

  ReplyTo(sent[0], kGoodChallenge);
  // Sent() gives what has left since the previous call, so a count of 1 here is the verify message
  // alone, without the first request.
  std::vector<SentRequest> verify = Sent();
  ASSERT_EQ(verify.size(), 1u);
  EXPECT_EQ(verify[0].message, "CLIENT_PASSWORD_CHGVERIFY");
  EXPECT_EQ(Attribute(verify[0].xml, "e2Rnd_Old"), ResponseFrom(kOld));
  EXPECT_EQ(Attribute(verify[0].xml, "NewEncryptPwd"), kNewDigest);
  ExpectNoPasswordIn(verify);
  // The challenge is used up inside the exchange. The caller must see nothing until the verify
  // step is answered, or it would get two answers for one change.
  EXPECT_EQ(got.size(), 0u);

  ReplyTo(verify[0], "<ANSWER API=\"CLIENT_PASSWORD_CHGVERIFY\" Result=\"1\"/>");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.threads[0], ui_thread());
  EXPECT_EQ(VerifyResultOf(got.results[0]), 1);
}

TEST_F(ChangePasswordTest, EveryFailureAnswersTheCallerAndEndsTheExchange) {
  struct Case {
    const char* name;
    std::string old_password;
    std::string first_answer;  // empty: the first message is answered with an ERROR
    bool verify_sent;
    // 9001 with an empty description is what AnswerError produces, so those rows check that a
    // server error passes through unchanged. The other rows expect an error made on the client
    // side, with its own number and text.
    int err_no;
    const char* err_desc;
  };
  // The rows follow the exchange from its start to its last step. For example, the third answer
  // reports success but has no eSESS, so no response can be made: verify_sent is false and the
  // caller gets the hash error. The fourth row has a complete challenge and fails on the empty
  // password instead.
  const Case cases[] = {
      {"first step refused by the server", kOld, "", false, 9001, ""},
      {"first step without success", kOld, ChangeAnswer("Result=\"0\""), false, kChangePasswordErrRefused,
       "Password change refused"},
      {"challenge that cannot be answered", kOld, ChangeAnswer("Result=\"1\" eRnd=\"" + kRnd + "\""), false,
       kChangePasswordErrHash, "Invalid eSESS"},
      {"empty old password", "", kGoodChallenge, false, kChangePasswordErrHash, "Invalid Password"},
      {"verify refused by the server", kOld, kGoodChallenge, true, 9001, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a new session, but the api() object stays the same, so a row also depends on
    // the previous one having ended its exchange.
    ContextAPISession* session = NewSession();
    Received<Handle> got;
    Change(session, got, c.old_password);
    std::vector<SentRequest> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    if (c.first_answer.empty())
      AnswerError(sent[0].reference);
    else
      ReplyTo(sent[0], c.first_answer);
    std::vector<SentRequest> verify = Sent();
    ASSERT_EQ(verify.size(), c.verify_sent ? 1u : 0u);
    if (c.verify_sent) AnswerError(verify[0].reference);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(ErrNoOf(got.results[0]), c.err_no);
    EXPECT_STREQ(got.results[0]->m_pRspError->ErrDesc, c.err_desc);
    // The exchange is over: the next change starts a new one.
    Received<Handle> next;
    Change(session, next);
    std::vector<SentRequest> restarted = Sent();
    ASSERT_EQ(restarted.size(), 1u);
    EXPECT_EQ(restarted[0].message, "CLIENT_PASSWORD_CHANGE");
    // Ends the extra exchange too. Left open, it would make the next row's change be refused as
    // busy.
    AnswerError(restarted[0].reference);
    EXPECT_EQ(next.size(), 1u);
  }
}

TEST_F(ChangePasswordTest, ASecondChangeWhileOneRunsIsRefused) {
  ContextAPISession* first_caller = NewSession();
  ContextAPISession* second_caller = NewSession();
  Received<Handle> first, second;
  Change(first_caller, first);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The different old password makes an overwrite visible: had this call replaced the stored
  // passwords, the response checked below would no longer match the one made from kOld.
  Change(second_caller, second, "other-old");
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(ErrNoOf(second.results[0]), kChangePasswordErrBusy);

  // The running exchange keeps its own passwords and its own caller.
  ReplyTo(sent[0], kGoodChallenge);
  std::vector<SentRequest> verify = Sent();
  ASSERT_EQ(verify.size(), 1u);
  EXPECT_EQ(Attribute(verify[0].xml, "e2Rnd_Old"), ResponseFrom(kOld));
  ReplyTo(verify[0], "<ANSWER API=\"CLIENT_PASSWORD_CHGVERIFY\" Result=\"1\"/>");
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(VerifyResultOf(first.results[0]), 1);
  // The end of the first exchange must not answer the refused caller a second time.
  EXPECT_EQ(second.size(), 1u);
}

// The trade session's connection closes (or is made again) with either step unanswered: the
// change ends in a failure answer, the old connection's late answers reach nobody, and the
// next change is sent, not refused as busy.
TEST_F(ChangePasswordTest, AChangeLeftUnansweredEndsWhenTheTradeSessionCloses) {
  for (const bool challenged : {false, true}) {
    SCOPED_TRACE(challenged ? "verify unanswered" : "change unanswered");
    ContextAPISession* session = NewSession();
    Received<Handle> lost;
    Change(session, lost);
    std::vector<SentRequest> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Keeps the request that is open when the session closes: the first message in one pass, the
    // verify message in the other. Its late answer is played back after the close.
    SentRequest unanswered = sent[0];
    if (challenged) {
      ReplyTo(sent[0], kGoodChallenge);
      std::vector<SentRequest> verify = Sent();
      ASSERT_EQ(verify.size(), 1u);
      unanswered = verify[0];
    }
    api()->OnTradeSessionClosed();
    Settle();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost.threads[0], ui_thread());
    EXPECT_EQ(ErrNoOf(lost.results[0]), kChangePasswordErrConnectionLost);
    // Each late answer would move a live exchange forward: the challenge would cause a verify
    // message, and the verify success would answer the caller. Nothing sent and still one result
    // show that the closed exchange ignores both.
    ReplyTo(unanswered, challenged ? "<ANSWER API=\"CLIENT_PASSWORD_CHGVERIFY\" Result=\"1\"/>" : kGoodChallenge);
    EXPECT_TRUE(Sent().empty()) << "a late challenge is not answered";
    EXPECT_EQ(lost.size(), 1u);

    Received<Handle> next;
    Change(session, next);
    std::vector<SentRequest> restarted = Sent();
    ASSERT_EQ(restarted.size(), 1u);
    EXPECT_EQ(restarted[0].message, "CLIENT_PASSWORD_CHANGE");
    EXPECT_EQ(next.size(), 0u) << "not refused as busy";
    // Answering with an error leaves no exchange running, so the second pass of the loop starts
    // from an idle model.
    AnswerError(restarted[0].reference);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(ErrNoOf(next.results[0]), 9001);
  }
}

// A close of the trade session while no change runs changes nothing.
TEST_F(ChangePasswordTest, ATradeSessionCloseWithoutAChangeAnswersNobody) {
  ContextAPISession* session = NewSession();
  api()->OnTradeSessionClosed();
  Settle();
  Received<Handle> got;
  Change(session, got);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // No result yet shows that the earlier close was not kept and then applied to this later change.
  EXPECT_EQ(got.size(), 0u);
  AnswerError(sent[0].reference);
  EXPECT_EQ(got.size(), 1u);
}

// A transport of the test's own, to watch the model's state between the steps.
class RecordingTransport : public ChangePasswordModel::Delegate {
 public:
  void RequestClientPasswordChange(const std::string& user, korvane_common::TorviVersionType,
                                   const ChangePasswordModel::ChallengeCallback& on_challenge) override {
    users.push_back(user);
    // The callback is stored, not run, so the test decides when a step completes and can look at
    // the model in between. A new request replaces the stored callback, while the vectors keep the
    // entries of earlier exchanges.
    challenge = on_challenge;
  }
  void RequestClientPasswordChangeVerify(const std::string& e2_rnd_old, const std::string& new_encrypt_pwd,
                                         const ChangePasswordModel::VerifiedCallback& on_verified) override {
    responses.push_back(e2_rnd_old);
    digests.push_back(new_encrypt_pwd);
    verified = on_verified;
  }
  std::vector<std::string> users, responses, digests;
  ChangePasswordModel::ChallengeCallback challenge;
  ChangePasswordModel::VerifiedCallback verified;
};

TEST_F(ChangePasswordTest, PasswordsAreWipedOnceTheResponseIsMadeOrTheExchangeFails) {
  // The model is used directly here, without api(), so its whole life is placed on the UI thread.
  // The transport is declared before the model that points to it and so is destroyed after it.
  OnUi([&] {
    RecordingTransport transport;
    ChangePasswordModel model(&transport);
    ContextAPISession session;
    Received<Handle> got;
    auto start = [&] {
      // The model clears the passwords in this very object, so it has to be a named variable that
      // can be changed, and it must be built anew for each start.
      ChangePasswordModel::RequestParam param{"U1", kOld, kNew, kVersion};
      model.ChangePassword(param, session.GetSessionID(), FROM_HERE,
                           new ChangePasswordModel::Reply(session.AsWeakPtr(), FROM_HERE, HandleInto(got)));
      // The caller's copy is wiped at once.
      EXPECT_TRUE(param.old_password.empty());
      EXPECT_TRUE(param.new_password.empty());
    };
    start();
    EXPECT_TRUE(model.HoldsPasswordsForTesting());
    transport.challenge(true, kSess, kRnd);
    EXPECT_FALSE(model.HoldsPasswordsForTesting());
    // An ASSERT inside a lambda leaves only the lambda, so a failure here skips the remaining
    // steps but not code after OnUi.
    ASSERT_EQ(transport.digests.size(), 1u);
    EXPECT_EQ(transport.digests[0], kNewDigest);
    // Ends the first exchange, so that the second start is accepted. The two entries in `users`
    // checked at the end confirm that it was.
    transport.verified(ChangePasswordModel::MakeErrorHandle(77, "no"));

    start();
    // A refused challenge must wipe the passwords although no response was made from them;
    // `responses` therefore stays at the one entry of the first exchange.
    transport.challenge(false, "", "");
    EXPECT_FALSE(model.HoldsPasswordsForTesting());
    EXPECT_EQ(transport.users.size(), 2u);
    EXPECT_EQ(transport.responses.size(), 1u);
  });
}

class RecordingSignOn : public ChangePasswordProxy::Delegate {
 public:
  void SendXml(const std::string& xml) override { sent.push_back(xml); }
  std::vector<std::string> sent;
};

class ChangePasswordProxyTest : public ChangePasswordTest {
 protected:
  ChangePasswordProxyTest() {
    OnUi([this] {
      caller_ = std::make_unique<ContextAPISession>();
      proxy_ = std::make_unique<ChangePasswordProxy>(&sign_on_);
    });
  }
  // The proxy and the caller are destroyed on the UI thread, where they were made. This body runs
  // before the base fixture is torn down, so OnUi still works, and the proxy goes before the
  // caller.
  ~ChangePasswordProxyTest() override {
    OnUi([this] {
      proxy_.reset();
      caller_.reset();
    });
  }
  void Start(Received<Handle>& into) {
    OnUi(
        [&] { proxy_->ChangePassword("U1", kOld, kNew, kVersion, caller_->AsWeakPtr(), FROM_HERE, HandleInto(into)); });
  }
  // Unlike ReplyTo, the envelope has no Reference; the answer names its step by the API attribute
  // alone. Settle lets a resulting answer arrive before the test looks at it.
  void Read(const std::string& answer) {
    OnUi([&] {
      proxy_->HandleReadXml("<TASKREPLY><MESSAGE Type=\"APIReqReply\">" + answer + "</MESSAGE></TASKREPLY>");
    });
    Settle();
  }

  // Declared before the proxy, which keeps its address, so it is constructed first.
  RecordingSignOn sign_on_;
  std::unique_ptr<ContextAPISession> caller_;
  std::unique_ptr<ChangePasswordProxy> proxy_;
};

TEST_F(ChangePasswordProxyTest, BareXmlOverTheSignOnSessionAndTheVerifyAnswerReachesTheCaller) {
  Received<Handle> got;
  Start(got);
  ASSERT_EQ(sign_on_.sent.size(), 1u);
  // The whole text is compared, so line ends, attribute order and the absence of a Reference are
  // all part of what this test fixes.
  EXPECT_EQ(sign_on_.sent[0],
            "<TASK>\r\n<MESSAGE Type=\"APIReq\">\r\n"
            "<CLIENT_PASSWORD_CHANGE LogonUserID=\"U1\" VersionType=\"2\"/>\r\n"
            "</MESSAGE>\r\n</TASK>\r\n");

  // Not a sign-on reply: logged and dropped, the exchange still waits.
  Read("");
  // The challenge inside is valid and only the outer element is wrong, so the unchanged count
  // shows that the envelope is checked before the content is used.
  OnUi([&] { proxy_->HandleReadXml("<TASK><MESSAGE>" + kGoodChallenge + "</MESSAGE></TASK>"); });
  EXPECT_EQ(sign_on_.sent.size(), 1u);

  Read(kGoodChallenge);
  ASSERT_EQ(sign_on_.sent.size(), 2u);
  EXPECT_EQ(sign_on_.sent[1], "<TASK>\r\n<MESSAGE Type=\"APIReq\">\r\n<CLIENT_PASSWORD_CHGVERIFY e2Rnd_Old=\"" +
                                  ResponseFrom(kOld) + "\" NewEncryptPwd=\"" + kNewDigest +
                                  "\"/>\r\n</MESSAGE>\r\n</TASK>\r\n");
  EXPECT_EQ(got.size(), 0u);
  Read("<ANSWER API=\"CLIENT_PASSWORD_CHGVERIFY\" Result=\"1\"/>");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.threads[0], ui_thread());
  EXPECT_EQ(VerifyResultOf(got.results[0]), 1);
  // A repeated answer finds nobody waiting.
  Read("<ANSWER API=\"CLIENT_PASSWORD_CHGVERIFY\" Result=\"1\"/>");
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(ChangePasswordProxyTest, ErrorRepliesReachTheCaller) {
  Received<Handle> refused;
  Start(refused);
  Read("<ERROR API=\"CLIENT_PASSWORD_CHANGE\" ErrNo=\"41\" ErrDesc=\"bad user\"/>");
  EXPECT_EQ(sign_on_.sent.size(), 1u);
  ASSERT_EQ(refused.size(), 1u);
  // The server's own error, as the verify step passes it on.
  EXPECT_EQ(ErrNoOf(refused.results[0]), 41);
  EXPECT_STREQ(refused.results[0]->m_pRspError->ErrDesc, "bad user");

  Received<Handle> rejected;
  Start(rejected);
  Read(kGoodChallenge);
  // The list runs over both exchanges: one message from the refused change, then the change and
  // verify messages of this one.
  ASSERT_EQ(sign_on_.sent.size(), 3u);
  Read("<ERROR API=\"CLIENT_PASSWORD_CHGVERIFY\" ErrNo=\"42\" ErrDesc=\"too simple\"/>");
  ASSERT_EQ(rejected.size(), 1u);
  EXPECT_EQ(ErrNoOf(rejected.results[0]), 42);
  EXPECT_STREQ(rejected.results[0]->m_pRspError->ErrDesc, "too simple");
}

// The sign-on session closes (or reconnects) with either step unanswered: the change ends in
// a failure answer, and the next change is sent, not refused as busy.
TEST_F(ChangePasswordProxyTest, AChangeLeftUnansweredByTheSignOnSessionEndsWhenItCloses) {
  for (const bool challenged : {false, true}) {
    SCOPED_TRACE(challenged ? "verify unanswered" : "change unanswered");
    Received<Handle> lost;
    Start(lost);
    if (challenged) Read(kGoodChallenge);
    OnUi([&] { proxy_->HandleDisconnect(); });
    Settle();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(ErrNoOf(lost.results[0]), kChangePasswordErrConnectionLost);
    // Answers of the old connection arriving late find nothing waiting.
    Read(kGoodChallenge);
    Read("<ANSWER API=\"CLIENT_PASSWORD_CHGVERIFY\" Result=\"1\"/>");
    EXPECT_EQ(lost.size(), 1u);

    // Messages add up over the passes, so the check is relative. The first pass reaches this line
    // with 1 message sent; its next change adds two, and the second pass adds two more, so it
    // arrives here with 5.
    const size_t sent_before = sign_on_.sent.size();
    Received<Handle> next;
    Start(next);
    ASSERT_EQ(sign_on_.sent.size(), sent_before + 1);
    EXPECT_NE(sign_on_.sent.back().find("<CLIENT_PASSWORD_CHANGE "), std::string::npos);
    EXPECT_EQ(next.size(), 0u) << "not refused as busy";
    // The new change runs through both steps, which shows that the proxy works fully after a close
    // and leaves it idle for the next pass.
    Read(kGoodChallenge);
    Read("<ANSWER API=\"CLIENT_PASSWORD_CHGVERIFY\" Result=\"1\"/>");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(VerifyResultOf(next.results[0]), 1);
  }
  // Closing with nothing running answers nobody.
  OnUi([&] { proxy_->HandleDisconnect(); });
  Settle();
}

}  // namespace
}  // namespace context_test
