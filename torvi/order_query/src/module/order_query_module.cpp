#include "module/order_query_module.h"

#include "config_store/res_mgr.h"
#include "mfc/resource_handle.h"
#include "win32/module.h"
#include "win32/string_table.h"

namespace order_query {

namespace {

// Joins the library to the framework's resource chain while it is loaded, so that the host
// finds its templates and run-time classes by number and name like its own.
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
  static const HMODULE module = GetModuleHandleW(u"OrderQuery");
  return module;
}

ScopedOrderQueryResources::ScopedOrderQueryResources() : previous_(AfxGetResourceHandle()) {
  if (HMODULE module = ModuleHandle()) AfxSetResourceHandle(module);
}

ScopedOrderQueryResources::~ScopedOrderQueryResources() { AfxSetResourceHandle(previous_); }

CString LoadOrderQueryString(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  if (CResMgr::GetInstance()->LoadResString(id, buffer) != 0) return CString(buffer);
  return CString(win32::FindStringResource(ModuleHandle(), id));
}

}  // namespace order_query
