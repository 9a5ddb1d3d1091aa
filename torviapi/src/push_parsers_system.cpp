// The system pushes of the trade session: the system status (which also carries the lists of
// new symbols), the AE status, system messages, new client versions and the exchanges'
// trade dates. The system status, new symbols and AE status records go to the trade
// callback interface, which owns them; the others to the broadcast manager.
#include <string>

#include "push_parsers_support.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/new_symbols_list_rsp.h"
#include "torviapi/parser_registry.h"
#include "torviapi/torvi_spi.h"
#include "torviapi/trade_push_records.h"

namespace {

using namespace push_parsers;
using AeStatus = ae_status_push_rsp;
using SystemStatus = system_status_push_rsp;
using NewSymbols = tagNEW_SYMBOLS_LIST_RSP;
using NewSymbol = NewSymbols::_ItemDataStream;
using SystemMessage = SystemMessagePushRsp;
using Upgrade = new_version_upgrade_push_rsp_t;
using TradeDate = ExchangeTradeDatePushRsp;

// The status type of a system status push that carries new symbols.
constexpr int kNewSymbolsStatusType = 100;

// Shorthand for the tables below; it is undefined after the last of them, so the one-letter name
// does not reach the rest of the file. A row written with it takes the attribute named like the
// field; where the two names differ, the row needs REPLY_FIELD_FROM instead.
#define F(Record, Field, Kind) REPLY_FIELD(Record, Field, Kind)

// Read from the push element itself. Count has no row because NewPush sets it from the number of
// children before this table is applied.
const ReplyField kAeStatusFields[] = {
    F(AeStatus, BroadcastSymbol, kText),
    F(AeStatus, Action, kInt),
    F(AeStatus, TimeStamp, kText),
};

// Read once per child element, into the array that ReadItems allocates after the push's own fields
// are filled.
const ReplyField kAeStatusItemFields[] = {
    F(AeStatus::_ItemDataStream, StatusType, kInt),      F(AeStatus::_ItemDataStream, AuthorizeType, kInt),
    F(AeStatus::_ItemDataStream, AuthorizeNo, kText),    F(AeStatus::_ItemDataStream, RequestorUserID, kText),
    F(AeStatus::_ItemDataStream, AssignToUserID, kText), F(AeStatus::_ItemDataStream, TeamID, kText),
    F(AeStatus::_ItemDataStream, Remark, kText),
};

// StatusType is also the attribute that ParseSystemStatusPush branches on. A record filled here
// can still hold 100, when the element's tag is not ANSWERS.
const ReplyField kSystemStatusFields[] = {
    F(SystemStatus, StatusType, kInt),
    F(SystemStatus, SystemStatus, kInt),
    F(SystemStatus, TimeStamp, kText),
};

// The push names some attributes unlike the record that it shares with the new-symbols
// reply.
const ReplyField kNewSymbolFields[] = {
    F(NewSymbol, Symbol, kText),
    F(NewSymbol, Class, kText),
    F(NewSymbol, Exchange, kText),
    F(NewSymbol, ATSCode, kText),
    F(NewSymbol, Group, kText),
    F(NewSymbol, StrikePrice, kDoubleOrZero),
    REPLY_FIELD_FROM(NewSymbol, ClosePrice, "ClosingPrice", kDoubleOrZero),
    F(NewSymbol, ExpiryDate, kText),
    REPLY_FIELD_FROM(NewSymbol, CCY, "Currency", kText),
    F(NewSymbol, StatusFlag, kText),
    F(NewSymbol, ContractSize, kInt),
    F(NewSymbol, DecInPremium, kInt),
    F(NewSymbol, Underlying, kText),
    REPLY_FIELD_FROM(NewSymbol, CName, "Cname", kWideText),
    F(NewSymbol, Tname, kWideText),
    REPLY_FIELD_FROM(NewSymbol, EName, "Ename", kText),
    F(NewSymbol, TicksPerPoint, kInt),
    F(NewSymbol, TickSize, kDoubleOrZero),
    F(NewSymbol, Market, kText),
    F(NewSymbol, ContractTradeDate, kText),
};

const ReplyField kSystemMessageFields[] = {
    F(SystemMessage, Action, kInt),
    F(SystemMessage, TimeStamp, kText),
};

const ReplyField kSystemMessageItemFields[] = {
    F(SystemMessage::_ItemDataStream, MsgType, kInt),
    F(SystemMessage::_ItemDataStream, MsgValue, kText),
};

const ReplyField kUpgradeFields[] = {
    F(Upgrade, TimeStamp, kText),
    F(Upgrade, Version, kText),
};

const ReplyField kTradeDateFields[] = {
    F(TradeDate, TimeStamp, kText),
};

const ReplyField kTradeDateItemFields[] = {
    F(TradeDate::_ItemDataStream, Exchange, kText),
    F(TradeDate::_ItemDataStream, TradeDate, kText),
};

#undef F

// The downcast holds because kAeStatus is the only shape naming this function and its parser
// builds AeStatus records. The interface pointer is used unchecked here: ListPushParser has
// already returned false if it was null.
void HandAeStatusToSpi(CTorviApi::Impl* api, BasePushRespond* record) {
  api->GetTorviSpi()->OnRtn_ae_status_push(static_cast<AeStatus*>(record));
}

// Reached only through kNewSymbols, whose records are NewSymbols, and after ParseSystemStatusPush
// has checked the interface pointer. The push uses the reply's operation, with null as the second
// argument.
void HandNewSymbolsToSpi(CTorviApi::Impl* api, BasePushRespond* record) {
  api->GetTorviSpi()->OnRsp_new_symbols_list(static_cast<NewSymbols*>(record), nullptr);
}

// Count is the number of children, so a TotalItem attribute plays no part: three children give
// Count 3. With no element given, the push is accepted under either tag.
const ListPushShape kAeStatus{
    .type = BT_AE_STATUS_PUSH,
    .fields = kAeStatusFields,
    .item_fields = kAeStatusItemFields,
    .count = PushCount::kChildren,
    .hand_over = &HandAeStatusToSpi,
};

// TotalItem sizes the array, but Count ends as the number of children read: TotalItem 5 with three
// children allocates five items and delivers Count 3. The element is left at its default because
// ReadListPush does not test it; the caller checks the tag first.
const ListPushShape kNewSymbols{
    .type = BT_NEW_SYMBOLS_LIST,
    .fields = {},
    .item_fields = kNewSymbolFields,
    .count = PushCount::kTotalItemRead,
    .hand_over = &HandNewSymbolsToSpi,
};

// An element other than ANSWERS is answered true without a record. With no hand_over, the finished
// record goes through OnPush under its BroadcastType.
const ListPushShape kSystemMessage{
    .type = BT_SYSTEM_MESSAGE_PUSH,
    .fields = kSystemMessageFields,
    .item_fields = kSystemMessageItemFields,
    .count = PushCount::kChildren,
    .element = PushElement::kAnswers,
};

// Here Count stays at TotalItem even when fewer children arrive: TotalItem 5 with three children
// leaves Count 5, and the last two items are value-initialised entries.
const ListPushShape kTradeDate{
    .type = BT_EXCHANGE_TRADEDATE_PUSH,
    .fields = kTradeDateFields,
    .item_fields = kTradeDateItemFields,
    .count = PushCount::kTotalItem,
    .element = PushElement::kAnswers,
};

// The omitted members keep their defaults: either tag is accepted and no fixup runs.
const FlatPushShape kUpgrade{BT_NEW_VERSION_UPGRADE_PUSH, kUpgradeFields};

// A list (ANSWERS) of status type 100 announces new symbols; anything else is the system's
// status itself.
bool ParseSystemStatusPush(CTorviApi::Impl* api, CMarkup& xml) {
  CTorviSpi* spi = api->GetTorviSpi();
  if (!spi) return false;
  // Both conditions are needed: ANSWERS with another status type, or type 100 under another tag,
  // falls through to the plain status record.
  if (TagIs(xml, "ANSWERS") && ReadIntAttrib(xml, "StatusType") == kNewSymbolsStatusType) {
    // The result is ignored on purpose of the protocol: a list that could not be read has been
    // logged by ReadItems, and the push still counts as handled.
    ReadListPush<NewSymbols>(api, xml, kNewSymbols);
    return true;
  }
  auto record = NewPush<SystemStatus>(BT_SYSTEM_STATUS_PUSH, 1);
  FillReplyFields(record.get(), kSystemStatusFields, xml);
  // Ownership leaves the unique_ptr here, so the record must not be touched afterwards.
  spi->OnRtn_system_status_push(record.release());
  return true;
}

// This name has its own parser because one push name yields two record types, chosen per element.
const PushParserRegistration kSystemStatusPush("SYSTEM_STATUS_PUSH", &ParseSystemStatusPush);
const PushParserRegistration kAeStatusPush("AE_STATUS_PUSH", &ListPushParser<AeStatus, kAeStatus>);
const PushParserRegistration kSystemMessagePush("SYSTEM_MESSAGE_PUSH", &ListPushParser<SystemMessage, kSystemMessage>);
const PushParserRegistration kUpgradePush("NEW_VERSION_UPGRADE_PUSH", &FlatPushParser<Upgrade, kUpgrade>);
const PushParserRegistration kTradeDatePush("EXCHANGE_TRADEDATE_PUSH", &ListPushParser<TradeDate, kTradeDate>);

}  // namespace
