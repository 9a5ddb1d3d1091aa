/*
 * Finds the library's module, loads texts with that module's own table as the fallback, and
 * switches the framework's resource handle for a scope.
 */
#include "module/sign_on_module_state.h"

#include "config_store/res_mgr.h"
#include "mfc/resource_handle.h"
#include "win32/module.h"
#include "win32/string_table.h"

namespace sign_on {

HMODULE ModuleHandle() {
  static const HMODULE module = GetModuleHandleW(u"SignOnModule");
  return module;
}

CString LoadSignOnString(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  // Zero means that no text was loaded, and the own table is searched instead.
  if (CResMgr::GetInstance()->LoadResString(id, buffer) != 0) return CString(buffer);
  return CString(win32::FindStringResource(ModuleHandle(), id));
}

ScopedSignOnModuleState::ScopedSignOnModuleState() : previous_(AfxGetResourceHandle()) {
  // Without a module the current handle stays, and the destructor merely sets the same one again.
  if (HMODULE module = ModuleHandle()) AfxSetResourceHandle(module);
}

ScopedSignOnModuleState::~ScopedSignOnModuleState() { AfxSetResourceHandle(previous_); }

}  // namespace sign_on
