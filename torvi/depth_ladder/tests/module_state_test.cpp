/*
 * Checks that the ladder module keeps the services its host hands over, that a pane's order ticket
 * reaches them, and that a restored pane waits before it first centres. The pane talks to the host
 * through the module's master pointer, so BindingMaster records each ticket as one line of text.
 * The timing test saves a layout from one pane, loads it into a second, feeds that one a price
 * through the process's price cache and then steps a virtual clock to either side of the expected
 * moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <cfloat>
#include <cstring>
#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/ladder_price_column.h"
#include "kit_testing/ui_test_host.h"
#include "ladder_test_support.h"
#include "testsupport/recording_master_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_info.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace {

using ladder_testing::BindingMaster;

class ModuleStateTest : public kit_testing::UiTest {
 protected:
  void TearDown() override {
    // Each test's master is a local of the test body, so the module's pointer is cleared before
    // another test can use it.
    SetMasterDepth(nullptr);
    kit_testing::UiTest::TearDown();
  }
  ladder_testing::LadderEnvironment environment_;
};

TEST_F(ModuleStateTest, TheHostsServicesAreKeptAndTheTicketGoesThroughThem) {
  EXPECT_EQ(DepthLadderModule::GetMaster(), nullptr) << "before the host hands them over";
  kit_testing::TestHost host;
  ASSERT_TRUE(host.CreateHost(CSize(420, 700)));
  auto* pane = new CLadderOrderDockPane;
  ASSERT_TRUE(pane->Create(u"", &host, WS_CHILD | WS_VISIBLE, 44916));
  pane->SetSymbol(u"HSIF4");
  pane->ShowOrderTicket(17250, false, 0, 0, 0);  // without the host's services: nothing

  BindingMaster master;
  EXPECT_EQ(SetMasterDepth(&master), &master);
  EXPECT_EQ(DepthLadderModule::GetMaster(), &master);
  // The second argument is the one difference from the call below: with true no ticket goes out,
  // with false exactly one does.
  pane->ShowOrderTicket(17250, true, 0, 0, 0);
  EXPECT_TRUE(master.calls.empty()) << "skipped";
  pane->ShowOrderTicket(17250, false, 0, 0, 0);
  EXPECT_EQ(master.calls, std::vector<std::string>{"B1 HSIF4 17250 " + pane->GetBindKey()});
  EXPECT_NE(DepthLadderModule::GetInstance(), nullptr);
  pane->DestroyWindow();
}

// The first automatic centring of a pane restored from a layout waits 1000 ms plus the
// restore delay of 2000 ms after its column is built; it fills the bound order dialog.
class LadderTimersTest : public kit_testing::UiTest {
 protected:
  void TearDown() override {
    SetMasterDepth(nullptr);
    kit_testing::UiTest::TearDown();
  }
  // Declared first, so the clock is built before the environment and destroyed after it.
  base::VirtualTimeForTesting time_;
  ladder_testing::LadderEnvironment environment_;
};

TEST_F(LadderTimersTest, ARestoredPaneCentresThreeSecondsAfterItsColumn) {
  BindingMaster master;
  SetMasterDepth(&master);
  kit_testing::TestHost host;
  ASSERT_TRUE(host.CreateHost(CSize(420, 700)));
  // This pane exists only to write the layout. The next one must go through LoadState to count as
  // restored and get the longer delay.
  auto* saved = new CLadderOrderDockPane;
  ASSERT_TRUE(saved->Create(u"", &host, WS_CHILD, 44917));
  saved->SetSymbol(u"HSIF4");
  ASSERT_TRUE(saved->SaveState(u"Timers", -1, static_cast<UINT>(-1)));
  saved->DestroyWindow();

  auto* pane = new CLadderOrderDockPane;
  ASSERT_TRUE(pane->Create(u"", &host, WS_CHILD | WS_VISIBLE, 44917));
  LadderSettings settings;
  settings.BindAdvOrder = 1;
  pane->SetSettings(settings);
  pane->SetSymbol(u"HSIF4");
  pane->LoadState(u"Timers", -1, static_cast<UINT>(-1));
  auto prices = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>();
  std::strcpy(prices->BroadcastSymbol, "HSIF4");
  std::strcpy(prices->TimeStamp, "9000");
  prices->Count = 1;
  prices->LastPrice = 17252;
  prices->PrevClosePrice = 17250;
  // DBL_MAX marks these prices as absent, which leaves the last price and the previous close.
  prices->HighPrice = prices->LowPrice = prices->OpenPrice = prices->EquPrice = DBL_MAX;
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(prices);
  pane->Update_Item();
  win32::PumpUntilIdleForTesting();
  // The wait counts from the building of the column. The previous close of 17250 must be on row
  // 1500 before the clock is moved, or the two steps below would measure from the wrong moment.
  ASSERT_EQ(pane->Column().FindRow(17250), 1500);
  // 2990 ms is just short of the 1000 + 2000 ms, and 20 ms more makes 3010, so the two checks
  // stand on either side of it.
  time_.Advance(base::TimeDelta::FromMilliseconds(2990));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(master.calls.empty()) << "not before 3000 ms";
  time_.Advance(base::TimeDelta::FromMilliseconds(20));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(master.calls, std::vector<std::string>{"B1 HSIF4 17252 " + pane->GetBindKey()}) << "the last price";
  pane->DestroyWindow();
}

}  // namespace
