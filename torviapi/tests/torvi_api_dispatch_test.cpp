/*
 * Feeds XML texts to the implementation behind CTorviApi and checks where each one ends: in a
 * parser, at the callback interface, on standard output or nowhere. Test parsers log their calls
 * in g_calls and hand the records they build to OnRspAPI or OnPush, which CapturingImpl overrides
 * to keep them, so a test can compare what was parsed with what was delivered. The fixture empties
 * the log and registers a RecordingSpi before each test body. The tests after the fixture's own
 * use the real reply delivery, the name catalogue, the process registry and the public entry
 * points.
 */
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "recording_spi_for_testing.h"
#include "torvi_api_impl.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/message_catalogue.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/parser_registry.h"
#include "torviapi/torvi_api.h"

namespace {

// What the test parsers saw, in call order.
struct ParserCall {
  std::string parser;
  int reference;
  std::string element;
  std::string total_item;
};
// Parsers are plain functions with no pointer to a fixture, so their log lives at namespace scope.
// DispatchTest's constructor clears it, and tests that loop over several texts clear it themselves
// between rounds.
std::vector<ParserCall> g_calls;

// Logs before it checks for a callback interface, so g_calls shows that the dispatch arrived here
// even when no record gets built.
bool ParseBankList(CTorviApi::Impl* api, int reference, CMarkup& xml) {
  g_calls.push_back({"bank_list", reference, xml.GetTagName(), xml.GetAttrib("TotalItem")});
  // Leaving before the first new means that no record exists without a receiver to take it over.
  if (!api->GetTorviSpi()) return false;
  if (xml.GetTagName() == "ERROR") {
    // An ERROR element yields an error record and a null reply, other elements a reply and a null
    // error, so one of the two pointers is set per call. Ownership passes on with OnRspAPI.
    auto* error = new error_rsp;
    error->Reference = reference;
    error->ErrNo = std::atoi(xml.GetAttrib("ErrNo").c_str());
    api->OnRspAPI(nullptr, error);
  } else {
    auto* rsp = new _ReferenceNoType;
    rsp->Reference = reference;
    api->OnRspAPI(rsp, nullptr);
  }
  return true;
}

// Serves five names in TestRegistry. It builds no record and needs no callback interface, so its
// entry in g_calls is its only effect.
bool ParseOrderLookups(CTorviApi::Impl*, int reference, CMarkup& xml) {
  g_calls.push_back({"order_lookups", reference, xml.GetTagName(), ""});
  return true;
}

// Push parsers are not given a reference, so the log entry carries 0 in its place.
bool ParseOrderPush(CTorviApi::Impl* api, CMarkup& xml) {
  g_calls.push_back({"order_push", 0, xml.GetTagName(), ""});
  if (!api->GetTorviSpi()) return false;
  auto* push = new BasePushRespond;
  push->BroadcastType = 7;
  api->OnPush(push->BroadcastType, push);
  return true;
}

bool ParseNotInCatalogue(CTorviApi::Impl*, int reference, CMarkup& xml) {
  g_calls.push_back({"not_in_catalogue", reference, xml.GetTagName(), ""});
  return true;
}

// An implementation whose deliveries stay here instead of reaching the request handles and
// the broadcast manager.
class CapturingImpl : public CTorviApi::Impl {
 public:
  using Impl::Impl;
  // Takes ownership of both pointers and appends to both vectors on each call, null included. So
  // replies[i] and errors[i] belong to the same delivery, and one of them is empty.
  void OnRspAPI(_ReferenceNoType* rsp, error_rsp* error) override {
    replies.emplace_back(rsp);
    errors.emplace_back(error);
  }
  // Stores the type argument apart from the record, so a test can check the value OnPush was
  // called with.
  void OnPush(unsigned char type, BasePushRespond* push) override {
    push_types.push_back(type);
    pushes.emplace_back(push);
  }

