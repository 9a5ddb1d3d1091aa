// Parsers of the symbol, symbol class, system setting, routing, user-interface setting and
// volatility replies.
#include "torviapi/replies/symbol_system_replies.h"

#include <strings.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "deal_source_text.h"
#include "replies/reply_parser_kit.h"
#include "torviapi/api_helpers.h"

namespace {
namespace symbol_system_replies {

using ClearingItem = tagSYMBOL_CLEARINGTRADE_LIST_RSP::_ItemDataStream;
using LastPriceItem = tagSYMBOL_UNDERLYING_LASTPRICE_LIST::_ItemDataStream;
using AllowItem = ts_symbolclass_allowID_list_rsp_t::_ItemDataStream;
using RoutingItem = ts_TradeRouting_class_list_rsp_t::_ItemDataStream;
using EasItem = tagSYMBOLCLASS_EAS_LISTALLINDEX_RSP::_ItemDataStream;
using SettleItem = tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL_RSP::_ItemDataStream;
using VolatilityItem = volatility_query_rsp::_ItemDataStream;
using RiskFileItem = tagVOLATILITY_RISKFILE_LIST_RSP::_ItemDataStream;
using Settings = system_general_settings_list_t;

// Turns replies about symbols, symbol classes, settings and volatility into records, with most of
// the work described as data. Field tables say how each attribute is read, shapes join the tables
// with count places, tag names and fix-ups, and the registrations pair a name with a parser
// template instantiated for one record and one shape. FillReplyFields and FillReplyRows apply the
// tables, and a fix-up handles what a table cannot express. The tables and shapes are constants,
// so they carry nothing from one reply to the next.
int OpenCloseOf(const std::string& text) {
  struct Code {
    const char* text;
    int value;
  };
  // Matching ignores case, so "c" gives 2 just as "C" does.
  static constexpr Code kCodes[] = {{"O", 1}, {"C", 2}, {"3", 3}, {"4", 4}};
  for (const Code& code : kCodes) {
    if (strcasecmp(text.c_str(), code.text) == 0) return code.value;
  }
  // Empty text and text outside the table read as 1, the same code as "O", so the result stays
  // within 1 to 4.
  return 1;
}

// Completes a row after kClearingItemFields has been applied to it. FillReplyRows calls the fix-up
// last, and that order matters: DealSrc must already hold its number when DealSrcText is given it.
// The cast is unchecked, so this fix-up belongs only in a shape whose rows are ClearingItem.
void FixClearingTrade(void* object, const CMarkup& xml) {
  auto* item = static_cast<ClearingItem*>(object);
  // The record holds a number where the reply may send a letter. A kInt reading would make 0 of
  // "C", so the attribute stays out of the table and is translated here.
  item->OpenClose = OpenCloseOf(xml.GetAttrib("OpenClose"));
  // Twelve chars hold the longest int, "-2147483648" with its eleven characters, and the
  // terminator. The buffer belongs to this function so that text written into it still exists
  // while SafeStrCopy reads it.
  char number[12];
  // A number wider than the field is cut, as every text of a record is.
  SafeStrCopy(item->DealSrcText, sizeof(item->DealSrcText), DealSrcText(item->DealSrc, number));
}

void FixSettings(void* object, const CMarkup& xml) {
  auto* settings = static_cast<Settings*>(object);
  // A positive number becomes 1; zero, a negative number or text without leading digits becomes 0.
  // So "3" gives 1, while "-1" and empty text give 0.
  settings->EmailConfig_Authorization = std::atoi(xml.GetAttrib("EmailConfig_Authorization").c_str()) > 0 ? 1 : 0;
}

// Tells ReadReplyListHead where a record keeps its own count. With this offset in the layout, the
// TotalItem attribute is stored there as an int and the base's TotalItem is not written by that
// function, so ItemCount has to be an int.
template <class Record>
size_t ItemCountOffset() {
  // Only the offset of this temporary field is used; the attribute name passed in does not affect
  // the result.
  return MakeReplyField<ReplyFieldKind::kInt>("TotalItem", &Record::ItemCount).offset;
}

// DealSrc has to stay in this table because FixClearingTrade derives DealSrcText from it.
// ExchangeOrderNo has its ASCII letters upper-cased, and a missing Price reads as 0.0.
const ReplyField kClearingItemFields[] = {
    REPLY_FIELD(ClearingItem, Date, kText),          REPLY_FIELD(ClearingItem, RefNo, kInt),
    REPLY_FIELD(ClearingItem, Symbol, kText),        REPLY_FIELD(ClearingItem, TradeNo, kText),
    REPLY_FIELD(ClearingItem, TradeType, kInt),      REPLY_FIELD(ClearingItem, Company, kText),
    REPLY_FIELD(ClearingItem, DealQty, kInt),        REPLY_FIELD(ClearingItem, BuySell, kInt),
    REPLY_FIELD(ClearingItem, Price, kDoubleOrZero), REPLY_FIELD(ClearingItem, ClientInfo, kText),
    REPLY_FIELD(ClearingItem, CustomerInfo, kText),  REPLY_FIELD(ClearingItem, CreateTime, kText),
    REPLY_FIELD(ClearingItem, ASOF, kText),          REPLY_FIELD(ClearingItem, Modified, kText),
    REPLY_FIELD(ClearingItem, Trader, kText),        REPLY_FIELD(ClearingItem, ExchangeOrderNo, kUpperText),
    REPLY_FIELD(ClearingItem, DealSrc, kInt),        REPLY_FIELD(ClearingItem, Whose, kText),
    REPLY_FIELD(ClearingItem, OrigTradeNo, kText),   REPLY_FIELD(ClearingItem, OrigTradeType, kInt),
    REPLY_FIELD(ClearingItem, DealNo, kInt),         REPLY_FIELD(ClearingItem, DecInPremium, kInt),
    REPLY_FIELD(ClearingItem, ClearDate, kText),
};
// kDouble stores kReplyNoValue for an empty or missing ContractSize, so a caller can tell "not
// sent" from a size of zero.
const ReplyField kContractSizeFields[] = {
    REPLY_FIELD(SymbolRequestContractSizeRsp, Symbol, kText),
    REPLY_FIELD(SymbolRequestContractSizeRsp, ContractSize, kDouble),
};
const ReplyField kUnderlyingFuturesFields[] = {
    REPLY_FIELD(tagSYMBOL_OPTIONS_UNDERLYINGFUTURES_RSP, Symbols, kText),
    REPLY_FIELD(tagSYMBOL_OPTIONS_UNDERLYINGFUTURES_RSP, Last, kDouble),
};
// Unlike Last in the table above, a missing LastPrice becomes 0.0 and cannot be told from a price
// sent as zero.
const ReplyField kLastPriceItemFields[] = {
    REPLY_FIELD(LastPriceItem, Exchange, kText),
    REPLY_FIELD(LastPriceItem, Underlying, kText),
    REPLY_FIELD(LastPriceItem, LastPrice, kDoubleOrZero),
};
const ReplyField kAllowItemFields[] = {
    REPLY_FIELD(AllowItem, Exchange, kText),
    REPLY_FIELD(AllowItem, SymbolClassAllowID, kText),
};
const ReplyField kRoutingItemFields[] = {
    REPLY_FIELD(RoutingItem, Exchange, kText),
    REPLY_FIELD(RoutingItem, RoutingClassID, kText),
};
const ReplyField kEasItemFields[] = {REPLY_FIELD(EasItem, SymbolClass, kText)};
const ReplyField kSettleItemFields[] = {
    REPLY_FIELD(SettleItem, SymbolClass, kText),
    REPLY_FIELD(SettleItem, Settle_SymbolClass, kText),
};
// EmailConfig_Authorization is absent because FixSettings writes it. A missing margin percentage
// reads as 0.0, and a text longer than its field is cut to leave room for the terminator.
const ReplyField kSettingsFields[] = {
    REPLY_FIELD(Settings, MaintainMarginPercent, kDoubleOrZero),
    REPLY_FIELD(Settings, MaintainMarginPercent_EO, kDoubleOrZero),
    REPLY_FIELD(Settings, MaintainMarginPercent_GFIO, kDoubleOrZero),
    REPLY_FIELD(Settings, TORVIClnt_ForceUpgrade, kText),
    REPLY_FIELD(Settings, TORVIClnt_ForceVersion, kText),
    REPLY_FIELD(Settings, EmailConfig_SMTP, kText),
    REPLY_FIELD(Settings, EmailConfig_UserName, kText),
    REPLY_FIELD(Settings, EmailConfig_Password, kText),
};
const ReplyField kSettingQueryFields[] = {
    REPLY_FIELD(tagSYSTEM_SETTING_REQUESTQUERY_RSP, Env_Setting, kText),
    REPLY_FIELD(tagSYSTEM_SETTING_REQUESTQUERY_RSP, Clock, kText),
};
const ReplyField kUiSettingFields[] = {
    REPLY_FIELD(tagUI_SETTING_RSP, Result, kInt),
    REPLY_FIELD(tagUI_SETTING_RSP, FormID, kInt),
    REPLY_FIELD(tagUI_SETTING_RSP, ParameterList, kText),
};
// These belong to the reply as a whole and are read from the element that carries the count; the
// strikes below come from its child elements.
const ReplyField kVolatilityFields[] = {
    REPLY_FIELD(volatility_query_rsp, SymbolClass, kText),
    REPLY_FIELD(volatility_query_rsp, ContractExpiryDate, kText),
    REPLY_FIELD(volatility_query_rsp, InterestRate, kDoubleOrZero),
};
// StrikePrice is kept as text, exactly as sent up to the field's width. The two estimates arrive
// as decimals and are cut toward zero, not rounded: "12.7" gives 12 and "-12.7" gives -12.
const ReplyField kVolatilityItemFields[] = {
    REPLY_FIELD(VolatilityItem, StrikePrice, kText),      REPLY_FIELD(VolatilityItem, C_Im_Vol, kDoubleOrZero),
    REPLY_FIELD(VolatilityItem, P_Im_Vol, kDoubleOrZero), REPLY_FIELD(VolatilityItem, C_Est, kIntFromDouble),
    REPLY_FIELD(VolatilityItem, P_Est, kIntFromDouble),
};
const ReplyField kRiskFileListFields[] = {
    REPLY_FIELD(tagVOLATILITY_RISKFILE_LIST_RSP, Exchange, kText),
    REPLY_FIELD(tagVOLATILITY_RISKFILE_LIST_RSP, Date, kText),
};
const ReplyField kRiskFileItemFields[] = {REPLY_FIELD(RiskFileItem, File, kText)};
const ReplyField kInUseRiskFileFields[] = {
    REPLY_FIELD(tagVOLATILITY_INUSE_RISKFILE_RSP, Exchange, kText),
    REPLY_FIELD(tagVOLATILITY_INUSE_RISKFILE_RSP, File, kText),
};
// A missing or non-numeric Result reads as 0, the same as a Result sent as "0".
const ReplyField kExecuteRiskFileFields[] = {REPLY_FIELD(tagVOLATILITY_EXECUTE_RISKFILE_RSP, Result, kInt)};

const ListReplyShape kClearingTrades{.layout = {.item_fields = kClearingItemFields, .item_fixup = &FixClearingTrade}};
const SingleReplyShape kContractSize{kContractSizeFields};
const SingleReplyShape kUnderlyingFutures{kUnderlyingFuturesFields};
const ListReplyShape kLastPrices{.layout = {.item_fields = kLastPriceItemFields}};
const ListReplyShape kAllowIds{.layout = {.item_fields = kAllowItemFields}};
const ListReplyShape kRoutingClasses{.layout = {.item_fields = kRoutingItemFields}};
// The count goes to ItemCount in the record, so code that walks these rows must not take the
// number from the base's TotalItem on the strength of the head reading.
const ListReplyShape kEasIndexes{
    .layout = {.item_fields = kEasItemFields, .count_offset = ItemCountOffset<tagSYMBOLCLASS_EAS_LISTALLINDEX_RSP>()},
    .other_tag = "ANSWER"};
const ListReplyShape kPhysicalSettle{
    .layout = {.item_fields = kSettleItemFields,
               .count_offset = ItemCountOffset<tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL_RSP>()},
    .other_tag = "ANSWER"};
const SingleReplyShape kSettings{.fields = kSettingsFields, .fixup = &FixSettings};
const SingleReplyShape kSettingQuery{kSettingQueryFields};
const SingleReplyShape kUiSetting{kUiSettingFields};
// Head fields and row fields are separate tables with offsets into different structs: own_fields
// into the reply record, item_fields into one row. Swapping them would still compile but write to
// the wrong bytes.
const ListReplyShape kVolatility{.layout = {.own_fields = kVolatilityFields,
                                            .item_fields = kVolatilityItemFields,
                                            .count_offset = ItemCountOffset<volatility_query_rsp>()},
                                 .other_tag = "ANSWER"};
const ListReplyShape kRiskFiles{.layout = {.own_fields = kRiskFileListFields,
                                           .item_fields = kRiskFileItemFields,
                                           .count_offset = ItemCountOffset<tagVOLATILITY_RISKFILE_LIST_RSP>()},
                                .other_tag = "ANSWER"};
// The single replies with an other_tag spell it "ANSWERS", the lists "ANSWER".
// TakeReplyWithoutRecord compares tag names whole, so the two spellings are not interchangeable.
const SingleReplyShape kInUseRiskFile{.fields = kInUseRiskFileFields, .other_tag = "ANSWERS"};
const SingleReplyShape kExecuteRiskFile{.fields = kExecuteRiskFileFields, .other_tag = "ANSWERS"};

// The record type and the shape of an entry must describe the same struct, since fields are filled
// through a plain pointer plus offset. Names need not resemble each other: SYMBOL_CLASS_QUERY
// fills the contract size record.
const ReplyParserRegistration kRegistrations[] = {
    {"SYMBOL_CLEARINGTRADE_LIST", &ListReplyParser<tagSYMBOL_CLEARINGTRADE_LIST_RSP, kClearingTrades>},
    {"SYMBOL_CLASS_QUERY", &SingleReplyParser<SymbolRequestContractSizeRsp, kContractSize>},
    {"SYMBOL_OPTIONS_UNDERLYINGFUTURES",
     &SingleReplyParser<tagSYMBOL_OPTIONS_UNDERLYINGFUTURES_RSP, kUnderlyingFutures>},
    {"SYMBOL_UNDERLYING_LASTPRICE_LIST", &ListReplyParser<tagSYMBOL_UNDERLYING_LASTPRICE_LIST, kLastPrices>},
    {"SYMBOLCLASS_ALLOWID_LIST", &ListReplyParser<ts_symbolclass_allowID_list_rsp_t, kAllowIds>},
    {"SYMBOLCLASS_EAS_LISTALLINDEX", &ListReplyParser<tagSYMBOLCLASS_EAS_LISTALLINDEX_RSP, kEasIndexes>},
    {"SYMBOLCLASS_PHYSICALSETTLE_LISTALL",
     &ListReplyParser<tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL_RSP, kPhysicalSettle>},
    {"SYSTEM_GENERAL_SETTINGS_LIST", &SingleReplyParser<system_general_settings_list_t, kSettings>},
    {"SYSTEM_SETTING_REQUESTQUERY", &SingleReplyParser<tagSYSTEM_SETTING_REQUESTQUERY_RSP, kSettingQuery>},
    {"TRADEROUTING_CLASS_LIST", &ListReplyParser<ts_TradeRouting_class_list_rsp_t, kRoutingClasses>},
    {"UI_SETTING", &SingleReplyParser<tagUI_SETTING_RSP, kUiSetting>},
    {"VOLATILITY_QUERY", &ListReplyParser<volatility_query_rsp, kVolatility>},
    {"VOLATILITY_RISKFILE_LIST", &ListReplyParser<tagVOLATILITY_RISKFILE_LIST_RSP, kRiskFiles>},
    {"VOLATILITY_INUSE_RISKFILE", &SingleReplyParser<tagVOLATILITY_INUSE_RISKFILE_RSP, kInUseRiskFile>},
    {"VOLATILITY_EXECUTE_RISKFILE", &SingleReplyParser<tagVOLATILITY_EXECUTE_RISKFILE_RSP, kExecuteRiskFile>},
};

}  // namespace symbol_system_replies
}  // namespace
