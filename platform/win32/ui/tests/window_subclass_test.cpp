// Subclassing through GWLP_WNDPROC, and the hooks that see messages before windows do.
#include <gmock/gmock.h>

#include <thread>

#include "win32/hook.h"
#include "win32/thread.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

constexpr UINT kProbe = WM_USER + 40;

// Window procedures and hooks are plain function pointers and cannot capture, so they reach the
// running test's locals through globals. Each test must set these before a message can arrive that
// uses them.
std::vector<std::string>* g_subclass_calls = nullptr;
WNDPROC g_original = nullptr;

// Adding 100 to the original's answer makes the result show which procedures ran: 1 + 100 = 101
// when both did, 5 when the message was stopped here, and 1 when the subclass is gone.
LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kProbe) {
    g_subclass_calls->push_back("subclass");
    // A subclass may swallow a message: wParam 1 stops it here.
    if (wparam == 1) return 5;
    return CallWindowProcW(g_original, window, message, wparam, lparam) + 100;
  }
  // Other messages must still reach the original procedure with their answers unchanged, or the
  // window would lose its normal behaviour.
  return CallWindowProcW(g_original, window, message, wparam, lparam);
}

class WindowSubclassTest : public WindowTest {};

TEST_F(WindowSubclassTest, SubclassSeesMessagesBeforeTheOriginalProcedure) {
  std::vector<std::string> calls;
  g_subclass_calls = &calls;
  Handler original = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == kProbe) {
      calls.push_back("original");
      return 1;
    }
    return std::nullopt;
  };
  HWND window = MakeTopLevel(&original);
  // The call returns the procedure it replaces, and Subclass needs that value for every message it
  // passes on, so it is stored before the first message is sent.
  g_original =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass)));
  ASSERT_NE(g_original, nullptr);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)), &Subclass);

  EXPECT_EQ(SendMessageW(window, kProbe, 0, 0), 101);
  EXPECT_THAT(calls, ElementsAre("subclass", "original"));
  calls.clear();
  EXPECT_EQ(SendMessageW(window, kProbe, 1, 0), 5);
  EXPECT_THAT(calls, ElementsAre("subclass"));

  // Posted messages reach the subclass too, through DispatchMessage.
  calls.clear();
  // A posted message has no answer to compare, so the order of the recorded calls is the evidence
  // here.
  PostMessageW(window, kProbe, 0, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(calls, ElementsAre("subclass", "original"));

  // Putting the original back ends the subclassing.
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_original));
  calls.clear();
  EXPECT_EQ(SendMessageW(window, kProbe, 0, 0), 1);
  EXPECT_THAT(calls, ElementsAre("original"));
}

struct HookRecord {
  std::vector<std::pair<UINT, WPARAM>> first;
  std::vector<UINT> second;
};
HookRecord* g_hooks = nullptr;
HHOOK g_first = nullptr;
HHOOK g_second = nullptr;

// For WH_CALLWNDPROC the hook's own wParam is nonzero when the current thread sent the message;
// the message's wParam sits in the CWPSTRUCT. The WM_USER limit keeps system messages out of the
// record.
LRESULT CALLBACK FirstHook(int code, WPARAM wparam, LPARAM lparam) {
  const auto* info = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (info->message >= WM_USER) g_hooks->first.emplace_back(info->message, wparam);
  return CallNextHookEx(g_first, code, wparam, lparam);
}

LRESULT CALLBACK SecondHook(int code, WPARAM wparam, LPARAM lparam) {
  const auto* info = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (info->message >= WM_USER) g_hooks->second.push_back(info->message);
  // Being installed later, this hook runs first, and FirstHook sees a message just because it is
  // passed on here.
  return CallNextHookEx(g_second, code, wparam, lparam);
}

TEST_F(WindowSubclassTest, CallWndProcHookSeesSentMessagesOnly) {
  HookRecord record;
  g_hooks = &record;
  HWND window = MakeTopLevel();
  g_first = SetWindowsHookExW(WH_CALLWNDPROC, &FirstHook, nullptr, GetCurrentThreadId());
  ASSERT_NE(g_first, nullptr);
  // Installed later, called first.
  g_second = SetWindowsHookExW(WH_CALLWNDPROC, &SecondHook, nullptr, 0);

  SendMessageW(window, WM_USER + 1, 0, 0);
  // This message goes to the window through DispatchMessage, which does not call WH_CALLWNDPROC
  // hooks, so it must be absent from both records.
  PostMessageW(window, WM_USER + 2, 0, 0);
  win32::PumpUntilIdleForTesting();
  std::thread sender([window] { SendMessageW(window, WM_USER + 3, 0, 0); });
  // A sent message is handled inside PeekMessage (GetMessage would go on waiting for a
  // posted one).
  MSG msg;
  // The sender stays blocked until this thread handles its message, so joining before this loop
  // would hang. Waiting on `first` is enough, since SecondHook records before it passes the
  // message on.
  while (record.first.size() < 2) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_SENDMESSAGE);
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
  }
  sender.join();

  // The same hook shows both origins: 1 for the message this thread sent to itself, 0 for the one
  // from `sender`.
  EXPECT_THAT(record.first,
              ElementsAre(std::pair(UINT{WM_USER + 1}, WPARAM{1}), std::pair(UINT{WM_USER + 3}, WPARAM{0})));
  EXPECT_THAT(record.second, ElementsAre(WM_USER + 1, WM_USER + 3));

  ASSERT_TRUE(UnhookWindowsHookEx(g_second));
  ASSERT_TRUE(UnhookWindowsHookEx(g_first));
  // A hook handle is spent once removed, so a second removal fails.
  EXPECT_FALSE(UnhookWindowsHookEx(g_first));
  SendMessageW(window, WM_USER + 4, 0, 0);
  EXPECT_EQ(record.first.size(), 2u);
}

TEST_F(WindowSubclassTest, HookOfAnotherThreadDoesNotSeeOurMessages) {
  HookRecord record;
  g_hooks = &record;
  HWND window = MakeTopLevel();
  // The id plus one is never this thread's, so a hook bound to it must stay silent for messages
  // sent here.
  g_first = SetWindowsHookExW(WH_CALLWNDPROC, &FirstHook, nullptr, GetCurrentThreadId() + 1);
  SendMessageW(window, WM_USER + 1, 0, 0);
  EXPECT_TRUE(record.first.empty());
  UnhookWindowsHookEx(g_first);
  EXPECT_EQ(SetWindowsHookExW(2, &FirstHook, nullptr, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HOOK_FILTER));
}

// A nonzero answer to HCBT_CREATEWND makes CreateWindowExW return null. The name may be null, so
// it is tested before a string is built from it.
LRESULT CALLBACK RefuseCreation(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lparam);
    if (create->lpcs->lpszName && std::u16string(create->lpcs->lpszName) == u"refused") return 1;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST_F(WindowSubclassTest, CbtHookSeesAndMayRefuseNewWindows) {
  HHOOK hook = SetWindowsHookExW(WH_CBT, &RefuseCreation, nullptr, GetCurrentThreadId());
  EXPECT_EQ(CreateWindowExW(0, TestClass(), u"refused", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_NE(CreateWindowExW(0, TestClass(), u"welcome", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  UnhookWindowsHookEx(hook);
}

}  // namespace
}  // namespace win32_test