  std::vector<std::unique_ptr<_ReferenceNoType>> replies;
  std::vector<std::unique_ptr<error_rsp>> errors;
  std::vector<unsigned char> push_types;
  std::vector<std::unique_ptr<BasePushRespond>> pushes;
};

// Built on the first call and never deleted, so the registry stays valid for each CapturingImpl
// that is constructed with it, whatever the order of destruction.
const CParserRegistry& TestRegistry() {
  static CParserRegistry* registry = [] {
    auto* r = new CParserRegistry;
    r->AddReplyParser("ACCOUNT_BANK_LIST", &ParseBankList);
    // CLINET and HISTROY are part of the names as the dispatch matches them. The test of dropped
    // answers sends CLIENT and HISTORY instead and expects no call.
    for (const char* name :
         {"CLIENT_ORDER_GETREJREASON", "CLIENT_ORDER_LISTINSTRUCTIONS", "CLIENT_ORDER_LISTVALIDITIES",
          "ACCOUNT_ASSOCIATED_CLINET_UPDATE", "SPLIT_ORDER_HISTROY_LIST"})
      r->AddReplyParser(name, &ParseOrderLookups);
    r->AddReplyParser("NOT_A_CATALOGUE_NAME", &ParseNotInCatalogue);
    r->AddPushParser("CLIENT_ORDER_PUSH", &ParseOrderPush);
    return r;
  }();
  return *registry;
}

// Inserts its arguments unescaped. That lets answer be raw XML, or empty for a message without an
// answer, and lets a test break the document on purpose.
std::string Reply(const std::string& type, const std::string& reference, const std::string& answer) {
  return "<TASKREPLY><MESSAGE Type=\"" + type + "\" Reference=\"" + reference + "\">" + answer +
         "</MESSAGE></TASKREPLY>";
}

class DispatchTest : public ::testing::Test {
 protected:
  // Registering spi_ here is what lets ParseBankList and ParseOrderPush go past their early
  // return; a test that needs an implementation without an interface constructs its own.
  DispatchTest() : impl_(TestRegistry()) {
    g_calls.clear();
    impl_.RegisterTorviSpi(&spi_);
  }

