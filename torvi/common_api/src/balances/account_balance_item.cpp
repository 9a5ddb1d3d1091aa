/*
 * Holds one account's balance in one currency as numbers together with their display texts. The
 * fills from a query reply, a margin call row or a push write the numbers and only mark most texts
 * as owed; the next text getter, or setter that writes the balance, formats them through
 * SettleNumberTexts. UpdateTodayPL formats at once the texts that follow live profit and loss.
 * Public methods take lock_; the helpers Fill and SettleNumberTexts expect it to be held already.
 */
#include "common_api/account_balance_item.h"

#include "balances/balance_amount_text.h"
#include "mfc/string_conversion.h"
#include "torviapi/format_amount_text.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/trade_push_records.h"

void CAccountBalanceItem::SetAccountIDStr(const CStringW& id) {
  CCSAutoLock hold(&lock_);
  // Owed texts are formatted before balance_ changes, so they show the figures of the last fill
  // without the new value mixed in. The other setters that write balance_ do the same.
  SettleNumberTexts();
  account_id_text_ = id;
  balance_.SetAccountID(std::string(CW2A(id.GetString(), CP_THREAD_ACP)));
}

void CAccountBalanceItem::SetCurrencyStr(const CStringW& code) {
  CCSAutoLock hold(&lock_);
  currency_text_ = code;
}

// Needs no settling: the rate is stored beside balance_ and no owed text is made from it.
void CAccountBalanceItem::SetCurrencyRate(double rate) {
  CCSAutoLock hold(&lock_);
  currency_rate_ = rate;
}

void CAccountBalanceItem::SetDelta(double delta) {
  CCSAutoLock hold(&lock_);
  delta_ = delta;
}

void CAccountBalanceItem::SetEqtHKD_MaxMargin(double value) {
  CCSAutoLock hold(&lock_);
  SettleNumberTexts();
  balance_.SetEqtHKDMaxMargin(value);
}

void CAccountBalanceItem::SetMaintainMargnPercent(double percent) {
  CCSAutoLock hold(&lock_);
  SettleNumberTexts();
  balance_.SetMaintainMargnPercent(percent);
}

void CAccountBalanceItem::SetMarginType(korvane_common::MarginAccountTypeType type) {
  CCSAutoLock hold(&lock_);
  SettleNumberTexts();
  balance_.SetMarginType(type);
}

// The caller holds lock_ and has ruled out a null record.
template <class Record>
void CAccountBalanceItem::Fill(const Record* record) {
  balance_.has_been_ready_ = true;
  balance_.HandleMarginValuesPush(record);
}

void CAccountBalanceItem::FillFromQueryReply(const ClientMarginQueryValueRsp* reply) {
  if (reply == nullptr) return;
  CCSAutoLock hold(&lock_);
  Fill(reply);
  balance_.SetSpecialData(reply);
  balance_.CalcNetAssetValue();
  OweNumberTexts();
}

namespace {

// kNoValue marks a missing figure and must not enter a sum: CashIO 500 with OpenBal kNoValue gives
// a cash balance of 500 + 0 = 500.
double PartOrZero(double figure) { return figure == CurrencyAccountBalance::kNoValue ? 0 : figure; }

}  // namespace

void CAccountBalanceItem::FillFromMarginCallItem(const tagCLIENT_MARGINCALL_QUERYVALUE_RSP* reply, int index) {
  // With TotalItem 3 only indexes 0 to 2 pass; otherwise the balance stays as it was.
  if (reply == nullptr || reply->Items == nullptr || index < 0 || index >= reply->TotalItem) return;
  const auto* item = &reply->Items[index];
  CCSAutoLock hold(&lock_);
  CurrencyAccountBalance& b = balance_;
  b.has_been_ready_ = true;
  const double cash_io = PartOrZero(item->CashIO);
  const double open_balance = PartOrZero(item->OpenBal);
  const double pl = PartOrZero(item->PL);
  b.credit_limit_ = item->CreditLimit;
  b.cash_balance_ = cash_io + open_balance;
  b.charges_ = PartOrZero(item->Levy) + PartOrZero(item->ExchangeFee) + PartOrZero(item->Commission);
  b.transaction_amount_ = item->TransactionAmount;
  b.adjusted_premium_ = item->AdjustedPremium;
  b.open_balance_ = open_balance;
  b.max_margin_ = item->MaxMargin;
  // A floating figure already present is kept, as is today's figure below; the row only fills
  // gaps. profit_loss_ must be summed after this step: PL 200 with a kept floating 50 gives 250,
  // whatever FPL holds.
  if (b.floating_profit_loss_ == CurrencyAccountBalance::kNoValue) b.floating_profit_loss_ = PartOrZero(item->FPL);
  b.base_profit_loss_ = pl;
  b.profit_loss_ = pl + b.floating_profit_loss_;
  if (b.today_profit_loss_ == CurrencyAccountBalance::kNoValue) b.today_profit_loss_ = pl;
  b.margin_level_ = item->MarginPercent;
  // Must precede the maintenance margin, which is a share of it: MarginPercent 0.8 of ClientMargin
  // 10000 gives 8000, and MaintainPercent 0.75 then gives 6000.
  b.initial_margin_ = PartOrZero(item->MarginPercent) * PartOrZero(item->ClientMargin);
  b.maintain_margin_ = PartOrZero(item->MaintainPercent) * b.initial_margin_;
  b.cash_io_ = cash_io;
  b.contract_value_ = PartOrZero(item->ContractValue);
  b.period_ = item->Period;
  b.eqt_hkd_max_margin_.store(item->EqtHKD_MaxMargin);
  b.SetSpecialData(item);
  b.CalcNetAssetValue();
  OweNumberTexts();
}

