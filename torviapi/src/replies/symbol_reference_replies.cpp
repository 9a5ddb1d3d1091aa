// Parsers of the symbol and class reference replies, and of the announcement of the full
// symbol file, which unpacks the symbol archive.
#include "torviapi/replies/symbol_reference_replies.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "base/logging.h"
#include "replies/reply_parser_kit.h"
#include "replies/symbol_case.h"
#include "torviapi/server_file_folder.h"
#include "torviapi/torvi_spi.h"
#include "torviapi/unzip_all_items.h"
#include "win32/file.h"

namespace {
namespace symbol_reference_replies {

using ClassItem = ExchangeSymbolClassListRsp::_ItemDataStream;
using Details = tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;
using BatchItem = tagEXCHANGE_SYMBOLS_BATCHLIST_RSP::_ItemDataStream;
using DepthItem = tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST_RSP::_ItemDataStream;
using UnderlyingItem = tagEXCHANGE_SYMBOLUNDERLYING_LIST_RSP::_ItemDataStream;
using MarginClassItem = tagMARGINCLASS_LIST_RSP::_ItemDataStream;
using PositionClassItem = ts_position_class_list_rsp_t::_ItemDataStream;
using PriceHistory = tagEOSSYMBOLPRICE_HISTORY_QUERY_RSP;
using PriceHistoryItem = PriceHistory::_ItemDataStream;
using TradeDates = tagEOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE_RSP;

const ReplyField kClassItemFields[] = {
    REPLY_FIELD(ClassItem, Class, kText),           REPLY_FIELD(ClassItem, Exchange, kText),
    REPLY_FIELD(ClassItem, ContractSize, kInt),     REPLY_FIELD(ClassItem, DecInPremium, kInt),
    REPLY_FIELD(ClassItem, SymbolClassDesc, kText), REPLY_FIELD(ClassItem, SymbolClassName, kText),
    REPLY_FIELD(ClassItem, ATSCode, kText),         REPLY_FIELD(ClassItem, CCY, kText),
    REPLY_FIELD(ClassItem, StatusFlag, kText),      REPLY_FIELD(ClassItem, SymbolNo, kText),
    REPLY_FIELD(ClassItem, EDesc, kWideText),       REPLY_FIELD(ClassItem, CDesc, kWideText),
    REPLY_FIELD(ClassItem, GBDesc, kWideText),      REPLY_FIELD(ClassItem, Market, kText),
};

const ReplyField kDetailsFields[] = {
    REPLY_FIELD(Details, Class, kText),
    REPLY_FIELD(Details, Exchange, kText),
    REPLY_FIELD(Details, ATSCode, kText),
    REPLY_FIELD(Details, Group, kText),
    REPLY_FIELD(Details, StrikePrice, kDoubleOrZero),
    REPLY_FIELD(Details, ClosePrice, kDoubleOrZero),
    REPLY_FIELD(Details, ExpiryDate, kText),
    REPLY_FIELD(Details, CCY, kText),
    REPLY_FIELD(Details, StatusFlag, kText),
    REPLY_FIELD(Details, ContractSize, kInt),
    REPLY_FIELD(Details, DecInPremium, kInt),
    REPLY_FIELD(Details, Underlying, kText),
    REPLY_FIELD(Details, CName, kWideText),
    REPLY_FIELD(Details, Tname, kWideText),
    REPLY_FIELD(Details, EName, kText),
    REPLY_FIELD(Details, TicksPerPoint, kInt),
    REPLY_FIELD(Details, TickSize, kDoubleOrZero),
    REPLY_FIELD(Details, Market, kText),
    REPLY_FIELD(Details, ContractTradeDate, kText),
};

// The answer's TotalItem tells a known symbol (1) from an unknown one (0), which the panes
// show with two decimals.
void FinishSymbolDetails(void* object, const CMarkup& xml) {
  auto* details = static_cast<Details*>(object);
  CopySymbolByExchange(details->Symbol, xml.GetAttrib("Symbol"), xml.GetAttrib("Exchange"));
  details->TotalItem = ReadReplyInt(xml.GetAttrib("TotalItem"));
  if (details->TotalItem == 0) details->DecInPremium = 2;
}

const ReplyField kBatchItemFields[] = {
    REPLY_FIELD(BatchItem, Class, kText),
    REPLY_FIELD(BatchItem, Exchange, kText),
    REPLY_FIELD(BatchItem, CName, kWideText),
    REPLY_FIELD(BatchItem, TName, kWideText),
    REPLY_FIELD(BatchItem, EName, kText),
    REPLY_FIELD(BatchItem, ExpiryDate, kText),
    REPLY_FIELD(BatchItem, CCY, kText),
    REPLY_FIELD(BatchItem, ATSCode, kText),
    REPLY_FIELD(BatchItem, StatusFlag, kText),
    REPLY_FIELD(BatchItem, FuturesOptions, kInt),
    REPLY_FIELD(BatchItem, DecInPremium, kInt),
    REPLY_FIELD(BatchItem, StrikePrice, kDoubleOrZero),
    REPLY_FIELD(BatchItem, ClosingPrice, kDoubleOrZero),
    REPLY_FIELD(BatchItem, ContractSize, kInt),
    REPLY_FIELD(BatchItem, Underlying, kText),
    REPLY_FIELD(BatchItem, TicksPerPoint, kInt),
    REPLY_FIELD(BatchItem, TickSize, kDoubleOrZero),
    REPLY_FIELD(BatchItem, Market, kText),
    REPLY_FIELD(BatchItem, ContractTradeDate, kText),
};

void ReadBatchSymbol(void* item, const CMarkup& xml) {
  auto* batch = static_cast<BatchItem*>(item);
  CopySymbolByExchange(batch->Symbol, xml.GetAttrib("Symbol"), xml.GetAttrib("Exchange"));
}

const ReplyField kDepthItemFields[] = {REPLY_FIELD(DepthItem, Symbol, kUpperText)};

const ReplyField kUnderlyingItemFields[] = {
    REPLY_FIELD(UnderlyingItem, Exchange, kText),
    REPLY_FIELD(UnderlyingItem, Underlying, kText),
    REPLY_FIELD(UnderlyingItem, StockUnderlying, kInt),
    REPLY_FIELD(UnderlyingItem, ATSCode, kInt),
    REPLY_FIELD_FROM(UnderlyingItem, Exchange2, "Exchange", kText),
    REPLY_FIELD(UnderlyingItem, DecInPremium, kInt),
    REPLY_FIELD(UnderlyingItem, Active, kInt),
    REPLY_FIELD(UnderlyingItem, LastPrice, kDoubleOrZero),
    REPLY_FIELD(UnderlyingItem, SymbolNo, kText),
};

void ReadDefaultUnderlying(void* item, const CMarkup& xml) {
  static_cast<UnderlyingItem*>(item)->DefaultValue = ReadReplyInt(xml.GetAttrib("DefaultValue")) > 0;
}

const ReplyField kMarginClassItemFields[] = {
    REPLY_FIELD(MarginClassItem, Exchange, kText),
    REPLY_FIELD(MarginClassItem, MarginClassID, kText),
    REPLY_FIELD(MarginClassItem, DayMarginPercent, kDoubleOrZero),
    REPLY_FIELD(MarginClassItem, NightMarginPercent, kDoubleOrZero),
};

const ReplyField kPositionClassItemFields[] = {
    REPLY_FIELD(PositionClassItem, Exchange, kText),
    REPLY_FIELD(PositionClassItem, PositionClassID, kText),
    REPLY_FIELD(PositionClassItem, Market, kText),
};

const ReplyField kPriceHistoryOwnFields[] = {
    REPLY_FIELD(PriceHistory, SymbolClass, kText),
    REPLY_FIELD(PriceHistory, Month, kText),
    REPLY_FIELD(PriceHistory, TradeDate, kText),
    REPLY_FIELD(PriceHistory, DecInStrikePrice, kInt),
};
const ReplyField kPriceHistoryItemFields[] = {
    REPLY_FIELD(PriceHistoryItem, Symbol, kText),
    REPLY_FIELD(PriceHistoryItem, StrikePrice, kDoubleOrZero),
    REPLY_FIELD(PriceHistoryItem, CallPut, kInt),
    REPLY_FIELD(PriceHistoryItem, OpenInterest, kInt),
};

const ReplyField kTradeDatesOwnFields[] = {
    REPLY_FIELD(TradeDates, SymbolClass, kText),
    REPLY_FIELD(TradeDates, Month, kText),
};
const ReplyField kTradeDateItemFields[] = {REPLY_FIELD(TradeDates::_ItemDataStream, TradeDate, kText)};

const ListReplyShape kClassList{.layout = {.item_fields = kClassItemFields}};
const SingleReplyShape kDetails{.fields = kDetailsFields, .fixup = &FinishSymbolDetails};
const ListReplyShape kBatchList{.layout = {.item_fields = kBatchItemFields, .item_fixup = &ReadBatchSymbol}};
const ListReplyShape kDepthList{.layout = {.item_fields = kDepthItemFields}};
const ListReplyShape kUnderlyingList{
    .layout = {.item_fields = kUnderlyingItemFields, .item_fixup = &ReadDefaultUnderlying}};
const ListReplyShape kMarginClassList{.layout = {.item_fields = kMarginClassItemFields}};
const ListReplyShape kPositionClassList{.layout = {.item_fields = kPositionClassItemFields}};
const ListReplyShape kPriceHistory{.layout = {.own_fields = kPriceHistoryOwnFields,
                                              .item_fields = kPriceHistoryItemFields,
                                              .count_offset = OwnCountOffset<PriceHistory>()},
                                   .other_tag = "ANSWER"};
const ListReplyShape kTradeDates{.layout = {.own_fields = kTradeDatesOwnFields,
                                            .item_fields = kTradeDateItemFields,
                                            .count_offset = OwnCountOffset<TradeDates>()},
                                 .other_tag = "ANSWER"};

// ---- The full symbol file ----------------------------------------------------------------

const ReplyField kLoadAllFields[] = {
    REPLY_FIELD(load_all_symbols_list_rsp, DateTime, kInt),
    REPLY_FIELD(load_all_symbols_list_rsp, Version, kInt),
    REPLY_FIELD(load_all_symbols_list_rsp, SymbolCount, kInt),
    REPLY_FIELD(load_all_symbols_list_rsp, SymbolSize, kInt),
    REPLY_FIELD(load_all_symbols_list_rsp, SymbolAddress, kInt),
};

constexpr char16_t kSymbolArchive[] = u"symbols.zip";
constexpr char16_t kSymbolFile[] = u"symbols.dat";

// The reply announces the symbol file it goes with: its records start at SymbolAddress and
// are SymbolCount of SymbolSize bytes each. A file that ends short of that lost its last
// records on the way (and goes, so that nothing reads it); a reply that announces no records
// leaves the file's own header to the loader.
bool HoldsAnnouncedSize(const std::u16string& path, const load_all_symbols_list_rsp& reply) {
  if (reply.SymbolCount <= 0 || reply.SymbolSize <= 0) return true;
  WIN32_FILE_ATTRIBUTE_DATA attributes = {};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes)) return false;
  const long long size = (static_cast<long long>(attributes.nFileSizeHigh) << 32) | attributes.nFileSizeLow;
  const long long announced = static_cast<long long>(std::max(reply.SymbolAddress, 0)) +
                              static_cast<long long>(reply.SymbolCount) * reply.SymbolSize;
  if (size >= announced) return true;
  LOG(ERROR) << "The symbol file holds " << size << " bytes of the " << announced
             << " its answer announced; the symbol database is kept";
  return false;
}

