// Virtual keys: the characters they type on a US layout, their scan codes, and the keys
// of Qt's key codes.

#ifndef PLATFORM_WIN32_UI_SRC_INPUT_KEYS_H_
#define PLATFORM_WIN32_UI_SRC_INPUT_KEYS_H_

#include <string>

#include "win32/types.h"

namespace win32::internal {

struct KeyModifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool caps_lock = false;
};

// The character the key types with these modifiers; empty for keys that type none.
std::u16string TextOfKey(UINT virtual_key, const KeyModifiers& modifiers);
// The key (and whether Shift is needed) that types `c` on a US layout; false when no key
// types it.
bool KeyOfCharacter(char16_t c, UINT* virtual_key, bool* shift);
UINT ScanCodeOf(UINT virtual_key);
bool IsExtendedKey(UINT virtual_key);
// 0 for a Qt key without a virtual key.
UINT VirtualKeyOfQtKey(int qt_key, bool keypad);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_INPUT_KEYS_H_
