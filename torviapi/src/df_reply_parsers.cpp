// The parsers of the data-feed API's four replies. Each hands exactly one record to
// CTorviDFSpi::OnRspHandle: the reply, or an error_rsp for an ERROR answer (price and
// options queries) and for an answer too large to take in.
#include <memory>
#include <new>

#include "df_api_impl.h"
#include "df_field_reading.h"
#include "torviapi/df_records.h"
#include "torviapi/df_spi.h"
#include "torviapi/reply_fields.h"

namespace {

using OrderDepth = tagCLIENT_SYMBOL_ORDERDEPTH_RSP;
using Ticks = tagCLIENT_SYMBOL_QUOTETICK_RSP;
using Price = tagCLIENT_SYMBOL_QUERYPRICE_RSP;
using Options = tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP;
using OptionRow = tagCLIENT_SYMBOL_OPTIONS_STAT_ROW;

const ReplyField kDepthFields[] = {
    REPLY_FIELD(OrderDepth, Symbol, kText),
    REPLY_FIELD(OrderDepth, TimeStamp, kText),
};
const ReplyField kDepthEntryFields[] = {
    REPLY_FIELD(OrderDepth::_QueueEntry, Price, kDoubleOrZero),
    REPLY_FIELD(OrderDepth::_QueueEntry, Qty, kInt),
};
const ReplyField kTicksFields[] = {
    REPLY_FIELD(Ticks, Symbol, kText),
};
const ReplyField kTickFields[] = {
    REPLY_FIELD(Ticks::_ItemDataStream, EventTime, kText),
    REPLY_FIELD(Ticks::_ItemDataStream, Price, kDoubleOrZero),
    REPLY_FIELD(Ticks::_ItemDataStream, Volume, kInt),
};
const ReplyField kPriceFields[] = {
    REPLY_FIELD(Price, Symbol, kText),
    REPLY_FIELD(Price, LastPrice, kDouble),
    REPLY_FIELD(Price, AskPremium, kDouble),
    REPLY_FIELD(Price, BidPremium, kDouble),
};
const ReplyField kOptionsFields[] = {
    REPLY_FIELD(Options, SymbolClass, kText),
    REPLY_FIELD(Options, Month, kText),
};

void Deliver(CTorviDFApi::Impl* api, ParsedReply parsed) {
  if (parsed.record || parsed.error) api->GetTorviSpi()->OnRspHandle(parsed.record.release(), parsed.error.release());
}

std::unique_ptr<error_rsp> OutOfMemory(int reference) {
  return MakeLocalErrorReply(reference, kReplyErrOutOfMemory, "Out of memory");
}

// Fills up to `count` rows from the children of the current element named `tag` (any
// child when `tag` is empty); the position is kept.
template <class Row>
void FillTableRows(CMarkup& xml, Row* rows, int count, ReplyFieldTable fields, const char* tag = "") {
  if (count <= 0 || !IntoChildren(xml)) return;
  for (int index = 0; index < count && xml.FindElem(tag); ++index) FillReplyFields(&rows[index], fields, xml);
  xml.OutOfElem();
}

void ParseOrderDepth(CTorviDFApi::Impl* api, int reference, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  const std::string tag = xml.GetTagName();
  // An ERROR answer is left unanswered, as the request handle expects of this message.
  if (tag != "ANSWER" && tag != "ANSWERS") return;
  ParsedReply parsed;
  try {
    auto record = std::make_unique<OrderDepth>();
    record->Reference = reference;
    FillReplyFields(record.get(), kDepthFields, xml);
    if (IntoChildren(xml)) {
      while (xml.FindElem()) {
        const std::string queue = xml.GetTagName();
        if (queue != "BidQueue" && queue != "AskQueue") continue;
        const bool bid = queue == "BidQueue";
        const int count = CountChildElements(xml);
        auto* entries = count > 0 ? new OrderDepth::_QueueEntry[count]() : nullptr;
        FillTableRows(xml, entries, count, kDepthEntryFields);
        // A repeated queue replaces the earlier one rather than leaking it.
        if (bid) {
          delete[] record->BidQueue;
          record->BidQueue = entries;
          record->BidCount = count;
        } else {
          delete[] record->AskQueue;
          record->AskQueue = entries;
          record->AskCount = count;
        }
      }
      xml.OutOfElem();
    }
    parsed.record = std::move(record);
  } catch (const std::bad_alloc&) {
    parsed.error = OutOfMemory(reference);
  }
  Deliver(api, std::move(parsed));
}

void ParseQuoteTick(CTorviDFApi::Impl* api, int reference, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  // Whatever the element: an ERROR answer gives the symbol and one tick per child.
  ParsedReply parsed;
  try {
    auto record = std::make_unique<Ticks>();
    record->Reference = reference;
    FillReplyFields(record.get(), kTicksFields, xml);
    const int count = CountChildElements(xml);
    record->TotalItem = count;
    if (count > 0) {
      record->Items = new Ticks::_ItemDataStream[count]();
      FillTableRows(xml, record->Items, count, kTickFields);
    }
    parsed.record = std::move(record);
  } catch (const std::bad_alloc&) {
    parsed.error = OutOfMemory(reference);
  }
  Deliver(api, std::move(parsed));
}

void ParseQueryPrice(CTorviDFApi::Impl* api, int reference, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  Deliver(api, ParseSingleReply<Price>(xml, reference, kPriceFields));
}

void ParseQueryOptionsStat(CTorviDFApi::Impl* api, int reference, CMarkup& xml) {
  if (!api->GetTorviSpi()) return;
  ParsedReply parsed;
  if (TakeReplyWithoutRecord(xml, reference, "ANSWERS", parsed)) {
    Deliver(api, std::move(parsed));
    return;
  }
  try {
    auto record = std::make_unique<Options>();
    record->Reference = reference;
    FillReplyFields(record.get(), kOptionsFields, xml);
    if (IntoChildren(xml)) {
      if (xml.FindElem("CALL")) {
        if (!xml.GetAttrib("DecInStrikePrice").empty())
          record->DecInStrikePrice = ReadIntAttrib(xml, "DecInStrikePrice");
        record->CallCount = CountChildElements(xml, "ROW");
      }
      if (xml.FindElem("PUT")) record->PutCount = CountChildElements(xml);
      xml.ResetMainPos();
      if (record->CallCount > 0) record->Calls = new OptionRow[record->CallCount]();
      if (record->PutCount > 0) record->Puts = new OptionRow[record->PutCount]();
      if (xml.FindElem("CALL")) FillTableRows(xml, record->Calls, record->CallCount, OptionStatRowFields(), "ROW");
      if (xml.FindElem("PUT")) FillTableRows(xml, record->Puts, record->PutCount, OptionStatRowFields(), "ROW");
      xml.OutOfElem();
    }
    parsed.record = std::move(record);
  } catch (const std::bad_alloc&) {
    parsed.error = OutOfMemory(reference);
  }
  Deliver(api, std::move(parsed));
}

const DFParserEntry<DFReplyParser> kReplyParsers[] = {
    {"CLIENT_SYMBOL_ORDERDEPTH", &ParseOrderDepth},
    {"CLIENT_SYMBOL_QUERYOPTIONSSTAT", &ParseQueryOptionsStat},
    {"CLIENT_SYMBOL_QUERYPRICE", &ParseQueryPrice},
    {"CLIENT_SYMBOL_QUOTETICK", &ParseQuoteTick},
};

}  // namespace

ReplyFieldTable OptionStatRowFields() {
  static const ReplyField fields[] = {
      REPLY_FIELD(OptionRow, Symbol, kText),           REPLY_FIELD(OptionRow, StrikePrice, kDoubleOrZero),
      REPLY_FIELD(OptionRow, B_ImpVol, kDoubleOrZero), REPLY_FIELD(OptionRow, A_ImpVol, kDoubleOrZero),
      REPLY_FIELD(OptionRow, Vega, kDoubleOrZero),     REPLY_FIELD(OptionRow, Theta, kDoubleOrZero),
      REPLY_FIELD(OptionRow, Gamma, kDoubleOrZero),    REPLY_FIELD(OptionRow, Delta, kDoubleOrZero),
  };
  return fields;
}

std::span<const DFParserEntry<DFReplyParser>> DFReplyParsers() { return kReplyParsers; }
