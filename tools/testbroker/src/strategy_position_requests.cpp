// The strategy position requests of the trade port: an account's strategy positions, listed
// while one of its information rows has StrategyType 1; the split of a position's quantity
// over new positions of their own strategies, which must add up to the whole; and the move
// of a position to another strategy number (0 to 5).
#include <cstdlib>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// The highest strategy number a split or a move accepts, itself included: 5 passes, 6 is refused.
constexpr int kHighestStrategy = 5;

// One row with the value 1, under whatever information type, is enough. Without it the account's
// positions stay in the book but are hidden: the query answers with an empty list, and a split or
// a move is refused as if the position did not exist.
bool HasStrategyPositions(const SeedAccount& account) {
  for (const auto& [type, rows] : account.information) {
    for (const auto& row : rows) {
      const auto found = row.find("StrategyType");
      if (found != row.end() && found->second == 1) return true;
    }
  }
  return false;
}

// The position the request names by its key, of an account the session holds; null (with
// the error sent) when there is none.
SeedStrategyPosition* RequestedPosition(TradeRequest& request) {
  // Nothing is sent here for a null account, as RequestedAccount has then answered with the error
  // itself; a second reply would answer one request twice.
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return nullptr;
  if (HasStrategyPositions(*account)) {
    for (SeedStrategyPosition& position : request.context.strategy_positions()) {
      // All three keys have to match. The parts of an earlier split share their OrderNo and
      // TradeNo, so only the SKey tells them apart.
      if (position.account == account->id && position.order_no == request.message.Get("OrderNo") &&
          position.trade_no == request.message.Get("TradeNo") && position.skey == request.message.Get("SKey")) {
        // This points into the context's own vector: a change through it is kept, and it holds
        // only until a position is added to or removed from that vector.
        return &position;
      }
    }
  }
  // Reached both when the account has no StrategyType 1 row and when no position carries the keys,
  // so the client gets the same error for either.
  request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_ORDER);
  return nullptr;
}

void Accepted(TradeRequest& request) {
  AnswerElement answer = Single(request);
  answer.Set("Result", 1).Set("AccountID", request.message.Get("AccountID"));
  Answer(request, answer);
}

void ClientStrategyPositionQueryValue(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  // The positions are gathered before the answer is made, because List takes their number first.
  // An account with none still gets an answer, with no rows.
  std::vector<const SeedStrategyPosition*> listed;
  if (HasStrategyPositions(*account)) {
    for (const SeedStrategyPosition& position : request.context.strategy_positions()) {
      if (position.account == account->id) listed.push_back(&position);
    }
  }
  AnswerElement answer = List(request, listed.size());
  answer.Set("AccountID", account->id);
  for (const SeedStrategyPosition* position : listed) {
    // The Eqvt columns are the position's figures times its quantity: a delta of 0.5 on a quantity
    // of 4 gives a DeltaEqvt of 2.
    const double lots = position->qty;
    answer.AddChild()
        .Set("OfficeType", 1)
        .Set("OrderNo", position->order_no)
        .Set("TradeNo", position->trade_no)
        .Set("Symbol", position->symbol)
        .Set("BuySell", position->buy_sell)
        .Set("Price", position->price)
        .Set("Qty", position->qty)
        .Set("TradeDate", position->trade_date)
        .Set("Strategy", position->strategy)
        .Set("Delta", position->delta)
        .Set("Theta", position->theta)
        .Set("Gamma", position->gamma)
        .Set("Vega", position->vega)
        .Set("Volatility", position->volatility)
        .Set("StrikePrice", position->strike_price)
        .Set("ExpiryDate", position->expiry_date)
        .Set("SKey", position->skey)
        .Set("CallPut", position->call_put)
        .Set("DeltaEqvt", position->delta * lots)
        .Set("ThetaEqvt", position->theta * lots)
        .Set("GammaEqvt", position->gamma * lots)
        .Set("VegaEqvt", position->vega * lots)
        .Set("PL", position->pl)
        .Set("PPL", position->ppl)
        .Set("NPL", position->npl);
  }
  Answer(request, answer);
}

