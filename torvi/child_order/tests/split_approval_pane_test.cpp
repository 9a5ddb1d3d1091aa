// The approval pane in a test frame, over the test delegate's threads and recording
// broadcasts: the waiting list fills it, a confirmed APPROVE blanks the row's buttons, the
// push shows the new status in its colour, a refusal restores that row only, and the pane's
// state section and pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <boost/make_shared.hpp>

#include "child_order/split_approval_button_cells.h"
#include "child_order/split_order_approval_pane.h"
#include "child_order/split_order_approval_request.h"
#include "child_order/split_order_color_strategies.h"
#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "split_test_support.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/panes/pane_messages.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/recording_dc.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"
#include "win32/window_position.h"

namespace {

using split_test::Put;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// In decimal this is 31, a number that returns in the section names of the state test.
constexpr UINT kPaneId = 0x1F;

// Accepts docked panes on all sides from its creation on, because SetUp docks the pane right after
// creating the frame.
class ApprovalFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create) {
    // Returning -1 makes the creation of the window fail.
    if (CFrameWndEx::OnCreate(create) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ApprovalFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

SplitFillItem Waiting(const char* order, int seq, int side) {
  SplitFillItem item;
  Put(item.FromOrderNo, order);
  Put(item.FromTradeNo, "T-1");
  Put(item.FromAccountID, "B1");
  Put(item.ToAccountID, seq == 1 ? "AB01" : "AB02");
  Put(item.Symbol, "HSIH4");
  Put(item.RequestDateTime, "20240315093000");
  Put(item.HandlingAE, "AE01");
  item.SplitSeqNo = seq;
  // The list shows this status as "Waiting" and offers both buttons for it.
  item.SplitStatus = 3;
  item.FromDealNo = 57;
  item.FillPrice = 23456;
  item.FillQty = 5;
  // Sequence 1 gets a quantity of 3 and sequence 2 gets 4, so the two requests of an order differ.
  item.SplitQty = seq + 2;
  item.SplitSide = side;
  return item;
}

// Trade number, symbol and source account equal those that Waiting sets, so order number and
// sequence tell the requests of these tests apart.
boost::shared_ptr<tagCREDIT_ORDER_PUSH_RSP> Push(const char* order, int seq, int status) {
  auto push = boost::make_shared<tagCREDIT_ORDER_PUSH_RSP>();
  push->FillType = 5;
  Put(push->OrderNo, order);
  Put(push->TradeNo, "T-1");
  Put(push->Symbol, "HSIH4");
  Put(push->AccountID, "B1");
  Put(push->ToAccountID, "AB09");
  push->SplitSeqNo = seq;
  push->SplitActStatus = status;
  push->SplitQty = 1;
  push->BuySell = 1;
  return push;
}

// Puts a docked approval pane into a real frame with a running GRID thread, and catches what the
// pane sends in sent_. A test answers those requests or delivers pushes itself, then calls Settle
// before it looks at the list.
class SplitApprovalPaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Process ID and test name keep tests that run side by side from sharing a settings file.
    registry_ = testing::TempDir() + "split_approval_" + std::to_string(getpid()) + "_" + test->name() + ".reg";
    win32::SetRegistryFileForTesting(registry_);
    app_.m_pszAppName = u"SplitTests";
    app_.SetRegistryKey(u"SplitTests");
    app_.m_bSaveState = FALSE;
    delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
    WidgetModule::SetMainHWND(main_.GetSafeHwnd());
    // The task queue outlives a single test, so leftovers are cleared before the thread starts to
    // work on it.
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
    ASSERT_TRUE(grid_thread_->Start());
    // Not deleted by the fixture: a frame window deletes itself when DestroyWindow has finished.
    frame_ = new ApprovalFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(nullptr, u"Split approval"));
    frame_->SetWindowPos(nullptr, 0, 0, 1100, 400, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    pane_ = new CSplitOrderApprovalPane;
    // Must come before Create, because the pane asks for the waiting list as soon as it is created
    // and that request has to be caught.
    pane_->GetRequestForTesting().SetSenderForTesting(sent_.Sender());
    ASSERT_TRUE(pane_->Create(u"SPLIT APPROVAL", frame_, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kPaneId));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane_);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
  }

  void TearDown() override {
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    delegate_->FlushRoad();
    // Lets queued grid work finish while the list window still exists.
    Settle();
    frame_->DestroyWindow();
    // A pane is its host's to delete once its window is gone.
    delete pane_;
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    // The thread ends only after the pane is deleted and the queue is cleared, so it finds no task
    // for a list that is gone.
    grid_thread_.reset();
    WidgetModule::SetMainHWND(nullptr);
    delegate_.reset();
    app_.m_pMainWnd = nullptr;
    win32::SetRegistryFileForTesting("");
    std::remove(registry_.c_str());
    kit_testing::UiTest::TearDown();
    // The language is a setting of the whole process; the picture test changes it, and later tests
    // expect English texts.
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
  }

  CMultipurposeGridListCtrl& list() { return pane_->GetListForTesting(); }

  // Until the GRID queue ran what was queued and the window took its rows.
  void Settle() { split_test::SettleGrid(); }

  // Replies to the request sent last, so after a reconnect it answers the new request and not the
  // first one.
  void AnswerWaitingList(const std::vector<SplitFillItem>& items) {
    auto* reply = new tagAE_ORDERFILL_SPLIT_LIST_RSP;
    reply->TotalItem = static_cast<int>(items.size());
    reply->Items = split_test::MakeItems<SplitFillItem>(reply->TotalItem);
    for (size_t i = 0; i < items.size(); ++i) reply->Items[i] = items[i];
    split_test::Answer(sent_.last(), reply);
    Settle();
  }

  // Two rows share an order and two share a sequence number, so a lookup by only one of them would
  // hit the wrong row.
  void LoadThree() {
    ASSERT_EQ(sent_.count(), 1) << "the waiting list is asked for at once";
    AnswerWaitingList({Waiting("ORD1", 1, 1), Waiting("ORD1", 2, 2), Waiting("ORD2", 1, 1)});
    ASSERT_EQ(list().GetItemCount(), 3);
  }

  std::vector<CString> Column(int column) {
    std::vector<CString> texts;
    for (int row = 0; row < list().GetItemCount(); ++row) texts.push_back(list().GetItemText(row, column));
    return texts;
  }

  // The row of the request, -1 when it is not shown.
  int RowOf(const char16_t* order, int seq) {
    // Looked up afresh after each update, so the tests do not depend on the order in which the
    // list keeps its rows.
    for (int row = 0; row < list().GetItemCount(); ++row) {
      const auto item = pane_->GetSplitOrderApprovalItem(row);
      if (item && item->m_strFromOrderNo == order && item->m_nSplitSeqNo == seq) return row;
    }
    return -1;
  }

  // Pumps the messages before it returns, so a box opened by the click has been answered by then.
  // A failed ASSERT leaves this helper only; the calling test runs on.
  void ClickCell(int row, int column) {
    CRect cell;
    ASSERT_TRUE(list().GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }

  // The colour the status cell's text of a request is drawn in.
  COLORREF TextColorOf(const char16_t* text) {
    // A selected row is drawn in the selection's colours.
    list().SetItemState(-1, 0, LVIS_SELECTED);
    win32::ScopedGdiTraceForTesting trace;
    list().Invalidate();
    win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
    // The quotes are part of the search, so a longer text that merely contains the wanted one does
    // not match.
    const std::string wanted = "'" + split_test::Utf8(text) + "'";
    for (const auto& call : trace.calls()) {
      if (call.call.find(wanted) != std::string::npos) return call.text_color;
    }
    // Differs from the colours the tests expect, so a text that was never drawn fails the
    // comparison.
    return CLR_INVALID;
  }

  std::string registry_;
  CWinAppEx app_;
  testsupport::MainWindowForTesting main_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  split_test::ScopedSymbol symbol_{"HSIH4", "HKFE", 0};
  split_test::CaughtHandles sent_;
  ApprovalFrame* frame_ = nullptr;
  CSplitOrderApprovalPane* pane_ = nullptr;
};

