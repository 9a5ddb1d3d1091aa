// The master order enquiry library's module: its handle, the scope in which its own
// resources are the current ones, and its texts.

#ifndef TORVI_MASTER_ORDER_QUERY_SRC_MODULE_MASTER_ORDER_QUERY_MODULE_H_
#define TORVI_MASTER_ORDER_QUERY_SRC_MODULE_MASTER_ORDER_QUERY_MODULE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

namespace master_order_query {

HMODULE ModuleHandle();

class ScopedMasterOrderResources {
 public:
  ScopedMasterOrderResources();
  ~ScopedMasterOrderResources();
  ScopedMasterOrderResources(const ScopedMasterOrderResources&) = delete;
  ScopedMasterOrderResources& operator=(const ScopedMasterOrderResources&) = delete;

 private:
  HINSTANCE previous_;
};

// The language library's text, else the library's own English; any thread.
CString LoadText(UINT id);
// The library's own string table only (the views' column sets); empty when it lacks one.
CString LoadOwnText(UINT id);

}  // namespace master_order_query

#endif  // TORVI_MASTER_ORDER_QUERY_SRC_MODULE_MASTER_ORDER_QUERY_MODULE_H_
