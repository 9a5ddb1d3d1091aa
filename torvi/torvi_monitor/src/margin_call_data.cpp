/*
 * Turns one margin call reply into rows per account, spread over three sets by account type, with
 * the figures of rows and sets summed up. BuildMarginCallSets classifies each reply item and adds
 * it to its account's row, then lets each set calculate, which calculates its rows first. A row
 * converts its items' amounts with the rate list it was given at Init. DBL_MAX stands for a figure
 * without a value, so a missing amount stays distinct from zero on its way up to the totals.
 */
#include "monitor/margin_call_data.h"

#include <array>
#include <cfloat>
#include <cstring>
#include <unordered_map>

#include "mfc/c_string.h"
#include "torviapi/replies/margin_query_replies.h"

namespace {

// Has to be tested for before any arithmetic, because a scaled or summed DBL_MAX no longer
// compares equal to it.
constexpr double kNoValue = DBL_MAX;

// Sums parts of which some may have no value: those count as 0, and a sum of parts none of
// which has a value has none.
class PartSum {
 public:
  void Add(double part) {
    if (part == kNoValue) return;
    sum_ += part;
    any_ = true;
  }
  double Get() const { return any_ ? sum_ : kNoValue; }

 private:
  double sum_ = 0;
  bool any_ = false;
};

// A text field of a reply item, up to its terminator or its end.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

bool IsCode(const std::string& exchange, const char* code) { return exchange.size() == 3 && exchange == code; }

}  // namespace

std::string ClientMarginCall::CurrencyOfMarginType(int marginType) {
  switch (marginType) {
    case 0:
    case 1:
      return "HKD";
    case 2:
      return "USD";
    case 3:
    case 4:
      return "CNY";
    default:
      return std::string();
  }
}

// A null reply or an index outside the reply leaves the object as it was.
void ClientMarginCall::SetData(const tagCLIENT_MARGINCALL_QUERYVALUE_RSP* reply, int index) {
  if (reply == nullptr || reply->Items == nullptr || index < 0 || index >= reply->TotalItem) return;
  const auto& item = reply->Items[index];
  m_strCurrencyCode = CurrencyOfMarginType(item.MarginAccountType);
  SetCurrencyStr(CString(m_strCurrencyCode.c_str()));
  SetMarginType(static_cast<korvane_common::MarginAccountTypeType>(item.MarginAccountType));
  SetMaintainMargnPercent(item.MaintainPercent);
  FillFromMarginCallItem(reply, index);
}

// On HKF the margin type decides between futures and stock options; on NHK it plays no part. Type
// 4, for example, gives stock options on HKF and global futures on NHK, while type 5 on HKF gives
// none and the item is left out of the sets.
AccountTypeClientMarginCall::AccountType AccountTypeClientMarginCall::ClassifyAccount(const std::string& exchange,
                                                                                      int marginType) {
  if (IsCode(exchange, "HKF")) {
    if (marginType == 0 || marginType == 2 || marginType == 3) return kAccountTypeFutures;
    if (marginType == 1 || marginType == 4) return kAccountTypeStockOptions;
    return kAccountTypeNone;
  }
  if (IsCode(exchange, "NHK")) return kAccountTypeGlobalFutures;
  return kAccountTypeNone;
}

void AccountTypeClientMarginCall::Init(AccountType type, const FxRateList& rates, const std::string& handlingAE,
                                       const std::string& accountID, const std::string& accountName) {
  m_nAccountType = type;
  m_pRates = rates;
  m_strHandlingAE = handlingAE;
  m_strAccountID = accountID;
  m_strAccountName = accountName;
}

void AccountTypeClientMarginCall::AddItem(const boost::shared_ptr<ClientMarginCall>& item) {
  if (!item) return;
  m_vecItems.push_back(item);
  // Sums made before this item no longer hold, so the figures read as zero until Calculate runs
  // again.
  ZeroFigures();
}

