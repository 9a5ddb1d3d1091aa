#include "module/account_module.h"

#include "mfc/resource_handle.h"
#include "win32/module.h"

namespace account {

namespace {

// Joins the library to the framework's resource chain while it is loaded, so that the host
// finds its templates, pictures and run-time classes by number and name like its own.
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
  static const HMODULE module = GetModuleHandleW(u"account");
  return module;
}

ScopedAccountResources::ScopedAccountResources() : previous_(AfxGetResourceHandle()) {
  if (HMODULE module = ModuleHandle()) AfxSetResourceHandle(module);
}

ScopedAccountResources::~ScopedAccountResources() { AfxSetResourceHandle(previous_); }

}  // namespace account
