// The trade push parsers, each fed a push element and checked field by field.
#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "markup/markup.h"
#include "recording_spi_for_testing.h"
#include "torvi_api_impl.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/message_catalogue.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/parser_registry.h"
#include "torviapi/trade_push_records.h"

namespace {

// Stands in for the real receiver and keeps each pushed record instead of passing it on. It takes
// ownership of the raw pointer, so a record stays valid until the fixture is destroyed, and the
// two vectors run in parallel.
class PushCapturingImpl : public CTorviApi::Impl {
 public:
  void OnPush(unsigned char type, BasePushRespond* push) override {
    types.push_back(type);
    pushes.emplace_back(push);
  }
  std::vector<unsigned char> types;
  std::vector<std::unique_ptr<BasePushRespond>> pushes;
};

class PushParsersTest : public ::testing::Test {
 protected:
  // Without a registered callback interface the parsers return false and build nothing. The spi is
  // declared before the impl, so it is destroyed after it.
  PushParsersTest() { impl_.RegisterTorviSpi(&spi_); }

  // The record the named parser builds from `element`, or null.
  template <class Record>
  Record* Parse(const char* name, const std::string& element) {
    PushParser parser = CParserRegistry::GetInstance().FindPushParser(name);
    EXPECT_NE(parser, nullptr) << name;
    // EXPECT doesn't stop the function, so this keeps a missing parser from being called.
    if (!parser) return nullptr;
    CMarkup xml;
    EXPECT_TRUE(xml.SetDoc(element));
    // Moves to the root element, where the parsers expect to start.
    xml.FindElem();
    // Remembers the count, because a parser can succeed without pushing. Looking at the last
    // record alone would then return one from an earlier call.
    const size_t before = impl_.pushes.size();
    EXPECT_TRUE(parser(&impl_, xml));
    if (impl_.pushes.size() == before) return nullptr;
    // Gives null for a record of another class, so a wrong type fails the caller's null check. The
    // pointer stays valid when the vector grows, since that moves the owners and not the records.
    return dynamic_cast<Record*>(impl_.pushes.back().get());
  }

  RecordingSpi spi_;
  PushCapturingImpl impl_;
};

TEST_F(PushParsersTest, ClientOrderExchangeOrderNumber) {
  // For HKF the second part comes first, each as eight hex digits: 16 and 255 give
  // "00000010:000000FF", and a zero second part gives an empty text. NHK takes the first part as
  // it was sent. SEHK gives an empty text although both attributes are present. With FillType 4,
  // HKF takes ExchangeOrderNo instead of the parts.
  struct Case {
    const char* attributes;
    const char* expected;
  } cases[] = {
      {R"(Exchange="HKF" FillType="0" ExchangeOrderNo_1="255" ExchangeOrderNo_2="16")", "00000010:000000FF"},
      {R"(Exchange="HKF" FillType="0" ExchangeOrderNo_1="255" ExchangeOrderNo_2="0")", ""},
      {R"(Exchange="NHK" FillType="0" ExchangeOrderNo_1="N-1" ExchangeOrderNo="X")", "N-1"},
      {R"(Exchange="SEHK" FillType="0" ExchangeOrderNo_1="1" ExchangeOrderNo="X")", ""},
      {R"(Exchange="HKF" FillType="4" ExchangeOrderNo_1="1" ExchangeOrderNo_2="2" ExchangeOrderNo="X9")", "X9"},
  };
  for (const Case& c : cases) {
    auto* record = Parse<tagCLIENT_ORDER_PUSH_RSP>("CLIENT_ORDER_PUSH", std::string("<ANSWER ") + c.attributes + "/>");
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->ExchangeOrderNo, c.expected) << c.attributes;
  }
}

