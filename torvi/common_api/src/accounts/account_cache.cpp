/*
 * Keeps the signed-on user's account records, currency lists, titles and rights in memory, and
 * asks the server for an account it does not hold. A look-up is answered from the cache at once or
 * leaves its owner waiting. The first waiter sends the request, the reply stores what came, and
 * then every waiter of that account is called. Account data, currencies and user data each have
 * their own mutex. No method holds two of them together, and callbacks run with none held, so a
 * callback may start another look-up.
 */
#include "common_api/account_cache.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <type_traits>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "accounts/lookup_waiters.h"
#include "base/logging.h"
#include "comm_data/record_text.h"
#include "common_api/comm_data.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/packed_fields.h"
#include "torviapi/requests/account_maintenance_requests.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"

namespace {

using common_api::CallWaiters;
using common_api::RemoveOwnerWaiters;
using common_api::StoreText;
using common_api::TakeWaiters;

// An account ID or AE ID must fit the request's field of 31 characters.
constexpr std::size_t kMaxAccountIdLength = 30;

// An empty ID or one of 31 characters is refused before any lock is taken or any owner queued; 30
// characters still pass.
bool IsAskableId(const std::string& id) { return !id.empty() && id.size() <= kMaxAccountIdLength; }

// Requests go out through the client module's delegate and its REQUEST thread; without them
// (a window shown with no module behind it) a look-up the cache cannot answer fails here,
// logged, and nothing is sent.
bool CanAsk(const char* what, const std::string& account_id) {
  if (ContextAPIDelegate::Get() != nullptr) return true;
  LOG(ERROR) << "No request thread: the " << what << " of account " << account_id << " cannot be asked for";
  return false;
}

// Only `text` is raised to upper case, so `other` must be given in capitals: "gfio" matches
// "GFIO", but nothing can match a lower-case `other`.
bool SameLetters(const std::string& text, const char* other) {
  if (text.size() != std::strlen(other)) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(other[i])) return false;
  }
  return true;
}

// The AccountTypeFlag bit of an account type text.
int AccountTypeBit(const std::string& account_type) {
  // The three bits are distinct so that an account of several types can hold their sum.
  // GetAccountPrivileges reads the same values back, so a change here must be made there too. An
  // unknown type gives 0, which adds nothing when combined.
  if (SameLetters(account_type, "GFIO")) return 4;
  if (SameLetters(account_type, "EO")) return 2;
  if (SameLetters(account_type, "FIO")) return 1;
  return 0;
}

// A look-up under `lock`: the cached answer of `id` is copied and called back at once (true);
// otherwise the owner waits in `pending`, and `ask` sends the request when none for the ID
// is in flight. The reply stores its answer before its waiters are called, so while the ID
// is still asked for a later owner joins them rather than overtake them.
template <class Cache, class Ask>
bool LookUp(std::mutex& lock, const Cache& cache, std::map<std::string, LookupWaiters>& pending,
            std::set<std::string>& asked, const std::string& id, void* owner, LookupCallback callback, Ask ask) {
  // A cached entry is the answer itself, or points to it.
  using Entry = typename Cache::mapped_type;
  // A copy made under the lock, so the callback can read it after the lock is released. The
  // account cache holds pointers and the currency cache holds lists; removing the pointer gives
  // the plain value type for both.
  std::remove_pointer_t<Entry> answer;
  bool cached = false;
  bool send = false;
  {
    std::lock_guard hold(lock);
    // A cached entry is passed over while its ID is in `asked`: the reply has stored the record
    // but its waiters have not been called yet, and this owner queues behind them.
    if (const auto found = cache.find(id); found != cache.end() && !asked.contains(id)) {
      if constexpr (std::is_pointer_v<Entry>) {
        answer = *found->second;
      } else {
        answer = found->second;
      }
      cached = true;
    } else {
      send = common_api::JoinOrAsk(pending, asked, id, {owner, std::move(callback)});
    }
  }
  if (cached) {
    // Runs on the caller's thread before the look-up returns. The pointer is to a local copy, so a
    // callback that wants the answer later must copy it.
    if (!callback.empty()) callback(&answer);
    return true;
  }
  // Called after the lock is released, because `ask` may fail at once and then takes the same
  // mutex to drop the waiters; std::mutex cannot be locked twice by one thread.
  if (send) ask();
  return false;
}

}  // namespace

