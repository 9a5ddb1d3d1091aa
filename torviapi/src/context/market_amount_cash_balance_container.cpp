/*
 * Keeps one cash group for each market and routes lists, account balances and vouchers to the
 * group they belong to, while a new rate table goes to all groups. Each change is made on a clone
 * that then replaces the group, so groups handed out by GetContainer stay as they were.
 */
#include "torviapi/context/market_amount_cash_balance_container.h"

#include <algorithm>
#include <cstring>

#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "context/cash_markets.h"
#include "torviapi/context/cash_voucher_order.h"
#include "torviapi/context/currency_account_balance.h"
#include "torviapi/context/fx_rate_result.h"

void MarketAmountCashBalanceContainer::GetContainer(
    std::vector<boost::shared_ptr<const MarketAmountCashBalance>>* groups) const {
  // Appends, so groups already in the caller's vector are kept.
  groups->insert(groups->end(), market_amount_cash_balancese_.begin(), market_amount_cash_balancese_.end());
}

std::string MarketAmountCashBalanceContainer::CalcAccountType(korvane_common::MarketMarginAccountType type) {
  if (const cash_markets::Market* market = cash_markets::FindByType(type)) return market->text;
  LOG(ERROR) << "No cash market of market type " << type;
  // The empty name is then looked up like any other; if no group answers to it, ChangeGroup logs
  // that and drops the update.
  return std::string();
}

std::vector<MarketAmountCashBalanceContainer::Group>::iterator
MarketAmountCashBalanceContainer::FindMarketAmountCashBalance(const std::string& market) {
  return std::find_if(market_amount_cash_balancese_.begin(), market_amount_cash_balancese_.end(),
                      [&](const Group& group) { return group->FindIfHelper(market); });
}

// Runs `change` at once, on a clone, and puts the clone in place only afterwards. If `change`
// throws, the stored group is untouched. An unknown market creates no group and returns false.
bool MarketAmountCashBalanceContainer::ChangeGroup(const std::string& market,
                                                   const boost::function<void(MarketAmountCashBalance&)>& change) {
  auto found = FindMarketAmountCashBalance(market);
  if (found == market_amount_cash_balancese_.end()) {
    LOG(ERROR) << "No cash group of market " << market;
    return false;
  }
  Group clone = (*found)->Clone();
  change(*clone);
  *found = clone;
  return true;
}

// Call once for each market: the search stops at the first match, so a second group would receive
// rate tables but no balances. A null table is accepted, and the totals then wait for
// HandleFxRate.
void MarketAmountCashBalanceContainer::InitMarketAmountCashBalance(const std::string& market,
                                                                   const boost::shared_ptr<const FxRateResult>& table) {
  auto group = boost::make_shared<MarketAmountCashBalance>(market);
  group->HandleFxRate(table);
  market_amount_cash_balancese_.push_back(group);
}

void MarketAmountCashBalanceContainer::HandleClientCashBalanceList(const tagCLIENT_CASHBALANCE_LIST_RSP* reply) {
  if (!reply || !reply->Items) return;
  for (int index = 0; index < reply->TotalItem; ++index) {
    const auto* item = &reply->Items[index];
    const std::string market(item->AccountType, strnlen(item->AccountType, sizeof(item->AccountType)));
    // The lambda may hold the raw item pointer because ChangeGroup runs it before returning, while
    // the reply is still alive.
    ChangeGroup(market, [item](MarketAmountCashBalance& group) {
      group.HandleClientCashBlanceList(item);
      // The group's list handler does not update its totals, so this call must follow it.
      group.CalcAmount();
    });
  }
}

void MarketAmountCashBalanceContainer::HandleBaseAccountBalance(
    const boost::shared_ptr<const CurrencyAccountBalance>& balance) {
  // No CalcAmount is needed here, as the group's own handler ends with it.
  ChangeGroup(CalcAccountType(balance->GetMarketType()),
              [&balance](MarketAmountCashBalance& group) { group.HandleBaseAccountBalance(balance); });
}

void MarketAmountCashBalanceContainer::HandleCashVoucherPush(const boost::shared_ptr<const CashVoucherOrder>& order) {
  ChangeGroup(order->account_type(), [&order](MarketAmountCashBalance& group) {
    group.HandleCashVoucherPush(order);
    group.CalcAmount();
  });
}

void MarketAmountCashBalanceContainer::HandleFxRate(const boost::shared_ptr<const FxRateResult>& table) {
  for (Group& group : market_amount_cash_balancese_) {
    // Each group is cloned, since new rates can change both its totals and its rows.
    Group clone = group->Clone();
    clone->HandleFxRate(table);
    group = clone;
  }
}
