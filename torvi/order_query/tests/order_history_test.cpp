// The order history: its rows' texts and status values, the statistics list's durations,
// and the pane as a person uses it: the seven-day pickers, the request and its button, the
// reply's rows by the account's product classes, the repaint after the symbol details, the
// details of a sorted row, the menu, the CSV file and the pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/virtual_time_for_testing.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/doc_template.h"
#include "mfc/string_conversion.h"
#include "order_query/order_history_dock_pane.h"
#include "order_query/order_history_document.h"
#include "order_query/order_history_list_mode.h"
#include "order_query/order_history_view.h"
#include "order_query/order_query_exports.h"
#include "order_query_pane_fixture.h"
#include "shared_controls/order_details_seam.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/refused_export_for_testing.h"
#include "ui/panes/pane_messages.h"
#include "win32/modal_responder.h"
#include "win32/system_metrics.h"

namespace order_query_testing {
namespace {

using ::testing::ElementsAre;
using Item = COrderHistoryItem;

// Everything but these five fields comes from OrderRecord; the CSV test counts on account A1,
// symbol FUTA4 and a price of 100 from there. The filled quantity is `qty` less `leaves`: 10 and 0
// show as 10 filled.
Record HistoryRecord(const char* order_no, const char* type, int status, int qty, int leaves) {
  Record record = OrderRecord(order_no, status);
  testsupport::PutText(record.AccountType, type);
  record.Side = 1;
  record.Qty = qty;
  record.LeavesQty = leaves;
  return record;
}

// A two-sided order whose quantities sit in the bid and ask fields, while the plain Qty and
// LeavesQty are 0. The bid is filled completely (1500 with 0 left) and the ask not at all (20 with
// 20 left). Pass DBL_MAX for a side that has no average fill price.
Record MarketMakerHistory(double bid_fill, double ask_fill) {
  Record record = HistoryRecord("M1", "FIO", 4, 0, 0);
  record.MMOrder = 1;
  record.BidQty = 1500;
  record.BidLeavesQty = 0;
  record.AskQty = 20;
  record.AskLeavesQty = 20;
  record.BidAveFillPrice = bid_fill;
  record.AskAveFillPrice = ask_fill;
  return record;
}

// The expected text is looked up instead of spelled out, so the tests hold when a status is
// reworded. It has to be compared with a text read under the same language.
CString Status(int status) {
  return CCommData::GetInstance()->GetOrderStatusStr(static_cast<korvane_common::OrderStatusType>(status));
}

TEST(OrderHistoryItemTest, StatusTextsAndCellValuesFollowTheFillsAndThePriceForms) {
  const Item partial(HistoryRecord("P1", "FIO", 4, 10, 4));
  // Of 10 ordered 4 are left, so 6 are filled, and status 4 takes the partial text and the cell
  // value 106. The next order has all 10 left and keeps the plain status.
  EXPECT_EQ(Text(partial.GetColumnText(2)), u"Partially Filled");
  EXPECT_EQ(partial.GetStatusCellValue(), 106);
  const Item queued(HistoryRecord("Q1", "FIO", 4, 10, 10));
  EXPECT_EQ(Text(queued.GetColumnText(2)), Text(Status(4)));
  EXPECT_EQ(queued.GetStatusCellValue(), 4);
  for (const int language : {1, 2}) {
    // Both singletons are switched, the setting and the resources. The items were made before the
    // loop and still answer in the new language, so the status text has to be worked out when it
    // is read and not held from construction.
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    EXPECT_EQ(Text(partial.GetColumnText(2)), u"部分成交") << "in Chinese as the other statuses, language " << language;
    EXPECT_NE(Text(queued.GetColumnText(2)), Text(partial.GetColumnText(2)));
  }
  // The language belongs to the process, not to this test, so English is put back for the tests
  // that follow; the check after it also covers the way back from Chinese.
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
  EXPECT_EQ(Text(partial.GetColumnText(2)), u"Partially Filled");
  Record several = HistoryRecord("F1", "FIO", 8, 10, 0);
  // For a status 8 order the flag alone decides the cell value: 107 when it was filled at several
  // prices, 8 otherwise.
  several.MutlFillDifPri = 1;
  EXPECT_EQ(Item(several).GetStatusCellValue(), 107);
  several.MutlFillDifPri = 0;
  EXPECT_EQ(Item(several).GetStatusCellValue(), 8);
  EXPECT_EQ(Text(Item(several).GetColumnText(10)), u"10");

  struct Case {
    double bid;
    double ask;
    const char16_t* fill_price;
  };
  // DBL_MAX marks a side without a price. A lone bid shows as "101" with no separator, but a lone
  // ask keeps the leading " | ", so that it cannot be read as a bid.
  for (const Case& c : {Case{101, DBL_MAX, u"101"}, Case{DBL_MAX, 102, u" | 102"}, Case{101, 102, u"101 | 102"}}) {
    const Item item(MarketMakerHistory(c.bid, c.ask));
    EXPECT_EQ(Text(item.GetColumnText(9)), c.fill_price) << c.bid << " " << c.ask;
    // Both sides are written whatever the prices: 1500 - 0 gives 1,500 and 20 - 20 gives 0.
    EXPECT_EQ(Text(item.GetColumnText(10)), u"1,500 | 0");
  }
}

// A fill price is written with the symbol's decimals; the average of fills at several
// prices with two more, so that a whole-point future's 17190.5 is not cut to 17190.
TEST(OrderHistoryItemTest, AnAverageOfSeveralFillPricesKeepsTwoMoreDecimals) {
  struct Case {
    double fill;
    int decimals;
    int several;
    const char16_t* fill_text;
    const char16_t* price_text;
  };
  // With the flag set, 0 decimals become 2, so 17190.5 reads 17190.50, and 2 become 4, so 6.205
  // reads 6.2050. A round 17190 still gets its two decimals, because the flag decides and not the
  // value.
  for (const Case& c : {Case{17190.5, 0, 1, u"17190.50", u"17200"}, Case{17190, 0, 1, u"17190.00", u"17200"},
                        Case{17190, 0, 0, u"17190", u"17200"}, Case{6.2, 2, 0, u"6.20", u"17200.00"},
                        Case{6.205, 2, 1, u"6.2050", u"17200.00"}}) {
    Record record = HistoryRecord("F1", "FIO", 8, 5, 0);
    record.Price = 17200;
    record.FillPrice = c.fill;
    record.MutlFillDifPri = c.several;
    Item item(record);
    // The format is given after construction, so both price texts have to follow it when they are
    // read.
    item.SetPriceFormat(c.decimals, 1);
    EXPECT_EQ(Text(item.GetColumnText(9)), c.fill_text) << c.fill << " " << c.decimals << " " << c.several;
    EXPECT_EQ(Text(item.GetColumnText(7)), c.price_text) << "the order's own price keeps the symbol's decimals";
  }
}

TEST(OrderHistoryItemTest, DatesParseFromTheCompactTextsAndAnEmptyOneShowsNothing) {
  Record record = HistoryRecord("D1", "FIO", 4, 10, 10);
  testsupport::PutText(record.InputDateTime, "20261214093005");
  const Item item(record);
  // Fourteen digits are read as year, month, day, hour, minute and second: 2026 12 14 09 30 05.
  EXPECT_EQ(item.GetInputDateTime(), COleDateTime(2026, 12, 14, 9, 30, 5));
  // The record's order date was left as OrderRecord made it, while the input date was filled in;
  // the two are parsed apart, so a missing one does not spoil the other.
  EXPECT_EQ(item.GetOrderDate().GetStatus(), COleDateTime::invalid);
  EXPECT_FALSE(item.GetColumnText(13).IsEmpty());
  EXPECT_TRUE(item.GetColumnText(14).IsEmpty());
  testsupport::PutText(record.OrderDateTime, "20261214");
  // Eight digits give a date at midnight. A new Item is made after each change to the record.
  EXPECT_EQ(Item(record).GetOrderDate(), COleDateTime(2026, 12, 14, 0, 0, 0)) << "padded to 14 digits";
  testsupport::PutText(record.OrderDateTime, "0000");
  EXPECT_EQ(Item(record).GetOrderDate().GetStatus(), COleDateTime::invalid) << "a text that reads as 0";
}

TEST(OrderHistoryListModeTest, DurationsDropTheDaysAndTheColumnsBeyondTheListAreEmpty) {
  struct Case {
    int seconds;
    const char16_t* text;
  };
  // The second case is one day, one hour, one minute and one second, 90061 seconds in all; the day
  // is dropped and 01:01:01 remains. 3725 is 3600 + 2 * 60 + 5. The blank after "sec" is part of
  // the text.
  for (const Case& c : {Case{0, u"00 hr 00 min 00 sec "}, Case{86400 + 3600 + 60 + 1, u"01 hr 01 min 01 sec "},
                        Case{3725, u"01 hr 02 min 05 sec "}}) {
    EXPECT_EQ(Text(CMMStatsListMode::DurationText(c.seconds)), c.text) << c.seconds;
  }
  CMMStatsListMode stats;
  auto row = boost::make_shared<CMMStatsItem>();
  testsupport::PutText(row->AccountID, "A1");
  testsupport::PutText(row->Symbol, "FUTA4");
  row->TotalSecond = 59;
  EXPECT_EQ(Text(stats.GetItemText(row, 1)), u"A1");
  EXPECT_EQ(Text(stats.GetItemText(row, 2)), u"FUTA4");
  EXPECT_EQ(Text(stats.GetItemText(row, 3)), u"00 hr 00 min 59 sec ");
  COrderHisotryListMode history;
  auto order = boost::make_shared<Item>(HistoryRecord("H1", "FIO", 4, 10, 10));
  // Text columns are counted from 1, so 0 lies before the first, and 15 is one past the fourteen
  // headings that the CSV test lists. Either end must give an empty text instead of reading
  // outside the columns.
  for (int column : {0, 15}) {
    EXPECT_TRUE(stats.GetItemText(row, column).IsEmpty()) << column;
    EXPECT_TRUE(history.GetItemText(order, column).IsEmpty()) << column;
  }
  EXPECT_EQ(Text(history.GetItemText(order, 1)), u"H1");
}

TEST(OrderHistoryRequestTest, TheMarketScopeFollowsTheAccountsProductClasses) {
  struct Case {
    int gfio, fio, eo;
    const char* exchange;
  };
  // GFIO alone gives NHK, and FIO or EO without GFIO gives HKF. An account that mixes GFIO with
  // another class and an account with no class share the remaining result. The numbers are the
  // class flags themselves, not counts.
  for (const Case& c : {Case{4, 0, 0, "NHK"}, Case{4, 0, 2, ""}, Case{4, 1, 0, ""}, Case{0, 1, 0, "HKF"},
                        Case{0, 0, 2, "HKF"}, Case{0, 0, 0, ""}}) {
    EXPECT_STREQ(COrderHistoryView::ExchangeFor(c.gfio, c.fio, c.eo), c.exchange) << c.gfio << c.fio << c.eo;
  }
}

using DocTemplateTest = OrderQueryTest;

// The application that templates were added to deletes them when it ends; a later one of the
// process that adds none is never handed them: its order history view gets a template of its
// own.
TEST_F(DocTemplateTest, AnEndedApplicationsTemplatesAreNeverALaterApplications) {
  {
    // The inner scope ends this application, and with it the two templates, before the library is
    // asked what it still holds.
    CWinAppEx earlier;
    earlier.AddDocTemplate(InitOrderQuerytDocTemp());
    earlier.AddDocTemplate(InitOrderHistoryDoctemp());
  }
  EXPECT_EQ(DeleteOrderQuerytDocTemp(), 0) << "the library keeps none of the ended application's";
  CWinAppEx later;
  // The frame is made with new and has no delete here: a CFrameWnd deletes itself once its window
  // is destroyed.
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, u"Later", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1100, 400)));
  CView* view = CreateOrderHistoryView(frame);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetDocument(), nullptr);
  // Reached through the view's document, so the check is on the template that really made this
  // view. It has to be read before DestroyWindow takes the view and its document away.
  CDocTemplate* made = view->GetDocument()->GetDocTemplate();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetResourceID(), 7027u);
  frame->DestroyWindow();
  Settle();
  EXPECT_EQ(DeleteOrderHistoryDoctemp(), 1) << "the one the later view made";
}

