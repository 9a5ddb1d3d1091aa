// CPaneDialog: a dockable pane made from a dialog template (win32/resource_table.h).
//
// Create makes the pane's window from the template as a child dialog of pParentWnd (the
// template's caption and frame styles left out, nStyle's window bits added), with the
// template's controls; WM_INITDIALOG reaches the pane's message map, whose HandleInitDialog
// fills the controls from the pane's data (UpdateData(FALSE)). m_sizeDialog keeps the
// template's size in pixels; the pane's fixed size is that plus its caption. Keys inside
// the pane move between its controls as in a dialog. Commands of its controls reach its
// message map. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_PANE_DIALOG_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_PANE_DIALOG_H_

#include "mfc/docking/dockable_pane.h"

class CPaneDialog : public CDockablePane {
  DECLARE_SERIAL(CPaneDialog)

 public:
  CPaneDialog();
  ~CPaneDialog() override;

  // FALSE when the template is missing or the window could not be made.
  virtual BOOL Create(LPCWSTR lpszWindowName, CWnd* pParentWnd, BOOL bHasGripper, UINT nIDTemplate, UINT nStyle,
                      UINT nID, DWORD dwTabbedStyle = AFX_CBRS_REGULAR_TABS,
                      DWORD dwControlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE);
  virtual BOOL Create(LPCWSTR lpszWindowName, CWnd* pParentWnd, BOOL bHasGripper, LPCWSTR lpszTemplateName, UINT nStyle,
                      UINT nID, DWORD dwTabbedStyle = AFX_CBRS_REGULAR_TABS,
                      DWORD dwControlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE);
  using CDockablePane::Create;

  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

  CSize m_sizeDialog;
  UINT m_nIDTemplate = 0;

  DECLARE_MESSAGE_MAP()
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_PANE_DIALOG_H_
