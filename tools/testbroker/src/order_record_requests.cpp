// The records of one order of the day that the order details ask for: its fills, its
// amendments, its market-making quote and the credit decisions of a held order, each of an
// order the session's user holds or handles (else the order is unknown). Asked for the order
// history, the records of a past order of such an account: its fills as the history sums
// them (one a side at its average price) and no amendments or credit decisions, which the
// seed does not keep.
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/credit_holds.h"
#include "testbroker/order_terms.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// Null when the request was answered: as unknown, or, for a past order, with `past_records`
// records.
const Order* RequestedOrder(TradeRequest& request, std::size_t past_records = 0) {
  const Order* order = request.context.model().FindOrder(request.message.Get("OrderNo"));
  if (!order || !OwnsOrHandles(request, order->account)) {
    if (!order && RequestedPastOrder(request)) {
      Answer(request, List(request, past_records));
    } else {
      request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_ORDER);
    }
    return nullptr;
  }
  return order;
}

std::string Term(const Order& order, const char* name) {
  const auto found = order.terms.find(name);
  return found == order.terms.end() ? std::string() : found->second;
}

// "0" followed by the old state, the new state and the approval at characters 3, 4 and 5.
std::string StatusFlagOf(const AmendmentRecord& amendment) {
  char text[16] = {};
  std::snprintf(text, sizeof(text), "000%d%d%d00", amendment.old_state, amendment.new_state, amendment.approval);
  return text;
}

void ListExecutions(TradeRequest& request) {
  if (AnswerPastOrderFills(request)) return;
  const Order* order = RequestedOrder(request);
  if (!order) return;
  AnswerElement answer = List(request, order->fills.size());
  int seq = 0;
  for (const OrderFill& fill : order->fills) {
    answer.AddChild()
        .Set("OrderNo", order->order_no)
        .Set("TradeNo", fill.trade_no)
        .Set("SeqNo", ++seq)
        .Set("FillQty", fill.qty)
        .Set("FillPrice", fill.price)
        .Set("FillDateTime", fill.time)
        .Set("ExchangeOrderNo", order->order_no)
        .Set("ExchangeSeqNo", fill.exchange_seq)
        .Set("DealNo", fill.deal_no)
        .Set("FillSymbol", order->symbol)
        .Set("SplitQty", fill.SplitQty())
        .Set("BuySell", order->buy_sell)
        .Set("ClearDate", fill.clear_date);
  }
  Answer(request, answer);
}

void ListAmendment(TradeRequest& request) {
  const Order* order = RequestedOrder(request);
  if (!order) return;
  const bool two_sided = IsMarketMakingTerms(order->terms);
  const bool bids = order->buy_sell == SIDE_BUY;
  AnswerElement answer = List(request, order->amendments.size());
  for (const AmendmentRecord& amendment : order->amendments) {
    AnswerElement& row = answer.AddChild();
    row.Set("OrderNo", order->order_no)
        .Set("SeqNo", amendment.seq)
        .Set("Status", amendment.kind)
        .Set("Qty", amendment.new_qty)
        .Set("OldQty", amendment.old_qty)
        .Set("Price", amendment.new_price)
        .Set("OldPrice", amendment.old_price)
        .Set("StatusFlag", StatusFlagOf(amendment))
        .Set("RequestDateTime", amendment.time)
        .Set("RequestBy", order->request_by)
        .Set("Condition", amendment.new_conditions)
        .Set("OldCondition", amendment.old_conditions)
        .Set("MMOrder", two_sided ? 1 : 0);
    if (two_sided) {
      // The quote's one working side is the order's; the other keeps the request's terms.
      row.Set(bids ? "BidPrice" : "AskPrice", amendment.new_price)
          .Set(bids ? "OldBidPrice" : "OldAskPrice", amendment.old_price)
          .Set(bids ? "BidQty" : "AskQty", amendment.new_qty)
          .Set(bids ? "OldBidQty" : "OldAskQty", amendment.old_qty)
          .Set(bids ? "AskPrice" : "BidPrice", Term(*order, bids ? "AskPrice" : "BidPrice"))
          .Set(bids ? "OldAskPrice" : "OldBidPrice", Term(*order, bids ? "AskPrice" : "BidPrice"))
          .Set(bids ? "AskQty" : "BidQty", Term(*order, bids ? "AskQty" : "BidQty"))
          .Set(bids ? "OldAskQty" : "OldBidQty", Term(*order, bids ? "AskQty" : "BidQty"));
    }
  }
  Answer(request, answer);
}

