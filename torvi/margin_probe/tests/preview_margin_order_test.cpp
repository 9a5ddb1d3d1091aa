// The preview order record: its first values, its texts, its completeness and how it packs
// into a ROW of the preview request; the open position rows; the controller's market rule
// and the orders it makes of positions.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <boost/make_shared.hpp>

#include "margin_probe/position_query_value.h"
#include "margin_probe/preview_margin_control.h"
#include "margin_probe/preview_margin_order.h"
#include "margin_test_support.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/requests/symbol_setting_requests.h"

namespace {

// A fresh record is ticked and has a quantity of 1 but no side, so it packs although it is not
// complete. Packing checks only what fits the row; completeness is a separate question.
TEST(PreviewMarginOrderTest, ANewRecordShowsItsDefaultsAndPacksTheFixedCodes) {
  CPreviewMarginOrder order;
  EXPECT_EQ(order.GetQtyText(), CString(u"1"));
  EXPECT_EQ(order.GetAOText(), CString(u"No"));
  EXPECT_EQ(order.GetFIFOText(), CString(u"Yes"));
  EXPECT_EQ(order.GetValidityText(), CString(u"Today"));
  EXPECT_EQ(order.GetExpiryText(), CString(u"--"));
  EXPECT_EQ(order.IsChecked(), 1);
  // The -1 means that no side was chosen yet, and this is what keeps the record incomplete.
  EXPECT_EQ(order.GetBuySell(), -1);
  EXPECT_FALSE(order.IsCompleted());
  EXPECT_FALSE(order.IsSpecificDateValidity()) << "the expiry never opens";
  client_trade_previewportfolio_row row;
  ASSERT_TRUE(order.PackPreviewRow(&row));
  EXPECT_EQ(row.Qty, 1);
  EXPECT_EQ(row.FIFO, 1);
  // The unset side goes out as 1, the same code as a buy. Only IsCompleted tells the two apart, so
  // it has to be asked before sending.
  EXPECT_EQ(row.BuySell, 1);
  EXPECT_EQ(row.OI, 2);
  EXPECT_EQ(row.OV, 3);
  EXPECT_STREQ(row.Price, "0");
  // The whole field is compared, because a string comparison would stop at the first zero byte and
  // miss anything left behind it.
  const char zeros[sizeof(row.ExpiryDate)] = {};
  EXPECT_EQ(std::memcmp(row.ExpiryDate, zeros, sizeof(zeros)), 0);
}

TEST(PreviewMarginOrderTest, PackingFollowsTheRecordsValues) {
  // Each case gives the record's input first, then the text shown, the values packed and the two
  // separate verdicts, completed and packs.
  struct Case {
    const char* name;
    const char16_t* symbol;
    double price;
    int decimals;
    const char16_t* qty_text;
    int side;
    bool expiry;
    // What shows and goes.
    const char16_t* price_text;
    const char* wire_price;
    int qty;
    int buy_sell;
    bool completed;
    bool packs;
  };
  // In the first case 12345.678 with 2 decimals rounds to 12345.68, shown with a separator and
  // sent without one. A quantity text is read up to its first non-digit: "12ab" gives 12, "x7"
  // gives 0, and a 0 makes the order incomplete. The too long symbol and price are complete orders
  // that still refuse to pack.
  const Case cases[] = {
      {"a price over a thousand", u"HSIH4", 12345.678, 2, u"3", 0, false, u"12,345.68", "12345.68", 3, 1, true, true},
      {"a sell", u"HSIH4", 5, 0, u"2", 1, false, u"5", "5", 2, 2, true, true},
      {"no side", u"HSIH4", 5, 0, u"2", -1, false, u"5", "5", 2, 1, false, true},
      {"a quantity of 0", u"HSIH4", 5, 0, u"0", 0, false, u"5", "5", 0, 1, false, true},
      {"a quantity that is no number", u"HSIH4", 5, 0, u"x7", 0, false, u"5", "5", 0, 1, false, true},
      {"leading digits", u"HSIH4", 5, 0, u"12ab", 0, false, u"5", "5", 12, 1, true, true},
      {"an expiry under OV 3", u"HSIH4", 5, 0, u"1", 0, true, u"5", "5", 1, 1, true, true},
      {"the longest symbol", u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 1, 0, u"1", 0, false, u"1", "1", 1,
       1, true, true},
      {"a symbol too long", u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 1, 0, u"1", 0, false, u"1", "", 1, 1,
       true, false},
      {"a price text too long", u"HSIH4", 1e21, 0, u"1", 0, false, u"1,000,000,000,000,000,000,000", "", 1, 1, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPreviewMarginOrder order;
    order.SetSymbol(c.symbol);
    order.SetValidSymbol(true);
    order.SetPrice(c.price);
    order.SetDecInPremium(c.decimals);
    order.SetQtyText(c.qty_text);
    order.SetBuySell(c.side);
    // The date is stored in the record even though OV stays 3, and the check on row.ExpiryDate
    // below shows that it does not reach the request.
    if (c.expiry) order.SetExpiryDate(COleDateTime(2024, 6, 27, 0, 0, 0));
    EXPECT_EQ(order.GetPriceText(), CString(c.price_text));
    EXPECT_EQ(order.GetQty(), c.qty);
    EXPECT_EQ(order.IsCompleted(), c.completed);
    // A new row for each case starts with an empty Symbol, which lets the check after a refusal
    // notice a partly written row.
    client_trade_previewportfolio_row row;
    // Stops on a mismatch in either direction, since the checks below only make sense for the
    // expected outcome.
    ASSERT_EQ(order.PackPreviewRow(&row), c.packs);
    if (!c.packs) {
      EXPECT_EQ(row.Symbol[0], '\0') << "a refused row is left as it was";
      continue;
    }
    EXPECT_STREQ(row.Price, c.wire_price);
    EXPECT_EQ(row.Qty, c.qty);
    EXPECT_EQ(row.BuySell, c.buy_sell);
    EXPECT_EQ(row.ExpiryDate[0], '\0') << "no expiry date goes under OV 3";
  }
  // The record itself formats the date in two ways: with dashes for the screen and as eight digits
  // for the API.
  CPreviewMarginOrder dated;
  dated.SetExpiryDate(COleDateTime(2024, 6, 27, 0, 0, 0));
  EXPECT_EQ(dated.GetExpiryText(), CString(u"2024-06-27"));
  EXPECT_STREQ(dated.GetExpiryDate(), "20240627");
}

TEST(PositionQueryValueTest, ARowShowsTodayOrPrevAndNoOpenTimeAndItsPriceAgainWithLaterDecimals) {
  // A lot is given as symbol, today flag, side, quantity, open price and trade date. The third has
  // no symbol and must not become a row.
  auto* reply = margin_test::PositionReply(
      {{"HSIH4", 0, 1, 2, 17250.6, "20240315"}, {"TCH300C4", 1, 2, 3, 6.4, ""}, {"", 1, 1, 1, 1}});
  CPositionQueryValues values;
  values.SetValues(reply);
  // A null reply is ignored: the two rows from the first call stay as they are.
  values.SetValues(nullptr);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values.GetSymbolCount(), 2);
  EXPECT_EQ(values[0]->GetTypeText(), CString(u"Prev."));
  EXPECT_EQ(values[1]->GetTypeText(), CString(u"Today"));
  EXPECT_TRUE(values[0]->GetOpenTimeText().IsEmpty());
  EXPECT_EQ(values[0]->GetQtyText(), CString(u"2"));
  // With no decimals 17250.6 is rounded to 17251, not cut to 17250. The value itself is kept,
  // which is why 17250.60 can be shown once the decimals are set.
  EXPECT_EQ(values[0]->GetOpenPriceText(), CString(u"17251")) << "no decimals until the symbol's are known";
  EXPECT_EQ(values[0]->GetOpenDate(), COleDateTime(2024, 3, 15, 0, 0, 0));
  EXPECT_FALSE(values[0]->GetOpenDateText().IsEmpty());
  EXPECT_TRUE(values[1]->GetOpenDateText().IsEmpty()) << "an empty trade date";
  values[0]->SetDecimals(2);
  EXPECT_EQ(values[0]->GetOpenPriceText(), CString(u"17250.60"));
  // The snapshot copies the rows and not just the pointers to them; otherwise the change to 0
  // decimals below would show in the copy too. The model's earlier deliveries stay unchanged in
  // the same way.
  auto copy = values.Snapshot();
  values[0]->SetDecimals(0);
  EXPECT_EQ((*copy)[0]->GetOpenPriceText(), CString(u"17250.60")) << "a snapshot keeps its own rows";
  // SetValues only reads the reply and does not take it over, so the test frees it.
  delete reply;
}

TEST(PreviewMarginControlTest, ASymbolIsAcceptedOnlyInItsMarket) {
  struct Case {
    const char* exchange;
    const char* flags;  // the first flag marks an option, the fourth a stock
    int market;
    bool accepted;
  };
  // Market 0 takes HKF symbols that are not stock options, market 1 takes HKF symbols flagged both
  // option and stock, and market 2 takes NHK. Market -1 accepts nothing, whatever the flags.
  const Case cases[] = {
      {"HKF", "0000000", 0, true},  {"HKF", "0000000", 1, false},  {"HKF", "0000000", 2, false},
      {"NHK", "0000000", 2, true},  {"NHK", "0000000", 0, false},  {"HKF", "1001000", 1, true},
      {"HKF", "1001000", 0, false}, {"HKF", "0000000", -1, false}, {"HKF", "1001000", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.exchange) + " " + c.flags + " under " + std::to_string(c.market));
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
    margin_test::Put(record.Exchange, c.exchange);
    margin_test::Put(record.StatusFlag, c.flags);
    EXPECT_EQ(
        CPreviewMarginControl::IsSymbolOfMarket(record, static_cast<korvane_common::MarketMarginAccountType>(c.market)),
        c.accepted);
  }
  CPreviewMarginControl control;
  // Gets one entry for each OnSymbolDetail call, also for those that return false, so the
  // callback's caller always learns the outcome.
  std::vector<std::pair<bool, int>> answers;
  const auto callback = [&answers](bool ok, CString, korvane_common::MarketMarginAccountType, int decimals, int) {
    answers.emplace_back(ok, decimals);
  };
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  margin_test::Put(record.Exchange, "HKF");
  margin_test::Put(record.StatusFlag, "0000000");
  record.DecInPremium = 2;
  EXPECT_FALSE(control.OnSymbolDetail(&record, u"HSIH4", korvane_common::MARKET_HK_FUTURES, 0, callback))
      << "a detail without an item";
  // The same record now claims one item, which turns it from an empty answer into a usable one.
  record.TotalItem = 1;
  EXPECT_TRUE(control.OnSymbolDetail(&record, u"HSIH4", korvane_common::MARKET_HK_FUTURES, 0, callback));
  // Returns true although the symbol is refused: the return value says that a detail was there to
  // judge, the callback's flag says whether the symbol fits the market.
  EXPECT_TRUE(control.OnSymbolDetail(&record, u"HSIH4", korvane_common::MARKET_HK_STOCK_OPTIONS, 0, callback));
  EXPECT_FALSE(control.OnSymbolDetail(nullptr, u"HSIH4", korvane_common::MARKET_HK_FUTURES, 0, callback));
  // In call order: no item, accepted with its 2 decimals, wrong market, null record. A refusal
  // reports 0 decimals even where the record holds 2.
  EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{false, 0}, {true, 2}, {false, 0}, {false, 0}}));
}

