/*
 * Ties the library to the framework's resource lookup and supplies its texts. A file-level object
 * joins the resource chain on load and leaves it on unload. LoadText asks the resource manager
 * first and the library's own string table second, and LabelChildren uses it to label a window's
 * controls.
 */
#include "module/credit_signoff_module_handle.h"

#include "config_store/res_mgr.h"
#include "mfc/resource_handle.h"
#include "mfc/wnd.h"
#include "win32/module.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace credit_signoff {

namespace {

// Joins the library to the framework's resource chain while it is loaded, so that the host
// finds its templates by number like its own.
class ResourceChainMembership {
 public:
  ResourceChainMembership() {
    // The new object is not leaked: it links itself into the framework's chain, and
    // AfxTermExtensionModule deletes it.
    if (AfxInitExtensionModule(module_, ModuleHandle())) new CDynLinkLibrary(module_);
  }
  ~ResourceChainMembership() { AfxTermExtensionModule(module_); }

 private:
  AFX_EXTENSION_MODULE module_{};
};

const ResourceChainMembership g_membership;

}  // namespace

HMODULE ModuleHandle() {
  // Looked up once; a null result is kept too.
  static const HMODULE module = GetModuleHandleW(u"CreditSignoffModule");
  return module;
}

CString LoadText(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  if (CResMgr::GetInstance()->LoadResString(id, buffer) != 0) return CString(buffer);
  return CString(win32::FindStringResource(ModuleHandle(), id));
}

void LabelChildren(CWnd& window) {
  static constexpr const char16_t* kLabelled[] = {u"STATIC", u"DIALOG", u"BUTTON"};
  for (CWnd* child = window.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child->GetSafeHwnd(), name, 64);
    for (const char16_t* wanted : kLabelled) {
      if (CString(name).CompareNoCase(wanted) == 0) {
        // The control's id doubles as its text number, so an id without a text leaves the control
        // blank.
        child->SetWindowText(LoadText(static_cast<UINT>(child->GetDlgCtrlID())).GetString());
      }
    }
  }
}

}  // namespace credit_signoff
