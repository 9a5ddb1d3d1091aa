/*
 * Creates a panel's window from its template and colours its children through PanelCtlColor, with
 * the panel's colour choice passed as two flags.
 */
#include "panels/condition_panel_dlg.h"

#include "panels/panel_frame.h"

IMPLEMENT_DYNAMIC(CConditionPanelDlg, CDialog)
IMPLEMENT_DYNAMIC(CPricePanelDlg, CConditionPanelDlg)

BOOL CConditionPanelDlg::CreatePanel(UINT template_id, CWnd* parent) { return Create(template_id, parent); }

HBRUSH CConditionPanelDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  const bool transparent_buttons = m_eColours == Colours::kTransparentButtons;
  const bool hollow_statics = m_eColours == Colours::kHollowStatics;
  HBRUSH brush = adv_order_panels::PanelCtlColor(pDC, nCtlColor, m_Brush, transparent_buttons, hollow_statics);
  // A null brush leaves the child to the dialog's default colours.
  return brush != nullptr ? brush : CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}
