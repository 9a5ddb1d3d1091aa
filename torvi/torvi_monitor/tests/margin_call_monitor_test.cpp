// The margin call monitor pane as the AE uses it: three views by account type with their
// columns, texts, colours and header totals; the three-part CSV through the pane's menu; the
// margin call report of the right-clicked accounts, offered only with right 51; F5 from any
// view; the headings after a language change; pictures in English and simplified Chinese.
#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "monitor/margin_call_list_ctrl.h"
#include "monitor/margin_call_monitor.h"
#include "monitor/margin_call_view.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/refused_export_for_testing.h"
#include "testsupport/rights_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/margin_query_replies.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "ui/widgets/format_double_string.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using Item = tagCLIENT_MARGINCALL_QUERYVALUE_RSP::_ItemDataStream;

// Filled by position and without defaults, so each test spells out all five figures.
struct Account {
  const char* id;
  int margin_type;
  double open_balance;
  double client_margin;
  double pl;
};

// Builds the sets as the mode would from a query reply, without the requests before it. One call
// covers one exchange, because the exchange decides the account type together with the margin
// type.
MarginCallSets Sets(const char* exchange, const std::vector<Account>& accounts) {
  tagCLIENT_MARGINCALL_QUERYVALUE_RSP reply;
  reply.TotalItem = static_cast<int>(accounts.size());
  reply.Items = new Item[accounts.size()];
  for (std::size_t i = 0; i < accounts.size(); ++i) {
    Item& item = reply.Items[i];
    std::strcpy(item.AccountID, accounts[i].id);
    std::strcpy(item.HandlingAE, "AE01");
    std::strcpy(item.AccountName, "Client");
    item.MarginAccountType = accounts[i].margin_type;
    item.OpenBal = accounts[i].open_balance;
    item.ClientMargin = accounts[i].client_margin;
    // With a factor of 1 the initial margin equals the client margin, so an account given 0 there
    // has no margin percent.
    item.MarginPercent = 1;
    item.MaintainPercent = 0.8;
    item.PL = accounts[i].pl;
    item.Period = 1;
  }
  // The same two rates serve both exchanges. An account of margin type 2 is in USD and counts 7.8
  // times its figures, F3 and G1 among them.
  FxRateList rates(new std::vector<std::pair<std::string, double>>{{"HKD", 1.0}, {"USD", 7.8}});
  return BuildMarginCallSets(exchange, rates, reply);
}