  // Declared before impl_, so it is destroyed after it, and the pointer that impl_ was given stays
  // valid for the whole life of impl_.
  RecordingSpi spi_;
  CapturingImpl impl_;
};

// The two messages differ in reference and element: 17 with ANSWERS must give a reply at index 0,
// 18 with ERROR an error record at index 1. The empty counterparts at the same indexes show that
// neither delivery set both pointers.
TEST_F(DispatchTest, ReplyAndErrorReachTheParserOfTheirNameWithTheMessageReference) {
  impl_.HandleReadXml(
      Reply("APIReqReply", "17", "<ANSWERS API=\"ACCOUNT_BANK_LIST\" TotalItem=\"2\"><ROW/><ROW/></ANSWERS>"));
  impl_.HandleReadXml(Reply("APIReqReply", "18", "<ERROR API=\"ACCOUNT_BANK_LIST\" ErrNo=\"-9\"/>"));
  // ASSERT ends the test on a wrong count, since the next lines index the vector and would read
  // past its end.
  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(g_calls[0].reference, 17);
  EXPECT_EQ(g_calls[0].element, "ANSWERS");
  EXPECT_EQ(g_calls[1].reference, 18);
  EXPECT_EQ(g_calls[1].element, "ERROR");
  ASSERT_EQ(impl_.replies.size(), 2u);
  ASSERT_TRUE(impl_.replies[0]);
  EXPECT_EQ(Value(impl_.replies[0]->Reference), 17);
  EXPECT_FALSE(impl_.errors[0]);
  EXPECT_FALSE(impl_.replies[1]);
  ASSERT_TRUE(impl_.errors[1]);
  EXPECT_EQ(Value(impl_.errors[1]->ErrNo), -9);
}

TEST_F(DispatchTest, NamesAreMatchedAsSpelledAndOneParserServesSeveral) {
  for (const char* name : {"CLIENT_ORDER_GETREJREASON", "CLIENT_ORDER_LISTVALIDITIES",
                           "ACCOUNT_ASSOCIATED_CLINET_UPDATE", "SPLIT_ORDER_HISTROY_LIST"})
    impl_.HandleReadXml(Reply("APIReqReply", "5", std::string("<ANSWER API=\"") + name + "\"/>"));
  // Without this count the loop below would also pass on an empty log.
  EXPECT_EQ(g_calls.size(), 4u);
  for (const ParserCall& call : g_calls) EXPECT_EQ(call.parser, "order_lookups");
}

TEST_F(DispatchTest, AnswersThatFitNowhereAreDroppedWithoutACall) {
  // Each text must end without a parser call. The one with an embedded NUL passes its length, 11 +
  // 1 + 12 = 24, because a string built from the literal alone would stop at the NUL.
  const std::string dropped[] = {
      // Unknown, differently spelled or cased names.
      Reply("APIReqReply", "1", "<ANSWER API=\"account_bank_list\"/>"),
      Reply("APIReqReply", "1", "<ANSWER API=\"ACCOUNT_ASSOCIATED_CLIENT_UPDATE\"/>"),
      Reply("APIReqReply", "1", "<ANSWER API=\"SPLIT_ORDER_HISTORY_LIST\"/>"),
      Reply("APIReqReply", "1", "<ANSWER/>"),
      // A registered parser whose name is not in the catalogue never reaches the map.
      Reply("APIReqReply", "1", "<ANSWER API=\"NOT_A_CATALOGUE_NAME\"/>"),
      // A catalogue name whose parser has not been registered.
      Reply("APIReqReply", "1", "<ANSWER API=\"ACCOUNT_EXT_LIST\"/>"),
      // Answer elements are matched with case; other names are no answers.
      Reply("APIReqReply", "1", "<answer API=\"ACCOUNT_BANK_LIST\"/>"),
      Reply("APIReqReply", "1", "<ROW API=\"ACCOUNT_BANK_LIST\"/>"),
      // Pushes: a refused registration, an unknown push, a reply name on the push route.
      Reply("DFReqReply", "1", "<ERROR API=\"CLIENT_ORDER_PUSH\"/>"),
      Reply("DFReqReply", "1", "<ANSWER API=\"CLIENT_ORDER_PUSH_X\"/>"),
      Reply("DFReqReply", "1", "<ANSWER API=\"ACCOUNT_BANK_LIST\"/>"),
      // Unknown or missing Type, missing levels.
      Reply("APIReq", "1", "<ANSWER API=\"ACCOUNT_BANK_LIST\"/>"),
      Reply("apireqreply", "1", "<ANSWER API=\"ACCOUNT_BANK_LIST\"/>"),
      "<TASKREPLY><MESSAGE><ANSWER API=\"ACCOUNT_BANK_LIST\"/></MESSAGE></TASKREPLY>",
      Reply("APIReqReply", "1", ""),
      "<TASKREPLY/>",
      // Malformed texts.
      "",
      "<TASKREPLY><MESSAGE Type=\"APIReqReply\"><ANSWER API=\"ACCOUNT_BANK_LIST\"/>",
      "<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"1></MESSAGE></TASKREPLY>",
      std::string("<TASKREPLY>\0</TASKREPLY>", 24),
      "not xml at all",
  };
  for (const std::string& xml : dropped) {
    impl_.HandleReadXml(xml);
    EXPECT_TRUE(g_calls.empty()) << xml;
    // Emptied after the check, so that one text that does reach a parser fails once and not again
    // for each text after it.
    g_calls.clear();
  }
  // These containers gather over the whole loop, so one look at the end covers each text in the
  // list.
  EXPECT_TRUE(impl_.replies.empty());
  EXPECT_TRUE(impl_.pushes.empty());
  EXPECT_EQ(spi_.logoff_calls, 0);
}

// Separates two outcomes that look alike from outside: -1 for an answer element whose name has no
// parser, 0 for an element that is no answer, even though ACCOUNT_BANK_LIST is registered.
TEST_F(DispatchTest, ReturnValuesOfTheTwoDispatches) {
  CMarkup xml("<ANSWER API=\"NOPE\"/>");
  // A new CMarkup stands before its root element; FindElem moves onto it, so that the dispatch has
  // a current element to read.
  ASSERT_TRUE(xml.FindElem());
  EXPECT_EQ(impl_.DispatchReply(1, xml), -1);
  EXPECT_EQ(impl_.DispatchPush(xml), -1);
  CMarkup row("<ROW API=\"ACCOUNT_BANK_LIST\"/>");
  ASSERT_TRUE(row.FindElem());
  EXPECT_EQ(impl_.DispatchReply(1, row), 0);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(DispatchTest, WrongRootIsReportedOnStandardOutput) {
  ::testing::internal::CaptureStdout();
  impl_.HandleReadXml("<TASK><MESSAGE Type=\"APIReq\"><ANSWER API=\"ACCOUNT_BANK_LIST\"/></MESSAGE></TASK>");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "xml format is error\n");
  EXPECT_TRUE(g_calls.empty());
}

// Parsing stops at the first character that is no digit, so 7x gives 7 and abc gives 0, and a
// number beyond int is clamped to 2147483647. TotalItem is too large for 32 bits and must still
// reach the parser as the unchanged text.
TEST_F(DispatchTest, ReferenceIsReadAsDecimalAndAHugeTotalItemIsTheParsersToJudge) {
  const std::pair<std::string, int> cases[] = {
      {"-12", -12}, {"", 0}, {"abc", 0}, {"7x", 7}, {"99999999999", 2147483647}};
  for (const auto& [text, expected] : cases) {
    g_calls.clear();
    impl_.HandleReadXml(Reply("APIReqReply", text, "<ANSWERS API=\"ACCOUNT_BANK_LIST\" TotalItem=\"4294967297000\"/>"));
    ASSERT_EQ(g_calls.size(), 1u) << text;
    EXPECT_EQ(g_calls[0].reference, expected) << text;
    EXPECT_EQ(g_calls[0].total_item, "4294967297000");
  }
}

TEST_F(DispatchTest, PushReachesItsParserAndLeavesThroughOnPush) {
  impl_.HandleReadXml(Reply("DFReqReply", "0", "<ANSWERS API=\"CLIENT_ORDER_PUSH\"/>"));
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].parser, "order_push");
  ASSERT_EQ(impl_.push_types.size(), 1u);
  EXPECT_EQ(impl_.push_types[0], 7);
}