// `accounts_lock` guards the short keys, the records, both waiter maps of the account details and
// also the cache's `account_array_`. `currency_lock` guards the three currency members, so a
// currency look-up never waits for an account update.
struct AccountCache::Lookups {
  // Under accounts_lock: the account's record as it now stands, stored (when it differs from
  // the one before) as a new record in `records`. A record is never changed once stored.
  AccountRecord* Store(const std::string& id, const AccountRecord& record) {
    // A reference into the map: an unknown ID gets a null entry here, which the next lines fill.
    // Identical bytes keep the old record, so repeated replies with the same data do not make
    // `records` grow.
    AccountRecord*& current = accounts[id];
    if (current == nullptr || std::memcmp(current, &record, sizeof(record)) != 0) {
      // A deque leaves its existing elements in place when it grows at the end; a vector would
      // move them and break the pointers in `accounts` and those handed out.
      current = &records.emplace_back(record);
    }
    return current;
  }

  std::mutex accounts_lock;
  std::map<std::string, std::string> short_keys;
  std::map<std::string, AccountRecord*> accounts;
  // Every record stored, the replaced ones and those of earlier sign-ons too, so that a
  // pointer handed out stays valid, and unchanged, while the cache lives.
  std::deque<AccountRecord> records;
  // Accounts whose request is in flight, and the owners waiting for them.
  std::set<std::string> asked;
  std::map<std::string, LookupWaiters> pending;
  std::map<std::string, LookupWaiters> pending_ae;

  std::mutex currency_lock;
  std::map<std::string, CurrencyList> currencies;
  std::set<std::string> asked_currencies;
  std::map<std::string, LookupWaiters> pending_currencies;
};

// One lock covers the user, the titles and the rights, since UpdateRight derives the rights from
// the other two and must see them in one state.
struct AccountCache::Users {
  std::mutex lock;
  UserMaster user;
  std::map<std::string, boost::shared_ptr<const TitleMaster>> titles;
  std::map<std::string, RightSetting> right_settings;
  std::set<int> rights;
};

AccountCache::AccountCache() : lookups_(std::make_unique<Lookups>()), users_(std::make_unique<Users>()) {}

// Defined here, where Lookups and Users are complete types: destroying them through their owning
// pointers needs their full definitions.
AccountCache::~AccountCache() = default;

// Account records ---------------------------------------------------------------------------

void AccountCache::AddSubAccount(const AccountRecord* record) {
  if (!record) return;
  const std::string id = TextOf(record->AccountID);
  std::lock_guard hold(lookups_->accounts_lock);
  // The first account to bring a short key keeps it in the index; a later account with the same
  // key is stored, but the index still names the first.
  lookups_->short_keys.try_emplace(TextOf(record->ShortKey), id);
  lookups_->Store(id, *record);
}

void AccountCache::AddSubAccount(const std::string& account_id, const InformationItem* item) {
  if (!item) return;
  const int bit = AccountTypeBit(TextOf(item->AccountType));
  std::lock_guard hold(lookups_->accounts_lock);
  // For a known account only the type bit is taken from the item; its names, comment and other
  // fields are ignored. A flag of 1 (FIO) with an "EO" item becomes 1 | 2 = 3, while a type
  // already set leaves the stored record as it is.
  if (const auto cached = lookups_->accounts.find(account_id); cached != lookups_->accounts.end()) {
    AccountRecord changed = *cached->second;
    StorePacked(changed, &AccountRecord::AccountTypeFlag, LoadPacked(changed, &AccountRecord::AccountTypeFlag) | bit);
    lookups_->Store(account_id, changed);
    return;
  }
  AccountRecord record;
  StoreText(record.AccountID, account_id);
  // The sizes are those of the record's fields, so each text field of the item must be at least as
  // long as its counterpart here.
  std::memcpy(record.AccountName, item->AccountName, sizeof(record.AccountName));
  std::memcpy(record.AccountChineseName, item->AccountChineseName, sizeof(record.AccountChineseName));
  std::memcpy(record.Comment, item->Comment, sizeof(record.Comment));
  std::memcpy(record.ShortKey, item->ShortKey, sizeof(record.ShortKey));
  record.AccountNature = item->AccountNature;
  record.FIFO = item->FIFO;
  record.AccountTypeFlag = bit;
  // Read back from the record so that the map key equals the text the record itself carries.
  const std::string id = TextOf(record.AccountID);
  lookups_->short_keys.try_emplace(TextOf(record.ShortKey), id);
  lookups_->Store(id, record);
}

