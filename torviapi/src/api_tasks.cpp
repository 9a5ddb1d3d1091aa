#include "torviapi/api_tasks.h"

#include <utility>

#include <boost/function.hpp>

#include "torviapi/api_trait.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/reference_no_type.h"

CAPIReqTask::CAPIReqTask(boost::shared_ptr<CAPITrait> handle) : handle_(std::move(handle)) {}

void CAPIReqTask::Run() {
  // Once the program's end has withdrawn every handle, a send still queued behind it would
  // be answered (or fail) for a visitor that is about to go.
  if (!CAPITraitManage::GetInstance()->IsOpen()) return;
  boost::function<void()> function;
  ContextAPIDelegate::s_ptr->DoAPIRequest(handle_, &function);
  if (!function.empty()) ContextAPIDelegate::s_ptr->InvokeFuncOnMainThread(handle_, function);
}

bool CAPIReqTask::IsOwner(void* owner) const { return handle_->GetVistorPtr() == owner; }

CAPIRtnTask::CAPIRtnTask(boost::shared_ptr<CAPITrait> handle, uint64_t delivery,
                         std::unique_ptr<_ReferenceNoType> record, std::unique_ptr<error_rsp> error)
    : handle_(std::move(handle)), delivery_(delivery), record_(std::move(record)), error_(std::move(error)) {}

CAPIRtnTask::~CAPIRtnTask() = default;

void CAPIRtnTask::Run() {
  if (!CAPITraitManage::GetInstance()->TakeDelivery(delivery_)) return;
  // Under way until the closure is handed to the UI thread, or the handler has thrown.
  struct Ended {
    uint64_t id;
    ~Ended() { CAPITraitManage::GetInstance()->EndDelivery(id); }
  } ended{delivery_};
  handle_->SetAPIStructPtr(record_.release());
  handle_->SetRspErrorPtr(error_.release());
  boost::function<void()> function;
  ContextAPIDelegate::s_ptr->DoAPIRespond(handle_, &function);
  if (function.empty()) return;
  // The visitor may be removed before the UI thread comes to the closure (its window and
  // document gone): then the closure is not run.
  const uint64_t id = delivery_;
  ContextAPIDelegate::s_ptr->InvokeFuncOnMainThread(handle_, [id, function] {
    if (CAPITraitManage::GetInstance()->IsDeliveryUnderWay(id)) function();
  });
}

bool CAPIRtnTask::IsOwner(void* owner) const { return handle_->GetVistorPtr() == owner; }
