// The split requests of the trade port: the splits asked of one fill of an order, a
// client's request to split a fill among other accounts (kept waiting for the handling AE),
// the AE's list of the splits waiting for it, its approval or rejection of one and the
// history of those it handled. Every change of a split is pushed as a CREDIT_ORDER_PUSH of fill type 5 to the sessions
// of the account's handling AE.
#include <cstdlib>
#include <string>
#include <vector>

#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

constexpr int kSplitWaiting = 3;
constexpr int kSplitFillType = 5;

// An order of the session's user's accounts, or null with the request refused.
Order* OwnOrder(TradeRequest& request) {
  Order* order = request.context.model().FindOrderToSplit(request.message.Get("OrderNo"));
  if (!order || !request.session.OwnsAccount(order->account)) {
    request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_ORDER);
    return nullptr;
  }
  return order;
}

OrderFill* FindFill(Order& order, const std::string& trade_no) {
  for (OrderFill& fill : order.fills) {
    if (fill.trade_no == trade_no) return &fill;
  }
  return nullptr;
}

std::string NameOf(const SeedData& seed, const std::string& account) {
  const SeedAccount* found = seed.FindAccount(account);
  return found ? found->name : std::string();
}

void PushSplit(BrokerContext& context, const Order& order, const OrderFill& fill, const SplitArrangement& split) {
  const SeedAccount* account = context.seed().FindAccount(order.account);
  if (!account) return;
  const SeedUser* ae = HandlingUser(context.seed(), account->handling_ae);
  if (!ae) return;
  AnswerElement push("ANSWER", "CREDIT_ORDER_PUSH");
  push.Set("BroadcastSymbol", account->handling_ae)
      .Set("TimeStamp", TimeStampText())
      .Set("FillType", kSplitFillType)
      .Set("AccountID", order.account)
      .Set("AccountName", account->name)
      .Set("OrderNo", order.order_no)
      .Set("Exchange", order.exchange)
      .Set("Symbol", order.symbol)
      .Set("BuySell", order.buy_sell)
      .Set("SalesRep", account->handling_ae)
      .Set("HandlingAE", account->handling_ae)
      .Set("InputDate", split.request_time)
      .Set("RequestBy", split.requested_by)
      .Set("TradeNo", fill.trade_no)
      .Set("DealNo", fill.deal_no)
      .Set("ExchangeSeqNo", fill.exchange_seq)
      .Set("SplitSeqNo", split.seq)
      .Set("SplitQty", split.qty)
      .Set("SplitPrice", fill.price)
      .Set("ToAccountID", split.to_account)
      .Set("ToAccountName", NameOf(context.seed(), split.to_account))
      .Set("Comment", "")
      .Set("AppRejBy", split.handled_by)
      .Set("AppRejDateTime", split.handled_time)
      .Set("SplitActStatus", split.status)
      .Set("FillPrice", fill.price)
      .Set("FillQty", fill.qty);
  for (TradeSession* session : context.trade_sessions()) {
    if (session->state() == TradeSession::State::kLoggedOn && session->logon_id() == ae->logon_id) {
      session->SendPush(push);
    }
  }
}

void FillSplitList(TradeRequest& request) {
  Order* order = OwnOrder(request);
  if (!order) return;
  const OrderFill* fill = FindFill(*order, request.message.Get("TradeNo"));
  const std::vector<SplitArrangement> none;
  const std::vector<SplitArrangement>& splits = fill ? fill->splits : none;
  AnswerElement answer = List(request, splits.size());
  for (const SplitArrangement& split : splits) {
    answer.AddChild()
        .Set("SeqNo", split.seq)
        .Set("DealNo", fill->deal_no)
        .Set("ExchangeSeqNo", fill->exchange_seq)
        .Set("ToAccountID", split.to_account)
        .Set("SplitSide", order->buy_sell)
        .Set("SplitQty", split.qty)
        .Set("SplitPrice", fill->price)
        .Set("RequestDateTime", split.request_time)
        .Set("SplitStatus", split.status)
        .Set("RequestBy", split.requested_by);
  }
  Answer(request, answer);
}

