// The order entry messages.
#include "torviapi/requests/order_entry_requests.h"

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

// Describes the order entry requests (create, preview, amend, cancel, quote and three enquiries)
// as attribute tables, and defines the CTorviApi operations that send them. An operation builds an
// envelope of the table's type, has WriteRequest add the element from the caller's record, and
// sends the result. In the amend tables the record's Status picks the from/to pairs that go out.
// The last three messages have no element, so their envelope type alone carries the request. No
// state is kept here between calls.
TORVI_REQUEST_MESSAGE(RequestCreate, tagCLIENT_ORDER_REQUESTCREATE, kApi, "CLIENT_ORDER_REQUESTCREATE", F(AccountID),
                      F(BuySell), F(Status), F(Symbol), F(Qty), F(Price), F(Comment), F(Exchange), F(RequestBy), F(OI),
                      F(OV), F(ExpiryDate), F(ClientInfo), F(From), F(OpenClose), F(FIFO), F(Warning), F(T_Plus_1),
                      F(CoverQty), F(SettlePosition));
// Close to RequestCreate but not the same list: SalesRep is added, while RequestBy and
// SettlePosition are not sent. Price is fixed at four decimals, so 12.5 goes out as "12.5000";
// RequestCreate sets no format for it. A field added to one message has to be added to the other
// by hand.
TORVI_REQUEST_MESSAGE(PreviewCreate, tagCLIENT_ORDER_PREVIEWCREATE, kApi, "CLIENT_ORDER_PREVIEWCREATE", F(AccountID),
                      F(BuySell), F(Status), F(Symbol), F(Qty), F(Price).Format("%.4f"), F(Comment), F(Exchange), F(OI),
                      F(OV), F(ExpiryDate), F(ClientInfo), F(From), F(OpenClose), F(FIFO), F(Warning), F(SalesRep),
                      F(T_Plus_1), F(CoverQty));
// Status works as a selector: 1 sends the quantity pair, 2 the price pair, 3 both, and 4 the
// status pair. With Status 3, FromQty, ToQty, FromPrice and ToPrice are written and FromStatus and
// ToStatus are left out. Any other value sends none of the pairs, only the unconditional fields.
TORVI_REQUEST_MESSAGE(RequestAmend, ClientOrderRequestAmendField, kApi, "CLIENT_ORDER_REQUESTAMEND", F(OrderNo),
                      F(AccountID), F(Status), F(FromStatus).When(WHEN(r.Status == 4)),
                      F(ToStatus).When(WHEN(r.Status == 4)), F(FromQty).When(WHEN(r.Status == 1 || r.Status == 3)),
                      F(ToQty).When(WHEN(r.Status == 1 || r.Status == 3)),
                      F(FromPrice).When(WHEN(r.Status == 2 || r.Status == 3)),
                      F(ToPrice).When(WHEN(r.Status == 2 || r.Status == 3)), F(Comment), F(Warning), F(From),
                      F(RequestBy), F(Exchange));
// Uses the same quantity and price conditions as RequestAmend, so the two must change together.
// There is no status pair here: Status 4 sends no from/to values at all.
TORVI_REQUEST_MESSAGE(PreviewAmend, ClientOrderPreviewamendField, kApi, "CLIENT_ORDER_PREVIEWAMEND", F(AccountID),
                      F(OrderNo), F(Status), F(FromQty).When(WHEN(r.Status == 1 || r.Status == 3)),
                      F(ToQty).When(WHEN(r.Status == 1 || r.Status == 3)),
                      F(FromPrice).When(WHEN(r.Status == 2 || r.Status == 3)),
                      F(ToPrice).When(WHEN(r.Status == 2 || r.Status == 3)), F(Exchange));
// AmendSeqNo goes along with OrderNo, which the other two amend messages do not send.
TORVI_REQUEST_MESSAGE(AbortAmend, ClientOrderAbortAmendField, kApi, "CLIENT_ORDER_ABORTAMEND", F(AccountID), F(OrderNo),
                      F(AmendSeqNo), F(From), F(Comment), F(RequestBy), F(Exchange));