// Read in binary mode so that the \r\n line ends stay as written. A file that cannot be opened
// gives an empty text.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs a real pane in a frame window. The sets go straight into the pane, and what its mode sends
// is only recorded, so no test waits for a server.
class MarginCallMonitorTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    // Starts without any right, so a test that needs one grants it itself and the order of the
    // tests does not matter.
    testsupport::GrantRights({});
    pane_ = new CMarginCallMonitor;
    // Both replacements are in place before the window is created, so whatever the pane's mode
    // asks for from then on is recorded here and does not go out.
    pane_->GetMode().SetSenderForTesting(
        [this](const MarginCallMonitorMode::Handle& handle) { sent_.push_back(handle); });
    pane_->GetMode().SetRateSubscriberForTesting([](const std::string&, const std::string&, const PushCallback&) {});
    ASSERT_TRUE(pane_->Create(u"MARGIN CALL", frame_, WS_CHILD | WS_VISIBLE, 32930));
    // The size matters to the tests that click into cells: a cell has to lie within the visible
    // part of its list to be hit.
    pane_->SetWindowPos(nullptr, 0, 0, 1280, 520, SWP_NOZORDER);
    SettleGrid();
  }
  void TearDown() override {
    // Runs for every test. Removing a file that is not there only returns an error, so tests
    // without an export are not affected.
    std::remove(TestFile("csv").c_str());
    MonitoringPaneTest::TearDown();
  }

  // The row of a view in the pane is also the number of its account type: 0 futures, 1 stock
  // options, 2 global futures.
  AccountMarginCallMonitorView& View(int row) { return *pane_->GetView(row); }
  CMarginCallListCtrl& List(int row) { return View(row).GetList(); }
  // Hands on only the sets that have rows, as the mode does. A view whose set is empty is not
  // touched and keeps what it showed before.
  void Deliver(const MarginCallSets& sets) {
    for (int type = 0; type < 3; ++type) {
      if (sets[type] && !sets[type]->GetRows().empty()) {
        pane_->OnAccountTypeData(static_cast<MarginCallMonitorMode::AccountType>(type), sets[type]);
      }
    }
    // The lists take in their data on the GRID thread; without this wait a test could read a grid
    // that is still empty.
    SettleGrid();
  }
  // Gives view 0 three rows and views 1 and 2 one each. F1 has a loss, F2 a profit and no margin,
  // F3 neither profit nor loss, so that each case of text and colour has an account.
  void LoadBoth() {
    Deliver(Sets("HKF",
                 {{"F1", 0, 1234567.89, 100, -50}, {"F2", 0, 10, 0, 20}, {"F3", 2, 1, 10, 0}, {"E1", 1, 500, 40, 0}}));
    // This second delivery has rows for global futures alone, so the two HKF views keep theirs.
    Deliver(Sets("NHK", {{"G1", 2, 300, 30, 5}}));
  }
  // Finds the row by the text of column 2, the account ID, so the tests do not depend on how the
  // list sorts. Answers -1 if the account is not there.
  int RowOf(int view, const char* account) {
    for (int row = 0; row < List(view).GetItemCount(); ++row) {
      if (Utf8(List(view).GetItemText(row, 2)) == account) return row;
    }
    return -1;
  }
  // Passes over other requests, such as currency lists, and keeps the order and the repeats, so
  // that a report filed twice shows twice.
  std::vector<std::string> Accounts(const std::vector<MarginCallMonitorMode::Handle>& handles) {
    std::vector<std::string> accounts;
    for (const auto& handle : handles) {
      if (auto report = boost::dynamic_pointer_cast<CAPI_client_margincallreport_addnew>(handle)) {
        accounts.emplace_back(report->GetData().AccountID);
      }
    }
    return accounts;
  }
  // Opens the pane's menu and answers it with `command`; whether the report item was there.
  bool Menu(UINT command, const std::string& file = "") {
    bool report_offered = false;
    // Answers each dialog the command leads to in place of the user: the menu with the command,
    // the file dialog with the file or a cancel.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.kind == ModalKind::kSaveFile) {
        return file.empty() ? ModalReply::End(IDCANCEL) : ModalReply::File(std::u16string(file.begin(), file.end()));
      }
      // The overwrite question of a second export.
      if (request.kind == ModalKind::kMessageBox && request.text.find(u"already exists") != std::u16string::npos) {
        return ModalReply::End(IDYES);
      }
      if (request.kind != ModalKind::kPopupMenu) {
        // A dialog nobody expected fails the test but is still answered, so the run goes on and
        // does not hang on it.
        ADD_FAILURE() << win32::ModalKindName(request.kind) << " " << std::string(CW2A(request.text.c_str(), CP_UTF8));
        return ModalReply::End(IDOK);
      }
      // GetMenuState answers UINT(-1) for a command the menu does not have; that is how a missing
      // item is told from a disabled one.
      report_offered = GetMenuState(request.menu, CMarginCallMonitor::kReportCommand, MF_BYCOMMAND) != UINT(-1);
      EXPECT_NE(GetMenuState(request.menu, CMarginCallMonitor::kExportCommand, MF_BYCOMMAND), UINT(-1));
      // A command of 0 closes the menu with nothing chosen, for tests that only want to see what
      // is offered.
      return ModalReply::End(static_cast<INT_PTR>(command));
    });
    pane_->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane_->GetSafeHwnd()), MAKELPARAM(10, 10));
    // Lets everything the choice left in the message queue run before the caller looks at files or
    // requests.
    win32::PumpUntilIdleForTesting();
    return report_offered;
  }

  CMarginCallMonitor* pane_ = nullptr;
  std::vector<MarginCallMonitorMode::Handle> sent_;
};