// Refused whole: an unknown target account, a quantity below 1, or a total above what the
// fill has left.
void FillRequestSplit(TradeRequest& request) {
  Order* order = OwnOrder(request);
  if (!order) return;
  OrderFill* fill = FindFill(*order, request.message.Get("TradeNo"));
  if (!fill) {
    request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_ORDER);
    return;
  }
  int total = fill->SplitQty();
  for (const IncomingMessage::Attributes& row : request.message.rows) {
    const int qty = std::atoi(AttributeOf(row, "SplitQty").c_str());
    if (!request.context.seed().FindAccount(AttributeOf(row, "ToAccountID")) || qty < 1) {
      request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
      return;
    }
    total += qty;
  }
  if (total > fill->qty) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  const std::string now = TimeStampText();
  const size_t first = fill->splits.size();
  for (const IncomingMessage::Attributes& row : request.message.rows) {
    SplitArrangement split;
    split.seq = ++order->last_split_seq;
    split.to_account = AttributeOf(row, "ToAccountID");
    split.qty = std::atoi(AttributeOf(row, "SplitQty").c_str());
    split.status = kSplitWaiting;
    split.requested_by = request.message.Get("RequestBy");
    split.request_time = now;
    fill->splits.push_back(split);
  }
  AnswerElement answer = Single(request);
  answer.Set("RetStatus", 1).Set("OrderNo", order->order_no).Set("OrderStatus", order->status);
  Answer(request, answer);
  for (size_t i = first; i < fill->splits.size(); ++i) PushSplit(request.context, *order, *fill, fill->splits[i]);
}

struct FoundSplit {
  const Order* order;
  const OrderFill* fill;
  const SplitArrangement* split;
};

// The splits of the orders of the session's AE's accounts that `wanted` keeps.
template <class Wanted>
std::vector<FoundSplit> SplitsOfAe(TradeRequest& request, Wanted wanted) {
  const std::string ae = SessionAe(request);
  std::vector<FoundSplit> found;
  for (const SeedAccount& account : request.context.seed().accounts) {
    if (ae.empty() || account.handling_ae != ae) continue;
    for (const Order* order : request.context.model().OrdersOf(account.id)) {
      for (const OrderFill& fill : order->fills) {
        for (const SplitArrangement& split : fill.splits) {
          if (wanted(split)) found.push_back({order, &fill, &split});
        }
      }
    }
  }
  return found;
}

void AnswerSplits(TradeRequest& request, const std::vector<FoundSplit>& found) {
  AnswerElement answer = List(request, found.size());
  for (const FoundSplit& each : found) {
    const SeedAccount* from = request.context.seed().FindAccount(each.order->account);
    answer.AddChild()
        .Set("FromOrderNo", each.order->order_no)
        .Set("FromTradeNo", each.fill->trade_no)
        .Set("FromAccountID", each.order->account)
        .Set("FromAccountName", from ? from->name : std::string())
        .Set("FromDealNo", each.fill->deal_no)
        .Set("ExchangeSeqNo", each.fill->exchange_seq)
        .Set("SplitSeqNo", each.split->seq)
        .Set("ToAccountID", each.split->to_account)
        .Set("ToAccountName", NameOf(request.context.seed(), each.split->to_account))
        .Set("Symbol", each.order->symbol)
        .Set("Side", each.order->buy_sell)
        .Set("FillPrice", each.fill->price)
        .Set("FillQty", each.fill->qty)
        .Set("SalesRep", from ? from->handling_ae : std::string())
        .Set("HandlingAE", from ? from->handling_ae : std::string())
        .Set("SplitSide", each.order->buy_sell)
        .Set("SplitQty", each.split->qty)
        .Set("SplitPrice", each.fill->price)
        .Set("RequestDateTime", each.split->request_time)
        .Set("SplitStatus", each.split->status)
        .Set("RequestBy", each.split->requested_by)
        .Set("AppRejBy", each.split->handled_by)
        .Set("AppRejDateTime", each.split->handled_time);
  }
  Answer(request, answer);
}

