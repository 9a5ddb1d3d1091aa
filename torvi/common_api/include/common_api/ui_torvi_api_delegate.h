// UITorviApiDelegate: the client module's ContextAPIDelegate, the one object through which
// the trading API reaches the process threads, request execution, the broadcast manager and
// the sessions' API objects. A process-wide singleton (GetInstance), registered in
// ContextAPIDelegate::s_ptr when it is created.
//
// It owns the seven process threads, the broadcast manager, the server connection status
// list and the sessions. The main program creates the threads before the sign-on
// (InitThreads) and shuts everything down when the sign-on fails or the program ends
// (ShutdownThreadsAndClearUp), both on the UI thread. A logon (Logon) builds a fresh trade
// session on the REQUEST thread; when it succeeds, the data-feed, K-line and report sessions
// connect with its session code, also on the REQUEST thread.
//
// Threads: the virtual operations may be called from any thread. InvokeFuncOnMainThread
// blocks a worker until the UI thread has run the function (message 3237 to the module's
// main window); on the UI thread it runs the function at once. While the UI thread waits in
// ShutdownThreadsAndClearUp it serves the messages workers send it, so a worker inside 3237
// never deadlocks the shutdown. An API error a handle's callback throws (CAPIException)
// never escapes DoAPIRequest or DoAPIRespond: it becomes message 19033 to the data cache's
// main window, or, before that window exists, a message box on the UI thread.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_UI_TORVI_API_DELEGATE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_UI_TORVI_API_DELEGATE_H_

#include <memory>
#include <string>

#include "common_api/server_connect_status.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"

class CTorviDFSpiSingle;
class CTorviMdApiSingle;
class CTorviSpiAPISingle;
class CTorviSpiReport;
class CWnd;
struct RequestLogoffField;

namespace common_api {
class WorkerProcessThread;
}  // namespace common_api

class UITorviApiDelegate final : public ContextAPIDelegate {
 public:
  // The singleton, created on first use; concurrent first callers get the same object.
  // Destroyed by the process's at-exit manager, when there is one.
  static UITorviApiDelegate* GetInstance();

  UITorviApiDelegate(const UITorviApiDelegate&) = delete;
  UITorviApiDelegate& operator=(const UITorviApiDelegate&) = delete;

  // ContextAPIDelegate:
  void PostTaskToMainThread(const tracked_objects::Location& location, const base::Callback<void()>& task,
                            base::TimeDelta delay) override;
  void PostTaskToMainThread(const tracked_objects::Location& location, const base::Callback<void()>& task) override;
  void PostTaskToContextThread(const tracked_objects::Location& location, const base::Callback<void()>& task,
                               base::TimeDelta delay) override;
  void PostTaskToContextThread(const tracked_objects::Location& location, const base::Callback<void()>& task) override;
  void DoAPIRequest(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) override;
  void InvokeFuncOnMainThread(const boost::shared_ptr<BasePushRespond>& record,
                              boost::function<void()> function) override;
  void InvokeFuncOnMainThread(boost::shared_ptr<CAPITrait> handle, boost::function<void()> function) override;
  void InvokeFuncOnContextThread(const boost::shared_ptr<BasePushRespond>& record,
                                 boost::function<void()> function) override;
  void DoAPIRespond(boost::shared_ptr<CAPITrait> handle, boost::function<void()>* function) override;
  void DoReregisterPush() override;
  void InvokeTaskOnRequestThread(boost::shared_ptr<CTask> task) override;
  void InvokeTaskOnDataFeedThread(boost::shared_ptr<CTask> task) override;
  void InvokeTaskOnDataFeedTickerThread(boost::shared_ptr<CTask> task) override;
  void InvokeTaskOnAPIThread(boost::shared_ptr<CTask> task) override;
  scoped_refptr<base::SingleThreadTaskRunner> GetThreadTaskRunnerHandle() override;
  IBroadcastManage* GetBroadcastManageInstance() override;
  IBroadcastManage2* GetBroadcastManageInstance2() override;
  CTorviApi* GetTorviApiPtr() override;
  CTorviDFApi* GetDFApiPtr() override;
  CTorviReportApi* GetReportApiPtr() override;
  CTorviKLineApi* GetKChartAPI() override;

  // UI thread, once, before the sign-on: thread 0 over the current (UI) message loop, then
  // threads 1 to 6 started in ascending order, then the context API.
  void InitThreads();
  // UI thread: drops the sessions (on the REQUEST thread, while REQUEST may be inside a
  // logon), shuts the context API down, stops threads 6 down to 1 and releases the sessions'
  // API objects. Safe before InitThreads and a second time.
  void ShutdownThreadsAndClearUp();

  // Starts a logon on the REQUEST thread and returns at once.
  void Logon();
  // The trade session's logon completed: posts the connection of the other sessions to the
  // REQUEST thread and returns at once.
  void HandleLogon(const std::string& session_code, const std::string& account_id);
  void LogOff(RequestLogoffField* field);
  void Disconnect();
  // UI thread: the window that hears of lost and refused sessions (2027, 2030, 2037) and of
  // each connection of the data feed (3126).
  void RegistNetEvent(CWnd* window);
  void UnRegistNetEvent();
  void SetChangePwdStatus(int pending);
  // The user's answer to a logon step; `answer` is the step's XML.
  void HandleSMS(const std::string& answer, const std::string& code);
  void HandleAccountSelection(const std::string& answer, const std::string& account);
  void HandleForceChangePassword(const std::string& answer, const std::string& new_password);
  void HandleResendSMS(const std::string& xml);
  // The user's password was changed on the server: the trade session's next logons prove
  // the new one. Narrow, ANSI.
  void ChangeLogonPassword(const std::string& new_password);

  ServerConnectStatus* GetServerConnectStatus() { return &server_connect_status_; }

  // Tests: the trade session, a thread object (null before InitThreads), and the end of
  // the singleton (after ShutdownThreadsAndClearUp), so that the next GetInstance builds a
  // fresh one.
  CTorviSpiAPISingle* trade_session_for_testing() { return trade_session_.get(); }
  CTorviDFSpiSingle* data_feed_session_for_testing() { return data_feed_session_.get(); }
  CTorviMdApiSingle* kline_session_for_testing() { return kline_session_.get(); }
  CTorviSpiReport* report_session_for_testing() { return report_session_.get(); }
  TorviProcessThread* thread_for_testing(TorviProcessThread::ID id);
  static void DestroyInstanceForTesting();

 private:
  UITorviApiDelegate();
  ~UITorviApiDelegate();

  static void DestroyInstance(void* unused);

  void DoLogon();
  void DoHandleLogon(const std::string& session_code, const std::string& account_id);
  void DoInvokeFuncOnContextThread(boost::function<void()> function, boost::shared_ptr<BasePushRespond> record);
  // REQUEST thread, or the UI thread when REQUEST is gone: stops every session's traffic.
  void ShutdownSessions();

  ServerConnectStatus server_connect_status_;
  CBroadcastManage broadcast_manage_;
  // Thread 0 wraps the UI loop; the workers (1 to 6) run their own.
  std::unique_ptr<TorviProcessThread> ui_thread_;
  std::unique_ptr<common_api::WorkerProcessThread> workers_[TorviProcessThread::ID_COUNT];
  std::unique_ptr<CTorviSpiAPISingle> trade_session_;
  std::unique_ptr<CTorviDFSpiSingle> data_feed_session_;
  std::unique_ptr<CTorviMdApiSingle> kline_session_;
  std::unique_ptr<CTorviSpiReport> report_session_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_UI_TORVI_API_DELEGATE_H_
