// The order confirmation preference as a person sets it, against the test broker as
// trader02: the options sheet's General page shows the confirmation dialog's default answer,
// greyed, and the Display page's "Default Check Check Confirm" is the choice the order panes
// follow. A fresh profile answers No: the advanced order pane starts with Confirm unticked.
// Once the person picks Yes and applies, a new advanced order pane starts ticked, and its BUY
// and the quick order pane's BUY each send only after the confirmation: a cancelled one sends
// nothing, a confirmed one reaches the broker.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "kit_testing/idle_steps.h"
#include "mfc/property_sheet.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/order_confirm_dlg.h"
#include "order_ticket/order_ticket.h"
#include "order_ticket/quick_order_pane.h"
#include "testsupport/first_session_controls.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/options/option_property_sheet.h"
#include "torvi/pane_table.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using namespace testsupport::first_session;

constexpr UINT kAdvancedOrderCommand = 32885;
constexpr UINT kQuickOrderCommand = 32139;
constexpr UINT kOptionsCommand = 30533;
// The General page's default answer radios (greyed) and the Display page's confirm choice.
constexpr int kDefaultYesRadio = 30335;
constexpr int kConfirmYesRadio = 44413;
constexpr int kOrderConfirmNoRadio = 44414;
// The quick order pane's BUY.
constexpr int kQuickBuyButton = 3163;
constexpr int kOrderCancelButton = 2312;

class OrderConfirmationPreferenceTest : public TorviAppTest {
 protected:
  OrderConfirmationPreferenceTest() {
    hooks_ = ProgramModuleHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    dialog_answer_ = [this](const win32::ModalRequest& request) { return Answer(request); };
  }

  // The sheet as the person uses it (`on_sheet`), and the order confirmation answered with
  // `confirm_answer_`.
  win32::ModalReply Answer(const win32::ModalRequest& request) {
    CWnd* window = CWnd::FromHandlePermanent(request.window);
    if (auto* sheet = dynamic_cast<COptionPropertySheet*>(window)) {
      if (on_sheet_) on_sheet_(*sheet);
      return win32::ModalReply::Drive();
    }
    if (dynamic_cast<COrderConfirmDlg*>(window) != nullptr) {
      ++confirmations_;
      HWND dialog = request.window;
      const int button = confirm_answer_ == IDOK ? kOrderConfirmButton : kOrderCancelButton;
      actions_.ThenWhen([dialog] { return ::IsWindowVisible(dialog) != FALSE; },
                        [dialog, button] { Click(dialog, button); }, std::chrono::seconds(60));
      return win32::ModalReply::Drive();
    }
    ADD_FAILURE() << "an unexpected modal window " << (window ? typeid(*window).name() : "-");
    return win32::ModalReply::End(IDCANCEL);
  }
  // The pane the ribbon `command` opens: the newest of the ids `first` to `last`.
  CDockablePane* Open(UINT command, UINT first, UINT last) {
    ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, command, 0);
    win32::PumpUntilIdleForTesting();
    CDockablePane* newest = nullptr;
    for (UINT id = first; id <= last; ++id) {
      if (auto* pane = DYNAMIC_DOWNCAST(CDockablePane, Frame()->FindPaneByID(id))) newest = pane;
    }
    return newest;
  }
  // Every click injected so far has been taken and handled, a confirmation it opened included.
  static bool InputHandled() { return HIWORD(::GetQueueStatus(QS_INPUT)) == 0; }
  static bool Ticked(CWnd& pane, int id) { return ::IsDlgButtonChecked(pane.GetSafeHwnd(), id) == BST_CHECKED; }
  // The person at the options sheet: the General page's default answer of the confirmation
  // dialog is shown greyed; on the Display page the confirm choice reads No, and they pick
  // Yes and press OK.
  static void UsePreferenceSheet(COptionPropertySheet& sheet, bool* seen) {
    CWnd* general_yes = sheet.GeneralPage().GetDlgItem(kDefaultYesRadio);
    EXPECT_NE(general_yes, nullptr);
    if (general_yes != nullptr) {
      EXPECT_FALSE(general_yes->IsWindowEnabled()) << "the dialog's default answer cannot be changed";
    }
    EXPECT_TRUE(Ticked(sheet.GeneralPage(), kDefaultYesRadio));
    sheet.SetActivePage(&sheet.DisplayPage());
    win32::PumpUntilIdleForTesting();
    EXPECT_TRUE(Ticked(sheet.DisplayPage(), kOrderConfirmNoRadio)) << "a fresh profile does not confirm";
    if (CWnd* yes = sheet.DisplayPage().GetDlgItem(kConfirmYesRadio)) {
      win32::ClickForTesting(yes->GetSafeHwnd(), POINT{4, 4});
      win32::PumpUntilIdleForTesting();
    }
    EXPECT_TRUE(Ticked(sheet.DisplayPage(), kConfirmYesRadio));
    *seen = true;
    Click(sheet.GetSafeHwnd(), COptionPropertySheet::kApplyCloseButton);
  }
  // A click on `button` of `pane`, its confirmation answered with `answer`: whether an
  // order then reached the broker. A confirmed one is waited for; for a declined one, what
  // the terminal sent before a later request of its own has reached the broker by its answer.
  // The click waits in the thread's input until the thread takes it, which on a loaded machine
  // can come after the broker's answers; a click still waiting would meet the next click's
  // answer.
  bool Sends(HWND pane, int button, INT_PTR answer) {
    confirm_answer_ = answer;
    const int sent = log_.CountBrokerRequests("CLIENT_ORDER_REQUESTCREATE");
    Click(pane, button);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return InputHandled() && actions_.done(); }));
    if (answer == IDOK) {
      return testsupport::PumpUntil([&] { return log_.CountBrokerRequests("CLIENT_ORDER_REQUESTCREATE") > sent; });
    }
    SettleTerminalRequests();
    return log_.CountBrokerRequests("CLIENT_ORDER_REQUESTCREATE") > sent;
  }

  testsupport::LogCaptureForTesting log_;
  kit_testing::IdleSteps actions_;
  std::function<void(COptionPropertySheet&)> on_sheet_;
  INT_PTR confirm_answer_ = IDCANCEL;
  int confirmations_ = 0;
};