TEST_F(MarginCallMonitorTest, EachViewShowsItsTypesColumnsTextsColoursAndTotals) {
  // Until a set comes the lower header row stays empty.
  CString total;
  // The answer of 0 means that there is no set at all. Once a view has one the answer is 1, even
  // for a column without a total.
  EXPECT_EQ(AccountMarginCallMonitorView().GetHeaderTotalText(5, total), 0);
  EXPECT_TRUE(total.IsEmpty());
  // Profit/loss for futures and global futures, option value and transaction amount for stock
  // options, futures only for futures alone.
  const struct {
    int view;
    std::vector<int> hidden;
    std::vector<int> shown;
  } kColumns[] = {{0, {8, 9}, {7, 15}}, {1, {7, 15}, {8, 9}}, {2, {8, 9, 15}, {7}}};
  for (const auto& c : kColumns) {
    EXPECT_EQ(View(c.view).GetAccountType(), c.view);
    for (int column : c.hidden) EXPECT_FALSE(List(c.view).IsColumnVisible(column)) << c.view << " " << column;
    for (int column : c.shown) EXPECT_TRUE(List(c.view).IsColumnVisible(column)) << c.view << " " << column;
  }

  LoadBoth();
  ASSERT_EQ(List(0).GetItemCount(), 3);
  ASSERT_EQ(List(1).GetItemCount(), 1);
  ASSERT_EQ(List(2).GetItemCount(), 1);
  EXPECT_EQ(Utf8(List(0).GetItemText(RowOf(0, "F1"), 4)), "Futures");
  EXPECT_EQ(Utf8(List(1).GetItemText(0, 4)), "Stock Options");
  EXPECT_EQ(Utf8(List(2).GetItemText(0, 4)), "Global Futures");
  // Looked up again by account, since the row number depends on the order of the list.
  const int f1 = RowOf(0, "F1");
  EXPECT_EQ(Utf8(List(0).GetItemText(f1, 1)), "AE01");
  EXPECT_EQ(Utf8(List(0).GetItemText(f1, 5)), "1,234,567.89");
  EXPECT_EQ(Utf8(List(0).GetItemText(f1, 15)), "Y");
  // Without initial margin: "--" and "-", the percent in black.
  const int f2 = RowOf(0, "F2");
  EXPECT_EQ(Utf8(List(0).GetItemText(f2, 14)), "--");
  EXPECT_EQ(Utf8(List(0).GetItemText(f2, 15)), "-");

  // The profit column is dark red for F1's -50, dark green for F2's 20 and black for F3's 0. The
  // last case is a margin percent without a value.
  const struct {
    const char* account;
    int column;
    COLORREF text;
  } kColours[] = {
      {"F1", 7, RGB(117, 0, 0)}, {"F2", 7, RGB(0, 64, 64)}, {"F3", 7, RGB(0, 0, 0)}, {"F2", 14, RGB(0, 0, 0)}};
  for (const auto& c : kColours) {
    // Starting colours that no case expects: a text colour left alone would be noticed, and the
    // background has to come back just as it went in.
    COLORREF text = RGB(1, 2, 3);
    COLORREF back = RGB(4, 5, 6);
    View(0).GetCellColor(List(0), RowOf(0, c.account), c.column, text, back);
    EXPECT_EQ(text, c.text) << c.account << " " << c.column;
    EXPECT_EQ(back, RGB(4, 5, 6));
  }
  COLORREF untouched = RGB(1, 2, 3);
  COLORREF back = 0;
  // There is no row 99, so the colour passed in must stay as it is.
  View(0).GetCellColor(List(0), 99, 7, untouched, back);
  EXPECT_EQ(untouched, RGB(1, 2, 3));

  // The totals of the set in the lower header row, columns 5 to 13 only.
  const auto& set = *View(0).GetData();
  ASSERT_EQ(View(0).GetHeaderTotalText(5, total), 1);
  // The expected text is made from the set's own total. This checks which total belongs to the
  // column and how it is written, not the sum itself.
  EXPECT_EQ(std::u16string(total.GetString()), FormatDoubleToString(set.GetTotalCashBalance(), 2, true, true));
  ASSERT_EQ(View(0).GetHeaderTotalText(7, total), 1);
  EXPECT_EQ(std::u16string(total.GetString()), FormatDoubleToString(set.GetTotalProfitLoss(), 2, true, true));
  // A fresh string, because `total` still holds the text of column 7 and could not show that
  // column 14 has none.
  CString other;
  EXPECT_EQ(View(0).GetHeaderTotalText(14, other), 1);
  EXPECT_TRUE(other.IsEmpty());
}

