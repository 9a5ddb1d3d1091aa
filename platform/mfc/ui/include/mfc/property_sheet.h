// CPropertySheet and CPropertyPage: a modal dialog of pages behind a tab strip, with OK,
// Cancel, Apply and Help buttons; CMFCPropertySheet adds the feature pack's look choice
// and a page header.
//
// Pages are dialogs from their templates, made as children of the sheet the first time
// their tab is shown (a page never shown has no window). Buttons:
// - OK: the active page's OnKillActive may refuse (the sheet stays); then every page with
//   a window gets OnApply, and a refusal shows that page and keeps the sheet open; else
//   the sheet ends with IDOK.
// - Apply (ID_APPLY_NOW, enabled while a page is modified, SetModified): the same without
//   ending; the button is disabled again when all pages applied.
// - Cancel and the caption's close box: the active page's OnQueryCancel may refuse; every
//   page with a window gets OnReset; the sheet ends with IDCANCEL.
// - Help (IDHELP) shows only with PSH_HASHELP.
// A tab change asks the active page's OnKillActive first (FALSE keeps it) and then the new
// page's OnSetActive. The sheet's own window is a dialog, so handlers of a derived sheet
// (ON_COMMAND of its buttons, OnInitDialog after the base's) come first. The responder of
// win32/modal_responder.h answers the sheet's modal loop (ModalKind::kWindow). UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_PROPERTY_SHEET_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_PROPERTY_SHEET_H_

#include <vector>

#include "mfc/dialog.h"
#include "mfc/tab_ctrl.h"

#define ID_APPLY_NOW 0x3021
#define AFX_IDC_TAB_CONTROL 0x3020
#ifndef IDHELP
#define IDHELP 9
#endif
#define PSH_NOAPPLYNOW 0x00000080
#define PSH_HASHELP 0x00000200
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6

class CPropertySheet;

// The sheet's options (the dwFlags of a property sheet header).
struct AFX_PROPSHEETHEADER {
  DWORD dwFlags = 0;
  UINT nStartPage = 0;
};

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

 public:
  CPropertyPage();
  // `nIDCaption` names the tab's text; 0 takes the template's caption.
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
  void Construct(UINT nIDTemplate, UINT nIDCaption = 0);

  // The tab's text.
  CString GetCaption() const;
  // Enables the sheet's Apply button (TRUE), or marks the page applied.
  void SetModified(BOOL bChanged = TRUE);
  BOOL IsModified() const { return m_bModified; }
  CPropertySheet* GetSheet() const { return m_pSheet; }

  // Data exchange out of the page (UpdateData(TRUE)); FALSE keeps the page.
  virtual BOOL OnKillActive();
  virtual BOOL OnSetActive();
  // OnOK, then TRUE; FALSE refuses.
  virtual BOOL OnApply();
  virtual void OnReset();
  virtual BOOL OnQueryCancel() { return TRUE; }
  // A page does not end anything itself: the sheet does.
  void OnOK() override {}
  void OnCancel() override {}

 protected:
  friend class CPropertySheet;
  BOOL m_bModified = FALSE;
  BOOL m_bFirstSetActive = TRUE;
  UINT m_nIDTemplate = 0;
  UINT m_nIDCaption = 0;
  CPropertySheet* m_pSheet = nullptr;
};

class CPropertySheet : public CDialog {
  DECLARE_DYNAMIC(CPropertySheet)

 public:
  CPropertySheet();
  explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  ~CPropertySheet() override;

  // The sheet keeps the pointer; the page stays the caller's.
  void AddPage(CPropertyPage* pPage);
  void RemovePage(int nPage);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  // Null outside the list.
  CPropertyPage* GetPage(int nPage) const;
  int GetPageIndex(CPropertyPage* pPage) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const { return m_nActivePage; }
  // Shows the page (making its window when it has none); FALSE outside the list, or when
  // the active page keeps the focus.
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage);
  void SetTitle(LPCWSTR lpszText, UINT nStyle = 0);
  // The tab strip, one tab per page; no window before the sheet is made.
  CTabCtrl* GetTabControl() const { return const_cast<CTabCtrl*>(&m_wndTab); }
  // Does what a click on the button does.
  BOOL PressButton(int nButton);

  // IDOK, IDCANCEL or what EndDialog was given; -1 when the sheet could not be made.
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

  AFX_PROPSHEETHEADER m_psh;

 protected:
  // The rectangle pages fill, in the sheet's client coordinates.
  virtual CRect GetPageRect() const;
  // Lays the tab strip, pages and buttons out in the client area.
  virtual void LayoutSheet();
  void OnCancel() override;
  void OnSheetOK();
  void OnApplyNow();
  void OnHelp() {}
  void OnTabChanging(NMHDR* pNMHDR, LRESULT* pResult);
  void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  // The active page lets go, then every page with a window applies; a page that refuses
  // is shown and FALSE answered.
  BOOL ApplyAll();
  BOOL CreatePage(CPropertyPage* pPage);

  std::vector<CPropertyPage*> m_pages;
  CString m_strCaption;
  int m_nActivePage = -1;
  CTabCtrl m_wndTab;
  CFont m_fontButtons;

 private:
  friend class CPropertyPage;
  TorviDialogTemplate m_template;
};

class CMFCPropertySheet : public CPropertySheet {
  DECLARE_DYNAMIC(CMFCPropertySheet)

 public:
  // The navigation: tabs over the pages (the other looks are drawn as tabs here).
  enum PropSheetLook {
    PropSheetLook_Tabs,
    PropSheetLook_OutlookBar,
    PropSheetLook_Tree,
    PropSheetLook_OneNoteTabs,
    PropSheetLook_List,
  };

  CMFCPropertySheet() = default;
  explicit CMFCPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0)
      : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}
  explicit CMFCPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0)
      : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

  // Before the sheet is made.
  void SetLook(PropSheetLook look, int nNavControlWidth = 100);
  PropSheetLook GetLook() const { return m_look; }
  int GetNavControlWidth() const { return m_nNavControlWidth; }
  // A band of `nHeaderHeight` pixels above the pages, drawn by OnDrawPageHeader; 0 none.
  void EnablePageHeader(int nHeaderHeight = 56);
  int GetHeaderHeight() const { return m_nHeaderHeight; }
  virtual void OnDrawPageHeader(CDC* pDC, int nPage, CRect rectHeader);

 protected:
  CRect GetPageRect() const override;
  void OnPaint();
  DECLARE_MESSAGE_MAP()

  PropSheetLook m_look = PropSheetLook_Tabs;
  int m_nNavControlWidth = 100;
  int m_nHeaderHeight = 0;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_PROPERTY_SHEET_H_
