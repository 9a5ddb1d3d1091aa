/*
 * Delivers an account's margin deltas per symbol class as text rows. A single mode registers for
 * the pushes of one margin type and passes each push's rows to its callback; a multi mode runs one
 * single mode per margin type and forwards their rows. Set the margin type and callback before
 * requesting, and call Release to end, since the registered handler holds its mode alive.
 */
#include "common_api/account_delta_modes.h"

#include <iterator>

#include "broadcasts.h"
#include "mfc/string_conversion.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/packed_fields.h"
#include "torviapi/trade_push_records.h"

namespace {

std::string Narrow(const CStringW& text) { return std::string(CW2A(text.GetString(), CP_THREAD_ACP)); }

constexpr korvane_common::MarginAccountTypeType kFuturesTypes[] = {korvane_common::MARGIN_HK_FUTURES_HKD,
                                                                   korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD,
                                                                   korvane_common::MARGIN_HK_FUTURES_CNY};
constexpr korvane_common::MarginAccountTypeType kStockOptionTypes[] = {korvane_common::MARGIN_STOCK_OPTIONS_HKD,
                                                                       korvane_common::MARGIN_STOCK_OPTIONS_CNY};

}  // namespace

// The mode must be owned by a shared_ptr, as shared_from_this requires. An empty account registers
// nothing and leaves Release nothing to withdraw.
void CSingleAccountDeltaMode::ReqAccountMarginDelta(const CStringW& account) {
  account_ = account;
  if (account.IsEmpty()) return;
  boost::shared_ptr<CSingleAccountDeltaMode> self = shared_from_this();
  Broadcasts()->RegClientMargindeltaPush(Narrow(account), margin_type_, visitor_,
                                         visitor_->Route<BasePushRespond>([self](const auto& push, auto* closure) {
                                           self->OnRtnmargindelta_push(push, closure);
                                         }));
}

// The withdrawal names the account and margin type of the registration, so neither may change in
// between. It is skipped once the API delegate is gone, but the account and callback are still
// cleared.
void CSingleAccountDeltaMode::Release() {
  if (account_.IsEmpty()) return;
  if (ContextAPIDelegate::s_ptr != nullptr)
    Broadcasts()->UnRegClientMargindeltaPush(Narrow(account_), margin_type_, visitor_);
  // Released once: the destructor's Release then has nothing to withdraw.
  account_.Empty();
  result_callback_.clear();
}

// Only prepares the work; the rows are built when the closure runs. A push of another type is
// dropped.
void CSingleAccountDeltaMode::OnRtnmargindelta_push(const boost::shared_ptr<BasePushRespond>& push,
                                                    boost::function<void()>* closure) {
  const auto* record = dynamic_cast<const tagCLIENT_MARGINDELTA_PUSH_RSP*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  boost::shared_ptr<CSingleAccountDeltaMode> self = shared_from_this();
  *closure = [self, record] { self->UpdateMarginDelta(record); };
}

void CSingleAccountDeltaMode::UpdateMarginDelta(const tagCLIENT_MARGINDELTA_PUSH_RSP* record) {
  // An empty summary is not reported, so the callback never gets an empty list.
  if (record->SummaryCount <= 0 || record->Summaries == nullptr) return;
  std::vector<CClientDeltaItem> rows;
  for (int i = 0; i < record->SummaryCount; ++i) {
    const auto& item = record->Summaries[i];
    CClientDeltaItem row;
    row.symbol_class = CStringW(CA2W(TextOf(item.SymbolClass).c_str(), CP_THREAD_ACP));
    row.delta.Format(u"%0.2f", item.Delta);
    row.margin_account_type = record->MarginAccountType;
    rows.push_back(row);
  }
  if (result_callback_) result_callback_(rows);
}

// Any other delta type adds no child and so yields no rows.
void CMultiAccountDeltaMode::ReqAccountDelta(const CStringW& account) {
  account_ = account;
  if (type_ == korvane_common::DELTA_HK_FUTURES)
    AddChildren(kFuturesTypes, std::size(kFuturesTypes));
  else if (type_ == korvane_common::DELTA_STOCK_OPTIONS)
    AddChildren(kStockOptionTypes, std::size(kStockOptionTypes));
}

// Each child reports on its own, so the callback gets the rows of one margin type per call, told
// apart by margin_account_type. The child's callback holds this mode while children_ holds the
// child; Release breaks that ring.
void CMultiAccountDeltaMode::AddChildren(const korvane_common::MarginAccountTypeType* types, std::size_t count) {
  boost::shared_ptr<CMultiAccountDeltaMode> self = shared_from_this();
  for (std::size_t i = 0; i < count; ++i) {
    boost::shared_ptr<CSingleAccountDeltaMode> child(new CSingleAccountDeltaMode(&visitor_));
    child->SetMarginType(types[i]);
    children_.push_back(child);
    child->SetGetResultFunc([self](std::vector<CClientDeltaItem> rows) {
      if (self->result_callback_) self->result_callback_(std::move(rows));
    });
    child->ReqAccountMarginDelta(account_);
  }
}

void CMultiAccountDeltaMode::Release() {
  for (const auto& child : children_) child->Release();
  children_.clear();
  result_callback_.clear();
}
