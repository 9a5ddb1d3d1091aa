/*
 * Keeps the handles that wait for an answer, keyed by reference number, with a second index from
 * each visitor to its references. An answer takes its handle out of the map and gets a delivery
 * number, which moves from m_mapDelivery to m_mapDelivering when its task starts and goes when the
 * delivery ends or the visitor is removed. Answers that overtake their registration are held while
 * a send is under way. One lock guards all of this; handles are released and tasks queued outside
 * it.
 */
#include "torviapi/api_trait_manage.h"

#include <algorithm>
#include <utility>

#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "torviapi/api_tasks.h"
#include "torviapi/api_trait.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/reference_no_type.h"
#include "torviapi/reply_fields.h"

namespace {

constexpr int kNoReference = 0;

}  // namespace

// An answer that came while a send was under way and found no pending handle.
struct CAPITraitManage::HeldAnswer {
  int reference = 0;
  std::unique_ptr<_ReferenceNoType> record;
  std::unique_ptr<error_rsp> error;
};

// A handle taken out of the registry for delivery, with the answer's records, which its
// delivery task stores in it.
struct CAPITraitManage::Match {
  boost::shared_ptr<CAPITrait> handle;
  uint64_t delivery = 0;
  std::unique_ptr<_ReferenceNoType> record;
  std::unique_ptr<error_rsp> error;
};

CAPITraitManage::SendScope::SendScope(CAPITraitManage* registry) : registry_(registry) {
  DCHECK(registry);
  registry_->BeginSend();
}

CAPITraitManage::SendScope::~SendScope() { registry_->EndSend(); }

CAPITraitManage::CAPITraitManage() = default;
CAPITraitManage::~CAPITraitManage() = default;

// static
CAPITraitManage* CAPITraitManage::GetInstance() {
  // A local static is built once, at first use, even when several threads call at the same time.
  static CAPITraitManage instance;
  return &instance;
}

// Registers a handle and at once claims an answer that came first. If reference 7 is answered
// before its send has returned here, the held answer is found, MatchLocked takes the new entry out
// again, and the delivery is queued below.
void CAPITraitManage::AddAPIReq(int reference, const boost::shared_ptr<CAPITrait>& handle) {
  DCHECK(handle);
  DCHECK_GE(reference, 0);
  boost::shared_ptr<CAPITrait> replaced;
  std::unique_ptr<HeldAnswer> answer;
  Match match;
  {
    base::AutoLock hold(m_lock);
    boost::shared_ptr<CAPITrait>& entry = m_mapAPIReq[reference];
    // The handle formerly under this reference is moved out, so that its destructor cannot run
    // while the lock is held.
    replaced = std::move(entry);
    entry = handle;
    m_mapVistorReq[handle->GetVistorPtr()].push_back(reference);

    auto held = std::find_if(
        m_vecHeldAnswers.begin(), m_vecHeldAnswers.end(),
        [reference](const std::unique_ptr<HeldAnswer>& candidate) { return candidate->reference == reference; });
    if (held != m_vecHeldAnswers.end()) {
      answer = std::move(*held);
      m_vecHeldAnswers.erase(held);
      MatchLocked(reference, answer->record, answer->error, match);
    }
  }
  if (match.handle) QueueDelivery(match);
}

// Takes ownership of both pointers, either of which may be null. The record's reference is used
// when both are present.
void CAPITraitManage::OnRspAPIHelper(_ReferenceNoType* record_pointer, error_rsp* error_pointer) {
  std::unique_ptr<_ReferenceNoType> record(record_pointer);
  std::unique_ptr<error_rsp> error(error_pointer);
  if (!record && !error) return;
  const int reference = record ? record->Reference : error->Reference;
  // No request is ever sent under 0 (the numbers start at 1), but an answer without a
  // readable Reference reads as 0, and the handles that send nothing wait under 0.
  if (reference == kNoReference) return;
  Match match;
  {
    base::AutoLock hold(m_lock);
    // MatchLocked moves the records only when it succeeds, so after a failure they are still here
    // to be held.
    if (!MatchLocked(reference, record, error, match) && m_nSendsUnderWay > 0) {
      auto answer = std::make_unique<HeldAnswer>();
      answer->reference = reference;
      answer->record = std::move(record);
      answer->error = std::move(error);
      m_vecHeldAnswers.push_back(std::move(answer));
    }
  }
  if (match.handle) QueueDelivery(match);
  // An answer nobody waits for is freed here, after the lock.
}

// Answers each reference with a local error that takes the same path as a real answer, so a
// request already answered or removed is not called back again.
void CAPITraitManage::FailAPIReq(const std::vector<int>& references, int error_no, const char* text) {
  for (int reference : references) OnRspAPIHelper(nullptr, MakeLocalErrorReply(reference, error_no, text).release());
}

// The caller holds m_lock. Taking the handle out of the map means that a second answer to the same
// reference finds nothing.
bool CAPITraitManage::MatchLocked(int reference, std::unique_ptr<_ReferenceNoType>& record,
                                  std::unique_ptr<error_rsp>& error, Match& match) {
  auto pending = m_mapAPIReq.find(reference);
  if (pending == m_mapAPIReq.end()) return false;
  match.handle = std::move(pending->second);
  m_mapAPIReq.erase(pending);
  match.record = std::move(record);
  match.error = std::move(error);
  void* visitor = match.handle->GetVistorPtr();
  m_mapVistorReq[visitor].remove(reference);
  match.delivery = m_nNextDelivery++;
  // Recorded under the same lock as the removal above, so RemoveAPIReq finds the request either
  // pending or in delivery, with no gap between.
  m_mapDelivery.emplace(match.delivery, visitor);
  return true;
}

