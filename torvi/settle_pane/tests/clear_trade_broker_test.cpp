// The clear trade pane against the test broker through the real sessions, signed on as
// ae01: the seeded day's clearing trades fill the list, a clearing-trade push of the data
// feed adds its row with its symbol's decimals, an error answer to the day's list reaches the
// main frame, and the pane closes through the safe close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_api/safe_close.h"
#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "settle_pane/ae_clear_trade_pane.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "ui/widget_module.h"
#include "win32/ui_test_hooks.h"

namespace {

using testbroker::AnswerElement;
using testbroker::BrokerPort;
using testbroker::PushTarget;

class HostFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create) {
    if (CFrameWndEx::OnCreate(create) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HostFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class ClearTradeBrokerTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::StartStillMarketAndSignOnExecutive(broker_, &module_));
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
    // The buy and sell texts come from the English language library.
    CResMgr::GetInstance()->SwitchLang(0);
  }

  void TearDown() override {
    // The module's main window goes with the module: the grids' module must not keep it.
    WidgetModule::SetMainHWND(nullptr);
    module_.reset();
    kit_testing::UiTest::TearDown();
  }

  // The pane docked in a frame of its own, which asks for the day's trades at once.
  CAEClearTradePane* OpenPane() {
    app_.m_pszAppName = u"ClearTradeTests";
    app_.m_bSaveState = FALSE;
    frame_ = new HostFrame;
    app_.m_pMainWnd = frame_;
    if (!frame_->Create(nullptr, u"Clear trade")) return nullptr;
    frame_->SetWindowPos(nullptr, 0, 0, 1100, 400, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    auto* pane = new CAEClearTradePane;
    if (!pane->Create(u"CLEAR TRADE", frame_, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0x2F)) return nullptr;
    pane->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane);
    return pane;
  }
  // Closes the pane through the safe close, then its frame; whether the close came.
  bool ClosePane(CAEClearTradePane& pane) {
    std::vector<void*> visitors;
    pane.GetVistors(visitors);
    bool closed = false;
    SafeCloseWindow2(visitors, [&closed] { closed = true; });
    const bool came = testsupport::PumpUntil([&] { return closed; });
    // The pane deletes itself once its window is gone.
    frame_->DestroyWindow();
    app_.m_pMainWnd = nullptr;
    return came;
  }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  CWinAppEx app_;
  HostFrame* frame_ = nullptr;
};

TEST_F(ClearTradeBrokerTest, TheSeededDaysTradesFillThePaneAndAPushedTradeJoinsThem) {
  const std::size_t seeded = broker_.seed().clearing_trades.size();
  ASSERT_GT(seeded, 16u);
  CAEClearTradePane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  CMultipurposeGridListCtrl& list = pane->GetListForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return list.GetItemCount() == static_cast<int>(seeded); }));

  const auto row_of = [&](const char16_t* trade_no) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
      if (list.GetItemText(row, 1) == trade_no) return row;
    }
    return -1;
  };
  const int first = row_of(u"CT0001");
  ASSERT_GE(first, 0);
  EXPECT_EQ(list.GetItemText(first, 2), CString(u"Standard"));
  EXPECT_EQ(list.GetItemText(first, 6), CString(u"Buy"));
  EXPECT_EQ(list.GetItemText(first, 11), CString(u"09:07:01"));
  EXPECT_EQ(list.GetItemText(row_of(u"CT0002"), 11), CString(u"09:15:00")) << "twelve digits";
  EXPECT_EQ(list.GetItemText(row_of(u"CT0003"), 11), CString()) << "no time";
  EXPECT_EQ(list.GetItemText(row_of(u"CT0004"), 20), CString(u"STDC"));
  EXPECT_EQ(list.GetItemText(row_of(u"CT0010"), 2), CString(u"New_Contract"));
  EXPECT_EQ(list.GetItemText(row_of(u"CT0017"), 2), CString()) << "a type outside 1-16";

  // The data feed pushes a trade; its price takes the symbol's decimals, not the push's.
  AnswerElement push("ANSWERS", "SYMBOL_CLEARINGTRADE");
  push.Set("Action", 1).Set("TimeStamp", "20240130103000").Set("TotalItem", 1);
  push.AddChild("ROW")
      .Set("RefNo", 1)
      .Set("Symbol", "HSIH4")
      .Set("TradeNo", "CT9001")
      .Set("TradeType", 1)
      .Set("DealQty", 5)
      .Set("BuySell", 2)
      .Set("Price", "17123")
      .Set("CreateTime", "20240130103000")
      .Set("DealSrc", 7)
      .Set("DecInPremium", 2);
  ASSERT_EQ(1, broker_.server().Push(BrokerPort::kDataFeed, PushTarget::Login(testsupport::kAeUser), push));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return list.GetItemCount() == static_cast<int>(seeded) + 1; }));
  const int pushed = row_of(u"CT9001");
  ASSERT_GE(pushed, 0);
  EXPECT_EQ(list.GetItemText(pushed, 6), CString(u"Sell"));
  EXPECT_EQ(list.GetItemText(pushed, 7), CString(u"17123")) << "HSIH4 has no decimals";
  EXPECT_EQ(list.GetItemText(pushed, 20), CString(u"STDC"));

  EXPECT_TRUE(ClosePane(*pane));
}

TEST_F(ClearTradeBrokerTest, AnErrorAnswerToTheDaysListReachesTheMainFrameAndLeavesTheListEmpty) {
  broker_.server().RunControlLine("fail-next-answer SYMBOL_CLEARINGTRADE_LIST 8102");
  CAEClearTradePane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  testsupport::MainWindowForTesting& main = module_->main_window();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return main.CountOf(19033) == 1; })) << "the main frame shows the error";
  for (const auto& message : main.messages()) {
    if (message.message == 19033) EXPECT_EQ(message.wparam, 8102u);
  }
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(pane->GetListForTesting().GetItemCount(), 0);
  EXPECT_TRUE(ClosePane(*pane));
}

}  // namespace
