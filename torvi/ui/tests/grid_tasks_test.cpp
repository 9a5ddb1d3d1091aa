// Grid tasks on the GRID thread: closing grids safely, the two processing strategies and
// the type filter's tasks.
#include <gmock/gmock.h>

#include <boost/make_shared.hpp>

#include "base/waitable_event.h"
#include "grid_test_support.h"
#include "torvi_core/taskmanage.h"
#include "ui/grid/filters/grid_type_filter.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/grid/type_filter_task_creator.h"
#include "ui/widget_module.h"
#include "win32/thread.h"

namespace grid_test {
namespace {

using testing::ElementsAre;

// A header trait whose column filters by a list of texts.
class TypeFilterHeading : public CGridHeaderCtrlTraitText {
 public:
  boost::shared_ptr<CGridFilter> CreateFilter() const override { return boost::make_shared<CGridTypeFilter>(); }
};

class GridTasksTest : public GridTest {
 protected:
  // Cell positions match column numbers: cell 0 is the empty text of the hidden label column and
  // cell 1 is the side. The closing drain gets the rows applied before a test queues work of its
  // own.
  void Build(CGridTaskProcessStrategy* strategy) {
    mode_ = std::make_unique<TextRowsMode>(strategy);
    CreateGrid(grid_, LVS_OWNERDATA);
    grid_.SetMode(mode_.get());
    grid_.InsertHiddenLabelColumn();
    grid_.InsertColumnTrait(1, u"Side", LVCFMT_LEFT, 80, 1, nullptr, new TypeFilterHeading, nullptr);
    mode_->SetRows({{u"", u"Buy"}, {u"", u"Sell"}, {u"", u"Buy"}});
    DrainGridQueue();
  }
  // Holds the GRID thread in a task until Release.
  void HoldGridThread() {
    // Waiting for held_ proves that the GRID thread is already inside this task, so whatever a
    // test queues next stays behind it. A test must call Release before it drains, or the drain
    // would wait forever for a marker stuck in the same queue.
    WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(
        boost::make_shared<CHPGridListBaseWorkTask>(nullptr, [this] {
          held_.Signal();
          release_.Wait();
          log_.push_back("held task done");
        }));
    held_.Wait();
  }
  void Release() { release_.Signal(); }
  void QueueTypeChanges(int count) {
    for (int i = 0; i < count; ++i) {
      // Index 0 is Buy, the first text met. The checks alternate from 0, so a count of 3 unchecks,
      // checks and unchecks it.
      CTypeFilterTaskCreator().CreateTypeChangeTask(&grid_, 1, 0, i % 2);
    }
  }

  std::unique_ptr<TextRowsMode> mode_;
  // Declared after mode_, so it is destroyed first, while the mode it was given still exists.
  CMultipurposeGridListCtrl grid_;
  base::WaitableEvent held_{base::WaitableEvent::ResetPolicy::AUTOMATIC,
                            base::WaitableEvent::InitialState::NOT_SIGNALED};
  base::WaitableEvent release_{base::WaitableEvent::ResetPolicy::AUTOMATIC,
                               base::WaitableEvent::InitialState::NOT_SIGNALED};
  // The held task appends to it on the GRID thread, so tests read it after a drain.
  std::vector<std::string> log_;
};

TEST_F(GridTasksTest, ClosingDropsTheGridsQueuedTasksAndRunsTheClosingFunctionOnceOnTheUiThread) {
  Build(new CGridTaskAsynProcessStrategy);
  HoldGridThread();
  QueueTypeChanges(3);
  std::vector<DWORD> closing_threads;
  std::vector<void*> visitors;
  grid_.Close(visitors);
  EXPECT_THAT(visitors, ElementsAre(&grid_));
  // The function captures locals by reference and runs later, during the drain below, so those
  // locals have to outlive that drain.
  WidgetModule::SafeCloseGridList(visitors, [&] {
    closing_threads.push_back(GetCurrentThreadId());
    log_.push_back("closing");
    // Work queued for the grid while it closes never reaches it.
    QueueTypeChanges(1);
    grid_.DestroyWindow();
  });
  // This change is queued after the close was asked for, while the held task still keeps the close
  // from running.
  QueueTypeChanges(1);
  Release();
  DrainGridQueue();
  EXPECT_THAT(closing_threads, ElementsAre(GetCurrentThreadId()));
  EXPECT_THAT(log_, ElementsAre("held task done", "closing"));
  // Five type changes were queued: three before the close, one after it and one from inside the
  // closing function. None reached the mode.
  EXPECT_TRUE(mode_->filtered_columns_.empty());
}

TEST_F(GridTasksTest, WithNoOwnersTheCloseRunsNextAndTheQueuedTasksAfterIt) {
  Build(new CGridTaskAsynProcessStrategy);
  HoldGridThread();
  QueueTypeChanges(2);
  // An empty owner list matches no grid's tasks, so both type changes survive and column 1 is
  // filtered twice.
  WidgetModule::SafeCloseGridList({}, [&] { log_.push_back("closing"); });
  Release();
  DrainGridQueue();
  EXPECT_THAT(log_, ElementsAre("held task done", "closing"));
  EXPECT_THAT(mode_->filtered_columns_, ElementsAre(1, 1));
}

TEST_F(GridTasksTest, ASynchronousModeFiltersBeforeProcessTaskReturnsAnAsynchronousOneLater) {
  Build(new CGridTaskSynProcessStrategy);
  QueueTypeChanges(1);
  // No drain comes before this check, so the filtering must have finished inside the call. Of Buy,
  // Sell, Buy only the Sell row is left.
  EXPECT_THAT(mode_->filtered_columns_, ElementsAre(1));
  EXPECT_EQ(mode_->GetItemCount(), 1) << "the unchecked Buy rows are hidden";

  // Both halves use the same grid object, so its first window has to go before Build creates
  // another.
  grid_.DestroyWindow();
  Build(new CGridTaskAsynProcessStrategy);
  HoldGridThread();
  QueueTypeChanges(1);
  // The GRID thread is still held here, so the empty list doesn't depend on timing.
  EXPECT_TRUE(mode_->filtered_columns_.empty());
  Release();
  DrainGridQueue();
  EXPECT_THAT(mode_->filtered_columns_, ElementsAre(1));
  EXPECT_EQ(mode_->GetItemCount(), 1);
}

TEST_F(GridTasksTest, TheTypeListReachesTheUiThreadAsACopyAndChangeAllRefiltersOnce) {
  Build(new CGridTaskAsynProcessStrategy);
  std::vector<DWORD> threads;
  GridTypeList received;
  CTypeFilterTaskCreator creator;
  creator.CreateGetTypeListTask(&grid_, 1, [&](GridTypeList types) {
    threads.push_back(GetCurrentThreadId());
    received = types;
  });
  // A request with no callback goes through the same queue, and the drain behind it still has to
  // finish.
  creator.CreateGetTypeListTask(&grid_, 1, {});
  DrainGridQueue();
  EXPECT_THAT(threads, ElementsAre(GetCurrentThreadId()));
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0], (std::pair<CString, int>(u"Buy", 1)));
  EXPECT_EQ(received[1], (std::pair<CString, int>(u"Sell", 1)));

