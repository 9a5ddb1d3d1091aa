// The firing test of an alert against one pushed price.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "alert_test_support.h"
#include "price_alarm/alert_trigger.h"

namespace price_alarm_testing {
namespace {

// One alert, one pushed symbol and price, and whether the alert should fire on them.
struct TriggerCase {
  const char* name;
  CToolAlertData record;
  std::string symbol;
  double price;
  bool fires;
};

// Both bounds are inclusive: with a high of 10 and a low of 5, prices 10 and 5 fire and 7 does
// not. A bound of 0 is not set. A price of 0 is under a low of 5 and still must not fire, and
// DBL_MAX stands for a missing value. An alert with neither bound fires at 0.01.
std::vector<TriggerCase> TriggerCases() {
  return {
      {"HighReached", Alert("HSIZ6", 10, 0), "HSIZ6", 10, true},
      {"HighPassed", Alert("HSIZ6", 10, 0), "HSIZ6", 11, true},
      {"BelowHigh", Alert("HSIZ6", 10, 0), "HSIZ6", 9.99, false},
      {"LowReached", Alert("HSIZ6", 0, 5), "HSIZ6", 5, true},
      {"AboveLow", Alert("HSIZ6", 0, 5), "HSIZ6", 5.01, false},
      {"ZeroNeverFires", Alert("HSIZ6", 0, 5), "HSIZ6", 0, false},
      {"MissingValueNeverFires", Alert("HSIZ6", 0, 5), "HSIZ6", DBL_MAX, false},
      {"BothSetInside", Alert("HSIZ6", 10, 5), "HSIZ6", 7, false},
      {"BothSetAtLow", Alert("HSIZ6", 10, 5), "HSIZ6", 5, true},
      {"BothSetAtHigh", Alert("HSIZ6", 10, 5), "HSIZ6", 10, true},
      {"NeitherSetAnyValue", Alert("HSIZ6", 0, 0), "HSIZ6", 0.01, true},
      {"NeitherSetZero", Alert("HSIZ6", 0, 0), "HSIZ6", 0, false},
      {"Stopped", Alert("HSIZ6", 10, 0, 0, 0), "HSIZ6", 12, false},
      {"Done", Alert("HSIZ6", 10, 0, 0, 2), "HSIZ6", 12, false},
      {"OtherSymbol", Alert("HSIZ6", 10, 0), "MHIZ6", 12, false},
      {"LongerSymbolUntouched", Alert("HSIZ6X", 10, 0), "HSIZ6", 12, false},
      {"EmptySymbol", Alert("", 10, 0), "", 12, false},
  };
}

// Each table entry becomes a test of its own, so one failing case does not hide the others.
class AlertTriggerTest : public testing::TestWithParam<TriggerCase> {};

TEST_P(AlertTriggerTest, Fires) {
  const TriggerCase& c = GetParam();
  EXPECT_EQ(IsAlertTriggered(c.record, c.symbol, c.price), c.fires);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AlertTriggerTest, testing::ValuesIn(TriggerCases()),
                         [](const testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace price_alarm_testing
