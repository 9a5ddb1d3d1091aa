// The margin preview pane in the signed-on main frame against the test broker, trader01 on
// A1: the ribbon command opens it with A1's balances, two HSI-class futures orders
// typed on the futures page are previewed with the broker's figure, and the program closes
// with a preview still out.
#include <gtest/gtest.h>

#include <vector>

#include "margin_probe/preview_margin_grid.h"
#include "margin_probe/preview_margin_pane.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kPreviewMarginCommand = 32914;

class PreviewMarginEndToEndTest : public TorviAppTest {
 protected:
  PreviewMarginEndToEndTest() : TorviAppTest(Device::kRegistered, User::kTrader) {
    UseProgramFrameHooks();
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.show_api_error = program.show_api_error;
    hooks_.panes.preview_margin = program.panes.preview_margin;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // trader01 holds five accounts: the sign-on lists them, and OK takes the first, A1.
    dialog_answer_ = [](const win32::ModalRequest& request) {
      ::PostMessageW(request.window, WM_COMMAND, IDOK, 0);
      return win32::ModalReply::Drive();
    };
  }
};

TEST_F(PreviewMarginEndToEndTest, TheRibbonCommandOpensThePaneAndTwoFuturesOrdersArePreviewed) {
  EXPECT_EQ(ProgramModuleHooks().panes.preview_margin.runtime_class, RUNTIME_CLASS(CPreviewMarginPane));
  testbroker::BrokerOptions options;
  options.price_rate = 0;
  broker_.Start(options);
  broker_.server().RunControlLine("push-rates-on-registration on");
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kPreviewMarginCommand, 0);
  win32::PumpUntilIdleForTesting();
  auto* pane = DYNAMIC_DOWNCAST(CPreviewMarginPane, Frame()->FindPaneByID(kPreviewMarginCommand));
  ASSERT_NE(pane, nullptr) << "the ribbon command opens the pane";
  EXPECT_EQ(pane->GetAccountEditForTesting().GetAccountId(), CString(u"A1"));
  CAccountBalanceGrid& balances = pane->GetBalanceGridForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return balances.GetItemText(5, 4) == CString(u"AE01"); }))
      << "A1's balances, with its handling AE";

  for (const char16_t* symbol : {u"HSIH4", u"HSIJ4"}) {
    const int row = static_cast<int>(pane->GetOrdersForTesting().size()) - 1;
    pane->ChangePreviewMarginListSymbolEdit(row, symbol);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetPreviewMarginOrder(row)->IsValidSymbol(); }));
    pane->ChangePreviewMarginListBuySell(row, 0);
    pane->ClickPreviewMarginListAddButton(row);
  }
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(17005, BN_CLICKED), 0);
  CString margin;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    pane->GetDlgItemText(17016, margin);
    return !margin.IsEmpty();
  }));
  EXPECT_EQ(margin, CString(u"260,000.00")) << "one type-0 request: HSI's 130,000 twice";

  pane->SendMessage(WM_COMMAND, MAKEWPARAM(17005, BN_CLICKED), 0);
  EXPECT_EQ(CloseAndRun(), 0);
}

}  // namespace
}  // namespace torvi_test
