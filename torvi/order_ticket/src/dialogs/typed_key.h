// What a key press means to the order panes: the codes of the keys they give a meaning of
// their own, whether a key is held, and whether a key press is text for the field it goes to
// (a key down that types a character, Ctrl not held (`ctrl_held`, as the pane sees it), in an
// editable text field), which the panes leave to the field rather than take as a hot key.
// UI thread.

#ifndef TORVI_ORDER_TICKET_SRC_DIALOGS_TYPED_KEY_H_
#define TORVI_ORDER_TICKET_SRC_DIALOGS_TYPED_KEY_H_

#include "win32/types.h"

struct MSG;

namespace order_ticket {

// The plus and minus keys of the keypad and the main keyboard, the keypad's '*' and '`'.
inline constexpr WPARAM kPlusPad = 107;
inline constexpr WPARAM kPlusMain = 187;
inline constexpr WPARAM kMinusPad = 109;
inline constexpr WPARAM kMinusMain = 189;
inline constexpr WPARAM kStar = 106;
inline constexpr WPARAM kBackQuote = 192;

// Whether `key` is down, as the thread's key state says.
bool IsKeyHeld(int key);

bool IsTypedIntoTextField(const MSG& message, bool ctrl_held);

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_DIALOGS_TYPED_KEY_H_
