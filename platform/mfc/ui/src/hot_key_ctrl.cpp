/*
 * Wraps the Win32 hot key control, translating between separate key and modifier values and the
 * single packed word its messages use.
 */
#include "mfc/hot_key_ctrl.h"

#include "mfc/message_map.h"

IMPLEMENT_DYNAMIC(CHotKeyCtrl, CWnd)

BOOL CHotKeyCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(HOTKEY_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CHotKeyCtrl::SetHotKey(WORD wVirtualKeyCode, WORD wModifiers) {
  // The key goes in the low byte and the modifiers in the high byte: 0x41 with HOTKEYF_CONTROL (2)
  // gives 0x0241.
  SendMessage(HKM_SETHOTKEY, MAKEWORD(LOBYTE(wVirtualKeyCode), LOBYTE(wModifiers)));
}

DWORD CHotKeyCtrl::GetHotKey() const { return static_cast<DWORD>(LOWORD(SendMessage(HKM_GETHOTKEY))); }

void CHotKeyCtrl::GetHotKey(WORD& wVirtualKeyCode, WORD& wModifiers) const {
  const DWORD value = GetHotKey();
  // Undoes the packing of SetHotKey.
  wVirtualKeyCode = LOBYTE(LOWORD(value));
  wModifiers = HIBYTE(LOWORD(value));
}

CString CHotKeyCtrl::GetHotKeyName() const {
  CString name;
  GetWindowText(name);
  return name;
}

void CHotKeyCtrl::SetRules(WORD wInvalidComb, WORD wModifiers) {
  SendMessage(HKM_SETRULES, wInvalidComb, MAKELPARAM(wModifiers, 0));
}