TEST_F(PushParsersTest, ClientOrderDefaultsAndRules) {
  auto* bare = Parse<tagCLIENT_ORDER_PUSH_RSP>("CLIENT_ORDER_PUSH", "<ANSWER BidQty=\"300\"/>");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(impl_.types.back(), BT_CLIENT_ORDER_PUSH);
  EXPECT_EQ(bare->BroadcastType, BT_CLIENT_ORDER_PUSH);
  EXPECT_EQ(Value(bare->Count), 1);
  // DBL_MAX marks a price that was not sent, which keeps it apart from a price of 0.
  EXPECT_EQ(Value(bare->Price), DBL_MAX);
  EXPECT_EQ(Value(bare->AckStatus), 1);
  // The open quantity was not sent either, so it is taken from BidQty.
  EXPECT_EQ(Value(bare->BidLeavesQty), 300);
  EXPECT_EQ(Value(bare->RemainBidQty), 300);
  EXPECT_EQ(Value(bare->StrategyID), -1);
  EXPECT_EQ(bare->HasAveFillPrice, 0);

  const std::string lower40(40, 'a');
  // Sends values that must win over the defaults checked above, among them zeros that a test for
  // "non-zero" instead of "present" would lose.
  auto* full = Parse<tagCLIENT_ORDER_PUSH_RSP>(
      "CLIENT_ORDER_PUSH", "<ANSWER BroadcastSymbol=\"" + lower40 +
                               R"(" AckStatus="2" BidQty="300" BidLeavesQty="0" StrategyID="0" SplitSource="1" )"
                               R"(SplitRetStatus="3" SplitActStatus="7" AveFillPrice="1.5" DecInPremium="3" )"
                               R"(BuySell="2" Price="12.5" TriggerPrice=""/>)");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(std::string(full->BroadcastSymbol), std::string(40, 'A'));
  EXPECT_EQ(Value(full->AckStatus), 2);
  // A quantity sent as 0 stays 0 and is not filled in from the BidQty of 300.
  EXPECT_EQ(Value(full->BidLeavesQty), 0);
  EXPECT_EQ(Value(full->StrategyID), 0);
  // With SplitSource 1 the value comes from SplitRetStatus, so the 7 that was sent is overridden
  // by 3.
  EXPECT_EQ(Value(full->SplitActStatus), 3);
  EXPECT_EQ(full->HasAveFillPrice, 1);
  EXPECT_EQ(Value(full->DecInPremium), 3.0);
  EXPECT_EQ(Value(full->MMBuySell), 2);
  EXPECT_EQ(Value(full->Price), 12.5);
  // An attribute that is present but empty reads as 0, not as the mark for a missing price.
  EXPECT_EQ(Value(full->TriggerPrice), 0.0);

  auto* cut = Parse<tagCLIENT_ORDER_PUSH_RSP>("CLIENT_ORDER_PUSH",
                                              "<ANSWER BroadcastSymbol=\"" + std::string(60, 'b') + "\"/>");
  ASSERT_NE(cut, nullptr);
  // The field keeps 49 of the 60 characters, in upper case.
  EXPECT_EQ(std::string(cut->BroadcastSymbol), std::string(49, 'B'));
}

TEST_F(PushParsersTest, AeOrderDiffersWhereItsRecordDoes) {
  auto* record = Parse<tagAE_ORDER_PUSH_RSP>(
      "AE_ORDER_PUSH", R"(<ANSWERS BroadcastSymbol="ae1" ExchangeOrderNo="E1" ExchangeOrderNo_1="255" )"
                       R"(ExchangeOrderNo_2="16" AskQty="5" StrategyID="0"/>)");
  // No exchange is sent, yet the number is put together from its two parts and wins over the plain
  // ExchangeOrderNo, which is used when the parts are missing, as the second record shows.
  ASSERT_NE(record, nullptr);
  EXPECT_STREQ(record->BroadcastSymbol, "AE1");
  EXPECT_STREQ(record->ExchangeOrderNo, "00000010:000000FF");
  // Unlike the client order, a missing price is 0 here and not DBL_MAX.
  EXPECT_EQ(Value(record->Price), 0.0);
  EXPECT_EQ(Value(record->AckStatus), 1);
  EXPECT_EQ(Value(record->AskLeavesQty), 5);
  EXPECT_EQ(Value(record->StrategyID), 0) << "a market-making order of no strategy";
  auto* plain = Parse<tagAE_ORDER_PUSH_RSP>("AE_ORDER_PUSH", R"(<ANSWER ExchangeOrderNo="E1"/>)");
  ASSERT_NE(plain, nullptr);
  EXPECT_STREQ(plain->ExchangeOrderNo, "E1");
  EXPECT_EQ(Value(plain->StrategyID), -1) << "not sent";
  auto* strategy = Parse<tagAE_ORDER_PUSH_RSP>("AE_ORDER_PUSH", R"(<ANSWER StrategyID="5"/>)");
  ASSERT_NE(strategy, nullptr);
  EXPECT_EQ(Value(strategy->StrategyID), 5);
}

