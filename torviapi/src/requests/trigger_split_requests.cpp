// The trigger order, split order and order list messages.
#include "torviapi/requests/trigger_split_requests.h"

#include <string>

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

using ::torviapi::requests::IsOneOf;

// The trigger parameters of each kind, in the order the server reads them. A parameter that
// two kinds place differently is listed twice under disjoint kinds.
TORVI_REQUEST_MESSAGE(
    TriggerCreate, tagTRIGGER_ORDER_REQUESTCREATE, kApi, "TRIGGER_ORDER_REQUESTCREATE", F(AccountID), F(TriggerType),
    F(TriggerTime).When(WHEN(r.TriggerType == 1)),
    F(TriggerPrice).When(WHEN(IsOneOf(r.TriggerType, {3, 8, 11, 12, 13}))),
    F(TriggerTolerPrice).When(WHEN(r.TriggerType == 3)), F(TriggerToler).When(WHEN(IsOneOf(r.TriggerType, {3, 8, 14}))),
    F(TrailingStop).When(WHEN(r.TriggerType == 8)), F(TriggerStepValue).When(WHEN(r.TriggerType == 8)),
    F(TriggerTolerPrice).When(WHEN(IsOneOf(r.TriggerType, {8, 15}))),
    F(TriggerTolerGain).When(WHEN(r.TriggerType == 14)), F(TriggerTolerLoss).When(WHEN(r.TriggerType == 14)),
    F(TriggerAskSpread).When(WHEN(r.TriggerType == 16)), F(TriggerBidSpread).When(WHEN(r.TriggerType == 16)),
    F(TriggerAutoRegen).When(WHEN(r.TriggerType == 16)), F(TriggerReference), F(BuySell), F(Status), F(Symbol), F(Qty),
    F(Price), F(Comment), F(OI), F(Exchange), F(OV), F(ExpiryDate), F(ClientInfo), F(From), F(RequestBy), F(OpenClose),
    F(FIFO), F(Warning), F(InputIPAddress), F(T_Plus_1), F(CoverQty));
TORVI_REQUEST_MESSAGE(TriggerAmend, tagTRIGGER_ORDER_REQUESTAMEND, kApi, "TRIGGER_ORDER_REQUESTAMEND", F(AccountID),
                      F(OrderNo), F(TriggerType), F(Action), F(FromStatus).When(WHEN(r.Action == 4)),
                      F(ToStatus).When(WHEN(r.Action == 4)), F(Price).When(WHEN(r.Action == 7)),
                      F(FromQty).When(WHEN(r.Action == 7 && r.FromQty != r.ToQty)),
                      F(ToQty).When(WHEN(r.Action == 7 && r.FromQty != r.ToQty)),
                      F(TriggerTime).When(WHEN(r.Action == 7 && r.TriggerType == 1)),
                      F(TriggerPrice).When(WHEN(r.Action == 7 && IsOneOf(r.TriggerType, {3, 11, 12, 13}))),
                      F(TriggerTolerPrice).When(WHEN(r.Action == 7 && IsOneOf(r.TriggerType, {3, 8, 15}))),
                      F(TriggerToler).When(WHEN(r.Action == 7 && IsOneOf(r.TriggerType, {3, 8, 14}))),
                      F(TrailingStop).When(WHEN(r.Action == 7 && r.TriggerType == 8)),
                      F(TriggerStepValue).When(WHEN(r.Action == 7 && r.TriggerType == 8)),
                      F(TriggerTolerGain).When(WHEN(r.Action == 7 && r.TriggerType == 14)),
                      F(TriggerTolerLoss).When(WHEN(r.Action == 7 && r.TriggerType == 14)),
                      F(TriggerAskSpread).When(WHEN(r.Action == 7 && r.TriggerType == 16)),
                      F(TriggerBidSpread).When(WHEN(r.Action == 7 && r.TriggerType == 16)),
                      F(TriggerAutoRegen).When(WHEN(r.Action == 7 && r.TriggerType == 16)), F(From), F(Comment),
                      F(Exchange), F(Warning));