// The pointer stays usable after the lock is gone, but it shows the account as of this call: a
// later update stores another record and leaves this one unchanged. Ask again to see new values;
// null means the account is not cached.
AccountCache::AccountRecord* AccountCache::GetAccountDetail(const std::string& account_id) {
  std::lock_guard hold(lookups_->accounts_lock);
  const auto found = lookups_->accounts.find(account_id);
  return found == lookups_->accounts.end() ? nullptr : found->second;
}

bool AccountCache::UpdateAccountNature(const std::string& account_id, int nature) {
  return UpdateAccountField(account_id, &AccountRecord::AccountNature, nature);
}

bool AccountCache::UpdateAccountFifo(const std::string& account_id, int fifo) {
  return UpdateAccountField(account_id, &AccountRecord::FIFO, fifo);
}

// Changes a copy and stores that, because readers may hold the current record without a lock.
// False means the account is not cached; setting the value it already has returns true and stores
// nothing new.
bool AccountCache::UpdateAccountField(const std::string& account_id, int AccountRecord::*field, int value) {
  std::lock_guard hold(lookups_->accounts_lock);
  const auto found = lookups_->accounts.find(account_id);
  if (found == lookups_->accounts.end()) return false;
  AccountRecord changed = *found->second;
  StorePacked(changed, field, value);
  lookups_->Store(account_id, changed);
  return true;
}

bool AccountCache::UpdateAccountShortKey(const std::string& account_id, const std::string& short_key) {
  constexpr std::size_t kShortKeyLength = 8;
  std::lock_guard hold(lookups_->accounts_lock);
  const auto found = lookups_->accounts.find(account_id);
  // A key of 8 characters is accepted and one of 9 refused, with neither the record nor the index
  // touched.
  if (found == lookups_->accounts.end() || short_key.size() > kShortKeyLength) return false;
  AccountRecord record = *found->second;
  const std::string old_key = TextOf(record.ShortKey);
  // The index entry moves only if it names this account. When two accounts share a key and the
  // index names the first, changing the second's key must not take the entry from the first. The
  // new key likewise stays with any account that already holds it.
  if (const auto indexed = lookups_->short_keys.find(old_key);
      indexed != lookups_->short_keys.end() && indexed->second == account_id) {
    lookups_->short_keys.erase(indexed);
    lookups_->short_keys.try_emplace(short_key, account_id);
  }
  StoreText(record.ShortKey, short_key);
  lookups_->Store(account_id, record);
  return true;
}

// Empties the maps but keeps `records`, so pointers handed out earlier still work. Waiters and the
// sets of asked IDs stay as well: a request in flight still settles its owners when its reply
// comes. The locks are taken one after another, never nested.
void AccountCache::ClearAccountData() {
  {
    std::lock_guard hold(lookups_->accounts_lock);
    account_array_.RemoveAll();
    lookups_->short_keys.clear();
    lookups_->accounts.clear();
  }
  {
    std::lock_guard hold(lookups_->currency_lock);
    lookups_->currencies.clear();
  }
  {
    std::lock_guard hold(users_->lock);
    users_->user = UserMaster();
    users_->titles.clear();
    users_->right_settings.clear();
    users_->rights.clear();
  }
  selected_account_id_.clear();
  login_account_id_.clear();
  validated_account_id_.clear();
  validated_ = false;
  handling_aes_.clear();
}

CString AccountCache::GetAccountName(const std::string& account_id) {
  std::lock_guard hold(lookups_->accounts_lock);
  const auto found = lookups_->accounts.find(account_id);
  return found == lookups_->accounts.end() ? CString() : CString(TextOf(found->second->AccountName).c_str());
}

