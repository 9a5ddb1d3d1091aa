// Dockable panes: docking to the frame's sides and to each other, floating at a
// rectangle, tabbed panes, auto-hide, and tabbed documents of the MDI frame and back.
#include <gmock/gmock.h>

#include "docking_test_support.h"

namespace mfc_test {
namespace {

using DockingPaneTest = DockingTest;

TEST_F(DockingPaneTest, APaneDocksToASideAndTheClientAreaGivesWay) {
  OrdersPane* orders = MakePane(41100, u"Orders");
  OrdersPane* trades = MakePane(41101, u"Trades");
  ASSERT_NE(orders, nullptr);
  ASSERT_NE(trades, nullptr);
  frame_->DockPane(orders, AFX_IDW_DOCKBAR_LEFT);
  CRect client;
  frame_->GetClientRect(&client);
  EXPECT_EQ(InFrame(orders), CRect(0, 0, 200, client.bottom));
  EXPECT_TRUE(orders->IsDocked());
  EXPECT_FALSE(orders->IsFloating());
  EXPECT_EQ(orders->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
  // The divider's bar lies between the strip and the client area.
  EXPECT_EQ(ChildRect(frame_->m_hWndMDIClient).left, 200 + CPaneDivider::kBarWidth);

  // A second pane joins below the first in the same strip.
  ASSERT_TRUE(trades->DockToWindow(orders, CBRS_ALIGN_BOTTOM));
  CPaneDivider* divider = orders->GetDefaultPaneDivider();
  ASSERT_NE(divider, nullptr);
  EXPECT_EQ(trades->GetDefaultPaneDivider(), divider);
  ASSERT_EQ(divider->GetPanes().size(), 2u);
  EXPECT_EQ(divider->GetPanes()[1].pane, trades);
  const CRect top = InFrame(orders);
  const CRect bottom = InFrame(trades);
  EXPECT_EQ(top.left, bottom.left);
  EXPECT_EQ(top.bottom + CPaneDivider::kBarWidth, bottom.top);
  EXPECT_EQ(bottom.bottom, client.bottom);

  // Dragging the bar, or Move, resizes the strip.
  divider->Move(CPoint(50, 0));
  EXPECT_EQ(InFrame(orders).Width(), 250);
  BOOL first = FALSE;
  CPaneContainer* container = divider->FindPaneContainer(trades, first);
  ASSERT_NE(container, nullptr);
  EXPECT_FALSE(first);
  CRect strip;
  container->GetWindowRect(strip);
  frame_->ScreenToClient(&strip);
  EXPECT_EQ(strip, CRect(0, 0, 250, client.bottom));

  // The docked caption takes the top of the pane; the client area is below it.
  CRect pane_client;
  orders->GetClientRect(&pane_client);
  EXPECT_EQ(pane_client.Height(), InFrame(orders).Height() - orders->GetCaptionHeight());
  EXPECT_GT(orders->GetCaptionHeight(), 0);
}

TEST_F(DockingPaneTest, APaneFloatsAtTheRectangleGivenAndKeepsItAsItsRecentFloatingRectangle) {
  OrdersPane* orders = MakePane(41100, u"Orders");
  frame_->DockPane(orders, AFX_IDW_DOCKBAR_RIGHT);
  ASSERT_TRUE(orders->FloatPane(CRect(300, 200, 620, 480)));
  CPaneFrameWnd* floating = orders->GetParentMiniFrame();
  ASSERT_NE(floating, nullptr);
  EXPECT_TRUE(floating->IsKindOf(RUNTIME_CLASS(CMultiPaneFrameWnd)));
  CRect window;
  floating->GetWindowRect(&window);
  EXPECT_EQ(window, CRect(300, 200, 620, 480));
  EXPECT_EQ(orders->m_recentDockInfo.m_rectRecentFloatingRect, window);
  EXPECT_TRUE(orders->IsFloating());
  EXPECT_FALSE(orders->IsDocked());
  EXPECT_EQ(orders->GetCaptionHeight(), 0);
  CString caption;
  floating->GetWindowText(caption);
  EXPECT_EQ(caption, CString(u"Orders"));
  // The pane fills its frame, and the docked side is free again.
  CRect inside;
  floating->GetClientRect(&inside);
  CRect pane;
  orders->GetWindowRect(&pane);
  EXPECT_EQ(pane.Size(), inside.Size());
  CRect client;
  frame_->GetClientRect(&client);
  EXPECT_EQ(ChildRect(frame_->m_hWndMDIClient).right, client.right);
  EXPECT_EQ(frame_->GetDockingManager()->GetMiniFrames().GetCount(), 1);
  EXPECT_EQ(frame_->GetPane(41100), orders);
  EXPECT_EQ(frame_->GetDockingManager()->FindPaneByID(41100, FALSE), nullptr);

  // Moving the frame moves the recent floating rectangle with it.
  floating->SetWindowPos(nullptr, 340, 220, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(orders->m_recentDockInfo.m_rectRecentFloatingRect, CRect(340, 220, 660, 500));

  // Hiding the pane hides its frame; closing the frame hides the pane.
  orders->ShowPane(FALSE, FALSE, FALSE);
  EXPECT_FALSE(floating->IsWindowVisible());
  orders->ShowPane(TRUE, FALSE, FALSE);
  EXPECT_TRUE(floating->IsWindowVisible());
  floating->SendMessage(WM_CLOSE);
  EXPECT_FALSE(orders->IsVisible());
  EXPECT_FALSE(floating->IsWindowVisible());

  // Docking again takes the pane out of its frame, which goes.
  ASSERT_TRUE(orders->DockToFrameWindow(CBRS_ALIGN_LEFT));
  EXPECT_EQ(frame_->GetDockingManager()->GetMiniFrames().GetCount(), 0);
  EXPECT_EQ(orders->GetParent(), frame_);
}

TEST_F(DockingPaneTest, ADoubleClickOnAFloatingCaptionDocksOnlyAPaneThatWasDocked) {
  struct Case {
    const char* how;
    int dock_bar;  // 0: the pane floats from the start
    bool docks_back;
  };
  const Case cases[] = {
      {"docked on the right, then floated", AFX_IDW_DOCKBAR_RIGHT, true},
      {"docked at the top, then floated", AFX_IDW_DOCKBAR_TOP, true},
      {"floating from the start", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    OrdersPane* orders = MakePane(41100, u"Orders");
    ASSERT_NE(orders, nullptr);
    if (c.dock_bar != 0) frame_->DockPane(orders, c.dock_bar);
    const DWORD docked_side = orders->GetCurrentAlignment();
    ASSERT_TRUE(orders->FloatPane(CRect(300, 200, 620, 480)));
    CPaneFrameWnd* floating = orders->GetParentMiniFrame();
    ASSERT_NE(floating, nullptr);
    const CRect client_area = ChildRect(frame_->m_hWndMDIClient);
    CRect window;
    floating->GetWindowRect(&window);
    const CPoint caption(window.left + 30, window.top + 4);
    ASSERT_EQ(floating->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);

    floating->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(caption.x, caption.y));
    if (c.docks_back) {
      EXPECT_TRUE(orders->IsDocked());
      EXPECT_EQ(orders->GetCurrentAlignment(), docked_side);
      EXPECT_EQ(orders->GetParent(), frame_);
      EXPECT_EQ(frame_->GetDockingManager()->GetMiniFrames().GetCount(), 0) << "the floating frame went";
    } else {
      EXPECT_TRUE(orders->IsFloating());
      EXPECT_EQ(orders->GetParentMiniFrame(), floating);
      CRect after;
      floating->GetWindowRect(&after);
      EXPECT_EQ(after, window) << "the floating frame moved or was sized";
      EXPECT_EQ(ChildRect(frame_->m_hWndMDIClient), client_area) << "the frame's layout changed";
      EXPECT_EQ(frame_->GetDockingManager()->FindPaneByID(41100, FALSE), nullptr) << "the pane was docked";
    }
    orders->DestroyWindow();
  }
}

TEST_F(DockingPaneTest, ADoubleClickOnADockedCaptionFloatsThatPaneWhereItFloatedLast) {
  OrdersPane* orders = MakePane(41100, u"Orders");
  OrdersPane* trades = MakePane(41101, u"Trades");
  frame_->DockPane(orders, AFX_IDW_DOCKBAR_LEFT);
  frame_->DockPane(trades, AFX_IDW_DOCKBAR_BOTTOM);
  ASSERT_TRUE(orders->FloatPane(CRect(300, 200, 620, 480)));
  ASSERT_TRUE(orders->DockToFrameWindow(CBRS_ALIGN_LEFT));
  const CRect trades_before = InFrame(trades);
  CRect window;
  orders->GetWindowRect(&window);
  const CPoint caption(window.left + 30, window.top + orders->GetCaptionHeight() / 2);
  ASSERT_EQ(orders->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);

  orders->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(caption.x, caption.y));
  ASSERT_TRUE(orders->IsFloating());
  CRect floating;
  orders->GetParentMiniFrame()->GetWindowRect(&floating);
  EXPECT_EQ(floating, CRect(300, 200, 620, 480));
  // The other pane keeps its side; the strip the floated pane left is given back.
  EXPECT_TRUE(trades->IsDocked());
  EXPECT_EQ(trades->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_BOTTOM));
  EXPECT_EQ(InFrame(trades).bottom, trades_before.bottom);
  EXPECT_EQ(ChildRect(frame_->m_hWndMDIClient).left, 0);
}

TEST_F(DockingPaneTest, PanesAttachedToEachOtherShareATabbedPaneInTheirPlace) {
  OrdersPane* orders = MakePane(41100, u"Orders");
  OrdersPane* trades = MakePane(41101, u"Trades");
  frame_->DockPane(orders, AFX_IDW_DOCKBAR_BOTTOM);
  const CRect place = InFrame(orders);
  CDockablePane* tabbed = trades->AttachToTabWnd(orders, DM_SHOW, TRUE);
  ASSERT_NE(tabbed, nullptr);
  auto* group = DYNAMIC_DOWNCAST(CTabbedPane, tabbed);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetTabsNum(), 2);
  EXPECT_TRUE(orders->IsTabbed());
  EXPECT_EQ(orders->GetParentTabbedPane(), group);
  EXPECT_EQ(InFrame(group), place);
  EXPECT_EQ(group->GetActivePane(), trades);
  EXPECT_EQ(group->GetDefaultPaneDivider(), orders->GetDefaultPaneDivider());
  CString caption;
  group->GetWindowText(caption);
  EXPECT_EQ(caption, CString(u"Trades"));
  EXPECT_TRUE(trades->IsWindowVisible());
  EXPECT_FALSE(orders->IsWindowVisible());
  EXPECT_EQ(frame_->GetPane(41101), trades);

