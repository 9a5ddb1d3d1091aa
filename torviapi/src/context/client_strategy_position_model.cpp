#include "torviapi/context/client_strategy_position_model.h"

#include <cstdlib>
#include <cstring>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/bind.h"
#include "base/logging.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_helpers.h"
#include "torviapi/context/context_api.h"
#include "torviapi/context/symbol_detail_reply_result.h"
#include "torviapi/error_rsp.h"

namespace {

// The fields an update and a split both take from the position.
template <class Record>
void FillFromPosition(Record& record, const std::string& account_id, const ClientStrategyPosition& position,
                      int strategy) {
  SafeStrCopy(record.AccountID, sizeof(record.AccountID), account_id.c_str());
  SafeStrCopy(record.OrderNo, sizeof(record.OrderNo), position.order_no().c_str());
  SafeStrCopy(record.TradeNo, sizeof(record.TradeNo), position.trade_no().c_str());
  SafeStrCopy(record.Symbol, sizeof(record.Symbol), position.symbol().c_str());
  SafeStrCopy(record.SKey, sizeof(record.SKey), position.skey().c_str());
  SafeStrCopy(record.Exchange, sizeof(record.Exchange), position.symbol_detail()->exchange().c_str());
  record.BuySell = position.buy_or_sell();
  record.Strategy = strategy;
}

}  // namespace

base::WeakPtr<ContextAPISession> ClientStrategyPositionModel::InnerSession(const std::string& account_id) {
  auto found = account_id_to_inner_session_id.find(account_id);
  return found == account_id_to_inner_session_id.end() ? base::WeakPtr<ContextAPISession>()
                                                       : found->second->AsWeakPtr();
}

void ClientStrategyPositionModel::RequestClientStrategyPosition(const std::string& account_id,
                                                                int context_api_session_id,
                                                                const tracked_objects::Location&,
                                                                const scoped_refptr<ListReply>& reply) {
  if (account_to_reply_.count(account_id) || session_id_to_account_id_.count(context_api_session_id)) {
    LOG(ERROR) << "DCHECK(account_to_reply_.find(account_id) == account_to_reply_.end() && "
                  "session_id_to_account_id_.find(context_api_session_id) == "
                  "session_id_to_account_id_.end()); fail!";
    return;
  }
  auto handle = CAPI_client_strategyposition_queryvalue::CreateInstance();
  client_strategyposition_queryvalue_field& record = handle->GetData();
  // A cut id would ask for another account's positions.
  if (account_id.size() >= sizeof(record.AccountID)) {
    LOG(ERROR) << "Account id too long to ask for strategy positions: " << account_id;
    return;
  }
  account_to_reply_[account_id] = reply;
  session_id_to_account_id_[context_api_session_id] = account_id;
  account_id_to_inner_session_id[account_id] = boost::make_shared<ContextAPISession>();
  SafeStrCopy(record.AccountID, sizeof(record.AccountID), account_id.c_str());
  SafeStrCopy(record.Exchange, sizeof(record.Exchange), "NHK");
  SendRequest(handle,
              boost::bind(&ClientStrategyPositionModel::HandleClientStrategyPositionQuery, this,
                          boost::placeholders::_1, context_api_session_id),
              InnerSession(account_id));
}

void ClientStrategyPositionModel::HandleClientStrategyPositionQuery(const boost::shared_ptr<CAPITrait>& handle,
                                                                    int context_api_session_id) {
  const auto* answer = dynamic_cast<const tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP*>(handle->m_pAPIStruct);
  if (!answer) return;
  auto session = session_id_to_account_id_.find(context_api_session_id);
  if (session == session_id_to_account_id_.end()) return;
  const std::string account_id = session->second;
  if (!account_to_reply_.count(account_id) || account_to_position_list_.count(account_id)) {
    LOG(ERROR) << "Can't find account";
    return;
  }
  auto list = boost::make_shared<ClientStrategyPositionList>(answer);
  account_to_position_list_[account_id] = list;
  auto summary = account_to_summary_reply_.find(account_id);
  if (summary != account_to_summary_reply_.end()) summary->second->Run(list->GetSummary());

  // Only adjacent repeats are left out.
  std::vector<std::string> symbols;
  for (int index = 0; answer->Items && index < answer->TotalItem; ++index) {
    const char* field = answer->Items[index].Symbol;
    std::string symbol(field, strnlen(field, sizeof(answer->Items[index].Symbol)));
    if (symbols.empty() || symbols.back() != symbol) symbols.push_back(std::move(symbol));
  }
  ContextAPI::Get()->RequestSymbolDetails(
      symbols, InnerSession(account_id),
      tracked_objects::Location("ClientStrategyPositionModel::HandleClientStrategyPositionQuery", __FILE__, __LINE__),
      base::Bind(&ClientStrategyPositionModel::HandleSymbolDetailReply, base::Unretained(this),
                 context_api_session_id));
}

void ClientStrategyPositionModel::HandleSymbolDetailReply(int context_api_session_id,
                                                          boost::shared_ptr<const SymbolDetailReplyResult> result) {
  auto session = session_id_to_account_id_.find(context_api_session_id);
  if (session == session_id_to_account_id_.end()) return;
  const std::string& account_id = session->second;
  auto reply = account_to_reply_.find(account_id);
  auto list = account_to_position_list_.find(account_id);
  if (reply == account_to_reply_.end() || list == account_to_position_list_.end() || !list->second) {
    LOG(ERROR) << "Can't find reply of account";
    return;
  }
  list->second->UpdateSymbolDetail(result);
  reply->second->Run(list->second->Clone());
}

