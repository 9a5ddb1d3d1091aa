// The sign-on library's own module: where its dialog templates and English texts live, and
// the scope in which the framework takes resources from it first, whoever called.

#ifndef TORVI_SIGN_ON_SRC_MODULE_SIGN_ON_MODULE_STATE_H_
#define TORVI_SIGN_ON_SRC_MODULE_SIGN_ON_MODULE_STATE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

namespace sign_on {

// The loaded library's module handle; null when the library cannot find itself.
HMODULE ModuleHandle();

// Text `id` in the user's language: the language library first (CResMgr), then this
// library's own English table. Empty when neither has it. Any thread.
CString LoadSignOnString(UINT id);

// For its scope the resource handle is this library's module, and the previous one comes
// back when it ends, also when an exception passes. On the UI thread.
class ScopedSignOnModuleState {
 public:
  ScopedSignOnModuleState();
  ScopedSignOnModuleState(const ScopedSignOnModuleState&) = delete;
  ScopedSignOnModuleState& operator=(const ScopedSignOnModuleState&) = delete;
  ~ScopedSignOnModuleState();

 private:
  HINSTANCE previous_;
};

}  // namespace sign_on

#endif  // TORVI_SIGN_ON_SRC_MODULE_SIGN_ON_MODULE_STATE_H_
