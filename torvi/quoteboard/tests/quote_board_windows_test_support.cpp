/*
 * Builds a docking main window with quote board dock panes in it and lets a test reach the tabs,
 * views and grids of those panes. SetUp signs on, registers the recorder as host services and
 * shows the frame; OpenPane then adds panes to it, and TearDown closes those still listed in
 * panes_ before the frame goes. The lookups form a chain, ListPane through SplitFrame through
 * TabView, and a null at one link is passed on as null. Calls that change a pane end by pumping
 * messages, so the effects are in place when they return.
 */
#include "quote_board_windows_test_support.h"

#include <cstdio>

#include "common_api/safe_close.h"
#include "config_store/res_mgr.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_view.h"
#include "quoteboard/quoteboard_exports.h"
#include "testsupport/pump_for_testing.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace quote_test {

namespace {

constexpr DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOATING;
constexpr DWORD kPaneBarStyle = AFX_CBRS_FLOAT | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE;

}  // namespace

// The frame ----------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(DockFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int DockFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Returning -1 makes the window's creation fail, so SetUp sees LoadFrame return false.
  if (CFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  return 0;
}

// The fixture ---------------------------------------------------------------------------------------

QuoteBoardWindowsTest::QuoteBoardWindowsTest() {
  app_.m_pszAppName = u"QuoteBoardTests";
  app_.SetRegistryKey(u"QuoteBoardTests");
  // In MFC this flag makes the main frame save its state on closing; FALSE keeps one test's layout
  // from reaching the next.
  app_.m_bSaveState = FALSE;
}

QuoteBoardWindowsTest::~QuoteBoardWindowsTest() = default;

void QuoteBoardWindowsTest::SetUp() {
  SignOn("A1", broker_options_);
  UseQuoteBoardFrames();
  SetMasterMarket(&master_);
  CResMgr::GetInstance()->SwitchLang(0);
  // An MFC frame window deletes itself when its window is destroyed, so the fixture holds a plain
  // pointer and never deletes it.
  dock_frame_ = new DockFrame;
  app_.m_pMainWnd = dock_frame_;
  ASSERT_TRUE(dock_frame_->LoadFrame(0, WS_OVERLAPPEDWINDOW));
  dock_frame_->SetWindowPos(nullptr, 0, 0, 1200, 560, SWP_NOZORDER);
  dock_frame_->ShowWindow(SW_SHOW);
}

void QuoteBoardWindowsTest::TearDown() {
  while (!panes_.empty()) {
    // ClosePane erases the pane from panes_, which is what ends this loop. It then nulls its
    // argument, so it must be given a local copy and not a reference to the erased element.
    CQuoteBoardDockPane* pane = panes_.back();
    ClosePane(pane);
  }
  // The main window's end would post a quit, which the next test's first modal loop
  // would take as its own.
  app_.m_pMainWnd = nullptr;
  if (dock_frame_ && dock_frame_->GetSafeHwnd()) dock_frame_->DestroyWindow();
  dock_frame_ = nullptr;
  // The recorder is a member of the fixture, so the library must let go of it before the fixture
  // is destroyed.
  SetMasterMarket(nullptr);
  win32::PumpUntilIdleForTesting();
}

CQuoteBoardDockPane* QuoteBoardWindowsTest::OpenPane(UINT id) {
  auto* pane = new CQuoteBoardDockPane;
  if (!pane->Create(u"Market Price", dock_frame_, CRect(0, 0, 1180, 500), TRUE, id, kPaneStyle, AFX_CBRS_REGULAR_TABS,
                    kPaneBarStyle)) {
    return nullptr;
  }
  // Only a created pane is listed, so TearDown meets no pane without a window.
  panes_.push_back(pane);
  pane->MoveWindow(0, 0, 1180, 500);
  win32::PumpUntilIdleForTesting();
  return pane;
}

void QuoteBoardWindowsTest::ClosePane(CQuoteBoardDockPane*& pane) {
  std::erase(panes_, pane);
  std::vector<void*> visitors;
  pane->GetVistors(visitors);
  // The handle is copied because the closing step may run after the pane object has changed or
  // gone; IsWindow covers a window that is already destroyed.
  const HWND window = pane->GetSafeHwnd();
  SafeCloseForTesting(visitors, [window] {
    if (::IsWindow(window)) ::DestroyWindow(window);
  });
  pane = nullptr;
  win32::PumpUntilIdleForTesting();
}

std::vector<std::string> QuoteBoardWindowsTest::TabLabels(CQuoteBoardDockPane& pane) {
  std::vector<std::string> labels;
  CMFCTabCtrl* tabs = pane.GetMainFrame() ? pane.GetMainFrame()->FirstTabGroup() : nullptr;
  for (int tab = 0; tabs && tab < tabs->GetTabsNum(); ++tab) {
    CString label;
    tabs->GetTabLabel(tab, label);
    labels.push_back(win32::Utf16ToUtf8(label.GetString()));
  }
  return labels;
}

// Tabs count from 0. A pane without a frame or tab group, an index past the last tab, or a tab
// window of another class gives null.
CQuoteBoardView* QuoteBoardWindowsTest::TabView(CQuoteBoardDockPane& pane, int tab) {
  CMFCTabCtrl* tabs = pane.GetMainFrame() ? pane.GetMainFrame()->FirstTabGroup() : nullptr;
  auto* child = tabs && tab < tabs->GetTabsNum() ? dynamic_cast<CFrameWnd*>(tabs->GetTabWnd(tab)) : nullptr;
  auto* document = child ? dynamic_cast<CQuoteBoardDocument*>(child->GetActiveDocument()) : nullptr;
  return document ? document->GetQuoteBoardView() : nullptr;
}

CQuoteBoardFrame* QuoteBoardWindowsTest::SplitFrame(CQuoteBoardDockPane& pane, int tab) {
  CQuoteBoardView* view = TabView(pane, tab);
  return view && view->GetFrame() ? dynamic_cast<CQuoteBoardFrame*>(view->GetFrame()->GetFrameWnd()) : nullptr;
}

CMarketListPaneView* QuoteBoardWindowsTest::ListPane(CQuoteBoardDockPane& pane, int tab) {
  CQuoteBoardFrame* frame = SplitFrame(pane, tab);
  return frame ? frame->GetListPane() : nullptr;
}

void QuoteBoardWindowsTest::AddToTab(CQuoteBoardDockPane& pane, int tab, const std::vector<std::string>& codes,
                                     int group) {
  CQuoteBoardView* view = TabView(pane, tab);
  // A failed ASSERT leaves this helper only; the calling test goes on unless it checks for the
  // failure.
  ASSERT_NE(view, nullptr);
  for (const std::string& code : codes) {
    ASSERT_TRUE(view->GetQuoteDocument()->GetModel().AddSymbolByCode(code, group)) << code;
  }
  win32::PumpUntilIdleForTesting();
}

std::string QuoteBoardWindowsTest::GridCell(CQuoteBoardList& grid, int row, int column) {
  return win32::Utf16ToUtf8(grid.GetItemText(row, column).GetString());
}

}  // namespace quote_test
