/*
 * Gathers an account's balances in several currencies into one collection and reports it when
 * complete. The first reply tells the kind of account: for global futures a second request fetches
 * the currencies, for Hong Kong accounts fixed tables give them. One single-currency child is then
 * started per currency, and their items meet in UpdateAccountBalanceItem. lock_ guards the account
 * and children, callback_lock_ the callback, market type and released flag; where both are held,
 * lock_ is taken first. The owner must call Release, since each child's callback holds this mode
 * alive.
 */
#include "common_api/multi_currency_account_balance_mode.h"

#include "mfc/string_conversion.h"
#include "record_field_text.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/requests/margin_notice_requests.h"

namespace {

struct HongKongCurrency {
  const char16_t* currency;
  korvane_common::MarginAccountTypeType margin_type;
};

// The row count must match the number given to SetCurrencyCount in AddHKFAccountBalance, 3 here
// and 2 for stock options; with a row missing, the collection would stay short of its expected
// count and go unreported.
constexpr HongKongCurrency kFuturesCurrencies[] = {
    {u"HKD", korvane_common::MARGIN_HK_FUTURES_HKD},
    {u"CNY", korvane_common::MARGIN_HK_FUTURES_CNY},
    {u"USD", korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD},
};
constexpr HongKongCurrency kStockOptionCurrencies[] = {
    {u"HKD", korvane_common::MARGIN_STOCK_OPTIONS_HKD},
    {u"CNY", korvane_common::MARGIN_STOCK_OPTIONS_CNY},
};

// Throws a pointer, so a handler must catch CAPIException* and not the object.
void ThrowOnError(const boost::shared_ptr<CAPITrait>& handle) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
}

}  // namespace

CMultiCurrencyAccountBalanceMode::CMultiCurrencyAccountBalanceMode(CSingleCurrencyAccountBalanceMode::Mode mode,
                                                                   Closing closing, bool ignoreBidAskPush)
    : mode_(mode), ignore_bid_ask_push_(ignoreBidAskPush), closing_(std::move(closing)) {}

CMultiCurrencyAccountBalanceMode::CMultiCurrencyAccountBalanceMode(CSingleCurrencyAccountBalanceMode::Mode mode,
                                                                   bool ignoreBidAskPush)
    : CMultiCurrencyAccountBalanceMode(mode, Closing(), ignoreBidAskPush) {}

CMultiCurrencyAccountBalanceMode::~CMultiCurrencyAccountBalanceMode() { Release(); }

// After the swap the parameter holds the old callback, which is destroyed once the lock is gone,
// so destructors of what it captured do not run under callback_lock_.
void CMultiCurrencyAccountBalanceMode::SetGetGFuretureResultFunc(ResultCallback callback) {
  CCSAutoLock hold(&callback_lock_);
  result_callback_.swap(callback);
}

CStringW CMultiCurrencyAccountBalanceMode::GetAccountID() const {
  CCSAutoLock hold(&lock_);
  return account_;
}

std::vector<CMultiCurrencyAccountBalanceMode::Child> CMultiCurrencyAccountBalanceMode::GetChildrenForTesting() const {
  CCSAutoLock hold(&lock_);
  return children_;
}

// Clears the released flag, so the mode can be used again after Release. Neither lock is held
// while the request goes out.
void CMultiCurrencyAccountBalanceMode::ReqAccountBalance(const CStringW& account,
                                                         korvane_common::MarketMarginAccountType type) {
  {
    CCSAutoLock hold(&lock_);
    account_ = account;
  }
  {
    CCSAutoLock hold(&callback_lock_);
    market_type_ = type;
    released_ = false;
  }
  client_marginvalues_list_field record;
  SetFieldText(record.AccountID, std::string(CW2A(account.GetString(), CP_THREAD_ACP)));
  record.MarginAccountType = type;
  boost::shared_ptr<CAPI_client_marginvalues_list_field> handle =
      CAPI_client_marginvalues_list_field::CreateInstance(record);
  handle->m_pVistor = &visitor_;
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> self = shared_from_this();
  handle->m_fnCallback = visitor_.Route<CAPITrait>([self, account](const auto& reply, auto* closure) {
    self->OnRsp_client_marginvalues_list(reply, account, closure);
  });
  handle->Request();
}

