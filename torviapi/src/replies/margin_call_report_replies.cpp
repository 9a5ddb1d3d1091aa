// Parsers of the margin call report replies.
#include "torviapi/replies/margin_call_report_replies.h"

#include "replies/reply_parser_kit.h"

namespace {
namespace margin_call_report_replies {

using ListAll = tagCLIENT_MARGINCALLREPORT_LISTALL_RSP;
using ListDetail = tagCLIENT_MARGINCALLREPORT_LISTDETAIL_RSP;
using ListHistory = tagCLIENT_MARGINCALLREPORT_LISTHISTORY_RSP;
using AllItem = ListAll::_ItemDataStream;
using DetailItem = ListDetail::_ItemDataStream;
using HistoryItem = ListHistory::_ItemDataStream;

const ReplyField kAllItemFields[] = {
    REPLY_FIELD(AllItem, AccountID, kText),
    REPLY_FIELD(AllItem, AccountName, kText),
    REPLY_FIELD(AllItem, AccountType, kText),
    REPLY_FIELD(AllItem, DayEndInitMargin, kDoubleOrZero),
    REPLY_FIELD(AllItem, DayEndMarginCallAmount, kDoubleOrZero),
    REPLY_FIELD(AllItem, DayEndMarginPercent, kDoubleOrZero),
    REPLY_FIELD(AllItem, CallDays, kInt),
    REPLY_FIELD(AllItem, CallStatus, kInt),
    REPLY_FIELD(AllItem, FollowUpRemark, kWideText),
    REPLY_FIELD(AllItem, SMS_SendTime, kText),
    REPLY_FIELD(AllItem, Email_SendTime, kText),
};
const ReplyField kDetailItemFields[] = {
    REPLY_FIELD(DetailItem, AccountID, kText),     REPLY_FIELD(DetailItem, AccountType, kText),
    REPLY_FIELD(DetailItem, InputDateTime, kText), REPLY_FIELD(DetailItem, Currency, kText),
    REPLY_FIELD(DetailItem, TradeDate, kText),     REPLY_FIELD(DetailItem, Action, kInt),
    REPLY_FIELD(DetailItem, MarginCallType, kInt), REPLY_FIELD(DetailItem, FollowUpRemark, kWideText),
    REPLY_FIELD(DetailItem, RequestBy, kText),     REPLY_FIELD(DetailItem, MarginCallAmount, kDoubleOrZero),
    REPLY_FIELD(DetailItem, SMS_Send, kInt),       REPLY_FIELD(DetailItem, Email_Send, kInt),
    REPLY_FIELD(DetailItem, SMS_Result, kText),
};
const ReplyField kHistoryItemFields[] = {
    REPLY_FIELD(HistoryItem, AccountID, kText),
    REPLY_FIELD(HistoryItem, AccountType, kText),
    REPLY_FIELD(HistoryItem, DayEndInitMargin, kDoubleOrZero),
    REPLY_FIELD(HistoryItem, DayEndMarginCallAmount, kDoubleOrZero),
    REPLY_FIELD(HistoryItem, DayEndMarginPercent, kDoubleOrZero),
    REPLY_FIELD(HistoryItem, CallDays, kInt),
    REPLY_FIELD(HistoryItem, CallStatus, kInt),
    REPLY_FIELD(HistoryItem, FollowUpRemark, kWideText),
    REPLY_FIELD(HistoryItem, SMS_SendTime, kText),
    REPLY_FIELD(HistoryItem, Email_SendTime, kText),
    REPLY_FIELD(HistoryItem, TradeDate, kText),
};

void MarkMarginCallTypePresent(void* item, const CMarkup& xml) {
  static_cast<DetailItem*>(item)->HasMarginCallType = xml.GetAttrib("MarginCallType").empty() ? 0 : 1;
}

const ReplyField kAddNewFields[] = {REPLY_FIELD(tagCLIENT_MARGINCALLREPORT_ADDNEW_RSP, Result, kInt)};
const ReplyField kUpdateFields[] = {REPLY_FIELD(tagCLIENT_MARGINCALLREPORT_UPDATE_RSP, Result, kInt)};

const ListReplyShape kListAll{.layout = {.item_fields = kAllItemFields, .count_offset = OwnCountOffset<ListAll>()},
                              .other_tag = "ANSWER"};
const ListReplyShape kListDetail{.layout = {.item_fields = kDetailItemFields,
                                            .count_offset = OwnCountOffset<ListDetail>(),
                                            .item_fixup = &MarkMarginCallTypePresent},
                                 .other_tag = "ANSWER"};
const ListReplyShape kListHistory{
    .layout = {.item_fields = kHistoryItemFields, .count_offset = OwnCountOffset<ListHistory>()},
    .other_tag = "ANSWER"};
const SingleReplyShape kAddNew{kAddNewFields};
const SingleReplyShape kUpdate{kUpdateFields};

const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_MARGINCALLREPORT_LISTALL", &ListReplyParser<ListAll, kListAll>},
    {"CLIENT_MARGINCALLREPORT_LISTDETAIL", &ListReplyParser<ListDetail, kListDetail>},
    {"CLIENT_MARGINCALLREPORT_LISTHISTORY", &ListReplyParser<ListHistory, kListHistory>},
    {"CLIENT_MARGINCALLREPORT_ADDNEW", &SingleReplyParser<tagCLIENT_MARGINCALLREPORT_ADDNEW_RSP, kAddNew>},
    {"CLIENT_MARGINCALLREPORT_UPDATE", &SingleReplyParser<tagCLIENT_MARGINCALLREPORT_UPDATE_RSP, kUpdate>},
};

}  // namespace margin_call_report_replies
}  // namespace
