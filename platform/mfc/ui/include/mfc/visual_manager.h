// CMFCVisualManager: the look of the feature-pack windows (ribbon, status bar, tasks pane,
// feature-pack buttons, header controls), and the looks a program switches between.
//
// One manager is current for the process (GetInstance, made on first use as the plain
// CMFCVisualManager). SetDefaultManager(RUNTIME_CLASS(x)) replaces it with a new x and
// redraws every top-level window of the calling thread with its children (RedrawAll).
// A look is its class plus, for the Office 2007 look, its colour style (SetStyle, read
// when the manager is made, so it is set before SetDefaultManager). Looks differ only in
// their colours here (GetLookColors); no look copies another program's pixels.
//
// The drawing operations take the window's DC and draw in the look's colours; those that
// answer a COLORREF answer the text colour for what they filled. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_VISUAL_MANAGER_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_VISUAL_MANAGER_H_

#include "mfc/gdi_objects.h"
#include "mfc/geometry.h"
#include "mfc/object.h"
#include "win32/types.h"

class CDC;
class CMFCHeaderCtrl;
class CMFCRibbonBaseElement;
class CMFCRibbonLabel;
class CMFCButton;

// The colours of a look.
struct AFX_LOOK_COLORS {
  COLORREF clrBarFace;    // ribbon and status bar background
  COLORREF clrBarBorder;  // panel and pane borders
  COLORREF clrText;       // element texts
  COLORREF clrGrayText;   // disabled texts
  COLORREF clrTabActive;  // the active category tab and its panels
  COLORREF clrCaption;    // panel captions and the tab row
  COLORREF clrHighlight;  // a hot or pressed element
  COLORREF clrHighlightBorder;
  COLORREF clrChecked;   // a checked element
  COLORREF clrMenuFace;  // pop-up menus
  COLORREF clrStatusBar;
  COLORREF clrAppButton;
};

class CMFCVisualManager : public CObject {
  DECLARE_DYNCREATE(CMFCVisualManager)

 public:
  CMFCVisualManager();
  ~CMFCVisualManager() override;

  // Makes a manager of the run-time class (a CMFCVisualManager class with dynamic creation;
  // anything else keeps the current one) the current one and redraws the thread's windows.
  static void SetDefaultManager(CRuntimeClass* pRTI);
  static CMFCVisualManager* GetInstance();
  // Destroys the current manager; the next GetInstance makes a plain one.
  static void DestroyInstance(BOOL bAutoDestroyOnly = FALSE);
  // Every visible top-level window of the calling thread is invalidated, erased and
  // painted at once, with all its children.
  static void RedrawAll();

  const AFX_LOOK_COLORS& GetLookColors() const { return m_colors; }

  // Ribbon.
  virtual void OnFillRibbonBar(CDC* pDC, CRect rectBar);
  virtual COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CRect rectTab, BOOL bIsActive);
  virtual COLORREF OnDrawRibbonPanel(CDC* pDC, CRect rectPanel, CRect rectCaption);
  virtual COLORREF OnFillRibbonButton(CDC* pDC, CMFCRibbonBaseElement* pButton);
  virtual void OnDrawRibbonButtonBorder(CDC* pDC, CMFCRibbonBaseElement* pButton);
  virtual void OnDrawRibbonApplicationButton(CDC* pDC, CRect rect, BOOL bIsHighlighted);
  virtual void OnDrawRibbonLabel(CDC* pDC, CMFCRibbonLabel* pLabel, CRect rect);
  virtual void OnDrawRibbonSeparator(CDC* pDC, CRect rect, BOOL bIsHoriz);
  virtual void OnDrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled);
  // The check mark of a checked pop-up menu line, a tick in `rect` (the line's image place).
  virtual void OnDrawMenuCheck(CDC* pDC, CRect rect, BOOL bEnabled);
  virtual void OnDrawRibbonEdit(CDC* pDC, CRect rectEdit, BOOL bEnabled);
  // A label line of a pop-up menu: fills it and answers the text colour.
  virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect);
  virtual COLORREF OnFillRibbonMenuItem(CDC* pDC, CRect rect, BOOL bHighlighted);
  // Status bar.
  virtual void OnFillRibbonStatusBar(CDC* pDC, CRect rect);
  virtual COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CRect rectPane, BOOL bIsExtended);
  // Header controls (their background and a cell's border).
  virtual void OnFillHeaderCtrlBackground(CMFCHeaderCtrl* pCtrl, CDC* pDC, CRect rect);
  virtual void OnDrawHeaderCtrlBorder(CMFCHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                      BOOL bIsHighlighted);
  // Tasks pane.
  virtual void OnFillTasksPaneBackground(CDC* pDC, CRect rectWorkArea);
  virtual COLORREF OnDrawTasksGroupCaption(CDC* pDC, CRect rectCaption, BOOL bIsHighlighted);
  virtual void OnFillTasksGroupInterior(CDC* pDC, CRect rect);
  // Feature-pack buttons: fills the face and answers the text colour.
  virtual COLORREF OnDrawPushButton(CDC* pDC, CRect rect, CMFCButton* pButton, UINT uiState);

 protected:
  // Texts on the light panel face: a dark look's white text would vanish there.
  COLORREF PanelText() const;

  AFX_LOOK_COLORS m_colors;
};

