// CWnd::CenterWindow: a pop-up centres over its shown owner (or the work area) and stays
// whole inside the work area; a child centres in its parent.
#include <gmock/gmock.h>

#include "mfc_test_support.h"
#include "win32/system_metrics.h"

namespace mfc_test {
namespace {

// Centres real windows and compares their screen rectangles with places worked out by hand, once
// for owned pop-ups and once for a child. The expected corners at the screen's edges are derived
// from the current work area, so they hold for whatever size it has.
class CenterWindowTest : public MfcTest {};

TEST_F(CenterWindowTest, APopupCentresOverItsOwnerInsideTheWorkArea) {
  CRect work;
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  struct Case {
    const char* what;
    CRect owner;
    CPoint expected;  // the pop-up's top-left corner
  };
  // The first owner is 600 by 400 and the pop-up 300 by 150, so x is 100 + 300 / 2 = 250 and y is
  // 100 + 250 / 2 = 225. The second would give y = -375 and is held at the work area's top.
  const Case cases[] = {
      {"over an owner inside the screen", CRect(100, 100, 700, 500), CPoint(250, 225)},
      {"over an owner reaching above the screen", CRect(100, -900, 700, 300), CPoint(250, work.top)},
      {"over an owner past the bottom right",
       CRect(work.right - 100, work.bottom - 50, work.right + 500, work.bottom + 400),
       CPoint(work.right - 300, work.bottom - 150)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP | WS_VISIBLE, c.owner, nullptr, 0));
    CWnd popup;
    ASSERT_TRUE(
        popup.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP | WS_CAPTION, CRect(0, 0, 300, 150), &owner, 0));
    popup.CenterWindow();
    CRect placed;
    popup.GetWindowRect(&placed);
    EXPECT_EQ(placed.TopLeft(), c.expected);
    EXPECT_EQ(placed.Size(), CSize(300, 150));
    // The pop-up goes first, because destroying an owner also destroys the windows it owns.
    popup.DestroyWindow();
    owner.DestroyWindow();
  }
}

TEST_F(CenterWindowTest, AChildCentresInItsParentWhereverThatIs) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP, CRect(100, -500, 500, -100), nullptr, 0));
  CWnd child;
  ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), u"", WS_CHILD, CRect(0, 0, 100, 50), &parent, 1));
  child.CenterWindow();
  CRect placed;
  child.GetWindowRect(&placed);
  // The parent is 400 by 400 at (100, -500): 100 + 300 / 2 = 250 and -500 + 350 / 2 = -325.
  EXPECT_EQ(placed.TopLeft(), CPoint(250, -325)) << "a child is not kept on the screen";
}

}  // namespace
}  // namespace mfc_test
