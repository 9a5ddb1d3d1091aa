// MarketAmountCashBalanceContainer: the cash groups of one account, one per market it
// trades, in the order they were added.
//
// A value class without a lock, changed only by the cash balance model on the context
// thread. Every change replaces the group it touches by a changed clone, so a container
// handed out as a Clone (boost::shared_ptr<const ...>) never changes and any thread may
// read it.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_MARKET_AMOUNT_CASH_BALANCE_CONTAINER_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_MARKET_AMOUNT_CASH_BALANCE_CONTAINER_H_

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "torviapi/context/market_amount_cash_balance.h"
#include "torviapi/context/market_types.h"

class CashVoucherOrder;
class CurrencyAccountBalance;
class FxRateResult;

class MarketAmountCashBalanceContainer {
 public:
  using Group = boost::shared_ptr<MarketAmountCashBalance>;

  // True once a group is held.
  bool HasBeenReady() const { return !market_amount_cash_balancese_.empty(); }
  // Appends every group to `*groups`, which is not cleared first.
  void GetContainer(std::vector<boost::shared_ptr<const MarketAmountCashBalance>>* groups) const;
  // Shares the groups.
  boost::shared_ptr<MarketAmountCashBalanceContainer> Clone() const {
    return boost::shared_ptr<MarketAmountCashBalanceContainer>(new MarketAmountCashBalanceContainer(*this));
  }

  // Appends a new group of `market` with the table (which may be null).
  void InitMarketAmountCashBalance(const std::string& market, const boost::shared_ptr<const FxRateResult>& table);
  // Each item goes to the group of its AccountType; an item of no group is skipped.
  void HandleClientCashBalanceList(const tagCLIENT_CASHBALANCE_LIST_RSP* reply);
  // To the group of the balance's market; a balance of no group changes nothing.
  void HandleBaseAccountBalance(const boost::shared_ptr<const CurrencyAccountBalance>& balance);
  // To the group of the voucher's account type; a voucher of no group changes nothing.
  void HandleCashVoucherPush(const boost::shared_ptr<const CashVoucherOrder>& order);
  // Every group takes the table.
  void HandleFxRate(const boost::shared_ptr<const FxRateResult>& table);

 private:
  // Empty for a market type outside the three.
  static std::string CalcAccountType(korvane_common::MarketMarginAccountType type);
  std::vector<Group>::iterator FindMarketAmountCashBalance(const std::string& market);
  // Replaces the group of `market` by a clone changed by `change`; false when no group has
  // that market.
  bool ChangeGroup(const std::string& market, const boost::function<void(MarketAmountCashBalance&)>& change);

  std::vector<Group> market_amount_cash_balancese_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_MARKET_AMOUNT_CASH_BALANCE_CONTAINER_H_
