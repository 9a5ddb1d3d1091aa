// The market-making statistics tab pane, made by its run-time class in a test frame, over the
// test delegate's threads and recording broadcasts: its two tabs with their titles, language
// and font changes, the reconnect and the visitors; and its history tab: nothing sent at
// opening, REQUEST with its ten-second rest on virtual time, stale and late answers, the
// over-long account and symbol, the CSV file, the menu beside the rows, the headings, the
// undated rows under the date filter and sort; and the pictures of both tabs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "auto_reverse/pane_texts.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "order_query/mm_stats_history_pane.h"
#include "order_query/mm_stats_pane.h"
#include "order_query/mm_stats_tab_dock_pane.h"
#include "tab_pane_host.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/list_menus_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "testsupport/refused_export_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/market_making_replies.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/panes/pane_messages.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace mm_stats_tab_pane_test {
namespace {

using Handle = boost::shared_ptr<CAPITrait>;
using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Runs the whole two-tab pane in a docking frame and plays the server by hand: requests from both
// models land in one list, sent_, and the helpers fill a reply and deliver it on its handle.
// History rows pass through grid tasks on a grid thread, so they are read after SettleGrid.
// REQUEST is pressed by a simulated click, and its rest runs on virtual time where a test creates
// that clock. LoadThree gives the three rows that the export, sort, filter and language checks
// build on. Teardown destroys the windows before it ends the grid thread and the delegate.
struct Entry {
  const char* account;
  const char* date;
  const char* session;
  const char* symbol;
  int seconds;
};

class MMStatsTabPaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // A path prefix, not a folder: the registry file and the CSV file add .reg and .csv to it, and
    // TearDown removes both.
    folder_ = testing::TempDir() + "mm_tabs_" + std::to_string(getpid()) + "_" + test->name();
    win32::SetRegistryFileForTesting(folder_ + ".reg");
    app_.m_pszAppName = u"OrderQueryTests";
    app_.SetRegistryKey(u"OrderQueryTests");
    app_.m_bSaveState = FALSE;
    delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
    WidgetModule::SetMainHWND(main_.GetSafeHwnd());
    // The task manager is shared by the whole process, and tasks left by an earlier test would
    // name lists that are gone. It is emptied before the grid thread starts.
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
    ASSERT_TRUE(grid_thread_->Start());
    frame_ = new order_query_testing::DockingFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(nullptr, u"Statistics"));
    frame_->SetWindowPos(nullptr, 0, 0, 1000, 380, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    CObject* made = RUNTIME_CLASS(CMMStatsTabDockPane)->CreateObject();
    pane_ = dynamic_cast<CMMStatsTabDockPane*>(made);
    ASSERT_NE(pane_, nullptr);
    // One sender serves both models, so sent_ mixes the two request types and Sent picks one of
    // them by type.
    const auto sender = [this](const Handle& handle) {
      std::lock_guard<std::mutex> hold(lock_);
      sent_.push_back(handle);
    };
    // Set before docking, because the live list asks for its pairs while the pane is being opened.
    pane_->GetListPane()->GetModelForTesting().SetSenderForTesting(sender);
    history().GetModelForTesting().SetSenderForTesting(sender);
    ASSERT_TRUE(order_query_testing::DockTabPane(*frame_, *pane_, CRect(0, 0, 950, 300), 0x2C));
    delegate_->FlushRoad([] { win32::PumpUntilIdleForTesting(); });
  }

  void TearDown() override {
    delegate_->FlushRoad([] { win32::PumpUntilIdleForTesting(); });
    // Grid tasks work on the lists, so they are finished before the frame takes the lists with it;
    // what is queued while it closes is then cleared.
    order_query_testing::SettleGrid();
    frame_->DestroyWindow();
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    // The tab's safe close ends with a message to the main window from the REQUEST thread,
    // which must not come while this thread joins it.
    delegate_->FlushSafeClose([] { win32::PumpUntilIdleForTesting(); });
    grid_thread_.reset();
    WidgetModule::SetMainHWND(nullptr);
    delegate_.reset();
    app_.m_pMainWnd = nullptr;
    win32::SetRegistryFileForTesting("");
    std::remove((folder_ + ".reg").c_str());
    std::remove((folder_ + ".csv").c_str());
    kit_testing::UiTest::TearDown();
    SwitchLanguage(0);
  }

  // Changes only the two shared holders; an open pane follows when it gets WM_PANE_SETLANG, which
  // the caller sends.
  static void SwitchLanguage(int language) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
  }

  CMMStatsHistoryPane& history() { return *pane_->GetHistoryPane(); }
  CMultipurposeGridListCtrl& list() { return history().GetListForTesting(); }
  CMultipurposeGridListCtrl& live() { return pane_->GetListPane()->GetListForTesting(); }
  bool RequestEnabled() { return history().GetDlgItem(CMMStatsHistoryPane::kRequest)->IsWindowEnabled() != FALSE; }

  // Copies the matching handles in the order they were sent, so back() is the newest. The result
  // may be empty, which a caller must rule out before using back().
  template <class Kind>
  std::vector<boost::shared_ptr<Kind>> Sent() {
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<boost::shared_ptr<Kind>> found;
    for (const Handle& handle : sent_) {
      if (auto kind = boost::dynamic_pointer_cast<Kind>(handle)) found.push_back(kind);
    }
    return found;
  }
  std::vector<boost::shared_ptr<CAPI_mm_exchreq_history_list>> HistoryRequests() {
    return Sent<CAPI_mm_exchreq_history_list>();
  }

  void PressRequest() {
    // The button belongs to the second tab, which is brought to the front before the click. The
    // helper does not tell whether a request went out.
    pane_->GetTabCtrl().SetActiveTab(1);
    win32::ClickForTesting(history().GetDlgItem(CMMStatsHistoryPane::kRequest)->GetSafeHwnd(), CPoint(5, 5));
    win32::PumpUntilIdleForTesting();
  }
  static void RestTenSeconds(base::VirtualTimeForTesting& time) {
    // Single seconds with a pump after each let the messages of one second be handled before the
    // next begins.
    for (int second = 0; second < 10; ++second) {
      time.Advance(base::TimeDelta::FromSeconds(1));
      win32::PumpUntilIdleForTesting();
    }
  }

  void AnswerHistory(const Handle& handle, const std::vector<Entry>& entries) {
    auto* reply = new tagMM_EXCHREQ_HISTORY_LIST_RSP;
    reply->TotalItem = static_cast<int>(entries.size());
    // The extra zeroed element keeps the array non-empty for an answer with no entries, as the
    // stale-answer test delivers at its end; TotalItem is then 0.
    reply->Items = new tagMM_EXCHREQ_HISTORY_LIST_RSP::_ItemDataStream[entries.size() + 1]();
    for (size_t i = 0; i < entries.size(); ++i) {
      testsupport::PutText(reply->Items[i].AccountID, entries[i].account);
      testsupport::PutText(reply->Items[i].OrderDate, entries[i].date);
      testsupport::PutText(reply->Items[i].Session, entries[i].session);
      testsupport::PutText(reply->Items[i].Symbol, entries[i].symbol);
      reply->Items[i].TotalSecond = entries[i].seconds;
    }
    handle->SetAPIStructPtr(reply);
    order_query_testing::DeliverReply(handle);
    order_query_testing::SettleGrid();
  }
  void LoadThree() {
    PressRequest();
    ASSERT_FALSE(HistoryRequests().empty());
    // Three shapes of row: a session with a comma for the CSV, a missing date for the sort and the
    // filter, and times of 01:02:05, 59 seconds and 23:59:59. The first and third share an account
    // but not a symbol.
    AnswerHistory(HistoryRequests().back(), {{"MM1", "20240305143000", "Day, T", "FUTA4", 3725},
                                             {"MM2", "", "Night", "FUTB4", 59},
                                             {"MM1", "20240304091500", "Day", "FUTB4", 86399}});
    ASSERT_EQ(list().GetItemCount(), 3);
  }
  std::vector<std::u16string> Column(int column) {
    std::vector<std::u16string> texts;
    for (int row = 0; row < list().GetItemCount(); ++row)
      texts.emplace_back(list().GetItemText(row, column).GetString());
    return texts;
  }

  std::vector<CString> Labels() {
    std::vector<CString> labels;
    CMFCTabCtrl& tabs = pane_->GetTabCtrl();
    for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
      CString label;
      tabs.GetTabLabel(tab, label);
      labels.push_back(label);
    }
    return labels;
  }
  static int FontHeight(CWnd& window) {
    LOGFONTW font{};
    CFont* shown = window.GetFont();
    if (shown != nullptr) shown->GetLogFont(&font);
    // Windows gives a height as negative when it means the character height, so -16 and 16 both
    // count as 16; without a font the answer is 0.
    return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
  }

  // Exports through the rows' menu into the test's file; answers the file's bytes.
  std::string ExportCsv() {
    CRect cell;
    // The menu opens only over a row, so at least one must be loaded. EXPECT is used because a
    // fatal ASSERT cannot stand in a function that returns a string.
    EXPECT_TRUE(list().GetCellRect(0, 1, LVIR_BOUNDS, cell));
    return testsupport::ExportThroughMenu(list().GetSafeHwnd(), cell.CenterPoint(), CMMStatsHistoryPane::kExportCommand,
                                          u"MMStatsHistory", folder_ + ".csv");
  }

  std::string folder_;
  CWinAppEx app_;
  testsupport::MainWindowForTesting main_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  std::mutex lock_;
  // Guarded by lock_; these references also keep old requests alive, so a stale answer can be
  // delivered on one later.
  std::vector<Handle> sent_;
  order_query_testing::DockingFrame* frame_ = nullptr;
  CMMStatsTabDockPane* pane_ = nullptr;
};

