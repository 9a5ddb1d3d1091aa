#include "module/price_alarm_module.h"

#include "config_store/res_mgr.h"
#include "mfc/resource_handle.h"
#include "win32/module.h"

namespace price_alarm {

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
  static const HMODULE module = GetModuleHandleW(u"PriceAlarmModule");
  return module;
}

ScopedPriceAlarmResources::ScopedPriceAlarmResources() : previous_(AfxGetResourceHandle()) {
  if (HMODULE module = ModuleHandle()) AfxSetResourceHandle(module);
}

ScopedPriceAlarmResources::~ScopedPriceAlarmResources() { AfxSetResourceHandle(previous_); }

CString LoadAlarmString(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, buffer);
  return CString(buffer);
}

}  // namespace price_alarm