// Adds the history pane to the host frame of PaneTest. A test usually sets the account's classes
// with Privileges, opens the pane, presses the button and hands in a reply, then reads the rows
// with Column. The classes come before the press and the reply because they decide the exchange
// asked for and the rows kept; the shown account may change while the pane is open.
class HistoryPaneTest : public PaneTest {
 protected:
  // No account is opened: the logon's own, kUser, is the shown account.
  HistoryPaneTest() { CCommData::GetInstance()->SetCurAccountID(""); }
  ~HistoryPaneTest() override {
    Settle();
    DeleteOrderHistoryDoctemp();
  }
  // Makes the pane through its run-time class, as Open does for the order enquiry. CreateObject
  // returns a plain CObject, hence the cast. The window has to exist before docking is enabled and
  // the host docks it, and Settle lets the posted work finish before a test looks at the view.
  COrderHistoryDockPane& OpenHistory() {
    history_ = dynamic_cast<COrderHistoryDockPane*>(RUNTIME_CLASS(COrderHistoryDockPane)->CreateObject());
    EXPECT_TRUE(
        history_->Create(u"Order History", host_, CRect(0, 0, 1200, 500), TRUE, 32884,
                         WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOAT_MULTI));
    history_->EnableDocking(CBRS_ALIGN_ANY);
    host_->DockPane(history_);
    Settle();
    return *history_;
  }
  // Valid after OpenHistory; until then `history_` is null. The same holds for HistoryDocument,
  // Button, Press, Reply and Column, which go through it.
  COrderHistoryView& HistoryView() { return *history_->GetView(); }
  COrderHistoryDocument& HistoryDocument() { return *history_->GetDocument(); }
  CWnd& Button() { return *HistoryView().GetDlgItem(COrderHistoryView::kRequestButton); }
  // The signed-on user's account may trade the classes of `flags` (FIO 1, EO 2, GFIO 4).
  static void Privileges(int flags) {
    // The flags add up, so 1 + 4 would make an account for both FIO and GFIO.
    AccountCache::AccountRecord own;
    testsupport::PutText(own.AccountID, kUser);
    own.AccountTypeFlag = flags;
    CCommData::GetInstance()->AddSubAccount(&own);
  }
  // Clicks the middle of the button through its window, so the view's own command handling runs.
  // The first Settle carries the click through; the second runs what the ended close leaves
  // behind, so that a test can look at the sent requests straight after.
  void Press() {
    CRect place;
    Button().GetClientRect(&place);
    win32::ClickForTesting(Button().GetSafeHwnd(), place.CenterPoint());
    Settle();
    // The end of the safe close the press starts, which this fixture's threads never reach.
    HistoryDocument().OnSafeQuit();
    Settle();
  }
  // Plays both halves of an answer: the handler takes the records and may hand back a closure,
  // which is then run here. An empty closure is allowed for. Settle then delivers what was posted,
  // the repaint included.
  void Reply(const std::vector<Record>& records) {
    boost::function<void()> closure;
    HistoryDocument().API_client_order_listhistory_RSP(Replied<CAPI_client_order_listhistory_field>(ListOf(records)),
                                                       &closure);
    if (closure) closure();
    Settle();
  }
  // One text for each row in the order the list holds them, so a comparison checks which rows were
  // kept and also their order.
  std::vector<std::u16string> Column(int column) {
    std::vector<std::u16string> texts;
    for (int row = 0; row < HistoryView().GetMode().GetItemCount(); ++row) {
      texts.push_back(Text(HistoryView().GetMode().GetCellText(row, column)));
    }
    return texts;
  }