  // A third joins the same group; taking the tabs out one by one dissolves it.
  OrdersPane* quotes = MakePane(41102, u"Quotes");
  EXPECT_EQ(quotes->AttachToTabWnd(trades, DM_SHOW, FALSE), group);
  EXPECT_EQ(group->GetTabsNum(), 3);
  EXPECT_EQ(group->GetActivePane(), trades);
  ASSERT_TRUE(orders->FloatPane(CRect(10, 10, 210, 210)));
  ASSERT_TRUE(quotes->FloatPane(CRect(30, 30, 230, 230)));
  EXPECT_EQ(group->GetTabsNum(), 1);
  const UINT group_id = static_cast<UINT>(group->GetDlgCtrlID());
  ASSERT_TRUE(trades->DockToFrameWindow(CBRS_ALIGN_TOP));
  EXPECT_EQ(frame_->GetDockingManager()->FindPaneByID(group_id, TRUE), nullptr);
  EXPECT_FALSE(trades->IsTabbed());
}

TEST_F(DockingPaneTest, AnAutoHidePaneGivesItsStripToAButtonAndSlidesOutOverTheClientArea) {
  OrdersPane* orders = MakePane(41100, u"Orders");
  frame_->DockPane(orders, AFX_IDW_DOCKBAR_LEFT);
  CMFCAutoHideBar* bar = orders->SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(orders->IsAutoHideMode());
  EXPECT_FALSE(orders->IsWindowVisible());
  EXPECT_EQ(orders->GetDefaultPaneDivider(), nullptr);
  EXPECT_EQ(ChildRect(frame_->m_hWndMDIClient).left, CMFCAutoHideBar::kThickness);
  ASSERT_EQ(bar->GetPanes().size(), 1u);
  EXPECT_FALSE(bar->GetButtonRect(orders).IsRectEmpty());

  // Its button slides it out at its docked width, next to the strip.
  win32::ClickForTesting(bar->m_hWnd, bar->GetButtonRect(orders).CenterPoint());
  PumpWithPreTranslate();
  EXPECT_TRUE(orders->IsSlidOut());
  EXPECT_TRUE(orders->IsWindowVisible());
  EXPECT_EQ(InFrame(orders).left, CMFCAutoHideBar::kThickness);
  EXPECT_EQ(InFrame(orders).Width(), 200);
  orders->Slide(FALSE);
  EXPECT_FALSE(orders->IsWindowVisible());

  // Leaving auto-hide docks it again at the same side.
  orders->SetAutoHideMode(FALSE, CBRS_ALIGN_LEFT);
  EXPECT_FALSE(orders->IsAutoHideMode());
  EXPECT_NE(orders->GetDefaultPaneDivider(), nullptr);
  EXPECT_EQ(InFrame(orders).left, 0);
  EXPECT_EQ(InFrame(orders).Width(), 200);
  EXPECT_FALSE(bar->IsWindowVisible());
}

TEST_F(DockingPaneTest, APaneBecomesATabbedDocumentAndGoesBackToWhereItFloated) {
  OrdersPane* orders = MakePane(41100, u"Orders");
  ASSERT_TRUE(orders->FloatPane(CRect(300, 200, 620, 480)));
  orders->ConvertToTabbedDocument();
  EXPECT_TRUE(orders->IsMDITabbed());
  auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, orders->GetParent());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetTabbedPane(), orders);
  EXPECT_EQ(frame_->MDIGetActive(), child);
  CString title;
  child->GetWindowText(title);
  EXPECT_EQ(title, CString(u"Orders"));
  EXPECT_EQ(frame_->GetDockingManager()->GetMiniFrames().GetCount(), 0);
  // The pane fills the child, and is still found by its ID.
  CRect inside;
  child->GetClientRect(&inside);
  EXPECT_EQ(ChildRect(orders->m_hWnd), inside);
  EXPECT_EQ(frame_->GetPane(41100), orders);
  EXPECT_EQ(frame_->ControlBarToTabbedDocument(orders), nullptr);

  ASSERT_TRUE(frame_->TabbedDocumentToControlBar(child));
  EXPECT_FALSE(orders->IsMDITabbed());
  ASSERT_TRUE(orders->IsFloating());
  CRect window;
  orders->GetParentMiniFrame()->GetWindowRect(&window);
  EXPECT_EQ(window, CRect(300, 200, 620, 480));
  EXPECT_EQ(frame_->MDIGetActive(), nullptr);

  // A docked pane goes back to its side; closing its document hides it there.
  frame_->DockPane(orders, AFX_IDW_DOCKBAR_RIGHT);
  const CRect docked = InFrame(orders);
  orders->ConvertToTabbedDocument();
  child = DYNAMIC_DOWNCAST(CMDIChildWndEx, orders->GetParent());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(orders->GetDefaultPaneDivider(), nullptr);
  child->SendMessage(WM_CLOSE);
  EXPECT_FALSE(orders->IsMDITabbed());
  EXPECT_FALSE(orders->IsVisible());
  orders->ShowPane(TRUE, FALSE, FALSE);
  EXPECT_EQ(InFrame(orders), docked);
}

