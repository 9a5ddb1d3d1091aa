// The switches of the market-data port, the upgrade signing key and the fault choices.
#include <gtest/gtest.h>

#include "testbroker/broker_options.h"

namespace testbroker_test {
namespace {

using testbroker::BrokerOptions;
using testbroker::ParseBrokerOptions;

TEST(MarketDataOptionsTest, ThePortTheKeyAndEachFaultChoiceReachTheirFields) {
  BrokerOptions options;
  std::string error;
  // The default is checked before the first parse overwrites it.
  EXPECT_EQ(17003, options.market_data_port);
  ASSERT_TRUE(ParseBrokerOptions(
      {"--market-data-port=0", "--upgrade-signing-key=/keys/sign.pem", "--kline-fault=partial-bar",
       "--report-fault=parent-in-name", "--upgrade-fault=interleaved-chunks", "--upgrade-drop-after-bytes=70000"},
      &options, &error))
      << error;
  // Port 0 is a legal value here, while 65536 below, one past the largest port, is refused.
  EXPECT_EQ(0, options.market_data_port);
  EXPECT_EQ("/keys/sign.pem", options.upgrade_signing_key);
  EXPECT_EQ(testbroker::KLineFault::kPartialBar, options.kline_fault);
  EXPECT_EQ(testbroker::ReportFault::kParentInName, options.report_fault);
  EXPECT_EQ(testbroker::UpgradeFault::kInterleavedChunks, options.upgrade_fault);
  EXPECT_EQ(70000, options.upgrade_drop_after_bytes);

  // Parses into the same options again, so an explicit "none" has to clear the partial-bar and
  // interleaved-chunks choices left by the first call. Starting from fresh options would pass even
  // if "none" were ignored.
  ASSERT_TRUE(ParseBrokerOptions({"--kline-fault=none", "--upgrade-fault=none"}, &options, &error));
  EXPECT_EQ(testbroker::KLineFault::kNone, options.kline_fault);
  EXPECT_EQ(testbroker::UpgradeFault::kNone, options.upgrade_fault);

  // One bad value for each way to fail: an unlisted name, an empty one, one with capitals, a
  // negative count and a port out of range.
  for (const char* bad : {"--kline-fault=ktype-9", "--report-fault=", "--upgrade-fault=Bad-Names",
                          "--upgrade-drop-after-bytes=-1", "--market-data-port=65536"}) {
    SCOPED_TRACE(bad);
    // Fresh options for each value, so a field set by one failed parse cannot show up in the next.
    BrokerOptions untouched;
    EXPECT_FALSE(ParseBrokerOptions({bad}, &untouched, &error));
    EXPECT_NE(std::string::npos, error.find("bad value for")) << error;
    EXPECT_EQ(testbroker::UpgradeFault::kNone, untouched.upgrade_fault);
  }
}

}  // namespace
}  // namespace testbroker_test