TEST_F(MMStatsTabPaneTest, TheTabsTheirTitlesAndWhatEachEventReaches) {
  EXPECT_THAT(Labels(), ::testing::ElementsAre(CString(u"MM Statistics"), CString(u"MM Stats History")));
  EXPECT_EQ(pane_->GetTabCtrl().GetActiveTab(), 0);
  EXPECT_TRUE(pane_->GetTabCtrl().GetTabWnd(0)->IsKindOf(RUNTIME_CLASS(CMMStatsPane)));
  EXPECT_TRUE(pane_->GetTabCtrl().GetTabWnd(1)->IsKindOf(RUNTIME_CLASS(CMMStatsHistoryPane)));
  EXPECT_EQ(Sent<CAPI_market_making_exchangereq_list>().size(), 1u) << "the live list asks for its pairs";
  EXPECT_TRUE(HistoryRequests().empty()) << "the history waits for REQUEST";
  LoadThree();

  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  ASSERT_GE(visitors.size(), 4u);
  EXPECT_THAT(visitors, ::testing::Contains(&pane_->GetListPane()->GetModelForTesting()));
  EXPECT_EQ(visitors.back(), &history().GetModelForTesting());

  // The reconnect changes nothing and asks for nothing.
  const size_t sent = sent_.size();
  EXPECT_EQ(pane_->SendMessage(kWmDataFeedConnected, 0, 0), 0);
  EXPECT_EQ(sent_.size(), sent);
  EXPECT_EQ(list().GetItemCount(), 3);

  // The font: both lists take the new size.
  const int before = FontHeight(list());
  // The live list is on the tab that is not in front now, and must take the new size as well.
  pane_->SendMessage(WM_PANE_SETFONT, 200, 0);
  EXPECT_GT(FontHeight(list()), before);
  EXPECT_EQ(FontHeight(live()), FontHeight(list()));

  // The language: both titles, both lists' headings and the history's labels.
  SwitchLanguage(2);
  pane_->SendMessage(WM_PANE_SETLANG, 2, 0);
  EXPECT_THAT(Labels(), ::testing::ElementsAre(CString(u"做市统计"), CString(u"做市统计历史")));
  EXPECT_EQ(list().GetColumnHeading(3), CString(u"时段"));
  EXPECT_EQ(live().GetColumnHeading(3), CString(u"今日时间"));
  CString label;
  history().GetDlgItem(7096)->GetWindowText(label);
  EXPECT_EQ(label, CString(u"订单日期从:"));
  history().GetDlgItem(CMMStatsHistoryPane::kRequest)->GetWindowText(label);
  EXPECT_EQ(label, CString(u"查询"));
  EXPECT_EQ(list().GetItemCount(), 3);
  EXPECT_EQ(Sent<CAPI_market_making_exchangereq_list>().size(), 1u) << "never asked for again";
}

