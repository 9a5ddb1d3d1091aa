// Painting: WM_PAINT order, clipping to children, to siblings and to the siblings above an
// ancestor, WM_SETREDRAW, windows inside a hidden or frozen child, a window hidden under
// another, drawing inside a hidden child, a frame drawn again once uncovered, the caption's
// buttons, an MDI child shown over the others, and rendering a window with a painted child to
// pixels and to a PNG.
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/mdi.h"
#include "win32/pen.h"
#include "win32/rect.h"
#include "win32/region.h"
#include "win32/text_draw.h"
#include "win32/window_paint.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using win32::MessageSpyForTesting;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Fills the client area with `fill` and draws a blue line across it at y = 5.
Handler Painter(COLORREF fill) {
  return [fill](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_PAINT) return std::nullopt;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(fill);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, 0, 5, nullptr);
    LineTo(dc, client.right, 5);
    SelectObject(dc, old);
    DeleteObject(pen);
    EndPaint(window, &paint);
    return 0;
  };
}

class WindowPaintTest : public WindowTest {
 protected:
  // A frame over an MDI client with two children, painted by the handlers given: one shown at
  // the client's corner, and one made hidden partly over it, as a pane that becomes a
  // document is.
  struct MdiChildren {
    HWND top = nullptr;
    HWND client = nullptr;
    HWND shown = nullptr;
    HWND hidden = nullptr;
  };
  MdiChildren MakeMdiChildren(const char16_t* shown_title, Handler* shown_handler, const char16_t* hidden_title,
                              Handler* hidden_handler) {
    MdiChildren made;
    made.top = MakeTopLevel(nullptr, {0, 0, 400, 300}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    CLIENTCREATESTRUCT client_create{nullptr, 100};
    made.client = CreateWindowExW(0, MDICLIENTW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 400, 300,
                                  made.top, nullptr, nullptr, &client_create);
    if (made.client == nullptr) return made;
    MDICREATESTRUCTW shown_create{TestClass(), shown_title, nullptr, 0, 0, 250, 200, WS_VISIBLE, 0};
    made.shown =
        reinterpret_cast<HWND>(SendMessageW(made.client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&shown_create)));
    MDICREATESTRUCTW hidden_create{TestClass(), hidden_title, nullptr, 100, 80, 250, 200, 0, 0};
    made.hidden =
        reinterpret_cast<HWND>(SendMessageW(made.client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&hidden_create)));
    if (made.shown != nullptr) SetHandler(made.shown, shown_handler);
    if (made.hidden != nullptr) SetHandler(made.hidden, hidden_handler);
    return made;
  }
};

TEST_F(WindowPaintTest, WindowWithPaintedChildRendersToPixelsAndPng) {
  Handler child_painter = Painter(kRed);
  HWND top = MakeTopLevel(nullptr, {100, 100, 300, 250}, WS_POPUP | WS_BORDER | WS_VISIBLE);
  HWND child = MakeChild(top, 1, {20, 30, 120, 80}, &child_painter);
  ASSERT_NE(child, nullptr);

  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(top);
  ASSERT_EQ(image.width, 200);
  ASSERT_EQ(image.height, 150);
  // The frame, the class background, the child's fill and its line (one pixel inside
  // the border the child sits 20, 30 into the client area).
  EXPECT_EQ(image.PixelAt(0, 0), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(image.PixelAt(10, 10), kWhite);
  EXPECT_EQ(image.PixelAt(1 + 20 + 50, 1 + 30 + 20), kRed);
  EXPECT_EQ(image.PixelAt(1 + 20 + 50, 1 + 30 + 5), kBlue);
  EXPECT_EQ(image.PixelAt(1 + 120, 1 + 30 + 20), kWhite);

  const win32::WindowImageForTesting part = win32::RenderWindowToImageForTesting(child);
  EXPECT_EQ(part.width, 100);
  EXPECT_EQ(part.PixelAt(0, 0), kRed);
  EXPECT_EQ(part.PixelAt(99, 5), kBlue);

  char pattern[] = "/tmp/win32_ui_paint_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string path = std::string(pattern) + "/window.png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(top, path));
  QImage saved(QString::fromStdString(path));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.width(), 200);
  EXPECT_EQ(saved.pixel(71, 51) & 0xFFFFFF, 0xFF0000u);
  std::filesystem::remove_all(pattern);
}

