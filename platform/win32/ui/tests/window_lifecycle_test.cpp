// Creation and destruction of windows, classes, the window longs and the tree.
#include <gmock/gmock.h>

#include <thread>

#include "win32/thread.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using testing::ElementsAre;
using win32::MessageSpyForTesting;

// Tests how windows are created, destroyed, named, classed, linked into a tree and tied to their
// thread, through the public window calls. Most tests build a small tree with the fixture's
// helpers, act on it, then compare either the recorded messages or what the query functions
// report. Messages are seen in two ways: a spy, made only once the setup is done so that setup
// traffic stays out, or a handler given to one window that notes or answers what it receives.
// Handlers capture locals by reference, so those locals must exist before the window does.
class WindowLifecycleTest : public WindowTest {};

// The filter for the creation test. The exact sequence checks hold only because unlisted messages
// are dropped. WM_DESTROY and WM_NCDESTROY are listed although none is expected, so an unwanted
// teardown during creation would show up as an extra element.
const std::vector<UINT> kLifecycle = {WM_GETMINMAXINFO, WM_NCCREATE,   WM_NCCALCSIZE,   WM_CREATE,  WM_SIZE,
                                      WM_MOVE,          WM_SHOWWINDOW, WM_PARENTNOTIFY, WM_DESTROY, WM_NCDESTROY};

TEST_F(WindowLifecycleTest, CreationSendsItsMessagesInOrder) {
  HWND parent = MakeTopLevel(nullptr, {0, 0, 300, 200}, WS_OVERLAPPEDWINDOW);
  MessageSpyForTesting spy;
  spy.KeepOnly(kLifecycle);
  HWND child = MakeChild(parent, 7, {10, 10, 60, 40});
  ASSERT_NE(child, nullptr);
  EXPECT_THAT(spy.ids(child), ElementsAre(WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW))
      << spy.Trace();
  const auto all = spy.messages();
  ASSERT_FALSE(all.empty());
  // The parent hears of the child after the child's own WM_MOVE, before it is shown.
  EXPECT_EQ(all[5].hwnd, parent);
  // Entries 0 to 4 are the child's WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE, so
  // the parent's notification is entry 5 and the child's WM_SHOWWINDOW follows it.
  EXPECT_EQ(all[5].message, WM_PARENTNOTIFY);
  EXPECT_EQ(LOWORD(all[5].wParam), WM_CREATE);
  // For WM_CREATE the high word carries the child's control id, here the 7 given to MakeChild.
  EXPECT_EQ(HIWORD(all[5].wParam), 7);

  spy.Clear();
  HWND top = MakeTopLevel();
  // Unlike the child above, a top-level window is asked for its size limits first, even before
  // WM_NCCREATE.
  EXPECT_THAT(spy.ids(top),
              ElementsAre(WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW))
      << spy.Trace();
}

TEST_F(WindowLifecycleTest, DestructionGoesParentFirstThenChildrenFirst) {
  HWND parent = MakeTopLevel();
  HWND child = MakeChild(parent, 1, {0, 0, 50, 50});
  HWND grandchild = MakeChild(child, 2, {0, 0, 10, 10});
  // WS_POPUP without WS_CHILD makes the parent argument an owner: this window is not in the
  // parent's child list, yet it must go when its owner goes.
  HWND owned = MakeWindow(TestClass(), WS_POPUP | WS_VISIBLE, 0, {0, 0, 20, 20}, parent, 0, nullptr);
  ASSERT_EQ(GetWindow(owned, GW_OWNER), parent);
  MessageSpyForTesting spy;
  spy.KeepOnly({WM_DESTROY, WM_NCDESTROY});
  ASSERT_TRUE(DestroyWindow(parent));
  const auto messages = spy.messages();
  std::vector<std::pair<HWND, UINT>> seen;
  for (const auto& m : messages) seen.emplace_back(m.hwnd, m.message);
  // The owned popup is completely gone before its owner hears anything. Then WM_DESTROY runs down
  // the tree, so a parent can still reach its living children, and WM_NCDESTROY runs back up, so
  // no window is freed before its descendants.
  EXPECT_THAT(seen, ElementsAre(std::pair(owned, UINT{WM_DESTROY}), std::pair(owned, UINT{WM_NCDESTROY}),
                                std::pair(parent, UINT{WM_DESTROY}), std::pair(child, UINT{WM_DESTROY}),
                                std::pair(grandchild, UINT{WM_DESTROY}), std::pair(grandchild, UINT{WM_NCDESTROY}),
                                std::pair(child, UINT{WM_NCDESTROY}), std::pair(parent, UINT{WM_NCDESTROY})))
      << spy.Trace();
}

