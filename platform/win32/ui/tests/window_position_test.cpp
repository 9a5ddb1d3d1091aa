// Rectangles, the frame, SetWindowPos and its messages, showing states, placement,
// mapping, z order, enabling, and the fixed metrics.
#include <gmock/gmock.h>

#include "win32/mdi.h"
#include "win32/monitor.h"
#include "win32/rect.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using testing::ElementsAre;
using win32::MessageSpyForTesting;

// Creates real windows through the fixture's helpers, drives them with Win32 calls and checks the
// geometry, messages, showing state and z order that come back. Messages are observed in two ways:
// a spy that records ids and parameters, or a handler given to the window that sees each message
// and may edit its parameters. Window creation sends messages of its own, so tests that count
// messages clear their record, or pump until idle before the spy is made, ahead of the call under
// test. The expected numbers rest on a 1920 by 1080 screen and fixed frame widths, which the last
// test pins down.
class WindowPositionTest : public WindowTest {};

// Every case uses the same 200 by 100 window at (10, 20), so the client rectangle depends on the
// styles alone. The sums show the parts: a caption adds 19 to the top edge, and each scroll bar
// takes 17 from the right or bottom.
TEST_F(WindowPositionTest, ClientAreaIsWhatTheFrameLeaves) {
  struct Case {
    DWORD style;
    DWORD ex_style;
    RECT client;  // in window coordinates
  };
  const Case cases[] = {
      {WS_POPUP, 0, {0, 0, 200, 100}},
      {WS_POPUP | WS_BORDER, 0, {1, 1, 199, 99}},
      {WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {3, 3, 197, 97}},
      {WS_POPUP | WS_CAPTION, 0, {3, 3 + 19, 197, 97}},
      {WS_OVERLAPPEDWINDOW, 0, {4, 4 + 19, 196, 96}},
      {WS_POPUP | WS_VSCROLL | WS_HSCROLL, WS_EX_STATICEDGE, {1, 1, 199 - 17, 99 - 17}},
  };
  for (const Case& c : cases) {
    HWND window = MakeWindow(TestClass(), c.style, c.ex_style, {10, 20, 210, 120}, nullptr, 0, nullptr);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, c.client.right - c.client.left) << std::hex << c.style;
    EXPECT_EQ(client.bottom, c.client.bottom - c.client.top) << std::hex << c.style;
    // GetClientRect always starts at (0, 0), so it gives only the size. Mapping the client origin
    // to the screen shows where the frame put it: for the captioned popup, (10 + 3, 20 + 22).
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    EXPECT_EQ(origin.x, 10 + c.client.left);
    EXPECT_EQ(origin.y, 20 + c.client.top);
    RECT adjusted = client;
    AdjustWindowRectEx(&adjusted, c.style, FALSE, c.ex_style);
    // AdjustWindowRectEx undoes the frame but takes no account of scroll bars. In the last case
    // the client is 181 wide, the static edge adds 2, and the result is 183, which is 200 less the
    // 17 of the vertical bar.
    EXPECT_EQ(adjusted.right - adjusted.left, 200 - ((c.style & WS_VSCROLL) ? 17 : 0));
    DestroyWindow(window);
  }
}

