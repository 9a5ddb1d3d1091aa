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
#include "credit_signoff/credit_order_detail_dlg.h"
#include "credit_signoff/credit_signoff_mode.h"
#include "credit_signoff/credit_signoff_pane.h"
#include "credit_test_support.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "pane_test_host.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "torviapi/replies/system_user_replies.h"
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

// The control id the pane is created with in the frame.
constexpr UINT kPaneId = 3000;

// Builds a push for a sell order of account B1. The account name is filled in, so no look-up
// delays the row. The deciding user is blank while the status is 9, pending, and set for any other
// status, as a decided order has someone who decided it.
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
  // The sender must be in place before Create, because the pane asks for the pending list while it
  // is being created; LoadPending expects that request as the first one caught. The pump lets the
  // docking layout finish before cells are clicked by position.
  void SetUp() override {
    host_ = std::make_unique<credit_test::PaneTestHost>(1300, 300);
    host_->delegate().set_api_objects(wire_.api(), nullptr, nullptr);
    pane_ = new CCreditSignoffPane;
    pane_->GetControlForTesting().GetMode().SetSenderForTesting(sent_.Sender());
    ASSERT_TRUE(pane_->Create(u"AE CREDIT APPROVAL", &host_->frame(), WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kPaneId));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    host_->frame().DockPane(pane_);
    host_->frame().RecalcLayout();
    win32::PumpUntilIdleForTesting();
  }

  // Closes the frame first, then deletes the pane, which the fixture owns through a raw pointer,
  // and drops the host last, since its frame is the pane's parent.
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
    // Guards the access to handle 0 below. A failed check ends just this helper, not the test that
    // called it.
    ASSERT_GE(sent_.count(), 1);
    ASSERT_TRUE(sent_.As<CAPI_client_credit_orders_list>(0)) << "the pending list is asked for at once";
    credit_test::Answer(sent_.As<CAPI_client_credit_orders_list>(0),
                        credit_test::ListReply({{"O1", 9, 100, "CID:3,C:-25000,L:0,M:100000"},
                                                {"O2", 2, 600000, "", 11},
                                                {"O3", 9, 600000},
                                                {"O4", 23, 200}}));
    host_->Settle();
    // Four rows were answered and three are shown: O3 is pending with 600000, over the limit of
    // 500000. O2 has the same amount but is decided, so it stays.
    ASSERT_EQ(list().GetItemCount(), 3);
  }

  // Finds the row by its order number, so the tests do not depend on how the grid sorts its rows
  // or where a new one is put. Gives -1 when the order is not listed.
  int RowOf(const char16_t* order) {
    for (int row = 0; row < list().GetItemCount(); ++row) {
      const auto item = pane_->GetItemAt(row);
      if (item && item->GetOrderNo() == order) return row;
    }
    return -1;
  }

  // Meant for listed orders: for others RowOf gives -1, which is no row of the grid.
  CString Cell(const char16_t* order, int column) { return list().GetItemText(RowOf(order), column); }

  // Clicks the middle of the cell as the grid itself places it, so the column widths do not
  // matter, provided the cell lies in the visible part. The pump lets the click's handler finish,
  // including a message box it may open.
  void ClickCell(int row, int column) {
    CRect cell;
    ASSERT_TRUE(list().GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }

  // The colours a cell text is drawn in.
  std::pair<COLORREF, COLORREF> ColorsOf(const char16_t* text) {
    // The index -1 addresses all rows. A selected row is drawn in the selection's colours, which
    // would hide the ones looked for.
    list().SetItemState(-1, 0, LVIS_SELECTED);
    // The trace has to be alive before the grid is drawn, since it records only calls made during
    // its life.
    win32::ScopedGdiTraceForTesting trace;
    list().Invalidate();
    win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
    // The text is looked for with its quotes, so that a longer text that contains it does not
    // match.
    const std::string wanted = "'" + win32::Utf16ToUtf8(text) + "'";
    for (const auto& call : trace.calls()) {
      if (call.call.find(wanted) != std::string::npos) return {call.text_color, call.bk_color};
    }
    // The text was not drawn at all. A comparison with a real colour then fails.
    return {CLR_INVALID, CLR_INVALID};
  }

  // 500000 is the credit limit in force while the fixture lives; the amounts 100 and 600000 in the
  // tests lie on either side of it.
  credit_test::ScopedLimits limits_{500000, 200};
  credit_test::WireForTesting wire_;
  std::unique_ptr<credit_test::PaneTestHost> host_;
  credit_test::ScopedSymbol symbol_{"ZZCR1", 0};
  credit_test::CaughtHandles sent_;
  CCreditSignoffPane* pane_ = nullptr;
};

