/*
 * Checks an answer in order of request type, error and item count, and touches the symbol cache
 * only once all three have passed.
 */
#include "dialogs/symbol_detail_reply.h"

#include "common_api/comm_data.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/requests/reference_list_requests.h"

namespace order_ticket {

std::optional<int> AddAnsweredSymbol(const boost::shared_ptr<CAPITrait>& handle, int* error) {
  *error = 0;
  auto* request = dynamic_cast<CAPI_exchange_symboldetails_list_field*>(handle.get());
  if (request == nullptr) return std::nullopt;
  if (const error_rsp* answer = request->m_pRspError) {
    *error = answer->ErrNo;
    return std::nullopt;
  }
  // The cast of a null structure gives null, so an answer without data leaves by the same test.
  const auto* detail = dynamic_cast<const SymbolCache::Record*>(request->m_pAPIStruct);
  if (detail == nullptr || detail->TotalItem <= 0) return std::nullopt;
  CCommData::GetInstance()->AddSymbol(detail);
  return detail->DecInPremium;
}

}  // namespace order_ticket
