#include "common_api/ui_torvi_api_delegate.h"

#include <atomic>
#include <mutex>

#include <boost/bind/bind.hpp>

#include "base/at_exit.h"
#include "base/bind.h"
#include "base/logging.h"
#include "base/message_loop.h"
#include "base/thread_task_runner_handle.h"
#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "common_api/module_messages.h"
#include "mfc/wnd.h"
#include "module/main_window.h"
#include "sessions/torvimdapisingle.h"
#include "sessions/torvispiapisingle.h"
#include "sessions/torvispidfsingle.h"
#include "sessions/torvispireport.h"
#include "threads/sent_message_wait.h"
#include "threads/worker_process_thread.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_trait.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/context/context_api.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"

namespace {

std::mutex g_instance_lock;
std::atomic<UITorviApiDelegate*> g_instance{nullptr};
bool g_destruction_registered = false;

void ShowApiErrorBox(const CString& text, int error_no) {
  CString caption;
  caption.Format(u"Erro:%d", error_no);
  MessageBox(nullptr, text, caption, MB_OK);
}

// An API error a callback raised: the main frame shows the server's text for it; before the
// frame exists, a box says the number. The box belongs to the UI thread, as every window
// does: the worker that caught the error goes on at once.
void ReportApiError(CAPIException* error) {
  const int error_no = error->GetErrorNo();
  const CString text = error->GetErrorText();
  error->Delete();
  if (CWnd* main_window = CCommData::GetInstance()->GetMainWnd()) {
    PostMessage(main_window->GetSafeHwnd(), kWmApiError, static_cast<WPARAM>(error_no), 0);
    return;
  }
  if (!TorviProcessThread::PostTask(TorviProcessThread::UI, FROM_HERE, base::Bind(&ShowApiErrorBox, text, error_no)))
    ShowApiErrorBox(text, error_no);
}

template <class Delivery>
void ContainApiError(Delivery delivery) {
  try {
    delivery();
  } catch (CAPIException* error) {
    ReportApiError(error);
  }
}

// Whether the calling thread is the one `thread` stands for (its loop is the current one).
bool DelegateRunsOn(const base::Thread* thread) {
  return thread != nullptr && thread->message_loop() != nullptr &&
         thread->message_loop() == base::MessageLoop::current();
}

void RunOnMainThreadAndWait(boost::function<void()>& function) {
  // Without a main window the function has nowhere to run.
  if (HWND main_window = common_api::ModuleMainHWND())
    SendMessage(main_window, kWmRunUiFunction, 0, reinterpret_cast<LPARAM>(&function));
}

}  // namespace

// Lifetime ----------------------------------------------------------------------------------

UITorviApiDelegate* UITorviApiDelegate::GetInstance() {
  if (UITorviApiDelegate* instance = g_instance.load(std::memory_order_acquire)) return instance;
  std::lock_guard<std::mutex> hold(g_instance_lock);
  if (!g_instance.load(std::memory_order_relaxed)) {
    g_instance.store(new UITorviApiDelegate, std::memory_order_release);
    if (!g_destruction_registered)
      g_destruction_registered = base::internal::RegisterAtExitIfManagerExists(&DestroyInstance, nullptr);
  }
  return g_instance.load(std::memory_order_relaxed);
}

void UITorviApiDelegate::DestroyInstance(void*) {
  UITorviApiDelegate* instance = nullptr;
  {
    std::lock_guard<std::mutex> hold(g_instance_lock);
    instance = g_instance.exchange(nullptr);
  }
  delete instance;
}

void UITorviApiDelegate::DestroyInstanceForTesting() { DestroyInstance(nullptr); }

