/*
 * Holds the position summaries of one account and currency, sorted by symbol, and adds up their
 * figures. RebuildFromPush replaces the whole list from a push, and ApplyBidAsk then swaps in a
 * repriced copy of a single entry. The sort made by the first is what lets the second use a binary
 * search. The totals walk the list as it stands, and the same lock covers rebuilding, repricing
 * and adding up.
 */
#include "common_api/market_position_summary_list.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// A summary without symbol detail counts as no option, so the fair totals use its ordinary figure.
bool IsOption(const SymbolPositionSummary& summary) {
  return summary.GetSymbolDetail() && summary.GetSymbolDetail()->IsOption();
}

bool BySymbol(const boost::shared_ptr<SymbolPositionSummary>& a, const boost::shared_ptr<SymbolPositionSummary>& b) {
  return a->get_symbol() < b->get_symbol();
}

// Zeroes the field and copies at most size - 1 bytes, so it ends in a terminator: 10 characters in
// an 8-byte field leave 7.
void CopyField(char* field, std::size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

MarketPositionSummaryList::MarketPositionSummaryList(boost::shared_ptr<SymbolDetailProvider> provider,
                                                     korvane_common::MarginAccountTypeType type, std::string currency)
    : provider_(std::move(provider)), account_type_(type), currency_(std::move(currency)) {}

void MarketPositionSummaryList::RebuildFromPush(const tagCLIENT_MARGINPOSITION_PUSH_RSP* push, SummaryList* summaries,
                                                std::vector<_RegSymbolInfo>* symbols) {
  CCSAutoLock hold(&lock_);
  // A null push keeps the present list, whereas one without summaries empties it.
  if (push == nullptr) return;
  summaries_.clear();
  if (push->SummaryCount <= 0 || push->Summaries == nullptr) return;
  // Built apart from summaries_ with new objects, so summaries handed out earlier are not altered.
  SummaryList built;
  for (int i = 0; i < push->SummaryCount; ++i) {
    const auto& item = push->Summaries[i];
    boost::shared_ptr<SymbolPositionSummary> summary(new SymbolPositionSummary());
    summary->SetSymbolDetail(
        provider_->GetSymbolDetail(std::string(item.Symbol, strnlen(item.Symbol, sizeof(item.Symbol)))));
    summary->SetInputCurrency(currency_);
    summary->SetAccountType(account_type_);
    summary->SetSummaryData(&item);
    built.push_back(summary);
  }
  // The first summary of each symbol, in push order.
  std::unordered_map<std::string, SymbolPositionSummary*> owners;
  // emplace ignores a symbol it already has. The bare pointers stay good because built owns the
  // objects, and the sort below moves only the shared pointers.
  for (const auto& summary : built) owners.emplace(summary->get_symbol(), summary.get());
  for (int i = 0; push->Positions != nullptr && i < push->PositionCount; ++i) {
    const auto& item = push->Positions[i];
    auto owner = owners.find(std::string(item.Symbol, strnlen(item.Symbol, sizeof(item.Symbol))));
    // A position whose symbol has no summary in this push is left out.
    if (owner != owners.end()) owner->second->AddPositionDetail(&item);
  }
  // Runs after the position loop, so each summary has its details by then.
  for (const auto& summary : built) summary->CalcSettleProfilLoss();
  // ApplyBidAsk depends on this order. Stability keeps equal symbols in push order, so its search
  // finds the same summary that received the position details.
  std::stable_sort(built.begin(), built.end(), BySymbol);
  // Both outputs are optional and appended to, not cleared.
  if (symbols != nullptr) {
    for (const auto& summary : built) {
      _RegSymbolInfo info;
      CopyField(info.Symbol, sizeof(info.Symbol), summary->get_symbol());
      CopyField(info.Exchange, sizeof(info.Exchange), summary->get_exchange());
      symbols->push_back(info);
    }
  }
  if (summaries != nullptr) summaries->insert(summaries->end(), built.begin(), built.end());
  // Moved last, since both outputs are filled from built.
  summaries_ = std::move(built);
}

// Returns the repriced summary, or null for a null price or a symbol not in the list. With A, B,
// B, C and a price for B, just the first B changes.
boost::shared_ptr<const SymbolPositionSummary> MarketPositionSummaryList::ApplyBidAsk(
    const boost::shared_ptr<SymbolBidAskPrice>& price) {
  if (!price) return nullptr;
  CCSAutoLock hold(&lock_);
  // The list is sorted by symbol: the first summary of the symbol.
  auto found =
      std::lower_bound(summaries_.begin(), summaries_.end(), price->symbol,
                       [](const auto& summary, const std::string& symbol) { return summary->get_symbol() < symbol; });
  if (found == summaries_.end() || (*found)->get_symbol() != price->symbol) return nullptr;
  // Changes go into a clone, because callers still hold pointers to the old summary and may be
  // reading it. The symbol is the same, so the sort order holds.
  boost::shared_ptr<SymbolPositionSummary> clone = (*found)->Clone();
  clone->SetProfitlossBidAsk(price);
  // Taken from the old entry, whose market price is the one before this update.
  clone->SetPreviousQuoteBoard((*found)->get_market_price());
  *found = clone;
  return clone;
}

// Sums one figure over the list under the lock; an empty list gives 0.0.
template <class Figure>
double MarketPositionSummaryList::Total(Figure figure) {
  CCSAutoLock hold(&lock_);
  double total = 0.0;
  for (const auto& summary : summaries_) total += figure(*summary);
  return total;
}

double MarketPositionSummaryList::TotalFloatingProfitLoss() {
  return Total([](const SymbolPositionSummary& s) { return s.get_floating_profit_loss(); });
}

// Fair prices replace the figure of options only. An option at 5, or 7 by fair price, and a future
// at 3 total 8 in the plain version and 10 here.
double MarketPositionSummaryList::TotalFloatingProfitLossFairPrice() {
  return Total([](const SymbolPositionSummary& s) {
    return IsOption(s) ? s.get_floating_profit_loss_for_fair_price() : s.get_floating_profit_loss();
  });
}

double MarketPositionSummaryList::TotalTodayProfitLoss() {
  return Total([](const SymbolPositionSummary& s) { return s.get_today_profit_loss(); });
}

double MarketPositionSummaryList::TotalTodayProfitLossFairPrice() {
  return Total([](const SymbolPositionSummary& s) {
    return IsOption(s) ? s.get_today_profit_loss_for_fair_price() : s.get_today_profit_loss();
  });
}

double MarketPositionSummaryList::TotalOptionsValue() {
  return Total([](const SymbolPositionSummary& s) { return s.get_options_value(); });
}
