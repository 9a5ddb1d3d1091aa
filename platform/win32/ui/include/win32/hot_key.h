// The hot-key control, "msctls_hotkey32", apart from commctrl.h so that the many users of
// the common controls do not see it. Used on the thread that created the control.
//
// An edit-like box that shows the key combination the user pressed in it ("Ctrl + Shift + A").
// The value is MAKEWORD(virtual key, HOTKEYF_* modifiers); the control tells its parent
// WM_COMMAND(EN_CHANGE) whenever a key pressed in it changes the value. WM_GETTEXT answers
// the combination as the box shows it ("None" when empty).

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_HOT_KEY_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_HOT_KEY_H_

#include "win32/message.h"

#define HOTKEYF_SHIFT 0x01
#define HOTKEYF_CONTROL 0x02
#define HOTKEYF_ALT 0x04
#define HOTKEYF_EXT 0x08

// The combinations HKM_SETRULES may refuse.
#define HKCOMB_NONE 0x0001
#define HKCOMB_S 0x0002
#define HKCOMB_C 0x0004
#define HKCOMB_A 0x0008
#define HKCOMB_SC 0x0010
#define HKCOMB_SA 0x0020
#define HKCOMB_CA 0x0040
#define HKCOMB_SCA 0x0080

// wParam MAKEWORD(key, modifiers).
#define HKM_SETHOTKEY (WM_USER + 1)
// Answers MAKEWORD(key, modifiers).
#define HKM_GETHOTKEY (WM_USER + 2)
// wParam the HKCOMB_* refused, lParam MAKELPARAM(HOTKEYF_* put in their place, 0): a key
// typed with a refused combination of modifiers takes these modifiers instead.
#define HKM_SETRULES (WM_USER + 3)

#define HOTKEY_CLASSW u"msctls_hotkey32"
#define HOTKEY_CLASS HOTKEY_CLASSW

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_HOT_KEY_H_