// Fills the array in ascending order of account ID, the order of the map. It holds the records
// current at this moment; updates made afterwards show only once it is generated again.
void AccountCache::GenerateAccountArry() {
  std::lock_guard hold(lookups_->accounts_lock);
  account_array_.RemoveAll();
  for (auto& [id, record] : lookups_->accounts) account_array_.Add(record);
}

int AccountCache::GetAccountArryCount() {
  std::lock_guard hold(lookups_->accounts_lock);
  return static_cast<int>(account_array_.GetSize());
}

const AccountCache::AccountRecord* AccountCache::GetAccountArryItem(int index) {
  std::lock_guard hold(lookups_->accounts_lock);
  return index < 0 || index >= account_array_.GetSize() ? nullptr : account_array_[index];
}

std::map<std::string, std::string> AccountCache::GetShortKeyIndex() {
  std::lock_guard hold(lookups_->accounts_lock);
  return lookups_->short_keys;
}

void AccountCache::SetCurrentAccountPrivileges(int& gfio, int& fio, int& eo) {
  // The result is not passed on: when the login account is not cached, the caller's three values
  // stay as they were, so they should be set beforehand.
  GetAccountPrivileges(TextOf(CCommData::GetInstance()->GetUserLogin().AccountID), gfio, fio, eo);
}

bool AccountCache::GetAccountPrivileges(const std::string& account_id, int& gfio, int& fio, int& eo) {
  std::lock_guard hold(lookups_->accounts_lock);
  const auto found = lookups_->accounts.find(account_id);
  if (found == lookups_->accounts.end()) return false;
  const int flag = LoadPacked(*found->second, &AccountRecord::AccountTypeFlag);
  // The outputs are the masked bits, not 0 or 1: a flag of 6 gives gfio 4, fio 0 and eo 2. Test
  // them against zero, not against 1.
  gfio = flag & 4;
  fio = flag & 1;
  eo = flag & 2;
  return true;
}

korvane_common::MarketMarginAccountType AccountCache::GetAccountType(const CString& text) const {
  // The match is exact, capitals included, unlike AccountTypeBit. Any other text gives -1, which
  // GetAccountTypeStr turns into an empty string.
  if (text == u"FIO") return korvane_common::MARKET_HK_FUTURES;
  if (text == u"EO") return korvane_common::MARKET_HK_STOCK_OPTIONS;
  if (text == u"GFIO") return korvane_common::MARKET_GLOBAL_FUTURES;
  return static_cast<korvane_common::MarketMarginAccountType>(-1);
}

CString AccountCache::GetAccountTypeStr(korvane_common::MarketMarginAccountType type) const {
  switch (type) {
    case korvane_common::MARKET_HK_FUTURES:
      return CString(u"FIO");
    case korvane_common::MARKET_HK_STOCK_OPTIONS:
      return CString(u"EO");
    case korvane_common::MARKET_GLOBAL_FUTURES:
      return CString(u"GFIO");
  }
  return CString();
}

// Look-ups ----------------------------------------------------------------------------------

bool AccountCache::FindAccountDetailFinal(void* owner, std::string account_id, LookupCallback callback) {
  return FindAccountDetailFinalWithAE(owner, std::string(), std::move(account_id), std::move(callback));
}

bool AccountCache::FindAccountDetailFinalWithAE(void* owner, std::string handling_ae, std::string account_id,
                                                LookupCallback callback) {
  // The AE chooses the request and the waiter list only. The cache and `asked` are keyed by the
  // account alone, so a cached account answers with or without an AE. False covers both a refused
  // ID, whose callback never runs, and an owner now waiting.
  const bool plain = handling_ae.empty();
  if (!IsAskableId(account_id) || (!plain && handling_ae.size() > kMaxAccountIdLength)) return false;
  // A request of either kind in flight answers every waiter of the account.
  return LookUp(lookups_->accounts_lock, lookups_->accounts, plain ? lookups_->pending : lookups_->pending_ae,
                lookups_->asked, account_id, owner, std::move(callback),
                [&] { AskAccountDetail(handling_ae, account_id); });
}

