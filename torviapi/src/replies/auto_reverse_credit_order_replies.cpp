// Parsers of the auto-reverse and waiting credit order replies.
#include "torviapi/replies/auto_reverse_credit_order_replies.h"

#include "replies/credit_order_item_fields.h"
#include "replies/reply_parser_kit.h"

namespace {
namespace auto_reverse_credit_order_replies {

using AutoReverse = tagCLIENT_AUTOREVERSE_LIST_RSP;
using AutoReverseItem = AutoReverse::_ItemDataStream;
using CreditOrderItem = tagCLIENT_CREDIT_ORDERS_LIST_RSP::_ItemDataStream;

const ReplyField kAutoReverseItemFields[] = {
    REPLY_FIELD(AutoReverseItem, Exchange, kText), REPLY_FIELD(AutoReverseItem, AccountID, kText),
    REPLY_FIELD(AutoReverseItem, Symbol, kText),   REPLY_FIELD(AutoReverseItem, BidSpread, kInt),
    REPLY_FIELD(AutoReverseItem, AskSpread, kInt), REPLY_FIELD(AutoReverseItem, Enable, kInt),
};
// CreditStatus is not read: a waiting order has none yet.
const ReplyField kCreditOrderItemFields[] = {CREDIT_ORDER_ITEM_FIELDS(CreditOrderItem)};

const ListReplyShape kAutoReverseList{
    .layout = {.item_fields = kAutoReverseItemFields, .count_offset = OwnCountOffset<AutoReverse>()},
    .other_tag = "ANSWER"};
const SingleReplyShape kAutoReverseUpdate{};
const ListReplyShape kCreditOrderList{.layout = {.item_fields = kCreditOrderItemFields}};

const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_AUTOREVERSE_LIST", &ListReplyParser<AutoReverse, kAutoReverseList>},
    {"CLIENT_AUTOREVERSE_UPDATE", &SingleReplyParser<tagCLIENT_AUTOREVERSE_UPDATE_RSP, kAutoReverseUpdate>},
    {"CLIENT_CREDIT_ORDERS_LIST", &ListReplyParser<tagCLIENT_CREDIT_ORDERS_LIST_RSP, kCreditOrderList>},
};

}  // namespace auto_reverse_credit_order_replies
}  // namespace