// Unpacks "symbols.zip", which the file-transfer stream has written into the program folder,
// there. The archive has served its turn whatever came of it; "symbols.dat" is replaced only
// by a complete new one: one shorter than the reply announces is no symbol list.
bool UnpackSymbolArchive(const load_all_symbols_list_rsp& reply) {
  const std::optional<std::u16string> folder = ServerFileFolder();
  if (!folder) {
    LOG(ERROR) << "Symbol archive not unpacked: the program folder has no name the file layer can use";
    return false;
  }
  const std::u16string archive = *folder + u"/" + kSymbolArchive;
  const bool unpacked = UnzipAllItems(archive, *folder);
  DeleteFileW(archive.c_str());
  if (!unpacked) return false;
  const std::u16string file = *folder + u"/" + kSymbolFile;
  if (HoldsAnnouncedSize(file, reply)) return true;
  DeleteFileW(file.c_str());
  return false;
}

// The record goes to the callback interface, which hands it on to the waiting request. An
// ERROR answer touches no file and comes as a record marked failed (all numbers 0), like an
// archive that could not be unpacked, so that the loader keeps the symbol database it has.
bool ParseLoadAllSymbolsList(CTorviApi::Impl* api, int reference, CMarkup& xml) {
  CTorviSpi* spi = api->GetTorviSpi();
  if (!spi) return false;
  auto record = std::make_unique<load_all_symbols_list_rsp>();
  record->Reference = reference;
  record->TotalItem = 1;
  if (xml.GetTagName() == "ERROR") {
    LOG(ERROR) << "The symbol list was refused (" << xml.GetAttrib("ErrNo") << "); the symbol database is kept";
    record->Failed = true;
  } else {
    FillReplyFields(record.get(), kLoadAllFields, xml);
    if (ReadReplyInt(xml.GetAttrib("NewSymbols")) == 1) record->Failed = !UnpackSymbolArchive(*record);
  }
  spi->OnRsp_load_all_symbols_list(record.release());
  return true;
}