// What the display shows of a top-level window: its widget as the screen holds it.
QImage Shown(HWND top) {
  RECT rect{};
  GetWindowRect(top, &rect);
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top)
      .toImage();
}

TEST_F(WindowPaintTest, TheDisplayShowsEachPartPaintedIntoAChildAtItsPlace) {
  Handler top_painter = Painter(kGreen);
  HWND top = MakeTopLevel(&top_painter, {40, 40, 240, 190}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND child = MakeChild(top, 1, {50, 60, 150, 110});
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(Shown(top).pixel(10, 20) & 0xFFFFFF, 0x008000u);

  // A DC of the child filled in part, then one only measured with.
  HDC dc = GetDC(child);
  RECT part{10, 5, 30, 25};
  HBRUSH red = CreateSolidBrush(kRed);
  FillRect(dc, &part, red);
  DeleteObject(red);
  ReleaseDC(child, dc);
  dc = GetDC(child);
  SIZE extent{};
  GetTextExtentPoint32W(dc, u"12.5", 4, &extent);
  ReleaseDC(child, dc);
  win32::PumpUntilIdleForTesting();

  const QImage shown = Shown(top);
  const win32::WindowImageForTesting drawn = win32::RenderWindowToImageForTesting(top);
  EXPECT_EQ(shown.pixel(50 + 15, 60 + 10) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shown.pixel(50 + 35, 60 + 10) & 0xFFFFFF, 0xFFFFFFu) << "the child's own background";
  EXPECT_EQ(shown.pixel(10, 20) & 0xFFFFFF, 0x008000u);
  for (const POINT at : {POINT{65, 70}, POINT{85, 70}, POINT{10, 20}, POINT{160, 100}}) {
    const QRgb pixel = shown.pixel(at.x, at.y);
    EXPECT_EQ(RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)), drawn.PixelAt(at.x, at.y)) << at.x << "," << at.y;
  }
}