// The quote of a market-making order: one record, given twice as the server's history does.
void ListMarketMaking(TradeRequest& request) {
  const Order* order = RequestedOrder(request);
  if (!order) return;
  const bool two_sided = IsMarketMakingTerms(order->terms);
  AnswerElement answer = List(request, two_sided ? 2 : 0);
  for (int copy = 0; two_sided && copy < 2; ++copy) {
    answer.AddChild()
        .Set("Symbol", order->symbol)
        .Set("BidPrice", Term(*order, "BidPrice"))
        .Set("BidQty", Term(*order, "BidQty"))
        .Set("AskPrice", Term(*order, "AskPrice"))
        .Set("AskQty", Term(*order, "AskQty"))
        .Set("StrategyID", Term(*order, "StrategyID").empty() ? std::string("0") : Term(*order, "StrategyID"));
  }
  Answer(request, answer);
}

void CreditOrderDetailsList(TradeRequest& request) {
  const Order* order = RequestedOrder(request);
  if (!order) return;
  std::vector<const CreditHold*> holds;
  for (const CreditHold& hold : request.context.credit_holds()) {
    if (hold.order_no == order->order_no) holds.push_back(&hold);
  }
  AnswerElement answer = List(request, holds.size());
  for (const CreditHold* hold : holds) {
    answer.AddChild()
        .Set("CreditSeqNo", hold->credit_seq)
        .Set("OrderDateTime", hold->input_time)
        .Set("Status", hold->decision)
        .Set("CreditReason", Gbk(hold->reason))
        .Set("AppRejDateTime", hold->decided_time)
        .Set("AppRejBy", hold->decided_by)
        .Set("AppRejComment", Gbk(hold->comment))
        .Set("Action", 0)
        .Set("OrderQty", order->qty)
        .Set("Price", order->price)
        .Set("CreditAmount", hold->credit_amount);
  }
  Answer(request, answer);
}

constexpr RequestHandlerEntry kOrderRecords[] = {
    {"CLIENT_ORDER_LISTEXECUTIONS", &ListExecutions},
    {"CLIENT_ORDER_LISTAMENDMENT", &ListAmendment},
    {"CLIENT_ORDER_LISTMM", &ListMarketMaking},
    {"CREDIT_ORDERDETAILS_LIST", &CreditOrderDetailsList},
};

}  // namespace

bool AnswerPastOrderFills(TradeRequest& request) {
  if (request.context.model().FindOrder(request.message.Get("OrderNo"))) return false;
  const SeedPastOrder* order = RequestedPastOrder(request);
  if (!order) return false;
  struct PastFill {
    int side;
    int qty;
    double price;
  };
  std::vector<PastFill> fills;
  const auto add = [&fills](int side, int qty, const std::string& price) {
    if (qty > 0) fills.push_back({side, qty, ReadNumber(price)});
  };
  if (order->mm_order != 0) {
    add(SIDE_BUY, order->bid_qty - order->bid_leaves_qty, order->bid_fill_price);
    add(SIDE_SELL, order->ask_qty - order->ask_leaves_qty, order->ask_fill_price);
  } else if (order->qty > order->leaves_qty) {
    fills.push_back({order->side, order->qty - order->leaves_qty, order->fill_price});
  }
  const std::string when = PastOrderDateTime(request, *order);
  const std::string day = when.substr(0, 8);
  AnswerElement answer = List(request, fills.size());
  int seq = 0;
  for (const PastFill& fill : fills) {
    ++seq;
    answer.AddChild()
        .Set("OrderNo", order->order_no)
        .Set("TradeNo", order->order_no + "-" + std::to_string(seq))
        .Set("SeqNo", seq)
        .Set("FillQty", fill.qty)
        .Set("FillPrice", fill.price)
        .Set("FillDateTime", when)
        .Set("ExchangeOrderNo", order->order_no)
        .Set("ExchangeSeqNo", seq)
        .Set("DealNo", seq)
        .Set("FillSymbol", order->symbol)
        .Set("SplitQty", 0)
        .Set("BuySell", fill.side)
        .Set("ClearDate", day);
  }
  Answer(request, answer);
  return true;
}

RequestHandler FindOrderRecordRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kOrderRecords, name);
}

}  // namespace testbroker
