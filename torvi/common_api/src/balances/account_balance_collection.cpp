/*
 * Holds one account's balance items, at most one per currency, and turns them into ready-made
 * total texts. Storing an item or asking for a recalculation reruns the sums over the items, and
 * the text getters then return what the last run left. Public methods take the same lock, while
 * the private Calc and Total helpers rely on their caller holding it. Since some locked methods
 * call others, that lock has to be one a thread can take again while it already holds it.
 */
#include "common_api/account_balance_collection.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

#include "balances/balance_amount_text.h"
#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "torviapi/format_amount_text.h"
#include "torviapi/replies/margin_query_replies.h"

namespace {

// Expects a value already multiplied by 100: a ratio of 0.4 must come in as 40.
CStringW Percent(double value) {
  CStringW text;
  text.Format(u"%s%%", BalanceAmountText(value));
  return text;
}

// The size limits the scan, so a fixed-width field filled to its last byte, with no terminator, is
// not read past its end.
CStringW Widened(const char* text, std::size_t size, UINT code_page) {
  return CStringW(CA2W(std::string(text, strnlen(text, size)).c_str(), code_page));
}

}  // namespace

// Only the first entry is read, so a reply with a non-null list must hold at least one. A null
// reply or list leaves both texts as they were.
void CAccountBalanceCollection::SetAccountInfo(const tagCLIENT_MARGINVALUES_LIST_RSP* reply) {
  if (reply == nullptr || reply->Items == nullptr) return;
  CCSAutoLock hold(&lock_);
  handling_ae_ = Widened(reply->Items[0].HandlingAE, sizeof(reply->Items[0].HandlingAE), CP_THREAD_ACP);
  account_id_ = Widened(reply->Items[0].AccountID, sizeof(reply->Items[0].AccountID), CP_THREAD_ACP);
}

void CAccountBalanceCollection::SetAccountID(const CStringW& account) {
  CCSAutoLock hold(&lock_);
  account_id_ = account;
}

// This count is set by the caller and is separate from the number of items held. It decides
// whether CalcTotalsBeforeProfitLoss refreshes the margin level.
void CAccountBalanceCollection::SetCurrencyCount(int count) {
  CCSAutoLock hold(&lock_);
  currency_count_ = count;
}

int CAccountBalanceCollection::GetCurrencyCount() const {
  CCSAutoLock hold(&lock_);
  return currency_count_;
}

// The type selects the formulas for the maximum margin and the margin percent. Texts already
// calculated keep their old form until the next recalculation.
void CAccountBalanceCollection::SetMarginType(int type) {
  CCSAutoLock hold(&lock_);
  margin_type_ = type;
}

int CAccountBalanceCollection::GetMarginType() const {
  CCSAutoLock hold(&lock_);
  return margin_type_;
}

// The item must not be null. One whose currency is already held is not stored: the held item stays
// and the totals are recalculated from it. Storing USD, HKD and then USD again therefore returns
// 1, 2 and 2.
int CAccountBalanceCollection::SetAccountBalanceItem(ItemPtr item) {
  CCSAutoLock hold(&lock_);
  const CStringW currency = item->GetCurrencyStr();
  const bool known = std::any_of(items_.begin(), items_.end(),
                                 [&](const ItemPtr& held) { return held->GetCurrencyStr() == currency; });
  if (!known) items_.push_back(std::move(item));
  CalcTotalValue();
  return static_cast<int>(items_.size());
}

// Sums one figure over the items after converting each amount with its own rate: 100 at rate 1 and
// 780 at rate 0.125 give 197.5. DBL_MAX stands for "unknown", and a rate of 0 counts as unknown
// too. With no items the total is 0, not unknown.
double CAccountBalanceCollection::TotalUSDCurrency(Figure figure) const {
  double total = 0.0;
  for (const ItemPtr& item : items_) {
    const double rate = item->GetCurrencyRate();
    const double amount = ((*item).*figure)();
    // One unknowable term makes the whole total unknowable.
    if (rate == 0 || rate == DBL_MAX || amount == DBL_MAX) return DBL_MAX;
    total += amount * rate;
  }
  return total;
}

// Runs with the lock already held when called from SetAccountBalanceItem, and takes it once more.
void CAccountBalanceCollection::CalcTotalValue() {
  CCSAutoLock hold(&lock_);
  CalcTotalsBeforeProfitLoss();
  CalcTotalsAfterProfitLoss();
}

