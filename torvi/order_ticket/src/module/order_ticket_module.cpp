#include "module/order_ticket_module.h"

#include "config_store/res_mgr.h"
#include "mfc/resource_handle.h"
#include "win32/module.h"
#include "win32/string_table.h"

namespace order_ticket {

namespace {

// Joins the library to the framework's resource chain while it is loaded, so that the host
// finds its templates and texts by number like its own.
class ResourceChainMembership {
 public:
  ResourceChainMembership() {
    if (AfxInitExtensionModule(module_, ModuleHandle())) new CDynLinkLibrary(module_);
  }
  ~ResourceChainMembership() { AfxTermExtensionModule(module_); }

 private:
  AFX_EXTENSION_MODULE module_{};
};

const ResourceChainMembership g_membership;

}  // namespace

HMODULE ModuleHandle() {
  static const HMODULE module = GetModuleHandleW(u"OrderTicket");
  return module;
}

CString LoadLanguageString(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  if (CResMgr::GetInstance()->LoadResString(id, buffer) == 0) return CString();
  return CString(buffer);
}

CString LoadOrderTicketString(UINT id) {
  const CString text = LoadLanguageString(id);
  if (!text.IsEmpty()) return text;
  return CString(win32::FindStringResource(ModuleHandle(), id));
}

ScopedOrderTicketResources::ScopedOrderTicketResources() : previous_(AfxGetResourceHandle()) {
  if (HMODULE module = ModuleHandle()) AfxSetResourceHandle(module);
}

ScopedOrderTicketResources::~ScopedOrderTicketResources() { AfxSetResourceHandle(previous_); }

}  // namespace order_ticket