class CMFCVisualManagerOfficeXP : public CMFCVisualManager {
  DECLARE_DYNCREATE(CMFCVisualManagerOfficeXP)

 public:
  CMFCVisualManagerOfficeXP();
};

class CMFCVisualManagerWindows : public CMFCVisualManager {
  DECLARE_DYNCREATE(CMFCVisualManagerWindows)

 public:
  CMFCVisualManagerWindows();
  // Tabs drawn three-dimensional in the themed look (read by tab controls).
  static BOOL m_b3DTabsXPTheme;
};

class CMFCVisualManagerOffice2003 : public CMFCVisualManagerOfficeXP {
  DECLARE_DYNCREATE(CMFCVisualManagerOffice2003)

 public:
  CMFCVisualManagerOffice2003();
};

class CMFCVisualManagerVS2005 : public CMFCVisualManagerOffice2003 {
  DECLARE_DYNCREATE(CMFCVisualManagerVS2005)

 public:
  CMFCVisualManagerVS2005();
};

class CMFCVisualManagerOffice2007 : public CMFCVisualManagerOffice2003 {
  DECLARE_DYNCREATE(CMFCVisualManagerOffice2007)

 public:
  // Of a fixed type, so that a value read from outside, which SetStyle refuses, is a value
  // of the type rather than one it cannot hold.
  enum Style : int {
    Office2007_LunaBlue = 0,
    Office2007_ObsidianBlack = 1,
    Office2007_Aqua = 2,
    Office2007_Silver = 3,
  };

  CMFCVisualManagerOffice2007();
  // The style of managers made from now on; the path of a style library is not used.
  // FALSE for a value outside the enumeration.
  static BOOL SetStyle(Style style, LPCWSTR lpszPath = nullptr);
  static Style GetStyle();

 private:
  static Style m_Style;
};

// The system colours and fonts the feature-pack classes draw with, made when first used;
// UpdateSysColors reads the colours again.
struct AFX_GLOBAL_DATA {
  COLORREF clrBtnFace;
  COLORREF clrBtnText;
  COLORREF clrBtnShadow;
  COLORREF clrBtnHilite;
  COLORREF clrBtnDkShadow;
  COLORREF clrBarFace;
  COLORREF clrWindow;
  COLORREF clrWindowText;
  COLORREF clrHilite;
  COLORREF clrTextHilite;
  COLORREF clrGrayedText;
  COLORREF clrHotLinkNormalText;
  COLORREF clrHotLinkHoveredText;
  COLORREF clrHotLinkVisitedText;
  // The default interface font, plain, bold and underlined.
  CFont fontRegular;
  CFont fontBold;
  CFont fontDefaultGUIUnderline;

  AFX_GLOBAL_DATA();
  void UpdateSysColors();
};

AFX_GLOBAL_DATA* GetGlobalData();
#define afxGlobalData (*GetGlobalData())

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_VISUAL_MANAGER_H_
