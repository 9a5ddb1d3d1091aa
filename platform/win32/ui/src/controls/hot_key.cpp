// "msctls_hotkey32": a box that takes the key combination pressed in it and shows it by name.
#include <algorithm>
#include <string>

#include "control.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/cursor.h"
#include "win32/dc_draw.h"
#include "win32/dialog_message.h"
#include "win32/hot_key.h"
#include "win32/input.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

bool IsModifierKey(UINT key) {
  switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
      return true;
    default:
      return false;
  }
}

BYTE HeldModifiers() {
  BYTE modifiers = 0;
  if (GetKeyState(VK_SHIFT) < 0) modifiers |= HOTKEYF_SHIFT;
  if (GetKeyState(VK_CONTROL) < 0) modifiers |= HOTKEYF_CONTROL;
  if (GetKeyState(VK_MENU) < 0) modifiers |= HOTKEYF_ALT;
  return modifiers;
}

// The HKCOMB_* bit of a set of modifiers.
WPARAM CombinationOf(BYTE modifiers) {
  switch (modifiers & (HOTKEYF_SHIFT | HOTKEYF_CONTROL | HOTKEYF_ALT)) {
    case 0:
      return HKCOMB_NONE;
    case HOTKEYF_SHIFT:
      return HKCOMB_S;
    case HOTKEYF_CONTROL:
      return HKCOMB_C;
    case HOTKEYF_ALT:
      return HKCOMB_A;
    case HOTKEYF_SHIFT | HOTKEYF_CONTROL:
      return HKCOMB_SC;
    case HOTKEYF_SHIFT | HOTKEYF_ALT:
      return HKCOMB_SA;
    case HOTKEYF_CONTROL | HOTKEYF_ALT:
      return HKCOMB_CA;
    default:
      return HKCOMB_SCA;
  }
}

std::u16string KeyName(UINT key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
    return std::u16string(1, static_cast<char16_t>(key));
  }
  if (key >= VK_F1 && key <= VK_F24) {
    std::string digits = std::to_string(key - VK_F1 + 1);
    return u"F" + std::u16string(digits.begin(), digits.end());
  }
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) {
    return u"Num " + std::u16string(1, static_cast<char16_t>(u'0' + (key - VK_NUMPAD0)));
  }
  switch (key) {
    case VK_SPACE:
      return u"Space";
    case VK_PRIOR:
      return u"Page Up";
    case VK_NEXT:
      return u"Page Down";
    case VK_END:
      return u"End";
    case VK_HOME:
      return u"Home";
    case VK_LEFT:
      return u"Left";
    case VK_UP:
      return u"Up";
    case VK_RIGHT:
      return u"Right";
    case VK_DOWN:
      return u"Down";
    case VK_INSERT:
      return u"Insert";
    case VK_DELETE:
      return u"Delete";
    case VK_BACK:
      return u"Backspace";
    case VK_ESCAPE:
      return u"Esc";
    case VK_PAUSE:
      return u"Pause";
    case VK_SNAPSHOT:
      return u"Print Screen";
    case VK_SCROLL:
      return u"Scroll Lock";
    case VK_NUMLOCK:
      return u"Num Lock";
    case VK_APPS:
      return u"Application";
    case VK_MULTIPLY:
      return u"Num *";
    case VK_ADD:
      return u"Num +";
    case VK_SUBTRACT:
      return u"Num -";
    case VK_DECIMAL:
      return u"Num Del";
    case VK_DIVIDE:
      return u"Num /";
    case VK_OEM_1:
      return u";";
    case VK_OEM_PLUS:
      return u"=";
    case VK_OEM_COMMA:
      return u",";
    case VK_OEM_MINUS:
      return u"-";
    case VK_OEM_PERIOD:
      return u".";
    case VK_OEM_2:
      return u"/";
    case VK_OEM_3:
      return u"`";
    case VK_OEM_4:
      return u"[";
    case VK_OEM_5:
      return u"\\";
    case VK_OEM_6:
      return u"]";
    case VK_OEM_7:
      return u"'";
    default:
      return {};
  }
}

