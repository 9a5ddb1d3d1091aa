// Parsers of the full order details, the split-order history and approval, and the TRV_
// account-wide cancel-all and forced settlement.
#include "torviapi/replies/order_detail_split_replies.h"

#include "replies/reply_parser_kit.h"
#include "replies/split_fill_item_fields.h"

namespace {
namespace order_detail_split_replies {

using DetailItem = tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream;

// CallPut has no entry in this table because its value depends on a second field;
// ReadDetailCallPut fills it. The RejectDesc attribute is read twice, as kText into RejectDesc and
// as kWideText into RejectDescW, so a change to how the reason is read has to cover both entries.
// OrderNo is kText here, while kRequestHandleFields takes its OrderNo as kUpperText.
const ReplyField kDetailItemFields[] = {
    REPLY_FIELD(DetailItem, OrderNo, kText),
    REPLY_FIELD(DetailItem, AccountID, kText),
    REPLY_FIELD(DetailItem, Exchange, kText),
    REPLY_FIELD(DetailItem, Symbol, kText),
    REPLY_FIELD(DetailItem, Side, kInt),
    REPLY_FIELD(DetailItem, Price, kDoubleOrZero),
    REPLY_FIELD(DetailItem, FillPrice, kDoubleOrZero),
    REPLY_FIELD(DetailItem, OI, kInt),
    REPLY_FIELD(DetailItem, OrderQty, kInt),
    REPLY_FIELD(DetailItem, LeavesQty, kInt),
    REPLY_FIELD(DetailItem, Status, kInt),
    REPLY_FIELD(DetailItem, AccountType, kText),
    REPLY_FIELD(DetailItem, Currency, kText),
    REPLY_FIELD(DetailItem, BrokerID, kText),
    REPLY_FIELD(DetailItem, HandlingAE, kText),
    REPLY_FIELD(DetailItem, Dealer, kText),
    REPLY_FIELD(DetailItem, InputDateTime, kText),
    REPLY_FIELD(DetailItem, OV, kInt),
    REPLY_FIELD(DetailItem, ExpiryDate, kText),
    REPLY_FIELD(DetailItem, FIFO, kInt),
    REPLY_FIELD(DetailItem, OpenClose, kInt),
    REPLY_FIELD(DetailItem, TriggerOrder, kInt),
    REPLY_FIELD(DetailItem, Comment, kText),
    REPLY_FIELD(DetailItem, InputIPAddress, kText),
    REPLY_FIELD(DetailItem, OrderDateTime, kText),
    REPLY_FIELD(DetailItem, RequestBy, kText),
    REPLY_FIELD(DetailItem, From, kInt),
    REPLY_FIELD(DetailItem, EServiceType, kText),
    REPLY_FIELD(DetailItem, ServiceTypeEDesc, kText),
    REPLY_FIELD(DetailItem, ServiceTypeCDesc, kWideText),
    REPLY_FIELD(DetailItem, ServiceTypeGBDesc, kWideText),
    REPLY_FIELD(DetailItem, ClientInfo, kInt),
    REPLY_FIELD(DetailItem, OthersOrder, kInt),
    REPLY_FIELD(DetailItem, ExchangeOrderNo, kText),
    REPLY_FIELD(DetailItem, RejectDesc, kText),
    REPLY_FIELD_FROM(DetailItem, RejectDescW, "RejectDesc", kWideText),
    REPLY_FIELD(DetailItem, FuturesOptions, kInt),
    REPLY_FIELD(DetailItem, Underlying, kText),
    REPLY_FIELD(DetailItem, StrikePrice, kDoubleOrZero),
    REPLY_FIELD(DetailItem, FillQty, kInt),
    REPLY_FIELD(DetailItem, SplitQty, kInt),
    REPLY_FIELD(DetailItem, TriggerType, kInt),
    REPLY_FIELD(DetailItem, TriggerTime, kText),
    REPLY_FIELD(DetailItem, TriggerPrice, kDoubleOrZero),
    REPLY_FIELD(DetailItem, TriggerTolerPrice, kDoubleOrZero),
    REPLY_FIELD(DetailItem, TriggerToler, kDoubleOrZero),
    REPLY_FIELD(DetailItem, TriggerTolerLoss, kDoubleOrZero),
    REPLY_FIELD(DetailItem, TriggerTolerGain, kDoubleOrZero),
    REPLY_FIELD(DetailItem, TriggerStepValue, kDoubleOrZero),
    REPLY_FIELD(DetailItem, AckBy, kText),
    REPLY_FIELD(DetailItem, AckStatus, kIntZeroIsOne),
    REPLY_FIELD(DetailItem, AckDateTime, kText),
    REPLY_FIELD(DetailItem, QueuedDateTime, kText),
    REPLY_FIELD(DetailItem, ClearDate, kText),
    REPLY_FIELD(DetailItem, ExeDateTime, kText),
    REPLY_FIELD(DetailItem, T_Plus_1, kInt),
    REPLY_FIELD(DetailItem, FillCount, kInt),
    REPLY_FIELD(DetailItem, MMOrder, kInt),
    REPLY_FIELD(DetailItem, BidPrice, kDoubleOrZero),
    REPLY_FIELD(DetailItem, BidQty, kInt),
    REPLY_FIELD(DetailItem, AskPrice, kDoubleOrZero),
    REPLY_FIELD(DetailItem, AskQty, kInt),
    REPLY_FIELD(DetailItem, BidAveFillPrice, kDoubleOrZero),
    REPLY_FIELD(DetailItem, BidLeavesQty, kInt),
    REPLY_FIELD(DetailItem, AskAveFillPrice, kDoubleOrZero),
    REPLY_FIELD(DetailItem, AskLeavesQty, kInt),
    REPLY_FIELD(DetailItem, TriggerAskSpread, kInt),
    REPLY_FIELD(DetailItem, TriggerBidSpread, kInt),
    REPLY_FIELD(DetailItem, TriggerAutoRegen, kInt),
    REPLY_FIELD(DetailItem, TriggerRegCount, kInt),
};

// An order that is not an option is neither call nor put, whatever CallPut says.
void ReadDetailCallPut(void* item, const CMarkup& xml) {
  // The fixup gets an untyped pointer, so this cast holds only while the function is attached to a
  // list whose items are DetailItem, as kDetailList is.
  auto* detail = static_cast<DetailItem*>(item);
  // FuturesOptions must already hold its value from kDetailItemFields, so this has to run after
  // the table has been applied to the item. With FuturesOptions at 1 the result is 2 and the
  // CallPut attribute is not looked at; with FuturesOptions at 0 and CallPut="1" the number read
  // from the attribute is stored instead.
  detail->CallPut = detail->FuturesOptions == 1 ? 2 : ReadReplyInt(xml.GetAttrib("CallPut"));
}

// RetStatus and OrderStatus are separate numbers read from the same answer, so neither replaces
// the other when a caller decides how the request ended.
const ReplyField kRequestHandleFields[] = {
    REPLY_FIELD(tagSPLIT_ORDER_REQUESTHANDLE_RSP, RetStatus, kInt),
    REPLY_FIELD(tagSPLIT_ORDER_REQUESTHANDLE_RSP, OrderNo, kUpperText),
    REPLY_FIELD(tagSPLIT_ORDER_REQUESTHANDLE_RSP, OrderStatus, kInt),
};
// The entries are tied to the TRV_ struct. The account-wide cancel-all without that prefix has a
// struct and a table of its own with the same two fields, so a field added to one does not reach
// the other.
const ReplyField kCancelAllFields[] = {
    REPLY_FIELD(tag_TRV_CLIENT_ORDER_REQUESTCANCELALL_RSP, AccountID, kText),
    REPLY_FIELD(tag_TRV_CLIENT_ORDER_REQUESTCANCELALL_RSP, Result, kInt),
};
// OrderNo is taken as kText, not as the kUpperText that kRequestHandleFields uses, so order
// numbers from the two answers do not go through the same conversion.
const ReplyField kForceSettleFields[] = {
    REPLY_FIELD(tag_TRV_CLIENT_POSITION_FORCESETTLE_RSP, Result, kInt),
    REPLY_FIELD(tag_TRV_CLIENT_POSITION_FORCESETTLE_RSP, OrderNo, kText),
};

// The table and the fixup belong together: without item_fixup nothing in this shape would fill
// CallPut.
const ListReplyShape kDetailList{.layout = {.item_fields = kDetailItemFields, .item_fixup = &ReadDetailCallPut}};
// The item table comes from replies/split_fill_item_fields.h, so an edit to it there also reaches
// the other users of that header. Its entries have to fit the items of
// tagSPLIT_ORDER_HISTORY_LIST_RSP.
const ListReplyShape kHistoryList{.layout = {.item_fields = kSplitFillItemFields}};
const SingleReplyShape kRequestHandle{kRequestHandleFields};
const SingleReplyShape kCancelAll{kCancelAllFields};
const SingleReplyShape kForceSettle{kForceSettleFields};

// Each row ties a reply name to a parser built from a reply struct and a shape. The name is a
// plain string that the compiler does not compare with the struct, so a mismatch between the two
// still builds. The struct has to be the one that the shape's table was written for.
const ReplyParserRegistration kRegistrations[] = {
    {"SIMPLE_ORDER_DETAIL_LIST", &ListReplyParser<tagSIMPLE_ORDER_DETAIL_LIST_RSP, kDetailList>},
    {"SPLIT_ORDER_HISTROY_LIST", &ListReplyParser<tagSPLIT_ORDER_HISTORY_LIST_RSP, kHistoryList>},
    {"SPLIT_ORDER_REQUESTHANDLE", &SingleReplyParser<tagSPLIT_ORDER_REQUESTHANDLE_RSP, kRequestHandle>},
    {"TRV_CLIENT_ORDER_REQUESTCANCELALL", &SingleReplyParser<tag_TRV_CLIENT_ORDER_REQUESTCANCELALL_RSP, kCancelAll>},
    {"TRV_CLIENT_POSITION_FORCESETTLE", &SingleReplyParser<tag_TRV_CLIENT_POSITION_FORCESETTLE_RSP, kForceSettle>},
};

}  // namespace order_detail_split_replies
}  // namespace