  COrderHistoryDockPane* history_ = nullptr;
};

TEST_F(HistoryPaneTest, ThePickersOfferTheLastSevenDaysOfTheClock) {
  // The clock is set before the pane opens, because the pickers take their days from it at that
  // point; set later, it would leave them on the real date.
  base::VirtualTimeForTesting clock;
  const CTime now(2026, 12, 17, 15, 30, 0);
  clock.SetWallClock(base::Time::FromTimeT(now.GetTime()));
  OpenHistory();
  CTime from;
  CTime to;
  ASSERT_EQ(HistoryView().GetFromPicker().GetTime(from), static_cast<DWORD>(GDT_VALID));
  ASSERT_EQ(HistoryView().GetToPicker().GetTime(to), static_cast<DWORD>(GDT_VALID));
  // Seven days counting today: the 17th less 6 is the 11th, with the time of day kept.
  EXPECT_EQ(from, CTime(2026, 12, 11, 15, 30, 0));
  EXPECT_EQ(to, now);
  for (CDateTimeCtrl* picker : {&HistoryView().GetFromPicker(), &HistoryView().GetToPicker()}) {
    CTime low;
    CTime high;
    EXPECT_EQ(picker->GetRange(&low, &high), static_cast<DWORD>(GDTR_MIN | GDTR_MAX));
    EXPECT_EQ(low, from);
    EXPECT_EQ(high, now);
    // One day before the range and one day after it; the control refuses both.
    EXPECT_FALSE(picker->SetTime(CTime(2026, 12, 10, 12, 0, 0)));
    EXPECT_FALSE(picker->SetTime(CTime(2026, 12, 18, 9, 0, 0)));
  }
  EXPECT_FALSE(HistoryView().GetDlgItem(COrderHistoryView::kAccountEdit)->IsWindowVisible());
}

