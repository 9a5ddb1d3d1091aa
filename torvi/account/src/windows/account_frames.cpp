/*
 * Passes the window messages of the client's frame and of the MDI child to the AccountFrameLayout
 * each one owns. Creation, sizing and destruction call the layout and the base class in a fixed
 * order. Closing takes two steps: OnClose starts the layout's chain, and OnSafeQuit, called back
 * by it, tells the host and then runs the base class's close.
 */
#include "account/account_frames.h"

#include "account/account_frame_panes.h"
#include "account/account_window_messages.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/message_map.h"
#include "win32/window.h"
#include "windows/account_frame_layout.h"

// The two frames differ only in their bases, the summary pane's style, the border and what
// showing the summary means; the rest is the layout's.

IMPLEMENT_DYNCREATE(CAccountClientMainFrame, CFrameWndEx2)

BEGIN_MESSAGE_MAP(CAccountClientMainFrame, CFrameWndEx2)
  ON_WM_CREATE()
  ON_MESSAGE(WM_ACCOUNT_RESTORE_SPLIT, &CAccountClientMainFrame::SetContainerSizeMSG)
  ON_WM_CLOSE()
  ON_WM_SIZE()
  ON_WM_SYSCOMMAND()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_ACCOUNT_PANE_LIST_EXPAND, &CAccountClientMainFrame::OnPaneListExpand)
  ON_MESSAGE(WM_ACCOUNT_FRAME_SET_LANG, &CAccountClientMainFrame::OnSetLang)
  ON_MESSAGE(WM_ACCOUNT_FRAME_SET_FONT, &CAccountClientMainFrame::OnSetFont)
END_MESSAGE_MAP()

CAccountClientMainFrame::CAccountClientMainFrame() : m_layout(std::make_unique<AccountFrameLayout>(*this, false)) {}

// Defined here, where AccountFrameLayout is a complete type, as the unique_ptr needs that to
// delete it.
CAccountClientMainFrame::~CAccountClientMainFrame() = default;

IAccountFramePanes* CAccountClientMainFrame::GetAccountPanes() const { return m_layout->panes(); }

int CAccountClientMainFrame::GetPanePos(CRect& rect, int read) { return m_layout->GetPanePos(rect, read); }

int CAccountClientMainFrame::GetParentRect(int read) { return m_layout->GetParentRect(read); }

void CAccountClientMainFrame::SetContainerSize(unsigned width) { m_layout->SetContainerSize(width); }

BOOL CAccountClientMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  // Starts maximised, and as PassSysCommand refuses a restore from that state, the frame stays so.
  cs.style |= WS_MAXIMIZE;
  return CFrameWndEx2::PreCreateWindow(cs);
}

int CAccountClientMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // The panes are docked into the frame, so the base class has to finish first; -1 gives up the
  // frame.
  if (CFrameWndEx2::OnCreate(lpCreateStruct) == -1) return -1;
  return m_layout->Create();
}

void CAccountClientMainFrame::OnClose() {
  // The callback holds a plain pointer to the frame, so the frame must live until the chain calls
  // it. A refused close leaves the frame as it was.
  m_layout->Close([this] { OnSafeQuit(); });
}

// The host frame (the grandparent) refreshes its account tabs; then the frame really closes.
void CAccountClientMainFrame::OnSafeQuit() {
  CWnd* parent = GetParent();
  // Either window may be missing, as when the frame stands alone; it then closes without telling a
  // host.
  CWnd* host = parent != nullptr ? parent->GetParent() : nullptr;
  if (host != nullptr && host->IsKindOf(RUNTIME_CLASS(CFrameWnd))) host->SendMessage(WM_ACCOUNT_FRAME_CLOSED, 0, 0);
  // Calls the base handler directly. Another WM_CLOSE would come back to OnClose and be refused as
  // a second close.
  CFrameWndEx2::OnClose();
}

void CAccountClientMainFrame::OnSize(UINT type, int cx, int cy) {
  // The pane is measured before the base class lays out the new size, and its width is put back
  // afterwards, when there is a layout to adjust.
  m_layout->BeforeSize(cx, cy);
  CFrameWndEx2::OnSize(type, cx, cy);
  m_layout->AfterSize(cx, cy);
}

void CAccountClientMainFrame::OnSysCommand(UINT id, LPARAM lParam) {
  if (m_layout->PassSysCommand(id)) CFrameWnd::OnSysCommand(id, lParam);
}

void CAccountClientMainFrame::OnDestroy() {
  // Has to come first, while the pane still has a window to measure.
  m_layout->SaveLayout();
  CFrameWndEx2::OnDestroy();
}

LRESULT CAccountClientMainFrame::SetContainerSizeMSG(WPARAM, LPARAM) {
  m_layout->RestoreSplit();
  return 0;
}

LRESULT CAccountClientMainFrame::OnPaneListExpand(WPARAM width, LPARAM) {
  // WPARAM is the full width wanted for the container, not a change to it; the layout works out
  // the distance.
  m_layout->SetContainerSize(static_cast<unsigned>(width));
  return 0;
}

LRESULT CAccountClientMainFrame::OnSetLang(WPARAM lang, LPARAM) {
  m_layout->SetLang(static_cast<int>(lang));
  return 0;
}

LRESULT CAccountClientMainFrame::OnSetFont(WPARAM font, LPARAM) {
  m_layout->SetFont(static_cast<int>(font));
  return 0;
}

// Null when the frame has no panes, so callers must test the answer.
IAccountBalancePane* CAccountClientMainFrame::GetBalancePane() {
  return m_layout->panes() != nullptr ? m_layout->panes()->BalanceRole() : nullptr;
}

