// The panes' MDI children as a person uses them in MDI mode: a border drag sizes the child
// only when the mouse is released while a caption drag moves it at once, a pane that cannot
// be resized gets a child without sizing border or maximise box, the client account pane's
// child only hides when it is closed, and a pane comes back to MDI mode where it was left,
// shown even when it was left minimised.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/accountdoc_pane.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/mdi_ex.h"
#include "shell_frame_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/mdi_child_frames.h"
#include "torvi/module_hooks.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_messages.h"
#include "ui/panes/rc_dockable_pane.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace torvi_test {

// An options price pane that keeps its size, as a fixed order form does.
class FixedSizePane : public CRCDockablePane {
  DECLARE_DYNCREATE(FixedSizePane)

 public:
  BOOL IsResizable() const override { return FALSE; }
};
IMPLEMENT_DYNCREATE(FixedSizePane, CRCDockablePane)

namespace {

constexpr UINT kMarketPrice = 32893;
constexpr UINT kOptionsPrice = 32894;
constexpr UINT kShowClientAccount = 30517;

std::string PlaceText(const CRect& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

class MdiChildFramesTest : public ShellFrameTest {
 protected:
  MdiChildFramesTest() {
    hooks_.panes.options_price.runtime_class = RUNTIME_CLASS(FixedSizePane);
    Rehook();
  }

  void Rehook() {
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // The account library's client account pane, as the program makes it.
  void UseAccountLibrary() {
    UseProgramAccountHooks();
    Rehook();
  }

  CMDIChildWndEx* ChildOf(CWnd* pane) {
    return pane != nullptr ? DYNAMIC_DOWNCAST(CMDIChildWndEx, pane->GetParent()) : nullptr;
  }
  CMDIChildWndEx* ChildOf(UINT id) { return ChildOf(Frame()->FindPaneByID(id)); }

  // A child's rectangle in the MDI client's coordinates.
  static CRect Place(CWnd& child) {
    CRect rect;
    child.GetWindowRect(&rect);
    child.GetParent()->ScreenToClient(&rect);
    return rect;
  }
  // A point given in the window's own coordinates (0, 0 its top-left corner), in its client's.
  static POINT FromWindow(CWnd& window, int x, int y) {
    CRect outer;
    window.GetWindowRect(&outer);
    CPoint point(outer.left + x, outer.top + y);
    window.ScreenToClient(&point);
    return point;
  }
  // Signed on, the system message pane opened and the frame switched to MDI mode: the
  // message pane's child and the market price pane's (the default layout's) are there.
  bool StartInMdiWithTheMessagePane() {
    if (!StartAndSettle()) return false;
    Command(ID_SYSTEM_MESSAGE_PANE);
    Command(ID_SWITCH_TO_MDI);
    return ChildOf(ID_SYSTEM_MESSAGE_PANE) != nullptr && ChildOf(torvi::kMarketPricePanes.first_id) != nullptr;
  }
  // The person puts the child at `rect` in the MDI client, above the other children.
  static void PutAt(CWnd& child, const CRect& rect) {
    child.ShowWindow(SW_RESTORE);
    child.MoveWindow(rect);
    child.BringWindowToTop();
    win32::PumpUntilIdleForTesting();
  }
};

// Where, in the spied messages, the first message `id` came; -1 for none.
int IndexOf(const std::vector<UINT>& ids, UINT id) {
  const auto found = std::find(ids.begin(), ids.end(), id);
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

TEST_F(MdiChildFramesTest, ABorderDragSizesTheChildOnlyAtTheReleaseAndACaptionDragMovesItAtOnce) {
  ASSERT_TRUE(StartAndSettle());
  Command(ID_SYSTEM_MESSAGE_PANE);
  Command(ID_SWITCH_TO_MDI);
  CMDIChildWndEx* child = ChildOf(ID_SYSTEM_MESSAGE_PANE);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetRuntimeClass(), RUNTIME_CLASS(CPaneMDIChildWndEx));
  PutAt(*child, CRect(20, 20, 420, 320));
  ASSERT_EQ(PlaceText(Place(*child)), "20,20,420,320");

  // The right border, 80 to the right in four steps: the child keeps its size throughout.
  win32::MessageSpyForTesting spy(child->GetSafeHwnd());
  spy.KeepOnly({WM_SIZING, WM_SIZE, WM_MOVING, WM_MOVE, WM_EXITSIZEMOVE});
  win32::DragForTesting(child->GetSafeHwnd(), FromWindow(*child, 399, 150), FromWindow(*child, 479, 150));
  win32::PumpUntilIdleForTesting();
  std::vector<UINT> ids = spy.ids(child->GetSafeHwnd());
  const int exit = IndexOf(ids, WM_EXITSIZEMOVE);
  ASSERT_GE(exit, 0) << spy.Trace();
  EXPECT_GE(std::count(ids.begin(), ids.begin() + exit, WM_SIZING), 4) << spy.Trace();
  EXPECT_EQ(std::count(ids.begin(), ids.begin() + exit, WM_SIZE), 0) << "no size while dragging: " << spy.Trace();
  EXPECT_GE(std::count(ids.begin() + exit, ids.end(), WM_SIZE), 1) << spy.Trace();
  EXPECT_EQ(PlaceText(Place(*child)), "20,20,500,320") << "the last dragged size";

  // The caption, 30 right and 40 down: the child moves with the mouse, at its size.
  spy.Clear();
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  win32::DragForTesting(child->GetSafeHwnd(), FromWindow(*child, 100, caption / 2 + 4),
                        FromWindow(*child, 130, caption / 2 + 44));
  win32::PumpUntilIdleForTesting();
  ids = spy.ids(child->GetSafeHwnd());
  const int moving = IndexOf(ids, WM_MOVING);
  ASSERT_GE(moving, 0) << spy.Trace();
  const auto moved = std::find(ids.begin() + moving, ids.end(), WM_MOVE);
  ASSERT_NE(moved, ids.end()) << spy.Trace();
  EXPECT_LT(moved - ids.begin(), IndexOf(ids, WM_EXITSIZEMOVE)) << "moved while dragging: " << spy.Trace();
  EXPECT_EQ(PlaceText(Place(*child)), "50,60,530,360");
}

TEST_F(MdiChildFramesTest, APaneThatCannotBeResizedGetsAChildWithoutSizingBorderOrMaximiseBox) {
  ASSERT_TRUE(StartAndSettle());
  Command(kOptionsPrice);
  Command(kMarketPrice);
  Command(ID_SWITCH_TO_MDI);
  CMDIChildWndEx* fixed = ChildOf(torvi::kOptionsPricePanes.first_id);
  CMDIChildWndEx* sized = ChildOf(torvi::kMarketPricePanes.first_id + 1);
  ASSERT_NE(fixed, nullptr);
  ASSERT_NE(sized, nullptr);
  EXPECT_EQ(fixed->GetRuntimeClass(), RUNTIME_CLASS(CNoResizePaneMDIChildWndEx));
  EXPECT_EQ(fixed->GetStyle() & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
  EXPECT_EQ(sized->GetStyle() & (WS_THICKFRAME | WS_MAXIMIZEBOX), static_cast<DWORD>(WS_THICKFRAME | WS_MAXIMIZEBOX));

  // Its border does not size it.
  PutAt(*fixed, CRect(10, 10, 310, 210));
  win32::DragForTesting(fixed->GetSafeHwnd(), FromWindow(*fixed, 299, 100), FromWindow(*fixed, 379, 100));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(PlaceText(Place(*fixed)).substr(0, 6), "10,10,") << PlaceText(Place(*fixed));
  EXPECT_EQ(Place(*fixed).Width(), 300);

  // Minimised, and brought forward again as the Windows menu does: shown normal.
  fixed->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(fixed->IsIconic());
  fixed->ActivateFrame(-1);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(fixed->IsIconic());
  EXPECT_FALSE(fixed->IsZoomed());
  EXPECT_TRUE(fixed->IsWindowVisible());
}

// A pane opened while another child is maximised comes over it as the active child: one that
// can be resized takes the maximised place, one that cannot (a fixed order form) opens at its
// own size and the maximised child is restored under it, not left filling the area around it.
TEST_F(MdiChildFramesTest, APaneOpenedOverAMaximisedChildComesOnTopMaximisedOnlyWhenItCanBeResized) {
  ASSERT_TRUE(StartInMdiWithTheMessagePane());
  CMDIChildWndEx* message = ChildOf(ID_SYSTEM_MESSAGE_PANE);
  PutAt(*message, CRect(30, 40, 430, 340));
  message->MDIMaximize();
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(message->IsZoomed());
  HWND client = Frame()->m_hWndMDIClient;

  Command(kOptionsPrice);
  CMDIChildWndEx* fixed = ChildOf(torvi::kOptionsPricePanes.first_id);
  ASSERT_NE(fixed, nullptr);
  BOOL maximised = TRUE;
  EXPECT_EQ(Frame()->MDIGetActive(&maximised), fixed);
  EXPECT_FALSE(maximised);
  EXPECT_FALSE(fixed->IsZoomed());
  EXPECT_EQ(::GetWindow(client, GW_CHILD), fixed->GetSafeHwnd());
  EXPECT_FALSE(message->IsZoomed()) << "restored under it";
  EXPECT_EQ(PlaceText(Place(*message)), "30,40,430,340");

  // The fixed one maximised by the person gives its place to a pane that can be resized.
  fixed->MDIMaximize();
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(fixed->IsZoomed());
  Command(kMarketPrice);
  CMDIChildWndEx* market = ChildOf(torvi::kMarketPricePanes.first_id + 1);
  ASSERT_NE(market, nullptr);
  EXPECT_EQ(Frame()->MDIGetActive(&maximised), market);
  EXPECT_TRUE(maximised);
  EXPECT_EQ(::GetWindow(client, GW_CHILD), market->GetSafeHwnd());
  EXPECT_FALSE(fixed->IsZoomed());
}

// A pane destroyed by the program while its child stays (as a pane ended by its own command
// is): the child holds nothing freed when it takes the focus again, and its close box closes it.
TEST_F(MdiChildFramesTest, AChildWhosePaneWasDestroyedTakesTheFocusAndClosesAsAnEmptyChild) {
  ASSERT_TRUE(StartInMdiWithTheMessagePane());
  CMDIChildWndEx* message = ChildOf(ID_SYSTEM_MESSAGE_PANE);
  CMDIChildWndEx* market = ChildOf(torvi::kMarketPricePanes.first_id);
  const HWND message_window = message->GetSafeHwnd();

  Frame()->FindPaneByID(ID_SYSTEM_MESSAGE_PANE)->DestroyWindow();
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(::IsWindow(message_window));
  EXPECT_EQ(message->GetTabbedPane(), nullptr);
  EXPECT_EQ(Frame()->FindPaneByID(ID_SYSTEM_MESSAGE_PANE), nullptr);
  Frame()->MDIActivate(market);
  Frame()->MDIActivate(message);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(::GetFocus(), message_window);

  message->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(::IsWindow(message_window));
  EXPECT_EQ(Frame()->MDIGetActive(), market);
}

TEST_F(MdiChildFramesTest, APaneComesBackToMdiWhereItWasLeftAndShownWhenItWasLeftMinimised) {
  ASSERT_TRUE(StartAndSettle());
  Command(ID_SYSTEM_MESSAGE_PANE);
  Command(ID_SWITCH_TO_MDI);
  CMDIChildWndEx* message = ChildOf(ID_SYSTEM_MESSAGE_PANE);
  CMDIChildWndEx* market = ChildOf(torvi::kMarketPricePanes.first_id);
  ASSERT_NE(message, nullptr);
  ASSERT_NE(market, nullptr);
  PutAt(*message, CRect(30, 40, 430, 340));
  PutAt(*market, CRect(100, 50, 600, 350));
  market->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(market->IsIconic());

  Command(ID_SWITCH_TO_FLOATING);
  auto* floating = DYNAMIC_DOWNCAST(CRCDockablePane, Frame()->FindPaneByID(ID_SYSTEM_MESSAGE_PANE));
  ASSERT_NE(floating, nullptr);
  EXPECT_TRUE(floating->HasSaveMDIPlacement());
  Command(ID_SWITCH_TO_MDI);
  win32::PumpUntilIdleForTesting();

  message = ChildOf(ID_SYSTEM_MESSAGE_PANE);
  market = ChildOf(torvi::kMarketPricePanes.first_id);
  ASSERT_NE(message, nullptr);
  ASSERT_NE(market, nullptr);
  EXPECT_EQ(PlaceText(Place(*message)), "30,40,430,340");
  EXPECT_FALSE(market->IsIconic()) << "shown, not minimised";
  EXPECT_TRUE(market->IsWindowVisible());
  EXPECT_EQ(PlaceText(Place(*market)), "100,50,600,350") << "at its normal place";
}

class AccountPaneMdiTest : public MdiChildFramesTest {
 protected:
  AccountPaneMdiTest() { UseAccountLibrary(); }
};

TEST_F(AccountPaneMdiTest, ClosingTheAccountPanesChildHidesItAndChoosingThePaneShowsTheSameChild) {
  ASSERT_TRUE(StartAndSettle());
  Command(ID_SWITCH_TO_MDI);
  CDockablePane* account = Frame()->GetClientAccountPane();
  ASSERT_NE(DYNAMIC_DOWNCAST(CAccountdocPane, account), nullptr);
  CMDIChildWndEx* child = ChildOf(account);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetRuntimeClass(), RUNTIME_CLASS(CCloseToHideMDIChildWndEx));
  const HWND child_window = child->GetSafeHwnd();
  ASSERT_TRUE(child->IsWindowVisible());

  child->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(::IsWindow(child_window)) << "never destroyed by the person";
  EXPECT_FALSE(::IsWindowVisible(child_window));
  EXPECT_EQ(Frame()->GetClientAccountPane(), account);
  EXPECT_TRUE(::IsWindow(account->GetSafeHwnd()));

  Command(kShowClientAccount);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(ChildOf(account), child);
  EXPECT_TRUE(::IsWindowVisible(child_window));
}

TEST_F(AccountPaneMdiTest, TheAccountPaneComesBackToItsPlaceInMdiModeAtTheNextStart) {
  ASSERT_TRUE(StartAndSettle());
  Command(ID_SWITCH_TO_MDI);
  CMDIChildWndEx* child = ChildOf(Frame()->GetClientAccountPane());
  ASSERT_NE(child, nullptr);
  PutAt(*child, CRect(40, 30, 640, 430));
  // Minimised when the program ends.
  child->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  win32::PumpUntilIdleForTesting();
  EndWithoutAsking();

  ASSERT_TRUE(StartAndSettle());
  ASSERT_TRUE(Frame()->IsMDIMode());
  auto* account = DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetClientAccountPane());
  ASSERT_NE(account, nullptr);
  EXPECT_TRUE(account->HasSaveMDIPlacement());
  child = ChildOf(account);
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(child->IsIconic());
  EXPECT_EQ(PlaceText(Place(*child)), "40,30,640,430");
}

}  // namespace
}  // namespace torvi_test