const ReplyParserRegistration kRegistrations[] = {
    {"EXCHANGE_SYMBOLCLASS_LIST", &ListReplyParser<ExchangeSymbolClassListRsp, kClassList>},
    {"EXCHANGE_SYMBOLDETAILS_LIST", &SingleReplyParser<Details, kDetails>},
    {"EXCHANGE_SYMBOLS_BATCHLIST", &ListReplyParser<tagEXCHANGE_SYMBOLS_BATCHLIST_RSP, kBatchList>},
    {"EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST", &ListReplyParser<tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST_RSP, kDepthList>},
    {"EXCHANGE_SYMBOLUNDERLYING_LIST", &ListReplyParser<tagEXCHANGE_SYMBOLUNDERLYING_LIST_RSP, kUnderlyingList>},
    {"MARGINCLASS_LIST", &ListReplyParser<tagMARGINCLASS_LIST_RSP, kMarginClassList>},
    {"POSITION_CLASS_LIST", &ListReplyParser<ts_position_class_list_rsp_t, kPositionClassList>},
    {"EOSSYMBOLPRICE_HISTORY_QUERY", &ListReplyParser<PriceHistory, kPriceHistory>},
    {"EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE", &ListReplyParser<TradeDates, kTradeDates>},
    {"LOAD_ALL_SYMBOLS_LIST", &ParseLoadAllSymbolsList},
};

}  // namespace symbol_reference_replies
}  // namespace
