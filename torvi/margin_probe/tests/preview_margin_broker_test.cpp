// The margin preview pane against the test broker through the real sessions, signed on as
// trader01 with A1: the balances of the account, two futures orders previewed in one request
// with the broker's figure, the open positions (two lots of one symbol merged into one
// order), the last prices, a stock option on the other page, and the pane closed through the
// safe close with a preview out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "margin_probe/position_query_value_dlg.h"
#include "margin_probe/preview_margin_control.h"
#include "margin_probe/preview_margin_grid.h"
#include "margin_probe/preview_margin_pane.h"
#include "margin_test_support.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "ui/widget_module.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

class PreviewMarginBrokerTest : public kit_testing::UiTest {
 protected:
  PreviewMarginBrokerTest(const char* login = testsupport::kTrader, const char* password = testsupport::kTraderPassword,
                          const char* account = "A1")
      : login_(login), password_(password), account_(account) {}

  void SetUp() override {
    broker_.RegisterDevice(login_);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    // Two lots of one future carried over, and the rates answered at once.
    for (const char* line : {"open-position A1 HSIH4 B 2 17200 2024-03-13",
                             "open-position A1 HSIH4 B 3 17300 2024-03-14", "push-rates-on-registration on"}) {
      broker_.server().RunControlLine(line);
    }
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, login_, password_, account_));
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
    CResMgr::GetInstance()->SwitchLang(0);
  }

  void TearDown() override {
    // The module's main window goes with the module: the grids' module must not keep it.
    WidgetModule::SetMainHWND(nullptr);
    module_.reset();
    kit_testing::UiTest::TearDown();
  }

  // The pane docked in a host frame, as the terminal opens it.
  CPreviewMarginPane* OpenPane() {
    app_ = std::make_unique<CWinAppEx>();
    app_->m_pszAppName = u"PreviewMarginTests";
    app_->m_bSaveState = FALSE;
    frame_ = new margin_test::HostFrame;
    app_->m_pMainWnd = frame_;
    if (!frame_->Create(nullptr, u"Preview margin")) return nullptr;
    frame_->SetWindowPos(nullptr, 0, 0, 900, 420, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    auto* pane = new CPreviewMarginPane;
    if (!pane->Create(u"Preview Margin", frame_, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0x31)) return nullptr;
    pane->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane);
    return pane;
  }

  // Through the safe close, with whatever is still out, then the frame.
  void ClosePane(CPreviewMarginPane& pane) {
    std::vector<void*> visitors;
    pane.GetVistors(visitors);
    bool closed = false;
    SafeCloseWindow2(visitors, [&closed] { closed = true; });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
    frame_->DestroyWindow();
    app_->m_pMainWnd = nullptr;
    app_.reset();
  }

  const char* login_;
  const char* password_;
  const char* account_;
  std::unique_ptr<CWinAppEx> app_;
  margin_test::HostFrame* frame_ = nullptr;  // deletes itself as its window goes
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
};

