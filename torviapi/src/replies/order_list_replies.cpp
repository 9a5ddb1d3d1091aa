// Parsers of the order lists that answer with the shared order record: the client's history,
// order details, filled, unfilled and trigger lists, the AE's and the super user's filled,
// unfilled and trigger lists, and the market-maker order list. Each reads its own set of the
// order's fields.
#include "torviapi/replies/order_list_replies.h"

#include <cstring>
#include <vector>

#include "replies/reply_parser_kit.h"

namespace {
namespace order_list_replies {

using Order = tagCLIENT_ORDER_LISTHISTORY_RSP;
using Item = Order::_ItemDataStream;

// One field of the order item and the lists that read it this way. The letters name the
// lists: H history, D order details, F filled, U unfilled, T trigger orders; f, u and t the
// AE's filled, unfilled and trigger orders; S, N and R the super user's filled, unfilled and
// trigger orders; M the market-maker orders. A field that lists
// read differently (another attribute, another kind) has one line per way.
struct OrderField {
  ReplyField field;
  const char* lists;
};

#define ORDER(Field, Kind, Lists) \
  { REPLY_FIELD(Item, Field, Kind), Lists }
#define ORDER_FROM(Field, Attribute, Kind, Lists) \
  { REPLY_FIELD_FROM(Item, Field, Attribute, Kind), Lists }

const OrderField kOrderFields[] = {
    ORDER(OrderNo, kUpperText, "SNRHDFUTfutM"),
    ORDER(AccountID, kUpperText, "SNRHDTfutM"),
    ORDER(Exchange, kText, "SNHDFUfut"),
    ORDER(Exchange, kUpperText, "TM"),
    ORDER(Side, kInt, "HFU"),
    ORDER_FROM(Side, "BuySell", kInt, "SNRDTfutM"),
    ORDER(Symbol, kText, "HDFUTM"),
    ORDER(Symbol, kUpperText, "SNRfut"),
    ORDER(Qty, kInt, "RHDTtM"),
    ORDER_FROM(Qty, "OrderQty", kInt, "SNFUfu"),
    ORDER(Price, kDoubleOrZero, "SNRHDFUTfutM"),
    ORDER(LeavesQty, kInt, "SNRHFUTfutM"),
    ORDER_FROM(LeavesQty, "Oqty", kInt, "D"),
    ORDER(Status, kInt, "SNRHDFUTfutM"),
    ORDER(OrdType, kInt, "SNRHDFUTfutM"),
    ORDER(AmendSeqNo, kInt, "NRUTutM"),
    ORDER(AccountType, kText, "SNRHTfutM"),
    ORDER(AccountType, kUpperText, "D"),
    ORDER(Currency, kText, "SNRHDFUTfutM"),
    ORDER(Comment, kText, "SNDFUfu"),
    ORDER(SalesRep, kUpperText, "HFUTfutM"),
    ORDER(HandlingAE, kUpperText, "SNRHDFUTfutM"),
    ORDER(RequestBy, kUpperText, "SNRHDFUTfutM"),
    ORDER(InpDatetime, kText, "HD"),
    ORDER_FROM(InpDatetime, "InputDateTime", kText, "FU"),
    ORDER(ExpiryDate, kText, "SNRHDFUTfutM"),
    ORDER(InputDateTime, kText, "SNRHFUTfutM"),
    ORDER(OrderDateTime, kText, "SNRHDFUTfutM"),
    ORDER(OV, kInt, "SNRHDFUTfutM"),
    ORDER(FIFO, kInt, "SNRHDFUTfutM"),
    ORDER(OpenClose, kInt, "SNRHDFUTfutM"),
    ORDER(TriggerOrder, kInt, "SRHDFTftM"),
    ORDER(From, kInt, "SNRHDFUTfutM"),
    ORDER(OthersOrder, kInt, "SNRHDFUTfutM"),
    ORDER(RejectDesc, kText, "SNRHFUTfutM"),
    ORDER(ClientInfo, kInt, "SNRHFUTfutM"),
    ORDER(FillPrice, kDoubleOrZero, "SNRHFUTfutM"),
    ORDER_FROM(FillPrice, "ExePrice", kDoubleOrZero, "D"),
    ORDER(FillQty, kInt, "SNRHDFUTfutM"),
    ORDER(TradeNo, kText, "D"),
    ORDER(ExePrice, kDoubleOrZero, "D"),
    ORDER(ExeDateTime, kText, "SNRHDFUTfutM"),
    ORDER(ExchangeOrderNo, kText, "SNRHDFUTfutM"),
    ORDER(DealNo, kInt, "HD"),
    ORDER(AckBy, kText, "SFUfu"),
    ORDER(AckStatus, kIntZeroIsOne, "SFf"),
    ORDER(AckDateTime, kText, "SFUfu"),
    ORDER(AccountName, kText, "SNRHDTfutM"),
    ORDER(CreditSeqNo, kInt, "D"),
    ORDER(AppRejDateTime, kText, "D"),
    ORDER(AppRejBy, kText, "D"),
    ORDER(TriggerType, kInt, "RDTtM"),
    ORDER(TriggerPrice, kDoubleOrZero, "RDTtM"),
    ORDER(TriggerStepValue, kDoubleOrZero, "RTtM"),
    ORDER(TriggerStep, kDoubleOrZero, "RTtM"),
    ORDER(TriggerTime, kText, "RDTtM"),
    ORDER(TriggerReference, kText, "RDTtM"),
    ORDER(TriggerSymbol, kUpperText, "D"),
    ORDER(TriggerSymbol, kText, "Rt"),
    ORDER(TriggerTolerPrice, kDoubleOrZero, "RTtM"),
    ORDER(TriggerTolerGain, kDoubleOrZero, "RTtM"),
    ORDER(TriggerTolerLoss, kDoubleOrZero, "RTtM"),
    ORDER(TriggerToler, kDoubleOrZero, "RTtM"),
    ORDER(TrailingStop, kYesFlag, "TtM"),
    ORDER(TrailingStop, kInt, "R"),
    ORDER(FuturesOptions, kInt, "SNRHDTfutM"),
    ORDER_FROM(FuturesOptions, "SymbolType", kInt, "FU"),
    ORDER(Underlying, kText, "HD"),
    ORDER(CallPut, kInt, "H"),
    ORDER(FillSymbol, kText, "D"),
    ORDER(SplitQty, kInt, "SNRDFUTfutM"),
    ORDER(BrokerID, kText, "SNRFUTfutM"),
    ORDER(FillCount, kInt, "SNRFUTfutM"),
    ORDER(MutlFillDifPri, kInt, "SHFUTfutM"),
    ORDER(SymbolName, kText, "H"),
    ORDER_FROM(DecInPremium, "decimal", kDoubleOrZero, "H"),
    ORDER(DecInPremium, kDoubleFromInt, "FUTM"),
    ORDER(StatusFlag, kText, "HFUTM"),
    ORDER(StrikePrice, kDoubleOrZero, "H"),
    ORDER(EName, kText, "H"),
    ORDER(TName, kWideText, "H"),
    ORDER(CName, kWideText, "H"),
    ORDER(SymbolExpiryDate, kText, "H"),
    ORDER(T_Plus_1, kInt, "SNRHFUTfutM"),
    ORDER(CoveredQty, kInt, "U"),
    ORDER(BuySell, kInt, "FUfu"),
    ORDER(MMOrder, kInt, "HFUfu"),
    ORDER(BidPrice, kDoubleOrZero, "HFUfu"),
    ORDER(BidQty, kInt, "HFUfu"),
    ORDER(AskPrice, kDoubleOrZero, "HFUfu"),
    ORDER(AskQty, kInt, "HFUfu"),
    ORDER(BidLeavesQty, kInt, "HFUfu"),
    ORDER(AskLeavesQty, kInt, "HFUfu"),
    ORDER(BidAveFillPrice, kDouble, "HFUfu"),
    ORDER(AskAveFillPrice, kDouble, "HFUfu"),
    ORDER(TriggerAskSpread, kInt, "Tt"),
    ORDER(TriggerBidSpread, kInt, "Tt"),
    ORDER(TriggerAutoRegen, kInt, "Tt"),
    ORDER(TriggerRegCount, kInt, "Tt"),
    // The working lists tell an order without a strategy by an empty StrategyID.
    ORDER(StrategyID, kIntUnlessEmpty, "Uu"),
    ORDER(SettleOrderNo, kUpperText, "FU"),
    ORDER(HasKVNCover, kInt, "FU"),
};

#undef ORDER
#undef ORDER_FROM

// The table of one list, in item order.
std::vector<ReplyField> FieldsOf(char list) {
  std::vector<ReplyField> fields;
  for (const OrderField& order : kOrderFields) {
    if (std::strchr(order.lists, list)) fields.push_back(order.field);
  }
  return fields;
}

const std::vector<ReplyField> kHistoryFields = FieldsOf('H');
const std::vector<ReplyField> kDetailsFields = FieldsOf('D');
const std::vector<ReplyField> kFillFields = FieldsOf('F');
const std::vector<ReplyField> kUnfillFields = FieldsOf('U');
const std::vector<ReplyField> kTriggerFields = FieldsOf('T');
const std::vector<ReplyField> kAeFillFields = FieldsOf('f');
const std::vector<ReplyField> kAeUnfillFields = FieldsOf('u');
const std::vector<ReplyField> kAeTriggerFields = FieldsOf('t');
const std::vector<ReplyField> kMarketMakerFields = FieldsOf('M');
const std::vector<ReplyField> kSuperFillFields = FieldsOf('S');
const std::vector<ReplyField> kSuperUnfillFields = FieldsOf('N');
const std::vector<ReplyField> kSuperTriggerFields = FieldsOf('R');

// The super user's lists are paged: they read their position from the answer element.
const ReplyField kPageFields[] = {
    REPLY_FIELD(Order, StartItem, kInt),
    REPLY_FIELD(Order, TableTotalItem, kInt),
};

const ListReplyShape kHistory{.layout = {.item_fields = kHistoryFields}};
const ListReplyShape kDetails{.layout = {.item_fields = kDetailsFields}};
const ListReplyShape kFill{.layout = {.item_fields = kFillFields}};
const ListReplyShape kUnfill{.layout = {.item_fields = kUnfillFields}};
const ListReplyShape kTrigger{.layout = {.item_fields = kTriggerFields}};
const ListReplyShape kAeFill{.layout = {.item_fields = kAeFillFields}};
const ListReplyShape kAeUnfill{.layout = {.item_fields = kAeUnfillFields}};
const ListReplyShape kAeTrigger{.layout = {.item_fields = kAeTriggerFields}};
const ListReplyShape kMarketMaker{.layout = {.item_fields = kMarketMakerFields}};
const ListReplyShape kSuperFill{.layout = {.own_fields = kPageFields, .item_fields = kSuperFillFields}};
const ListReplyShape kSuperUnfill{.layout = {.own_fields = kPageFields, .item_fields = kSuperUnfillFields}};
const ListReplyShape kSuperTrigger{.layout = {.own_fields = kPageFields, .item_fields = kSuperTriggerFields}};

const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_ORDER_LISTHISTORY", &ListReplyParser<Order, kHistory>},
    {"CLIENT_ORDERDETAILS_LIST", &ListReplyParser<Order, kDetails>},
    {"CLIENT_ORDERS_LISTFILL", &ListReplyParser<Order, kFill>},
    {"CLIENT_ORDERS_LISTUNFILL", &ListReplyParser<Order, kUnfill>},
    {"CLIENT_TRIGGER_ORDERS_LIST", &ListReplyParser<Order, kTrigger>},
    {"AE_ORDERS_LISTFILL", &ListReplyParser<Order, kAeFill>},
    {"AE_ORDERS_LISTUNFILL", &ListReplyParser<Order, kAeUnfill>},
    {"AE_TRIGGER_ORDERS_LIST", &ListReplyParser<Order, kAeTrigger>},
    {"CLIENT_MARKETMAKER_ORDERS_LIST", &ListReplyParser<Order, kMarketMaker>},
    {"SUPER_ORDERS_LISTFILL", &ListReplyParser<Order, kSuperFill>},
    {"SUPER_ORDERS_LISTUNFILL", &ListReplyParser<Order, kSuperUnfill>},
    {"SUPER_TRIGGER_ORDERS_LIST", &ListReplyParser<Order, kSuperTrigger>},
};

}  // namespace order_list_replies
}  // namespace