void CAccountClientMainFrame::OnShowPositionSummary() {
  IAccountFramePanes* panes = m_layout->panes();
  // The summary pane can lack a window even when the panes exist, because the layout's Create
  // stops at the first pane it cannot make.
  if (panes == nullptr || panes->SummaryPane().GetSafeHwnd() == nullptr) return;
  CDockablePane& summary = panes->SummaryPane();
  // Switches the pane over: a visible one is hidden and a hidden one is shown and activated, at
  // once and not delayed.
  summary.ShowPane(!summary.IsVisible(), FALSE, TRUE);
  RecalcLayout();
}

IMPLEMENT_DYNCREATE(CAccountMDIChild, CMDIChildWndEx2)

BEGIN_MESSAGE_MAP(CAccountMDIChild, CMDIChildWndEx2)
  ON_WM_CREATE()
  ON_MESSAGE(WM_ACCOUNT_RESTORE_SPLIT, &CAccountMDIChild::SetContainerSizeMSG)
  ON_WM_CLOSE()
  ON_WM_SIZE()
  ON_WM_SYSCOMMAND()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_ACCOUNT_PANE_LIST_EXPAND, &CAccountMDIChild::OnPaneListExpand)
  ON_MESSAGE(WM_ACCOUNT_FRAME_SET_LANG, &CAccountMDIChild::OnSetLang)
  ON_MESSAGE(WM_ACCOUNT_FRAME_SET_FONT, &CAccountMDIChild::OnSetFont)
END_MESSAGE_MAP()

CAccountMDIChild::CAccountMDIChild() : m_layout(std::make_unique<AccountFrameLayout>(*this, true)) {}

CAccountMDIChild::~CAccountMDIChild() = default;

IAccountFramePanes* CAccountMDIChild::GetAccountPanes() const { return m_layout->panes(); }

int CAccountMDIChild::GetPanePos(CRect& rect, int read) { return m_layout->GetPanePos(rect, read); }

int CAccountMDIChild::GetParentRect(int read) { return m_layout->GetParentRect(read); }

void CAccountMDIChild::SetContainerSize(unsigned width) { m_layout->SetContainerSize(width); }

BOOL CAccountMDIChild::PreCreateWindow(CREATESTRUCT& cs) {
  // WS_BORDER is one of the two bits that make up WS_CAPTION, so clearing it takes away the full
  // caption style as well.
  cs.style &= ~WS_BORDER;
  cs.style |= WS_MAXIMIZE;
  return CMDIChildWndEx2::PreCreateWindow(cs);
}

int CAccountMDIChild::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // As in the client frame, the base class comes first because the layout docks its panes into the
  // finished window.
  if (CMDIChildWndEx2::OnCreate(lpCreateStruct) == -1) return -1;
  return m_layout->Create();
}

void CAccountMDIChild::OnClose() {
  // The layout was built with mdi_child set, so the document is released before the chain starts
  // and not after.
  m_layout->Close([this] { OnSafeQuit(); });
}

// The host frame (the grandparent) refreshes its account tabs; then the frame really closes.
void CAccountMDIChild::OnSafeQuit() {
  CWnd* parent = GetParent();
  // The parent of an MDI child is the MDI client window, so the frame with the tab strip is one
  // level further up.
  CWnd* host = parent != nullptr ? parent->GetParent() : nullptr;
  // Sent before the close below, so the host still counts this tab when it decides about close
  // buttons.
  if (host != nullptr && host->IsKindOf(RUNTIME_CLASS(CFrameWnd))) host->SendMessage(WM_ACCOUNT_FRAME_CLOSED, 0, 0);
  CMDIChildWndEx2::OnClose();
}

void CAccountMDIChild::OnSize(UINT type, int cx, int cy) {
  // Both calls get the same size: 0 by 0 saves the pane's width here, and the next real size
  // restores it after the base call.
  m_layout->BeforeSize(cx, cy);
  CMDIChildWndEx2::OnSize(type, cx, cy);
  m_layout->AfterSize(cx, cy);
}

void CAccountMDIChild::OnSysCommand(UINT id, LPARAM lParam) {
  if (m_layout->PassSysCommand(id)) CMDIChildWndEx::OnSysCommand(id, lParam);
}

void CAccountMDIChild::OnDestroy() {
  // The rectangles are written before the base class takes the window down; when minimised, the
  // layout writes the one it kept.
  m_layout->SaveLayout();
  CMDIChildWndEx2::OnDestroy();
}

LRESULT CAccountMDIChild::SetContainerSizeMSG(WPARAM, LPARAM) {
  m_layout->RestoreSplit();
  return 0;
}

LRESULT CAccountMDIChild::OnPaneListExpand(WPARAM width, LPARAM) {
  m_layout->SetContainerSize(static_cast<unsigned>(width));
  return 0;
}

LRESULT CAccountMDIChild::OnSetLang(WPARAM lang, LPARAM) {
  m_layout->SetLang(static_cast<int>(lang));
  return 0;
}

LRESULT CAccountMDIChild::OnSetFont(WPARAM font, LPARAM) {
  m_layout->SetFont(static_cast<int>(font));
  return 0;
}

void CAccountMDIChild::OnShowPositionSummary() {
  IAccountFramePanes* panes = m_layout->panes();
  if (panes == nullptr || panes->SummaryPane().GetSafeHwnd() == nullptr) return;
  // Only ever shows the pane, where the client frame switches it on and off; a second call leaves
  // it visible.
  panes->SummaryPane().ShowPane(TRUE, FALSE, TRUE);
  RecalcLayout();
}