TEST_F(MMStatsTabPaneTest, RequestSendsItsFieldsAndRestsTenSecondsAndALateAnswerIsShown) {
  // Created before the press, so that the rest is timed by this clock.
  base::VirtualTimeForTesting time;
  // Both pickers carry a time of day, 15:00 and 09:00, which must not show in the request: only
  // 2024-03-01 and 2024-03-31 are sent.
  history().GetDateFromForTesting().SetTime(COleDateTime(2024, 3, 1, 15, 0, 0));
  history().GetDateToForTesting().SetTime(COleDateTime(2024, 3, 31, 9, 0, 0));
  PressRequest();
  ASSERT_EQ(HistoryRequests().size(), 1u);
  const tagMM_EXCHREQ_HISTORY_LIST& empty = HistoryRequests().back()->GetData();
  EXPECT_STREQ(empty.AccountID, "") << "sent as they are";
  EXPECT_STREQ(empty.Symbol, "");
  EXPECT_STREQ(empty.OrderDateFrom, "2024-03-01");
  EXPECT_STREQ(empty.OrderDateTo, "2024-03-31");
  EXPECT_FALSE(RequestEnabled());
  for (int second = 1; second < 10; ++second) {
    time.Advance(base::TimeDelta::FromSeconds(1));
    win32::PumpUntilIdleForTesting();
    EXPECT_FALSE(RequestEnabled()) << second;
  }
  time.Advance(base::TimeDelta::FromSeconds(1));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(RequestEnabled());
  // 90061 is 86400 + 3661: the full day is dropped and 3661 leaves 01 hr 01 min 01 sec.
  AnswerHistory(HistoryRequests().back(), {{"MM1", "20240305143000", "Day", "FUTA4", 90061}});
  ASSERT_EQ(list().GetItemCount(), 1) << "an answer after the rest is still shown";
  EXPECT_EQ(list().GetItemText(0, 2), CString(u"20240305143000")) << "the date as received";
  EXPECT_EQ(list().GetItemText(0, 5), CString(u"01 hr 01 min 01 sec "));

  history().GetDlgItem(CMMStatsHistoryPane::kAccount)->SetWindowText(u"MM1");
  history().GetDlgItem(CMMStatsHistoryPane::kSymbol)->SetWindowText(u"FUTA4");
  PressRequest();
  ASSERT_EQ(HistoryRequests().size(), 2u);
  EXPECT_STREQ(HistoryRequests().back()->GetData().AccountID, "MM1");
  EXPECT_STREQ(HistoryRequests().back()->GetData().Symbol, "FUTA4");
}

