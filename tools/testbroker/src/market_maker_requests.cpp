// The market-making lists and preview of the trade port: the broker's price feeds and
// strategies, and the fair bid and ask a strategy would quote, from the walk's prices of its
// legs (of the quoted symbol itself when no leg is given): their mid-prices' mean with the
// adjustment, less the bid spread and plus the ask spread in the symbol's ticks.
#include <cstdlib>
#include <iterator>
#include <string>

#include "testbroker/broker_context.h"
#include "testbroker/price_walk.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// A preview of which no leg nor the symbol has a price.
constexpr int kNoPriceToPreview = 8411;

struct FeedEntry {
  int src_id;
  int feed_id;
  const char* description;
};
constexpr FeedEntry kFeeds[] = {{1, 11, "HKF"}, {2, 12, "NHK"}, {3, 13, "IB"}};

struct StrategyEntry {
  int strategy_id;
  int symbols_in_use;
  const char* description;
};
constexpr StrategyEntry kStrategies[] = {
    {3, 2, "Spread over two legs"},
    {12, 1, "Follow one leg"},
};

void PriceFeedListAll(TradeRequest& request) {
  AnswerElement answer = List(request, std::size(kFeeds), "ANSWER");
  for (const FeedEntry& feed : kFeeds) {
    answer.AddChild("R")
        .Set("Src_ID", feed.src_id)
        .Set("MM_Feed_ID", feed.feed_id)
        .Set("Description", feed.description);
  }
  Answer(request, answer);
}

void StrategyListAll(TradeRequest& request) {
  AnswerElement answer = List(request, std::size(kStrategies));
  for (const StrategyEntry& strategy : kStrategies) {
    answer.AddChild("R")
        .Set("StrategyID", strategy.strategy_id)
        .Set("SymbolInUse", strategy.symbols_in_use)
        .Set("StrategyDesc", strategy.description);
  }
  Answer(request, answer);
}

void PreviewFairBidAsk(TradeRequest& request) {
  const PriceWalk& prices = request.context.model().prices();
  double sum = 0;
  int priced = 0;
  for (const char* leg : {"Symbol_1", "Symbol_2", "Symbol_3"}) {
    const Quote* quote = prices.Find(request.message.Get(leg));
    if (quote == nullptr) continue;
    sum += (quote->bid + quote->ask) / 2;
    ++priced;
  }
  const Quote* own = prices.Find(request.message.Get("Symbol"));
  if (priced == 0 && own != nullptr) {
    sum = (own->bid + own->ask) / 2;
    priced = 1;
  }
  if (priced == 0) {
    request.session.ReplyError(request.message, kNoPriceToPreview);
    return;
  }
  const double tick = own != nullptr ? own->tick : 1;
  const double fair = sum / priced + std::strtod(request.message.Get("Adjustment").c_str(), nullptr);
  AnswerElement answer = Single(request);
  answer.Set("FairBid", fair - request.message.GetInt("BidSpread") * tick)
      .Set("FairAsk", fair + request.message.GetInt("AskSpread") * tick);
  Answer(request, answer);
}

constexpr RequestHandlerEntry kMarketMakerRequests[] = {
    {"MM_PRICEFEED_LISTALL", &PriceFeedListAll},
    {"MM_STRATEGY_LISTALL", &StrategyListAll},
    {"MARKET_MAKING_PREVIEW_FAIR_BIDASK", &PreviewFairBidAsk},
};

}  // namespace

RequestHandler FindMarketMakerRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kMarketMakerRequests, name);
}

}  // namespace testbroker
