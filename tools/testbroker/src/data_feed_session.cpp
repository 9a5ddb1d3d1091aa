/*
 * Serves one client connection of the price feed: each document is parsed, passed through the
 * session's verification, and then handled as a request with one answer or as a registration for
 * pushes. Registrations are pairs of push name and symbol, an empty symbol standing for the whole
 * feed. DeliverQuote matches each quote it is given with them and lets the push table build the
 * records. Requests go through a table of their own and read the same quotes and seed data. The
 * session is attached to the shared context for as long as it lives, and the context also supplies
 * the price stamps and can hold back answers.
 */
#include "testbroker/data_feed_session.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/logging.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/option_statistics.h"
#include "testbroker/reply_document.h"
#include "testbroker/session_output.h"
#include "testbroker/session_verification.h"
#include "testbroker/ticker_pushes.h"
#include "testbroker/trade_session.h"
#include "testbroker/traffic_log.h"

namespace testbroker {

namespace {

// What a push of the walk is built from.
struct PushSource {
  // The members are references, so a PushSource is only good during the builder call it is made
  // for; what it refers to must outlive that call.
  const std::string& name;
  const Quote& quote;
  const PriceWalk& prices;
  // The record's price stamp; empty for a push that is no price record.
  const std::string& stamp;
};

// The shared start of the pushes built from a quote. The attributes a builder adds follow these,
// and its rows go below them.
AnswerElement PushHead(const PushSource& source) {
  AnswerElement push("ANSWER", source.name);
  push.Set("BroadcastSymbol", source.quote.symbol).Set("Action", 1).Set("TimeStamp", source.stamp);
  return push;
}

AnswerElement PricePush(const PushSource& source) {
  const Quote& quote = source.quote;
  AnswerElement push = PushHead(source);
  // EquPrice repeats the last price; there is no separate value for it in the quote.
  push.Set("LastPrice", quote.last)
      .Set("EquPrice", quote.last)
      .Set("HighPrice", quote.high)
      .Set("LowPrice", quote.low)
      .Set("OpenPrice", quote.open)
      .Set("PrevClosePrice", quote.previous_close)
      .Set("LastQty", quote.last_qty)
      .Set("Volume", quote.volume);
  return push;
}

AnswerElement BidAskPush(const PushSource& source) {
  const Quote& quote = source.quote;
  AnswerElement push = PushHead(source);
  push.Set("BidPremium", quote.bid)
      .Set("AskPremium", quote.ask)
      .Set("BidDemand", quote.bid_qty)
      .Set("AskDemand", quote.ask_qty);
  return push;
}

AnswerElement ProfitLossPush(const PushSource& source) {
  AnswerElement push = PushHead(source);
  push.Set("BidPremium", source.quote.bid).Set("AskPremium", source.quote.ask);
  return push;
}

AnswerElement DepthPush(const PushSource& source) {
  // One row per level holds both sides here, while the long depth push splits each level into a
  // bid row and an ask row.
  AnswerElement push = PushHead(source);
  int level = 1;
  for (const DepthLevel& depth : source.prices.Depth(source.quote)) {
    push.AddChild()
        .Set("RefNo", level++)
        .Set("BidPremium", depth.bid)
        .Set("AskPremium", depth.ask)
        .Set("BidDemand", depth.bid_qty)
        .Set("AskDemand", depth.ask_qty);
  }
  return push;
}

// A level's demand as its orders: up to two orders of 2 lots (the 1-5 lot bucket), the rest
// in orders of at most 50 lots (the first in the 6-50 lot bucket, any later ones above 50
// together), with a tenth of the demand in combinations, counted first in the small bucket.
void SetLongDepthSide(AnswerElement& row, const std::string& side, int demand) {
  // A demand of 130 splits into 4 small lots in 2 orders, 50 middle lots in 1 order and 76 large
  // lots in 2 orders, so 5 orders in all. A demand of 3 gives 2 small orders, of 2 lots and 1, and
  // nothing else.
  const int small = std::min(demand, 4);
  const int small_orders = (small + 1) / 2;
  const int rest = demand - small;
  const int middle = std::min(rest, 50);
  const int large = rest - middle;
  // Rounds up to whole orders: 76 lots need 2, 50 need 1 and 0 need none. The large lots get no
  // attributes of their own; they are what the total has beyond the two buckets.
  const int large_orders = (large + 49) / 50;
  // Integer division, so a demand below 10 has no combinations. Of 130 lots 13 are combinations: 4
  // fill the small bucket and the other 9 fall to the middle one.
  const int combo = demand / 10;
  const int small_combo = std::min(combo, small);
  row.Set(side + "Demand", demand)
      .Set(side + "OrderCount", small_orders + (middle > 0 ? 1 : 0) + large_orders)
      .Set(side + "ComboDemand", combo)
      .Set(side + "5LotDemand", small)
      .Set(side + "5LotOrderCount", small_orders)
      .Set(side + "Combo5LotDemand", small_combo)
      .Set(side + "50LotDemand", middle)
      .Set(side + "50LotOrderCount", middle > 0 ? 1 : 0)
      .Set(side + "Combo50LotDemand", std::min(combo - small_combo, middle));
}

// Bid rows, then ask rows: a row without an ask premium is a bid row. A level's two rows
// share its number (RefNo), by which the terminal puts them on one line.
AnswerElement LongDepthPush(const PushSource& source) {
  AnswerElement push = PushHead(source);
  // The levels are taken once and walked twice, so the bid and ask rows describe the same depth.
  const std::vector<DepthLevel> levels = source.prices.Depth(source.quote);
  int level = 1;
  for (const DepthLevel& depth : levels) {
    SetLongDepthSide(push.AddChild().Set("RefNo", level++).Set("BidPremium", depth.bid), "Bid", depth.bid_qty);
  }
  // The count starts again so that each ask row gets the number of its bid row.
  level = 1;
  for (const DepthLevel& depth : levels) {
    SetLongDepthSide(push.AddChild().Set("RefNo", level++).Set("AskPremium", depth.ask), "Ask", depth.ask_qty);
  }
  return push;
}

// An index: the underlying's price stands for its last, high and low.
AnswerElement UnderlyingPush(const PushSource& source) {
  const Quote& quote = source.quote;
  AnswerElement push = PushHead(source);
  push.Set("LastPrice", quote.last).Set("HighPrice", quote.high).Set("LowPrice", quote.low).Set("AOFlags", 0);
  return push;
}

// The quote an underlying's pushes are built from: its seed price, which does not move.
Quote UnderlyingQuote(const SeedUnderlying& underlying) {
  Quote quote;
  quote.symbol = underlying.code;
  quote.exchange = underlying.exchange;
  // All five prices are equal, so an index shows no change and no range for the day. The
  // quantities keep the defaults of Quote.
  quote.last = quote.high = quote.low = quote.open = quote.previous_close = underlying.price;
  return quote;
}

const SeedUnderlying* FindUnderlying(const SeedData& seed, const std::string& code) {
  for (const SeedUnderlying& underlying : seed.underlyings) {
    if (underlying.code == code) return &underlying;
  }
  return nullptr;
}

// The trading states of dotted exchange codes, as one push.
AnswerElement ExchangeStatusPush(const std::vector<SeedExchangeState>& states) {
  // Serves both the full table and a single change. RefNo counts within this one push, so a lone
  // change goes out as row 1 with a TotalItem of 1.
  AnswerElement push("ANSWERS", "SYMBOL_EXCHANGESTATUS");
  push.Set("TotalItem", static_cast<int>(states.size())).Set("Action", 1).Set("TimeStamp", ExchangeTimeStampText());
  int row = 1;
  for (const SeedExchangeState& state : states) {
    push.AddChild().Set("RefNo", row++).Set("ATSCode", state.ats_code).Set("StateNumber", state.state);
  }
  return push;
}

// A trade, not a price record (ticker_pushes.h).
AnswerElement TickerPush(const PushSource& source) { return PlainTickerPush(source.name, source.quote); }

using PushBuilder = AnswerElement (*)(const PushSource&);

// One registrable push. A name missing from the table is refused at registration, while a row
// without a builder is accepted and simply skipped when a quote is delivered.
struct PushEntry {
  const char* name;
  // Null: the registration is kept, but the simulated market has nothing to push for it.
  PushBuilder build;
  // The push may be registered for the whole feed, without a symbol.
  bool whole_feed;
  // Its records carry a price stamp.
  bool price_record;
};

constexpr PushEntry kPushes[] = {
    {"SYMBOL_PRICEINFO_PRICE", &PricePush, false, true},
    {"SYMBOL_PRICEINFO_BIDASK", &BidAskPush, false, true},
    {"SYMBOL_PROFITLOSS_BIDASK", &ProfitLossPush, false, true},
    {"SYMBOL_PRICEDEPTH", &DepthPush, false, true},
    {"SYMBOL_PRICEDEPTH_V2", &DepthPush, false, true},
    {"SYMBOL_LONGPRICEDEPTH", &LongDepthPush, false, true},
    {"SYMBOL_LONGPRICEDEPTH_V2", &LongDepthPush, false, true},
    {"SYMBOL_TICKER", &TickerPush, true, false},
    // Registered for an underlying's (index's) code, not a quoted symbol's.
    {"SYMBOL_PRICEINFO_UNDERLYING", &UnderlyingPush, false, true},
    {"SYMBOL_PRICEINFO_EAS", nullptr, false, true},
    {"SYMBOL_PRICEINFO_EOSUNDERLYING", nullptr, false, true},
    {"SYMBOL_CLEARINGTRADE", nullptr, true, false},
    {"SYMBOL_EXCHANGEMESSAGE", nullptr, true, false},
    // Pushed on registration and on the control command, not by the walk.
    {"SYMBOL_EXCHANGESTATUS", nullptr, true, false},
    {"SYMBOL_EXCHANGE_QUOTE_MESSAGE", nullptr, true, false},
    {"CLIENT_SYMBOL_OPTIONS_STAT", nullptr, true, false},
};

// Null for an unknown name. Registration checks for that; Push does not, so it must be given names
// from the table.
const PushEntry* FindPush(const std::string& name) {
  for (const PushEntry& entry : kPushes) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

// Requests ------------------------------------------------------------------------------

struct DataFeedRequest {
  // Both are references to what the caller holds, so the request lasts only for the one builder
  // call.
  const IncomingMessage& message;
  BrokerContext& context;
};

// The answer, or an ERROR element.
using RequestBuilder = AnswerElement (*)(DataFeedRequest&);

AnswerElement UnknownSymbol(DataFeedRequest& request) {
  return ErrorElement(request.message.step, ORDER_ERR_UNKNOWN_SYMBOL,
                      ErrorDescription(request.context, ORDER_ERR_UNKNOWN_SYMBOL));
}

AnswerElement QueryPrice(DataFeedRequest& request) {
  // Type 11 asks an index's price by a class code.
  if (request.message.Get("QueryType") == "11") {
    // The index is found through the class it belongs to, and the answer names the index's code,
    // not the class asked for. It has no bid or ask, so both are sent empty.
    const SeedUnderlying* index = IndexOfClass(request.context.seed(), request.message.Get("Symbol"));
    if (!index) return UnknownSymbol(request);
    AnswerElement answer("ANSWER", request.message.step);
    answer.Set("Symbol", index->code).Set("LastPrice", index->price).Set("AskPremium", "").Set("BidPremium", "");
    return answer;
  }
  const Quote* quote = request.context.model().prices().Find(request.message.Get("Symbol"));
  if (!quote) return UnknownSymbol(request);
  AnswerElement answer("ANSWER", request.message.step);
  answer.Set("Symbol", quote->symbol)
      .Set("LastPrice", quote->last)
      .Set("AskPremium", quote->ask)
      .Set("BidPremium", quote->bid);
  return answer;
}

// An unknown symbol gets empty queues: the terminal waits for an answer, and has none for
// an error here.
AnswerElement OrderDepth(DataFeedRequest& request) {
  // A known symbol takes the next stamp of the same source its pushes use; an unknown one gets a
  // plain time stamp, having no quote to be stamped for.
  const PriceWalk& prices = request.context.model().prices();
  AnswerElement answer("ANSWER", request.message.step);
  const Quote* quote = prices.Find(request.message.Get("Symbol"));
  answer.Set("Symbol", request.message.Get("Symbol"))
      .Set("TimeStamp", quote ? request.context.price_stamps().Next(quote->symbol) : ExchangeTimeStampText());
  if (!quote) return answer;
  // Both references are filled after the second child is added, so AddChild must leave earlier
  // children where they are. QueryOptionsStat depends on the same.
  AnswerElement& bids = answer.AddChild("BidQueue");
  AnswerElement& asks = answer.AddChild("AskQueue");
  // Each level adds one row to either queue, so the two always have the same length.
  for (const DepthLevel& depth : prices.Depth(*quote)) {
    bids.AddChild().Set("Price", depth.bid).Set("Qty", depth.bid_qty);
    asks.AddChild().Set("Price", depth.ask).Set("Qty", depth.ask_qty);
  }
  return answer;
}

AnswerElement QuoteTick(DataFeedRequest& request) {
  // Gives the last trade only, so at most one row. An unknown symbol and one that has not traded
  // yet both get an answer without rows, not an error.
  const Quote* quote = request.context.model().prices().Find(request.message.Get("Symbol"));
  AnswerElement answer("ANSWER", request.message.step);
  answer.Set("Symbol", request.message.Get("Symbol"));
  if (quote && quote->trades > 0) {
    answer.AddChild().Set("EventTime", TimeOfDayText()).Set("Price", quote->last).Set("Volume", quote->last_qty);
  }
  return answer;
}

// The calls and puts of a class and expiry month ("YYYYMM"), by strike.
AnswerElement QueryOptionsStat(DataFeedRequest& request) {
  const std::string symbol_class = request.message.Get("SymbolClass");
  const std::string month = request.message.Get("Month");
  AnswerElement answer("ANSWERS", request.message.step);
  answer.Set("SymbolClass", symbol_class).Set("Month", month);
  // Both groups are created before the search, so a class or month without options still gets an
  // empty CALL and PUT.
  AnswerElement& calls = answer.AddChild("CALL");
  calls.Set("DecInStrikePrice", 0);
  AnswerElement& puts = answer.AddChild("PUT");
  // Calls and puts are counted apart, so the first call and the first put both have place 0. The
  // places follow the order of the seed symbols.
  int call_place = 0;
  int put_place = 0;
  for (const SeedSymbol& symbol : request.context.seed().symbols) {
    // A month's chain holds its monthly contracts; a weekly one is of its own day.
    if (symbol.symbol_class != symbol_class || symbol.call_put.empty() || symbol.weekly || symbol.expiry.size() < 7)
      continue;
    // An expiry of "2024-03-28" gives "202403". The length check above ensures there is a month to
    // cut out; substr throws when its start lies beyond the end of the text.
    if (symbol.expiry.substr(0, 4) + symbol.expiry.substr(5, 2) != month) continue;
    // Whatever is not "C" counts as a put, since symbols without a call or put mark were skipped
    // above.
    const bool call = symbol.call_put == "C";
    AnswerElement& item = (call ? calls : puts).AddChild().Set("Symbol", symbol.code).Set("StrikePrice", symbol.strike);
    SetOptionStatistics(item, symbol, call ? call_place++ : put_place++);
  }
  return answer;
}

struct RequestEntry {
  const char* name;
  RequestBuilder build;
};

// OnRequest compares a message's step with these names in turn and answers an unknown-request
// error when none fits.
constexpr RequestEntry kRequests[] = {
    {"CLIENT_SYMBOL_QUERYPRICE", &QueryPrice},
    {"CLIENT_SYMBOL_ORDERDEPTH", &OrderDepth},
    {"CLIENT_SYMBOL_QUOTETICK", &QuoteTick},
    {"CLIENT_SYMBOL_QUERYOPTIONSSTAT", &QueryOptionsStat},
};

}  // namespace

// Reads the same flag by which Push decides on a stamp, so the two cannot disagree. An unknown
// name gives false.
bool IsPriceRecordPush(const std::string& name) {
  const PushEntry* entry = FindPush(name);
  return entry && entry->price_record;
}

DataFeedSession::DataFeedSession(BrokerContext& context, SessionOutput& output, std::string peer)
    : context_(context), output_(output), peer_(std::move(peer)), verification_(context, output, peer_) {
  // Attached last, when the members are ready, because from here on the context can reach the
  // session.
  context_.Attach(this);
}

DataFeedSession::~DataFeedSession() {
  context_.Detach(this);
  // Held answers capture this session, so they must be dropped before it is gone; releasing one
  // later would use a destroyed object.
  context_.held_answers().Forget(this);
}

void DataFeedSession::OnDocument(const std::string& xml) {
  LogReceived(peer_, xml);
  IncomingMessage message;
  // A document that cannot be parsed is still answered, with the session and reference of whatever
  // the message holds at that point.
  if (!ParseIncomingMessage(xml, &message)) {
    LOG(WARNING) << peer_ << " sent a document that is not a request";
    Reply(kApiReply, message,
          ErrorElement("", ERR_MALFORMED_REQUEST, ErrorDescription(context_, ERR_MALFORMED_REQUEST)));
    return;
  }
  // A refused session gets no further replies, though its documents are still logged.
  if (verification_.state() == SessionVerification::State::kRefused) return;
  // Verification sees each message first and keeps those that are its own; only the others need to
  // be admitted below.
  if (verification_.Handle(message)) return;
  const bool verified = verification_.Admits(message);
  if (!verified) {
    LOG(WARNING) << peer_ << " " << message.type << " without a verified session code";
    // The error comes back in the form the request would have been answered in: as a push reply
    // for a registration, as an API reply otherwise.
    Reply(message.type == "DFReq" ? kPushReply : kApiReply, message,
          ErrorElement(message.step, ERR_LOGON_CODE, ErrorDescription(context_, ERR_LOGON_CODE)));
    return;
  }
  if (message.type == "APIReq") {
    OnRequest(message);
  } else if (message.type == "DFReq") {
    OnRegistration(message);
  } else {
    Reply(kApiReply, message,
          ErrorElement(message.step, ERR_UNKNOWN_REQUEST, ErrorDescription(context_, ERR_UNKNOWN_REQUEST)));
  }
}

void DataFeedSession::OnRequest(const IncomingMessage& message) {
  for (const RequestEntry& entry : kRequests) {
    if (message.step != entry.name) continue;
    DataFeedRequest request{message, context_};
    Reply(kApiReply, message, entry.build(request));
    return;
  }
  LOG(WARNING) << peer_ << " unknown request " << message.step;
  Reply(kApiReply, message,
        ErrorElement(message.step, ERR_UNKNOWN_REQUEST, ErrorDescription(context_, ERR_UNKNOWN_REQUEST)));
}

void DataFeedSession::OnRegistration(const IncomingMessage& message) {
  const PushEntry* entry = FindPush(message.step);
  std::vector<std::string> symbols;
  // Symbols can come as an attribute of the message, as rows, or both, and one registration may
  // cover them all.
  if (message.Has("Symbol")) symbols.push_back(message.Get("Symbol"));
  for (const auto& row : message.rows) symbols.push_back(AttributeOf(row, "Symbol"));
  // Refused as a whole when the push is unknown, or when no symbol is given for a push that needs
  // one.
  if (!entry || (symbols.empty() && !entry->whole_feed)) {
    LOG(WARNING) << peer_ << " push registration " << message.step << " refused";
    Reply(kPushReply, message, ErrorElement(message.step, ERR_UNKNOWN_REQUEST, "Registration refused"));
    return;
  }
  // A ticker registration naming only an exchange follows that exchange's trade lists.
  if (symbols.empty() && message.step == "SYMBOL_TICKER" && message.Has("Exchange")) {
    // The key takes the symbol's place, so the registration fits the same set and DeliverQuote can
    // look it up by the quote's exchange.
    symbols.push_back(ExchangeTickerKey(message.Get("Exchange")));
  }
  // The empty entry stands for the whole feed, and it makes the loop below run once.
  if (symbols.empty()) symbols.push_back(std::string());
  // Only "0" cancels; a missing Action registers.
  const bool subscribe = message.Get("Action") != "0";
  const PriceWalk& prices = context_.model().prices();
  for (const std::string& symbol : symbols) {
    if (!subscribe) {
      // Cancelling needs no known symbol, and cancelling what was not registered changes nothing.
      // Cancelling the whole feed leaves registrations for single symbols in place.
      registrations_.erase({message.step, symbol});
      continue;
    }
    // Tried before the quotes, as an index's code need not be a quoted symbol. A code that is no
    // underlying goes on to the quote lookup.
    const SeedUnderlying* underlying =
        message.step == "SYMBOL_PRICEINFO_UNDERLYING" ? FindUnderlying(context_.seed(), symbol) : nullptr;
    if (underlying) {
      registrations_.insert({message.step, symbol});
      Push(message.step, UnderlyingQuote(*underlying));
      continue;
    }
    // Tests whether the symbol begins with the exchange key's prefix. Such a key has no quote, so
    // the check below could turn it away as an unknown symbol.
    if (symbol.rfind(ExchangeTickerKey(""), 0) == 0) {
      registrations_.insert({message.step, symbol});
      continue;
    }
    // An unknown symbol is logged and skipped without an error reply, and the other symbols of the
    // message are still registered.
    const Quote* quote = prices.Find(symbol);
    if (!symbol.empty() && !quote) {
      LOG(WARNING) << peer_ << " push registration for the unknown symbol " << symbol;
      continue;
    }
    registrations_.insert({message.step, symbol});
    // The first push answers the registration with the quote as it stands.
    if (quote && entry->build) Push(message.step, *quote);
    // A new registration gets the whole table of states at once; later changes arrive singly
    // through DeliverExchangeStatus.
    if (message.step == "SYMBOL_EXCHANGESTATUS" && !context_.seed().exchange_states.empty()) {
      SendPush(ExchangeStatusPush(context_.seed().exchange_states));
    }
  }
}

void DataFeedSession::DeliverExchangeStatus(const SeedExchangeState& state) {
  if (verification_.state() != SessionVerification::State::kVerified) return;
  // Only a registration without a symbol matches; one that named a symbol does not receive the
  // changes.
  if (!registrations_.count({"SYMBOL_EXCHANGESTATUS", std::string()})) return;
  SendPush(ExchangeStatusPush({state}));
}

void DataFeedSession::DeliverQuote(const Quote& quote) {
  if (verification_.state() != SessionVerification::State::kVerified) return;
  for (const PushEntry& entry : kPushes) {
    if (!entry.build) continue;
    // A symbol registered both by itself and through the whole feed still gets one push per entry,
    // because the two lookups are joined in one condition.
    if (registrations_.count({entry.name, quote.symbol}) || registrations_.count({entry.name, std::string()})) {
      Push(entry.name, quote);
    }
  }
  // Separate from the table's ticker push: a session registered for the symbol and for its
  // exchange gets both the trade and the trade list.
  if (registrations_.count({"SYMBOL_TICKER", ExchangeTickerKey(quote.exchange)})) {
    SendPush(TickerListPush("SYMBOL_TICKER", quote));
  }
}

// The name must be in the table and have a builder, as neither is checked here. A price record
// takes a new stamp for every push, so two sessions receiving the same quote each draw their own.
void DataFeedSession::Push(const std::string& name, const Quote& quote) {
  const PushEntry* entry = FindPush(name);
  const std::string stamp = entry->price_record ? context_.price_stamps().Next(quote.symbol) : std::string();
  SendPush(entry->build(PushSource{name, quote, context_.model().prices(), stamp}));
}

void DataFeedSession::SendPush(const AnswerElement& push) {
  // A push answers no message, so its session code comes from the verification instead of from a
  // request.
  Send(ReplyDocument(kPushReply, verification_.code(), "0", push));
}

void DataFeedSession::Reply(const char* type, const IncomingMessage& message, const AnswerElement& answer) {
  // The hold-answers switch holds the answers of the price requests it names too.
  if (std::string_view(type) == kApiReply && context_.faults().held_answer_steps.count(message.step) != 0) {
    // The message and the answer are copied because the caller's are gone by the time the answer
    // is released. Only the pointer of type is copied, so it must be a constant that lives on.
    context_.held_answers().Hold(
        this, [this, type, message, answer] { Send(ReplyDocument(type, message.session, message.reference, answer)); });
    return;
  }
  Send(ReplyDocument(type, message.session, message.reference, answer));
}

void DataFeedSession::Send(const std::string& xml) { SendDocument(output_, peer_, xml); }

}  // namespace testbroker