// A tabbed document's pane destroyed by the program while its child stays: the child lets go
// of it, and taking the focus, laying itself out or closing then touches nothing freed.
TEST_F(DockingPaneTest, AChildWhosePaneIsDestroyedForgetsItAndStillTakesTheFocusAndCloses) {
  OrdersPane* orders = MakePane(41100, u"Orders");
  OrdersPane* trades = MakePane(41101, u"Trades");
  ASSERT_TRUE(orders->FloatPane(CRect(300, 200, 620, 480)));
  ASSERT_TRUE(trades->FloatPane(CRect(320, 220, 640, 500)));
  orders->ConvertToTabbedDocument();
  trades->ConvertToTabbedDocument();
  auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, orders->GetParent());
  auto* other = DYNAMIC_DOWNCAST(CMDIChildWndEx, trades->GetParent());
  ASSERT_NE(child, nullptr);
  ASSERT_NE(other, nullptr);
  const HWND child_window = child->m_hWnd;

  orders->DestroyWindow();  // the pane deletes itself
  ASSERT_TRUE(::IsWindow(child_window));
  EXPECT_EQ(child->GetTabbedPane(), nullptr);
  EXPECT_FALSE(child->IsTabbedPane());
  EXPECT_EQ(frame_->GetPane(41100), nullptr);
  EXPECT_EQ(other->GetTabbedPane(), trades) << "the other child keeps its own";

  // Activated again (from the other child), the child keeps the focus itself.
  frame_->MDIActivate(other);
  EXPECT_EQ(::GetFocus(), trades->m_hWnd);
  frame_->MDIActivate(child);
  child->SetFocus();
  EXPECT_EQ(::GetFocus(), child_window);
  child->RecalcLayout();
  child->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
  // Closing it now closes a plain child, which the frame hears of no pane for.
  child->SendMessage(WM_CLOSE);
  EXPECT_FALSE(::IsWindow(child_window));
  EXPECT_EQ(frame_->MDIGetActive(), other);
  EXPECT_TRUE(trades->IsMDITabbed());
}