// No interface is registered with bare. The two API texts still reach their parsers, which
// accounts for the 2 logged calls, but both parsers return before building a record. The logoff
// text has no parser and adds nothing to the log.
TEST_F(DispatchTest, WithoutCallbackInterfaceParsersBuildNothing) {
  CapturingImpl bare(TestRegistry());
  bare.HandleReadXml(Reply("APIReqReply", "3", "<ANSWER API=\"ACCOUNT_BANK_LIST\"/>"));
  bare.HandleReadXml(Reply("DFReqReply", "3", "<ANSWER API=\"CLIENT_ORDER_PUSH\"/>"));
  bare.HandleReadXml(Reply("LogoffReqReply", "3", "<ANSWER Result=\"1\"/>"));
  EXPECT_EQ(g_calls.size(), 2u);
  EXPECT_TRUE(bare.replies.empty());
  EXPECT_TRUE(bare.pushes.empty());
  bare.HandleLogon(true, "S", "");
  EXPECT_EQ(spi_.logon_calls, 0);
}

// Result is compared as exact text: 0 gives no callback, and neither does a 1 with a trailing
// blank. Only the plain 1 or an ERROR element leads to one.
TEST_F(DispatchTest, LogoffReply) {
  impl_.HandleReadXml(Reply("LogoffReqReply", "31", "<ANSWER Result=\"0\"/>"));
  impl_.HandleReadXml(Reply("LogoffReqReply", "31", "<ANSWER Result=\"1 \"/>"));
  EXPECT_EQ(spi_.logoff_calls, 0);

  impl_.HandleReadXml(Reply("LogoffReqReply", "32", "<ANSWER Result=\"1\"/>"));
  ASSERT_EQ(spi_.logoff_calls, 1);
  ASSERT_TRUE(spi_.logoff);
  EXPECT_EQ(Value(spi_.logoff->Reference), 32);
  // The message carries no TotalItem; logoff records report 1 by themselves, in the success and
  // the error case.
  EXPECT_EQ(Value(spi_.logoff->TotalItem), 1);
  EXPECT_EQ(Value(spi_.logoff->Result), 1);
  EXPECT_FALSE(spi_.logoff_error);

  const std::string long_text(300, 'e');
  impl_.HandleReadXml(Reply("LogoffReqReply", "33", "<ERROR ErrNo=\"55\" ErrDesc=\"" + long_text + "\"/>"));
  ASSERT_EQ(spi_.logoff_calls, 2);
  EXPECT_FALSE(spi_.logoff);
  ASSERT_TRUE(spi_.logoff_error);
  EXPECT_EQ(Value(spi_.logoff_error->Reference), 33);
  EXPECT_EQ(Value(spi_.logoff_error->TotalItem), 1);
  EXPECT_EQ(Value(spi_.logoff_error->ErrNo), 55);
  // The 300 characters sent are cut to 254, so an overlong description is shortened and the record
  // is still delivered.
  EXPECT_EQ(std::string(spi_.logoff_error->ErrDesc), long_text.substr(0, 254));
}

