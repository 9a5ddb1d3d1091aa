// The tasks pane: groups stacked with their windows placed inside them, folding by a
// click on the caption, task clicks reaching the owner, and windows the pane destroys.
#include <gmock/gmock.h>

#include "mfc/tasks_pane.h"
#include "mfc_test_support.h"
#include "ribbon_host.h"

namespace mfc_test {
namespace {

using testing::ElementsAre;

// The docked pane's child id. The pane in the last test takes kPane + 1.
constexpr UINT kPane = 3201;

class TasksPaneTest : public MfcTest {
 protected:
  // Group "CASH BALANCE" holds a window, and group "MARGIN" a task at index 0 followed by a label
  // at index 1. The tests address them by these positions.
  void SetUp() override {
    host.Create(false);
    // An ASSERT inside a called function ends just that function, so its failure has to be checked
    // here before the host is used.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pane.Create(u"GlobalFutures", &host, CRect(0, 150, 300, 390), TRUE, kPane, WS_CHILD | WS_VISIBLE));
    pane.EnableNavigationToolbar(FALSE);
    cash = pane.AddGroup(0, u"CASH BALANCE");
    margin = pane.AddGroup(0, u"MARGIN");
    // Created as the pane's own child, since the pane positions it. The 10 x 10 size is replaced
    // when AddWindow places it 60 pixels high.
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 10, 10), &pane, 1571));
    ASSERT_EQ(pane.AddWindow(cash, grid.GetSafeHwnd(), 60), 0);
    // -1 means no icon. The task's command, kCmdQuotes, is what the host records when it is
    // clicked.
    ASSERT_EQ(pane.AddTask(margin, u"Refresh", -1, kCmdQuotes), 0);
    pane.AddLabel(margin, u"As of 12:00", -1, TRUE);
  }

  RibbonHost& host = *new RibbonHost;
  CMFCTasksPane pane;
  CEdit grid;
  // The group indexes that AddGroup returns. -1 is no group.
  int cash = -1;
  int margin = -1;
};

TEST_F(TasksPaneTest, GroupsStackWithTheirWindowsInside) {
  EXPECT_EQ(pane.GetGroupCount(), 2);
  EXPECT_FALSE(pane.IsNavigationToolbarEnabled());
  // A group has two rectangles: m_rect is its caption, and m_rectGroup reaches down over its
  // contents.
  const CRect first = pane.GetTaskGroup(cash)->m_rectGroup;
  const CRect gridRect = ChildRect(grid.GetSafeHwnd());
  // The height given to AddWindow counts, not the 10 the edit was created with.
  EXPECT_EQ(gridRect.Height(), 60);
  EXPECT_GE(gridRect.top, pane.GetTaskGroup(cash)->m_rect.bottom);
  EXPECT_LE(gridRect.bottom, first.bottom);
  EXPECT_GT(pane.GetTaskGroup(margin)->m_rect.top, first.bottom) << "the second group follows the first";
  // There is no group 7, and the answer -1 is no valid task index.
  EXPECT_EQ(pane.AddTask(7, u"none"), -1);
  EXPECT_TRUE(pane.SetGroupName(cash, u"CASH"));
  EXPECT_EQ(pane.GetTaskGroup(cash)->m_strName, CString(u"CASH"));
}

TEST_F(TasksPaneTest, ACaptionClickFoldsTheGroupAndHidesItsWindow) {
  // Kept from before the first click, to show that the second group moves up and later returns to
  // exactly the same place.
  const int marginTop = pane.GetTaskGroup(margin)->m_rect.top;
  win32::ClickForTesting(pane.GetSafeHwnd(), pane.GetTaskGroup(cash)->m_rect.CenterPoint());
  // Everything the click sets off has to be finished before the state is read.
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(pane.GetTaskGroup(cash)->m_bIsCollapsed);
  EXPECT_FALSE(grid.IsWindowVisible());
  EXPECT_LT(pane.GetTaskGroup(margin)->m_rect.top, marginTop);
  // The first group's caption stays visible while folded, so a click on it unfolds the group
  // again.
  win32::ClickForTesting(pane.GetSafeHwnd(), pane.GetTaskGroup(cash)->m_rect.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(grid.IsWindowVisible());
  EXPECT_EQ(pane.GetTaskGroup(margin)->m_rect.top, marginTop);
}

TEST_F(TasksPaneTest, ATaskClickSendsItsCommandAndALabelNothing) {
  win32::ClickForTesting(pane.GetSafeHwnd(), pane.GetTask(margin, 0)->m_rect.CenterPoint());
  win32::ClickForTesting(pane.GetSafeHwnd(), pane.GetTask(margin, 1)->m_rect.CenterPoint());
  win32::PumpUntilIdleForTesting();
  // Exactly one entry for two clicks: the task's command arrived and the label sent nothing.
  EXPECT_THAT(host.commands, ElementsAre(kCmdQuotes));
}

TEST_F(TasksPaneTest, OnlyWindowsGivenToThePaneAreDestroyedWithTheirGroup) {
  CEdit* owned = new CEdit;
  ASSERT_TRUE(owned->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &pane, 1572));
  // The handle is kept apart, since the CEdit drops its own when the window is destroyed.
  const HWND ownedWindow = owned->GetSafeHwnd();
  // The last argument hands the window over to the pane. The grid was added in SetUp without it
  // and so must survive.
  pane.AddWindow(margin, ownedWindow, 40, TRUE);
  pane.RemoveAllGroups(0);
  EXPECT_EQ(pane.GetGroupCount(), 0);
  EXPECT_FALSE(IsWindow(ownedWindow));
  EXPECT_TRUE(IsWindow(grid.GetSafeHwnd()));
  // The pane destroyed the window, not the C++ object around it, which still belongs to the test.
  delete owned;
}

