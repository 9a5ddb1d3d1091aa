#include "candle/kchart_panes.h"

#include <map>
#include <string>
#include <utility>

#include "mfc/dc.h"

IMPLEMENT_DYNAMIC(CKChartPaneBase, CDockablePane)
IMPLEMENT_SERIAL(CKChartMPane, CKChartPaneBase, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKChartXPane, CKChartPaneBase, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CKChartPaneBase, CDockablePane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

KChartViewMaker& ViewMaker() {
  static KChartViewMaker maker;
  return maker;
}

}  // namespace

void SetKChartViewMaker(KChartViewMaker maker) { ViewMaker() = std::move(maker); }

int CKChartPaneBase::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  const KChartViewMaker& maker = ViewMaker();
  CWnd* view = maker.make ? maker.make(this) : nullptr;
  if (view == nullptr || view->GetSafeHwnd() == nullptr) return 0;
  m_hChartView = view->GetSafeHwnd();
  CRect client;
  GetClientRect(&client);
  view->MoveWindow(0, 0, client.Width(), client.Height());
  // A pane read from a record shows what it showed, its chart type and the caption that goes
  // with it, even without a symbol; a new pane waits for the symbol and type it is told.
  if ((m_bTold || !m_strSymbol.IsEmpty()) && maker.show) maker.show(view, m_strSymbol, m_nChartType);
  return 0;
}

CWnd* CKChartPaneBase::GetChartView() const {
  if (m_hChartView == nullptr || !::IsWindow(m_hChartView)) return nullptr;
  return CWnd::FromHandlePermanent(m_hChartView);
}

void CKChartPaneBase::GetVistors(std::vector<void*>& visitors) const {
  CWnd* view = GetChartView();
  if (view != nullptr && ViewMaker().visitors) ViewMaker().visitors(view, visitors);
}

void CKChartPaneBase::Serialize(CArchive& ar) {
  CDockablePane::Serialize(ar);
  if (ar.IsStoring()) {
    // The view's own, which the person may have changed in the chart since it was handed.
    CString symbol = m_strSymbol;
    int chart_type = m_nChartType;
    CWnd* view = GetChartView();
    if (view != nullptr && ViewMaker().shown) ViewMaker().shown(view, symbol, chart_type);
    // A pane never told a symbol or type keeps the caption it was made with: its record says
    // so with no type, and the pane made from it again waits to be told.
    if (!m_bTold && symbol.IsEmpty()) chart_type = 0;
    ar << symbol << static_cast<LONG>(chart_type);
    return;
  }
  LONG chart_type = 0;
  ar >> m_strSymbol >> chart_type;
  m_bTold = chart_type >= 1;
  m_nChartType = m_bTold ? static_cast<int>(chart_type) : 1;
  if (GetSafeHwnd() != nullptr && m_bTold) SetSymbolAndType(m_strSymbol, m_nChartType);
}

void CKChartPaneBase::OnSize(UINT nType, int cx, int cy) {
  CDockablePane::OnSize(nType, cx, cy);
  if (CWnd* view = GetChartView()) view->MoveWindow(0, 0, cx, cy);
}

void CKChartPaneBase::SetSymbolAndType(const CString& symbol, int chartType) {
  m_strSymbol = symbol;
  m_nChartType = chartType;
  m_bTold = true;
  if (GetSafeHwnd() == nullptr) return;
  CWnd* view = GetChartView();
  if (view != nullptr && ViewMaker().show) {
    ViewMaker().show(view, symbol, chartType);
  } else {
    Invalidate();
  }
}

BOOL CKChartPaneBase::OnEraseBkgnd(CDC*) { return TRUE; }

void CKChartPaneBase::OnContextMenu(CWnd* pWnd, CPoint point) {
  // The view's right click has shown the chart's menu already, and a second menu over it
  // would hold the mouse and keys that the chosen command's dialog needs.
  const HWND view = m_hChartView;
  const HWND from = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
  if (view != nullptr && from != nullptr && (from == view || ::IsChild(view, from))) return;
  CDockablePane::OnContextMenu(pWnd, point);
}

void CKChartPaneBase::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, RGB(0, 0, 0));
  if (m_strSymbol.IsEmpty()) return;
  CString text;
  text.Format(u"%s  %d", m_strSymbol.GetString(), m_nChartType);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(255, 255, 255));
  dc.DrawText(text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

namespace {

BOOL SetOn(CBasePane* pane, const CRuntimeClass* kind, const CString& symbol, int chartType) {
  if (pane == nullptr || !pane->IsKindOf(kind)) return FALSE;
  static_cast<CKChartPaneBase*>(pane)->SetSymbolAndType(symbol, chartType);
  return TRUE;
}

// The advanced pane of each key, by window: a pane that is gone is never reached through it.
std::map<std::string, HWND>& LastAdvancedPanes() {
  static std::map<std::string, HWND> panes;
  return panes;
}

}  // namespace

namespace KChartX {

CRuntimeClass* GetChartXPaneRT() { return RUNTIME_CLASS(CKChartXPane); }

BOOL SetSymbolAndType(CBasePane* pane, const CString& symbol, int chartType) {
  return SetOn(pane, RUNTIME_CLASS(CKChartXPane), symbol, chartType);
}

BOOL ShowLastAdvKChartPane(const char* key, const CString& symbol, int chartType) {
  if (key == nullptr) return FALSE;
  auto& panes = LastAdvancedPanes();
  const auto found = panes.find(key);
  if (found == panes.end()) return FALSE;
  auto* pane = DYNAMIC_DOWNCAST(CKChartXPane, CWnd::FromHandlePermanent(found->second));
  if (!::IsWindow(found->second) || pane == nullptr) {
    panes.erase(found);
    return FALSE;
  }
  pane->SetSymbolAndType(symbol, chartType);
  pane->ShowPane(TRUE, FALSE, TRUE);
  return TRUE;
}

void AddAdvKChartPane(const char* key, CBasePane* pane) {
  if (key == nullptr || pane == nullptr || !pane->IsKindOf(RUNTIME_CLASS(CKChartXPane)) ||
      pane->GetSafeHwnd() == nullptr) {
    return;
  }
  LastAdvancedPanes()[key] = pane->GetSafeHwnd();
}

}  // namespace KChartX

namespace KChartM {

CRuntimeClass* GetKChartPane() { return RUNTIME_CLASS(CKChartMPane); }

BOOL SetSymbolAndType(CBasePane* pane, const CString& symbol, int chartType) {
  return SetOn(pane, RUNTIME_CLASS(CKChartMPane), symbol, chartType);
}

}  // namespace KChartM
