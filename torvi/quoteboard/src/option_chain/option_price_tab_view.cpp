#include "quoteboard/option_price_frames.h"

#include "module/quoteboard_module.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/option_price_view.h"
#include "quoteboard/quoteboard_exports.h"

IMPLEMENT_DYNCREATE(COptionPriceTabView, CMyTabView)

BEGIN_MESSAGE_MAP(COptionPriceTabView, CMyTabView)
  ON_MESSAGE(WM_OPTION_NEW_TAB, &COptionPriceTabView::OnNewTab)
END_MESSAGE_MAP()

COptionPriceTabView::COptionPriceTabView() = default;

BOOL COptionPriceTabView::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                 CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  const BOOL result = CMyTabView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
  if (!result) return result;
  m_Tabs.SetNotifyWnd(this);
  m_Tabs.ModifyTabStyle(CMFCTabCtrl::STYLE_3D_ONENOTE);
  m_Tabs.SetLocation(CMFCTabCtrl::LOCATION_TOP);
  CString first(u"NEW 1");
  SendMessage(WM_OPTION_NEW_TAB, reinterpret_cast<WPARAM>(&first), 0);
  return result;
}

LRESULT COptionPriceTabView::OnNewTab(WPARAM wParam, LPARAM lParam) {
  if (wParam == 0) return 0;
  COptionPriceDocument* document = ::GetOptionDocument();
  if (document == nullptr) return 0;
  quoteboard::ScopedQuoteBoardResources resources;
  m_TabContext = CCreateContext();
  m_TabContext.m_pNewViewClass = RUNTIME_CLASS(COptionPriceView);
  m_TabContext.m_pCurrentDoc = document;
  m_TabContext.m_pNewDocTemplate = GetOptionPriceDocTemp();
  m_TabContext.m_pLastView = this;
  CView* view = nullptr;
  if (AddView(RUNTIME_CLASS(COptionPriceView), *reinterpret_cast<const CString*>(wParam), m_Tabs.GetTabsNum(),
              &m_TabContext, view) < 0) {
    delete document;
    return 0;
  }
  if (lParam != 0) *reinterpret_cast<COptionPriceView**>(lParam) = dynamic_cast<COptionPriceView*>(view);
  for (POSITION position = document->GetFirstViewPosition(); position != nullptr;) {
    document->GetNextView(position)->SendMessage(WM_INITIALUPDATE);
  }
  return 0;
}
