// The advanced order pane floated over the main frame as the terminal opens it, on a real
// X server: its first showing holds its fields, painted where the pane placed them, before
// anything sizes it again.
#include <gmock/gmock.h>

#include "adv_order_pane_ids.h"
#include "kit_testing/x_display_for_testing.h"
#include "mfc/afxcontrolbars.h"
#include "pane_test_support.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"

namespace pane_test {
namespace {

using namespace adv_order_ids;
using kit_testing::XScreenForTesting;

// The pane's floating style, as the terminal creates its pane dialogs.
constexpr UINT kFloatingPaneStyle = 0x46004141;

class DockingFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create) {
    if (CFrameWndEx::OnCreate(create) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DockingFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

std::uint32_t ScreenColourOf(COLORREF colour) {
  return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

class FloatingPaneTest : public PaneTest {
 protected:
  void SetUp() override {
    PaneTest::SetUp();
    ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
    host_.ShowWindow(SW_HIDE);
    frame_ = new DockingFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(nullptr, u"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1200, 900)));
  }
  void TearDown() override {
    // The fixture destroys every window of the thread; the frame deletes itself with its window.
    PaneTest::TearDown();
    frame_ = nullptr;
    app_.m_pMainWnd = nullptr;
  }

  static void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  void ShowFrame() {
    frame_->ShowWindow(SW_SHOW);
    frame_->UpdateWindow();
  }

  // The pane made, floated and shown as the terminal's pane factory does it.
  void OpenFloatingPane() {
    pane_ = new RecordingPane;
    ASSERT_TRUE(pane_->Create(u"Advanced Order", frame_, kFloatingPaneStyle, 41501));
    CRect client;
    pane_->GetClientRect(&client);
    const int width = client.Width() + 2 * GetSystemMetrics(SM_CXSIZEFRAME);
    const int height = client.Height() + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
    ASSERT_TRUE(pane_->FloatPane(CRect(CPoint(300, 250), CSize(width, height)), DM_UNKNOWN, false));
    frame_->ShowPane(pane_, TRUE, FALSE, TRUE);
    pane_->ShowWindow(SW_SHOW);
    pane_->InitClientProductDialog();
  }

  // The control's rectangle on the screen.
  CRect OnScreen(UINT id) const {
    CRect rect;
    pane_->GetDlgItem(id)->GetWindowRect(&rect);
    return rect;
  }

  // True once the screen shows `colour` at the middle of the control's rectangle.
  bool Shows(UINT id, COLORREF colour) {
    const CPoint middle = OnScreen(id).CenterPoint();
    return screen_.WaitUntil([&] {
      Pump();
      return screen_.Pixel(middle.x, middle.y) == ScreenColourOf(colour);
    });
  }

  XScreenForTesting screen_;
  CWinAppEx app_;
  DockingFrame* frame_ = nullptr;
};

TEST_F(FloatingPaneTest, TheFirstShowingHoldsTheFieldsPainted) {
  struct Case {
    const char* how;
    bool frame_first;
  };
  const Case cases[] = {
      {"over a shown frame", true},
      {"made before its frame shows, as at the first start", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    if (c.frame_first) ShowFrame();
    OpenFloatingPane();
    ASSERT_NE(pane_, nullptr);
    if (!c.frame_first) ShowFrame();
    CPaneFrameWnd* floating = pane_->GetParentMiniFrame();
    ASSERT_NE(floating, nullptr) << "the pane floats";

    // The edits' white insides, BUY's green and SELL's red faces, and the pane's own grey
    // between them, each on the screen where the pane put it.
    EXPECT_TRUE(Shows(kSymbolEdit, RGB(255, 255, 255))) << "the symbol edit";
    EXPECT_TRUE(Shows(kPriceEdit, RGB(255, 255, 255))) << "the price edit";
    EXPECT_TRUE(Shows(kQtyEdit, RGB(255, 255, 255))) << "the quantity edit";
    EXPECT_TRUE(Shows(kBuyButton, RGB(0, 150, 60))) << "BUY";
    EXPECT_TRUE(Shows(kSellButton, RGB(200, 30, 30))) << "SELL";
    const CRect price = OnScreen(kPriceEdit);
    const CRect quantity = OnScreen(kQtyEdit);
    const CPoint between((price.left + price.right) / 2, (price.bottom + quantity.top) / 2);
    EXPECT_TRUE(screen_.WaitUntil([&] {
      Pump();
      return screen_.Pixel(between.x, between.y) == ScreenColourOf(RGB(195, 193, 193));
    })) << "the pane's face between its fields";

    if (HasFailure()) {
      screen_.Capture(0, 0, screen_.width(), screen_.height()).SavePng(testing::TempDir() + "floating_pane_failed.png");
    }
    pane_->DestroyWindow();
    pane_ = nullptr;
    frame_->ShowWindow(SW_HIDE);
    Pump();
  }
}

}  // namespace
}  // namespace pane_test
