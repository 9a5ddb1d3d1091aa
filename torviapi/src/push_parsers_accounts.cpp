// The voucher and account pushes of the trade session: cash and instrument vouchers, a
// client's status, online and login-channel changes, and the users' status.
#include <string>

#include "push_parsers_support.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/parser_registry.h"
#include "torviapi/trade_push_records.h"

namespace {

using namespace push_parsers;
using ClientVoucher = ClientVoucherPushRsp;
using Voucher = VoucherPushRsp;
using InstrumentVoucher = InstrumentVoucherPushFields;
using ClientStatus = tagCLIENT_STATUS_PUSH_RSP;
using ClientOnline = tagCLIENT_ONLINE_PUSH_RSP;
using LoginChannel = tagACCOUNT_LOGINCHANNEL_PUSH_RSP;
using UserStatus = tagUSER_STATUS_PUSH_RSP;

// F shortens REPLY_FIELD so that a table row is just record, field and kind. It is undefined again
// after the tables, which keeps a one-letter macro from rewriting later code.
#define F(Record, Field, Kind) REPLY_FIELD(Record, Field, Kind)

// Close to kVoucherFields but not interchangeable with it: this table has BroadcastSymbol and
// InputDateTime where the other has AccountPushRefNo and InputDate, and AppRejRemark is plain text
// here but wide text there.
const ReplyField kClientVoucherFields[] = {
    F(ClientVoucher, RefNo, kInt),
    F(ClientVoucher, Action, kInt),
    F(ClientVoucher, BroadcastSymbol, kUpperText),
    F(ClientVoucher, AccountID, kUpperText),
    F(ClientVoucher, TimeStamp, kText),
    F(ClientVoucher, Currency, kText),
    F(ClientVoucher, VoucherNo, kText),
    F(ClientVoucher, VoucherType, kInt),
    F(ClientVoucher, AccountType, kText),
    F(ClientVoucher, ToAccountType, kText),
    F(ClientVoucher, RequestBy, kUpperText),
    F(ClientVoucher, Amount, kDoubleOrZero),
    F(ClientVoucher, ExceedAmount, kDoubleOrZero),
    F(ClientVoucher, From, kInt),
    F(ClientVoucher, VoucherStatus, kInt),
    F(ClientVoucher, Remark, kWideText),
    F(ClientVoucher, AppRejRemark, kText),
    F(ClientVoucher, VoucherSrc, kInt),
    F(ClientVoucher, FillType, kInt),
    F(ClientVoucher, InputDateTime, kText),
    F(ClientVoucher, VoucherDate, kText),
    F(ClientVoucher, ApprovalDateTime, kText),
    F(ClientVoucher, ApprovalUserID, kText),
    F(ClientVoucher, BankAccountNo, kText),
};

// A row's kind decides how the attribute is read, so a field added to both voucher tables needs
// its kind chosen in each of them.
const ReplyField kVoucherFields[] = {
    F(Voucher, RefNo, kInt),
    F(Voucher, AccountPushRefNo, kInt),
    F(Voucher, Action, kInt),
    F(Voucher, AccountID, kUpperText),
    F(Voucher, TimeStamp, kText),
    F(Voucher, Currency, kText),
    F(Voucher, VoucherNo, kText),
    F(Voucher, VoucherType, kInt),
    F(Voucher, AccountType, kText),
    F(Voucher, ToAccountType, kText),
    F(Voucher, RequestBy, kUpperText),
    F(Voucher, Amount, kDoubleOrZero),
    F(Voucher, ExceedAmount, kDoubleOrZero),
    F(Voucher, From, kInt),
    F(Voucher, VoucherStatus, kInt),
    F(Voucher, Remark, kWideText),
    F(Voucher, AppRejRemark, kWideText),
    F(Voucher, VoucherSrc, kInt),
    F(Voucher, FillType, kInt),
    F(Voucher, InputDate, kText),
    F(Voucher, VoucherDate, kText),
    F(Voucher, ApprovalDateTime, kText),
    F(Voucher, ApprovalUserID, kText),
    F(Voucher, BankAccountNo, kText),
};

// One table serves two pushes. Its rows are bound to InstrumentVoucherPushFields, while the
// parsers registered below create two different record types, so both records must keep those
// common fields where this table expects them.
const ReplyField kInstrumentVoucherFields[] = {
    F(InstrumentVoucher, VoucherNo, kText),      F(InstrumentVoucher, RefNo, kInt),
    F(InstrumentVoucher, Action, kInt),          F(InstrumentVoucher, TimeStamp, kText),
    F(InstrumentVoucher, VoucherStatus, kInt),   F(InstrumentVoucher, AccountID, kUpperText),
    F(InstrumentVoucher, SymbolNo, kText),       F(InstrumentVoucher, Share, kInt),
    F(InstrumentVoucher, Amount, kDoubleOrZero), F(InstrumentVoucher, RequestBy, kText),
    F(InstrumentVoucher, InputDate, kText),      F(InstrumentVoucher, VoucherDate, kText),
    F(InstrumentVoucher, ApprovalUserID, kText), F(InstrumentVoucher, ApprovalDateTime, kText),
    F(InstrumentVoucher, FillType, kInt),        F(InstrumentVoucher, VoucherType, kInt),
    F(InstrumentVoucher, VoucherSrc, kInt),      F(InstrumentVoucher, From, kInt),
    F(InstrumentVoucher, GatewayID, kText),      F(InstrumentVoucher, Remark, kWideText),
};

// Online differs by form: see the fixups.
const ReplyField kClientStatusFields[] = {
    F(ClientStatus, Action, kInt),
    F(ClientStatus, BroadcastSymbol, kUpperText),
    F(ClientStatus, TimeStamp, kText),
};

// CreditLimit is read as a whole number (the item fixup).
const ReplyField kClientStatusItemFields[] = {
    F(ClientStatus::_ItemDataStream, MarginAccountType, kInt),
    F(ClientStatus::_ItemDataStream, TradingStatus, kInt),
    F(ClientStatus::_ItemDataStream, MaxMarginLimit, kDoubleOrZero),
};

// Message2Client and Subject are the two wide-text fields here; the other texts, AccountID
// included, are read as plain text and are not put in upper case as the voucher tables ask.
const ReplyField kClientOnlineFields[] = {
    F(ClientOnline, AccountID, kText),   F(ClientOnline, EServiceType, kInt),
    F(ClientOnline, Action, kInt),       F(ClientOnline, Message2Client, kWideText),
    F(ClientOnline, Subject, kWideText), F(ClientOnline, PromptMsgNow, kInt),
    F(ClientOnline, Exchange, kText),    F(ClientOnline, RequestBy, kText),
    F(ClientOnline, TimeStamp, kText),
};

const ReplyField kLoginChannelFields[] = {
    F(LoginChannel, AccountID, kText),
    F(LoginChannel, EServiceType, kInt),
    F(LoginChannel, Action, kInt),
};

// The element itself gives only the time; the users and their statuses come from the item table
// below, one row of values per item.
const ReplyField kUserStatusFields[] = {
    F(UserStatus, TimeStamp, kText),
};

const ReplyField kUserStatusItemFields[] = {
    F(UserStatus::_ItemDataStream, UserID, kText),
    F(UserStatus::_ItemDataStream, Status, kInt),
};

#undef F

// The server's instrument voucher types 21 and 22 are the terminal's deposit (1) and
// withdrawal (2).
void MapInstrumentVoucherType(void* object, const CMarkup&) {
  // The cast is unchecked: the pointer must be the address of the InstrumentVoucherPushFields
  // part, whichever of the two voucher records holds it.
  auto& record = *static_cast<InstrumentVoucher*>(object);
  // Works on the value already in the record, not on the XML, so the field table has to be applied
  // first. A 21 becomes 1 and a 22 becomes 2; any other type, such as 1 or 5, stays as sent.
  if (record.VoucherType == 21)
    record.VoucherType = 1;
  else if (record.VoucherType == 22)
    record.VoucherType = 2;
}

// The single form says whether the client is online; the list form carries that flag in
// SymbolPLType.
void ReadOnlineFlag(void* object, const CMarkup& xml) {
  // Online is left out of kClientStatusFields because that table is shared by both forms, and a
  // row there could name only one source attribute.
  static_cast<ClientStatus*>(object)->Online = ReadIntAttrib(xml, "Online");
}
void ReadOnlineFlagOfList(void* object, const CMarkup& xml) {
  // Same target field as the single form, other attribute. Swapping the two fixups would still
  // compile, as their signatures are the same, but would read the flag from the wrong place.
  static_cast<ClientStatus*>(object)->Online = ReadIntAttrib(xml, "SymbolPLType");
}

void ReadWholeCreditLimit(void* object, const CMarkup& xml) {
  // The value passes through an integer, unlike MaxMarginLimit in the same item. Moving it into
  // the item table as kDoubleOrZero would change what the record holds when the attribute has a
  // fraction.
  static_cast<ClientStatus::_ItemDataStream*>(object)->CreditLimit = ReadIntAttrib(xml, "CreditLimit");
}

// The shapes are template arguments of the parsers, taken by reference, so they must be objects
// with static storage, not locals or temporaries. They stand before the registrations, and objects
// in one source file are initialised in order, so a shape is ready when its parser is registered.
const FlatPushShape kClientVoucher{BT_CLIENT_VOUCHER_PUSH, kClientVoucherFields};
const FlatPushShape kVoucher{BT_VOUCHER_PUSH, kVoucherFields};
// The initialiser goes by position: the element has to be written out here, even as kAny, before
// the fixup can be given.
const FlatPushShape kInstrumentVoucher{BT_INSTRUMENTVOUCHER_PUSH, kInstrumentVoucherFields, PushElement::kAny,
                                       &MapInstrumentVoucherType};
const FlatPushShape kClientInstrumentVoucher{BT_CLIENT_INSTRUMENTVOUCHER_PUSH, kInstrumentVoucherFields,
                                             PushElement::kAny, &MapInstrumentVoucherType};
// These two pushes name PushElement::kAnswers, where the voucher shapes leave the element at its
// default or say kAny.
const FlatPushShape kClientOnline{BT_CLIENT_ONLINE_PUSH, kClientOnlineFields, PushElement::kAnswers};
const FlatPushShape kLoginChannel{BT_ACCOUNT_LOGINCHANNEL_PUSH, kLoginChannelFields, PushElement::kAnswers};
const FlatPushShape kClientStatusSingle{BT_CLIENT_STATUS_PUSH, kClientStatusFields, PushElement::kAny, &ReadOnlineFlag};

// Has the same type and element fields as kClientStatusSingle, so subscribers get both forms as
// the same kind of push. What differs is the item table and the two fixups.
const ListPushShape kClientStatusList{
    .type = BT_CLIENT_STATUS_PUSH,
    .fields = kClientStatusFields,
    .item_fields = kClientStatusItemFields,
    .count = PushCount::kTotalItem,
    .fixup = &ReadOnlineFlagOfList,
    .item_fixup = &ReadWholeCreditLimit,
};

const ListPushShape kUserStatus{
    .type = BT_USER_STATUS_PUSH,
    .fields = kUserStatusFields,
    .item_fields = kUserStatusItemFields,
    .count = PushCount::kTotalItem,
    .element = PushElement::kAnswers,
};

// Chooses the parser by the element's tag: ANSWER is one client's status, ANSWERS a list with
// items. Both fill the same record type.
bool ParseClientStatusPush(CTorviApi::Impl* api, CMarkup& xml) {
  if (TagIs(xml, "ANSWER")) return FlatPushParser<ClientStatus, kClientStatusSingle>(api, xml);
  if (TagIs(xml, "ANSWERS")) return ListPushParser<ClientStatus, kClientStatusList>(api, xml);
  // Any other tag produces no record. The result still follows the rule of the hand-written
  // parsers: false when no Spi is set, true when the element is merely passed over.
  return api->GetTorviSpi() != nullptr;
}

// These objects exist for what their constructors do at start-up: each pairs a push name with its
// parser. Nothing refers to them by name, so the object file must be linked into the program for
// its pushes to be known.
const PushParserRegistration kClientVoucherPush("CLIENT_VOUCHER_PUSH", &FlatPushParser<ClientVoucher, kClientVoucher>);
const PushParserRegistration kVoucherPush("VOUCHER_PUSH", &FlatPushParser<Voucher, kVoucher>);
// The record type differs from the client push below, though table and fixup are shared; the type
// constant in the shape tells the two apart on delivery.
const PushParserRegistration kInstrumentVoucherPush(
    "INSTRUMENTVOUCHER_PUSH", &FlatPushParser<tag_instrumentvoucher_push_rsp, kInstrumentVoucher>);
const PushParserRegistration kClientInstrumentVoucherPush(
    "CLIENT_INSTRUMENTVOUCHER_PUSH", &FlatPushParser<tag_client_instrumentvoucher_push_rsp, kClientInstrumentVoucher>);
const PushParserRegistration kClientStatusPush("CLIENT_STATUS_PUSH", &ParseClientStatusPush);
const PushParserRegistration kClientOnlinePush("CLIENT_ONLINE_PUSH", &FlatPushParser<ClientOnline, kClientOnline>);
const PushParserRegistration kLoginChannelPush("ACCOUNT_LOGINCHANNEL_PUSH",
                                               &FlatPushParser<LoginChannel, kLoginChannel>);
const PushParserRegistration kUserStatusPush("USER_STATUS_PUSH", &ListPushParser<UserStatus, kUserStatus>);

}  // namespace
