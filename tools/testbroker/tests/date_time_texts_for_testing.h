// The broker's date-times as the terminal reads them: through the one display form of the
// servers' date-time texts, fourteen digits YYYYMMDDhhmmss, against the real clock around the
// moment they were written.

#ifndef TOOLS_TESTBROKER_TESTS_DATE_TIME_TEXTS_FOR_TESTING_H_
#define TOOLS_TESTBROKER_TESTS_DATE_TIME_TEXTS_FOR_TESTING_H_

#include <gtest/gtest.h>

#include <string>

namespace testbroker_test {

// The real clock now, local time, as the display form writes it: "YYYY-MM-DD hh:mm:ss".
std::string ShownNow();
// `text` in the display form (FormatDateTimeByType, year to second).
std::string Shown(const std::string& text);
// Whether `text` is the digit form, and shows a moment from `before` to `after` (both
// ShownNow texts, which order as the moments do).
::testing::AssertionResult ShowsBetween(const std::string& text, const std::string& before, const std::string& after);

}  // namespace testbroker_test

#endif  // TOOLS_TESTBROKER_TESTS_DATE_TIME_TEXTS_FOR_TESTING_H_
