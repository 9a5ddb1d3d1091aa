// CMultiCurrencyAccountBalanceMode: the balance collection of one account for one market
// margin account type. It asks for the account's margin values (CLIENT_MARGINVALUES_LIST),
// decides the currencies — HKD, CNY and USD for type 0, HKD and CNY for type 1, the
// account's currency list on "NHK" for type 2 — runs one single-currency mode per currency
// and hands the collection to its owner once every currency has reported, and again on
// every later change. It fans the owner's bid/ask polls out to its children.
//
// Threads: ReqAccountBalance, Release, Start and Stop on the owner's (UI) thread; the
// children are made on the UI thread; polls come from the owner's polling thread. The lock
// guards the children; a second one the result callback. Release waits for a poll under way and empties the children
// under it, so no child is polled while it is dropped, and no result is reported after it.
//
// A failed margin-values list or currency list throws CAPIException (the user sees the
// error); the owner then has no result.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_MULTI_CURRENCY_ACCOUNT_BALANCE_MODE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_MULTI_CURRENCY_ACCOUNT_BALANCE_MODE_H_

#include <atomic>
#include <memory>
#include <vector>

#include <boost/enable_shared_from_this.hpp>

#include "common_api/account_balance_collection.h"
#include "common_api/single_currency_account_balance_mode.h"
#include "torviapi/replies/account_money_replies.h"

class CMultiCurrencyAccountBalanceMode : public boost::enable_shared_from_this<CMultiCurrencyAccountBalanceMode> {
 public:
  using Collection = boost::shared_ptr<CAccountBalanceCollection>;
  using ResultCallback = boost::function<void(Collection)>;
  using Closing = CSingleCurrencyAccountBalanceMode::Closing;
  using Child = boost::shared_ptr<CSingleCurrencyAccountBalanceMode>;

  CMultiCurrencyAccountBalanceMode(CSingleCurrencyAccountBalanceMode::Mode mode, Closing closing,
                                   bool ignoreBidAskPush);
  CMultiCurrencyAccountBalanceMode(CSingleCurrencyAccountBalanceMode::Mode mode, bool ignoreBidAskPush);
  CMultiCurrencyAccountBalanceMode(const CMultiCurrencyAccountBalanceMode&) = delete;
  CMultiCurrencyAccountBalanceMode& operator=(const CMultiCurrencyAccountBalanceMode&) = delete;
  ~CMultiCurrencyAccountBalanceMode();

  // For every market type. An empty collection pointer says the collection holds more
  // currencies than expected.
  void SetGetGFuretureResultFunc(ResultCallback callback);
  void ReqAccountBalance(const CStringW& account, korvane_common::MarketMarginAccountType type);
  void Release();
  void GetVistors(std::vector<void*>& visitors) { visitors.push_back(&visitor_); }
  CStringW GetAccountID() const;

  void HandleBidAskUpdate_StartSingleCurrency();
  void HandleBidAskUpdate_StopSingleCurrency();
  // One poll of every child, ending early once stopped or closing.
  void HandleBidAskUpdate_SingleCurrency(bool fair);

  std::vector<Child> GetChildrenForTesting() const;

 private:
  bool IsClosing() const { return closing_ && closing_->load(); }
  bool IsReleased() const;

  void OnRsp_client_marginvalues_list(const boost::shared_ptr<CAPITrait>& handle, CStringW account,
                                      boost::function<void()>* closure);
  void AddHKFAccountBalance(const Collection& collection, int type);
  void HandleCCY4Accid(const boost::shared_ptr<CAPITrait>& handle, const Collection& collection,
                       boost::function<void()>* closure);
  void ReqForeachCurrency(const Collection& collection,
                          const std::vector<tagACCOUNT_CURRENCY_LIST_RSP::_ItemDataStream>& currencies);
  // Makes, keeps and requests one child; under the lock.
  void AddChild(const Collection& collection, korvane_common::MarginAccountTypeType margin_type,
                const CStringW& exchange, const CStringW& currency);
  void UpdateAccountBalanceItem(const Collection& collection, const boost::shared_ptr<CAccountBalanceItem>& item);

  ResultCallback result_callback_;
  std::vector<Child> children_;
  CStringW account_;
  VistorProxy visitor_;
  const CSingleCurrencyAccountBalanceMode::Mode mode_;
  mutable CCS lock_;
  // Guards the result callback and the released flag, apart from the children's lock,
  // which a poll holds while the children report.
  mutable CCS callback_lock_;
  std::atomic<bool> stopped_{false};
  const bool ignore_bid_ask_push_;
  int market_type_ = -1;
  const Closing closing_;
  bool released_ = false;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_MULTI_CURRENCY_ACCOUNT_BALANCE_MODE_H_