TEST_F(WindowPaintTest, ParentsPaintBeforeChildrenAndClipThemOut) {
  Handler parent_painter = Painter(kGreen);
  Handler child_painter = Painter(kRed);
  HWND top = MakeTopLevel(&parent_painter, {0, 0, 200, 200}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND child = MakeChild(top, 1, {50, 50, 100, 100}, &child_painter);
  win32::PumpUntilIdleForTesting();

  MessageSpyForTesting spy(top, true);
  spy.KeepOnly({WM_PAINT});
  InvalidateRect(child, nullptr, TRUE);
  InvalidateRect(top, nullptr, TRUE);
  win32::PumpUntilIdleForTesting();
  std::vector<HWND> order;
  for (const auto& m : spy.messages()) order.push_back(m.hwnd);
  EXPECT_THAT(order, ElementsAre(top, child));

  // The parent clips its child out: a parent repaint alone leaves the child's pixels.
  spy.Clear();
  InvalidateRect(top, nullptr, TRUE);
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(top);
  EXPECT_THAT(spy.ids(), ElementsAre(WM_PAINT));
  EXPECT_EQ(image.PixelAt(75, 75), kRed);
  EXPECT_EQ(image.PixelAt(10, 10), kGreen);
}

TEST_F(WindowPaintTest, ParentWithoutClipChildrenRepaintsTheChildrenItCovers) {
  Handler parent_painter = Painter(kGreen);
  Handler child_painter = Painter(kRed);
  HWND top = MakeTopLevel(&parent_painter, {0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  HWND child = MakeChild(top, 1, {50, 50, 100, 100}, &child_painter);
  HWND elsewhere = MakeChild(top, 2, {150, 150, 190, 190}, &child_painter);
  win32::PumpUntilIdleForTesting();
  MessageSpyForTesting spy(top, true);
  spy.KeepOnly({WM_PAINT});
  const RECT area{40, 40, 60, 60};
  InvalidateRect(top, &area, TRUE);
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(top);
  std::vector<HWND> order;
  for (const auto& m : spy.messages()) order.push_back(m.hwnd);
  EXPECT_THAT(order, ElementsAre(top, child));
  (void)elsewhere;
  EXPECT_EQ(image.PixelAt(55, 58), kRed);
}

// Two pieces of a parent invalidated apart, with a child between them that neither covers:
// the parent paints the one rectangle that holds both, so the child draws again over it.
TEST_F(WindowPaintTest, AChildBetweenTwoInvalidatedPiecesOfItsParentIsDrawnAgain) {
  Handler parent_painter = Painter(kGreen);
  Handler child_painter = Painter(kRed);
  HWND top = MakeTopLevel(&parent_painter, {0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  HWND between = MakeChild(top, 1, {50, 50, 100, 100}, &child_painter);
  win32::PumpUntilIdleForTesting();
  MessageSpyForTesting spy(top, true);
  spy.KeepOnly({WM_PAINT});
  const RECT first{10, 10, 30, 30};
  const RECT second{150, 150, 170, 170};
  InvalidateRect(top, &first, TRUE);
  InvalidateRect(top, &second, TRUE);
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(top);
  std::vector<HWND> order;
  for (const auto& m : spy.messages()) order.push_back(m.hwnd);
  EXPECT_THAT(order, ElementsAre(top, between));
  EXPECT_EQ(image.PixelAt(75, 75), kRed) << "the child is not left under the parent's paint";
  EXPECT_EQ(image.PixelAt(20, 20), kGreen);
}

// Two overlapping children that clip their siblings, as MDI children do: what is inside the
// lower one paints only where the upper one leaves it, whether through WM_PAINT or a DC
// of its own.
TEST_F(WindowPaintTest, AWindowInsideALowerSiblingPaintsOnlyWhereTheUpperOneLeavesIt) {
  Handler lower_painter = Painter(kWhite);
  Handler inner_painter = Painter(kRed);
  Handler upper_painter = Painter(kGreen);
  constexpr DWORD kSibling = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  HWND top = MakeTopLevel(nullptr, {0, 0, 300, 300}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND lower = MakeChild(top, 1, {10, 10, 160, 160}, &lower_painter, kSibling);
  HWND inner = MakeChild(lower, 3, {0, 0, 150, 150}, &inner_painter);
  HWND upper = MakeChild(top, 2, {100, 100, 250, 250}, &upper_painter, kSibling);
  SetWindowPos(upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(win32::RenderWindowToImageForTesting(top).PixelAt(120, 120), kGreen);

  const auto repaint = [inner] {
    InvalidateRect(inner, nullptr, TRUE);
    win32::PumpUntilIdleForTesting();
  };
  const auto fill_through_dc = [inner] {
    HDC dc = GetDC(inner);
    const RECT all{0, 0, 150, 150};
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(dc, &all, red);
    DeleteObject(red);
    ReleaseDC(inner, dc);
  };
  for (const auto& draw : {std::function<void()>(repaint), std::function<void()>(fill_through_dc)}) {
    draw();
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(top);
    EXPECT_EQ(image.PixelAt(50, 50), kRed) << "the inner window where nothing covers it";
    EXPECT_EQ(image.PixelAt(120, 120), kGreen) << "the upper sibling over it";
    EXPECT_EQ(image.PixelAt(155, 120), kGreen);
  }
}

// A child raised over its sibling, or lowered under it, shows what is on top where the two
// overlap, as soon as the frame is drawn again.
TEST_F(WindowPaintTest, AChildRaisedOrLoweredAmongItsSiblingsShowsWhatIsNowOnTop) {
  Handler first_painter = Painter(kRed);
  Handler second_painter = Painter(kGreen);
  constexpr DWORD kSibling = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  HWND top = MakeTopLevel(nullptr, {0, 0, 300, 300}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND first = MakeChild(top, 1, {10, 10, 160, 160}, &first_painter, kSibling);
  HWND second = MakeChild(top, 2, {100, 100, 250, 250}, &second_painter, kSibling);
  SetWindowPos(second, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(win32::RenderWindowToImageForTesting(top).PixelAt(120, 120), kGreen);

  SetWindowPos(first, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(win32::RenderWindowToImageForTesting(top).PixelAt(120, 120), kRed) << "raised";
  EXPECT_EQ(win32::RenderWindowToImageForTesting(top).PixelAt(200, 200), kGreen);

  SetWindowPos(first, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(win32::RenderWindowToImageForTesting(top).PixelAt(120, 120), kGreen) << "lowered";
  EXPECT_EQ(win32::RenderWindowToImageForTesting(top).PixelAt(50, 50), kRed);
}

// A pane laid out inside a frame not shown yet draws through DCs of its own: nothing of it
// reaches the pixels of the windows where that frame will stand, until it is shown; a
// picture of the hidden frame itself still shows it.
TEST_F(WindowPaintTest, WhatIsDrawnInsideAHiddenChildStaysOffTheScreenUntilItIsShown) {
  Handler below_painter = Painter(kGreen);
  Handler inner_painter = Painter(kRed);
  HWND top = MakeTopLevel(nullptr, {0, 0, 300, 300}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  // The green window below the hidden one, which the screen shows until that one is shown.
  MakeChild(top, 1, {0, 0, 200, 200}, &below_painter, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  HWND hidden = MakeChild(top, 2, {50, 50, 250, 250}, nullptr, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  HWND inner = MakeChild(hidden, 3, {0, 0, 200, 200}, &inner_painter);
  SetWindowPos(hidden, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  win32::PumpUntilIdleForTesting();

  for (const bool whole : {false, true}) {
    HDC dc = whole ? GetWindowDC(inner) : GetDC(inner);
    const RECT all{0, 0, 200, 200};
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(dc, &all, red);
    DeleteObject(red);
    ReleaseDC(inner, dc);
  }
  InvalidateRect(inner, nullptr, TRUE);
  EXPECT_EQ(win32::RenderWindowToImageForTesting(top).PixelAt(100, 100), kGreen);
  EXPECT_EQ(win32::RenderWindowToImageForTesting(hidden).PixelAt(50, 50), kRed) << "a picture of it";

  ShowWindow(hidden, SW_SHOWNA);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(win32::RenderWindowToImageForTesting(top).PixelAt(100, 100), kRed);
}

// A window over another's caption goes into another window, as a pane made over the main
// frame goes into its own frame: the caption it covered is drawn again.
TEST_F(WindowPaintTest, AFrameThatAnotherWindowCoveredIsDrawnAgainWhenThatWindowGoes) {
  Handler cover_painter = Painter(kRed);
  HWND top = MakeTopLevel(nullptr, {0, 0, 300, 300}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND cover = MakeChild(top, 2, {0, 0, 300, 60}, &cover_painter, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  HWND framed = MakeChild(top, 1, {20, 20, 220, 170}, nullptr, WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_CLIPSIBLINGS);
  ASSERT_EQ(GetWindow(top, GW_CHILD), cover);
  win32::PumpUntilIdleForTesting();
  const POINT on_caption{120, 20 + GetSystemMetrics(SM_CYCAPTION) / 2};
  ASSERT_EQ(win32::RenderWindowToImageForTesting(top).PixelAt(on_caption.x, on_caption.y), kRed);

  HWND elsewhere = MakeTopLevel(nullptr, {400, 0, 700, 300}, WS_POPUP | WS_VISIBLE);
  SetParent(cover, elsewhere);
  win32::PumpUntilIdleForTesting();
  const COLORREF shown = win32::RenderWindowToImageForTesting(top).PixelAt(on_caption.x, on_caption.y);
  EXPECT_TRUE(shown == GetSysColor(COLOR_ACTIVECAPTION) || shown == GetSysColor(COLOR_INACTIVECAPTION))
      << std::hex << shown;
  (void)framed;
}

// The close, maximise and minimise boxes show on the caption where a click finds them.
TEST_F(WindowPaintTest, TheCaptionShowsItsButtonsWhereAClickFindsThem) {
  const struct {
    DWORD style;
    std::vector<LRESULT> buttons;  // from the right end
  } cases[] = {
      {WS_OVERLAPPEDWINDOW, {HTCLOSE, HTMAXBUTTON, HTMINBUTTON}},
      {WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, {HTCLOSE, HTMINBUTTON}},
      {WS_CAPTION | WS_SYSMENU, {HTCLOSE}},
      {WS_CAPTION, {}},
  };
  const COLORREF glyph = GetSysColor(COLOR_BTNTEXT);
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    HWND top = MakeTopLevel(nullptr, {0, 0, 300, 200}, c.style | WS_VISIBLE);
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(top);
    const int frame = GetSystemMetrics((c.style & WS_THICKFRAME) ? SM_CXFRAME : SM_CXDLGFRAME);
    const int size = GetSystemMetrics(SM_CYCAPTION);
    int right = 300 - frame;
    for (const LRESULT button : c.buttons) {
      const POINT middle{right - size / 2, frame + size / 2};
      EXPECT_EQ(SendMessageW(top, WM_NCHITTEST, 0, MAKELPARAM(middle.x, middle.y)), button);
      EXPECT_EQ(image.PixelAt(right - size + 5, frame + 5), face) << "button " << button;
      int marked = 0;
      for (int y = frame; y < frame + size; ++y) {
        for (int x = right - size; x < right; ++x) marked += image.PixelAt(x, y) == glyph ? 1 : 0;
      }
      EXPECT_GT(marked, 4) << "button " << button;
      right -= size;
    }
    // Left of the buttons is the caption bar itself.
    const COLORREF bar = image.PixelAt(right - 3, frame + 3);
    EXPECT_TRUE(bar == GetSysColor(COLOR_ACTIVECAPTION) || bar == GetSysColor(COLOR_INACTIVECAPTION))
        << std::hex << bar;
    DestroyWindow(top);
  }
}

// An MDI child's procedure that paints as Painter does.
Handler MdiChildPainter(COLORREF fill) {
  return [paint = Painter(fill)](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message != WM_PAINT) return DefMDIChildProcW(window, message, wparam, lparam);
    return paint(window, message, wparam, lparam);
  };
}

// An MDI child made hidden and shown later, as a pane that becomes a document is: shown with
// activation it comes over the children already there and becomes the active one, also
// maximised at once or by the placement it had when it was left; shown without, it stays
// where it was made, under them.
TEST_F(WindowPaintTest, AHiddenMdiChildShownWithActivationComesOverTheOthersAndIsActive) {
  const struct {
    const char* name;
    int command;
    bool by_placement;
    bool on_top;
  } cases[] = {
      {"SW_SHOW", SW_SHOW, false, true},
      {"SW_SHOWNOACTIVATE", SW_SHOWNOACTIVATE, false, false},
      {"SW_SHOWMAXIMIZED", SW_SHOWMAXIMIZED, false, true},
      {"placement maximised", SW_SHOWMAXIMIZED, true, true},
  };
  Handler below_painter = MdiChildPainter(kRed);
  Handler shown_painter = MdiChildPainter(kGreen);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [top, client, below, shown] =
        MakeMdiChildren(u"Account", &below_painter, u"Price Alert", &shown_painter);
    ASSERT_NE(below, nullptr);
    ASSERT_NE(shown, nullptr);
    win32::PumpUntilIdleForTesting();

    if (c.by_placement) {
      WINDOWPLACEMENT placement{};
      placement.length = sizeof(placement);
      placement.showCmd = c.command;
      placement.rcNormalPosition = {100, 80, 350, 280};
      SetWindowPlacement(shown, &placement);
    } else {
      ShowWindow(shown, c.command);
    }
    win32::PumpUntilIdleForTesting();
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_EQ(IsZoomed(shown) != FALSE, c.command == SW_SHOWMAXIMIZED);
    EXPECT_EQ(GetWindow(client, GW_CHILD) == shown, c.on_top);
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, 0)) == shown, c.on_top);
    // Where the two overlap the one on top shows, whichever repaints last.
    InvalidateRect(below, nullptr, TRUE);
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(top);
    RECT inside{};
    GetWindowRect(shown, &inside);
    const POINT overlap{inside.left + 60, inside.top + 60};
    EXPECT_EQ(image.PixelAt(overlap.x, overlap.y), c.on_top ? kGreen : kRed);
    DestroyWindow(top);
  }
}

// The MDI client's sunken edge around a maximised child, whose own frame reaches past the
// client area under the edge: drawn again after the frame painted over it, the edge shows
// rather than what the frame left there. What the display shows is checked, not a picture
// painted anew.
TEST_F(WindowPaintTest, TheMdiClientsEdgeIsDrawnAgainBesideAMaximisedChild) {
  Handler top_painter = Painter(kRed);
  Handler child_painter = MdiChildPainter(kGreen);
  HWND top = MakeTopLevel(&top_painter, {0, 0, 400, 300}, WS_POPUP | WS_VISIBLE);
  CLIENTCREATESTRUCT client_create{nullptr, 100};
  HWND client = CreateWindowExW(WS_EX_CLIENTEDGE, MDICLIENTW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10,
                                380, 280, top, nullptr, nullptr, &client_create);
  ASSERT_NE(client, nullptr);
  MDICREATESTRUCTW create{TestClass(), u"Order History", nullptr, 40, 40, 200, 150, WS_VISIBLE, 0};
  auto* child = reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
  ASSERT_NE(child, nullptr);
  SetHandler(child, &child_painter);
  ShowWindow(child, SW_MAXIMIZE);
  win32::PumpUntilIdleForTesting();
  // The top window paints over its children (it does not clip them); the client's edge and
  // the child come back over it.
  InvalidateRect(top, nullptr, TRUE);
  win32::PumpUntilIdleForTesting();
  const QImage shown = Shown(top);
  const auto at = [&shown](int x, int y) {
    const QRgb pixel = shown.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
  };
  EXPECT_EQ(at(10, 150), GetSysColor(COLOR_3DSHADOW)) << "the edge's left side";
  EXPECT_EQ(at(200, 10), GetSysColor(COLOR_3DSHADOW)) << "its top";
  EXPECT_EQ(at(389, 150), GetSysColor(COLOR_3DHILIGHT)) << "its right side";
  EXPECT_EQ(at(200, 289), GetSysColor(COLOR_3DHILIGHT)) << "its bottom";
  EXPECT_EQ(at(200, 150), kGreen) << "the child within";
  EXPECT_EQ(at(5, 150), kRed) << "the top window beside the client";
  DestroyWindow(top);
}

// Another child activated while one is maximised takes its place maximised, whether it comes
// maximised itself or not: the one left behind is restored under it, and the new one stays
// the active one.
TEST_F(WindowPaintTest, AChildActivatedOverAMaximisedOneTakesItsPlaceAndTheOtherIsRestored) {
  Handler painter = MdiChildPainter(kGreen);
  for (const int command : {SW_SHOW, SW_SHOWMAXIMIZED}) {
    SCOPED_TRACE(command);
    const auto [top, client, first, second] = MakeMdiChildren(u"Account", &painter, u"Order History", &painter);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(first), 0);
    win32::PumpUntilIdleForTesting();
    ASSERT_TRUE(IsZoomed(first));

    ShowWindow(second, command);
    win32::PumpUntilIdleForTesting();
    BOOL maximised = FALSE;
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximised))),
              second);
    EXPECT_TRUE(maximised);
    EXPECT_EQ(GetWindow(client, GW_CHILD), second);
    EXPECT_FALSE(IsZoomed(first)) << "one maximised child at a time";
    RECT normal{};
    GetWindowRect(first, &normal);
    EXPECT_EQ(normal.right - normal.left, 250) << "back at its own size";
    DestroyWindow(top);
  }
}

// A child made while another is maximised, shown at once (also asked maximised itself) or
// shown after it was made hidden, comes over every child as the active one, and is drawn
// over them: with a maximise box it opens maximised in the other's place; without one (a
// fixed-size order form) it opens at its own size, and the maximised one is restored under
// it rather than fill the client area around it. A child asked maximised is so in any case.
TEST_F(WindowPaintTest, AChildOpenedWhileAnotherIsMaximisedComesOverTheOthers) {
  constexpr DWORD kFrame = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
  const struct {
    const char* name;
    DWORD style;
    int show;  // after the child was made hidden; 0: made visible
    bool maximised;
  } cases[] = {
      {"made visible", kFrame | WS_MAXIMIZEBOX | WS_VISIBLE, 0, true},
      {"made visible and maximised", kFrame | WS_MAXIMIZEBOX | WS_VISIBLE | WS_MAXIMIZE, 0, true},
      {"made hidden, shown", kFrame | WS_MAXIMIZEBOX, SW_SHOW, true},
      {"made hidden, shown maximised", kFrame | WS_MAXIMIZEBOX, SW_SHOWMAXIMIZED, true},
      {"made hidden and maximised, shown", kFrame | WS_MAXIMIZEBOX | WS_MAXIMIZE, SW_SHOW, true},
      {"no maximise box, made visible", kFrame | WS_VISIBLE, 0, false},
      {"no maximise box, made hidden, shown", kFrame, SW_SHOW, false},
      {"no maximise box, made hidden, shown normal", kFrame, SW_SHOWNORMAL, false},
      {"no maximise box, made visible and maximised", kFrame | WS_VISIBLE | WS_MAXIMIZE, 0, true},
  };
  Handler below_painter = MdiChildPainter(kRed);
  Handler opened_painter = MdiChildPainter(kGreen);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HWND top = MakeTopLevel(nullptr, {0, 0, 400, 300}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    CLIENTCREATESTRUCT client_create{nullptr, 100};
    // The children's own styles count, as in the MFC frames' client.
    HWND client = CreateWindowExW(0, MDICLIENTW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | MDIS_ALLCHILDSTYLES,
                                  0, 0, 400, 300, top, nullptr, nullptr, &client_create);
    ASSERT_NE(client, nullptr);
    const auto make = [client](const char16_t* title, RECT at, DWORD style) {
      MDICREATESTRUCTW create{TestClass(),        title, nullptr, at.left, at.top, at.right - at.left,
                              at.bottom - at.top, style, 0};
      return reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    };
    HWND second = make(u"Order History", {100, 80, 350, 280}, kFrame | WS_MAXIMIZEBOX | WS_VISIBLE);
    HWND first = make(u"Account", {0, 0, 250, 200}, kFrame | WS_MAXIMIZEBOX | WS_VISIBLE);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    SetHandler(first, &below_painter);
    SetHandler(second, &below_painter);
    SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(first), 0);
    win32::PumpUntilIdleForTesting();
    ASSERT_TRUE(IsZoomed(first));

    HWND opened = make(u"Advanced Order", {20, 20, 220, 170}, c.style);
    ASSERT_NE(opened, nullptr);
    SetHandler(opened, &opened_painter);
    if (c.show != 0) ShowWindow(opened, c.show);
    win32::PumpUntilIdleForTesting();

    BOOL maximised = FALSE;
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximised))),
              opened);
    EXPECT_EQ(maximised != FALSE, c.maximised);
    EXPECT_EQ(IsZoomed(opened) != FALSE, c.maximised);
    EXPECT_FALSE(IsZoomed(first)) << "one maximised child at a time, and none under another";
    EXPECT_EQ(GetWindow(client, GW_CHILD), opened);
    RECT place{};
    GetWindowRect(opened, &place);
    if (!c.maximised) EXPECT_EQ(place.right - place.left, 200) << "at its own size";
    // The others repaint last, and still the opened one shows wherever it is.
    InvalidateRect(first, nullptr, TRUE);
    InvalidateRect(second, nullptr, TRUE);
    win32::PumpUntilIdleForTesting();
    const QImage shown = Shown(top);
    const auto at = [&shown](POINT point) {
      const QRgb pixel = shown.pixel(point.x, point.y);
      return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
    };
    RECT inside{};
    GetClientRect(opened, &inside);
    MapWindowPoints(opened, top, reinterpret_cast<POINT*>(&inside), 2);
    for (const POINT point : {POINT{inside.left + 10, inside.top + 10}, POINT{inside.right - 10, inside.bottom - 10},
                              POINT{(inside.left + inside.right) / 2, (inside.top + inside.bottom) / 2}}) {
      EXPECT_EQ(at(point), kGreen) << point.x << "," << point.y;
    }
    if (!c.maximised) EXPECT_EQ(at({300, 250}), kRed) << "the restored children beside it";
    DestroyWindow(top);
  }
}

TEST_F(WindowPaintTest, RedrawOffHoldsPaintingBack) {
  HWND top = MakeTopLevel();
  win32::PumpUntilIdleForTesting();
  MessageSpyForTesting spy(top);
  spy.KeepOnly({WM_PAINT});
  SendMessageW(top, WM_SETREDRAW, FALSE, 0);
  InvalidateRect(top, nullptr, TRUE);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(spy.ids().empty());
  SendMessageW(top, WM_SETREDRAW, TRUE, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(spy.ids(), ElementsAre(WM_PAINT));
  // UpdateWindow paints at once, and only when something is to be painted.
  spy.Clear();
  UpdateWindow(top);
  EXPECT_TRUE(spy.ids().empty());
  InvalidateRect(top, nullptr, FALSE);
  UpdateWindow(top);
  EXPECT_THAT(spy.ids(), ElementsAre(WM_PAINT));
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(top, &update, FALSE));
}

// Windows inside a hidden child, or inside one that does not redraw, wait to be painted, and
// the queue has no paint to take for them, until that child can paint; a window beside them
// paints at once.
TEST_F(WindowPaintTest, WindowsInsideAHiddenOrFrozenChildPaintOnlyOnceThatChildCanPaint) {
  HWND top = MakeTopLevel(nullptr, {0, 0, 300, 300}, WS_POPUP | WS_VISIBLE);
  HWND hidden = MakeChild(top, 1, {0, 0, 100, 100}, nullptr, WS_CHILD);
  HWND frozen = MakeChild(top, 2, {100, 0, 200, 100});
  HWND shown = MakeChild(top, 3, {200, 0, 300, 100});
  HWND in_hidden = MakeChild(hidden, 4, {0, 0, 50, 50});
  HWND in_frozen = MakeChild(frozen, 5, {0, 0, 50, 50});
  HWND in_shown = MakeChild(shown, 6, {0, 0, 50, 50});
  win32::PumpUntilIdleForTesting();
  SendMessageW(frozen, WM_SETREDRAW, FALSE, 0);
  MessageSpyForTesting spy(top, true);
  spy.KeepOnly({WM_PAINT});
  const auto painted = [&spy] {
    std::vector<HWND> windows;
    for (const auto& m : spy.messages()) windows.push_back(m.hwnd);
    return windows;
  };
  const auto paint_to_take = [] { return (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) != 0; };

  InvalidateRect(in_hidden, nullptr, TRUE);
  InvalidateRect(in_frozen, nullptr, TRUE);
  EXPECT_FALSE(paint_to_take());
  InvalidateRect(in_shown, nullptr, TRUE);
  EXPECT_TRUE(paint_to_take());
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(painted(), ElementsAre(in_shown));
  EXPECT_FALSE(paint_to_take());
  EXPECT_TRUE(GetUpdateRect(in_hidden, nullptr, FALSE));
  EXPECT_TRUE(GetUpdateRect(in_frozen, nullptr, FALSE));

  spy.Clear();
  ShowWindow(hidden, SW_SHOWNA);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(painted(), AllOf(Contains(in_hidden), Not(Contains(in_frozen))));
  EXPECT_FALSE(GetUpdateRect(in_hidden, nullptr, FALSE));

  spy.Clear();
  SendMessageW(frozen, WM_SETREDRAW, TRUE, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(painted(), Contains(in_frozen));
  EXPECT_FALSE(GetUpdateRect(in_frozen, nullptr, FALSE));
  DestroyWindow(top);
}

TEST_F(WindowPaintTest, AWindowThatAnotherHidesWholePaintsOnlyOnceItCanBeSeen) {
  Handler below_painter = Painter(kGreen);
  Handler cover_painter = Painter(kRed);
  HWND below = MakeTopLevel(&below_painter, {100, 100, 300, 250}, WS_POPUP | WS_VISIBLE);
  HWND cover = MakeTopLevel(&cover_painter, {90, 90, 310, 260}, WS_POPUP | WS_VISIBLE);
  HWND partly = MakeTopLevel(&below_painter, {250, 100, 450, 250}, WS_POPUP | WS_VISIBLE);
  SetWindowPos(partly, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  win32::PumpUntilIdleForTesting();
  MessageSpyForTesting spy;
  spy.KeepOnly({WM_PAINT});
  const auto painted = [&spy](HWND window) {
    int count = 0;
    for (const auto& m : spy.messages()) count += m.hwnd == window ? 1 : 0;
    return count;
  };
  InvalidateRect(below, nullptr, TRUE);
  InvalidateRect(partly, nullptr, TRUE);
  InvalidateRect(cover, nullptr, TRUE);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(painted(cover), 1);
  EXPECT_EQ(painted(partly), 1) << "partly covered";
  EXPECT_EQ(painted(below), 0) << "wholly covered";
  RECT update{};
  EXPECT_TRUE(GetUpdateRect(below, &update, FALSE)) << "still to be painted";

  // A picture of it paints it at once, as UpdateWindow does.
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(below);
  EXPECT_EQ(image.PixelAt(50, 50), kGreen);
  EXPECT_EQ(painted(below), 1);

  // Uncovered, it paints from the queue again; under a cover moved aside or hidden too.
  for (const auto uncover :
       {+[](HWND w) { ShowWindow(w, SW_HIDE); },
        +[](HWND w) { SetWindowPos(w, nullptr, 400, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }}) {
    ShowWindow(cover, SW_SHOWNOACTIVATE);
    SetWindowPos(cover, nullptr, 90, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    win32::PumpUntilIdleForTesting();
    spy.Clear();
    InvalidateRect(below, nullptr, TRUE);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(painted(below), 0);
    uncover(cover);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(painted(below), 1);
  }
}

TEST_F(WindowPaintTest, WindowRegionShapesHitTesting) {
  HWND top = MakeTopLevel(nullptr, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(SetWindowRgn(top, CreateRectRgn(50, 0, 100, 100), TRUE));
  EXPECT_EQ(WindowFromPoint({25, 50}), nullptr);
  EXPECT_EQ(WindowFromPoint({75, 50}), top);
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(GetWindowRgn(top, copy), 0);
  RECT box{};
  GetRgnBox(copy, &box);
  EXPECT_EQ(box.left, 50);
  DeleteObject(copy);
}

}  // namespace
}  // namespace win32_test
