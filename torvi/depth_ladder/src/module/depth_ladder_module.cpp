#include "depth_ladder/depth_ladder_exports.h"

#include <atomic>

#include "mfc/resource_handle.h"
#include "win32/module.h"

namespace {

HMODULE ModuleHandle() {
  static const HMODULE module = GetModuleHandleW(u"DepthLadderModule");
  return module;
}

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

std::atomic<IMaster*>& Master() {
  static std::atomic<IMaster*> master{nullptr};
  return master;
}

}  // namespace

IMaster* SetMasterDepth(IMaster* master) {
  Master().store(master);
  return master;
}

IMaster* DepthLadderModule::GetMaster() { return Master().load(); }

HINSTANCE DepthLadderModule::GetInstance() { return ModuleHandle(); }
