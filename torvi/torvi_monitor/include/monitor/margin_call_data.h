// The margin call monitor's data: the per-currency items of an account (ClientMarginCall),
// the account's row with its figures converted into the exchange's base currency
// (AccountTypeClientMarginCall), and the rows of one account type with their totals
// (AccountTypeClientMarginCallSet).
//
// Accounts of "HKF" fall into futures (margin account types 0, 2, 3) and stock options (1,
// 4); every account of "NHK" is global futures; anything else is dropped. An item's
// currency follows its margin account type: 0 and 1 "HKD", 2 "USD", 3 and 4 "CNY".
//
// A figure without a value (DBL_MAX) counts as 0 in a sum; a sum none of whose parts has a
// value has none. Rows and sets are built on one thread and only read once handed on.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_DATA_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_DATA_H_

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/account_balance_item.h"

struct tagCLIENT_MARGINCALL_QUERYVALUE_RSP;

// An exchange's conversion rates: currency code, rate into the base currency.
using FxRateList = boost::shared_ptr<std::vector<std::pair<std::string, double>>>;

class ClientMarginCall : public CAccountBalanceItem {
 public:
  ClientMarginCall() = default;

  const std::string& GetCurrencyCode() const { return m_strCurrencyCode; }
  // Fills the item from the reply's item `index`; one outside the reply changes nothing.
  void SetData(const tagCLIENT_MARGINCALL_QUERYVALUE_RSP* reply, int index);

  // "HKD", "USD", "CNY" or empty, by margin account type.
  static std::string CurrencyOfMarginType(int marginType);

 private:
  std::string m_strCurrencyCode;
};

class AccountTypeClientMarginCall {
 public:
  enum AccountType {
    kAccountTypeFutures = 0,
    kAccountTypeStockOptions = 1,
    kAccountTypeGlobalFutures = 2,
    kAccountTypeNone = 3,
  };

  static AccountType ClassifyAccount(const std::string& exchange, int marginType);

  // The type, the exchange's rates, and the handling AE, account ID and name of the item.
  void Init(AccountType type, const FxRateList& rates, const std::string& handlingAE, const std::string& accountID,
            const std::string& accountName);
  // Zeroes the computed figures until the next Calculate.
  void AddItem(const boost::shared_ptr<ClientMarginCall>& item);
  void Calculate();
  // The list's rate for the code (exact match), 1.0 when it has none.
  double GetRate(const std::string& currency) const;

  AccountType GetAccountType() const { return m_nAccountType; }
  const std::vector<boost::shared_ptr<ClientMarginCall>>& GetItems() const { return m_vecItems; }
  const std::string& GetHandlingAE() const { return m_strHandlingAE; }
  const std::string& GetAccountID() const { return m_strAccountID; }
  const std::string& GetAccountName() const { return m_strAccountName; }
  double GetCashBalance() const { return m_dCashBalance; }
  double GetCreditLimit() const { return m_dCreditLimit; }
  double GetProfitLoss() const { return m_dProfitLoss; }
  double GetBuyingPower() const { return m_dBuyingPower; }
  double GetInitialMargin() const { return m_dInitialMargin; }
  double GetMaintainMargin() const { return m_dMaintainMargin; }
  double GetMarginCall() const { return m_dMarginCall; }
  double GetOptionValue() const { return m_dOptionValue; }
  double GetTransactionAmount() const { return m_dTransactionAmount; }
  // DBL_MAX without initial margin.
  double GetMarginPercent() const { return m_dMarginPercent; }
  double GetMaintainPercent() const { return m_dMaintainPercent; }

 private:
  // The items' figures converted at the items' rates (m_vecItemRates).
  double SumConverted(double (CAccountBalanceItem::*getter)() const) const;
  void ZeroFigures();

  AccountType m_nAccountType = kAccountTypeNone;
  std::string m_strHandlingAE;
  std::string m_strAccountID;
  std::string m_strAccountName;
  FxRateList m_pRates;
  std::vector<boost::shared_ptr<ClientMarginCall>> m_vecItems;
  std::vector<double> m_vecItemRates;
  double m_dCashBalance = 0;
  double m_dCreditLimit = 0;
  double m_dProfitLoss = 0;
  double m_dBuyingPower = 0;
  double m_dInitialMargin = 0;
  double m_dMaintainMargin = 0;
  double m_dMarginCall = 0;
  double m_dOptionValue = 0;
  double m_dTransactionAmount = 0;
  double m_dMarginPercent = 0;
  double m_dMaintainPercent = 0;
};

class AccountTypeClientMarginCallSet {
 public:
  using Row = boost::shared_ptr<AccountTypeClientMarginCall>;
  // The rows as a container, for the grid mode, which orders the rows it shows in place.
  using value_type = Row;
  using iterator = std::vector<Row>::iterator;
  using const_iterator = std::vector<Row>::const_iterator;

  void AddRow(const Row& row) { push_back(row); }
  // The first row of the account ID (exact, case-sensitive), or null. A row is found by the
  // account ID it had when it was added.
  Row FindRow(const std::string& accountID) const;
  const std::vector<Row>& GetRows() const { return m_vecRows; }
  iterator begin() { return m_vecRows.begin(); }
  iterator end() { return m_vecRows.end(); }
  const_iterator begin() const { return m_vecRows.begin(); }
  const_iterator end() const { return m_vecRows.end(); }
  std::size_t size() const { return m_vecRows.size(); }
  bool empty() const { return m_vecRows.empty(); }
  void push_back(const Row& row);
  Row& operator[](std::size_t index) { return m_vecRows[index]; }
  const Row& operator[](std::size_t index) const { return m_vecRows[index]; }
  iterator erase(const_iterator position);
  // Calculates every row, then the totals of the rows.
  void Calculate();

  double GetTotalCashBalance() const { return m_dTotals[0]; }
  double GetTotalCreditLimit() const { return m_dTotals[1]; }
  double GetTotalProfitLoss() const { return m_dTotals[2]; }
  double GetTotalBuyingPower() const { return m_dTotals[3]; }
  double GetTotalInitialMargin() const { return m_dTotals[4]; }
  double GetTotalMaintainMargin() const { return m_dTotals[5]; }
  double GetTotalMarginCall() const { return m_dTotals[6]; }
  double GetTotalOptionValue() const { return m_dTotals[7]; }
  double GetTotalTransactionAmount() const { return m_dTotals[8]; }

 private:
  std::vector<Row> m_vecRows;
  // Each account ID's row while no two rows share one; the rows may be reordered in place.
  std::unordered_map<std::string, Row> m_RowsByID;
  bool m_bSharedIDs = false;
  std::array<double, 9> m_dTotals{};
};

using MarginCallSets = std::array<boost::shared_ptr<AccountTypeClientMarginCallSet>, 3>;

// The three sets (futures, stock options, global futures) of a query reply of `exchange`,
// its items in reply order, calculated.
MarginCallSets BuildMarginCallSets(const std::string& exchange, const FxRateList& rates,
                                   const tagCLIENT_MARGINCALL_QUERYVALUE_RSP& reply);

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_DATA_H_
