// The price alert library's module: its handle, and the scope in which its own resources
// (the pane's and the pop-up's templates) are the current ones.

#ifndef TORVI_PRICE_ALARM_SRC_MODULE_PRICE_ALARM_MODULE_H_
#define TORVI_PRICE_ALARM_SRC_MODULE_PRICE_ALARM_MODULE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

namespace price_alarm {

// The loaded library's module handle; null when the library cannot find itself.
HMODULE ModuleHandle();

// For its scope the resource handle is this library's module, and the previous one comes
// back when it ends, also when an exception passes. On the UI thread.
class ScopedPriceAlarmResources {
 public:
  ScopedPriceAlarmResources();
  ~ScopedPriceAlarmResources();
  ScopedPriceAlarmResources(const ScopedPriceAlarmResources&) = delete;
  ScopedPriceAlarmResources& operator=(const ScopedPriceAlarmResources&) = delete;

 private:
  HINSTANCE previous_;
};

// The language library's text of `id`; empty when it has none. Any thread.
CString LoadAlarmString(UINT id);

}  // namespace price_alarm

#endif  // TORVI_PRICE_ALARM_SRC_MODULE_PRICE_ALARM_MODULE_H_
