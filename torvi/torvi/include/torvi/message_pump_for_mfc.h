// MessagePumpForMFC: the UI thread's pump of the base library's loop, which the framework's
// pre-translation (AfxPreTranslateMessage: accelerators, dialog keys, the windows'
// PreTranslateMessage) sees first. A message it translates is not dispatched further. When
// the queue runs dry after a message that is not a timer's or a paint, the application's
// idle time updates the command elements (the ribbon's, the panes'), as the framework's own
// loop does. UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_MESSAGE_PUMP_FOR_MFC_H_
#define TORVI_TORVI_INCLUDE_TORVI_MESSAGE_PUMP_FOR_MFC_H_

#include "win32/ui_message_pump.h"

class MessagePumpForMFC : public win32::MessagePumpForUI {
 protected:
  bool PreTranslate(MSG* msg) override;
  bool OnIdle() override;

 private:
  // A message since the last idle time asks for the next one; the first comes at once.
  bool idle_pending_ = true;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_MESSAGE_PUMP_FOR_MFC_H_
