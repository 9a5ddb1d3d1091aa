// The sixteen data-feed push parsers, from received text through the broadcast delivery to
// the price caches and a recording subscriber.
#include <cfloat>
#include <string>

#include <gtest/gtest.h>

#include "df_recording_spi_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/df_api.h"
#include "torviapi/df_push_records.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_depth.h"
#include "torviapi/price_cache_info.h"
#include "torviapi/price_cache_options_stat.h"
#include "torviapi/price_cache_profit_loss.h"
#include "torviapi/reply_records.h"

namespace {

using df_test::Push;
using df_test::RecordingDFSpi;

// Feeds text to a real data-feed API and reads what reached the recording spi. The price caches
// are singletons that outlive each test, so tests that read them use symbols of their own, such as
// PUSH_PRICE or PUSH_DEPTH.
class DFPushesTest : public ::testing::Test {
 protected:
  DFPushesTest() : api_(CTorviDFApi::CreateTorviApi()) {
    spi_.deliver_to_sink = true;
    api_->RegisterTorviSpi(&spi_);
  }
  // The destructor body runs before the members are destroyed, so the API is released while the
  // spi registered with it still exists.
  ~DFPushesTest() override { api_->Release(); }

  // Parsing and delivery are over when this returns; the tests look at spi_ straight afterwards
  // without waiting.
  void Receive(const std::string& answer) { api_->HandleReadXml(Push(answer)); }

  RecordingDFSpi spi_;
  CTorviDFApi* api_;
};

TEST_F(DFPushesTest, EachPushMessageCarriesItsBroadcastType) {
  struct Case {
    const char* answer;
    unsigned char type;
  };
  // The element name matters as well as the API name: SYMBOL_TICKER gives one type under ANSWER
  // and another under ANSWERS. Rows with hardly any attributes show that a message without data is
  // still pushed.
  const Case kCases[] = {
      {R"(<ANSWER API="SYMBOL_PRICEDEPTH" BroadcastSymbol="T1"/>)", BT_SYMBOL_PRICEDEPTH},
      {R"(<ANSWER API="SYMBOL_PRICEDEPTH_V2" BroadcastSymbol="T1"/>)", BT_SYMBOL_PRICEDEPTH_V2},
      {R"(<ANSWERS API="SYMBOL_LONGPRICEDEPTH"/>)", BT_SYMBOL_LONGPRICEDEPTH},
      {R"(<ANSWERS API="SYMBOL_LONGPRICEDEPTH_V2"/>)", BT_SYMBOL_LONGPRICEDEPTH_V2},
      {R"(<ANSWER API="SYMBOL_PRICEINFO_BIDASK" BroadcastSymbol="T1"/>)", BT_SYMBOL_PRICEINFO_BIDASK},
      {R"(<ANSWER API="SYMBOL_PRICEINFO_UNDERLYING"/>)", BT_SYMBOL_PRICEINFO_UNDERLYING},
      {R"(<ANSWER API="SYMBOL_PRICEINFO_PRICE" BroadcastSymbol="T1"/>)", BT_SYMBOL_PRICEINFO_PRICE},
      {R"(<ANSWER API="SYMBOL_TICKER"/>)", BT_SYMBOL_TICKER},
      {R"(<ANSWERS API="SYMBOL_TICKER"/>)", BT_EXCHANGE_TICKER_DATA},
      {R"(<ANSWERS API="SYMBOL_EXCHANGEMESSAGE"/>)", BT_SYMBOL_EXCHANGEMESSAGE},
      {R"(<ANSWER API="SYMBOL_EXCHANGESTATUS"/>)", BT_SYMBOL_EXCHANGESTATUS},
      {R"(<ANSWER API="SYMBOL_CLEARINGTRADE"/>)", BT_SYMBOL_CLEARINGTRADE},
      {R"(<ANSWER API="SYMBOL_PROFITLOSS_BIDASK" BroadcastSymbol="T1"/>)", BT_SYMBOL_PROFITLOSS_BIDASK},
      {R"(<ANSWER API="SYMBOL_EXCHANGE_QUOTE_MESSAGE"/>)", BT_SYMBOL_EXCHANGE_QUOTE_MESSAGE},
      {R"(<ANSWERS API="CLIENT_SYMBOL_OPTIONS_STAT"/>)", BT_CLIENT_SYMBOL_OPTIONS_STAT},
      {R"(<ANSWER API="SYMBOL_PRICEINFO_EAS"/>)", BT_SYMBOL_PRICEINFO_EAS},
      {R"(<ANSWER API="SYMBOL_PRICEINFO_EOSUNDERLYING"/>)", BT_SYMBOL_PRICEINFO_EOSUNDERLYING},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.answer);
    // Both lists are emptied together so that index 0 belongs to the current case in each of them.
    spi_.pushes.clear();
    spi_.push_types.clear();
    Receive(c.answer);
    ASSERT_EQ(spi_.pushes.size(), 1u);
    // The type is checked twice, as passed along with the push and as stored in the record,
    // because the two must agree.
    EXPECT_EQ(spi_.push_types[0], c.type);
    EXPECT_EQ(spi_.pushes[0]->BroadcastType, c.type);
  }
}