void CAccountBalanceItem::FillFromMarginValuesPush(const tagCLIENT_MARGINVALUES_PUSH_RSP* push) {
  if (push == nullptr) return;
  CCSAutoLock hold(&lock_);
  Fill(push);
  balance_.CalcNetAssetValue();
  OweNumberTexts();
}

// Formats at most once per fill: the flag is cleared on entry, so further calls return at once.
void CAccountBalanceItem::SettleNumberTexts() const {
  if (!number_texts_owed_) return;
  number_texts_owed_ = false;
  open_balance_text_ = BalanceAmountText(balance_.GetOpenBalance());
  charges_text_ = BalanceAmountText(balance_.GetCharges());
  cash_io_text_ = BalanceAmountText(balance_.GetCashIO());
  initial_margin_text_ = BalanceAmountText(balance_.GetInitialMargin());
  // A plain percentage: no separators and no empty form.
  margin_level_text_.Format(u"%0.2f%%", balance_.GetMarginLevel() * 100);
  maintain_margin_text_ = BalanceAmountText(balance_.GetMaintainMargin());
  credit_limit_text_ = BalanceAmountText(balance_.GetCreditLimit());
  today_profit_loss_text_ = BalanceAmountText(balance_.GetTodayProfitLoss());
  profit_loss_text_ = BalanceAmountText(balance_.GetProfitLoss());
  // Every value other than 1 reads as Overnight.
  period_text_ = balance_.GetPreiod() == 1 ? u"Day Trade" : u"Overnight";
  transaction_amount_text_ = BalanceAmountText(balance_.GetTransactionAmount());
  cash_balance_text_ = BalanceAmountText(balance_.GetCashBalance());
  contract_value_text_ = BalanceAmountText(balance_.GetContractValue());
}

// Settles on the old figures first, then overwrites the two profit texts with the new ones.
// SettleNumberTexts does not write the net asset value, margin percent, buying power and margin
// call texts, so in this class's code here they change only in this method.
void CAccountBalanceItem::UpdateTodayPL(double floating, double second) {
  CCSAutoLock hold(&lock_);
  SettleNumberTexts();
  balance_.UpdateTodayPL(floating, second);
  today_profit_loss_text_ = BalanceAmountText(balance_.GetTodayProfitLoss());
  profit_loss_text_ = BalanceAmountText(balance_.GetProfitLoss());
  net_asset_value_text_ = BalanceAmountText(balance_.GetNetAssetValue());
  net_asset_value_no_profit_loss_text_ = BalanceAmountText(balance_.GetNetAssetValue_NoProfitLoss());
  // Without a positive initial margin the percent text keeps what it had.
  if (balance_.GetInitialMargin() > 0)
    margin_percent_text_.Format(u"%s%%", BalanceAmountText(balance_.GetMarginPercent()));
  buying_power_text_ = BalanceAmountText(balance_.GetBuyingPower());
  margin_call_text_ = BalanceAmountText(balance_.GetMarginCall());
}

// Figure getters read balance_ directly and leave owed texts alone; the text getters below settle
// first, under the same lock.
#define ACCOUNT_BALANCE_ITEM_FIGURE_GETTER(name, balance_getter) \
  double CAccountBalanceItem::name() const {                     \
    CCSAutoLock hold(&lock_);                                    \
    return balance_.balance_getter();                            \
  }
ACCOUNT_BALANCE_ITEM_FIGURES(ACCOUNT_BALANCE_ITEM_FIGURE_GETTER)
#undef ACCOUNT_BALANCE_ITEM_FIGURE_GETTER

#define ACCOUNT_BALANCE_ITEM_TEXT_GETTER(name, member) \
  CStringW CAccountBalanceItem::name() const {         \
    CCSAutoLock hold(&lock_);                          \
    SettleNumberTexts();                               \
    return member;                                     \
  }
ACCOUNT_BALANCE_ITEM_TEXTS(ACCOUNT_BALANCE_ITEM_TEXT_GETTER)
#undef ACCOUNT_BALANCE_ITEM_TEXT_GETTER

double CAccountBalanceItem::GetCurrencyRate() const {
  CCSAutoLock hold(&lock_);
  return currency_rate_;
}

double CAccountBalanceItem::GetDelta() const {
  CCSAutoLock hold(&lock_);
  return delta_;
}

// The cast lets a const getter call a check that balance_ does not offer as const.
bool CAccountBalanceItem::IsNAVReady() const {
  CCSAutoLock hold(&lock_);
  return const_cast<CurrencyAccountBalance&>(balance_).IsNAVReady();
}
