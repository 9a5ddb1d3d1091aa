// What the tests of the balance, position and depth models share: the display texts as
// narrow strings, and the push records and providers of the test support.

#ifndef TORVI_COMMON_API_TESTS_MODEL_TEST_SUPPORT_H_
#define TORVI_COMMON_API_TESTS_MODEL_TEST_SUPPORT_H_

#include <string>

#include "mfc/c_string.h"
#include "testsupport/position_records_for_testing.h"

using testsupport::BidAsk;
using testsupport::DefaultDetailsForTesting;
using testsupport::HeldSymbol;
using testsupport::MarginPositionPush;
using testsupport::PutText;

// The models' texts are ASCII.
inline std::string Narrow(const CStringW& text) {
  return std::string(text.GetString(), text.GetString() + text.GetLength());
}

#endif  // TORVI_COMMON_API_TESTS_MODEL_TEST_SUPPORT_H_
