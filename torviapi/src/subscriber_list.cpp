#include "torviapi/subscriber_list.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "torviapi/base_push_respond.h"
#include "torviapi/broadcast_tasks.h"
#include "torviapi/context_api_delegate.h"

namespace {

bool IsListed(const std::vector<BroadcastSubscriber>& subscribers, void* visitor) {
  return std::any_of(subscribers.begin(), subscribers.end(),
                     [visitor](const BroadcastSubscriber& entry) { return entry.visitor == visitor; });
}

}  // namespace

void CBroadcastRefManage::AddSubscriber(void* visitor, const PushCallback& callback) {
  // A subscriber that cannot be called would only fail each delivery it is part of.
  if (callback.empty())
    return;
  // Even a visitor listed already gets the replay: it asked again because it wants the
  // present state.
  if (m_bKeepLast && !m_vecSubscribers.empty() && m_pLastRecord) {
    PostTask(boost::make_shared<CSendLastDataOfBroadcastTask>(m_pLastRecord, visitor, callback));
  }
  if (IsListed(m_vecSubscribers, visitor))
    return;
  m_vecSubscribers.push_back(BroadcastSubscriber{visitor, callback});
  ++m_nCount;
}

void CBroadcastRefManage::Notify(BasePushRespond* raw_record) {
  if (!raw_record)
    return;
  boost::shared_ptr<BasePushRespond> record(raw_record);
  if (m_bKeepLast)
    m_pLastRecord = record;
  PostTask(boost::make_shared<CBroadcastRtnTask>(m_vecSubscribers, record));
}

void CBroadcastRefManage::PostTask(const boost::shared_ptr<CTask>& task) {
  switch (m_nThreadKind) {
    case kDataFeedThread:
      ContextAPIDelegate::s_ptr->InvokeTaskOnDataFeedThread(task);
      break;
    case kDataFeedTickerThread:
      ContextAPIDelegate::s_ptr->InvokeTaskOnDataFeedTickerThread(task);
      break;
    default:
      ContextAPIDelegate::s_ptr->InvokeTaskOnAPIThread(task);
      break;
  }
}

void CBroadcastRefManage::RemoveSubscriber(void* visitor) {
  auto listed = std::find_if(m_vecSubscribers.begin(), m_vecSubscribers.end(),
                             [visitor](const BroadcastSubscriber& entry) { return entry.visitor == visitor; });
  if (listed == m_vecSubscribers.end())
    return;
  m_vecSubscribers.erase(listed);
  --m_nCount;
}

void CBroadcastRefManage::Clear() {
  m_vecSubscribers.clear();
  m_nCount = 0;
}
