// Parsers of the order and trade requests' acknowledgements and of the margin previews.
#include "torviapi/replies/order_request_replies.h"

#include <iterator>
#include <vector>

#include "replies/reply_parser_kit.h"

namespace {
namespace order_request_replies {

using CancelAll = tag_CLIENT_ORDER_REQUESTCANCELALL_RSP;
using PreviewCreate = tagCLIENT_ORDER_PREVIEWCREATE_RSP;
using PreviewAmend = tagCLIENT_ORDER_PREVIEWAMEND_RSP;
using Portfolio = tagCLIENT_TRADE_PREVIEWPORTFOLIO_RSP;

// The order number is read as kUpperText, as in the amend and cancel answers, so the number from a
// creation can be matched with theirs.
const ReplyField kCreateFields[] = {
    REPLY_FIELD(tagCLIENT_ORDER_REQUESTCREATE_RSP, OrderNo, kUpperText),
    REPLY_FIELD(tagCLIENT_ORDER_REQUESTCREATE_RSP, OrderStatus, kInt),
};
const ReplyField kAmendFields[] = {
    REPLY_FIELD(tagCLIENT_ORDER_REQUESTAMEND_RSP, AmendSeqNo, kInt),
    REPLY_FIELD(tagCLIENT_ORDER_REQUESTAMEND_RSP, OrderNo, kUpperText),
    REPLY_FIELD(tagCLIENT_ORDER_REQUESTAMEND_RSP, OrderStatus, kInt),
};
// A cancellation is judged by RetStatus; unlike the creation and the amendment it reads no
// OrderStatus.
const ReplyField kCancelFields[] = {
    REPLY_FIELD(tagCLIENT_ORDER_REQUESTCANCEL_RSP, OrderNo, kUpperText),
    REPLY_FIELD(tagCLIENT_ORDER_REQUESTCANCEL_RSP, AmendSeqNo, kInt),
    REPLY_FIELD(tagCLIENT_ORDER_REQUESTCANCEL_RSP, RetStatus, kInt),
};
const ReplyField kCancelAllFields[] = {
    REPLY_FIELD(CancelAll, AccountID, kText),
    REPLY_FIELD(CancelAll, Result, kInt),
};
// Unlike the order creation above, a trade creation reads RetStatus as well as OrderStatus.
const ReplyField kTradeCreateFields[] = {
    REPLY_FIELD(tagCLIENT_TRADE_REQUESTCREATE_RSP, OrderNo, kUpperText),
    REPLY_FIELD(tagCLIENT_TRADE_REQUESTCREATE_RSP, OrderStatus, kInt),
    REPLY_FIELD(tagCLIENT_TRADE_REQUESTCREATE_RSP, RetStatus, kInt),
};
// The entries are written against OrderAckFields, yet they serve two reply structs, the fill
// acknowledgement and the fill split. Both structs therefore have to carry these members as
// OrderAckFields lays them out, and a field added here is read for both replies.
const ReplyField kUpperAckFields[] = {
    REPLY_FIELD(OrderAckFields, RetStatus, kInt),
    REPLY_FIELD(OrderAckFields, OrderNo, kUpperText),
    REPLY_FIELD(OrderAckFields, OrderStatus, kInt),
};
// This differs from kUpperAckFields only in taking OrderNo as kText. Merging the two tables would
// change how the order number is read for one side.
const ReplyField kUnfillAckFields[] = {
    REPLY_FIELD(OrderAckFields, RetStatus, kInt),
    REPLY_FIELD(OrderAckFields, OrderNo, kText),
    REPLY_FIELD(OrderAckFields, OrderStatus, kInt),
};
const ReplyField kForceSettleFields[] = {
    REPLY_FIELD(tag_CLIENT_POSITION_FORCESETTLE_RSP, Result, kInt),
    REPLY_FIELD(tag_CLIENT_POSITION_FORCESETTLE_RSP, OrderNo, kText),
};
// This answer and the next two carry a single Result, but each has its own struct, so each needs
// its own table.
const ReplyField kSplitFields[] = {REPLY_FIELD(tagCLIENT_STRATEGY_REQUESTSPLIT_RSP, Result, kInt)};
const ReplyField kUpdateFields[] = {REPLY_FIELD(tagCLIENT_STRATEGY_REQUESTUPDATE_RSP, Result, kInt)};
const ReplyField kQuoteFields[] = {REPLY_FIELD(tagCLIENT_SYMBOL_QUOTEREQUEST_RSP, Result, kInt)};

// The entries name OrderPreviewFields and not PreviewCreate because kPreviewAmendFields copies
// them for the amendment's struct. Adding a figure here adds it to both previews.
const ReplyField kPreviewCreateFields[] = {
    REPLY_FIELD(OrderPreviewFields, MarginAccountType, kInt),
    REPLY_FIELD(OrderPreviewFields, ClientMargin, kDoubleOrZero),
    REPLY_FIELD(OrderPreviewFields, OpenBal, kDoubleOrZero),
    REPLY_FIELD(OrderPreviewFields, Period, kInt),
    REPLY_FIELD(OrderPreviewFields, MarginPercent, kDoubleOrZero),
    REPLY_FIELD(OrderPreviewFields, TransactionAmount, kDoubleOrZero),
    REPLY_FIELD(OrderPreviewFields, AdjustedPremium, kDoubleOrZero),
};
// The amendment's preview reads the creation's figures and one more.
const std::vector<ReplyField> kPreviewAmendFields = [] {
  // The copy takes all seven entries of the creation's table, and the next statement makes them
  // eight. A vector is used because a plain array cannot be extended this way.
  std::vector<ReplyField> fields(std::begin(kPreviewCreateFields), std::end(kPreviewCreateFields));
  // MarginMagnify is named through PreviewAmend itself because it is the amendment's own figure.
  // Adding it to the shared table instead would make the creation's preview read it too.
  fields.push_back(REPLY_FIELD(PreviewAmend, MarginMagnify, kDoubleOrZero));
  return fields;
}();

// The portfolio has its own struct and does not build on OrderPreviewFields. It shares six of the
// creation's seven figures, lacks OpenBal and adds EqtHKD_MaxMargin, so a change to the shared
// preview table has to be repeated here if it is meant for portfolios as well.
const ReplyField kPortfolioFields[] = {
    REPLY_FIELD(Portfolio, MarginAccountType, kInt),
    REPLY_FIELD(Portfolio, ClientMargin, kDoubleOrZero),
    REPLY_FIELD(Portfolio, Period, kInt),
    REPLY_FIELD(Portfolio, MarginPercent, kDoubleOrZero),
    REPLY_FIELD(Portfolio, TransactionAmount, kDoubleOrZero),
    REPLY_FIELD(Portfolio, AdjustedPremium, kDoubleOrZero),
    REPLY_FIELD(Portfolio, EqtHKD_MaxMargin, kDoubleOrZero),
};

const SingleReplyShape kCreate{kCreateFields};
const SingleReplyShape kAmend{kAmendFields};
const SingleReplyShape kCancel{kCancelFields};
const SingleReplyShape kCancelAll{kCancelAllFields};
const SingleReplyShape kTradeCreate{kTradeCreateFields};
// The shape is empty because this answer has no table of fields; it exists since SingleReplyParser
// takes a shape as an argument. No attribute is named here for tagCLIENT_TRADE_REQUESTAMEND_RSP.
const SingleReplyShape kTradeAmend{};
const SingleReplyShape kUpperAck{kUpperAckFields};
const SingleReplyShape kUnfillAck{kUnfillAckFields};
const SingleReplyShape kForceSettle{kForceSettleFields};
const SingleReplyShape kSplit{kSplitFields};
const SingleReplyShape kUpdate{kUpdateFields};
const SingleReplyShape kQuote{kQuoteFields};
const SingleReplyShape kPreviewCreate{kPreviewCreateFields};
// This must stay below kPreviewAmendFields. The vector is filled at start-up, and objects of one
// translation unit are initialised in the order of their definitions, so a shape placed above it
// would be built from a vector that does not exist yet.
const SingleReplyShape kPreviewAmend{kPreviewAmendFields};
const SingleReplyShape kPortfolio{kPortfolioFields};

// kUpperAck appears in two rows with different structs, which gives two separate parsers that
// share one table. A new request needs a table, a shape and a row here, in that order, because
// each refers to the one before it.
const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_ORDER_REQUESTCREATE", &SingleReplyParser<tagCLIENT_ORDER_REQUESTCREATE_RSP, kCreate>},
    {"CLIENT_ORDER_REQUESTAMEND", &SingleReplyParser<tagCLIENT_ORDER_REQUESTAMEND_RSP, kAmend>},
    {"CLIENT_ORDER_REQUESTCANCEL", &SingleReplyParser<tagCLIENT_ORDER_REQUESTCANCEL_RSP, kCancel>},
    {"CLIENT_ORDER_REQUESTCANCELALL", &SingleReplyParser<CancelAll, kCancelAll>},
    {"CLIENT_TRADE_REQUESTCREATE", &SingleReplyParser<tagCLIENT_TRADE_REQUESTCREATE_RSP, kTradeCreate>},
    {"CLIENT_TRADE_REQUESTAMEND", &SingleReplyParser<tagCLIENT_TRADE_REQUESTAMEND_RSP, kTradeAmend>},
    {"CLIENT_ORDERFILL_REQUESTACK", &SingleReplyParser<ClientOrderFillRequestAckRsp, kUpperAck>},
    {"CLIENT_ORDERUNFILL_REQUESTACK", &SingleReplyParser<ClientOrderUnFillRequestAckRsp, kUnfillAck>},
    {"CLIENT_ORDERFILL_REQUESTSPLIT", &SingleReplyParser<tagCLIENT_ORDERFILL_REQUESTSPLIT_RSP, kUpperAck>},
    {"CLIENT_POSITION_FORCESETTLE", &SingleReplyParser<tag_CLIENT_POSITION_FORCESETTLE_RSP, kForceSettle>},
    {"CLIENT_STRATEGY_REQUESTSPLIT", &SingleReplyParser<tagCLIENT_STRATEGY_REQUESTSPLIT_RSP, kSplit>},
    {"CLIENT_STRATEGY_REQUESTUPDATE", &SingleReplyParser<tagCLIENT_STRATEGY_REQUESTUPDATE_RSP, kUpdate>},
    {"CLIENT_SYMBOL_QUOTEREQUEST", &SingleReplyParser<tagCLIENT_SYMBOL_QUOTEREQUEST_RSP, kQuote>},
    {"CLIENT_ORDER_PREVIEWCREATE", &SingleReplyParser<PreviewCreate, kPreviewCreate>},
    {"CLIENT_ORDER_PREVIEWAMEND", &SingleReplyParser<PreviewAmend, kPreviewAmend>},
    {"CLIENT_TRADE_PREVIEWPORTFOLIO", &SingleReplyParser<Portfolio, kPortfolio>},
};

}  // namespace order_request_replies
}  // namespace
