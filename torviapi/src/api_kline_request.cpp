/*
 * Fills a K-line query and sends it through the kline API. Request must set every field before it
 * calls CAPITrait::Request, because DoRequest reads request_ later, when the queued task is run.
 */
#include "torviapi/api_kline_request.h"

#include <algorithm>
#include <cstring>

#include "torviapi/context_api_delegate.h"
#include "torviapi/kline_api.h"

boost::shared_ptr<CAPIKLineRequest> CAPIKLineRequest::CreateInstance() {
  return boost::shared_ptr<CAPIKLineRequest>(new CAPIKLineRequest());
}

CAPIKLineRequest::~CAPIKLineRequest() = default;

void CAPIKLineRequest::Request(const std::string& symbol, _RVK_KLineType type, std::uint32_t from, std::uint32_t to) {
  // One byte is kept back, so the zeroed array stays null-terminated; a longer symbol is cut.
  const size_t length = std::min({std::strlen(symbol.c_str()), sizeof(request_.Symbol) - 1});
  std::memset(request_.Symbol, 0, sizeof(request_.Symbol));
  std::memcpy(request_.Symbol, symbol.data(), length);
  request_.KType = type;
  request_.BeginTradeDate = from;
  request_.EndTradeDate = to;
  CAPITrait::Request();
}

int CAPIKLineRequest::DoRequest() {
  CTorviKLineApi* api = ContextAPIDelegate::s_ptr->GetKChartAPI();
  // Without an API the negative result keeps TaskRequest from registering the handle.
  return api ? api->QueryKLineData(&request_) : -1;
}
