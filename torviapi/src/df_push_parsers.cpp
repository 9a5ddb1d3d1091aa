// The sixteen push parsers of the data-feed API. Each fills one push record and hands it
// with its broadcast type ID to CTorviDFSpi::OnPushHandle.
//
// A push that announces more items than TooManyReplyItems allows, or whose items cannot be
// allocated, is dropped (and logged): there is no request to answer, and the next push of the
// same subscription replaces it. The session goes on either way.
#include <strings.h>

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "base/logging.h"
#include "deal_source_text.h"
#include "df_api_impl.h"
#include "df_field_reading.h"
#include "torviapi/api_helpers.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/df_push_records.h"
#include "torviapi/df_spi.h"
#include "torviapi/reply_fields.h"

namespace {

using Depth = tagSYMBOL_PRICEDEPTH_RSP;
using LongDepth = tagSYMBOL_LONGPRICEDEPTH_RSP;
using LongDepthRow = tagSYMBOL_LONGPRICEDEPTH_RSP::_ItemDataStream;
using BidAsk = tagSYMBOL_PRICEINFO_BIDASK_RSP;
using ProfitLoss = tagSYMBOL_PROFITLOSS_BIDASK_RSP;
using PriceInfo = tagSYMBOL_PRICEINFO_PRICE_RSP;
using Underlying = tagSYMBOL_PRICEINFO_UNDERLYING_RSP;
using Eas = tagSYMBOL_PRICEINFO_EAS_RSP;
using EosUnderlying = tagSYMBOL_PRICEINFO_EOSUNDERLYING_RSP;
using Ticker = tagSYMBOL_TICKER_RSP;
using ExchangeMessage = tagSYMBOL_EXCHANGEMESSAGE_RSP;
using ExchangeStatus = tagSYMBOL_EXCHANGESTATUS_RSP;
using ClearingTrade = tagSYMBOL_CLEARINGTRADE_RSP;
using ClearingItem = tagSYMBOL_CLEARINGTRADE_ITEM;
using OptionsStat = tagCLIENT_SYMBOL_OPTIONS_STAT_RSP;

// The fields every price push starts with.
template <class Record>
ReplyFieldTable CommonFields() {
  // A separate array for each record type, since the three members belong to different structs.
  // Being local to the function, it is built on first call and is therefore ready when the field
  // sets further down are initialised from it.
  static const ReplyField fields[] = {
      REPLY_FIELD(Record, BroadcastSymbol, kText),
      REPLY_FIELD(Record, Action, kInt),
      REPLY_FIELD(Record, TimeStamp, kText),
  };
  return fields;
}

// RefNo and the "AO" marks are missing here on purpose: ParsePriceDepthAs uses RefNo to choose the
// level, and keeps the marks of all levels in the record's one AOFlags.
const ReplyField kDepthLevelFields[] = {
    REPLY_FIELD(Depth::_Level, BidPremium, kDouble),
    REPLY_FIELD(Depth::_Level, AskPremium, kDouble),
    REPLY_FIELD(Depth::_Level, BidDemand, kInt),
    REPLY_FIELD(Depth::_Level, AskDemand, kInt),
};
// A long depth row is either a bid or an ask, so FillLongDepthRow applies this table or the next
// one, not both. The members of the other side keep the zeros from NewItems.
const ReplyField kLongDepthBidFields[] = {
    REPLY_FIELD(LongDepthRow, BidPremium, kDouble),      REPLY_FIELD(LongDepthRow, BidDemand, kInt),
    REPLY_FIELD(LongDepthRow, BidOrderCount, kInt),      REPLY_FIELD(LongDepthRow, BidComboDemand, kInt),
    REPLY_FIELD(LongDepthRow, Bid5LotDemand, kInt),      REPLY_FIELD(LongDepthRow, Bid5LotOrderCount, kInt),
    REPLY_FIELD(LongDepthRow, BidCombo5LotDemand, kInt), REPLY_FIELD(LongDepthRow, Bid50LotDemand, kInt),
    REPLY_FIELD(LongDepthRow, Bid50LotOrderCount, kInt), REPLY_FIELD(LongDepthRow, BidCombo50LotDemand, kInt),
};
const ReplyField kLongDepthAskFields[] = {
    REPLY_FIELD(LongDepthRow, AskPremium, kDoubleOrZero), REPLY_FIELD(LongDepthRow, AskDemand, kInt),
    REPLY_FIELD(LongDepthRow, AskOrderCount, kInt),       REPLY_FIELD(LongDepthRow, AskComboDemand, kInt),
    REPLY_FIELD(LongDepthRow, Ask5LotDemand, kInt),       REPLY_FIELD(LongDepthRow, Ask5LotOrderCount, kInt),
    REPLY_FIELD(LongDepthRow, AskCombo5LotDemand, kInt),  REPLY_FIELD(LongDepthRow, Ask50LotDemand, kInt),
    REPLY_FIELD(LongDepthRow, Ask50LotOrderCount, kInt),  REPLY_FIELD(LongDepthRow, AskCombo50LotDemand, kInt),
};
// Each premium attribute is read twice, once as a number and once for the text "AO", which sets a
// bit in AOFlags. The flag tells a reader that the feed sent text and the number is no real price.
const ReplyField kBidAskFields[] = {
    REPLY_FIELD(BidAsk, BidPremium, kDouble),
    REPLY_FIELD(BidAsk, AskPremium, kDouble),
    REPLY_FIELD(BidAsk, BidDemand, kInt),
    REPLY_FIELD(BidAsk, AskDemand, kInt),
    REPLY_AO_FLAG(BidAsk, AOFlags, "BidPremium", kAOBid),
    REPLY_AO_FLAG(BidAsk, AOFlags, "AskPremium", kAOAsk),
};
const ReplyField kProfitLossFields[] = {
    REPLY_FIELD(ProfitLoss, BidPremium, kDouble),
    REPLY_FIELD(ProfitLoss, AskPremium, kDouble),
    REPLY_AO_FLAG(ProfitLoss, AOFlags, "BidPremium", kAOBid),
    REPLY_AO_FLAG(ProfitLoss, AOFlags, "AskPremium", kAOAsk),
};
// OpenBalance feeds two members, its value and HasOpenBalance, so that a balance of zero can be
// told from one that was not sent.
const ReplyField kPriceInfoFields[] = {
    REPLY_FIELD(PriceInfo, LastPrice, kDouble),
    REPLY_FIELD(PriceInfo, EquPrice, kDouble),
    REPLY_FIELD(PriceInfo, HighPrice, kDouble),
    REPLY_FIELD(PriceInfo, LowPrice, kDouble),
    REPLY_FIELD(PriceInfo, OpenPrice, kDouble),
    REPLY_FIELD(PriceInfo, PrevClosePrice, kDouble),
    REPLY_FIELD(PriceInfo, OpenBalance, kDouble),
    REPLY_FIELD(PriceInfo, LastQty, kInt),
    REPLY_FIELD(PriceInfo, Volume, kInt),
    REPLY_FIELD(PriceInfo, NoPrevClose, kInt),
    REPLY_AO_FLAG(PriceInfo, AOFlags, "LastPrice", kAOLastPrice),
    REPLY_FIELD_FROM(PriceInfo, HasOpenBalance, "OpenBalance", kPresentFlag),
};
const ReplyField kUnderlyingFields[] = {
    REPLY_FIELD(Underlying, LastPrice, kDouble),
    REPLY_FIELD(Underlying, HighPrice, kDouble),
    REPLY_FIELD(Underlying, LowPrice, kDouble),
    REPLY_AO_FLAG(Underlying, AOFlags, "LastPrice", kAOLastPrice),
};
// The single value of this push reuses the kAOLastPrice bit, as the underlying pushes do for their
// last price.
const ReplyField kEasFields[] = {
    REPLY_FIELD(Eas, EAS, kDouble),
    REPLY_AO_FLAG(Eas, AOFlags, "EAS", kAOLastPrice),
};
const ReplyField kEosUnderlyingFields[] = {
    REPLY_FIELD(EosUnderlying, LastPrice, kDouble),
    REPLY_FIELD(EosUnderlying, Display_AE, kInt),
    REPLY_FIELD(EosUnderlying, Display_Client, kInt),
    REPLY_AO_FLAG(EosUnderlying, AOFlags, "LastPrice", kAOLastPrice),
};
// A single ticker names its symbol in the BroadcastSymbol attribute, so that one is mapped to
// Symbol; the list form below reads an attribute called Symbol. Volume, too, is read from the
// element here only.
const ReplyField kSingleTickerFields[] = {
    REPLY_FIELD(Ticker, Action, kInt),
    REPLY_FIELD(Ticker, TimeStamp, kText),
    MakeReplyField<ReplyFieldKind::kText>("BroadcastSymbol", &Ticker::Symbol),
    REPLY_FIELD(Ticker, Exchange, kText),
    REPLY_FIELD(Ticker, Price, kDouble),
    REPLY_FIELD(Ticker, Volume, kInt),
};
// Volume is left out because ParseTicker adds it up from the trades of the list.
const ReplyField kTickerListFields[] = {
    REPLY_FIELD(Ticker, Action, kInt),    REPLY_FIELD(Ticker, TimeStamp, kText), REPLY_FIELD(Ticker, Symbol, kText),
    REPLY_FIELD(Ticker, Exchange, kText), REPLY_FIELD(Ticker, Price, kDouble),
};
const ReplyField kTickerTradeFields[] = {
    REPLY_FIELD(Ticker::_ItemDataStream, RefNo, kInt),
    REPLY_FIELD(Ticker::_ItemDataStream, BuySell, kInt),
    REPLY_FIELD(Ticker::_ItemDataStream, DealQty, kInt),
    REPLY_FIELD(Ticker::_ItemDataStream, DealSrc, kText),
};
// This push and the status and clearing-trade pushes below read no BroadcastSymbol, which is why
// they have tables of their own instead of CommonFields.
const ReplyField kExchangeMessageFields[] = {
    REPLY_FIELD(ExchangeMessage, Action, kInt),
    REPLY_FIELD(ExchangeMessage, TimeStamp, kText),
};
const ReplyField kExchangeMessageLineFields[] = {
    REPLY_FIELD(ExchangeMessage::_ItemDataStream, RefNo, kInt),
    REPLY_FIELD(ExchangeMessage::_ItemDataStream, LineText, kText),
};
const ReplyField kExchangeStatusFields[] = {
    REPLY_FIELD(ExchangeStatus, Action, kInt),
    REPLY_FIELD(ExchangeStatus, TimeStamp, kText),
};
const ReplyField kExchangeStatusStateFields[] = {
    REPLY_FIELD(ExchangeStatus::_ItemDataStream, RefNo, kInt),
    REPLY_FIELD(ExchangeStatus::_ItemDataStream, ATSCode, kText),
    REPLY_FIELD(ExchangeStatus::_ItemDataStream, StateNumber, kInt),
};
const ReplyField kClearingTradeFields[] = {
    REPLY_FIELD(ClearingTrade, Action, kInt),
    REPLY_FIELD(ClearingTrade, TimeStamp, kText),
};
// Date is not carried by the push; OpenClose, DealSrcText and DecInPremium are derived.
const ReplyField kClearingItemFields[] = {
    REPLY_FIELD(ClearingItem, RefNo, kInt),
    REPLY_FIELD(ClearingItem, Symbol, kText),
    REPLY_FIELD(ClearingItem, TradeNo, kText),
    REPLY_FIELD(ClearingItem, TradeType, kInt),
    REPLY_FIELD(ClearingItem, Company, kText),
    REPLY_FIELD(ClearingItem, DealQty, kInt),
    REPLY_FIELD(ClearingItem, BuySell, kInt),
    REPLY_FIELD(ClearingItem, Price, kDouble),
    REPLY_FIELD(ClearingItem, ClientInfo, kText),
    REPLY_FIELD(ClearingItem, CustomerInfo, kText),
    REPLY_FIELD(ClearingItem, CreateTime, kText),
    REPLY_FIELD(ClearingItem, ASOF, kText),
    REPLY_FIELD(ClearingItem, Modified, kText),
    REPLY_FIELD(ClearingItem, Trader, kText),
    REPLY_FIELD(ClearingItem, ExchangeOrderNo, kText),
    REPLY_FIELD(ClearingItem, DealSrc, kInt),
    REPLY_FIELD(ClearingItem, Whose, kText),
    REPLY_FIELD(ClearingItem, OrigTradeNo, kText),
    REPLY_FIELD(ClearingItem, OrigTradeType, kInt),
    REPLY_FIELD(ClearingItem, DealNo, kInt),
    REPLY_FIELD(ClearingItem, ClearDate, kText),
};
// Both Market and Exchange are read as sent; ParseOptionsStat fills in an empty Market afterwards.
const ReplyField kOptionsStatFields[] = {
    REPLY_FIELD(OptionsStat, Action, kInt),           REPLY_FIELD(OptionsStat, TimeStamp, kText),
    REPLY_FIELD(OptionsStat, BroadcastSymbol, kText), REPLY_FIELD(OptionsStat, Month, kText),
    REPLY_FIELD(OptionsStat, Options, kText),         REPLY_FIELD(OptionsStat, Exchange, kText),
    REPLY_FIELD(OptionsStat, Market, kText),
};

// The price pushes come several times a second each: their tables are indexed once.
const ReplyFieldSet kBidAskSet{CommonFields<BidAsk>(), kBidAskFields};
const ReplyFieldSet kProfitLossSet{CommonFields<ProfitLoss>(), kProfitLossFields};
const ReplyFieldSet kPriceInfoSet{CommonFields<PriceInfo>(), kPriceInfoFields};
const ReplyFieldSet kUnderlyingSet{CommonFields<Underlying>(), kUnderlyingFields};
const ReplyFieldSet kEasSet{CommonFields<Eas>(), kEasFields};
const ReplyFieldSet kEosUnderlyingSet{CommonFields<EosUnderlying>(), kEosUnderlyingFields};

// The exchange of a ticker that names none.
constexpr char kDefaultTickerExchange[] = "HKF";

// Creates the record with the two members that the field tables do not cover. Count stays 1 for
// pushes without an item array; the others pass the size of the array they are about to allocate.
template <class Record>
std::unique_ptr<Record> NewPush(unsigned char type, int count = 1) {
  auto record = std::make_unique<Record>();
  record->BroadcastType = type;
  record->Count = count;
  return record;
}

template <class Record>
void Deliver(CTorviDFApi::Impl* api, std::unique_ptr<Record> record) {
  // The type is read before the call because release() empties the pointer, and the order in which
  // arguments are evaluated is not fixed. From here on the record belongs to the receiver. The
  // callback interface must be present, which each parser checks at its start.
  const unsigned char type = record->BroadcastType;
  api->GetTorviSpi()->OnPushHandle(type, record.release());
}

// Fills up to `count` rows from the current element's children, of any name; the position
// is kept. `fill` completes each row from its element.
template <class Row, class Fill>
void FillRows(CMarkup& xml, Row* rows, int count, Fill fill) {
  // Stops at whichever runs out first, the rows or the children. With a count of 5 and 3 children,
  // rows 3 and 4 keep their zeros; with 7 children the last 2 are ignored. A null array is
  // accepted, since NewItems returns one for a count of zero or less.
  if (count <= 0 || !rows || !IntoChildren(xml)) return;
  for (int index = 0; index < count && xml.FindElem(); ++index) fill(rows[index], xml);
  xml.OutOfElem();
}

// A zero-filled array for an item count from the server, or null for none; throws
// bad_alloc for a count above the caps or an allocation that fails.
template <class Row>
Row* NewItems(int count) {
  if (count <= 0) return nullptr;
  // The announced count comes from the feed, so it is checked before any memory is asked for.
  // Throwing the same exception as a failed new lets ParseGuarded handle both cases in one place.
  if (TooManyReplyItems(count, sizeof(Row))) throw std::bad_alloc();
  return new Row[count]();
}

// Runs `parse`, which delivers its record; a push too large to take in is dropped.
template <class Parse>
void ParseGuarded(const CMarkup& xml, Parse parse) {
  // Wraps the parsers that allocate an item array. An exception frees the record through its
  // unique_ptr before it is delivered, so the receiver gets a whole push or none. NewItems throws
  // before FillRows moves into the children, so the log line still reads the attributes of the
  // answer element. Exceptions other than bad_alloc pass through.
  try {
    parse();
  } catch (const std::bad_alloc&) {
    LOG(WARNING) << "Push \"" << xml.GetAttrib("API") << "\" announcing " << xml.GetAttrib("TotalItem")
                 << " items dropped: too large to take in";
  }
}

// Places each child by its RefNo and not by its position, so levels may come in any order or be
// missing. The levels are a fixed array inside the record, so nothing here depends on an announced
// count and ParseGuarded is not needed.
void ParsePriceDepthAs(CTorviDFApi::Impl* api, CMarkup& xml, unsigned char type) {
  auto record = NewPush<Depth>(type);
  FillReplyFields(record.get(), CommonFields<Depth>(), xml);
  if (IntoChildren(xml)) {
    while (xml.FindElem()) {
      const int level = ReadIntAttrib(xml, "RefNo");
      // RefNo counts from 1 and the array from 0: RefNo 1 fills Levels[0]. A number outside the
      // range would write past the array, so that child is skipped and the walk goes on with the
      // next.
      if (level < 1 || level > kPriceDepthLevels) continue;
      // The marks gather in the record, one bit per level and side, and are only ever added; a
      // level sent twice keeps the marks of both.
      if (IsAOAttrib(xml, "BidPremium")) record->AOFlags |= PriceDepthBidAOBit(level);
      if (IsAOAttrib(xml, "AskPremium")) record->AOFlags |= PriceDepthAskAOBit(level);
      FillReplyFields(&record->Levels[level - 1], kDepthLevelFields, xml);
    }
    xml.OutOfElem();
  }
  Deliver(api, std::move(record));
}

// The callback is tested first, so no record is built that nobody could take. The V2 parser below
// differs in the broadcast type alone.
void ParsePriceDepth(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (api->GetTorviSpi()) ParsePriceDepthAs(api, xml, BT_SYMBOL_PRICEDEPTH);
}

void ParsePriceDepthV2(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (api->GetTorviSpi()) ParsePriceDepthAs(api, xml, BT_SYMBOL_PRICEDEPTH_V2);
}

void FillLongDepthRow(LongDepthRow& row, const CMarkup& xml) {
  // Chooses the side of the row first, then reads the columns of that side. RefNo is common to
  // both sides and is kept as sent; unlike in ParsePriceDepthAs it does not decide where the row
  // goes.
  row.AOFlags = 0;
  row.RefNo = ReadIntAttrib(xml, "RefNo");
  // A row without an ask premium is a bid row, whatever else it carries.
  if (xml.GetAttribView("AskPremium").empty()) {
    row.IsBid = 1;
    if (IsAOAttrib(xml, "BidPremium")) row.AOFlags |= kAOBid;
    FillReplyFields(&row, kLongDepthBidFields, xml);
  } else {
    // An ask premium of "AO" is text too, so such a row lands here and gets its flag, although it
    // has no numeric price.
    row.IsBid = 0;
    if (IsAOAttrib(xml, "AskPremium")) row.AOFlags |= kAOAsk;
    FillReplyFields(&row, kLongDepthAskFields, xml);
  }
}

void ParseLongPriceDepthAs(CTorviDFApi::Impl* api, CMarkup& xml, unsigned char type) {
  ParseGuarded(xml, [&] {
    // The rows are counted from the children themselves and not taken from an attribute, so Count
    // matches the number of rows that FillRows fills. FillRows starts again at the first child,
    // wherever an earlier walk stopped.
    const int count = CountChildElements(xml);
    auto record = NewPush<LongDepth>(type, count);
    FillReplyFields(record.get(), CommonFields<LongDepth>(), xml);
    record->Items = NewItems<LongDepthRow>(count);
    FillRows(xml, record->Items, count, &FillLongDepthRow);
    Deliver(api, std::move(record));
  });
}

void ParseLongPriceDepth(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (api->GetTorviSpi()) ParseLongPriceDepthAs(api, xml, BT_SYMBOL_LONGPRICEDEPTH);
}

void ParseLongPriceDepthV2(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (api->GetTorviSpi()) ParseLongPriceDepthAs(api, xml, BT_SYMBOL_LONGPRICEDEPTH_V2);
}

// The pattern of the six price parsers from here to ParseEosUnderlying: one flat record, filled in
// a single pass from the prebuilt set, which already includes the common fields. With no rows to
// allocate they do without ParseGuarded.
void ParseBidAsk(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  auto record = NewPush<BidAsk>(BT_SYMBOL_PRICEINFO_BIDASK);
  FillReplyFields(record.get(), kBidAskSet, xml);
  Deliver(api, std::move(record));
}

void ParseProfitLoss(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  auto record = NewPush<ProfitLoss>(BT_SYMBOL_PROFITLOSS_BIDASK);
  FillReplyFields(record.get(), kProfitLossSet, xml);
  Deliver(api, std::move(record));
}

void ParsePriceInfo(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  auto record = NewPush<PriceInfo>(BT_SYMBOL_PRICEINFO_PRICE);
  FillReplyFields(record.get(), kPriceInfoSet, xml);
  Deliver(api, std::move(record));
}

void ParseUnderlying(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  auto record = NewPush<Underlying>(BT_SYMBOL_PRICEINFO_UNDERLYING);
  FillReplyFields(record.get(), kUnderlyingSet, xml);
  Deliver(api, std::move(record));
}

void ParseEas(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  auto record = NewPush<Eas>(BT_SYMBOL_PRICEINFO_EAS);
  FillReplyFields(record.get(), kEasSet, xml);
  Deliver(api, std::move(record));
}

void ParseEosUnderlying(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  auto record = NewPush<EosUnderlying>(BT_SYMBOL_PRICEINFO_EOSUNDERLYING);
  FillReplyFields(record.get(), kEosUnderlyingSet, xml);
  Deliver(api, std::move(record));
}

void ParseTicker(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  // The tag decides the form: ANSWER is one ticker held in the element's own attributes, ANSWERS a
  // list with one child per trade. Both use the same record type, but they go out under different
  // broadcast types, and IsSingle tells them apart as well.
  const bool single = xml.GetTagName() == "ANSWER";
  ParseGuarded(xml, [&] {
    std::unique_ptr<Ticker> record;
    if (single) {
      record = NewPush<Ticker>(BT_SYMBOL_TICKER);
      FillReplyFields(record.get(), kSingleTickerFields, xml);
      record->TotalItem = 1;
      record->IsSingle = 1;
    } else {
      // Here the size comes from TotalItem and serves as Count, as TotalItem and as the size of
      // the array. If fewer trades follow, the remaining rows stay zero.
      const int total = ReadIntAttrib(xml, "TotalItem");
      record = NewPush<Ticker>(BT_EXCHANGE_TICKER_DATA, total);
      FillReplyFields(record.get(), kTickerListFields, xml);
      record->TotalItem = total;
      record->IsSingle = 0;
      // The sum starts from zero and takes in only trades whose BuySell is 1. Quantities 5, 3 and
      // 2 with BuySell 1, 2 and 1 give a Volume of 7, although all three trades are kept in Items.
      record->Volume = 0;
      record->Items = NewItems<Ticker::_ItemDataStream>(total);
      // The lambda works through a reference to the record itself; the pointer is moved away only
      // in Deliver, after the rows are filled.
      Ticker& ticker = *record;
      FillRows(xml, record->Items, total, [&ticker](Ticker::_ItemDataStream& trade, const CMarkup& row) {
        FillReplyFields(&trade, kTickerTradeFields, row);
        if (trade.BuySell == 1) ticker.Volume += trade.DealQty;
      });
    }
    // Has to follow the field tables, because only then is it known whether the push named an
    // exchange. It applies to both forms.
    if (record->Exchange[0] == '\0') SafeStrCopy(record->Exchange, sizeof(record->Exchange), kDefaultTickerExchange);
    Deliver(api, std::move(record));
  });
}

// Shared by the plain and the quote messages, which have the same layout and differ in the
// broadcast type. Each child becomes one line of text with its RefNo.
void ParseExchangeMessageAs(CTorviDFApi::Impl* api, CMarkup& xml, unsigned char type) {
  ParseGuarded(xml, [&] {
    const int count = ReadIntAttrib(xml, "TotalItem");
    auto record = NewPush<ExchangeMessage>(type, count);
    FillReplyFields(record.get(), kExchangeMessageFields, xml);
    record->Items = NewItems<ExchangeMessage::_ItemDataStream>(count);
    FillRows(xml, record->Items, count, [](ExchangeMessage::_ItemDataStream& line, const CMarkup& row) {
      FillReplyFields(&line, kExchangeMessageLineFields, row);
    });
    Deliver(api, std::move(record));
  });
}

void ParseExchangeMessage(CTorviDFApi::Impl* api, CMarkup& xml) {
  // A plain message is taken in list form only: a lone ANSWER is ignored without a log entry. The
  // quote message below accepts both tags.
  if (api->GetTorviSpi() && xml.GetTagName() == "ANSWERS") ParseExchangeMessageAs(api, xml, BT_SYMBOL_EXCHANGEMESSAGE);
}

void ParseExchangeQuoteMessage(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (api->GetTorviSpi()) ParseExchangeMessageAs(api, xml, BT_SYMBOL_EXCHANGE_QUOTE_MESSAGE);
}

void ParseExchangeStatus(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  ParseGuarded(xml, [&] {
    // TotalItem sets both Count and the array size. A missing or zero count gives a record with
    // null Items, which is still delivered with its Action and TimeStamp.
    const int count = ReadIntAttrib(xml, "TotalItem");
    auto record = NewPush<ExchangeStatus>(BT_SYMBOL_EXCHANGESTATUS, count);
    FillReplyFields(record.get(), kExchangeStatusFields, xml);
    record->Items = NewItems<ExchangeStatus::_ItemDataStream>(count);
    FillRows(xml, record->Items, count, [](ExchangeStatus::_ItemDataStream& state, const CMarkup& row) {
      FillReplyFields(&state, kExchangeStatusStateFields, row);
    });
    Deliver(api, std::move(record));
  });
}

// Completes one trade from the element that carries it, which may be a child of a list or the
// answer element itself. The table is applied first because DealSrcText below depends on the
// DealSrc it reads.
void FillClearingItem(ClearingItem& trade, const CMarkup& xml) {
  FillReplyFields(&trade, kClearingItemFields, xml);
  // "O" and "o" give 1. Any other text gives 2, and so does a missing attribute.
  trade.OpenClose = strcasecmp(xml.GetAttrib("OpenClose").c_str(), "O") == 0 ? 1 : 2;
  // DealSrcText may return a pointer into this buffer, so it has to live until the text is copied.
  // Source 7 is copied as "STDC", while 40 has no name and is copied as "40".
  char number[12];
  // A number wider than the field is cut, as every text of a record is.
  SafeStrCopy(trade.DealSrcText, sizeof(trade.DealSrcText), DealSrcText(trade.DealSrc, number));
  trade.DecInPremium = 2;
}

void ParseClearingTrade(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  const bool single = xml.GetTagName() == "ANSWER";
  ParseGuarded(xml, [&] {
    // A single trade has no child rows, so the count is fixed at 1 instead of read. That also
    // guarantees that Items[0] exists when the answer element itself is read into it below.
    const int count = single ? 1 : ReadIntAttrib(xml, "TotalItem");
    auto record = NewPush<ClearingTrade>(BT_SYMBOL_CLEARINGTRADE, count);
    FillReplyFields(record.get(), kClearingTradeFields, xml);
    record->Items = NewItems<ClearingItem>(count);
    if (single)
      FillClearingItem(record->Items[0], xml);
    else
      FillRows(xml, record->Items, count, &FillClearingItem);
    Deliver(api, std::move(record));
  });
}

void ParseOptionsStat(CTorviDFApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi() || xml.GetTagName() != "ANSWERS") return;
  ParseGuarded(xml, [&] {
    // As with the long price depth, the children are counted, so Count does not depend on what the
    // push announces.
    const int count = CountChildElements(xml);
    auto record = NewPush<OptionsStat>(BT_CLIENT_SYMBOL_OPTIONS_STAT, count);
    FillReplyFields(record.get(), kOptionsStatFields, xml);
    // Without a market of its own the push takes its exchange as the market: Exchange "HKF" with
    // an empty Market ends up with "HKF" in both. The fields must be read before this.
    if (record->Market[0] == '\0') SafeStrCopy(record->Market, sizeof(record->Market), record->Exchange);
    record->Items = NewItems<OptionsStat::_ItemDataStream>(count);
    // The row layout is shared with the reply parsers, so a change to that table affects both the
    // option statistics reply and this push.
    FillRows(xml, record->Items, count, [](OptionsStat::_ItemDataStream& row, const CMarkup& element) {
      FillReplyFields(&row, OptionStatRowFields(), element);
    });
    Deliver(api, std::move(record));
  });
}