TORVI_REQUEST_MESSAGE(TriggerCancel, TriggerOrderRequestCancelField, kApi, "TRIGGER_ORDER_REQUESTCANCEL", F(AccountID),
                      F(OrderNo), F(From), F(RequestBy), F(Exchange));
TORVI_REQUEST_MESSAGE(SplitOrderRequestHandle, tagSPLIT_ORDER_REQUESTHANDLE, kApi, "SPLIT_ORDER_REQUESTHANDLE",
                      F(OrderNo), F(RequestBy), F(SplitSeqNo), F(SplitStatus), F(Comment), F(Exchange));

// 9 asks for both kinds.
std::string SuperFrom(int from) { return from == 9 ? std::string() : from != 0 ? "1" : "0"; }
std::string SuperOthers(int others) { return others == 9 ? std::string() : others == 1 ? "1" : "0"; }

#define SUPER_ORDERS_ATTRIBUTES                                                                               \
  F(AccountID), F(Symbol), F(HandlingAE), F(RequestBy), F(From).Value(VALUE(SuperFrom(r.From))),              \
      F(Others).Value(VALUE(SuperOthers(r.Others))), F(StartItem), F(TotalItem), F(Exchange), F(SymbolClass), \
      F(AccountType)

TORVI_REQUEST_MESSAGE(SuperOrdersListFill, tagSUPER_ORDERS_LISTFILL, kApi, "SUPER_ORDERS_LISTFILL",
                      SUPER_ORDERS_ATTRIBUTES);
TORVI_REQUEST_MESSAGE(SuperOrdersListUnfill, tagSUPER_ORDERS_LISTUNFILL, kApi, "SUPER_ORDERS_LISTUNFILL",
                      SUPER_ORDERS_ATTRIBUTES);
TORVI_REQUEST_MESSAGE(SuperTriggerOrdersList, tagSUPER_TRIGGER_ORDERS_LIST, kApi, "SUPER_TRIGGER_ORDERS_LIST",
                      SUPER_ORDERS_ATTRIBUTES);
TORVI_REQUEST_MESSAGE(ShowHideList, _user_orders_showhide_list_t, kApi, "USER_ORDERS_SHOWHIDE_LIST", F(UserID));
TORVI_REQUEST_MESSAGE(ShowHideUpdate, _user_orders_showhide_update_t, kApi, "USER_ORDERS_SHOWHIDE_UPDATE", F(UserID),
                      F(AccountID), F(RequestBy), F(From), F(OrderNo), F(StatusFlag));

}  // namespace

TORVI_TABLE_REQUEST(Req_trigger_order_requestcreate, tagTRIGGER_ORDER_REQUESTCREATE, TriggerCreate)
TORVI_TABLE_REQUEST(Req_trigger_order_requestamend, tagTRIGGER_ORDER_REQUESTAMEND, TriggerAmend)
TORVI_TABLE_REQUEST(Req_trigger_order_requestcancel, TriggerOrderRequestCancelField, TriggerCancel)
TORVI_TABLE_REQUEST(Req_split_order_requesthandle, tagSPLIT_ORDER_REQUESTHANDLE, SplitOrderRequestHandle)
TORVI_TABLE_REQUEST(Req_super_orders_listfill, tagSUPER_ORDERS_LISTFILL, SuperOrdersListFill)
TORVI_TABLE_REQUEST(Req_super_orders_listunfill, tagSUPER_ORDERS_LISTUNFILL, SuperOrdersListUnfill)
TORVI_TABLE_REQUEST(Req_super_trigger_orders_list, tagSUPER_TRIGGER_ORDERS_LIST, SuperTriggerOrdersList)
TORVI_TABLE_REQUEST(Req_user_orders_showhide_list, _user_orders_showhide_list_t, ShowHideList)
TORVI_TABLE_REQUEST(Req_user_orders_showhide_update, _user_orders_showhide_update_t, ShowHideUpdate)

#undef SUPER_ORDERS_ATTRIBUTES
#include "requests/request_table_end.h"