// A child framed shown while a document is maximised takes the maximised place when it has a
// maximise box; one without comes over at its own size, and the document is restored under it.
TEST_F(DockingPaneTest, AChildFramedOverAMaximisedDocumentIsMaximisedOnlyWithAMaximiseBox) {
  OrdersPane* orders = MakePane(41100, u"Orders");
  ASSERT_TRUE(orders->FloatPane(CRect(300, 200, 620, 480)));
  orders->ConvertToTabbedDocument();
  auto* document = DYNAMIC_DOWNCAST(CMDIChildWndEx, orders->GetParent());
  ASSERT_NE(document, nullptr);
  for (const bool box : {true, false}) {
    SCOPED_TRACE(box ? "with a maximise box" : "without");
    frame_->MDIMaximize(document);
    win32::PumpUntilIdleForTesting();
    ASSERT_TRUE(document->IsZoomed());
    auto* child = new CMDIChildWndEx;
    const DWORD style = WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | (box ? WS_MAXIMIZEBOX : 0);
    ASSERT_TRUE(child->Create(nullptr, u"Advanced Order", style, CRect(20, 20, 220, 170), frame_));
    child->ActivateFrame();
    win32::PumpUntilIdleForTesting();
    BOOL maximised = FALSE;
    EXPECT_EQ(frame_->MDIGetActive(&maximised), child);
    EXPECT_EQ(maximised != FALSE, box);
    EXPECT_EQ(child->IsZoomed() != FALSE, box);
    EXPECT_FALSE(document->IsZoomed());
    EXPECT_EQ(::GetWindow(frame_->m_hWndMDIClient, GW_CHILD), child->GetSafeHwnd());
    if (!box) EXPECT_EQ(ChildRect(child->GetSafeHwnd()).Width(), 200);
    child->DestroyWindow();
  }
}

