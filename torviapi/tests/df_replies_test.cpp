// The data-feed dispatch and its four reply parsers: which texts reach a parser, the records
// they build from answers, and the errors they deliver.
#include <cfloat>
#include <string>

#include <gtest/gtest.h>

#include "df_recording_spi_for_testing.h"
#include "torviapi/df_api.h"
#include "torviapi/df_push_records.h"
#include "torviapi/df_records.h"
#include "torviapi/packed_fields_for_testing.h"

namespace {

using df_test::Push;
using df_test::RecordingDFSpi;
using df_test::TaskReply;

class DFRepliesTest : public ::testing::Test {
 protected:
  DFRepliesTest() : api_(CTorviDFApi::CreateTorviApi()) { api_->RegisterTorviSpi(&spi_); }
  ~DFRepliesTest() override { api_->Release(); }

  void Receive(const std::string& text) { api_->HandleReadXml(text); }
  std::string Reply(int reference, const std::string& answer) { return TaskReply("APIReqReply", reference, answer); }

  RecordingDFSpi spi_;
  CTorviDFApi* api_;
};

TEST_F(DFRepliesTest, TextsThatAreNoReplyOrPushDeliverNothing) {
  const char* const kDropped[] = {
      "not xml <",
      "",
      R"(<TASK><MESSAGE Type="APIReqReply" Reference="1"><ANSWER API="CLIENT_SYMBOL_QUERYPRICE"/></MESSAGE></TASK>)",
      R"(<TASKREPLY><MESSAGE Type="LogoffReqReply" Reference="1"><ANSWER API="CLIENT_SYMBOL_QUERYPRICE"/></MESSAGE></TASKREPLY>)",
      R"(<TASKREPLY><MESSAGE Type="APIReqReply" Reference="1"><ROWS API="CLIENT_SYMBOL_QUERYPRICE"/></MESSAGE></TASKREPLY>)",
      R"(<TASKREPLY><MESSAGE Type="APIReqReply" Reference="1"><ANSWER API="NO_SUCH_REPLY"/></MESSAGE></TASKREPLY>)",
      R"(<TASKREPLY><MESSAGE Type="APIReqReply" Reference="1"/></TASKREPLY>)",
      // A refused registration.
      R"(<TASKREPLY><MESSAGE Type="DFReqReply"><ERROR API="SYMBOL_PRICEINFO_PRICE" ErrNo="5"/></MESSAGE></TASKREPLY>)",
      // Replies are not pushes and pushes are not replies.
      R"(<TASKREPLY><MESSAGE Type="DFReqReply"><ANSWER API="CLIENT_SYMBOL_QUERYPRICE"/></MESSAGE></TASKREPLY>)",
      R"(<TASKREPLY><MESSAGE Type="APIReqReply" Reference="1"><ANSWER API="SYMBOL_PRICEINFO_PRICE"/></MESSAGE></TASKREPLY>)",
  };
  for (const char* text : kDropped) {
    SCOPED_TRACE(text);
    Receive(text);
  }
  EXPECT_TRUE(spi_.replies.empty());
  EXPECT_TRUE(spi_.pushes.empty());
}

TEST_F(DFRepliesTest, WithoutACallbackInterfaceParsersBuildNothing) {
  CTorviDFApi* bare = CTorviDFApi::CreateTorviApi();
  bare->HandleReadXml(Reply(3, R"(<ANSWER API="CLIENT_SYMBOL_QUERYPRICE" Symbol="A"/>)"));
  bare->HandleReadXml(Push(R"(<ANSWER API="SYMBOL_PRICEINFO_PRICE" BroadcastSymbol="A"/>)"));
  bare->Release();
  EXPECT_TRUE(spi_.replies.empty());
}

TEST_F(DFRepliesTest, PriceQueryAnswerCarriesItsReferenceAndTheNoValueMark) {
  Receive(Reply(
      17,
      R"(<ANSWER API="CLIENT_SYMBOL_QUERYPRICE" Symbol="HSIZ4" LastPrice="19876.5" AskPremium="19877" BidPremium=""/>)"));
  ASSERT_EQ(spi_.replies.size(), 1u);
  EXPECT_EQ(spi_.replies[0].error, nullptr);
  auto* price = spi_.reply<tagCLIENT_SYMBOL_QUERYPRICE_RSP>();
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(Value(price->Reference), 17);
  EXPECT_EQ(Value(price->TotalItem), 1);
  EXPECT_STREQ(price->Symbol, "HSIZ4");
  EXPECT_DOUBLE_EQ(price->LastPrice, 19876.5);
  EXPECT_DOUBLE_EQ(price->AskPremium, 19877);
  EXPECT_EQ(Value(price->BidPremium), DBL_MAX);
}

TEST_F(DFRepliesTest, ErrorAnswersOfThePriceAndOptionsQueriesReachTheHandleAsErrorRsp) {
  for (const char* api : {"CLIENT_SYMBOL_QUERYPRICE", "CLIENT_SYMBOL_QUERYOPTIONSSTAT"}) {
    SCOPED_TRACE(api);
    spi_.replies.clear();
    Receive(Reply(23, std::string("<ERROR API=\"") + api + "\" ErrNo=\"1042\" ErrDesc=\"Symbol not found\"/>"));
    ASSERT_EQ(spi_.replies.size(), 1u);
    EXPECT_EQ(spi_.replies[0].rsp, nullptr);
    ASSERT_NE(spi_.replies[0].error, nullptr);
    EXPECT_EQ(Value(spi_.replies[0].error->Reference), 23);
    EXPECT_EQ(Value(spi_.replies[0].error->TotalItem), 1);
    EXPECT_EQ(Value(spi_.replies[0].error->ErrNo), 1042);
    EXPECT_STREQ(spi_.replies[0].error->ErrDesc, "Symbol not found");
  }
}

TEST_F(DFRepliesTest, AnOrderDepthErrorIsLeftUnanswered) {
  Receive(Reply(5, R"(<ERROR API="CLIENT_SYMBOL_ORDERDEPTH" ErrNo="1"/>)"));
  EXPECT_TRUE(spi_.replies.empty());
}

TEST_F(DFRepliesTest, OrderDepthFillsTheQueuesItCarries) {
  Receive(Reply(8, R"(<ANSWER API="CLIENT_SYMBOL_ORDERDEPTH" Symbol="HSIZ4" TimeStamp="10:00:01">)"
                   R"(<BidQueue><Q Price="100.5" Qty="3"/><Q Price="" Qty="x"/></BidQueue>)"
                   R"(<Other><Q Price="1" Qty="1"/></Other></ANSWER>)"));
  auto* depth = spi_.reply<tagCLIENT_SYMBOL_ORDERDEPTH_RSP>();
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(Value(depth->Reference), 8);
  EXPECT_STREQ(depth->TimeStamp, "10:00:01");
  ASSERT_EQ(Value(depth->BidCount), 2);
  EXPECT_EQ(Value(depth->AskCount), 0);
  EXPECT_EQ(Value(depth->AskQueue), nullptr);
  EXPECT_DOUBLE_EQ(depth->BidQueue[0].Price, 100.5);
  EXPECT_EQ(Value(depth->BidQueue[0].Qty), 3);
  // Read plainly: an empty price is 0, not the no-value mark.
  EXPECT_EQ(Value(depth->BidQueue[1].Price), 0.0);
  EXPECT_EQ(Value(depth->BidQueue[1].Qty), 0);
}

TEST_F(DFRepliesTest, QuoteTicksAreOnePerChildWhateverTheElement) {
  Receive(Reply(
      9,
      R"(<ANSWERS API="CLIENT_SYMBOL_QUOTETICK" Symbol="HSIZ4" TotalItem="9">)"
      R"(<T EventTime="09:15:00" Price="100" Volume="2"/><T EventTime="09:15:01" Price="101.25" Volume="1"/></ANSWERS>)"));
  Receive(Reply(10, R"(<ERROR API="CLIENT_SYMBOL_QUOTETICK" Symbol="MHIZ4"><X/></ERROR>)"));
  ASSERT_EQ(spi_.replies.size(), 2u);
  auto* ticks = spi_.reply<tagCLIENT_SYMBOL_QUOTETICK_RSP>(0);
  ASSERT_NE(ticks, nullptr);
  ASSERT_EQ(Value(ticks->TotalItem), 2);
  EXPECT_STREQ(ticks->Items[1].EventTime, "09:15:01");
  EXPECT_DOUBLE_EQ(ticks->Items[1].Price, 101.25);
  EXPECT_EQ(Value(ticks->Items[0].Volume), 2);
  auto* error_ticks = spi_.reply<tagCLIENT_SYMBOL_QUOTETICK_RSP>(1);
  ASSERT_NE(error_ticks, nullptr);
  EXPECT_EQ(Value(error_ticks->Reference), 10);
  EXPECT_STREQ(error_ticks->Symbol, "MHIZ4");
  EXPECT_EQ(Value(error_ticks->TotalItem), 1);
}

TEST_F(DFRepliesTest, OptionsQueryCountsCallRowsAndPutChildren) {
  Receive(Reply(
      11,
      R"(<ANSWERS API="CLIENT_SYMBOL_QUERYOPTIONSSTAT" SymbolClass="HSI" Month="2412">)"
      R"(<CALL><ROW Symbol="C1" StrikePrice="20000" Delta="0.5"/><ROW Symbol="C2"/><ROW Symbol="C3" Vega=""/></CALL>)"
      R"(</ANSWERS>)"));
  auto* options = spi_.reply<tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP>();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(Value(options->Reference), 11);
  EXPECT_STREQ(options->SymbolClass, "HSI");
  EXPECT_STREQ(options->Month, "2412");
  EXPECT_EQ(Value(options->CallCount), 3);
  EXPECT_EQ(Value(options->PutCount), 0);
  EXPECT_EQ(Value(options->DecInStrikePrice), -1);
  EXPECT_STREQ(options->Calls[2].Symbol, "C3");
  EXPECT_DOUBLE_EQ(options->Calls[0].StrikePrice, 20000);
  EXPECT_DOUBLE_EQ(options->Calls[0].Delta, 0.5);
  EXPECT_EQ(Value(options->Calls[2].Vega), 0.0);
}

TEST_F(DFRepliesTest, OptionsQueryPutCountsEveryChildButFillsOnlyRows) {
  Receive(Reply(12, R"(<ANSWERS API="CLIENT_SYMBOL_QUERYOPTIONSSTAT">)"
                    R"(<PUT><ROW Symbol="P1"/><NOTE/><ROW Symbol="P2"/></PUT>)"
                    R"(<CALL DecInStrikePrice="2"><ROW Symbol="C1"/><NOTE/></CALL></ANSWERS>)"));
  auto* options = spi_.reply<tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP>();
  ASSERT_NE(options, nullptr);
  // CALL is found first, so a PUT before it is not found after it.
  EXPECT_EQ(Value(options->DecInStrikePrice), 2);
  EXPECT_EQ(Value(options->CallCount), 1);
  EXPECT_EQ(Value(options->PutCount), 0);
  EXPECT_STREQ(options->Calls[0].Symbol, "C1");

  spi_.replies.clear();
  Receive(Reply(13, R"(<ANSWERS API="CLIENT_SYMBOL_QUERYOPTIONSSTAT">)"
                    R"(<PUT><ROW Symbol="P1"/><NOTE/><ROW Symbol="P2"/></PUT></ANSWERS>)"));
  options = spi_.reply<tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP>();
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(Value(options->CallCount), 0);
  ASSERT_EQ(Value(options->PutCount), 3);
  EXPECT_STREQ(options->Puts[0].Symbol, "P1");
  EXPECT_STREQ(options->Puts[1].Symbol, "P2");
  EXPECT_STREQ(options->Puts[2].Symbol, "");
}

TEST_F(DFRepliesTest, TextsLongerThanTheirFieldAreCutInsideIt) {
  Receive(
      Reply(14, "<ANSWER API=\"CLIENT_SYMBOL_QUERYPRICE\" Symbol=\"" + std::string(80, 'Z') + "\" LastPrice=\"1\"/>"));
  auto* price = spi_.reply<tagCLIENT_SYMBOL_QUERYPRICE_RSP>();
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(std::string(price->Symbol), std::string(49, 'Z'));
  EXPECT_DOUBLE_EQ(price->LastPrice, 1);
}

}  // namespace