void AccountCache::AskAccountDetail(const std::string& handling_ae, const std::string& account_id) {
  if (!CanAsk("detail", account_id)) {
    // The waiters are dropped, so that a later look-up asks again.
    SetAccountDetail(nullptr, account_id);
    return;
  }
  // Both kinds of request end in OnAccountReply through their own callback. The bind stores its
  // own copy of the account ID, since the parameter is gone when the reply arrives, and a plain
  // `this`, so the cache must outlive its requests.
  boost::shared_ptr<CAPITrait> handle;
  if (handling_ae.empty()) {
    auto details = CAPI_account_details_list::CreateInstance();
    StoreText(details->GetData().AccountID, account_id);
    details->m_fnCallback = boost::bind(&AccountCache::API_account_details_list_RSP, this, boost::placeholders::_1,
                                        account_id, boost::placeholders::_2);
    handle = details;
  } else {
    auto associated = CAPI_ae_associated_account_list_field::CreateInstance();
    StoreText(associated->GetData().HandlingAE, handling_ae);
    StoreText(associated->GetData().AccountID, account_id);
    associated->m_fnCallback = boost::bind(&AccountCache::ae_associated_account_list, this, boost::placeholders::_1,
                                           account_id, boost::placeholders::_2);
    handle = associated;
  }
  // The cache asks for itself: no pane's safe close withdraws the request.
  handle->m_pVistor = this;
  handle->Request();
}

void AccountCache::API_account_details_list_RSP(const boost::shared_ptr<CAPITrait>& handle, std::string account_id,
                                                Reply* reply) {
  // The cast serves only as a check of the handle's type; a handle of another kind is ignored by
  // OnAccountReply.
  OnAccountReply(boost::dynamic_pointer_cast<CAPI_account_details_list>(handle) != nullptr, handle, account_id, reply);
}

void AccountCache::ae_associated_account_list(const boost::shared_ptr<CAPITrait>& handle, std::string account_id,
                                              Reply* reply) {
  OnAccountReply(boost::dynamic_pointer_cast<CAPI_ae_associated_account_list_field>(handle) != nullptr, handle,
                 account_id, reply);
}

void AccountCache::OnAccountReply(bool expected, const boost::shared_ptr<CAPITrait>& handle,
                                  const std::string& account_id, Reply* reply) {
  if (!expected || !reply) return;
  // Whatever the outcome, the waiters are settled on the UI thread; with no record they are
  // dropped and the next look-up asks again. A request that could not be sent ends so too.
  *reply = boost::bind(&AccountCache::SetAccountDetail, this, nullptr, account_id);
  // Thrown only once `*reply` holds the step that drops the waiters. Thrown earlier, it would
  // leave the ID in `asked` with nothing set to remove it, and later look-ups would join a request
  // that has already ended.
  if (handle->m_pRspError) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* list = dynamic_cast<const tagASSOCIATED_ACCOUNT_LIST_RSP*>(handle->m_pAPIStruct);
  if (!list || list->TotalItem <= 0 || !list->Items) return;
  // Every account of the list is cached, not just the one asked for, and this happens before the
  // waiters are settled, as LookUp relies on.
  for (int i = 0; i < list->TotalItem; ++i) AddSubAccount(&list->Items[i]);
  // The waiters receive the last item: a list of three caches three accounts and hands on the
  // third. It is copied because the list belongs to the handle, and the step makes a fresh record
  // from it since SetAccountDetail deletes the one it is given.
  auto last = boost::make_shared<AccountRecord>(list->Items[list->TotalItem - 1]);
  *reply = [this, last, account_id] { SetAccountDetail(new AccountRecord(*last), account_id); };
}

