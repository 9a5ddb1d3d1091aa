/*
 * Builds the main frame and panes the docking tests act on, and takes the frame down afterwards.
 * SetUp makes the frame after the base fixture's own setup, and MakePane uses it as parent unless
 * handed another. The frame enables docking and auto-hide while it is being created, so panes can
 * dock once MakeFrame returns it.
 */
#include "docking_test_support.h"

#include "mfc/archive.h"

namespace mfc_test {

IMPLEMENT_SERIAL(OrdersPane, CDockablePane, VERSIONABLE_SCHEMA | 3)

void OrdersPane::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The note precedes the base class's data in both branches; reordering one alone would misread
    // the archive.
    ar << note;
  } else {
    ar >> note;
  }
  CDockablePane::Serialize(ar);
}

IMPLEMENT_DYNCREATE(DockingMainFrame, CMDIFrameWndEx)

BEGIN_MESSAGE_MAP(DockingMainFrame, CMDIFrameWndEx)
  ON_WM_CREATE()
  ON_REGISTERED_MESSAGE(AFX_WM_ON_MOVETOTABGROUP, &DockingMainFrame::OnMoveToTabGroup)
END_MESSAGE_MAP()

int DockingMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  EnableAutoHidePanes(CBRS_ALIGN_ANY);
  return 0;
}

CMDIChildWndEx* DockingMainFrame::ControlBarToTabbedDocument(CDockablePane* pBar) {
  CMDIChildWndEx* child = CMDIFrameWndEx::ControlBarToTabbedDocument(pBar);
  // The base call has already run, so a hidden child still exists; just the answer becomes null.
  return childOnlyWhenShown && child != nullptr && !child->IsWindowVisible() ? nullptr : child;
}

LRESULT DockingMainFrame::OnMoveToTabGroup(WPARAM wParam, LPARAM lParam) {
  groupMoves.emplace_back(reinterpret_cast<HWND>(wParam), reinterpret_cast<HWND>(lParam));
  return 0;
}

void DockingTest::SetUp() {
  FrameTest::SetUp();
  app_.SetRegistryKey(u"FrameTests");
  frame_ = MakeFrame();
}

void DockingTest::TearDown() {
  // Cleared first, so state saving is off while the frame is destroyed.
  app_.m_bSaveState = FALSE;
  if (frame_ != nullptr && ::IsWindow(frame_->m_hWnd)) frame_->DestroyWindow();
  FrameTest::TearDown();
}

DockingMainFrame* DockingTest::MakeFrame() {
  auto* frame = new DockingMainFrame;
  app_.m_pMainWnd = frame;
  if (!frame->LoadFrame(kMainFrameResource)) return nullptr;
  frame->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER);
  frame->ShowWindow(SW_SHOW);
  return frame;
}

OrdersPane* DockingTest::MakePane(UINT id, LPCWSTR caption, DockingMainFrame* frame) {
  auto* pane = new OrdersPane;
  if (!pane->Create(caption, frame != nullptr ? frame : frame_, CRect(0, 0, 200, 200), TRUE, id, kPaneStyle,
                    kPaneTabStyle, kPaneBarStyle)) {
    delete pane;
    return nullptr;
  }
  return pane;
}

CRect DockingTest::InFrame(CWnd* window, CWnd* frame) const {
  CRect rect;
  // Screen coordinates until converted: with the client origin at (8, 50), a left edge of 208
  // becomes 200.
  window->GetWindowRect(&rect);
  (frame != nullptr ? frame : frame_)->ScreenToClient(&rect);
  return rect;
}

}  // namespace mfc_test