void CMultiCurrencyAccountBalanceMode::OnRsp_client_marginvalues_list(const boost::shared_ptr<CAPITrait>& handle,
                                                                      CStringW account,
                                                                      boost::function<void()>* closure) {
  if (!boost::dynamic_pointer_cast<CAPI_client_marginvalues_list_field>(handle)) return;
  ThrowOnError(handle);
  const auto* reply = dynamic_cast<const tagCLIENT_MARGINVALUES_LIST_RSP*>(handle->m_pAPIStruct);
  // An empty list creates no collection and no report. Otherwise the first item's type speaks for
  // the whole reply.
  if (reply == nullptr || reply->TotalItem <= 0 || reply->Items == nullptr) return;
  Collection collection(new CAccountBalanceCollection());
  collection->SetAccountInfo(reply);
  collection->SetAccountID(account);
  const int margin_type = reply->Items[0].MarginAccountType;
  collection->SetMarginType(margin_type);
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> self = shared_from_this();
  // The currencies are not known yet, so a second request goes out and this reply's closure stays
  // unset; HandleCCY4Accid carries on with the same collection.
  if (margin_type == korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD) {
    boost::shared_ptr<CAPI_account_currency_list> currencies = CAPI_account_currency_list::CreateInstance();
    currencies->SetData(std::string(CW2A(account.GetString(), CP_THREAD_ACP)), std::string());
    currencies->m_pVistor = &visitor_;
    currencies->m_fnCallback = visitor_.Route<CAPITrait>([self, collection](const auto& list, auto* list_closure) {
      self->HandleCCY4Accid(list, collection, list_closure);
    });
    currencies->Request();
    return;
  }
  if (closure != nullptr)
    *closure = [self, collection, margin_type] { self->AddHKFAccountBalance(collection, margin_type); };
}

// The caller holds lock_, since children_ grows and account_ is read here. Margin type and
// callback go in before ReqAccountBalance, which registers with that type and may lead to a report
// soon after.
void CMultiCurrencyAccountBalanceMode::AddChild(const Collection& collection,
                                                korvane_common::MarginAccountTypeType margin_type,
                                                const CStringW& exchange, const CStringW& currency) {
  Child child(new CSingleCurrencyAccountBalanceMode(mode_, &visitor_, closing_, ignore_bid_ask_push_));
  child->SetMarginType(margin_type);
  children_.push_back(child);
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> self = shared_from_this();
  child->SetGetResultFunc([self, collection](boost::shared_ptr<CAccountBalanceItem> item) {
    self->UpdateAccountBalanceItem(collection, item);
  });
  child->ReqAccountBalance(account_, exchange, currency);
}

bool CMultiCurrencyAccountBalanceMode::IsReleased() const {
  CCSAutoLock hold(&callback_lock_);
  return released_;
}

// The closure may run after Release. Release sets released_ while holding lock_, so checking it
// under the same lock keeps a child from being added that no Release would end.
void CMultiCurrencyAccountBalanceMode::AddHKFAccountBalance(const Collection& collection, int type) {
  CCSAutoLock hold(&lock_);
  if (IsReleased()) return;
  if (type == korvane_common::MARKET_HK_FUTURES) {
    // Set before the first child starts, because a report compares its count with this number.
    collection->SetCurrencyCount(3);
    for (const HongKongCurrency& entry : kFuturesCurrencies)
      AddChild(collection, entry.margin_type, u"HKF", entry.currency);
  } else if (type == korvane_common::MARKET_HK_STOCK_OPTIONS) {
    collection->SetCurrencyCount(2);
    for (const HongKongCurrency& entry : kStockOptionCurrencies)
      AddChild(collection, entry.margin_type, u"HKF", entry.currency);
  }
}

