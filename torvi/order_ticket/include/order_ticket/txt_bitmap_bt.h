// CTxtBitmapBT: a bitmap button whose bitmaps have magenta (RGB(255,0,255)) as their
// transparent colour and carry the window text in white, bold, centred on one line. While
// the mouse is over it and it is not pressed it shows its hover bitmap, which the owner
// loads into m_bmpHover. UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_TXT_BITMAP_BT_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_TXT_BITMAP_BT_H_

#include "mfc/afxwin.h"
#include "mfc/controls.h"
#include "mfc/gdi_objects.h"

class CTxtBitmapBT : public CBitmapButton {
  DECLARE_DYNCREATE(CTxtBitmapBT)

 public:
  static constexpr COLORREF kTransparent = RGB(255, 0, 255);

  CTxtBitmapBT();
  ~CTxtBitmapBT() override;

  // The text in a font one and a half times as tall.
  void SetLargeText(BOOL large) { m_bLargeText = large ? 1 : 0; }
  bool IsHover() const { return m_bHover != 0; }

  CBitmap m_bmpHover;

 protected:
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnMouseHover(UINT nFlags, CPoint point);
  void OnMouseLeave();
  DECLARE_MESSAGE_MAP()

 private:
  CBitmap* ChosenBitmap(UINT state);
  // Copies the bitmap onto `dc` at `item`, its magenta pixels leaving what is there.
  static void DrawTransparent(CDC& dc, CBitmap& bitmap, const CRect& item);
  void MakeFonts();

  CFont m_fontBold;
  CFont m_fontLarge;
  int m_bLargeText = 0;
  int m_bHover = 0;
  int m_bTracking = 0;
  int m_bFontsMade = 0;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_TXT_BITMAP_BT_H_
