// Dividers of a class a pane names, which place their own panes; and the floating frame's
// preview rectangle and its return to the docked place.
#include <gmock/gmock.h>

#include <vector>

#include "docking_test_support.h"

namespace mfc_test {
namespace {

// A divider that cannot be dragged and keeps its strip at least 300 pixels wide, writing
// down the rectangles it was given.
class FixedDivider : public CPaneDivider {
  // The framework makes the divider from its runtime class, so the class has to be creatable by
  // name.
  DECLARE_DYNCREATE(FixedDivider)

 public:
  BOOL IsResizable() const override { return FALSE; }
  void RepositionPanes(CRect& rectNew, HDWP& hdwp) override {
    // Recorded before the widening, so the list shows what the framework asked for. The rectangle
    // is a reference, so the caller sees the widened right edge too.
    given.push_back(rectNew);
    if (rectNew.Width() < 300) rectNew.right = rectNew.left + 300;
    CPaneDivider::RepositionPanes(rectNew, hdwp);
  }
  // Static because the framework creates the instance and lays it out before the test gets a
  // pointer to it. It outlives the divider, so a test has to clear it first.
  static std::vector<CRect> given;
};
std::vector<CRect> FixedDivider::given;
IMPLEMENT_DYNCREATE(FixedDivider, CPaneDivider)

using DockingDividerTest = DockingTest;

TEST_F(DockingDividerTest, APaneDocksInADividerOfTheClassItNamesWhichPlacesItsPanes) {
  FixedDivider::given.clear();
  OrdersPane* orders = MakePane(41100, u"Orders");
  ASSERT_NE(orders, nullptr);
  // Has to come before docking, which is when the divider is made.
  orders->SetDefaultPaneDividerRTC(RUNTIME_CLASS(FixedDivider));
  ASSERT_TRUE(orders->DockToFrameWindow(CBRS_ALIGN_LEFT, CRect(0, 0, 120, 300)));
  CPaneDivider* divider = orders->GetDefaultPaneDivider();
  ASSERT_NE(divider, nullptr);
  ASSERT_TRUE(divider->IsKindOf(RUNTIME_CLASS(FixedDivider)));
  EXPECT_EQ(divider->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
  // The divider's own size stays at the 120 it was docked with, although the strip it lays out is
  // 300 wide.
  EXPECT_EQ(divider->GetSize(), 120);
  ASSERT_FALSE(FixedDivider::given.empty());
  CRect client;
  frame_->GetClientRect(&client);
  EXPECT_EQ(FixedDivider::given.back().Width(), 120 + CPaneDivider::kBarWidth) << "the strip and its bar";
  // The divider widened its strip to 300: the pane takes it, the bar its right edge.
  EXPECT_EQ(InFrame(orders).Width(), 300 - CPaneDivider::kBarWidth);
  EXPECT_EQ(InFrame(divider).left, 300 - CPaneDivider::kBarWidth);

  // Its bar cannot be dragged.
  const CRect bar = InFrame(divider);
  // Pulls the bar 59 pixels to the right, in the bar's own client coordinates; on a resizable
  // divider this would be a drag. Both the size and the bar's place must stay.
  divider->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 5));
  divider->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 5));
  divider->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 5));
  EXPECT_EQ(divider->GetSize(), 120);
  EXPECT_EQ(InFrame(divider), bar);

  // A class that is no divider gives the framework's own.
  OrdersPane* trades = MakePane(41101, u"Trades");
  // CWnd has a runtime class but does not derive from CPaneDivider, so it cannot serve as one.
  trades->SetDefaultPaneDividerRTC(RUNTIME_CLASS(CWnd));
  ASSERT_TRUE(trades->DockToFrameWindow(CBRS_ALIGN_RIGHT));
  ASSERT_NE(trades->GetDefaultPaneDivider(), nullptr);
  // Compares the exact class, since IsKindOf would also accept a class derived from CPaneDivider.
  EXPECT_EQ(trades->GetDefaultPaneDivider()->GetRuntimeClass(), RUNTIME_CLASS(CPaneDivider));
}

TEST_F(DockingDividerTest, AFloatingFrameDocksBackToTheRecentSideOnlyForAPaneThatWasDocked) {
  OrdersPane* floating_only = MakePane(41100, u"Orders");
  ASSERT_TRUE(floating_only->FloatPane(CRect(300, 200, 620, 480)));
  CPaneFrameWnd* frame = floating_only->GetParentMiniFrame();
  ASSERT_NE(frame, nullptr);
  // This pane went straight to floating, so there is no docked place to return to and it keeps
  // floating.
  EXPECT_FALSE(frame->OnDockToRecentPos());
  EXPECT_TRUE(floating_only->IsFloating());

  OrdersPane* docked = MakePane(41101, u"Trades");
  frame_->DockPane(docked, AFX_IDW_DOCKBAR_TOP);
  ASSERT_TRUE(docked->FloatPane(CRect(320, 220, 640, 500)));
  CPaneFrameWnd* second = docked->GetParentMiniFrame();
  ASSERT_NE(second, nullptr);
  // The pane was docked at the top before it floated, so it goes back there and is a child of the
  // main frame again.
  EXPECT_TRUE(second->OnDockToRecentPos());
  EXPECT_TRUE(docked->IsDocked());
  EXPECT_EQ(docked->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP));
  EXPECT_EQ(docked->GetParent(), frame_);
}

TEST_F(DockingDividerTest, TheExpectedDockedRectIsTheStripAlongTheNearSideOfTheClientArea) {
  OrdersPane* orders = MakePane(41100, u"Orders");
  ASSERT_TRUE(orders->FloatPane(CRect(300, 200, 540, 380)));
  CPaneFrameWnd* frame = orders->GetParentMiniFrame();
  ASSERT_NE(frame, nullptr);
  // The bounds come in the frame's client coordinates; the points and expected rectangles below
  // are on the screen.
  CRect bounds = frame_->GetDockingManager()->GetClientAreaBounds();
  frame_->ClientToScreen(&bounds);
  CRect pane;
  orders->GetWindowRect(&pane);
  // The strip runs the full length of its side and is as thick as the pane: its width at the left
  // and right, its height at the bottom. The points 5 pixels inside and 5 pixels outside the left
  // edge are equally near it, yet only the inner one gives a strip.
  const CPoint middle = bounds.CenterPoint();
  struct Case {
    const char* where;
    CPoint point;
    CRect expected;
  } const cases[] = {
      {"near the left edge", CPoint(bounds.left + 5, middle.y),
       CRect(bounds.left, bounds.top, bounds.left + pane.Width(), bounds.bottom)},
      {"near the right edge", CPoint(bounds.right - 3, middle.y),
       CRect(bounds.right - pane.Width(), bounds.top, bounds.right, bounds.bottom)},
      {"near the bottom", CPoint(middle.x, bounds.bottom - 2),
       CRect(bounds.left, bounds.bottom - pane.Height(), bounds.right, bounds.bottom)},
      {"in the middle", middle, CRect()},
      {"outside the client area", CPoint(bounds.left - 5, middle.y), CRect()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // All three outputs start with values that would fail the checks, so a call that leaves one of
    // them untouched is noticed.
    CRect result(1, 1, 2, 2);
    BOOL tab = TRUE;
    CDockablePane* target = orders;
    frame->CalcExpectedDockedRect(orders, c.point, result, tab, &target);
    EXPECT_EQ(result, c.expected);
    EXPECT_FALSE(tab);
    EXPECT_EQ(target, nullptr);
  }
}

}  // namespace
}  // namespace mfc_test
