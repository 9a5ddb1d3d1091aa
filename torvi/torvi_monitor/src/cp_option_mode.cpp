/*
 * Sends the three option position queries and turns the replies into lists for the registered
 * callbacks. A Request method fills a handle and gives it to Send, which binds the matching OnRsp
 * method; that method runs on the API thread, builds the list and leaves behind a closure, which
 * passes the list to the callback when it is run later. A gate shared with the reply functions and
 * closures blocks both once the destructor has closed it. Callbacks must be set before a reply
 * comes in, because they are copied at that moment.
 */
#include "monitor/cp_option_mode.h"

#include <cfloat>
#include <string>

#include "base/logging.h"
#include "mfc/string_conversion.h"
#include "monitor/cp_option_data.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/api_helpers.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/delivery_gate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/nested_position_replies.h"
#include "torviapi/replies/position_value_replies.h"

namespace {

constexpr char kExchange[] = "HKF";

// Throws a pointer, so a catch by reference would miss it. The OnRsp methods call it before they
// look at the data, so a reply with an error never sets a closure.
void ThrowOnError(const CCPOptionMode::Handle& handle) {
  if (handle && handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
}

}  // namespace

CCPOptionMode::CCPOptionMode()
    : m_pGate(std::make_shared<DeliveryGate>()), m_Sender([](const Handle& handle) { handle->Request(); }) {}

CCPOptionMode::~CCPOptionMode() {
  // A reply handler under way on the API thread ends first; later replies, and the closures
  // of earlier ones not yet run, reach nothing.
  m_pGate->Close();
  // The gate is already shut at this point, so a reply that comes in while the requests are being
  // removed does nothing.
  CAPITraitManage::GetInstance()->RemoveAPIReq(this);
  m_PercentageCallback.clear();
  m_SummaryCallback.clear();
  m_DetailCallback.clear();
}

// The lambda has its own share in the gate and can ask it even after this object is gone; the bare
// this pointer is used only inside CallIfOpen.
void CCPOptionMode::Send(const Handle& handle, void (CCPOptionMode::*handler)(const Handle&, Closure*)) {
  handle->m_pVistor = this;
  handle->m_fnCallback = [gate = m_pGate, this, handler](const Handle& reply, Closure* closure) {
    gate->CallIfOpen([&] { (this->*handler)(reply, closure); });
  };
  if (m_Sender) m_Sender(handle);
}

// The closure carries copies of the callback and of the shared list pointer and takes nothing else
// from this object but the gate. A callback set later does not affect closures already made.
template <class Callback, class List>
CCPOptionMode::Closure CCPOptionMode::Deliver(const Callback& callback, const List& list) const {
  return [gate = m_pGate, callback, list] {
    gate->CallIfOpen([&] {
      if (callback) callback(list);
    });
  };
}

void CCPOptionMode::RequestPercentageList() {
  auto handle = CAPI_company_eopercentage_queryvalue::CreateInstance();
  SafeStrCopy(handle->GetData().Exchange, sizeof(handle->GetData().Exchange), kExchange);
  Send(handle, &CCPOptionMode::OnRspPercentageList);
}

// The percentage travels as a fraction, 0.125 for 12.5%, and the reply must bring back the same
// value to pass the summary view's check.
void CCPOptionMode::RequestCompanySymbolSummary(double percentage) {
  auto handle = CAPI_company_eosymbolsummary_queryvalue::CreateInstance();
  CompanyEoSymbolSummaryQueryValueField& record = handle->GetData();
  record.Percentage = percentage;
  SafeStrCopy(record.Exchange, sizeof(record.Exchange), kExchange);
  Send(handle, &CCPOptionMode::OnRspCompanySymbolSummary);
}

void CCPOptionMode::RequestClientSymbolDetail(const CString& account, double percentage) {
  auto handle = CAPI_client_eossymboldetail_queryvalue::CreateInstance();
  ClientEosSymbolDetailQueryValueField& record = handle->GetData();
  const std::string narrow(CW2A(account.GetString(), CP_THREAD_ACP));
  // The ID must fit together with its terminator: a field of 16 bytes would take 15 characters and
  // refuse 16. A shortened ID could name a different account, so nothing is sent at all.
  if (narrow.size() >= sizeof(record.AccountID)) {
    LOG(WARNING) << "option positions: account ID \"" << narrow << "\" not sent";
    return;
  }
  SafeStrCopy(record.AccountID, sizeof(record.AccountID), narrow.c_str());
  record.Percentage = percentage;
  SafeStrCopy(record.Exchange, sizeof(record.Exchange), kExchange);
  Send(handle, &CCPOptionMode::OnRspClientSymbolDetail);
}

// When no usable percentage is left, no closure is set and the box keeps its present entries.
void CCPOptionMode::OnRspPercentageList(const Handle& handle, Closure* closure) {
  if (!handle) return;
  ThrowOnError(handle);
  const auto* reply = dynamic_cast<const tagCOMPANY_EOPERCENTAGE_QUERYVALUE_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0) return;
  auto values = boost::shared_ptr<std::vector<double>>(new std::vector<double>);
  for (int i = 0; i < reply->TotalItem; ++i) {
    // A row without its value names no percentage.
    if (reply->Items[i].Percentage != DBL_MAX) values->push_back(reply->Items[i].Percentage);
  }
  if (values->empty() || closure == nullptr) return;
  *closure = Deliver(m_PercentageCallback, values);
}

void CCPOptionMode::OnRspCompanySymbolSummary(const Handle& handle, Closure* closure) {
  if (!handle) return;
  ThrowOnError(handle);
  // The cast gives null for a missing structure and for one of another type, so such a reply is
  // dropped.
  const auto* reply = dynamic_cast<const tagCOMPANY_EOSYMBOLSUMMARY_QUERYVALUE_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || closure == nullptr) return;
  // The list is filled completely before the closure gets it, so the receiving side never sees it
  // half built.
  auto list = boost::shared_ptr<CCPOptionSummary>(new CCPOptionSummary);
  list->Load(*reply);
  if (list->empty()) return;
  *closure = Deliver(m_SummaryCallback, list);
}

void CCPOptionMode::OnRspClientSymbolDetail(const Handle& handle, Closure* closure) {
  if (!handle) return;
  ThrowOnError(handle);
  const auto* reply = dynamic_cast<const tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || closure == nullptr) return;
  auto list = boost::shared_ptr<CEosSymbolDetail>(new CEosSymbolDetail);
  // Load also copies the account and percentage of the reply into the list, which the detail view
  // needs to tell whether the answer still fits the selection.
  list->Load(reply);
  if (list->empty()) return;
  *closure = Deliver(m_DetailCallback, list);
}