TORVI_REQUEST_MESSAGE(RequestCancel, ClientOrderRequestCancelField, kApi, "CLIENT_ORDER_REQUESTCANCEL", F(OrderNo),
                      F(AccountID), F(From), F(RequestBy), F(Exchange));
// Has no OrderNo: the scope is given by AccountID and IncludeOtherOrder.
TORVI_REQUEST_MESSAGE(RequestCancelAll, tag_CLIENT_ORDER_REQUESTCANCELALL, kApi, "CLIENT_ORDER_REQUESTCANCELALL",
                      F(AccountID), F(IncludeOtherOrder), F(From), F(RequestBy));
// A separate element with its own record, which sends neither IncludeOtherOrder nor From.
TORVI_REQUEST_MESSAGE(TrvRequestCancelAll, tag_TRV_CLIENT_ORDER_REQUESTCANCELALL, kApi,
                      "TRV_CLIENT_ORDER_REQUESTCANCELALL", F(AccountID), F(RequestBy));
TORVI_REQUEST_MESSAGE(SymbolQuoteRequest, ClientSymbolQuoteRequestField, kApi, "CLIENT_SYMBOL_QUOTEREQUEST",
                      F(Exchange), F(Symbol), F(Qty), F(From), F(RequestBy));
// Sent as a bare envelope whose Type names the enquiry.
TORVI_REQUEST_BARE_MESSAGE(GetRejReason, "client_order_getrejreason", nullptr);
// The first text is the envelope type, used in place of kApi. With a null element it is the one
// thing that tells this enquiry from its neighbours, so it must stay exactly as spelt.
TORVI_REQUEST_BARE_MESSAGE(ListInstructions, "client_order_listinstructions", nullptr);
TORVI_REQUEST_BARE_MESSAGE(ListValidities, "client_order_listvalidities", nullptr);

}  // namespace

// The record type given here must be the one its table was declared with, because the writer sees
// an untyped pointer. For the three enquiries at the end the table has no attributes, so the
// record's contents are not sent.
TORVI_TABLE_REQUEST(Req_client_order_requestcreate, tagCLIENT_ORDER_REQUESTCREATE, RequestCreate)
TORVI_TABLE_REQUEST(Req_client_order_previewcreate, tagCLIENT_ORDER_PREVIEWCREATE, PreviewCreate)
TORVI_TABLE_REQUEST(Req_client_order_requestamend, ClientOrderRequestAmendField, RequestAmend)
TORVI_TABLE_REQUEST(Req_client_order_previewamend, ClientOrderPreviewamendField, PreviewAmend)
TORVI_TABLE_REQUEST(Req_client_order_abortamend, ClientOrderAbortAmendField, AbortAmend)
TORVI_TABLE_REQUEST(Req_client_order_requestcancel, ClientOrderRequestCancelField, RequestCancel)
TORVI_TABLE_REQUEST(Req_client_order_requestcancelall, tag_CLIENT_ORDER_REQUESTCANCELALL, RequestCancelAll)
TORVI_TABLE_REQUEST(Req_trv_client_order_requestcancelall, tag_TRV_CLIENT_ORDER_REQUESTCANCELALL, TrvRequestCancelAll)
TORVI_TABLE_REQUEST(Req_client_symbol_quoterequest, ClientSymbolQuoteRequestField, SymbolQuoteRequest)
TORVI_TABLE_REQUEST(Req_client_order_getrejreason, tagCLIENT_ORDER_GETREJREASON, GetRejReason)
TORVI_TABLE_REQUEST(Req_client_order_listinstructions, tagCLIENT_ORDER_LISTINSTRUCTIONS, ListInstructions)
TORVI_TABLE_REQUEST(Req_client_order_listvalidities, tagCLIENT_ORDER_LISTVALIDITIES, ListValidities)

#include "requests/request_table_end.h"
