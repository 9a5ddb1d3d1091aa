/*
 * Ties the library to the framework's resource lookup and serves its texts. A global object joins
 * the resource chain on loading and leaves it on unloading, while ScopedQuoteBoardResources puts
 * the module first for a single scope.
 */
#include "module/quoteboard_module.h"

#include "config_store/res_mgr.h"
#include "mfc/resource_handle.h"
#include "mfc/wnd.h"
#include "win32/module.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace quoteboard {

namespace {

// Joins the library to the framework's resource chain while it is loaded, so that the host
// finds its templates and texts by number like its own.
class ResourceChainMembership {
 public:
  ResourceChainMembership() {
    // The framework keeps the new object in its chain, and AfxTermExtensionModule deletes it.
    if (AfxInitExtensionModule(module_, ModuleHandle())) new CDynLinkLibrary(module_);
  }
  ~ResourceChainMembership() { AfxTermExtensionModule(module_); }

 private:
  AFX_EXTENSION_MODULE module_{};
};

const ResourceChainMembership g_membership;

}  // namespace

HMODULE ModuleHandle() {
  // Looked up once and kept, a null result included. The call adds no reference to the library.
  static const HMODULE module = GetModuleHandleW(u"QuoteBoard");
  return module;
}

CString LoadQuoteBoardString(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  // A nonzero result means that the language library had the text.
  if (CResMgr::GetInstance()->LoadResString(id, buffer) != 0) return CString(buffer);
  return CString(win32::FindStringResource(ModuleHandle(), id));
}

// Each scope keeps the handle it found, so nested scopes unwind in order.
ScopedQuoteBoardResources::ScopedQuoteBoardResources() : previous_(AfxGetResourceHandle()) {
  if (HMODULE module = ModuleHandle()) AfxSetResourceHandle(module);
}

ScopedQuoteBoardResources::~ScopedQuoteBoardResources() { AfxSetResourceHandle(previous_); }

void ReloadControlTexts(CWnd& window, bool keepWhenMissing) {
  // Visits direct children only; controls inside a child dialog need a call of their own.
  for (CWnd* child = window.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    WCHAR className[32] = {};
    ::GetClassNameW(child->m_hWnd, className, 32);
    const CString kind(className);
    if (kind.CompareNoCase(u"STATIC") != 0 && kind.CompareNoCase(u"DIALOG") != 0 &&
        kind.CompareNoCase(u"BUTTON") != 0) {
      continue;
    }
    const CString text = LoadQuoteBoardString(static_cast<UINT>(child->GetDlgCtrlID()));
    if (!text.IsEmpty() || !keepWhenMissing) child->SetWindowText(text);
  }
}

}  // namespace quoteboard
