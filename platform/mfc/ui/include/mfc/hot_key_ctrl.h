// CHotKeyCtrl: the MFC class of the hot-key control (win32/hot_key.h). On the control's thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_HOT_KEY_CTRL_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_HOT_KEY_CTRL_H_

#include "mfc/c_string.h"
#include "mfc/wnd.h"
#include "win32/hot_key.h"

// The key combination the user presses in it; EN_CHANGE (ON_EN_CHANGE) as a key changes it.
class CHotKeyCtrl : public CWnd {
  DECLARE_DYNAMIC(CHotKeyCtrl)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // wModifiers: HOTKEYF_SHIFT, HOTKEYF_CONTROL, HOTKEYF_ALT, HOTKEYF_EXT.
  void SetHotKey(WORD wVirtualKeyCode, WORD wModifiers);
  // MAKEWORD(virtual key, modifiers).
  DWORD GetHotKey() const;
  void GetHotKey(WORD& wVirtualKeyCode, WORD& wModifiers) const;
  // The combination as the control shows it ("Ctrl + Shift + A", "None").
  CString GetHotKeyName() const;
  // A key typed with one of the HKCOMB_* combinations in wInvalidComb gets wModifiers.
  void SetRules(WORD wInvalidComb, WORD wModifiers);
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_HOT_KEY_CTRL_H_
