// The tasks of push subscriptions: applying a registration change (CBroadcastRegTask),
// delivering one push record to the subscribers it had when it arrived (CBroadcastRtnTask),
// replaying the last record to a newcomer (CSendLastDataOfBroadcastTask), and re-sending all
// server registrations after a data-feed reconnection (CReRegisterDFTask).
//
// Each runs once on its queue's thread, or is dropped unrun when its owner closes.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_BROADCAST_TASKS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_BROADCAST_TASKS_H_

#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "torviapi/ctask.h"
#include "torviapi/push_callback.h"

struct BasePushRespond;

class CBroadcastRegTask : public CTask {
 public:
  explicit CBroadcastRegTask(void* visitor);

  // Runs the job; one never set does nothing.
  void Run() override;
  bool IsOwner(void* owner) const override { return owner == m_pVistor; }

  // The registration or unregistration body; its creator sets it before queuing.
  boost::function<void()> m_fnJob;

 private:
  void* m_pVistor;
};

class CBroadcastRtnTask : public CTask {
 public:
  CBroadcastRtnTask(std::vector<BroadcastSubscriber> subscribers, boost::shared_ptr<BasePushRespond> record);

  // Stores a market-data record in its price cache (UpdatePriceCaches,
  // torviapi/price_cache_update.h), then calls each subscriber still listed in list order,
  // each closure having run on the UI thread before the next subscriber is called. Price depth, price
  // depth version 2 and option statistics records (types 5, 44, 39) reach no subscriber
  // here: those subscribers get them only as the replayed last record.
  void Run() override;
  // Withdraws `owner`'s entries from this delivery; true (drop the task) once nobody is
  // left to receive it.
  bool IsOwner(void* owner) const override;

 private:
  // Thinned by IsOwner, which the queue asks under its lock while the task is still queued,
  // never while it runs.
  mutable std::vector<BroadcastSubscriber> subscribers_;
  boost::shared_ptr<BasePushRespond> record_;
};

class CSendLastDataOfBroadcastTask : public CTask {
 public:
  // `subscriber` is the newcomer's entry, or its entry already listed.
  CSendLastDataOfBroadcastTask(boost::shared_ptr<BasePushRespond> record, BroadcastSubscriber subscriber);

  // Calls the callback with the record whatever its type, unless the subscriber has left
  // its list meanwhile; updates no cache.
  void Run() override;
  bool IsOwner(void* owner) const override { return owner == subscriber_.visitor; }

 private:
  boost::shared_ptr<BasePushRespond> record_;
  BroadcastSubscriber subscriber_;
};

class CReRegisterDFTask : public CTask {
 public:
  CReRegisterDFTask() = default;

  // The delegate's DoReregisterPush.
  void Run() override;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_BROADCAST_TASKS_H_
