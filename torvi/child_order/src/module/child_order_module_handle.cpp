#include "module/child_order_module_handle.h"

#include "mfc/resource_handle.h"
#include "win32/module.h"

namespace child_order {

namespace {

// Joins the library to the framework's resource chain while it is loaded, so that the host
// finds its templates and pictures by number like its own.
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
  static const HMODULE module = GetModuleHandleW(u"ChildOrderModule");
  return module;
}

ScopedChildOrderResources::ScopedChildOrderResources() : previous_(AfxGetResourceHandle()) {
  if (HMODULE module = ModuleHandle()) AfxSetResourceHandle(module);
}

ScopedChildOrderResources::~ScopedChildOrderResources() { AfxSetResourceHandle(previous_); }

}  // namespace child_order
