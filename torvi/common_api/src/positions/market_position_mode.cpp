/*
 * Tracks the positions of one account, type and currency and reports summaries and profit totals
 * to its handlers. A margin-position push rebuilds the summary list, registers for the symbols'
 * prices and replaces the watch list. Prices then arrive by push, by direct call or by a poll of
 * the cache over the watch list, and each updates one summary. Push work is put into a closure for
 * the delivery to run, while lock_ keeps rebuilds, price updates and Release apart. After Release,
 * late work returns without reporting.
 */
#include "common_api/market_position_mode.h"

#include <cstdlib>
#include <cstring>

#include "broadcasts.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/price_cache_profit_loss.h"

namespace {

// The record's TimeStamp as the run-time's 64-bit atoi reads it.
std::int64_t StampOf(const tagSYMBOL_PROFITLOSS_BIDASK_RSP& record) {
  // The field may be full and lack a terminator, which strtoll needs. Text without leading digits
  // gives 0.
  const std::string text(record.TimeStamp, strnlen(record.TimeStamp, sizeof(record.TimeStamp)));
  return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

MarketPositionMode::MarketPositionMode(VistorProxy* visitor, boost::shared_ptr<SymbolDetailProvider> provider,
                                       const std::string& market, const std::string& account,
                                       korvane_common::MarginAccountTypeType type, const std::string& currency,
                                       Closing closing, bool ignoreBidAskPush)
    : account_(account),
      account_type_(type),
      currency_(currency),
      market_(market),
      summary_list_(std::move(provider), type, currency),
      visitor_(visitor),
      ignore_bid_ask_push_(ignoreBidAskPush),
      closing_(std::move(closing)) {}

MarketPositionMode::MarketPositionMode(VistorProxy* visitor, boost::shared_ptr<SymbolDetailProvider> provider,
                                       const std::string& market, const std::string& account,
                                       korvane_common::MarginAccountTypeType type, const std::string& currency,
                                       bool ignoreBidAskPush)
    : MarketPositionMode(visitor, std::move(provider), market, account, type, currency, Closing(), ignoreBidAskPush) {}

MarketPositionMode::~MarketPositionMode() = default;

bool MarketPositionMode::IsHKFutures() const {
  return account_type_ == 0 || account_type_ == 3 || (account_type_ == 2 && currency_.empty());
}

// Registering and unregistering both take their key from here, so they name the same subscription.
// For market "HKF" with type 2 the key is empty, whatever the currency.
std::string MarketPositionMode::CurrencyKey() const {
  return market_ == "HKF" && account_type_ == 2 ? std::string() : currency_;
}

std::vector<RegSymbolInfoWarp> MarketPositionMode::ToWarps(const std::vector<_RegSymbolInfo>& symbols) {
  std::vector<RegSymbolInfoWarp> warps;
  for (const _RegSymbolInfo& info : symbols) warps.emplace_back(info);
  return warps;
}

void MarketPositionMode::Reg() {
  // Needs a shared_ptr that already owns this object, so Reg cannot run in the constructor. The
  // captured copy keeps the mode alive as long as the handler is kept.
  boost::shared_ptr<MarketPositionMode> self = shared_from_this();
  Broadcasts()->RegClientMarginPositionPush(
      account_, account_type_, CurrencyKey(), visitor_,
      visitor_->Route<BasePushRespond>(
          [self](const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure) {
            self->OnRtn_ClientMarginPositionPush(push, closure);
          }));
}

void MarketPositionMode::Release() {
  std::vector<_RegSymbolInfo> watched;
  {
    // Waits for a poll or an update under way; none calls a handler after this.
    CCSAutoLock hold(&lock_);
    // Stays set: the setters refuse new handlers from now on, and closures already queued return
    // early.
    released_ = true;
    all_summaries_handler_.clear();
    summary_handler_.clear();
    profit_loss_handler_.clear();
    // Copied so that the price subscriptions can be dropped after the lock is released.
    watched = watch_list_;
  }
  Broadcasts()->UnRegClientMarginPositionPush(account_, account_type_, CurrencyKey(), visitor_);
  Broadcasts()->UnRegSymbolProfitlossBidask(ToWarps(watched), visitor_);
}

void MarketPositionMode::SetAllSymbolPositionSummaryUpdateHandler(AllSummariesHandler handler) {
  CCSAutoLock hold(&lock_);
  if (!released_) all_summaries_handler_.swap(handler);
}

void MarketPositionMode::SetSymbolPositionSummaryUpdateHandler(SummaryHandler handler) {
  CCSAutoLock hold(&lock_);
  if (!released_) summary_handler_.swap(handler);
}

void MarketPositionMode::SetSymbolPositionProfitLossUpdateHandler(ProfitLossHandler handler) {
  CCSAutoLock hold(&lock_);
  if (!released_) profit_loss_handler_.swap(handler);
}

std::vector<_RegSymbolInfo> MarketPositionMode::GetWatchListForTesting() {
  CCSAutoLock hold(&lock_);
  return watch_list_;
}

// The second figure is the options value when IsHKFSTK holds and today's profit or loss otherwise.
// The fair flag has no effect on the options value.
void MarketPositionMode::Totals(bool fair, double* floating, double* second) {
  *floating = fair ? summary_list_.TotalFloatingProfitLossFairPrice() : summary_list_.TotalFloatingProfitLoss();
  if (IsHKFSTK())
    *second = summary_list_.TotalOptionsValue();
  else
    *second = fair ? summary_list_.TotalTodayProfitLossFairPrice() : summary_list_.TotalTodayProfitLoss();
}

// Margin-position push ----------------------------------------------------------------------

void MarketPositionMode::OnRtn_ClientMarginPositionPush(const boost::shared_ptr<BasePushRespond>& push,
                                                        boost::function<void()>* closure) {
  auto* record = dynamic_cast<tagCLIENT_MARGINPOSITION_PUSH_RSP*>(push.get());
  // A null push fails the cast as well, so it ends here together with records of another type.
  if (record == nullptr || closure == nullptr) return;
  // The delivery runs the closure on the UI thread while it holds the record.
  boost::shared_ptr<MarketPositionMode> self = shared_from_this();
  *closure = [self, record] { self->HandleClientMarginPositionPush(record); };
}

void MarketPositionMode::HandleClientMarginPositionPush(const tagCLIENT_MARGINPOSITION_PUSH_RSP* push) {
  // Asked again before each costly or visible step below, since closing can begin while this runs.
  if (IsClosing()) return;
  CCSAutoLock hold(&lock_);
  if (released_) return;
  MarketPositionSummaryList::SummaryList summaries;
  std::vector<_RegSymbolInfo> symbols;
  // Refills the summary list and appends the same rows and their symbols to the two locals.
  summary_list_.RebuildFromPush(push, &summaries, &symbols);
  // A push without positions registers nothing but still goes on to the handlers, which then see
  // an empty list and zero totals.
  if (!symbols.empty()) {
    if (IsClosing()) return;
    boost::shared_ptr<MarketPositionMode> self = shared_from_this();
    Broadcasts()->RegSymbolProfitlossBidask(
        ToWarps(symbols), visitor_,
        visitor_->Route<BasePushRespond>(
            [self](const boost::shared_ptr<BasePushRespond>& price, boost::function<void()>* closure) {
              self->OnRtnSymbolProfitlossBidAsk(price, closure);
            }));
  }
  if (IsClosing()) return;
  double floating = 0, second = 0;
  Totals(fair_price_.load(), &floating, &second);
  HandlerAllSymbolPositionSummaryUpdate(summaries, floating, second, symbols);
}

void MarketPositionMode::HandlerAllSymbolPositionSummaryUpdate(const MarketPositionSummaryList::SummaryList& summaries,
                                                               double floating, double second,
                                                               const std::vector<_RegSymbolInfo>& symbols) {
  if (IsClosing()) return;
  // The caller above already holds lock_, so it has to be a lock that the same thread can take
  // again.
  CCSAutoLock hold(&lock_);
  // Replaced as a whole, even by an empty list, so the poll follows exactly the symbols of the
  // latest push.
  watch_list_ = symbols;
  if (all_summaries_handler_) {
    if (IsClosing()) return;
    all_summaries_handler_(SummaryVector(summaries.begin(), summaries.end()));
  }
  if (profit_loss_handler_ && !IsClosing()) profit_loss_handler_(floating, second);
}

// Bid/ask prices ----------------------------------------------------------------------------

void MarketPositionMode::OnRtnSymbolProfitlossBidAsk(const boost::shared_ptr<BasePushRespond>& push,
                                                     boost::function<void()>* closure) {
  auto* record = dynamic_cast<tagSYMBOL_PROFITLOSS_BIDASK_RSP*>(push.get());
  if (ignore_bid_ask_push_ || record == nullptr || closure == nullptr) return;
  // Built here rather than in the closure, which therefore carries the price and not the record.
  boost::shared_ptr<SymbolBidAskPrice> price(new SymbolBidAskPrice(record));
  boost::shared_ptr<MarketPositionMode> self = shared_from_this();
  *closure = [self, price] {
    // The push road takes the mode's lock, so that it never overlaps a poll.
    CCSAutoLock hold(&self->lock_);
    if (self->released_ || self->IsClosing()) return;
    self->HandleSymbolProfitLossBidAsk(price, true);
  };
}

// Callers hold lock_. With report true the totals go out with this price; the poll passes false
// and sends them once at its end, which saves a sum over the whole list for each symbol.
void MarketPositionMode::HandleSymbolProfitLossBidAsk(const boost::shared_ptr<SymbolBidAskPrice>& price, bool report) {
  boost::shared_ptr<const SymbolPositionSummary> summary = summary_list_.ApplyBidAsk(price);
  // The price belongs to a symbol that is not held, so nothing is reported.
  if (!summary) return;
  double floating = 0, second = 0;
  if (report) Totals(fair_price_.load(), &floating, &second);
  HandleProfitLossBidAskUpdate(summary, floating, second, report);
}

void MarketPositionMode::HandleProfitLossBidAskUpdate(const boost::shared_ptr<const SymbolPositionSummary>& summary,
                                                      double floating, double second, bool report) {
  if (summary && summary_handler_) summary_handler_(summary);
  if (profit_loss_handler_ && report) profit_loss_handler_(floating, second);
}

// Applies the record at once, without the stamp test of the poll and regardless of
// ignore_bid_ask_push_.
void MarketPositionMode::UpdateSymbolProfitLossBidAsk(const tagSYMBOL_PROFITLOSS_BIDASK_RSP* record) {
  if (record == nullptr) return;
  CCSAutoLock hold(&lock_);
  if (released_) return;
  HandleSymbolProfitLossBidAsk(boost::shared_ptr<SymbolBidAskPrice>(new SymbolBidAskPrice(record)), true);
}

// Decides whether the poll uses a cached record. With 100 stored, stamps 90 and 100 are refused
// and 101 is taken. While forced_ is set any stamp is taken, even an older one, and becomes the
// stored value. The caller holds lock_, which guards time_stamps_ and force_start_.
bool MarketPositionMode::TakeStamp(const std::string& symbol, std::int64_t stamp) {
  auto found = time_stamps_.find(symbol);
  if (found == time_stamps_.end()) {
    // A symbol's first record is taken whatever its stamp, and without a look at the force window.
    time_stamps_.emplace(symbol, stamp);
    return true;
  }
  const bool forced = forced_.load();
  if (!forced && stamp <= found->second) return false;
  found->second = stamp;
  // The window closes on the first known symbol handled after it has run out; that record is still
  // accepted.
  if (forced && (base::TimeTicks::Now() - force_start_).InMilliseconds() > kForceWindowMilliseconds)
    forced_.store(false);
  return true;
}

// Goes through the watch list once, applies the cached prices that are new and then reports the
// totals a single time.
void MarketPositionMode::HandleBidAskUpdate_Symbol(bool fair) {
  if (IsClosing()) return;
  CCSAutoLock hold(&lock_);
  if (released_) return;
  bool applied = false;
  for (const _RegSymbolInfo& entry : watch_list_) {
    // Leaves the loop but still reports the totals of what was applied, whereas closing returns
    // without any report.
    if (stopped_.load()) break;
    if (IsClosing()) return;
    const std::string symbol(entry.Symbol, strnlen(entry.Symbol, sizeof(entry.Symbol)));
    if (symbol.empty()) continue;
    boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP> record;
    CSymbolProfitLossBidAsk::GetInstance()->GetProfitLossBidAskPtr(symbol, record);
    // The cache gave no price for this symbol; its stamp stays as it was.
    if (!record) continue;
    if (IsClosing()) return;
    if (!TakeStamp(symbol, StampOf(*record))) continue;
    boost::shared_ptr<SymbolBidAskPrice> price(new SymbolBidAskPrice(record.get()));
    if (IsClosing()) return;
    HandleSymbolProfitLossBidAsk(price, false);
    applied = true;
  }
  if (applied && !IsClosing()) TriggerCalTotalPL_For_AccountBalancePane(fair);
}

void MarketPositionMode::TriggerCalTotalPL_For_AccountBalancePane(bool fair) {
  if (!profit_loss_handler_) return;
  double floating = 0, second = 0;
  // Either flag selects fair prices, so a poll can ask for them while fair_price_ is off.
  Totals(fair_price_.load() || fair, &floating, &second);
  profit_loss_handler_(floating, second);
}

void MarketPositionMode::HandleBidAskUpdate_Symbol_ForceUpdate() {
  CCSAutoLock hold(&lock_);
  // Set under the lock together with the start time, so TakeStamp cannot pair the flag with an old
  // start. A repeated call restarts the window.
  forced_.exchange(true);
  force_start_ = base::TimeTicks::Now();
}

void MarketPositionMode::HandleBidAskUpdate_StartSymbol() {
  stopped_.exchange(false);
  CCSAutoLock hold(&lock_);
  // Without stored stamps the next poll takes every cached price once more.
  time_stamps_.clear();
}

void MarketPositionMode::HandleBidAskUpdate_StopSymbol() {
  // Set before the lock is requested: a running poll holds lock_ and sees the flag at its next
  // symbol, which shortens the wait here.
  stopped_.exchange(true);
  CCSAutoLock hold(&lock_);
  time_stamps_.clear();
}
