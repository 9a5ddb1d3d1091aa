// The fair values of the market-making orders, one push registration each, and the order
// show/hide push.
#include <cstdlib>
#include <string>

#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "account/account_number_texts.h"
#include "account_document_fair_values.h"
#include "account_record_text.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/module_exports.h"
#include "torviapi/packed_fields.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

// An entry in the map is the mark of a registration, so a second call for the same order does
// nothing and ClassOrder may call this on every pass.
void CAccountDocument::RegMMOrderFairValuePush(const std::string& order_no) {
  if (order_no.empty() || m_pFairValues->values.count(order_no) != 0) return;
  // The entry goes in before the registration because HandleMMFairValuePush drops a value whose
  // order it does not find.
  m_pFairValues->values.emplace(order_no, 0.0);
  GetBroadcastManageInstance2()->RegSymbolMMFairValuePush(
      order_no, this, boost::bind(&CAccountDocument::Rtn_MM_FairValue_Push, this, _1, _2));
}

void CAccountDocument::UnRegMMOrderFairValuePush(const std::string& order_no) {
  if (order_no.empty() || m_pFairValues->values.count(order_no) == 0) return;
  GetBroadcastManageInstance2()->UnRegSymbolMMFairValuePush(order_no, this);
  // unsafe_erase must not run beside other use of the map, so this belongs on the UI thread.
  m_pFairValues->values.unsafe_erase(order_no);
}

// Applies nothing itself: it fills in the closure that will do the work when the caller runs it.
// The closure holds the bare record, which must live until then. A record of another type leaves
// the closure untouched.
void CAccountDocument::Rtn_MM_FairValue_Push(const PushRecord& push, Closure* closure) {
  auto* record = dynamic_cast<tagSYMBOL_MM_FAIRVALUE_PUSH_RSP*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  *closure = boost::bind(&CAccountDocument::HandleMMFairValuePush, this, record);
}

void CAccountDocument::Rtn_order_showhide_push(const PushRecord& push, Closure* closure) {
  auto* record = dynamic_cast<_order_showhide_push_t*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  *closure = boost::bind(&CAccountDocument::UpdateOrderShowHideStatus, this, record);
}

void CAccountDocument::HandleMMFairValuePush(tagSYMBOL_MM_FAIRVALUE_PUSH_RSP* push) {
  if (push == nullptr) return;
  const auto found = m_pFairValues->values.find(TextOf(push->OrderNo));
  if (found == m_pFairValues->values.end()) return;
  // The value is stored before the interval is tested, so GetMMFairValue gives the newest one even
  // when no refresh follows.
  found->second = push->FairValue;
  // The list is shown again at most once an interval; a value that comes sooner waits for
  // the next refresh.
  const base::TimeTicks now = base::TimeTicks::Now();
  if ((now - m_LastMMRefresh).InMilliseconds() <= m_nMMRefreshIntervalMs) return;
  // Only the fourth flag is set, so just the market-maker list is shown again, without
  // reclassifying.
  RefreshTodayOrderView(0, 0, 0, 1, 0);
  m_LastMMRefresh = now;
}

// An order without a registration gives an empty text; one still waiting for its first push gives
// 0.0 formatted with two decimals.
CString CAccountDocument::GetMMFairValue(const std::string& order_no) {
  if (order_no.empty()) return CString();
  const auto found = m_pFairValues->values.find(order_no);
  if (found == m_pFairValues->values.end()) return CString();
  return CString(FormatDoubleString(found->second, 2, false, false));
}

void CAccountDocument::UpdateOrderShowHideStatus(_order_showhide_push_t* push) {
  if (push == nullptr) return;
  const CString order_no = account::WideOf(push->OrderNo);
  const OrderVector& working = *m_Lists[kWorking].rows;
  // Only the working list is searched, and the first row with the number ends the search. An
  // unknown order changes nothing.
  for (const OrderRow& row : working) {
    if (!row || row->GetOrderNoText() != order_no) continue;
    row->SetShowHide(std::atoi(TextOf(push->StatusFlag).c_str()), true);
    Refresh(kWorking);
    PostSelectionNotice(kUnFillView);
    return;
  }
}
