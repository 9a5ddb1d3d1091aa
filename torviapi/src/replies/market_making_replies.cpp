// Parsers of the market-making and fair-price replies.
#include "torviapi/replies/market_making_replies.h"

#include "replies/reply_parser_kit.h"

namespace {
namespace market_making_replies {

using ExchangeRequests = tagMARKET_MAKING_EXCHANGEREQ_LIST_RSP;
using RequestHistory = tagMM_EXCHREQ_HISTORY_LIST_RSP;
using PriceFeeds = tagMM_PRICEFEED_LISTALL_RSP;
using RequestItem = ExchangeRequests::_ItemDataStream;
using HistoryItem = RequestHistory::_ItemDataStream;
using FeedItem = PriceFeeds::_ItemDataStream;
using StrategyItem = tagMM_STRATEGY_LISTALL_RSP::_ItemDataStream;
using TemplateItem = tagFAIRPRICE_TEMPLATE_LIST_RSP::_ItemDataStream;

const ReplyField kCreateFields[] = {REPLY_FIELD(tagMARKET_MAKING_REQUESTCREATE_RSP, OrderNo, kUpperText)};
const ReplyField kPreviewFields[] = {
    REPLY_FIELD(tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_RSP, FairBid, kDoubleOrZero),
    REPLY_FIELD(tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_RSP, FairAsk, kDoubleOrZero),
};
const ReplyField kRequestItemFields[] = {
    REPLY_FIELD(RequestItem, AccountID, kText),
    REPLY_FIELD(RequestItem, Symbol, kText),
};
const ReplyField kHistoryItemFields[] = {
    REPLY_FIELD(HistoryItem, AccountID, kText),  REPLY_FIELD(HistoryItem, OrderDate, kText),
    REPLY_FIELD(HistoryItem, Session, kText),    REPLY_FIELD(HistoryItem, Symbol, kText),
    REPLY_FIELD(HistoryItem, TotalSecond, kInt),
};
const ReplyField kFeedItemFields[] = {
    REPLY_FIELD(FeedItem, Src_ID, kInt),
    REPLY_FIELD(FeedItem, MM_Feed_ID, kInt),
    REPLY_FIELD(FeedItem, Description, kText),
};
const ReplyField kStrategyItemFields[] = {
    REPLY_FIELD(StrategyItem, StrategyID, kInt),
    REPLY_FIELD(StrategyItem, SymbolInUse, kIntFromDouble),
    REPLY_FIELD(StrategyItem, StrategyDesc, kText),
};
const ReplyField kParameterFields[] = {
    REPLY_FIELD(fairprice_load_parameter_rsp, SymbolClass, kText),
    REPLY_FIELD(fairprice_load_parameter_rsp, ContractMonth, kText),
    REPLY_FIELD(fairprice_load_parameter_rsp, InterestRate, kDouble),
    REPLY_FIELD(fairprice_load_parameter_rsp, dividend, kDouble),
    REPLY_FIELD(fairprice_load_parameter_rsp, Im_Vol, kDouble),
};
const ReplyField kTemplateItemFields[] = {
    REPLY_FIELD(TemplateItem, ProfileID, kInt),
    REPLY_FIELD(TemplateItem, Multiplier, kInt),
};

const SingleReplyShape kCreate{kCreateFields};
const SingleReplyShape kAmend{};
const SingleReplyShape kCancel{};
const SingleReplyShape kPreview{kPreviewFields};
const ListReplyShape kExchangeRequests{
    .layout = {.item_fields = kRequestItemFields, .count_offset = OwnCountOffset<ExchangeRequests>()},
    .other_tag = "ANSWER"};
const ListReplyShape kRequestHistory{
    .layout = {.item_fields = kHistoryItemFields, .count_offset = OwnCountOffset<RequestHistory>()},
    .other_tag = "ANSWER"};
const ListReplyShape kPriceFeeds{
    .layout = {.item_fields = kFeedItemFields, .count_offset = OwnCountOffset<PriceFeeds>()}, .other_tag = "ANSWER"};
const ListReplyShape kStrategies{.layout = {.item_fields = kStrategyItemFields}};
const SingleReplyShape kParameter{.fields = kParameterFields, .other_tag = "ANSWERS"};
const ListReplyShape kTemplates{.layout = {.item_fields = kTemplateItemFields}};

const ReplyParserRegistration kRegistrations[] = {
    {"MARKET_MAKING_REQUESTCREATE", &SingleReplyParser<tagMARKET_MAKING_REQUESTCREATE_RSP, kCreate>},
    {"MARKET_MAKING_REQUESTAMEND", &SingleReplyParser<tagMARKET_MAKING_REQUESTAMEND_RSP, kAmend>},
    {"MARKET_MAKING_REQUESTCANCEL", &SingleReplyParser<tagMARKET_MAKING_REQUESTCANCEL_RSP, kCancel>},
    {"MARKET_MAKING_PREVIEW_FAIR_BIDASK", &SingleReplyParser<tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_RSP, kPreview>},
    {"MARKET_MAKING_EXCHANGEREQ_LIST", &ListReplyParser<ExchangeRequests, kExchangeRequests>},
    {"MM_EXCHREQ_HISTORY_LIST", &ListReplyParser<RequestHistory, kRequestHistory>},
    {"MM_PRICEFEED_LISTALL", &ListReplyParser<PriceFeeds, kPriceFeeds>},
    {"MM_STRATEGY_LISTALL", &ListReplyParser<tagMM_STRATEGY_LISTALL_RSP, kStrategies>},
    {"FAIRPRICE_LOAD_PARAMETER", &SingleReplyParser<fairprice_load_parameter_rsp, kParameter>},
    {"FAIRPRICE_TEMPLATE_LIST", &ListReplyParser<tagFAIRPRICE_TEMPLATE_LIST_RSP, kTemplates>},
};

}  // namespace market_making_replies
}  // namespace