  creator.CreateTypeChangeAllTask(&grid_, 1, 0);
  DrainGridQueue();
  // Both types changed, yet the column was filtered once, not once per type.
  EXPECT_THAT(mode_->filtered_columns_, ElementsAre(1));
  EXPECT_EQ(mode_->GetItemCount(), 0);
  // An index outside the list ends its task; the queue goes on.
  creator.CreateTypeChangeTask(&grid_, 1, 7, 1);
  creator.CreateTypeChangeAllTask(&grid_, 1, 1);
  DrainGridQueue();
  // The first 1 comes from unchecking all and the second from checking all; index 7 added no
  // entry.
  EXPECT_THAT(mode_->filtered_columns_, ElementsAre(1, 1));
  EXPECT_EQ(mode_->GetItemCount(), 3);
}

TEST_F(GridTasksTest, EmptyFunctionsThrowInPlaceAndAreQueuedAsNothingOnTheGridThread) {
  using Fire = void (CGridTaskProcessStrategy::*)(boost::function<void()>) const;
  const Fire fires[] = {&CGridTaskProcessStrategy::fireGridDataChang, &CGridTaskProcessStrategy::fireGridRowAdd,
                        &CGridTaskProcessStrategy::fireGridUIDataChange, &CGridTaskProcessStrategy::fireUpdateValueIf};
  CGridTaskSynProcessStrategy synchronous;
  CGridTaskAsynProcessStrategy asynchronous;
  for (Fire fire : fires) {
    // The synchronous strategy calls the function on the spot, and calling an empty
    // boost::function throws bad_function_call. The asynchronous one returns without calling it,
    // so nothing reaches the caller.
    EXPECT_THROW((synchronous.*fire)({}), boost::bad_function_call);
    EXPECT_NO_THROW((asynchronous.*fire)({}));
  }
  DrainGridQueue();
  std::vector<DWORD> ran;
  asynchronous.fireGridRowAdd([&ran] { ran.push_back(GetCurrentThreadId()); });
  DrainGridQueue();
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_NE(ran[0], GetCurrentThreadId());
}

TEST_F(GridTasksTest, FunctionsSentFromTheUiThreadRunAtOnceAndAreDroppedWithoutAMainWindow) {
  int runs = 0;
  WidgetModule::SendFuncToMainThread([&runs] { ++runs; });
  EXPECT_EQ(runs, 1);
  WidgetModule::SetMainHWND(nullptr);
  WidgetModule::SendFuncToMainThread([&runs] { ++runs; });
  EXPECT_EQ(runs, 1);
  // TearDown drains the queue, and the drain's marker comes back through this window. Left null,
  // the marker would be dropped and the drain would never end.
  WidgetModule::SetMainHWND(main_.m_hWnd);
}

}  // namespace
}  // namespace grid_test