TEST_F(CreditSignoffPaneTest, PendingRowsOfferButtonsAndAnApprovalShowsProcessingUntilItFails) {
  // The pane has subscribed by the time it is created, and just once.
  EXPECT_EQ(host_->delegate().broadcasts.LiveCount("RegCreditOrderPush"), 1);
  LoadPending();
  EXPECT_EQ(Cell(u"O1", Pane::kApproveColumn), CString(u"APPROVE"));
  EXPECT_EQ(Cell(u"O1", Pane::kRejectColumn), CString(u"REJECT"));
  EXPECT_EQ(Cell(u"O2", Pane::kApproveColumn), CString()) << "decided: no buttons";
  EXPECT_EQ(Cell(u"O1", Pane::kStatusColumn), CString(u"Pending"));
  EXPECT_EQ(Cell(u"O2", Pane::kStatusColumn), CString(u"Approved"));
  EXPECT_EQ(Cell(u"O4", Pane::kActionColumn), CString(u"Trigger Order"));
  // The shortfall comes from O1's reason text: its C:-25000 is shown as 25000, without the sign.
  EXPECT_EQ(Cell(u"O1", Pane::kShortfallColumn), CString(u"25000"));
  EXPECT_EQ(Cell(u"O1", Pane::kAccountNameColumn), CString(u"Client B1"));

  // Cancelling sends nothing.
  {
    // The responder answers the confirmation with Cancel. The count stays at 1, which is the
    // pending list's own request.
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDCANCEL); });
    ClickCell(RowOf(u"O1"), Pane::kRejectColumn);
  }
  EXPECT_EQ(sent_.count(), 1);

  std::vector<CString> asked;
  {
    // Notes the caption of the confirmation and the texts of its child windows, then agrees with
    // OK.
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
  // Handle 0 was the pending list, so the decision is handle 1. It is kept so that it can be
  // refused further down.
  auto decision = sent_.As<CAPI_credit_order_requesthandle>(1);
  ASSERT_TRUE(decision);
  host_->Settle();
  EXPECT_EQ(Cell(u"O1", Pane::kStatusColumn), CString(u"Processing"));
  EXPECT_EQ(Cell(u"O1", Pane::kApproveColumn), CString()) << "no buttons while processing";
  {
    // No reply is prepared, because no box is expected. The click must be ignored, or a second
    // decision for the same order could go out while the first is open.
    ScopedModalResponder no_box(win32::testing::RespondInTurn({}));
    ClickCell(RowOf(u"O1"), Pane::kRejectColumn);
  }
  EXPECT_EQ(sent_.count(), 2) << "a processing row's cells do nothing";

  // The error is passed on (true) and the row is also given back, so the user can decide again.
  EXPECT_TRUE(credit_test::AnswerError(decision, 8302));
  host_->Settle();
  EXPECT_EQ(Cell(u"O1", Pane::kStatusColumn), CString(u"Pending")) << "the refusal restores the row";
  EXPECT_EQ(Cell(u"O1", Pane::kApproveColumn), CString(u"APPROVE"));
}

