// The library's own module: where its templates, pictures and English texts live.

#ifndef TORVI_CHILD_ORDER_SRC_MODULE_CHILD_ORDER_MODULE_HANDLE_H_
#define TORVI_CHILD_ORDER_SRC_MODULE_CHILD_ORDER_MODULE_HANDLE_H_

#include "win32/types.h"

namespace child_order {

// The loaded library's module handle; null when the library cannot find itself.
HMODULE ModuleHandle();

// For its scope the resource handle is this library's module, and the previous one comes
// back when it ends, also when an exception passes. On the UI thread.
class ScopedChildOrderResources {
 public:
  ScopedChildOrderResources();
  ScopedChildOrderResources(const ScopedChildOrderResources&) = delete;
  ScopedChildOrderResources& operator=(const ScopedChildOrderResources&) = delete;
  ~ScopedChildOrderResources();

 private:
  HINSTANCE previous_;
};

}  // namespace child_order

#endif  // TORVI_CHILD_ORDER_SRC_MODULE_CHILD_ORDER_MODULE_HANDLE_H_