TEST_F(WindowPositionTest, SetWindowPosSendsSizeAndMoveOnlyWhenTheyChange) {
  HWND window = MakeTopLevel(nullptr, {0, 0, 200, 100}, WS_POPUP | WS_VISIBLE);
  // Messages left over from creation are drained before the spy starts, since ElementsAre demands
  // the exact list.
  win32::PumpUntilIdleForTesting();
  MessageSpyForTesting spy(window);
  spy.KeepOnly({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_NCCALCSIZE, WM_SIZE, WM_MOVE});
  // SWP_NOSIZE makes the zero width and height ignored, so this is a pure move: no WM_NCCALCSIZE
  // and no WM_SIZE.
  SetWindowPos(window, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_THAT(spy.ids(), ElementsAre(WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE));
  spy.Clear();
  // The position is still (5, 5), so only the size changes and WM_MOVE is absent.
  MoveWindow(window, 5, 5, 300, 150, TRUE);
  EXPECT_THAT(spy.ids(), ElementsAre(WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE));
  // WM_SIZE carries the client size. It equals the window size here because a plain WS_POPUP has
  // no frame.
  EXPECT_EQ(spy.messages().back().lParam, MAKELPARAM(300, 150));
  spy.Clear();
  // Repeating the same rectangle still sends the changing and changed pair, but nothing that
  // reports a new size or place.
  MoveWindow(window, 5, 5, 300, 150, TRUE);
  EXPECT_THAT(spy.ids(), ElementsAre(WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED));
}

TEST_F(WindowPositionTest, WindowPosChangingMayAlterTheMove) {
  Handler clamp = [](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_WINDOWPOSCHANGING) {
      auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
      // The handler edits the WINDOWPOS in place, and the window takes what is left there
      // afterwards. The width asked for, 500, becomes min(500, 120) = 120, while the height of 80
      // passes through. The window is created 100 wide, below the limit.
      pos->cx = std::min(pos->cx, 120);
    }
    return std::nullopt;
  };
  HWND window = MakeTopLevel(&clamp, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  MoveWindow(window, 0, 0, 500, 80, FALSE);
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.right - rect.left, 120);
  EXPECT_EQ(rect.bottom - rect.top, 80);
}

TEST_F(WindowPositionTest, MinimiseMaximiseRestoreAndPlacement) {
  std::vector<WPARAM> sizes;
  Handler watch = [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_SIZE) sizes.push_back(wparam);
    return std::nullopt;
  };
  HWND window = MakeTopLevel(&watch, {100, 100, 500, 400});
  // Drops any WM_SIZE that came with creation, so the list below holds the four state changes
  // only.
  sizes.clear();
  ShowWindow(window, SW_MAXIMIZE);
  EXPECT_TRUE(IsZoomed(window));
  RECT rect{};
  GetWindowRect(window, &rect);
  // A maximised window hangs its 4 pixel frame over the screen edges: from -4 to 1920 + 4.
  EXPECT_EQ(rect.left, -4);
  EXPECT_EQ(rect.right, 1924);
  ShowWindow(window, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(window));
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  ASSERT_TRUE(GetWindowPlacement(window, &placement));
  EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
  EXPECT_EQ(placement.flags, static_cast<UINT>(WPF_RESTORETOMAXIMIZED));
  // The normal position survives both maximising and minimising: it is still the rectangle the
  // window was created with, not the one it has now.
  EXPECT_EQ(placement.rcNormalPosition.left, 100);
  EXPECT_EQ(placement.rcNormalPosition.bottom, 400);
  // Restoring a window minimised from maximised brings it back maximised.
  ShowWindow(window, SW_RESTORE);
  EXPECT_TRUE(IsZoomed(window));
  // The second restore starts from the maximised state and so reaches the normal rectangle.
  ShowWindow(window, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(window));
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.bottom, 400);
  EXPECT_THAT(sizes, ElementsAre(SIZE_MAXIMIZED, SIZE_MINIMIZED, SIZE_MAXIMIZED, SIZE_RESTORED));

  // The structure filled above is reused, so its length is already set; the show command and the
  // normal rectangle are replaced.
  placement.showCmd = SW_SHOWNORMAL;
  placement.rcNormalPosition = {10, 20, 110, 220};
  ASSERT_TRUE(SetWindowPlacement(window, &placement));
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(rect.bottom, 220);
}

