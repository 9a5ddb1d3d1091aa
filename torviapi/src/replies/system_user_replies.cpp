// Parsers of the system table, user list and user administration replies.
#include "torviapi/replies/system_user_replies.h"

#include "replies/reply_parser_kit.h"

namespace {
namespace system_user_replies {

using Colors = tagOTHERS_ORDER_COLOR_LIST_RSP;
using ErrorItem = tagERROR_CODE_LIST_RSP::_ItemDataStream;
using ServerItem = tagSERVER_LIST_RSP::_ItemDataStream;
using AeItem = tagHANDLING_AE_LIST_RSP::_ItemDataStream;
using LeaderItem = tagLEADER_ASSOCIATED_USERID_LIST_RSP::_ItemDataStream;
using RightsItem = tagRIGHTS_SETTINGS_LIST_RSP::_ItemDataStream;
using ColorItem = Colors::_ItemDataStream;

// Describes the replies for error codes, servers, users, rights, order colours and password
// administration as constant tables, with no code of its own to run per reply. Each table is
// wrapped in a shape, for a list of rows or for a single record, and the registrations at the end
// bind a reply name to the parser built from a record type and that shape. In this first table the
// SC and TC descriptions are converted to UTF-16; a wide field of 64 bytes would keep at most 31
// units and a terminator.
const ReplyField kErrorItemFields[] = {
    REPLY_FIELD(ErrorItem, ErrorCode, kInt),        REPLY_FIELD(ErrorItem, ErrorCategory, kText),
    REPLY_FIELD(ErrorItem, ErrorDesc, kText),       REPLY_FIELD(ErrorItem, SCErrorDesc, kWideText),
    REPLY_FIELD(ErrorItem, TCErrorDesc, kWideText),
};
// Numbers are read as atoi does but stop at the limits of int, and a missing Port reads as 0.
const ReplyField kServerItemFields[] = {
    REPLY_FIELD(ServerItem, Type, kInt),
    REPLY_FIELD(ServerItem, Server, kText),
    REPLY_FIELD(ServerItem, Port, kInt),
};
const ReplyField kAeItemFields[] = {
    REPLY_FIELD(AeItem, UserID, kText),
    REPLY_FIELD(AeItem, UserName, kText),
};
const ReplyField kLeaderItemFields[] = {REPLY_FIELD(LeaderItem, UserID, kText)};
const ReplyField kRightsItemFields[] = {
    REPLY_FIELD(RightsItem, RightsID, kText),
    REPLY_FIELD(RightsItem, Name, kText),
    REPLY_FIELD(RightsItem, Desc, kText),
};
// kByte keeps the low eight bits and does not clamp: "255" stays 255, but "300" becomes 44 and
// "-1" becomes 255. A missing component reads as 0.
const ReplyField kColorItemFields[] = {
    REPLY_FIELD(ColorItem, BrokerID, kText),
    REPLY_FIELD(ColorItem, Color_R, kByte),
    REPLY_FIELD(ColorItem, Color_G, kByte),
    REPLY_FIELD(ColorItem, Color_B, kByte),
};
// A missing number reads as 0, so an absent rule and a rule sent as "0" look alike in the record.
// StatusFlag stays text.
const ReplyField kPolicyFields[] = {
    REPLY_FIELD(tagPASSWORD_POLICY_LIST_RSP, ExpiryDay, kInt),
    REPLY_FIELD(tagPASSWORD_POLICY_LIST_RSP, CheckLastPinTimes, kInt),
    REPLY_FIELD(tagPASSWORD_POLICY_LIST_RSP, PasswordMinLen, kInt),
    REPLY_FIELD(tagPASSWORD_POLICY_LIST_RSP, PasswordMaxLen, kInt),
    REPLY_FIELD(tagPASSWORD_POLICY_LIST_RSP, PasswordChar_HasNumeric, kInt),
    REPLY_FIELD(tagPASSWORD_POLICY_LIST_RSP, PasswordChar_HasAlpha, kInt),
    REPLY_FIELD(tagPASSWORD_POLICY_LIST_RSP, StatusFlag, kText),
};
// For this and the next two tables, a reply that lacks Result gives 0, just as one that sends "0"
// does.
const ReplyField kEmailConfigFields[] = {REPLY_FIELD(tag_EMAIL_CONFIG_UPDATE_RSP, Result, kInt)};
const ReplyField kResetPasswordFields[] = {REPLY_FIELD(tagRESET_PASSWORD_AND_SEND_EMAIL_RSP, Result, kInt)};
const ReplyField kResetFailCountFields[] = {REPLY_FIELD(tagRESET_USERLOGON_FAILCOUNT_RSP, Result, kInt)};

// ParseErrorReply sets TotalItem to 1 in the error it builds; this is the one shape here that
// names an error_total_item, and it names 0.
const ListReplyShape kErrorCodes{.layout = {.item_fields = kErrorItemFields}, .error_total_item = 0};
const ListReplyShape kServers{.layout = {.item_fields = kServerItemFields}};
const ListReplyShape kHandlingAes{.layout = {.item_fields = kAeItemFields}};
const ListReplyShape kLeaderUsers{.layout = {.item_fields = kLeaderItemFields}};
const ListReplyShape kRights{.layout = {.item_fields = kRightsItemFields}};
// ReadReplyListHead stores the count at the offset given here, inside the record. The rows filled
// are limited both by that count and by the child elements present.
const ListReplyShape kColors{.layout = {.item_fields = kColorItemFields, .count_offset = OwnCountOffset<Colors>()},
                             .other_tag = "ANSWER"};
// The only single shape here that sets total_item; the three below keep the default.
const SingleReplyShape kPolicy{.fields = kPolicyFields, .total_item = 0};
const SingleReplyShape kEmailConfig{kEmailConfigFields};
const SingleReplyShape kResetPassword{kResetPasswordFields};
const SingleReplyShape kResetFailCount{kResetFailCountFields};

// Spelling of the names matters and does not always follow the record type: the password reset is
// registered with a REQUEST_ prefix that its record lacks.
const ReplyParserRegistration kRegistrations[] = {
    {"ERROR_CODE_LIST", &ListReplyParser<tagERROR_CODE_LIST_RSP, kErrorCodes>},
    {"SERVER_LIST", &ListReplyParser<tagSERVER_LIST_RSP, kServers>},
    {"HANDLING_AE_LIST", &ListReplyParser<tagHANDLING_AE_LIST_RSP, kHandlingAes>},
    {"LEADER_ASSOCIATED_USERID_LIST", &ListReplyParser<tagLEADER_ASSOCIATED_USERID_LIST_RSP, kLeaderUsers>},
    {"RIGHTS_SETTINGS_LIST", &ListReplyParser<tagRIGHTS_SETTINGS_LIST_RSP, kRights>},
    {"OTHERS_ORDER_COLOR_LIST", &ListReplyParser<Colors, kColors>},
    {"PASSWORD_POLICY_LIST", &SingleReplyParser<tagPASSWORD_POLICY_LIST_RSP, kPolicy>},
    {"EMAIL_CONFIG_UPDATE", &SingleReplyParser<tag_EMAIL_CONFIG_UPDATE_RSP, kEmailConfig>},
    {"REQUEST_RESET_PASSWORD_AND_SEND_EMAIL", &SingleReplyParser<tagRESET_PASSWORD_AND_SEND_EMAIL_RSP, kResetPassword>},
    {"RESET_USERLOGON_FAILCOUNT", &SingleReplyParser<tagRESET_USERLOGON_FAILCOUNT_RSP, kResetFailCount>},
};

}  // namespace system_user_replies
}  // namespace
