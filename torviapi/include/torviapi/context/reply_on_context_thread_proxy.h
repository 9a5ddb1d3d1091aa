// ReplyOnContextThreadProxy<Arg>: carries a server reply (a request handle) or a push record
// from a worker thread to a model on the context thread.
//
// The model sets the handler and gives the proxy a weak pointer from its own session.
// PostToContextThread may be called on any thread; on the context thread the handler runs
// only if it is set and the model's session still exists, so a reply that comes after the
// model was deleted is dropped. Held by boost::shared_ptr; each posted hand-over holds it.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_REPLY_ON_CONTEXT_THREAD_PROXY_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_REPLY_ON_CONTEXT_THREAD_PROXY_H_

#include <type_traits>

#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "base/bind.h"
#include "base/location.h"
#include "base/weak_ptr.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/context_api_delegate.h"

template <class Arg>
class ReplyOnContextThreadProxy : public boost::enable_shared_from_this<ReplyOnContextThreadProxy<Arg>> {
 public:
  using Handler = boost::function<void(Arg)>;

  explicit ReplyOnContextThreadProxy(base::WeakPtr<ContextAPISession> session) : session_(session) {}
  ReplyOnContextThreadProxy(const ReplyOnContextThreadProxy&) = delete;
  ReplyOnContextThreadProxy& operator=(const ReplyOnContextThreadProxy&) = delete;

  // Context thread, before the proxy is handed to a worker.
  void set_handler(const Handler& handler) { handler_ = handler; }

  void PostToContextThread(Arg value) {
    ContextAPIDelegate::s_ptr->PostTaskToContextThread(
        tracked_objects::Location("ReplyOnContextThreadProxy::PostToContextThread", __FILE__, __LINE__),
        base::Bind(&ReplyOnContextThreadProxy::HandOver, this->shared_from_this(), Value(value)));
  }

 private:
  using Value = std::remove_cv_t<std::remove_reference_t<Arg>>;

  static void HandOver(const boost::shared_ptr<ReplyOnContextThreadProxy>& proxy, const Value& value) {
    if (proxy->handler_ && proxy->session_.get()) proxy->handler_(value);
  }

  Handler handler_;
  base::WeakPtr<ContextAPISession> session_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_REPLY_ON_CONTEXT_THREAD_PROXY_H_
