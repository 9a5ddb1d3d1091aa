// Parsers of the price-alert and instrument-voucher replies.
#include "torviapi/replies/price_alert_voucher_replies.h"

#include "replies/reply_parser_kit.h"

namespace {
namespace price_alert_voucher_replies {

using AlertItem = tagPRICE_ALERT_LIST_RSP::_ItemDataStream;
using VoucherItem = instrumentvoucher_list_rsp::_ItemDataStream;
using HistoryItem = instrumentvoucher_history_list_rsp::_ItemDataStream;

const ReplyField kInsertFields[] = {
    REPLY_FIELD(tagPRICE_ALERT_INSERT_RSP, Result, kInt),
    REPLY_FIELD(tagPRICE_ALERT_INSERT_RSP, ID, kInt),
};
const ReplyField kAmendFields[] = {
    REPLY_FIELD(tagPRICE_ALERT_AMEND_RSP, Result, kInt),
    REPLY_FIELD(tagPRICE_ALERT_AMEND_RSP, UpdateDateTime, kText),
};
const ReplyField kDeleteFields[] = {
    REPLY_FIELD(tagPRICE_ALERT_DELETE_RSP, Result, kInt),
    REPLY_FIELD(tagPRICE_ALERT_DELETE_RSP, UpdateDateTime, kText),
};
const ReplyField kAlertItemFields[] = {
    REPLY_FIELD(AlertItem, ID, kInt),
    REPLY_FIELD(AlertItem, AccountID, kText),
    REPLY_FIELD(AlertItem, AlertType, kInt),
    REPLY_FIELD(AlertItem, Exchange, kText),
    REPLY_FIELD(AlertItem, Symbol, kText),
    REPLY_FIELD(AlertItem, AboveOrEqual, kDoubleOrZero),
    REPLY_FIELD(AlertItem, BelowOrEqual, kDoubleOrZero),
    REPLY_FIELD(AlertItem, Side, kInt),
    REPLY_FIELD(AlertItem, Status, kInt),
    REPLY_FIELD(AlertItem, TriggerPrice, kDoubleOrZero),
    REPLY_FIELD(AlertItem, CreatedTime, kText),
    REPLY_FIELD(AlertItem, AlertedTime, kText),
    REPLY_FIELD(AlertItem, UpdateDateTime, kText),
};
const ReplyField kVoucherItemFields[] = {
    REPLY_FIELD(VoucherItem, VoucherNo, kText),
    REPLY_FIELD(VoucherItem, VoucherDate, kText),
    REPLY_FIELD(VoucherItem, AccountID, kText),
    REPLY_FIELD(VoucherItem, AccountName, kText),
    REPLY_FIELD(VoucherItem, VoucherType, kInt),
    REPLY_FIELD(VoucherItem, SymbolNo, kText),
    REPLY_FIELD(VoucherItem, Share, kInt),
    REPLY_FIELD(VoucherItem, Amount, kDoubleOrZero),
    REPLY_FIELD(VoucherItem, InputUserID, kText),
    REPLY_FIELD(VoucherItem, InputDateTime, kText),
    REPLY_FIELD(VoucherItem, ApprovalUserID, kText),
    REPLY_FIELD(VoucherItem, ApprovalDateTime, kText),
    REPLY_FIELD(VoucherItem, VoucherStatus, kInt),
    REPLY_FIELD(VoucherItem, VoucherSrc, kInt),
    REPLY_FIELD(VoucherItem, From, kInt),
    REPLY_FIELD(VoucherItem, Remark, kWideText),
};
const ReplyField kHistoryItemFields[] = {
    REPLY_FIELD(HistoryItem, VoucherNo, kText),
    REPLY_FIELD(HistoryItem, Status, kInt),
    REPLY_FIELD(HistoryItem, VoucherType, kInt),
    REPLY_FIELD(HistoryItem, AccountID, kText),
    REPLY_FIELD(HistoryItem, AccountName, kText),
    REPLY_FIELD(HistoryItem, SymbolNo, kText),
    REPLY_FIELD(HistoryItem, Qty, kInt),
    REPLY_FIELD(HistoryItem, Amount, kDoubleOrZero),
    REPLY_FIELD(HistoryItem, InputUserID, kText),
    REPLY_FIELD(HistoryItem, InputDateTime, kText),
    REPLY_FIELD(HistoryItem, ApprovalUserID, kText),
    REPLY_FIELD(HistoryItem, ApprovalDateTime, kText),
    REPLY_FIELD(HistoryItem, Remark, kWideText),
};

// The server's types 21 and 22 are the ones the panes know as 1 and 2. The rows are packed:
// their type is read and written by value, never through a reference.
template <class Row>
void MapInstrumentVoucherType(void* item, const CMarkup&) {
  auto* voucher = static_cast<Row*>(item);
  if (voucher->VoucherType == 21)
    voucher->VoucherType = 1;
  else if (voucher->VoucherType == 22)
    voucher->VoucherType = 2;
}

const SingleReplyShape kInsert{kInsertFields};
const SingleReplyShape kAmend{kAmendFields};
const SingleReplyShape kDelete{.fields = kDeleteFields, .tag = "ANSWERS"};
const ListReplyShape kAlertList{.layout = {.item_fields = kAlertItemFields}, .tag = "ANSWER"};
const ListReplyShape kVoucherList{
    .layout = {.item_fields = kVoucherItemFields, .item_fixup = &MapInstrumentVoucherType<VoucherItem>}};
const ListReplyShape kHistoryList{
    .layout = {.item_fields = kHistoryItemFields, .item_fixup = &MapInstrumentVoucherType<HistoryItem>}};

const ReplyParserRegistration kRegistrations[] = {
    {"ACCOUNT_PRICEALERT_CREATE", &SingleReplyParser<tagPRICE_ALERT_INSERT_RSP, kInsert>},
    {"ACCOUNT_PRICEALERT_AMEND", &SingleReplyParser<tagPRICE_ALERT_AMEND_RSP, kAmend>},
    {"ACCOUNT_PRICEALERT_DELETE", &SingleReplyParser<tagPRICE_ALERT_DELETE_RSP, kDelete>},
    {"ACCOUNT_PRICEALERT_LIST", &ListReplyParser<tagPRICE_ALERT_LIST_RSP, kAlertList>},
    {"INSTRUMENTVOUCHER_LIST", &ListReplyParser<instrumentvoucher_list_rsp, kVoucherList>},
    {"INSTRUMENTVOUCHER_HISTORY_LIST", &ListReplyParser<instrumentvoucher_history_list_rsp, kHistoryList>},
};

}  // namespace price_alert_voucher_replies
}  // namespace
