// The dialog bases of the pane libraries: CBaseDlg (a CDialog) and CBasePaneDialog (a
// feature-pack pane dialog), joined with the life-cycle hooks (ui/panes/
// base_reg_and_req.h). The language message reloads the texts of the child controls by
// control ID (ui/panes/lang_text_reload.h); a pane dialog first takes the first line of
// the string of its own control ID as its caption. On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_BASE_DIALOGS_H_
#define TORVI_UI_INCLUDE_UI_PANES_BASE_DIALOGS_H_

#include "mfc/dialog.h"
#include "mfc/docking/pane_dialog.h"
#include "ui/panes/base_reg_and_req.h"
#include "ui/panes/lang_text_reload.h"

class CBaseDlg : public CDialog, public CBaseRegAndReq {
  DECLARE_DYNAMIC(CBaseDlg)

 public:
  CBaseDlg(UINT nIDTemplate, CWnd* pParent);
  // A dialog whose template is given later (Create, InitModalIndirect).
  explicit CBaseDlg(CWnd* pParent);
  ~CBaseDlg() override;

  void AddExceptIDForLang(UINT nID) { m_langTexts.AddExceptID(nID); }
  void SetLang(int) override;
  using CBaseRegAndReq::SetFont;
  using CDialog::SetFont;
  virtual void OnCustomerSettingChange() {}

  // An identifier of the owner's choosing; the base never reads it.
  UINT GetID() const { return m_nID; }
  void SetID(UINT nID) { m_nID = nID; }

 protected:
  CLangTextReload m_langTexts;
  UINT m_nID = 0;

  DECLARE_MESSAGE_MAP()
};

class CBasePaneDialog : public CPaneDialog, public CBaseRegAndReq {
  DECLARE_DYNAMIC(CBasePaneDialog)

 public:
  CBasePaneDialog();
  ~CBasePaneDialog() override;

  void AddExceptIDForLang(UINT nID) { m_langTexts.AddExceptID(nID); }
  void SetLang(int) override;
  using CBaseRegAndReq::SetFont;
  using CPaneDialog::SetFont;

 protected:
  void OnDestroy();

  CLangTextReload m_langTexts;

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_UI_INCLUDE_UI_PANES_BASE_DIALOGS_H_
