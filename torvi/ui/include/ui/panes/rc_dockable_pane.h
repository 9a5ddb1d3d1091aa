// The dockable pane bases of the pane libraries.
//
// CRCDockablePane: a feature-pack dockable pane that remembers the placement of the MDI
// child that showed it as a tab (ui/panes/mdi_placement.h, section "RCDockablePane"),
// saves the restored rectangle of a minimised floating frame as its recent floating
// rectangle, offers no docking menu on its caption, and deletes itself once its window
// is gone (the host never deletes it). Its archive record is the MDI record followed by
// the feature pack's. The host collects its visitors (GetVistors) before it closes it
// safely, and tells it of changed preferences (OnCustomerSettingChange).
//
// CBaseDockpane adds the life-cycle hooks (ui/panes/base_reg_and_req.h), the reload of
// its child controls' texts on the language message, and the symbol message, which
// hands the symbol to GetAdvancePirceSymbol.
//
// CMDITabDockPane holds its windows as the tabs of a tab control (tabs at the bottom)
// that fills it, and floats in a CPopupPaneCaptionFrameWnd. On the language message its
// caption (and its parent's) becomes the string of its control ID.
// On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_RC_DOCKABLE_PANE_H_
#define TORVI_UI_INCLUDE_UI_PANES_RC_DOCKABLE_PANE_H_

#include <vector>

#include "mfc/docking/dockable_pane.h"
#include "mfc/tab_ctrl_ex.h"
#include "ui/panes/base_reg_and_req.h"
#include "ui/panes/lang_text_reload.h"
#include "ui/panes/mdi_placement.h"

class CRCDockablePane : public CDockablePane {
  DECLARE_SERIAL(CRCDockablePane)

 public:
  CRCDockablePane();
  ~CRCDockablePane() override;

  // A derived pane appends the owners under which it registered requests and pushes.
  virtual void GetVistors(std::vector<void*>&) {}
  // A derived pane re-reads the preferences it depends on.
  virtual void OnCustomerSettingChange() {}
  // The MDI values, written while the pane is an MDI tab.
  virtual void SaveMDIState(LPCWSTR lpszProfileName, int nIndex, UINT uiID);
  void LoadMDIState(LPCWSTR lpszProfileName, int nIndex, UINT uiID);

  // The feature pack's, then the recent floating rectangle and the MDI values.
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  void Serialize(CArchive& ar) override;
  BOOL OnShowControlBarMenu(CPoint) override { return TRUE; }

  // Takes the placement of the MDI child holding the pane; done by the host just before
  // the tab becomes a docking pane again.
  void SaveMDIPlacement() { m_mdiPlacement.TakeFromMDIChild(*this); }
  BOOL HasSaveMDIPlacement() const { return m_mdiPlacement.IsSaved(); }
  void GetMDIPlacement(WINDOWPLACEMENT* lpwndpl) const { *lpwndpl = m_mdiPlacement.Placement(); }

 protected:
  void PostNcDestroy() override;

  CMDIPlacement m_mdiPlacement;
};

class CBaseDockpane : public CRCDockablePane, public CBaseRegAndReq {
  DECLARE_SERIAL(CBaseDockpane)

 public:
  CBaseDockpane();
  ~CBaseDockpane() override;

  // A pane that shows one symbol switches to the one it is given.
  virtual void GetAdvancePirceSymbol(CString) {}

  void AddExceptIDForLang(UINT nID) { m_langTexts.AddExceptID(nID); }
  void SetLang(int) override;
  using CBaseRegAndReq::SetFont;
  using CRCDockablePane::SetFont;

 protected:
  LRESULT OnSetTickDataSymbol(WPARAM wParam, LPARAM lParam);
  void OnDestroy();

  CLangTextReload m_langTexts;

  DECLARE_MESSAGE_MAP()
};

class CMDITabDockPane : public CRCDockablePane {
  DECLARE_DYNAMIC(CMDITabDockPane)

 public:
  CMDITabDockPane();
  ~CMDITabDockPane() override;

  virtual void SetLang(int);
  virtual void SetFont(int) {}
  using CRCDockablePane::SetFont;

  // The window as a tab labelled with its text; the second argument is not used.
  void AddTab(CWnd* pWnd, int nUnused, int nImage, int bDetachable);
  CMFCTabCtrl& GetTabCtrl() { return m_wndTabs; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnSetLang(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  void OnDestroy();

  CMFCTabCtrl m_wndTabs;

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_UI_INCLUDE_UI_PANES_RC_DOCKABLE_PANE_H_
