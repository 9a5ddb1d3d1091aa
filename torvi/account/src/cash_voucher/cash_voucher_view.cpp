#include "account/cash_voucher/cash_voucher_view.h"

#include <algorithm>

#include "account/account_tab_pages.h"
#include "account/cash_voucher/cash_balance_breakdown_view.h"
#include "account/cash_voucher/cash_balance_summary_view.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account_workspace.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "mfc/view.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"

namespace {

constexpr const char16_t* kSplitValue = u"CashVoucher_Split_Pos";

CRuntimeClass*& SummaryClass() {
  static CRuntimeClass* registered = nullptr;
  return registered;
}

CRuntimeClass*& BreakdownClass() {
  static CRuntimeClass* registered = nullptr;
  return registered;
}

}  // namespace

void RegisterCashBalanceViews(CRuntimeClass* summary, CRuntimeClass* breakdown) {
  SummaryClass() = summary;
  BreakdownClass() = breakdown;
}

// --- The frame -----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CCashVoucherFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CCashVoucherFrame, CFrameWnd)
  ON_WM_SIZE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CCashVoucherFrame::CCashVoucherFrame() : m_pCommand(std::make_unique<CClientCashVoucherCmd>()) {}

CCashVoucherFrame::~CCashVoucherFrame() = default;

BOOL CCashVoucherFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  if (!m_wndSplitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
  CRuntimeClass* summary = SummaryClass() != nullptr ? SummaryClass() : RUNTIME_CLASS(CCashBalanceSummaryView);
  CRuntimeClass* breakdown = BreakdownClass() != nullptr ? BreakdownClass() : RUNTIME_CLASS(CCashBalanceBreakdownView);
  if (!m_wndSplitter.CreateView(0, 0, summary, CSize(100, 220), pContext)) return FALSE;
  if (!m_wndSplitter.CreateView(1, 0, breakdown, CSize(0, 100), pContext)) return FALSE;
  m_bViewsCreated = true;
  SplitPosition(1);
  return TRUE;
}

void CCashVoucherFrame::OnSize(UINT nType, int cx, int cy) {
  CFrameWnd::OnSize(nType, cx, cy);
  if (m_bViewsCreated) m_wndSplitter.RecalcLayout();
}

void CCashVoucherFrame::OnDestroy() {
  SplitPosition(0);
  CFrameWnd::OnDestroy();
}

bool CCashVoucherFrame::SplitPosition(int read) {
  const CString path = account::WorkspacePath();
  if (!m_bViewsCreated || m_wndSplitter.GetSafeHwnd() == nullptr || path.IsEmpty()) return false;
  if (read != 0) {
    CSettingsStore store(FALSE, TRUE);
    int height = 0;
    if (!store.Open(path.GetString()) || !store.Read(kSplitValue, height)) return false;
    int current = 0;
    int minimum = 0;
    m_wndSplitter.GetRowInfo(0, current, minimum);
    m_wndSplitter.SetRowInfo(0, height, minimum);
    m_wndSplitter.RecalcLayout();
    return true;
  }
  CSettingsStore store(FALSE, FALSE);
  if (!store.CreateKey(path.GetString())) return false;
  int height = 0;
  int minimum = 0;
  m_wndSplitter.GetRowInfo(0, height, minimum);
  return store.Write(kSplitValue, height) != FALSE;
}

// --- The tab view --------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CCashVoucherView, CScrollView)

namespace {

// The account window's CASH BALANCE tab.
const AccountTabPageRegistration kCashVoucherPage(kCashVoucherTabPage, RUNTIME_CLASS(CCashVoucherView));

}  // namespace

BEGIN_MESSAGE_MAP(CCashVoucherView, CScrollView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_MESSAGE(CCashVoucherView::kNudgeMessage, &CCashVoucherView::OnNudge)
END_MESSAGE_MAP()

CCashVoucherView::CCashVoucherView() = default;
CCashVoucherView::~CCashVoucherView() = default;

int CCashVoucherView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CScrollView::OnCreate(lpCreateStruct) == -1) return -1;
  CCreateContext context;
  context.m_pCurrentDoc = GetDocument();
  m_pFrame = new CCashVoucherFrame;
  if (!m_pFrame->Create(nullptr, u"Frame", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nullptr, 0, &context)) {
    // A frame whose window failed deletes itself.
    m_pFrame = nullptr;
  }
  ::EnableScrollBar(GetSafeHwnd(), SB_BOTH, ESB_DISABLE_BOTH);
  ::ShowScrollBar(GetSafeHwnd(), SB_BOTH, FALSE);
  return 0;
}

void CCashVoucherView::OnInitialUpdate() {
  CScrollView::OnInitialUpdate();
  SetScrollSizes(MM_TEXT, CSize(0, 0));
}

void CCashVoucherView::OnSize(UINT nType, int cx, int cy) {
  CScrollView::OnSize(nType, cx, cy);
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  // Scrolled sideways, the frame would sit off the left edge: back to the start.
  const CPoint scrolled = GetScrollPosition();
  if (scrolled.x != 0) ScrollToPosition(CPoint(0, scrolled.y));
  const int bar = ::GetSystemMetrics(SM_CXHSCROLL);
  const int width = std::max(cx, kMinimumWidth);
  int height = cy;
  if (cx <= kMinimumWidth && m_nLastWidth >= kMinimumWidth) {
    height -= bar;
  } else if (cx > kMinimumWidth && m_nLastWidth <= kMinimumWidth) {
    height += bar;
  }
  m_pFrame->MoveWindow(0, 0, width, height);
  m_pFrame->RecalcLayout();
  m_nLastWidth = cx;
  PostMessage(kNudgeMessage, 0, 0);
}

LRESULT CCashVoucherView::OnNudge(WPARAM, LPARAM) {
  if (m_pFrame == nullptr || !m_pFrame->HasViews()) return 0;
  m_pFrame->GetSplitterWnd().NudgeRows(m_bNudgeUp != 0 ? 1 : -1);
  m_bNudgeUp = m_bNudgeUp != 0 ? 0 : 1;
  return 0;
}

void CCashVoucherView::OnDestroy() {
  if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != nullptr) m_pFrame->DestroyWindow();
  m_pFrame = nullptr;
  CScrollView::OnDestroy();
}