// Four answers arrive and only the first matches the control's present account and market. The
// account is compared with regard to letter case, so "a1" is not A1.
TEST(PreviewMarginControlTest, AnswersForAnotherAccountOrMarketAreDropped) {
  CPreviewMarginControl control;
  std::vector<CString> shown;
  control.SetMarginResultFunc([&shown](CString margin, CString) { shown.push_back(margin); });
  control.SetAccount(u"A1");
  control.SetMarketType(korvane_common::MARKET_HK_FUTURES);
  control.OnPreviewResult(u"A1", korvane_common::MARKET_HK_FUTURES, u"1.00", u"0.00");
  control.OnPreviewResult(u"a1", korvane_common::MARKET_HK_FUTURES, u"2.00", u"0.00");
  control.OnPreviewResult(u"A1", korvane_common::MARKET_HK_STOCK_OPTIONS, u"3.00", u"0.00");
  // The account changes while an answer for A1 is under way; the control compares with the account
  // of the moment the answer comes, so 4.00 is dropped.
  control.SetAccount(u"A2");
  control.OnPreviewResult(u"A1", korvane_common::MARKET_HK_FUTURES, u"4.00", u"0.00");
  EXPECT_EQ(shown, (std::vector<CString>{u"1.00"}));
  std::vector<void*> visitors;
  control.GetVistors(visitors);
  ASSERT_FALSE(visitors.empty());
  // The list holds untyped pointers, so the model is recognised by its address, and it is expected
  // in first place.
  EXPECT_EQ(visitors.front(), &control.GetModel());
}