TEST_F(DFPushesTest, APriceLandsInItsCacheBeforeTheSubscriberRuns) {
  boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> seen_by_subscriber;
  // The hook looks into the cache during the delivery itself. If the cache were filled only
  // afterwards, the pointer would stay null and the check below would fail.
  spi_.on_delivery = [&](const boost::shared_ptr<BasePushRespond>&) {
    CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr("PUSH_PRICE", seen_by_subscriber);
  };
  Receive(R"(<ANSWER API="SYMBOL_PRICEINFO_PRICE" Action="2" BroadcastSymbol="PUSH_PRICE" TimeStamp="10:00:00")"
          R"( LastPrice="AO" EquPrice="" HighPrice="101" LowPrice="99" OpenPrice="100" PrevClosePrice="98.5")"
          R"( OpenBalance="12" LastQty="3" Volume="450" NoPrevClose="1"/>)");
  ASSERT_EQ(spi_.delivered.size(), 1u);
  auto* price = spi_.push<tagSYMBOL_PRICEINFO_PRICE_RSP>();
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(Value(price->Count), 1);
  EXPECT_EQ(Value(price->Action), 2);
  // The text "AO" in place of a price sets that price's bit and stores 0, so a reader has to look
  // at the flags before trusting a 0.
  EXPECT_EQ(Value(price->AOFlags), kAOLastPrice);
  EXPECT_EQ(Value(price->LastPrice), 0.0);
  // An empty price becomes DBL_MAX, meaning "no value", which keeps it apart from a real 0.
  EXPECT_EQ(Value(price->EquPrice), DBL_MAX);
  EXPECT_DOUBLE_EQ(price->PrevClosePrice, 98.5);
  EXPECT_DOUBLE_EQ(price->OpenBalance, 12);
  // A separate mark tells that an open balance was sent at all.
  EXPECT_EQ(price->HasOpenBalance, 1);
  EXPECT_EQ(Value(price->LastQty), 3);
  EXPECT_EQ(Value(price->Volume), 450);
  EXPECT_EQ(Value(price->NoPrevClose), 1);
  ASSERT_NE(seen_by_subscriber, nullptr);
  // The cache holds a copy, not the record that is being delivered.
  EXPECT_NE(seen_by_subscriber.get(), price);
  EXPECT_DOUBLE_EQ(seen_by_subscriber->HighPrice, 101);
  EXPECT_STREQ(seen_by_subscriber->TimeStamp, "10:00:00");
}

