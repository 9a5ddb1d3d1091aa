// CRCPaneDialog: the base of the pane dialogs, feature-pack pane dialogs made from the
// template GetDlgTemplateID names, without a gripper. Like CRCDockablePane
// (ui/panes/rc_dockable_pane.h) it remembers its MDI placement (section "RCPanesDialog"),
// saves a minimised floating frame's restored rectangle, offers no docking menu and
// deletes itself once its window is gone; it carries the life-cycle hooks and reloads
// its child controls' texts on the language message.
//
// A pane dialog whose floating frame class is the no-resize frame (ui/panes/
// popup_frames.h) or derives from it cannot be resized by the docking framework, floats
// at its template's size and keeps that size in the MDI placement it hands out. The
// broker builds adapt a pane dialog through the Init...ProductDialog and PushReset...
// hooks. On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_RC_PANE_DIALOG_H_
#define TORVI_UI_INCLUDE_UI_PANES_RC_PANE_DIALOG_H_

#include <vector>

#include "mfc/docking/pane_dialog.h"
#include "ui/panes/base_reg_and_req.h"
#include "ui/panes/lang_text_reload.h"
#include "ui/panes/mdi_placement.h"

class CRCPaneDialog : public CPaneDialog, public CBaseRegAndReq {
  DECLARE_SERIAL(CRCPaneDialog)

 public:
  CRCPaneDialog();
  ~CRCPaneDialog() override;

  // From GetDlgTemplateID's template; the feature pack's result.
  BOOL Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle, UINT nID);
  using CPaneDialog::Create;

  virtual void InitPelmoraProductDialog() {}
  virtual void InitOstrelProductDialog() {}
  virtual void InitClientProductDialog() {}
  virtual void PushResetButtonChangeInactiveStatusOsl() {}
  virtual void PushResetButtonChangeInactiveStatusPlm() {}
  virtual void GetVistors(std::vector<void*>&) {}
  virtual void OnCustomerSettingChange() {}
  // Copies the MDI placement out, sized to the template first when the pane cannot be
  // resized.
  virtual void GetMDIPlacement(WINDOWPLACEMENT* lpwndpl);
  // The pane dialog's template; every derived pane dialog answers its own.
  virtual UINT GetDlgTemplateID() const { return 0; }

  // Derived pane dialogs call it from their WM_INITDIALOG handler; answers 0.
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  // The template's size as measured when the pane was made.
  CSize GetDialogResourceSize() const { return m_sizeDialog; }
  BOOL IsNoResizeable() const;
  BOOL IsResizable() const override { return !IsNoResizeable(); }
  BOOL OnBeforeFloat(CRect& rect, AFX_DOCK_METHOD dockMethod) override;
  // A pane that cannot be resized floats with its whole template in the frame's client area.
  void OnAfterFloat() override;

  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  void SaveMDIState(LPCWSTR lpszProfileName, int nIndex, UINT uiID);
  void LoadMDIState(LPCWSTR lpszProfileName, int nIndex, UINT uiID);
  void SaveMDIPlacement() { m_mdiPlacement.TakeFromMDIChild(*this); }
  BOOL HasSaveMDIPlacement() const { return m_mdiPlacement.IsSaved(); }
  void Serialize(CArchive& ar) override;
  BOOL OnShowControlBarMenu(CPoint) override { return TRUE; }

  void AddExceptIDForLang(UINT nID) { m_langTexts.AddExceptID(nID); }
  void SetLang(int) override;
  using CBaseRegAndReq::SetFont;
  using CPaneDialog::SetFont;

 protected:
  void PostNcDestroy() override;

  CLangTextReload m_langTexts;
  CMDIPlacement m_mdiPlacement;

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_UI_INCLUDE_UI_PANES_RC_PANE_DIALOG_H_