TEST_F(HistoryPaneTest, APressSendsTheChosenDaysAndTheButtonComesBackAfterTenSecondsWithoutAnAnswer) {
  base::VirtualTimeForTesting clock;
  clock.SetWallClock(base::Time::FromTimeT(CTime(2026, 12, 17, 15, 30, 0).GetTime()));
  Privileges(1);
  OpenHistory();
  // Moves the first day alone, so the request below shows that each date comes from its own
  // picker: the 13th as chosen and the 17th as opened.
  ASSERT_TRUE(HistoryView().GetFromPicker().SetTime(CTime(2026, 12, 13, 8, 0, 0)));
  Press();
  EXPECT_EQ(1, Sent({"CLIENT_ORDER_LISTHISTORY", "DateFrom=\"2026-12-13\"", "DateTo=\"2026-12-17\"", "Exchange=\"HKF\"",
                     "RequestBy=\"AE01\""}));
  EXPECT_FALSE(Button().IsWindowEnabled());
  // Nine seconds and then one more close in on the limit from both sides: the button is still
  // disabled at 9 and enabled at 10. Settle gives the window its turn before each look.
  clock.Advance(base::TimeDelta::FromSeconds(9));
  Settle();
  EXPECT_FALSE(Button().IsWindowEnabled());
  clock.Advance(base::TimeDelta::FromSeconds(1));
  Settle();
  EXPECT_TRUE(Button().IsWindowEnabled());
  EXPECT_EQ(0, HistoryView().GetMode().GetItemCount());
}

