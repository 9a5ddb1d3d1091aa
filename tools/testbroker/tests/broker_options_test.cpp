// The command line: every switch reaches its field, and bad input is refused with a reason.
#include <gtest/gtest.h>

#include "testbroker/broker_options.h"

namespace testbroker_test {
namespace {

using testbroker::BrokerOptions;
using testbroker::ParseBrokerOptions;

// All the switches go through one call, so the test also shows that they can stand together. The
// list starts with a switch: the program's name is not part of what the parser takes. A failed
// parse ends the test with the parser's reason, since the fields would then say little.
TEST(BrokerOptionsTest, EverySwitchSetsItsField) {
  BrokerOptions options;
  std::string error;
  ASSERT_TRUE(ParseBrokerOptions({"--trade-port=9001",
                                  "--data-feed-port=0",
                                  "--seed=/tmp/seed.xml",
                                  "--cert=/c.pem",
                                  "--key=/k.pem",
                                  "--price-rate=12.5",
                                  "--random-seed=7",
                                  "--log-level=2",
                                  "--drop-after=1.5",
                                  "--reply-delay-ms=40",
                                  "--reject-logon=9906",
                                  "--malformed-frame-after=3",
                                  "--drop-data-feed-after=0.25",
                                  "--refuse-trade-connections=1",
                                  "--hold-amendments=1",
                                  "--push-rates-on-registration=1",
                                  "--control-file=/tmp/ctl",
                                  "--upgrade-chunk-bytes=100000",
                                  "--upgrade-batch-log=/tmp/batches.log",
                                  "--symbols-fault=failed-transfer",
                                  "--clock-error=1",
                                  "--clock=20240131235959000",
                                  "--state-folder=/tmp/state",
                                  "--log-file=/tmp/broker.log"},
                                 &options, &error))
      << error;
  EXPECT_EQ(9001, options.trade_port);
  // Zero is a valid port here, unlike the 70000 refused below; it asks for an ephemeral port.
  EXPECT_EQ(0, options.data_feed_port);
  EXPECT_EQ("/tmp/seed.xml", options.seed_file);
  EXPECT_EQ("/c.pem", options.certificate_file);
  EXPECT_EQ("/k.pem", options.key_file);
  // 12.5, and the 1.5 and 0.25 below, have exact binary forms, so plain equality is enough for
  // these fractions.
  EXPECT_EQ(12.5, options.price_rate);
  EXPECT_EQ(7u, options.random_seed);
  EXPECT_EQ(2, options.log_level);
  EXPECT_EQ(1.5, options.drop_after_seconds);
  EXPECT_EQ(40, options.reply_delay_ms);
  EXPECT_EQ(9906, options.reject_logon_error);
  EXPECT_EQ(3, options.malformed_frame_after);
  EXPECT_EQ(0.25, options.drop_data_feed_after_seconds);
  // The on/off switches take 1 for true; the refused cases below show that neither "yes" nor "2"
  // will do.
  EXPECT_TRUE(options.refuse_trade_connections);
  EXPECT_TRUE(options.hold_amendments);
  EXPECT_TRUE(options.push_rates_on_registration);
  EXPECT_EQ("/tmp/ctl", options.control_file);
  EXPECT_EQ(100000, options.upgrade_chunk_bytes);
  EXPECT_EQ("/tmp/batches.log", options.upgrade_batch_log);
  EXPECT_EQ(testbroker::SymbolsFault::kFailedTransfer, options.symbols_fault);
  EXPECT_TRUE(options.clock_error);
  // The clock stays text, with the same 17 digits that were given: date, time and milliseconds.
  // The refused clock below has one digit more.
  EXPECT_EQ("20240131235959000", options.clock_text);
  EXPECT_EQ("/tmp/state", options.state_folder);
  EXPECT_EQ("/tmp/broker.log", options.log_file);
}

// The table mixes values out of range (port 70000, a negative rate, a log level of 3), text with a
// tail after the number (12ab), empty names, words outside a switch's set, an unknown switch and
// arguments without the "--name=value" shape. A new switch with a limit of its own belongs here
// with a value just past that limit.
TEST(BrokerOptionsTest, BadArgumentsAreRefusedWithTheirReason) {
  const struct {
    const char* argument;
    const char* reason;
  } kCases[] = {
      {"--trade-port=70000", "bad value for --trade-port"},
      {"--trade-port=12ab", "bad value for --trade-port"},
      {"--price-rate=-1", "bad value for --price-rate"},
      {"--log-level=3", "bad value for --log-level"},
      {"--seed=", "bad value for --seed"},
      {"--state-folder=", "bad value for --state-folder"},
      {"--log-file=", "bad value for --log-file"},
      {"--symbols-fault=short", "bad value for --symbols-fault"},
      {"--clock=202401312359590001", "bad value for --clock"},
      {"--hold-amendments=yes", "bad value for --hold-amendments"},
      {"--refuse-trade-connections=2", "bad value for --refuse-trade-connections"},
      {"--drop-data-feed-after=-0.5", "bad value for --drop-data-feed-after"},
      {"--upgrade-chunk-bytes=0", "bad value for --upgrade-chunk-bytes"},
      {"--colour=blue", "unknown option --colour"},
      {"trade-port=1", "expected --name=value"},
      {"--trade-port", "expected --name=value"},
  };
  for (const auto& input : kCases) {
    SCOPED_TRACE(input.argument);
    // Fresh options for each case, so the check of the default below sees the effect of this one
    // argument and of no earlier case.
    BrokerOptions options;
    std::string error;
    EXPECT_FALSE(ParseBrokerOptions({input.argument}, &options, &error));
    // The reason is searched for within the message, so the parser may add more around it without
    // breaking the test.
    EXPECT_NE(std::string::npos, error.find(input.reason)) << error;
    // This bears most on the two bad port values: neither 70000 nor the 12 at the start of "12ab"
    // may reach the field. For the other cases it shows that the port is left alone.
    EXPECT_EQ(17001, options.trade_port) << "a refused value leaves the default";
  }
  BrokerOptions options;
  std::string usage;
  // Help returns false like a refusal, with the usage text in place of the error, so a caller
  // cannot take false alone to mean a bad argument.
  EXPECT_FALSE(ParseBrokerOptions({"--help"}, &options, &usage));
  EXPECT_EQ(testbroker::BrokerUsage(), usage);
}

}  // namespace
}  // namespace testbroker_test
