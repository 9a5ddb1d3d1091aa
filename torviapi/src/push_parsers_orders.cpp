// The order pushes of the trade session: a client's orders, an account executive's orders,
// orders under credit approval, and orders shown or hidden for a user.
#include <cstdio>
#include <string>

#include "push_parsers_support.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/parser_registry.h"
#include "torviapi/trade_push_records.h"

namespace {

using namespace push_parsers;
using ClientOrder = tagCLIENT_ORDER_PUSH_RSP;
using AeOrder = tagAE_ORDER_PUSH_RSP;
using CreditOrder = tagCREDIT_ORDER_PUSH_RSP;
using ShowHide = _order_showhide_push_t;

// REPLY_FIELD is given no attribute name, unlike REPLY_FIELD_FROM, so a member's spelling is what
// links a row to its attribute. Spellings such as ReponseTime and MutlFillDifPri have to stay as
// they are.
#define F(Record, Field, Kind) REPLY_FIELD(Record, Field, Kind)

// Holds the fields that are copied straight from an attribute. ExchangeOrderNo, DecInPremium,
// HasAveFillPrice, MMBuySell, StrategyID and the quantities left on each side are missing on
// purpose: they depend on other values or on whether an attribute was sent, and
// ParseClientOrderPush sets them afterwards.
const ReplyField kClientOrderFields[] = {
    F(ClientOrder, RefNo, kInt),
    F(ClientOrder, Action, kInt),
    F(ClientOrder, BroadcastSymbol, kUpperText),
    F(ClientOrder, AccountID, kUpperText),
    F(ClientOrder, TimeStamp, kText),
    F(ClientOrder, Status, kInt),
    F(ClientOrder, Exchange, kText),
    F(ClientOrder, OrderNo, kUpperText),
    F(ClientOrder, Symbol, kText),
    F(ClientOrder, ClientInfo, kInt),
    F(ClientOrder, CustomerInfo, kText),
    F(ClientOrder, OpenClose, kInt),
    F(ClientOrder, BuySell, kInt),
    F(ClientOrder, OV, kInt),
    F(ClientOrder, OI, kInt),
    F(ClientOrder, FIFO, kInt),
    F(ClientOrder, From, kInt),
    F(ClientOrder, InputDate, kText),
    F(ClientOrder, ExpiryDate, kText),
    F(ClientOrder, Price, kDouble),
    F(ClientOrder, Qty, kInt),
    F(ClientOrder, OrderDate, kText),
    F(ClientOrder, RequestBy, kUpperText),
    F(ClientOrder, SalesRep, kText),
    F(ClientOrder, HandlingAE, kText),
    F(ClientOrder, Warning, kInt),
    F(ClientOrder, FillType, kInt),
    F(ClientOrder, TradeNo, kText),
    F(ClientOrder, ExchangeSeqNo, kInt),
    F(ClientOrder, DealPrice, kDouble),
    F(ClientOrder, DealQty, kInt),
    F(ClientOrder, RemainQty, kInt),
    F(ClientOrder, AckStatus, kInt),
    F(ClientOrder, FillAckRetStatus, kInt),
    F(ClientOrder, ActionType, kInt),
    F(ClientOrder, FromPrice, kDouble),
    F(ClientOrder, ToPrice, kDouble),
    F(ClientOrder, FromQty, kInt),
    F(ClientOrder, ToQty, kInt),
    F(ClientOrder, FromStatus, kInt),
    F(ClientOrder, ToStatus, kInt),
    F(ClientOrder, AmendRetStatus, kInt),
    F(ClientOrder, AmendSeqNo, kInt),
    F(ClientOrder, TriggerOrder, kInt),
    F(ClientOrder, TriggerType, kInt),
    F(ClientOrder, TriggerToler, kDoubleOrZero),
    F(ClientOrder, TriggerTolerPrice, kDoubleOrZero),
    F(ClientOrder, TriggerTolerGain, kDoubleOrZero),
    F(ClientOrder, TriggerTolerLoss, kDoubleOrZero),
    F(ClientOrder, TriggerPrice, kDoubleOrZero),
    F(ClientOrder, TriggerStepValue, kDoubleOrZero),
    F(ClientOrder, TriggerStep, kDoubleOrZero),
    F(ClientOrder, TrailingStop, kInt),
    F(ClientOrder, TriggerTime, kText),
    F(ClientOrder, TriggerReference, kText),
    F(ClientOrder, DealNo, kInt),
    F(ClientOrder, SplitSeqNo, kInt),
    F(ClientOrder, SplitPrice, kDoubleOrZero),
    F(ClientOrder, SplitQty, kInt),
    F(ClientOrder, ToAccountID, kText),
    F(ClientOrder, Comment, kText),
    F(ClientOrder, SplitSource, kInt),
    F(ClientOrder, SplitActStatus, kInt),
    F(ClientOrder, SplitRetStatus, kInt),
    F(ClientOrder, OthersOrder, kInt),
    F(ClientOrder, ErrNo, kInt),
    F(ClientOrder, ErrDesc, kText),
    F(ClientOrder, StaffOrder, kInt),
    F(ClientOrder, AveFillPrice, kDouble),
    F(ClientOrder, PATSChannel, kText),
    F(ClientOrder, T_Plus_1, kInt),
    F(ClientOrder, CoverQty, kInt),
    F(ClientOrder, FillExchangeTime, kText),
    F(ClientOrder, ReponseTime, kText),
    F(ClientOrder, TriggerExecutedTime, kText),
    F(ClientOrder, MutlFillDifPri, kInt),
    F(ClientOrder, NoShowPopup, kInt),
    F(ClientOrder, OrderSymbol, kText),
    F(ClientOrder, MMOrder, kInt),
    F(ClientOrder, BidPrice, kDoubleOrZero),
    F(ClientOrder, BidQty, kInt),
    F(ClientOrder, AskPrice, kDoubleOrZero),
    F(ClientOrder, AskQty, kInt),
    F(ClientOrder, BidAveFillPrice, kDouble),
    F(ClientOrder, AskAveFillPrice, kDouble),
    F(ClientOrder, TriggerAskSpread, kInt),
    F(ClientOrder, TriggerBidSpread, kInt),
    F(ClientOrder, TriggerAutoRegen, kInt),
    F(ClientOrder, TriggerRegCount, kInt),
    F(ClientOrder, SettleOrderNo, kUpperText),
    F(ClientOrder, HasQRXCover, kInt),
};

// Much the same as the client order table, with differences to watch when changing both: Price is
// kDoubleOrZero here and kDouble there, ExchangeOrderNo is a row of this table, and Warning,
// ErrNo, SettleOrderNo and HasQRXCover are absent.
const ReplyField kAeOrderFields[] = {
    F(AeOrder, RefNo, kInt),
    F(AeOrder, Action, kInt),
    F(AeOrder, BroadcastSymbol, kUpperText),
    F(AeOrder, AccountID, kUpperText),
    F(AeOrder, TimeStamp, kText),
    F(AeOrder, Status, kInt),
    F(AeOrder, Exchange, kText),
    F(AeOrder, OrderNo, kUpperText),
    F(AeOrder, Symbol, kText),
    F(AeOrder, ClientInfo, kInt),
    F(AeOrder, CustomerInfo, kText),
    F(AeOrder, OpenClose, kInt),
    F(AeOrder, BuySell, kInt),
    F(AeOrder, OV, kInt),
    F(AeOrder, OI, kInt),
    F(AeOrder, FIFO, kInt),
    F(AeOrder, From, kInt),
    F(AeOrder, InputDate, kText),
    F(AeOrder, OrderDate, kText),
    F(AeOrder, ExpiryDate, kText),
    F(AeOrder, Price, kDoubleOrZero),
    F(AeOrder, Qty, kInt),
    F(AeOrder, HandlingAE, kText),
    F(AeOrder, RequestBy, kUpperText),
    F(AeOrder, SalesRep, kText),
    F(AeOrder, FillType, kInt),
    F(AeOrder, TradeNo, kText),
    F(AeOrder, ExchangeOrderNo, kText),
    F(AeOrder, ExchangeSeqNo, kInt),
    F(AeOrder, DealPrice, kDouble),
    F(AeOrder, DealQty, kInt),
    F(AeOrder, RemainQty, kInt),
    F(AeOrder, AckStatus, kInt),
    F(AeOrder, FillAckRetStatus, kInt),
    F(AeOrder, ActionType, kInt),
    F(AeOrder, FromPrice, kDouble),
    F(AeOrder, ToPrice, kDouble),
    F(AeOrder, FromQty, kInt),
    F(AeOrder, ToQty, kInt),
    F(AeOrder, FromStatus, kInt),
    F(AeOrder, ToStatus, kInt),
    F(AeOrder, AmendRetStatus, kInt),
    F(AeOrder, AmendSeqNo, kInt),
    F(AeOrder, TriggerOrder, kInt),
    F(AeOrder, TriggerType, kInt),
    F(AeOrder, TriggerToler, kDoubleOrZero),
    F(AeOrder, TriggerTolerLoss, kDoubleOrZero),
    F(AeOrder, TriggerTolerGain, kDoubleOrZero),
    F(AeOrder, TriggerTolerPrice, kDoubleOrZero),
    F(AeOrder, TriggerPrice, kDoubleOrZero),
    F(AeOrder, TriggerStepValue, kDoubleOrZero),
    F(AeOrder, TriggerStep, kDoubleOrZero),
    F(AeOrder, TrailingStop, kInt),
    F(AeOrder, TriggerTime, kText),
    F(AeOrder, TriggerReference, kText),
    F(AeOrder, DealNo, kInt),
    F(AeOrder, SplitSeqNo, kInt),
    F(AeOrder, SplitPrice, kDoubleOrZero),
    F(AeOrder, SplitQty, kInt),
    F(AeOrder, ToAccountID, kText),
    F(AeOrder, Comment, kText),
    F(AeOrder, SplitSource, kInt),
    F(AeOrder, SplitActStatus, kInt),
    F(AeOrder, SplitRetStatus, kInt),
    F(AeOrder, OthersOrder, kInt),
    F(AeOrder, ErrDesc, kText),
    F(AeOrder, StaffOrder, kInt),
    F(AeOrder, PATSChannel, kText),
    F(AeOrder, AveFillPrice, kDouble),
    F(AeOrder, T_Plus_1, kInt),
    F(AeOrder, CoverQty, kInt),
    F(AeOrder, FillExchangeTime, kText),
    F(AeOrder, MutlFillDifPri, kInt),
    F(AeOrder, MMOrder, kInt),
    F(AeOrder, BidPrice, kDoubleOrZero),
    F(AeOrder, BidQty, kInt),
    F(AeOrder, AskPrice, kDoubleOrZero),
    F(AeOrder, AskQty, kInt),
    F(AeOrder, BidAveFillPrice, kDouble),
    F(AeOrder, AskAveFillPrice, kDouble),
    F(AeOrder, TriggerAskSpread, kInt),
    F(AeOrder, TriggerBidSpread, kInt),
    F(AeOrder, TriggerAutoRegen, kInt),
    F(AeOrder, TriggerRegCount, kInt),
};

// Has no bid and ask fields, so the market-maker rules do not apply to this record. ExpiryDate is
// left out because its source attribute depends on OV, and Comment is wide text here while the
// other two order tables read it as plain text.
const ReplyField kCreditOrderFields[] = {
    F(CreditOrder, RefNo, kInt),
    F(CreditOrder, CreditSeqNo, kInt),
    F(CreditOrder, TimeStamp, kText),
    F(CreditOrder, Action, kInt),
    F(CreditOrder, AccountID, kUpperText),
    F(CreditOrder, AccountName, kText),
    F(CreditOrder, OrderNo, kUpperText),
    F(CreditOrder, Status, kInt),
    F(CreditOrder, Exchange, kText),
    F(CreditOrder, Symbol, kText),
    F(CreditOrder, ClientInfo, kInt),
    F(CreditOrder, CustomerInfo, kText),
    F(CreditOrder, OpenClose, kInt),
    F(CreditOrder, BuySell, kInt),
    F(CreditOrder, OV, kInt),
    F(CreditOrder, OI, kInt),
    F(CreditOrder, FIFO, kInt),
    F(CreditOrder, SalesRep, kText),
    F(CreditOrder, HandlingAE, kText),
    F(CreditOrder, InputDate, kText),
    F(CreditOrder, OrderDate, kText),
    F(CreditOrder, Price, kDoubleOrZero),
    F(CreditOrder, Qty, kInt),
    F(CreditOrder, Warning, kInt),
    F(CreditOrder, RequestBy, kUpperText),
    F(CreditOrder, FillType, kInt),
    F(CreditOrder, AmendRetStatus, kInt),
    F(CreditOrder, AmendSeqNo, kInt),
    F(CreditOrder, ErrNo, kInt),
    F(CreditOrder, ErrDesc, kText),
    F(CreditOrder, ActionType, kInt),
    F(CreditOrder, FromPrice, kDouble),
    F(CreditOrder, ToPrice, kDouble),
    F(CreditOrder, FromQty, kInt),
    F(CreditOrder, ToQty, kInt),
    F(CreditOrder, TriggerOrder, kInt),
    F(CreditOrder, TriggerType, kInt),
    F(CreditOrder, TriggerPrice, kDoubleOrZero),
    F(CreditOrder, TriggerTime, kText),
    F(CreditOrder, TriggerReference, kText),
    F(CreditOrder, AppRejDateTime, kText),
    F(CreditOrder, AppRejBy, kText),
    F(CreditOrder, TradeNo, kText),
    F(CreditOrder, DealNo, kInt),
    F(CreditOrder, ExchangeSeqNo, kInt),
    F(CreditOrder, SplitSeqNo, kInt),
    F(CreditOrder, SplitPrice, kDoubleOrZero),
    F(CreditOrder, SplitQty, kInt),
    F(CreditOrder, ToAccountID, kText),
    F(CreditOrder, ToAccountName, kText),
    F(CreditOrder, Comment, kWideText),
    F(CreditOrder, SplitRetStatus, kInt),
    F(CreditOrder, SplitActStatus, kInt),
    F(CreditOrder, SplitSource, kInt),
    F(CreditOrder, FillPrice, kDoubleOrZero),
    F(CreditOrder, FillQty, kInt),
    F(CreditOrder, OthersOrder, kInt),
    F(CreditOrder, CreditAmount, kDoubleOrZero),
    F(CreditOrder, StaffOrder, kInt),
    F(CreditOrder, T_Plus_1, kInt),
    F(CreditOrder, Currency, kText),
};

// All four fields are copied as plain text. StatusFlag is text too, not a number as the Status
// fields of the order tables are, and OrderNo is not put in upper case.
const ReplyField kShowHideFields[] = {
    F(ShowHide, TimeStamp, kText),
    F(ShowHide, UserID, kText),
    F(ShowHide, OrderNo, kText),
    F(ShowHide, StatusFlag, kText),
};

#undef F

// An HKF order number comes in two words, written "HIGH:LOW" in hexadecimal; the field is
// left as it is unless both words are there.
template <size_t N>
void CopyHexOrderNo(char (&field)[N], CMarkup& xml) {
  // The part numbered 1 is the low word and part 2 the high one, the reverse of the order in which
  // they are printed. The cast gives %X the unsigned argument it needs and keeps the bits of a
  // negative value: -1 prints as FFFFFFFF.
  const auto low = static_cast<unsigned int>(ReadIntAttrib(xml, "ExchangeOrderNo_1"));
  const auto high = static_cast<unsigned int>(ReadIntAttrib(xml, "ExchangeOrderNo_2"));
  // Zero counts as a missing word, so one zero word is enough to leave the field alone.
  if (low == 0 || high == 0) return;
  // Eight digits, a colon, eight digits and the terminator: 8 + 1 + 8 + 1 = 18.
  char text[18];
  // With ExchangeOrderNo_1 at 255 and ExchangeOrderNo_2 at 16 the text is "00000010:000000FF". The
  // zero padding keeps the length at 17 characters.
  std::snprintf(text, sizeof text, "%08X:%08X", high, low);
  CopyText(field, text);
}

// The rules the three order records with split fields share.
template <class Record>
void ApplySplitRule(Record& record) {
  // Overrides whatever SplitActStatus was sent, but only for this pair of values; with SplitSource
  // 1 and SplitRetStatus 2, for example, the sent status stands. The three fields must already be
  // filled from the XML.
  if (record.SplitSource == 1 && record.SplitRetStatus == 3) record.SplitActStatus = 3;
}

// Quantities left on each side: as sent, or the side's whole quantity when not sent; the
// strategy as sent, or -1 for an order of none.
template <class Record>
void ApplyMarketMakerRules(Record& record, const CMarkup& xml) {
  // A record never leaves here with AckStatus 0: it becomes 1, and other values are kept. Like the
  // rules below, this reads fields that the table has filled, so it must run after
  // FillReplyFields.
  if (record.AckStatus == 0) record.AckStatus = 1;
  ApplySplitRule(record);
  // Notes whether the attribute was there, not its value: AveFillPrice="0" still gives 1. A reader
  // of the record can so tell an average of zero from one that was not sent.
  record.HasAveFillPrice = HasAttrib(xml, "AveFillPrice") ? 1 : 0;
  // The same attribute also fills BuySell through the field table, so both members start out with
  // the same source.
  record.MMBuySell = ReadIntAttrib(xml, "BuySell");
  // Presence decides, not the value. With BidQty 10, BidLeavesQty="0" gives 0, a side with nothing
  // left, while no attribute gives 10. Testing for zero instead would turn a finished side back
  // into a full one.
  record.BidLeavesQty = HasAttrib(xml, "BidLeavesQty") ? ReadIntAttrib(xml, "BidLeavesQty") : record.BidQty;
  record.AskLeavesQty = HasAttrib(xml, "AskLeavesQty") ? ReadIntAttrib(xml, "AskLeavesQty") : record.AskQty;
  // Falls back on the whole quantity, not on BidLeavesQty just above: with BidQty 10, BidLeavesQty
  // 4 and no RemainBidQty, the result is 10.
  record.RemainBidQty = HasAttrib(xml, "RemainBidQty") ? ReadIntAttrib(xml, "RemainBidQty") : record.BidQty;
  record.RemainAskQty = HasAttrib(xml, "RemainAskQty") ? ReadIntAttrib(xml, "RemainAskQty") : record.AskQty;
  // A strategy sent as 0 stays 0, which is why a missing one needs a value of its own.
  record.StrategyID = HasAttrib(xml, "StrategyID") ? ReadIntAttrib(xml, "StrategyID") : -1;
}

// Fills the record in stages, each relying on the one before: the table, then the rules that
// correct and complete it, then the exchange's order number, whose form depends on FillType.
bool ParseClientOrderPush(CTorviApi::Impl* api, CMarkup& xml) {
  // Without an Spi there is nobody to deliver to, so the parser reports false before it creates a
  // record.
  if (!api->GetTorviSpi()) return false;
  auto record = NewPush<ClientOrder>(BT_CLIENT_ORDER_PUSH, 1);
  FillReplyFields(record.get(), kClientOrderFields, xml);
  // Takes the XML as well as the record, because the record alone cannot show whether an attribute
  // was missing.
  ApplyMarketMakerRules(*record, xml);
  record->DecInPremium = ReadIntAttrib(xml, "DecInPremium");
  // Fills and fill-like answers carry the exchange's number as sent; otherwise it comes in
  // parts whose form depends on the exchange.
  if (record->FillType == 1 || record->FillType == 4) {
    // For these two fill types the attribute is copied as it is, whatever the exchange, and the
    // numbered parts are not looked at.
    CopyText(record->ExchangeOrderNo, xml.GetAttrib("ExchangeOrderNo"));
  } else {
    // Compares the whole attribute text, not the copy held in the record's own Exchange field.
    const std::string exchange = xml.GetAttrib("Exchange");
    if (exchange == "NHK") {
      // For this exchange the first part is the whole number and is kept as text, with no
      // conversion to hexadecimal.
      CopyText(record->ExchangeOrderNo, xml.GetAttrib("ExchangeOrderNo_1"));
    } else if (exchange == "HKF") {
      // May still leave the field untouched when a word is missing. The same happens for an
      // exchange other than these two, since the table has no row for ExchangeOrderNo.
      CopyHexOrderNo(record->ExchangeOrderNo, xml);
    }
  }
  // The record is released to OnPush as a bare pointer, so this function no longer owns it and
  // must not use it afterwards.
  api->OnPush(BT_CLIENT_ORDER_PUSH, record.release());
  return true;
}

// Goes the same way as the client order parser, but the exchange's number needs no choice by
// FillType or exchange.
bool ParseAeOrderPush(CTorviApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return false;
  auto record = NewPush<AeOrder>(BT_AE_ORDER_PUSH, 1);
  FillReplyFields(record.get(), kAeOrderFields, xml);
  ApplyMarketMakerRules(*record, xml);
  // Must follow the table, which has already copied ExchangeOrderNo as sent. The hexadecimal form
  // replaces that text only when both words are there; otherwise the sent text remains.
  CopyHexOrderNo(record->ExchangeOrderNo, xml);
  api->OnPush(BT_AE_ORDER_PUSH, record.release());
  return true;
}

// Uses the split rule alone, without the market-maker rules of the other two order parsers.
bool ParseCreditOrderPush(CTorviApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return false;
  auto record = NewPush<CreditOrder>(BT_CREDIT_ORDER_PUSH, 1);
  // Has to come before the expiry date is chosen, because that choice reads OV from the record.
  FillReplyFields(record.get(), kCreditOrderFields, xml);
  // Only a good-till-date order (OV 4) has an expiry of its own; others expire on the day.
  CopyText(record->ExpiryDate, xml.GetAttrib(record->OV == 4 ? "ExpiryDate" : "OrderDate"));
  // Touches only the split status, so its place relative to the expiry date does not matter, but
  // it too needs the filled table.
  ApplySplitRule(*record);
  api->OnPush(BT_CREDIT_ORDER_PUSH, record.release());
  return true;
}

// Showing or hiding an order needs no rule beyond the table, so the general flat parser does the
// work.
const FlatPushShape kShowHide{BT_ORDER_SHOWHIDE_PUSH, kShowHideFields};

// The three order pushes with rules register functions of their own; each function repeats its
// type constant in NewPush and in OnPush, and the two must agree.
const PushParserRegistration kClientOrderPush("CLIENT_ORDER_PUSH", &ParseClientOrderPush);
const PushParserRegistration kAeOrderPush("AE_ORDER_PUSH", &ParseAeOrderPush);
const PushParserRegistration kCreditOrderPush("CREDIT_ORDER_PUSH", &ParseCreditOrderPush);
const PushParserRegistration kOrderShowHidePush("ORDER_SHOWHIDE_PUSH", &FlatPushParser<ShowHide, kShowHide>);

}  // namespace
