// A parent window for the control tests that records what its controls tell it.

#ifndef PLATFORM_WIN32_UI_TESTS_CONTROL_TEST_SUPPORT_H_
#define PLATFORM_WIN32_UI_TESTS_CONTROL_TEST_SUPPORT_H_

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "win32/message.h"
#include "window_test_support.h"

namespace win32_test {

struct CommandSeen {
  int id;
  int code;
  HWND from;
};

class ControlTest : public WindowTest {
 protected:
  void SetUp() override;

  // A visible child control of the parent.
  HWND Make(LPCWSTR window_class, LPCWSTR text, DWORD style, RECT rect, int id, DWORD ex_style = 0);
  void Pump();

  // The WM_COMMAND notification codes from control `id`, in order.
  std::vector<int> CodesFrom(int id) const;
  // The WM_NOTIFY codes from control `id`, in order.
  std::vector<UINT> NotifiesFrom(int id) const;
  std::u16string TextOf(HWND window) const;

  HWND parent_ = nullptr;
  std::vector<CommandSeen> commands_;
  std::vector<std::pair<int, UINT>> notifies_;
  // Answers WM_NOTIFY when set (after it was recorded).
  std::function<std::optional<LRESULT>(NMHDR*)> on_notify_;
  // Answers the parent's other messages when set.
  Handler on_message_;

 private:
  Handler parent_handler_;
};

}  // namespace win32_test

#endif  // PLATFORM_WIN32_UI_TESTS_CONTROL_TEST_SUPPORT_H_
