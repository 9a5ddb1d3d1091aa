// Whether a key press is text for the field it goes to: a key down that types a character,
// Ctrl not held (`ctrl_held`, as the pane sees it), in an editable text field. The order
// panes leave such keys to the field rather than take them as hot keys. UI thread.

#ifndef TORVI_ORDER_TICKET_SRC_DIALOGS_TYPED_KEY_H_
#define TORVI_ORDER_TICKET_SRC_DIALOGS_TYPED_KEY_H_

#include "win32/types.h"

struct MSG;

namespace order_ticket {

bool IsTypedIntoTextField(const MSG& message, bool ctrl_held);

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_DIALOGS_TYPED_KEY_H_
