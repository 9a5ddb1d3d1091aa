// Symbol details that answer on another thread reach the rows on the UI thread, while the
// UI thread reads the rows' texts as a view drawing them would. The delegate's UI thread is
// a worker of its own here, so the reading runs there as tasks.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/waitable_event.h"
#include "master_order_test_support.h"
#include "testsupport/context_delegate_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/context/symbol_detail.h"

namespace master_order_testing {
namespace {

class SuperCmdHanderThreadsTest : public ::testing::Test, public HandlerFixture {
 protected:
  // Runs `read` on the UI thread and answers what it answered.
  static bool OnUiThread(const std::function<bool()>& read) {
    bool answer = false;
    base::WaitableEvent done(base::WaitableEvent::ResetPolicy::MANUAL, base::WaitableEvent::InitialState::NOT_SIGNALED);
    EXPECT_TRUE(TorviProcessThread::PostTask(TorviProcessThread::UI, FROM_HERE, testsupport::MakeClosure([&] {
                                               answer = read();
                                               done.Signal();
                                             })));
    done.Wait();
    return answer;
  }
};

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
  // Draws every cell as the view would, then tells whether every row has its detail.
  const auto draw_and_check = [&] {
    for (int row = 0; row < mode->GetItemCount(); ++row) mode->GetCellText(row, 1);
    for (const auto& row : *rows) {
      if (row->GetPriceDecimals() != 3) return false;
    }
    return true;
  };
  while (!OnUiThread(draw_and_check) || !done) std::this_thread::yield();
  api.join();
  EXPECT_TRUE(OnUiThread(draw_and_check));
}

}  // namespace
}  // namespace master_order_testing
