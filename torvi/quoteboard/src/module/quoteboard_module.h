// The library's own module: where its templates and English texts live, the scope in which
// the framework takes resources from it first, and its texts.

#ifndef TORVI_QUOTEBOARD_SRC_MODULE_QUOTEBOARD_MODULE_H_
#define TORVI_QUOTEBOARD_SRC_MODULE_QUOTEBOARD_MODULE_H_

#include "mfc/c_string.h"
#include "win32/types.h"

class CWnd;

namespace quoteboard {

// The loaded library's module handle; null when the library cannot find itself.
HMODULE ModuleHandle();

// Text `id` in the user's language: the language library first (CResMgr), then this
// library's own English table. Empty when neither has it. Any thread.
CString LoadQuoteBoardString(UINT id);

// Each child of `window` that is a static text, a dialog or a button takes text number
// its control ID; one without such a text keeps its own when `keepWhenMissing`, else becomes
// empty. On the UI thread.
void ReloadControlTexts(CWnd& window, bool keepWhenMissing);

// For its scope the resource handle is this library's module; the previous one comes back
// when it ends. On the UI thread.
class ScopedQuoteBoardResources {
 public:
  ScopedQuoteBoardResources();
  ScopedQuoteBoardResources(const ScopedQuoteBoardResources&) = delete;
  ScopedQuoteBoardResources& operator=(const ScopedQuoteBoardResources&) = delete;
  ~ScopedQuoteBoardResources();

 private:
  HINSTANCE previous_;
};

}  // namespace quoteboard

#endif  // TORVI_QUOTEBOARD_SRC_MODULE_QUOTEBOARD_MODULE_H_