TEST_F(OrderConfirmationPreferenceTest, TheDisplayPagesConfirmChoiceReachesTheOrderPanes) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);

  // A fresh profile: the pane's Confirm unticked, as the Display page's choice No says.
  CDockablePane* first =
      Open(kAdvancedOrderCommand, torvi::kAdvancedOrderPanes.first_id, torvi::kAdvancedOrderPanes.last_id);
  auto* advanced = dynamic_cast<IAdvOrderPane*>(first);
  ASSERT_NE(advanced, nullptr);
  EXPECT_FALSE(Ticked(advanced->GetPaneWindow(), kConfirmCheck));

  // The person sets the preference on the options sheet.
  bool seen = false;
  on_sheet_ = [this, &seen](COptionPropertySheet& sheet) {
    actions_.ThenWhen([&sheet] { return ::IsWindowVisible(sheet.GetSafeHwnd()) != FALSE; },
                      [&sheet, &seen] { UsePreferenceSheet(sheet, &seen); }, std::chrono::seconds(60));
  };
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kOptionsCommand, 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return actions_.done(); }));
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(seen) << "the options sheet opened";
  EXPECT_FALSE(CConfigData::GetInstance()->IsCheckConfirm()) << "the stored preference confirms";

  // A new advanced order pane starts ticked; its BUY asks first.
  CDockablePane* second =
      Open(kAdvancedOrderCommand, torvi::kAdvancedOrderPanes.first_id, torvi::kAdvancedOrderPanes.last_id);
  ASSERT_NE(second, first) << "a new pane";
  advanced = dynamic_cast<IAdvOrderPane*>(second);
  ASSERT_NE(advanced, nullptr);
  CWnd& pane = advanced->GetPaneWindow();
  EXPECT_TRUE(Ticked(pane, kConfirmCheck)) << "the preference ticks Confirm";
  // The future and a price as a quote's double click gives them, one lot.
  AdvanceOrderModule::IOrderTicket::GetInstance()->CreateAdvOrderDlg(u"B1", u"HSIF4", 17000, 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return advanced->GetSymbolText() == CString(kFuture); }));
  EXPECT_TRUE(Ticked(pane, kConfirmCheck)) << "the symbol keeps the preference's tick";
  EXPECT_FALSE(Sends(pane.GetSafeHwnd(), kBuyButton, IDCANCEL)) << "a cancelled confirmation sends nothing";
  EXPECT_EQ(1, confirmations_);
  EXPECT_TRUE(Sends(pane.GetSafeHwnd(), kBuyButton, IDOK)) << "a confirmed one sends";
  EXPECT_EQ(2, confirmations_);

  // The quick order pane's BUY asks too.
  auto* quick = dynamic_cast<CQuickOrderPane*>(
      Open(kQuickOrderCommand, torvi::kQuickOrderPanes.first_id, torvi::kQuickOrderPanes.last_id));
  ASSERT_NE(quick, nullptr);
  quick->UpdateSymbol(CString(kFuture));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return quick->GetMarketAsk() != 0; })) << "the feed's bid and ask";
  EXPECT_FALSE(Sends(quick->GetSafeHwnd(), kQuickBuyButton, IDCANCEL));
  EXPECT_EQ(3, confirmations_);
  EXPECT_TRUE(Sends(quick->GetSafeHwnd(), kQuickBuyButton, IDOK));
  EXPECT_EQ(4, confirmations_);
  SettleTerminalRequests();
  EXPECT_EQ(2, log_.CountBrokerRequests("CLIENT_ORDER_REQUESTCREATE")) << "the confirmed ones alone, one a pane";

  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
