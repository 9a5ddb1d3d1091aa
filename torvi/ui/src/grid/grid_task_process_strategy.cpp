#include "ui/grid/grid_task_process_strategy.h"

#include <boost/make_shared.hpp>

#include "torvi_core/taskmanage.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"

void CGridTaskAsynProcessStrategy::ProcessTask(boost::shared_ptr<CTask> task) {
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(task);
}

void CGridTaskAsynProcessStrategy::QueueWork(boost::function<void()> fn) const {
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(
      boost::make_shared<CHPGridListBaseWorkTask>(m_pGrid, fn));
}

void CGridTaskAsynProcessStrategy::fireGridDataChang(boost::function<void()> fn) const {
  QueueWork(fn);
}

void CGridTaskAsynProcessStrategy::fireGridRowAdd(boost::function<void()> fn) const {
  QueueWork(fn);
}

void CGridTaskAsynProcessStrategy::fireUpdateValueIf(boost::function<void()> fn) const {
  QueueWork(fn);
}

void CGridTaskAsynProcessStrategy::fireGridUIDataChange(boost::function<void()> fn) const {
  WidgetModule::SendFuncToMainThread(fn);
}

void CGridTaskSynProcessStrategy::ProcessTask(boost::shared_ptr<CTask> task) {
  if (!task) return;
  try {
    task->Run();
  } catch (...) {
    // As on the GRID queue: a failing task ends without effect, here without reaching the
    // window code that asked for it.
  }
}