// A normal window given a maximised placement is maximised at once, as on Windows: it never
// takes the placement's normal place on the way (a frame loading a layout would show shrunken),
// and it is restored to that place afterwards.
TEST_F(WindowPositionTest, AMaximisedPlacementMaximisesANormalWindowWithoutShowingItsNormalPlace) {
  std::vector<RECT> taken;
  Handler watch = [&](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lparam);
    // The cast above is made for every message, but the pointer is read only once the message is
    // known to carry a WINDOWPOS. Changes flagged SWP_NOSIZE are left out, as their cx and cy mean
    // nothing.
    if (message == WM_WINDOWPOSCHANGED && (pos->flags & SWP_NOSIZE) == 0) {
      taken.push_back({pos->x, pos->y, pos->x + pos->cx, pos->y + pos->cy});
    }
    return std::nullopt;
  };
  HWND window = MakeTopLevel(&watch, {0, 0, 900, 700}, WS_POPUP | WS_VISIBLE);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  placement.showCmd = SW_SHOWMAXIMIZED;
  placement.rcNormalPosition = {10, 20, 310, 220};
  taken.clear();
  ASSERT_TRUE(SetWindowPlacement(window, &placement));
  EXPECT_TRUE(IsZoomed(window));
  // The normal place is 300 wide and the window starts 900 wide, so a recorded width of 300 can
  // only mean it stopped at the normal place on the way.
  for (const RECT& place : taken) EXPECT_NE(place.right - place.left, 300) << "shown at its normal place";
  ShowWindow(window, SW_RESTORE);
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(rect.right, 310);
  EXPECT_EQ(rect.bottom, 220);
}

// Minimised MDI children stay in sight along the bottom of their client window, side by
// side; a double click on such a caption, or its minimise box, restores the child.
TEST_F(WindowPositionTest, MinimisedMdiChildrenLineUpAtTheBottomOfTheClientAndRestoreFromTheirCaption) {
  HWND frame = MakeTopLevel(nullptr, {0, 0, 600, 400}, WS_POPUP | WS_VISIBLE);
  CLIENTCREATESTRUCT client_create{nullptr, 100};
  HWND client = CreateWindowExW(0, MDICLIENTW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 500, 300, frame,
                                nullptr, nullptr, &client_create);
  ASSERT_NE(client, nullptr);
  Handler mdi_child = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    return DefMDIChildProcW(window, message, wparam, lparam);
  };
  HWND children[3] = {};
  for (HWND& child : children) {
    MDICREATESTRUCTW create{TestClass(), u"Orders", nullptr, 20, 20, 250, 200, WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0};
    child = reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    ASSERT_NE(child, nullptr);
    SetHandler(child, &mdi_child);
  }
  // Gives a child's window rectangle in client window coordinates. MapWindowPoints treats the RECT
  // as two consecutive points, left-top and right-bottom, hence the count of 2.
  const auto inClient = [client](HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, client, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
  };
  for (HWND child : children) ShowWindow(child, SW_MINIMIZE);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(IsIconic(children[i]));
    const RECT rect = inClient(children[i]);
    // Each minimised child fills a slot 160 wide and 28 high, from the left: 0, 160, 320. All
    // three fit in one row of the 500 wide client, with tops at 300 - 28 = 272.
    EXPECT_EQ(rect.left, 160 * i);
    EXPECT_EQ(rect.top, 300 - 28);
    EXPECT_EQ(rect.bottom, 300);
  }
  // A place left free is taken again by the next child minimised.
  ShowWindow(children[0], SW_RESTORE);
  EXPECT_EQ(inClient(children[0]).left, 20);
  // The other two still hold the slots at 160 and 320, so the first free one is at 0.
  ShowWindow(children[0], SW_MINIMIZE);
  EXPECT_EQ(inClient(children[0]).left, 0);

  const RECT iconic = inClient(children[1]);
  // The second child sits at (160, 272), so the double click lands at (200, 284), on its caption.
  win32::DoubleClickForTesting(client, {iconic.left + 40, iconic.top + 12});
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(IsIconic(children[1]));
  EXPECT_EQ(inClient(children[1]).top, 20) << "back where it was";
  // A top-level window still goes out of sight.
  ShowWindow(frame, SW_MINIMIZE);
  RECT rect{};
  GetWindowRect(frame, &rect);
  EXPECT_EQ(rect.left, -32000);
  DestroyWindow(frame);
}

