// The order list, fill and trade messages.
#include "torviapi/requests/order_list_requests.h"

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

// Describes the requests that list orders, fills and history, acknowledge or split fills, and
// create or amend trades, and defines the CTorviApi operations that send them. Each table gives
// the attributes in wire order, and its operation wraps them in an envelope of the kApi type and
// sends it. Most of the tables copy fields across without conditions, so what the caller leaves in
// the record is what goes out. The split request is the exception in shape: it also writes one
// child element for each item of a caller's array.
TORVI_REQUEST_MESSAGE(ListAmendment, tagCLIENT_ORDER_LISTAMENDMENT, kApi, "CLIENT_ORDER_LISTAMENDMENT", F(OrderNo),
                      F(HistoryOrdersFlag));
TORVI_REQUEST_MESSAGE(ListExecutions, tagCLIENT_ORDER_LISTEXECUTIONS, kApi, "CLIENT_ORDER_LISTEXECUTIONS", F(OrderNo),
                      F(HistoryOrdersFlag));
TORVI_REQUEST_MESSAGE(ListMM, tagCLIENT_ORDER_LISTMM, kApi, "CLIENT_ORDER_LISTMM", F(OrderNo), F(HistoryOrdersFlag));
TORVI_REQUEST_MESSAGE(SimpleOrderDetailList, tagSIMPLE_ORDER_DETAIL_LIST, kApi, "SIMPLE_ORDER_DETAIL_LIST", F(OrderNo),
                      F(HistoryOrdersFlag));
// Unlike the other detail lists keyed by OrderNo, this one sends no HistoryOrdersFlag.
TORVI_REQUEST_MESSAGE(OrderDetailsList, tagCLIENT_ORDERDETAILS_LIST, kApi, "CLIENT_ORDERDETAILS_LIST", F(OrderNo));
TORVI_REQUEST_MESSAGE(ListHistory, tagCLIENT_ORDER_LISTHISTORY, kApi, "CLIENT_ORDER_LISTHISTORY", F(AccountID),
                      F(RequestBy), F(Exchange), F(DateFrom), F(DateTo));
// Despite its name this goes out with the ordinary API request type, not the push type used for
// registrations. The Type attribute is a field of the record and is separate from the envelope's
// own Type.
TORVI_REQUEST_MESSAGE(PushHistory, tagCLIENT_ORDER_PUSH_HISTORY, kApi, "CLIENT_ORDER_PUSH_HISTORY", F(AccountID),
                      F(Type), F(FromSeqNo), F(ToSeqNo));
TORVI_REQUEST_MESSAGE(OrdersListFill, tagCLIENT_ORDERS_LISTFILL, kApi, "CLIENT_ORDERS_LISTFILL", F(AccountID),
                      F(Exchange));
TORVI_REQUEST_MESSAGE(OrdersListUnfill, tagCLIENT_ORDERS_LISTUNFILL, kApi, "CLIENT_ORDERS_LISTUNFILL", F(AccountID),
                      F(Exchange));
TORVI_REQUEST_MESSAGE(TriggerOrdersList, tagCLIENT_TRIGGER_ORDERS_LIST, kApi, "CLIENT_TRIGGER_ORDERS_LIST",
                      F(AccountID));
// TradeNo narrows the enquiry below the order, so both numbers are sent.
TORVI_REQUEST_MESSAGE(OrderFillSplitList, tagCLIENT_ORDERFILL_SPLIT_LIST, kApi, "CLIENT_ORDERFILL_SPLIT_LIST",
                      F(OrderNo), F(TradeNo), F(HistoryOrdersFlag));
// The server knows this message by its misspelt element name.
TORVI_REQUEST_MESSAGE(SplitOrderHistoryList, tagSPLIT_ORDER_HISTORY_LIST, kApi, "SPLIT_ORDER_HISTROY_LIST",
                      F(VoucherDateFrom), F(VoucherDateTo), F(RequestBy));
// Sends two requester fields, RequestBy and AckRequestBy, and also From; the unfill
// acknowledgement below has neither AckRequestBy nor From.
TORVI_REQUEST_MESSAGE(OrderFillRequestAck, ClientOrderFillRequestAckField, kApi, "CLIENT_ORDERFILL_REQUESTACK",
                      F(AccountID), F(OrderNo), F(RequestBy), F(AckRequestBy), F(AckStatus), F(From), F(Exchange));
TORVI_REQUEST_MESSAGE(OrderUnfillRequestAck, ClientOrderUnFillRequestAckField, kApi, "CLIENT_ORDERUNFILL_REQUESTACK",
                      F(AccountID), F(OrderNo), F(RequestBy), F(AckStatus), F(Exchange));
