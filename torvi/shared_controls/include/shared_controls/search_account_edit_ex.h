// CSearchAccountEditEx: the account search edit of the account tab strip, drawn as a
// rounded, shadowed box. While no account is set it shows a grey tip text, which the focus
// removes and leaving brings back; leaving with an account set puts its id back, so typed
// text that never became the account does not stay. SetFont picks a point font and makes
// the single-line box as high as its characters plus 5 pixels (moving it one pixel down).
// Clicks also reach the parent, in the parent's coordinates. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEARCH_ACCOUNT_EDIT_EX_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEARCH_ACCOUNT_EDIT_EX_H_

#include "mfc/gdi_objects.h"
#include "shared_controls/search_account_edit.h"

class CSearchAccountEditEx : public CSearchAccountEdit {
  DECLARE_DYNAMIC(CSearchAccountEditEx)

 public:
  explicit CSearchAccountEditEx(int autoFill = 1);
  ~CSearchAccountEditEx() override;

  void SetGrayTipString(CString tip);
  // The base's: the box then holds the id, so the tip is gone.
  void SetAccount(const CString& id, const CString& name);
  // Leaves the tip in the box; tells the parent once, without the kill-focus of the base.
  void ClearText();
  // `face` is kept, not copied.
  void SetFont(int pointSize, LPCWSTR face);
  void SetBkgndColor(COLORREF color) { m_BkgndColor = color; }
  void SetTextColor(COLORREF color) { m_TextColor = color; }
  void SetBorderColor(COLORREF color, COLORREF second) {
    m_BorderColor = color;
    m_BorderColor2 = second;
  }
  void SetShadowColor(COLORREF inner, COLORREF outer) {
    m_InnerShadowColor = inner;
    m_OuterShadowColor = outer;
  }
  void SetBorderCorner(CPoint corner) {
    m_CornerWidth = corner.x;
    m_CornerHeight = corner.y;
  }
  bool IsTipShown() const { return m_TipShown != 0; }

  static constexpr COLORREF kTipColor = RGB(192, 192, 192);

 protected:
  void PreSubclassWindow() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  void OnEnKillfocusEx();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnSetFocus(CWnd* pOldWnd);
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  void HandlePopupFrameInactive() override;
  void ShowTip();
  void ResizeWnd();

  CString m_GrayTip;
  int m_CornerWidth = 5;
  int m_CornerHeight = 5;
  COLORREF m_OuterShadowColor = RGB(230, 230, 230);
  COLORREF m_InnerShadowColor = RGB(244, 244, 244);
  // Kept for the owner; the painting draws one border colour.
  COLORREF m_BorderColor2 = RGB(150, 150, 150);
  COLORREF m_BorderColor = RGB(192, 192, 192);
  COLORREF m_BkgndColor = RGB(255, 255, 255);
  COLORREF m_TextColor = RGB(0, 0, 0);
  LPCWSTR m_FontFace = u"Calibri";
  int m_FontSize = 110;
  int m_TipShown = 0;
  CFont m_Font;
  CBrush m_BkgndBrush;
  CRect m_LayoutRect;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEARCH_ACCOUNT_EDIT_EX_H_
