// CKeepPressButton: a push button that keeps sending its command while it is held: every
// 200 ms its parent is sent WM_COMMAND with the button's ID and notification code 100
// (the button's window as lParam), besides the normal BN_CLICKED when it is released.
// Reset ends the repetition while the button is still held, for a parent whose repeated
// action can go no further. On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_KEEP_PRESS_BUTTON_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_KEEP_PRESS_BUTTON_H_

#include "mfc/controls.h"

// The notification code of a held button's repetition.
inline constexpr UINT KPBN_REPEAT = 100;

class CKeepPressButton : public CButton {
  DECLARE_DYNAMIC(CKeepPressButton)

 public:
  CKeepPressButton();
  ~CKeepPressButton() override;

  void Reset();

 protected:
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnTimer(UINT_PTR nIDEvent);

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_KEEP_PRESS_BUTTON_H_
