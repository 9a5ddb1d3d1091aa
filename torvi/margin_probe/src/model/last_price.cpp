// The model's last prices: one CLIENT_SYMBOL_QUERYPRICE to the data feed for each order with
// a confirmed symbol.
#include <cfloat>
#include <cstring>

#include "base/logging.h"
#include "common_api/symbol_detail_database.h"
#include "margin_probe/preview_margin_mode.h"
#include "model/preview_margin_mode_state.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/df_records.h"
#include "torviapi/df_requests.h"

using margin_probe::Narrow;

// A null row or one without a valid symbol is skipped. Rows are not merged by symbol: two orders
// for one symbol send two queries, and each answer goes back with its own row.
void CPreviewMarginMode::ReqSymbolLastPrice(const Orders& rows) {
  for (const Order& row : rows) {
    if (row && row->IsValidSymbol()) SendSymbolQueryPrice(row);
  }
}

void CPreviewMarginMode::SendSymbolQueryPrice(const Order& row) {
  const std::string symbol = Narrow(row->GetSymbol());
  const std::string exchange = CSymbolDetailDataBase::GetInstance()->GetExchange(row->GetSymbol());
  tagCLIENT_SYMBOL_QUERYPRICE query;
  // The symbol must leave room for its terminating zero, since size() + 1 bytes are copied below.
  // An exchange of exactly kMaxExchangeLength characters passes, so the field has to hold one byte
  // more than that.
  if (symbol.size() >= sizeof(query.Symbol) || exchange.size() > static_cast<size_t>(kMaxExchangeLength)) {
    LOG(WARNING) << "last price not asked for: the symbol or its exchange is too long for the request";
    return;
  }
  std::memcpy(query.Symbol, symbol.c_str(), symbol.size() + 1);
  std::memcpy(query.Exchange, exchange.c_str(), exchange.size() + 1);
  query.QueryType = 0;
  auto handle = CAPI_client_symbol_queryprice_field::CreateInstance();
  handle->SetData(query);
  handle->m_pVistor = this;
  const boost::shared_ptr<Life> life = m_pLife;
  // The callback only reads the answer and fills the closure; the model's handler is touched when
  // the closure runs. Holding `life` by shared pointer lets that test work after the model is
  // deleted.
  handle->m_fnCallback = [this, life, row](const Handle& answered, Closure* closure) {
    const auto* reply =
        answered ? dynamic_cast<const tagCLIENT_SYMBOL_QUERYPRICE_RSP*>(answered->m_pAPIStruct) : nullptr;
    // DBL_MAX stands for no price here and is not passed on.
    if (reply == nullptr || reply->LastPrice == DBL_MAX || closure == nullptr) return;
    // strnlen stops at the field's end when the symbol fills it without a zero.
    const CString answered_symbol(static_cast<LPWSTR>(
        CA2W(std::string(reply->Symbol, strnlen(reply->Symbol, sizeof(reply->Symbol))).c_str(), CP_ACP)));
    const double price = reply->LastPrice;
    *closure = [this, life, row, answered_symbol, price] {
      if (life->alive && m_fnLastPrice) m_fnLastPrice(row, answered_symbol, price);
    };
  };
  if (m_Sender) m_Sender(handle);
}