TEST_F(DockingPaneTest, ThePaneCaptionFloatsByDragAndItsButtonsHideAndPin) {
  OrdersPane* orders = MakePane(41100, u"Orders");
  frame_->DockPane(orders, AFX_IDW_DOCKBAR_LEFT);
  CRect window;
  orders->GetWindowRect(&window);
  const POINT caption{window.left + 40, window.top + orders->GetCaptionHeight() / 2};
  EXPECT_EQ(orders->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
  // Press on the caption and move: the pane floats and its frame follows the mouse.
  orders->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(caption.x, caption.y));
  CPoint moved(caption.x + 150, caption.y + 100);
  CPoint local = moved;
  orders->ScreenToClient(&local);
  orders->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(local.x, local.y));
  ASSERT_TRUE(orders->IsFloating());
  moved.Offset(20, 10);
  local = moved;
  orders->ScreenToClient(&local);
  orders->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(local.x, local.y));
  CRect floating;
  orders->GetParentMiniFrame()->GetWindowRect(&floating);
  EXPECT_EQ(floating.TopLeft(), CPoint(window.left + 170, window.top + 110));
  EXPECT_EQ(orders->m_recentDockInfo.m_rectRecentFloatingRect, floating);

  // Docked again, its close button hides it and its pin button hides it automatically.
  orders->DockToFrameWindow(CBRS_ALIGN_LEFT);
  orders->GetWindowRect(&window);
  CRect client_origin;
  orders->GetClientRect(&client_origin);
  const int top = window.top + orders->GetCaptionHeight() / 2;
  const LRESULT close_hit = orders->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.right - 8, top));
  EXPECT_EQ(close_hit, HTCLOSE);
  EXPECT_EQ(orders->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.right - 26, top)), HTMAXBUTTON);
  orders->SendMessage(WM_NCLBUTTONDOWN, HTMAXBUTTON, MAKELPARAM(window.right - 26, top));
  EXPECT_TRUE(orders->IsAutoHideMode());
  orders->ToggleAutoHide();
  orders->SendMessage(WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(window.right - 8, top));
  EXPECT_FALSE(orders->IsVisible());
}

}  // namespace
}  // namespace mfc_test

