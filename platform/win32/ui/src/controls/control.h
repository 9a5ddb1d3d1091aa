// The base of the controls' default procedures: per-window state, the notices a control
// gives its parent, and the registration of the system classes. Private to win32_ui.
//
// A control's state object is made at WM_NCCREATE and lives until WM_NCDESTROY; when the
// window is destroyed from inside one of its own messages (a parent that destroys the
// control from a notification) the object is deleted only once that message returns, so
// a handler never runs on a freed object. Everything runs on the control's thread.

#ifndef PLATFORM_WIN32_UI_SRC_CONTROLS_CONTROL_H_
#define PLATFORM_WIN32_UI_SRC_CONTROLS_CONTROL_H_

#include <string>
#include <string_view>

#include "win32/message.h"
#include "win32/types.h"
#include "win32/window_class.h"
#include "win32/window_paint.h"

namespace win32::internal {

class Control {
 public:
  explicit Control(HWND window) : window_(window) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  virtual LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) = 0;
  // Draws the whole client area (WM_PAINT and WM_PRINTCLIENT through Default). A control
  // that keeps the default background and paint of DefWindowProc answers false from
  // DrawsItself.
  virtual void Paint(HDC) {}
  virtual bool DrawsItself() const { return true; }

  HWND window() const { return window_; }
  // False once WM_NCDESTROY arrived: the handler that is running must not touch the
  // window any more.
  bool alive() const { return !destroyed_; }

 protected:
  // What every control does with a message it leaves: for a control that draws itself,
  // painting through Paint (with no separate background erase) and drawing again after
  // WM_SETTEXT, WM_SETFONT (with redraw) and WM_ENABLE; the rest DefWindowProc's.
  LRESULT Default(UINT message, WPARAM wparam, LPARAM lparam);
  DWORD style() const;
  // The parent of a child, the owner of a pop-up.
  HWND parent() const;
  int id() const;
  // WM_COMMAND(MAKEWPARAM(id, code), window) to the parent.
  void Command(WORD code);
  // Fills the header and sends WM_NOTIFY to the parent; answers its result.
  LRESULT Notify(UINT code, NMHDR* header);
  // The brush the parent answers WM_CTLCOLOR* with (the system colours without a parent);
  // the parent may set the DC's text and background colours meanwhile.
  HBRUSH ColourBrush(UINT ctlcolor_message, HDC dc);
  // WM_DRAWITEM to the parent for the whole of an owner-drawn control (ODT_BUTTON,
  // ODT_STATIC); ODS_DISABLED is added for a disabled control.
  void AskParentToDraw(UINT control_type, UINT item_state, HDC dc);
  // The font set with WM_SETFONT, else the default GUI font.
  HFONT Font() const;
  std::u16string Text() const;
  void Redraw();

 private:
  friend LRESULT RunControlProc(HWND, UINT, WPARAM, LPARAM, Control* (*)(HWND));

  HWND window_;
  int depth_ = 0;
  bool destroyed_ = false;
};

using ControlFactory = Control* (*)(HWND);

// The body of every control's window procedure.
LRESULT RunControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, ControlFactory make);

template <typename T>
Control* MakeControl(HWND window) {
  return new T(window);
}

template <typename T>
LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return RunControlProc(window, message, wparam, lparam, &MakeControl<T>);
}

// The state object of a control window of this layer (null for other windows or when it
// is of another kind).
template <typename T>
T* ControlOf(HWND window);
Control* AnyControlOf(HWND window);
template <typename T>
T* ControlOf(HWND window) {
  return dynamic_cast<T*>(AnyControlOf(window));
}

// A DC to draw in during WM_PAINT (BeginPaint) or WM_PRINTCLIENT (the DC in wParam).
class PaintScope {
 public:
  PaintScope(HWND window, UINT message, WPARAM wparam);
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  ~PaintScope();
  HDC dc() const { return dc_; }

 private:
  HWND window_;
  bool began_ = false;
  HDC dc_ = nullptr;
  PAINTSTRUCT paint_{};
};

// Registers a system class (CS_GLOBALCLASS, no module) once; `cursor` a system cursor id
// (IDC_ARROW when null), `background` a COLOR_ index + 1 or 0 for none.
void RegisterSystemClass(LPCWSTR name, WNDPROC proc, UINT style, LPCWSTR cursor, int background);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_CONTROLS_CONTROL_H_
