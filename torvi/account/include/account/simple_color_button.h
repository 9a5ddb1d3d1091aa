// CSimpleColorButton: a small owner-drawn push button of the account windows, filled with a
// face colour that its owner sets before the first paint (black until then), grey while disabled, with a double
// three-dimensional frame that turns sunken while pressed and the caption centred in the
// device context's text colour. Owners create it with BS_OWNERDRAW (or join a template's
// button to it) and write m_crFace directly. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_SIMPLE_COLOR_BUTTON_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_SIMPLE_COLOR_BUTTON_H_

#include "mfc/controls.h"

class CSimpleColorButton : public CButton {
  DECLARE_DYNAMIC(CSimpleColorButton)

 public:
  static constexpr COLORREF kDisabledFace = RGB(153, 153, 153);
  static constexpr COLORREF kLightEdge = RGB(240, 240, 240);
  static constexpr COLORREF kDarkEdge = RGB(160, 160, 160);

  CSimpleColorButton();
  ~CSimpleColorButton() override;

  // Black until the owner writes it.
  COLORREF m_crFace = RGB(0, 0, 0);

 protected:
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_SIMPLE_COLOR_BUTTON_H_
