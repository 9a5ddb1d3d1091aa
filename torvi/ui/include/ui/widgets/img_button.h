// CImgButton: an owner-drawn push button painted from four bitmaps (normal, hot, pressed,
// disabled) with its window text over them. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_IMG_BUTTON_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_IMG_BUTTON_H_

#include "mfc/afxwin.h"

class CImgButton : public CButton {
 public:
  CImgButton() = default;

  // Loads the four bitmaps from the resource chain.
  BOOL LoadBitmaps(UINT normal, UINT hot, UINT pressed, UINT disabled);
  bool IsHot() const { return m_bHot != 0; }

 protected:
  void PreSubclassWindow() override;
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnMouseLeave();
  DECLARE_MESSAGE_MAP()

  CBitmap m_Normal;
  CBitmap m_Hot;
  CBitmap m_Pressed;
  CBitmap m_Disabled;
  int m_bHot = 0;
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_IMG_BUTTON_H_
