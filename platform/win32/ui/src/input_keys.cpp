/*
 * Translates between virtual keys, characters, scan codes and Qt keys by fixed tables for a US
 * keyboard layout. Qt keys become virtual keys on the way in; from a virtual key come the scan
 * code and extended flag for a key message and, with the modifiers, its text. The reverse lookup
 * from a character shares the tables of punctuation and shifted digits, so both directions agree
 * on those. The functions keep no state. Zero, an empty string or false stands for "no such key or
 * character".
 */
#include "input_keys.h"

#include <QtCore/Qt>

#include <array>

#include "win32/input.h"

namespace win32::internal {
namespace {

// One punctuation key with its characters without and with Shift.
struct OemKey {
  UINT key;
  char16_t plain;
  char16_t shifted;
};

constexpr std::array<OemKey, 11> kOemKeys{{
    {VK_OEM_1, u';', u':'},
    {VK_OEM_PLUS, u'=', u'+'},
    {VK_OEM_COMMA, u',', u'<'},
    {VK_OEM_MINUS, u'-', u'_'},
    {VK_OEM_PERIOD, u'.', u'>'},
    {VK_OEM_2, u'/', u'?'},
    {VK_OEM_3, u'`', u'~'},
    {VK_OEM_4, u'[', u'{'},
    {VK_OEM_5, u'\\', u'|'},
    {VK_OEM_6, u']', u'}'},
    {VK_OEM_7, u'\'', u'"'},
}};

// Indexed by the digit, so it starts with the character on 0: Shift+2 gives element 2, '@'.
constexpr char16_t kShiftedDigits[] = u")!@#$%^&*(";

// The character typed with Ctrl held. Letters count from 1, so Ctrl+A is 0x01 and Ctrl+C is 0x03.
// Shift and Caps Lock play no part.
char16_t ControlCharacter(UINT key) {
  if (key >= 'A' && key <= 'Z') return static_cast<char16_t>(key - 'A' + 1);
  switch (key) {
    case VK_OEM_4:
      return 0x1B;
    case VK_OEM_5:
      return 0x1C;
    case VK_OEM_6:
      return 0x1D;
    case VK_RETURN:
      return 0x0A;
    case VK_BACK:
      return 0x7F;
    case VK_ESCAPE:
      return 0x1B;
    case VK_SPACE:
      return u' ';
    default:
      return 0;
  }
}

// The character typed without Ctrl, or with Ctrl and Alt together.
char16_t PlainCharacter(UINT key, const KeyModifiers& m) {
  if (key >= 'A' && key <= 'Z') {
    // Shift and Caps Lock cancel each other: with both on, the letter is lower case.
    const bool upper = m.shift != m.caps_lock;
    return static_cast<char16_t>(upper ? key : key - 'A' + 'a');
  }
  if (key >= '0' && key <= '9') {
    // Caps Lock affects letters only, so digits and punctuation look at Shift alone.
    return m.shift ? kShiftedDigits[key - '0'] : static_cast<char16_t>(key);
  }
  // The keypad keys give digits whatever the modifiers; Num Lock is not consulted.
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return static_cast<char16_t>(u'0' + key - VK_NUMPAD0);
  switch (key) {
    case VK_SPACE:
      return u' ';
    case VK_TAB:
      return u'\t';
    case VK_RETURN:
      return u'\r';
    case VK_BACK:
      return u'\b';
    case VK_ESCAPE:
      return 0x1B;
    case VK_MULTIPLY:
      return u'*';
    case VK_ADD:
      return u'+';
    case VK_SUBTRACT:
      return u'-';
    case VK_DECIMAL:
      return u'.';
    case VK_DIVIDE:
      return u'/';
    default:
      break;
  }
  for (const OemKey& oem : kOemKeys) {
    if (oem.key == key) return m.shift ? oem.shifted : oem.plain;
  }
  return 0;
}

}  // namespace

std::u16string TextOfKey(UINT virtual_key, const KeyModifiers& modifiers) {
  char16_t c = 0;
  // Ctrl with Alt is how Windows reports AltGr, which types characters, so only Ctrl without Alt
  // gives control characters.
  if (modifiers.control && !modifiers.alt) {
    c = ControlCharacter(virtual_key);
  } else {
    c = PlainCharacter(virtual_key, modifiers);
  }
  // 0 marks a key without text; it must not become a string holding a null character.
  return c ? std::u16string(1, c) : std::u16string();
}

// Finds the key, and whether Shift is needed, that types `c` with Caps Lock off. On false,
// `virtual_key` is left untouched and `shift` is false.
bool KeyOfCharacter(char16_t c, UINT* virtual_key, bool* shift) {
  *shift = false;
  if (c >= u'a' && c <= u'z') {
    *virtual_key = c - u'a' + 'A';
    return true;
  }
  if (c >= u'A' && c <= u'Z') {
    *virtual_key = c;
    *shift = true;
    return true;
  }
  if (c >= u'0' && c <= u'9') {
    *virtual_key = c;
    return true;
  }
  // Stops at 10 so that the terminating null of the string is not compared. '@' is found at 2 and
  // gives key '2' with Shift.
  for (int digit = 0; digit < 10; ++digit) {
    if (kShiftedDigits[digit] == c) {
      *virtual_key = '0' + digit;
      *shift = true;
      return true;
    }
  }
  switch (c) {
    case u' ':
      *virtual_key = VK_SPACE;
      return true;
    case u'\t':
      *virtual_key = VK_TAB;
      return true;
    // Both line-end characters come from the Enter key.
    case u'\r':
    case u'\n':
      *virtual_key = VK_RETURN;
      return true;
    case u'\b':
      *virtual_key = VK_BACK;
      return true;
    default:
      break;
  }
  for (const OemKey& oem : kOemKeys) {
    if (oem.plain == c || oem.shifted == c) {
      *virtual_key = oem.key;
      *shift = oem.shifted == c;
      return true;
    }
  }
  return false;
}

// 0 for keys without an entry here, among them the punctuation and keypad digit keys.
UINT ScanCodeOf(UINT virtual_key) {
  // Set 1 scan codes of a PC keyboard, for the lParam of key messages.
  static constexpr char kLetters[] =
      "\x1e\x30\x2e\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32\x31"
      "\x18\x19\x10\x13\x1f\x14\x16\x2f\x11\x2d\x15\x2c";
  if (virtual_key >= 'A' && virtual_key <= 'Z') {
    // The table is in the order A to Z.
    return static_cast<unsigned char>(kLetters[virtual_key - 'A']);
  }
  // The digit row runs 1 to 9 and then 0: '1' is 0x02, '9' is 0x0A, and '0' follows with 0x0B in
  // the switch.
  if (virtual_key >= '1' && virtual_key <= '9') return 0x02 + (virtual_key - '1');
  // F1 to F10 are contiguous, ending at 0x44; F11 and F12 lie apart and have their own cases.
  if (virtual_key >= VK_F1 && virtual_key <= VK_F10) return 0x3B + (virtual_key - VK_F1);
  switch (virtual_key) {
    case '0':
      return 0x0B;
    case VK_ESCAPE:
      return 0x01;
    case VK_BACK:
      return 0x0E;
    case VK_TAB:
      return 0x0F;
    case VK_RETURN:
      return 0x1C;
    case VK_CONTROL:
      return 0x1D;
    case VK_SHIFT:
      return 0x2A;
    case VK_MENU:
      return 0x38;
    case VK_SPACE:
      return 0x39;
    case VK_F11:
      return 0x57;
    case VK_F12:
      return 0x58;
    // From here on, the codes are shared with keys of the numeric keypad; IsExtendedKey tells the
    // two apart.
    case VK_HOME:
      return 0x47;
    case VK_UP:
      return 0x48;
    case VK_PRIOR:
      return 0x49;
    case VK_LEFT:
      return 0x4B;
    case VK_RIGHT:
      return 0x4D;
    case VK_END:
      return 0x4F;
    case VK_DOWN:
      return 0x50;
    case VK_NEXT:
      return 0x51;
    case VK_INSERT:
      return 0x52;
    case VK_DELETE:
      return 0x53;
    default:
      return 0;
  }
}

// Keys whose messages carry bit 24 of lParam, which RouteKeyLocked sets.
bool IsExtendedKey(UINT virtual_key) {
  switch (virtual_key) {
    case VK_HOME:
    case VK_UP:
    case VK_PRIOR:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_END:
    case VK_DOWN:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_DIVIDE:
    case VK_RCONTROL:
    case VK_RMENU:
      return true;
    default:
      return false;
  }
}

// Qt tells keypad keys from the main ones by a modifier rather than by the key code, hence
// `keypad`. 0 means that there is no matching virtual key.
UINT VirtualKeyOfQtKey(int qt_key, bool keypad) {
  // Must come before the plain digit test, which would take keypad digits for the main row.
  if (keypad && qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
    return VK_NUMPAD0 + static_cast<UINT>(qt_key - Qt::Key_0);
  }
  // Qt's codes for letters and digits are their ASCII values, as are the virtual keys, so they
  // pass unchanged.
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return static_cast<UINT>(qt_key);
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return static_cast<UINT>(qt_key);
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) {
    return VK_F1 + static_cast<UINT>(qt_key - Qt::Key_F1);
  }
  switch (qt_key) {
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; it is the same physical key.
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Return:
    // Key_Enter is the one on the keypad; both become VK_RETURN.
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Pause:
      return VK_PAUSE;
    case Qt::Key_Print:
      return VK_SNAPSHOT;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_CapsLock:
      return VK_CAPITAL;
    case Qt::Key_NumLock:
      return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
      return VK_SCROLL;
    case Qt::Key_Menu:
      return VK_APPS;
    case Qt::Key_Space:
      return VK_SPACE;
    // Off the keypad, '*' is typed with Shift+8, so the key is 8.
    case Qt::Key_Asterisk:
      return keypad ? VK_MULTIPLY : '8';
    case Qt::Key_Plus:
      return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Minus:
      return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Period:
      return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Slash:
      return keypad ? VK_DIVIDE : VK_OEM_2;
    case Qt::Key_Comma:
      return VK_OEM_COMMA;
    case Qt::Key_Semicolon:
    // Qt names a key by the character it types, so the shifted character leads to the same key as
    // the plain one, here and in the pairs below.
    case Qt::Key_Colon:
      return VK_OEM_1;
    case Qt::Key_Equal:
      return VK_OEM_PLUS;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
      return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return VK_OEM_7;
    default:
      return 0;
  }
}

}  // namespace win32::internal