TEST_F(MMStatsTabPaneTest, OnlyTheLastRequestsAnswerIsShownAnErrorKeepsTheRowsAndAnEmptyOneEmptiesThem) {
  base::VirtualTimeForTesting time;
  LoadThree();
  // No rest is needed before this press: the answer in LoadThree has already enabled REQUEST
  // again. This request stays unanswered, so the full ten seconds pass before the next one.
  PressRequest();
  RestTenSeconds(time);
  ASSERT_TRUE(RequestEnabled());
  PressRequest();
  const auto sent = HistoryRequests();
  ASSERT_EQ(sent.size(), 3u);
  // The newest request is answered first. The older answer then has two rows, so if it were taken
  // the list would show MM4 and MM5 in place of MM3.
  AnswerHistory(sent[2], {{"MM3", "20240305143000", "Day", "FUTA4", 1}});
  AnswerHistory(sent[1], {{"MM4", "20240305143000", "Day", "FUTA4", 1}, {"MM5", "", "Day", "FUTA4", 1}});
  EXPECT_EQ(Column(1), std::vector<std::u16string>{u"MM3"}) << "the older answer that came last is dropped";

  RestTenSeconds(time);
  PressRequest();
  auto* error = new error_rsp;
  error->ErrNo = 19040;
  HistoryRequests().back()->SetRspErrorPtr(error);
  order_query_testing::DeliverReply(HistoryRequests().back());
  order_query_testing::SettleGrid();
  EXPECT_EQ(Column(1), std::vector<std::u16string>{u"MM3"}) << "the list keeps its rows";
  // Unlike a good answer, an error does not cut the rest short.
  EXPECT_FALSE(RequestEnabled()) << "until the rest is over";
  RestTenSeconds(time);
  PressRequest();
  AnswerHistory(HistoryRequests().back(), {});
  EXPECT_EQ(list().GetItemCount(), 0);
  // With no rows the text is still the title line and the heading line, each ended by CR LF.
  EXPECT_EQ(history().MakeCsvText(),
            CString(u"MM Stats History\r\nAccount ID,Order Date,Session,Symbol,Total Second\r\n"));
}

