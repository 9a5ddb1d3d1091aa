/*
 * Gathers typed characters by the time between them and compares item texts with the result.
 */
#include "type_ahead.h"

#include <algorithm>

#include "win32/tchar.h"

namespace win32::internal {

TypeAhead::Search TypeAhead::Add(char16_t ch) {
  const base::TimeTicks now = base::TimeTicks::Now();
  // A gap of exactly 1000 ms already starts a new text.
  if (last_.is_null() || (now - last_).InMilliseconds() >= kTypeAheadMs) typed_.clear();
  last_ = now;
  typed_ += ch;
  // "a" then "a" searches for "a" after the current item; "a" then "b" searches for "ab" from the
  // current item on.
  const bool repeated = std::all_of(typed_.begin(), typed_.end(), [&](char16_t c) { return c == typed_[0]; });
  if (repeated) return {typed_.substr(0, 1), true};
  return {typed_, false};
}

bool StartsWithNoCase(const std::u16string& text, const std::u16string& prefix) {
  return text.size() >= prefix.size() && _wcsnicmp(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

}  // namespace win32::internal