// A child that its parent's WM_DESTROY moves up to the grandparent, whose own WM_DESTROY
// has gone by (a tab control handing its pages back), still hears WM_DESTROY, and its
// child too, before any of them is freed; as the newest child it is freed first.
TEST_F(WindowLifecycleTest, AWindowMovedUpDuringDestructionHearsItsDestroyBeforeItIsFreed) {
  HWND top = MakeTopLevel();
  HWND middle = MakeChild(top, 4, {0, 0, 200, 200});
  // Declared ahead of the handler that captures it, since the holder must be created with that
  // handler before the page can be made inside it. The handler reads it only on WM_DESTROY, when
  // it has been filled in.
  HWND page = nullptr;
  int handed_back = 0;
  Handler hand_back = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // SetParent returns the previous parent, here the holder, or null on failure, so only a move
    // that worked is counted.
    if (message == WM_DESTROY && SetParent(page, middle) != nullptr) ++handed_back;
    return std::nullopt;
  };
  HWND holder = MakeChild(middle, 1, {0, 0, 100, 100}, &hand_back);
  page = MakeChild(holder, 2, {0, 0, 50, 50});
  HWND inner = MakeChild(page, 3, {0, 0, 10, 10});
  MessageSpyForTesting spy;
  spy.KeepOnly({WM_DESTROY, WM_NCDESTROY});
  ASSERT_TRUE(DestroyWindow(top));
  std::vector<std::pair<HWND, UINT>> seen;
  for (const auto& m : spy.messages()) seen.emplace_back(m.hwnd, m.message);
  EXPECT_THAT(seen, ElementsAre(std::pair(top, UINT{WM_DESTROY}), std::pair(middle, UINT{WM_DESTROY}),
                                std::pair(holder, UINT{WM_DESTROY}), std::pair(page, UINT{WM_DESTROY}),
                                std::pair(inner, UINT{WM_DESTROY}), std::pair(inner, UINT{WM_NCDESTROY}),
                                std::pair(page, UINT{WM_NCDESTROY}), std::pair(holder, UINT{WM_NCDESTROY}),
                                std::pair(middle, UINT{WM_NCDESTROY}), std::pair(top, UINT{WM_NCDESTROY})))
      << spy.Trace();
  // The sequence above is also what the tree would give had the page stayed in the holder, so this
  // count is what proves that the move took place.
  EXPECT_EQ(handed_back, 1);
  EXPECT_FALSE(IsWindow(page));
}

TEST_F(WindowLifecycleTest, StaleHandlesAreRejectedAndNotReused) {
  HWND window = MakeTopLevel();
  ASSERT_TRUE(DestroyWindow(window));
  EXPECT_FALSE(IsWindow(window));
  // 0 is also a legal window long, so the error code is cleared first to tell a failure from a
  // stored zero.
  SetLastError(0);
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 0);
  EXPECT_FALSE(PostMessageW(window, WM_USER, 0, 0));
  EXPECT_FALSE(DestroyWindow(window));
  // Each round frees its window again, giving the handle allocator repeated chances to hand out
  // the stale value.
  for (int i = 0; i < 50; ++i) {
    HWND again = MakeTopLevel();
    EXPECT_NE(again, window);
    DestroyWindow(again);
  }
}

// WM_NCCREATE refuses with FALSE and WM_CREATE with -1. Only the second refusal comes late enough
// for the window to get WM_DESTROY.
TEST_F(WindowLifecycleTest, RefusedCreationReturnsNullAndCleansUp) {
  struct Case {
    UINT refusing_message;
    LRESULT answer;
    bool sees_destroy;
  };
  for (const Case& c : {Case{WM_NCCREATE, FALSE, false}, Case{WM_CREATE, -1, true}}) {
    std::vector<UINT> seen;
    Handler refuse = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      seen.push_back(message);
      if (message == c.refusing_message) return c.answer;
      return std::nullopt;
    };
    EXPECT_EQ(MakeTopLevel(&refuse), nullptr);
    // The comparison counts as 0 or 1: a window refused at WM_NCCREATE must never see WM_CREATE.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), WM_CREATE), c.refusing_message == WM_CREATE);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), WM_DESTROY), c.sees_destroy ? 1 : 0);
    // Sent after either refusal, so a procedure that releases its per-window data here can do so
    // even when creation fails.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), WM_NCDESTROY), 1);
  }
}

