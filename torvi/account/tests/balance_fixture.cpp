/*
 * Builds balance items by passing a few figures through FillFromMarginValuesPush, then gathers one
 * item per entry into a collection whose margin type and currency count are set before the items
 * go in.
 */
#include "balance_fixture.h"

#include <cstring>

#include <boost/make_shared.hpp>

#include "torviapi/trade_push_records.h"

namespace account_testing {

boost::shared_ptr<CAccountBalanceItem> BalanceItemOf(const Figures& figures) {
  auto item = boost::make_shared<CAccountBalanceItem>();
  tagCLIENT_MARGINVALUES_PUSH_RSP push;
  std::strcpy(push.Currency, figures.currency);
  push.OpenBal = figures.open_balance;
  push.PL = figures.profit_loss;
  push.CashIO = figures.cash_io;
  item->SetCurrencyStr(CString(figures.currency));
  item->SetCurrencyRate(1);
  item->FillFromMarginValuesPush(&push);
  return item;
}

Collection BalanceCollectionOf(int margin_type, const std::vector<Figures>& currencies) {
  auto collection = boost::make_shared<CAccountBalanceCollection>();
  collection->Reset();
  collection->SetMarginType(margin_type);
  // The count is the vector's size, so an empty list gives a collection announcing zero
  // currencies.
  collection->SetCurrencyCount(static_cast<int>(currencies.size()));
  for (const Figures& figures : currencies) collection->SetAccountBalanceItem(BalanceItemOf(figures));
  return collection;
}

}  // namespace account_testing
