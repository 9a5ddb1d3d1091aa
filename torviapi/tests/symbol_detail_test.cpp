// Symbol details: the value class read from its reply record, and the model that asks the
// server once per symbol however many callers wait.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "context_model_test_support.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/context/symbol_detail_reply_result.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace context_test {
namespace {

using Details = boost::shared_ptr<const SymbolDetailReplyResult>;

tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* DetailRecord(const std::string& symbol, const std::string& flags = "",
                                                 double tick_size = 0.5, int decin_premium = 2) {
  auto* record = new tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;
  record->TotalItem = 1;
  symbol.copy(record->Symbol, 49);
  flags.copy(record->StatusFlag, 49);
  record->TickSize = tick_size;
  record->DecInPremium = decin_premium;
  return record;
}

SymbolDetail Loaded(tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) {
  SymbolDetail detail;
  detail.LoadFromRecord(*record);
  delete record;
  return detail;
}

TEST(SymbolDetailTest, LoadsEveryFieldAndFillsAMissingTickSizeFromThePremiumDecimals) {
  auto* record = DetailRecord("HSIZ4", "", 0.0, 2);
  std::string("NHK").copy(record->Exchange, 9);
  std::string("20241230").copy(record->ExpiryDate, 23);
  std::string("20241227").copy(record->ContractTradeDate, 11);
  std::string("HKD").copy(record->CCY, 9);
  record->CName[0] = u'\u6052';
  record->ContractSize = 50;
  record->StrikePrice = 21000.5;
  const SymbolDetail detail = Loaded(record);
  EXPECT_EQ(detail.symbol(), "HSIZ4");
  EXPECT_EQ(detail.currency(), "HKD");
  EXPECT_EQ(detail.name_cn(), u"\u6052");
  EXPECT_EQ(detail.contract_size(), 50);
  EXPECT_EQ(detail.strike_price(), 21000.5);
  EXPECT_EQ(detail.GetDecInStrikePrice(), -1);
  EXPECT_TRUE(detail.IsNHK());
  EXPECT_EQ(detail.GetExpiryDateByExchange(), "20241227");
  // 0.1 * 0.1 in doubles, not 0.01.
  EXPECT_EQ(detail.tick_size(), 0.010000000000000002);
  EXPECT_EQ(Loaded(DetailRecord("A", "", 0.0, 0)).tick_size(), 1.0);
  EXPECT_EQ(Loaded(DetailRecord("A", "", 0.05, 2)).tick_size(), 0.05);
  EXPECT_EQ(Loaded(DetailRecord("A")).GetExpiryDateByExchange(), "");
}

TEST(SymbolDetailTest, KindsAreReadFromTheFlagPositions) {
  struct Case {
    const char* flags;
    bool option, future, call, put, stock, stock_option, index_option, spreads, active;
  };
  const Case cases[] = {
      {"1010", true, false, true, false, false, false, true, false, false},
      {"1001", true, false, false, true, true, true, false, false, false},
      {"", false, true, false, false, false, false, false, false, false},
      {"1", true, false, false, false, false, false, true, false, false},
      {"0100001", false, true, false, false, false, false, false, true, true},
      {"0001", false, true, false, false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    const SymbolDetail d = Loaded(DetailRecord("S", c.flags));
    EXPECT_EQ(d.IsOption(), c.option);
    EXPECT_EQ(d.IsFuture(), c.future);
    EXPECT_EQ(d.IsOptionCall(), c.call);
    EXPECT_EQ(d.IsOptionPut(), c.put);
    EXPECT_EQ(d.IsStock(), c.stock);
    EXPECT_EQ(d.IsStockOption(), c.stock_option);
    EXPECT_EQ(d.IsIndexOption(), c.index_option);
    EXPECT_EQ(d.IsSpreads(), c.spreads);
    EXPECT_EQ(d.IsActive(), c.active);
  }
}

class SymbolDetailModelTest : public ContextModelTest {
 protected:
  void Ask(ContextAPISession* session, std::vector<std::string> symbols, Received<Details>& into) {
    OnUi([&] { api()->RequestSymbolDetails(symbols, session->AsWeakPtr(), FROM_HERE, CollectInto(into)); });
  }
  // The symbol each sent request asks for, by reference.
  static std::string SymbolOf(const SentRequest& request) {
    const size_t at = request.xml.find("Symbol=\"");
    return request.xml.substr(at + 8, request.xml.find('"', at + 8) - at - 8);
  }
  // The server's answer text to `request`, through the trade API's dispatch and reply parser.
  void Reply(const SentRequest& request, const std::string& answer) {
    Receive("<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" + std::to_string(request.reference) + "\">" +
            answer + "</MESSAGE></TASKREPLY>");
  }
  void ReplyDetails(const SentRequest& request, const std::string& attributes) {
    Reply(request, "<ANSWER API=\"EXCHANGE_SYMBOLDETAILS_LIST\" TotalItem=\"1\" " + attributes + "/>");
  }
  void ReplyDetailsOf(const SentRequest& request, const std::string& symbol) {
    ReplyDetails(request, "Exchange=\"HKF\" Symbol=\"" + symbol + "\"");
  }
};

TEST_F(SymbolDetailModelTest, OneServerRequestPerSymbolHoweverManyCallersWait) {
  ContextAPISession* first_caller = NewSession();
  ContextAPISession* second_caller = NewSession();
  Received<Details> first, second;
  Ask(first_caller, {"HSIZ4"}, first);
  Ask(second_caller, {"HSIZ4"}, second);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message, "EXCHANGE_SYMBOLDETAILS_LIST");
  EXPECT_NE(sent[0].xml.find("Exchange=\"HKF\""), std::string::npos);
  ReplyDetails(sent[0],
               "Exchange=\"HKF\" Symbol=\"HSIZ4\" StatusFlag=\"0\" CCY=\"HKD\" "
               "ContractSize=\"50\" TickSize=\"1\"");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(first.threads[0], ui_thread());
  EXPECT_EQ(first.results[0]->GetSymbolDetail("HSIZ4"), second.results[0]->GetSymbolDetail("HSIZ4"));
  const auto detail = first.results[0]->GetSymbolDetail("HSIZ4");
  EXPECT_TRUE(detail->IsFuture());
  EXPECT_EQ(detail->currency(), "HKD");
  EXPECT_EQ(detail->contract_size(), 50);
  EXPECT_EQ(detail->tick_size(), 1.0);

  // Cached now: answered without asking.
  Received<Details> cached;
  Ask(first_caller, {"HSIZ4"}, cached);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(cached.size(), 1u);
  EXPECT_EQ(cached.results[0]->GetSymbolDetail("HSIZ4"), first.results[0]->GetSymbolDetail("HSIZ4"));
}

TEST_F(SymbolDetailModelTest, AListIsDeliveredOnceWhenItsLastSymbolArrives) {
  ContextAPISession* session = NewSession();
  Received<Details> warm, list;
  Ask(session, {"A1"}, warm);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ReplyDetailsOf(sent[0], "A1");

  Ask(session, {"B2", "A1", "C3", "B2"}, list);
  sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  for (size_t index = 0; index < sent.size(); ++index) {
    const std::string symbol = SymbolOf(sent[index]);
    ReplyDetailsOf(sent[index], symbol);
    EXPECT_EQ(list.size(), index + 1 == sent.size() ? 1u : 0u) << symbol;
  }
  ASSERT_EQ(list.size(), 1u);
  const Details& result = list.results[0];
  EXPECT_TRUE(result->IsAllRequestHasReply());
  EXPECT_EQ(result->details().size(), 4u);
  EXPECT_EQ(result->GetSymbolDetail("B2")->symbol(), "B2");
  // Exact match only, never null.
  EXPECT_EQ(result->GetSymbolDetail("b2")->symbol(), "");
}

TEST_F(SymbolDetailModelTest, AnErrorAnswerGivesAnEmptyDetailKeepsNothingAndTheSymbolIsAskedAgain) {
  ContextAPISession* session = NewSession();
  Received<Details> failed, retried, empty, too_long;
  Ask(session, {"ZZ", "A1"}, failed);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  const size_t unknown = SymbolOf(sent[0]) == "ZZ" ? 0 : 1;
  ReplyDetailsOf(sent[1 - unknown], "A1");
  Reply(sent[unknown], "<ERROR API=\"EXCHANGE_SYMBOLDETAILS_LIST\" ErrNo=\"8101\"/>");
  ASSERT_EQ(failed.size(), 1u) << "a list with an unknown symbol still completes";
  EXPECT_EQ(failed.results[0]->details().size(), 2u);
  EXPECT_EQ(failed.results[0]->GetSymbolDetail("ZZ")->exchange(), "");
  EXPECT_EQ(failed.results[0]->GetSymbolDetail("A1")->symbol(), "A1");

  Ask(session, {"ZZ"}, retried);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // An unknown symbol answers with empty fields: completed with an empty detail, not cached
  // under the asked symbol.
  ReplyDetails(sent[0], "Exchange=\"HKF\"");
  ASSERT_EQ(retried.size(), 1u);
  EXPECT_EQ(retried.results[0]->GetSymbolDetail("ZZ")->symbol(), "");

  Ask(session, {}, empty);
  Ask(session, {std::string(50, 'S')}, too_long);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(empty.size(), 1u);
  ASSERT_EQ(too_long.size(), 1u);
  EXPECT_EQ(too_long.results[0]->details().size(), 1u);
}

TEST_F(SymbolDetailModelTest, RequestSymbolDetailIsAOneSymbolList) {
  ContextAPISession* session = NewSession();
  Received<Details> got;
  OnUi([&] { api()->RequestSymbolDetail("MHIZ4", session->AsWeakPtr(), FROM_HERE, CollectInto(got)); });
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(SymbolOf(sent[0]), "MHIZ4");
  ReplyDetailsOf(sent[0], "MHIZ4");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.results[0]->details().size(), 1u);
}

}  // namespace
}  // namespace context_test
