// ClientStrategyPositionSummary: the totals of one strategy number over its positions —
// profit and loss, previous and net profit and loss, and the delta, theta, gamma and vega
// equivalents as the server sent them — with fixed five-decimal texts for display.
// ClientStrategyPositionSummaryList: one summary per strategy number, in ascending order
// once sorted.
//
// Value classes without a lock, built on one thread and only read once handed out.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_SUMMARY_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_SUMMARY_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class ClientStrategyPosition;

class ClientStrategyPositionSummary {
 public:
  explicit ClientStrategyPositionSummary(int strategy) : strategy_(strategy) {}

  int strategy() const { return strategy_; }
  // Adds the position's profit and loss figures and equivalents, nothing else.
  void AmountStrategy(const boost::shared_ptr<const ClientStrategyPosition>& position);

  // Each total as "%0.5f": fixed point, five decimals, '.' as the separator.
  std::string profit_loss() const { return Text(profit_loss_); }
  std::string previous_profit_loss() const { return Text(previous_profit_loss_); }
  std::string npl() const { return Text(npl_); }
  std::string delta_eqvt() const { return Text(delta_eqvt_); }
  std::string theta_eqvt() const { return Text(theta_eqvt_); }
  std::string gamma_eqvt() const { return Text(gamma_eqvt_); }
  std::string vega_eqvt() const { return Text(vega_eqvt_); }

 private:
  static std::string Text(double total);

  int strategy_;
  double profit_loss_ = 0;
  double previous_profit_loss_ = 0;
  double npl_ = 0;
  double delta_eqvt_ = 0;
  double theta_eqvt_ = 0;
  double gamma_eqvt_ = 0;
  double vega_eqvt_ = 0;
};

class ClientStrategyPositionSummaryList {
 public:
  using Summary = boost::shared_ptr<ClientStrategyPositionSummary>;

  // Adds the position to its strategy's summary, made at the end when there is none.
  void SummaryStrategy(const boost::shared_ptr<const ClientStrategyPosition>& position);
  // Ascending strategy numbers.
  void SortStrategy();
  // Replaces `*contain` with the summaries, in order.
  void GetContain(std::vector<boost::shared_ptr<const ClientStrategyPositionSummary>>* contain) const;

 private:
  std::vector<Summary> contain_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_SUMMARY_H_