TEST_F(MarginCallMonitorTest, TheExportWritesThePartsOfTheThreeViewsWithTheirOwnColumns) {
  // With no rows anywhere the labels and headings are still written.
  Menu(CMarginCallMonitor::kExportCommand, TestFile("csv"));
  // The parts differ in their middle columns: this one has PROFIT/LOSS where the stock options
  // have Options Value and Transaction Amount. FUTURES ONLY is in all three, although views 1 and
  // 2 hide column 15, so the export does not simply follow what is visible.
  const std::string futures_heading =
      "HANDLING AE,ACCOUNT ID,ACCOUNT NAME,ACCOUNT TYPE,AVAILABLE BAL,CREDIT LIMIT,PROFIT/LOSS,Buying Power,"
      "INIT MARGIN,M.MARGIN,MARGIN CALL,MARGIN PERCENT,FUTURES ONLY\r\n";
  const std::string options_heading =
      "HANDLING AE,ACCOUNT ID,ACCOUNT NAME,ACCOUNT TYPE,AVAILABLE BAL,CREDIT LIMIT,Options Value,"
      "Transaction Amount,Buying Power,INIT MARGIN,M.MARGIN,MARGIN CALL,MARGIN PERCENT,FUTURES ONLY\r\n";
  // Compared byte for byte, including the space before each line end after PART.
  EXPECT_EQ(FileText(TestFile("csv")), "Futures PART \r\n" + futures_heading + "Stock Options PART \r\n" +
                                           options_heading + "GFutures PART \r\n" + futures_heading);

  LoadBoth();
  // The file of the first export still exists, so this run also meets the overwrite question,
  // which the responder answers with yes.
  Menu(CMarginCallMonitor::kExportCommand, TestFile("csv"));
  const std::string csv = FileText(TestFile("csv"));
  // The cells' thousands separators go; every part has its rows.
  EXPECT_NE(csv.find("\r\nAE01,F1,Client,Futures,1234567.89,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\r\nAE01,E1,Client,Stock Options,"), std::string::npos) << csv;
  // G1 has to follow its heading directly, which places it in the third part and not just
  // somewhere in the file.
  EXPECT_NE(csv.find("GFutures PART \r\n" + futures_heading + "AE01,G1,"), std::string::npos) << csv;
  // A comma separates cells in this format: 1,234,567.89 left as shown would be read as three
  // cells and push the rest of the line to the right.
  EXPECT_EQ(View(0).GetCsvText().Find(u"1,234"), -1);

  // A cancelled dialog writes nothing.
  std::remove(TestFile("csv").c_str());
  // The file was removed just before, so if it were there afterwards, only the cancelled export
  // could have made it.
  Menu(CMarginCallMonitor::kExportCommand, "");
  EXPECT_FALSE(std::ifstream(TestFile("csv")).good());
}

TEST_F(MarginCallMonitorTest, AnExportToAFileThatCannotBeCreatedIsTold) {
  LoadBoth();
  // Has to exist before the menu opens, because it answers the menu and the dialogs that follow
  // while the message below is still being handled.
  testsupport::RefusedExportForTesting refused(CMarginCallMonitor::kExportCommand);
  pane_->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane_->GetSafeHwnd()), MAKELPARAM(10, 10));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(refused.ToldOnce());
}

