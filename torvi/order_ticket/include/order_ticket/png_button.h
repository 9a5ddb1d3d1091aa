// CPngButton: an owner-drawn push button drawn from a PNG of four equal frames — normal,
// hover, pressed, disabled look — side by side or stacked, over a copy of its parent's
// background, with its window text centred on it (moved a pixel while pressed). It follows
// the mouse for its hover look and takes a double click as a second click. UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PNG_BUTTON_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PNG_BUTTON_H_

#include <memory>

#include "mfc/afxwin.h"

namespace Gdiplus {
class Graphics;
class Image;
}  // namespace Gdiplus

class CPngButton : public CButton {
  DECLARE_DYNCREATE(CPngButton)

 public:
  // The frames of the image, in their order.
  enum Frame { kNormalFrame = 0, kHoverFrame = 1, kPressedFrame = 2, kDisabledFrame = 3 };

  CPngButton();
  ~CPngButton() override;

  // Loads the picture (any earlier one is released) and makes the button one frame large
  // where it stands. FALSE when the file holds no picture, which goes to the log: the button
  // then draws a plain push-button face with its text in the system's button text colour.
  BOOL LoadPngImage(const CString& path, BOOL vertical);
  // The text is the window text, read at each draw; this sets it, its colour, and turns the
  // text on.
  void SetTextAndColor(const CString& text, COLORREF color);

  int GetFrameWidth() const { return m_nFrameWidth; }
  int GetFrameHeight() const { return m_nFrameHeight; }
  bool IsHover() const { return m_bHover != 0; }

 protected:
  void PreSubclassWindow() override;
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  void OnMouseMove(UINT nFlags, CPoint point);
  void OnMouseHover(UINT nFlags, CPoint point);
  void OnMouseLeave();
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  BOOL OnEraseBkgnd(CDC* pDC);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  // Copies the parent's pixels under the button onto `dc`.
  void DrawParentBackground(CDC& dc);
  void DrawText(CDC& dc, const CRect& item, UINT state);
  // The face without a picture: a system push button, pressed while selected.
  void DrawPlainFace(CDC& dc, const CRect& item, UINT state);

  std::unique_ptr<Gdiplus::Image> m_pImage;
  // Only while a draw is under way.
  Gdiplus::Graphics* m_pGraphics = nullptr;
  int m_bDisabledLook = 0;
  int m_bTracking = 0;
  int m_bHover = 0;
  int m_bDrawText = 1;
  int m_nImageWidth = 0;
  int m_nImageHeight = 0;
  int m_nFrameWidth = 0;
  int m_nFrameHeight = 0;
  int m_bVertical = 0;
  COLORREF m_crText = RGB(255, 255, 255);
  CString m_strImagePath;
  RECT m_rcInParent{};
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PNG_BUTTON_H_
