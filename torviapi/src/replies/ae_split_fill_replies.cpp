// Parsers of the AE authorisation, multi-account update and split-fill list replies.
#include "torviapi/replies/ae_split_fill_replies.h"

#include "replies/reply_parser_kit.h"
#include "replies/split_fill_item_fields.h"

namespace {
namespace ae_split_fill_replies {

const ReplyField kCreateFields[] = {REPLY_FIELD(tagAE_AUTHORIZE_REQUESTCREATE_RSP, RetStatus, kInt)};
const ReplyField kHandleFields[] = {REPLY_FIELD(tagAE_AUTHORIZE_REQUESTHANDLE_RSP, RetStatus, kInt)};
const ReplyField kUpdateFields[] = {REPLY_FIELD(tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE_RSP, Result, kInt)};

const ListReplyShape kSplitList{.layout = {.item_fields = kSplitFillItemFields}};
const SingleReplyShape kCreate{kCreateFields};
const SingleReplyShape kHandle{kHandleFields};
const SingleReplyShape kUpdate{kUpdateFields};

const ReplyParserRegistration kRegistrations[] = {
    {"AE_ORDERFILL_SPLIT_LIST", &ListReplyParser<tagAE_ORDERFILL_SPLIT_LIST_RSP, kSplitList>},
    {"AE_AUTHORIZE_REQUESTCREATE", &SingleReplyParser<tagAE_AUTHORIZE_REQUESTCREATE_RSP, kCreate>},
    {"AE_AUTHORIZE_REQUESTHANDLE", &SingleReplyParser<tagAE_AUTHORIZE_REQUESTHANDLE_RSP, kHandle>},
    {"AE_MULTI_ASSOCIATED_ACCOUNT_UPDATE", &SingleReplyParser<tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE_RSP, kUpdate>},
};

}  // namespace ae_split_fill_replies
}  // namespace