TEST_F(MarginCallMonitorTest, TheReportIsOfferedWithRight51AndFilesTheAccountsRightClickedInOneView) {
  LoadBoth();
  // The menu is opened without a choice; no right is granted yet, so the report item must be
  // missing.
  EXPECT_FALSE(Menu(0));
  // Without a right-click on a row the command files nothing, and without the right neither.
  pane_->SendMessage(WM_COMMAND, CMarginCallMonitor::kReportCommand, 0);
  // The command was sent directly, past the menu. Leaving out the item is therefore not the only
  // guard; the command itself checks as well.
  EXPECT_TRUE(Accounts(sent_).empty());

  // Granted after the pane was made and filled, so the right is looked up when the menu opens and
  // not kept from the start.
  testsupport::GrantRights({51});
  CRect cell;
  ASSERT_TRUE(List(0).GetCellRect(RowOf(0, "F1"), 3, LVIR_BOUNDS, cell));
  {
    // The right-click opens the menu as well. It is closed without a choice, so this step selects
    // the account and files nothing, and the responder ends with the block, before Menu sets up
    // its own.
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(0); });
    win32::ClickForTesting(List(0).GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  // The view that was right-clicked last on a row; a report takes its accounts from there.
  EXPECT_EQ(pane_->GetReportSource(), 0);
  EXPECT_EQ(View(0).m_mapSelected.size(), 1u);
  EXPECT_EQ(View(0).m_mapSelected.count("F1"), 1u);
  // Reading with [] would add a missing entry with the value 0 and so pass by itself; that is why
  // the size and the key are checked first. The value is the account type.
  EXPECT_EQ(View(0).m_mapSelected["F1"], 0);
  sent_.clear();
  EXPECT_TRUE(Menu(CMarginCallMonitor::kReportCommand));
  EXPECT_EQ(Accounts(sent_), std::vector<std::string>{"F1"});
  // The source stays: the item again files the same account again.
  Menu(CMarginCallMonitor::kReportCommand);
  // The recorded requests were not cleared in between, so both reports are in the list.
  EXPECT_EQ(Accounts(sent_), (std::vector<std::string>{"F1", "F1"}));

  // A right-click below the rows keeps the selection.
  {
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(0); });
    CRect client;
    List(2).GetClientRect(&client);
    // View 2 has one row, so a point 3 pixels above the bottom edge lies below it. Had the click
    // counted, the source would now be 2.
    win32::ClickForTesting(List(2).GetSafeHwnd(), CPoint(client.Width() / 2, client.bottom - 3),
                           win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_EQ(pane_->GetReportSource(), 0);
}