void AeSplitList(TradeRequest& request) {
  const int wanted = request.message.GetInt("SplitStatus", kSplitWaiting);
  AnswerSplits(request,
               SplitsOfAe(request, [wanted](const SplitArrangement& split) { return split.status == wanted; }));
}

// "YYYY-MM-DD" as the first eight digits of a time stamp ("YYYYMMDD"); empty for another text.
std::string DayOfDateText(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::string();
  return text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2);
}

// The approved and rejected splits whose handling day lies in the range (each end optional)
// and, when RequestBy is given, that user asked for.
void SplitHistoryList(TradeRequest& request) {
  const std::string from = DayOfDateText(request.message.Get("VoucherDateFrom"));
  const std::string to = DayOfDateText(request.message.Get("VoucherDateTo"));
  const std::string by = request.message.Get("RequestBy");
  AnswerSplits(request, SplitsOfAe(request, [&](const SplitArrangement& split) {
                 if (split.status != 1 && split.status != 2) return false;
                 const std::string day = split.handled_time.substr(0, 8);
                 if (!from.empty() && day < from) return false;
                 if (!to.empty() && day > to) return false;
                 return by.empty() || split.requested_by == by;
               }));
}

// Only the account's handling AE handles, and a split only once.
void SplitRequestHandle(TradeRequest& request) {
  Order* order = request.context.model().FindOrderToSplit(request.message.Get("OrderNo"));
  const SeedAccount* account = order ? request.context.seed().FindAccount(order->account) : nullptr;
  const std::string ae = SessionAe(request);
  if (!order || !account || ae.empty() || account->handling_ae != ae) {
    request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_ORDER);
    return;
  }
  const int seq = request.message.GetInt("SplitSeqNo");
  const int status = request.message.GetInt("SplitStatus");
  for (OrderFill& fill : order->fills) {
    for (SplitArrangement& split : fill.splits) {
      if (split.seq != seq) continue;
      if (split.status != kSplitWaiting || (status != 1 && status != 2)) {
        request.session.ReplyError(request.message, ORDER_ERR_NOT_WORKING);
        return;
      }
      split.status = status;
      split.handled_by = request.message.Get("RequestBy");
      split.handled_time = TimeStampText();
      AnswerElement answer = Single(request);
      answer.Set("RetStatus", 1).Set("OrderNo", order->order_no).Set("OrderStatus", order->status);
      Answer(request, answer);
      PushSplit(request.context, *order, fill, split);
      return;
    }
  }
  request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_ORDER);
}

constexpr RequestHandlerEntry kSplitRequests[] = {
    {"CLIENT_ORDERFILL_SPLIT_LIST", &FillSplitList}, {"CLIENT_ORDERFILL_REQUESTSPLIT", &FillRequestSplit},
    {"AE_ORDERFILL_SPLIT_LIST", &AeSplitList},       {"SPLIT_ORDER_REQUESTHANDLE", &SplitRequestHandle},
    {"SPLIT_ORDER_HISTROY_LIST", &SplitHistoryList},
};

}  // namespace

const SeedUser* HandlingUser(const SeedData& seed, const std::string& ae) {
  for (const SeedUser& user : seed.users) {
    if (!user.ae_id.empty() && user.ae_id == ae) return &user;
  }
  return nullptr;
}

std::string SessionAe(TradeRequest& request) {
  const SeedUser* user = request.context.seed().FindUser(request.session.logon_id());
  return user ? user->ae_id : std::string();
}

RequestHandler FindSplitRequestHandler(const std::string& name) { return FindRequestHandlerIn(kSplitRequests, name); }

}  // namespace testbroker
