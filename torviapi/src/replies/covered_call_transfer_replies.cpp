// Parsers of the covered call, instrument transfer and instrument voucher replies.
#include "torviapi/replies/covered_call_transfer_replies.h"

#include "replies/reply_parser_kit.h"
#include "replies/reply_section_lists.h"

namespace {
namespace covered_call_transfer_replies {

using QueryValue = tagCLIENT_COVERCALL_QUERYVALUE_RSP;
using ValueItem = QueryValue::_ItemDataStream;
using AvailableItem = tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE_RSP::_ItemDataStream;
using TransferItem = tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST_RSP::_ItemDataStream;
using VoucherItem = client_instrumentvoucher_list_rsp::_ItemDataStream;

const ReplyField kQueryAvailableFields[] = {
    REPLY_FIELD(client_covercall_queryavailable_rsp, AccountID, kText),
    REPLY_FIELD(client_covercall_queryavailable_rsp, Symbol, kText),
    REPLY_FIELD(client_covercall_queryavailable_rsp, AvailableQty, kInt),
};
const ReplyField kValueOwnFields[] = {REPLY_FIELD(QueryValue, AccountID, kText)};
const ReplyField kValueItemFields[] = {
    REPLY_FIELD(ValueItem, OrderNo, kText),   REPLY_FIELD(ValueItem, TradeNo, kText),
    REPLY_FIELD(ValueItem, Symbol, kText),    REPLY_FIELD(ValueItem, FillQty, kInt),
    REPLY_FIELD(ValueItem, Qty, kInt),        REPLY_FIELD(ValueItem, CoverQty, kInt),
    REPLY_FIELD(ValueItem, CoverShare, kInt),
};

// The rows stand under SUMMARY elements inside the answer; several SUMMARY elements add
// their rows to one list.
const ReplySectionList kValueRows[] = {{
    .place = ReplyRowPlace::kSections,
    .section_tag = "SUMMARY",
    .count_offset = CountOffsetOf<&QueryValue::ItemCount>(),
    .rows = RowArrayOf<&QueryValue::Items>(),
    .item_fields = kValueItemFields,
}};
const SectionListShape kQueryValue{.own_fields = kValueOwnFields, .lists = kValueRows};

const ReplyField kAmendFields[] = {
    REPLY_FIELD(tagCLIENT_COVERCALL_REQUESTAMEND_RSP, AccountID, kText),
    REPLY_FIELD(tagCLIENT_COVERCALL_REQUESTAMEND_RSP, Result, kText),
};
const ReplyField kCancelFields[] = {
    REPLY_FIELD(tagCLIENT_COVERCALL_REQUESTCANCEL_RSP, AccountID, kUpperText),
    REPLY_FIELD(tagCLIENT_COVERCALL_REQUESTCANCEL_RSP, Result, kText),
};
const ReplyField kAvailableItemFields[] = {
    REPLY_FIELD(AvailableItem, SymbolNo, kText),
    REPLY_FIELD(AvailableItem, Available, kInt),
};
const ReplyField kTransferFields[] = {
    REPLY_FIELD(tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER_RSP, Result, kInt),
    REPLY_FIELD(tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER_RSP, ErrDesc, kText),
};
const ReplyField kTransferItemFields[] = {
    REPLY_FIELD(TransferItem, FromAccountNo, kText),
    REPLY_FIELD(TransferItem, FromAccountType, kText),
    REPLY_FIELD(TransferItem, ToAccountNo, kText),
    REPLY_FIELD(TransferItem, ToAccountType, kText),
    REPLY_FIELD(TransferItem, InputDateTime, kText),
    REPLY_FIELD(TransferItem, SymbolNo, kText),
    REPLY_FIELD(TransferItem, Qty, kInt),
    REPLY_FIELD(TransferItem, Exchange, kText),
    REPLY_FIELD(TransferItem, RecordStatus, kInt),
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

// The server's types 21 and 22 are the ones the panes know as 1 and 2.
void MapInstrumentVoucherType(void* item, const CMarkup&) {
  // The row is packed: its type is read and written by value, never through a reference.
  auto* voucher = static_cast<VoucherItem*>(item);
  if (voucher->VoucherType == 21)
    voucher->VoucherType = 1;
  else if (voucher->VoucherType == 22)
    voucher->VoucherType = 2;
}

const ReplyField kVoucherCreateFields[] = {REPLY_FIELD(client_instrumentvoucher_rsp, Result, kInt)};
const ReplyField kVoucherHandleFields[] = {
    REPLY_FIELD(client_instrumentvoucher_requesthandle_rsp, VoucherNo, kText),
    REPLY_FIELD(client_instrumentvoucher_requesthandle_rsp, VoucherStatus, kInt),
};

const SingleReplyShape kQueryAvailable{kQueryAvailableFields};
const SingleReplyShape kCreate{};
const SingleReplyShape kAmend{kAmendFields};
const SingleReplyShape kCancel{kCancelFields};
const ListReplyShape kInternalAvailable{.layout = {.item_fields = kAvailableItemFields}};
const SingleReplyShape kTransfer{kTransferFields};
const ListReplyShape kTransferHistory{.layout = {.item_fields = kTransferItemFields}};
const ListReplyShape kVoucherList{
    .layout = {.item_fields = kVoucherItemFields, .item_fixup = &MapInstrumentVoucherType}};
const SingleReplyShape kVoucherCreate{.fields = kVoucherCreateFields, .total_item = 0};
const SingleReplyShape kVoucherHandle{.fields = kVoucherHandleFields, .total_item = 0};

const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_COVERCALL_QUERYAVAILABLE", &SingleReplyParser<client_covercall_queryavailable_rsp, kQueryAvailable>},
    {"CLIENT_COVERCALL_QUERYVALUE", &SectionListParser<QueryValue, kQueryValue>},
    {"CLIENT_COVERCALL_REQUESTCREATE", &SingleReplyParser<tagCLIENT_COVERCALL_REQUESTCREATE_RSP, kCreate>},
    {"CLIENT_COVERCALL_REQUESTAMEND", &SingleReplyParser<tagCLIENT_COVERCALL_REQUESTAMEND_RSP, kAmend>},
    {"CLIENT_COVERCALL_REQUESTCANCEL", &SingleReplyParser<tagCLIENT_COVERCALL_REQUESTCANCEL_RSP, kCancel>},
    {"CLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE",
     &ListReplyParser<tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE_RSP, kInternalAvailable>},
    {"CLIENT_INSTRUMENT_INTERNAL_TRANSFER", &SingleReplyParser<tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER_RSP, kTransfer>},
    {"CLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST",
     &ListReplyParser<tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST_RSP, kTransferHistory>},
    {"CLIENT_INSTRUMENTVOUCHER_LIST", &ListReplyParser<client_instrumentvoucher_list_rsp, kVoucherList>},
    {"CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE", &SingleReplyParser<client_instrumentvoucher_rsp, kVoucherCreate>},
    {"CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE",
     &SingleReplyParser<client_instrumentvoucher_requesthandle_rsp, kVoucherHandle>},
};

}  // namespace covered_call_transfer_replies
}  // namespace
