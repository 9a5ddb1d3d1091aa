// Parsers of the cash voucher and cash balance replies.
#include "torviapi/replies/cash_voucher_replies.h"

#include "replies/reply_parser_kit.h"

namespace {
namespace cash_voucher_replies {

using MarkItem = tagCLIENT_CASHVOUCHER_MARKLIST_RSP::_ItemDataStream;
using BalanceItem = tagCLIENT_CASHBALANCE_LIST_RSP::_ItemDataStream;

// The voucher fields every voucher list reads, in reading order (Remark after VoucherSrc).
#define VOUCHER_FIELDS(Item)                                                                                           \
  REPLY_FIELD(Item, VoucherNo, kText), REPLY_FIELD(Item, VoucherDate, kText),                                          \
      REPLY_FIELD(Item, AccountID, kUpperText), REPLY_FIELD(Item, AccountName, kText),                                 \
      REPLY_FIELD(Item, AccountType, kText), REPLY_FIELD(Item, ToAccountType, kText),                                  \
      REPLY_FIELD(Item, Currency, kText), REPLY_FIELD(Item, VoucherType, kInt),                                        \
      REPLY_FIELD(Item, Amount, kDoubleOrZero), REPLY_FIELD(Item, ExceedAmount, kDoubleOrZero),                        \
      REPLY_FIELD(Item, Status, kInt), REPLY_FIELD(Item, InputUserID, kText), REPLY_FIELD(Item, InputDateTime, kText), \
      REPLY_FIELD(Item, ApprovalUserID, kText), REPLY_FIELD(Item, ApprovalDateTime, kText),                            \
      REPLY_FIELD(Item, RequestByFlag, kInt), REPLY_FIELD(Item, ApproveByFlag, kInt),                                  \
      REPLY_FIELD(Item, VoucherSrc, kInt), REPLY_FIELD(Item, Remark, kWideText)

const ReplyField kVoucherItemFields[] = {VOUCHER_FIELDS(CashVoucherItem), REPLY_FIELD(CashVoucherItem, Archive, kInt)};
const ReplyField kHistoryItemFields[] = {VOUCHER_FIELDS(CashVoucherItem)};
const ReplyField kMarkItemFields[] = {
    VOUCHER_FIELDS(MarkItem),
    REPLY_FIELD(MarkItem, ExportCount, kInt),
    REPLY_FIELD(MarkItem, MarkExport, kInt),
    REPLY_FIELD(MarkItem, ExternalVoucherNo, kText),
};
#undef VOUCHER_FIELDS

const ReplyField kMarkExportFields[] = {REPLY_FIELD(tag_CLIENT_CASHVOUCHER_MARKEXPORT_RSP, Result, kInt)};
const ReplyField kResetExportCountFields[] = {REPLY_FIELD(tag_CLIENT_CASHVOUCHER_RESETEXPORTCOUNT_RSP, Result, kInt)};
const ReplyField kBalanceItemFields[] = {
    REPLY_FIELD(BalanceItem, AccountID, kUpperText),
    REPLY_FIELD(BalanceItem, AccountType, kText),
    REPLY_FIELD(BalanceItem, Currency, kText),
    REPLY_FIELD(BalanceItem, Unsettled, kDoubleOrZero),
    REPLY_FIELD(BalanceItem, Unpresented, kDoubleOrZero),
};

const ListReplyShape kVoucherList{.layout = {.item_fields = kVoucherItemFields}};
const ListReplyShape kHistoryList{.layout = {.item_fields = kHistoryItemFields}};
const ListReplyShape kMarkList{.layout = {.item_fields = kMarkItemFields}};
const SingleReplyShape kMarkExport{kMarkExportFields};
const SingleReplyShape kResetExportCount{kResetExportCountFields};
const ListReplyShape kBalanceList{.layout = {.item_fields = kBalanceItemFields}};

const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_CASHVOUCHER_LIST", &ListReplyParser<tagCLIENT_CASHVOUCHER_LIST_RSP, kVoucherList>},
    {"CASHVOUCHER_HISTORY_LIST", &ListReplyParser<tagCASHVOUCHER_HISTORY_LIST_RSP, kHistoryList>},
    {"CLIENT_CASHVOUCHER_MARKLIST", &ListReplyParser<tagCLIENT_CASHVOUCHER_MARKLIST_RSP, kMarkList>},
    {"CLIENT_CASHVOUCHER_MARKEXPORT", &SingleReplyParser<tag_CLIENT_CASHVOUCHER_MARKEXPORT_RSP, kMarkExport>},
    {"CLIENT_CASHVOUCHER_RESETEXPORTCOUNT",
     &SingleReplyParser<tag_CLIENT_CASHVOUCHER_RESETEXPORTCOUNT_RSP, kResetExportCount>},
    {"CLIENT_CASHBALANCE_LIST", &ListReplyParser<tagCLIENT_CASHBALANCE_LIST_RSP, kBalanceList>},
};

}  // namespace cash_voucher_replies
}  // namespace
