// ClientStrategyPositionModel: an account's strategy positions and their summaries, and the
// changes of a position's strategy (update) or its split over several strategies.
//
// Context thread only. A position request sends CLIENT_STRATEGYPOSITION_QUERYVALUE, keeps
// the answered list for the account, asks the symbol details of its symbols and answers
// the list once they are attached; the caller gets the list again after each strategy
// update of that account. An account has one position caller at a time, and a session is
// the position caller of one account: a second position request is refused and never
// answered; a caller refreshes by disconnecting and asking again. A summary caller is
// answered when it registers (if the list is kept) and with every later position answer
// for the account. Updates and splits address a position of the kept list by its key and
// answer 0, or the server's error number. Requests the model refuses are logged and never
// answered.
//
// The model's own session per position account guards everything it asks for that
// account: the account's disconnect drops whatever is still on its way.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_MODEL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_MODEL_H_

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/base_model.h"
#include "torviapi/context/client_strategy_position_list.h"
#include "torviapi/context/request_result_reply.h"

class SymbolDetailReplyResult;

class ClientStrategyPositionModel : public BaseModel {
 public:
  struct StrategyKey {
    std::string order_no;
    std::string trade_no;
    std::string skey;
  };
  using ListReply = RequestResultReply<boost::shared_ptr<const ClientStrategyPositionList>>;
  using SummaryReply = RequestResultReply<boost::shared_ptr<const ClientStrategyPositionSummaryList>>;
  using IntReply = RequestResultReply<int>;

  void RequestClientStrategyPosition(const std::string& account_id, int context_api_session_id,
                                     const tracked_objects::Location& location, const scoped_refptr<ListReply>& reply);
  void RequestClientStrategyPositionSummary(const std::string& account_id, int context_api_session_id,
                                            const tracked_objects::Location& location,
                                            const scoped_refptr<SummaryReply>& reply);
  void RequestClientStrategyUpdate(const StrategyKey& key, int strategy, int context_api_session_id,
                                   const tracked_objects::Location& location, const scoped_refptr<IntReply>& reply);
  // `splits` are (quantity, strategy number) pairs, sent as rows in this order.
  void RequestClientStrategySplit(const StrategyKey& key, const std::vector<std::pair<int, int>>& splits,
                                  int context_api_session_id, const tracked_objects::Location& location,
                                  const scoped_refptr<IntReply>& reply);
  void OnSessionDisconnected(int context_api_session_id) override;

 private:
  void HandleClientStrategyPositionQuery(const boost::shared_ptr<CAPITrait>& handle, int context_api_session_id);
  void HandleSymbolDetailReply(int context_api_session_id, boost::shared_ptr<const SymbolDetailReplyResult> result);
  // Sends an update or a split under the account's inner session.
  void SendStrategyRequest(const boost::shared_ptr<CAPITrait>& handle, const std::string& account_id,
                           const scoped_refptr<IntReply>& reply);
  void HandleStrategyRequestReply(const boost::shared_ptr<CAPITrait>& handle, const scoped_refptr<IntReply>& reply);
  // The caller's account and its kept list; null (logged) when the session asked for no
  // positions or the list is not there yet.
  const std::string* FindCallersList(int context_api_session_id, boost::shared_ptr<ClientStrategyPositionList>** list);
  base::WeakPtr<ContextAPISession> InnerSession(const std::string& account_id);

  std::map<std::string, boost::shared_ptr<ClientStrategyPositionList>> account_to_position_list_;
  std::map<std::string, scoped_refptr<ListReply>> account_to_reply_;
  std::map<std::string, boost::shared_ptr<ContextAPISession>> account_id_to_inner_session_id;
  std::map<int, std::string> session_id_to_account_id_;
  std::map<std::string, scoped_refptr<SummaryReply>> account_to_summary_reply_;
  std::map<int, std::string> summary_session_id_to_account_id_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CLIENT_STRATEGY_POSITION_MODEL_H_
