/*
 * Hosts one grid list in a form view and keeps it as large as the view's client area. The list's
 * control ID does two jobs: it binds the control during data exchange and picks the heading text
 * in the current language. Mode, headings and font are applied by separate calls that work on the
 * bound list.
 */
#include "monitor/cp_option_views.h"

#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "monitor/monitoring_texts.h"
#include "win32/input.h"

IMPLEMENT_DYNAMIC(CCPOptionListView, CFormView)

BEGIN_MESSAGE_MAP(CCPOptionListView, CFormView)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CCPOptionListView::CCPOptionListView(UINT template_id, UINT list_id, int columns)
    : CFormView(template_id), m_nListId(list_id), m_nColumns(columns) {}

void CCPOptionListView::DoDataExchange(CDataExchange* pDX) {
  CFormView::DoDataExchange(pDX);
  DDX_Control(pDX, static_cast<int>(m_nListId), m_wndList);
}

void CCPOptionListView::SetUpList(CGridParentMode* mode) {
  m_wndList.SetMode(mode);
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  m_wndList.InsertHiddenLabelColumn();
}

void CCPOptionListView::LoadColumnHeadings() {
  monitor::SetColumnHeadings(m_wndList, monitor::LanguageText(m_nListId), m_nColumns);
  m_wndList.FitAllColumns(TRUE);
}

void CCPOptionListView::SetFont(int size) {
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}

void CCPOptionListView::OnCustomSettingChange() { m_wndList.OnCustomSettingChange(); }

BOOL CCPOptionListView::PreTranslateMessage(MSG* pMsg) {
  // Returning FALSE keeps F5 from the form view's own translation and lets it go on to normal
  // dispatch.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5) return FALSE;
  return CFormView::PreTranslateMessage(pMsg);
}

void CCPOptionListView::OnSize(UINT nType, int cx, int cy) {
  CFormView::OnSize(nType, cx, cy);
  // A size message can arrive before DoDataExchange has bound the list, hence the handle test.
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
}
