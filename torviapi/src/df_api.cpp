// The data-feed API object and its four one-shot requests.
#include "torviapi/df_api.h"

#include "df_api_impl.h"
#include "df_sending.h"
#include "torviapi/df_requests.h"
#include "torviapi/df_shared_envelope.h"
#include "torviapi/request_envelope.h"

CTorviDFApi::CTorviDFApi() : impl_(new Impl) {}

CTorviDFApi::~CTorviDFApi() {
  delete impl_;
}

// static
CTorviDFApi* CTorviDFApi::CreateTorviApi() {
  return new CTorviDFApi;
}

void CTorviDFApi::Release() {
  delete this;
}

void CTorviDFApi::RegisterTorviSpi(CTorviDFSpi* spi) {
  impl_->RegisterTorviSpi(spi);
}

void CTorviDFApi::HandleReadXml(const std::string& xml) {
  impl_->HandleReadXml(xml);
}

bool CTorviDFApi::Disconnect() {
  return true;
}

int CTorviDFApi::Req_client_symbol_orderdepth(tagCLIENT_SYMBOL_ORDERDEPTH* field) {
  CMarkup xml;
  const int reference = MakeReferencedEnvelope(xml, kApiRequestType);
  xml.AddElem("CLIENT_SYMBOL_ORDERDEPTH");
  AddTextAttrib(xml, "Symbol", field->Symbol);
  // The server keeps order depth for this one exchange only.
  xml.AddAttrib("Exchange", "HKF");
  SendDataFeedXml(impl_->GetTorviSpi(), xml);
  return reference;
}

int CTorviDFApi::Req_client_symbol_queryoptionsstat(tagCLIENT_SYMBOL_QUERYOPTIONSSTAT* field) {
  CMarkup xml;
  const int reference = MakeReferencedEnvelope(xml, kApiRequestType);
  xml.AddElem("CLIENT_SYMBOL_QUERYOPTIONSSTAT");
  AddTextAttrib(xml, "Exchange", field->Exchange);
  AddTextAttrib(xml, "SymbolClass", field->SymbolClass);
  AddTextAttrib(xml, "Month", field->Month);
  AddTextAttrib(xml, "Market", field->Market);
  AddIntAttrib(xml, "AdvMode", field->AdvMode);
  SendDataFeedXml(impl_->GetTorviSpi(), xml);
  return reference;
}

int CTorviDFApi::Req_client_symbol_queryprice(tagCLIENT_SYMBOL_QUERYPRICE* field) {
  CMarkup xml;
  const int reference = MakeReferencedEnvelope(xml, kApiRequestType);
  xml.AddElem("CLIENT_SYMBOL_QUERYPRICE");
  AddTextAttrib(xml, "Symbol", field->Symbol);
  AddIntAttrib(xml, "QueryType", field->QueryType);
  AddTextAttrib(xml, "Exchange", field->Exchange);
  SendDataFeedXml(impl_->GetTorviSpi(), xml);
  return reference;
}

int CTorviDFApi::Req_client_symbol_quotetick(tagCLIENT_SYMBOL_QUOTETICK* field) {
  CMarkup xml;
  const int reference = MakeReferencedEnvelope(xml, kApiRequestType);
  xml.AddElem("CLIENT_SYMBOL_QUOTETICK");
  AddTextAttrib(xml, "Symbol", field->Symbol);
  AddIntAttrib(xml, "StartSeqNo", field->StartSeqNo);
  AddIntAttrib(xml, "TotalItem", field->TotalItem);
  SendDataFeedXml(impl_->GetTorviSpi(), xml);
  return reference;
}