// With OV 4 the expiry date that was sent is kept. With OV 1 the order date takes its place, so
// 20241231 becomes 20241201.
TEST_F(PushParsersTest, CreditOrderExpiryFollowsTheValidity) {
  auto* gtd = Parse<tagCREDIT_ORDER_PUSH_RSP>("CREDIT_ORDER_PUSH",
                                              R"(<ANSWER OV="4" ExpiryDate="20241231" OrderDate="20241201"/>)");
  ASSERT_NE(gtd, nullptr);
  EXPECT_STREQ(gtd->ExpiryDate, "20241231");
  auto* day = Parse<tagCREDIT_ORDER_PUSH_RSP>(
      "CREDIT_ORDER_PUSH",
      R"(<ANSWER OV="1" ExpiryDate="20241231" OrderDate="20241201" SplitSource="1" SplitRetStatus="3"/>)");
  ASSERT_NE(day, nullptr);
  EXPECT_STREQ(day->ExpiryDate, "20241201");
  EXPECT_EQ(Value(day->SplitActStatus), 3);
  EXPECT_EQ(Value(day->FromPrice), DBL_MAX);
  EXPECT_EQ(day->BroadcastType, BT_CREDIT_ORDER_PUSH);
}

TEST_F(PushParsersTest, OrderShowHide) {
  auto* record = Parse<_order_showhide_push_t>("ORDER_SHOWHIDE_PUSH",
                                               R"(<ANSWER UserID="u1" OrderNo="o1" StatusFlag="H" TimeStamp="t"/>)");
  ASSERT_NE(record, nullptr);
  // These texts keep their case, unlike the broadcast symbols of other pushes, which are turned
  // into upper case.
  EXPECT_STREQ(record->UserID, "u1");
  EXPECT_STREQ(record->OrderNo, "o1");
  EXPECT_STREQ(record->StatusFlag, "H");
  EXPECT_EQ(impl_.types.back(), BT_ORDER_SHOWHIDE_PUSH);
}

TEST_F(PushParsersTest, EveryPushHasAParserThatBuildsNothingWithoutCallbackInterface) {
  // No callback interface is registered here, which is the condition under test.
  PushCapturingImpl bare;
  // Both root tags are tried because parsers may accept one or the other. StatusType 100 is the
  // value with which the system status push reports new symbols, so that branch is covered as
  // well.
  for (const char* tag :
       {"<ANSWER TotalItem=\"1\"><ROW/></ANSWER>", "<ANSWERS TotalItem=\"1\" StatusType=\"100\"><ROW/></ANSWERS>"}) {
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc(tag));
    xml.FindElem();
    // Walks the catalogue of names, so a push that is added there without a parser fails this
    // test.
    for (const char* name : PushMessageNames()) {
      PushParser parser = CParserRegistry::GetInstance().FindPushParser(name);
      ASSERT_NE(parser, nullptr) << name;
      EXPECT_FALSE(parser(&bare, xml)) << name;
    }
  }
  EXPECT_TRUE(bare.pushes.empty());
}

}  // namespace

namespace {

TEST_F(PushParsersTest, MarginValuesTakeCurrencyAndExchangeFromTheMarginType) {
  // Type 3 sets the currency to CNY and type 1 to HKD, whatever was sent. Type 2 keeps the
  // currency from the message. Type 0 with exchange NHK is stored as 2, and so keeps USD.
  struct Case {
    const char* attributes;
    int type;
    const char* currency;
    const char* exchange;
  } cases[] = {
      {R"(Exchange="NHK" MarginAccountType="0" Currency="USD")", 2, "USD", "NHK"},
      {R"(Exchange="HKF" MarginAccountType="3" Currency="USD")", 3, "CNY", "HKF"},
      {R"(Exchange="HKF" MarginAccountType="1" Currency="USD")", 1, "HKD", "HKF"},
      {R"(MarginAccountType="2" Currency="EUR" Exchange="X")", 2, "EUR", "X"},
  };
  for (const Case& c : cases) {
    auto* record = Parse<tagCLIENT_MARGINVALUES_PUSH_RSP>(
        "CLIENT_MARGINVALUES_PUSH", std::string("<ANSWER BroadcastSymbol=\"a1\" Levy=\"1.5\" ") + c.attributes + "/>");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Value(record->MarginAccountType), c.type) << c.attributes;
    EXPECT_STREQ(record->Currency, c.currency) << c.attributes;
    EXPECT_STREQ(record->Exchange, c.exchange) << c.attributes;
    EXPECT_STREQ(record->BroadcastSymbol, "A1");
    EXPECT_EQ(Value(record->Levy), 1.5);
  }
}