// Five messages are received in a row, and the records are later fetched by their position in that
// order.
TEST_F(DFPushesTest, TheAORuleSetsEachPricesOwnBitAndStoresZero) {
  Receive(
      R"(<ANSWER API="SYMBOL_PRICEINFO_BIDASK" BroadcastSymbol="PUSH_BA" BidPremium="AO" AskPremium="12.5" BidDemand="4" AskDemand="6"/>)");
  Receive(R"(<ANSWER API="SYMBOL_PROFITLOSS_BIDASK" BroadcastSymbol="PUSH_PL" BidPremium="" AskPremium="AO"/>)");
  Receive(R"(<ANSWER API="SYMBOL_PRICEINFO_EAS" BroadcastSymbol="E" EAS="AO"/>)");
  // Case-sensitive: "ao" is no mark, and reads as the number 0.
  Receive(R"(<ANSWER API="SYMBOL_PRICEINFO_UNDERLYING" BroadcastSymbol="U" LastPrice="ao" HighPrice="5"/>)");
  Receive(
      R"(<ANSWER API="SYMBOL_PRICEINFO_EOSUNDERLYING" BroadcastSymbol="O" LastPrice="AO" Display_AE="1" Display_Client="2"/>)");

  boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> bid_ask;
  CSymbolPriceBidAsk::GetInstance()->GetPriceInfoBidAskPtr("PUSH_BA", bid_ask);
  ASSERT_NE(bid_ask, nullptr);
  // Only the bid was marked; the ask next to it keeps its number and sets no bit.
  EXPECT_EQ(Value(bid_ask->AOFlags), kAOBid);
  EXPECT_EQ(Value(bid_ask->BidPremium), 0.0);
  EXPECT_DOUBLE_EQ(bid_ask->AskPremium, 12.5);
  EXPECT_EQ(Value(bid_ask->BidDemand), 4);
  EXPECT_EQ(Value(bid_ask->AskDemand), 6);

  boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP> profit_loss;
  CSymbolProfitLossBidAsk::GetInstance()->GetProfitLossBidAskPtr("PUSH_PL", profit_loss);
  ASSERT_NE(profit_loss, nullptr);
  EXPECT_EQ(Value(profit_loss->AOFlags), kAOAsk);
  // In this message it is the other way round: an empty bid gives DBL_MAX without a bit, and the
  // marked ask gives 0 with its bit.
  EXPECT_EQ(Value(profit_loss->BidPremium), DBL_MAX);
  EXPECT_EQ(Value(profit_loss->AskPremium), 0.0);

  // The index counts all pushes from 0, whatever their type, so this is the third message
  // received.
  auto* eas = spi_.push<tagSYMBOL_PRICEINFO_EAS_RSP>(2);
  ASSERT_NE(eas, nullptr);
  // The record's single price, EAS, uses the same bit as a last price.
  EXPECT_EQ(Value(eas->AOFlags), kAOLastPrice);
  auto* underlying = spi_.push<tagSYMBOL_PRICEINFO_UNDERLYING_RSP>(3);
  ASSERT_NE(underlying, nullptr);
  EXPECT_EQ(Value(underlying->AOFlags), 0);
  EXPECT_DOUBLE_EQ(underlying->HighPrice, 5);
  // An attribute that is missing altogether reads like an empty one.
  EXPECT_EQ(Value(underlying->LowPrice), DBL_MAX);
  auto* eos = spi_.push<tagSYMBOL_PRICEINFO_EOSUNDERLYING_RSP>(4);
  ASSERT_NE(eos, nullptr);
  EXPECT_EQ(Value(eos->AOFlags), kAOLastPrice);
  EXPECT_EQ(Value(eos->Display_Client), 2);
}

