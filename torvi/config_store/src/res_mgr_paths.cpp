/*
 * Asks Windows for the running program's path and cuts paths at their last backslash by text
 * alone, without touching the disk.
 */
#include "res_mgr_paths.h"

#include <vector>

#include "win32/module.h"

namespace config_store {

CString ProgramFilePath() {
  std::vector<WCHAR> buffer(MAX_PATH);
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
    // A length equal to the size means a cut path: 300 characters fail at 260 and fit at 520.
    if (length < size) return CString(buffer.data(), static_cast<int>(length));
    buffer.resize(buffer.size() * 2);
  }
}

CString ProgramFolder() {
  const CString path = ProgramFilePath();
  return path.Left(path.ReverseFind(u'\\') + 1);
}

CString CutAtLastBackslash(const CString& path) {
  const int at = path.ReverseFind(u'\\');
  return at < 0 ? path : path.Left(at);
}

}  // namespace config_store