TEST_F(PushParsersTest, RateFairValueAndStatisticsPushes) {
  auto* rate = Parse<tagFOREX_RATE_PUSH_RSP>("FOREX_RATE_PUSH",
                                             R"(<ANSWER BroadcastSymbol="USD" Exchange="HKF" CurrencyRate="7.8"/>)");
  ASSERT_NE(rate, nullptr);
  EXPECT_STREQ(rate->BroadcastSymbol, "USD");
  EXPECT_STREQ(rate->Exchange, "HKF");
  EXPECT_EQ(Value(rate->CurrencyRate), 7.8);
  EXPECT_EQ(impl_.types.back(), BT_FOREX_RATE_PUSH);

  auto* fair = Parse<tagSYMBOL_MM_FAIRVALUE_PUSH_RSP>("SYMBOL_MM_FAIRVALUE", R"(<ANSWER OrderNo="o1"/>)");
  ASSERT_NE(fair, nullptr);
  // The order number is turned into upper case here, whereas the show/hide push leaves it as sent.
  EXPECT_STREQ(fair->OrderNo, "O1");
  EXPECT_EQ(Value(fair->FairValue), DBL_MAX);

  auto* stats = Parse<tagMARKETMAKING_STATISTICS_PUSH_RSP>(
      "MARKETMAKING_STATISTICS_PUSH",
      R"(<ANSWER BroadcastSymbol="a1" AccountID="a1" Symbol="HSIZ4" TotalSecond="30"/>)");
  ASSERT_NE(stats, nullptr);
  EXPECT_STREQ(stats->BroadcastSymbol, "A1");
  // The symbol and the account are sent as the same text, which shows that the symbol alone is
  // changed to upper case.
  EXPECT_STREQ(stats->AccountID, "a1");
  EXPECT_EQ(Value(stats->TotalSecond), 30);
  EXPECT_EQ(impl_.types.back(), BT_MARKETMAKING_STATISTICS_PUSH);
}

TEST_F(PushParsersTest, SectionsThatAreMissingOrRepeated) {
  const std::string five_rows = "<ROW OrderNo=\"p\"/><ROW/><ROW/><ROW/><ROW/>";
  auto* positions_only = Parse<tagCLIENT_MARGINPOSITION_PUSH_RSP>(
      "CLIENT_MARGINPOSITION_PUSH", "<ANSWER><POSITION>" + five_rows + "</POSITION></ANSWER>");
  ASSERT_NE(positions_only, nullptr);
  // No count is announced in the message, so the 5 comes from counting the rows.
  EXPECT_EQ(Value(positions_only->PositionCount), 5);
  EXPECT_STREQ(positions_only->Positions[0].OrderNo, "P");
  EXPECT_EQ(Value(positions_only->SummaryCount), 0);
  // A missing section leaves a count of 0 and a null pointer, not an empty array.
  EXPECT_EQ(Value(positions_only->Summaries), nullptr);

  auto* bare = Parse<tagCLIENT_MARGINPOSITION_PUSH_RSP>("CLIENT_MARGINPOSITION_PUSH", "<ANSWERS Exchange=\"NHK\"/>");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(Value(bare->PositionCount), 0);
  EXPECT_EQ(Value(bare->Positions), nullptr);
  // No margin type was sent. For the exchange NHK it becomes 2, the same rule as for the margin
  // values.
  EXPECT_EQ(Value(bare->MarginAccountType), 2);

  // A second section of a tag leaves the first with its own count.
  auto* twice =
      Parse<client_stockholding_push_rsp>("CLIENT_STOCKHOLDING_PUSH",
                                          "<ANSWERS><SUMMARY><ROW SymbolClass=\"a\"/></SUMMARY>"
                                          "<SUMMARY><ROW SymbolClass=\"b\"/><ROW/><ROW/></SUMMARY></ANSWERS>");
  ASSERT_NE(twice, nullptr);
  // The second section has three rows. A count of 3 or 4 here would lead readers past the end of
  // the one-row array.
  ASSERT_EQ(Value(twice->SummaryCount), 1);
  EXPECT_STREQ(twice->Summaries[0].SymbolClass, "A");

  // Rows placed directly under the root don't belong to a section and are not counted.
  auto* none = Parse<client_covercall_push_rsp>("CLIENT_COVERCALL_PUSH", "<ANSWER><ROW/><ROW/></ANSWER>");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(Value(none->SummaryCount), 0);
  EXPECT_EQ(Value(none->Summaries), nullptr);

  // The margin delta looks at its first child only.
  auto* second = Parse<tagCLIENT_MARGINDELTA_PUSH_RSP>("CLIENT_MARGINDELTA_PUSH",
                                                       "<ANSWER><ROW/><SUMMARY><ROW/></SUMMARY></ANSWER>");
  // The first child is a row, so the summary behind it is not found.
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Value(second->SummaryCount), 0);
  EXPECT_EQ(Value(second->Summaries), nullptr);

  // Sections are read where the server allows them only.
  EXPECT_EQ(Parse<client_stockholding_push_rsp>("CLIENT_STOCKHOLDING_PUSH", "<ROW/>"), nullptr);
}

