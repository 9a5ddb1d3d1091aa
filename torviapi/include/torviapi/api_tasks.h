// The two tasks of a request handle's road: CAPIReqTask sends it on the REQUEST thread,
// CAPIRtnTask delivers its answer on the API thread. A closure left by the handle's callback
// runs on the UI thread, and the task's thread waits for it.
//
// Both belong to the handle's visitor, so a closing owner's queued sends and deliveries are
// withdrawn by the queues' RemoveTask.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_API_TASKS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_API_TASKS_H_

#include <cstdint>
#include <memory>

#include <boost/shared_ptr.hpp>

#include "torviapi/ctask.h"

class CAPITrait;
struct _ReferenceNoType;
struct error_rsp;

class CAPIReqTask : public CTask {
 public:
  explicit CAPIReqTask(boost::shared_ptr<CAPITrait> handle);

  // The delegate's DoAPIRequest, then the callback's closure on the UI thread; nothing once
  // the registry is closed (CAPITraitManage::CloseAPIReq).
  void Run() override;
  bool IsOwner(void* owner) const override;

 private:
  boost::shared_ptr<CAPITrait> handle_;
};

class CAPIRtnTask : public CTask {
 public:
  // `delivery` is the registry's id of the match (CAPITraitManage::TakeDelivery). The task
  // owns the answer's records (either may be null) until it stores them in the handle.
  CAPIRtnTask(boost::shared_ptr<CAPITrait> handle, uint64_t delivery, std::unique_ptr<_ReferenceNoType> record,
              std::unique_ptr<error_rsp> error);
  ~CAPIRtnTask() override;

  // Unless the registry has withdrawn the delivery in the meantime (its visitor was
  // removed): stores both records in the handle, then the delegate's DoAPIRespond, then the
  // callback's closure on the UI thread. The records are stored only here, on the API
  // thread, so that a handle answered again keeps the reply of the delivery under way
  // until that delivery, its closure included, has ended.
  void Run() override;
  bool IsOwner(void* owner) const override;

 private:
  boost::shared_ptr<CAPITrait> handle_;
  const uint64_t delivery_;
  std::unique_ptr<_ReferenceNoType> record_;
  std::unique_ptr<error_rsp> error_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_API_TASKS_H_
