// The data-feed API's push registrations: one "DFReq" document per call, subscribing or
// withdrawing one push message for a key.
#include "base/logging.h"
#include "df_api_impl.h"
#include "df_sending.h"
#include "torviapi/df_requests.h"
#include "torviapi/df_shared_envelope.h"
#include "torviapi/df_spi.h"
#include "torviapi/log_redaction.h"
#include "torviapi/request_envelope.h"

void SendDataFeedXml(CTorviDFSpi* spi, const CMarkup& xml) {
  if (!spi) {
    LOG(WARNING) << "No data-feed callback interface; document dropped: " << RedactXmlForLog(xml.GetDoc());
    return;
  }
  spi->SendXml(xml.GetDoc());
}

namespace {

// Starts the registration of `message` and leaves the position on its element.
void StartRegistration(CMarkup& xml, const char* message, int action) {
  MakeUnreferencedEnvelope(xml, kPushRequestType);
  xml.AddElem(message);
  xml.AddAttrib("Action", action != 0 ? "1" : "0");
}

void AddSymbolTexts(CMarkup& xml, const char** symbols, int count) {
  if (count <= 0 || !symbols) return;
  if (count == 1) {
    xml.AddAttrib("Symbol", symbols[0]);
    return;
  }
  xml.IntoElem();
  for (int index = 0; index < count; ++index) {
    xml.AddElem("ROW");
    xml.AddAttrib("Symbol", symbols[index]);
  }
  xml.OutOfElem();
}

void AddSymbolRecord(CMarkup& xml, const _RegSymbolInfo& record) {
  AddTextAttrib(xml, "Symbol", record.Symbol);
  AddTextAttrib(xml, "Exchange", record.Exchange);
}

void AddSymbolRecords(CMarkup& xml, _RegSymbolInfo** records, int count) {
  // Only the first element is read: it points to the whole contiguous array of keys.
  if (count <= 0 || !records || !records[0]) return;
  const _RegSymbolInfo* keys = records[0];
  if (count == 1) {
    AddSymbolRecord(xml, keys[0]);
    return;
  }
  xml.IntoElem();
  for (int index = 0; index < count; ++index) {
    xml.AddElem("ROW");
    AddSymbolRecord(xml, keys[index]);
  }
  xml.OutOfElem();
}

int RegisterSymbols(CTorviDFApi::Impl* impl, const char* message, int action, const char** symbols, int count) {
  CMarkup xml;
  StartRegistration(xml, message, action);
  AddSymbolTexts(xml, symbols, count);
  SendDataFeedXml(impl->GetTorviSpi(), xml);
  return 0;
}

int RegisterRecords(CTorviDFApi::Impl* impl, const char* message, int action, _RegSymbolInfo** records, int count) {
  CMarkup xml;
  StartRegistration(xml, message, action);
  AddSymbolRecords(xml, records, count);
  SendDataFeedXml(impl->GetTorviSpi(), xml);
  return 0;
}

int RegisterWithoutKey(CTorviDFApi::Impl* impl, const char* message, int action) {
  CMarkup xml;
  StartRegistration(xml, message, action);
  SendDataFeedXml(impl->GetTorviSpi(), xml);
  return 0;
}

}  // namespace

#define DF_SYMBOL_REGISTRATION(operation, message)                              \
  int CTorviDFApi::operation(int action, const char** symbols, int count) {     \
    return RegisterSymbols(impl_, message, action, symbols, count);             \
  }                                                                             \
  int CTorviDFApi::operation(int action, _RegSymbolInfo** records, int count) { \
    return RegisterRecords(impl_, message, action, records, count);             \
  }

DF_SYMBOL_REGISTRATION(register_symbol_pricedepth, "SYMBOL_PRICEDEPTH")
DF_SYMBOL_REGISTRATION(register_symbol_pricedepth_v2, "SYMBOL_PRICEDEPTH_V2")
DF_SYMBOL_REGISTRATION(register_symbol_longpricedepth, "SYMBOL_LONGPRICEDEPTH")
DF_SYMBOL_REGISTRATION(register_symbol_longpricedepth_v2, "SYMBOL_LONGPRICEDEPTH_V2")
DF_SYMBOL_REGISTRATION(register_symbol_priceinfo_bidask, "SYMBOL_PRICEINFO_BIDASK")
DF_SYMBOL_REGISTRATION(register_symbol_priceinfo_price, "SYMBOL_PRICEINFO_PRICE")
DF_SYMBOL_REGISTRATION(register_symbol_priceinfo_underlying, "SYMBOL_PRICEINFO_UNDERLYING")
DF_SYMBOL_REGISTRATION(register_symbol_priceinfo_eas, "SYMBOL_PRICEINFO_EAS")
DF_SYMBOL_REGISTRATION(register_symbol_priceinfo_eosunderlying, "SYMBOL_PRICEINFO_EOSUNDERLYING")
DF_SYMBOL_REGISTRATION(register_symbol_profitloss_bidask, "SYMBOL_PROFITLOSS_BIDASK")
DF_SYMBOL_REGISTRATION(register_symbol_ticker, "SYMBOL_TICKER")

#undef DF_SYMBOL_REGISTRATION

int CTorviDFApi::register_symbol_ticker(int action) { return RegisterWithoutKey(impl_, "SYMBOL_TICKER", action); }

int CTorviDFApi::register_symbol_ticker(int action, _RegSymbolInfo* exchange) {
  CMarkup xml;
  StartRegistration(xml, "SYMBOL_TICKER", action);
  if (exchange) AddTextAttrib(xml, "Exchange", exchange->Exchange);
  SendDataFeedXml(impl_->GetTorviSpi(), xml);
  return 0;
}

int CTorviDFApi::register_symbol_clearingtrade(int action) {
  return RegisterWithoutKey(impl_, "SYMBOL_CLEARINGTRADE", action);
}

int CTorviDFApi::register_symbol_exchangemessage(int action) {
  return RegisterWithoutKey(impl_, "SYMBOL_EXCHANGEMESSAGE", action);
}

int CTorviDFApi::register_symbol_exchangestatus(int action) {
  return RegisterWithoutKey(impl_, "SYMBOL_EXCHANGESTATUS", action);
}

int CTorviDFApi::register_symbol_exchange_quote_message(int action) {
  return RegisterWithoutKey(impl_, "SYMBOL_EXCHANGE_QUOTE_MESSAGE", action);
}

int CTorviDFApi::register_client_symbol_options_stat(int action, _RegClientSymbolOptionsStatlInfo* key) {
  CMarkup xml;
  StartRegistration(xml, "CLIENT_SYMBOL_OPTIONS_STAT", action);
  if (key) {
    AddTextAttrib(xml, "SymbolClass", key->SymbolClass);
    AddTextAttrib(xml, "Exchange", key->Exchange);
    AddTextAttrib(xml, "Month", key->Month);
    AddTextAttrib(xml, "Market", key->Market);
    AddTextAttrib(xml, "Options", key->Options);
  }
  SendDataFeedXml(impl_->GetTorviSpi(), xml);
  return 0;
}