TEST_F(PushParsersTest, AnnouncedCountsOfZeroOrLessGiveNoItems) {
  for (const char* total : {"0", "-3", ""}) {
    auto* users = Parse<tagUSER_STATUS_PUSH_RSP>("USER_STATUS_PUSH",
                                                 std::string("<ANSWERS TotalItem=\"") + total + "\"><ROW/></ANSWERS>");
    ASSERT_NE(users, nullptr) << total;
    // The announced number is stored as it came, even -3, while Items stays null although a row is
    // present. Code that walks the items must therefore treat a Count below 1 as empty. An empty
    // text counts as 0.
    EXPECT_EQ(Value(users->Count), std::atoi(total));
    EXPECT_EQ(Value(users->Items), nullptr);

    auto* status = Parse<tagCLIENT_STATUS_PUSH_RSP>(
        "CLIENT_STATUS_PUSH", std::string("<ANSWERS TotalItem=\"") + total + "\"><ROW/></ANSWERS>");
    ASSERT_NE(status, nullptr) << total;
    EXPECT_EQ(Value(status->Count), std::atoi(total));
    EXPECT_EQ(Value(status->Items), nullptr);
  }
  // New symbols count what was read.
  PushParser parser = CParserRegistry::GetInstance().FindPushParser("SYSTEM_STATUS_PUSH");
  // Calls the parser directly, because the new symbols list goes to the callback interface and not
  // to OnPush, where Parse would look for it.
  CMarkup xml;
  ASSERT_TRUE(xml.SetDoc("<ANSWERS StatusType=\"100\" TotalItem=\"-1\"><ROW/></ANSWERS>"));
  xml.FindElem();
  EXPECT_TRUE(parser(&impl_, xml));
  ASSERT_EQ(spi_.new_symbols.size(), 1u);
  EXPECT_EQ(Value(spi_.new_symbols[0]->Count), 0);
  EXPECT_EQ(Value(spi_.new_symbols[0]->Items), nullptr);
  EXPECT_EQ(spi_.new_symbols[0]->BroadcastType, BT_NEW_SYMBOLS_LIST);
}

TEST_F(PushParsersTest, InstrumentVoucherTypesOfTheServerAreMapped) {
  // 21 and 22 become 1 and 2, other numbers pass unchanged, and an empty text gives 0.
  const struct {
    const char* sent;
    int stored;
  } cases[] = {{"21", 1}, {"22", 2}, {"3", 3}, {"", 0}};
  for (const auto& c : cases) {
    for (const char* name : {"INSTRUMENTVOUCHER_PUSH", "CLIENT_INSTRUMENTVOUCHER_PUSH"}) {
      // Both pushes are read through one shared base of their records, which Parse reaches with
      // its dynamic_cast.
      auto* record = Parse<InstrumentVoucherPushFields>(name, std::string("<ANSWER VoucherType=\"") + c.sent + "\"/>");
      ASSERT_NE(record, nullptr) << name;
      EXPECT_EQ(Value(record->VoucherType), c.stored) << name << " " << c.sent;
    }
  }
  // The client variant is last in the inner loop, so its type must be the last one recorded.
  EXPECT_EQ(impl_.types.back(), BT_CLIENT_INSTRUMENTVOUCHER_PUSH);
}

}  // namespace
