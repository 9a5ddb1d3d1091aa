// The EAS index pane, signed on to the test broker: the index classes it asks for and
// subscribes with their decimals, the texts of the values a push brings ("AO", empty, zero,
// negative, four decimals), rows kept for the pane's lifetime, the later of two pushes, one
// refresh a second under a stream, a header filter, replies naming no class, a close while
// the class list is still on its way, the broker's own pushes, the languages, and PNGs in
// English and simplified Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/win_app.h"
#include "quote_test_support.h"
#include "quote_view_test_support.h"
#include "quoteboard/eas_index_pane.h"
#include "quoteboard/eas_tab_dock_pane.h"
#include "testbroker/reply_document.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_push_records.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "torviapi/requests/symbol_setting_requests.h"
#include "ui/grid/filters/grid_type_filter.h"
#include "ui/grid/type_filter_task_creator.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace {

using namespace quote_test;

constexpr UINT kHostId = 44864;
// The seed's index classes, in its order.
const std::vector<std::string> kIndexClasses = {"HSI", "HHI", "MHI", "NQ", "FB"};

std::string Utf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

struct Push {
  std::string symbol;
  double eas = 0;
  bool at_open = false;
};

boost::shared_ptr<BasePushRespond> EasOf(const Push& push) {
  auto record = boost::make_shared<tagSYMBOL_PRICEINFO_EAS_RSP>();
  PutText(record->BroadcastSymbol, push.symbol);
  record->Action = 1;
  record->EAS = push.eas;
  record->AOFlags = push.at_open ? 1 : 0;
  return record;
}

class EasIndexPaneTest : public QuoteTabTest {
 protected:
  void SetUp() override {
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    SignOn("A1", options);
    if (HasFatalFailure()) return;
    app_.m_pszAppName = u"EasIndexTests";
    app_.SetRegistryKey(u"QuoteBoardTests");
    app_.m_bSaveState = FALSE;
    frame_ = new DockingFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->LoadFrame(0));
    frame_->SetWindowPos(nullptr, 0, 0, 420, 320, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    ClosePanes();
    app_.m_pMainWnd = nullptr;
    if (frame_ != nullptr && ::IsWindow(frame_->m_hWnd)) frame_->DestroyWindow();
    frame_ = nullptr;
    module_.reset();
  }

  // The host as the main frame makes it for 44864, docked.
  CEASTabDockPane* OpenHost() {
    const UINT id = kHostId + static_cast<UINT>(hosts_.size());
    auto* host = new CEASTabDockPane;
    EXPECT_TRUE(host->Create(u"EAS", frame_, CRect(0, 0, 380, 260), TRUE, id,
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOATING,
                             AFX_CBRS_REGULAR_TABS, AFX_CBRS_FLOAT | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE));
    host->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(host);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    hosts_.push_back(host);
    return host;
  }
  // Opens the host and waits for the broker's class list to be subscribed.
  void OpenAndSubscribe() {
    host_pane_ = OpenHost();
    ASSERT_NE(host_pane_->GetPane(), nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pane().GetClassCodes() == kIndexClasses; }))
        << ::testing::PrintToString(pane().GetClassCodes());
  }
  // As the host closes it: the queued pushes, requests and subscriptions go first.
  void Close(CEASTabDockPane* host) {
    std::vector<void*> visitors;
    host->GetVistors(visitors);
    SafeCloseForTesting(visitors, [host] { host->DestroyWindow(); });
    hosts_.erase(std::remove(hosts_.begin(), hosts_.end(), host), hosts_.end());
  }
  void ClosePanes() {
    while (!hosts_.empty()) Close(hosts_.back());
    host_pane_ = nullptr;
  }

  CEASIndexPane& pane() { return *host_pane_->GetPane(); }
  CMultipurposeGridListCtrl& grid() { return pane().GetGrid(); }
  // A push on the DATA_FEED thread's behalf, its closure run as the UI thread would.
  void Deliver(const Push& push) {
    boost::function<void()> closure;
    pane().GetStats().OnEASPush(EasOf(push), &closure);
    ASSERT_TRUE(closure);
    closure();
  }
  // The refresh timer's turn.
  void Refresh() { pane().SendMessage(WM_TIMER, CEASIndexPane::kRefreshTimer); }
  // The grid's rows, "index|EAS", sorted.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 0; row < grid().GetItemCount(); ++row) {
      rows.push_back(Narrow(grid().GetItemText(row, 1)) + "|" + Narrow(grid().GetItemText(row, 2)));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  std::string RowOf(const std::string& symbol) {
    for (const std::string& row : Rows()) {
      if (row.compare(0, symbol.size() + 1, symbol + "|") == 0) return row;
    }
    return "<none>";
  }
  static int FontSize() { return static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()); }
  int Registrations() { return Sent("SYMBOL_PRICEINFO_EAS", "Action=\"1\""); }
  // The class list requests sent, which carry no attributes.
  int ListRequests() const {
    const std::string text = log_.Text();
    int count = 0;
    for (std::size_t at = text.find(" <- "); at != std::string::npos; at = text.find(" <- ", at + 1)) {
      const std::size_t end = text.find("\n[", at);
      count += text.substr(at, end == std::string::npos ? std::string::npos : end - at)
                   .find("<SYMBOLCLASS_EAS_LISTALLINDEX") != std::string::npos;
    }
    return count;
  }
  bool WaitForListRequests(int count) const {
    return testsupport::PumpUntil([&] { return ListRequests() >= count; });
  }

  CWinAppEx app_;
  DockingFrame* frame_ = nullptr;
  CEASTabDockPane* host_pane_ = nullptr;
  std::vector<CEASTabDockPane*> hosts_;
};

