// AccountCache: the trading accounts and the signed-on user as the data cache (CCommData)
// holds them: account records by ID with a short-key index and an array view, the
// asynchronous look-ups of an account's details and currencies, the current, selected,
// login and validated account IDs, the handling AE list, and the user master record with its
// limits, the titles, the right settings and the rights of the user's title.
//
// Look-ups: a cached answer calls the callback at once, on the caller's thread, and returns
// true. Otherwise the owner waits and the call returns false; one request per account is in
// flight, and every later look-up of that account joins it. The answer calls the waiting
// owners in order (account look-ups on the UI thread, currency look-ups on the API thread).
// An error answer calls nobody and lets the next look-up ask again; so does a currency
// answer without currencies. A closing pane withdraws its waiting owners
// (RemoveFindAccountDetailFinal, RemoveFindAccIDCCYsFinal). Callbacks run with no lock of
// the cache held, from a copy of the answer valid during the call only.
//
// Rights: HaveThisRight answers from the rights of the user's title, built by UpdateRight
// from the user master and title records; before those have arrived no right is granted.
//
// Threads: every operation may be called from any thread. A record handed out (by
// GetAccountDetail or in the account array) is read-only and never changes: an update of the
// account (a reply, an information item, a changed field) stores a new record, which later
// calls return, so that a holder on any thread reads the whole record it was given, never
// one being written. Every record stored stays until the cache goes, so a pointer handed out
// stays valid across updates and new sign-ons; an account's records differ from each other,
// so they grow only with the account's changes.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_CACHE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_CACHE_H_

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/lookup_waiter.h"
#include "korvane/packet_option.h"
#include "mfc/array.h"
#include "mfc/c_string.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/account_money_replies.h"
#include "torviapi/replies/system_user_replies.h"
#include "torviapi/replies/team_title_user_replies.h"

class CAPITrait;

class AccountCache {
 public:
  using AccountRecord = tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream;
  using InformationItem = tagACCOUNT_INFORMATION_LIST_RSP::_ItemDataStream;
  using CurrencyRecord = tagACCOUNT_CURRENCY_LIST_RSP::_ItemDataStream;
  using CurrencyList = std::vector<CurrencyRecord>;
  using UserMaster = tagUSER_MASTER_LIST_RSP::_ItemDataStream;
  using TitleMaster = tagTITLE_MASTER_LIST_RSP::_ItemDataStream;
  using RightSetting = tagRIGHTS_SETTINGS_LIST_RSP::_ItemDataStream;
  using Reply = boost::function<void()>;

  AccountCache();
  AccountCache(const AccountCache&) = delete;
  AccountCache& operator=(const AccountCache&) = delete;
  ~AccountCache();

  // Account records ---------------------------------------------------------------------
  // Stores a copy under its AccountID (in place of an earlier record of the ID, which stays
  // for its holders) and its short key, when that short key is new.
  void AddSubAccount(const AccountRecord* record);
  // An account information item: a new account's record is built from it; a known account
  // only gains the bit of the item's account type (FIO 1, EO 2, GFIO 4, any letter case).
  void AddSubAccount(const std::string& account_id, const InformationItem* item);
  // Null when unknown. The record must not be written through the pointer.
  AccountRecord* GetAccountDetail(const std::string& account_id);
  // A cached account's nature, FIFO and short key (at most 8 characters, else unchanged),
  // as the account's information was changed; the short-key index moves the account to its
  // new key when the old key named it. False for an account not cached.
  bool UpdateAccountNature(const std::string& account_id, int nature);
  bool UpdateAccountFifo(const std::string& account_id, int fifo);
  bool UpdateAccountShortKey(const std::string& account_id, const std::string& short_key);
  CString GetAccountName(const std::string& account_id);
  // The account array: every record, in account ID order, rebuilt by GenerateAccountArry.
  void GenerateAccountArry();
  CArray<AccountRecord*>& GetAccountArry() { return account_array_; }
  // The array's size and its record at `index` (null outside it), each read under the
  // account lock, so that a reader on one thread is safe from a new sign-on emptying the
  // array, or a rebuild filling it, on another. A record handed out stays valid.
  int GetAccountArryCount();
  const AccountRecord* GetAccountArryItem(int index);
  // A copy of the short-key index: short key to account ID.
  std::map<std::string, std::string> GetShortKeyIndex();
  // The masked bits (4, 1 and 2) of the logon account's AccountTypeFlag; unchanged when
  // that account is not cached.
  void SetCurrentAccountPrivileges(int& gfio, int& fio, int& eo);
  // The same of any cached account; false, and all three unchanged, for one not cached.
  bool GetAccountPrivileges(const std::string& account_id, int& gfio, int& fio, int& eo);
  // "FIO" 0, "EO" 1, "GFIO" 2 (exact), -1 otherwise; and back, empty for another value.
  korvane_common::MarketMarginAccountType GetAccountType(const CString& text) const;
  CString GetAccountTypeStr(korvane_common::MarketMarginAccountType type) const;

