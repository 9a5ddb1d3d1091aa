// The credit approval pane in a test frame, over the test delegate's threads and recording
// broadcasts: the pending list fills it by the lists' rule, a confirmed APPROVE shows the row
// processing without buttons until the decision fails or its push arrives, pushes join or
// merge by the pushed-order rule, a double-click asks the main frame for the account, the
// columns are coloured by the shown row, and the pane's pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "credit_signoff/credit_order_color_strategies.h"
#include "credit_signoff/credit_signoff_mode.h"
#include "credit_signoff/credit_signoff_pane.h"
#include "credit_test_support.h"
#include "pane_test_host.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/panes/pane_messages.h"
#include "ui/widget_module.h"
#include "win32/code_page.h"
#include "win32/listview.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"
#include "win32/recording_dc.h"
#include "win32/ui_test_hooks.h"

namespace {

using credit_test::ListItem;
using credit_test::Put;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using Pane = CCreditSignoffPane;

constexpr UINT kPaneId = 3000;

boost::shared_ptr<tagCREDIT_ORDER_PUSH_RSP> Push(const char* order, int status, double amount, int action = 0) {
  auto push = boost::make_shared<tagCREDIT_ORDER_PUSH_RSP>();
  Put(push->OrderNo, order);
  Put(push->AccountID, "B1");
  Put(push->AccountName, "Lee Siu Ming");
  Put(push->Exchange, "HKF");
  Put(push->Symbol, "ZZCR1");
  Put(push->AppRejBy, status == 9 ? "" : "AE01");
  push->Status = status;
  push->ActionType = action;
  push->CreditAmount = amount;
  push->BuySell = 2;
  push->Price = 17000;
  push->Qty = 1;
  return push;
}

class CreditSignoffPaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    host_ = std::make_unique<credit_test::PaneTestHost>(1300, 300);
    pane_ = new CCreditSignoffPane;
    pane_->GetControlForTesting().GetMode().SetSenderForTesting(sent_.Sender());
    ASSERT_TRUE(pane_->Create(u"AE CREDIT APPROVAL", &host_->frame(), WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kPaneId));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    host_->frame().DockPane(pane_);
    host_->frame().RecalcLayout();
    win32::PumpUntilIdleForTesting();
  }

  void TearDown() override {
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    host_->CloseFrame();
    delete pane_;
    host_.reset();
    kit_testing::UiTest::TearDown();
  }

  CMultipurposeGridListCtrl& list() { return pane_->GetList(); }

  // Answers the pane's pending-list request: O1 pending within the limit, O2 decided above
  // it, O3 pending above it (left out), O4 a pending trigger order within it.
  void LoadPending() {
    ASSERT_GE(sent_.count(), 1);
    ASSERT_TRUE(sent_.As<CAPI_client_credit_orders_list>(0)) << "the pending list is asked for at once";
    credit_test::Answer(sent_.As<CAPI_client_credit_orders_list>(0),
                        credit_test::ListReply({{"O1", 9, 100, "CID:3,C:-25000,L:0,M:100000"},
                                                {"O2", 2, 600000, "", 11},
                                                {"O3", 9, 600000},
                                                {"O4", 23, 200}}));
    host_->Settle();
    ASSERT_EQ(list().GetItemCount(), 3);
  }

  int RowOf(const char16_t* order) {
    for (int row = 0; row < list().GetItemCount(); ++row) {
      const auto item = pane_->GetItemAt(row);
      if (item && item->GetOrderNo() == order) return row;
    }
    return -1;
  }

  CString Cell(const char16_t* order, int column) { return list().GetItemText(RowOf(order), column); }

  void ClickCell(int row, int column) {
    CRect cell;
    ASSERT_TRUE(list().GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }

  // The colours a cell text is drawn in.
  std::pair<COLORREF, COLORREF> ColorsOf(const char16_t* text) {
    list().SetItemState(-1, 0, LVIS_SELECTED);
    win32::ScopedGdiTraceForTesting trace;
    list().Invalidate();
    win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
    const std::string wanted = "'" + win32::Utf16ToUtf8(text) + "'";
    for (const auto& call : trace.calls()) {
      if (call.call.find(wanted) != std::string::npos) return {call.text_color, call.bk_color};
    }
    return {CLR_INVALID, CLR_INVALID};
  }

  credit_test::ScopedLimits limits_{500000, 200};
  std::unique_ptr<credit_test::PaneTestHost> host_;
  credit_test::ScopedSymbol symbol_{"ZZCR1", 0};
  credit_test::CaughtHandles sent_;
  CCreditSignoffPane* pane_ = nullptr;
};