TEST_F(SplitApprovalPaneTest, ThreeWaitingRequestsShowTheirButtonsAndApprovingBlanksThemUntilThePush) {
  // Creating the pane registers it once for the pushes; a second registration would handle each
  // push twice.
  EXPECT_EQ(delegate_->broadcasts.LiveCount("RegCreditOrderPush"), 1);
  LoadThree();
  EXPECT_THAT(Column(1), ::testing::Each(CString(u"APPROVE")));
  EXPECT_THAT(Column(2), ::testing::Each(CString(u"REJECT")));
  EXPECT_THAT(Column(3), ::testing::Each(CString(u"Waiting")));
  EXPECT_EQ(TextColorOf(u"Waiting"), RGB(0, 0, 0));

  const int row = RowOf(u"ORD1", 1);
  std::vector<CString> asked;
  {
    // Stands in for the user and presses OK, after noting the texts of the box. It is confined to
    // this block so that the responder below can take over.
    ScopedModalResponder responder([&asked](const ModalRequest& request) {
      asked = split_test::WindowTexts(request.window);
      return ModalReply::End(IDOK);
    });
    ClickCell(row, 1);
  }
  EXPECT_TRUE(split_test::HasText(asked, u"APPROVE SPLIT ORDER REQUEST"));
  ASSERT_EQ(sent_.count(), 2);
  // Request 0 is the waiting list, so the approval is request 1; approving sends status 1.
  EXPECT_EQ(sent_.As<CAPI_split_order_requesthandle>(1)->GetData().SplitStatus, 1);
  Settle();
  const int sending = RowOf(u"ORD1", 1);
  EXPECT_EQ(list().GetItemText(sending, 1), CString());
  EXPECT_EQ(list().GetItemText(sending, 3), CString(u"Sending"));

  // No box for a row no longer waiting.
  ScopedModalResponder no_box(win32::testing::RespondInTurn({}));
  // Clicks where REJECT stood before. The count staying at 2 shows that a row already being sent
  // cannot be decided again.
  ClickCell(sending, 2);
  EXPECT_EQ(sent_.count(), 2);

  delegate_->broadcasts.Deliver("RegCreditOrderPush", "", Push("ORD1", 1, 1));
  Settle();
  const int approved = RowOf(u"ORD1", 1);
  EXPECT_EQ(list().GetItemText(approved, 3), CString(u"Approved"));
  EXPECT_EQ(list().GetItemText(approved, 1), CString());
  EXPECT_EQ(TextColorOf(u"Approved"), RGB(0, 0, 255));
  // Rejects another order's request, so both final statuses stand in the list and each can be
  // checked for its colour.
  delegate_->broadcasts.Deliver("RegCreditOrderPush", "", Push("ORD2", 1, 2));
  Settle();
  EXPECT_EQ(TextColorOf(u"Rejected"), RGB(123, 123, 192));
  // Both pushes found existing rows and added none.
  EXPECT_EQ(list().GetItemCount(), 3);
}

