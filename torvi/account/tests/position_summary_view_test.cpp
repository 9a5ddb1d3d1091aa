// The open position tab's summary list: its columns and grouped header, the routing of whole
// lists to the three market groups, the HKD totals and their one-second refresh, the cell
// texts, and the actions on its rows (selection, the close at the market or a picked price,
// the depth pane of a code, the CSV export).
#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/account_exports.h"
#include "account/account_window_messages.h"
#include "account/positions/position_control.h"
#include "account/positions/position_summary_view.h"
#include "account_windows_test_support.h"
#include "base/virtual_time_for_testing.h"
#include "cash_voucher_fixture.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_position_summary.h"
#include "config_store/config_data.h"
#include "document_fixture.h"
#include "drawn_texts.h"
#include "position_fakes.h"
#include "shared_controls/depth_pane_seam.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "ui/widget_module.h"
#include "win32/modal_loop.h"
#include "win32/modal_responder.h"
#include "win32/recording_dc.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using testsupport::PutText;
using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using View = CPositionSummaryView;

// What a summary of the tests holds. Floating P/L comes from one long lot bought at 100 with
// the market at 101, whose P/L per point is `floating`; the settled P/L from the short side's
// total sum.
struct Fields {
  // The tests fill this struct by position: {"TCH.C", 1, "HKD", "HKD", 3, 10, 0, "1010"} is type
  // 1, net 3, floating 10, settled 0 and flag 1010. A field added anywhere but at the end would
  // shift the values of such lists.
  const char* symbol;
  int type = 0;
  // This becomes the summary's input currency, while `currency` goes into the position record; the
  // CCY cell test gives both the same value.
  const char* input = "HKD";
  const char* currency = "HKD";
  // The sign picks the side: 3 becomes a long quantity of 3, -3 a short quantity of 3, and 0
  // leaves both sides flat.
  int net = 0;
  // At 0 the summary gets neither a lot nor a price, so a test that needs a market price must pass
  // something else here, as the closing test does with 1.
  double floating = 0;
  double settled = 0;
  // The C/P cell reads "Call" for 1010, "Put" for 1000 and "-" for the default.
  const char* flag = "0";
  // With 1 the Market and Floating P/L cells are empty even though the summary has a price and a
  // lot.
  int hide_price = 0;
};

// Goes through a filled record and LoadFromRecord, so the names and the expiry reach the cells by
// the record's fields. There is no traditional name in it, which is what makes language 1 fall
// back to the English one.
boost::shared_ptr<SymbolDetail> SymbolDetailOf(const Fields& fields) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  PutText(record.Symbol, fields.symbol);
  PutText(record.Exchange, "HKF");
  PutText(record.StatusFlag, fields.flag);
  PutText(record.EName, "Hang Seng Index");
  PutText(record.Underlying, "HSI");
  PutText(record.ExpiryDate, "20241230");
  record.TicksPerPoint = 1;
  record.StrikePrice = 17200;
  const std::u16string simplified = u"恒指";
  std::copy(simplified.begin(), simplified.end(), record.CName);
  auto detail = boost::make_shared<SymbolDetail>();
  detail->LoadFromRecord(record);
  return detail;
}

// Builds one summary from the position record, then optionally gives it a lot and a price. The lot
// count is 1 whatever `net` is, so the floating P/L does not grow with the net quantity.
PositionSummaryPtr SummaryOf(const Fields& fields) {
  tagCLIENT_MARGINPOSITION_PUSH_RSP::_ItemDataStream item{};
  PutText(item.Symbol, fields.symbol);
  PutText(item.Currency, fields.currency);
  item.TicksPerPoint = 1;
  item.ContractSize = 1;
  item.NotShowQuoteBoard = fields.hide_price;
  item.LongQty = fields.net > 0 ? fields.net : 0;
  item.ShortQty = fields.net < 0 ? -fields.net : 0;
  item.LongSum = item.LongQty * 100.0;
  item.ShortSum = item.ShortQty * 100.0;
  auto summary = boost::make_shared<SymbolPositionSummary>();
  summary->SetSymbolDetail(SymbolDetailOf(fields));
  summary->SetAccountType(static_cast<korvane_common::MarginAccountTypeType>(fields.type));
  summary->SetInputCurrency(fields.input);
  summary->SetSummaryData(&item);
  // One lot bought at 100 and valued at 101 gains one point, so the floating P/L equals
  // `fields.floating`: (101 - 100) * 1 * 910 would be 910.
  if (fields.floating != 0) {
    SymbolPositionSummary::PositionItem lot{};
    PutText(lot.Symbol, fields.symbol);
    PutText(lot.OrderNo, "L1");
    lot.BuySell = 1;
    lot.Qty = 1;
    lot.Price = 100;
    lot.SymbolPL = fields.floating;
    lot.OfficeType = 1;
    summary->AddPositionDetail(&lot);
    auto price = boost::make_shared<SymbolBidAskPrice>();
    price->symbol = fields.symbol;
    // Bid and ask are equal so that the result does not depend on which side values the lot.
    price->bid = price->ask = 101;
    summary->SetProfitlossBidAsk(price);
  }
  return summary;
}

// The rate goes into the process-wide CCommData instance and outlives the test that sets it, so a
// test that changes a rate has to put it back.
void SetRate(const char* currency, double rate) {
  tagFOREX_RATE_PUSH_RSP push;
  PutText(push.BroadcastSymbol, currency);
  PutText(push.Exchange, "HKF");
  push.CurrencyRate = rate;
  CCommData::GetInstance()->UpdateForexItem(&push);
}

