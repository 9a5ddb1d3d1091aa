// The position and margin-list pushes of the trade session: margin positions, margin delta,
// margin calls and margin monitor rows, the company's symbol positions, stock holdings and
// covered calls.
#include <cstring>
#include <string>

#include "push_parsers_support.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/parser_registry.h"
#include "torviapi/trade_push_records.h"

namespace {

using namespace push_parsers;
using MarginPosition = tagCLIENT_MARGINPOSITION_PUSH_RSP;
using PositionSummary = MarginPosition::_ItemDataStream;
using PositionRow = MarginPosition::_PositionDataStream;
using MarginDelta = tagCLIENT_MARGINDELTA_PUSH_RSP;
using MarginCall = tagCLIENT_MARGINCALL_PUSH_RSP;
using MarginCallItem = MarginCall::_ItemDataStream;
using CompanyPosition = tagCOMPANY_SYMBOLPOSITION_PUSH_RSP;
using StockHolding = client_stockholding_push_rsp;
using CoverCall = client_covercall_push_rsp;

// Same shorthand as in the other parser files; REPLY_FIELD_FROM below is written out because it
// also takes an attribute name.
#define F(Record, Field, Kind) REPLY_FIELD(Record, Field, Kind)

// Covers only the element's own attributes. The currency and exchange come from the margin type
// rule, and the rows from the two sections.
const ReplyField kMarginPositionFields[] = {
    F(MarginPosition, BroadcastSymbol, kText),
    F(MarginPosition, Action, kInt),
    F(MarginPosition, TimeStamp, kText),
    F(MarginPosition, SymbolPLType, kInt),
};

// Currency and Exchange have no rows here: the parser copies them from the record once all
// summaries are read.
const ReplyField kPositionSummaryFields[] = {
    F(PositionSummary, Symbol, kText),
    F(PositionSummary, PrevNet, kInt),
    F(PositionSummary, PrevSum, kDouble),
    F(PositionSummary, LongQty, kInt),
    F(PositionSummary, ShortQty, kInt),
    F(PositionSummary, LongSum, kDouble),
    F(PositionSummary, LongTotalSum, kDouble),
    F(PositionSummary, ShortSum, kDouble),
    F(PositionSummary, ShortTotalSum, kDouble),
    F(PositionSummary, CoverQty, kInt),
    F(PositionSummary, ContractSize, kDoubleOrZero),
    F(PositionSummary, NotShowQuoteBoard, kInt),
    F(PositionSummary, TicksPerPoint, kInt),
    F(PositionSummary, DecInPremium, kInt),
};

// These rows are filled from the POSITION elements and get no currency or exchange of their own
// from the parser, unlike the summaries.
const ReplyField kPositionRowFields[] = {
    F(PositionRow, OfficeType, kInt), F(PositionRow, OrderNo, kUpperText),    F(PositionRow, Symbol, kText),
    F(PositionRow, TradeDate, kText), F(PositionRow, BuySell, kInt),          F(PositionRow, Qty, kInt),
    F(PositionRow, CoverQty, kInt),   F(PositionRow, Price, kDoubleOrZero),   F(PositionRow, FIFO, kInt),
    F(PositionRow, TradeNo, kText),   F(PositionRow, TradePL, kDoubleOrZero), F(PositionRow, SymbolPL, kDoubleOrZero),
};

// Delta occurs at both levels: here for the whole record, and in the item table once for each
// symbol class.
const ReplyField kMarginDeltaFields[] = {
    F(MarginDelta, BroadcastSymbol, kUpperText),
    F(MarginDelta, TimeStamp, kText),
    F(MarginDelta, MarginAccountType, kInt),
    F(MarginDelta, Delta, kDoubleOrZero),
};

const ReplyField kMarginDeltaItemFields[] = {
    F(MarginDelta::_ItemDataStream, SymbolClass, kText),
    F(MarginDelta::_ItemDataStream, Delta, kDoubleOrZero),
};

// The attribute is written MARGINCALL_SEQNUM, unlike the member, so the name is given explicitly.
// The margin call and margin monitor pushes share this table and the item table below.
const ReplyField kMarginCallFields[] = {
    REPLY_FIELD_FROM(MarginCall, MarginCallSeqNum, "MARGINCALL_SEQNUM", kInt),
};

// MarginAccountType, Currency and MarginCallAction follow the item rules below.
const ReplyField kMarginCallItemFields[] = {
    F(MarginCallItem, Exchange, kText),
    F(MarginCallItem, AccountID, kText),
    F(MarginCallItem, Levy, kDoubleOrZero),
    F(MarginCallItem, ExchangeFee, kDoubleOrZero),
    F(MarginCallItem, Commission, kDoubleOrZero),
    F(MarginCallItem, PL, kDoubleOrZero),
    F(MarginCallItem, FPL, kDoubleOrZero),
    F(MarginCallItem, OptionsValue, kDoubleOrZero),
    F(MarginCallItem, ClientMargin, kDoubleOrZero),
    F(MarginCallItem, OpenBal, kDoubleOrZero),
    F(MarginCallItem, MaxMargin, kDoubleOrZero),
    F(MarginCallItem, CreditLimit, kDoubleOrZero),
    F(MarginCallItem, CashIO, kDoubleOrZero),
    F(MarginCallItem, AdjustedPremium, kDoubleOrZero),
    F(MarginCallItem, TransactionAmount, kDoubleOrZero),
    F(MarginCallItem, Period, kInt),
    F(MarginCallItem, ContractValue, kDoubleOrZero),
    F(MarginCallItem, CashFreeze, kDoubleOrZero),
    F(MarginCallItem, MarginPercent, kDoubleOrZero),
    F(MarginCallItem, MaintainPercent, kDoubleOrZero),
    F(MarginCallItem, MarginMagnify, kDoubleOrZero),
    F(MarginCallItem, HandlingAE, kText),
    F(MarginCallItem, AccountName, kText),
    F(MarginCallItem, EqtHKD_MaxMargin, kDoubleOrZero),
    F(MarginCallItem, QRXLedger, kDoubleOrZero),
    F(MarginCallItem, QRXLedgerMV, kDoubleOrZero),
    F(MarginCallItem, QRXGLedger, kDoubleOrZero),
    F(MarginCallItem, QRXGLedgerMV, kDoubleOrZero),
    F(MarginCallItem, CEBalance, kDoubleOrZero),
    F(MarginCallItem, SMSLastSent, kText),
    F(MarginCallItem, SMSAmount, kDoubleOrZero),
};

// The element carries just the action; even the time stamp belongs to the items in this push.
const ReplyField kCompanyPositionFields[] = {
    F(CompanyPosition, Action, kInt),
};

const ReplyField kCompanyPositionItemFields[] = {
    F(CompanyPosition::_ItemDataStream, Symbol, kText),
    F(CompanyPosition::_ItemDataStream, SymbolClass, kText),
    F(CompanyPosition::_ItemDataStream, SymbolType, kInt),
    F(CompanyPosition::_ItemDataStream, ExpiryDate, kText),
    F(CompanyPosition::_ItemDataStream, StrikePrice, kDoubleOrZero),
    F(CompanyPosition::_ItemDataStream, CallOptions, kInt),
    F(CompanyPosition::_ItemDataStream, StockSymbol, kInt),
    F(CompanyPosition::_ItemDataStream, LongQty, kInt),
    F(CompanyPosition::_ItemDataStream, ShortQty, kInt),
    F(CompanyPosition::_ItemDataStream, TimeStamp, kText),
};

const ReplyField kStockHoldingFields[] = {
    F(StockHolding, AccountID, kText),
    F(StockHolding, Action, kInt),
    F(StockHolding, TimeStamp, kText),
};

// SymbolClass is put in upper case here, while the margin delta and company position tables read
// it as sent.
const ReplyField kStockHoldingItemFields[] = {
    F(StockHolding::_ItemDataStream, SymbolClass, kUpperText), F(StockHolding::_ItemDataStream, HoldShare, kInt),
    F(StockHolding::_ItemDataStream, CoverShare, kInt),        F(StockHolding::_ItemDataStream, LedgerShare, kInt),
    F(StockHolding::_ItemDataStream, OnHandShare, kInt),       F(StockHolding::_ItemDataStream, BorrowShare, kInt),
};

const ReplyField kCoverCallFields[] = {
    F(CoverCall, AccountID, kText),
    F(CoverCall, Action, kInt),
    F(CoverCall, TimeStamp, kText),
};

// OrderNo is read as plain text, though the position rows above put theirs in upper case;
// comparing the two needs care with case.
const ReplyField kCoverCallItemFields[] = {
    F(CoverCall::_ItemDataStream, OrderNo, kText), F(CoverCall::_ItemDataStream, TradeNo, kText),
    F(CoverCall::_ItemDataStream, Symbol, kText),  F(CoverCall::_ItemDataStream, FillQty, kInt),
    F(CoverCall::_ItemDataStream, Qty, kInt),      F(CoverCall::_ItemDataStream, CoverShare, kInt),
    F(CoverCall::_ItemDataStream, CoverQty, kInt),
};

#undef F

// An item without a margin account type is a non-Hong Kong one (type 2), which alone names
// its currency.
template <const char* ActionAttribute>
void ApplyMarginCallItemRules(void* object, const CMarkup& xml) {
  auto& item = *static_cast<MarginCallItem*>(object);
  // Tests for the attribute, not for a value, so a type sent as 0 stays 0. An item with no type
  // and Currency="USD" gets type 2 and USD; if a type is sent, the Currency attribute is not read
  // at all.
  if (HasAttrib(xml, "MarginAccountType")) {
    item.MarginAccountType = ReadIntAttrib(xml, "MarginAccountType");
  } else {
    item.MarginAccountType = 2;
    CopyText(item.Currency, xml.GetAttrib("Currency"));
  }
  // Both pushes store their action in this one member; only the attribute it comes from differs,
  // which is why its name is a template argument.
  item.MarginCallAction = ReadIntAttrib(xml, ActionAttribute);
}

// Named arrays, because a string literal cannot be a template argument while the address of a
// static array can.
constexpr char kMarginCallAction[] = "MarginCallAction";
constexpr char kMarginMonitorAction[] = "MarginMonitorAction";

// Builds a record with two lists. The sections own their rows until both have been read, and only
// then does the record take them over.
bool ParseMarginPositionPush(CTorviApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return false;
  // An element of another kind is passed over without a record, and this still counts as true;
  // false is kept for a missing Spi.
  if (!Accepts(xml, PushElement::kAnswerOrAnswers)) return true;
  auto record = NewPush<MarginPosition>(BT_CLIENT_MARGINPOSITION_PUSH, 0);
  FillReplyFields(record.get(), kMarginPositionFields, xml);
  // Must run before the loop below, which copies the Currency and Exchange settled here into each
  // summary.
  ApplyMarginTypeRule(*record, xml);
  // A section collects the child elements with its tag, here SUMMARY and POSITION, and fills each
  // row from its table.
  PushSection<PositionSummary> summaries{"SUMMARY", kPositionSummaryFields};
  PushSection<PositionRow> positions{"POSITION", kPositionRowFields};
  // On failure nothing is delivered. The record and the section rows still have their owners,
  // which free them on return, so no pointer may be released before this check.
  if (!ReadSections(xml, /*first_child_only=*/false, summaries, positions)) return true;
  record->SummaryCount = summaries.count;
  // The count and the array move together. After release the section no longer frees the rows, and
  // the record holds them by a bare pointer.
  record->Summaries = summaries.items.release();
  record->PositionCount = positions.count;
  record->Positions = positions.items.release();
  // Summaries are in the record's currency and exchange, which the margin type chose.
  for (int i = 0; i < record->SummaryCount; ++i) {
    // The length is that of the record's array, so the summary's array must be at least as large.
    // With no summaries the loop does not run.
    std::memcpy(record->Summaries[i].Currency, record->Currency, sizeof(record->Currency));
    std::memcpy(record->Summaries[i].Exchange, record->Exchange, sizeof(record->Exchange));
  }
  // Comes last, since the record leaves this function's hands here and the summaries must be
  // complete by then.
  api->OnPush(BT_CLIENT_MARGINPOSITION_PUSH, record.release());
  return true;
}

// One item, which every child rewrites whole: the last child is the call that stands.
bool ParseMarginCallPush(CTorviApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return false;
  if (!Accepts(xml, PushElement::kAnswers)) return true;
  auto record = NewPush<MarginCall>(BT_CLIENT_MARGINCALL_PUSH, 1);
  FillReplyFields(record.get(), kMarginCallFields, xml);
  // Allocated before the children are looked at, so a push without children is still delivered,
  // with one blank item.
  record->Items = new MarginCallItem[1]();
  // Starts the search at the first child, wherever an earlier reader left the child position.
  xml.ResetChildPos();
  if (xml.IntoElem()) {
    while (xml.FindElem()) {
      // Wipes what the previous child left. Without it, a Currency taken from a first child with
      // no margin account type would survive into a second child that has one, since the rules
      // then do not touch Currency.
      record->Items[0] = MarginCallItem{};
      FillReplyFields(record->Items, kMarginCallItemFields, xml);
      // Follows the table because the three fields it sets are not in it.
      ApplyMarginCallItemRules<kMarginCallAction>(record->Items, xml);
    }
    // Undone only when IntoElem succeeded, so the caller finds the document at the same level as
    // before.
    xml.OutOfElem();
  }
  api->OnPush(BT_CLIENT_MARGINCALL_PUSH, record.release());
  return true;
}

// Keeps all items where the margin call push keeps the last one. Its action is read from
// MarginMonitorAction but ends up in MarginCallAction, as the record type is the same.
const ListPushShape kMarginMonitor{
    .type = BT_CLIENT_MARGINMONITOR_PUSH,
    .fields = kMarginCallFields,
    .item_fields = kMarginCallItemFields,
    .count = PushCount::kTotalItem,
    .element = PushElement::kAnswers,
    .item_fixup = &ApplyMarginCallItemRules<kMarginMonitorAction>,
};

// Counts the children themselves, where the margin monitor uses kTotalItem, and leaves the element
// at its default.
const ListPushShape kCompanyPosition{
    .type = BT_COMPANY_SYMBOLPOSITION_PUSH,
    .fields = kCompanyPositionFields,
    .item_fields = kCompanyPositionItemFields,
    .count = PushCount::kChildren,
};

// A push of the element's fields and one SUMMARY section: margin delta, stock holdings and
// covered calls.
struct SummaryPushShape {
  unsigned char type;
  // Handed to NewPush unchanged: 1 for margin delta, 0 for the other two. It is not the number of
  // summaries, which goes into SummaryCount.
  int count;
  PushElement element;
  ReplyFieldTable fields;
  // Must be built for the Record's own _ItemDataStream; the shape does not hold that type, so the
  // match depends on the registration below.
  ReplyFieldTable item_fields;
  // Whether the section is looked for in the first child only.
  bool first_child_only;
};

// One body for three pushes. Record must have an _ItemDataStream type and the members SummaryCount
// and Summaries; everything else that differs comes from Shape.
template <class Record, const SummaryPushShape& Shape>
bool ParseSummaryPush(CTorviApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return false;
  if (!Accepts(xml, Shape.element)) return true;
  auto record = NewPush<Record>(Shape.type, Shape.count);
  FillReplyFields(record.get(), Shape.fields, xml);
  PushSection<typename Record::_ItemDataStream> summaries{"SUMMARY", Shape.item_fields};
  // As in the margin position parser, a failed read drops the record quietly and returns true.
  if (!ReadSections(xml, Shape.first_child_only, summaries)) return true;
  record->SummaryCount = summaries.count;
  // Released only after the read succeeded; from here the record carries the rows to OnPush.
  record->Summaries = summaries.items.release();
  api->OnPush(Shape.type, record.release());
  return true;
}

// The one summary push that takes any element and looks for its section in the first child only;
// the last value, true, says so.
const SummaryPushShape kMarginDelta{BT_CLIENT_MARGINDELTA_PUSH, 1,   PushElement::kAny, kMarginDeltaFields,
                                    kMarginDeltaItemFields,     true};
// Differs from the covered call shape only in type and tables, so both accept ANSWER as well as
// ANSWERS and search beyond the first child.
const SummaryPushShape kStockHolding{
    BT_CLIENT_STOCKHOLDING_PUSH, 0, PushElement::kAnswerOrAnswers, kStockHoldingFields, kStockHoldingItemFields, false};
const SummaryPushShape kCoverCall{BT_CLIENT_COVERCALL_PUSH, 0,    PushElement::kAnswerOrAnswers, kCoverCallFields,
                                  kCoverCallItemFields,     false};

// Each record type is paired with its shape here. A wrong pair could fill members at the wrong
// places, because a shape carries no record type.
const PushParserRegistration kMarginPositionPush("CLIENT_MARGINPOSITION_PUSH", &ParseMarginPositionPush);
const PushParserRegistration kMarginDeltaPush("CLIENT_MARGINDELTA_PUSH", &ParseSummaryPush<MarginDelta, kMarginDelta>);
const PushParserRegistration kMarginCallPush("CLIENT_MARGINCALL_PUSH", &ParseMarginCallPush);
// Creates MarginCall records, so only the push type tells a subscriber that they come from the
// monitor.
const PushParserRegistration kMarginMonitorPush("CLIENT_MARGINMONITOR_PUSH",
                                                &ListPushParser<MarginCall, kMarginMonitor>);
const PushParserRegistration kCompanyPositionPush("COMPANY_SYMBOLPOSITION_PUSH",
                                                  &ListPushParser<CompanyPosition, kCompanyPosition>);
const PushParserRegistration kStockHoldingPush("CLIENT_STOCKHOLDING_PUSH",
                                               &ParseSummaryPush<StockHolding, kStockHolding>);
const PushParserRegistration kCoverCallPush("CLIENT_COVERCALL_PUSH", &ParseSummaryPush<CoverCall, kCoverCall>);

}  // namespace