TEST_F(SplitApprovalPaneTest, ARefusalRestoresThatRowOnlyAndAPushOfAnUnlistedRequestAddsOneRow) {
  LoadThree();
  const auto first = pane_->GetSplitOrderApprovalItem(RowOf(u"ORD1", 1));
  const auto second = pane_->GetSplitOrderApprovalItem(RowOf(u"ORD1", 2));
  // Called directly, which skips the question box. False rejects and true approves.
  pane_->HandleSplitOrder(first, false);
  pane_->HandleSplitOrder(second, true);
  Settle();
  EXPECT_EQ(list().GetItemText(RowOf(u"ORD1", 1), 3), CString(u"Sending"));
  // A rejection sends status 2, where an approval sends 1.
  EXPECT_EQ(sent_.As<CAPI_split_order_requesthandle>(1)->GetData().SplitStatus, 2);
  // Request 1 is the rejection of sequence 1; the approval of sequence 2 stays unanswered.
  EXPECT_TRUE(split_test::AnswerError(sent_.at(1), 19033));
  Settle();
  EXPECT_EQ(list().GetItemText(RowOf(u"ORD1", 1), 1), CString(u"APPROVE"));
  EXPECT_EQ(list().GetItemText(RowOf(u"ORD1", 2), 1), CString()) << "the other request of the order waits on";

  // No row has this order and sequence, so the push adds one: 3 rows become 4.
  delegate_->broadcasts.Deliver("RegCreditOrderPush", "", Push("ORD7", 4, 3));
  Settle();
  EXPECT_EQ(list().GetItemCount(), 4);
  delegate_->broadcasts.Deliver("RegCreditOrderPush", "", Push("ORD7", 4, 1));
  Settle();
  EXPECT_EQ(list().GetItemCount(), 4) << "the second push updates the row";
  EXPECT_EQ(list().GetItemText(RowOf(u"ORD7", 4), 3), CString(u"Approved"));
}

