/*
 * Signs its own session on, opens a data feed with that session's code and reads quotes to tell
 * whether a step moved a symbol. The constructor leaves feed_ null if any stage fails, and BidAsk
 * then answers none. StepAndWait compares the quotes around the step to choose between a short
 * pump and a timed wait.
 */
#include "market_step_for_testing.h"

#include <cstring>

#include "testbroker/broker_server.h"
#include "testsupport/pump_for_testing.h"
#include "torviapi/df_records.h"
#include "torviapi/df_requests.h"
#include "win32/message_queue.h"

namespace torvi_test {

MarketStepForTesting::MarketStepForTesting(testsupport::BrokerForTesting& broker, const std::string& login,
                                           const std::string& password, const std::string& account)
    : broker_(broker), trade_(broker.Connect(login, password)) {
  std::string session_code;
  if (!trade_->LogOn(account) || !trade_->WaitForSessionCode(&session_code)) return;
  auto feed = std::make_unique<testsupport::DataFeedClientForTesting>(broker.data_feed_port(), session_code);
  if (feed->WaitFor(testsupport::FeedEvent::kConnect)) feed_ = std::move(feed);
}

MarketStepForTesting::~MarketStepForTesting() {
  // The feed goes before the trade session whose code opened it.
  feed_.reset();
  trade_.reset();
}

bool MarketStepForTesting::StepAndWait(const std::string& symbol, const std::function<bool()>& moved,
                                       std::chrono::milliseconds limit) {
  const auto before = BidAsk(symbol);
  broker_.server().StepPrices();
  const auto after = BidAsk(symbol);
  // Only two equal quotes prove that nothing moved. If either is missing, the full wait is taken,
  // so a move is not overlooked.
  if (before && after && *before == *after) {
    win32::PumpUntilIdleForTesting();
  } else {
    testsupport::PumpUntil(moved, limit);
  }
  return moved();
}

std::optional<std::pair<double, double>> MarketStepForTesting::BidAsk(const std::string& symbol) {
  if (!feed_) return std::nullopt;
  tagCLIENT_SYMBOL_QUERYPRICE query;
  std::strncpy(query.Symbol, symbol.c_str(), sizeof(query.Symbol) - 1);
  query.QueryType = 0;
  testsupport::FeedEvent reply;
  if (!feed_->WaitForReply(feed_->api()->Req_client_symbol_queryprice(&query), &reply)) return std::nullopt;
  const auto quote = std::dynamic_pointer_cast<tagCLIENT_SYMBOL_QUERYPRICE_RSP>(reply.reply);
  if (!quote) return std::nullopt;
  return std::make_pair(quote->BidPremium, quote->AskPremium);
}

}  // namespace torvi_test
