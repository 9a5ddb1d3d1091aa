// CLabel: a static text that paints its own frame and centred text when the pager made it,
// and reflects its colours (-1: transparent) to its parent. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_LABEL_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_LABEL_H_

#include "mfc/afxwin.h"

class CLabel : public CStatic {
 public:
  CLabel() = default;

  // The pager's labels: they paint themselves.
  BOOL CreateFramed(const CRect& rect, CWnd* pParent, UINT nID);
  void SetFrameColor(COLORREF color);
  COLORREF GetFrameColor() const { return m_FrameColor; }
  void SetBackColor(COLORREF color);
  void SetText(const CString& text);
  const CString& GetText() const { return m_Text; }

 protected:
  void OnPaint();
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

  COLORREF m_FrameColor = RGB(0, 100, 200);
  COLORREF m_BackColor = static_cast<COLORREF>(-1);
  CBrush m_BackBrush;
  CString m_Text;
  CWnd* m_pParent = nullptr;

 private:
  void InvalidateInParent();
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_LABEL_H_