// Pushes that arrive together reach their own rows by the request's key: an order's other
// request is left alone, and a new request pushed twice is one row with the last status.
TEST_F(SplitApprovalPaneTest, ABurstOfPushesUpdatesEachRequestsRowAndAddsANewRequestOnce) {
  LoadThree();
  // Of the four pushes two are for ORD9, first with status 3 and then with 1, so three listed
  // requests and one new one make 4 rows.
  for (const auto& [order, seq, status] : {std::tuple{"ORD1", 2, 2}, {"ORD9", 1, 3}, {"ORD2", 1, 1}, {"ORD9", 1, 1}}) {
    delegate_->broadcasts.Deliver("RegCreditOrderPush", "", Push(order, seq, status));
  }
  // Called once after the whole burst, so the pushes can still be queued together when the grid
  // works on them.
  Settle();
  ASSERT_EQ(list().GetItemCount(), 4);
  EXPECT_EQ(list().GetItemText(RowOf(u"ORD1", 1), 3), CString(u"Waiting"));
  EXPECT_EQ(list().GetItemText(RowOf(u"ORD1", 2), 3), CString(u"Rejected"));
  EXPECT_EQ(list().GetItemText(RowOf(u"ORD2", 1), 3), CString(u"Approved"));
  EXPECT_EQ(list().GetItemText(RowOf(u"ORD9", 1), 3), CString(u"Approved"));
  // The request that got no push still offers its button, while the one approved by its second
  // push has none.
  EXPECT_EQ(list().GetItemText(RowOf(u"ORD1", 1), 1), CString(u"APPROVE"));
  EXPECT_EQ(list().GetItemText(RowOf(u"ORD9", 1), 1), CString());
}

TEST_F(SplitApprovalPaneTest, ReconnectedClearsAtOnceWhileTheMessageOnlyAsksAgain) {
  LoadThree();
  // The message asks for the list again and leaves the 3 old rows in view.
  pane_->SendMessage(kWmDataFeedConnected, 0, 0);
  EXPECT_EQ(sent_.count(), 2);
  EXPECT_EQ(list().GetItemCount(), 3);
  pane_->Reconnected();
  // Checked without a Settle in between: Reconnected has to empty the list itself, not through the
  // queue.
  EXPECT_EQ(list().GetItemCount(), 0);
  EXPECT_EQ(sent_.count(), 3);
  // Answers the third request, the one made by Reconnected.
  AnswerWaitingList({Waiting("ORD5", 1, 1)});
  EXPECT_EQ(list().GetItemCount(), 1);
}

TEST_F(SplitApprovalPaneTest, TheButtonColumnsCannotBeHiddenOrResizedAndStateHasItsSection) {
  for (int column : {1, 2}) {
    EXPECT_TRUE(list().IsColumnAlwaysVisible(column));
    EXPECT_FALSE(list().IsColumnResizable(column));
  }
  EXPECT_FALSE(list().IsColumnAlwaysVisible(3));
  const CString path = AFXGetRegPath(u"Panes", u"Test");
  // The name ends in the index in decimal followed by the ID in hexadecimal: 3 and 0x1F give
  // "31f".
  EXPECT_EQ(pane_->GetSectionStr(u"Test", 3, 0x1F), path + u"SplitOrderApprovalPane-31f");
  // An ID of -1 is left out, so only the index 3 remains.
  EXPECT_EQ(pane_->GetSectionStr(u"Test", 3, static_cast<UINT>(-1)), path + u"SplitOrderApprovalPane-3");
  // With an index of -1 the pane's own ID is used, in decimal, which gives 31.
  EXPECT_EQ(pane_->GetSectionStr(u"Test", -1, static_cast<UINT>(-1)), path + u"SplitOrderApprovalPane-31");

  list().ShowColumn(5, FALSE);
  pane_->SaveState(u"Test", 3, 0x1F);
  // Shown again before loading, so a column hidden afterwards can only come from the saved state.
  list().ShowColumn(5, TRUE);
  EXPECT_TRUE(list().IsColumnVisible(5));
  pane_->LoadState(u"Test", 3, 0x1F);
  EXPECT_FALSE(list().IsColumnVisible(5)) << "the column status came back";
}

