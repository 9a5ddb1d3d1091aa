// The voucher, credit order and company position messages.
#include "torviapi/requests/voucher_credit_requests.h"

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

bool IsFundTransfer(int voucher_type) { return voucher_type == 11 || voucher_type == 12; }

const char* VoucherCreateElement(const void* record) {
  return IsFundTransfer(static_cast<const ClientVoucherRequestCreateField*>(record)->VoucherType)
             ? "HANDLEFUND_TRANSFER_CREATE"
             : "CLIENT_VOUCHER_REQUESTCREATE";
}

const char* VoucherHandleElement(const void* record) {
  return IsFundTransfer(static_cast<const ClientVoucherRequestHandleField*>(record)->VoucherType)
             ? "HANDLEFUND_TRANSFER_HANDLE"
             : "CLIENT_VOUCHER_REQUESTHANDLE";
}

using ::torviapi::requests::Decimal;

TORVI_REQUEST_MESSAGE_NAMED_BY(VoucherRequestCreate, ClientVoucherRequestCreateField, kApi, &VoucherCreateElement,
                               F(AccountID), F(AccountType), F(Currency), F(VoucherType), F(Amount).Format("%0.2f"),
                               F(ToAccountType).IfNotEmpty(), F(BankAccountNo).IfNotEmpty(), F(RequestBy), F(From),
                               F(VoucherStatus), F(VoucherSrc), F(Remark), F(Exchange), F(VoucherDate),
                               F(BankAccountCurrency));
TORVI_REQUEST_MESSAGE_NAMED_BY(
    VoucherRequestHandle, ClientVoucherRequestHandleField, kApi, &VoucherHandleElement, F(AccountID), F(VoucherNo),
    F(VoucherType), F(RequestBy), F(From),
    F(VoucherStatus)
        .Value(VALUE(Decimal(r.VoucherStatus == 2 && IsFundTransfer(r.VoucherType) ? 12 : r.VoucherStatus))),
    F(Remark), F(Exchange));
TORVI_REQUEST_MESSAGE(InstrumentVoucherRequestCreate, client_instrumentvoucher_requestcreate_field, kApi,
                      "CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE", F(AccountID), F(VoucherType), F(VoucherSrc),
                      F(SymbolNo), F(Share), F(RequestBy), F(From), F(VoucherStatus), F(Remark));
TORVI_REQUEST_MESSAGE(InstrumentVoucherRequestHandle, client_instrumentvoucher_requesthandle_field, kApi,
                      "CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE", F(AccountID), F(VoucherNo), F(VoucherType),
                      F(RequestBy), F(From), F(VoucherStatus), F(Remark));
TORVI_REQUEST_MESSAGE(InstrumentVoucherHistoryList, instrumentvoucher_history_list_field, kApi,
                      "INSTRUMENTVOUCHER_HISTORY_LIST", F(RequestBy), F(DateFrom), F(DateTo));
TORVI_REQUEST_MESSAGE(InstrumentVoucherList, instrumentvoucher_list_field, kApi, "INSTRUMENTVOUCHER_LIST", F(DateFrom),
                      F(DateTo));
TORVI_REQUEST_MESSAGE(CreditOrderRequestHandle, CreditOrderRequestHandleField, kApi, "CREDIT_ORDER_REQUESTHANDLE",
                      F(AccountID), F(OrderNo), F(CreditSeqNo), F(Status), F(Comment), F(RequestBy), F(Exchange));
TORVI_REQUEST_MESSAGE(CreditOrderDetailsList, tagCREDIT_ORDERDETAILS_LIST, kApi, "CREDIT_ORDERDETAILS_LIST", F(OrderNo),
                      F(HistoryOrdersFlag));
TORVI_REQUEST_MESSAGE(CreditOrdersHistoryList, tagCREDIT_ORDERS_HISTORY_LIST, kApi, "CREDIT_ORDERS_HISTORY_LIST",
                      F(RequestBy), F(OrderDateFrom), F(OrderDateTo));
