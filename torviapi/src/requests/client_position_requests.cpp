// The client position, covered call and instrument transfer messages.
#include "torviapi/requests/client_position_requests.h"

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

TORVI_REQUEST_MESSAGE(AllPositionQueryValue, tagCLIENT_ALLPOSITION_QUERYVALUE, kApi, "CLIENT_ALLPOSITION_QUERYVALUE",
                      F(Exchange));
TORVI_REQUEST_MESSAGE(AutoMarginCutPreview, tagCLIENT_AUTOMARGINCUT_PREVIEW, kApi, "CLIENT_AUTOMARGINCUT_PREVIEW",
                      F(AccountID), F(MarginAccountType), F(Exchange), F(ThresholdMP), F(NAV));
TORVI_REQUEST_BARE_MESSAGE(AutoReverseList, kApi, "CLIENT_AUTOREVERSE_LIST");
TORVI_REQUEST_MESSAGE(AutoReverseUpdate, tagCLIENT_AUTOREVERSE_UPDATE, kApi, "CLIENT_AUTOREVERSE_UPDATE", F(Exchange),
                      F(Symbol), F(BidSpread), F(AskSpread), F(Status));
TORVI_REQUEST_MESSAGE(CollateralAccountListAll, tagCLIENT_COLLATERAL_ACCOUNT_LISTALL, kApi,
                      "CLIENT_COLLATERAL_ACCOUNT_LISTALL", F(ClientCode));
TORVI_REQUEST_MESSAGE(CoverCallQueryAvailable, client_covercall_queryavailable_field, kApi,
                      "CLIENT_COVERCALL_QUERYAVAILABLE", F(AccountID), F(Symbol));
TORVI_REQUEST_MESSAGE(CoverCallQueryValue, tagCLIENT_COVERCALL_QUERYVALUE, kApi, "CLIENT_COVERCALL_QUERYVALUE",
                      F(AccountID));
TORVI_REQUEST_MESSAGE(CoverCallRequestAmend, ClientCovercallRequestAmendField, kApi, "CLIENT_COVERCALL_REQUESTAMEND",
                      F(AccountID), F(OrderNo), F(TradeNo), F(Symbol), F(CoverQty), F(RequestBy), F(From));
TORVI_REQUEST_MESSAGE(CoverCallRequestCancel, tagCLIENT_COVERCALL_REQUESTCANCEL, kApi, "CLIENT_COVERCALL_REQUESTCANCEL",
                      F(OrderNo), F(TradeNo),
                      F(AccountID).Value(VALUE(ctx.product == "0" ? std::string()
                                                                  : ::torviapi::requests::Text(r.AccountID))),
                      F(Symbol), F(From), F(RequestBy));
TORVI_REQUEST_MESSAGE(CoverCallRequestCreate, tagCLIENT_COVERCALL_REQUESTCREATE, kApi, "CLIENT_COVERCALL_REQUESTCREATE",
                      F(AccountID), F(OrderNo), F(TradeNo), F(CoverQty), F(Symbol), F(RequestBy), F(From));
TORVI_REQUEST_MESSAGE(CreditOrdersList, tagCLIENT_CREDIT_ORDERS_LIST, kApi, "CLIENT_CREDIT_ORDERS_LIST", F(AccountID));
TORVI_REQUEST_MESSAGE(EosSymbolDetailQueryValue, ClientEosSymbolDetailQueryValueField, kApi,
                      "CLIENT_EOSSYMBOLDETAIL_QUERYVALUE", F(AccountID), F(Percentage).Format("%0.4f"), F(Exchange));
TORVI_REQUEST_MESSAGE(ExercisePositionQueryValue, tagCLIENT_EXERCISEPOSITION_QUERYVALUE, kApi,
                      "CLIENT_EXERCISEPOSITION_QUERYVALUE", F(AccountID));
TORVI_REQUEST_MESSAGE(InstrumentInternalQueryAvailable, tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE, kApi,
                      "CLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE", F(AccountNo), F(AccountType));
TORVI_REQUEST_MESSAGE(InstrumentInternalTransfer, tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER, kApi,
                      "CLIENT_INSTRUMENT_INTERNAL_TRANSFER", F(TransferType), F(FromAccountNo), F(FromAccountType),
                      F(ToAccountNo), F(ToAccountType), F(SymbolNo), F(Qty), F(Language));
TORVI_REQUEST_MESSAGE(InstrumentTransferHistoryList, tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST, kApi,
                      "CLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST", F(ClientCode), F(StartDate), F(EndDate));
TORVI_REQUEST_MESSAGE(InstrumentVoucherList, client_instrumentvoucher_list_field, kApi, "CLIENT_INSTRUMENTVOUCHER_LIST",
                      F(AccountID), F(DateFrom), F(DateTo));

}  // namespace

TORVI_TABLE_REQUEST(Req_client_allposition_queryvalue, tagCLIENT_ALLPOSITION_QUERYVALUE, AllPositionQueryValue)
TORVI_TABLE_REQUEST(Req_client_automargincut_preview, tagCLIENT_AUTOMARGINCUT_PREVIEW, AutoMarginCutPreview)
TORVI_TABLE_REQUEST(Req_client_autoreverse_list, tagCLIENT_AUTOREVERSE_LIST, AutoReverseList)
TORVI_TABLE_REQUEST(Req_client_autoreverse_update, tagCLIENT_AUTOREVERSE_UPDATE, AutoReverseUpdate)
TORVI_TABLE_REQUEST(Req_client_collateral_account_listall, tagCLIENT_COLLATERAL_ACCOUNT_LISTALL,
                    CollateralAccountListAll)
TORVI_TABLE_REQUEST(Req_client_covercall_queryavailable, client_covercall_queryavailable_field, CoverCallQueryAvailable)
TORVI_TABLE_REQUEST(Req_client_covercall_queryvalue, tagCLIENT_COVERCALL_QUERYVALUE, CoverCallQueryValue)
TORVI_TABLE_REQUEST(Req_client_covercall_request_amend, ClientCovercallRequestAmendField, CoverCallRequestAmend)
TORVI_TABLE_REQUEST(Req_client_covercall_requestcancel, tagCLIENT_COVERCALL_REQUESTCANCEL, CoverCallRequestCancel)
TORVI_TABLE_REQUEST(Req_client_covercall_requestcreate, tagCLIENT_COVERCALL_REQUESTCREATE, CoverCallRequestCreate)
TORVI_TABLE_REQUEST(Req_client_credit_orders_list, tagCLIENT_CREDIT_ORDERS_LIST, CreditOrdersList)
TORVI_TABLE_REQUEST(Req_client_eossymboldetail_queryvalue, ClientEosSymbolDetailQueryValueField,
                    EosSymbolDetailQueryValue)
TORVI_TABLE_REQUEST(Req_client_exerciseposition_queryvalue, tagCLIENT_EXERCISEPOSITION_QUERYVALUE,
                    ExercisePositionQueryValue)
TORVI_TABLE_REQUEST(Req_client_instrument_internal_queryavailable, tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE,
                    InstrumentInternalQueryAvailable)
TORVI_TABLE_REQUEST(Req_client_instrument_internal_transfer, tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER,
                    InstrumentInternalTransfer)
TORVI_TABLE_REQUEST(Req_client_instrument_transfer_history_list, tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST,
                    InstrumentTransferHistoryList)
TORVI_TABLE_REQUEST(Req_client_instrumentvoucher_list, client_instrumentvoucher_list_field, InstrumentVoucherList)

#include "requests/request_table_end.h"
