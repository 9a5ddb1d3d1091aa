// Parsers of the audit trail, bank, collateral, notice and online-status replies.
#include "torviapi/replies/audit_bank_notice_replies.h"

#include "replies/reply_parser_kit.h"
#include "replies/reply_section_lists.h"

namespace {
namespace audit_bank_notice_replies {

using ActionItem = AuditTrailActionListRsp::_ItemDataStream;
using AuditItem = AuditTrailListRsp::_ItemDataStream;
using BankItem = tagtagBANK_LIST_RSP::_ItemDataStream;
using CollateralItem = tagCLIENT_COLLATERAL_ACCOUNT_LISTALL_RSP::_ItemDataStream;
using OnlineItem = tagCLIENT_ONLINE_QUERY_RSP::_ItemDataStream;

const ReplyField kActionItemFields[] = {REPLY_FIELD(ActionItem, ActionList, kText)};
const ReplyField kAuditItemFields[] = {
    REPLY_FIELD(AuditItem, MessageType, kText),    REPLY_FIELD(AuditItem, Action, kText),
    REPLY_FIELD(AuditItem, RequestBy, kText),      REPLY_FIELD(AuditItem, AccountID, kText),
    REPLY_FIELD(AuditItem, UpdateDateTime, kText), REPLY_FIELD(AuditItem, Description, kText),
    REPLY_FIELD(AuditItem, OrderNo, kText),        REPLY_FIELD(AuditItem, Session, kText),
    REPLY_FIELD(AuditItem, Reference, kText),
};
const ReplyField kBankItemFields[] = {
    REPLY_FIELD(BankItem, BankName, kWideText),
    REPLY_FIELD(BankItem, BankID, kUpperText),
};
const ReplyField kCollateralItemFields[] = {
    REPLY_FIELD(CollateralItem, AccountNo, kText),
    REPLY_FIELD(CollateralItem, AccountType, kText),
};
const ReplyField kNoticeListFields[] = {
    REPLY_FIELD(tag_CLIENT_NOTICE_LIST_RSP, AccountID, kText),
    REPLY_FIELD(tag_CLIENT_NOTICE_LIST_RSP, ExeNotReceive, kInt),
    REPLY_FIELD(tag_CLIENT_NOTICE_LIST_RSP, LogonNotReceive, kInt),
    REPLY_FIELD(tag_CLIENT_NOTICE_LIST_RSP, LastUpdate, kText),
};
const ReplyField kNoticeUpdateFields[] = {REPLY_FIELD(tag_CLIENT_NOTICE_UPDATE_RSP, Result, kInt)};
const ReplyField kOnlineOwnFields[] = {REPLY_FIELD(tagCLIENT_ONLINE_QUERY_RSP, AccountID, kText)};
const ReplyField kOnlineItemFields[] = {
    REPLY_FIELD(OnlineItem, EServiceType, kInt),
    REPLY_FIELD(OnlineItem, Action, kInt),
};

// The online-service list is counted by its rows: the answer sends no usable TotalItem.
const ReplySectionList kOnlineRows[] = {{
    .rows = RowArrayOf<&tagCLIENT_ONLINE_QUERY_RSP::Items>(),
    .item_fields = kOnlineItemFields,
}};
const SectionListShape kOnlineQuery{.own_fields = kOnlineOwnFields, .lists = kOnlineRows};

const ListReplyShape kActionList{.layout = {.item_fields = kActionItemFields}, .tag = "ANSWER"};
const ListReplyShape kAuditList{.layout = {.item_fields = kAuditItemFields}, .tag = "ANSWER"};
const ListReplyShape kBankList{.layout = {.item_fields = kBankItemFields}};
const ListReplyShape kCollateralList{.layout = {.item_fields = kCollateralItemFields}};
const SingleReplyShape kNoticeList{kNoticeListFields};
const SingleReplyShape kNoticeUpdate{kNoticeUpdateFields};
// Acknowledged whatever the server answered, even with no callback interface.
const SingleReplyShape kOnlineUpdate{.total_item = 0, .any_tag = true, .needs_spi = false};

const ReplyParserRegistration kRegistrations[] = {
    {"AUDIT_TRAIL_ACTION_LIST", &ListReplyParser<AuditTrailActionListRsp, kActionList>},
    {"AUDIT_TRAIL_LIST", &ListReplyParser<AuditTrailListRsp, kAuditList>},
    {"BANK_LIST", &ListReplyParser<tagtagBANK_LIST_RSP, kBankList>},
    {"CLIENT_COLLATERAL_ACCOUNT_LISTALL", &ListReplyParser<tagCLIENT_COLLATERAL_ACCOUNT_LISTALL_RSP, kCollateralList>},
    {"CLIENT_NOTICE_LIST", &SingleReplyParser<tag_CLIENT_NOTICE_LIST_RSP, kNoticeList>},
    {"CLIENT_NOTICE_UPDATE", &SingleReplyParser<tag_CLIENT_NOTICE_UPDATE_RSP, kNoticeUpdate>},
    {"CLIENT_ONLINE_QUERY", &SectionListParser<tagCLIENT_ONLINE_QUERY_RSP, kOnlineQuery>},
    {"CLIENT_ONLINE_UPDATE", &SingleReplyParser<tagCLIENT_ONLINE_UPDATE_RSP, kOnlineUpdate>},
};

}  // namespace audit_bank_notice_replies
}  // namespace
