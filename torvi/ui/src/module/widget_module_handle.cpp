/*
 * Finds the library's module handle and loads its texts, trying the language library before the
 * resource chain.
 */
#include "module/widget_module_handle.h"

#include "config_store/res_mgr.h"
#include "mfc/resource_handle.h"
#include "win32/module.h"
#include "win32/string_table.h"

namespace widget_module {

HMODULE ModuleHandle() {
  // Looked up once, on the first call; a null result is kept as well.
  static const HMODULE module = GetModuleHandleW(u"WidgetModule");
  return module;
}

CString LoadWidgetString(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  // A return other than 0 means the buffer holds the text.
  if (CResMgr::GetInstance()->LoadResString(id, buffer) != 0) return CString(buffer);
  const std::u16string_view text = win32::FindStringResource(AfxFindStringResourceHandle(id), id);
  return CString(text);
}

}  // namespace widget_module