TEST_F(WindowPositionTest, ShowAndHideAndVisibilityOfTheChain) {
  MessageSpyForTesting spy;
  spy.KeepOnly({WM_SHOWWINDOW});
  // WS_OVERLAPPEDWINDOW does not include WS_VISIBLE, so the window starts hidden and its child
  // counts as invisible until the parent is shown.
  HWND top = MakeTopLevel(nullptr, {0, 0, 100, 100}, WS_OVERLAPPEDWINDOW);
  HWND child = MakeChild(top, 1, {0, 0, 10, 10});
  EXPECT_FALSE(IsWindowVisible(child));
  // ShowWindow returns whether the window was visible before the call, not whether it succeeded:
  // false here, then true for the two calls that follow.
  EXPECT_FALSE(ShowWindow(top, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(child));
  EXPECT_TRUE(ShowWindow(top, SW_SHOW));
  EXPECT_TRUE(ShowWindow(top, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(top));
  // Three calls give two messages, because showing a window that is already visible changes
  // nothing. The spy watches all windows, so the list is narrowed to the top one.
  EXPECT_THAT(spy.ids(top), ElementsAre(WM_SHOWWINDOW, WM_SHOWWINDOW));
  EXPECT_EQ(spy.messages()[0].wParam, WPARAM{TRUE});
}

TEST_F(WindowPositionTest, PointsMapBetweenWindows) {
  // A popup without a frame has its client origin at its window corner, so the offsets of the
  // nested windows simply add up: b starts at (115, 75) on the screen.
  HWND top = MakeTopLevel(nullptr, {100, 50, 400, 350}, WS_POPUP | WS_VISIBLE);
  HWND a = MakeChild(top, 1, {10, 20, 110, 120});
  HWND b = MakeChild(a, 2, {5, 5, 50, 50});
  POINT point{1, 2};
  ClientToScreen(b, &point);
  EXPECT_EQ(point.x, 100 + 10 + 5 + 1);
  EXPECT_EQ(point.y, 50 + 20 + 5 + 2);
  ScreenToClient(a, &point);
  EXPECT_EQ(point.x, 6);
  POINT points[2] = {{0, 0}, {3, 3}};
  const int offset = MapWindowPoints(b, top, points, 2);
  EXPECT_EQ(points[1].x, 18);
  // The return value packs the horizontal shift in the low word and the vertical in the high word.
  // Both are signed, since a shift may be negative, hence the casts to short.
  EXPECT_EQ(static_cast<short>(LOWORD(offset)), 15);
  EXPECT_EQ(static_cast<short>(HIWORD(offset)), 25);
  // The point is also b's corner, but ChildWindowFromPoint looks at direct children only and stops
  // at a. A point in the client with no child gives the parent itself, and one outside gives null.
  // WindowFromPoint below goes down to the innermost window.
  EXPECT_EQ(ChildWindowFromPoint(top, {15, 25}), a);
  EXPECT_EQ(ChildWindowFromPoint(top, {200, 200}), top);
  EXPECT_EQ(ChildWindowFromPoint(top, {-1, 0}), nullptr);
  EXPECT_EQ(WindowFromPoint({100 + 10 + 5 + 1, 50 + 20 + 5 + 1}), b);
}

TEST_F(WindowPositionTest, ZOrderFollowsSetWindowPos) {
  HWND top = MakeTopLevel();
  HWND a = MakeChild(top, 1, {0, 0, 10, 10});
  HWND b = MakeChild(top, 2, {0, 0, 10, 10});
  HWND c = MakeChild(top, 3, {0, 0, 10, 10});
  // Siblings start in creation order from the top: a, b, c. The three moves give b, c, a, then c,
  // b, a, then c, a, b, as the window passed second is the one to be placed behind.
  SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(top, GW_CHILD), b);
  SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(top, GW_CHILD), c);
  SetWindowPos(a, c, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);

  HWND floating = MakeTopLevel(nullptr, {0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
  SetWindowPos(floating, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_TRUE(GetWindowLongW(floating, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // A new ordinary window goes above the other ordinary ones but stays below a topmost one.
  HWND later = MakeTopLevel();
  EXPECT_EQ(GetTopWindow(nullptr), floating);
  EXPECT_EQ(GetWindow(floating, GW_HWNDNEXT), later);
}

// An owner brought to the top keeps the windows it owns (and theirs) just above it, in
// their order; a window it does not own stays where the move leaves it.
TEST_F(WindowPositionTest, AnOwnerBroughtToTheTopStaysBelowItsPopups) {
  // The frame owns the pane and the pane owns the box, so the chain is two deep. The frame starts
  // hidden; the first case shows it, and the later cases find it visible.
  HWND frame = MakeTopLevel(nullptr, {0, 0, 800, 600}, WS_OVERLAPPEDWINDOW);
  HWND pane = MakeWindow(TestClass(), WS_POPUP | WS_VISIBLE, 0, {10, 10, 200, 200}, frame, 0, nullptr);
  HWND box = MakeWindow(TestClass(), WS_POPUP | WS_VISIBLE, 0, {20, 20, 100, 100}, pane, 0, nullptr);
  HWND stranger = MakeTopLevel(nullptr, {300, 300, 500, 500}, WS_POPUP | WS_VISIBLE);
  struct Case {
    const char* how;
    void (*raise)(HWND);
  };
  const Case cases[] = {
      {"shown", [](HWND w) { ShowWindow(w, SW_SHOW); }},
      {"HWND_TOP", [](HWND w) { SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"activated", [](HWND w) { SetActiveWindow(w); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Puts the stranger back on top before each case, so every way of raising the frame has to
    // move the whole group past it.
    SetActiveWindow(stranger);
    ASSERT_EQ(GetTopWindow(nullptr), stranger);
    c.raise(frame);
    EXPECT_EQ(GetTopWindow(nullptr), box);
    EXPECT_EQ(GetWindow(box, GW_HWNDNEXT), pane);
    EXPECT_EQ(GetWindow(pane, GW_HWNDNEXT), frame);
    EXPECT_EQ(GetWindow(frame, GW_HWNDNEXT), stranger);
  }
  // A window the frame does not own still comes over all of them.
  SetWindowPos(stranger, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(GetTopWindow(nullptr), stranger);
}

TEST_F(WindowPositionTest, EnableWindowReportsAndNotifies) {
  std::vector<WPARAM> enables;
  Handler watch = [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_ENABLE) enables.push_back(wparam);
    return std::nullopt;
  };
  HWND window = MakeTopLevel(&watch);
  // EnableWindow returns whether the window was disabled before the call. The second call
  // therefore returns true, and as it changes nothing it sends no WM_ENABLE, leaving two
  // notifications for three calls.
  EXPECT_FALSE(EnableWindow(window, FALSE));
  EXPECT_TRUE(EnableWindow(window, FALSE));
  EXPECT_FALSE(IsWindowEnabled(window));
  EXPECT_TRUE(EnableWindow(window, TRUE));
  EXPECT_THAT(enables, ElementsAre(FALSE, TRUE));
}

TEST_F(WindowPositionTest, MetricsColoursAndTheMonitorAreFixed) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
  EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CYVTHUMB), GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
  EXPECT_NE(GetSysColorBrush(COLOR_BTNFACE), nullptr);
  // Both names stand for the same colour index, so this checks that asking twice gives the same
  // brush handle and not a fresh one.
  EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), GetSysColorBrush(COLOR_3DFACE));
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(work.bottom, 1040);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 0, &metrics, 0));
  EXPECT_NE(metrics.lfMessageFont.lfHeight, 0);
  EXPECT_FALSE(SystemParametersInfoW(0x7777, 0, &work, 0));

  HWND window = MakeTopLevel();
  HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
  // The point lies outside the 1920 by 1080 screen, so the flag decides: null, or the nearest
  // monitor, which is the one the window is on.
  EXPECT_EQ(MonitorFromPoint({5000, 5000}, MONITOR_DEFAULTTONULL), nullptr);
  EXPECT_EQ(MonitorFromPoint({5000, 5000}, MONITOR_DEFAULTTONEAREST), monitor);
  MONITORINFOEXW info{};
  // The size of the extended structure tells GetMonitorInfoW to fill in szDevice too, so it must
  // be set before the call.
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetMonitorInfoW(monitor, &info));
  EXPECT_EQ(info.rcMonitor.right, 1920);
  EXPECT_EQ(info.rcWork.bottom, 1040);
  EXPECT_EQ(std::u16string(info.szDevice), u"\\\\.\\DISPLAY1");
}

}  // namespace
}  // namespace win32_test
