// The account executives' split tab pane, made by its run-time class in a test frame, over
// the test delegate's threads and recording broadcasts: its two tabs with their titles,
// language and font changes, the reconnect; and its history tab: REQUEST with its ten-second
// rest on virtual time, stale and late answers, the over-long requester, the CSV file, the
// menu beside the rows and the headings; and the pictures of both tabs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "child_order/ae_split_order_tab_pane.h"
#include "child_order/split_order_approval_pane.h"
#include "child_order/split_order_approval_request.h"
#include "child_order/split_order_history_pane.h"
#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "split_test_support.h"
// The push records first: the recording broadcasts delete them.
#include "testsupport/ink_for_testing.h"
#include "testsupport/list_menus_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "testsupport/refused_export_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/panes/pane_messages.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"

namespace {

using split_test::Put;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// List columns count from 0, and the CSV text begins at list column 1, the status. List column n
// is therefore field n of a CSV line, and column 20 is the last of its 20 fields.
constexpr UINT kTabPaneId = 0x2B;
constexpr int kRequestButton = 11238;
constexpr int kRequestByEdit = 11242;
constexpr int kDateTimeColumn = 17;
constexpr int kAppRejDateTimeColumn = 20;

class TabFrame : public CFrameWndEx {
 protected:
  // A -1 from the base class is passed on, so a frame that failed to build never reaches docking.
  // Docking has to be enabled here, before SetUp hands the pane to DockPane.
  int OnCreate(LPCREATESTRUCT create) {
    if (CFrameWndEx::OnCreate(create) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

// OnCreate is reached through this map alone; without the entry the base class would handle
// WM_CREATE and the frame would not enable docking.
BEGIN_MESSAGE_MAP(TabFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

SplitFillItem Handled(const char* order, int status, const char* requested, const char* handled) {
  // Builds one split row as the server sends it. Times are fourteen digits, so "20240315093000" is
  // shown as 2024-03-15 with 09:30. Status 1 reads Approved in the history list; the waiting rows
  // use status 3 with an empty handling time.
  SplitFillItem item;
  Put(item.FromOrderNo, order);
  Put(item.FromTradeNo, "T-1");
  Put(item.FromAccountID, "B1");
  // The comma is there for the CSV test, which expects this cell to be written as "Beta Ltd".
  Put(item.FromAccountName, "Beta, Ltd");
  Put(item.ToAccountID, "AB01");
  Put(item.Symbol, "HSIH4");
  Put(item.RequestBy, "AE01");
  Put(item.RequestDateTime, requested);
  Put(item.AppRejBy, "AE02");
  Put(item.AppRejDateTime, handled);
  Put(item.HandlingAE, "AE01");
  item.SplitSeqNo = 1;
  item.SplitStatus = status;
  item.FromDealNo = 57;
  item.FillPrice = 23456;
  item.FillQty = 5;
  item.SplitQty = 2;
  item.SplitSide = 1;
  return item;
}

class SplitTabPaneTest : public kit_testing::UiTest {
 protected:
  // The order matters: registry file and delegate first, then the grid thread, then the frame, and
  // the pane last. Both senders are replaced before the pane's Create, because the approval tab
  // asks for its waiting list during set-up without any click, and that request has to land in
  // sent_.
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // A path prefix and not a directory: ".reg" and ".csv" are appended to it. The process id and
    // the test's name keep tests that run at the same time out of each other's files.
    folder_ = testing::TempDir() + "split_tabs_" + std::to_string(getpid()) + "_" + test->name();
    registry_ = folder_ + ".reg";
    win32::SetRegistryFileForTesting(registry_);
    app_.m_pszAppName = u"SplitTests";
    app_.SetRegistryKey(u"SplitTests");
    // Keeps MFC from saving the frame's docking layout, so one run's layout cannot shape the next.
    app_.m_bSaveState = FALSE;
    delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
    delegate_->set_api_objects(wire_.api(), nullptr, nullptr);
    WidgetModule::SetMainHWND(main_.GetSafeHwnd());
    // The task manager is shared by the whole process, so work left by an earlier test is dropped
    // before this test's thread starts to take from it.
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
    ASSERT_TRUE(grid_thread_->Start());
    frame_ = new TabFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(nullptr, u"Split tabs"));
    frame_->SetWindowPos(nullptr, 0, 0, 1200, 380, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    // CreateObject answers a plain CObject pointer, hence the cast, which gives null if the class
    // made is not the tab pane.
    CObject* made = RUNTIME_CLASS(AESpiltOrderTabPane)->CreateObject();
    pane_ = dynamic_cast<AESpiltOrderTabPane*>(made);
    ASSERT_NE(pane_, nullptr);
    pane_->GetApprovalPane()->GetRequestForTesting().SetSenderForTesting(sent_.Sender());
    history().GetRequestForTesting().SetSenderForTesting(sent_.Sender());
    ASSERT_TRUE(pane_->Create(u"Split orders", frame_, CRect(0, 0, 1150, 300), TRUE, kTabPaneId,
                              WS_CHILD | WS_VISIBLE | CBRS_BOTTOM));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane_);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
  }

  // Takes things down in the reverse of their need: queued grid work runs while the lists still
  // have windows, then the frame and its pane go, and after them the thread and the delegate that
  // served them.
  void TearDown() override {
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    delegate_->FlushRoad();
    Settle();
    // The pane deletes itself once its window is gone; the frame takes it along.
    frame_->DestroyWindow();
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_.reset();
    WidgetModule::SetMainHWND(nullptr);
    delegate_.reset();
    app_.m_pMainWnd = nullptr;
    win32::SetRegistryFileForTesting("");
    std::remove(registry_.c_str());
    std::remove((folder_ + ".csv").c_str());
    kit_testing::UiTest::TearDown();
    // The language lives in process-wide singletons, so a test that switched to 2 would leave
    // Chinese texts to the next one; 0 is English.
    SwitchLanguage(0);
  }

  // Changes the stored setting and the loaded texts, but tells no window. A test has to send
  // WM_PANE_SETLANG afterwards for the pane to take the new texts.
  static void SwitchLanguage(int language) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
  }

  SplitOrderAppHistroy& history() { return *pane_->GetHistoryPane(); }
  CMultipurposeGridListCtrl& list() { return history().GetList(); }
  CMultipurposeGridListCtrl& approvals() { return pane_->GetApprovalPane()->GetListForTesting(); }
  bool RequestEnabled() { return history().GetDlgItem(kRequestButton)->IsWindowEnabled() != FALSE; }

  // Until the GRID queue ran what was queued and the window took its rows.
  void Settle() { split_test::SettleGrid(); }

  // The history tab is made active first, so that its button is on show when the click comes. A
  // press sends nothing when the requester is refused, so callers check HistoryRequests rather
  // than assume a new entry.
  void PressRequest() {
    pane_->GetTabCtrl().SetActiveTab(1);
    win32::ClickForTesting(history().GetDlgItem(kRequestButton)->GetSafeHwnd(), CPoint(5, 5));
    win32::PumpUntilIdleForTesting();
  }

  // REQUEST's rest, a tick of its timer a second.
  static void RestTenSeconds(base::VirtualTimeForTesting& time) {
    // The pump belongs inside the loop: each second's timer message is handled before the clock
    // moves on, as it would be in real time. The caller's virtual clock must exist before REQUEST
    // is pressed.
    for (int second = 0; second < 10; ++second) {
      time.Advance(base::TimeDelta::FromSeconds(1));
      win32::PumpUntilIdleForTesting();
    }
  }

  // The history requests sent so far, in order.
  std::vector<boost::shared_ptr<CAPITrait>> HistoryRequests() {
    // sent_ holds the requests of both tabs, mixed in the order of sending. As gives null for a
    // handle of another type, which serves as the filter. The result shares the handles, so a test
    // can keep an older one and answer it late.
    std::vector<boost::shared_ptr<CAPITrait>> found;
    for (int i = 0; i < sent_.count(); ++i) {
      if (sent_.As<CAPI_split_order_history_list>(i)) found.push_back(sent_.at(i));
    }
    return found;
  }
  int WaitingListRequests() {
    // Counts whatever is not a history request, which is right as long as the approval tab sends
    // nothing but its list request. With one list request and two history requests caught, the
    // result is 1.
    int count = 0;
    for (int i = 0; i < sent_.count(); ++i) count += sent_.As<CAPI_split_order_history_list>(i) ? 0 : 1;
    return count;
  }

  // Takes the handle as a parameter so that tests can answer in another order than the requests
  // were sent. An empty vector makes a valid reply with TotalItem 0, which is not the same as an
  // error. Settle comes last because the rows reach the list through the GRID queue, and a count
  // read earlier could miss them.
  void AnswerHistory(const boost::shared_ptr<CAPITrait>& handle, const std::vector<SplitFillItem>& items) {
    auto* reply = new tagSPLIT_ORDER_HISTORY_LIST_RSP;
    reply->TotalItem = static_cast<int>(items.size());
    reply->Items = split_test::MakeItems<SplitFillItem>(reply->TotalItem);
    for (size_t i = 0; i < items.size(); ++i) reply->Items[i] = items[i];
    split_test::Answer(handle, reply);
    Settle();
  }

  // Must be the test's first press of REQUEST, since it expects exactly one history request. A
  // failed ASSERT leaves only this helper, and the calling test runs on.
  void LoadTwo() {
    PressRequest();
    ASSERT_EQ(HistoryRequests().size(), 1u);
    AnswerHistory(HistoryRequests().back(), {Handled("ORD1", 1, "20240315093000", "20240315101500"),
                                             Handled("ORD2", 2, "20240314160000", "20240315110000")});
    ASSERT_EQ(list().GetItemCount(), 2);
  }

  // Relies on the set-up's waiting-list request being the first one caught, so it works at any
  // point of a test. The handling time is empty, as nobody has approved or rejected these rows
  // yet.
  void AnswerWaiting() {
    auto* reply = new tagAE_ORDERFILL_SPLIT_LIST_RSP;
    reply->TotalItem = 2;
    reply->Items = split_test::MakeItems<SplitFillItem>(2);
    reply->Items[0] = Handled("ORD7", 3, "20240315093000", "");
    reply->Items[1] = Handled("ORD8", 3, "20240315094500", "");
    split_test::Answer(sent_.at(0), reply);
    Settle();
  }

  // lfHeight is negative when it gives the character height and positive when it gives the cell
  // height, so the sign is dropped: -16 and 16 both give 16. A window without a font gives 0.
  static int FontHeight(CWnd& window) {
    LOGFONTW font{};
    CFont* shown = window.GetFont();
    if (shown != nullptr) shown->GetLogFont(&font);
    return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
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

  // Exports through the rows' menu into the test's file; answers the file's bytes.
  std::string ExportCsv() {
    // The list must have at least one row, because the menu is opened by a click in the middle of
    // row 0, column 2.
    CRect cell;
    EXPECT_TRUE(list().GetCellRect(0, 2, LVIR_BOUNDS, cell));
    return testsupport::ExportThroughMenu(list().GetSafeHwnd(), cell.CenterPoint(), 11244, u"SplitOrderHistory",
                                          folder_ + ".csv");
  }

  std::string folder_;
  std::string registry_;
  CWinAppEx app_;
  testsupport::MainWindowForTesting main_;
  split_test::WireForTesting wire_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  split_test::ScopedSymbol symbol_{"HSIH4", "HKFE", 0};
  // One catcher for both tabs' requests; nothing goes to the wire unless a test runs a caught
  // handle itself.
  split_test::CaughtHandles sent_;
  // Plain pointers, as these windows delete themselves when they are destroyed. An owning pointer
  // here would delete them a second time.
  TabFrame* frame_ = nullptr;
  AESpiltOrderTabPane* pane_ = nullptr;
};

// What the tab pane does with each event, as a table of its tabs' state after it.
TEST_F(SplitTabPaneTest, TheTabsTheirTitlesAndWhatEachEventReaches) {
  EXPECT_THAT(Labels(), ::testing::ElementsAre(CString(u"SPLIT ORDER APPROVAL"), CString(u"SPLIT ORDER HISTORY")));
  EXPECT_EQ(pane_->GetTabCtrl().GetActiveTab(), 0);
  EXPECT_TRUE(pane_->GetTabCtrl().GetTabWnd(0)->IsKindOf(RUNTIME_CLASS(CSplitOrderApprovalPane)));
  EXPECT_TRUE(pane_->GetTabCtrl().GetTabWnd(1)->IsKindOf(RUNTIME_CLASS(SplitOrderAppHistroy)));
  // Opening the pane is enough to send the waiting-list request.
  EXPECT_EQ(WaitingListRequests(), 1);
  EXPECT_TRUE(HistoryRequests().empty()) << "the history waits for REQUEST";
  // The rows loaded here are what the later steps watch: neither the reconnect nor the language
  // change may clear them.
  LoadTwo();

  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  EXPECT_THAT(visitors, ::testing::Contains(&pane_->GetApprovalPane()->GetRequestForTesting()));
  EXPECT_THAT(visitors, ::testing::Contains(&history().GetRequestForTesting()));

  // The reconnect: the waiting list is asked for again, the history keeps its rows.
  pane_->SendMessage(kWmDataFeedConnected, 0, 0);
  // One request from the set-up and one from the reconnect; the history count below stays at
  // LoadTwo's single one.
  EXPECT_EQ(WaitingListRequests(), 2);
  EXPECT_EQ(HistoryRequests().size(), 1u);
  EXPECT_EQ(list().GetItemCount(), 2);

  // The font: both lists take the new size.
  const int before = FontHeight(approvals());
  pane_->SendMessage(WM_PANE_SETFONT, 200, 0);
  EXPECT_GT(FontHeight(approvals()), before);
  EXPECT_EQ(FontHeight(list()), FontHeight(approvals()));

  // The language: both titles, both lists' headings and the history's labels.
  SwitchLanguage(2);
  pane_->SendMessage(WM_PANE_SETLANG, 2, 0);
  EXPECT_THAT(Labels(), ::testing::ElementsAre(CString(u"分单批核"), CString(u"分单历史")));
  // The status stands in column 1 of the history but in column 3 of the approvals, so the two
  // lists need separate checks.
  EXPECT_EQ(list().GetColumnHeading(1), CString(u"状态"));
  EXPECT_EQ(approvals().GetColumnHeading(3), CString(u"状态"));
  CString button;
  history().GetDlgItem(kRequestButton)->GetWindowText(button);
  EXPECT_EQ(button, CString(u"查询"));
  EXPECT_EQ(list().GetItemCount(), 2);
}

TEST_F(SplitTabPaneTest, RequestSendsTheDatesAndRestsTenSecondsAndALateAnswerIsShown) {
  base::VirtualTimeForTesting time;
  // The times of day, 15:00 and 9:00, differ on purpose: the request must carry the bare dates
  // 2024-03-01 and 2024-03-31.
  history().GetDateFromForTesting().SetTime(COleDateTime(2024, 3, 1, 15, 0, 0));
  history().GetDateToForTesting().SetTime(COleDateTime(2024, 3, 31, 9, 0, 0));
  history().GetDlgItem(kRequestByEdit)->SetWindowText(u"AE01");
  PressRequest();
  ASSERT_EQ(HistoryRequests().size(), 1u);
  // The sender only caught the handle, so its task is run by hand here to have the request written
  // to the recorded wire.
  HistoryRequests().back()->TaskRequest();
  const std::string wire = wire_.Last();
  EXPECT_THAT(wire, ::testing::HasSubstr("VoucherDateFrom=\"2024-03-01\""));
  EXPECT_THAT(wire, ::testing::HasSubstr("VoucherDateTo=\"2024-03-31\""));
  EXPECT_THAT(wire, ::testing::HasSubstr("RequestBy=\"AE01\""));
  EXPECT_FALSE(RequestEnabled());
  // Seconds 1 to 9 must leave the button disabled; the tenth, advanced after the loop, enables it.
  // A rest one tick too short or too long fails one of the two checks.
  for (int second = 1; second < 10; ++second) {
    time.Advance(base::TimeDelta::FromSeconds(1));
    win32::PumpUntilIdleForTesting();
    EXPECT_FALSE(RequestEnabled()) << second;
  }
  time.Advance(base::TimeDelta::FromSeconds(1));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(RequestEnabled());
  EXPECT_FALSE(history().IsRequesting());
  // No newer request was sent, so this handle is still the current one and its answer counts
  // although the rest is over.
  AnswerHistory(HistoryRequests().back(), {Handled("ORD1", 1, "20240315093000", "20240315101500")});
  EXPECT_EQ(list().GetItemCount(), 1) << "an answer after the rest is still shown";
  EXPECT_EQ(list().GetItemText(0, 1), CString(u"Approved"));
  EXPECT_EQ(list().GetItemText(0, kDateTimeColumn).Left(10), CString(u"2024-03-15"));
  // Find gives -1 when the text is absent. The two times differ, so exchanged columns would be
  // noticed.
  EXPECT_GE(list().GetItemText(0, kDateTimeColumn).Find(u"09:30"), 0) << "when it was requested";
  EXPECT_GE(list().GetItemText(0, kAppRejDateTimeColumn).Find(u"10:15"), 0) << "when it was approved";
}

TEST_F(SplitTabPaneTest, OnlyTheLastRequestsAnswerIsShownAndAnEmptyOneEmptiesTheList) {
  base::VirtualTimeForTesting time;
  // LoadTwo's answer also ends its rest: the next press follows without any waiting, and yet three
  // requests are counted below.
  LoadTwo();
  // REQUEST pressed again after a rest without its answer: the first answer, coming last,
  // cannot overwrite the second.
  PressRequest();
  RestTenSeconds(time);
  ASSERT_TRUE(RequestEnabled());
  PressRequest();
  const auto sent = HistoryRequests();
  ASSERT_EQ(sent.size(), 3u);
  // The newest request is answered first with one row, then the older with two. A count of 2 would
  // mean that the older answer got through.
  AnswerHistory(sent[2], {Handled("ORD3", 1, "20240315093000", "20240315101500")});
  AnswerHistory(sent[1], {Handled("ORD4", 1, "20240315093000", "20240315101500"),
                          Handled("ORD5", 1, "20240315093000", "20240315101500")});
  ASSERT_EQ(list().GetItemCount(), 1) << "the older answer that came last is dropped";
  EXPECT_EQ(list().GetItemText(0, 2), CString(u"ORD3"));
  PressRequest();
  // An error leaves the shown rows alone, whereas the successful but empty answer further down
  // clears them.
  split_test::AnswerError(HistoryRequests().back(), 19040);
  EXPECT_EQ(list().GetItemCount(), 1) << "the list keeps its rows";
  RestTenSeconds(time);
  PressRequest();
  AnswerHistory(HistoryRequests().back(), {});
  EXPECT_EQ(list().GetItemCount(), 0);
  const CString csv = history().MakeCsvText();
  // The title is 25 characters including its trailing space, and the line end makes 27.
  EXPECT_EQ(csv.Left(27), CString(u"Split Order History PART \r\n"));
  int lines = 0;
  // Each search starts two characters on, past the line end just found; otherwise it would find
  // the same one for ever.
  for (int at = csv.Find(u"\r\n"); at >= 0; at = csv.Find(u"\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 2) << "the title and the headings";
}

TEST_F(SplitTabPaneTest, AnOverLongRequesterIsRefusedWithAMessage) {
  history().GetDlgItem(kRequestByEdit)->SetWindowText(CString(u'A', 30).GetString());
  int boxes = 0;
  {
    // The box is modal, so the press returns only once the responder has closed it. The responder
    // therefore has to be in place before the click.
    ScopedModalResponder responder([&boxes](const ModalRequest& request) {
      if (split_test::HasText(split_test::WindowTexts(request.window), u"The Request By name is too long.")) ++boxes;
      return ModalReply::End(IDOK);
    });
    PressRequest();
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(HistoryRequests().empty());
  // A refusal starts no rest, so the corrected name can be sent at once. The two lengths pin the
  // limit from both sides: 30 is refused, 29 is sent.
  EXPECT_TRUE(RequestEnabled());
  history().GetDlgItem(kRequestByEdit)->SetWindowText(CString(u'A', 29).GetString());
  PressRequest();
  EXPECT_EQ(HistoryRequests().size(), 1u) << "29 characters fit";
}

TEST_F(SplitTabPaneTest, TheCsvDropsTheCellsCommasKeepsTheHeadingsAndReplacesALongerFile) {
  LoadTwo();
  {
    // The old file is longer than the export, so writing over it without cutting it off would
    // leave a tail of x behind. The inner block closes the stream before the export opens the same
    // file. The check needs headings and rows free of a small x.
    std::ofstream old(folder_ + ".csv", std::ios::binary);
    old << std::string(5000, 'x');
  }
  // A comma in a heading is kept, so the heading line has one comma more than a row.
  list().SetColumnHeading(5, u"From Account, Name");
  const std::string csv = ExportCsv();
  std::istringstream lines(csv);
  std::string title, heading, row;
  // getline cuts at the newline only, so the carriage return stays at the end of the title.
  std::getline(lines, title);
  std::getline(lines, heading);
  std::getline(lines, row);
  EXPECT_EQ(title, "Split Order History PART \r");
  EXPECT_EQ(heading.rfind("Status,From Order No,From Trade No,From Account ID,From Account, Name,To Account ID,", 0),
            0u)
      << heading;
  EXPECT_NE(row.find(",B1,Beta Ltd,AB01,"), std::string::npos) << row;
  // Twenty fields need 19 commas; the one inside "Beta, Ltd" would have made 20.
  EXPECT_EQ(std::count(row.begin(), row.end(), ','), 19);
  EXPECT_EQ(csv.find('x'), std::string::npos) << "nothing of the old file stays";
  // Title, headings and two rows, each with its own line end.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
}

TEST_F(SplitTabPaneTest, AFileThatCannotBeCreatedIsToldAndThePaneStays) {
  LoadTwo();
  // Has to exist before the right click, since it answers the menu and the message that follow
  // from it.
  testsupport::RefusedExportForTesting refused(11244);
  CRect cell;
  ASSERT_TRUE(list().GetCellRect(0, 2, LVIR_BOUNDS, cell));
  win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(refused.ToldOnce());
  EXPECT_EQ(list().GetItemCount(), 2);
}

TEST_F(SplitTabPaneTest, NoMenuBesideTheRowsAndShortHeadingStrings) {
  EXPECT_EQ(testsupport::MenusBesideTheRows(list().GetSafeHwnd()), 0) << "no menu on an empty list";

  // Two bars in a row count as one separator, so "S|FO||FT" fills three columns. The column after
  // the last text becomes empty and those further on keep theirs: "A" blanks column 2 and leaves
  // "From Trade No" in column 3.
  testsupport::ExpectHeadingsOfTexts(
      list(),
      {
          {u"S|FO||FT", {u"S", u"FO", u"FT", u"", u"From Account Name"}},
          {u"A", {u"A", u"", u"From Trade No", u"From Account ID", u"From Account Name"}},
          {u"", {u"Status", u"From Order No", u"From Trade No", u"From Account ID", u"From Account Name"}},
      },
      [&](const char16_t* text) {
        // ApplyHeadings does not touch every column, so the defaults go in before each case.
        // Without them "FT" from the first case would still stand in column 3 during the second.
        const char16_t* const defaults =
            u"Status|From Order No|From Trade No|From Account ID|From Account Name|To Account ID";
        history().ApplyHeadings(defaults);
        history().ApplyHeadings(text);
      });
}

TEST_F(SplitTabPaneTest, PicturesOfBothTabs) {
  // Both lists get rows before the loops, so each picture shows content and not just headings.
  AnswerWaiting();
  LoadTwo();
  for (int language : {0, 2}) {
    SwitchLanguage(language);
    pane_->SendMessage(WM_PANE_SETLANG, static_cast<WPARAM>(language), 0);
    for (int tab : {0, 1}) {
      // The tab has to be in front before its list is measured and drawn; the pump then lets the
      // new column widths be painted.
      pane_->GetTabCtrl().SetActiveTab(tab);
      CMultipurposeGridListCtrl& shown = tab == 0 ? approvals() : list();
      shown.FitAllColumns(TRUE);
      win32::PumpUntilIdleForTesting();
      split_test::WritePicture(frame_->GetSafeHwnd(), std::string(tab == 0 ? "tabs_approval" : "tabs_history") +
                                                          (language == 0 ? "_en" : "_zh_CN"));
      const auto image = win32::RenderWindowToImageForTesting(shown.GetSafeHwnd());
      CRect client;
      shown.GetClientRect(&client);
      // A low floor that tells a drawn list from a blank one; it does not check what the texts
      // say.
      EXPECT_GT(testsupport::InkInForTesting(image, client), 400) << language << " " << tab;
    }
  }
}

}  // namespace