// Each row a quantity of 1 or more and a strategy of 0 to 5, adding up to the position's
// quantity; the position is replaced by one position per row, keyed "<SKey>-<row>".
void ClientStrategyRequestSplit(TradeRequest& request) {
  SeedStrategyPosition* position = RequestedPosition(request);
  if (!position) return;
  // This pass only checks and adds up. Every row is read before the book is touched, so a bad last
  // row leaves the position as it was.
  long long total = 0;
  for (const IncomingMessage::Attributes& row : request.message.rows) {
    // Text that is not a number reads as 0, which the test below refuses as a quantity but accepts
    // as a strategy, 0 being a valid one.
    const long long qty = std::atoll(AttributeOf(row, "SplitQty").c_str());
    const long long strategy = std::atoll(AttributeOf(row, "SplitStrategy").c_str());
    if (qty < 1 || strategy < 0 || strategy > kHighestStrategy) {
      request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
      return;
    }
    total += qty;
  }
  // A position of 5 may be split into 2 and 3, but not into 2 and 2, nor into a single row of 5.
  // Passing this also means the quantity is at least 2, so the divisions by it below never meet a
  // zero.
  if (request.message.rows.size() < 2 || total != position->qty) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  // Each part starts as a copy of this one and so keeps its account, order and trade numbers,
  // symbol and price; only the key, quantity, strategy and the three profit figures are set anew.
  const SeedStrategyPosition whole = *position;
  std::vector<SeedStrategyPosition>& book = request.context.strategy_positions();
  std::vector<SeedStrategyPosition> parts;
  for (std::size_t index = 0; index < request.message.rows.size(); ++index) {
    const IncomingMessage::Attributes& row = request.message.rows[index];
    SeedStrategyPosition part = whole;
    // Rows count from 1: the key "A" gives "A-1" and "A-2", and splitting "A-1" again gives
    // "A-1-1" and "A-1-2".
    part.skey = whole.skey + "-" + std::to_string(index + 1);
    part.qty = std::atoi(AttributeOf(row, "SplitQty").c_str());
    part.strategy = std::atoi(AttributeOf(row, "SplitStrategy").c_str());
    // The profit figures are shared out by quantity: 100 on a quantity of 5 leaves 40 with a part
    // of 2 and 60 with a part of 3.
    part.pl = whole.pl * part.qty / whole.qty;
    part.ppl = whole.ppl * part.qty / whole.qty;
    part.npl = whole.npl * part.qty / whole.qty;
    parts.push_back(part);
  }
  // The index comes from the pointer's distance to the vector's start, so nothing may change the
  // book between the lookup and this line. The parts go in where the whole stood, in row order,
  // and position must not be used afterwards.
  const auto at = book.erase(book.begin() + (position - book.data()));
  book.insert(at, parts.begin(), parts.end());
  Accepted(request);
}

void ClientStrategyRequestUpdate(TradeRequest& request) {
  SeedStrategyPosition* position = RequestedPosition(request);
  if (!position) return;
  // The default of -1 makes a request without a Strategy fail the range test instead of moving the
  // position to strategy 0.
  const int strategy = request.message.GetInt("Strategy", -1);
  if (strategy < 0 || strategy > kHighestStrategy) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  position->strategy = strategy;
  Accepted(request);
}

constexpr RequestHandlerEntry kStrategyRequests[] = {
    {"CLIENT_STRATEGYPOSITION_QUERYVALUE", &ClientStrategyPositionQueryValue},
    {"CLIENT_STRATEGY_REQUESTSPLIT", &ClientStrategyRequestSplit},
    {"CLIENT_STRATEGY_REQUESTUPDATE", &ClientStrategyRequestUpdate},
};

}  // namespace

RequestHandler FindStrategyPositionRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kStrategyRequests, name);
}

}  // namespace testbroker
