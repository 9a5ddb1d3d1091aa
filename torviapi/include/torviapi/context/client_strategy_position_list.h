// ClientStrategyPositionList: one account's strategy positions in reply order, found by
// their key (order number, trade number, position key), with their strategy numbers and
// symbol details changed and their totals summed per strategy.
//
// A value class without a lock, built and changed on the context thread by the strategy
// position model. Every change replaces the position it touches by a changed clone, so a
// list handed out as a Clone (boost::shared_ptr<const ...>) never changes.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_LIST_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_LIST_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/client_strategy_position.h"
#include "torviapi/context/client_strategy_position_summary.h"

class SymbolDetailReplyResult;

class ClientStrategyPositionList {
 public:
  using Position = boost::shared_ptr<const ClientStrategyPosition>;

  ClientStrategyPositionList() = default;
  // One position per item of the reply (its TotalItem), in item order.
  explicit ClientStrategyPositionList(const tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP* reply);

  // Shares the positions.
  boost::shared_ptr<const ClientStrategyPositionList> Clone() const {
    return boost::shared_ptr<const ClientStrategyPositionList>(new ClientStrategyPositionList(*this));
  }
  // Replaces `*contain` with the positions, in order.
  void GetContain(std::vector<Position>* contain) const;
  // The first position whose three keys equal the texts exactly; null when none does.
  Position FindStrategy(const std::string& order_no, const std::string& trade_no, const std::string& skey) const;
  // Gives the first position of the key the strategy number; false when none has the key.
  bool UpdateStrategy(const std::string& order_no, const std::string& trade_no, const std::string& skey, int strategy);
  // Gives every position the detail of its symbol (a default one when the result has none).
  void UpdateSymbolDetail(const boost::shared_ptr<const SymbolDetailReplyResult>& result);
  // One summary per strategy number, ascending.
  boost::shared_ptr<const ClientStrategyPositionSummaryList> GetSummary() const;

 private:
  static bool FindStrategyHelper(const std::string& order_no, const std::string& trade_no, const std::string& skey,
                                 const Position& position);
  std::vector<Position>::const_iterator Find(const std::string& order_no, const std::string& trade_no,
                                             const std::string& skey) const;

  std::vector<Position> contain_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_LIST_H_
