// The data-feed API object and its four one-shot requests, on the request tables.
#include "torviapi/df_api.h"

#include <string>

#include "df_api_impl.h"
#include "df_sending.h"
#include "requests/request_table.h"
#include "torviapi/df_requests.h"
#include "torviapi/df_shared_envelope.h"
#include "torviapi/request_envelope.h"

namespace {

using ::torviapi::requests::Computed;
using ::torviapi::requests::MessageDef;
using ::torviapi::requests::RequestContext;

TORVI_REQUEST_MESSAGE(OrderDepthQuery, tagCLIENT_SYMBOL_ORDERDEPTH, kApi, "CLIENT_SYMBOL_ORDERDEPTH", F(Symbol),
                      // The server keeps order depth for this one exchange only.
                      Computed("Exchange", VALUE(std::string("HKF"))));
TORVI_REQUEST_MESSAGE(OptionsStatQuery, tagCLIENT_SYMBOL_QUERYOPTIONSSTAT, kApi, "CLIENT_SYMBOL_QUERYOPTIONSSTAT",
                      F(Exchange), F(SymbolClass), F(Month), F(Market), F(AdvMode));
TORVI_REQUEST_MESSAGE(PriceQuery, tagCLIENT_SYMBOL_QUERYPRICE, kApi, "CLIENT_SYMBOL_QUERYPRICE", F(Symbol),
                      F(QueryType), F(Exchange));
TORVI_REQUEST_MESSAGE(QuoteTickQuery, tagCLIENT_SYMBOL_QUOTETICK, kApi, "CLIENT_SYMBOL_QUOTETICK", F(Symbol),
                      F(StartSeqNo), F(TotalItem));

// The data-feed envelope carries no product, so the tables' hooks see an empty one.
int SendQuery(CTorviDFApi::Impl* impl, const MessageDef& message, const void* record) {
  // Builds the envelope, adds the message element filled from the record, and sends the text. The
  // reference made for the envelope is returned to the caller; a reply brings its reference back
  // through DispatchReply, which is how the two can be matched. The record comes in untyped, so
  // each caller has to pass the message that describes its own struct.
  CMarkup xml;
  const int reference = MakeReferencedEnvelope(xml, message.type);
  ::torviapi::requests::WriteMessageElement(xml, message, record, RequestContext{});
  SendDataFeedXml(impl->GetTorviSpi(), xml);
  return reference;
}

}  // namespace

CTorviDFApi::CTorviDFApi() : impl_(new Impl) {}

// The implementation object belongs to this one alone and goes with it.
CTorviDFApi::~CTorviDFApi() { delete impl_; }

// static
CTorviDFApi* CTorviDFApi::CreateTorviApi() { return new CTorviDFApi; }

// Ends the object's life, so it has to come from new, as in CreateTorviApi, and must not be used
// afterwards.
void CTorviDFApi::Release() { delete this; }

// The pointer is stored without taking ownership: the callback object has to outlive its
// registration. Before the first registration pushes are dropped, because the push parsers check
// for it before they build a record.
void CTorviDFApi::RegisterTorviSpi(CTorviDFSpi* spi) { impl_->RegisterTorviSpi(spi); }

void CTorviDFApi::HandleReadXml(const std::string& xml) { impl_->HandleReadXml(xml); }

// The entry for a text that is already parsed; HandleReadXml joins the same path after parsing.
void CTorviDFApi::HandleReadDocument(CMarkup& document) { impl_->HandleReadDocument(document); }

bool CTorviDFApi::Disconnect() { return true; }

// Like the three requests below, returns as soon as the query is handed over for sending; the
// answer comes later through the callback interface.
int CTorviDFApi::Req_client_symbol_orderdepth(tagCLIENT_SYMBOL_ORDERDEPTH* field) {
  return SendQuery(impl_, OrderDepthQuery::kMessage, field);
}

int CTorviDFApi::Req_client_symbol_queryoptionsstat(tagCLIENT_SYMBOL_QUERYOPTIONSSTAT* field) {
  return SendQuery(impl_, OptionsStatQuery::kMessage, field);
}

int CTorviDFApi::Req_client_symbol_queryprice(tagCLIENT_SYMBOL_QUERYPRICE* field) {
  return SendQuery(impl_, PriceQuery::kMessage, field);
}

int CTorviDFApi::Req_client_symbol_quotetick(tagCLIENT_SYMBOL_QUOTETICK* field) {
  return SendQuery(impl_, QuoteTickQuery::kMessage, field);
}

#include "requests/request_table_end.h"
