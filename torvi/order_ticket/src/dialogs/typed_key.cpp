/*
 * Tells typing from hot keys by asking Windows about the key and its target window.
 */
#include "dialogs/typed_key.h"

#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/window.h"

namespace order_ticket {

bool IsKeyHeld(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

bool IsTypedIntoTextField(const MSG& message, bool ctrl_held) {
  if (message.message != WM_KEYDOWN || message.hwnd == nullptr || ctrl_held) return false;
  // A key without a character maps to 0 and Enter to a control code, so both fall below 0x20.
  const UINT character = ::MapVirtualKeyW(static_cast<UINT>(message.wParam), MAPVK_VK_TO_CHAR);
  if (character < 0x20) return false;
  if ((::SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) == 0) return false;
  return (::GetWindowLongW(message.hwnd, GWL_STYLE) & ES_READONLY) == 0;
}

}  // namespace order_ticket