// The link between the API attribute of a push and its parser. The Impl constructor copies these
// entries into its handler map, and DispatchPush looks the name up there; a push whose name is not
// listed is dropped silently. A new parser therefore takes effect only once it has an entry here.
const DFParserEntry<DFPushParser> kPushParsers[] = {
    {"CLIENT_SYMBOL_OPTIONS_STAT", &ParseOptionsStat},
    {"SYMBOL_CLEARINGTRADE", &ParseClearingTrade},
    {"SYMBOL_EXCHANGEMESSAGE", &ParseExchangeMessage},
    {"SYMBOL_EXCHANGESTATUS", &ParseExchangeStatus},
    {"SYMBOL_EXCHANGE_QUOTE_MESSAGE", &ParseExchangeQuoteMessage},
    {"SYMBOL_LONGPRICEDEPTH", &ParseLongPriceDepth},
    {"SYMBOL_LONGPRICEDEPTH_V2", &ParseLongPriceDepthV2},
    {"SYMBOL_PRICEDEPTH", &ParsePriceDepth},
    {"SYMBOL_PRICEDEPTH_V2", &ParsePriceDepthV2},
    {"SYMBOL_PRICEINFO_BIDASK", &ParseBidAsk},
    {"SYMBOL_PRICEINFO_EAS", &ParseEas},
    {"SYMBOL_PRICEINFO_EOSUNDERLYING", &ParseEosUnderlying},
    {"SYMBOL_PRICEINFO_PRICE", &ParsePriceInfo},
    {"SYMBOL_PRICEINFO_UNDERLYING", &ParseUnderlying},
    {"SYMBOL_PROFITLOSS_BIDASK", &ParseProfitLoss},
    {"SYMBOL_TICKER", &ParseTicker},
};

}  // namespace

// The span refers to the static array without copying it, so it stays valid for as long as the
// program runs.
std::span<const DFParserEntry<DFPushParser>> DFPushParsers() { return kPushParsers; }
