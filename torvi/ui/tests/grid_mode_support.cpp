/*
 * Builds a grid of orders over a mode and drives it with either the asynchronous or the
 * synchronous strategy, as the test's parameter says. Build makes the mode first, then the window,
 * then the columns. Rows and work go through the mode and end in Settle, so a test can read the
 * outcome on the next line. Holding the GRID thread breaks that rule on purpose: work then piles
 * up until the thread is released, and Settle must not be called before that.
 */
#include "grid_mode_support.h"

#include "torvi_core/taskmanage.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"

namespace grid_test {

OrderPtr MakeOrder(int id, const char16_t* side, int qty, const char16_t* symbol, const char16_t* price, int state,
                   COleDateTime time) {
  return boost::make_shared<Order>(Order{id, side, qty, symbol, price, state, time});
}

// A column without a text of its own, such as the hidden label column 0, gives an empty string.
CString OrderText(const OrderPtr& order, int nCol) {
  CString text;
  switch (nCol) {
    case kId:
      text.Format(u"%d", order->id);
      return text;
    case kSide:
      return order->side;
    case kQty:
      text.Format(u"%d", order->qty);
      return text;
    case kSymbol:
      return order->symbol;
    case kPrice:
      return order->price;
    case kState:
      text.Format(u"state %d", order->state);
      return text;
    case kTime:
      return order->time.Format(u"%Y-%m-%d %H:%M:%S");
    default:
      return CString();
  }
}

// The queue is emptied while window and mode both exist. The window goes before the mode, because
// the grid was given only a plain pointer to it.
void GridModeTest::TearDown() {
  Settle();
  grid_.DestroyWindow();
  mode_.reset();
  GridTest::TearDown();
}

CGridTaskProcessStrategy* GridModeTest::MakeStrategy() const {
  if (Asynchronous()) return new CGridTaskAsynProcessStrategy;
  return new CGridTaskSynProcessStrategy;
}

OrderMode* GridModeTest::MakeMode(CGridTaskProcessStrategy* strategy) {
  if (Asynchronous()) return new CAsynGridMode<Orders>(strategy);
  return new CSynGridMode<Orders>(strategy);
}

void GridModeTest::Build(std::vector<CGridHeaderCtrlTrait*> traits) {
  mode_.reset(MakeMode(MakeStrategy()));
  mode_->SetGetItemTextFunc(&OrderText);
  CreateGrid(grid_, LVS_OWNERDATA);
  grid_.SetMode(mode_.get());
  grid_.InsertHiddenLabelColumn();
  // A shorter list, or none, is filled up with nulls, so the loop can look up any column.
  traits.resize(kColumnCount);
  const char16_t* headings[] = {u"", u"Id", u"Side", u"Qty", u"Symbol", u"Price", u"State", u"Time"};
  for (int nCol = kId; nCol < kColumnCount; ++nCol) {
    CGridHeaderCtrlTrait* trait = traits[static_cast<size_t>(nCol)];
    if (trait == nullptr) trait = CGridHeaderCtrlTraitText::CreateInstance();
    // Only the price column brings its own sorter, which compares by value, so that "9" comes
    // before "10".
    grid_.InsertColumnTrait(nCol, headings[nCol], LVCFMT_LEFT, 70, nCol, nullptr, trait,
                            nCol == kPrice ? static_cast<CGridSorter*>(CGridSorterPrice::CreateInstance()) : nullptr);
  }
}

void GridModeTest::SetOrders(const Orders& orders) {
  // The list is copied but the orders are shared, so a change to an order is seen through both.
  mode_->SetData(boost::make_shared<Orders>(orders));
  Settle();
}

void GridModeTest::RunInMode(std::function<void()> work) {
  mode_->ProcessTask(boost::make_shared<CHPGridListBaseWorkTask>(&grid_, work));
  Settle();
}

// The order matters: a task on the GRID thread hands its rows to this thread through messages, so
// the queue is drained first and the messages are pumped afterwards.
void GridModeTest::Settle() {
  if (Asynchronous()) DrainGridQueue();
  win32::PumpUntilIdleForTesting();
}

std::vector<int> GridModeTest::ShownIds() const {
  std::vector<int> ids;
  for (int nRow = 0; nRow < mode_->GetItemCount(); ++nRow) ids.push_back(mode_->GetItemAt(nRow)->id);
  return ids;
}

void GridModeTest::HoldGridThread() {
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(
      boost::make_shared<CHPGridListBaseWorkTask>(nullptr, [this] {
        held_.Signal();
        release_.Wait();
      }));
  // Returns only once the task occupies the thread, so whatever is queued from here on waits
  // behind it.
  held_.Wait();
}

}  // namespace grid_test
