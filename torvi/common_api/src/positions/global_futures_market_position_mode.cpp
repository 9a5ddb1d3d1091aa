/*
 * Follows an account's global futures positions by running one MarketPositionMode for each of its
 * currencies and merging their reports. Reg asks for the currency list, and the reply creates,
 * registers and wires up the modes. Their updates come back through guarded handlers, which
 * refresh the per-currency summaries and call the handlers set by the owner. The guard is shared
 * with those handlers, so one that outlives this object finds alive false and does nothing.
 */
#include "common_api/global_futures_market_position_mode.h"

#include "base/bind.h"
#include "base/logging.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "torviapi/context/context_api.h"

GlobalFuturesMarketPositionMode::GlobalFuturesMarketPositionMode(VistorProxy* visitor, const std::string& account)
    : account_(account), visitor_(visitor), session_(new ContextAPISession()) {}

GlobalFuturesMarketPositionMode::~GlobalFuturesMarketPositionMode() {
  // Goes first: the currency request holds a weak pointer to the session but an unretained pointer
  // to this object.
  session_.reset();
  // Waits for a handler that is still at work, because handlers run under this same lock.
  CCSAutoLock hold(&guard_->lock);
  guard_->alive = false;
}

void GlobalFuturesMarketPositionMode::SetAllSymbolPositionSummaryUpdateHandler(AllSummariesHandler handler) {
  CCSAutoLock hold(&guard_->lock);
  // The former handler ends up in the parameter, which outlives hold, so it is destroyed after the
  // lock is released. An empty handler switches the report off.
  all_summaries_handler_.swap(handler);
}

void GlobalFuturesMarketPositionMode::SetSymbolPositionSummaryUpdateHander(SummaryHandler handler) {
  CCSAutoLock hold(&guard_->lock);
  summary_handler_.swap(handler);
}

void GlobalFuturesMarketPositionMode::SetSymbolPositionProfitLossUpdateHandler(ProfitLossHandler handler) {
  CCSAutoLock hold(&guard_->lock);
  profit_loss_handler_.swap(handler);
}

void GlobalFuturesMarketPositionMode::Reg() {
  ContextAPI::Get()->RequestAccountCurrencyList(
      session_->AsWeakPtr(), FROM_HERE,
      base::Bind(&GlobalFuturesMarketPositionMode::HandleSystemCurrencyList, base::Unretained(this)));
}

void GlobalFuturesMarketPositionMode::HandleSystemCurrencyList(
    boost::shared_ptr<const std::vector<std::string>> currencies) {
  // Without a list no modes are created.
  if (!currencies) return;
  DCHECK(!currencies->empty());
  for (const std::string& currency : *currencies) {
    boost::shared_ptr<MarketPositionMode> mode(
        new MarketPositionMode(visitor_, SymbolDetailFromDBProvider::CreateInstance(), "NHK", account_,
                               korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD, currency, false));
    mode->Reg();
    SetMarketPositionModeHandlers(mode, currency);
    // Taken only after the mode is wired up. A mode calls its handlers under its own lock and they
    // then take the guard, so calling into a mode with the guard held would reverse the order and
    // could deadlock.
    CCSAutoLock hold(&guard_->lock);
    modes_.push_back(mode);
  }
}

void GlobalFuturesMarketPositionMode::SetMarketPositionModeHandlers(const boost::shared_ptr<MarketPositionMode>& mode,
                                                                    const std::string& currency) {
  // The handlers reach this object only while it lives and is not released.
  const std::shared_ptr<Guard> guard = guard_;
  auto guarded = [guard](auto work) {
    CCSAutoLock hold(&guard->lock);
    // Tested under the lock, so the object cannot be destroyed between the test and the end of
    // work.
    if (guard->alive) work();
  };
  mode->SetAllSymbolPositionSummaryUpdateHandler([guarded, this, currency](SummaryVector summaries) {
    guarded([&] { HandleAllSymbolPositionSummaryUpdate(currency, summaries); });
  });
  mode->SetSymbolPositionSummaryUpdateHandler(
      [guarded, this, currency](boost::shared_ptr<const SymbolPositionSummary> s) {
        guarded([&] { HandleSingleSymbolPositionSummaryUpdate(currency, s); });
      });
  mode->SetSymbolPositionProfitLossUpdateHandler([guarded, this, currency](double floating, double second) {
    guarded([&] { HandleProfitLoss(currency, floating, second); });
  });
}

void GlobalFuturesMarketPositionMode::HandleAllSymbolPositionSummaryUpdate(const std::string& currency,
                                                                           const SummaryVector& summaries) {
  // Stored even without a handler, so that a later report is complete.
  summaries_[currency] = summaries;
  if (!all_summaries_handler_) return;
  SummaryVector gathered;
  // The owner gets the rows of all currencies, not just the changed one: with 2 rows in USD and 3
  // in EUR, a USD update delivers 5.
  for (const auto& [code, list] : summaries_) gathered.insert(gathered.end(), list.begin(), list.end());
  all_summaries_handler_(korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD, currency, gathered);
}

void GlobalFuturesMarketPositionMode::HandleSingleSymbolPositionSummaryUpdate(
    const std::string& currency, const boost::shared_ptr<const SymbolPositionSummary>& summary) {
  auto entry = summaries_.find(currency);
  // Until a currency's full list has arrived, its single updates are dropped; so is an update for
  // a symbol that the list lacks.
  if (entry == summaries_.end()) return;
  for (auto& held : entry->second) {
    if (held->get_symbol() != summary->get_symbol()) continue;
    held = summary;
    if (summary_handler_) summary_handler_(korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD, summary);
    return;
  }
}

void GlobalFuturesMarketPositionMode::HandleProfitLoss(const std::string& currency, double floating, double second) {
  if (profit_loss_handler_)
    profit_loss_handler_(korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD, currency, floating, second);
}

void GlobalFuturesMarketPositionMode::Release() {
  std::vector<boost::shared_ptr<MarketPositionMode>> modes;
  {
    CCSAutoLock hold(&guard_->lock);
    // Swapped out so that the modes are released without the guard, in keeping with the lock
    // order. A second Release finds an empty list.
    modes.swap(modes_);
  }
  for (const auto& mode : modes) mode->Release();
}

std::vector<boost::shared_ptr<MarketPositionMode>> GlobalFuturesMarketPositionMode::GetPosModes() const {
  CCSAutoLock hold(&guard_->lock);
  return modes_;
}
