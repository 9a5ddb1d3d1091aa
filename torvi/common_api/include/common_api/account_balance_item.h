// CAccountBalanceItem: the balance of one account in one currency as the panes show it —
// the API's CurrencyAccountBalance with the currency, its conversion rate, the account's
// delta and one display text per figure.
//
// Shared between the balance modes (which fill it on the UI thread and update its
// profit/loss on the account library's polling thread) and the panes, through
// boost::shared_ptr. Every operation holds the item's own lock, so a reader gets a whole
// text or figure; text getters return copies. The texts that follow a fill are made when
// first read (or before the balance next changes), so that an item whose texts nobody
// reads costs no formatting.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_BALANCE_ITEM_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_BALANCE_ITEM_H_

#include "mfc/c_string.h"
#include "torviapi/ccs.h"
#include "torviapi/context/currency_account_balance.h"

struct ClientMarginQueryValueRsp;
struct tagCLIENT_MARGINCALL_QUERYVALUE_RSP;

// The item's texts: name of the getter, member.
#define ACCOUNT_BALANCE_ITEM_TEXTS(TEXT)                  \
  TEXT(GetOpenBalanceStr, open_balance_text_)             \
  TEXT(GetCashIOStr, cash_io_text_)                       \
  TEXT(GetNetAssertValueStr, net_asset_value_text_)       \
  TEXT(GetMarginCallStr, margin_call_text_)               \
  TEXT(GetInitialMarginStr, initial_margin_text_)         \
  TEXT(GetMarginPercentStr, margin_percent_text_)         \
  TEXT(GetMarginLevelStr, margin_level_text_)             \
  TEXT(GetMaintainMarginStr, maintain_margin_text_)       \
  TEXT(GetCreditLimitStr, credit_limit_text_)             \
  TEXT(GetBuyingPowerStr, buying_power_text_)             \
  TEXT(GetProfitLossStr, profit_loss_text_)               \
  TEXT(GetTodayProfitLossStr, today_profit_loss_text_)    \
  TEXT(GetCurrencyStr, currency_text_)                    \
  TEXT(GetPeriodStr, period_text_)                        \
  TEXT(GetTransactionAmountStr, transaction_amount_text_) \
  TEXT(GetAccountIDStr, account_id_text_)                 \
  TEXT(GetCashBalanceBalanceStr, cash_balance_text_)      \
  TEXT(GetChargesStr, charges_text_)                      \
  TEXT(GetContractValueStr, contract_value_text_)         \
  TEXT(GetNetAssertValueStr_NoProfitLoss, net_asset_value_no_profit_loss_text_)

// The figures the item answers from its balance: item getter, balance getter.
#define ACCOUNT_BALANCE_ITEM_FIGURES(FIGURE)                           \
  FIGURE(GetBuyingPower, GetBuyingPower)                               \
  FIGURE(GetCashBalance, GetCashBalance)                               \
  FIGURE(GetCashIO, GetCashIO)                                         \
  FIGURE(GetCharges, GetCharges)                                       \
  FIGURE(GetContractValue, GetContractValue)                           \
  FIGURE(GetCreditLimit, GetCreditLimit)                               \
  FIGURE(GetDayMarginPercent, GetDayMarginPercent)                     \
  FIGURE(GetEqtHKD_MaxMargin, GetEqtHKDMaxMargin)                      \
  FIGURE(GetInitialMargin, GetInitialMargin)                           \
  FIGURE(GetMaintainMargin, GetMaintainMargin)                         \
  FIGURE(GetMaintainPercent, GetMaintainMarginPercent)                 \
  FIGURE(GetMarginCall, GetMarginCall)                                 \
  FIGURE(GetMarginLevel, GetMarginLevel)                               \
  FIGURE(GetMarginPercent, GetMarginPercent)                           \
  FIGURE(GetMaxMargin, GetMaxMargin)                                   \
  FIGURE(GetNetAssetValue, GetNetAssetValue)                           \
  FIGURE(GetNetAssetValue_NoProfitLoss, GetNetAssetValue_NoProfitLoss) \
  FIGURE(GetNightMarginPercent, GetNightMarginPercent)                 \
  FIGURE(GetOpenBalance, GetOpenBalance)                               \
  FIGURE(GetOptionValue, GetOptionValue)                               \
  FIGURE(GetProfitLoss, GetProfitLoss)                                 \
  FIGURE(GetTodayProfitLoss, GetTodayProfitLoss)                       \
  FIGURE(GetTransactionAmount, GetTransactionAmount)

