// Parsers of the SSO identity and PIN replies, the trigger order requests and the order
// visibility replies.
#include "torviapi/replies/sign_on_order_replies.h"

#include "replies/reply_parser_kit.h"

namespace {
namespace sign_on_order_replies {

using ShowHideItem = _user_orders_showhide_list_rsp_t::_ItemDataStream;

const ReplyField kChangeIdFields[] = {REPLY_FIELD(tag_SSO_CHANGE_ID_RSP, Result, kInt)};
const ReplyField kChangePinFields[] = {REPLY_FIELD(tag_SSO_CHANGE_PIN_RSP, Result, kInt)};
const ReplyField kRequestChangePinFields[] = {
    REPLY_FIELD(tag_SSO_REQUEST_CHANGE_PIN_RSP, Result, kInt),
    REPLY_FIELD(tag_SSO_REQUEST_CHANGE_PIN_RSP, OneTimeKey, kText),
};
const ReplyField kTriggerCreateFields[] = {
    REPLY_FIELD(tagTRIGGER_ORDER_REQUESTCREATE_RSP, OrderNo, kUpperText),
    REPLY_FIELD(tagTRIGGER_ORDER_REQUESTCREATE_RSP, OrderStatus, kInt),
};
const ReplyField kTriggerAmendFields[] = {
    REPLY_FIELD(tagTRIGGER_ORDER_REQUESTAMEND_RSP, OrderNo, kUpperText),
    REPLY_FIELD(tagTRIGGER_ORDER_REQUESTAMEND_RSP, OrderStatus, kInt),
    REPLY_FIELD(tagTRIGGER_ORDER_REQUESTAMEND_RSP, RetStatus, kInt),
};
const ReplyField kTriggerCancelFields[] = {
    REPLY_FIELD(tagTRIGGER_ORDER_REQUESTCANCEL_RSP, OrderNo, kUpperText),
    REPLY_FIELD(tagTRIGGER_ORDER_REQUESTCANCEL_RSP, AmendSeqNo, kInt),
    REPLY_FIELD(tagTRIGGER_ORDER_REQUESTCANCEL_RSP, OrderStatus, kInt),
    REPLY_FIELD(tagTRIGGER_ORDER_REQUESTCANCEL_RSP, RetStatus, kInt),
};
const ReplyField kShowHideItemFields[] = {
    REPLY_FIELD(ShowHideItem, OrderNo, kText),
    REPLY_FIELD(ShowHideItem, StatusFlag, kText),
};
const ReplyField kShowHideUpdateFields[] = {
    REPLY_FIELD(_user_orders_showhide_update_rsp_t, UserID, kText),
    REPLY_FIELD(_user_orders_showhide_update_rsp_t, OrderNo, kText),
    REPLY_FIELD(_user_orders_showhide_update_rsp_t, Result, kInt),
};

const SingleReplyShape kChangeId{.fields = kChangeIdFields, .handles_error = false};
const SingleReplyShape kChangePin{.fields = kChangePinFields, .handles_error = false};
const SingleReplyShape kRequestChangePin{.fields = kRequestChangePinFields, .handles_error = false};
const SingleReplyShape kTriggerCreate{kTriggerCreateFields};
const SingleReplyShape kTriggerAmend{kTriggerAmendFields};
const SingleReplyShape kTriggerCancel{kTriggerCancelFields};
const ListReplyShape kShowHideList{.layout = {.item_fields = kShowHideItemFields}};
const SingleReplyShape kShowHideUpdate{kShowHideUpdateFields};

const ReplyParserRegistration kRegistrations[] = {
    {"SSO_CHANGE_LOGONID", &SingleReplyParser<tag_SSO_CHANGE_ID_RSP, kChangeId>},
    {"SSO_CHANGE_PIN", &SingleReplyParser<tag_SSO_CHANGE_PIN_RSP, kChangePin>},
    {"SSO_REQUEST_CHANGE_PIN", &SingleReplyParser<tag_SSO_REQUEST_CHANGE_PIN_RSP, kRequestChangePin>},
    {"TRIGGER_ORDER_REQUESTCREATE", &SingleReplyParser<tagTRIGGER_ORDER_REQUESTCREATE_RSP, kTriggerCreate>},
    {"TRIGGER_ORDER_REQUESTAMEND", &SingleReplyParser<tagTRIGGER_ORDER_REQUESTAMEND_RSP, kTriggerAmend>},
    {"TRIGGER_ORDER_REQUESTCANCEL", &SingleReplyParser<tagTRIGGER_ORDER_REQUESTCANCEL_RSP, kTriggerCancel>},
    {"USER_ORDERS_SHOWHIDE_LIST", &ListReplyParser<_user_orders_showhide_list_rsp_t, kShowHideList>},
    {"USER_ORDERS_SHOWHIDE_UPDATE", &SingleReplyParser<_user_orders_showhide_update_rsp_t, kShowHideUpdate>},
};

}  // namespace sign_on_order_replies
}  // namespace
