// CMFCEditBrowseCtrl: an edit with a browse button at its right edge, in the non-client
// area (the client area shrinks by the button's width).
//
// Modes: none (a plain edit), default (the button calls OnBrowse, which a derived class
// overrides) and file (the button opens the file dialog on the edit's text and puts the
// chosen path in the edit). A click on the button, or Alt+Down in the edit, browses.
// OnNcPaint draws the edit's frame and the button; derived classes that paint their own
// frame call it. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_EDIT_BROWSE_CTRL_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_EDIT_BROWSE_CTRL_H_

#include "mfc/controls.h"
#include "win32/common_dialogs.h"

class CMFCEditBrowseCtrl : public CEdit {
  DECLARE_DYNAMIC(CMFCEditBrowseCtrl)

 public:
  enum BrowseMode { BrowseMode_None, BrowseMode_Default, BrowseMode_File };

  CMFCEditBrowseCtrl();
  ~CMFCEditBrowseCtrl() override;

  // The default mode, the button showing `szLabel`; FALSE hides the button.
  void EnableBrowseButton(BOOL bEnable = TRUE, LPCWSTR szLabel = u"...");
  void EnableFileBrowseButton(LPCWSTR lpszDefExt = nullptr, LPCWSTR lpszFilter = nullptr,
                              DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  BrowseMode GetMode() const { return m_Mode; }
  // The button shows the icon instead of its label; the control destroys it when asked.
  void SetBrowseButtonImage(HICON hIcon, BOOL bAutoDestroy = TRUE);
  // The button's rectangle in window coordinates; empty in mode none.
  CRect GetBrowseButtonRect() const { return m_rectBtn; }

  virtual void OnBrowse();
  virtual void OnDrawBrowseButton(CDC* pDC, CRect rect, BOOL bIsButtonPressed, BOOL bIsButtonHot);
  // After the browse button changed the text.
  virtual void OnAfterUpdate() {}

 protected:
  void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  void OnNcPaint();
  LRESULT OnNcHitTest(CPoint point);
  void OnNcLButtonDown(UINT nHitTest, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnCancelMode();
  void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

  // Lays the frame out again after the mode changed.
  void OnChangeLayout();
  BOOL IsInButton(CPoint screenPoint) const;

  BrowseMode m_Mode = BrowseMode_None;
  CString m_strLabel;
  CString m_strDefFileExt;
  CString m_strFileFilter;
  DWORD m_dwFileDialogFlags = 0;
  HICON m_hIconBrowse = nullptr;
  BOOL m_bAutoDestroyImage = FALSE;
  int m_nBrowseButtonWidth = 20;
  CRect m_rectBtn;
  BOOL m_bIsButtonPressed = FALSE;
  BOOL m_bIsButtonCaptured = FALSE;
  BOOL m_bIsButtonHighlighted = FALSE;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_EDIT_BROWSE_CTRL_H_
