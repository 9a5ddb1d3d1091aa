// CMFCRibbonStatusBar: the frame's status bar as a ribbon bar at the bottom: main elements
// from the left, extended elements from the right, each with the label its customisation
// menu shows; and CMFCRibbonStatusBarPane, a pane of text and/or an icon.
//
// A right click calls OnPaneContextMenu, whose default shows the customisation menu: a
// caption line and, for each element that is not dynamic, a line with a check mark while
// the element is visible, its label and its current text; choosing a line shows or hides
// the element. In information mode (SetInformation with a text) the bar shows only that
// text. The bar owns its elements. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_STATUS_BAR_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_STATUS_BAR_H_

#include "mfc/collections.h"
#include "mfc/ribbon/ribbon_bar.h"

class CMFCRibbonStatusBarPane : public CMFCRibbonButton {
  DECLARE_DYNCREATE(CMFCRibbonStatusBarPane)

 public:
  CMFCRibbonStatusBarPane();
  // A static pane ignores clicks; the almost-large text sets the pane's width.
  CMFCRibbonStatusBarPane(UINT nCmdID, LPCWSTR lpszText, BOOL bIsStatic = FALSE, HICON hIcon = nullptr,
                          LPCWSTR lpszAlmostLargeText = nullptr, BOOL bAlphaBlendIcon = FALSE);

  BOOL IsStatic() const { return m_bIsStatic; }
  LPCWSTR GetAlmostLargeText() const { return m_strAlmostLargeText; }
  void SetAlmostLargeText(LPCWSTR lpszAlmostLargeText);
  // TA_LEFT, TA_CENTER or TA_RIGHT.
  void SetTextAlign(int nAlign) { m_nTextAlign = nAlign; }
  int GetTextAlign() const { return m_nTextAlign; }

  CSize GetRegularSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
  void OnClick(CPoint point) override;

 protected:
  BOOL m_bIsStatic = FALSE;
  CString m_strAlmostLargeText;
  int m_nTextAlign = 0;
};

class CMFCRibbonStatusBar : public CMFCRibbonBar {
  DECLARE_DYNAMIC(CMFCRibbonStatusBar)

 public:
  CMFCRibbonStatusBar();
  ~CMFCRibbonStatusBar() override;

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
              UINT nID = AFX_IDW_STATUS_BAR) override;
  BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR) override;

  // The bar takes ownership of the elements.
  void AddElement(CMFCRibbonBaseElement* pElement, LPCWSTR lpszLabel, BOOL bIsVisible = TRUE);
  void AddExtendedElement(CMFCRibbonBaseElement* pElement, LPCWSTR lpszLabel, BOOL bIsVisible = TRUE);
  void AddSeparator();
  // An element without a place in the customisation menu.
  void AddDynamicElement(CMFCRibbonBaseElement* pElement);
  // Deletes the first element with the ID; FALSE for none.
  BOOL RemoveElement(UINT uiID);
  void RemoveAll();

  int GetCount() const { return static_cast<int>(m_arElements.GetSize()); }
  CMFCRibbonBaseElement* GetElement(int nIndex) const;
  int GetExCount() const { return static_cast<int>(m_arExElements.GetSize()); }
  CMFCRibbonBaseElement* GetExElement(int nIndex) const;
  CMFCRibbonBaseElement* FindElement(UINT uiID) const;
  BOOL IsExtendedElement(CMFCRibbonBaseElement* pElement) const;
  BOOL IsDynamicElement(CMFCRibbonBaseElement* pElement) const;

  // A null or empty text leaves information mode.
  void SetInformation(LPCWSTR lpszInfo);
  BOOL IsInformationMode() const { return !m_strInfo.IsEmpty(); }

  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  void RecalcLayout() override;
  CMFCRibbonBaseElement* HitTest(CPoint point, BOOL bCheckActiveCategory = FALSE,
                                 BOOL bCheckPanelCaption = FALSE) override;
  // The right click; `point` on the screen.
  virtual void OnPaneContextMenu(CWnd* pParentFrame, CPoint point);

 protected:
  void OnDrawBar(CDC* pDC) override;
  void GetShownElements(CMFCRibbonElementArray& arElements) const override;
  void OnRButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

  void AddTo(CMFCRibbonElementArray& elements, CStringArray& labels, CMFCRibbonBaseElement* pElement, LPCWSTR lpszLabel,
             BOOL bIsVisible);

  CMFCRibbonElementArray m_arElements;
  CMFCRibbonElementArray m_arExElements;
  CStringArray m_arElementLabels;
  CStringArray m_arExElementLabels;
  CList<CMFCRibbonBaseElement*, CMFCRibbonBaseElement*> m_lstDynElements;
  // The lines of the customisation menu, built on the first right click.
  CMFCRibbonElementArray m_arCustomizeItems;
  CString m_strInfo;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_STATUS_BAR_H_
