// CButtonST: an owner-drawn button with its own colours per state, icons, a check mode,
// a tooltip, a cursor and a transparent look.
//
// States and colours (SetColor index):
//   BTNST_COLOR_BK_IN  (0) background while the mouse is over the button or it is pressed
//                          (a check button also while checked);
//   BTNST_COLOR_FG_IN  (1) text colour then;
//   BTNST_COLOR_BK_OUT (2) background otherwise;
//   BTNST_COLOR_FG_OUT (3) text colour otherwise;
//   BTNST_COLOR_BK_FOCUS (4) background while it has the focus and is neither pressed nor
//                          under the mouse.
// The defaults are the system's button face and text colours. A transparent button shows
// what its parent painted beneath it (taken at its first drawing) instead of a background.
//
// A button whose style is a check box (BS_CHECKBOX, BS_AUTOCHECKBOX) becomes a check
// button: a click toggles its check before the parent hears BN_CLICKED, and BM_GETCHECK /
// BM_SETCHECK reach its state. The button becomes BS_OWNERDRAW when it is subclassed
// (DDX_Control) or created. On the button's thread.

#ifndef PLATFORM_KITS_BUTTONST_INCLUDE_BUTTONST_BUTTON_ST_H_
#define PLATFORM_KITS_BUTTONST_INCLUDE_BUTTONST_BUTTON_ST_H_

#include "mfc/afxwin.h"

#define BTNST_OK 0
#define BTNST_INVALIDRESOURCE 1
#define BTNST_INVALIDINDEX 3

class CButtonST : public CButton {
  DECLARE_DYNAMIC(CButtonST)

 public:
  enum {
    BTNST_COLOR_BK_IN = 0,
    BTNST_COLOR_FG_IN,
    BTNST_COLOR_BK_OUT,
    BTNST_COLOR_FG_OUT,
    BTNST_COLOR_BK_FOCUS,
    BTNST_MAX_COLORS
  };

  CButtonST();
  ~CButtonST() override;

  using CButton::CreateEx;
  BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x, int y, int nWidth,
                int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr) override;

  // BTNST_INVALIDINDEX for an index of BTNST_MAX_COLORS or more.
  DWORD SetColor(BYTE byColorIndex, COLORREF crColor, BOOL bRepaint = TRUE);
  DWORD GetColor(BYTE byColorIndex, COLORREF* crpColor) const;

  // The icon shown while the button is in (pressed, under the mouse or checked) and out;
  // with no out icon the in icon shows always. By resource ID through the resource chain
  // (BTNST_INVALIDRESOURCE when one is missing; 0 for none), or as handles, which the
  // button then owns and destroys.
  DWORD SetIcon(int nIconIn, int nIconOut = 0);
  DWORD SetIcon(HICON hIconIn, HICON hIconOut = nullptr);

  // The tooltip over the whole button; an empty text removes its tool. Needs the window
  // (BTNST_INVALIDRESOURCE before it exists).
  DWORD SetTooltipText(LPCWSTR lpszText, BOOL bActivate = TRUE);
  // A predefined cursor (IDC_HAND's number, 32649) or a cursor resource of the chain;
  // 0 for the class cursor.
  DWORD SetBtnCursor(int nCursorId = 0);
  DWORD DrawTransparent(BOOL bRepaint = FALSE);

  // Check buttons only; other buttons keep 0.
  void SetCheck(int nCheck, BOOL bRepaint = TRUE);
  int GetCheck() const { return m_nCheck; }

 protected:
  void PreSubclassWindow() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

 private:
  void BecomeOwnerDrawn();
  void FreeIcons();
  void Repaint(BOOL bRepaint);
  void DrawBackground(CDC& dc, const CRect& rect, COLORREF colour);
  void DrawFace(CDC& dc, const CRect& rect, bool in, bool disabled, COLORREF text);

  COLORREF m_colours[BTNST_MAX_COLORS];
  HICON m_hIconIn = nullptr;
  HICON m_hIconOut = nullptr;
  HCURSOR m_hCursor = nullptr;
  CToolTipCtrl m_toolTip;
  CBitmap m_background;
  BOOL m_bTransparent = FALSE;
  BOOL m_bCheckBox = FALSE;
  BOOL m_bCreating = FALSE;
  BOOL m_bMouseOnButton = FALSE;
  int m_nCheck = 0;
};

#endif  // PLATFORM_KITS_BUTTONST_INCLUDE_BUTTONST_BUTTON_ST_H_
