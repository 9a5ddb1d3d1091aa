#include "torviapi/api_tasks.h"

#include <utility>

#include <boost/function.hpp>

#include "torviapi/api_trait.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/context_api_delegate.h"

CAPIReqTask::CAPIReqTask(boost::shared_ptr<CAPITrait> handle) : handle_(std::move(handle)) {}

void CAPIReqTask::Run() {
  boost::function<void()> function;
  ContextAPIDelegate::s_ptr->DoAPIRequest(handle_, &function);
  if (!function.empty())
    ContextAPIDelegate::s_ptr->InvokeFuncOnMainThread(handle_, function);
}

bool CAPIReqTask::IsOwner(void* owner) const {
  return handle_->GetVistorPtr() == owner;
}

CAPIRtnTask::CAPIRtnTask(boost::shared_ptr<CAPITrait> handle, uint64_t delivery)
    : handle_(std::move(handle)), delivery_(delivery) {}

void CAPIRtnTask::Run() {
  if (!CAPITraitManage::GetInstance()->TakeDelivery(delivery_))
    return;
  boost::function<void()> function;
  ContextAPIDelegate::s_ptr->DoAPIRespond(handle_, &function);
  if (!function.empty())
    ContextAPIDelegate::s_ptr->InvokeFuncOnMainThread(handle_, function);
}

bool CAPIRtnTask::IsOwner(void* owner) const {
  return handle_->GetVistorPtr() == owner;
}