// Holds a real view in a host window, joined to a real PositionControl whose lots view is a fake
// that logs what it is told to show.
class PositionSummaryViewTest : public DocumentTest {
 protected:
  PositionSummaryViewTest() {
    UseLanguage(0);
    view_ = host_.Add(new View);
    // The hub and the view need each other: the hub gets the view here, and the view gets the hub
    // below, after the hub has its lots view and account.
    hub_.SetSummaryView(view_);
    hub_.SetOpenPositionView(&lots_);
    hub_.SetAccount("A1");
    view_->SetPositionControl(&hub_);
    host_.frame().MoveWindow(0, 0, 1400, 300);
    view_->MoveWindow(0, 0, 1380, 260);
    DocumentHost::Pump();
  }
  ~PositionSummaryViewTest() override {
    // The grid is settled before the window goes and once more after it. All this runs in the
    // destructor's body, while hub_, lots_ and log_ still exist, since members are destroyed after
    // the body.
    SettleCashVoucherGrid();
    view_->DestroyWindow();
    SettleCashVoucherGrid();
  }
  // The symbols of the rows, once the GRID thread has shown them.
  std::string Rows() {
    // Messages are pumped before the grid is settled, so that updates waiting in the queue reach
    // the grid before its rows are read. An empty grid gives an empty string.
    DocumentHost::Pump();
    SettleCashVoucherGrid();
    std::string symbols;
    for (int row = 0; row < view_->GetGrid().GetItemCount(); ++row) {
      symbols += (symbols.empty() ? "" : ",") + view_->GetRowAt(row)->get_symbol();
    }
    return symbols;
  }
  // Takes the list by value so that a test can write it as a brace list and still hand the view a
  // pointer to it.
  void All(int type, const char* currency, PositionSummaries summaries) {
    view_->UpdateAllSummaries(static_cast<korvane_common::MarginAccountTypeType>(type), currency, &summaries);
  }

  PositionGridForTesting grid_;
  // Declared before lots_, which is built with a reference to it; members are constructed in the
  // order of their declaration.
  PositionLog log_;
  FakeOpenPositionList lots_{log_};
  PositionControl hub_;
  View* view_ = nullptr;
};