// A refusal is reported when the heartbeat flag is still set, and it clears the flag, so the
// second refusal stays silent. Element names are matched without case here, as Error, ERROR and
// answer show, unlike the answers of the API route.
TEST_F(DispatchTest, RefusedHeartbeatsAreReportedOncePerRun) {
  const std::string refused = Reply("HeartBeatReply", "0", "<Error/>");
  const std::string accepted = Reply("HeartBeatReply", "0", "<answer Result=\"1\"/>");
  impl_.HandleReadXml(refused);
  impl_.HandleReadXml(Reply("HeartBeatReply", "0", "<ERROR/>"));
  EXPECT_EQ(spi_.handled_errors, std::vector<int>{-104});
  EXPECT_FALSE(impl_.heartbeat_flag_for_testing());

  // Neither another Result nor another element name restores the flag.
  impl_.HandleReadXml(Reply("HeartBeatReply", "0", "<ANSWER Result=\"0\"/>"));
  impl_.HandleReadXml(Reply("HeartBeatReply", "0", "<REPLY Result=\"1\"/>"));
  impl_.HandleReadXml(refused);
  EXPECT_EQ(spi_.handled_errors.size(), 1u);

  impl_.HandleReadXml(accepted);
  EXPECT_TRUE(impl_.heartbeat_flag_for_testing());
  // The accepted reply has set the flag again, so this refusal starts a new run and adds the
  // second entry.
  impl_.HandleReadXml(refused);
  EXPECT_EQ(spi_.handled_errors, (std::vector<int>{-104, -104}));
}