TEST_F(CreditSignoffPaneTest, PushesJoinByThePushedOrderRuleAndListedOnesAlwaysMerge) {
  LoadPending();
  auto& broadcasts = host_->delegate().broadcasts;
  // Each of these three pushes is settled before the next, so the count after it shows the effect
  // of that push alone.
  broadcasts.Deliver("RegCreditOrderPush", "", Push("O9", 9, 600000));
  host_->Settle();
  EXPECT_EQ(list().GetItemCount(), 3) << "unlisted, pending, over the limit";
  // O8 is within the limit, so it is its status, 4, that keeps it out: the pane takes in new
  // orders only while they are pending.
  broadcasts.Deliver("RegCreditOrderPush", "", Push("O8", 4, 100));
  host_->Settle();
  EXPECT_EQ(list().GetItemCount(), 3) << "unlisted and not pending";
  broadcasts.Deliver("RegCreditOrderPush", "", Push("O7", 9, 100));
  host_->Settle();
  ASSERT_EQ(list().GetItemCount(), 4);
  EXPECT_EQ(Cell(u"O7", Pane::kAccountNameColumn), CString(u"Lee Siu Ming"));

  // O1 and O4 are listed, so they take over a decided status that would have kept an unlisted
  // order out. The row count stays the same, which shows that they were merged and not added.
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
  // Refresh has sent a new request, so it is the last one caught and not handle 0.
  credit_test::Answer(sent_.last(), credit_test::ListReply({}));
  host_->Settle();
  EXPECT_EQ(list().GetItemCount(), 0);
}

// Answers the detail chain of the last order the dialog asked for, from its order detail on.
void AnswerDetailChain(credit_test::CaughtHandles& sent, const boost::shared_ptr<CAPITrait>& first, double profit) {
  // The first step is answered through the handle passed in, because a later chain may have been
  // started since. The steps after it are answered through the last handle caught, which works
  // because each answer makes the mode send the next request before the following line runs.
  auto* order = new tagSIMPLE_ORDER_DETAIL_LIST_RSP;
  order->TotalItem = 1;
  order->Items = new tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream[1]();
  // FIO is the account type the chain needs to go on to the margin values; the row did not carry
  // one.
  Put(order->Items[0].AccountType, "FIO");
  credit_test::Answer(first, order);
  auto* values = new tagCLIENT_MARGINVALUES_LIST_RSP;
  values->TotalItem = 1;
  values->Items = new tagCLIENT_MARGINVALUES_LIST_RSP::_ItemDataStream[1]();
  Put(values->Items[0].AccountID, "B1");
  Put(values->Items[0].HandlingAE, "AE01");
  Put(values->Items[0].MarginClassID, "STD");
  credit_test::Answer(sent.last(), values);
  auto* query = new ClientMarginQueryValueRsp;
  query->OpenBal = 50000;
  query->ClientMargin = 100000;
  query->MarginPercent = 0.1;
  // The one figure that differs between the callers. Its sign decides whether the dialog shows a
  // profit or a loss.
  query->PL = profit;
  credit_test::Answer(sent.last(), query);
  auto* aes = new tagHANDLING_AE_LIST_RSP;
  aes->TotalItem = 1;
  aes->Items = new tagHANDLING_AE_LIST_RSP::_ItemDataStream[1]();
  // The same id as the handling AE in the margin values above, which is how the name is found.
  Put(aes->Items[0].UserID, "AE01");
  Put(aes->Items[0].UserName, "Cheung Siu Fung");
  credit_test::Answer(sent.last(), aes);
}

