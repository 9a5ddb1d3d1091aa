// CWnd::ScrollWindow and ScrollWindowEx: the children move with the content, and the strip
// the move uncovers is left to paint.
#include <gmock/gmock.h>

#include "mfc/gdi_objects.h"
#include "mfc_test_support.h"
#include "win32/window_paint.h"

namespace mfc_test {
namespace {

// Scrolls a borderless 200 x 100 popup holding one child, first up and then to the right, checking
// after each move where the child stands in the parent's client coordinates and which strip was
// uncovered.
class ScrollWindowTest : public MfcTest {};

CRect PlaceIn(CWnd& parent, CWnd& child) {
  CRect place;
  child.GetWindowRect(&place);
  parent.ScreenToClient(&place);
  return place;
}

TEST_F(ScrollWindowTest, TheChildrenMoveAndTheUncoveredStripIsLeftToPaint) {
  CWnd parent;
  ASSERT_TRUE(
      parent.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP | WS_VISIBLE, CRect(50, 50, 250, 150), nullptr, 0));
  CWnd child;
  ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), u"", WS_CHILD | WS_VISIBLE, CRect(10, 40, 60, 60), &parent, 1));
  parent.UpdateWindow();
  // Empties the update region, so that what is pending later comes from the scroll alone.
  parent.ValidateRect(nullptr);

  parent.ScrollWindow(0, -25);
  EXPECT_EQ(PlaceIn(parent, child), CRect(10, 15, 60, 35));
  CRect pending;
  ASSERT_TRUE(::GetUpdateRect(parent.GetSafeHwnd(), &pending, FALSE));
  EXPECT_EQ(pending, CRect(0, 75, 200, 100));

  parent.ValidateRect(nullptr);
  CRgn strip;
  strip.CreateRectRgn(0, 0, 0, 0);
  CRect uncovered;
  // Without SW_INVALIDATE the strip is only reported, through the region and the rectangle, so
  // nothing is pending afterwards.
  EXPECT_EQ(parent.ScrollWindowEx(7, 0, nullptr, nullptr, &strip, &uncovered, SW_SCROLLCHILDREN), SIMPLEREGION);
  EXPECT_EQ(uncovered, CRect(0, 0, 7, 100));
  EXPECT_EQ(PlaceIn(parent, child), CRect(17, 15, 67, 35));
  EXPECT_FALSE(::GetUpdateRect(parent.GetSafeHwnd(), nullptr, FALSE));
  parent.DestroyWindow();
}

}  // namespace
}  // namespace mfc_test