TEST_F(DFPushesTest, PriceDepthFillsTheNamedLevelsAndGoesOnlyToTheCache) {
  // RefNo counts from 1 and picks the level, so rows 1 and 3 fill Levels[0] and Levels[2]. Row 6
  // lies beyond the five levels and has to be ignored, not written past the end.
  Receive(R"(<ANSWER API="SYMBOL_PRICEDEPTH" BroadcastSymbol="PUSH_DEPTH" TimeStamp="t">)"
          R"(<ROW RefNo="1" BidPremium="AO" AskPremium="101" BidDemand="5" AskDemand="7"/>)"
          R"(<ROW RefNo="3" BidPremium="" AskPremium="AO" BidDemand="1" AskDemand="2"/>)"
          R"(<ROW RefNo="6" BidPremium="1" AskPremium="1" BidDemand="9" AskDemand="9"/></ANSWER>)");
  // Depth goes to the cache and is not delivered to subscribers, so the cache is where the test
  // has to look.
  EXPECT_TRUE(spi_.delivered.empty());
  boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP> depth;
  CSymbolPriceDepth::GetInstance()->GetPriceDepthPtr("PUSH_DEPTH", depth);
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(Value(depth->AOFlags), PriceDepthBidAOBit(1) | PriceDepthAskAOBit(3));
  // Each level has a bid bit followed by its ask bit. For level 1 the bid is 8; for level 3 the
  // ask is 256; level 5 ends the row with 2048 and 4096.
  EXPECT_EQ(Value(depth->AOFlags), 8 | 256);
  EXPECT_EQ(Value(depth->Levels[0].BidPremium), 0.0);
  EXPECT_DOUBLE_EQ(depth->Levels[0].AskPremium, 101);
  EXPECT_EQ(Value(depth->Levels[0].AskDemand), 7);
  EXPECT_EQ(Value(depth->Levels[2].BidPremium), DBL_MAX);
  EXPECT_EQ(Value(depth->Levels[2].AskDemand), 2);
  // Levels that no row named hold 0, not DBL_MAX; the latter appears only where a row came with an
  // empty price.
  for (int level : {1, 3, 4}) {
    EXPECT_EQ(Value(depth->Levels[level].BidPremium), 0.0);
    EXPECT_EQ(Value(depth->Levels[level].BidDemand), 0);
  }
  EXPECT_EQ(PriceDepthBidAOBit(5), 2048);
  EXPECT_EQ(PriceDepthAskAOBit(5), 4096);
}

TEST_F(DFPushesTest, ALongDepthRowWithoutAskPremiumIsABidRow) {
  // The first row has an AskPremium attribute, but an empty one, and so counts as a bid. The
  // second has no bid price and a marked ask. Both also carry a demand for the opposite side, to
  // show that it is left out.
  Receive(R"(<ANSWERS API="SYMBOL_LONGPRICEDEPTH_V2" BroadcastSymbol="L">)"
          R"(<ROW RefNo="1" BidPremium="AO" BidDemand="3" BidCombo50LotDemand="9" AskPremium="" AskDemand="8"/>)"
          R"(<ROW RefNo="2" AskPremium="AO" AskDemand="4" AskCombo50LotDemand="6" BidDemand="5"/>)"
          R"(<ROW RefNo="3" AskPremium="100.5"/></ANSWERS>)");
  auto* depth = spi_.push<tagSYMBOL_LONGPRICEDEPTH_RSP>();
  ASSERT_NE(depth, nullptr);
  ASSERT_EQ(Value(depth->Count), 3);
  const auto& bid = depth->Items[0];
  EXPECT_EQ(bid.IsBid, 1);
  EXPECT_EQ(Value(bid.AOFlags), kAOBid);
  EXPECT_EQ(Value(bid.BidDemand), 3);
  EXPECT_EQ(Value(bid.BidCombo50LotDemand), 9);
  // The row said AskDemand 8, but a bid row fills only its bid fields.
  EXPECT_EQ(Value(bid.AskDemand), 0);
  const auto& ask = depth->Items[1];
  EXPECT_EQ(ask.IsBid, 0);
  EXPECT_EQ(Value(ask.AOFlags), kAOAsk);
  EXPECT_EQ(Value(ask.RefNo), 2);
  EXPECT_EQ(Value(ask.AskCombo50LotDemand), 6);
  // Likewise for the ask row, whose BidDemand of 5 is not taken over.
  EXPECT_EQ(Value(ask.BidDemand), 0);
  EXPECT_DOUBLE_EQ(depth->Items[2].AskPremium, 100.5);
}

