// BaseModel: the base of the context API's models, and the one way a model reaches the
// servers and the pushes.
//
// A model is created and deleted by the context API on the context thread (CORE) and runs
// only there, so its state needs no lock. It holds a session of its own: its identity when
// it asks other models through ContextAPI, and the guard of every reply and push proxy it
// makes, so that nothing reaches a model after it was deleted.
//
// SendRequest sets the handle's owner to the model and its callback to the forwarding,
// which runs on the API thread, leaves the UI closure empty and posts the handle to the
// handler on the context thread. MakePushCallback gives a broadcast subscriber callback
// that forwards the same way from the push's delivery thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_BASE_MODEL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_BASE_MODEL_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "torviapi/api_trait.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/context/reply_on_context_thread_proxy.h"
#include "torviapi/push_callback.h"

struct BasePushRespond;

class BaseModel {
 public:
  using TraitProxy = ReplyOnContextThreadProxy<const boost::shared_ptr<CAPITrait>&>;
  using PushProxy = ReplyOnContextThreadProxy<const boost::shared_ptr<BasePushRespond>&>;
  using TraitHandler = TraitProxy::Handler;
  using PushHandler = PushProxy::Handler;

  BaseModel() = default;
  BaseModel(const BaseModel&) = delete;
  BaseModel& operator=(const BaseModel&) = delete;
  virtual ~BaseModel() = default;

  // A caller's session has gone; models that keep per-caller state drop it here.
  virtual void OnSessionDisconnected(int context_api_session_id);
  // The trade session's connection has closed: answers to what was sent over it will not
  // come. Models that wait for one end their wait here.
  virtual void OnTradeSessionClosed();

  // The request-handle callback: hands the answered handle to the proxy.
  static void ForwardToContextThread(const boost::shared_ptr<TraitProxy>& proxy,
                                     const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* ui_closure);
  // The push-subscriber callback: hands the push record to the proxy.
  static void ForwardToContextThread(const boost::shared_ptr<PushProxy>& proxy,
                                     const boost::shared_ptr<BasePushRespond>& record,
                                     boost::function<void()>* ui_closure);

 protected:
  ContextAPISession& own_session() { return session_; }

  // Sends `handle` (filled by the caller); `handler` gets the answered handle on the
  // context thread, reply or error.
  void SendRequest(const boost::shared_ptr<CAPITrait>& handle, const TraitHandler& handler);
  // A subscriber callback that runs `handler` with each push on the context thread.
  PushCallback MakePushCallback(const PushHandler& handler);
  // The same, guarded by `guard` (a session the model owns for one account or one
  // exchange) instead of the model's own session: destroying that session drops every
  // answer and push still on its way to `handler`.
  void SendRequest(const boost::shared_ptr<CAPITrait>& handle, const TraitHandler& handler,
                   base::WeakPtr<ContextAPISession> guard);
  PushCallback MakePushCallback(const PushHandler& handler, base::WeakPtr<ContextAPISession> guard);
  // Sets the handle's owner and callback as SendRequest does, for a handle that is sent
  // with a Request of its own (the K-line handle).
  void PrepareRequest(const boost::shared_ptr<CAPITrait>& handle, const TraitHandler& handler,
                      base::WeakPtr<ContextAPISession> guard);

 private:
  ContextAPISession session_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_BASE_MODEL_H_