TEST_F(CreditSignoffPaneTest, PendingRowsOfferButtonsAndAnApprovalShowsProcessingUntilItFails) {
  EXPECT_EQ(host_->delegate().broadcasts.LiveCount("RegCreditOrderPush"), 1);
  LoadPending();
  EXPECT_EQ(Cell(u"O1", Pane::kApproveColumn), CString(u"APPROVE"));
  EXPECT_EQ(Cell(u"O1", Pane::kRejectColumn), CString(u"REJECT"));
  EXPECT_EQ(Cell(u"O2", Pane::kApproveColumn), CString()) << "decided: no buttons";
  EXPECT_EQ(Cell(u"O1", Pane::kStatusColumn), CString(u"Pending"));
  EXPECT_EQ(Cell(u"O2", Pane::kStatusColumn), CString(u"Approved"));
  EXPECT_EQ(Cell(u"O4", Pane::kActionColumn), CString(u"Trigger Order"));
  EXPECT_EQ(Cell(u"O1", Pane::kShortfallColumn), CString(u"25000"));
  EXPECT_EQ(Cell(u"O1", Pane::kAccountNameColumn), CString(u"Client B1"));

  // Cancelling sends nothing.
  {
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDCANCEL); });
    ClickCell(RowOf(u"O1"), Pane::kRejectColumn);
  }
  EXPECT_EQ(sent_.count(), 1);

  std::vector<CString> asked;
  {
    ScopedModalResponder responder([&asked](const ModalRequest& request) {
      CString text;
      CWnd::FromHandle(request.window)->GetWindowText(text);
      asked.push_back(text);
      for (CWnd* child = CWnd::FromHandle(request.window)->GetWindow(GW_CHILD); child != nullptr;
           child = child->GetWindow(GW_HWNDNEXT)) {
        child->GetWindowText(text);
        asked.push_back(text);
      }
      return ModalReply::End(IDOK);
    });
    ClickCell(RowOf(u"O1"), Pane::kApproveColumn);
  }
  EXPECT_THAT(asked, ::testing::Contains(CString(u"APPROVE CREDIT ORDER")));
  ASSERT_EQ(sent_.count(), 2);
  auto decision = sent_.As<CAPI_credit_order_requesthandle>(1);
  ASSERT_TRUE(decision);
  host_->Settle();
  EXPECT_EQ(Cell(u"O1", Pane::kStatusColumn), CString(u"Processing"));
  EXPECT_EQ(Cell(u"O1", Pane::kApproveColumn), CString()) << "no buttons while processing";
  {
    ScopedModalResponder no_box(win32::testing::RespondInTurn({}));
    ClickCell(RowOf(u"O1"), Pane::kRejectColumn);
  }
  EXPECT_EQ(sent_.count(), 2) << "a processing row's cells do nothing";

  EXPECT_TRUE(credit_test::AnswerError(decision, 8302));
  host_->Settle();
  EXPECT_EQ(Cell(u"O1", Pane::kStatusColumn), CString(u"Pending")) << "the refusal restores the row";
  EXPECT_EQ(Cell(u"O1", Pane::kApproveColumn), CString(u"APPROVE"));
}

