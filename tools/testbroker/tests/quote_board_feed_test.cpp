// What a quote tab needs of the broker: index prices by the underlying push, exchange states
// by dotted code (changed on command), the quote request on the trade port, and the seed's
// exchange codes, auction flag and ticks a point.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/symbol_terms.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/df_push_records.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/order_entry_requests.h"

namespace testbroker_test {
namespace {

// The data feed connects on behalf of a trader's session, so the trader logs on first. Feed tests
// register and then wait for pushes; the quote request goes over the trade connection instead.
class QuoteBoardFeedTest : public BrokerTest {
 protected:
  void SetUp() override {
    trader_ = LogOnTrader();
    ASSERT_TRUE(trader_);
    feed_ = ConnectFeed(*trader_, nullptr);
    ASSERT_TRUE(feed_);
  }

  ReplyView QuoteRequest(const char* symbol, int qty) {
    ClientSymbolQuoteRequestField request;
    // At most size - 1 characters are copied, so the last byte of each field is never written
    // here.
    std::strncpy(request.RequestBy, kTrader, sizeof(request.RequestBy) - 1);
    std::strncpy(request.Symbol, symbol, sizeof(request.Symbol) - 1);
    std::strncpy(request.Exchange, "HKF", sizeof(request.Exchange) - 1);
    request.Qty = qty;
    ReplyView reply;
    // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a value.
    // Without an answer the test goes on with an empty reply.
    EXPECT_TRUE(trader_->WaitForReply(trader_->api()->Req_client_symbol_quoterequest(&request), &reply));
    return reply;
  }

