// Top-level windows under a window manager, as on a person's desktop: the platform draws
// each window's caption itself, so the window manager adds none; a press-and-drag on that
// caption or on a border is the window manager's move or size, maximising is its
// maximised state, and its Close reaches the window as the close box would.
#include <gmock/gmock.h>
#include <cstdio>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kit_testing/window_manager_for_testing.h"
#include "kit_testing/x_display_for_testing.h"
#include "win32/brush.h"
#include "win32/controls.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"
#include "window_test_support.h"

namespace win32_window_manager_test {
namespace {

using kit_testing::WindowManagerForTesting;
using kit_testing::XScreenForTesting;
using kit_testing::XShownWindow;
using testing::Contains;
using testing::ElementsAre;
using win32_xdisplay_test::Pump;
using win32_xdisplay_test::PumpUntil;
using win32_xdisplay_test::PumpUntilQuiet;
using win32_xdisplay_test::PumpUntilShown;
using win32_xdisplay_test::RegisterTestWindowClass;
using win32_xdisplay_test::TestWindows;

constexpr char16_t kClass[] = u"ManagedForXDisplay";

// Every move the platform's own drag makes, which a window manager's drag never sends.
int g_own_drag_steps = 0;
// The colour a window fills its client with, where a test gives it one.
std::map<HWND, COLORREF> g_fill;

// The presses each window read, in its face (the caption of a box) or its client area.
std::vector<HWND> g_presses;
// The IDs of the buttons that told their window they were clicked.
std::vector<int> g_clicked;

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_MOVING || message == WM_SIZING) ++g_own_drag_steps;
  if (message == WM_LBUTTONDOWN) g_presses.push_back(window);
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) g_clicked.push_back(LOWORD(wparam));
  if (message == WM_ERASEBKGND && g_fill.count(window) != 0) {
    RECT client{};
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(g_fill[window]);
    FillRect(reinterpret_cast<HDC>(wparam), &client, brush);
    DeleteObject(brush);
    return 1;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// A box dragged by any point of its face, as the terminal's message boxes are.
constexpr char16_t kFaceClass[] = u"FaceCaptionForXDisplay";

LRESULT CALLBACK FaceProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCHITTEST) return HTCAPTION;
  if (message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK) g_presses.push_back(window);
  return Proc(window, message, wparam, lparam);
}

COLORREF AsColorRef(std::uint32_t screen) { return RGB((screen >> 16) & 0xff, (screen >> 8) & 0xff, screen & 0xff); }

