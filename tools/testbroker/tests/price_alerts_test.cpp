// The price alerts the trade server keeps: B1's seed alerts listed, and a create, an amend
// and a delete each kept for the next list; Result 0 and a step's one-shot error by switch;
// another user's account or alert refused.
#include <gtest/gtest.h>

#include <string>

#include "broker_fixture_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/account_setting_requests.h"

namespace testbroker_test {
namespace {

using testsupport::kSecondTrader;
using testsupport::PutText;

// The helpers fill one request each, send it through the terminal's API and wait for the answer,
// so a test reads as a series of steps. List turns the broker's whole state into one line, which
// makes a change to any alert's presence or status visible.
class PriceAlertsTest : public ClientTest {
 protected:
  void SetUp() override {
    client_ = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
    ASSERT_TRUE(client_);
  }

  // Each listed alert as "ID:Status", or the error.
  std::string List(const char* account = "B1") {
    tagACCOUNT_PRICEALERT_LIST request;
    PutText(request.AccountID, account);
    ReplyView reply = Wait(client_->api()->Req_account_pricealert_list(&request));
    // A refusal comes back as text too, such as "error 8003", so tests compare lists and refusals
    // in the same way.
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    std::string text;
    for (const auto& row : reply.answer.children()) {
      text += (text.empty() ? "" : " ") + row.Get("ID") + ":" + row.Get("Status");
    }
    return text;
  }

  // The pointer leads into the reply passed in, so that reply must outlive its use. An ID that is
  // not listed gives nullptr.
  const testbroker::AnswerElement* Listed(const ReplyView& reply, const std::string& id) {
    for (const auto& row : reply.answer.children()) {
      if (row.Get("ID") == id) return &row;
    }
    return nullptr;
  }

  // No account is sent: the alert goes to the account of the session, and B1's next list shows it.
  // The price sent as AbovePrice is listed as AboveOrEqual.
  ReplyView Create(const char* symbol, double above) {
    tagACCOUNT_PRICEALERT_CREATE request;
    PutText(request.Symbol, symbol);
    PutText(request.Exchange, "HKF");
    request.AbovePrice = above;
    request.Side = 1;
    request.AlertType = 2;
    return Wait(client_->api()->Req_account_pricealert_create(&request));
  }

  // The price sent as AlertPrice is listed as TriggerPrice.
  ReplyView Amend(int id, double price, int status) {
    tagACCOUNT_PRICEALERT_AMENT request;
    request.ID = id;
    request.AlertPrice = price;
    request.NewStatus = status;
    return Wait(client_->api()->Req_account_pricealert_ament(&request));
  }

  // A delete is a change to status 4. The alert stays in the list, so 503:2 becomes 503:4.
  ReplyView Delete(int id) {
    tagACCOUNT_PRICEALERT_DELETE request;
    request.ID = id;
    request.NewStatus = 4;
    return Wait(client_->api()->Req_account_pricealert_delete(&request));
  }

