// The library joins the framework's resource chain while it is loaded, so that a host finds
// its template by number like its own; and its own texts back the language library's.
#include "module/report_desk_module.h"

#include "config_store/res_mgr.h"
#include "mfc/dialog.h"
#include "mfc/resource_handle.h"
#include "win32/module.h"
#include "win32/string_table.h"

namespace report_desk {

namespace {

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
  static const HMODULE module = GetModuleHandleW(u"ReportDeskModule");
  return module;
}

BOOL CreateChildDialog(CDialog& dialog, UINT id, CWnd* parent) {
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(ModuleHandle());
  const BOOL made = dialog.Create(id, parent);
  AfxSetResourceHandle(previous);
  return made;
}

CString LoadReportText(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  if (CResMgr::GetInstance()->LoadResString(id, buffer) != 0) return CString(buffer);
  return CString(win32::FindStringResource(ModuleHandle(), id));
}

}  // namespace report_desk