POINT CentreOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class WindowManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RegisterTestWindowClass({.name = kClass, .proc = &Proc, .background = RGB(40, 70, 120)}));
    ASSERT_TRUE(RegisterTestWindowClass({.name = kFaceClass, .proc = &FaceProc, .background = RGB(40, 70, 120)}));
    ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
    g_own_drag_steps = 0;
    g_presses.clear();
    g_clicked.clear();
  }

  // The window manager takes over the windows the screen shows as it starts.
  void StartManager() {
    manager_ = std::make_unique<WindowManagerForTesting>();
    if (!manager_->installed()) GTEST_SKIP() << manager_->error();
    ASSERT_TRUE(manager_->running()) << manager_->error();
  }

  void TearDown() override {
    windows_.DestroyAll();
    manager_.reset();
    g_fill.clear();
  }

  HWND Make(const char16_t* text, RECT place, DWORD style, DWORD ex_style = 0, HWND owner = nullptr,
            const char16_t* window_class = kClass) {
    HWND window = CreateWindowExW(ex_style, window_class, text, style | WS_VISIBLE, place.left, place.top,
                                  place.right - place.left, place.bottom - place.top, owner, nullptr, nullptr, nullptr);
    return windows_.Keep(window);
  }

  static RECT RectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
  }

  // The top-level X window at the window's place and of its size, once the window
  // manager framed it.
  XShownWindow Shown(HWND window) {
    XShownWindow found;
    const bool shown = PumpUntilShown(
        screen_,
        [&](const XShownWindow& w) {
          const RECT rect = RectOf(window);
          return w.x == rect.left && w.y == rect.top && w.width == rect.right - rect.left &&
                 w.height == rect.bottom - rect.top && screen_.ClientOf(w.id) != w.id;
        },
        &found);
    EXPECT_TRUE(shown) << "no framed X window of the window's place and size" << Seen();
    return found;
  }

  std::string Seen() {
    std::string seen = "; the screen shows";
    for (const XShownWindow& w : screen_.MappedWindows()) {
      seen += " " + std::to_string(w.x) + "," + std::to_string(w.y) + " " + std::to_string(w.width) + "x" +
              std::to_string(w.height) + (screen_.ClientOf(w.id) != w.id ? " framed;" : ";");
    }
    return seen;
  }

  // A point of the window, in screen coordinates, that hit-tests as `code`.
  static POINT PointOf(HWND window, LRESULT code) {
    const RECT rect = RectOf(window);
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left + 2; x < rect.right; x += 3) {
        if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == code) return {x, y};
      }
    }
    ADD_FAILURE() << "no point hit-tests as " << code;
    return {rect.left, rect.top};
  }

  // The X window's place and size now (all zero once it is gone).
  XShownWindow OnScreen(unsigned long id) {
    for (const XShownWindow& w : screen_.MappedWindows()) {
      if (w.id == id) return w;
    }
    return {};
  }

  // Presses at `from` on the window that `top` shows, drags by `delta` on the screen until
  // the X window's edge or corner given by `moved` (its place, or its size) follows, and
  // lets go; then waits until the window itself is where `arrived` wants it. The window
  // manager takes the drag over from the press only after a while, from where the pointer
  // is then: the pointer nudges the X window to and fro until it follows, and goes on from
  // there; a window manager tells the window where it is once the drag ends.
  bool Drag(const XShownWindow& top, POINT from, POINT delta, const std::function<POINT(const XShownWindow&)>& moved,
            const std::function<bool()>& arrived) {
    const POINT start = moved(top);
    screen_.MoveTo(from.x, from.y);
    screen_.Press();
    int step = 0;
    const bool follows = screen_.WaitUntil([&] {
      const int nudge = 2 * (++step % 2);
      screen_.MoveTo(from.x + nudge, from.y + nudge);
      Pump();
      const POINT now = moved(OnScreen(top.id));
      return now.x != start.x || now.y != start.y;
    });
    const bool dragged = follows && screen_.WaitUntil([&] {
      screen_.MoveTo(from.x + delta.x, from.y + delta.y);
      Pump();
      const POINT now = moved(OnScreen(top.id));
      return std::abs(now.x - start.x - delta.x) <= 2 && std::abs(now.y - start.y - delta.y) <= 2;
    });
    screen_.Release();
    return dragged && PumpUntil(screen_, arrived);
  }

  // A press-and-drag by `delta` from `from` that the platform follows itself: its loop holds
  // the UI thread from the press to the release, so a person on a thread of their own
  // presses, moves, waits until the X window `id` has followed and lets go. True once the
  // window followed and the loop is over.
  bool DragAsAPerson(unsigned long id, POINT from, POINT delta) {
    const XShownWindow before = OnScreen(id);
    std::atomic<bool> released{false};
    bool followed = false;
    std::thread person([&] {
      XScreenForTesting screen;
      screen.MoveTo(from.x, from.y);
      screen.Press();
      constexpr int kSteps = 10;
      for (int step = 1; step <= kSteps; ++step) {
        screen.MoveTo(from.x + delta.x * step / kSteps, from.y + delta.y * step / kSteps);
      }
      followed = screen.WaitUntil([&] {
        for (const XShownWindow& w : screen.MappedWindows()) {
          if (w.id == id) return w.x == before.x + delta.x && w.y == before.y + delta.y;
        }
        return false;
      });
      screen.Release();
      released = true;
    });
    const bool over = PumpUntil(screen_, [&] { return released.load(); });
    person.join();
    return over && followed;
  }

  XScreenForTesting screen_;
  std::unique_ptr<WindowManagerForTesting> manager_;
  TestWindows windows_;
};