TEST_F(PreviewMarginBrokerTest, TwoFuturesOrdersArePreviewedAndTheLotsMergeIntoOneOrder) {
  CPreviewMarginPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetAccountEditForTesting().GetAccountId(), CString(u"A1"));
  EXPECT_EQ(pane->GetMarginAccountType(), 0);
  CAccountBalanceGrid& balances = pane->GetBalanceGridForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return balances.GetItemText(5, 4) == CString(u"AE01"); }))
      << "the account's balances, with its handling AE";

  // Two orders typed on the futures page.
  for (const char16_t* symbol : {u"HSIH4", u"MHIH4"}) {
    const int row = static_cast<int>(pane->GetOrdersForTesting().size()) - 1;
    pane->ChangePreviewMarginListSymbolEdit(row, symbol);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetPreviewMarginOrder(row)->IsValidSymbol(); }));
    pane->ChangePreviewMarginListBuySell(row, 0);
    pane->ChangePreviewMarginListQtyEdit(row, row == 0 ? u"2" : u"1");
    pane->ClickPreviewMarginListAddButton(row);
  }
  ASSERT_EQ(pane->GetOrdersForTesting().size(), 3u);
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(17005, BN_CLICKED), 0);
  CString margin;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    pane->GetDlgItemText(17016, margin);
    return !margin.IsEmpty();
  }));
  EXPECT_EQ(margin, CString(u"286,000.00")) << "HSI 130,000 twice and MHI 26,000 once";

  // The positions: the two lots of HSIH4, dropped together, make one order.
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(17001, BN_CLICKED), 0);
  CPreviewMarginControl& control = pane->GetControlForTesting();
  ASSERT_NE(control.GetPositionView(), nullptr);
  CGridListCtrlEx& positions = control.GetPositionView()->GetListForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return positions.GetItemCount() == 2; }));
  EXPECT_EQ(positions.GetItemText(0, 1), CString(u"HSIH4"));
  EXPECT_EQ(positions.GetItemText(0, 2), CString(u"Prev."));
  pane->ClickPreviewMarginListDelButton(0);
  std::vector<boost::shared_ptr<const CPositionQueryValue>> lots = {control.GetPositionValue(0),
                                                                    control.GetPositionValue(1)};
  CPreviewMarginControl::Orders dropped;
  CPreviewMarginControl::MakePreviewOrders(lots, dropped);
  pane->InsertPreivewMargins(dropped);
  ASSERT_EQ(pane->GetOrdersForTesting().size(), 3u);
  const auto merged = pane->GetPreviewMarginOrder(1);
  EXPECT_EQ(merged->GetSymbol(), CString(u"HSIH4"));
  EXPECT_EQ(merged->GetQty(), 5);
  EXPECT_DOUBLE_EQ(merged->GetPrice(), 17260);

  // Market fills the last prices from the data feed.
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(17030, BN_CLICKED), 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetPreviewMarginOrder(0)->GetPrice() != 0; }));
  EXPECT_FALSE(pane->GetPreviewMarginOrder(0)->GetPriceText().IsEmpty());

  // The stock-option page starts afresh; an HKD stock option goes as type 1 alone.
  pane->CheckDlgButton(17018, BST_UNCHECKED);
  pane->CheckDlgButton(17019, BST_CHECKED);
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(17019, BN_CLICKED), 0);
  ASSERT_EQ(pane->GetOrdersForTesting().size(), 1u);
  pane->ChangePreviewMarginListSymbolEdit(0, u"TCH300C4");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetPreviewMarginOrder(0)->IsValidSymbol(); }));
  pane->ChangePreviewMarginListBuySell(0, 0);
  pane->ClickPreviewMarginListAddButton(0);
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(17005, BN_CLICKED), 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    pane->GetDlgItemText(17016, margin);
    return !margin.IsEmpty();
  }));
  EXPECT_EQ(margin, CString(u"2,560.00")) << "TCH's 3,200 at 0.8";

  // Closing with a preview still out leaves nothing behind.
  pane->SendMessage(WM_COMMAND, MAKEWPARAM(17005, BN_CLICKED), 0);
  ClosePane(*pane);
}

// ae01, whose logon answers its own ID, signed on to its client AB01: the pane fixes AB01 and
// shows its balances, where it asked for the executive's ID, which the broker refuses, and
// raises no error for the Hong Kong currencies AB01 does not trade.
class PreviewMarginAeBrokerTest : public PreviewMarginBrokerTest {
 protected:
  PreviewMarginAeBrokerTest() : PreviewMarginBrokerTest(testsupport::kAeUser, testsupport::kAePassword, "AB01") {}

  // How often the broker was asked for the balances of `account`.
  int BalanceRequests(const std::string& account) const {
    const std::string text = log_.Text();
    const std::string request = "<CLIENT_MARGINVALUES_LIST AccountID=\"" + account + "\"";
    int count = 0;
    for (std::size_t at = text.find(request); at != std::string::npos; at = text.find(request, at + 1)) ++count;
    return count;
  }
};

TEST_F(PreviewMarginAeBrokerTest, TheClientAccountsBalancesAreShown) {
  // The account window has looked the client account up by the time a person opens the pane.
  bool found = false;
  int owner = 0;
  CCommData::GetInstance()->FindAccountDetailFinal(&owner, "AB01", [&found](void* detail) {
    found = detail != nullptr;
    return true;
  });
  ASSERT_TRUE(testsupport::PumpUntil([&] { return found; }));
  CPreviewMarginPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetAccountEditForTesting().GetAccountId(), CString(u"AB01"));
  CAccountBalanceGrid& balances = pane->GetBalanceGridForTesting();
  EXPECT_TRUE(testsupport::PumpUntil([&] { return balances.GetItemText(5, 4) == CString(u"AE01"); }))
      << "AB01's balances, with its handling AE";
  EXPECT_GE(BalanceRequests("AB01"), 1);
  EXPECT_EQ(BalanceRequests("AE01"), 0) << "the executive's own ID, which the broker refuses (8003)";
  // AB01 trades HKD alone: its CNY part comes with zero figures, and no error box.
  EXPECT_TRUE(testsupport::PumpUntil([&] { return balances.GetItemText(0, 4) == CString(u"178,000.00"); }))
      << "the open balance once the rates are in: HKD's 100,000 and the USD part's 10,000 at 7.8, CNY's none";
  // A message posted now comes after any error the answers posted before it.
  const UINT marker = WM_APP + 77;
  ::PostMessage(module_->main_window().GetSafeHwnd(), marker, 0, 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return module_->main_window().CountOf(marker) == 1; }));
  EXPECT_EQ(module_->main_window().CountOf(19033), 0);
  ClosePane(*pane);
}

}  // namespace