TORVI_REQUEST_MESSAGE(CompanyPositionQueryValue, CompanyPositionQueryValueField, kApi, "COMPANY_POSITION_QUERYVALUE",
                      F(Exchange));
TORVI_REQUEST_BARE_MESSAGE(CompanyPositionQueryValueAll, kApi, "COMPANY_POSITION_QUERYVALUE");
TORVI_REQUEST_MESSAGE(CompanyEoPercentageQueryValue, CompanyEopercentageQueryValueField, kApi,
                      "COMPANY_EOPERCENTAGE_QUERYVALUE", F(Exchange));
TORVI_REQUEST_MESSAGE(CompanyEoSymbolSummaryQueryValue, CompanyEoSymbolSummaryQueryValueField, kApi,
                      "COMPANY_EOSYMBOLSUMMARY_QUERYVALUE", F(Percentage).Format("%0.4f"), F(Exchange));
TORVI_REQUEST_MESSAGE(EosSymbolPriceHistoryQuery, tag_EOSSYMBOLPRICE_HISTORY_QUERY, kApi,
                      "EOSSYMBOLPRICE_HISTORY_QUERY", F(SymbolClass), F(Month), F(TradeDate));
TORVI_REQUEST_MESSAGE(EosSymbolPriceHistoryQueryTradeDate, tag_EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE, kApi,
                      "EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE", F(SymbolClass), F(Month));

}  // namespace

TORVI_TABLE_REQUEST(Req_client_voucher_requestcreate, ClientVoucherRequestCreateField, VoucherRequestCreate)
TORVI_TABLE_REQUEST(Req_client_voucher_requesthandle, ClientVoucherRequestHandleField, VoucherRequestHandle)
TORVI_TABLE_REQUEST(Req_instrument_voucher_request_create, client_instrumentvoucher_requestcreate_field,
                    InstrumentVoucherRequestCreate)
TORVI_TABLE_REQUEST(Req_client_instrumentvoucher_requesthandle, client_instrumentvoucher_requesthandle_field,
                    InstrumentVoucherRequestHandle)
TORVI_TABLE_REQUEST(Req_instrumentvoucher_history_list, instrumentvoucher_history_list_field,
                    InstrumentVoucherHistoryList)
TORVI_TABLE_REQUEST(Req_instrumentvoucher_list, instrumentvoucher_list_field, InstrumentVoucherList)
TORVI_TABLE_REQUEST(Req_credit_order_requesthandle, CreditOrderRequestHandleField, CreditOrderRequestHandle)
TORVI_TABLE_REQUEST(Req_credit_orderdetails_list, tagCREDIT_ORDERDETAILS_LIST, CreditOrderDetailsList)
TORVI_TABLE_REQUEST(Req_credit_orders_history_list, tagCREDIT_ORDERS_HISTORY_LIST, CreditOrdersHistoryList)
TORVI_TABLE_REQUEST(Req_company_position_queryvalue, CompanyPositionQueryValueField, CompanyPositionQueryValue)
TORVI_TABLE_REQUEST_NO_ARGUMENT(Req_company_position_queryvalue, CompanyPositionQueryValueAll)
TORVI_TABLE_REQUEST(Req_company_eopercentage_queryvalue, CompanyEopercentageQueryValueField,
                    CompanyEoPercentageQueryValue)
TORVI_TABLE_REQUEST(Req_company_eosymbolsummary_queryvalue, CompanyEoSymbolSummaryQueryValueField,
                    CompanyEoSymbolSummaryQueryValue)
TORVI_TABLE_REQUEST(Req_eossymbolprice_history_query, tag_EOSSYMBOLPRICE_HISTORY_QUERY, EosSymbolPriceHistoryQuery)
TORVI_TABLE_REQUEST(Req_eossymbolprice_history_querytradedate, tag_EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE,
                    EosSymbolPriceHistoryQueryTradeDate)

#include "requests/request_table_end.h"