TEST_F(WindowManagerTest, AMainFrameAndAFloatingPaneShowOneCaptionEachAndAreMovedAndClosedByIt) {
  HWND frame = Make(u"Torvi", {60, 80, 460, 360}, WS_OVERLAPPEDWINDOW);
  HWND pane = Make(u"Quotes", {560, 120, 820, 320}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                   WS_EX_TOOLWINDOW, frame);
  StartManager();
  if (IsSkipped() || HasFatalFailure()) return;
  for (HWND window : {frame, pane}) {
    // The X window the window manager framed is the window's own size: it added no caption
    // or border of its own.
    const XShownWindow top = Shown(window);
    ASSERT_NE(top.id, 0u);
    const unsigned long client = screen_.ClientOf(top.id);
    EXPECT_THAT(screen_.NumberProperty(client, "_NET_FRAME_EXTENTS"), ElementsAre(0, 0, 0, 0));
  }
  // The screen as the window manager shows the two: each with the one caption it draws.
  const std::string picture = testing::TempDir() + "window_manager_captions.png";
  ASSERT_TRUE(screen_.Capture(0, 0, 900, 420).SavePng(picture));
  std::printf("Captions under the window manager: %s\n", picture.c_str());

  // Dragged by its caption, each window moves with the pointer, and the window manager
  // moved it, not the platform's own drag.
  for (HWND window : {frame, pane}) {
    const RECT before = RectOf(window);
    const POINT caption = PointOf(window, HTCAPTION);
    const XShownWindow top = Shown(window);
    EXPECT_TRUE(Drag(
        top, caption, {70, 50},
        [](const XShownWindow& w) {
          return POINT{w.x, w.y};
        },
        [&] {
          const RECT now = RectOf(window);
          const XShownWindow shown = OnScreen(top.id);
          return std::abs(now.left - (before.left + 70)) <= 2 && std::abs(now.top - (before.top + 50)) <= 2 &&
                 now.left == shown.x && now.top == shown.y;
        }))
        << "the window is at " << RectOf(window).left << "," << RectOf(window).top << Seen();
    EXPECT_EQ(RectOf(window).right - RectOf(window).left, before.right - before.left);
    Shown(window);
  }
  EXPECT_EQ(g_own_drag_steps, 0);

  // Its bottom-right corner sizes the pane.
  const RECT before = RectOf(pane);
  const XShownWindow pane_top = Shown(pane);
  EXPECT_TRUE(Drag(
      pane_top, PointOf(pane, HTBOTTOMRIGHT), {60, 40},
      [](const XShownWindow& w) {
        return POINT{w.x + w.width, w.y + w.height};
      },
      [&] {
        const RECT now = RectOf(pane);
        const XShownWindow shown = OnScreen(pane_top.id);
        return std::abs(now.right - (before.right + 60)) <= 2 && std::abs(now.bottom - (before.bottom + 40)) <= 2 &&
               now.right - now.left == shown.width && now.bottom - now.top == shown.height;
      }))
      << "the pane is " << RectOf(pane).right - RectOf(pane).left << " wide" << Seen();
  EXPECT_EQ(RectOf(pane).left, before.left);
  EXPECT_EQ(g_own_drag_steps, 0);

  // Maximised, the frame is the window manager's maximised window; restored, it is not.
  const unsigned long frame_client = screen_.ClientOf(Shown(frame).id);
  SendMessageW(frame, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_TRUE(IsZoomed(frame));
  EXPECT_TRUE(PumpUntil(screen_, [&] {
    const std::vector<std::string> state = screen_.AtomProperty(frame_client, "_NET_WM_STATE");
    return std::count(state.begin(), state.end(), "_NET_WM_STATE_MAXIMIZED_VERT") == 1 &&
           std::count(state.begin(), state.end(), "_NET_WM_STATE_MAXIMIZED_HORZ") == 1;
  }));
  SendMessageW(frame, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsZoomed(frame));
  EXPECT_TRUE(PumpUntil(screen_, [&] {
    return !testing::Value(screen_.AtomProperty(frame_client, "_NET_WM_STATE"),
                           Contains("_NET_WM_STATE_MAXIMIZED_VERT"));
  }));

  // The pane's close box closes it; the window manager's Close (a task bar's) closes the
  // frame.
  const POINT close = PointOf(pane, HTCLOSE);
  screen_.Click(close.x, close.y);
  EXPECT_TRUE(PumpUntil(screen_, [&] { return !IsWindow(pane); }));
  screen_.RequestClose(frame_client);
  EXPECT_TRUE(PumpUntil(screen_, [&] { return !IsWindow(frame); }));
}

int PressesOf(HWND window) { return static_cast<int>(std::count(g_presses.begin(), g_presses.end(), window)); }

// A box dragged by any point of its face, as the terminal's error boxes are, with a button
// of its own: quick clicks on the face, or on a window's caption, move nothing and leave the
// pointer free (the next click reaches another window, and the box's own button still
// answers); a press held on the face drags the box with the pointer, and leaves the pointer
// free after it too.
TEST_F(WindowManagerTest, QuickClicksOnACaptionFaceLeaveThePointerFreeAndADragStillMovesTheBox) {
  HWND orders = Make(u"Orders", {60, 80, 460, 360}, WS_OVERLAPPEDWINDOW);
  HWND box = Make(u"Error", {560, 120, 820, 300}, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, orders, kFaceClass);
  HWND ok = CreateWindowExW(0, kClass, u"OK", WS_CHILD | WS_VISIBLE, 180, 130, 60, 30, box, nullptr, nullptr, nullptr);
  HWND other = Make(u"Other", {60, 420, 300, 600}, WS_OVERLAPPEDWINDOW);
  StartManager();
  if (IsSkipped() || HasFatalFailure()) return;
  const XShownWindow other_top = Shown(other);
  ASSERT_NE(Shown(box).id, 0u);
  ASSERT_NE(other_top.id, 0u);
  const RECT box_before = RectOf(box);
  const POINT face{(box_before.left + box_before.right) / 2, (box_before.top + box_before.bottom) / 2};
  const POINT inside = PointOf(orders, HTCLIENT);
  const RECT ok_rect = RectOf(ok);
  const POINT button{(ok_rect.left + ok_rect.right) / 2, (ok_rect.top + ok_rect.bottom) / 2};

  // A click, then a double click, each pressed and released before the box reads either;
  // and a quick click on a caption the platform draws.
  screen_.Click(face.x, face.y);
  ASSERT_TRUE(PumpUntil(screen_, [&] { return PressesOf(box) == 1; }));
  screen_.DoubleClick(face.x, face.y);
  ASSERT_TRUE(PumpUntil(screen_, [&] { return PressesOf(box) == 3; }));
  const POINT caption = PointOf(orders, HTCAPTION);
  const RECT orders_before = RectOf(orders);
  screen_.Click(caption.x, caption.y);
  ASSERT_TRUE(PumpUntil(screen_, [&] { return GetActiveWindow() == orders; }));
  // The window manager takes requests in their order: once it has closed the other window,
  // it has seen whatever the box asked of it before.
  screen_.RequestClose(screen_.ClientOf(other_top.id));
  ASSERT_TRUE(PumpUntil(screen_, [&] { return !IsWindow(other); }));
  screen_.Click(inside.x, inside.y);
  EXPECT_TRUE(PumpUntil(screen_, [&] { return PressesOf(orders) == 1; }))
      << "the click did not reach the window" << Seen();
  EXPECT_EQ(RectOf(box).left, box_before.left);
  EXPECT_EQ(RectOf(box).top, box_before.top);
  EXPECT_EQ(RectOf(orders).left, orders_before.left);
  EXPECT_EQ(RectOf(orders).top, orders_before.top);
  // The box's own button still answers.
  screen_.Click(button.x, button.y);
  EXPECT_TRUE(PumpUntil(screen_, [&] { return PressesOf(ok) == 1; })) << "the box's button got no click" << Seen();

  // Held and dragged, the face moves the box with the pointer.
  const XShownWindow top = Shown(box);
  EXPECT_TRUE(DragAsAPerson(top.id, face, {70, 50})) << Seen();
  EXPECT_TRUE(PumpUntil(screen_,
                        [&] {
                          const RECT now = RectOf(box);
                          const XShownWindow shown = OnScreen(top.id);
                          return now.left == box_before.left + 70 && now.top == box_before.top + 50 &&
                                 now.left == shown.x && now.top == shown.y;
                        }))
      << "the box is at " << RectOf(box).left << "," << RectOf(box).top << Seen();
  // And the pointer is free after the drag too, for other windows and for the box.
  screen_.Click(inside.x, inside.y);
  EXPECT_TRUE(PumpUntil(screen_, [&] { return PressesOf(orders) == 2; })) << Seen();
  const RECT ok_moved = RectOf(ok);
  screen_.Click((ok_moved.left + ok_moved.right) / 2, (ok_moved.top + ok_moved.bottom) / 2);
  EXPECT_TRUE(PumpUntil(screen_, [&] { return PressesOf(ok) == 2; })) << "the box's button got no click" << Seen();
}

// A person ticks a box and clicks the button beside it straight after, as the order pane's
// Confirm and BUY: the window manager holds a press on a window a moment before the window
// has it (to focus the window), and the box still takes its whole click, however soon the
// pointer goes on to the button.
TEST_F(WindowManagerTest, ABoxTickedAndTheButtonBesideItClickedAtOnceEachTakeTheirClick) {
  constexpr int kBox = 31;
  constexpr int kButton = 32;
  HWND pane = Make(u"Order", {500, 200, 760, 420}, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW);
  HWND box = CreateWindowExW(0, u"BUTTON", u"Confirm", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 150, 120, 90, 18, pane,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kBox)), nullptr, nullptr);
  HWND button = CreateWindowExW(0, u"BUTTON", u"BUY", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 60, 145, 80, 30, pane,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButton)), nullptr, nullptr);
  StartManager();
  if (IsSkipped() || HasFatalFailure()) return;
  ASSERT_NE(Shown(pane).id, 0u);
  for (int round = 1; round <= 4; ++round) {
    SCOPED_TRACE(round);
    SendMessageW(box, BM_SETCHECK, BST_UNCHECKED, 0);
    const POINT on_box = CentreOf(box);
    const POINT on_button = CentreOf(button);
    screen_.Click(on_box.x, on_box.y);
    screen_.Click(on_button.x, on_button.y);
    ASSERT_TRUE(PumpUntil(screen_, [&] { return std::count(g_clicked.begin(), g_clicked.end(), kButton) == round; }))
        << "the button's click" << Seen();
    EXPECT_EQ(std::count(g_clicked.begin(), g_clicked.end(), kBox), round) << "the box's click";
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED) << "the box is not ticked";
  }
}