void AccountTypeClientMarginCall::ZeroFigures() {
  m_dCashBalance = m_dCreditLimit = m_dProfitLoss = m_dBuyingPower = 0;
  m_dInitialMargin = m_dMaintainMargin = m_dMarginCall = m_dOptionValue = 0;
  m_dTransactionAmount = m_dMarginPercent = m_dMaintainPercent = 0;
}

// A currency that is not listed, or a row without a rate list, converts at 1.0, so its amounts
// enter the sums unchanged.
double AccountTypeClientMarginCall::GetRate(const std::string& currency) const {
  if (m_pRates) {
    for (const auto& [code, rate] : *m_pRates) {
      if (code == currency) return rate;
    }
  }
  return 1.0;
}

// Reads m_vecItemRates by the same index as m_vecItems, so the rates must have been rebuilt since
// the last AddItem; Calculate does that before its first sum.
double AccountTypeClientMarginCall::SumConverted(double (CAccountBalanceItem::*getter)() const) const {
  PartSum sum;
  for (std::size_t i = 0; i < m_vecItems.size(); ++i) {
    const double part = ((*m_vecItems[i]).*getter)();
    // A part without a value is passed on unscaled. At a rate of 0.5 it would otherwise become
    // half of DBL_MAX, pass for a real amount and swamp the sum.
    sum.Add(part == kNoValue ? kNoValue : m_vecItemRates[i] * part);
  }
  return sum.Get();
}

void AccountTypeClientMarginCall::Calculate() {
  m_vecItemRates.clear();
  for (const auto& item : m_vecItems) m_vecItemRates.push_back(GetRate(item->GetCurrencyCode()));
  m_dCashBalance = SumConverted(&CAccountBalanceItem::GetCashBalance);
  m_dCreditLimit = SumConverted(&CAccountBalanceItem::GetCreditLimit);
  m_dProfitLoss = SumConverted(&CAccountBalanceItem::GetProfitLoss);
  m_dOptionValue = SumConverted(&CAccountBalanceItem::GetOptionValue);
  m_dTransactionAmount = SumConverted(&CAccountBalanceItem::GetTransactionAmount);
  m_dBuyingPower = SumConverted(&CAccountBalanceItem::GetBuyingPower);
  m_dInitialMargin = SumConverted(&CAccountBalanceItem::GetInitialMargin);
  m_dMaintainMargin = SumConverted(&CAccountBalanceItem::GetMaintainMargin);
  m_dMarginCall = SumConverted(&CAccountBalanceItem::GetMarginCall);
  const double netAssetValue = SumConverted(&CAccountBalanceItem::GetNetAssetValue);
  double base = netAssetValue;
  // Stock option rows measure their margin percentage on transaction amount plus cash balance,
  // other rows on net asset value. With 30,000 and 20,000 against an initial margin of 40,000 the
  // result is 50,000 / 40,000 * 100 = 125. If only one of the two has a value, that one is the
  // base.
  if (m_nAccountType == kAccountTypeStockOptions) {
    PartSum sum;
    sum.Add(m_dTransactionAmount);
    sum.Add(m_dCashBalance);
    base = sum.Get();
  }
  // Without a positive initial margin there is nothing to divide by, so the percentage has no
  // value rather than being zero or infinite.
  if (m_dInitialMargin == kNoValue || m_dInitialMargin <= 0 || base == kNoValue) {
    m_dMarginPercent = kNoValue;
  } else {
    m_dMarginPercent = base / m_dInitialMargin * 100;
  }
  m_dMaintainPercent = SumConverted(&CAccountBalanceItem::GetMaintainPercent);
}

AccountTypeClientMarginCallSet::Row AccountTypeClientMarginCallSet::FindRow(const std::string& accountID) const {
  // The map answers as long as no account ID has been added twice. After that the rows are scanned
  // in list order and the first match wins, which stays right when one of the rows sharing an ID
  // is erased.
  if (!m_bSharedIDs) {
    const auto found = m_RowsByID.find(accountID);
    return found == m_RowsByID.end() ? Row() : found->second;
  }
  for (const Row& row : m_vecRows) {
    if (row && row->GetAccountID() == accountID) return row;
  }
  return Row();
}

