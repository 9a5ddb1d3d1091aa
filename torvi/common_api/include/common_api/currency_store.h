// CurrencyStore: the currencies of the data cache (CCommData) with their descriptions in
// three languages and their index and text conversions, the forex rates kept from the
// forex-rate push, and the trade date of each exchange kept from the trade-date push with
// the refresh flag a changed date raises.
//
// Threads: every operation may be called from any thread; the currencies, the forex rates
// and the trade dates each have their own lock, and readers get copies, except
// GetCurrencyItem, whose record stays in place for the cache's life.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_CURRENCY_STORE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_CURRENCY_STORE_H_

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "mfc/c_string.h"
#include "torviapi/replies/account_money_replies.h"
#include "torviapi/trade_push_records.h"

class CurrencyStore {
 public:
  using CurrencyItem = tagACCOUNT_CURRENCY_LIST_RSP::_ItemDataStream;

  CurrencyStore();
  CurrencyStore(const CurrencyStore&) = delete;
  CurrencyStore& operator=(const CurrencyStore&) = delete;
  ~CurrencyStore();

  // Currencies ----------------------------------------------------------------------------
  // The first item of a code is kept; its empty descriptions are first filled, in `item`
  // too, with the code.
  void AddCurrencyItem(CurrencyItem* item);
  // Null when unknown.
  CurrencyItem* GetCurrencyItem(const std::string& code);
  int GetCurrencyAmount() const;
  // Code and description in the user-interface language, in code order.
  std::vector<std::pair<std::string, CString>> GetCurrencyList() const;
  // The codes in code order, as they were when first asked for; later codes are not added.
  std::vector<std::string> GetCurrencyVec();
  // Empty outside the list.
  CString CurrencyIndexToStr(int index);
  CString CurrencyIndexToLang(int index);
  // -1 when not in the list.
  int CurrencyStrToIndex(const CString& code);
  // Text 13309 for an unknown code.
  CString CurrencyStrToLang(const CString& code);

  // Forex rates: the key is BroadcastSymbol followed by Exchange; the latest push wins ------
  void UpdateForexItem(const tagFOREX_RATE_PUSH_RSP* push);
  // False, `rate` unchanged, for an unknown key.
  bool GetForexItem(const std::string& key, tagFOREX_RATE_PUSH_RSP& rate) const;

  // Trade dates ---------------------------------------------------------------------------
  // A changed date of a known exchange raises the refresh flag; a first date does not.
  void UpdateTradeDate(const ExchangeTradeDatePushRsp* push);
  // `date` is emptied, then given the stored date; false for an unknown exchange.
  bool GetTradeDate(const std::string& exchange, std::string& date) const;
  // A trade-date push changed an exchange's trade date since the last AfterRefresh.
  bool IsNeedRefresh() const { return need_refresh_.load(); }
  void AfterRefresh() { need_refresh_.store(false); }

 private:
  const std::vector<std::string>& CodeListLocked();
  CString DescriptionLocked(const std::string& code) const;

  mutable std::mutex currency_lock_;
  std::map<std::string, CurrencyItem> currencies_;
  std::vector<std::string> code_list_;
  mutable std::mutex forex_lock_;
  std::map<std::string, tagFOREX_RATE_PUSH_RSP> forex_rates_;
  mutable std::mutex trade_date_lock_;
  std::map<std::string, std::string> trade_dates_;
  std::atomic<bool> need_refresh_{false};
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_CURRENCY_STORE_H_
