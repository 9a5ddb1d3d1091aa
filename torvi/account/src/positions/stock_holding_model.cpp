#include "account/positions/stock_holding_model.h"

#include <cstring>
#include <iterator>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/account_number_texts.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_class_keys.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/position_value_replies.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"

namespace {

CString QtyText(int quantity) { return CString(FormatQtyString(quantity, true).c_str()); }

// The holdings of the entries of a reply or a push, in their order.
template <class Entry>
boost::shared_ptr<CStockHoldingModel::Holdings> HoldingsOf(const Entry* entries, int count) {
  auto holdings = boost::make_shared<CStockHoldingModel::Holdings>();
  for (int i = 0; entries != nullptr && i < count; ++i) {
    const Entry& entry = entries[i];
    auto holding = boost::make_shared<StockHolding>();
    const std::string symbol_class(entry.SymbolClass, strnlen(entry.SymbolClass, sizeof(entry.SymbolClass)));
    // A class the cache lacks is listed under its own code, so that holdings of different
    // unknown classes stay apart.
    if (!CStockHoldingModel::FillStockOfClass(symbol_class, holding->StockCode, holding->StockName)) {
      holding->StockCode = account::WideOf(symbol_class);
    }
    holding->TotalQty = QtyText(entry.HoldShare);
    holding->CoveredQty = QtyText(entry.CoverShare);
    holding->RemainedQty = QtyText(entry.HoldShare > entry.CoverShare ? entry.HoldShare - entry.CoverShare : 0);
    holding->LedgerQty = QtyText(entry.LedgerShare);
    holding->OnHandQty = QtyText(entry.OnHandShare);
    holding->BorrowQty = QtyText(entry.BorrowShare);
    holdings->push_back(holding);
  }
  return holdings;
}

}  // namespace

CStockHoldingModel::CStockHoldingModel() : m_pGridMode(boost::make_shared<GridMode>(new CGridTaskAsynProcessStrategy)) {
  m_pGridMode->SetData(boost::make_shared<Rows>());
}

CStockHoldingModel::~CStockHoldingModel() {
  // The mode's queued GRID work refers to it: the mode goes on the GRID thread, after that
  // work.
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(boost::make_shared<CHPGridListBaseWorkTask>(
      nullptr, [mode = std::move(m_pGridMode)]() mutable { mode.reset(); }));
}

bool CStockHoldingModel::FillStockOfClass(const std::string& symbol_class, CString& code, CString& name) {
  const auto* item = CCommData::GetInstance()->GetSymbolClass(tagSymbolClassKey{1, 2, symbol_class});
  if (item == nullptr) return false;
  code = account::WideOf(item->SymbolNo);
  int length = 0;
  while (length < static_cast<int>(std::size(item->EDesc)) && item->EDesc[length] != 0) ++length;
  name = CString(item->EDesc, length);
  return true;
}

void CStockHoldingModel::API_client_stockholding_queryvalue_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                                boost::function<void()>* closure) {
  if (!handle || !account::IsHandle<CAPI_client_stockholding_queryvalue_field>(handle)) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagCLIENT_STOCKHOLDING_QUERYVALUE_RSP>(handle);
  if (reply == nullptr || closure == nullptr) return;
  *closure = boost::bind(&CStockHoldingModel::UpdateStockHoldingList, this, HoldingsOf(reply->Items, reply->TotalItem));
}

void CStockHoldingModel::OnRtn_client_stockholding_push(const boost::shared_ptr<BasePushRespond>& push,
                                                        boost::function<void()>* closure) {
  if (closure == nullptr) return;
  const auto* record = dynamic_cast<const client_stockholding_push_rsp*>(push.get());
  auto holdings =
      record != nullptr ? HoldingsOf(record->Summaries, record->SummaryCount) : boost::make_shared<Holdings>();
  *closure = boost::bind(&CStockHoldingModel::UpdateStockHoldingList, this, holdings);
}

void CStockHoldingModel::UpdateStockHoldingList(boost::shared_ptr<Holdings> holdings) {
  m_vecHoldings.clear();
  m_mapByCode.clear();
  for (const auto& holding : *holdings) {
    if (m_mapByCode.emplace(holding->StockCode, holding).second) m_vecHoldings.push_back(holding);
  }
  if (!m_fnUpdated) return;
  auto rows = boost::make_shared<Rows>();
  MakeGridItems(*rows);
  m_pGridMode->SetData(rows);
  m_fnUpdated(-1, true);
}

void CStockHoldingModel::Clear() {
  m_vecHoldings.clear();
  m_mapByCode.clear();
  m_pGridMode->SetData(boost::make_shared<Rows>());
}

void CStockHoldingModel::MakeGridItems(Rows& rows) const {
  for (const auto& holding : m_vecHoldings) rows.push_back(boost::make_shared<const StockHoldingItem>(*holding));
}
