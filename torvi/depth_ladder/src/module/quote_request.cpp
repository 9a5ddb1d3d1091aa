/*
 * Fills one quote request from the signed-on user, the symbol and the quantity, and sends it with
 * a callback that discards the reply.
 */
#include "module/quote_request.h"

#include <cstring>

#include "common_api/comm_data.h"
#include "torviapi/api_handles.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace depth_ladder {

namespace {

void IgnoreQuoteReply(const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) {}

}  // namespace

void SendQuoteRequest(void* visitor, const std::string& symbol, int qty) {
  auto request = CAPI_client_symbol_quoterequestField::CreateInstance();
  ClientSymbolQuoteRequestField& record = request->GetData();
  // Zeroing the record and then copying at most size minus one characters keeps each text
  // terminated; a longer one is cut off.
  std::memset(static_cast<void*>(&record), 0, sizeof(record));
  std::strncpy(record.RequestBy, CCommData::GetInstance()->GetUserLogin().AccountID, sizeof(record.RequestBy) - 1);
  record.From = 0;
  std::strncpy(record.Symbol, symbol.c_str(), sizeof(record.Symbol) - 1);
  record.Qty = qty;
  if (const auto details = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str())) {
    std::strncpy(record.Exchange, details->Exchange, sizeof(record.Exchange) - 1);
  }
  request->m_pVistor = visitor;
  request->m_fnCallback = &IgnoreQuoteReply;
  request->Request();
}

}  // namespace depth_ladder