TEST_F(MarginCallMonitorTest, AClickOnAnAccountIdAloneAsksTheMainFrameForTheAccount) {
  LoadBoth();
  struct Recorder : public CWnd {
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      // The message carries a pointer to a CString. Its text is copied here, while the message is
      // being handled, so nothing relies on the pointer afterwards.
      if (message == 3125 && wParam == 3138) accounts.push_back(Utf8(*reinterpret_cast<CString*>(lParam)));
      return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> accounts;
  } frame;
  // The pane sends its message to a window, so the recorder needs a real one; it is never made
  // visible.
  ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), u"frame", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // The main window is kept in an object shared by the whole program, so the old one is noted and
  // put back for the tests that follow.
  CWnd* previous = CCommData::GetInstance()->GetMainWnd();
  CCommData::GetInstance()->SetMainWnd(&frame);
  // Account name and handling AE are clicked first and the account ID last. The single entry at
  // the end shows that the first two clicks asked for nothing.
  for (int column : {3, 1, 2}) {
    CRect cell;
    ASSERT_TRUE(List(2).GetCellRect(0, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(List(2).GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // Put back before the frame is destroyed, so that the shared object never points to a window
  // that is gone.
  CCommData::GetInstance()->SetMainWnd(previous);
  frame.DestroyWindow();
  EXPECT_EQ(frame.accounts, std::vector<std::string>{"G1"});
}

TEST_F(MarginCallMonitorTest, F5InAnyViewReloadsAndTheHeadingsFollowTheLanguage) {
  for (int row = 0; row < 3; ++row) {
    // Each reload raises the load number by one, so the exact difference shows that F5 started one
    // load, not none and not two.
    const int load = pane_->GetMode().GetLoad();
    // The key as the program's message loop hands it on: up from the list to the pane.
    MSG key{List(row).GetSafeHwnd(), WM_KEYDOWN, VK_F5, 0, 0, {}};
    // Offers the key to each window from the list upwards until one takes it or the frame is
    // reached. The list has the key first, so this also shows that it does not keep F5 to itself.
    CWnd::WalkPreTranslateTree(frame_->GetSafeHwnd(), &key);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(pane_->GetMode().GetLoad(), load + 1) << row;
  }
  UseLanguage(2);
  pane_->SetLang(2);
  EXPECT_EQ(Utf8(List(0).GetColumnHeading(2)), "账户号码");
  // No data was delivered here, so the text of this view is its label and headings alone.
  const CString csv = View(1).GetCsvText();
  // The labels stay English; the headings are the new ones.
  EXPECT_EQ(csv.Find(u"Stock Options PART \r\n经纪,账户号码,"), 0) << Utf8(csv);
}

TEST_F(MarginCallMonitorTest, AShortHeadingListBlanksTheNextColumnAndAnEmptyOneChangesNothing) {
  // The headings are filled in from column 1, so A and B go to columns 1 and 2. The first column
  // past the end of the list is blanked, and column 4 and those after it keep their headings.
  View(0).ApplyHeadings(u"A|B");
  EXPECT_EQ(Utf8(List(0).GetColumnHeading(1)), "A");
  EXPECT_EQ(Utf8(List(0).GetColumnHeading(2)), "B");
  EXPECT_EQ(Utf8(List(0).GetColumnHeading(3)), "");
  EXPECT_EQ(Utf8(List(0).GetColumnHeading(4)), "ACCOUNT TYPE");
  View(0).ApplyHeadings(u"");
  EXPECT_EQ(Utf8(List(0).GetColumnHeading(1)), "A");
}

TEST_F(MarginCallMonitorTest, TheHeaderDrawsHeadingsAndTotalsInBothLanguagesWithItsFontMadeOnce) {
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SetLang(language);
    // Loaded in each language, since the lower header row has something to draw only when the
    // views have sets.
    LoadBoth();
    const std::string name = std::string("margin_call_monitor_") + (language == 0 ? "en" : "zh_CN");
    const std::string path = Picture(pane_->GetSafeHwnd(), name);
    CMarginCallHeaderCtrl& header = List(0).GetMarginCallHeader();
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(header.GetSafeHwnd());
    ASSERT_GT(header.GetHeaderHeight(), 0);
    // The headings and the totals in white: on the heading colour above, on grey below.
    CRect item;
    header.GetItemRect(5, &item);
    // Counts the pure white pixels of an area whose bottom and right ends are left out. One is
    // enough to show that text was drawn, whatever the font makes of its shape.
    const auto white = [&image](int top, int bottom, int left, int right) {
      int found = 0;
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) found += image.PixelAt(x, y) == RGB(255, 255, 255) ? 1 : 0;
      }
      return found;
    };
    // The header has two rows of equal height: headings above this line, totals below it.
    const int half = item.bottom / 2;
    // The area starts two pixels in, because the separator at the left edge is white too and would
    // be counted as text.
    EXPECT_GT(white(item.top + 2, half - 1, item.left + 2, item.right - 1), 0) << path;
    EXPECT_GT(white(half + 2, item.bottom, item.left + 2, item.right - 1), 0) << path;
    // A point close to the corner of each band, where the background shows and not the text.
    EXPECT_EQ(image.PixelAt(item.left + 3, half + 2), RGB(139, 139, 139)) << path;
    EXPECT_EQ(image.PixelAt(item.left + 3, item.top + 2), RGB(109, 135, 139)) << path;
  }
  // The font is made once, at the first paint.
  const CFont* font = List(0).GetMarginCallHeader().GetPaintFont();
  // Checked first, because two null pointers would also pass the comparison below.
  ASSERT_NE(font, nullptr);
  // Invalidate and UpdateWindow together force a paint at once, so a font made anew for each paint
  // would show up as another pointer.
  List(0).GetMarginCallHeader().Invalidate();
  List(0).GetMarginCallHeader().UpdateWindow();
  EXPECT_EQ(List(0).GetMarginCallHeader().GetPaintFont(), font);
}

