// Parsers of the credit order approval, details and history replies.
#include "torviapi/replies/credit_order_approval_replies.h"

#include "replies/credit_order_item_fields.h"
#include "replies/reply_parser_kit.h"

namespace {
namespace credit_order_approval_replies {

using DetailItem = tagCREDIT_ORDERDETAILS_LIST_RSP::_ItemDataStream;
using CreditOrderItem = tagCLIENT_CREDIT_ORDERS_LIST_RSP::_ItemDataStream;

const ReplyField kRequestHandleFields[] = {
    REPLY_FIELD(tagCREDIT_ORDER_REQUESTHANDLE_RSP, OrderNo, kUpperText),
    REPLY_FIELD(tagCREDIT_ORDER_REQUESTHANDLE_RSP, CreditSeqNo, kInt),
    REPLY_FIELD(tagCREDIT_ORDER_REQUESTHANDLE_RSP, OrderStatus, kInt),
    REPLY_FIELD(tagCREDIT_ORDER_REQUESTHANDLE_RSP, RetStatus, kInt),
};
const ReplyField kDetailItemFields[] = {
    REPLY_FIELD(DetailItem, CreditSeqNo, kInt),
    REPLY_FIELD(DetailItem, OrderDateTime, kText),
    REPLY_FIELD(DetailItem, Status, kInt),
    REPLY_FIELD(DetailItem, CreditReason, kText),
    REPLY_FIELD(DetailItem, AppRejDateTime, kText),
    REPLY_FIELD(DetailItem, AppRejBy, kText),
    REPLY_FIELD(DetailItem, AppRejComment, kText),
    REPLY_FIELD(DetailItem, Action, kInt),
    REPLY_FIELD(DetailItem, OrderQty, kInt),
    REPLY_FIELD(DetailItem, Price, kDoubleOrZero),
    REPLY_FIELD(DetailItem, OldPrice, kDoubleOrZero),
    REPLY_FIELD(DetailItem, OldOrderQty, kInt),
    REPLY_FIELD(DetailItem, CreditAmount, kDoubleOrZero),
};
const ReplyField kHistoryItemFields[] = {CREDIT_ORDER_ITEM_FIELDS(CreditOrderItem),
                                         REPLY_FIELD(CreditOrderItem, CreditStatus, kInt)};

const SingleReplyShape kRequestHandle{kRequestHandleFields};
const ListReplyShape kDetailsList{.layout = {.item_fields = kDetailItemFields}};
const ListReplyShape kHistoryList{.layout = {.item_fields = kHistoryItemFields}};

const ReplyParserRegistration kRegistrations[] = {
    {"CREDIT_ORDER_REQUESTHANDLE", &SingleReplyParser<tagCREDIT_ORDER_REQUESTHANDLE_RSP, kRequestHandle>},
    {"CREDIT_ORDERDETAILS_LIST", &ListReplyParser<tagCREDIT_ORDERDETAILS_LIST_RSP, kDetailsList>},
    {"CREDIT_ORDERS_HISTORY_LIST", &ListReplyParser<tagCLIENT_CREDIT_ORDERS_LIST_RSP, kHistoryList>},
};

}  // namespace credit_order_approval_replies
}  // namespace