void AccountTypeClientMarginCallSet::push_back(const Row& row) {
  m_vecRows.push_back(row);
  // emplace keeps the row already stored under the ID and reports the clash, which switches
  // FindRow to scanning.
  if (row && !m_RowsByID.emplace(row->GetAccountID(), row).second) m_bSharedIDs = true;
}

AccountTypeClientMarginCallSet::iterator AccountTypeClientMarginCallSet::erase(const_iterator position) {
  // The copy keeps the row alive while its ID is looked up and its entry leaves the vector. The
  // position must point at a row, not at the end.
  const Row row = *position;
  // With shared IDs the map entry may belong to another row, and FindRow no longer reads the map,
  // so it is left alone.
  if (row && !m_bSharedIDs) m_RowsByID.erase(row->GetAccountID());
  return m_vecRows.erase(position);
}

void AccountTypeClientMarginCallSet::Calculate() {
  std::array<PartSum, 9> sums;
  for (const Row& row : m_vecRows) {
    row->Calculate();
    // This order fixes what each index of m_dTotals means: 0 is the cash balance, 4 the initial
    // margin, 8 the transaction amount. A new figure needs its place here and a larger size for
    // sums.
    const double values[] = {row->GetCashBalance(), row->GetCreditLimit(),   row->GetProfitLoss(),
                             row->GetBuyingPower(), row->GetInitialMargin(), row->GetMaintainMargin(),
                             row->GetMarginCall(),  row->GetOptionValue(),   row->GetTransactionAmount()};
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i].Add(values[i]);
  }
  // A set without rows totals 0, whereas a set whose rows all lack a figure gets no value for it.
  for (std::size_t i = 0; i < sums.size(); ++i) m_dTotals[i] = m_vecRows.empty() ? 0 : sums[i].Get();
}

MarginCallSets BuildMarginCallSets(const std::string& exchange, const FxRateList& rates,
                                   const tagCLIENT_MARGINCALL_QUERYVALUE_RSP& reply) {
  MarginCallSets sets;
  // All three sets exist in the result even when no item falls into them, so callers test for
  // rows, not only for null.
  for (auto& set : sets) set.reset(new AccountTypeClientMarginCallSet);
  // Each set's rows by account ID: a reply of thousands of accounts finds its row at once.
  std::array<std::unordered_map<std::string, AccountTypeClientMarginCallSet::Row>, 3> rows_by_id;
  for (int index = 0; reply.Items != nullptr && index < reply.TotalItem; ++index) {
    const auto& item = reply.Items[index];
    const auto type = AccountTypeClientMarginCall::ClassifyAccount(exchange, item.MarginAccountType);
    if (type == AccountTypeClientMarginCall::kAccountTypeNone) continue;
    // The account type is the index into both arrays, so items of type none must have been skipped
    // before this point.
    AccountTypeClientMarginCallSet& set = *sets[static_cast<std::size_t>(type)];
    const std::string accountID = FieldText(item.AccountID);
    boost::shared_ptr<ClientMarginCall> call(new ClientMarginCall);
    call->SetData(&reply, index);
    // The lookup creates an empty pointer for an account seen for the first time. That first item
    // names the row, and later ones only join it: HKF items of types 0 and 2 for one account end
    // up as an HKD and a USD item in a single futures row.
    AccountTypeClientMarginCallSet::Row& row = rows_by_id[static_cast<std::size_t>(type)][accountID];
    if (!row) {
      row.reset(new AccountTypeClientMarginCall);
      row->Init(type, rates, FieldText(item.HandlingAE), accountID, FieldText(item.AccountName));
      set.AddRow(row);
    }
    row->AddItem(call);
  }
  // Runs once all items are in, since each AddItem zeroes the figures of its row.
  for (auto& set : sets) set->Calculate();
  return sets;
}
