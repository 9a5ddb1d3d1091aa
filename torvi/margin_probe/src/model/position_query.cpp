// The model's open positions: one CLIENT_POSITION_QUERYVALUE for each margin account type of
// the market, every answer's rows given their symbols' price decimals before the collection
// so far reaches the UI thread.
#include <cstring>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_countdown.h"
#include "margin_probe/preview_margin_mode.h"
#include "model/preview_margin_mode_state.h"
#include "torviapi/api_handles.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

using margin_probe::Narrow;

namespace {

using Row = boost::shared_ptr<CPositionQueryValue>;

}  // namespace

void CPreviewMarginMode::ReqPositionQueryValue(const CString& account, MarketMarginAccountType market) {
  const int number = ++m_nPositionQuery;
  if (account.GetLength() > kMaxAccountLength) {
    LOG(WARNING) << "positions not asked for: the account ID is longer than " << kMaxAccountLength << " characters";
    return;
  }
  auto query = boost::make_shared<PositionQuery>();
  query->number = number;
  query->account = account;
  query->market = market;
  query->owner = this;
  query->life = m_pLife;
  query->runner = m_UiRunner;
  if (market == korvane_common::MARKET_HK_FUTURES) {
    for (int type : {0, 2, 3}) SendPositionQueryValue(query, type);
  } else if (market == korvane_common::MARKET_HK_STOCK_OPTIONS) {
    for (int type : {1, 4}) SendPositionQueryValue(query, type);
  }
}

void CPreviewMarginMode::SendPositionQueryValue(const boost::shared_ptr<PositionQuery>& query, int type) {
  auto handle = CAPI_client_position_queryvalue::CreateInstance();
  client_position_queryvalue_field& record = handle->GetData();
  std::strncpy(record.AccountID, Narrow(query->account).c_str(), sizeof(record.AccountID) - 1);
  record.MarginAccountType = type;
  handle->m_pVistor = this;
  handle->m_fnCallback = [query](const Handle& answered, Closure*) {
    // An error answer, or none, brings nothing; the other types' answers still come.
    const auto* reply =
        answered ? dynamic_cast<const client_position_queryvalue_rsp*>(answered->m_pAPIStruct) : nullptr;
    if (reply == nullptr) return;
    {
      std::lock_guard<std::mutex> hold(query->lock);
      query->values.SetValues(reply);
    }
    ReqPositionSymbolDetails(query);
  };
  if (m_Sender) m_Sender(handle);
}

void CPreviewMarginMode::ReqPositionSymbolDetails(const boost::shared_ptr<PositionQuery>& query) {
  // Every look-up counts down, a symbol the cache will not look up and a null detail too;
  // details that never come are given up at the deadline.
  std::vector<CSymbolDetailCountdown::LookUp> look_ups;
  {
    std::lock_guard<std::mutex> hold(query->lock);
    for (const Row& row : query->values) {
      if (row->GetSymbol().IsEmpty()) continue;
      look_ups.push_back({Narrow(row->GetSymbol()), [query, row](const CSymbolDetailCountdown::Detail& detail) {
                            std::lock_guard<std::mutex> hold(query->lock);
                            row->SetDecimals(detail.DecInPremium);
                          }});
    }
  }
  CSymbolDetailCountdown::Start(
      query->owner, look_ups, [query] { DeliverPositions(query); }, nullptr, kSymbolDetailDeadline);
}

void CPreviewMarginMode::DeliverPositions(const boost::shared_ptr<PositionQuery>& query) {
  Positions snapshot;
  {
    std::lock_guard<std::mutex> hold(query->lock);
    snapshot = query->values.Snapshot();
  }
  // The model is read only on the UI thread, and only while it lives.
  CPreviewMarginMode* model = query->owner;
  const boost::shared_ptr<Life> life = query->life;
  const Closure deliver = [model, life, query, snapshot] {
    if (!life->alive || query->number != model->m_nPositionQuery) return;
    if (model->m_fnPositionResult) model->m_fnPositionResult(query->account, query->market, snapshot);
  };
  if (query->runner) query->runner(deliver);
}
