/*
 * Ties control windows to C++ objects: RunControlProc makes one at WM_NCCREATE, finds it by window
 * handle for later messages and deletes it when the window is gone and no call is left inside it.
 * Handle gets the messages first and can pass them to Default, which paints or goes on to
 * DefWindowProcW. The helpers reach the parent by sent messages, so its handlers can re-enter or
 * destroy the control before they return.
 */
#include "control.h"

#include <mutex>
#include <unordered_map>

#include "win32/cursor.h"
#include "win32/gdi_object.h"
#include "win32/message_queue.h"
#include "win32/owner_draw.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// The state objects by window. Read from the control's own thread only, but windows of
// several threads share the table.
struct ControlTable {
  // Held for a lookup or change, never while Handle runs: a control that creates another window
  // there comes back to this table, and the mutex is not recursive.
  std::mutex lock;
  std::unordered_map<HWND, Control*> controls;
};

ControlTable& Table() {
  // Never freed, so windows that go away during process exit still find it.
  static auto* table = new ControlTable;
  return *table;
}

void Remember(HWND window, Control* control) {
  ControlTable& table = Table();
  std::lock_guard<std::mutex> guard(table.lock);
  if (control) {
    table.controls[window] = control;
  } else {
    table.controls.erase(window);
  }
}

}  // namespace

Control* AnyControlOf(HWND window) {
  ControlTable& table = Table();
  std::lock_guard<std::mutex> guard(table.lock);
  auto it = table.controls.find(window);
  return it == table.controls.end() ? nullptr : it->second;
}

LRESULT RunControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, ControlFactory make) {
  Control* control = AnyControlOf(window);
  if (!control && message == WM_NCCREATE) {
    control = make(window);
    Remember(window, control);
  }
  // Messages that come before WM_NCCREATE or after the end have no object to go to.
  if (!control || control->destroyed_) return DefWindowProcW(window, message, wparam, lparam);
  // Counts nested calls. If a click handler at depth 1 leads to the window's destruction,
  // WM_NCDESTROY runs at depth 2 and only marks the object; the outer call deletes it on reaching
  // 0, so its code can still ask alive().
  ++control->depth_;
  const LRESULT result = control->Handle(message, wparam, lparam);
  --control->depth_;
  if (message == WM_NCDESTROY) {
    control->destroyed_ = true;
    Remember(window, nullptr);
  }
  if (control->destroyed_ && control->depth_ == 0) delete control;
  return result;
}

LRESULT Control::Default(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!DrawsItself()) return DefWindowProcW(window_, message, wparam, lparam);
  switch (message) {
    case WM_ERASEBKGND:
      // Nonzero says the background is dealt with; Paint has to cover it.
      return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      PaintScope paint(window_, message, wparam);
      Paint(paint.dc());
      return 0;
    }
    case WM_SETTEXT:
    case WM_ENABLE: {
      const LRESULT result = DefWindowProcW(window_, message, wparam, lparam);
      Redraw();
      return result;
    }
    case WM_SETFONT:
      DefWindowProcW(window_, message, wparam, lparam);
      // For WM_SETFONT `lparam` says whether to redraw at once.
      if (lparam) Redraw();
      return 0;
    default:
      return DefWindowProcW(window_, message, wparam, lparam);
  }
}

DWORD Control::style() const { return static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)); }

HWND Control::parent() const {
  // A pop-up has no parent, so its owner gets the notices.
  if (style() & WS_CHILD) return GetParent(window_);
  return GetWindow(window_, GW_OWNER);
}

int Control::id() const { return GetDlgCtrlID(window_); }

void Control::Command(WORD code) {
  HWND to = parent();
  if (!to) return;
  SendMessageW(to, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id()), code), reinterpret_cast<LPARAM>(window_));
}

LRESULT Control::Notify(UINT code, NMHDR* header) {
  header->hwndFrom = window_;
  header->idFrom = static_cast<UINT_PTR>(id());
  header->code = code;
  HWND to = parent();
  if (!to) return 0;
  return SendMessageW(to, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

HBRUSH Control::ColourBrush(UINT ctlcolor_message, HDC dc) {
  HWND to = parent();
  LRESULT brush = 0;
  if (to) {
    brush = SendMessageW(to, ctlcolor_message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window_));
  }
  // No parent, or one that gives no brush, leaves the system's default.
  if (!brush) {
    brush = DefWindowProcW(window_, ctlcolor_message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window_));
  }
  return reinterpret_cast<HBRUSH>(brush);
}

void Control::AskParentToDraw(UINT control_type, UINT item_state, HDC dc) {
  DRAWITEMSTRUCT item{};
  item.CtlType = control_type;
  item.CtlID = static_cast<UINT>(id());
  item.itemAction = ODA_DRAWENTIRE;
  item.itemState = item_state | (IsWindowEnabled(window_) ? 0 : ODS_DISABLED);
  item.hwndItem = window_;
  item.hDC = dc;
  GetClientRect(window_, &item.rcItem);
  if (HWND to = parent()) SendMessageW(to, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

HFONT Control::Font() const {
  auto font = reinterpret_cast<HFONT>(SendMessageW(window_, WM_GETFONT, 0, 0));
  return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

std::u16string Control::Text() const {
  const int length = static_cast<int>(SendMessageW(window_, WM_GETTEXTLENGTH, 0, 0));
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  // Goes through the window's own procedure, so a control that keeps its text elsewhere can
  // answer. For "abc" the buffer is 4 with its terminator, the answer 3, and the string is cut to
  // that; a negative answer gives an empty string.
  const LRESULT got = SendMessageW(window_, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(got < 0 ? 0 : got));
  return text;
}

void Control::Redraw() { InvalidateRect(window_, nullptr, TRUE); }

PaintScope::PaintScope(HWND window, UINT message, WPARAM wparam) : window_(window) {
  // A nonzero `wparam` is a device context lent by the sender: it is drawn on but not ended, so
  // EndPaint pairs with BeginPaint alone.
  if (message == WM_PAINT && wparam == 0) {
    dc_ = BeginPaint(window, &paint_);
    began_ = true;
  } else {
    dc_ = reinterpret_cast<HDC>(wparam);
  }
}

PaintScope::~PaintScope() {
  if (began_) EndPaint(window_, &paint_);
}

void RegisterSystemClass(LPCWSTR name, WNDPROC proc, UINT style, LPCWSTR cursor, int background) {
  WNDCLASSW wc{};
  // CS_GLOBALCLASS lets every module in the process create windows of the class, whatever instance
  // it passes.
  wc.style = style | CS_GLOBALCLASS;
  wc.lpfnWndProc = proc;
  wc.hCursor = LoadCursorW(nullptr, cursor ? cursor : IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(background));
  wc.lpszClassName = name;
  RegisterClassW(&wc);
}

}  // namespace win32::internal
