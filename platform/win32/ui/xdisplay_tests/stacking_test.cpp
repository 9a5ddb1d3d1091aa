// Top-level windows that overlap on a real X server: the display stacks them as the window
// system orders them, so that the window above keeps its pixels when the one below paints,
// takes the clicks there, and an owner never comes over the pop-ups it owns.
#include <gmock/gmock.h>

#include <map>

#include "kit_testing/x_display_for_testing.h"
#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"
#include "window_test_support.h"

namespace win32_xdisplay_test {
namespace {

using kit_testing::XScreenForTesting;

constexpr char16_t kPlainClass[] = u"StackedForXDisplay";
constexpr COLORREF kBoard = RGB(200, 40, 40);
constexpr COLORREF kBoardRepainted = RGB(40, 160, 40);
constexpr COLORREF kPane = RGB(30, 60, 200);
constexpr COLORREF kOther = RGB(230, 200, 20);

// The colour each window fills its client with, and the clicks each took.
std::map<HWND, COLORREF> g_colour;
std::map<HWND, int> g_clicks;

LRESULT CALLBACK FillProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT client{};
      GetClientRect(window, &client);
      HBRUSH brush = CreateSolidBrush(g_colour[window]);
      FillRect(dc, &client, brush);
      DeleteObject(brush);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
      ++g_clicks[window];
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

COLORREF AsColorRef(std::uint32_t screen) { return RGB((screen >> 16) & 0xff, (screen >> 8) & 0xff, screen & 0xff); }

class StackingTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RegisterTestWindowClass({.name = kPlainClass, .proc = &FillProc}));
    ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  }

  void TearDown() override {
    windows_.DestroyAll();
    g_colour.clear();
    g_clicks.clear();
  }

  HWND Make(DWORD style, RECT rect, COLORREF colour, HWND owner = nullptr) {
    HWND window = CreateWindowExW(0, kPlainClass, u"", style, rect.left, rect.top, rect.right - rect.left,
                                  rect.bottom - rect.top, owner, nullptr, nullptr, nullptr);
    g_colour[window] = colour;
    return windows_.Keep(window);
  }

  // Pumps the UI thread until the screen shows `colour` at (x, y).
  bool ScreenShows(int x, int y, COLORREF colour) {
    return PumpUntil(screen_, [&] { return AsColorRef(screen_.Pixel(x, y)) == colour; });
  }

  // Pumps a while longer, so that a paint that would come over (x, y) has come.
  void PumpUntilQuiet() { win32_xdisplay_test::PumpUntilQuiet(screen_, 20); }

  XScreenForTesting screen_;
  TestWindows windows_;
};

TEST_F(StackingTest, AnOwnerShownAfterItsPopupNeverComesOverIt) {
  // A floating pane made before its frame shows, as the terminal opens its panes.
  HWND board = Make(WS_OVERLAPPEDWINDOW, {20, 20, 820, 620}, kBoard);
  HWND pane = Make(WS_POPUP | WS_BORDER | WS_VISIBLE, {200, 200, 500, 400}, kPane, board);
  ASSERT_TRUE(ScreenShows(350, 300, kPane));
  ShowWindow(board, SW_SHOW);
  ASSERT_TRUE(ScreenShows(100, 500, kBoard));
  EXPECT_TRUE(ScreenShows(350, 300, kPane)) << "the frame came over its pane";

  // The board repaints all of itself (a price push); the pane's pixels stay.
  g_colour[board] = kBoardRepainted;
  InvalidateRect(board, nullptr, TRUE);
  UpdateWindow(board);
  ASSERT_TRUE(ScreenShows(100, 500, kBoardRepainted));
  PumpUntilQuiet();
  EXPECT_EQ(AsColorRef(screen_.Pixel(350, 300)), kPane);

  // Activating the board (a click on it) keeps the pane above; a click on the pane is the pane's.
  screen_.Click(100, 500);
  ASSERT_TRUE(PumpUntil(screen_, [&] { return g_clicks[board] == 1; }));
  PumpUntilQuiet();
  EXPECT_EQ(AsColorRef(screen_.Pixel(350, 300)), kPane);
  screen_.Click(350, 300);
  ASSERT_TRUE(PumpUntil(screen_, [&] { return g_clicks[pane] == 1; }));
  EXPECT_EQ(g_clicks[board], 1);
}

TEST_F(StackingTest, AWindowBroughtToTheTopKeepsItsPixelsWhenTheOneBelowRepaints) {
  struct Case {
    const char* how;
    void (*raise)(HWND);
  };
  const Case cases[] = {
      {"SetWindowPos HWND_TOP", [](HWND w) { SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"SetActiveWindow", [](HWND w) { SetActiveWindow(w); }},
      {"BringWindowToTop", [](HWND w) { BringWindowToTop(w); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    HWND other = Make(WS_POPUP | WS_VISIBLE, {600, 100, 900, 400}, kOther);
    HWND board = Make(WS_POPUP | WS_VISIBLE, {100, 100, 700, 500}, kBoard);
    ASSERT_TRUE(ScreenShows(650, 200, kBoard)) << "the board is shown last, above";
    c.raise(other);
    EXPECT_TRUE(ScreenShows(650, 200, kOther));
    g_colour[board] = kBoardRepainted;
    InvalidateRect(board, nullptr, TRUE);
    UpdateWindow(board);
    ASSERT_TRUE(ScreenShows(300, 300, kBoardRepainted));
    PumpUntilQuiet();
    EXPECT_EQ(AsColorRef(screen_.Pixel(650, 200)), kOther) << "the board painted over the window above";
    DestroyWindow(board);
    DestroyWindow(other);
    Pump();
  }
}

TEST_F(StackingTest, WhatTheWindowsPaintedIsOnTheScreenOnceTheDisplayIsSynced) {
  HWND board = Make(WS_POPUP | WS_VISIBLE, {100, 100, 700, 500}, kBoard);
  HWND pane = Make(WS_POPUP | WS_VISIBLE, {300, 200, 500, 300}, kPane);
  win32::SyncWithDisplayForTesting();
  EXPECT_EQ(AsColorRef(screen_.Pixel(150, 150)), kBoard) << "a window just shown";
  EXPECT_EQ(AsColorRef(screen_.Pixel(400, 250)), kPane) << "the window shown over it";
  g_colour[board] = kBoardRepainted;
  InvalidateRect(board, nullptr, TRUE);
  win32::SyncWithDisplayForTesting();
  EXPECT_EQ(AsColorRef(screen_.Pixel(150, 150)), kBoardRepainted) << "a window painted again";
  EXPECT_EQ(AsColorRef(screen_.Pixel(400, 250)), kPane);
  EXPECT_EQ(win32::SyncWithDisplayForTesting(), 0) << "nothing was left to do";
  DestroyWindow(pane);
  win32::SyncWithDisplayForTesting();
  EXPECT_EQ(AsColorRef(screen_.Pixel(400, 250)), kBoardRepainted) << "the window below, where one went";
}

}  // namespace
}  // namespace win32_xdisplay_test
