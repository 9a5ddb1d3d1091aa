// The order enquiry library's module: its handle, and the scope in which its own resources
// are the current ones.

#ifndef TORVI_ORDER_QUERY_SRC_MODULE_ORDER_QUERY_MODULE_H_
#define TORVI_ORDER_QUERY_SRC_MODULE_ORDER_QUERY_MODULE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

namespace order_query {

HMODULE ModuleHandle();

class ScopedOrderQueryResources {
 public:
  ScopedOrderQueryResources();
  ~ScopedOrderQueryResources();
  ScopedOrderQueryResources(const ScopedOrderQueryResources&) = delete;
  ScopedOrderQueryResources& operator=(const ScopedOrderQueryResources&) = delete;

 private:
  HINSTANCE previous_;
};

// The language library's text, else the library's own English; any thread.
CString LoadOrderQueryString(UINT id);

}  // namespace order_query

#endif  // TORVI_ORDER_QUERY_SRC_MODULE_ORDER_QUERY_MODULE_H_