class HotKey : public Control {
 public:
  using Control::Control;

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case HKM_SETHOTKEY:
        key_ = LOBYTE(LOWORD(wparam));
        modifiers_ = HIBYTE(LOWORD(wparam));
        Redraw();
        return 0;
      case HKM_GETHOTKEY:
        return MAKEWORD(key_, modifiers_);
      case HKM_SETRULES:
        refused_ = LOWORD(wparam);
        replacement_ = LOBYTE(LOWORD(lparam));
        return 0;
      case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(Shown().size());
      case WM_GETTEXT:
        return CopyShown(reinterpret_cast<LPWSTR>(lparam), wparam);
      case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        return OnKeyDown(static_cast<UINT>(wparam), lparam);
      case WM_KEYUP:
      case WM_SYSKEYUP:
        return OnKeyUp(static_cast<UINT>(wparam));
      case WM_CHAR:
      case WM_SYSCHAR:
        return 0;  // the key itself was taken at its WM_KEYDOWN
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        Redraw();
        return Default(message, wparam, lparam);
      case WM_LBUTTONDOWN:
        SetFocus(window());
        return 0;
      default:
        return Default(message, wparam, lparam);
    }
  }

 private:
  LRESULT OnKeyDown(UINT key, LPARAM lparam) {
    BYTE modifiers = HeldModifiers();
    if (IsModifierKey(key)) {
      // While modifiers alone are held the box shows them and keeps no key.
      Change(0, modifiers);
      return 0;
    }
    // Backspace, Delete and Space alone clear the box, as does Escape; Tab and Enter stay
    // the dialog's.
    if (modifiers == 0 && (key == VK_BACK || key == VK_DELETE || key == VK_SPACE || key == VK_ESCAPE)) {
      Change(0, 0);
      return 0;
    }
    if (KeyName(key).empty()) return 0;
    if (refused_ & CombinationOf(modifiers)) modifiers = replacement_;
    if (lparam & (1 << 24)) modifiers |= HOTKEYF_EXT;
    Change(static_cast<BYTE>(key), modifiers);
    return 0;
  }

  LRESULT OnKeyUp(UINT key) {
    // Letting go of modifiers without a key leaves what is still held.
    if (key_ == 0 && IsModifierKey(key)) Change(0, HeldModifiers());
    return 0;
  }

  void Change(BYTE key, BYTE modifiers) {
    if (key == key_ && modifiers == modifiers_) return;
    key_ = key;
    modifiers_ = modifiers;
    Redraw();
    Command(EN_CHANGE);
  }

  std::u16string Shown() const {
    std::u16string text;
    const auto add = [&text](std::u16string_view part) {
      text += part;
      text += u" + ";
    };
    if (modifiers_ & HOTKEYF_CONTROL) add(u"Ctrl");
    if (modifiers_ & HOTKEYF_SHIFT) add(u"Shift");
    if (modifiers_ & HOTKEYF_ALT) add(u"Alt");
    if (key_ != 0) {
      text += KeyName(key_);
    } else if (text.empty()) {
      text = u"None";
    }
    return text;
  }

  LRESULT CopyShown(LPWSTR buffer, WPARAM size) const {
    if (!buffer || size == 0) return 0;
    const std::u16string text = Shown();
    const size_t count = std::min<size_t>(text.size(), size - 1);
    std::copy_n(text.begin(), count, buffer);
    buffer[count] = 0;
    return static_cast<LRESULT>(count);
  }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    const bool enabled = IsWindowEnabled(window()) != FALSE;
    FillRect(dc, &client, GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    RECT text = client;
    InflateRect(&text, -2, 0);
    DrawControlText(dc, Font(), Shown(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                    GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  }

  BYTE key_ = 0;
  BYTE modifiers_ = 0;
  WPARAM refused_ = 0;
  BYTE replacement_ = 0;
};

}  // namespace

void RegisterHotKeyClass() { RegisterSystemClass(HOTKEY_CLASSW, &ControlProc<HotKey>, 0, IDC_IBEAM, COLOR_WINDOW + 1); }

}  // namespace win32::internal
