// Type-ahead: the letters typed into a list or tree, gathered into the text its items are
// searched for. Typing within kTypeAheadMs of the last letter extends the text; the same
// letter again and again steps through the items that begin with it. Follows the clock of
// base::TimeTicks. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_TYPE_AHEAD_H_
#define PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_TYPE_AHEAD_H_

#include <string>

#include "base/time.h"

namespace win32::internal {

constexpr int kTypeAheadMs = 1000;

class TypeAhead {
 public:
  struct Search {
    // The prefix to look for, without regard to case.
    std::u16string text;
    // True: begin after the current item (a first or repeated letter); false: at it.
    bool after_current;
  };
  Search Add(char16_t ch);

 private:
  std::u16string typed_;
  base::TimeTicks last_;
};

// Whether `text` begins with `prefix`, without regard to case.
bool StartsWithNoCase(const std::u16string& text, const std::u16string& prefix);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_TYPE_AHEAD_H_