// Redoes only the figures in CalcTotalsAfterProfitLoss. Open balance, charges, margins and the
// rest stay as the last CalcTotalValue left them.
void CAccountBalanceCollection::CalcTotalValueBeforePLUpdate() {
  CCSAutoLock hold(&lock_);
  CalcTotalsAfterProfitLoss();
}

void CAccountBalanceCollection::CalcTotalsBeforeProfitLoss() {
  total_open_balance_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetOpenBalance));
  total_charges_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetCharges));
  total_cash_io_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetCashIO));
  total_initial_margin_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetInitialMargin));
  // Shows the highest level among the items, not a sum: 0.25 and 0.4 give 40 percent. Starting
  // from 0 means negative levels show as 0. While the count is 0 the earlier text stays.
  if (currency_count_ != 0) {
    double level = 0;
    for (const ItemPtr& item : items_) level = std::max(level, item->GetMarginLevel());
    margin_level_ = Percent(level * 100);
  }
  total_maintain_margin_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetMaintainMargin));
  total_credit_limit_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetCreditLimit));
  // Type 2 adds up the converted margins and shows an empty text when the sum is unknown, so no
  // "(USD)" stands alone. Other types take the first item's HKD figure as it is, and with no items
  // keep the earlier text.
  if (margin_type_ == 2) {
    const double total = TotalUSDCurrency(&CAccountBalanceItem::GetMaxMargin);
    max_margin_ = total == DBL_MAX ? CStringW() : BalanceAmountText(total) + u"(USD)";
  } else if (!items_.empty()) {
    max_margin_ = BalanceAmountText(items_.front()->GetEqtHKD_MaxMargin()) + u"(HKD)";
  }
  // Must follow the choice above, because GetMaxMarginStrNew reads this narrow copy rather than
  // the wide text.
  max_margin_narrow_ = std::string(CW2A(max_margin_.GetString(), CP_THREAD_ACP));
  if (!items_.empty()) {
    period_ = items_.front()->GetPeriodStr();
    transaction_amount_ = items_.front()->GetTransactionAmountStr();
  }
  // Deltas are added as they stand, without a currency rate, unlike the money totals.
  double delta = 0;
  for (const ItemPtr& item : items_) delta += item->GetDelta();
  delta_ = BalanceAmountText(delta);
}

void CAccountBalanceCollection::CalcTotalsAfterProfitLoss() {
  total_margin_call_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetMarginCall));
  total_profit_loss_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetProfitLoss));
  total_today_profit_loss_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetTodayProfitLoss));
  total_option_value_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetOptionValue));
  total_net_asset_value_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetNetAssetValue));
  total_net_asset_value_no_profit_loss_ =
      BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetNetAssetValue_NoProfitLoss));
  CalcTotalUSDMarginPercent();
  total_buying_power_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetBuyingPower));
  total_contract_value_ = BalanceAmountText(TotalUSDCurrency(&CAccountBalanceItem::GetContractValue));
}

// Divides by the total initial margin: a numerator of 500 over 200 gives 250 percent. Type 1
// builds the numerator from cash movement, open balance and transaction amount; other types use
// net asset value.
void CAccountBalanceCollection::CalcTotalUSDMarginPercent() {
  const double initial = TotalUSDCurrency(&CAccountBalanceItem::GetInitialMargin);
  const double numerator = margin_type_ == 1 ? TotalUSDCurrency(&CAccountBalanceItem::GetCashIO) +
                                                   TotalUSDCurrency(&CAccountBalanceItem::GetOpenBalance) +
                                                   TotalUSDCurrency(&CAccountBalanceItem::GetTransactionAmount)
                                             : TotalUSDCurrency(&CAccountBalanceItem::GetNetAssetValue);
  // An initial margin of 0, which an empty collection also gives, would make the division
  // meaningless. The numerator is tested with >= because two unknown terms add up to infinity,
  // which an equality test against DBL_MAX would miss.
  if (initial <= 0 || initial == DBL_MAX || numerator >= DBL_MAX) {
    total_margin_percent_ = CStringW();
    return;
  }
  const double percent = numerator / initial * 100;
  total_margin_percent_ = percent == DBL_MAX ? CStringW() : Percent(percent);
}