TEST_F(HistoryPaneTest, AnExecutivesHistoryKeepsTheClassesOfTheAccountItOpenedNotOfItsOwnCode) {
  // The logon names the executive's own code, here cached as trading GFIO alone; the
  // executive opened A1, which trades FIO alone.
  Privileges(4);
  // The two cached accounts lead to different exchanges, so a request made for the wrong one
  // shows: A1 with flag 1 asks for HKF, the logon's own code with flag 4 for NHK.
  AccountCache::AccountRecord opened;
  testsupport::PutText(opened.AccountID, "A1");
  opened.AccountTypeFlag = 1;
  CCommData::GetInstance()->AddSubAccount(&opened);
  CCommData::GetInstance()->SetCurAccountID("A1");
  OpenHistory();
  Press();
  EXPECT_EQ(1, Sent({"CLIENT_ORDER_LISTHISTORY", "Exchange=\"HKF\"", "RequestBy=\"AE01\""}));
  // The same two orders are sent in both replies; which one stays depends on the account shown at
  // the time.
  Reply({HistoryRecord("F1", "FIO", 8, 10, 0), HistoryRecord("G1", "GFIO", 8, 10, 0)});
  EXPECT_THAT(Column(1), ElementsAre(u"F1"));
  // The pane stays open while the account is cleared, so the next press has to look the account up
  // again.
  CCommData::GetInstance()->SetCurAccountID("");
  Press();
  EXPECT_EQ(1, Sent({"CLIENT_ORDER_LISTHISTORY", "Exchange=\"NHK\""}));
  Reply({HistoryRecord("F1", "FIO", 8, 10, 0), HistoryRecord("G1", "GFIO", 8, 10, 0)});
  EXPECT_THAT(Column(1), ElementsAre(u"G1")) << "with no account opened, the logon's own";
}

TEST_F(HistoryPaneTest, TheReplyKeepsTheOrdersOfTheAccountsClassesAndRepaintsOnceTheirDetailsAreIn) {
  Privileges(1);
  OpenHistory();
  Press();
  Record known = HistoryRecord("K1", "FIO", 8, 10, 0);
  Record global = HistoryRecord("G1", "GFIO", 8, 10, 0);
  Record options = HistoryRecord("E1", "EO", 8, 10, 0);
  testsupport::PutText(known.AccountName, "Stale");
  boost::function<void()> closure;
  // Called directly instead of through Reply, to look at the document and the message queue before
  // the closure runs.
  HistoryDocument().API_client_order_listhistory_RSP(
      Replied<CAPI_client_order_listhistory_field>(ListOf({global, known, options})), &closure);
  // The document holds every record of the reply; the account's classes narrow down the rows and
  // the symbol requests, not the stored records.
  EXPECT_EQ(3, HistoryDocument().GetRecordCount());
  EXPECT_EQ(1, HistoryDocument().GetDetailCount()) << "only the kept row asks for its symbol";
  MSG repaint;
  // PM_NOREMOVE leaves the message in the queue, so the Settle below still delivers it to the
  // view.
  EXPECT_TRUE(::PeekMessageW(&repaint, HistoryView().GetSafeHwnd(), COrderHistoryView::kRepaint,
                             COrderHistoryView::kRepaint, PM_NOREMOVE))
      << "the details of the kept rows are all in";
  ASSERT_TRUE(closure);
  closure();
  Settle();
  EXPECT_THAT(Column(1), ElementsAre(u"K1"));
  EXPECT_THAT(Column(4), ElementsAre(u"Client One")) << "the cached account's name";
  EXPECT_TRUE(Button().IsWindowEnabled());

  Privileges(4);
  Reply({options});
  EXPECT_EQ(0, HistoryView().GetMode().GetItemCount()) << "an EO order for a GFIO account is dropped";
}