// A position's side codes 1 and 2 become the order's 0 and 1. Quantity, price and decimals are
// carried over, and the symbol needs no new check because it comes from an existing position.
TEST(PreviewMarginControlTest, PositionsBecomeTickedOrdersOfTheOtherSideCode) {
  auto* reply = margin_test::PositionReply({{"HSIH4", 1, 1, 2, 100}, {"HSIH4", 1, 2, 3, 200}});
  CPositionQueryValues values;
  values.SetValues(reply);
  // The decimals have to be set before the orders are made, since the order takes them over: 100
  // then shows as 100.0.
  values[0]->SetDecimals(1);
  // Builds a list of pointers to const from the same rows, as a selection in the position view
  // would hold them; no row is copied.
  std::vector<boost::shared_ptr<const CPositionQueryValue>> selected(values.begin(), values.end());
  CPreviewMarginControl::Orders orders;
  CPreviewMarginControl::MakePreviewOrders(selected, orders);
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[0]->GetSymbol(), CString(u"HSIH4"));
  EXPECT_EQ(orders[0]->GetBuySell(), 0) << "a long position is a buy";
  EXPECT_EQ(orders[1]->GetBuySell(), 1);
  EXPECT_EQ(orders[0]->GetQty(), 2);
  EXPECT_EQ(orders[0]->GetPriceText(), CString(u"100.0"));
  EXPECT_TRUE(orders[0]->IsValidSymbol());
  EXPECT_EQ(orders[0]->IsChecked(), 1);
  EXPECT_TRUE(orders[0]->IsCompleted());
  delete reply;
}

}  // namespace