// The colours the strategies give each status and side; the background is never touched.
TEST_F(SplitApprovalPaneTest, TheStrategiesColourTheStatusAndTheSideAndLeaveTheBackground) {
  LoadThree();
  // The test writes through this pointer into the item the pane holds, which is how the strategies
  // come to see the changed status and side.
  const auto row = boost::const_pointer_cast<CSplitOrderApprovalItem>(pane_->GetSplitOrderApprovalItem(0));
  const std::pair<int, COLORREF> statuses[] = {{1, RGB(0, 0, 255)}, {2, RGB(123, 123, 192)}, {3, RGB(0, 0, 0)},
                                               {-2, kSplitNoColor}, {0, kSplitNoColor},      {-1, kSplitNoColor}};
  CSplitOrderApprovalGridStatusColumnStrategy status(pane_);
  // Gets its item through a function where the other strategy gets the pane; both have to give the
  // same colours.
  CSplitOrderHistroyGridStatusColumnStrategy history(
      [this](int index) { return pane_->GetSplitOrderApprovalItem(index); });
  for (const auto& [value, color] : statuses) {
    row->m_nStatus = value;
    for (CSplitOrderGridColumnStrategy* strategy : {static_cast<CSplitOrderGridColumnStrategy*>(&status),
                                                    static_cast<CSplitOrderGridColumnStrategy*>(&history)}) {
      // Start colours that no strategy sets, so a value left alone can be told from one that was
      // written.
      COLORREF text = RGB(1, 2, 3);
      COLORREF back = RGB(4, 5, 6);
      strategy->ApplyRowColor(list(), 0, 2, text, back);
      EXPECT_EQ(text, color) << value;
      EXPECT_EQ(back, RGB(4, 5, 6));
    }
  }
  row->m_nStatus = 3;
  CSplitOrderApprovalGridBuyOrSellColumnStrategy side(
      [this](int index) { return pane_->GetSplitOrderApprovalItem(index); });
  // An unknown side leaves the text colour as passed in, unlike an unknown status, which sets
  // kSplitNoColor.
  const std::pair<int, COLORREF> sides[] = {{1, RGB(0, 0, 255)}, {2, RGB(255, 0, 0)}, {0, RGB(1, 2, 3)}};
  for (const auto& [value, color] : sides) {
    row->m_nSide = value;
    COLORREF text = RGB(1, 2, 3);
    COLORREF back = RGB(4, 5, 6);
    side.ApplyRowColor(list(), 0, 10, text, back);
    EXPECT_EQ(text, color) << value;
    EXPECT_EQ(back, RGB(4, 5, 6));
  }
}

// A 3D cell is drawn with its frame only while its text is longer than one character.
TEST_F(SplitApprovalPaneTest, TheButtonCellIsRaisedOnlyForALongerText) {
  kit_testing::TestHost host;
  ASSERT_TRUE(host.CreateHost(CSize(300, 100)));
  CGridListCtrlEx probe;
  ASSERT_TRUE(probe.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 280, 90), &host, 4711));
  probe.InsertHiddenLabelColumn();
  probe.InsertColumnTrait(1, u"x", LVCFMT_LEFT, 100, 1, nullptr);
  // Lengths 0, 1 and 7: the single character marks the border, since the frame starts only above
  // it.
  const std::pair<const char16_t*, bool> cases[] = {{u"", false}, {u"A", false}, {u"APPROVE", true}};
  for (int row = 0; row < 3; ++row) {
    probe.InsertItem(row, u"");
    probe.SetItemText(row, 1, cases[row].first);
  }
  HDC dc = win32::CreateRecordingDCForTesting(300, 100);
  CGridColumnSplitOrderHandleBtnTrait cell;
  for (int row = 0; row < 3; ++row) {
    LRESULT result = 0;
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdr.hwndFrom = probe.m_hWnd;
    draw.nmcd.hdc = dc;
    draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
    draw.iSubItem = 1;
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
    cell.OnCustomDraw(probe, &draw, &result);
    // Drops what the first stage drew, so the check below sees the drawing of the post-paint stage
    // alone.
    win32::ClearRecordedGdiCallsForTesting(dc);
    draw.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT | CDDS_SUBITEM;
    cell.OnCustomDraw(probe, &draw, &result);
    // No recorded call means that no frame was drawn.
    EXPECT_EQ(!win32::RecordedGdiCallTextsForTesting(dc).empty(), cases[row].second) << row;
  }
  DeleteDC(dc);
  probe.DestroyWindow();
}

TEST_F(SplitApprovalPaneTest, PicturesOfThePane) {
  LoadThree();
  // With the push on the next line this leaves one row waiting, one being sent and one approved,
  // so the pictures show three different statuses.
  pane_->HandleSplitOrder(pane_->GetSplitOrderApprovalItem(RowOf(u"ORD1", 2)), true);
  delegate_->broadcasts.Deliver("RegCreditOrderPush", "", Push("ORD2", 1, 1));
  Settle();
  for (int language : {0, 2}) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    pane_->SendMessage(WM_PANE_SETLANG, static_cast<WPARAM>(language), 0);
    // The texts differ in width between the languages, so the columns are fitted again before the
    // picture is taken.
    list().FitAllColumns(TRUE);
    win32::PumpUntilIdleForTesting();
    split_test::WritePicture(frame_->GetSafeHwnd(), language == 0 ? "approval_en" : "approval_zh_CN");
    const auto image = win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
    CRect client;
    list().GetClientRect(&client);
    // A low bar that catches a list drawn blank; the pictures themselves are not compared here.
    EXPECT_GT(testsupport::InkInForTesting(image, client), 400) << language;
  }
}

}  // namespace