TEST_F(HistoryPaneTest, DoubleClickingTheFirstRowAfterSortingOpensThatRowsOrder) {
  Privileges(1);
  OpenHistory();
  Record cheap = HistoryRecord("C1", "FIO", 8, 10, 0);
  Record dear = HistoryRecord("D1", "FIO", 8, 10, 0);
  // Dearer than the 100 of the first record, so a sort by price can swap the two; the flag is set
  // on this record alone, to show that it too comes from the clicked row.
  dear.Price = 250;
  dear.MutlFillDifPri = 1;
  Reply({cheap, dear});
  std::vector<std::string> shown;
  // The opener is held outside the test and takes the place of the real details window; each call
  // is noted as one line of text.
  SetOrderDetailsOpener([&shown](LPCWSTR order_no, LPCWSTR account, int multi_price, int mode) {
    shown.push_back(TicketRecordingMaster::TextOf(order_no) + " " + TicketRecordingMaster::TextOf(account) + " " +
                    std::to_string(multi_price) + " " + std::to_string(mode));
  });
  // Column 7 is the price and false means descending, which brings D1 above C1 although it came
  // second in the reply. A lookup by the order of arrival would open C1.
  HistoryView().GetMode().DoSortColumn({{7, false}});
  Settle();
  CRect cell;
  HistoryView().GetList().GetCellRect(0, 1, LVIR_BOUNDS, cell);
  win32::DoubleClickForTesting(HistoryView().GetList().GetSafeHwnd(), cell.CenterPoint());
  Settle();
  EXPECT_THAT(shown, ElementsAre("D1 A1 1 1"));
  // The lambda refers to the local `shown`, so it has to be taken out before the test returns.
  SetOrderDetailsOpener(nullptr);
}

TEST_F(HistoryPaneTest, AnExportToAFileThatCannotBeCreatedIsTold) {
  Privileges(1);
  OpenHistory();
  Reply({HistoryRecord("R1", "FIO", 8, 1000, 0)});
  // In place before the right click, because the menu and what follows it run while that click is
  // being handled.
  testsupport::RefusedExportForTesting refused(COrderHistoryView::kExportCommand);
  CRect cell;
  HistoryView().GetList().GetCellRect(0, 1, LVIR_BOUNDS, cell);
  win32::ClickForTesting(HistoryView().GetList().GetSafeHwnd(), cell.CenterPoint(),
                         win32::MouseButtonForTesting::kRight);
  Settle();
  EXPECT_TRUE(refused.ToldOnce());
}

TEST_F(HistoryPaneTest, TheMenuExportsTheRowsAsShownWithoutTheirCommasAndNoMenuBelowTheRows) {
  Privileges(1);
  OpenHistory();
  Record first = HistoryRecord("R1", "FIO", 8, 1000, 0);
  // A comma inside a text would split the CSV field; the file is expected to hold AE01.
  testsupport::PutText(first.HandlingAE, "AE,01");
  Record second = MarketMakerHistory(101, DBL_MAX);
  testsupport::PutText(second.OrderNo, "R2");
  Reply({first, second});
  ASSERT_EQ(2, HistoryView().GetMode().GetItemCount());

  // The process id keeps test runs side by side from writing the same file.
  const std::string path = testing::TempDir() + "order_history_" + std::to_string(getpid()) + ".csv";
  int menus = 0;
  {
    // Answers the windows that would otherwise wait for a person: the menu with the export
    // command, the save dialog with the path, and anything else with a cancel so that the test
    // cannot hang. It is scoped to the two clicks.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kPopupMenu) {
        ++menus;
        return win32::ModalReply::End(static_cast<INT_PTR>(COrderHistoryView::kExportCommand));
      }
      if (request.kind == win32::ModalKind::kSaveFile) {
        return win32::ModalReply::File(std::u16string(CString(path.c_str()).GetString()));
      }
      return win32::ModalReply::End(IDCANCEL);
    });
    CRect list;
    HistoryView().GetList().GetClientRect(&list);
    // Three pixels above the list's lower edge, well under its two rows, so the click hits no row.
    win32::ClickForTesting(HistoryView().GetList().GetSafeHwnd(), CPoint(40, list.bottom - 3),
                           win32::MouseButtonForTesting::kRight);
    Settle();
    EXPECT_EQ(0, menus) << "below the last row";
    CRect cell;
    HistoryView().GetList().GetCellRect(1, 1, LVIR_BOUNDS, cell);
    win32::ClickForTesting(HistoryView().GetList().GetSafeHwnd(), cell.CenterPoint(),
                           win32::MouseButtonForTesting::kRight);
    Settle();
  }
  EXPECT_EQ(1, menus);
  // Read as binary, so that the \r\n line ends are compared as written.
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The translated words are brought to the ANSI code page, since the comparison is made byte by
  // byte with the file.
  const std::string filled(CW2A(Status(8).GetString(), CP_ACP));
  const std::string queued(CW2A(Status(4).GetString(), CP_ACP));
  const std::string buy(
      CW2A(CCommData::GetInstance()->GetBuyOrSellStr(korvane_common::BuySellType(1)).GetString(), CP_ACP));
  const std::string validity(
      CW2A(CCommData::GetInstance()->GetOVTypeString(korvane_common::OVType(0), 0).GetString(), CP_ACP));
  // R1's quantities lose their thousands comma, 1,000 becoming 1000, and its fill price stays
  // empty. R2 shows Qty 0 from its plain field, its bid's fill price 101 and the fills 1500 | 0;
  // it keeps the plain status 4 text in spite of the filled bid. Each row has to come out with the
  // fourteen fields of the heading.
  EXPECT_EQ(bytes,
            "Order History PART \r\n"
            "Order No.,Status,Account ID,Account Name,Symbol,Buy/Sell,Price,Qty,F.Price,F.Qty,Validity,"
            "HandlingAE,Input Date Time,Order Date\r\n"
            "R1," +
                filled + ",A1,Client One,FUTA4," + buy + ",100,1000,,1000," + validity +
                ",AE01,,\r\n"
                "R2," +
                queued + ",A1,Client One,FUTA4," + buy + ",100,0,101,1500 | 0," + validity + ",AE01,,\r\n");
  std::remove(path.c_str());
}