TEST_F(TasksPaneTest, DockedInItsFrameThePaneLaysItsGroupsOutBelowItsCaption) {
  // Docking has to be enabled in both the frame and the pane before DockPane.
  host.EnableDocking(CBRS_ALIGN_ANY);
  pane.EnableDocking(CBRS_ALIGN_ANY);
  host.DockPane(&pane);
  host.RecalcLayout();
  CRect window;
  pane.GetWindowRect(&window);
  CRect client;
  pane.GetClientRect(&client);
  // The caption belongs to the non-client area, so it shows up as a client area lower than the
  // window.
  EXPECT_LT(client.Height(), window.Height()) << "the docked pane shows its caption";
  // The groups follow the pane's new size.
  const CRect first = pane.GetTaskGroup(cash)->m_rect;
  // 12 is the pane's margin: in a client area 300 wide, the caption would end at 288.
  EXPECT_EQ(first.right, client.right - 12);
  EXPECT_EQ(ChildRect(grid.GetSafeHwnd()).left, first.left);
}

TEST_F(TasksPaneTest, WithoutAGripperTheCaptionIsOnlyTheWindowTextAndTheGroupsStartAtTheTop) {
  // As a tab control holds a pane: a plain child window, no gripper.
  CWnd tab;
  ASSERT_TRUE(tab.CreateEx(0, AfxRegisterWndClass(0), u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 240), &host, 3202));
  CMFCTasksPane tabbed;
  // FALSE leaves out the gripper, which is what takes the drawn caption away.
  ASSERT_TRUE(tabbed.Create(u"Balances", &tab, CRect(0, 0, 300, 240), FALSE, kPane + 1, WS_CHILD | WS_VISIBLE));
  // Sets the window text as well, replacing the "Balances" given at creation. A tab control could
  // take its label from it.
  tabbed.SetCaption(u"GlobalFutures");
  const int group = tabbed.AddGroup(0, u"CASH BALANCE");
  win32::PumpUntilIdleForTesting();
  CString text;
  tabbed.GetWindowText(text);
  EXPECT_EQ(text, CString(u"GlobalFutures"));
  EXPECT_EQ(tabbed.GetCaption(), CString(u"GlobalFutures"));
  const CRect caption = tabbed.GetTaskGroup(group)->m_rect;
  EXPECT_EQ(caption.top, 12) << "the first group right below the pane's margin";
  // Nothing is drawn above the group: every pixel there is the pane's background.
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(tabbed.GetSafeHwnd());
  // An empty image would give the loop below nothing to look at, and the test would pass without
  // having checked anything.
  ASSERT_GT(image.width, 0);
  // The corner lies inside the margin, so its colour can stand for the background.
  const COLORREF background = image.PixelAt(0, 0);
  int other = 0;
  for (int y = 0; y < caption.top; ++y) {
    // The comparison adds 1 for each differing pixel, over the 12 rows above the group's caption.
    for (int x = 0; x < image.width; ++x) other += image.PixelAt(x, y) != background;
  }
  EXPECT_EQ(other, 0) << "a caption drawn in the pane's client area";
  // The child goes first, as destroying the outer window would take the pane's window with it.
  tabbed.DestroyWindow();
  tab.DestroyWindow();
}

}  // namespace
}  // namespace mfc_test
