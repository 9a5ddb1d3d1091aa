// CAlphaButton: an owner-drawn push button whose face is a 32-bit picture with per-pixel
// alpha, blended over the button face colour, with its caption in bold on top: white, and
// red while pressed (then the pressed picture, when there is one). The pictures are PNG
// resources or 32-bit bitmap resources; a dialog's push button bound to the class becomes
// owner-drawn. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ALPHA_BUTTON_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ALPHA_BUTTON_H_

#include "mfc/controls.h"
#include "mfc/gdi_objects.h"

class CAlphaButton : public CButton {
  DECLARE_DYNAMIC(CAlphaButton)

 public:
  CAlphaButton();
  ~CAlphaButton() override;

  // The normal and the pressed picture, each a PNG or else a bitmap resource. FALSE when
  // one is missing: without the normal one nothing is held, without the pressed one the
  // normal one stays.
  BOOL LoadBitmaps(UINT normal_id, UINT pressed_id);
  // The window as large as the normal picture, where it is.
  void SizeToBitmap();

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

  CBitmap& GetNormalBitmap() { return m_bmpNormal; }
  CBitmap& GetPressedBitmap() { return m_bmpPressed; }

 protected:
  void PreSubclassWindow() override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  DECLARE_MESSAGE_MAP()

 private:
  CBitmap m_bmpNormal;
  CBitmap m_bmpPressed;
  CFont m_fontBold;
  BOOL m_bFontBold = FALSE;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ALPHA_BUTTON_H_
