// What the tests of the grid mode templates share: rows of orders, immutable once made, a
// multipurpose grid over them with a type filter on the side, the mode built with either
// strategy, and readers of what the window shows.

#ifndef TORVI_UI_TESTS_GRID_MODE_SUPPORT_H_
#define TORVI_UI_TESTS_GRID_MODE_SUPPORT_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "base/waitable_event.h"
#include "grid_test_support.h"
#include "mfc/ole_date_time.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

namespace grid_test {

struct Order {
  int id;
  CString side;
  int qty;
  CString symbol;
  CString price;
  int state;
  COleDateTime time;
};
using OrderPtr = boost::shared_ptr<Order>;
using Orders = std::vector<OrderPtr>;
using OrderMode = CGridMode<Orders>;

// Columns of the order grid; 0 is the hidden label column.
enum OrderColumn { kId = 1, kSide, kQty, kSymbol, kPrice, kState, kTime, kColumnCount };

OrderPtr MakeOrder(int id, const char16_t* side, int qty = 0, const char16_t* symbol = u"", const char16_t* price = u"",
                   int state = 0, COleDateTime time = COleDateTime(2024, 3, 1, 0, 0, 0));
CString OrderText(const OrderPtr& order, int nCol);

class GridModeTest : public GridTest, public ::testing::WithParamInterface<bool> {
 protected:
  void TearDown() override;

  bool Asynchronous() const { return GetParam(); }
  // The grid with one column per OrderColumn; `headings` gives the header trait of a
  // column (null: a plain heading).
  void Build(std::vector<CGridHeaderCtrlTrait*> traits = {});
  virtual OrderMode* MakeMode(CGridTaskProcessStrategy* strategy);
  CGridTaskProcessStrategy* MakeStrategy() const;
  void SetOrders(const Orders& orders);
  // Runs `work` where the mode works, then waits until everything queued has run.
  void RunInMode(std::function<void()> work);
  // Waits until the GRID queue has run what was queued (at once with the synchronous
  // strategy).
  void Settle();
  std::vector<int> ShownIds() const;

  // Holds the GRID thread in a task until ReleaseGridThread.
  void HoldGridThread();
  void ReleaseGridThread() { release_.Signal(); }

  std::unique_ptr<OrderMode> mode_;
  CMultipurposeGridListCtrl grid_;

 private:
  base::WaitableEvent held_{base::WaitableEvent::ResetPolicy::AUTOMATIC,
                            base::WaitableEvent::InitialState::NOT_SIGNALED};
  base::WaitableEvent release_{base::WaitableEvent::ResetPolicy::AUTOMATIC,
                               base::WaitableEvent::InitialState::NOT_SIGNALED};
};

// The name of a test's strategy parameter: true builds the mode asynchronously.
inline std::string StrategyName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Asynchronous" : "Synchronous";
}

}  // namespace grid_test

#endif  // TORVI_UI_TESTS_GRID_MODE_SUPPORT_H_