TEST_F(EasIndexPaneTest, TheBrokersIndexClassesAreSubscribedWithTheirDecimals) {
  OpenAndSubscribe();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(1, ListRequests()) << "asked once, without attributes";
  for (const std::string& code : kIndexClasses) {
    EXPECT_TRUE(WaitForSent(1, "SYMBOL_PRICEINFO_EAS", "Symbol=\"" + code + "\"")) << code;
  }
  // The class's premium decimals and two more; an unknown class and a class-less push get 0.
  EXPECT_EQ(2, pane().GetStats().GetDecimals("HSI"));
  EXPECT_EQ(4, pane().GetStats().GetDecimals("NQ"));
  EXPECT_EQ(0, pane().GetStats().GetDecimals("XYZ"));
  EXPECT_TRUE(Rows().empty()) << "no row before a push";
  EXPECT_FALSE(pane().IsRefreshPending());
}

// What the EAS cell shows for a push, after the refresh that follows it.
TEST_F(EasIndexPaneTest, EachPushShowsItsValueAndEveryRowStays) {
  OpenAndSubscribe();
  ASSERT_FALSE(HasFatalFailure());
  const struct {
    const char* name;
    Push push;
    const char* row;
  } cases[] = {
      {"at open, whatever the value", {"HSI", 16500, true}, "HSI|AO"},
      {"an empty value", {"HHI", DBL_MAX, false}, "HHI|"},
      {"zero", {"MHI", 0, false}, "MHI|"},
      {"negative", {"FB", -12.5, false}, "FB|"},
      {"four decimals for a class of two", {"NQ", 23456.7, false}, "NQ|23456.7000"},
      {"two decimals, no grouping", {"HSI", 1234567.891, false}, "HSI|1234567.89"},
      {"a symbol of no class: no decimals", {"XYZ", 41.2, false}, "XYZ|41"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Deliver(c.push);
    EXPECT_TRUE(pane().IsRefreshPending());
    Refresh();
    EXPECT_FALSE(pane().IsRefreshPending());
    EXPECT_EQ(c.row, RowOf(c.push.symbol));
  }
  // Every symbol pushed stays listed with its last value, without a further push.
  Refresh();
  EXPECT_EQ((std::vector<std::string>{"FB|", "HHI|", "HSI|1234567.89", "MHI|", "NQ|23456.7000", "XYZ|41"}), Rows());
  EXPECT_EQ(6u, pane().GetStats().GetStoredCount());
}

TEST_F(EasIndexPaneTest, PushesWithinTheSecondShowOnlyTheLaterOneAtTheNextRefresh) {
  OpenAndSubscribe();
  ASSERT_FALSE(HasFatalFailure());
  Deliver({"HSI", 16500});
  Refresh();
  ASSERT_EQ("HSI|16500.00", RowOf("HSI"));
  // A stream: the list waits for its timer, however many values come.
  for (int step = 1; step <= 50; ++step) {
    Deliver({"HSI", 16500.0 + step});
    Deliver({"NQ", 100.0 + step});
    ASSERT_TRUE(pane().IsRefreshPending());
    ASSERT_EQ("HSI|16500.00", RowOf("HSI")) << "nothing shows before the refresh";
  }
  // The real timer fires once, and shows the last values.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !pane().IsRefreshPending(); }));
  EXPECT_EQ((std::vector<std::string>{"HSI|16550.00", "NQ|150.0000"}), Rows());
  // Another timer's turn does nothing.
  Deliver({"HSI", 1});
  pane().SendMessage(WM_TIMER, CEASIndexPane::kRefreshTimer + 1);
  EXPECT_TRUE(pane().IsRefreshPending());
  EXPECT_EQ("HSI|16550.00", RowOf("HSI"));
}

TEST_F(EasIndexPaneTest, AHeaderFilterCountsOnlyThePassingRowsAndTheStoreKeepsTheOthers) {
  OpenAndSubscribe();
  ASSERT_FALSE(HasFatalFailure());
  for (const Push& push : {Push{"HSI", 1}, Push{"HHI", 2}, Push{"NQ", 3}}) Deliver(push);
  Refresh();
  ASSERT_EQ(3, grid().GetItemCount());
  // The column's value list as its popup fills it, then HSI alone left checked.
  const auto filter = boost::dynamic_pointer_cast<CGridTypeFilter>(grid().GetFilter(CEASIndexListMode::kIndexColumn));
  ASSERT_TRUE(filter);
  filter->SetTypes({CString(u"HHI"), CString(u"HSI"), CString(u"NQ")});
  for (int unchecked : {0, 2}) {
    CTypeFilterTaskCreator().CreateTypeChangeTask(&grid(), CEASIndexListMode::kIndexColumn, unchecked, 0);
  }
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ((std::vector<std::string>{"HSI|1.00"}), Rows());
  // A later rebuild keeps the filter; the store keeps every symbol.
  Deliver({"HHI", 5});
  Refresh();
  EXPECT_EQ((std::vector<std::string>{"HSI|1.00"}), Rows());
  EXPECT_EQ(3u, pane().GetStats().GetStoredCount());
}

// Replies that name no class leave the pane empty: no closure for the UI thread.
TEST_F(EasIndexPaneTest, AnErrorAMissingRecordOrNoClassGivesNothingToDo) {
  OpenAndSubscribe();
  ASSERT_FALSE(HasFatalFailure());
  const struct {
    const char* name;
    bool error;
    bool record;
  } cases[] = {{"an error", true, false}, {"no record", false, false}, {"no class", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto handle = CAPI_symbolclass_eas_listallindex::CreateInstance();
    if (c.error) handle->SetRspErrorPtr(new error_rsp);
    if (c.record) handle->SetAPIStructPtr(new tagSYMBOLCLASS_EAS_LISTALLINDEX_RSP);
    boost::function<void()> closure;
    pane().OnIndexListReply(handle, &closure);
    EXPECT_FALSE(closure);
  }
  EXPECT_EQ(kIndexClasses, pane().GetClassCodes());
}

TEST_F(EasIndexPaneTest, AFailedClassListLeavesAnotherPaneEmptyAndUnsubscribed) {
  EXPECT_EQ("fail-next-answer: the next SYMBOLCLASS_EAS_LISTALLINDEX is answered with error 9001",
            broker_.server().RunControlLine("fail-next-answer SYMBOLCLASS_EAS_LISTALLINDEX 9001"));
  CEASTabDockPane* failed = OpenHost();
  ASSERT_TRUE(WaitForListRequests(1));
  // The second pane's answer comes after the first one's error.
  OpenAndSubscribe();
  ASSERT_FALSE(HasFatalFailure());
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(failed->GetPane()->GetClassCodes().empty());
  EXPECT_EQ(0u, failed->GetPane()->GetStats().GetStoredCount());
  EXPECT_EQ(0, failed->GetPane()->GetGrid().GetItemCount());
  EXPECT_TRUE(WaitForSent(static_cast<int>(kIndexClasses.size()), "SYMBOL_PRICEINFO_EAS", "Action=\"1\""));
  EXPECT_EQ(static_cast<int>(kIndexClasses.size()), Registrations()) << "only the second pane subscribed";
}

TEST_F(EasIndexPaneTest, APaneClosedWithItsClassListPendingIsNeverReached) {
  ASSERT_EQ("hold-answers: the answers are held of SYMBOLCLASS_EAS_LISTALLINDEX",
            broker_.server().RunControlLine("hold-answers SYMBOLCLASS_EAS_LISTALLINDEX"));
  CEASTabDockPane* host = OpenHost();
  ASSERT_TRUE(WaitForListRequests(1));
  Close(host);
  broker_.server().RunControlLine("hold-answers off");
  // The answer arrives for nobody; a pane opened now gets its own.
  OpenAndSubscribe();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(2, ListRequests());
  EXPECT_TRUE(WaitForSent(static_cast<int>(kIndexClasses.size()), "SYMBOL_PRICEINFO_EAS", "Action=\"1\""));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(static_cast<int>(kIndexClasses.size()), Registrations()) << "only the open pane subscribed";
}

// The broker's switchboard pushes through the real data-feed session.
TEST_F(EasIndexPaneTest, TheSwitchboardsPushesReachTheList) {
  OpenAndSubscribe();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(WaitForSent(static_cast<int>(kIndexClasses.size()), "SYMBOL_PRICEINFO_EAS", "Action=\"1\""));
  const struct {
    const char* symbol;
    const char* eas;
    const char* row;
  } pushes[] = {{"HSI", "AO", "HSI|AO"}, {"HHI", "", "HHI|"}, {"NQ", "23456.7", "NQ|23456.7000"}};
  for (const auto& push : pushes) {
    testbroker::AnswerElement eas("ANSWER", "SYMBOL_PRICEINFO_EAS");
    eas.Set("BroadcastSymbol", push.symbol).Set("Action", 1).Set("EAS", push.eas);
    ASSERT_EQ(1, broker_.server().Push(testbroker::BrokerPort::kDataFeed,
                                       testbroker::PushTarget::Login(testsupport::kTrader), eas));
  }
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    return Rows() == std::vector<std::string>{"HHI|", "HSI|AO", "NQ|23456.7000"};
  })) << ::testing::PrintToString(Rows());
}

