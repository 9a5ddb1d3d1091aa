/*
 * Maintains a map from symbol to net position for one account and tells listeners when it changes.
 * RegByAccID requests the account's details, whose type flags decide which margin-position pushes
 * are subscribed; global futures need a second request for the currency list. Each push with
 * summaries is merged into the map by a closure, and every listener then receives a copy. lock_
 * guards the members but is released while listeners run.
 */
#include "common_api/position_mode.h"

#include "broadcasts.h"
#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/packed_fields.h"
#include "torviapi/trade_push_records.h"

namespace {

// The account type flags of an associated-account record.
constexpr int kHongKongFutures = 1;
// The three flags are separate bits and can be combined.
constexpr int kHongKongStockOptions = 2;
constexpr int kGlobalFutures = 4;

}  // namespace

CPositionMode::~CPositionMode() {
  // Without the delegate the two removals are skipped and CCommData is not touched.
  if (ContextAPIDelegate::s_ptr == nullptr) return;
  // The pending requests hold callbacks with a bare pointer to this object, so they are withdrawn
  // before it goes.
  CCommData::GetInstance()->RemoveFindAccountDetailFinal(this);
  CCommData::GetInstance()->RemoveFindAccIDCCYsFinal(this);
}

void CPositionMode::RegByAccID(const std::string& account) {
  CCSAutoLock hold(&lock_);
  if (account.empty() || account == account_) return;
  // The map belongs to the former account, so it is emptied before another one is considered.
  if (!account_.empty()) positions_.clear();
  // One request at a time; Clear sets the mark back to 0, which is why init calls it first.
  if (requested_ != 0) return;
  account_ = account;
  requested_ = 1;
  CCommData::GetInstance()->FindAccountDetailFinal(this, account,
                                                   [this](void* item) { return OnRequestAccDetail(item); });
}

void CPositionMode::init() {
  Clear();
  RegByAccID(CCommData::GetInstance()->GetCurLoginAccountID());
}

void CPositionMode::Clear() {
  CCSAutoLock hold(&lock_);
  positions_.clear();
  currencies_.clear();
  requested_ = 0;
}

void CPositionMode::SetData(const std::string& account) {
  CCSAutoLock hold(&lock_);
  account_ = account;
}

bool CPositionMode::HaveNotAccID() const {
  CCSAutoLock hold(&lock_);
  return account_.empty();
}

void CPositionMode::AddCallBackUpdatePos(void* owner, UpdateCallback callback) {
  CCSAutoLock hold(&lock_);
  // The owner's address serves only as a key. Adding again for the same owner replaces its
  // callback.
  callbacks_[owner] = std::move(callback);
}

void CPositionMode::RemoveCallBackUpdatePos(void* owner) {
  CCSAutoLock hold(&lock_);
  callbacks_.erase(owner);
}

// 0 stands for a flat position as well as for a symbol not in the map. The symbol must not be
// null, as a std::string key is made from it.
int CPositionMode::GetPositionValue(const char* symbol) const {
  CCSAutoLock hold(&lock_);
  auto found = positions_.find(symbol);
  return found == positions_.end() ? 0 : found->second;
}

CPositionMode::Positions CPositionMode::GetPositionMap() const {
  CCSAutoLock hold(&lock_);
  return positions_;
}

CStringW CPositionMode::GetPositionClient() const {
  CCSAutoLock hold(&lock_);
  return position_client_;
}

// The untyped pointer must be an associated-account item, since the cast cannot check it.
bool CPositionMode::OnRequestAccDetail(void* account_item) {
  if (account_item == nullptr) return false;
  RegByAccItem(static_cast<const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream*>(account_item));
  return true;
}

void CPositionMode::Subscribe(const std::string& account, int margin_type, const std::string& currency) {
  Broadcasts()->RegClientMarginPositionPush(
      account, static_cast<korvane_common::MarginAccountTypeType>(margin_type), currency, this,
      [this](const auto& push, auto* closure) { OnRtn_ClientMarginPositionPushEx(push, closure); });
}