// Writes the starting texts directly and does not run the calculations. With the currency count
// back at 0, the margin level stays at its starting text until SetCurrencyCount gives another
// value and the totals are recalculated.
void CAccountBalanceCollection::Reset() {
  CCSAutoLock hold(&lock_);
  items_.clear();
  for (CStringW* total : {&total_open_balance_, &total_charges_, &total_cash_io_, &total_net_asset_value_,
                          &total_margin_call_, &total_initial_margin_, &total_margin_percent_, &total_maintain_margin_,
                          &total_credit_limit_, &total_buying_power_, &total_profit_loss_, &total_today_profit_loss_,
                          &total_option_value_, &total_contract_value_}) {
    *total = u"0.00";
  }
  margin_level_ = u"0%";
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  handling_ae_ = Widened(logon.AccountID, sizeof(logon.AccountID), CP_ACP);
  control_level_ = u"STD";
  delta_ = u"0.00";
  max_margin_ = u"0.00";
  period_ = u"Day Trade";
  transaction_amount_ = u"0.00";
  account_id_ = CStringW();
  currency_count_ = 0;
  max_margin_narrow_ = "0.00";
}

// Makes one getter for each entry of the header's list. The text is returned by value, copied
// while the lock is held, so a later recalculation cannot change it in the caller's hands. The
// start argument is not used in this expansion.
#define ACCOUNT_BALANCE_COLLECTION_GETTER(name, member, start) \
  CStringW CAccountBalanceCollection::name() const {           \
    CCSAutoLock hold(&lock_);                                  \
    return member;                                             \
  }
ACCOUNT_BALANCE_COLLECTION_TEXTS(ACCOUNT_BALANCE_COLLECTION_GETTER)
#undef ACCOUNT_BALANCE_COLLECTION_GETTER

CStringW CAccountBalanceCollection::GetMaxMarginStrNew() const {
  CCSAutoLock hold(&lock_);
  return CStringW(CA2W(max_margin_narrow_.c_str(), CP_ACP));
}

// Null when the currency is not held. The shared pointer keeps the item alive even if Reset
// empties the collection meanwhile.
boost::shared_ptr<const CAccountBalanceItem> CAccountBalanceCollection::GetAccountBalanceItem(
    const CStringW& currency) const {
  CCSAutoLock hold(&lock_);
  for (const ItemPtr& item : items_) {
    if (item->GetCurrencyStr() == currency) return item;
  }
  return nullptr;
}

// Appends to the list without clearing it, so codes already there stay in front.
void CAccountBalanceCollection::GetCurrencyList(std::vector<CStringW>& out) const {
  CCSAutoLock hold(&lock_);
  for (const ItemPtr& item : items_) out.push_back(item->GetCurrencyStr());
}

int CAccountBalanceCollection::GetItemCount() const {
  CCSAutoLock hold(&lock_);
  return static_cast<int>(items_.size());
}

// One ready item is enough; an empty collection is not ready.
bool CAccountBalanceCollection::IsNAVReady() const {
  CCSAutoLock hold(&lock_);
  return std::any_of(items_.begin(), items_.end(), [](const ItemPtr& item) { return item->IsNAVReady(); });
}

// Sums afresh from the items instead of reading the stored text, so the caller must check for
// DBL_MAX, which means unknown.
double CAccountBalanceCollection::GetTotalOpenBalance() const {
  CCSAutoLock hold(&lock_);
  return TotalUSDCurrency(&CAccountBalanceItem::GetOpenBalance);
}

double CAccountBalanceCollection::GetTotalCashIO() const {
  CCSAutoLock hold(&lock_);
  return TotalUSDCurrency(&CAccountBalanceItem::GetCashIO);
}

// Changes only the item of that currency, and does nothing when it is not held. The total texts
// keep their old values until one of the recalculations runs.
void CAccountBalanceCollection::UpdateGFutureTodayPL(const std::string& currency, double floating, double second) {
  CCSAutoLock hold(&lock_);
  const CStringW code(CA2W(currency.c_str(), CP_THREAD_ACP));
  for (const ItemPtr& item : items_) {
    if (item->GetCurrencyStr() != code) continue;
    item->UpdateTodayPL(floating, second);
    return;
  }
}
