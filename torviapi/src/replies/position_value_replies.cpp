// Parsers of the position and value queries of one account and of the company.
#include "torviapi/replies/position_value_replies.h"

#include <string>

#include "replies/reply_section_lists.h"
#include "torviapi/api_helpers.h"

namespace {
namespace position_value_replies {

using Positions = client_position_queryvalue_rsp;
using PositionItem = Positions::_ItemDataStream;
using Holdings = tagCLIENT_STOCKHOLDING_QUERYVALUE_RSP;
using HoldingItem = Holdings::_ItemDataStream;
using StrategyItem = tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP::_ItemDataStream;
using ValueItem = tagCLIENT_VALUES_LIST_RSP::_ItemDataStream;
using Percentages = tagCOMPANY_EOPERCENTAGE_QUERYVALUE_RSP;
using Summary = tagCOMPANY_EOSYMBOLSUMMARY_QUERYVALUE_RSP;
using SummaryItem = Summary::_ItemDataStream;
using Company = tagCOMPANY_POSITION_QUERYVALUE_RSP;
using CompanyItem = Company::_ItemDataStream;

// These two values are read once for the whole answer, apart from the trades, whose entries are in
// the next table.
const ReplyField kPositionOwnFields[] = {
    REPLY_FIELD(Positions, AccountID, kText),
    REPLY_FIELD(Positions, MarginAccountType, kInt),
};
// The two results are read differently: TradePL as kDoubleOrZero and SymbolPL as kDoubleFromInt.
// OrderNo and Symbol are kUpperText here but kText in the strategy positions, so a comparison
// across the two lists has to allow for a difference in case.
const ReplyField kPositionItemFields[] = {
    REPLY_FIELD(PositionItem, OfficeType, kInt),
    REPLY_FIELD(PositionItem, OrderNo, kUpperText),
    REPLY_FIELD(PositionItem, Symbol, kUpperText),
    REPLY_FIELD(PositionItem, TradeDate, kText),
    REPLY_FIELD(PositionItem, BuySell, kInt),
    REPLY_FIELD(PositionItem, Qty, kInt),
    REPLY_FIELD(PositionItem, Price, kDoubleOrZero),
    REPLY_FIELD(PositionItem, FIFO, kInt),
    REPLY_FIELD(PositionItem, TradeNo, kText),
    REPLY_FIELD(PositionItem, TradePL, kDoubleOrZero),
    REPLY_FIELD(PositionItem, SymbolPL, kDoubleFromInt),
};
// The trades are the children of the answer's one container element, whatever its name.
const ReplySectionList kPositionRows[] = {{
    .place = ReplyRowPlace::kSections,
    .first_section_only = true,
    .rows = RowArrayOf<&Positions::Items>(),
    .item_fields = kPositionItemFields,
}};

const ReplyField kHoldingOwnFields[] = {REPLY_FIELD(Holdings, AccountID, kText)};
const ReplyField kHoldingItemFields[] = {
    REPLY_FIELD(HoldingItem, SymbolClass, kUpperText), REPLY_FIELD(HoldingItem, HoldShare, kInt),
    REPLY_FIELD(HoldingItem, CoverShare, kInt),        REPLY_FIELD(HoldingItem, LedgerShare, kInt),
    REPLY_FIELD(HoldingItem, OnHandShare, kInt),       REPLY_FIELD(HoldingItem, BorrowShare, kInt),
};
// The rows are looked for under the SUMMARY tag, whereas the positions take the first section
// under any name. This is also the one section list here that names a count member, TotalItem,
// next to its row array.
const ReplySectionList kHoldingRows[] = {{
    .place = ReplyRowPlace::kSections,
    .section_tag = "SUMMARY",
    .count_offset = CountOffsetOf<&Holdings::TotalItem>(),
    .rows = RowArrayOf<&Holdings::Items>(),
    .item_fields = kHoldingItemFields,
}};

// CallPut is missing because it arrives as a letter and not as a number; MapStrategyCallPut
// translates it. StrikePrice is kept as text, unlike the company positions, where it is a number.
const ReplyField kStrategyItemFields[] = {
    REPLY_FIELD(StrategyItem, OfficeType, kInt),
    REPLY_FIELD(StrategyItem, OrderNo, kText),
    REPLY_FIELD(StrategyItem, TradeNo, kText),
    REPLY_FIELD(StrategyItem, Symbol, kText),
    REPLY_FIELD(StrategyItem, BuySell, kInt),
    REPLY_FIELD(StrategyItem, Price, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, Qty, kInt),
    REPLY_FIELD(StrategyItem, TradeDate, kText),
    REPLY_FIELD(StrategyItem, Strategy, kInt),
    REPLY_FIELD(StrategyItem, Delta, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, Theta, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, Gamma, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, Vega, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, Volatility, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, StrikePrice, kText),
    REPLY_FIELD(StrategyItem, ExpiryDate, kText),
    REPLY_FIELD(StrategyItem, SKey, kText),
    REPLY_FIELD(StrategyItem, DeltaEqvt, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, GammaEqvt, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, ThetaEqvt, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, VegaEqvt, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, PL, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, PPL, kDoubleOrZero),
    REPLY_FIELD(StrategyItem, NPL, kDoubleOrZero),
};

void MapStrategyCallPut(void* item, const CMarkup& xml) {
  const std::string text = xml.GetAttrib("CallPut");
  // The comparison is exact: "C" gives 1 and "P" gives 0, while anything else, such as an empty
  // text or a lower-case "c", gives 2. Zero therefore means a put and not a missing value, so
  // callers must not test this field for truth.
  static_cast<StrategyItem*>(item)->CallPut = text == "C" ? 1 : text == "P" ? 0 : 2;
}

// The two limits are read as kDouble, not as the kDoubleOrZero used for the prices in this file.
const ReplyField kValueItemFields[] = {
    REPLY_FIELD(ValueItem, AccountID, kText),        REPLY_FIELD(ValueItem, AccountType, kText),
    REPLY_FIELD(ValueItem, Currency, kText),         REPLY_FIELD(ValueItem, CreditLimit, kDouble),
    REPLY_FIELD(ValueItem, MaxMarginLimit, kDouble),
};

const ReplyField kPercentageFields[] = {REPLY_FIELD(Percentages::_ItemDataStream, Percentage, kDoubleOrZero)};
// Neither a place nor a section tag is set, so the defaults of ReplySectionList decide where the
// rows are found. The same holds for the summary and the company rows below.
const ReplySectionList kPercentageRows[] = {{
    .rows = RowArrayOf<&Percentages::Items>(),
    .item_fields = kPercentageFields,
}};

// This Percentage belongs to the answer as a whole; the rows of the summary have no percentage of
// their own.
const ReplyField kSummaryOwnFields[] = {REPLY_FIELD(Summary, Percentage, kDoubleOrZero)};
const ReplyField kSummaryItemFields[] = {
    REPLY_FIELD(SummaryItem, AccountID, kText),
    REPLY_FIELD(SummaryItem, TimeStamp, kText),
    REPLY_FIELD(SummaryItem, TotalShortCallOptionsValue, kDouble),
    REPLY_FIELD(SummaryItem, TotalShortPutOptionsValue, kDouble),
};
const ReplySectionList kSummaryRows[] = {{
    .rows = RowArrayOf<&Summary::Items>(),
    .item_fields = kSummaryItemFields,
}};

// Symbol, SymbolClass, ClassCode and MarketCode have no entries here, because they are worked out
// from several attributes together in ComposeCompanySymbol.
const ReplyField kCompanyItemFields[] = {
    REPLY_FIELD(CompanyItem, SymbolType, kInt),
    REPLY_FIELD(CompanyItem, ExpiryDate, kText),
    REPLY_FIELD(CompanyItem, StrikePrice, kDoubleOrZero),
    REPLY_FIELD(CompanyItem, CallOptions, kInt),
    REPLY_FIELD(CompanyItem, StockSymbol, kInt),
    REPLY_FIELD(CompanyItem, PrevNet, kInt),
    REPLY_FIELD(CompanyItem, PrevLong, kInt),
    REPLY_FIELD(CompanyItem, PrevShort, kInt),
    REPLY_FIELD(CompanyItem, TotalLong, kInt),
    REPLY_FIELD(CompanyItem, TotalShort, kInt),
    REPLY_FIELD(CompanyItem, LongQty, kInt),
    REPLY_FIELD(CompanyItem, ShortQty, kInt),
    REPLY_FIELD(CompanyItem, TimeStamp, kText),
};

// A symbol of the NHK market comes without Symbol, as its exchange, commodity and contract;
// the subscriptions know it by those three joined with backslashes.
void ComposeCompanySymbol(void* item, const CMarkup& xml) {
  auto* position = static_cast<CompanyItem*>(item);
  const std::string symbol = xml.GetAttrib("Symbol");
  // The commodity is read ahead of the branch because it is needed twice: as the middle part of a
  // composed symbol and, further down, as the substitute for an empty SymbolClass.
  const std::string commodity = xml.GetAttrib("Commodity");
  if (!symbol.empty()) {
    // The sizeof limits in this function rely on the destinations being character arrays inside
    // the item. If one became a pointer, sizeof would give the size of the pointer instead of the
    // buffer's.
    SafeStrCopy(position->Symbol, sizeof(position->Symbol), symbol.c_str());
    SafeStrCopy(position->MarketCode, sizeof(position->MarketCode), "HKF");
  } else {
    const std::string exchange = xml.GetAttrib("Exchange");
    // Exchange "E", commodity "G" and contract "2506" give E\G\2506. Both backslashes are written
    // even when a part is empty, so the number of separators stays the same. The order and the
    // separator must match the subscriptions' symbols, or the position will not be found under its
    // name.
    const std::string composed = exchange + "\\" + commodity + "\\" + xml.GetAttrib("Contract");
    SafeStrCopy(position->Symbol, sizeof(position->Symbol), composed.c_str());
    // The exchange is a first value for ClassCode, which a non-empty SymbolClass replaces below.
    // The branch for a given Symbol sets no such first value.
    SafeStrCopy(position->ClassCode, sizeof(position->ClassCode), exchange.c_str());
    SafeStrCopy(position->MarketCode, sizeof(position->MarketCode), "NHK");
  }
  const std::string symbol_class = xml.GetAttrib("SymbolClass");
  // This has to come after the branch: done earlier, the exchange would overwrite the class. The
  // test for empty text keeps the exchange in ClassCode when no class was sent.
  if (!symbol_class.empty()) SafeStrCopy(position->ClassCode, sizeof(position->ClassCode), symbol_class.c_str());
  // With SymbolClass empty and commodity "G", SymbolClass becomes "G" while ClassCode keeps the
  // exchange "E"; with SymbolClass "X", both become "X".
  SafeStrCopy(position->SymbolClass, sizeof(position->SymbolClass),
              symbol_class.empty() ? commodity.c_str() : symbol_class.c_str());
}

// The fixup is part of this list because the table alone would leave a row without its symbol and
// market.
const ReplySectionList kCompanyRows[] = {{
    .rows = RowArrayOf<&Company::Items>(),
    .item_fields = kCompanyItemFields,
    .item_fixup = &ComposeCompanySymbol,
}};

const SectionListShape kPositions{.own_fields = kPositionOwnFields, .lists = kPositionRows};
const SectionListShape kHoldings{.own_fields = kHoldingOwnFields, .lists = kHoldingRows};
// The strategy positions and the account values use ListReplyShape, while the other five replies
// describe their rows through ReplySectionList tables.
const ListReplyShape kStrategy{.layout = {.item_fields = kStrategyItemFields, .item_fixup = &MapStrategyCallPut}};
const ListReplyShape kValues{.layout = {.item_fields = kValueItemFields}};
const SectionListShape kPercentages{.lists = kPercentageRows};
const SectionListShape kSummary{.own_fields = kSummaryOwnFields, .lists = kSummaryRows};
const SectionListShape kCompany{.lists = kCompanyRows};

// The parser template has to match the type of the shape: SectionListParser goes with
// SectionListShape and ListReplyParser with ListReplyShape. Moving a reply from one form to the
// other means changing its shape and its row here together.
const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_POSITION_QUERYVALUE", &SectionListParser<Positions, kPositions>},
    {"CLIENT_STOCKHOLDING_QUERYVALUE", &SectionListParser<Holdings, kHoldings>},
    {"CLIENT_STRATEGYPOSITION_QUERYVALUE", &ListReplyParser<tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP, kStrategy>},
    {"CLIENT_VALUES_LIST", &ListReplyParser<tagCLIENT_VALUES_LIST_RSP, kValues>},
    {"COMPANY_EOPERCENTAGE_QUERYVALUE", &SectionListParser<Percentages, kPercentages>},
    {"COMPANY_EOSYMBOLSUMMARY_QUERYVALUE", &SectionListParser<Summary, kSummary>},
    {"COMPANY_POSITION_QUERYVALUE", &SectionListParser<Company, kCompany>},
};

}  // namespace position_value_replies
}  // namespace