// static
void CAPITraitManage::QueueDelivery(Match& match) {
  boost::shared_ptr<CTask> task =
      boost::make_shared<CAPIRtnTask>(match.handle, match.delivery, std::move(match.record), std::move(match.error));
  DCHECK(ContextAPIDelegate::s_ptr) << "the delegate is registered before any request, push or task";
  ContextAPIDelegate::s_ptr->InvokeTaskOnAPIThread(task);
}

// Withdraws all that is pending or in delivery for one visitor. The handles are collected in
// released and dropped after the lock.
void CAPITraitManage::RemoveAPIReq(void* visitor) {
  if (!visitor) return;
  std::vector<boost::shared_ptr<CAPITrait>> released;
  {
    base::AutoLock hold(m_lock);
    auto listed = m_mapVistorReq.find(visitor);
    if (listed != m_mapVistorReq.end()) {
      for (int reference : listed->second) {
        auto pending = m_mapAPIReq.find(reference);
        if (pending == m_mapAPIReq.end()) continue;
        released.push_back(std::move(pending->second));
        m_mapAPIReq.erase(pending);
      }
      m_mapVistorReq.erase(listed);
    }
    // Tasks already queued are not recalled; with their numbers gone, TakeDelivery and
    // IsDeliveryUnderWay return false and the callback is skipped.
    std::erase_if(m_mapDelivery, [visitor](const auto& entry) { return entry.second == visitor; });
    std::erase_if(m_mapDelivering, [visitor](const auto& entry) { return entry.second == visitor; });
  }
}

void CAPITraitManage::RemvoeAllAPIReq() {
  std::map<int, boost::shared_ptr<CAPITrait>> released;
  {
    base::AutoLock hold(m_lock);
    released.swap(m_mapAPIReq);
    m_mapVistorReq.clear();
    m_mapDelivery.clear();
    m_mapDelivering.clear();
  }
}

void CAPITraitManage::CloseAPIReq() {
  {
    base::AutoLock hold(m_lock);
    // The flag is set before the handles go, so a request task that starts afterwards sees IsOpen
    // return false. The lock is let go first because RemvoeAllAPIReq takes it again.
    m_bClosed = true;
  }
  RemvoeAllAPIReq();
}

void CAPITraitManage::OpenAPIReq() {
  base::AutoLock hold(m_lock);
  m_bClosed = false;
}

bool CAPITraitManage::IsOpen() {
  base::AutoLock hold(m_lock);
  return !m_bClosed;
}

// Claims a queued delivery for the task that is about to run it. False means the visitor was
// removed in the meantime.
bool CAPITraitManage::TakeDelivery(uint64_t id) {
  base::AutoLock hold(m_lock);
  const auto found = m_mapDelivery.find(id);
  if (found == m_mapDelivery.end()) return false;
  m_mapDelivering.emplace(id, found->second);
  m_mapDelivery.erase(found);
  return true;
}

bool CAPITraitManage::IsDeliveryUnderWay(uint64_t id) {
  base::AutoLock hold(m_lock);
  return m_mapDelivering.count(id) > 0;
}

void CAPITraitManage::EndDelivery(uint64_t id) {
  base::AutoLock hold(m_lock);
  // Erasing a number that RemoveAPIReq has already dropped does nothing.
  m_mapDelivering.erase(id);
}

size_t CAPITraitManage::GetPendingCountForTesting() {
  base::AutoLock hold(m_lock);
  return m_mapAPIReq.size();
}

size_t CAPITraitManage::GetPendingCountForTesting(void* visitor) {
  base::AutoLock hold(m_lock);
  return std::count_if(m_mapAPIReq.begin(), m_mapAPIReq.end(),
                       [visitor](const auto& entry) { return entry.second->GetVistorPtr() == visitor; });
}

size_t CAPITraitManage::GetDeliveryCountForTesting(void* visitor) {
  base::AutoLock hold(m_lock);
  const auto of_visitor = [visitor](const auto& entry) { return entry.second == visitor; };
  return std::count_if(m_mapDelivery.begin(), m_mapDelivery.end(), of_visitor) +
         std::count_if(m_mapDelivering.begin(), m_mapDelivering.end(), of_visitor);
}

void CAPITraitManage::BeginSend() {
  base::AutoLock hold(m_lock);
  ++m_nSendsUnderWay;
}

void CAPITraitManage::EndSend() {
  std::vector<std::unique_ptr<HeldAnswer>> unclaimed;
  {
    base::AutoLock hold(m_lock);
    DCHECK_GT(m_nSendsUnderWay, 0) << "every EndSend follows its BeginSend";
    // With two sends under way, the first to end leaves the held answers alone, since one may
    // belong to the other. The last one frees what nobody claimed, after the lock.
    if (--m_nSendsUnderWay == 0) unclaimed.swap(m_vecHeldAnswers);
  }
}
