/*
 * Brings the clock and a server date-time to the same year-first display form, so that a test can
 * take ShownNow before and after an action and check the text written in between against both.
 */
#include "date_time_texts_for_testing.h"

#include <algorithm>
#include <ctime>

#include "torviapi/format_date_time_by_type.h"
#include "win32/code_page.h"

namespace testbroker_test {

std::string ShownNow() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

std::string Shown(const std::string& text) {
  const std::u16string wide = win32::Utf8ToUtf16(text);
  const CString shown = FormatDateTimeByType(wide.c_str(), kDateTimeFull);
  return win32::Utf16ToUtf8(std::u16string_view(shown.GetString(), static_cast<std::size_t>(shown.GetLength())));
}

::testing::AssertionResult ShowsBetween(const std::string& text, const std::string& before, const std::string& after) {
  const bool digits =
      text.size() == 14 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return ::testing::AssertionFailure() << "\"" << text << "\" is not YYYYMMDDhhmmss";
  const std::string shown = Shown(text);
  // Plain string order is time order here, as the fields run from year to second at fixed width.
  // Both ends are included, so a text written in the same second as `before` passes.
  if (shown < before || shown > after) {
    return ::testing::AssertionFailure() << "\"" << text << "\" shows as " << shown << ", not from " << before << " to "
                                         << after;
  }
  return ::testing::AssertionSuccess() << "\"" << text << "\" shows as " << shown;
}

}  // namespace testbroker_test
