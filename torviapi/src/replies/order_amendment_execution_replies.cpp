// Parsers of an aborted amendment, an order's amendments and executions, and the three
// order enquiries that answer with no record. The market-maker order list is parsed with
// the other order lists.
#include "torviapi/replies/order_amendment_execution_replies.h"

#include <string>

#include "replies/reply_parser_kit.h"

namespace {
namespace order_amendment_execution_replies {

using Amendment = tagCLIENT_ORDER_LISTAMENDMENT_RSP::_ItemDataStream;
using Execution = tagCLIENT_ORDER_LISTEXECUTIONS_RSP::_ItemDataStream;

const ReplyField kAbortFields[] = {
    REPLY_FIELD(tagCLIENT_ORDER_ABORTAMEND_RSP, OrderNo, kUpperText),
    REPLY_FIELD(tagCLIENT_ORDER_ABORTAMEND_RSP, OrderStatus, kInt),
    REPLY_FIELD(tagCLIENT_ORDER_ABORTAMEND_RSP, AmendSeqNo, kInt),
};

const ReplyField kAmendmentFields[] = {
    REPLY_FIELD(Amendment, OrderNo, kUpperText),
    REPLY_FIELD(Amendment, Status, kInt),
    REPLY_FIELD(Amendment, StatusFlag, kText),
    REPLY_FIELD(Amendment, Comment, kText),
    REPLY_FIELD(Amendment, Qty, kInt),
    REPLY_FIELD(Amendment, Price, kDoubleOrZero),
    REPLY_FIELD(Amendment, SeqNo, kInt),
    REPLY_FIELD(Amendment, OldQty, kInt),
    REPLY_FIELD(Amendment, OldPrice, kDoubleOrZero),
    REPLY_FIELD(Amendment, RequestDateTime, kText),
    REPLY_FIELD(Amendment, RequestBy, kUpperText),
    REPLY_FIELD(Amendment, AppRejComment, kText),
    REPLY_FIELD(Amendment, Condition, kText),
    REPLY_FIELD(Amendment, OldCondition, kText),
    REPLY_FIELD(Amendment, MMOrder, kInt),
    REPLY_FIELD(Amendment, BidQty, kInt),
    REPLY_FIELD(Amendment, AskQty, kInt),
    REPLY_FIELD(Amendment, BidPrice, kDoubleOrZero),
    REPLY_FIELD(Amendment, AskPrice, kDoubleOrZero),
    REPLY_FIELD(Amendment, OldBidQty, kInt),
    REPLY_FIELD(Amendment, OldAskQty, kInt),
    REPLY_FIELD(Amendment, OldBidPrice, kDoubleOrZero),
    REPLY_FIELD(Amendment, OldAskPrice, kDoubleOrZero),
};

// Each StatusFlagN is the number of the character at position N of StatusFlag: a digit's
// value, 0 for any other character, and 0 for a position the text does not reach.
void SpreadAmendmentStatusFlag(void* item, const CMarkup& xml) {
  auto* amendment = static_cast<Amendment*>(item);
  const std::string flags = xml.GetAttrib("StatusFlag");
  const auto digit = [&flags](size_t position) {
    return ReadReplyInt(position < flags.size() ? flags.substr(position, 1) : std::string());
  };
  amendment->StatusFlag0 = digit(0);
  amendment->StatusFlag3 = digit(3);
  amendment->StatusFlag4 = digit(4);
  amendment->StatusFlag5 = digit(5);
  amendment->StatusFlag6 = digit(6);
  amendment->StatusFlag7 = digit(7);
}

const ReplyField kExecutionFields[] = {
    REPLY_FIELD(Execution, OrderNo, kUpperText),
    REPLY_FIELD(Execution, TradeNo, kText),
    REPLY_FIELD(Execution, SeqNo, kInt),
    REPLY_FIELD(Execution, FillQty, kInt),
    REPLY_FIELD(Execution, FillPrice, kDoubleOrZero),
    REPLY_FIELD(Execution, FillDateTime, kText),
    REPLY_FIELD(Execution, ExchangeOrderNo, kText),
    REPLY_FIELD(Execution, ExchangeSeqNo, kInt),
    REPLY_FIELD(Execution, DealNo, kInt),
    REPLY_FIELD(Execution, FillSymbol, kText),
    REPLY_FIELD(Execution, SplitQty, kInt),
    REPLY_FIELD(Execution, BuySell, kInt),
    REPLY_FIELD(Execution, ClearDate, kText),
};

// The rejection reasons, instructions and validities are answered with nothing the panes
// read: the parser only tells whether the server said Result "1", and delivers nothing, so
// a request waiting for one of them stays until its owner drops it.
bool ParseOrderEnquiryResult(CTorviApi::Impl*, int, CMarkup& xml) { return xml.GetAttrib("Result") == "1"; }

const SingleReplyShape kAbort{kAbortFields};
const ListReplyShape kAmendments{.layout = {.item_fields = kAmendmentFields, .item_fixup = &SpreadAmendmentStatusFlag}};
const ListReplyShape kExecutions{.layout = {.item_fields = kExecutionFields}};

const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_ORDER_ABORTAMEND", &SingleReplyParser<tagCLIENT_ORDER_ABORTAMEND_RSP, kAbort>},
    {"CLIENT_ORDER_LISTAMENDMENT", &ListReplyParser<tagCLIENT_ORDER_LISTAMENDMENT_RSP, kAmendments>},
    {"CLIENT_ORDER_LISTEXECUTIONS", &ListReplyParser<tagCLIENT_ORDER_LISTEXECUTIONS_RSP, kExecutions>},
    {"CLIENT_ORDER_GETREJREASON", &ParseOrderEnquiryResult},
    {"CLIENT_ORDER_LISTINSTRUCTIONS", &ParseOrderEnquiryResult},
    {"CLIENT_ORDER_LISTVALIDITIES", &ParseOrderEnquiryResult},
};

}  // namespace order_amendment_execution_replies
}  // namespace