UITorviApiDelegate::UITorviApiDelegate()
    : broadcast_manage_(false),
      trade_session_(std::make_unique<CTorviSpiAPISingle>(
          boost::bind(&UITorviApiDelegate::HandleLogon, this, boost::placeholders::_1, boost::placeholders::_2))),
      data_feed_session_(std::make_unique<CTorviDFSpiSingle>()),
      kline_session_(std::make_unique<CTorviMdApiSingle>()),
      report_session_(std::make_unique<CTorviSpiReport>()) {
  // A new start sends again what the last one's end stopped.
  CAPITraitManage::GetInstance()->OpenAPIReq();
}

UITorviApiDelegate::~UITorviApiDelegate() {
  trade_session_.reset();
  report_session_.reset();
  kline_session_.reset();
  data_feed_session_.reset();
  // A started worker stops as it goes.
  for (TorviProcessThread::ID id :
       {TorviProcessThread::CORE, TorviProcessThread::GRID, TorviProcessThread::REQUEST,
        TorviProcessThread::DATA_FEED_TICKER, TorviProcessThread::DATA_FEED, TorviProcessThread::API}) {
    workers_[id].reset();
  }
  // The queues are the process's and outlive this delegate: work still queued for its
  // sessions and its broadcast manager must not run under a delegate made after it.
  for (ITaskManage* queue : {GetReqTaskManageInstance(), GetAPITaskManageInstance(), GetDFTaskManageInstance(),
                             GetDFTickerTaskManageInstance()}) {
    queue->ClearAllTask();
  }
  ui_thread_.reset();
  if (ContextAPIDelegate::s_ptr == this) ContextAPIDelegate::s_ptr = nullptr;
}

TorviProcessThread* UITorviApiDelegate::thread_for_testing(TorviProcessThread::ID id) {
  if (id == TorviProcessThread::UI) return ui_thread_.get();
  return workers_[id].get();
}

// Threads -----------------------------------------------------------------------------------

void UITorviApiDelegate::InitThreads() {
  DCHECK(base::MessageLoop::current() != nullptr) << "thread 0 wraps the UI thread's running loop";
  // A thread's ID may be registered only once: the old object goes before the new one.
  ui_thread_.reset();
  ui_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::UI, base::MessageLoop::current());
  for (int id = TorviProcessThread::CORE; id <= TorviProcessThread::REQUEST; ++id) {
    workers_[id].reset();
    workers_[id] = std::make_unique<common_api::WorkerProcessThread>(static_cast<TorviProcessThread::ID>(id));
    workers_[id]->Start();
  }
  ContextAPI::Get()->Initial();
}

void UITorviApiDelegate::ShutdownThreadsAndClearUp() {
  DCHECK(!ui_thread_ || DelegateRunsOn(ui_thread_.get())) << "UI thread";
  // On REQUEST, so that no logon is building a session meanwhile; inline once REQUEST is
  // gone, when nothing builds sessions any more.
  if (!common_api::RunOnThreadServingSentMessages(
          TorviProcessThread::REQUEST, base::Bind(&UITorviApiDelegate::ShutdownSessions, base::Unretained(this)))) {
    ShutdownSessions();
  }
  ContextAPI::Get()->Shutdown();
  for (int id = TorviProcessThread::REQUEST; id >= TorviProcessThread::CORE; --id) {
    if (workers_[id]) workers_[id]->StopServingSentMessages();
  }
  // Every session's traffic has stopped: no callback reaches an API object any more.
  for (const auto& worker : workers_) {
    DCHECK(!worker || !worker->IsRunning()) << "the sessions are released after their threads stop";
  }
  trade_session_->Release();
  report_session_->Release();
  data_feed_session_->Release();
}

void UITorviApiDelegate::ShutdownSessions() {
  DCHECK(DelegateRunsOn(workers_[TorviProcessThread::REQUEST].get()) || !workers_[TorviProcessThread::REQUEST] ||
         !workers_[TorviProcessThread::REQUEST]->IsRunning())
      << "REQUEST thread, or the UI thread once REQUEST is gone";
  trade_session_->ShutdownSocket();
  report_session_->ShutdownSocket();
  kline_session_->ShutdownSocket();
  data_feed_session_->ShutdownSocket();
}

