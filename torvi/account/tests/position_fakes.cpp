#include "position_fakes.h"

#include <gtest/gtest.h>

#include "torvi_core/taskmanage.h"
#include "ui/widget_module.h"

namespace account_testing {

PositionGridForTesting::PositionGridForTesting() : main_(std::make_unique<testsupport::MainWindowForTesting>(true)) {
  // The rows are filtered and sorted on a GRID thread, and come back to the main window's.
  WidgetModule::SetMainHWND(main_->GetSafeHwnd());
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
  EXPECT_TRUE(grid_thread_->Start());
}

PositionGridForTesting::~PositionGridForTesting() {
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_.reset();
  WidgetModule::SetMainHWND(nullptr);
  main_.reset();
}

}  // namespace account_testing
