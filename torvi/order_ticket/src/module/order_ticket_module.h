// The library's own module: where its dialog templates and English texts live, the scope in
// which the framework takes resources from it first, whoever called, and its texts.

#ifndef TORVI_ORDER_TICKET_SRC_MODULE_ORDER_TICKET_MODULE_H_
#define TORVI_ORDER_TICKET_SRC_MODULE_ORDER_TICKET_MODULE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

namespace order_ticket {

// The loaded library's module handle; null when the library cannot find itself.
HMODULE ModuleHandle();

// Text `id` in the user's language: the language library first (CResMgr), then this
// library's own English table. Empty when neither has it. Any thread.
CString LoadOrderTicketString(UINT id);
// Only the language library's text; empty when it has none.
CString LoadLanguageString(UINT id);

// For its scope the resource handle is this library's module, and the previous one comes
// back when it ends, also when an exception passes. On the UI thread.
class ScopedOrderTicketResources {
 public:
  ScopedOrderTicketResources();
  ScopedOrderTicketResources(const ScopedOrderTicketResources&) = delete;
  ScopedOrderTicketResources& operator=(const ScopedOrderTicketResources&) = delete;
  ~ScopedOrderTicketResources();

 private:
  HINSTANCE previous_;
};

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_MODULE_ORDER_TICKET_MODULE_H_
