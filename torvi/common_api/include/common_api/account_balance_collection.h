// CAccountBalanceCollection: the per-currency balance items of one account and the
// account's totals as display texts. Amounts of different currencies add up after each is
// multiplied by its item's currency rate; an item without a rate (0), or a figure without a
// value, makes a total unknowable: the no-value marker, shown as the empty text, rather
// than a total that silently leaves a currency out.
//
// Shared through boost::shared_ptr between the multi-currency balance mode (which adds
// items on the UI thread and, after profit/loss polls, on the account library's polling
// thread) and the panes. Every operation holds the collection's lock; text getters return
// copies, so a reader never sees a recomputation half done.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_BALANCE_COLLECTION_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_BALANCE_COLLECTION_H_

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "common_api/account_balance_item.h"

struct tagCLIENT_MARGINVALUES_LIST_RSP;

// The collection's texts: getter, member, start value.
#define ACCOUNT_BALANCE_COLLECTION_TEXTS(TEXT)                    \
  TEXT(GetTotalOpenBalanceStr, total_open_balance_, u"")          \
  TEXT(GetTotalChargesStr, total_charges_, u"")                   \
  TEXT(GetTotalCashIOStr, total_cash_io_, u"")                    \
  TEXT(GetTotalNetAssetValueStr, total_net_asset_value_, u"")     \
  TEXT(GetTotalMarginCallStr, total_margin_call_, u"")            \
  TEXT(GetTotalInitialMarginStr, total_initial_margin_, u"")      \
  TEXT(GetTotalMarginPercentStr, total_margin_percent_, u"")      \
  TEXT(GetMarginLevelStr, margin_level_, u"")                     \
  TEXT(GetTotalMaintainMarginStr, total_maintain_margin_, u"")    \
  TEXT(GetTotalCreditLimitStr, total_credit_limit_, u"")          \
  TEXT(GetTotalBuyingPowerStr, total_buying_power_, u"")          \
  TEXT(GetTotalProfitLossStr, total_profit_loss_, u"")            \
  TEXT(GetTotalTodayProfitLossStr, total_today_profit_loss_, u"") \
  TEXT(GetTotalOptionValeStr, total_option_value_, u"")           \
  TEXT(GetTotalContractValueStr, total_contract_value_, u"")      \
  TEXT(GetHandleAEStr, handling_ae_, u"")                         \
  TEXT(GetControlLevelStr, control_level_, u"STD")                \
  TEXT(GetDeltaStr, delta_, u"0.00")                              \
  TEXT(GetMaxMarginStr, max_margin_, u"")                         \
  TEXT(GetPeriodStr, period_, u"")                                \
  TEXT(GetTranscationAmountStr, transaction_amount_, u"")         \
  TEXT(GetAccountIDStr, account_id_, u"")                         \
  TEXT(GetTotalNetAssetValueStr_NoProfitLoss, total_net_asset_value_no_profit_loss_, u"")

class CAccountBalanceCollection {
 public:
  using ItemPtr = boost::shared_ptr<CAccountBalanceItem>;

  CAccountBalanceCollection() = default;
  CAccountBalanceCollection(const CAccountBalanceCollection&) = delete;
  CAccountBalanceCollection& operator=(const CAccountBalanceCollection&) = delete;

  // The handling AE and account of the reply's first item; a null or empty reply changes
  // nothing.
  void SetAccountInfo(const tagCLIENT_MARGINVALUES_LIST_RSP* reply);
  void SetAccountID(const CStringW& account);
  void SetCurrencyCount(int count);
  int GetCurrencyCount() const;
  void SetMarginType(int type);
  int GetMarginType() const;
  // Adds the item unless one of its currency is there (the first is kept), and recomputes
  // every total; the number of items afterwards.
  int SetAccountBalanceItem(ItemPtr item);
  // Empties the collection: the totals "0.00", the margin level "0%", the handling AE the
  // signed-on user.
  void Reset();

#define ACCOUNT_BALANCE_COLLECTION_GETTER(name, member, start) CStringW name() const;
  ACCOUNT_BALANCE_COLLECTION_TEXTS(ACCOUNT_BALANCE_COLLECTION_GETTER)
#undef ACCOUNT_BALANCE_COLLECTION_GETTER
  CStringW GetTotalMarginLevelStr() const { return GetMarginLevelStr(); }
  // The maximum margin text rebuilt through the narrow copy.
  CStringW GetMaxMarginStrNew() const;
  boost::shared_ptr<const CAccountBalanceItem> GetAccountBalanceItem(const CStringW& currency) const;
  // Appends every item's currency, in item order.
  void GetCurrencyList(std::vector<CStringW>& out) const;
  int GetItemCount() const;
  bool IsNAVReady() const;
  double GetTotalOpenBalance() const;
  double GetTotalCashIO() const;

  void CalcTotalValue();
  // Only the totals that follow profit/loss.
  void CalcTotalValueBeforePLUpdate();
  // The currency's item takes the totals pair; no total is recomputed.
  void UpdateGFutureTodayPL(const std::string& currency, double floating, double second);

 private:
  using Figure = double (CAccountBalanceItem::*)() const;

  double TotalUSDCurrency(Figure figure) const;
  void CalcTotalsBeforeProfitLoss();
  void CalcTotalsAfterProfitLoss();
  void CalcTotalUSDMarginPercent();

  mutable CCS lock_;
  std::vector<ItemPtr> items_;
#define ACCOUNT_BALANCE_COLLECTION_MEMBER(name, member, start) CStringW member{start};
  ACCOUNT_BALANCE_COLLECTION_TEXTS(ACCOUNT_BALANCE_COLLECTION_MEMBER)
#undef ACCOUNT_BALANCE_COLLECTION_MEMBER
  int currency_count_ = 0;
  int margin_type_ = 0;
  std::string max_margin_narrow_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_BALANCE_COLLECTION_H_