TEST_F(EasIndexPaneTest, TheLanguageAndFontReachTheTabAndTheHeadings) {
  OpenAndSubscribe();
  ASSERT_FALSE(HasFatalFailure());
  const struct {
    int language;
    const char* index;
    const char* tab;
  } cases[] = {{2, "\xe6\x8c\x87\xe6\x95\xb0", "EAS \xe6\x8c\x87\xe6\x95\xb0"}, {0, "Index", "EAS Index"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    UiLanguage ui(c.language);
    host_pane_->SetLang(c.language);
    EXPECT_EQ(c.index, Utf8(grid().GetColumnHeading(CEASIndexListMode::kIndexColumn)));
    EXPECT_EQ("EAS", Utf8(grid().GetColumnHeading(CEASIndexListMode::kEASColumn)));
    host_pane_->SetFont(FontSize());
    CString label;
    ASSERT_TRUE(host_pane_->GetTabCtrl().GetTabLabel(0, label));
    EXPECT_EQ(c.tab, Utf8(label));
  }
}

TEST_F(EasIndexPaneTest, PicturesInEnglishAndSimplifiedChinese) {
  OpenAndSubscribe();
  ASSERT_FALSE(HasFatalFailure());
  for (int language : {0, 2}) {
    UiLanguage ui(language);
    host_pane_->SetLang(language);
    host_pane_->SetFont(FontSize());
    for (const Push& push :
         {Push{"HSI", 16500, true}, Push{"HHI", 5812.5}, Push{"MHI", 16498.25}, Push{"NQ", 23456.7}, Push{"FB", 0}}) {
      Deliver(push);
    }
    Refresh();
    grid().FitAllColumns(TRUE);
    WritePng(host_pane_->m_hWnd, language == 0 ? "eas_index_en" : "eas_index_zh_CN");
    // Each row's index and value are drawn, and FB's empty value leaves its cell blank.
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(grid().GetSafeHwnd());
    for (int row = 0; row < grid().GetItemCount(); ++row) {
      const bool blank = Narrow(grid().GetItemText(row, CEASIndexListMode::kEASColumn)).empty();
      for (int column : {CEASIndexListMode::kIndexColumn, CEASIndexListMode::kEASColumn}) {
        CRect cell;
        ASSERT_TRUE(grid().GetSubItemRect(row, column, LVIR_LABEL, cell));
        cell.DeflateRect(2, 2);
        const int ink = testsupport::InkInForTesting(image, cell);
        if (column == CEASIndexListMode::kEASColumn && blank) {
          EXPECT_EQ(0, ink) << row;
        } else {
          EXPECT_GT(ink, 0) << row << " " << column;
        }
      }
    }
  }
}

}  // namespace
