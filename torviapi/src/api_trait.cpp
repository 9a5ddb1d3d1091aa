/*
 * Sends one request and later passes its answer to the visitor's callback. Request queues a task,
 * TaskRequest sends through DoRequest and registers the handle under the returned reference, and
 * Notify unpacks the stored records before calling back. A handle must be owned by a shared_ptr,
 * because these steps use shared_from_this.
 */
#include "torviapi/api_trait.h"

#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "torviapi/api_tasks.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/reference_no_type.h"

// The answer's records are not copied: the destructor deletes them, so a shared pointer would be
// freed twice.
CAPITrait::CAPITrait(const CAPITrait& other)
    : boost::enable_shared_from_this<CAPITrait>(),
      m_pVistor(other.m_pVistor),
      m_fnCallback(other.m_fnCallback),
      m_nReference(other.m_nReference) {}

CAPITrait& CAPITrait::operator=(const CAPITrait& other) {
  m_pVistor = other.m_pVistor;
  m_fnCallback = other.m_fnCallback;
  m_nReference = other.m_nReference;
  return *this;
}

CAPITrait::~CAPITrait() {
  delete m_pRspError;
  delete m_pAPIStruct;
}

void CAPITrait::Request() {
  boost::shared_ptr<CTask> task = boost::make_shared<CAPIReqTask>(shared_from_this());
  DCHECK(ContextAPIDelegate::s_ptr) << "the delegate is registered before any request, push or task";
  ContextAPIDelegate::s_ptr->InvokeTaskOnRequestThread(task);
}

int CAPITrait::TaskRequest() {
  boost::shared_ptr<CAPITrait> self = shared_from_this();
  CAPITraitManage* registry = CAPITraitManage::GetInstance();
  // Opened before the message can leave, so that an answer overtaking the registration
  // below waits for it instead of being freed as unknown.
  CAPITraitManage::SendScope sending(registry);
  m_nReference = DoRequest();
  // A negative reference means nothing was sent, so no answer is awaited.
  if (m_nReference < 0) return m_nReference;
  registry->AddAPIReq(m_nReference, self);
  return m_nReference;
}

void CAPITrait::Notify(boost::function<void()>* function) {
  // Without a visitor or callback the records are not even unpacked.
  if (!m_pVistor || m_fnCallback.empty()) return;
  DoHandle();
  m_fnCallback(shared_from_this(), function);
}

// Takes ownership of the record; setting the one already held does not free it.
void CAPITrait::SetAPIStructPtr(_ReferenceNoType* record) {
  if (record != m_pAPIStruct) delete m_pAPIStruct;
  m_pAPIStruct = record;
}

void CAPITrait::SetRspErrorPtr(error_rsp* error) {
  if (error != m_pRspError) delete m_pRspError;
  m_pRspError = error;
}
