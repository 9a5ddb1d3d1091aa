// The test peer of CurrencyAccountBalance: fills and recomputes a balance the way the
// account balance model does, and reaches the figures no public operation sets.

#ifndef TORVIAPI_TESTS_CURRENCY_ACCOUNT_BALANCE_FOR_TESTING_H_
#define TORVIAPI_TESTS_CURRENCY_ACCOUNT_BALANCE_FOR_TESTING_H_

#include <string>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "korvane/packet_option.h"
#include "torviapi/context/currency_account_balance.h"
#include "torviapi/trade_push_records.h"

struct CurrencyAccountBalanceForTesting {
  static void Fill(CurrencyAccountBalance& balance, const tagCLIENT_MARGINVALUES_PUSH_RSP& record) {
    balance.has_been_ready_ = true;
    balance.HandleMarginValuesPush(&record);
    balance.CalcNetAssetValue();
  }
  static double MarginCall(korvane_common::MarginAccountTypeType type, double buying_power, double credit_limit,
                           double initial_margin, double net_asset_value) {
    CurrencyAccountBalance balance;
    balance.SetMarginType(type);
    balance.buying_power_ = buying_power;
    balance.credit_limit_ = credit_limit;
    balance.initial_margin_ = initial_margin;
    balance.net_asset_value_ = net_asset_value;
    balance.CalcMarginCall();
    return balance.GetMarginCall();
  }
  // From either margin query record that carries the option value.
  template <class Record>
  static void SetOptionValue(CurrencyAccountBalance& balance, double value) {
    Record record;
    record.OptionsValue = value;
    balance.SetSpecialData(&record);
  }
  // A ready base balance of one market and currency with its opening balance and today's
  // cash in and out, as the cash balances read it.
  static boost::shared_ptr<const CurrencyAccountBalance> Base(const std::string& account_id,
                                                              korvane_common::MarketMarginAccountType market,
                                                              const std::string& currency, double open_balance,
                                                              double cash_io) {
    auto balance = boost::make_shared<CurrencyAccountBalance>();
    balance->SetAccountID(account_id);
    balance->SetMarketType(market);
    balance->SetCurrency(currency);
    tagCLIENT_MARGINVALUES_PUSH_RSP record;
    record.OpenBal = open_balance;
    record.CashIO = cash_io;
    Fill(*balance, record);
    return balance;
  }
};

#endif  // TORVIAPI_TESTS_CURRENCY_ACCOUNT_BALANCE_FOR_TESTING_H_