TEST_F(PositionSummaryViewTest, ColumnsComeInThreeGroupsUnderASixtyPixelHeader) {
  CPositionMultiHeadList& grid = view_->GetGrid();
  // Stops the test on a wrong count, because the loop below uses the column number as an index
  // into the headings.
  ASSERT_EQ(grid.GetColumnCount(), View::kColumnEnd);
  const char16_t* headings[] = {u"Code",       u"Name",    u"Underlying", u"Month",        u"C/P",
                                u"Strike",     u"PrevNet", u"Long",       u"Short",        u"Net",
                                u"CCY",        u"Market",  u"OptValue",   u"Floating P/L", u"Floating Today P/L",
                                u"Settled P/L"};
  for (int column = View::kCodeColumn; column < View::kColumnEnd; ++column) {
    // Column 0 has no entry in the array, so the heading of column n is at n - 1: Code, column 1,
    // is headings[0].
    EXPECT_EQ(grid.GetColumnHeading(column), CString(headings[column - 1])) << column;
    // These are the four columns from Underlying to Strike; they exist and have headings but are
    // not shown until made visible.
    const bool hidden = column >= View::kUnderlyingColumn && column <= View::kStrikeColumn;
    EXPECT_EQ(grid.IsColumnVisible(column) != FALSE, !hidden) << column;
  }
  CPositionParentHeadCtrl& header = grid.GetPositionHeader();
  EXPECT_EQ(header.GetGroupCount(), 3);
  EXPECT_EQ(header.Parents()[View::kFuturesGroup].first, View::kCodeColumn);
  EXPECT_EQ(header.Parents()[View::kStockOptionsGroup].first, View::kPrevNetColumn);
  EXPECT_EQ(header.Parents()[View::kStockOptionsGroup].last, View::kNetColumn);
  EXPECT_EQ(header.Parents()[View::kGlobalFuturesGroup].last, View::kSettledColumn);
  CRect place;
  header.GetWindowRect(&place);
  EXPECT_EQ(place.Height(), CPositionParentHeadCtrl::kHeight);

  // The list's own group calls: an ID again keeps its caption, an unknown group still uses a
  // column number.
  EXPECT_EQ(grid.AddGroup(View::kFuturesGroup, u"OTHER"), 3);
  // The call above returned 3, the number of groups, and left the first caption in place.
  EXPECT_EQ(header.Parents()[View::kFuturesGroup].caption, CString(u"SYMB"));
  // Group 9 does not exist yet, so the insertion is refused with -1 and the column count stays the
  // same.
  EXPECT_EQ(grid.InsertGroupColumn(9, u"X", LVCFMT_LEFT, 50, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(grid.GetColumnCount(), View::kColumnEnd);
  EXPECT_EQ(grid.AddGroup(9, u"LATE"), 4);
  EXPECT_NE(grid.InsertGroupColumn(9, u"Y", LVCFMT_LEFT, 50, nullptr, nullptr, nullptr), -1);
  // The refused call used up the number kColumnEnd, so the accepted one gets the next, kColumnEnd
  // + 1.
  EXPECT_EQ(header.Parents()[9].first, View::kColumnEnd + 1) << "the refused column's number stays used";
}

TEST_F(PositionSummaryViewTest, WholeListsReplaceTheirOwnPartOfTheirGroup) {
  // Types 0 and 3 share the futures group, and within type 0 the currency separates the parts: the
  // USD list below leaves these two HKD rows alone.
  All(0, "HKD", {SummaryOf({"HSIF4"}), SummaryOf({"MHIF4"})});
  All(3, "CNY", {SummaryOf({"CNHF4", 3, "CNY"})});
  All(0, "USD", {SummaryOf({"UHKF4", 0, "USD"})});
  All(1, "HKD", {SummaryOf({"TCH.C", 1})});
  All(2, "USD", {SummaryOf({"ESZ4", 2, "USD", "USD"})});
  // Rows run futures, stock options, global futures, whatever the order in which the lists
  // arrived.
  EXPECT_EQ(Rows(), "HSIF4,MHIF4,CNHF4,UHKF4,TCH.C,ESZ4");
  struct Case {
    // The cases build on each other: each expects the rows left by the one before it, so their
    // order matters and a new case belongs at the end.
    const char* name;
    int type;
    const char* currency;
    const char* symbol;
    const char* rows;
  } cases[] = {
      {"type 0 in USD replaces only its own", 0, "USD", "UHKG4", "HSIF4,MHIF4,CNHF4,UHKG4,TCH.C,ESZ4"},
      {"type 2 with a currency replaces all global futures", 2, "JPY", "NKZ4", "HSIF4,MHIF4,CNHF4,UHKG4,TCH.C,NKZ4"},
      {"type 2 without currency is futures", 2, "", "HHIF4", "HSIF4,MHIF4,CNHF4,UHKG4,HHIF4,TCH.C,NKZ4"},
      {"an unknown type keeps nothing", 7, "HKD", "ZZZ", "HSIF4,MHIF4,CNHF4,UHKG4,HHIF4,TCH.C,NKZ4"},
      {"type 3 again", 3, "CNY", "CNHG4", "HSIF4,MHIF4,UHKG4,HHIF4,CNHG4,TCH.C,NKZ4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    All(c.type, c.currency, {SummaryOf({c.symbol, c.type, c.currency})});
    // A replaced part moves to the end of its group: CNHF4 stood third, but its successor CNHG4
    // comes after UHKG4 and HHIF4. The unknown type leaves the rows of the previous case as they
    // were.
    EXPECT_EQ(Rows(), c.rows);
  }
  // Hidden groups leave the rows; a clear empties everything.
  view_->SetClassOptions(0, 1, 1);
  // A 1 hides a group, the arguments being futures, stock options and global futures in that
  // order; so TCH.C and NKZ4 go.
  EXPECT_EQ(Rows(), "HSIF4,MHIF4,UHKG4,HHIF4,CNHG4");
  // All groups are shown again first, so that the empty rows below come from the clear and not
  // from hiding.
  view_->SetClassOptions(0, 0, 0);
  view_->ClearList();
  EXPECT_EQ(Rows(), "");
  EXPECT_TRUE(view_->GetGroup(View::kFuturesGroup).empty());
}

TEST_F(PositionSummaryViewTest, TotalsAreInHongKongDollarsOfTheShownGroups) {
  All(0, "HKD", {SummaryOf({"HSIF4", 0, "HKD", "HKD", 2, 100, 0}), SummaryOf({"MHIF4", 0, "HKD", "HKD", -1, -20.5})});
  All(1, "HKD", {SummaryOf({"TCH.C", 1, "HKD", "HKD", 3, 10, 0, "1010"})});
  All(2, "EUR", {SummaryOf({"FDXZ4", 2, "EUR", "EUR", 1, 100})});
  // Read from the summary itself, so the test checks the summing and not the formula of the option
  // value.
  const double option_value = view_->GetGroup(View::kStockOptionsGroup)[0]->get_options_value();
  // If this were 0, the later check that hiding the group brings the total to 0 would prove
  // nothing.
  ASSERT_NE(option_value, 0);
  // The sum is 189.5, with the 100 EUR counted one for one.
  EXPECT_DOUBLE_EQ(view_->GetTotal(View::kFloatingColumn), 100 - 20.5 + 10 + 100) << "EUR without a rate as it is";
  EXPECT_DOUBLE_EQ(view_->GetTotal(View::kOptionValueColumn), option_value);

  SetRate("EUR", 9.1);
  // The list is sent again after the rate is set, so that the totals are summed with it: 100 EUR
  // at 9.1 add 910 and the total becomes 999.5.
  All(2, "EUR", {SummaryOf({"FDXZ4", 2, "EUR", "EUR", 1, 100})});
  EXPECT_DOUBLE_EQ(view_->GetTotal(View::kFloatingColumn), 100 - 20.5 + 10 + 910);
  EXPECT_DOUBLE_EQ(view_->GetTotal(View::kFloatingTodayColumn), 100 - 20.5 + 10 + 910) << "the lots are today's";

  view_->SetClassOptions(0, 1, 0);
  // Hiding the stock options takes their 10 out of the total: 999.5 - 10 is 989.5, which the
  // header below draws as "989.50".
  EXPECT_DOUBLE_EQ(view_->GetTotal(View::kFloatingColumn), 100 - 20.5 + 910);
  EXPECT_DOUBLE_EQ(view_->GetTotal(View::kOptionValueColumn), 0);
  CPositionParentHeadCtrl& header = view_->GetGrid().GetPositionHeader();
  EXPECT_EQ(header.TotalsText(View::kFloatingColumn), CString(u"989.50"));
  EXPECT_EQ(header.TotalsText(View::kOptionValueColumn), CString(u"0.00"));
  EXPECT_EQ(header.TotalsText(View::kCurrencyColumn), CString(u"HKD"));
  // The rate lives on in the shared instance; at 1 EUR counts one for one again, as before this
  // test.
  SetRate("EUR", 1);
}

TEST_F(PositionSummaryViewTest, SingleUpdatesReplaceTheirRowAndRefreshTheTotalsOnceASecond) {
  // Time moves by Advance alone here, so the one-second limit can be tested without waiting and
  // without depending on the machine's speed.
  base::VirtualTimeForTesting clock;
  All(0, "HKD", {SummaryOf({"HSIF4", 0, "HKD", "HKD", 2, 100})});
  ASSERT_EQ(Rows(), "HSIF4");
  // Passes are compared with this starting count, since the whole list above may already have
  // summed the totals.
  const int passes = view_->GetTotalsPassesForTesting();
  for (int i = 1; i <= 10; ++i) {
    // The 100.0 keeps the sum a double. An int variable for a double field in a brace list is a
    // narrowing conversion and would not compile.
    view_->UpdateSummary(korvane_common::MARGIN_HK_FUTURES_HKD, SummaryOf({"HSIF4", 0, "HKD", "HKD", 2, 100.0 + i}));
    clock.Advance(base::TimeDelta::FromMilliseconds(50));
    DocumentHost::Pump();
  }
  // The first update's totals come with its row; the nine after it within the second wait
  // for its end.
  EXPECT_TRUE(view_->IsTotalsPending());
  EXPECT_EQ(view_->GetTotalsPassesForTesting(), passes + 1);
  // Ten updates 50 ms apart take 500 ms. The totals still show the first one's 101 while the row
  // already has the last one's 110.
  EXPECT_DOUBLE_EQ(view_->GetTotal(View::kFloatingColumn), 101);
  EXPECT_EQ(view_->GetGroup(View::kFuturesGroup)[0]->get_floating_profit_loss(), 110) << "the row is replaced";
  // 500 + 600 ms passes the end of the second, and the nine waiting updates cost a single pass.
  clock.Advance(base::TimeDelta::FromMilliseconds(600));
  DocumentHost::Pump();
  EXPECT_EQ(view_->GetTotalsPassesForTesting(), passes + 2);
  EXPECT_DOUBLE_EQ(view_->GetTotal(View::kFloatingColumn), 110);
  EXPECT_FALSE(view_->IsTotalsPending());
  EXPECT_EQ(Rows(), "HSIF4");
  EXPECT_EQ(view_->GetRowAt(0)->get_floating_profit_loss(), 110);

  // A symbol not shown changes neither rows nor groups, from another thread too; within the
  // next second the totals wait for its end again.
  std::thread worker([this] {
    for (int i = 0; i < 5; ++i) view_->UpdateSummary(korvane_common::MARGIN_HK_FUTURES_HKD, SummaryOf({"MHIF4"}));
  });
  // The worker is joined before the pump, so all five updates have been handed over by the time
  // messages are processed.
  worker.join();
  DocumentHost::Pump();
  // An update for a symbol that is not in the list still asks for new totals; it just adds no row.
  EXPECT_TRUE(view_->IsTotalsPending());
  EXPECT_EQ(view_->GetTotalsPassesForTesting(), passes + 2);
  clock.Advance(base::TimeDelta::FromMilliseconds(1000));
  DocumentHost::Pump();
  EXPECT_EQ(view_->GetTotalsPassesForTesting(), passes + 3);
  EXPECT_EQ(Rows(), "HSIF4");
  EXPECT_EQ(view_->GetGroup(View::kFuturesGroup).size(), 1u);

  // A quiet second ends the timer: the next update sums the totals with its row at once.
  clock.Advance(base::TimeDelta::FromMilliseconds(1000));
  DocumentHost::Pump();
  EXPECT_FALSE(view_->IsTotalsPending());
  view_->UpdateSummary(korvane_common::MARGIN_HK_FUTURES_HKD, SummaryOf({"HSIF4", 0, "HKD", "HKD", 2, 120}));
  DocumentHost::Pump();
  // No time has been advanced since the update, so this pass came with the update and not from the
  // timer.
  EXPECT_EQ(view_->GetTotalsPassesForTesting(), passes + 4);
  EXPECT_DOUBLE_EQ(view_->GetTotal(View::kFloatingColumn), 120);

  // Suspended, single updates are dropped until the next whole list.
  view_->SuspendSingleUpdates();
  view_->UpdateSummary(korvane_common::MARGIN_HK_FUTURES_HKD, SummaryOf({"HSIF4", 0, "HKD", "HKD", 2, 500}));
  DocumentHost::Pump();
  // The dropped update carried 500; the group still holds the 120 of the one before it.
  EXPECT_EQ(view_->GetGroup(View::kFuturesGroup)[0]->get_floating_profit_loss(), 120);
}

TEST_F(PositionSummaryViewTest, TotalColumnsWidenAtMostEveryTwoSecondsAndNeverNarrow) {
  base::VirtualTimeForTesting clock;
  // Moves past the two-second limit first, so that an earlier fit cannot hold back the one
  // measured next.
  clock.Advance(base::TimeDelta::FromMilliseconds(2500));
  const int fits = view_->GetFitsForTesting();
  All(0, "HKD", {SummaryOf({"HSIF4", 0, "HKD", "HKD", 1, 123456789.5})});
  EXPECT_EQ(view_->GetFitsForTesting(), fits + 1);
  const int wide = view_->GetGrid().GetColumnWidth(View::kFloatingColumn);
  EXPECT_GT(wide, 100);
  All(0, "HKD", {SummaryOf({"HSIF4", 0, "HKD", "HKD", 1, 1})});
  EXPECT_EQ(view_->GetFitsForTesting(), fits + 1) << "within two seconds nothing is measured";
  clock.Advance(base::TimeDelta::FromMilliseconds(2500));
  All(0, "HKD", {SummaryOf({"HSIF4", 0, "HKD", "HKD", 1, 1})});
  // The third list is measured again, as the count shows, but its short total of 1 does not shrink
  // the column.
  EXPECT_EQ(view_->GetFitsForTesting(), fits + 2);
  EXPECT_EQ(view_->GetGrid().GetColumnWidth(View::kFloatingColumn), wide);
}

// The totals line draws its figures with thousands separators and "HKD" under CCY: after a
// fit each of them is drawn whole, measured in the font the paint used.
TEST_F(PositionSummaryViewTest, TotalColumnsFitTheTextsTheTotalsLineDraws) {
  // Each round below advances this clock by 2.5 seconds, so that its list is followed by a fit.
  base::VirtualTimeForTesting clock;
  // Both windows must be visible, or UpdateWindow would send no paint for the trace to record.
  host_.frame().ShowWindow(SW_SHOW);
  view_->ShowWindow(SW_SHOW);
  CPositionMultiHeadList& grid = view_->GetGrid();
  CPositionParentHeadCtrl& header = grid.GetPositionHeader();
  const int columns[] = {CPositionParentHeadCtrl::kCurrencyColumn, View::kFloatingColumn, View::kFloatingTodayColumn,
                         View::kSettledColumn};
  struct Case {
    double floating;
    double settled;
  };
  for (const Case& c : {Case{16251234.5, 0}, Case{-987654321.25, -1234567.75}}) {
    SCOPED_TRACE(c.floating);
    // Narrow columns show whether the fit measures what is drawn.
    for (const int column : columns) grid.SetColumnWidth(column, 5);
    clock.Advance(base::TimeDelta::FromMilliseconds(2500));
    All(0, "HKD", {SummaryOf({"HSIF4", 0, "HKD", "HKD", 1, c.floating, c.settled})});
    // The separators take width, so a fit that measured "16251234.50" in place of "16,251,234.50"
    // would cut the text.
    ASSERT_NE(header.TotalsText(View::kFloatingColumn).Find(u','), -1) << "the line draws thousands separators";
    // Started after the fit, so the trace holds the calls of the paint and none of the measuring.
    win32::ScopedGdiTraceForTesting trace;
    header.Invalidate(FALSE);
    header.UpdateWindow();
    const std::vector<DrawnText> texts = DrawnTexts(trace.calls());
    for (const int column : columns) {
      CRect cell;
      header.GetItemRect(column, &cell);
      // The text alone does not identify the cell: Floating P/L and Floating Today P/L can show
      // the same figure, so the rectangle must lie in the column's cell as well.
      const auto drawn = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& text) {
        return text.text == header.TotalsText(column).GetString() && text.rect.left > cell.left &&
               text.rect.right <= cell.right;
      });
      // Must stop the test, since the next line reads through the iterator.
      ASSERT_NE(drawn, texts.end()) << column << ": the total is drawn in its cell";
      // The text fits when its width is at most that of its rectangle: from 101 to 200, a width of
      // 90 would start at 110 and fit, one of 110 would start at 90 and be cut.
      EXPECT_LE(drawn->rect.left, drawn->rect.right - drawn->width) << column << ": the total is cut";
    }
  }
}

TEST_F(PositionSummaryViewTest, CellTexts) {
  struct Case {
    const char* name;
    Fields fields;
    int column;
    // 0 is English, 1 traditional and 2 simplified Chinese; a name that is missing falls back to
    // English.
    int language;
    const char16_t* text;
  } cases[] = {
      {"code", {"HSIF4"}, View::kCodeColumn, 0, u"HSIF4"},
      {"english name", {"HSIF4"}, View::kNameColumn, 0, u"Hang Seng Index"},
      {"simplified name", {"HSIF4"}, View::kNameColumn, 2, u"恒指"},
      {"no traditional name", {"HSIF4"}, View::kNameColumn, 1, u"Hang Seng Index"},
      {"month", {"HSIF4"}, View::kMonthColumn, 0, u"2024-12"},
      {"a future's C/P", {"HSIF4"}, View::kCallPutColumn, 0, u"-"},
      {"call", {"TCH.C", 1, "HKD", "HKD", 0, 0, 0, "1010"}, View::kCallPutColumn, 0, u"Call"},
      {"put", {"TCH.P", 1, "HKD", "HKD", 0, 0, 0, "1000"}, View::kCallPutColumn, 0, u"Put"},
      {"a flat net", {"HSIF4"}, View::kNetColumn, 0, u"0"},
      {"long at its average", {"HSIF4", 0, "HKD", "HKD", 1200}, View::kLongColumn, 0, u"1,200@100.00"},
      {"short", {"HSIF4", 0, "HKD", "HKD", -3}, View::kNetColumn, 0, u"-3@100.00"},
      {"currency", {"ESZ4", 2, "USD", "USD"}, View::kCurrencyColumn, 0, u"USD"},
      {"no market for a flat net", {"HSIF4", 0, "HKD", "HKD", 0, 5}, View::kMarketColumn, 0, u""},
      {"market", {"HSIF4", 0, "HKD", "HKD", 1, 5}, View::kMarketColumn, 0, u"101"},
      {"hidden market", {"HSIF4", 0, "HKD", "HKD", 1, 5, 0, "0", 1}, View::kMarketColumn, 0, u""},
      {"hidden floating", {"HSIF4", 0, "HKD", "HKD", 1, 5, 0, "0", 1}, View::kFloatingColumn, 0, u""},
      {"a tiny floating is empty", {"HSIF4", 0, "HKD", "HKD", 1, 0.00000005}, View::kFloatingColumn, 0, u""},
      {"a loss", {"HSIF4", 0, "HKD", "HKD", 1, -1234.5}, View::kFloatingColumn, 0, u"-1,234.50"},
      {"no option value for a future", {"HSIF4", 0, "HKD", "HKD", 1, 5}, View::kOptionValueColumn, 0, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // CellText is static and works from the summary alone, so these cases need no rows in the
    // grid. A floating P/L of 0.00000005 gives an empty cell, not "0.00".
    EXPECT_EQ(View::CellText(*SummaryOf(c.fields), c.column, c.language), CString(c.text));
  }
}

TEST_F(PositionSummaryViewTest, RowsCloseAtTheMarketOrAPickedPriceAndCodesOpenTheDepth) {
  // The master is shared by the whole module, so the previous one is kept and put back at the end;
  // `master` is a local and must not stay set.
  IMaster* previous = AccountModule::GetMaster();
  ClosingMasterForTesting master;
  SetMasterACC(&master);
  std::vector<std::u16string> depths;
  // The opener captures `depths` by reference and is reset at the end, before that vector goes.
  SetAdvPriceDepthOpener([&](LPCWSTR symbol) { depths.push_back(symbol); });
  All(0, "HKD",
      {SummaryOf({"HSIF4", 0, "HKD", "HKD", -5, 1}), SummaryOf({"MHIF4", 0, "HKD", "HKD", 3, 1}),
       SummaryOf({"HHIF4"})});
  // The cases below name rows by number, so the order must be right before any of them runs.
  ASSERT_EQ(Rows(), "HSIF4,MHIF4,HHIF4");
  // Answers each modal request with OK, so a close that asks for confirmation goes on without a
  // user.
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
  struct Case {
    const char* name;
    std::function<void()> act;
    // An order is written as account, symbol, exchange, price, quantity and side, where 1 buys and
    // 0 sells: "A1 HSIF4 HKF 101 5 1" buys back the 5 short lots at 101. Null expects no order.
    const char16_t* order;
  } cases[] = {
      {"a double click on Market does nothing", [&] { view_->DoubleClickRow(0, View::kMarketColumn); }, nullptr},
      {"a short closes by a buy", [&] { view_->DoubleClickRow(0, View::kCurrencyColumn); }, u"A1 HSIF4 HKF 101 5 1"},
      {"a long closes by a sell", [&] { view_->DoubleClickRow(1, View::kCurrencyColumn); }, u"A1 MHIF4 HKF 101 3 0"},
      {"a flat row does nothing", [&] { view_->DoubleClickRow(2, View::kCurrencyColumn); }, nullptr},
      {"no row", [&] { view_->DoubleClickRow(-1, View::kCurrencyColumn); }, nullptr},
      {"a picked price",
       [&] {
         view_->NotePickListOpened(0);
         CString price(u"101.5");
         // SendMessage returns after the handler has run, so the pointer to the local price stays
         // valid; a posted message would outlive it. The low word is the row, the high word the
         // column.
         view_->SendMessage(View::kPricePicked, reinterpret_cast<WPARAM>(&price), MAKELPARAM(0, View::kMarketColumn));
       },
       u"A1 HSIF4 HKF 101.5 5 1"},
      {"a picked price on a stale row",
       [&] {
         CString price(u"99");
         // There are three rows, so row 7 is past the end and the price is ignored.
         view_->SendMessage(View::kPricePicked, reinterpret_cast<WPARAM>(&price), MAKELPARAM(7, View::kMarketColumn));
       },
       nullptr},
      {"a picked price for a row that shows another symbol now",
       [&] {
         // The list was opened on row 1, MHIF4, but the price arrives for row 0, HSIF4. No order
         // may go out for a symbol other than the one the user opened the list on.
         view_->NotePickListOpened(1);
         view_->PickPrice(0, CString(u"99"));
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    master.orders.clear();
    c.act();
    EXPECT_EQ(c.order ? std::vector<std::u16string>{c.order} : std::vector<std::u16string>{}, master.orders);
  }

  // The code opens the depth pane while the price pop-ups are on.
  view_->ClickRow(1, View::kCodeColumn);
  view_->ClickRow(1, View::kNameColumn);
  EXPECT_EQ((std::vector<std::u16string>{u"MHIF4"}), depths);
  // With the setting at 1 a click on the code calls no opener, so `depths` keeps its single entry.
  // The setting is shared by the process and goes back to 0 right after the click.
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(1);
  view_->ClickRow(1, View::kCodeColumn);
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
  EXPECT_EQ(depths.size(), 1u);

  // A selection shows the row's lots.
  view_->SelectRow(1);
  EXPECT_EQ((std::vector<std::string>{"lots show MHIF4"}), log_.Take());
  SetAdvPriceDepthOpener(nullptr);
  SetMasterACC(previous);
}

TEST_F(PositionSummaryViewTest, TheExportWritesTheShownColumnsWithQuotesDoubled) {
  // A quote inside the symbol checks the escaping: it must come out as "HS""I".
  Fields quoted{"HS\"I"};
  All(0, "HKD", {SummaryOf(quoted), SummaryOf({"MHIF4", 0, "HKD", "HKD", 2})});
  ASSERT_EQ(Rows(), "HS\"I,MHIF4");
  testsupport::TempFolderForTesting folder;
  const std::string path = folder.path() + "/positions.csv";
  {
    // The block closes the stream, so the old content is on disk before the export opens the same
    // path.
    std::ofstream longer(path, std::ios::binary);
    // Longer than the export, so a write without truncation would leave some # characters at the
    // end.
    longer << std::string(5000, '#');
  }
  {
    ScopedModalResponder responder([&path](const ModalRequest& request) {
      // The older file is replaced, as the user confirms.
      return request.kind == ModalKind::kSaveFile ? ModalReply::File(std::u16string(path.begin(), path.end()))
                                                  : ModalReply::End(IDYES);
    });
    EXPECT_TRUE(view_->ExportCsv());
    // One request picks the file and the other confirms the replacement. The count is asserted
    // because the next line reads the first request.
    ASSERT_EQ(2u, responder.requests().size());
    EXPECT_EQ(0u, responder.requests()[0].file.find(u"OpenPosSum"));
  }
  // Binary mode keeps the \r\n line ends as written, which the checks below look for.
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const std::string csv = text.str();
  // Each field is quoted and followed by a space and a comma, the last of a line included. PrevNet
  // comes straight after Name because the four hidden columns between them are skipped.
  EXPECT_EQ(0u, csv.find("\"Code\" ,\"Name\" ,\"PrevNet\" ,")) << csv;
  EXPECT_EQ(std::string::npos, csv.find("Underlying")) << "hidden columns are left out";
  EXPECT_NE(std::string::npos, csv.find("\r\n\"HS\"\"I\" ,")) << csv;
  EXPECT_NE(std::string::npos, csv.find("\"2@100.00\" ,")) << csv;
  EXPECT_EQ(std::string::npos, csv.find('#')) << "the older, longer file is replaced";
  EXPECT_EQ(csv.substr(csv.size() - 4), " ,\r\n");

  // A file that cannot be written is said so: nothing can be made in /proc.
  const std::string blocked = "/proc/positions.csv";
  std::vector<std::u16string> told;
  ScopedModalResponder refuse([&](const ModalRequest& request) {
    if (request.kind == ModalKind::kSaveFile) return ModalReply::File(std::u16string(blocked.begin(), blocked.end()));
    // Requests other than the file dialog are taken as messages to the user, and their texts are
    // collected to be counted.
    told.push_back(request.text);
    return ModalReply::End(1);
  });
  EXPECT_FALSE(view_->ExportCsv());
  EXPECT_EQ(told.size(), 1u) << "one box tells the user";
}

TEST_F(PositionSummaryViewTest, TheHeaderPaintsGroupsHeadingsAndTotals) {
  CPositionParentHeadCtrl& header = view_->GetGrid().GetPositionHeader();
  EXPECT_EQ(header.TotalsText(View::kSettledColumn), CString(u"0.00")) << "totals start at 0";
  header.SetTotals(DBL_MAX, 1234.5, -2);
  // DBL_MAX stands for no value and gives an empty text, whereas 0 gives "0.00".
  EXPECT_EQ(header.TotalsText(View::kFloatingColumn), CString());
  EXPECT_EQ(header.TotalsText(View::kFloatingTodayColumn), CString(u"1,234.50"));
  EXPECT_EQ(header.TotalsText(View::kSettledColumn), CString(u"-2.00"));
  EXPECT_EQ(header.TotalsText(View::kNetColumn), CString());
  header.SetTotals(0, 0, 0);

  // The group font is made by the first paint, so it is null until the image below is rendered.
  EXPECT_EQ(header.GetGroupFont(), nullptr);
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(header.GetSafeHwnd());
  EXPECT_NE(header.GetGroupFont(), nullptr);
  CRect item;
  header.GetItemRect(View::kCurrencyColumn, &item);
  // The 60 pixels of the header are three bands of 20: groups from 0, headings from 20, totals
  // from 40. Stopping at 59 leaves out the bottom row of pixels.
  EXPECT_GT(testsupport::InkInForTesting(image, CRect(item.left, 40, item.right, 59)), 0) << "HKD is drawn";
  header.GetItemRect(View::kCodeColumn, &item);
  EXPECT_GT(testsupport::InkInForTesting(image, CRect(item.left, 0, item.right, 20)), 0) << "SYMB is drawn";
  EXPECT_GT(testsupport::InkInForTesting(image, CRect(item.left, 20, item.right, 40)), 0) << "Code is drawn";
}

// The DrawText calls of a trace whose rectangle starts at or below `top`, as "text@left".
std::vector<std::string> TextsFrom(const win32::ScopedGdiTraceForTesting& trace, int top) {
  std::vector<std::string> texts;
  for (const std::string& call : trace.call_texts()) {
    // rfind with position 0 can match at the start alone, so this is a test for the prefix.
    if (call.rfind("DrawText('", 0) != 0) continue;
    const std::size_t open = call.find("',[");
    int left = 0;
    int rect_top = 0;
    if (open == std::string::npos || std::sscanf(call.c_str() + open + 3, "%d,%d", &left, &rect_top) != 2) continue;
    // The prefix DrawText(' is 10 characters long. In "DrawText('HKD',[600,40" the mark ',[ is at
    // 13, so the text is the 3 characters from 10 and the result "HKD@600".
    if (rect_top >= top) texts.push_back(call.substr(10, open - 10) + "@" + std::to_string(left));
  }
  return texts;
}

// The solid fills of a trace in `colour` (#rrggbb): each is an opaque ExtTextOut after its
// background colour is set.
int FillsOf(const win32::ScopedGdiTraceForTesting& trace, const char* colour) {
  int fills = 0;
  bool coloured = false;
  for (const std::string& call : trace.call_texts()) {
    // Each change of the background colour decides anew, so opaque fills after a change to another
    // colour are not counted.
    if (call.rfind("SetBkColor(", 0) == 0) coloured = call.find(colour) != std::string::npos;
    if (coloured && call.rfind("ExtTextOut(", 0) == 0 && call.find("ETO_OPAQUE") != std::string::npos) ++fills;
  }
  return fills;
}

// A repaint of one totals cell draws that cell's total and nothing of the other cells or
// rows; a paint with nothing to repaint draws nothing at all.
TEST_F(PositionSummaryViewTest, TheHeaderDrawsOnlyWhatItsClipBoxMeets) {
  host_.frame().ShowWindow(SW_SHOW);
  view_->ShowWindow(SW_SHOW);
  CPositionParentHeadCtrl& header = view_->GetGrid().GetPositionHeader();
  header.SetTotals(1234.5, 0, 0);
  // Paints what is still outstanding before the trace starts; otherwise the whole header would be
  // drawn into it.
  header.UpdateWindow();
  CRect cell;
  header.GetItemRect(View::kFloatingColumn, &cell);
  {
    win32::ScopedGdiTraceForTesting trace;
    // Stays 4 pixels inside the cell at each side and within the totals band, so that no
    // neighbouring cell meets the clip box.
    header.InvalidateRect(CRect(cell.left + 4, 44, cell.right - 4, 56), FALSE);
    header.UpdateWindow();
    EXPECT_EQ(TextsFrom(trace, 0), (std::vector<std::string>{"1,234.50@" + std::to_string(cell.left + 1)}))
        << "only the floating total, in its cell";
    EXPECT_EQ(FillsOf(trace, "#8b8b8b"), 1) << "one totals cell filled";
  }
  {
    win32::ScopedGdiTraceForTesting trace;
    // Empties the update region, so the WM_PAINT sent by hand next has nothing to repaint.
    header.ValidateRect(nullptr);
    header.SendMessage(WM_PAINT, 0, 0);
    EXPECT_TRUE(TextsFrom(trace, 0).empty());
    EXPECT_EQ(FillsOf(trace, "#8b8b8b"), 0) << "an empty clip box paints nothing";
  }
}

// A grouped header of fewer than 12 columns has no currency or total column: its totals
// cells are filled and stay empty.
TEST_F(PositionSummaryViewTest, AHeaderOfFewerThanTwelveColumnsFillsItsTotalsCellsWithoutText) {
  host_.frame().ShowWindow(SW_SHOW);
  CPositionMultiHeadList list;
  ASSERT_TRUE(
      list.Create(WS_CHILD | WS_VISIBLE | LVS_OWNERDATA | LVS_REPORT, CRect(0, 0, 900, 200), &host_.frame(), 4321));
  // The hidden column takes number 0, so the group's columns are numbered from 1, as the loop
  // expects.
  list.InsertHiddenLabelColumn();
  list.AddGroup(0, u"FEW");
  for (int column = 1; column <= 5; ++column) {
    ASSERT_EQ(list.InsertGroupColumn(0, u"H", LVCFMT_LEFT, 80, nullptr, nullptr, nullptr), column);
  }
  CPositionParentHeadCtrl& header = list.GetPositionHeader();
  // The totals are not 0, so an empty band below means that no cell takes them and not that there
  // was nothing to show.
  header.SetTotals(1, 2, 3);
  header.SetColumn13Total(4);
  win32::ScopedGdiTraceForTesting trace;
  // RDW_UPDATENOW paints before the call returns, while the trace is recording.
  header.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // Two thirds of the height is where the totals band starts, 40 of 60 pixels, so the headings
  // above it do not count.
  EXPECT_TRUE(TextsFrom(trace, CPositionParentHeadCtrl::kHeight * 2 / 3).empty()) << "no totals text";
  EXPECT_EQ(FillsOf(trace, "#8b8b8b"), 5) << "each shown column's totals cell is filled";
  // The window is destroyed while the list object, a local, and its parent frame still exist.
  list.DestroyWindow();
}

}  // namespace
}  // namespace account_testing