TEST_F(WindowLifecycleTest, ChildWithoutParentIsRefused) {
  SetLastError(0);
  EXPECT_EQ(MakeWindow(TestClass(), WS_CHILD, 0, {0, 0, 10, 10}, nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TLW_WITH_WSCHILD));
  EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowLifecycleTest, TextGoesThroughTheWindowProcedure) {
  HWND window = CreateWindowExW(0, TestClass(), u"Caption", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                nullptr, nullptr);
  char16_t buffer[5];
  EXPECT_EQ(GetWindowTextLengthW(window), 7);
  // The size counts the terminator and the result does not: 5 places hold "Capt" and a null,
  // giving 4 of the 7 characters.
  EXPECT_EQ(GetWindowTextW(window, buffer, 5), 4);
  EXPECT_EQ(std::u16string(buffer), u"Capt");
  ASSERT_TRUE(SetWindowTextW(window, u"Quote board"));
  char narrow[32];
  EXPECT_EQ(GetWindowTextA(window, narrow, sizeof(narrow)), 11);
  EXPECT_STREQ(narrow, "Quote board");

  // A procedure that keeps its own text is what GetWindowText reports.
  Handler own = [](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_GETTEXT) {
      auto* out = reinterpret_cast<char16_t*>(lparam);
      // wparam is the buffer's capacity in characters with the terminator, so "OK" needs 3.
      if (wparam >= 3) {
        out[0] = u'O';
        out[1] = u'K';
        out[2] = 0;
        return 2;
      }
      return 0;
    }
    if (message == WM_GETTEXTLENGTH) return 2;
    return std::nullopt;
  };
  HWND custom = MakeTopLevel(&own);
  EXPECT_EQ(GetWindowTextW(custom, buffer, 5), 2);
  EXPECT_EQ(std::u16string(buffer), u"OK");
  DestroyWindow(custom);
}

TEST_F(WindowLifecycleTest, ClassesAreFoundByNameWithoutCase) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &DefWindowProcW;
  // Room for one pointer-sized class long at offset 0, used below.
  wc.cbClsExtra = 8;
  wc.lpszClassName = u"SysGridTest";
  wc.style = CS_DBLCLKS;
  const ATOM atom = RegisterClassExW(&wc);
  // Atoms for string names start at 0xC000, which keeps them apart from small integer atoms.
  ASSERT_GE(atom, 0xC000);
  EXPECT_EQ(RegisterClassExW(&wc), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

  WNDCLASSEXW info{};
  ASSERT_TRUE(GetClassInfoExW(nullptr, u"SYSGRIDTEST", &info));
  EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS));
  HWND window = CreateWindowExW(0, u"sysgridtest", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  char16_t name[64];
  EXPECT_EQ(GetClassNameW(window, name, 64), 11);
  // Lookup ignores case, but the name comes back as it was registered, not as spelled in the
  // CreateWindowExW call.
  EXPECT_EQ(std::u16string(name), u"SysGridTest");
  HWND by_atom = CreateWindowExW(0, MAKEINTATOM(atom), u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NE(by_atom, nullptr);
  EXPECT_EQ(GetClassLongPtrW(window, GCW_ATOM), atom);
  // Class extra bytes belong to the class: the value written through one window is read through
  // the other.
  SetClassLongPtrW(window, 0, 1234);
  EXPECT_EQ(GetClassLongPtrW(by_atom, 0), 1234u);

  // Refused while any window of the class exists, so both windows must be destroyed before the
  // second attempt.
  EXPECT_FALSE(UnregisterClassW(u"SysGridTest", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
  DestroyWindow(window);
  DestroyWindow(by_atom);
  EXPECT_TRUE(UnregisterClassW(u"SysGridTest", nullptr));
  EXPECT_FALSE(GetClassInfoExW(nullptr, u"SysGridTest", &info));
}

TEST_F(WindowLifecycleTest, WindowLongsAndExtraBytes) {
  HWND window = MakeTopLevel();
  // The setter returns the previous value, which is 0 in a new window.
  EXPECT_EQ(SetWindowLongPtrW(window, GWLP_USERDATA, 77), 0);
  EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), 77);
  EXPECT_EQ(SetWindowLongPtrW(window, 8, 0x1122334455667788), 0);
  EXPECT_EQ(GetWindowLongPtrW(window, 8), 0x1122334455667788);
  // Offset 12 is the upper half of the 8 bytes stored at offset 8, in little-endian order:
  // 0x11223344.
  EXPECT_EQ(GetWindowLongW(window, 12), 0x11223344);
  SetLastError(0);
  // Eight bytes from offset 9 would run to byte 16. The call must fail with an error, not return
  // part of the neighbouring value.
  EXPECT_EQ(GetWindowLongPtrW(window, 9), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  HWND child = MakeChild(window, 42, {0, 0, 5, 5});
  EXPECT_EQ(GetWindowLongPtrW(child, GWLP_ID), 42);
  EXPECT_EQ(GetDlgCtrlID(child), 42);
  EXPECT_EQ(GetDlgItem(window, 42), child);
  EXPECT_EQ(reinterpret_cast<HWND>(GetWindowLongPtrW(child, GWLP_HWNDPARENT)), window);

  std::vector<UINT> seen;
  Handler watch = [&](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    // wparam tells a change of GWL_STYLE from one of GWL_EXSTYLE; only the former is altered.
    if (message == WM_STYLECHANGING && wparam == static_cast<WPARAM>(GWL_STYLE)) {
      // A receiver may change the new style.
      reinterpret_cast<STYLESTRUCT*>(lparam)->styleNew |= WS_TABSTOP;
    }
    if (message == WM_STYLECHANGING || message == WM_STYLECHANGED) seen.push_back(message);
    return std::nullopt;
  };
  HWND styled = MakeChild(window, 1, {0, 0, 5, 5}, &watch);
  SetWindowLongW(styled, GWL_STYLE, WS_CHILD | WS_VISIBLE | WS_BORDER);
  EXPECT_THAT(seen, ElementsAre(WM_STYLECHANGING, WM_STYLECHANGED));
  // WS_TABSTOP was never passed by the caller, so finding it shows that the structure is read back
  // after WM_STYLECHANGING.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(styled, GWL_STYLE)),
            static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP));
}

