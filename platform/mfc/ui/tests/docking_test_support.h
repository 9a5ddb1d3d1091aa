// What the docking tests share: a main MDI frame with docking on every side, panes made
// the way the terminal makes them, and where windows are in the frame.

#ifndef PLATFORM_MFC_UI_TESTS_DOCKING_TEST_SUPPORT_H_
#define PLATFORM_MFC_UI_TESTS_DOCKING_TEST_SUPPORT_H_

#include "frame_test_support.h"
#include "mfc/afxcontrolbars.h"

namespace mfc_test {

// The style, tab style and pane style the terminal gives its dockable panes.
inline constexpr DWORD kPaneStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_BOTTOM | CBRS_FLOATING;
inline constexpr DWORD kPaneTabStyle = AFX_CBRS_REGULAR_TABS;
inline constexpr DWORD kPaneBarStyle = AFX_CBRS_FLOAT | AFX_CBRS_AUTOHIDE | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE;

// A dockable pane that can be stored in an archive by class name, with a text of its own;
// as the terminal's panes do, it deletes itself with its window.
class OrdersPane : public CDockablePane {
  DECLARE_SERIAL(OrdersPane)

 public:
  CString note;
  void Serialize(CArchive& ar) override;
  void PostNcDestroy() override { delete this; }
};

class DockingMainFrame : public CMDIFrameWndEx {
  DECLARE_DYNCREATE(DockingMainFrame)

 public:
  std::vector<std::pair<HWND, HWND>> groupMoves;
  // Set, a pane made a document while the frame is not shown answers no child, as a frame
  // that gives only a shown child does.
  bool childOnlyWhenShown = false;

  CMDIChildWndEx* ControlBarToTabbedDocument(CDockablePane* pBar) override;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnMoveToTabGroup(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

class DockingTest : public FrameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new main frame of 1000 x 700 pixels, shown; the application's main window.
  DockingMainFrame* MakeFrame();
  // A pane of that ID and caption, made in `frame` (the test's frame when null).
  OrdersPane* MakePane(UINT id, LPCWSTR caption, DockingMainFrame* frame = nullptr);
  // The window's rectangle in the frame's client coordinates.
  CRect InFrame(CWnd* window, CWnd* frame = nullptr) const;

  CWinAppEx app_;
  DockingMainFrame* frame_ = nullptr;
};

}  // namespace mfc_test

#endif  // PLATFORM_MFC_UI_TESTS_DOCKING_TEST_SUPPORT_H_
