// Parsers of the market-maker quote orders, the replayed order pushes and the split
// requests of one fill.
#include "torviapi/replies/order_push_history_split_replies.h"

#include "replies/reply_parser_kit.h"
#include "replies/symbol_case.h"

namespace {
namespace order_push_history_split_replies {

using QuoteItem = tagCLIENT_ORDER_LISTMM_RSP::_ItemDataStream;
using PushItem = _tagCLIENT_ORDER_PUSH_HISTORY_RSP::_ItemDataStream;
using SplitItem = tagCLIENT_ORDERFILL_SPLIT_LIST_RSP::_ItemDataStream;

// Prices, thresholds and the fair bid and ask are kept as text, while quantities and spreads are
// integers. BidPrice and AskPrice are therefore not numbers here as they are in the order details,
// and code that calculates with them has to convert them first. StrategyID is a plain kInt, not
// the kIntUnlessEmpty of the working order lists.
const ReplyField kQuoteItemFields[] = {
    REPLY_FIELD(QuoteItem, Symbol, kText),
    REPLY_FIELD(QuoteItem, BidPrice, kText),
    REPLY_FIELD(QuoteItem, BidQty, kInt),
    REPLY_FIELD(QuoteItem, AskPrice, kText),
    REPLY_FIELD(QuoteItem, AskQty, kInt),
    REPLY_FIELD(QuoteItem, StrategyID, kInt),
    REPLY_FIELD(QuoteItem, Symbol_1, kText),
    REPLY_FIELD(QuoteItem, Symbol_2, kText),
    REPLY_FIELD(QuoteItem, Symbol_3, kText),
    REPLY_FIELD(QuoteItem, Adjustment, kText),
    REPLY_FIELD(QuoteItem, Bid_Spread, kInt),
    REPLY_FIELD(QuoteItem, Ask_Spread, kInt),
    REPLY_FIELD(QuoteItem, Bid_Spread_1, kInt),
    REPLY_FIELD(QuoteItem, Ask_Spread_1, kInt),
    REPLY_FIELD(QuoteItem, Threshold, kText),
    REPLY_FIELD(QuoteItem, MinFairBid, kText),
    REPLY_FIELD(QuoteItem, MaxFairAsk, kText),
    REPLY_FIELD(QuoteItem, ExeQty2Cancel, kInt),
    REPLY_FIELD(QuoteItem, AutoSettle, kInt),
    REPLY_FIELD(QuoteItem, Settle_Symbol, kText),
    REPLY_FIELD(QuoteItem, SettleSpread, kInt),
    REPLY_FIELD(QuoteItem, Threshold_1, kText),
    REPLY_FIELD(QuoteItem, Settle_Symbol_1, kText),
    REPLY_FIELD(QuoteItem, SettleSpread_1, kInt),
    REPLY_FIELD(QuoteItem, SettleBoundSpread, kInt),
};

// One OrderNo attribute fills both ShortOrderNo and OrderNo, so the two entries should keep the
// same kind if they are to agree. Symbol is left out because its copy also depends on the
// exchange, and an entry here names a single attribute; ReadPushSymbol fills it. BroadcastSymbol
// is a separate attribute and does not stand in for Symbol.
const ReplyField kPushItemFields[] = {
    REPLY_FIELD(PushItem, RefNo, kInt),
    REPLY_FIELD(PushItem, BroadcastSymbol, kUpperText),
    REPLY_FIELD(PushItem, TimeStamp, kText),
    REPLY_FIELD(PushItem, Action, kInt),
    REPLY_FIELD_FROM(PushItem, ShortOrderNo, "OrderNo", kUpperText),
    REPLY_FIELD(PushItem, Status, kInt),
    REPLY_FIELD(PushItem, Exchange, kText),
    REPLY_FIELD(PushItem, OrderNo, kUpperText),
    REPLY_FIELD(PushItem, ClientInfo, kInt),
    REPLY_FIELD(PushItem, CustomerInfo, kText),
    REPLY_FIELD(PushItem, OpenClose, kInt),
    REPLY_FIELD(PushItem, BuySell, kInt),
    REPLY_FIELD(PushItem, OV, kInt),
    REPLY_FIELD(PushItem, OI, kInt),
    REPLY_FIELD(PushItem, FIFO, kInt),
    REPLY_FIELD(PushItem, From, kInt),
    REPLY_FIELD(PushItem, InputDate, kText),
    REPLY_FIELD(PushItem, ExpiryDate, kText),
    REPLY_FIELD(PushItem, Price, kDoubleOrZero),
    REPLY_FIELD(PushItem, Qty, kInt),
    REPLY_FIELD(PushItem, OrderDateTime, kText),
    REPLY_FIELD(PushItem, RequestBy, kUpperText),
    REPLY_FIELD(PushItem, Warning, kInt),
};

// Both the symbol and the exchange are taken from the XML element and not from the item, so the
// result does not depend on whether kPushItemFields has already stored Exchange. The cast requires
// a list whose items are PushItem.
void ReadPushSymbol(void* item, const CMarkup& xml) {
  CopySymbolByExchange(static_cast<PushItem*>(item)->Symbol, xml.GetAttrib("Symbol"), xml.GetAttrib("Exchange"));
}

// Account and user identifiers are read as kUpperText, while the two comments, Comment and
// AppRejComment, stay kText. Moving a comment to the identifiers' kind would change what the user
// typed.
const ReplyField kSplitItemFields[] = {
    REPLY_FIELD(SplitItem, SeqNo, kInt),
    REPLY_FIELD(SplitItem, DealNo, kInt),
    REPLY_FIELD(SplitItem, ExchangeSeqNo, kInt),
    REPLY_FIELD(SplitItem, ToAccountID, kUpperText),
    REPLY_FIELD(SplitItem, ToAccountIDType, kUpperText),
    REPLY_FIELD(SplitItem, SplitSide, kInt),
    REPLY_FIELD(SplitItem, SplitQty, kInt),
    REPLY_FIELD(SplitItem, SplitPrice, kDoubleOrZero),
    REPLY_FIELD(SplitItem, RequestDateTime, kText),
    REPLY_FIELD(SplitItem, SplitStatus, kInt),
    REPLY_FIELD(SplitItem, RequestBy, kUpperText),
    REPLY_FIELD(SplitItem, Comment, kText),
    REPLY_FIELD(SplitItem, AppRejBy, kUpperText),
    REPLY_FIELD(SplitItem, AppRejDateTime, kText),
    REPLY_FIELD(SplitItem, AppRejComment, kText),
};

// No own_fields are given, so this shape describes the rows alone, unlike the super user's paged
// lists, which also read StartItem and TableTotalItem.
const ListReplyShape kQuoteList{.layout = {.item_fields = kQuoteItemFields}};
// The fixup has to stay with this table, since no entry of kPushItemFields writes Symbol.
const ListReplyShape kPushHistory{.layout = {.item_fields = kPushItemFields, .item_fixup = &ReadPushSymbol}};
const ListReplyShape kSplitList{.layout = {.item_fields = kSplitItemFields}};

// The shapes are passed as template arguments, so they must remain namespace-scope objects and
// cannot become locals. A row's struct must also be the one whose _ItemDataStream the table names:
// PushItem, for instance, belongs to _tagCLIENT_ORDER_PUSH_HISTORY_RSP.
const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_ORDER_LISTMM", &ListReplyParser<tagCLIENT_ORDER_LISTMM_RSP, kQuoteList>},
    {"CLIENT_ORDER_PUSH_HISTORY", &ListReplyParser<_tagCLIENT_ORDER_PUSH_HISTORY_RSP, kPushHistory>},
    {"CLIENT_ORDERFILL_SPLIT_LIST", &ListReplyParser<tagCLIENT_ORDERFILL_SPLIT_LIST_RSP, kSplitList>},
};

}  // namespace order_push_history_split_replies
}  // namespace
