// Looks: the manager a program sets is the one the bars draw with, the Office 2007 style
// picks its colours, and switching redraws the program's windows.
#include <gmock/gmock.h>

#include "ribbon_host.h"

namespace mfc_test {
namespace {

// Checks that the visual manager in force, and the colours it gives, follow what a program sets.
// SetStyle only records the Office 2007 palette, and SetDefaultManager then makes a manager that
// reads it, so a change of palette needs both calls in that order. Both settings outlive a test,
// so the fixture restores the Luna Blue style and destroys the current manager before the base
// teardown. The last test follows a switch down to painted pixels.
class VisualManagerTest : public MfcTest {
 protected:
  void TearDown() override {
    CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_LunaBlue);
    CMFCVisualManager::DestroyInstance();
    MfcTest::TearDown();
  }
};

TEST_F(VisualManagerTest, SetDefaultManagerMakesTheClassCurrentAndIgnoresOtherClasses) {
  struct Case {
    CRuntimeClass* look;
  } cases[] = {{RUNTIME_CLASS(CMFCVisualManager)},        {RUNTIME_CLASS(CMFCVisualManagerOfficeXP)},
               {RUNTIME_CLASS(CMFCVisualManagerWindows)}, {RUNTIME_CLASS(CMFCVisualManagerOffice2003)},
               {RUNTIME_CLASS(CMFCVisualManagerVS2005)},  {RUNTIME_CLASS(CMFCVisualManagerOffice2007)}};
  // Each pass replaces the manager of the pass before. The last one leaves the Office 2007 manager
  // in force, which the check after the loop relies on.
  for (const Case& c : cases) {
    CMFCVisualManager::SetDefaultManager(c.look);
    EXPECT_EQ(CMFCVisualManager::GetInstance()->GetRuntimeClass(), c.look) << c.look->m_lpszClassName;
  }
  // CWnd has a runtime class but is no visual manager, so the call leaves the current manager in
  // place.
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CWnd));
  EXPECT_EQ(CMFCVisualManager::GetInstance()->GetRuntimeClass(), RUNTIME_CLASS(CMFCVisualManagerOffice2007));
}

TEST_F(VisualManagerTest, TheOffice2007StyleIsReadWhenTheManagerIsMade) {
  CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_ObsidianBlack);
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
  // Kept as a plain value, so it can still be compared once the manager that gave it has been
  // replaced.
  const COLORREF black = CMFCVisualManager::GetInstance()->GetLookColors().clrBarFace;
  CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_Silver);
  EXPECT_EQ(CMFCVisualManager::GetInstance()->GetLookColors().clrBarFace, black);
  // Naming the class already in force still makes a new manager, and that is what takes up Silver.
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
  EXPECT_NE(CMFCVisualManager::GetInstance()->GetLookColors().clrBarFace, black);
  EXPECT_EQ(CMFCVisualManagerOffice2007::GetStyle(), CMFCVisualManagerOffice2007::Office2007_Silver);
  EXPECT_FALSE(CMFCVisualManagerOffice2007::SetStyle(static_cast<CMFCVisualManagerOffice2007::Style>(9)));
  EXPECT_EQ(CMFCVisualManagerOffice2007::GetStyle(), CMFCVisualManagerOffice2007::Office2007_Silver);
}

TEST_F(VisualManagerTest, SwitchingTheLookRedrawsTheFrameAndItsBars) {
  RibbonHost& host = *new RibbonHost;
  host.Create();
  // A fatal assertion inside a called function ends only that function; this check stops the test
  // as well.
  ASSERT_FALSE(HasFatalFailure());
  host.ribbon.AddCategory(u"View", 0, 0)->AddPanel(u"Account")->Add(new CMFCRibbonButton(kCmdOrders, u"Orders"));
  host.ribbon.RecalcLayout();
  // Lets the paints left from creation and layout finish before anything is measured.
  win32::PumpUntilIdleForTesting();
  CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_LunaBlue);
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
  // A pixel of the status bar between its panes, in the window's image (caption included).
  CRect window;
  host.GetWindowRect(&window);
  CRect status;
  host.status.GetWindowRect(&status);
  // Relative to the window's corner, where the image begins. The same point serves both
  // renderings, so only the look can change its colour.
  const CPoint probe(status.left + 200 - window.left, status.top + 3 - window.top);
  const COLORREF blue = win32::RenderWindowToImageForTesting(host.GetSafeHwnd()).PixelAt(probe.x, probe.y);
  EXPECT_EQ(blue, CMFCVisualManager::GetInstance()->GetLookColors().clrStatusBar);

  win32::MessageSpyForTesting spy(host.GetSafeHwnd(), true);
  spy.KeepOnly({WM_PAINT});
  CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_ObsidianBlack);
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
  // Painted at once, the frame and both bars.
  for (HWND window : {host.GetSafeHwnd(), host.ribbon.GetSafeHwnd(), host.status.GetSafeHwnd()}) {
    // Nothing pumps messages between the switch and this check, so a paint that was merely queued
    // would leave the list empty and fail it.
    EXPECT_FALSE(spy.ids(window).empty()) << spy.Trace();
  }
  const COLORREF black = win32::RenderWindowToImageForTesting(host.GetSafeHwnd()).PixelAt(probe.x, probe.y);
  EXPECT_NE(black, blue);
  EXPECT_EQ(black, CMFCVisualManager::GetInstance()->GetLookColors().clrStatusBar);
}

}  // namespace
}  // namespace mfc_test