TEST_F(CreditSignoffPaneTest, ADoubleClickOpensThePendingOrdersDetailAndAsksForTheAccount) {
  LoadPending();
  // The order number cell is used because it has no button of its own.
  const auto doubleClick = [this](const char16_t* order) {
    CRect cell;
    ASSERT_TRUE(list().GetCellRect(RowOf(order), Pane::kOrderNoColumn, LVIR_BOUNDS, cell));
    win32::DoubleClickForTesting(list().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  };
  // The decided row comes first, while no dialog exists yet, so the null pointer proves that it
  // opened none.
  doubleClick(u"O2");
  EXPECT_EQ(pane_->GetControlForTesting().GetDetailDlg(), nullptr) << "a decided row opens nothing";
  doubleClick(u"O1");
  int count = 0;
  // Counts the requests to the main frame for an account. Two are expected, one for O2 and one for
  // O1, so the request does not depend on a dialog being opened.
  for (const auto& message : host_->main().messages())
    count += message.message == 3125 && message.wparam == 3138 ? 1 : 0;
  EXPECT_EQ(count, 2) << "for a decided row as for a pending one";
  CCreditOrderDetailDlg* dialog = pane_->GetControlForTesting().GetDetailDlg();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsWindowVisible());
  CString caption;
  dialog->GetWindowText(caption);
  EXPECT_EQ(caption, CString(u"CREDIT ORDER --- O1"));
  ASSERT_TRUE(sent_.Last<CAPI_simple_order_detail_list>()) << "the row carries no account type";

  // A then B: A's figures arriving after B was opened are dropped.
  const auto a = sent_.last();
  doubleClick(u"O4");
  // O4's detail is shown in the same dialog that was opened for O1. Its own order look-up is now
  // the last request, while O1's is still open.
  const auto b = sent_.last();
  // O1's chain is answered to its end, and the dialog must not show any of it because it has moved
  // on to O4. Its figure is a profit and O4's is a loss, so a mix-up would also show in the sign.
  AnswerDetailChain(sent_, a, 2000);
  EXPECT_EQ(dialog->GetListForTesting().GetItemCount(), 0) << "A's figures";
  AnswerDetailChain(sent_, b, -45000);
  EXPECT_EQ(dialog->GetListForTesting().GetItemCount(), 17) << "B's figures";
  // Column 1 of the dialog's list holds the labels and column 2 the values. Row 12 shows the
  // handling AE by name, taken from the last step of the chain, and not by id.
  EXPECT_EQ(dialog->GetListForTesting().GetItemText(0, 2), CString(u"B1"));
  EXPECT_EQ(dialog->GetListForTesting().GetItemText(12, 2), CString(u"Cheung Siu Fung"));
  EXPECT_EQ(dialog->GetListForTesting().GetItemText(3, 1), CString(u"PROFIT/LOSS"));
  // O4's -45000 gives -1.
  EXPECT_EQ(dialog->GetProfitOrLoss(), -1) << "a loss";
  EXPECT_EQ(dialog->GetCreditOrder()->GetOrderNo(), CString(u"O4"));

  // A language switch keeps the values and replaces the labels and caption.
  credit_test::PaneTestHost::SwitchLanguage(2);
  // The language is switched on the pane alone, which has to pass it on to the open dialog. No
  // request is answered in between, so the values must come from what the dialog already holds.
  pane_->SetLang(2);
  dialog->GetWindowText(caption);
  EXPECT_EQ(caption, CString(u"信用订单 --- O4"));
  EXPECT_EQ(dialog->GetListForTesting().GetItemText(0, 2), CString(u"B1"));
  const auto picture = [dialog](const std::string& name) {
    // The process id in the name keeps test runs that go on at the same time from overwriting each
    // other's pictures.
    const std::string file = name + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(dialog->GetSafeHwnd(), testing::TempDir() + file));
    // With this variable set, a copy of the picture goes to the folder it names, for someone to
    // look at.
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(dialog->GetSafeHwnd(), std::string(kept) + "/" + file));
    }
    const auto image = win32::RenderWindowToImageForTesting(dialog->GetListForTesting().GetSafeHwnd());
    CRect client;
    dialog->GetListForTesting().GetClientRect(&client);
    // The files are not compared with anything, so this is the check that matters: a blank list
    // would have next to no ink.
    EXPECT_GT(testsupport::InkInForTesting(image, client), 400) << name;
  };
  picture("credit_detail_zh_CN");
  credit_test::PaneTestHost::SwitchLanguage(0);
  pane_->SetLang(0);
  picture("credit_detail_en");

  // APPROVE with the reason typed, at most 254 characters, without a confirmation.
  EXPECT_EQ(static_cast<CEdit*>(dialog->GetDlgItem(3024))->GetLimitText(), 254u);
  dialog->GetDlgItem(3024)->SetWindowText(u"called the client");
  {
    // No reply is prepared, because approving from the dialog must not ask again.
    ScopedModalResponder no_box(win32::testing::RespondInTurn({}));
    win32::ClickForTesting(dialog->GetDlgItem(3019)->GetSafeHwnd(), CPoint(5, 5));
    win32::PumpUntilIdleForTesting();
  }
  auto decision = sent_.Last<CAPI_credit_order_requesthandle>();
  ASSERT_TRUE(decision);
  EXPECT_THAT(wire_.Send(decision), ::testing::HasSubstr("Comment=\"called the client\""));
  // The dialog is hidden and not destroyed, so the pointer still holds here.
  EXPECT_FALSE(dialog->IsWindowVisible()) << "hidden once the decision went";
  host_->Settle();
  EXPECT_EQ(Cell(u"O4", Pane::kStatusColumn), CString(u"Processing"));
}

