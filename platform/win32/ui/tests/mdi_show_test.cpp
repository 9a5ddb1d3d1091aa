// An MDI child made hidden and shown later, as a pane that becomes a document is: shown with
// activation it comes over the children already there and becomes the active one; shown
// without, it stays where it was made, under them.
#include <gmock/gmock.h>

#include "win32/brush.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/mdi.h"
#include "win32/window_paint.h"
#include "window_test_support.h"

namespace win32_test {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);

// An MDI child's procedure that fills its client area with `fill`.
Handler MdiChildPainter(COLORREF fill) {
  return [fill](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message != WM_PAINT) return DefMDIChildProcW(window, message, wparam, lparam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(fill);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
  };
}

class MdiShowTest : public WindowTest {};

TEST_F(MdiShowTest, AHiddenChildShownWithActivationComesOverTheOthersAndIsActive) {
  const struct {
    const char* name;
    int command;
    bool on_top;
  } cases[] = {
      {"SW_SHOW", SW_SHOW, true},
      {"SW_SHOWNOACTIVATE", SW_SHOWNOACTIVATE, false},
  };
  Handler below_painter = MdiChildPainter(kRed);
  Handler shown_painter = MdiChildPainter(kGreen);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HWND top = MakeTopLevel(nullptr, {0, 0, 400, 300}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    CLIENTCREATESTRUCT client_create{nullptr, 100};
    HWND client = CreateWindowExW(0, MDICLIENTW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 400, 300,
                                  top, nullptr, nullptr, &client_create);
    ASSERT_NE(client, nullptr);
    MDICREATESTRUCTW below_create{TestClass(), u"Account", nullptr, 0, 0, 250, 200, WS_VISIBLE, 0};
    auto* below = reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&below_create)));
    MDICREATESTRUCTW shown_create{TestClass(), u"Price Alert", nullptr, 100, 80, 250, 200, 0, 0};
    auto* shown = reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&shown_create)));
    ASSERT_NE(below, nullptr);
    ASSERT_NE(shown, nullptr);
    SetHandler(below, &below_painter);
    SetHandler(shown, &shown_painter);
    win32::PumpUntilIdleForTesting();

    ShowWindow(shown, c.command);
    win32::PumpUntilIdleForTesting();
    EXPECT_TRUE(IsWindowVisible(shown));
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

}  // namespace
}  // namespace win32_test
