/*
 * Docks and floats panes in a real frame window to check two classes: a divider that keeps its
 * strip at a minimum height and ignores dragging, and a floating frame that docks its pane again
 * when minimised. Each test makes its panes through MakePane and sets their runtime classes before
 * docking or floating them, since those calls create the divider and the frame. The divider test
 * compares positions in the main frame's client coordinates.
 */
#include "depth_ladder/depth_docking.h"

#include <gtest/gtest.h>

#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/runtime_class.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace {

constexpr DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_BOTTOM | CBRS_FLOATING;
constexpr DWORD kPaneBarStyle = AFX_CBRS_FLOAT | AFX_CBRS_AUTOHIDE | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE;

// A pane that goes with its window, as the host's panes do.
class AdminPane : public CDockablePane {
 protected:
  void PostNcDestroy() override { delete this; }
};

class DepthDockingTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    // The frame and the panes live on the heap and delete themselves when their windows are
    // destroyed, so TearDown only destroys the frame, whose children go with it.
    frame_ = new CFrameWndEx;
    ASSERT_TRUE(frame_->Create(nullptr, u"Depth docking"));
    frame_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->SetWindowPos(nullptr, 0, 0, 900, 700, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    win32::PumpUntilIdleForTesting();
    kit_testing::UiTest::TearDown();
  }
  // An administration pane as the host makes it: its divider named by class name.
  CDockablePane* MakePane(UINT id, const char16_t* divider_class) {
    auto* pane = new AdminPane;
    if (!pane->Create(u"Admin", frame_, CRect(0, 0, 240, 200), TRUE, id, kPaneStyle, AFX_CBRS_REGULAR_TABS,
                      kPaneBarStyle)) {
      delete pane;
      return nullptr;
    }
    if (divider_class != nullptr) pane->SetDefaultPaneDividerRTC(CRuntimeClass::FromName(divider_class));
    return pane;
  }
  CRect InFrame(CWnd* window) const {
    CRect rect;
    window->GetWindowRect(&rect);
    frame_->ScreenToClient(&rect);
    return rect;
  }

  CFrameWndEx* frame_ = nullptr;
};

TEST_F(DepthDockingTest, TheDividerIsFoundByNameKeepsItsPanes450HighAndCannotBeDragged) {
  ASSERT_EQ(CRuntimeClass::FromName(u"CNoResizePaneDivider"), RUNTIME_CLASS(CNoResizePaneDivider));
  ASSERT_EQ(CRuntimeClass::FromName(u"C5LPriceDepthPanePopupFrameWnd"), RUNTIME_CLASS(C5LPriceDepthPanePopupFrameWnd));
  CDockablePane* pane = MakePane(41300, u"CNoResizePaneDivider");
  ASSERT_NE(pane, nullptr);
  // Docked at the bottom in 120 pixels, the strip still gets 450.
  ASSERT_TRUE(pane->DockToFrameWindow(CBRS_ALIGN_BOTTOM, CRect(0, 0, 600, 120)));
  CPaneDivider* divider = pane->GetDefaultPaneDivider();
  ASSERT_NE(divider, nullptr);
  ASSERT_TRUE(divider->IsKindOf(RUNTIME_CLASS(CNoResizePaneDivider)));
  EXPECT_FALSE(divider->IsResizable());
  const CRect bar = InFrame(divider);
  const CRect placed = InFrame(pane);
  EXPECT_EQ(bar.Height(), CPaneDivider::kBarWidth);
  EXPECT_EQ(placed.top, bar.bottom) << "aligned bottom, the bar is the top strip";
  // Bar and pane share the 450 pixels, so the pane itself gets 450 less the bar's width.
  EXPECT_EQ(placed.Height() + bar.Height(), CNoResizePaneDivider::kMinHeight);

  // A press on the bar and a drag change no size.
  const CPoint start(bar.Width() / 2, 1);
  divider->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
  // Dragging up by 80 pixels would make a bottom pane taller if the bar could be moved.
  divider->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.x, start.y - 80));
  divider->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(start.x, start.y - 80));
  // The size still reads 120, the height asked for at docking, although 450 is shown: the minimum
  // applies to the layout and leaves the stored size alone.
  EXPECT_EQ(divider->GetSize(), 120);
  EXPECT_EQ(InFrame(pane), placed);
  EXPECT_EQ(InFrame(divider), bar);

  // A pane docked at the left of a frame taller than 450 keeps the frame's height.
  CDockablePane* side = MakePane(41301, u"CNoResizePaneDivider");
  ASSERT_TRUE(side->DockToFrameWindow(CBRS_ALIGN_LEFT, CRect(0, 0, 200, 300)));
  EXPECT_EQ(InFrame(side).Width(), 200);
  EXPECT_GE(InFrame(side).Height(), CNoResizePaneDivider::kMinHeight);
}

TEST_F(DepthDockingTest, MinimisingTheFloatingFrameDocksItsPaneAgainAndItPreviewsNoDocking) {
  CDockablePane* pane = MakePane(41302, nullptr);
  ASSERT_NE(pane, nullptr);
  pane->SetMiniFrameRTC(RUNTIME_CLASS(C5LPriceDepthPanePopupFrameWnd));
  // The pane is docked at the right before it floats, so it has a place to return to when the
  // frame is minimised.
  ASSERT_TRUE(pane->DockToFrameWindow(CBRS_ALIGN_RIGHT));
  ASSERT_TRUE(pane->FloatPane(CRect(200, 150, 520, 420)));
  CPaneFrameWnd* floating = pane->GetParentMiniFrame();
  ASSERT_NE(floating, nullptr);
  ASSERT_TRUE(floating->IsKindOf(RUNTIME_CLASS(C5LPriceDepthPanePopupFrameWnd)));
  const DWORD style = floating->GetStyle();
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
            static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
  EXPECT_EQ(floating->GetExStyle() & WS_EX_TOOLWINDOW, 0u);

  CRect bounds = frame_->GetDockingManager()->GetClientAreaBounds();
  frame_->ClientToScreen(&bounds);
  // The outputs start out non-empty, TRUE and non-null, so the call must clear each of them
  // itself. The point lies 2 pixels inside the left edge of the docking area, where a preview
  // would otherwise be expected.
  CRect expected(1, 1, 5, 5);
  BOOL tab = TRUE;
  CDockablePane* target = pane;
  floating->CalcExpectedDockedRect(pane, CPoint(bounds.left + 2, bounds.CenterPoint().y), expected, tab, &target);
  EXPECT_TRUE(expected.IsRectEmpty());
  EXPECT_FALSE(tab);
  EXPECT_EQ(target, nullptr);

  floating->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  // Messages are pumped before the checks, so that docking work posted by the minimise command is
  // finished.
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(pane->IsDocked());
  EXPECT_EQ(pane->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
  EXPECT_EQ(pane->GetParent(), frame_);
}

}  // namespace