TEST_F(CreditSignoffPaneTest, ColoursFollowTheShownRow) {
  // These are the statuses as shown, not the ones the server sends: a pending order arrives as 9.
  // Values outside 0 to 3, here -1 and 7, get no colour.
  struct StatusCase {
    int status;
    COLORREF text;
  } const statuses[] = {{0, RGB(0, 0, 255)}, {1, RGB(123, 123, 192)}, {2, RGB(204, 0, 0)},
                        {3, RGB(0, 0, 0)},   {-1, kCreditNoColor},    {7, kCreditNoColor}};
  for (const StatusCase& c : statuses) EXPECT_EQ(CreditStatusTextColor(c.status), c.text) << c.status;
  struct ActionCase {
    int action;
    COLORREF text;
    COLORREF back;
  } const actions[] = {{1, RGB(0, 0, 0), RGB(204, 153, 255)},     {3, RGB(0, 0, 0), RGB(123, 123, 192)},
                       {7, RGB(255, 255, 255), RGB(128, 0, 128)}, {8, RGB(255, 255, 255), RGB(1, 70, 139)},
                       {6, kCreditNoColor, kCreditNoColor},       {0, kCreditNoColor, kCreditNoColor}};
  for (const ActionCase& c : actions) {
    COLORREF text = 0;
    COLORREF back = 0;
    // Both colours come back through the parameters. An action without colours, here 6 or 0, sets
    // both of them to kCreditNoColor.
    CreditActionColors(c.action, text, back);
    EXPECT_EQ(text, c.text) << c.action;
    EXPECT_EQ(back, c.back) << c.action;
  }
  // Side 1 is blue and side 2 is red; any other value, here 0, leaves the text uncoloured.
  EXPECT_EQ(CreditSideTextColor(1), RGB(0, 0, 255));
  EXPECT_EQ(CreditSideTextColor(2), RGB(255, 0, 0));
  EXPECT_EQ(CreditSideTextColor(0), kCreditNoColor);

  LoadPending();
  // The same rules seen in the drawn grid. O2, sent with status 2, is shown as Approved in the
  // blue of shown status 0, and the pending rows are in the black of 3. O4's action text is white,
  // as it stands on a dark background.
  EXPECT_EQ(ColorsOf(u"Approved").first, RGB(0, 0, 255));
  EXPECT_EQ(ColorsOf(u"Pending").first, RGB(0, 0, 0));
  EXPECT_EQ(ColorsOf(u"Trigger Order").first, RGB(255, 255, 255));
}

TEST_F(CreditSignoffPaneTest, PicturesOfThePane) {
  LoadPending();
  // Language 0 gives the English picture and 2 the simplified Chinese one. The test support is
  // switched before the pane, and the columns are fitted last, when the new texts are in place.
  for (int language : {0, 2}) {
    credit_test::PaneTestHost::SwitchLanguage(language);
    pane_->SetLang(language);
    list().FitAllColumns(TRUE);
    win32::PumpUntilIdleForTesting();
    host_->WritePicture(language == 0 ? "credit_approval_en" : "credit_approval_zh_CN", list());
  }
}

}  // namespace
