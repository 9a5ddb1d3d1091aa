/*
 * Hosts the controls under test in one parent window and records the commands and notifications
 * they send it. The handler installed by SetUp records first and then offers the message to the
 * test's own optional handlers. Tests create controls with Make, drive them, pump, and then read
 * the records filtered by control id. Records pile up until the test clears them.
 */
#include "control_test_support.h"

namespace win32_test {

void ControlTest::SetUp() {
  parent_handler_ = [this](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    // Menu and accelerator commands carry a zero lparam and are left out.
    if (message == WM_COMMAND && lparam) {
      commands_.push_back({LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam)});
    }
    if (message == WM_NOTIFY) {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      notifies_.emplace_back(static_cast<int>(header->idFrom), header->code);
      if (on_notify_) {
        // An empty answer lets the message go on to on_message_.
        if (auto answer = on_notify_(header)) return answer;
      }
    }
    if (on_message_) return on_message_(window, message, wparam, lparam);
    return std::nullopt;
  };
  parent_ = MakeTopLevel(&parent_handler_, {100, 100, 700, 600}, WS_POPUP | WS_CAPTION | WS_VISIBLE);
  Pump();
}

HWND ControlTest::Make(LPCWSTR window_class, LPCWSTR text, DWORD style, RECT rect, int id, DWORD ex_style) {
  HWND control = CreateWindowExW(ex_style, window_class, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top, parent_,
                                 reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr, nullptr);
  EXPECT_NE(control, nullptr);
  Pump();
  return control;
}

void ControlTest::Pump() { win32::PumpUntilIdleForTesting(); }

std::vector<int> ControlTest::CodesFrom(int id) const {
  std::vector<int> codes;
  for (const CommandSeen& seen : commands_) {
    if (seen.id == id) codes.push_back(seen.code);
  }
  return codes;
}

std::vector<UINT> ControlTest::NotifiesFrom(int id) const {
  std::vector<UINT> codes;
  for (const auto& [from, code] : notifies_) {
    if (from == id) codes.push_back(code);
  }
  return codes;
}

std::u16string ControlTest::TextOf(HWND window) const {
  // Text beyond 511 characters is cut.
  WCHAR buffer[512] = {};
  GetWindowTextW(window, buffer, 512);
  return buffer;
}

}  // namespace win32_test