void AccountCache::SetAccountDetail(AccountRecord* record, std::string account_id) {
  // Takes ownership of `record` and frees it on return, so the waiters' pointer is good only
  // during their call. A null record means that no answer came.
  const std::unique_ptr<AccountRecord> answer(record);
  LookupWaiters ae_waiters;
  LookupWaiters waiters;
  {
    std::lock_guard hold(lookups_->accounts_lock);
    // The ID leaves `asked` under the same lock that takes both waiter lists. An owner arriving
    // later therefore finds the cached record or sends a new request, and cannot join a list that
    // was already taken.
    lookups_->asked.erase(account_id);
    ae_waiters = TakeWaiters(lookups_->pending_ae, account_id);
    waiters = TakeWaiters(lookups_->pending, account_id);
  }
  // The waiters are already out of the maps here, so without an answer they are let go and their
  // callbacks are not run.
  if (!answer) return;
  CallWaiters(ae_waiters, answer.get());
  CallWaiters(waiters, answer.get());
}

// Withdraws the owner's callbacks, not the request: the ID stays in `asked` and the reply still
// fills the cache. The result is true even if the owner was not waiting.
bool AccountCache::RemoveFindAccountDetailFinal(void* owner) {
  std::lock_guard hold(lookups_->accounts_lock);
  RemoveOwnerWaiters(lookups_->pending, owner);
  RemoveOwnerWaiters(lookups_->pending_ae, owner);
  return true;
}

bool AccountCache::FindAccIDCCYsFinal(void* owner, std::string account_id, LookupCallback callback) {
  if (!IsAskableId(account_id)) return false;
  return LookUp(lookups_->currency_lock, lookups_->currencies, lookups_->pending_currencies, lookups_->asked_currencies,
                account_id, owner, std::move(callback), [&] { AskCurrencies(account_id); });
}

void AccountCache::AskCurrencies(const std::string& account_id) {
  if (!CanAsk("currencies", account_id)) {
    DropCurrencyLookups(account_id);
    return;
  }
  auto handle = CAPI_account_currency_list::CreateInstance();
  handle->SetData(account_id, std::string());
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&AccountCache::OnRsp_account_currency_list, this, boost::placeholders::_1,
                                     account_id, boost::placeholders::_2);
  handle->Request();
}

void AccountCache::OnRsp_account_currency_list(const boost::shared_ptr<CAPITrait>& handle, std::string account_id,
                                               Reply*) {
  if (!boost::dynamic_pointer_cast<CAPI_account_currency_list>(handle)) return;
  const auto* list = dynamic_cast<const tagACCOUNT_CURRENCY_LIST_RSP*>(handle->m_pAPIStruct);
  // A failed request ends here too when it carries no list: the cast of a null structure gives
  // null. Nothing is thrown, and the waiters are dropped without a call.
  if (!list || list->TotalItem <= 0 || !list->Items) {
    DropCurrencyLookups(account_id);
    return;
  }
  CurrencyList currencies(list->Items, list->Items + list->TotalItem);
  {
    std::lock_guard hold(lookups_->currency_lock);
    // Stored before SetAccidCCY takes the ID out of `asked`; in the other order, a look-up between
    // the two steps would find neither and send a second request. A new list replaces the
    // account's earlier one.
    lookups_->currencies[account_id] = currencies;
  }
  SetAccidCCY(account_id, currencies);
}

void AccountCache::SetAccidCCY(std::string account_id, CurrencyList& currencies) {
  LookupWaiters waiters;
  {
    std::lock_guard hold(lookups_->currency_lock);
    lookups_->asked_currencies.erase(account_id);
    waiters = TakeWaiters(lookups_->pending_currencies, account_id);
  }
  // All waiters share the caller's list, which is separate from the cached one: a change by one
  // waiter is seen by the next but does not reach the cache.
  CallWaiters(waiters, &currencies);
}

void AccountCache::DropCurrencyLookups(const std::string& account_id) {
  std::lock_guard hold(lookups_->currency_lock);
  // Both entries go together. With the waiters gone but the ID still in `asked`, later owners
  // would wait for a reply that is not coming.
  lookups_->asked_currencies.erase(account_id);
  lookups_->pending_currencies.erase(account_id);
}

bool AccountCache::RemoveFindAccIDCCYsFinal(void* owner) {
  std::lock_guard hold(lookups_->currency_lock);
  RemoveOwnerWaiters(lookups_->pending_currencies, owner);
  return true;
}

// Current accounts --------------------------------------------------------------------------

void AccountCache::SetAccVlidated(const std::string& account_id, bool validated) {
  // Only one account is remembered: validating a second one makes GetAccVlidated answer false for
  // the first.
  validated_account_id_ = account_id;
  validated_ = validated;
}

