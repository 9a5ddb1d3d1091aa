// The feature pack's buttons: CMFCButton (a push button that draws itself: flat or 3-D
// borders, face and text colours, an image beside or above the text, a tooltip, a hand
// cursor), CMFCMenuButton (a button that opens a menu and keeps the choice) and
// CMFCLinkCtrl (a text link that opens its address).
//
// The button makes itself owner-drawn (BS_OWNERDRAW) when it is created or subclassed and
// draws in the reflected WM_DRAWITEM: OnFillBackground, OnDrawBorder, then OnDraw (image
// and text), each virtual. Clicks reach the parent as BN_CLICKED, as any button's. Images
// set with bAutoDestroy belong to the button. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_MFC_BUTTON_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_MFC_BUTTON_H_

#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/gdi_objects.h"

class CMFCButton : public CButton {
  DECLARE_DYNCREATE(CMFCButton)

 public:
  enum FlatStyle { BUTTONSTYLE_3D, BUTTONSTYLE_FLAT, BUTTONSTYLE_SEMIFLAT, BUTTONSTYLE_NOBORDERS };
  enum AlignStyle { ALIGN_LEFT, ALIGN_RIGHT, ALIGN_CENTER };

  CMFCButton();
  ~CMFCButton() override;

  FlatStyle m_nFlatStyle = BUTTONSTYLE_3D;
  AlignStyle m_nAlignStyle = ALIGN_CENTER;
  // The parent's background shows through (no face is filled).
  BOOL m_bTransparent = FALSE;
  BOOL m_bDrawFocus = TRUE;
  BOOL m_bRightImage = FALSE;
  BOOL m_bTopImage = FALSE;
  BOOL m_bGrayDisabled = TRUE;

  // Images for the normal, hot and disabled states (the normal one stands in for a
  // missing one). The resource form loads bitmaps or PNG pictures through the resource
  // chain; a missing one leaves the button without.
  void SetImage(HICON hIcon, BOOL bAutoDestroy = TRUE, HICON hIconHot = nullptr, HICON hIconDisabled = nullptr,
                BOOL bAlphaBlend = FALSE);
  void SetImage(HBITMAP hBitmap, BOOL bAutoDestroy = TRUE, HBITMAP hBitmapHot = nullptr, BOOL bMap3dColors = TRUE,
                HBITMAP hBitmapDisabled = nullptr);
  void SetImage(UINT uiBmpResId, UINT uiBmpHotResId = 0, UINT uiBmpDsblResID = 0);
  BOOL HasImage() const { return m_hIcon != nullptr || m_hBitmap != nullptr; }
  CSize GetImageSize() const { return m_sizeImage; }

  // (COLORREF)-1 restores the look's colour.
  void SetFaceColor(COLORREF crFace, BOOL bRedraw = TRUE);
  COLORREF GetFaceColor() const { return m_clrFace; }
  void SetTextColor(COLORREF clrText);
  void SetTextHotColor(COLORREF clrTextHot);

  // The text of the button's own tooltip; empty removes it.
  void SetTooltip(LPCWSTR lpszToolTipText);
  CToolTipCtrl* GetToolTipCtrl() const { return m_pToolTip; }
  void SetMouseCursor(HCURSOR hcursor) { m_hCursor = hcursor; }
  void SetMouseCursorHand();

  // Resizes the button to fit its image and text (only answers the size when bCalcOnly).
  virtual CSize SizeToContent(BOOL bCalcOnly = FALSE);
  BOOL IsPressed() const { return m_bPushed; }
  BOOL IsHighlighted() const { return m_bHighlighted; }

  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  virtual void OnFillBackground(CDC* pDC, const CRect& rectClient);
  virtual void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState);
  virtual void OnDraw(CDC* pDC, const CRect& rect, UINT uiState);
  virtual void OnDrawText(CDC* pDC, const CRect& rect, const CString& strText, UINT uiDTFlags, UINT uiState);
  virtual void OnDrawFocusRect(CDC* pDC, const CRect& rectClient);
  // Draws the image of the state at the point; FALSE when there is none.
  BOOL DrawImage(CDC* pDC, CPoint point, UINT uiState);
  // The text colour for the state.
  COLORREF TextColour(UINT uiState) const;

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void PreSubclassWindow() override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  void OnMouseMove(UINT nFlags, CPoint point);
  void OnMouseLeave();
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

  BOOL m_bHover = FALSE;
  BOOL m_bHighlighted = FALSE;
  BOOL m_bPushed = FALSE;
  BOOL m_bTracking = FALSE;
  COLORREF m_clrFace = static_cast<COLORREF>(-1);
  COLORREF m_clrRegular = static_cast<COLORREF>(-1);
  COLORREF m_clrHover = static_cast<COLORREF>(-1);
  HCURSOR m_hCursor = nullptr;
  CToolTipCtrl* m_pToolTip = nullptr;
  CString m_strToolTip;

  HICON m_hIcon = nullptr;
  HICON m_hIconHot = nullptr;
  HICON m_hIconDisabled = nullptr;
  HBITMAP m_hBitmap = nullptr;
  HBITMAP m_hBitmapHot = nullptr;
  HBITMAP m_hBitmapDisabled = nullptr;
  BOOL m_bAutoDestroyImage = FALSE;
  CSize m_sizeImage{0, 0};

 private:
  void ClearImages();
};

// A button with a menu: a click opens the menu under the button; choosing an item keeps
// its command in m_nMenuResult and tells the parent BN_CLICKED (a dismissed menu tells
// nothing). The menu stays the caller's.
class CMFCMenuButton : public CMFCButton {
  DECLARE_DYNCREATE(CMFCMenuButton)

 public:
  CMFCMenuButton() = default;

  HMENU m_hMenu = nullptr;
  int m_nMenuResult = 0;
  BOOL m_bRightArrow = FALSE;
  BOOL m_bStayPressed = FALSE;

 protected:
  BOOL OnClicked();
  void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;
  DECLARE_MESSAGE_MAP()
};

// A link: its text in the link colours (hovered, visited, normal), underlined while the
// mouse is over it (always with m_bAlwaysUnderlineText). A click opens the address
// (prefix + URL, the window text when no URL is set) through the shell and marks the link
// visited; with m_bDefaultClickProcess the click is the parent's BN_CLICKED instead.
class CMFCLinkCtrl : public CMFCButton {
  DECLARE_DYNCREATE(CMFCLinkCtrl)

 public:
  CMFCLinkCtrl();

  void SetURL(LPCWSTR lpszURL) { m_strURL = lpszURL != nullptr ? lpszURL : u""; }
  void SetURLPrefix(LPCWSTR lpszPrefix) { m_strPrefix = lpszPrefix != nullptr ? lpszPrefix : u""; }
  CString GetURL() const { return m_strURL; }
  // Fits the window to the text (the button's own SizeToContent is not offered here).
  virtual CSize SizeToContent(BOOL bVCenter = FALSE, BOOL bHCenter = FALSE);

  BOOL m_bAlwaysUnderlineText = TRUE;
  BOOL m_bDefaultClickProcess = FALSE;
  BOOL m_bMultilineText = FALSE;
  BOOL m_bVisited = FALSE;

 protected:
  void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;
  void OnFillBackground(CDC*, const CRect&) override {}
  void OnDrawBorder(CDC*, CRect&, UINT) override {}
  BOOL OnClicked();
  DECLARE_MESSAGE_MAP()

  CString m_strURL;
  CString m_strPrefix;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_MFC_BUTTON_H_