// Describes one item of the split array, so R is the row type here and not the request record. It
// has to stand before OrderFillRequestSplit, whose LIST entry takes the address of this table.
TORVI_REQUEST_ROWS(SplitRow, tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW, F(ToAccountID), F(SplitQty), F(Comment));
// LIST pairs the int RowCount with the pointer Rows and writes one "ROW" child per item: a
// RowCount of 2 gives two children, each with ToAccountID, SplitQty and Comment. Rows must point
// to at least RowCount items during the call. The step from item to item is the size of the type
// Rows points to, so that type must be the one SplitRow was declared with.
TORVI_REQUEST_MESSAGE(OrderFillRequestSplit, tagCLIENT_ORDERFILL_REQUESTSPLIT, kApi, "CLIENT_ORDERFILL_REQUESTSPLIT",
                      F(AccountID), F(OrderNo), F(TradeNo), F(DealNo), F(ExchangeSeqNo), F(BuySell), F(Qty), F(Price),
                      F(RequestBy), F(Exchange), LIST(RowCount, Rows, SplitRow));
// F turns the field name itself into the attribute name, so ExcuteDateTime goes on the wire in
// exactly that spelling. Renaming a record field changes the message; keeping the old wire name
// would then need an entry that sets it explicitly.
TORVI_REQUEST_MESSAGE(TradeRequestCreate, tagCLIENT_TRADE_REQUESTCREATE, kApi, "CLIENT_TRADE_REQUESTCREATE",
                      F(AccountID), F(BuySell), F(Symbol), F(Qty), F(Price), F(Comment), F(Exchange), F(RequestBy),
                      F(From), F(FIFO), F(T_Plus_1), F(TradeNo), F(ClearDate), F(ExcuteDateTime));
// The amendment carries no new price or quantity; Action and OrderNo are all it says besides the
// exchange.
TORVI_REQUEST_MESSAGE(TradeRequestAmend, tagCLIENT_TRADE_REQUESTAMEND, kApi, "CLIENT_TRADE_REQUESTAMEND", F(Exchange),
                      F(OrderNo), F(Action));

}  // namespace

// The return value is that of SendRequest for the envelope built in the same call. Only the
// operation, the record type and the table are named here; a new message needs both its table
// above and a line in this list.
TORVI_TABLE_REQUEST(Req_client_order_listamendment, tagCLIENT_ORDER_LISTAMENDMENT, ListAmendment)
TORVI_TABLE_REQUEST(Req_client_order_listexecutions, tagCLIENT_ORDER_LISTEXECUTIONS, ListExecutions)
TORVI_TABLE_REQUEST(Req_client_order_listmm, tagCLIENT_ORDER_LISTMM, ListMM)
TORVI_TABLE_REQUEST(Req_simple_order_detail_list, tagSIMPLE_ORDER_DETAIL_LIST, SimpleOrderDetailList)
TORVI_TABLE_REQUEST(Req_client_orderdetails_list, tagCLIENT_ORDERDETAILS_LIST, OrderDetailsList)
TORVI_TABLE_REQUEST(Req_client_order_listhistory, tagCLIENT_ORDER_LISTHISTORY, ListHistory)
TORVI_TABLE_REQUEST(Req_client_order_push_history, tagCLIENT_ORDER_PUSH_HISTORY, PushHistory)
TORVI_TABLE_REQUEST(Req_client_orders_listfill, tagCLIENT_ORDERS_LISTFILL, OrdersListFill)
TORVI_TABLE_REQUEST(Req_client_orders_listunfill, tagCLIENT_ORDERS_LISTUNFILL, OrdersListUnfill)
TORVI_TABLE_REQUEST(Req_client_trigger_orders_list, tagCLIENT_TRIGGER_ORDERS_LIST, TriggerOrdersList)
TORVI_TABLE_REQUEST(Req_client_orderfill_split_list, tagCLIENT_ORDERFILL_SPLIT_LIST, OrderFillSplitList)
TORVI_TABLE_REQUEST(Req_split_order_history_list, tagSPLIT_ORDER_HISTORY_LIST, SplitOrderHistoryList)
TORVI_TABLE_REQUEST(Req_client_orderfill_requestack, ClientOrderFillRequestAckField, OrderFillRequestAck)
TORVI_TABLE_REQUEST(Req_client_orderunfill_requestack, ClientOrderUnFillRequestAckField, OrderUnfillRequestAck)
TORVI_TABLE_REQUEST(Req_client_orderfill_requestsplit, tagCLIENT_ORDERFILL_REQUESTSPLIT, OrderFillRequestSplit)
TORVI_TABLE_REQUEST(Req_client_trade_requestcreate, tagCLIENT_TRADE_REQUESTCREATE, TradeRequestCreate)
TORVI_TABLE_REQUEST(Req_client_trade_requestamend, tagCLIENT_TRADE_REQUESTAMEND, TradeRequestAmend)

#include "requests/request_table_end.h"