// The main frame of the floating window mode: shown maximised, then cut to a strip as wide
// as the screen. The window manager shows the strip, not a maximised window that the frame
// leaves unpainted below it.
TEST_F(WindowManagerTest, AMaximisedFrameSizedToAStripIsShownAsThatStrip) {
  HWND frame = Make(u"Torvi", {60, 80, 460, 360}, WS_OVERLAPPEDWINDOW);
  StartManager();
  if (IsSkipped() || HasFatalFailure()) return;
  const unsigned long frame_client = screen_.ClientOf(Shown(frame).id);
  const std::function<bool()> maximised = [&]() -> bool {
    return testing::Value(screen_.AtomProperty(frame_client, "_NET_WM_STATE"),
                          Contains("_NET_WM_STATE_MAXIMIZED_VERT"));
  };
  ShowWindow(frame, SW_SHOWMAXIMIZED);
  ASSERT_TRUE(PumpUntil(screen_, maximised));

  const int width = GetSystemMetrics(SM_CXSCREEN);
  SetWindowPos(frame, nullptr, 0, 0, width, 140, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  EXPECT_TRUE(PumpUntil(screen_,
                        [&] {
                          const RECT rect = RectOf(frame);
                          const XShownWindow shown = OnScreen(Shown(frame).id);
                          return !maximised() && rect.bottom - rect.top == 140 && rect.right - rect.left == width &&
                                 shown.height == 140;
                        }))
      << "the frame is " << RectOf(frame).bottom - RectOf(frame).top << " high" << Seen();
}

// The main frame as the terminal maximises it at a start and as a layout load puts it back:
// restored, then given its placement (maximised) at once. The window manager's maximised
// window and the window are one: both fill the work area exactly, the window's edges and
// caption buttons on the screen and no band of the desktop below or beside it.
TEST_F(WindowManagerTest, AFrameMaximisedAfterARestoreInARowFillsTheWorkAreaExactly) {
  constexpr COLORREF kFace = RGB(200, 160, 40);
  HWND frame = Make(u"Torvi", {0, 0, 1003, 600}, WS_OVERLAPPEDWINDOW);
  g_fill[frame] = kFace;
  StartManager();
  if (IsSkipped() || HasFatalFailure()) return;
  const unsigned long frame_client = screen_.ClientOf(Shown(frame).id);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(work.right - work.left, screen_.width()) << "the display has no panel: its work area is the screen";
  EXPECT_EQ(work.bottom - work.top, screen_.height());
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  placement.showCmd = SW_SHOWMAXIMIZED;
  placement.rcNormalPosition = {0, 0, 1003, 600};
  for (const char* how : {"maximised", "restored and maximised again"}) {
    SCOPED_TRACE(how);
    if (std::string(how) != "maximised") ShowWindow(frame, SW_RESTORE);
    SetWindowPlacement(frame, &placement);
    // A good while, so that every late report of the window manager has come and been handled.
    PumpUntilQuiet(screen_, 40);
    EXPECT_TRUE(IsZoomed(frame));
    const RECT rect = RectOf(frame);
    EXPECT_TRUE(EqualRect(&rect, &work)) << "the frame is at " << rect.left << "," << rect.top << "-" << rect.right
                                         << "," << rect.bottom << Seen();
    EXPECT_TRUE(PumpUntil(screen_, [&] {
      const std::vector<std::string> state = screen_.AtomProperty(frame_client, "_NET_WM_STATE");
      return std::count(state.begin(), state.end(), "_NET_WM_STATE_MAXIMIZED_VERT") == 1;
    })) << "the window manager does not hold the frame maximised";
    const XShownWindow shown = Shown(frame);
    EXPECT_EQ(shown.x, work.left);
    EXPECT_EQ(shown.y, work.top);
    // Painted to the work area's far corner, its close box inside the screen.
    EXPECT_TRUE(PumpUntil(screen_, [&] { return AsColorRef(screen_.Pixel(work.right - 8, work.bottom - 8)) == kFace; }))
        << "the corner shows " << std::hex << screen_.Pixel(work.right - 8, work.bottom - 8);
    const POINT close = PointOf(frame, HTCLOSE);
    EXPECT_LT(close.x, work.right);
    EXPECT_NE(screen_.Pixel(work.right - 1, work.bottom - 1), 0u) << "a black band at the corner";
  }
}

// The floating window mode under a window manager: panes the main frame owns overlap it,
// and stay above it whatever the window manager raises next: after one of them is minimised
// (the window manager then activates another window), after it is restored, and after a
// click on the frame.
TEST_F(WindowManagerTest, PanesTheFrameOwnsStayAboveItWhenOneIsMinimisedAndTheFrameIsClicked) {
  constexpr COLORREF kFrame = RGB(200, 40, 40);
  constexpr COLORREF kQuotes = RGB(30, 60, 200);
  constexpr COLORREF kDepth = RGB(230, 200, 20);
  // As the floating mode's pane frames are: pop-up windows with a caption of their own.
  const DWORD pane_style = WS_POPUP | WS_OVERLAPPEDWINDOW;
  HWND frame = Make(u"Torvi", {40, 40, 860, 600}, WS_OVERLAPPEDWINDOW);
  HWND quotes = Make(u"Quotes", {100, 120, 400, 320}, pane_style, 0, frame);
  HWND depth = Make(u"Depth", {460, 120, 760, 320}, pane_style, 0, frame);
  g_fill = {{frame, kFrame}, {quotes, kQuotes}, {depth, kDepth}};
  for (HWND window : {frame, quotes, depth}) InvalidateRect(window, nullptr, TRUE);
  StartManager();
  if (IsSkipped() || HasFatalFailure()) return;
  // The colour the screen shows at a place of each window, taken before any is minimised.
  const POINT quotes_face = CentreOf(quotes);
  const POINT depth_face = CentreOf(depth);
  const POINT frame_face{800, 500};
  const auto shows = [&](POINT place) { return AsColorRef(screen_.Pixel(place.x, place.y)); };
  ASSERT_TRUE(PumpUntil(screen_, [&] {
    return shows(quotes_face) == kQuotes && shows(depth_face) == kDepth && shows(frame_face) == kFrame;
  })) << Seen();
  std::map<unsigned long, HWND> of_client;
  for (HWND window : {frame, quotes, depth}) of_client[screen_.ClientOf(Shown(window).id)] = window;
  // Once the window manager and the window system agree on the window it activated (and
  // the manager did what it does with that), and it is `active` where one is named.
  const auto settled = [&](HWND active) {
    EXPECT_TRUE(PumpUntil(screen_,
                          [&] {
                            const auto it = of_client.find(screen_.ActiveWindow());
                            return it != of_client.end() && it->second == GetActiveWindow() &&
                                   (!active || active == GetActiveWindow());
                          }))
        << "the display's active window is " << screen_.ActiveWindow() << ", the window system's " << GetActiveWindow();
    PumpUntilQuiet(screen_, 20);
  };

  // The minimise box of one pane: it goes, and the other pane stays above the frame.
  const POINT minimise = PointOf(quotes, HTMINBUTTON);
  screen_.Click(minimise.x, minimise.y);
  ASSERT_TRUE(PumpUntil(screen_, [&] { return IsIconic(quotes) != FALSE && shows(quotes_face) == kFrame; }));
  settled(nullptr);
  EXPECT_NE(GetActiveWindow(), quotes);
  EXPECT_EQ(shows(depth_face), kDepth) << "the frame came over the pane left" << Seen();

  // Restored, the pane is back above the frame; a click on the frame activates it and
  // leaves both panes above.
  ShowWindow(quotes, SW_RESTORE);
  ASSERT_TRUE(PumpUntil(screen_, [&] { return shows(quotes_face) == kQuotes; }));
  screen_.Click(frame_face.x, frame_face.y);
  settled(frame);
  EXPECT_EQ(shows(quotes_face), kQuotes) << "the click on the frame brought it over a pane" << Seen();
  EXPECT_EQ(shows(depth_face), kDepth) << "the click on the frame brought it over a pane" << Seen();

  // The frame minimised and restored is the window manager's anew, and the panes are still
  // above it; so they are after another click on it.
  ShowWindow(frame, SW_MINIMIZE);
  ASSERT_TRUE(PumpUntil(screen_, [&] { return shows(frame_face) != kFrame; }));
  ShowWindow(frame, SW_RESTORE);
  ASSERT_TRUE(PumpUntil(screen_, [&] { return shows(frame_face) == kFrame; }));
  settled(frame);
  EXPECT_EQ(shows(quotes_face), kQuotes) << "the restored frame came over a pane" << Seen();
  EXPECT_EQ(shows(depth_face), kDepth) << "the restored frame came over a pane" << Seen();
  screen_.Click(frame_face.x, frame_face.y - 100);
  settled(frame);
  EXPECT_EQ(shows(quotes_face), kQuotes) << "the click on the restored frame brought it over a pane" << Seen();
  EXPECT_EQ(shows(depth_face), kDepth) << "the click on the restored frame brought it over a pane" << Seen();

  const std::string picture = testing::TempDir() + "owned_panes.png";
  ASSERT_TRUE(screen_.Capture(0, 0, 900, 640).SavePng(picture));
  std::printf("Panes over their frame after a minimise and a click on the frame: %s\n", picture.c_str());
}

}  // namespace
}  // namespace win32_window_manager_test
