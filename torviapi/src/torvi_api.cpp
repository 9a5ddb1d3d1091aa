#include "torviapi/torvi_api.h"

#include "torvi_api_impl.h"
#include "torviapi/request_envelope.h"

CTorviApi::CTorviApi() : impl_(new Impl) {}

CTorviApi::~CTorviApi() { delete impl_; }

// static
CTorviApi* CTorviApi::CreateTorviApi() { return new CTorviApi; }

void CTorviApi::Release() { delete this; }

void CTorviApi::RegisterTorviSpi(CTorviSpi* spi) { impl_->RegisterTorviSpi(spi); }

void CTorviApi::HandleLogon(bool succeeded, const std::string& session_code, const std::string& xml) {
  impl_->HandleLogon(succeeded, session_code, xml);
}

void CTorviApi::HandleReadXml(const std::string& xml) { impl_->HandleReadXml(xml); }

void CTorviApi::HandleReadDocument(CMarkup& document) { impl_->HandleReadDocument(document); }

void CTorviApi::HandleReadStream(unsigned int option, const char* data, unsigned int length) {
  impl_->HandleReadStream(option, data, length);
}

int CTorviApi::BuildEnvelope(const char* type, CMarkup& xml) const {
  return MakeRequestEnvelope(xml, type, impl_->product());
}

int CTorviApi::SendRequest(const CMarkup& xml, int reference) const {
  return SendRequestXml(impl_->GetTorviSpi(), xml, reference);
}