TEST_F(HistoryPaneTest, PicturesOfTheHistoryPaneInEnglishAndSimplifiedChinese) {
  Privileges(1);
  OpenHistory();
  Record first = HistoryRecord("H1", "FIO", 8, 10, 0);
  first.FillPrice = 100;
  testsupport::PutText(first.InputDateTime, "20261214093005");
  testsupport::PutText(first.OrderDateTime, "20261214");
  Record second = HistoryRecord("H2", "FIO", 4, 10, 4);
  Reply({first, second});
  for (int language : {0, 2}) {
    UseLanguage(language);
    // UseLanguage changes the shared setting and resources; the message tells the pane that is
    // already open to show its texts anew.
    history_->SendMessage(WM_PANE_SETLANG, language, 0);
    Settle();
    WritePng(language == 0 ? "history_en" : "history_zh_CN");
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(host_->GetSafeHwnd());
    CRect host;
    host_->GetWindowRect(&host);
    for (int row : {0, 1}) {
      CRect cell;
      HistoryView().GetList().GetCellRect(row, 1, LVIR_BOUNDS, cell);
      HistoryView().GetList().ClientToScreen(&cell);
      // The picture covers the whole host window, so the cell goes from list to screen coordinates
      // and then loses the host's corner: a cell at screen (140, 250) in a host at (100, 50) lies
      // at (40, 200) in the picture.
      cell.OffsetRect(-host.left, -host.top);
      // Looks for drawn pixels and not for a wording: the order number has to be visible in either
      // language.
      EXPECT_GT(testsupport::InkInForTesting(image, cell), 5) << "row " << row << ", language " << language;
    }
  }
}

// A clicked row is drawn selected across its cells: the margin of each, where no text is,
// has the highlight colour, also after the raised status cell, which alone keeps its own
// colour; the row above keeps its row colour.
TEST_F(HistoryPaneTest, ASelectedRowIsHighlightedInEveryCellButTheRaisedStatus) {
  Privileges(1);
  OpenHistory();
  Record first = HistoryRecord("H1", "FIO", 8, 10, 0);
  first.FillPrice = 100.25;
  // H1 and H2 share status 8 and this flag, so their status cells have the same colour; the
  // comparison of the two at the end depends on it.
  first.MutlFillDifPri = 1;
  testsupport::PutText(first.InputDateTime, "20261214093005");
  testsupport::PutText(first.OrderDateTime, "20261214");
  Record second = HistoryRecord("H2", "FIO", 8, 5, 0);
  second.FillPrice = 17190.5;
  second.MutlFillDifPri = 1;
  testsupport::PutText(second.InputDateTime, "20261214111111");
  testsupport::PutText(second.OrderDateTime, "20261214");
  Reply({first, second, HistoryRecord("H3", "FIO", 4, 10, 4)});
  CMultipurposeGridListCtrl& list = HistoryView().GetList();
  CRect cell;
  list.GetCellRect(1, 3, LVIR_BOUNDS, cell);
  win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
  Settle();
  // Asserted, because the colours below say nothing unless the click has selected the row and
  // given the list the focus.
  ASSERT_TRUE(list.IsRowSelected(1));
  ASSERT_EQ(::GetFocus(), list.GetSafeHwnd()) << "the click takes the focus";
  const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
  for (int language : {0, 2}) {
    UseLanguage(language);
    history_->SendMessage(WM_PANE_SETLANG, language, 0);
    Settle();
    WritePng(language == 0 ? "history_selected_en" : "history_selected_zh_CN");
    // This picture is of the list alone, so cell bounds serve as pixel positions without the shift
    // by the host's corner.
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(list.GetSafeHwnd());
    const auto back = [&](int row, int column) {
      CRect bounds;
      list.GetCellRect(row, column, LVIR_BOUNDS, bounds);
      // Two pixels in from the corner: inside the cell's edge but still ahead of the text, so the
      // background is read.
      return image.PixelAt(bounds.left + 2, bounds.top + 2);
    };
    for (int column = 1; column <= 14; ++column) {
      if (column == 2) continue;
      EXPECT_EQ(back(1, column), highlight) << "column " << column << ", language " << language;
      EXPECT_NE(back(0, column), highlight) << "column " << column << ", language " << language;
    }
    EXPECT_EQ(back(1, 2), back(0, 2)) << "the raised status cell of the same status is never drawn selected";
    EXPECT_NE(back(1, 2), highlight);
  }
}

