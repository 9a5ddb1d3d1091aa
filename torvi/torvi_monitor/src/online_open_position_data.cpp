#include "monitor/online_open_position_data.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/nested_position_replies.h"

namespace {

template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

COleDateTime ParsedDate(const std::string& text) {
  COleDateTime date;
  date.ParseDateTime(CString(CA2W(text.c_str(), CP_THREAD_ACP)), 0, LANG_USER_DEFAULT);
  return date;
}

CString DateText(const COleDateTime& date) {
  if (date.GetStatus() != COleDateTime::valid) return CString();
  return CConfigData::GetInstance()->GetDateStr(date);
}

// Fixed-point with the decimals, as long as the value needs ("%.*f"): written into a buffer
// that holds every ordinary price, with the digits printf gives (a sort of thousands of
// rows asks for too many to pay printf's cost), and printed into a string of the length it
// needs only for a larger value.
CString PriceText(double price, int decimals) {
  decimals = std::clamp(decimals, 0, 15);
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof(buffer), price, std::chars_format::fixed, decimals);
  // The digits, sign and point are ASCII: widened as they stand, with no code page.
  if (written.ec == std::errc()) return CString(std::u16string(buffer, written.ptr));
  const int length = std::snprintf(nullptr, 0, "%.*f", decimals, price);
  if (length < 0) return CString();
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, price);
  return CString(text.c_str());
}

}  // namespace

void COnlineOpenPositionItem::SetData(const tagCLIENT_ALLPOSITION_QUERYVALUE_RSP* reply, int index,
                                      const std::string& exchange) {
  if (reply == nullptr || reply->Items == nullptr || index < 0 || index >= reply->TotalItem) return;
  const auto& record = reply->Items[index];
  m_strClientCode = FieldText(record.AccountID);
  m_strClientName = FieldText(record.AccountName);
  m_strMarket = exchange;
  m_strCurrency = FieldText(record.Currency);
  m_strSymbol = FieldText(record.Symbol);
  m_OpenDate = ParsedDate(FieldText(record.TradeDate));
  m_nBuySell = record.BuySell;
  m_nQty = record.Qty;
  m_dTradePrice = record.Price;
  m_dCurrentPrice = record.QuoteBoard;
  m_dPL = record.FPL;
  m_ExpiryDate = ParsedDate(FieldText(record.ExpiryDate));
  m_strSymbolClass = FieldText(record.SymbolClass);
  m_nDecimals = record.DecInPremium;
  m_nFutures = record.Futures;
  m_nCall = record.CallOptions;
}

CString COnlineOpenPositionItem::GetBuySellText() const {
  if (m_nBuySell == 1) return CString(u"Buy");
  if (m_nBuySell == 2) return CString(u"Sell");
  return CString();
}

int COnlineOpenPositionItem::GetType() const {
  if (m_nFutures == 1) return 1;
  if (m_nFutures == 0) return 2;
  return 0;
}

int COnlineOpenPositionItem::GetCallPut() const {
  if (m_nFutures != 0) return 2;
  return m_nCall == 1 ? 1 : 0;
}

CString COnlineOpenPositionItem::GetOpenDateText() const { return DateText(m_OpenDate); }
CString COnlineOpenPositionItem::GetExpiryDateText() const { return DateText(m_ExpiryDate); }

CString COnlineOpenPositionItem::GetQtyText() const {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof(digits), m_nQty).ptr;
  return CString(std::u16string(digits, end));
}

CString COnlineOpenPositionItem::GetTradePriceText() const { return PriceText(m_dTradePrice, m_nDecimals); }
CString COnlineOpenPositionItem::GetCurrentPriceText() const { return PriceText(m_dCurrentPrice, m_nDecimals); }
CString COnlineOpenPositionItem::GetPLText() const { return PriceText(m_dPL, 2); }

CString COnlineOpenPositionItem::GetSymbolClassText() const {
  return CString(CA2W(m_strSymbolClass.c_str(), CP_THREAD_ACP));
}

void COnlineOpenPositionList::Load(const tagCLIENT_ALLPOSITION_QUERYVALUE_RSP* reply, const std::string& exchange) {
  if (reply == nullptr || reply->Items == nullptr) return;
  for (int index = 0; index < reply->TotalItem; ++index) {
    auto item = boost::make_shared<COnlineOpenPositionItem>();
    item->SetData(reply, index, exchange);
    push_back(item);
  }
}

COnlineAllpositionMode::COnlineAllpositionMode() : m_Sender([](const Handle& handle) { handle->Request(); }) {}

void COnlineAllpositionMode::Request(const std::string& exchange) {
  auto handle = CAPI_client_allposition_queryvalue::CreateInstance();
  handle->m_pVistor = this;
  // The callback of the moment of the request: the pane sets a new one for each query, on
  // this thread, while the answers of older ones may still be read on the API thread.
  Callback callback = m_Callback;
  handle->m_fnCallback = [this, exchange, callback](const Handle& answered, Closure* out) {
    OnResponseTo(callback, answered, exchange, out);
  };
  handle->SetExchange(exchange);
  if (m_Sender) m_Sender(handle);
}

void COnlineAllpositionMode::OnResponse(const Handle& handle, const std::string& exchange, Closure* out) {
  OnResponseTo(m_Callback, handle, exchange, out);
}

void COnlineAllpositionMode::OnResponseTo(const Callback& callback, const Handle& handle, const std::string& exchange,
                                          Closure* out) {
  if (!boost::dynamic_pointer_cast<CAPI_client_allposition_queryvalue>(handle)) return;
  auto list = boost::make_shared<COnlineOpenPositionList>();
  list->Load(dynamic_cast<const tagCLIENT_ALLPOSITION_QUERYVALUE_RSP*>(handle->m_pAPIStruct), exchange);
  if (callback && out != nullptr) *out = [callback, list] { callback(list); };
}
