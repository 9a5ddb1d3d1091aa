#include "torviapi/context/base_model.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

void BaseModel::OnSessionDisconnected(int) {}

void BaseModel::OnTradeSessionClosed() {}

void BaseModel::ForwardToContextThread(const boost::shared_ptr<TraitProxy>& proxy,
                                       const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
  proxy->PostToContextThread(handle);
}

void BaseModel::ForwardToContextThread(const boost::shared_ptr<PushProxy>& proxy,
                                       const boost::shared_ptr<BasePushRespond>& record, boost::function<void()>*) {
  proxy->PostToContextThread(record);
}

void BaseModel::SendRequest(const boost::shared_ptr<CAPITrait>& handle, const TraitHandler& handler) {
  SendRequest(handle, handler, session_.AsWeakPtr());
}

void BaseModel::SendRequest(const boost::shared_ptr<CAPITrait>& handle, const TraitHandler& handler,
                            base::WeakPtr<ContextAPISession> guard) {
  PrepareRequest(handle, handler, guard);
  handle->Request();
}

void BaseModel::PrepareRequest(const boost::shared_ptr<CAPITrait>& handle, const TraitHandler& handler,
                               base::WeakPtr<ContextAPISession> guard) {
  auto proxy = boost::make_shared<TraitProxy>(guard);
  proxy->set_handler(handler);
  handle->m_pVistor = this;
  handle->m_fnCallback = [proxy](const boost::shared_ptr<CAPITrait>& answered, boost::function<void()>* ui_closure) {
    ForwardToContextThread(proxy, answered, ui_closure);
  };
}

PushCallback BaseModel::MakePushCallback(const PushHandler& handler) {
  return MakePushCallback(handler, session_.AsWeakPtr());
}

PushCallback BaseModel::MakePushCallback(const PushHandler& handler, base::WeakPtr<ContextAPISession> guard) {
  auto proxy = boost::make_shared<PushProxy>(guard);
  proxy->set_handler(handler);
  return [proxy](const boost::shared_ptr<BasePushRespond>& record, boost::function<void()>* ui_closure) {
    ForwardToContextThread(proxy, record, ui_closure);
  };
}