// The items are copied because the closure runs after this method has returned. A missing or empty
// list gives an expected count of 0, no children and so no report.
void CMultiCurrencyAccountBalanceMode::HandleCCY4Accid(const boost::shared_ptr<CAPITrait>& handle,
                                                       const Collection& collection, boost::function<void()>* closure) {
  if (!boost::dynamic_pointer_cast<CAPI_account_currency_list>(handle)) return;
  ThrowOnError(handle);
  std::vector<tagACCOUNT_CURRENCY_LIST_RSP::_ItemDataStream> currencies;
  const auto* list = dynamic_cast<const tagACCOUNT_CURRENCY_LIST_RSP*>(handle->m_pAPIStruct);
  if (list != nullptr && list->TotalItem > 0 && list->Items != nullptr)
    currencies.assign(list->Items, list->Items + list->TotalItem);
  collection->SetCurrencyCount(static_cast<int>(currencies.size()));
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> self = shared_from_this();
  if (closure != nullptr)
    *closure = [self, collection, currencies] { self->ReqForeachCurrency(collection, currencies); };
}

// Checks for release under lock_ as AddHKFAccountBalance does. A list of 4 currencies starts 4
// children against an expected count of 4.
void CMultiCurrencyAccountBalanceMode::ReqForeachCurrency(
    const Collection& collection, const std::vector<tagACCOUNT_CURRENCY_LIST_RSP::_ItemDataStream>& currencies) {
  CCSAutoLock hold(&lock_);
  if (IsReleased()) return;
  for (const auto& currency : currencies) {
    AddChild(collection, korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD, u"NHK",
             CStringW(CA2W(TextOf(currency.Currency).c_str(), CP_THREAD_ACP)));
  }
}

// With 3 expected, counts of 1 and 2 stay silent, and a count of 3 reports the collection, again
// on each later update that leaves it at 3. A count above the expected one gives a Hong Kong owner
// a null collection, which its callback must accept; for other markets nothing is reported.
void CMultiCurrencyAccountBalanceMode::UpdateAccountBalanceItem(const Collection& collection,
                                                                const boost::shared_ptr<CAccountBalanceItem>& item) {
  const int count = collection->SetAccountBalanceItem(item);
  const int expected = collection->GetCurrencyCount();
  ResultCallback callback;
  bool hong_kong;
  {
    CCSAutoLock hold(&callback_lock_);
    if (released_ || !result_callback_) return;
    callback = result_callback_;
    hong_kong =
        market_type_ == korvane_common::MARKET_HK_FUTURES || market_type_ == korvane_common::MARKET_HK_STOCK_OPTIONS;
  }
  // Without a lock of this mode, so that the owner may call it again; a poll's report still
  // ends before Release returns, since Release waits for the poll.
  if (count == expected)
    callback(collection);
  else if (hong_kong && count > expected)
    callback(Collection());
}

// The children are moved out under lock_ but released after it: a child's Release waits for its
// poll, and that poll's report needs callback_lock_ in UpdateAccountBalanceItem. Holding the locks
// meanwhile could leave both waiting on each other. A second call finds no children.
void CMultiCurrencyAccountBalanceMode::Release() {
  std::vector<Child> children;
  {
    // Waits for a poll or fan-out under way on another thread.
    CCSAutoLock hold(&lock_);
    children.swap(children_);
    CCSAutoLock hold_callback(&callback_lock_);
    released_ = true;
    result_callback_.clear();
  }
  for (const Child& child : children) child->Release();
}

void CMultiCurrencyAccountBalanceMode::HandleBidAskUpdate_StartSingleCurrency() {
  stopped_.exchange(false);
  CCSAutoLock hold(&lock_);
  for (const Child& child : children_) child->HandleBidAskUpdate_StartMarketPositionMode();
}

void CMultiCurrencyAccountBalanceMode::HandleBidAskUpdate_StopSingleCurrency() {
  // Raised before waiting for lock_, so a poll holding the lock sees it before its next child.
  // With three children and a stop during the first, the other two are skipped.
  stopped_.exchange(true);
  CCSAutoLock hold(&lock_);
  for (const Child& child : children_) child->HandleBidAskUpdate_StopMarketPositionMode();
}

// lock_ is held for the whole round, so children_ cannot change under the loop.
void CMultiCurrencyAccountBalanceMode::HandleBidAskUpdate_SingleCurrency(bool fair) {
  if (IsClosing()) return;
  CCSAutoLock hold(&lock_);
  for (const Child& child : children_) {
    if (stopped_.load() || IsClosing()) break;
    child->HandleBidAskUpdate_MarketPositionMode(fair);
  }
}
