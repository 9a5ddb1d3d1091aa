// The feature pack's tooltips: CMFCToolTipInfo (how they look), CMFCToolTipCtrl (a
// tooltip control that takes such a look and a description), and CTooltipManager, which
// the application makes (CWinAppEx::InitTooltipManager) and through which every
// framework tooltip of a kind (AFX_TOOLTIP_TYPE_*) is made with the class and look set
// for that kind. The keyboard manager (CWinAppEx::InitKeyboardManager) is there for the
// applications that start it; keys are not customised here. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_TOOLTIP_MANAGER_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_TOOLTIP_MANAGER_H_

#include "mfc/common_controls.h"
#include "mfc/object.h"

#define AFX_TOOLTIP_TYPE_DEFAULT 0x0001u
#define AFX_TOOLTIP_TYPE_TOOLBAR 0x0002u
#define AFX_TOOLTIP_TYPE_TAB 0x0004u
#define AFX_TOOLTIP_TYPE_MINIFRAME 0x0008u
#define AFX_TOOLTIP_TYPE_DOCKBAR 0x0010u
#define AFX_TOOLTIP_TYPE_EDIT 0x0020u
#define AFX_TOOLTIP_TYPE_BUTTON 0x0040u
#define AFX_TOOLTIP_TYPE_TOOLBOX 0x0080u
#define AFX_TOOLTIP_TYPE_PLANNER 0x0100u
#define AFX_TOOLTIP_TYPE_RIBBON 0x0200u
#define AFX_TOOLTIP_TYPE_CAPTIONBAR 0x0400u
#define AFX_TOOLTIP_TYPES 11
#define AFX_TOOLTIP_TYPE_ALL 0xFFFFu

class CMFCToolTipInfo {
 public:
  CMFCToolTipInfo() = default;

  BOOL m_bBoldLabel = TRUE;
  BOOL m_bDrawDescription = TRUE;
  BOOL m_bDrawIcon = TRUE;
  BOOL m_bRoundedCorners = FALSE;
  BOOL m_bDrawSeparator = FALSE;
  BOOL m_bVislManagerTheme = FALSE;
  int m_nMaxDescrWidth = 200;
  int m_nGradientAngle = -1;
  // (COLORREF)-1: the system's tooltip colours.
  COLORREF m_clrFill = static_cast<COLORREF>(-1);
  COLORREF m_clrFillGradient = static_cast<COLORREF>(-1);
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  COLORREF m_clrBorder = static_cast<COLORREF>(-1);
};

class CMFCToolTipCtrl : public CToolTipCtrl {
  DECLARE_DYNCREATE(CMFCToolTipCtrl)

 public:
  explicit CMFCToolTipCtrl(CMFCToolTipInfo* pParams = nullptr);

  // The look: fill and text colours and the widest line (m_nMaxDescrWidth) go to the
  // control; a null pointer gives the defaults back. Applied again when the window is made.
  void SetParams(CMFCToolTipInfo* pParams);
  const CMFCToolTipInfo& GetParams() const { return m_Params; }
  // A second text under the label, shown when the look draws descriptions.
  void SetDescription(const CString& strDescription) { m_strDescription = strDescription; }
  CString GetDescription() const { return m_strDescription; }
  void ApplyParams();

 protected:
  CMFCToolTipInfo m_Params;
  CString m_strDescription;
};

class CTooltipManager : public CObject {
 public:
  CTooltipManager();
  ~CTooltipManager() override;

  // The class (derived from CToolTipCtrl; null: CMFCToolTipCtrl) and the look (copied;
  // null: the defaults) for every kind in `nTypes`.
  void SetTooltipParams(UINT nTypes, CRuntimeClass* pRTC = nullptr, CMFCToolTipInfo* pParams = nullptr);
  // Makes a tooltip of the kind for the window: of the class and look set for it, or a
  // plain CToolTipCtrl when no manager was made or nothing was set. FALSE when the window
  // could not be made (pToolTip then null).
  static BOOL CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pWndParent, UINT nType);
  // Destroys and deletes a tooltip made by CreateToolTip; pToolTip becomes null.
  static void DeleteToolTip(CToolTipCtrl*& pToolTip);

  CRuntimeClass* GetClass(UINT nType) const;
  const CMFCToolTipInfo* GetParams(UINT nType) const;

 private:
  CRuntimeClass* m_classes[AFX_TOOLTIP_TYPES] = {};
  CMFCToolTipInfo m_params[AFX_TOOLTIP_TYPES];
  bool m_set[AFX_TOOLTIP_TYPES] = {};
};

class CKeyboardManager : public CObject {
 public:
  // Whether a key (a virtual-key code of WM_KEYDOWN) types a character.
  static BOOL IsKeyPrintable(UINT nChar);
};

// Null until the application makes them.
extern CTooltipManager* afxTooltipManager;
extern CKeyboardManager* afxKeyboardManager;

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_TOOLTIP_MANAGER_H_