TEST_F(DFPushesTest, TickersSingleAndListed) {
  // The single form gives no Symbol and no Exchange: the symbol then comes from BroadcastSymbol
  // and the exchange is set to HKF.
  Receive(R"(<ANSWER API="SYMBOL_TICKER" Action="1" BroadcastSymbol="HSIZ4" Price="100" Volume="7"/>)");
  // Announces three items but carries four. The last has a quantity of 1000, so that it would
  // stand out in the total if it were read.
  Receive(R"(<ANSWERS API="SYMBOL_TICKER" Symbol="MHIZ4" Exchange="SEHK" Price="" TotalItem="3">)"
          R"(<T RefNo="1" BuySell="1" DealQty="10" DealSrc="A"/><T RefNo="2" BuySell="2" DealQty="20"/>)"
          R"(<T RefNo="3" BuySell="1" DealQty="30"/><T RefNo="4" BuySell="1" DealQty="1000"/></ANSWERS>)");
  ASSERT_EQ(spi_.delivered.size(), 2u);
  auto* single = spi_.push<tagSYMBOL_TICKER_RSP>(0);
  ASSERT_NE(single, nullptr);
  EXPECT_STREQ(single->Symbol, "HSIZ4");
  EXPECT_STREQ(single->Exchange, "HKF");
  EXPECT_EQ(single->IsSingle, 1);
  EXPECT_EQ(Value(single->TotalItem), 1);
  EXPECT_EQ(Value(single->Volume), 7);
  // A single ticker keeps its data in the record itself and has no item array, although TotalItem
  // is 1; readers must check IsSingle before using Items.
  EXPECT_EQ(Value(single->Items), nullptr);
  auto* list = spi_.push<tagSYMBOL_TICKER_RSP>(1);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list->Symbol, "MHIZ4");
  EXPECT_STREQ(list->Exchange, "SEHK");
  EXPECT_EQ(list->IsSingle, 0);
  EXPECT_EQ(Value(list->TotalItem), 3);
  // Only deals with BuySell 1 are added up: 10 + 30 = 40. The 20 of the second row has BuySell 2,
  // and the fourth row is past the announced count.
  EXPECT_EQ(Value(list->Volume), 40);
  EXPECT_EQ(Value(list->Price), DBL_MAX);
  EXPECT_STREQ(list->Items[0].DealSrc, "A");
  EXPECT_EQ(Value(list->Items[2].RefNo), 3);
}

