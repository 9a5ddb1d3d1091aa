// What the kits' window tests share: a shown top-level window to put the controls under
// test in, which records the notifications its children send, and a fixture that destroys
// every window of the thread and clears focus, capture and the queue after each test.

#ifndef PLATFORM_KITS_TESTING_INCLUDE_KIT_TESTING_UI_TEST_HOST_H_
#define PLATFORM_KITS_TESTING_INCLUDE_KIT_TESTING_UI_TEST_HOST_H_

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "mfc/afxwin.h"
#include "win32/code_page.h"
#include "win32/system_metrics.h"

// Failures show texts as texts.
inline void PrintTo(const CString& text, std::ostream* out) {
  *out << '"' << win32::Utf16ToUtf8(text.GetString()) << '"';
}

namespace kit_testing {

// A WM_COMMAND or WM_NOTIFY that reached the host.
struct Notice {
  UINT id;
  UINT code;
};

class TestHost : public CWnd {
 public:
  // A shown pop-up of `size` at the screen's top left, filled with `background`.
  BOOL CreateHost(CSize size);

  COLORREF background = GetSysColor(COLOR_BTNFACE);
  std::vector<Notice> commands;
  std::vector<Notice> notifications;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class UiTest : public testing::Test {
 protected:
  void TearDown() override;
};

}  // namespace kit_testing

#endif  // PLATFORM_KITS_TESTING_INCLUDE_KIT_TESTING_UI_TEST_HOST_H_
