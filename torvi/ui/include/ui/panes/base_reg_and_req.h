// CBaseRegAndReq: the life-cycle hooks every pane, view and dialog base of the widget
// library carries beside its window class. The hooks belong to the derived panes; the
// bases only call SetLang and SetFont, from the handlers of the language and font
// messages (ui/panes/pane_messages.h), which a base's message map names with
// ON_PANE_LANG_MESSAGE and ON_PANE_FONT_MESSAGE. On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_BASE_REG_AND_REQ_H_
#define TORVI_UI_INCLUDE_UI_PANES_BASE_REG_AND_REQ_H_

#include "ui/panes/pane_messages.h"

class CBaseRegAndReq {
 public:
  CBaseRegAndReq() = default;
  virtual ~CBaseRegAndReq() = default;

  // Empties the pane's data.
  virtual void ClearData() {}
  // Registers the pane's push subscriptions and sends its first requests.
  virtual void InitRegAndReq() {}
  // Undoes InitRegAndReq.
  virtual void UnRegAndReq() {}
  virtual void ChangeFont() {}
  // The language library has been switched; the argument is the main frame's own.
  virtual void SetLang(int) {}
  virtual void SetFont(int) {}

  // The handlers: pass wParam on and answer 0.
  LRESULT OnSetLang(WPARAM wParam, LPARAM) {
    SetLang(static_cast<int>(wParam));
    return 0;
  }
  LRESULT OnSetFont(WPARAM wParam, LPARAM) {
    SetFont(static_cast<int>(wParam));
    return 0;
  }
};

#define ON_PANE_LANG_MESSAGE() ON_MESSAGE(WM_PANE_SETLANG, &CBaseRegAndReq::OnSetLang)
#define ON_PANE_FONT_MESSAGE() ON_MESSAGE(WM_PANE_SETFONT, &CBaseRegAndReq::OnSetFont)

#endif  // TORVI_UI_INCLUDE_UI_PANES_BASE_REG_AND_REQ_H_