TEST_F(DFPushesTest, ExchangeMessagesAndStatesFollowTheAnnouncedCount) {
  // Three states are announced and two are sent. The array follows the announced count, so the
  // third entry exists but stays blank.
  Receive(R"(<ANSWERS API="SYMBOL_EXCHANGESTATUS" Action="1" TotalItem="3">)"
          R"(<S RefNo="1" ATSCode="HKF" StateNumber="4"/><S RefNo="2" ATSCode="SEHK" StateNumber="5"/></ANSWERS>)");
  Receive(
      R"(<ANSWERS API="SYMBOL_EXCHANGEMESSAGE" TotalItem="1"><L RefNo="7" LineText="Halt"/><L RefNo="8"/></ANSWERS>)");
  // Exchange messages are read only under ANSWERS. This ANSWER form yields no push, which is why
  // four messages give three pushes.
  Receive(R"(<ANSWER API="SYMBOL_EXCHANGEMESSAGE" TotalItem="1"><L RefNo="7" LineText="Halt"/></ANSWER>)");
  Receive(R"(<ANSWER API="SYMBOL_EXCHANGE_QUOTE_MESSAGE" TotalItem="0"><L RefNo="7"/></ANSWER>)");
  ASSERT_EQ(spi_.pushes.size(), 3u);
  auto* status = spi_.push<tagSYMBOL_EXCHANGESTATUS_RSP>(0);
  ASSERT_NE(status, nullptr);
  ASSERT_EQ(Value(status->Count), 3);
  EXPECT_STREQ(status->Items[1].ATSCode, "SEHK");
  EXPECT_EQ(Value(status->Items[1].StateNumber), 5);
  EXPECT_EQ(Value(status->Items[2].RefNo), 0);
  EXPECT_STREQ(status->Items[2].ATSCode, "");
  auto* message = spi_.push<tagSYMBOL_EXCHANGEMESSAGE_RSP>(1);
  ASSERT_NE(message, nullptr);
  // One line was announced, so the second row of that message is dropped.
  ASSERT_EQ(Value(message->Count), 1);
  EXPECT_STREQ(message->Items[0].LineText, "Halt");
  auto* quote = spi_.push<tagSYMBOL_EXCHANGEMESSAGE_RSP>(2);
  ASSERT_NE(quote, nullptr);
  // Quote messages share their record type with exchange messages; only the broadcast type tells
  // them apart.
  EXPECT_EQ(quote->BroadcastType, BT_SYMBOL_EXCHANGE_QUOTE_MESSAGE);
  // An announced count of 0 leaves the array null even though a row was sent.
  EXPECT_EQ(Value(quote->Items), nullptr);
}

TEST_F(DFPushesTest, ClearingTradesDeriveOpenCloseAndDealSource) {
  struct Case {
    const char* deal_src;
    const char* open_close;
    const char* text;
    int open_close_value;
  };
  // "O" and "o" give 1; everything else, the empty text and "X" included, gives 2. Known deal
  // sources turn into a short text, which is empty for "1". An unknown one is shown as it came,
  // cut to four characters: "9" stays "9" and "123456" becomes "1234".
  const Case kCases[] = {
      {"1", "O", "", 1},     {"4", "o", "INT", 1}, {"7", "C", "STDC", 2}, {"16", "", "MPS", 2},
      {"20", "X", "AUC", 2}, {"33", "O", "BB", 1}, {"9", "c", "9", 2},    {"123456", "O", "1234", 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.deal_src);
    // Without this, push() would keep returning the first case's trade.
    spi_.pushes.clear();
    Receive(std::string(R"(<ANSWER API="SYMBOL_CLEARINGTRADE" Action="1" TimeStamp="t" Symbol="HSIZ4" Price="" )") +
            "DealSrc=\"" + c.deal_src + "\" OpenClose=\"" + c.open_close + "\" Date=\"d\"/>");
    auto* trade = spi_.push<tagSYMBOL_CLEARINGTRADE_RSP>();
    ASSERT_NE(trade, nullptr);
    ASSERT_EQ(Value(trade->Count), 1);
    EXPECT_STREQ(trade->Items[0].DealSrcText, c.text);
    EXPECT_EQ(Value(trade->Items[0].OpenClose), c.open_close_value);
    // No such attribute is sent here, so 2 is the value the parser falls back on.
    EXPECT_EQ(Value(trade->Items[0].DecInPremium), 2);
    EXPECT_EQ(Value(trade->Items[0].Price), DBL_MAX);
    EXPECT_STREQ(trade->Items[0].Date, "");
    EXPECT_STREQ(trade->Items[0].Symbol, "HSIZ4");
  }
  spi_.pushes.clear();
  Receive(
      R"(<ANSWERS API="SYMBOL_CLEARINGTRADE" TotalItem="2"><T TradeNo="N1" DealQty="3"/><T TradeNo="N2"/><T TradeNo="N3"/></ANSWERS>)");
  auto* trades = spi_.push<tagSYMBOL_CLEARINGTRADE_RSP>();
  ASSERT_NE(trades, nullptr);
  // The list form goes by TotalItem too: of the three trades only N1 and N2 are kept.
  ASSERT_EQ(Value(trades->Count), 2);
  EXPECT_STREQ(trades->Items[1].TradeNo, "N2");
  EXPECT_EQ(Value(trades->Items[0].DealQty), 3);
}

