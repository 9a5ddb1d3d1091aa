// CBroadcastRefManage: the subscribers of one subscription (one key of a keyed push type,
// or a whole keyless push type).
//
// It adds subscribers (replaying the last record to a newcomer when the push type keeps
// one), turns each incoming record into one delivery task carrying a copy of the list,
// queued on the push type's delivery thread, and keeps the count from which its
// subscription trait decides when the server registration is withdrawn.
//
// No lock of its own: every operation runs under the broadcast manager's lock. Deliveries
// and replays run later on their thread over their own copies and never touch the list;
// each copied entry shares its gate with the listed one, which removal closes (waiting for
// a call of that entry under way on a delivery thread).

#ifndef TORVIAPI_INCLUDE_TORVIAPI_SUBSCRIBER_LIST_H_
#define TORVIAPI_INCLUDE_TORVIAPI_SUBSCRIBER_LIST_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/push_callback.h"

class CTask;
struct BasePushRespond;

class CBroadcastRefManage {
 public:
  // Delivery threads by m_nThreadKind; any other value means the API thread.
  enum ThreadKind { kApiThread = 0, kDataFeedThread = 1, kDataFeedTickerThread = 2 };

  CBroadcastRefManage() = default;
  CBroadcastRefManage(const CBroadcastRefManage&) = delete;
  CBroadcastRefManage& operator=(const CBroadcastRefManage&) = delete;

  // Replays the held last record to `visitor` when the list keeps one and has subscribers,
  // then appends the visitor unless it is listed already (it keeps its first callback). An
  // empty callback is refused: nothing is replayed or added.
  void AddSubscriber(void* visitor, const PushCallback& callback);
  // Takes ownership of `record` (freed through its virtual destructor when the last holder
  // lets go), keeps it as the last record when the flag says so, and queues its delivery to
  // a copy of the present subscribers. A null record does nothing.
  void Notify(BasePushRespond* record);
  // Queues `task` on the list's delivery thread through the delegate.
  void PostTask(const boost::shared_ptr<CTask>& task);

  // Erases the first entry of `visitor` and lowers the count; nothing when not listed. The
  // entry's deliveries and replay already queued or under way no longer call it, and a call
  // of it under way on another thread has returned when this returns (or, with a
  // DeferredGateWaits on this thread, when that goes).
  void RemoveSubscriber(void* visitor);
  // Erases every entry, as RemoveSubscriber does each; the last record stays until the list
  // itself goes.
  void Clear();

  int m_nCount = 0;
  std::vector<BroadcastSubscriber> m_vecSubscribers;
  boost::shared_ptr<BasePushRespond> m_pLastRecord;
  int m_bKeepLast = 0;
  int m_nThreadKind = kApiThread;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_SUBSCRIBER_LIST_H_
