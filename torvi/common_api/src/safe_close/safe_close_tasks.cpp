#include "safe_close/safe_close_tasks.h"

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "common_api/module_messages.h"
#include "common_api/req_task_manage.h"
#include "common_api/safe_close.h"
#include "module/main_window.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/broadcast_manage.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace {

void QueueOnRequest(boost::shared_ptr<CTask> task) { GetReqTaskManageInstance()->AddTaskInFront(task); }
void QueueOnApi(boost::shared_ptr<CTask> task) { GetAPITaskManageInstance()->AddTaskInFront(task); }
void QueueOnDataFeed(boost::shared_ptr<CTask> task) { GetDFTaskManageInstance()->AddTaskInFront(task); }
void QueueOnDataFeedTicker(boost::shared_ptr<CTask> task) { GetDFTickerTaskManageInstance()->AddTaskInFront(task); }

CReqTaskManage* RequestQueue() { return dynamic_cast<CReqTaskManage*>(GetReqTaskManageInstance()); }

void RemoveTasks(ITaskManage* queue, const std::vector<void*>& visitors) {
  for (void* visitor : visitors) queue->RemoveTask(visitor);
}

}  // namespace

template <typename Next>
void CSafeCloseStepTask::QueueNext(void (*queue)(boost::shared_ptr<CTask>)) const {
  queue(boost::make_shared<Next>(m_vecVistors, m_fnClosing));
}

void CBeginSafeCloseWindowTask::Run() {
  if (CReqTaskManage* requests = RequestQueue()) requests->AddClosingVistors(m_vecVistors);
  for (void* visitor : m_vecVistors) GetBroadcastManageInstance()->UnregisterVistorBroadcast(visitor);
  QueueNext<CSafeCloseWindowStep1Task>(&QueueOnApi);
}

void CSafeCloseWindowStep1Task::Run() {
  for (void* visitor : m_vecVistors) CAPITraitManage::GetInstance()->RemoveAPIReq(visitor);
  RemoveTasks(GetAPITaskManageInstance(), m_vecVistors);
  QueueNext<CSafeCloseWindowStep2Task>(&QueueOnDataFeed);
}

void CSafeCloseWindowStep2Task::Run() {
  RemoveTasks(GetDFTaskManageInstance(), m_vecVistors);
  QueueNext<CSafeCloseWindowStep4Task>(&QueueOnDataFeedTicker);
}

void CSafeCloseWindowStep4Task::Run() {
  RemoveTasks(GetDFTickerTaskManageInstance(), m_vecVistors);
  QueueNext<CSafeCloseWindowStep3Task>(&QueueOnRequest);
}

void CSafeCloseWindowStep3Task::Run() {
  CCommData* cache = CCommData::GetInstance();
  for (void* visitor : m_vecVistors) cache->RemoveGetSymbolDetailFinal(visitor);
  for (void* visitor : m_vecVistors) cache->RemoveFindAccountDetailFinal(visitor);
  for (void* visitor : m_vecVistors) cache->RemoveGetSymbolBatchListForClassFinal(visitor);
  for (void* visitor : m_vecVistors) cache->RemoveFindAccIDCCYsFinal(visitor);
  RemoveTasks(GetReqTaskManageInstance(), m_vecVistors);
  if (CReqTaskManage* requests = RequestQueue()) requests->RemoveClosingVistors(m_vecVistors);
  // The visitors' sends stay held until the closing function starts: one queued since the
  // line above (by another thread, or on the UI thread before it takes the hand-over) waits
  // behind this task and would otherwise leave for a visitor the closing function frees.
  // The hand-over drops them first; what the closing function itself sends goes.
  boost::function<void()> closing = [visitors = m_vecVistors, function = m_fnClosing] {
    RemoveTasks(GetReqTaskManageInstance(), visitors);
    if (!function.empty()) function();
  };
  if (HWND window = common_api::ModuleMainHWND(); window && IsWindow(window))
    SendMessage(window, kWmSafeCloseDone, 0, reinterpret_cast<LPARAM>(&closing));
}

void CBeginSafeExitAppTask::Run() { QueueOnRequest(boost::make_shared<CSafeExitAppStep1Task>()); }

void CSafeExitAppStep1Task::Run() {
  CAPITraitManage::GetInstance()->CloseAPIReq();
  GetBroadcastManageInstance()->UnregisterAllBroadcast();
  QueueOnApi(boost::make_shared<CSafeExitAppStep2Task>());
}

void CSafeExitAppStep2Task::Run() { QueueOnDataFeed(boost::make_shared<CSafeExitAppStep4Task>()); }

void CSafeExitAppStep4Task::Run() { QueueOnDataFeedTicker(boost::make_shared<CSafeExitAppStep3Task>()); }

void CSafeExitAppStep3Task::Run() {
  if (HWND window = common_api::ModuleMainHWND(); window && IsWindow(window))
    PostMessage(window, kWmSafeExitDone, 0, 0);
}

void SafeCloseWindow2(std::vector<void*> visitors, boost::function<void()> closing) {
  if (visitors.empty()) return;
  QueueOnRequest(boost::make_shared<CBeginSafeCloseWindowTask>(std::move(visitors), std::move(closing)));
}

void SafeCloseWindow(void* visitor, boost::function<void()> closing) {
  SafeCloseWindow2(std::vector<void*>{visitor}, std::move(closing));
}

void SafeExitApp() { QueueOnApi(boost::make_shared<CBeginSafeExitAppTask>()); }