TEST_F(CreditSignoffPaneTest, PushesJoinByThePushedOrderRuleAndListedOnesAlwaysMerge) {
  LoadPending();
  auto& broadcasts = host_->delegate().broadcasts;
  broadcasts.Deliver("RegCreditOrderPush", "", Push("O9", 9, 600000));
  host_->Settle();
  EXPECT_EQ(list().GetItemCount(), 3) << "unlisted, pending, over the limit";
  broadcasts.Deliver("RegCreditOrderPush", "", Push("O8", 4, 100));
  host_->Settle();
  EXPECT_EQ(list().GetItemCount(), 3) << "unlisted and not pending";
  broadcasts.Deliver("RegCreditOrderPush", "", Push("O7", 9, 100));
  host_->Settle();
  ASSERT_EQ(list().GetItemCount(), 4);
  EXPECT_EQ(Cell(u"O7", Pane::kAccountNameColumn), CString(u"Lee Siu Ming"));

  broadcasts.Deliver("RegCreditOrderPush", "", Push("O1", 4, 100, 11));
  broadcasts.Deliver("RegCreditOrderPush", "", Push("O4", 6, 200, 12));
  host_->Settle();
  EXPECT_EQ(list().GetItemCount(), 4);
  EXPECT_EQ(Cell(u"O1", Pane::kStatusColumn), CString(u"Approved"));
  EXPECT_EQ(Cell(u"O1", Pane::kAppRejByColumn), CString(u"AE01"));
  EXPECT_EQ(Cell(u"O1", Pane::kApproveColumn), CString());
  EXPECT_EQ(Cell(u"O4", Pane::kStatusColumn), CString(u"Rejected"));

  // An empty answer after a reconnect empties the list.
  pane_->Refresh();
  credit_test::Answer(sent_.last(), credit_test::ListReply({}));
  host_->Settle();
  EXPECT_EQ(list().GetItemCount(), 0);
}

TEST_F(CreditSignoffPaneTest, ADoubleClickAsksTheMainFrameForTheAccount) {
  LoadPending();
  for (const char16_t* order : {u"O2", u"O1"}) {
    CRect cell;
    ASSERT_TRUE(list().GetCellRect(RowOf(order), Pane::kOrderNoColumn, LVIR_BOUNDS, cell));
    win32::DoubleClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  int count = 0;
  for (const auto& message : host_->main().messages()) count += message.message == 3125 && message.wparam == 3138 ? 1 : 0;
  EXPECT_EQ(count, 2) << "for a decided row as for a pending one";
  EXPECT_EQ(sent_.count(), 1) << "no request of its own";
}

TEST_F(CreditSignoffPaneTest, ColoursFollowTheShownRow) {
  struct StatusCase {
    int status;
    COLORREF text;
  } const statuses[] = {{0, RGB(0, 0, 255)}, {1, RGB(123, 123, 192)}, {2, RGB(204, 0, 0)}, {3, RGB(0, 0, 0)},
                        {-1, kCreditNoColor}, {7, kCreditNoColor}};
  for (const StatusCase& c : statuses) EXPECT_EQ(CreditStatusTextColor(c.status), c.text) << c.status;
  struct ActionCase {
    int action;
    COLORREF text;
    COLORREF back;
  } const actions[] = {{1, RGB(0, 0, 0), RGB(204, 153, 255)}, {3, RGB(0, 0, 0), RGB(123, 123, 192)},
                       {7, RGB(255, 255, 255), RGB(128, 0, 128)}, {8, RGB(255, 255, 255), RGB(1, 70, 139)},
                       {6, kCreditNoColor, kCreditNoColor}, {0, kCreditNoColor, kCreditNoColor}};
  for (const ActionCase& c : actions) {
    COLORREF text = 0;
    COLORREF back = 0;
    CreditActionColors(c.action, text, back);
    EXPECT_EQ(text, c.text) << c.action;
    EXPECT_EQ(back, c.back) << c.action;
  }
  EXPECT_EQ(CreditSideTextColor(1), RGB(0, 0, 255));
  EXPECT_EQ(CreditSideTextColor(2), RGB(255, 0, 0));
  EXPECT_EQ(CreditSideTextColor(0), kCreditNoColor);

  LoadPending();
  EXPECT_EQ(ColorsOf(u"Approved").first, RGB(0, 0, 255));
  EXPECT_EQ(ColorsOf(u"Pending").first, RGB(0, 0, 0));
  EXPECT_EQ(ColorsOf(u"Trigger Order").first, RGB(255, 255, 255));
}

TEST_F(CreditSignoffPaneTest, PicturesOfThePane) {
  LoadPending();
  for (int language : {0, 2}) {
    credit_test::PaneTestHost::SwitchLanguage(language);
    pane_->SetLang(language);
    list().FitAllColumns(TRUE);
    win32::PumpUntilIdleForTesting();
    host_->WritePicture(language == 0 ? "credit_approval_en" : "credit_approval_zh_CN", list());
  }
}

}  // namespace