// Logon -------------------------------------------------------------------------------------

void UITorviApiDelegate::Logon() {
  TorviProcessThread::PostTask(TorviProcessThread::REQUEST, FROM_HERE,
                               base::Bind(&UITorviApiDelegate::DoLogon, base::Unretained(this)));
}

void UITorviApiDelegate::DoLogon() {
  DCHECK(DelegateRunsOn(workers_[TorviProcessThread::REQUEST].get())) << "a logon builds its session on REQUEST";
  trade_session_->Initialize(0);
  data_feed_session_->ShutdownSocket();
  kline_session_->ShutdownSocket();
  report_session_->ShutdownSocket();
  // The sessions of an earlier sign-on report nothing more: they no longer show connected,
  // and what the cache learned for their user goes before this logon learns its own.
  PostAllServersDisconnected();
  CCommData::GetInstance()->ClearSignOnData();
  trade_session_->RequestLogin();
}

void UITorviApiDelegate::HandleLogon(const std::string& session_code, const std::string& account_id) {
  TorviProcessThread::PostTask(
      TorviProcessThread::REQUEST, FROM_HERE,
      base::Bind(&UITorviApiDelegate::DoHandleLogon, base::Unretained(this), session_code, account_id));
}

void UITorviApiDelegate::DoHandleLogon(const std::string& session_code, const std::string& account_id) {
  DCHECK(DelegateRunsOn(workers_[TorviProcessThread::REQUEST].get())) << "the sessions connect on REQUEST";
  // The data-feed, K-line and report sessions, each of which reports its own progress.
  data_feed_session_->ConnectServer(session_code);
  CCommData::GetInstance()->SetCurAccountID(account_id.c_str());
  kline_session_->ConnectMdServer(session_code);
  if (CTorviApi* api = trade_session_->GetReqAPI()) api->register_system_status_push(1);
  report_session_->Connect(session_code);
}

void UITorviApiDelegate::LogOff(RequestLogoffField* field) {
  if (CTorviApi* api = trade_session_->GetReqAPI()) api->Logoff(field);
}

void UITorviApiDelegate::Disconnect() { trade_session_->Disconnect(); }

void UITorviApiDelegate::RegistNetEvent(CWnd* window) {
  DCHECK(!ui_thread_ || DelegateRunsOn(ui_thread_.get())) << "UI thread";
  trade_session_->RegistNetworkEvent(window);
  data_feed_session_->RegistNetworkEvent(window);
}

void UITorviApiDelegate::UnRegistNetEvent() {
  trade_session_->UnRegistNetworkEvent();
  data_feed_session_->UnRegistNetworkEvent();
}

void UITorviApiDelegate::SetChangePwdStatus(int pending) { trade_session_->SetChangePwdStatus(pending); }

void UITorviApiDelegate::HandleSMS(const std::string& answer, const std::string& code) {
  trade_session_->HandleSMS(answer.c_str(), code);
}

void UITorviApiDelegate::HandleAccountSelection(const std::string& answer, const std::string& account) {
  trade_session_->HandleAccountSelection(answer.c_str(), account);
}

void UITorviApiDelegate::HandleForceChangePassword(const std::string& answer, const std::string& new_password) {
  trade_session_->HandleForceChangePassword(answer.c_str(), new_password);
}

void UITorviApiDelegate::HandleResendSMS(const std::string& xml) { trade_session_->SendXml(xml); }

void UITorviApiDelegate::ChangeLogonPassword(const std::string& new_password) {
  trade_session_->ChangePassword(new_password);
}

// ContextAPIDelegate ------------------------------------------------------------------------

void UITorviApiDelegate::PostTaskToMainThread(const tracked_objects::Location& location,
                                              const base::Callback<void()>& task, base::TimeDelta delay) {
  TorviProcessThread::PostDelayedTask(TorviProcessThread::UI, location, task, delay);
}

