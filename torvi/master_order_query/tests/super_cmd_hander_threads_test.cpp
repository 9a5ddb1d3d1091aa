// Symbol details that answer on another thread reach the rows on the UI thread, while the
// UI thread reads the rows' texts as a view drawing them would.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "master_order_test_support.h"
#include "torviapi/context/symbol_detail.h"
#include "win32/ui_test_hooks.h"

namespace master_order_testing {
namespace {

class SuperCmdHanderThreadsTest : public ::testing::Test, public HandlerFixture {};

TEST_F(SuperCmdHanderThreadsTest, DetailsFromAnotherThreadAreAppliedOnTheUiThreadWhileTheRowsAreRead) {
  ASSERT_TRUE(RequestDefaults());
  ASSERT_EQ(Answer(SentOf(1)[0], Page(Orders(0, 200, 4), 0, 200)), 0);
  const CSuperCmdHander::OrderList rows = handler().GetUnFilledOrders();
  ASSERT_EQ(rows->size(), 200u);
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
  Put(detail.Symbol, kSymbol);
  Put(detail.Exchange, "HKF");
  detail.DecInPremium = 3;
  std::atomic<bool> done{false};
  std::thread api([&] {
    for (const auto& row : *rows) handler().SetSymdetailForOrder(row, &detail);
    done = true;
  });
  CSuperCmdHander::OrderMode* mode = handler().GetUnFilledMode();
  auto applied = [&] {
    for (const auto& row : *rows) {
      if (row->GetPriceDecimals() != 3) return false;
    }
    return true;
  };
  while (!done || !applied()) {
    for (int row = 0; row < mode->GetItemCount(); ++row) mode->GetCellText(row, 1);
    win32::PumpUntilIdleForTesting();
    std::this_thread::yield();
  }
  api.join();
  EXPECT_TRUE(applied());
}

}  // namespace
}  // namespace master_order_testing
