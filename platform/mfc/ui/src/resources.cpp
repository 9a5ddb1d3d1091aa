/*
 * Picks the module to load a resource from, with numbered strings looked up separately and the
 * default resource handle as fallback.
 */
#include "mfc/resources.h"

#include "win32/string_table.h"

HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type) {
  if (type == RT_STRING && IS_INTRESOURCE(name)) {
    return AfxFindStringResourceHandle(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)));
  }
  for (HINSTANCE module : mfc::ResourceChain()) {
    if (FindResourceW(module, name, type) != nullptr) return module;
  }
  return AfxGetResourceHandle();
}
