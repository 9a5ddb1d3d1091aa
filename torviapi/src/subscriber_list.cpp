#include "torviapi/subscriber_list.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/broadcast_tasks.h"
#include "torviapi/context_api_delegate.h"

namespace {

std::vector<BroadcastSubscriber>::iterator FindListed(std::vector<BroadcastSubscriber>& subscribers, void* visitor) {
  return std::find_if(subscribers.begin(), subscribers.end(),
                      [visitor](const BroadcastSubscriber& entry) { return entry.visitor == visitor; });
}

}  // namespace

void CBroadcastRefManage::AddSubscriber(void* visitor, const PushCallback& callback) {
  // A subscriber that cannot be called would only fail each delivery it is part of.
  if (callback.empty()) return;
  const auto listed = FindListed(m_vecSubscribers, visitor);
  // The replay shares the gate of the entry the visitor has, or is about to have, so that
  // removing the entry withdraws the replay too.
  BroadcastSubscriber entry{visitor, callback};
  if (listed != m_vecSubscribers.end()) entry.gate = listed->gate;
  // Even a visitor listed already gets the replay: it asked again because it wants the
  // present state.
  if (m_bKeepLast && !m_vecSubscribers.empty() && m_pLastRecord)
    PostTask(boost::make_shared<CSendLastDataOfBroadcastTask>(m_pLastRecord, entry));
  if (listed != m_vecSubscribers.end()) return;
  m_vecSubscribers.push_back(std::move(entry));
  ++m_nCount;
  DCHECK_EQ(m_nCount, m_vecSubscribers.size());
}

void CBroadcastRefManage::Notify(BasePushRespond* raw_record) {
  if (!raw_record) return;
  boost::shared_ptr<BasePushRespond> record(raw_record);
  if (m_bKeepLast) m_pLastRecord = record;
  PostTask(boost::make_shared<CBroadcastRtnTask>(m_vecSubscribers, record));
}

void CBroadcastRefManage::PostTask(const boost::shared_ptr<CTask>& task) {
  DCHECK(task);
  DCHECK(ContextAPIDelegate::s_ptr) << "the delegate is registered before any request, push or task";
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
  const auto listed = FindListed(m_vecSubscribers, visitor);
  if (listed == m_vecSubscribers.end()) return;
  listed->gate->Close();
  m_vecSubscribers.erase(listed);
  --m_nCount;
  DCHECK_EQ(m_nCount, m_vecSubscribers.size());
}

void CBroadcastRefManage::Clear() {
  for (BroadcastSubscriber& entry : m_vecSubscribers) entry.gate->Close();
  m_vecSubscribers.clear();
  m_nCount = 0;
}
