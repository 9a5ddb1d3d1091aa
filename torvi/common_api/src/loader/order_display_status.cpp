/*
 * Remembers which orders the user has hidden and keeps that in step with the server. Initalize
 * empties the map, registers for pushes and asks for the user's stored list; pushes and
 * SetDisplayStatus then change single orders. Status 0 hides an order, and an order missing from
 * the map counts as shown with status 1. m_cs guards the map.
 */
#include "common_api/order_display_status.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>

#include "comm_data/record_text.h"
#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_handles.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/replies/sign_on_order_replies.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "torviapi/trade_push_records.h"

namespace {

// The server's code for a change made in this terminal.
constexpr int kFromClient = 1;

// Protocol text is in the ANSI code page, whatever the user's locale: a login of letters
// outside ASCII then reads at the server as the logon sent it.
std::string Narrow(const std::u16string& text) { return std::string(static_cast<LPSTR>(CW2A(text.c_str(), CP_ACP))); }

std::string Narrow(const CString& text) { return Narrow(std::u16string(static_cast<LPCWSTR>(text))); }

// The field may fill its whole array without a terminating zero, so the length is bounded by N.
template <std::size_t N>
CString OrderNoOf(const char (&field)[N]) {
  const std::string narrow(field, strnlen(field, N));
  return CString(static_cast<LPWSTR>(CA2W(narrow.c_str(), CP_THREAD_ACP)));
}

// Text that does not begin with a number gives 0, the status of a hidden order.
template <std::size_t N>
int StatusOf(const char (&field)[N]) {
  return std::atoi(std::string(field, strnlen(field, N)).c_str());
}

// The logon data comes as a pair; only the user name is used.
std::string SignOnUser() {
  std::u16string user;
  std::u16string password;
  CCommData::GetInstance()->GetLogindata(user, password);
  return Narrow(user);
}

}  // namespace

COrderDisplayStatus* COrderDisplayStatus::GetInstance() {
  static COrderDisplayStatus instance;
  return &instance;
}

COrderDisplayStatus::COrderDisplayStatus() = default;
COrderDisplayStatus::~COrderDisplayStatus() = default;

// The callback done runs once the list has been answered, whether or not the answer was an error,
// and may be empty.
void COrderDisplayStatus::Initalize(boost::function<void()> done) {
  CCSAutoLock hold(&m_cs);
  m_mapStatus.clear();
  // Registering before the list is requested means that a change made while the list is on its way
  // is not missed.
  ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->RegOrderShowHidePush(
      this, boost::bind(&COrderDisplayStatus::Rtn_order_showhide_push, this, boost::placeholders::_1,
                        boost::placeholders::_2));
  auto handle = CAPI_user_orders_showhide_list::CreateInstance();
  common_api::StoreText(handle->GetData().UserID, SignOnUser());
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&COrderDisplayStatus::OnRsp_user_orders_showhide_list_field, this, boost::placeholders::_1, done);
  handle->Request();
}

void COrderDisplayStatus::ForgetForTesting() {
  CCSAutoLock hold(&m_cs);
  m_mapStatus.clear();
}

void COrderDisplayStatus::OnRsp_user_orders_showhide_list_field(const boost::shared_ptr<CAPITrait>& handle,
                                                                boost::function<void()> done) {
  CCSAutoLock hold(&m_cs);
  const auto* list = dynamic_cast<const _user_orders_showhide_list_rsp_t*>(handle->m_pAPIStruct);
  if (!handle->m_pRspError && list && list->Items) {
    for (int i = 0; i < list->TotalItem; ++i) {
      // try_emplace leaves an entry that a push stored meanwhile as it is, since the push is newer
      // than the list.
      m_mapStatus.try_emplace(OrderNoOf(list->Items[i].OrderNo), StatusOf(list->Items[i].StatusFlag));
    }
  }
  // Called after an error as well, so a caller waiting for the list does not hang. The lock is
  // still held at this point.
  if (done) done();
}

void COrderDisplayStatus::Rtn_order_showhide_push(const boost::shared_ptr<BasePushRespond>& push,
                                                  boost::function<void()>*) {
  const auto* record = dynamic_cast<const _order_showhide_push_t*>(push.get());
  if (!record) return;
  const CString order_no = OrderNoOf(record->OrderNo);
  const int status = StatusOf(record->StatusFlag);
  CCSAutoLock hold(&m_cs);
  auto found = m_mapStatus.find(order_no);
  if (found == m_mapStatus.end()) {
    // An order the list does not name is shown; only hiding it is news.
    if (status == 0) m_mapStatus.emplace(order_no, status);
    return;
  }
  // A known order takes any status, including 1, so an order hidden earlier becomes visible again.
  found->second = status;
}

int COrderDisplayStatus::GetDisplayStatus(const CString& order_no) {
  CCSAutoLock hold(&m_cs);
  auto found = m_mapStatus.find(order_no);
  return found == m_mapStatus.end() ? 1 : found->second;
}

// Changes the status here and, unless local_only is set, reports it to the server. An order not
// yet in the map and set to shown needs no report, because shown is already the default; with
// local_only it is stored all the same.
void COrderDisplayStatus::SetDisplayStatus(const CString& order_no, const CString& account_id,
                                           const CString& request_by, int status, bool local_only) {
  CCSAutoLock hold(&m_cs);
  auto found = m_mapStatus.find(order_no);
  if (found == m_mapStatus.end()) {
    if (status == 0 || local_only) found = m_mapStatus.emplace(order_no, status).first;
    // Past this line the order is either known or newly hidden, and found points to its entry,
    // from which the request below takes the status.
    if (status != 0) return;
  } else {
    found->second = status;
  }
  if (local_only) return;
  auto handle = CAPI_user_orders_showhide_update::CreateInstance();
  _user_orders_showhide_update_t& update = handle->GetData();
  common_api::StoreText(update.UserID, SignOnUser());
  common_api::StoreText(update.AccountID, Narrow(account_id));
  common_api::StoreText(update.RequestBy, Narrow(request_by));
  update.From = kFromClient;
  common_api::StoreText(update.OrderNo, Narrow(order_no));
  common_api::StoreText(update.StatusFlag, std::to_string(found->second));
  handle->m_pVistor = this;
  handle->Request();
}