  // A new sign-on: forgets the accounts, their currencies, the current, selected, login and
  // validated accounts, the handling AEs, the user master, the titles, the right settings
  // and the rights, all of which the next sign-on lists for its own user. Look-ups still
  // waiting stay; their answers come from the new sign-on. The account array is emptied;
  // the records handed out stay valid.
  void ClearAccountData();

  // Look-ups ----------------------------------------------------------------------------
  // An empty account ID, or one too long for the request, is refused: false, and the
  // callback is never called.
  bool FindAccountDetailFinal(void* owner, std::string account_id, LookupCallback callback);
  bool FindAccountDetailFinalWithAE(void* owner, std::string handling_ae, std::string account_id,
                                    LookupCallback callback);
  bool FindAccIDCCYsFinal(void* owner, std::string account_id, LookupCallback callback);
  // Withdraw `owner` from every waiting look-up of account details (plain and AE), and of
  // currencies. Always true.
  bool RemoveFindAccountDetailFinal(void* owner);
  bool RemoveFindAccIDCCYsFinal(void* owner);
  // Complete the look-ups of an account: with its record (which this takes and frees; null
  // for none, which calls nobody), and with its currencies.
  void SetAccountDetail(AccountRecord* record, std::string account_id);
  void SetAccidCCY(std::string account_id, CurrencyList& currencies);
  // The reply handlers bound into the requests (API thread). An error reply throws
  // CAPIException with its number.
  void API_account_details_list_RSP(const boost::shared_ptr<CAPITrait>& handle, std::string account_id, Reply* reply);
  void ae_associated_account_list(const boost::shared_ptr<CAPITrait>& handle, std::string account_id, Reply* reply);
  void OnRsp_account_currency_list(const boost::shared_ptr<CAPITrait>& handle, std::string account_id, Reply* reply);

  // Current accounts --------------------------------------------------------------------
  std::string& GetCurSelAccountID() { return selected_account_id_; }
  std::string& GetCurLoginAccountID() { return login_account_id_; }
  void SetCurSelAccountID(const std::string& account_id) { selected_account_id_ = account_id; }
  void SaveCurLoginAccountID(const std::string& account_id) { login_account_id_ = account_id; }
  void SetAccVlidated(const std::string& account_id, bool validated);
  // The stored flag when `account_id` is the stored account, else false.
  bool GetAccVlidated(const std::string& account_id) const;
  void AddHandlingAE(const std::string& ae);
  // 1 when `ae` is not empty and in the list, else 0.
  int FindHandlingAE(const std::string& ae) const;

  // User, titles and rights -------------------------------------------------------------
  void SetUserMaster(const UserMaster* user);
  // The user's Title as a decimal number.
  int GetRight();
  // 1 when the limit is at least the absolute value, else 0.
  int CompareCashLimit(double amount);
  int CompareCreditLimit(double amount);
  int CompareLotLimit(int lots);
  // The first record of a TitleID is kept.
  void AddTitleMaster(const TitleMaster* title);
  // The title's record, or null. The record is shared with the caller, who may keep it
  // after the titles are cleared or replaced (a new sign-on).
  boost::shared_ptr<const TitleMaster> GetTitleMaster(const std::string& title_id);
  int ClearTitleMaster();
  bool AddRightSetting(const RightSetting* setting);
  // The rights of the user's title (its codes in order, at most 100, up to the first empty
  // one), replacing the rights held before.
  void UpdateRight();
  // 1 when the user's title grants `right`, else 0.
  int HaveThisRight(int right);

 private:
  bool UpdateAccountField(const std::string& account_id, int AccountRecord::*field, int value);
  struct Lookups;
  struct Users;

  // Sends the request of a plain or an AE look-up.
  void AskAccountDetail(const std::string& handling_ae, const std::string& account_id);
  void AskCurrencies(const std::string& account_id);
  // The account reply handlers' common part; `expected` says whether the handle is of the
  // kind its handler sent.
  void OnAccountReply(bool expected, const boost::shared_ptr<CAPITrait>& handle, const std::string& account_id,
                      Reply* reply);
  // A currency look-up that ends without currencies: its waiters go, unanswered.
  void DropCurrencyLookups(const std::string& account_id);

  std::unique_ptr<Lookups> lookups_;
  std::unique_ptr<Users> users_;
  CArray<AccountRecord*> account_array_;
  std::string selected_account_id_;
  std::string login_account_id_;
  std::string validated_account_id_;
  bool validated_ = false;
  std::vector<std::string> handling_aes_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_CACHE_H_