// Without a total-text callback the lower row is a plain grey band; a hidden column draws
// nothing, and the next visible column's separator marks the boundary.
TEST_F(MarginCallMonitorTest, TheHeaderLeavesTheLowerRowGreyWithoutACallbackAndSkipsAHiddenColumn) {
  LoadBoth();
  CMarginCallListCtrl& list = List(0);
  CMarginCallHeaderCtrl& header = list.GetMarginCallHeader();
  list.SetTotalTextCallback(CMarginCallHeaderCtrl::TotalTextCallback());
  // A width of 0 is how a column is hidden; it keeps its number and its place between its
  // neighbours.
  list.SetColumnWidth(4, 0);
  header.Invalidate();
  header.UpdateWindow();
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(header.GetSafeHwnd());
  CRect hidden;
  CRect next;
  header.GetItemRect(4, &hidden);
  header.GetItemRect(5, &next);
  ASSERT_EQ(hidden.Width(), 0);
  // Columns 4 and 5 now start at the same x, so anything drawn for the hidden column would land on
  // the left edge of column 5.
  ASSERT_EQ(next.left, hidden.left);
  const int half = next.bottom / 2;
  for (int column = 1; column < 8; ++column) {
    CRect item;
    header.GetItemRect(column, &item);
    if (item.Width() == 0) continue;
    int grey = 0;
    int other = 0;
    // Starts two pixels below the middle and leaves out the side edges, so separators and the line
    // between the rows are not taken for text.
    for (int y = half + 2; y < item.bottom; ++y) {
      for (int x = item.left + 1; x < item.right - 1; ++x) {
        (image.PixelAt(x, y) == RGB(139, 139, 139) ? grey : other) += 1;
      }
    }
    // Makes sure the area was not empty; with no pixel looked at, the check for other colours
    // would pass without meaning anything.
    EXPECT_GT(grey, 0) << column;
    EXPECT_EQ(other, 0) << "no total in column " << column;
  }
  EXPECT_EQ(image.PixelAt(next.left, half + 2), RGB(255, 255, 255)) << "the separator at the boundary";
  EXPECT_EQ(image.PixelAt(next.left + 1, next.top + 2), RGB(109, 135, 139)) << "column 5's own heading band";
}

}  // namespace
}  // namespace torvi_test

namespace torvi_test {
namespace {

// The pane and its views go while the data they were just given still waits behind other
// work on the GRID thread: that work then finds nothing freed to run on (under the address
// sanitizer a use of the views' grid modes after they went would end the run).
TEST_F(MarginCallMonitorTest, ViewsThatGoWhileTheirDataWaitsOnTheGridThreadLeaveItNothingFreed) {
  // Both flags are shared between this thread and the GRID thread, hence atomic: one tells that
  // the thread is held, the other lets it go.
  std::atomic<bool> blocked{false};
  std::atomic<bool> release{false};
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(
      boost::make_shared<CHPGridListBaseWorkTask>(nullptr, [&] {
        blocked = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }));
  while (!blocked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The wait above has ended, so the GRID thread is surely busy and all the work queued from here
  // stays behind the blocking task.
  const MarginCallSets sets = Sets("HKF", {{"F1", 0, 100, 10, 5}, {"E1", 1, 50, 5, 0}});
  for (int type = 0; type < 3; ++type) {
    if (sets[type] && !sets[type]->GetRows().empty()) {
      // Handed over directly and not with Deliver, which would then wait for a GRID thread that is
      // only let go further down.
      pane_->OnAccountTypeData(static_cast<MarginCallMonitorMode::AccountType>(type), sets[type]);
    }
  }
  // The order is the point of the test: the pane goes first, and only then is the thread let go to
  // reach the work queued for its views.
  pane_->DestroyWindow();
  win32::PumpUntilIdleForTesting();
  release = true;
  SettleGrid();
  bool ran = false;
  // Goes through both threads, from GRID back to the main one. `ran` is a local captured by
  // reference, so the work has to be finished before the test returns; the SettleGrid below sees
  // to that.
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(boost::make_shared<CHPGridListBaseWorkTask>(
      nullptr, [&ran] { WidgetModule::SendFuncToMainThread([&ran] { ran = true; }); }));
  SettleGrid();
  EXPECT_TRUE(ran) << "the GRID thread still runs what comes after";
}

}  // namespace
}  // namespace torvi_test
