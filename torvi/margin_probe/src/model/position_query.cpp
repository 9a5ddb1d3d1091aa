// The model's open positions: one CLIENT_POSITION_QUERYVALUE for each margin account type of
// the market, every answer's rows given their symbols' price decimals before the collection
// so far reaches the UI thread.
#include <atomic>
#include <cstring>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/bind.h"
#include "base/logging.h"
#include "common_api/comm_data.h"
#include "margin_probe/preview_margin_mode.h"
#include "model/preview_margin_mode_state.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using margin_probe::Narrow;

namespace {

using Query = boost::shared_ptr<CPreviewMarginMode::PositionQuery>;
using Row = boost::shared_ptr<CPositionQueryValue>;
// One pass over the rows' look-ups: the last look-up, or the deadline for those that never
// come, hands the rows on, once.
class Countdown {
 public:
  Countdown(int count, boost::function<void()> completion) : left_(count), completion_(std::move(completion)) {}
  void CountOne() {
    if (left_.fetch_sub(1) == 1) Finish();
  }
  void Finish() {
    if (!done_.exchange(true)) completion_();
  }
  static void OnDeadline(boost::shared_ptr<Countdown> countdown) { countdown->Finish(); }

 private:
  std::atomic<int> left_;
  std::atomic<bool> done_{false};
  boost::function<void()> completion_;
};

bool OnPositionSymbolDetail(Query query, Row row, boost::shared_ptr<Countdown> countdown, void* detail) {
  if (detail != nullptr) {
    std::lock_guard<std::mutex> hold(query->lock);
    row->SetDecimals(static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(detail)->DecInPremium);
  }
  countdown->CountOne();
  return detail != nullptr;
}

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
    const auto* reply = answered ? dynamic_cast<const client_position_queryvalue_rsp*>(answered->m_pAPIStruct) : nullptr;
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
  std::vector<Row> rows;
  {
    std::lock_guard<std::mutex> hold(query->lock);
    for (const Row& row : query->values) {
      if (!row->GetSymbol().IsEmpty()) rows.push_back(row);
    }
  }
  const boost::function<void()> completion = [query] { DeliverPositions(query); };
  if (rows.empty()) {
    completion();
    return;
  }
  // Every look-up counts down, a symbol the cache will not look up and a null detail too;
  // details that never come are given up at the deadline.
  auto countdown = boost::make_shared<Countdown>(static_cast<int>(rows.size()), completion);
  TorviProcessThread::PostDelayedTask(TorviProcessThread::API, FROM_HERE, base::Bind(&Countdown::OnDeadline, countdown),
                                      kSymbolDetailDeadline);
  for (const Row& row : rows) {
    const bool asked = CCommData::GetInstance()->GetSymbolDetailFinal(
        query->owner, Narrow(row->GetSymbol()), boost::bind(&OnPositionSymbolDetail, query, row, countdown, _1), true);
    if (!asked) countdown->CountOne();
  }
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
