/*
 * Gives dialogs and dockable dialog panes a common answer to language and font messages. SetLang
 * ignores its argument and has m_langTexts load the child controls' texts again.
 */
#include "ui/panes/base_dialogs.h"

#include "mfc/message_map.h"

IMPLEMENT_DYNAMIC(CBaseDlg, CDialog)
IMPLEMENT_DYNAMIC(CBasePaneDialog, CPaneDialog)

BEGIN_MESSAGE_MAP(CBaseDlg, CDialog)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CBasePaneDialog, CPaneDialog)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CBaseDlg::CBaseDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}
// The 0u picks the constructor that takes a template number; a plain 0 would convert equally well
// to a template name.
CBaseDlg::CBaseDlg(CWnd* pParent) : CDialog(0u, pParent) {}
CBaseDlg::~CBaseDlg() = default;
void CBaseDlg::SetLang(int) { m_langTexts.Reload(this); }

CBasePaneDialog::CBasePaneDialog() = default;
CBasePaneDialog::~CBasePaneDialog() = default;

void CBasePaneDialog::SetLang(int) {
  // The pane's own control ID doubles as the number of its caption text.
  SetWindowText(CLangTextReload::LoadCaption(static_cast<UINT>(GetDlgCtrlID())).GetString());
  m_langTexts.Reload(this);
}

void CBasePaneDialog::OnDestroy() { CDockablePane::OnDestroy(); }
