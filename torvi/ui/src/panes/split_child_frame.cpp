#include "ui/panes/split_child_frame.h"

#include "mfc/framework_ids.h"

namespace {

constexpr int kFirstColumnPane = 2;
constexpr int kLastPane = 3;
constexpr int kSplitterWidth = 10;

bool IsRow(int nPane) { return nPane == 0 || nPane == 1; }
bool IsColumn(int nPane) { return nPane == kFirstColumnPane || nPane == kLastPane; }

}  // namespace

IMPLEMENT_DYNAMIC(CSHSplitter, CSplitterWnd)
IMPLEMENT_DYNAMIC(CSplittChildFrameWnd, CFrameWnd)

CSHSplitter::CSHSplitter() {
  m_cxSplitter = kSplitterWidth;
  m_cxSplitterGap = kSplitterWidth;
}

CSHSplitter::~CSHSplitter() = default;

BOOL CSHSplitter::HidePane(const int& nPane) {
  if (IsRow(nPane)) {
    GetRowInfo(nPane, m_nHiddenRowHeight, m_nHiddenRowMin);
    SetRowInfo(nPane, 0, m_nHiddenRowMin);
  } else if (IsColumn(nPane)) {
    GetColumnInfo(nPane - kFirstColumnPane, m_nHiddenColWidth, m_nHiddenColMin);
    SetColumnInfo(nPane - kFirstColumnPane, 0, m_nHiddenColMin);
  }
  m_nSavedColGap = m_cxSplitterGap;
  m_nSavedRowGap = m_cySplitterGap;
  m_cxSplitterGap = 0;
  m_cySplitterGap = 0;
  m_bSomethingHidden = true;
  RecalcLayout();
  return TRUE;
}

BOOL CSHSplitter::ShowPane(const int& nPane) {
  // The saved sizes start at 0: restoring them before a hide would collapse what shows.
  if (!m_bSomethingHidden) return TRUE;
  if (IsRow(nPane)) {
    SetRowInfo(nPane, m_nHiddenRowHeight, m_nHiddenRowMin);
  } else if (IsColumn(nPane)) {
    SetColumnInfo(nPane - kFirstColumnPane, m_nHiddenColWidth, m_nHiddenColMin);
  }
  m_cxSplitterGap = m_nSavedColGap;
  m_cySplitterGap = m_nSavedRowGap;
  RecalcLayout();
  return TRUE;
}

BOOL CSHSplitter::IsPaneVisible(const int& nPane) const {
  int current = 0;
  int minimum = 0;
  if (IsRow(nPane)) {
    GetRowInfo(nPane, current, minimum);
  } else if (IsColumn(nPane)) {
    GetColumnInfo(nPane - kFirstColumnPane, current, minimum);
  }
  return current > 0;
}

CSplittChildFrameWnd::CSplittChildFrameWnd(CRuntimeClass* pLeftView, CRuntimeClass* pRightView)
    : m_pLeftView(pLeftView), m_pRightView(pRightView), m_pSplitter(std::make_unique<CSHSplitter>()) {}

CSplittChildFrameWnd::~CSplittChildFrameWnd() {
  if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CSplittChildFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  return m_pSplitter->CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) &&
         m_pSplitter->CreateView(0, 0, m_pLeftView, CSize(kLeftViewWidth, 0), pContext) &&
         m_pSplitter->CreateView(0, 1, m_pRightView, CSize(0, 0), pContext);
}

CWnd* CSplittChildFrameWnd::GetLeftPane() const { return m_pSplitter->GetPane(0, 0); }
CWnd* CSplittChildFrameWnd::GetRightPane() const { return m_pSplitter->GetPane(0, 1); }

void CSplittChildFrameWnd::ShowPane(BOOL bShow) {
  if (bShow) {
    m_pSplitter->ShowPane(kLeftColumn);
  } else {
    m_pSplitter->HidePane(kLeftColumn);
  }
}

BOOL CSplittChildFrameWnd::IsPaneVisible() const { return m_pSplitter->IsPaneVisible(kLeftColumn); }
