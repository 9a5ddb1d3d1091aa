/*
 * Asks Comctl32.dll's own DllGetVersion for the major version.
 */
#include "grid/common_controls_version.h"

#include "win32/module.h"
#include "win32/system_version.h"

namespace grid_controls {

bool CommonControlsVersion6() {
  HMODULE controls = LoadLibraryW(u"Comctl32.dll");
  const auto getVersion =
      controls != nullptr ? reinterpret_cast<DLLGETVERSIONPROC>(GetProcAddress(controls, "DllGetVersion")) : nullptr;
  DLLVERSIONINFO version{};
  version.cbSize = sizeof(version);
  // A missing library, a missing export or a failing call counts as an old version; the library is
  // released after the call.
  const bool recent = getVersion != nullptr && getVersion(&version) == 0 && version.dwMajorVersion > 5;
  if (controls != nullptr) FreeLibrary(controls);
  return recent;
}

}  // namespace grid_controls
