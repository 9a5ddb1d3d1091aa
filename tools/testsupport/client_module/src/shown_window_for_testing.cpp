/*
 * Finds a visible top-level window of the calling thread by its exact caption, or returns null.
 */
#include "testsupport/shown_window_for_testing.h"

#include <string>

#include "win32/thread.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace testsupport {

HWND ShownWindowCaptioned(const char16_t* caption) {
  struct Search {
    const char16_t* caption;
    HWND found;
  } search{caption, nullptr};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM context) -> BOOL {
        auto* wanted = reinterpret_cast<Search*>(context);
        WCHAR text[64] = {};
        ::GetWindowTextW(window, text, 64);
        if (::IsWindowVisible(window) && std::u16string(text) == wanted->caption) wanted->found = window;
        // The search goes on after a match, so with several matching windows the last one
        // enumerated is returned.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace testsupport