TEST_F(DispatchTest, SuccessfulLogonFillsTheLogonRecord) {
  impl_.HandleLogon(true, "SESSION-CODE",
                    Reply("LogonReqReply", "0",
                          "<ANSWER LogonID=\"u1\" AccountID=\"A1\" LogonTime=\"2026-01-02 09:00:00\" "
                          "Type=\"3\" LogonState=\"9\" FirstLogon=\"1\" UpgradeServer=\"10.0.0.1\" "
                          "UpgradePort=\"8080\" PinExpiry=\"-1\" PasswordRemind=\"x\"/>"));
  ASSERT_EQ(spi_.logon_calls, 1);
  EXPECT_EQ(spi_.logon_session_code, "SESSION-CODE");
  ASSERT_TRUE(spi_.logon);
  EXPECT_FALSE(spi_.logon_error);
  const logon_rsp& rsp = *spi_.logon;
  EXPECT_EQ(Value(rsp.Reference), 0);
  EXPECT_EQ(Value(rsp.TotalItem), 1);
  EXPECT_STREQ(rsp.LogonID, "u1");
  EXPECT_STREQ(rsp.AccountID, "A1");
  EXPECT_STREQ(rsp.LogonTime, "2026-01-02 09:00:00");
  EXPECT_EQ(Value(rsp.Type), 3);
  // The text says 9, yet the record reports 1: a successful logon sets the state itself and does
  // not take it from the attribute.
  EXPECT_EQ(Value(rsp.LogonState), 1);
  EXPECT_EQ(Value(rsp.FirstLogon), 1);
  EXPECT_STREQ(rsp.UpgradeServer, "10.0.0.1");
  EXPECT_EQ(Value(rsp.UpgradePort), 8080);
  EXPECT_EQ(Value(rsp.PinExpiry), -1);
  // A value that is not a number is read as 0 and does not make the logon fail.
  EXPECT_EQ(Value(rsp.PasswordRemind), 0);
}

// HandleLogon goes by its flag and the ERROR element: the message type X does not matter, and the
// record has reference 0 although the message says 1.
TEST_F(DispatchTest, FailedLogonFillsTheErrorRecord) {
  const std::string long_text(260, 'd');
  impl_.HandleLogon(false, "",
                    Reply("X", "1", "<ERROR ErrNo=\"1017\" ErrDesc=\"" + long_text + "\" MaxFailCount=\"5\"/>"));
  ASSERT_TRUE(spi_.logon_error);
  EXPECT_FALSE(spi_.logon);
  EXPECT_EQ(Value(spi_.logon_error->Reference), 0);
  EXPECT_EQ(Value(spi_.logon_error->TotalItem), 1);
  EXPECT_EQ(Value(spi_.logon_error->ErrNo), 1017);
  EXPECT_EQ(std::string(spi_.logon_error->ErrDesc), long_text.substr(0, 254));
  EXPECT_EQ(Value(spi_.logon_error->MaxFailCount), 5);
}

// Covers an empty text, an unclosed element, a lone root and a root with an unrelated child. In
// each case the callback must still come, with empty texts and zero numbers, and with LogonState 1
// on success.
TEST_F(DispatchTest, LogonWithoutADocumentStillGivesARecord) {
  for (const std::string& xml : {std::string(), std::string("<A>"), std::string("<A/>"), std::string("<A><B/></A>")}) {
    impl_.HandleLogon(false, "S", xml);
    ASSERT_TRUE(spi_.logon_error) << xml;
    EXPECT_EQ(Value(spi_.logon_error->ErrNo), 0);
    EXPECT_STREQ(spi_.logon_error->ErrDesc, "");
    EXPECT_EQ(Value(spi_.logon_error->MaxFailCount), 0);
    impl_.HandleLogon(true, "S", xml);
    ASSERT_TRUE(spi_.logon) << xml;
    EXPECT_STREQ(spi_.logon->LogonID, "");
    EXPECT_EQ(Value(spi_.logon->LogonState), 1);
  }
}

int g_freed_records = 0;
struct CountedRecord : _ReferenceNoType {
  ~CountedRecord() override { ++g_freed_records; }
};

// Unlike ParseBankList it does not ask for a callback interface, because the test that uses it
// registers none and still needs a record to be delivered.
bool ParseIntoCountedRecord(CTorviApi::Impl* api, int reference, CMarkup&) {
  auto* rsp = new CountedRecord;
  rsp->Reference = reference;
  api->OnRspAPI(rsp, nullptr);
  return true;
}