TEST_F(WindowLifecycleTest, TreeKeepsChildrenInCreationOrder) {
  HWND parent = MakeTopLevel();
  HWND a = MakeChild(parent, 1, {0, 0, 10, 10});
  HWND b = MakeChild(parent, 2, {0, 0, 10, 10});
  HWND c = MakeChild(parent, 3, {0, 0, 10, 10});
  HWND a1 = MakeChild(a, 11, {0, 0, 5, 5});
  // A new child goes below its existing siblings, so the first one made is the top one and
  // GW_HWNDNEXT walks towards newer ones.
  EXPECT_EQ(GetWindow(parent, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDLAST), c);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetParent(a1), a);
  EXPECT_EQ(GetAncestor(a1, GA_ROOT), parent);
  EXPECT_EQ(GetAncestor(parent, GA_PARENT), GetDesktopWindow());
  EXPECT_TRUE(IsChild(parent, a1));
  EXPECT_FALSE(IsChild(a, b));

  std::vector<HWND> order;
  // The callback has to be a plain function and cannot capture, so the list travels through the
  // LPARAM. Returning TRUE keeps the enumeration going.
  EnumChildWindows(
      parent,
      [](HWND window, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&order));
  // Depth first: a's own child comes before a's next sibling.
  EXPECT_THAT(order, ElementsAre(a, a1, b, c));

  EXPECT_EQ(SetParent(a1, b), a);
  EXPECT_EQ(GetParent(a1), b);
  EXPECT_EQ(GetWindow(a, GW_CHILD), nullptr);
  // The search begins after a in the sibling order, so b is the first match.
  EXPECT_EQ(FindWindowExW(parent, a, TestClass(), nullptr), b);

  SetWindowTextW(parent, u"Main Frame");
  EXPECT_EQ(FindWindowW(nullptr, u"main frame"), parent);
  EXPECT_EQ(FindWindowW(u"NoSuchClass", nullptr), nullptr);
}

TEST_F(WindowLifecycleTest, EndingThreadDestroysItsWindows) {
  HWND made = nullptr;
  int destroyed = 0;
  // Lives outside the worker because nothing in the thread's body destroys the windows: their
  // WM_DESTROY arrives after that body has returned.
  Handler count = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_DESTROY) ++destroyed;
    return std::nullopt;
  };
  std::thread worker([&] {
    made = MakeTopLevel(&count);
    MakeChild(made, 1, {0, 0, 5, 5}, &count);
  });
  // The join orders the worker's writes before the reads below, so plain variables are enough, and
  // the windows must be gone by the time it returns.
  worker.join();
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(IsWindow(made));
  // One for the top-level window and one for its child.
  EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace win32_test
