/*
 * Runs a broker in the test's process and hands out clients connected to it, the one connected
 * last serving as the delegate's trade API. LogOn registers the device, starts the broker and
 * connects, in that order, and ConnectFeed needs a trade client whose session code has arrived.
 * The free functions turn a reply, or a broker's refusal to start, into short text that a test
 * compares in one line.
 */
#include "broker_fixture_for_testing.h"

#include <stdexcept>

#include "testbroker/broker_server.h"

namespace testbroker_test {

BrokerTest::BrokerTest() { delegate_.set_broadcast_manager(&broadcast_); }

// The client a derived fixture holds is destroyed before this body runs, so the API pointer that
// Connect gave the delegate is cleared here, once the broker has stopped.
BrokerTest::~BrokerTest() {
  broker_.Stop();
  delegate_.set_api_objects(nullptr, nullptr, nullptr);
}

std::unique_ptr<TradeClientForTesting> BrokerTest::Connect(const std::string& login, const std::string& password) {
  std::unique_ptr<TradeClientForTesting> client = broker_.Connect(login, password);
  // A second Connect replaces the first client here; the caller owns the client, and the delegate
  // is only given its API.
  delegate_.set_api_objects(client->api(), nullptr, nullptr);
  return client;
}

std::unique_ptr<TradeClientForTesting> BrokerTest::LogOn(const std::string& login, const std::string& password,
                                                         const std::string& account,
                                                         testbroker::BrokerOptions options) {
  broker_.RegisterDevice(login);
  StartBroker(options);
  std::unique_ptr<TradeClientForTesting> client = Connect(login, password);
  if (!client->LogOn(account)) return nullptr;
  return client;
}

std::unique_ptr<DataFeedClientForTesting> BrokerTest::ConnectFeed(TradeClientForTesting& trader, std::size_t* cursor) {
  std::string session_code;
  if (!trader.WaitForSessionCode(&session_code)) return nullptr;
  auto feed = std::make_unique<DataFeedClientForTesting>(data_feed_port(), session_code);
  if (!feed->WaitFor(FeedEvent::kConnect, nullptr, cursor)) return nullptr;
  return feed;
}

ReplyView ReplyTo(TradeClientForTesting& client, long reference) {
  ReplyView reply;
  EXPECT_TRUE(client.WaitForReply(reference, &reply));
  return reply;
}

std::string ListedValues(const ReplyView& reply, const char* column) {
  // Told apart from an empty list, which gives an empty string: a refused account reads "error
  // 8003".
  if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
  std::string values;
  for (const auto& row : reply.answer.children()) values += (values.empty() ? "" : " ") + row.Get(column);
  return values;
}

testbroker::BrokerOptions OwnServerOptions(testbroker::BrokerOptions options) {
  options.trade_port = 0;
  options.data_feed_port = 0;
  options.market_data_port = 0;
  options.download_port = 0;
  options.certificate_file = testsupport::BrokerCertificatesForTesting().chain;
  options.key_file = testsupport::BrokerCertificatesForTesting().key;
  return options;
}

std::string RefusedStart(const testbroker::SeedData& seed, const testbroker::BrokerOptions& options) {
  try {
    testbroker::BrokerServer server(seed, OwnServerOptions(options));
  } catch (const std::runtime_error& failure) {
    // The server is made inside the try block, so one that does start is destroyed again before
    // the failure is added. An exception that is not a std::runtime_error passes through to the
    // test.
    return failure.what();
  }
  ADD_FAILURE() << "the broker was made";
  return std::string();
}

std::string ResultOrError(const ReplyView& reply) {
  return reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo") : "result " + reply.answer.Get("Result");
}

}  // namespace testbroker_test