TEST_F(MMStatsTabPaneTest, AnOverLongAccountOrSymbolIsRefusedWithAMessage) {
  struct Case {
    int account_chars, symbol_chars;
    bool sent;
  };
  // 30 characters of account and 49 of symbol still go out; one more of either is refused. The
  // accepted case comes last because it starts the rest, which would leave REQUEST disabled for a
  // case after it.
  const Case cases[] = {{31, 1, false}, {1, 50, false}, {30, 49, true}};
  for (const Case& test : cases) {
    history().GetDlgItem(CMMStatsHistoryPane::kAccount)->SetWindowText(CString(u'A', test.account_chars).GetString());
    history().GetDlgItem(CMMStatsHistoryPane::kSymbol)->SetWindowText(CString(u'S', test.symbol_chars).GetString());
    std::vector<std::u16string> boxes;
    const size_t before = HistoryRequests().size();
    {
      // Answers the message box at once, as it would otherwise hold up the click; other kinds of
      // dialog are answered but not recorded. The responder ends with the block, before the
      // checks.
      ScopedModalResponder responder([&boxes](const ModalRequest& request) {
        if (request.kind == ModalKind::kMessageBox) boxes.push_back(request.text);
        return ModalReply::End(IDOK);
      });
      PressRequest();
    }
    EXPECT_EQ(HistoryRequests().size(), before + (test.sent ? 1 : 0)) << test.account_chars << " " << test.symbol_chars;
    EXPECT_EQ(boxes, test.sent ? std::vector<std::u16string>{}
                               : std::vector<std::u16string>{u"A text is too long for its field"});
    // A refusal starts no rest, so the button can be pressed again at once.
    EXPECT_EQ(RequestEnabled(), !test.sent);
  }
}

TEST_F(MMStatsTabPaneTest, AFileThatCannotBeCreatedIsToldAndThePaneStays) {
  LoadThree();
  testsupport::RefusedExportForTesting refused(CMMStatsHistoryPane::kExportCommand);
  CRect cell;
  ASSERT_TRUE(list().GetCellRect(0, 1, LVIR_BOUNDS, cell));
  win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(refused.ToldOnce());
  EXPECT_EQ(list().GetItemCount(), 3);
}

TEST_F(MMStatsTabPaneTest, TheCsvDropsTheCellsCommasKeepsTheHeadingsAndReplacesALongerFile) {
  LoadThree();
  {
    // Longer than the CSV, so an export that wrote over the file without cutting it would leave x
    // characters at the end. The block closes the stream before the export opens the file.
    std::ofstream old(folder_ + ".csv", std::ios::binary);
    old << std::string(5000, 'x');
  }
  // A comma in a heading stays, while the cell Day, T comes out as Day T; the heading line thus
  // has one comma more than a row.
  list().SetColumnHeading(3, u"Session, Part");
  const std::string csv = ExportCsv();
  std::istringstream lines(csv);
  std::string title, heading;
  std::getline(lines, title);
  std::getline(lines, heading);
  EXPECT_EQ(title, "MM Stats History\r");
  EXPECT_EQ(heading, "Account ID,Order Date,Session, Part,Symbol,Total Second\r");
  EXPECT_NE(csv.find("MM1,20240305143000,Day T,FUTA4,01 hr 02 min 05 sec \r\n"), std::string::npos) << csv;
  EXPECT_EQ(csv.find('x'), std::string::npos) << "nothing of the old file stays";
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5);
}

