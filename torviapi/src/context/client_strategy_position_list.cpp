#include "torviapi/context/client_strategy_position_list.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "torviapi/context/symbol_detail_reply_result.h"

ClientStrategyPositionList::ClientStrategyPositionList(const tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP* reply) {
  if (!reply || !reply->Items) return;
  for (int index = 0; index < reply->TotalItem; ++index)
    contain_.push_back(boost::make_shared<const ClientStrategyPosition>(&reply->Items[index]));
}

void ClientStrategyPositionList::GetContain(std::vector<Position>* contain) const { *contain = contain_; }

bool ClientStrategyPositionList::FindStrategyHelper(const std::string& order_no, const std::string& trade_no,
                                                    const std::string& skey, const Position& position) {
  return position->order_no() == order_no && position->trade_no() == trade_no && position->skey() == skey;
}

std::vector<ClientStrategyPositionList::Position>::const_iterator ClientStrategyPositionList::Find(
    const std::string& order_no, const std::string& trade_no, const std::string& skey) const {
  return std::find_if(contain_.begin(), contain_.end(),
                      [&](const Position& position) { return FindStrategyHelper(order_no, trade_no, skey, position); });
}

ClientStrategyPositionList::Position ClientStrategyPositionList::FindStrategy(const std::string& order_no,
                                                                              const std::string& trade_no,
                                                                              const std::string& skey) const {
  auto found = Find(order_no, trade_no, skey);
  return found == contain_.end() ? Position() : *found;
}

bool ClientStrategyPositionList::UpdateStrategy(const std::string& order_no, const std::string& trade_no,
                                                const std::string& skey, int strategy) {
  auto found = Find(order_no, trade_no, skey);
  if (found == contain_.end()) return false;
  auto clone = (*found)->Clone();
  clone->strategy(strategy);
  contain_[found - contain_.begin()] = clone;
  return true;
}

void ClientStrategyPositionList::UpdateSymbolDetail(const boost::shared_ptr<const SymbolDetailReplyResult>& result) {
  for (Position& position : contain_) {
    auto clone = position->Clone();
    clone->UpdateSymbolDetail(result ? result->GetSymbolDetail(clone->symbol())
                                     : boost::make_shared<const SymbolDetail>());
    position = clone;
  }
}

boost::shared_ptr<const ClientStrategyPositionSummaryList> ClientStrategyPositionList::GetSummary() const {
  auto summary = boost::make_shared<ClientStrategyPositionSummaryList>();
  for (const Position& position : contain_) summary->SummaryStrategy(position);
  summary->SortStrategy();
  return summary;
}