// Subscribes for each flag that is set: 3 means Hong Kong futures and stock options, each in HKD
// and CNY, so four subscriptions. Global futures wait for the currency list, as they need one
// subscription for each currency.
void CPositionMode::RegByAccItem(const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream* item) {
  if (item == nullptr) return;
  const std::string account = TextOf(item->AccountID);
  const int flags = item->AccountTypeFlag;
  if (flags & kHongKongFutures) {
    Subscribe(account, korvane_common::MARGIN_HK_FUTURES_HKD, "HKD");
    Subscribe(account, korvane_common::MARGIN_HK_FUTURES_CNY, "CNY");
  }
  if (flags & kHongKongStockOptions) {
    Subscribe(account, korvane_common::MARGIN_STOCK_OPTIONS_HKD, "HKD");
    Subscribe(account, korvane_common::MARGIN_STOCK_OPTIONS_CNY, "CNY");
  }
  if (flags & kGlobalFutures)
    CCommData::GetInstance()->FindAccIDCCYsFinal(this, account, [this](void* list) { return HandleCCY4Accid(list); });
}

bool CPositionMode::HandleCCY4Accid(void* currency_list) {
  if (currency_list == nullptr) return false;
  std::string account;
  {
    CCSAutoLock hold(&lock_);
    // Copied so that the Subscribe calls below run without the lock.
    account = account_;
  }
  for (const auto& currency : *static_cast<const AccountCache::CurrencyList*>(currency_list)) {
    const std::string code = TextOf(currency.Currency);
    {
      CCSAutoLock hold(&lock_);
      // Appended to what is there; Clear is what empties the list.
      currencies_.push_back(code);
    }
    Subscribe(account, korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD, code);
  }
  return true;
}

void CPositionMode::OnRtn_ClientMarginPositionPushEx(const boost::shared_ptr<BasePushRespond>& push,
                                                     boost::function<void()>* closure) {
  const auto* record = dynamic_cast<const tagCLIENT_MARGINPOSITION_PUSH_RSP*>(push.get());
  if (record == nullptr) return;
  {
    CCSAutoLock hold(&lock_);
    // Updated even by a push without summaries, which then schedules no further work.
    position_client_ = CStringW(CA2W(TextOf(record->BroadcastSymbol).c_str(), CP_THREAD_ACP));
  }
  // The closure holds a bare pointer to the record, so the push has to stay alive until the
  // closure has run.
  if (record->SummaryCount > 0 && closure != nullptr) *closure = [this, record] { FireAllUpdatePos(record); };
}

void CPositionMode::FireAllUpdatePos(const tagCLIENT_MARGINPOSITION_PUSH_RSP* record) {
  Positions positions;
  std::vector<void*> owners;
  {
    CCSAutoLock hold(&lock_);
    for (int i = 0; record->Summaries != nullptr && i < record->SummaryCount; ++i) {
      const auto& item = record->Summaries[i];
      // Previous net plus bought minus sold: 5 + 3 - 2 gives 6. Symbols absent from this push keep
      // their value, because several subscriptions feed the one map.
      positions_[TextOf(item.Symbol)] = item.PrevNet + item.LongQty - item.ShortQty;
    }
    // A single copy for all listeners, so they see the same positions even if another push changes
    // the map meanwhile.
    positions = positions_;
    for (const auto& entry : callbacks_) owners.push_back(entry.first);
  }
  // The listeners run without the lock: a quote board holds its rows' lock when it asks for
  // a position, and takes the same lock in its listener. One removed meanwhile is skipped.
  for (void* owner : owners) {
    UpdateCallback callback;
    {
      CCSAutoLock hold(&lock_);
      const auto found = callbacks_.find(owner);
      if (found == callbacks_.end()) continue;
      // Copied so that the function object stays alive if its owner is removed or replaced during
      // the call.
      callback = found->second;
    }
    if (callback) callback(positions);
  }
}