// The Buy/Sell text is blue or red on the row colours, and on a selected row in the
// highlight's text colour, as the row's other text: never blue or red on the highlight.
TEST_F(HistoryPaneTest, TheSideOfASelectedRowTakesTheHighlightTextColour) {
  Privileges(1);
  OpenHistory();
  Record sell = HistoryRecord("H2", "FIO", 4, 10, 10);
  sell.Side = 2;
  // Two buys around a sell: rows 0 and 1 are selected in turn, while the third stays unselected
  // throughout and shows its own colour each time.
  Reply({HistoryRecord("H1", "FIO", 4, 10, 10), sell, HistoryRecord("H3", "FIO", 4, 10, 10)});
  CMultipurposeGridListCtrl& list = HistoryView().GetList();
  ASSERT_EQ(list.GetItemCount(), 3);
  const COLORREF blue = RGB(0, 0, 255);
  const COLORREF red = RGB(204, 0, 0);
  const COLORREF highlight_text = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  // Smoothed text seldom reaches the pure colour, so each channel may be off by up to 40: (30, 20,
  // 230) counts as blue, (0, 0, 210) does not, its blue being 45 away.
  const auto close_to = [](COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 40 && std::abs(GetGValue(a) - GetGValue(b)) <= 40 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 40;
  };
  ASSERT_FALSE(close_to(::GetSysColor(COLOR_HIGHLIGHT), blue)) << "the highlight itself would count as blue";
  // The pixels of the row's Buy/Sell cell near `colour`.
  const auto count = [&](const win32::WindowImageForTesting& image, int row, COLORREF colour) {
    CRect cell;
    list.GetCellRect(row, 6, LVIR_BOUNDS, cell);
    int found = 0;
    // One pixel is left out on each side, so that the cell's border and its neighbours are not
    // counted.
    for (int y = cell.top + 1; y < cell.bottom - 1; ++y) {
      for (int x = cell.left + 1; x < cell.right - 1; ++x) found += close_to(image.PixelAt(x, y), colour) ? 1 : 0;
    }
    return found;
  };
  // By the side's text in the language shown.
  const auto side_colour = [&](int row) {
    // Read from the cell instead of from the row number, so it holds whatever order the list
    // shows. The list's text and the looked-up one have to be in the same language, which is why
    // it is called after the switch.
    return list.GetItemText(row, 6) ==
                   CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(1))
               ? blue
               : red;
  };
  for (int selected = 0; selected < 2; ++selected) {
    CRect click;
    list.GetCellRect(selected, 3, LVIR_BOUNDS, click);
    win32::ClickForTesting(list.GetSafeHwnd(), click.CenterPoint());
    Settle();
    ASSERT_TRUE(list.IsRowSelected(selected));
    ASSERT_EQ(::GetFocus(), list.GetSafeHwnd());
    for (int language : {0, 2}) {
      UseLanguage(language);
      history_->SendMessage(WM_PANE_SETLANG, language, 0);
      Settle();
      // The side goes into the file name, so the two selections in two languages give four
      // pictures that do not overwrite each other.
      const std::string side = side_colour(selected) == blue ? "buy" : "sell";
      WritePng("history_selected_" + side + (language == 0 ? "_en" : "_zh_CN"));
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(list.GetSafeHwnd());
      for (int row = 0; row < list.GetItemCount(); ++row) {
        const COLORREF colour = side_colour(row);
        if (row == selected) {
          // Both checks are needed: no pixel of the side's colour alone would also be true of a
          // cell without text.
          EXPECT_EQ(count(image, row, colour), 0) << "selected row " << row << ", language " << language;
          EXPECT_GT(count(image, row, highlight_text), 0) << "selected row " << row << ", language " << language;
        } else {
          EXPECT_GT(count(image, row, colour), 0) << "row " << row << ", language " << language;
        }
      }
    }
  }
}

}  // namespace
}  // namespace order_query_testing