bool AccountCache::GetAccVlidated(const std::string& account_id) const {
  return account_id == validated_account_id_ && validated_;
}

void AccountCache::AddHandlingAE(const std::string& ae) { handling_aes_.push_back(ae); }

int AccountCache::FindHandlingAE(const std::string& ae) const {
  // An empty name is never found, even if one was added to the list.
  if (ae.empty()) return 0;
  for (const std::string& listed : handling_aes_) {
    if (listed == ae) return 1;
  }
  return 0;
}

// User, titles and rights -------------------------------------------------------------------

void AccountCache::SetUserMaster(const UserMaster* user) {
  if (!user) return;
  std::lock_guard hold(users_->lock);
  // The rights are not derived here; UpdateRight has to run after both the user and the titles are
  // in.
  users_->user = *user;
}

int AccountCache::GetRight() {
  std::lock_guard hold(users_->lock);
  // The title's text read as a number; an empty or non-numeric title gives 0.
  return std::atoi(TextOf(users_->user.Title).c_str());
}

int AccountCache::CompareCashLimit(double amount) {
  std::lock_guard hold(users_->lock);
  // Compares the size of the amount without its sign, and the limit itself is still allowed: with
  // a limit of 1000, -1000 gives 1 and 1000.5 gives 0. The credit and lot checks work the same
  // way.
  return LoadPacked(users_->user, &UserMaster::CashLimit) >= std::abs(amount) ? 1 : 0;
}

int AccountCache::CompareCreditLimit(double amount) {
  std::lock_guard hold(users_->lock);
  return LoadPacked(users_->user, &UserMaster::CreditLimit) >= std::abs(amount) ? 1 : 0;
}

int AccountCache::CompareLotLimit(int lots) {
  std::lock_guard hold(users_->lock);
  return LoadPacked(users_->user, &UserMaster::LotLimit) >= std::abs(lots) ? 1 : 0;
}

void AccountCache::AddTitleMaster(const TitleMaster* title) {
  if (!title) return;
  std::lock_guard hold(users_->lock);
  const std::string id = TextOf(title->TitleID);
  // The first title with an ID is kept and later ones are ignored, so a changed title takes effect
  // only after ClearTitleMaster. Callers share the object, which outlives that clearing while they
  // hold it.
  if (!users_->titles.contains(id)) users_->titles.emplace(id, boost::make_shared<const TitleMaster>(*title));
}

boost::shared_ptr<const AccountCache::TitleMaster> AccountCache::GetTitleMaster(const std::string& title_id) {
  std::lock_guard hold(users_->lock);
  const auto found = users_->titles.find(title_id);
  return found == users_->titles.end() ? nullptr : found->second;
}

int AccountCache::ClearTitleMaster() {
  std::lock_guard hold(users_->lock);
  users_->titles.clear();
  return 0;
}

bool AccountCache::AddRightSetting(const RightSetting* setting) {
  if (!setting) return true;
  std::lock_guard hold(users_->lock);
  // A second setting with the same ID is ignored. The method returns true for that and for a null
  // setting too, so its result does not tell whether anything was added.
  users_->right_settings.try_emplace(TextOf(setting->RightsID), *setting);
  return true;
}

void AccountCache::UpdateRight() {
  std::lock_guard hold(users_->lock);
  // Cleared before the title is looked up, so a user whose title is unknown ends up with no rights
  // rather than those of the previous user.
  users_->rights.clear();
  const auto title = users_->titles.find(TextOf(users_->user.Title));
  if (title == users_->titles.end()) return;
  for (const auto& code : title->second->Rights) {
    const std::string right = TextOf(code);
    // The first empty code ends the list: the codes "3", "7", "", "9" give the rights 3 and 7.
    if (right.empty()) break;
    users_->rights.insert(std::atoi(right.c_str()));
  }
}

int AccountCache::HaveThisRight(int right) {
  std::lock_guard hold(users_->lock);
  // Answers from the set last built by UpdateRight; a user or title stored since then does not
  // count yet.
  return users_->rights.count(right) ? 1 : 0;
}
