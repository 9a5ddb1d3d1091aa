// Whether a pressed key is a configured late buy or sell key: the key code, and the modifier
// bits (bit 1 Ctrl, bit 0 Shift, and for a system key bit 2 Alt) as the keys are held. A
// key code of 0 matches nothing. Stateless; any thread.

#ifndef TORVI_ORDER_TICKET_SRC_DIALOGS_LATE_KEY_MATCH_H_
#define TORVI_ORDER_TICKET_SRC_DIALOGS_LATE_KEY_MATCH_H_

#include "win32/types.h"

namespace order_ticket {

struct HeldModifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

inline bool LateKeyMatches(WPARAM pressed, WORD key, WORD modifiers, const HeldModifiers& held, bool system_key) {
  if (key == 0 || pressed != key) return false;
  if (held.ctrl != ((modifiers & 0x2) != 0) || held.shift != ((modifiers & 0x1) != 0)) return false;
  return !system_key || held.alt == ((modifiers & 0x4) != 0);
}

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_DIALOGS_LATE_KEY_MATCH_H_