  // Runs a control command on the broker directly, not over the client's connection, and returns
  // its answer. Refused commands answer with text that begins with "error: ".
  std::string Command(const std::string& line) { return server().RunControlLine(line); }
};

// The highest seed ID is 508, so the first alert a test creates gets 509.
constexpr char kSeedList[] = "501:0 502:0 503:2 504:3 505:4 506:7 507:2 508:2";

TEST_F(PriceAlertsTest, TheSeedAlertsAreListedWithTheirFields) {
  EXPECT_EQ(List(), kSeedList);
  tagACCOUNT_PRICEALERT_LIST request;
  PutText(request.AccountID, "B1");
  ReplyView reply = Wait(client_->api()->Req_account_pricealert_list(&request));
  EXPECT_EQ(reply.answer.tag(), "ANSWER");
  EXPECT_EQ(reply.answer.Get("TotalItem"), "8");
  const testbroker::AnswerElement* alert = Listed(reply, "503");
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->Get("Symbol"), "HSIG4");
  EXPECT_EQ(alert->Get("AccountID"), "B1");
  // Numbers are compared by value, so the way the broker writes their decimals does not matter.
  EXPECT_EQ(std::stod(alert->Get("AboveOrEqual")), 17200);
  EXPECT_EQ(std::stod(alert->Get("TriggerPrice")), 17201);
  EXPECT_EQ(alert->Get("AlertedTime"), "20240102100000");
  EXPECT_EQ(alert->Get("UpdateDateTime"), "20240102100000");
}

TEST_F(PriceAlertsTest, CreateAmendAndDeleteAreKeptForTheNextList) {
  ReplyView created = Create("HSIF4", 17300);
  EXPECT_EQ(created.answer.Get("Result"), "1");
  EXPECT_EQ(created.answer.Get("ID"), "509");

  ReplyView amended = Amend(502, 6101, 2);
  EXPECT_EQ(amended.answer.Get("Result"), "1");
  EXPECT_FALSE(amended.answer.Get("UpdateDateTime").empty());

  ReplyView deleted = Delete(503);
  EXPECT_EQ(deleted.answer.tag(), "ANSWERS");
  EXPECT_EQ(deleted.answer.Get("Result"), "1");
  EXPECT_FALSE(deleted.answer.Get("UpdateDateTime").empty());

  // Three entries differ from kSeedList: 502 went from 0 to 2, 503 from 2 to 4, and 509 is new at
  // the end with status 0.
  EXPECT_EQ(List(), "501:0 502:2 503:4 504:3 505:4 506:7 507:2 508:2 509:0");
  tagACCOUNT_PRICEALERT_LIST request;
  PutText(request.AccountID, "B1");
  ReplyView reply = Wait(client_->api()->Req_account_pricealert_list(&request));
  const testbroker::AnswerElement* made = Listed(reply, "509");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Get("Symbol"), "HSIF4");
  EXPECT_EQ(std::stod(made->Get("AboveOrEqual")), 17300);
  EXPECT_EQ(made->Get("Side"), "1");
  EXPECT_EQ(made->Get("AlertType"), "2");
  const testbroker::AnswerElement* fired = Listed(reply, "502");
  ASSERT_TRUE(fired);
  EXPECT_EQ(std::stod(fired->Get("TriggerPrice")), 6101);
  // The alert's time is the one the amend was answered with, so an amend to status 2 also stamps
  // the alert as fired.
  EXPECT_EQ(fired->Get("AlertedTime"), amended.answer.Get("UpdateDateTime"));
}

TEST_F(PriceAlertsTest, ResultZeroAndAStepsErrorAreOneShotsThatChangeNothing) {
  EXPECT_NE(Command("price-alert-result-zero").find("Result 0"), std::string::npos);
  // This create uses up the switch and stores nothing. The next one gets ID 509, so the failed
  // attempt took no number either.
  EXPECT_EQ(Create("HSIF4", 17300).answer.Get("Result"), "0");
  EXPECT_EQ(Create("HSIF4", 17300).answer.Get("ID"), "509") << "only the next one";
  EXPECT_NE(Command("price-alert-result-zero").rfind("error: ", 0), 0u);
  // The switch also covers amends. Had this one been kept, the list below would show 501:2 instead
  // of 501:0.
  EXPECT_EQ(Amend(501, 17400, 2).answer.Get("Result"), "0");

  // The error is tied to the named step and used up by one answer, so the first list fails and the
  // second shows the alerts unchanged apart from 509.
  EXPECT_NE(Command("fail-next-answer ACCOUNT_PRICEALERT_LIST 9001").find("with error 9001"), std::string::npos);
  EXPECT_EQ(List(), "error 9001");
  EXPECT_EQ(List(), std::string(kSeedList) + " 509:0");

  // In turn: no arguments, no error number, an error number of zero, a number with a letter in it,
  // and a word too many. rfind from position 0 returns 0 only when the text begins with the
  // prefix.
  for (const char* bad : {"fail-next-answer", "fail-next-answer ACCOUNT_PRICEALERT_LIST", "fail-next-answer X 0",
                          "fail-next-answer X 12a", "price-alert-result-zero now"}) {
    EXPECT_EQ(Command(bad).rfind("error: ", 0), 0u) << bad;
  }
}

TEST_F(PriceAlertsTest, AnotherUsersAccountOrAlertIsRefused) {
  // Account A1 is not this user's and gives 8003, while an alert ID that cannot be found gives
  // 8103.
  EXPECT_EQ(List("A1"), "error 8003");
  EXPECT_EQ(Amend(9999, 1, 2).answer.Get("ErrNo"), "8103");
  EXPECT_EQ(Delete(9999).answer.Get("ErrNo"), "8103");
  EXPECT_EQ(List(), kSeedList);
}

}  // namespace
}  // namespace testbroker_test
