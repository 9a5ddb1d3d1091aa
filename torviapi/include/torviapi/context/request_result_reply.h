// RequestResultReply<T>: carries a model's result back to the thread that made the request.
//
// Made on the caller's thread (it takes that thread's task runner and the session id read
// through the weak pointer, 0 when the session is already gone). Run may be called on any
// thread, any number of times: each call posts one delivery, and on the caller's thread
// the callback runs only while the caller's session still exists. When the caller's thread
// has stopped, the post fails and the result is dropped. Reference counted (thread-safe);
// it lives as long as a request task, a model or a delivery task holds it.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_REQUEST_RESULT_REPLY_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_REQUEST_RESULT_REPLY_H_

#include <type_traits>

#include "base/bind.h"
#include "base/callback.h"
#include "base/location.h"
#include "base/ref_counted.h"
#include "base/single_thread_task_runner.h"
#include "base/weak_ptr.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/context_api_delegate.h"

template <class T>
class RequestResultReply : public base::RefCountedThreadSafe<RequestResultReply<T>> {
 public:
  using Callback = base::Callback<void(T)>;

  RequestResultReply(base::WeakPtr<ContextAPISession> session, const tracked_objects::Location& location,
                     const Callback& callback)
      : task_runner_(ContextAPIDelegate::s_ptr->GetThreadTaskRunnerHandle()),
        session_(session),
        context_api_session_id_(session.get() ? session->GetSessionID() : 0),
        location_(location),
        callback_(callback) {}
  RequestResultReply(const RequestResultReply&) = delete;
  RequestResultReply& operator=(const RequestResultReply&) = delete;

  int context_api_session_id() const { return context_api_session_id_; }
  const tracked_objects::Location& location() const { return location_; }

  void Run(T result) {
    if (!task_runner_) return;
    task_runner_->PostTask(
        tracked_objects::Location("RequestResultReply::Run", __FILE__, __LINE__),
        base::Bind(&RequestResultReply::Deliver, scoped_refptr<RequestResultReply>(this), Value(result)));
  }

 private:
  friend class base::RefCountedThreadSafe<RequestResultReply>;
  using Value = std::remove_cv_t<std::remove_reference_t<T>>;

  ~RequestResultReply() = default;

  void Deliver(const Value& result) {
    if (session_.get()) callback_.Run(result);
  }

  scoped_refptr<base::SingleThreadTaskRunner> task_runner_;
  base::WeakPtr<ContextAPISession> session_;
  const int context_api_session_id_;
  const tracked_objects::Location location_;
  const Callback callback_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_REQUEST_RESULT_REPLY_H_
