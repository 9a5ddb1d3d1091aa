#include "module/master_order_query_module.h"

#include "config_store/res_mgr.h"
#include "mfc/resource_handle.h"
#include "win32/module.h"
#include "win32/string_table.h"

namespace master_order_query {

namespace {

// Joins the library to the framework's resource chain while it is loaded, so that the host
// finds its template and run-time classes by number and name like its own.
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
  static const HMODULE module = GetModuleHandleW(u"MasterOrderQuery");
  return module;
}

ScopedMasterOrderResources::ScopedMasterOrderResources() : previous_(AfxGetResourceHandle()) {
  if (HMODULE module = ModuleHandle()) AfxSetResourceHandle(module);
}

ScopedMasterOrderResources::~ScopedMasterOrderResources() { AfxSetResourceHandle(previous_); }

CString LoadText(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  if (CResMgr::GetInstance()->LoadResString(id, buffer) != 0 && buffer[0] != 0) return CString(buffer);
  return LoadOwnText(id);
}

CString LoadOwnText(UINT id) { return CString(win32::FindStringResource(ModuleHandle(), id)); }

}  // namespace master_order_query