  // Members are destroyed in reverse order, so the feed goes before the trader session it was
  // connected with.
  std::unique_ptr<TradeClientForTesting> trader_;
  std::unique_ptr<DataFeedClientForTesting> feed_;
};

TEST_F(QuoteBoardFeedTest, AnIndexCodeIsAnsweredWithItsUnderlyingPrice) {
  const char* codes[] = {"HSI", "HHI"};
  feed_->api()->register_symbol_priceinfo_underlying(1, codes, 2);
  // The cursor remembers how far the events have been read. Without it the second wait would find
  // the HSI push again instead of the one for HHI.
  std::size_t cursor = 0;
  FeedEvent event;
  ASSERT_TRUE(feed_->WaitForPush(BT_SYMBOL_PRICEINFO_UNDERLYING, &event, &cursor));
  // The cast is not checked at run time. It is valid because the wait above accepts only this
  // broadcast type, so the type ID and the record must be changed together.
  auto index = std::static_pointer_cast<tagSYMBOL_PRICEINFO_UNDERLYING_RSP>(event.push);
  EXPECT_STREQ("HSI", index->BroadcastSymbol);
  EXPECT_EQ(17250, Value(index->LastPrice));
  EXPECT_EQ(17250, Value(index->HighPrice));
  EXPECT_NE('\0', index->TimeStamp[0]) << "a price record carries its stamp";
  ASSERT_TRUE(feed_->WaitForPush(BT_SYMBOL_PRICEINFO_UNDERLYING, &event, &cursor));
  EXPECT_STREQ("HHI", std::static_pointer_cast<tagSYMBOL_PRICEINFO_UNDERLYING_RSP>(event.push)->BroadcastSymbol);
}

// Registering brings one push with the state of every exchange in the seed. A command brings a
// push with just the one that changed, so the count drops to 1.
TEST_F(QuoteBoardFeedTest, ExchangeStatesComeOnRegistrationAndFollowTheCommand) {
  feed_->api()->register_symbol_exchangestatus(1);
  std::size_t cursor = 0;
  FeedEvent event;
  ASSERT_TRUE(feed_->WaitForPush(BT_SYMBOL_EXCHANGESTATUS, &event, &cursor));
  auto states = std::static_pointer_cast<tagSYMBOL_EXCHANGESTATUS_RSP>(event.push);
  // An ASSERT, because the lines below index the items.
  ASSERT_EQ(static_cast<int>(seed().exchange_states.size()), Value(states->Count));
  EXPECT_STREQ("1", states->Items[0].ATSCode);
  EXPECT_EQ(3, Value(states->Items[0].StateNumber));
  EXPECT_STREQ("1.4", states->Items[2].ATSCode);

  EXPECT_EQ("exchange-status: 1.1 is in state 6", server().RunControlLine("exchange-status 1.1 6"));
  ASSERT_TRUE(feed_->WaitForPush(BT_SYMBOL_EXCHANGESTATUS, &event, &cursor));
  states = std::static_pointer_cast<tagSYMBOL_EXCHANGESTATUS_RSP>(event.push);
  ASSERT_EQ(1, Value(states->Count));
  EXPECT_STREQ("1.1", states->Items[0].ATSCode);
  EXPECT_EQ(6, Value(states->Items[0].StateNumber));

  // In turn: no arguments, a code with a letter, no state, a negative state, and a word too many.
  // Only the start of the message is compared, so its remaining text may change freely.
  for (const char* line : {"exchange-status", "exchange-status 1.x 3", "exchange-status 1.1", "exchange-status 1.1 -2",
                           "exchange-status 1.1 3 more"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(0u, server().RunControlLine(line).rfind("error: exchange-status: expected a dotted", 0));
  }
}

TEST_F(QuoteBoardFeedTest, AQuoteRequestIsAcknowledgedAndAnUnknownSymbolRefused) {
  const ReplyView known = QuoteRequest("HSIF4", 5);
  EXPECT_EQ("ANSWER", known.answer.tag()) << known.xml;
  EXPECT_EQ("1", known.answer.Get("Result"));
  const ReplyView unknown = QuoteRequest("NO-SUCH-SYMBOL", 5);
  EXPECT_EQ("ERROR", unknown.answer.tag());
  // A refusal still names the step it answers, so the terminal can match it to the request.
  EXPECT_EQ("CLIENT_SYMBOL_QUOTEREQUEST", unknown.api());
  EXPECT_EQ("8101", unknown.answer.Get("ErrNo"));
}

TEST(QuoteBoardSeedTest, SymbolsCarryDottedCodesTheAuctionFlagAndTheirTicksAPoint) {
  testbroker::SeedData seed;
  std::string error;
  ASSERT_TRUE(testbroker::LoadSeedFile(testbroker::DefaultSeedFile(), &seed, &error)) << error;
  // Ticks a point is the number of price steps in one point: 4 means steps of 0.25, 32 steps of
  // 1/32, 20 steps of 0.05 and 100 steps of 0.01. MHIJ4 is the one case with the auction flag set.
  const struct {
    const char* symbol;
    const char* ats_code;
    char auction_flag;
    int ticks_per_point;
  } kCases[] = {
      {"HSIF4", "1.1.1", '0', 1},          {"HSIG4", "1.1.2", '0', 1},      {"HSIF4-G4", "1.1.6", '0', 1},
      {"MHIJ4", "1.3.4", '1', 1},          {"TCH300C4", "1.5.1", '0', 100}, {"CME\\NQ\\2403", "2.1.1", '0', 4},
      {"CBX\\FB\\2403", "2.3.1", '0', 32}, {"00700", "2.2.5", '0', 20},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.symbol);
    const testbroker::SeedSymbol* symbol = seed.FindSymbol(expected.symbol);
    ASSERT_NE(nullptr, symbol);
    const testbroker::SymbolTerms terms = testbroker::TermsOf(seed, *symbol);
    EXPECT_EQ(expected.ats_code, terms.ats_code);
    // The auction flag is the character at index 13, the fourteenth of the status flags.
    EXPECT_EQ(expected.auction_flag, terms.status_flag[13]);
    EXPECT_EQ(expected.ticks_per_point, terms.ticks_per_point);
  }
}

}  // namespace
}  // namespace testbroker_test