void UITorviApiDelegate::PostTaskToMainThread(const tracked_objects::Location& location,
                                              const base::Callback<void()>& task) {
  TorviProcessThread::PostTask(TorviProcessThread::UI, location, task);
}

void UITorviApiDelegate::PostTaskToContextThread(const tracked_objects::Location& location,
                                                 const base::Callback<void()>& task, base::TimeDelta delay) {
  TorviProcessThread::PostDelayedTask(TorviProcessThread::CORE, location, task, delay);
}

void UITorviApiDelegate::PostTaskToContextThread(const tracked_objects::Location& location,
                                                 const base::Callback<void()>& task) {
  TorviProcessThread::PostTask(TorviProcessThread::CORE, location, task);
}

void UITorviApiDelegate::DoAPIRequest(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) {
  ContainApiError([&] {
    if (handle->TaskRequest() < 0) handle->Notify(function);
  });
}

void UITorviApiDelegate::DoAPIRespond(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) {
  ContainApiError([&] { handle->Notify(function); });
}

void UITorviApiDelegate::InvokeFuncOnMainThread(const boost::shared_ptr<BasePushRespond>&,
                                                boost::function<void()> function) {
  RunOnMainThreadAndWait(function);
}

void UITorviApiDelegate::InvokeFuncOnMainThread(boost::shared_ptr<CAPITrait>, boost::function<void()> function) {
  RunOnMainThreadAndWait(function);
}

void UITorviApiDelegate::InvokeFuncOnContextThread(const boost::shared_ptr<BasePushRespond>& record,
                                                   boost::function<void()> function) {
  TorviProcessThread::PostTask(
      TorviProcessThread::CORE, FROM_HERE,
      base::Bind(&UITorviApiDelegate::DoInvokeFuncOnContextThread, base::Unretained(this), function, record));
}

void UITorviApiDelegate::DoInvokeFuncOnContextThread(boost::function<void()> function,
                                                     boost::shared_ptr<BasePushRespond>) {
  function();
}

void UITorviApiDelegate::DoReregisterPush() { broadcast_manage_.DoReregisterDF(); }

void UITorviApiDelegate::InvokeTaskOnRequestThread(boost::shared_ptr<CTask> task) {
  GetReqTaskManageInstance()->AddTaskInPack(task);
}

void UITorviApiDelegate::InvokeTaskOnDataFeedThread(boost::shared_ptr<CTask> task) {
  GetDFTaskManageInstance()->AddTaskInPack(task);
}

void UITorviApiDelegate::InvokeTaskOnDataFeedTickerThread(boost::shared_ptr<CTask> task) {
  GetDFTickerTaskManageInstance()->AddTaskInPack(task);
}

void UITorviApiDelegate::InvokeTaskOnAPIThread(boost::shared_ptr<CTask> task) {
  GetAPITaskManageInstance()->AddTaskInPack(task);
}

scoped_refptr<base::SingleThreadTaskRunner> UITorviApiDelegate::GetThreadTaskRunnerHandle() {
  return base::ThreadTaskRunnerHandle::Get();
}

IBroadcastManage* UITorviApiDelegate::GetBroadcastManageInstance() { return &broadcast_manage_; }

IBroadcastManage2* UITorviApiDelegate::GetBroadcastManageInstance2() { return ::GetBroadcastManageInstance2(); }

CTorviApi* UITorviApiDelegate::GetTorviApiPtr() { return trade_session_->GetReqAPI(); }

CTorviDFApi* UITorviApiDelegate::GetDFApiPtr() { return data_feed_session_->GetRegDF(); }

CTorviReportApi* UITorviApiDelegate::GetReportApiPtr() { return report_session_->GetReqAPI(); }

CTorviKLineApi* UITorviApiDelegate::GetKChartAPI() { return kline_session_->GetReqApi(); }
