#include "torviapi/broadcast_tasks.h"

#include <algorithm>
#include <utility>

#include "torviapi/base_push_respond.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/price_cache_update.h"

CBroadcastRegTask::CBroadcastRegTask(void* visitor) : m_pVistor(visitor) {}

void CBroadcastRegTask::Run() {
  if (!m_fnJob.empty()) m_fnJob();
}

CBroadcastRtnTask::CBroadcastRtnTask(std::vector<BroadcastSubscriber> subscribers,
                                     boost::shared_ptr<BasePushRespond> record)
    : subscribers_(std::move(subscribers)), record_(std::move(record)) {}

void CBroadcastRtnTask::Run() {
  if (!record_) return;
  // The caches first: a subscriber that reads them in its callback sees this record or a
  // later one, never an older one.
  UpdatePriceCaches(record_);
  if (IsCacheOnlyBroadcastType(record_->BroadcastType)) return;
  for (const BroadcastSubscriber& subscriber : subscribers_) DeliverPushRecord(subscriber, record_);
}

bool CBroadcastRtnTask::IsOwner(void* owner) const {
  std::erase_if(subscribers_, [owner](const BroadcastSubscriber& entry) { return entry.visitor == owner; });
  return subscribers_.empty();
}

CSendLastDataOfBroadcastTask::CSendLastDataOfBroadcastTask(boost::shared_ptr<BasePushRespond> record,
                                                           BroadcastSubscriber subscriber)
    : record_(std::move(record)), subscriber_(std::move(subscriber)) {}

void CSendLastDataOfBroadcastTask::Run() { DeliverPushRecord(subscriber_, record_); }

void CReRegisterDFTask::Run() { ContextAPIDelegate::s_ptr->DoReregisterPush(); }
