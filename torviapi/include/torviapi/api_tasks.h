// The two tasks of a request handle's road: CAPIReqTask sends it on the REQUEST thread,
// CAPIRtnTask delivers its answer on the API thread. A closure left by the handle's callback
// runs on the UI thread, and the task's thread waits for it.
//
// Both belong to the handle's visitor, so a closing owner's queued sends and deliveries are
// withdrawn by the queues' RemoveTask.
#ifndef TORVIAPI_API_TASKS_H_
#define TORVIAPI_API_TASKS_H_

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "torviapi/ctask.h"

class CAPITrait;

class CAPIReqTask : public CTask {
 public:
  explicit CAPIReqTask(boost::shared_ptr<CAPITrait> handle);

  // The delegate's DoAPIRequest, then the callback's closure on the UI thread.
  void Run() override;
  bool IsOwner(void* owner) const override;

 private:
  boost::shared_ptr<CAPITrait> handle_;
};

class CAPIRtnTask : public CTask {
 public:
  // `delivery` is the registry's id of the match (CAPITraitManage::TakeDelivery).
  CAPIRtnTask(boost::shared_ptr<CAPITrait> handle, uint64_t delivery);

  // Unless the registry has withdrawn the delivery in the meantime (its visitor was
  // removed): the delegate's DoAPIRespond, then the callback's closure on the UI thread.
  void Run() override;
  bool IsOwner(void* owner) const override;

 private:
  boost::shared_ptr<CAPITrait> handle_;
  const uint64_t delivery_;
};

#endif  // TORVIAPI_API_TASKS_H_