class CAccountBalanceItem {
 public:
  CAccountBalanceItem() = default;
  CAccountBalanceItem(const CAccountBalanceItem&) = delete;
  CAccountBalanceItem& operator=(const CAccountBalanceItem&) = delete;
  // The margin-call monitor derives its row from this class.
  virtual ~CAccountBalanceItem() = default;

  // Also the balance's account ID (thread ANSI code page).
  void SetAccountIDStr(const CStringW& id);
  void SetCurrencyStr(const CStringW& code);
  void SetCurrencyRate(double rate);
  void SetDelta(double delta);
  void SetEqtHKD_MaxMargin(double value);
  void SetMaintainMargnPercent(double percent);
  void SetMarginType(korvane_common::MarginAccountTypeType type);

  // A margin reply or push fills the balance (marked as having been ready), which
  // recomputes, and the reply's texts follow. A null record changes nothing.
  void FillFromQueryReply(const ClientMarginQueryValueRsp* reply);
  void FillFromMarginValuesPush(const tagCLIENT_MARGINVALUES_PUSH_RSP* push);
  // An item of the margin call query fills the balance the same way (marked ready; the
  // floating and today's profit/loss only the first time), a part without a value counting
  // as 0, and the maintenance margin is the item's percent of the initial margin.
  // `index` is the item's place in the reply; one outside it changes nothing.
  void FillFromMarginCallItem(const tagCLIENT_MARGINCALL_QUERYVALUE_RSP* reply, int index);
  // The market position mode's totals: recomputes and refreshes the profit/loss texts; the
  // margin percent text only while there is initial margin.
  void UpdateTodayPL(double floating, double second);

#define ACCOUNT_BALANCE_ITEM_FIGURE_GETTER(name, balance_getter) double name() const;
  ACCOUNT_BALANCE_ITEM_FIGURES(ACCOUNT_BALANCE_ITEM_FIGURE_GETTER)
#undef ACCOUNT_BALANCE_ITEM_FIGURE_GETTER
#define ACCOUNT_BALANCE_ITEM_TEXT_GETTER(name, member) CStringW name() const;
  ACCOUNT_BALANCE_ITEM_TEXTS(ACCOUNT_BALANCE_ITEM_TEXT_GETTER)
#undef ACCOUNT_BALANCE_ITEM_TEXT_GETTER
  double GetCurrencyRate() const;
  double GetDelta() const;
  bool IsNAVReady() const;

 protected:
  // The texts that follow the reply figures are owed until read or until the balance next
  // changes; under the lock.
  void OweNumberTexts() { number_texts_owed_ = true; }
  void SettleNumberTexts() const;

  mutable CCS lock_;
  CurrencyAccountBalance balance_;

 private:
  template <class Record>
  void Fill(const Record* record);

  double currency_rate_ = 0;
  double delta_ = 0;
  mutable bool number_texts_owed_ = false;
#define ACCOUNT_BALANCE_ITEM_TEXT_MEMBER(name, member) mutable CStringW member;
  ACCOUNT_BALANCE_ITEM_TEXTS(ACCOUNT_BALANCE_ITEM_TEXT_MEMBER)
#undef ACCOUNT_BALANCE_ITEM_TEXT_MEMBER
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_ACCOUNT_BALANCE_ITEM_H_
