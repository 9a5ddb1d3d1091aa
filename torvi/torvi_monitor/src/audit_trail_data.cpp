/*
 * Turns audit trail replies into lists of items and of action names, and sends the request for the
 * trail itself. Request checks the filter, fills the record and gives the request a number;
 * OnResponse loads the answer into a new list and hands back a closure that delivers it. That
 * number ties the two together: a list overtaken by a newer request is dropped when its closure
 * runs.
 */
#include "monitor/audit_trail_data.h"

#include <algorithm>
#include <cstring>

#include <boost/make_shared.hpp>

#include "monitor/monitoring_texts.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/audit_bank_notice_replies.h"

namespace {

// A fixed field up to its first zero byte.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, std::find(field, field + N, '\0'));
}

template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
  // Zeroing first and copying at most N - 1 bytes leaves the last byte zero. A text of 12 bytes in
  // a field of 8 keeps its first 7.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

}  // namespace

void CAuditTrailList::Load(const AuditTrailListRsp* reply) {
  if (reply == nullptr || reply->Items == nullptr) return;
  for (int i = 0; i < reply->TotalItem; ++i) {
    const auto& record = reply->Items[i];
    auto item = boost::make_shared<CAuditTrailItem>();
    item->m_strMessageType = FieldText(record.MessageType);
    item->m_strAction = FieldText(record.Action);
    item->m_strRequestBy = FieldText(record.RequestBy);
    item->m_strAccountID = FieldText(record.AccountID);
    item->m_strUpdateDateTime = FieldText(record.UpdateDateTime);
    item->m_strDescription = FieldText(record.Description);
    item->m_strOrderNo = FieldText(record.OrderNo);
    item->m_strSession = FieldText(record.Session);
    item->m_strReference = FieldText(record.Reference);
    push_back(item);
  }
}

void CApiDataActionList::Load(const AuditTrailActionListRsp* reply) {
  if (reply == nullptr || reply->Items == nullptr) return;
  for (int i = 0; i < reply->TotalItem; ++i) {
    const std::string name = FieldText(reply->Items[i].ActionList);
    push_back(monitor::WideText(name));
  }
}

CAuditTrailListMode::CAuditTrailListMode() : m_Sender([](const Handle& handle) { handle->Request(); }) {}

bool CAuditTrailListMode::Fits(const AuditTrailFilter& filter) {
  // The sizes are bytes of the narrow text, so a double-byte character counts as two.
  return filter.user.size() < kUserBytes && filter.account.size() < kAccountBytes && filter.order.size() < kOrderBytes;
}

bool CAuditTrailListMode::Request(const AuditTrailFilter& filter) {
  if (!Fits(filter)) return false;
  const int number = ++m_nRequest;
  auto handle = CAPI_audit_trail_list::CreateInstance();
  tagAUDIT_TRAIL_LIST& record = handle->GetData();
  record = tagAUDIT_TRAIL_LIST{};
  CopyField(record.UserID, filter.user);
  CopyField(record.AccountID, filter.account);
  CopyField(record.OrderNo, filter.order);
  CopyField(record.LogDate, filter.logDate);
  CopyField(record.Action, filter.action);
  handle->m_pVistor = this;
  handle->m_fnCallback = [this, number](const Handle& answered, Closure* out) { OnResponse(answered, number, out); };
  if (m_Sender) m_Sender(handle);
  return true;
}

void CAuditTrailListMode::OnResponse(const Handle& handle, int number, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  auto list = boost::make_shared<CAuditTrailList>();
  // A reply of another type casts to null, which Load accepts, so the callback gets an empty list
  // rather than no call.
  list->Load(dynamic_cast<const AuditTrailListRsp*>(handle->m_pAPIStruct));
  if (out == nullptr) return;
  *out = [this, number, list] {
    // Compared when the closure runs, not when it is made: once request 2 is out, the list of
    // request 1 is dropped even if it arrives last.
    if (number == m_nRequest && m_Callback) m_Callback(list);
  };
}
