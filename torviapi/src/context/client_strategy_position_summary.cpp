#include "torviapi/context/client_strategy_position_summary.h"

#include <algorithm>

#include <boost/format.hpp>
#include <boost/make_shared.hpp>

#include "torviapi/context/client_strategy_position.h"

void ClientStrategyPositionSummary::AmountStrategy(const boost::shared_ptr<const ClientStrategyPosition>& position) {
  profit_loss_ += position->profit_loss();
  previous_profit_loss_ += position->previous_profit_loss();
  npl_ += position->npl();
  delta_eqvt_ += position->delta_eqvt();
  theta_eqvt_ += position->theta_eqvt();
  gamma_eqvt_ += position->gamma_eqvt();
  vega_eqvt_ += position->vega_eqvt();
}

std::string ClientStrategyPositionSummary::Text(double total) { return (boost::format("%0.5f") % total).str(); }

void ClientStrategyPositionSummaryList::SummaryStrategy(
    const boost::shared_ptr<const ClientStrategyPosition>& position) {
  auto found = std::find_if(contain_.begin(), contain_.end(),
                            [&](const Summary& summary) { return summary->strategy() == position->strategy(); });
  if (found == contain_.end()) {
    contain_.push_back(boost::make_shared<ClientStrategyPositionSummary>(position->strategy()));
    found = contain_.end() - 1;
  }
  (*found)->AmountStrategy(position);
}

void ClientStrategyPositionSummaryList::SortStrategy() {
  std::sort(contain_.begin(), contain_.end(),
            [](const Summary& a, const Summary& b) { return a->strategy() < b->strategy(); });
}

void ClientStrategyPositionSummaryList::GetContain(
    std::vector<boost::shared_ptr<const ClientStrategyPositionSummary>>* contain) const {
  contain->assign(contain_.begin(), contain_.end());
}
