// MessagePumpForMFC: the UI thread's pump of the base library's loop, which the framework's
// pre-translation (AfxPreTranslateMessage: accelerators, dialog keys, the windows'
// PreTranslateMessage) sees first. A message it translates is not dispatched further. UI
// thread.
#ifndef TORVI_MESSAGE_PUMP_FOR_MFC_H_
#define TORVI_MESSAGE_PUMP_FOR_MFC_H_

#include "win32/ui_message_pump.h"

class MessagePumpForMFC : public win32::MessagePumpForUI {
 protected:
  bool PreTranslate(MSG* msg) override;
};

#endif  // TORVI_MESSAGE_PUMP_FOR_MFC_H_