namespace mfc_test {
namespace {

// A pane dialog of the order form that shows its account through data exchange.
class AccountPaneDialog : public CPaneDialog {
 public:
  CString account = u"C1001";
  int initDialogs = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kFormEdit, account); }
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) {
    ++initDialogs;
    return HandleInitDialog(wParam, lParam);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AccountPaneDialog, CPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &AccountPaneDialog::OnInitDialog)
END_MESSAGE_MAP()

TEST_F(DockingPaneTest, APaneDialogIsMadeFromItsTemplateFilledByDataExchangeAndDocksAsAnyPane) {
  AccountPaneDialog pane;
  ASSERT_TRUE(pane.Create(u"Account", frame_, TRUE, kOrderFormDialog,
                          WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_RIGHT | CBRS_FLOAT_MULTI | CBRS_FLOATING,
                          41300));
  EXPECT_EQ(pane.GetDlgCtrlID(), 41300);
  EXPECT_EQ(pane.initDialogs, 1);
  EXPECT_EQ(pane.GetStyle() & WS_CAPTION, 0u);
  CString text;
  pane.GetDlgItemText(kFormEdit, text);
  EXPECT_EQ(text, CString(u"C1001"));
  pane.GetDlgItemText(kFormLabel, text);
  EXPECT_EQ(text, CString(u"Account"));
  EXPECT_EQ(frame_->GetPane(41300), &pane);
  // The template's 120 x 40 units in the 8-point font are 180 x 65 pixels.
  EXPECT_EQ(pane.CalcFixedLayout(FALSE, TRUE), CSize(180, 65 + pane.GetCaptionHeight()));

  frame_->DockPane(&pane, AFX_IDW_DOCKBAR_RIGHT);
  EXPECT_TRUE(pane.IsDocked());
  pane.SetDlgItemText(kFormEdit, u"C2002");
  EXPECT_TRUE(pane.UpdateData(TRUE));
  EXPECT_EQ(pane.account, CString(u"C2002"));
  ASSERT_TRUE(pane.FloatPane(CRect(100, 100, 300, 200)));
  EXPECT_EQ(pane.GetParentMiniFrame()->GetPane(), &pane);
  EXPECT_EQ(::GetParent(pane.GetDlgItem(kFormEdit)->m_hWnd), pane.m_hWnd);
}

TEST_F(DockingPaneTest, APaneObjectThatGoesBeforeItsWindowLeavesItsFloatingFrameAndTheManager) {
  CPaneFrameWnd* floating = nullptr;
  {
    AccountPaneDialog pane;
    ASSERT_TRUE(pane.Create(u"Account", frame_, TRUE, kOrderFormDialog,
                            WS_CHILD | WS_VISIBLE | CBRS_RIGHT | CBRS_FLOAT_MULTI, 41301));
    frame_->DockPane(&pane, AFX_IDW_DOCKBAR_RIGHT);
    ASSERT_TRUE(pane.FloatPane(CRect(100, 100, 300, 200)));
    floating = pane.GetParentMiniFrame();
    ASSERT_NE(floating, nullptr);
    ASSERT_EQ(floating->GetPaneCount(), 1);
  }
  // The frame keeps no pointer to the object that went, and shows nothing.
  EXPECT_EQ(floating->GetPaneCount(), 0);
  EXPECT_EQ(floating->GetPane(), nullptr);
  EXPECT_FALSE(floating->IsWindowVisible());
  EXPECT_EQ(frame_->GetPane(41301), nullptr);
  // Focus reaching the emptied frame, as when the main frame closes, finds no pane.
  floating->SendMessage(WM_SETFOCUS, 0, 0);
}

}  // namespace
}  // namespace mfc_test
