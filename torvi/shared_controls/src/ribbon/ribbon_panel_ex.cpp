/*
 * Renames a ribbon panel and its default button together, with a null name treated as empty.
 */
#include "shared_controls/ribbon_panel_ex.h"

IMPLEMENT_DYNCREATE(CMFCRibbonPanelEx, CMFCRibbonPanel)
IMPLEMENT_DYNCREATE(CMFCRibbonButtonNoIconTip, CMFCRibbonButton)

void CMFCRibbonPanelEx::SetName(LPCWSTR lpszName) {
  m_strName = lpszName != nullptr ? lpszName : u"";
  m_btnDefault.SetText(m_strName);
}