TEST_F(DFPushesTest, OptionStatisticsTakeTheExchangeAsMarketAndFillTheCacheOnly) {
  Receive(
      R"(<ANSWERS API="CLIENT_SYMBOL_OPTIONS_STAT" BroadcastSymbol="PUSH_OPT" Month="2412" Options="C" Exchange="HKF">)"
      R"(<R Symbol="HSI20000C4" StrikePrice="20000" B_ImpVol="0.21" Gamma=""/><R Symbol="HSI20200C4"/></ANSWERS>)");
  // The same key under ANSWER instead of ANSWERS. It must give no push, and the two rows already
  // cached under that key must survive it.
  Receive(
      R"(<ANSWER API="CLIENT_SYMBOL_OPTIONS_STAT" BroadcastSymbol="PUSH_OPT" Month="2412" Options="C"><R/></ANSWER>)");
  ASSERT_EQ(spi_.pushes.size(), 1u);
  EXPECT_TRUE(spi_.delivered.empty());
  auto* stat = spi_.push<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP>();
  ASSERT_NE(stat, nullptr);
  // The record's Market is filled from the Exchange attribute.
  EXPECT_STREQ(stat->Market, "HKF");
  boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> cached;
  // The cache key is the broadcast symbol, month and option kind joined without separators:
  // PUSH_OPT + 2412 + C.
  CSymbolPriceOptionsStat::GetInstance()->GetOptionsStatPtr("PUSH_OPT2412C", cached);
  ASSERT_NE(cached, nullptr);
  ASSERT_EQ(Value(cached->Count), 2);
  // The cached record has an item array of its own, so it does not depend on how long the pushed
  // record lives.
  EXPECT_NE(Value(cached->Items), Value(stat->Items));
  EXPECT_STREQ(cached->Items[1].Symbol, "HSI20200C4");
  EXPECT_DOUBLE_EQ(cached->Items[0].B_ImpVol, 0.21);
  // Here an empty number reads as 0, unlike an empty price in the other messages, which becomes
  // DBL_MAX.
  EXPECT_EQ(Value(cached->Items[0].Gamma), 0.0);
}

TEST_F(DFPushesTest, APushAnnouncingTooManyItemsIsDroppedAndTheFeedGoesOn) {
  // One more than the limit, the smallest count that has to be refused.
  const std::string too_many = std::to_string(kMaxReplyItems + 1);
  Receive(R"(<ANSWERS API="SYMBOL_EXCHANGESTATUS" TotalItem=")" + too_many + R"("><S/></ANSWERS>)");
  Receive(R"(<ANSWERS API="SYMBOL_TICKER" TotalItem=")" + too_many + R"("><T/></ANSWERS>)");
  // The largest int: the count must be checked before an array is sized from it, since only one
  // row really follows.
  Receive(R"(<ANSWERS API="SYMBOL_CLEARINGTRADE" TotalItem="2147483647"><T/></ANSWERS>)");
  EXPECT_TRUE(spi_.pushes.empty());
  // A negative count is not refused like one that is too large. It is taken as no items: the push
  // still arrives, with a null array and its row ignored. It also shows that the parser goes on
  // working after the dropped messages.
  Receive(R"(<ANSWERS API="SYMBOL_EXCHANGESTATUS" TotalItem="-4"><S RefNo="1"/></ANSWERS>)");
  ASSERT_EQ(spi_.pushes.size(), 1u);
  EXPECT_EQ(Value(spi_.push<tagSYMBOL_EXCHANGESTATUS_RSP>()->Items), nullptr);
}

}  // namespace
