#include "torvi/message_pump_for_mfc.h"

#include "mfc/wnd.h"

bool MessagePumpForMFC::PreTranslate(MSG* msg) { return AfxPreTranslateMessage(msg) != FALSE; }