void ClientStrategyPositionModel::RequestClientStrategyPositionSummary(const std::string& account_id,
                                                                       int context_api_session_id,
                                                                       const tracked_objects::Location&,
                                                                       const scoped_refptr<SummaryReply>& reply) {
  if (summary_session_id_to_account_id_.count(context_api_session_id) || account_to_summary_reply_.count(account_id)) {
    LOG(ERROR) << "ERROR";
    return;
  }
  account_to_summary_reply_[account_id] = reply;
  summary_session_id_to_account_id_[context_api_session_id] = account_id;
  auto list = account_to_position_list_.find(account_id);
  if (list != account_to_position_list_.end() && list->second) reply->Run(list->second->GetSummary());
}

const std::string* ClientStrategyPositionModel::FindCallersList(int context_api_session_id,
                                                                boost::shared_ptr<ClientStrategyPositionList>** list) {
  auto session = session_id_to_account_id_.find(context_api_session_id);
  if (session == session_id_to_account_id_.end()) {
    LOG(ERROR) << "Invalid Context API SessionID";
    return nullptr;
  }
  auto kept = account_to_position_list_.find(session->second);
  if (kept == account_to_position_list_.end() || !kept->second || !account_to_reply_.count(session->second)) {
    LOG(ERROR) << "Can't find the strategy of account id";
    return nullptr;
  }
  *list = &kept->second;
  return &session->second;
}

void ClientStrategyPositionModel::RequestClientStrategyUpdate(const StrategyKey& key, int strategy,
                                                              int context_api_session_id,
                                                              const tracked_objects::Location&,
                                                              const scoped_refptr<IntReply>& reply) {
  boost::shared_ptr<ClientStrategyPositionList>* list = nullptr;
  const std::string* account_id = FindCallersList(context_api_session_id, &list);
  if (!account_id) return;
  auto position = (*list)->FindStrategy(key.order_no, key.trade_no, key.skey);
  if (!position) return;
  if (position->strategy() == strategy) {
    LOG(ERROR) << "Can't change to same strategy";
    return;
  }
  auto handle = CAPI_client_strategy_requestupdate::CreateInstance();
  FillFromPosition(handle->GetData(), *account_id, *position, strategy);
  SendStrategyRequest(handle, *account_id, reply);
  // The position caller sees the new number at once, whatever the server says later.
  (*list)->UpdateStrategy(key.order_no, key.trade_no, key.skey, strategy);
  account_to_reply_[*account_id]->Run((*list)->Clone());
}

void ClientStrategyPositionModel::RequestClientStrategySplit(const StrategyKey& key,
                                                             const std::vector<std::pair<int, int>>& splits,
                                                             int context_api_session_id,
                                                             const tracked_objects::Location&,
                                                             const scoped_refptr<IntReply>& reply) {
  boost::shared_ptr<ClientStrategyPositionList>* list = nullptr;
  const std::string* account_id = FindCallersList(context_api_session_id, &list);
  if (!account_id) return;
  auto position = (*list)->FindStrategy(key.order_no, key.trade_no, key.skey);
  if (!position) {
    LOG(ERROR) << "Error";
    return;
  }
  auto handle = CAPI_client_strategy_requestsplit::CreateInstance();
  client_strategy_requestsplit_field& record = handle->GetData();
  FillFromPosition(record, *account_id, *position, position->strategy());
  // The handle owns the rows from here on and frees them with free().
  auto* rows = static_cast<client_strategy_requestsplit_row*>(
      std::calloc(splits.size(), sizeof(client_strategy_requestsplit_row)));
  if (!rows && !splits.empty()) {
    LOG(ERROR) << "No memory for " << splits.size() << " split rows";
    return;
  }
  for (size_t index = 0; index < splits.size(); ++index) {
    rows[index].SplitQty = splits[index].first;
    rows[index].SplitStrategy = splits[index].second;
  }
  record.RowCount = static_cast<int>(splits.size());
  record.Rows = rows;
  SendStrategyRequest(handle, *account_id, reply);
}

void ClientStrategyPositionModel::SendStrategyRequest(const boost::shared_ptr<CAPITrait>& handle,
                                                      const std::string& account_id,
                                                      const scoped_refptr<IntReply>& reply) {
  SendRequest(
      handle,
      boost::bind(&ClientStrategyPositionModel::HandleStrategyRequestReply, this, boost::placeholders::_1, reply),
      InnerSession(account_id));
}

void ClientStrategyPositionModel::HandleStrategyRequestReply(const boost::shared_ptr<CAPITrait>& handle,
                                                             const scoped_refptr<IntReply>& reply) {
  reply->Run(handle->m_pRspError ? handle->m_pRspError->ErrNo : 0);
}

void ClientStrategyPositionModel::OnSessionDisconnected(int context_api_session_id) {
  auto session = session_id_to_account_id_.find(context_api_session_id);
  if (session != session_id_to_account_id_.end()) {
    const std::string account_id = session->second;
    session_id_to_account_id_.erase(session);
    account_to_reply_.erase(account_id);
    // Dropping the inner session cuts off every answer still on its way for the account.
    account_id_to_inner_session_id.erase(account_id);
    account_to_position_list_.erase(account_id);
  }
  auto summary = summary_session_id_to_account_id_.find(context_api_session_id);
  if (summary != summary_session_id_to_account_id_.end()) {
    account_to_summary_reply_.erase(summary->second);
    summary_session_id_to_account_id_.erase(summary);
  }
}
