// What the balance pane tests share: balance items and collections made from a few figures,
// as the margin-values push fills them.

#ifndef TORVI_ACCOUNT_TESTS_BALANCE_FIXTURE_H_
#define TORVI_ACCOUNT_TESTS_BALANCE_FIXTURE_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/account_balance_collection.h"

namespace account_testing {

using Collection = boost::shared_ptr<CAccountBalanceCollection>;

struct Figures {
  const char* currency;
  double open_balance;
  double profit_loss;
  double cash_io;
};

// An item of the currency at rate 1.
boost::shared_ptr<CAccountBalanceItem> BalanceItemOf(const Figures& figures);
// A reset collection of the margin type holding one item per currency.
Collection BalanceCollectionOf(int margin_type, const std::vector<Figures>& currencies);

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_BALANCE_FIXTURE_H_