TEST_F(MMStatsTabPaneTest, NoMenuBesideTheRowsAndShortHeadingStrings) {
  EXPECT_EQ(testsupport::MenusBesideTheRows(list().GetSafeHwnd()), 0) << "no menu beside the rows";

  // The headings' text of the language library, as a table: what each column shows.
  testsupport::ExpectHeadingsOfTexts(
      list(),
      {
          {u"A|D||S", {u"A", u"D", u"S", u"", u"Total Second"}},
          {u"A", {u"A", u"", u"Session", u"Symbol", u"Total Second"}},
          {u"", {u"Account ID", u"Order Date", u"Session", u"Symbol", u"Total Second"}},
      },
      [&](const char16_t* text) {
        const char16_t* defaults[] = {u"Account ID", u"Order Date", u"Session", u"Symbol", u"Total Second"};
        for (int column = 1; column <= 5; ++column) {
          // Each text starts from the defaults again, since columns it does not reach keep their
          // heading and would otherwise show the case before.
          list().SetColumnHeading(column, defaults[column - 1]);
        }
        // Empty tokens are skipped, so A|D||S fills columns 1 to 3. The first column past the last
        // token is emptied, here column 4, and column 5 keeps Total Second. An empty text has no
        // token and changes nothing.
        order_query::ApplyHeadingText(list(), text, 5);
      });
}

TEST_F(MMStatsTabPaneTest, UndatedRowsPassTheDateFilterAndSortFirst) {
  LoadThree();
  // Ascending by the order date: the undated row first.
  list().DoSortColumn({{2, true}});
  order_query_testing::SettleGrid();
  EXPECT_EQ(Column(2), (std::vector<std::u16string>{u"", u"20240304091500", u"20240305143000"}));
  // Only the 5th of March and later: the undated row stays.
  CGridHeaderTraitDateTimeExTaskCreator<CMMStatsHistoryItem> creator(
      [](boost::shared_ptr<CMMStatsHistoryItem> row) { return row ? row->GetOrderDateTime() : COleDateTime(); });
  // The limit is midnight on 5 March: the row of 4 March 09:15 goes, the one of 5 March 14:30
  // stays, and an empty date is not treated as an early one.
  creator.AfterDateTimeChange(&list(), 2, COleDateTime(2024, 3, 5, 0, 0, 0));
  order_query_testing::SettleGrid();
  EXPECT_EQ(Column(2), (std::vector<std::u16string>{u"", u"20240305143000"}));
}

TEST_F(MMStatsTabPaneTest, PicturesOfBothTabs) {
  LoadThree();
  CMMStatsMode::Pairs pairs{{"MM1", "FUTA4"}, {"MM2", "FUTB4"}};
  pane_->GetListPane()->GetModelForTesting().RegisterStatisticsPushes(pairs);
  // The items go straight into the model instead of through a broadcast, and the timer message
  // after the loop brings them into the list.
  for (const auto& [account, symbol] : pairs) {
    CMMStatsItem item;
    testsupport::PutText(item.AccountID, account.c_str());
    testsupport::PutText(item.Symbol, symbol.c_str());
    item.TotalSecond = 3725;
    pane_->GetListPane()->GetModelForTesting().ApplyStatistics(item);
  }
  pane_->GetListPane()->SendMessage(WM_TIMER, CMMStatsPane::kRefreshTimer, 0);
  for (int language : {0, 2}) {
    SwitchLanguage(language);
    pane_->SendMessage(WM_PANE_SETLANG, static_cast<WPARAM>(language), 0);
    for (int tab : {0, 1}) {
      // The tab is made active first, so that its list is the one in front when it is fitted,
      // drawn into the picture and measured.
      pane_->GetTabCtrl().SetActiveTab(tab);
      CMultipurposeGridListCtrl& shown = tab == 0 ? live() : list();
      shown.FitAllColumns(TRUE);
      win32::PumpUntilIdleForTesting();
      order_query_testing::WritePicture(
          frame_->GetSafeHwnd(),
          std::string(tab == 0 ? "mm_tabs_live" : "mm_tabs_history") + (language == 0 ? "_en" : "_zh_CN"));
      const auto image = win32::RenderWindowToImageForTesting(shown.GetSafeHwnd());
      CRect client;
      shown.GetClientRect(&client);
      EXPECT_GT(testsupport::InkInForTesting(image, client), 300) << language << " " << tab;
    }
  }
}

}  // namespace
}  // namespace mm_stats_tab_pane_test