// The real delivery: a reply nobody waits for reaches the request-handle registry, which
// frees it at once.
TEST(ReplyDeliveryTest, ReplyWithoutAWaitingHandleIsFreedByTheRegistry) {
  // Declared before impl, so it outlives the implementation that was constructed with it.
  CParserRegistry registry;
  registry.AddReplyParser("ACCOUNT_BANK_LIST", &ParseIntoCountedRecord);
  CTorviApi::Impl impl(registry);
  g_freed_records = 0;
  impl.HandleReadXml(Reply("APIReqReply", "2147483000", "<ANSWER API=\"ACCOUNT_BANK_LIST\"/>"));
  // Checked right after HandleReadXml with no wait in between, so the record has to be freed
  // within that call.
  EXPECT_EQ(g_freed_records, 1);
}

// Copying the names into sets drops duplicates, so 228 and 28 count distinct names; a name listed
// twice cannot make up for a missing one.
TEST(MessageCatalogueTest, HoldsDistinctNamesOfBothRoutes) {
  const auto replies = ReplyMessageNames();
  const auto pushes = PushMessageNames();
  std::set<std::string> reply_set(replies.begin(), replies.end());
  std::set<std::string> push_set(pushes.begin(), pushes.end());
  EXPECT_EQ(reply_set.size(), 228u);
  EXPECT_EQ(push_set.size(), 28u);
  for (const char* name : {"EOSSYMBOLPRICE_HISTORY_QUERY", "EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE",
                           "CLIENT_ORDER_REQUESTCANCELALL", "HANDLEFUND_TRANSFER_HANDLE"})
    EXPECT_EQ(reply_set.count(name), 1u) << name;
  EXPECT_EQ(push_set.count("SYMBOL_MM_FAIRVALUE"), 1u);
}

// The registrations of the parser sources reach the process's registry; the first of a
// name stays.
bool FirstParser(CTorviApi::Impl*, int, CMarkup&) { return true; }
// Returns something else than FirstParser, so a linker that merges identical functions cannot give
// both the same address and make the pointer comparison below meaningless.
bool SecondParser(CTorviApi::Impl*, int, CMarkup&) { return false; }
// Objects at namespace scope in one source file are initialized from top to bottom, which makes
// kFirst the earlier registration. Swapping the two lines would turn the expected result around.
const ReplyParserRegistration kFirst("REGISTRY_TEST_ONLY_NAME", &FirstParser);
const ReplyParserRegistration kSecond("REGISTRY_TEST_ONLY_NAME", &SecondParser);

TEST(ParserRegistryTest, FileScopeRegistrationsReachTheProcessRegistryFirstOneStays) {
  // The lookup is by exact case, and a name that is not found gives a null pointer, as the
  // lower-case spelling shows.
  EXPECT_EQ(CParserRegistry::GetInstance().FindReplyParser("REGISTRY_TEST_ONLY_NAME"), &FirstParser);
  EXPECT_EQ(CParserRegistry::GetInstance().FindReplyParser("registry_test_only_name"), nullptr);
}

// Runs the same texts once without and once with a callback interface. None of them may reach the
// interface, so the one logon call must come from HandleLogon, which answers even an empty text.
TEST(TorviApiTest, PublicEntryPointsSurviveAnyTextBeforeAndAfterRegistration) {
  RecordingSpi spi;
  CTorviApi* api = CTorviApi::CreateTorviApi();
  const std::string texts[] = {"", "<", Reply("APIReqReply", "1", "<ANSWER API=\"NO_SUCH\"/>"),
                               Reply("DFReqReply", "1", "<ANSWER API=\"NO_SUCH\"/>")};
  for (const std::string& text : texts) api->HandleReadXml(text);
  api->HandleReadStream(3, "abc", 3);
  api->RegisterTorviSpi(&spi);
  for (const std::string& text : texts) api->HandleReadXml(text);
  api->HandleLogon(true, "S", "");
  // The api pointer must not be used after this. The checks below read only spi, which is a local
  // of the test and still alive.
  api->Release();
  EXPECT_EQ(spi.logon_calls, 1);
  EXPECT_EQ(spi.unexpected_calls, 0);
}

}  // namespace
