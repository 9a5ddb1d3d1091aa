// The contract size of an option symbol, which the advanced pane's option value is computed
// from: asked of the server for a cached option, stored by the reply on the API thread.
#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_pane_roles.h"
#include "texts/text_fields.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "torviapi/requests/symbol_setting_requests.h"
#include "win32/code_page.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

double CAdvOrderObj::ComputeOptionValue(double price, int quantity) const {
  return m_dContractSize.load() * price * quantity;
}

void CAdvOrderObj::RequestContractSize(const CString& symbol) {
  m_dContractSize.store(0);
  const std::string code = win32::WideToMultiByte(
      std::u16string_view(symbol.GetString(), static_cast<std::size_t>(symbol.GetLength())), CP_ACP);
  // A code longer than the field is no symbol of the cache.
  if (code.empty() || code.size() >= sizeof(symbol_request_contract_size_field::Symbol)) return;
  CCommData* data = CCommData::GetInstance();
  const auto detail = data->GetSymboldetailDB(code.c_str());
  if (!detail || CCommData::judgeFutureOrOption(detail->StatusFlag) != korvane_common::FUTURES_OPTIONS_OPTIONS) return;
  auto handle = CAPI_symbol_request_contract_size_field::CreateInstance();
  symbol_request_contract_size_field& request = handle->GetData();
  order_ticket::CopyNarrowField(request.Symbol, code);
  order_ticket::CopyNarrowField(request.Exchange, order_ticket::FieldText(detail->Exchange));
  order_ticket::CopyNarrowField(request.SymbolClass, order_ticket::FieldText(detail->Class));
  request.Action = 1;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAdvOrderObj::OnContractSizeRsp, this, _1, _2);
  handle->Request();
}

void CAdvOrderObj::OnContractSizeRsp(const Handle& handle, UiClosure* closure) {
  if (handle->m_pRspError == nullptr) {
    if (const auto* reply = dynamic_cast<const SymbolRequestContractSizeRsp*>(handle->m_pAPIStruct)) {
      m_dContractSize.store(reply->ContractSize);
    }
  }
  // An error stores nothing but still lets the pane show the value it now has.
  if (closure != nullptr) {
    *closure = [this] {
      if (auto* advanced = dynamic_cast<IAdvOrderPaneFill*>(GetLastDlg())) advanced->RefreshOptionValue();
    };
  }
}
