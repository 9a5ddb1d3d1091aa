// The library's own module: where its dialog templates, pictures and English texts live,
// and the scope in which the framework takes resources from it first, whoever called.

#ifndef TORVI_ACCOUNT_SRC_MODULE_ACCOUNT_MODULE_H_
#define TORVI_ACCOUNT_SRC_MODULE_ACCOUNT_MODULE_H_

#include "win32/types.h"

namespace account {

// The loaded library's module handle; null when the library cannot find itself.
HMODULE ModuleHandle();

// For its scope the resource handle is this library's module, and the previous one comes
// back when it ends, also when an exception passes. On the UI thread.
class ScopedAccountResources {
 public:
  ScopedAccountResources();
  ScopedAccountResources(const ScopedAccountResources&) = delete;
  ScopedAccountResources& operator=(const ScopedAccountResources&) = delete;
  ~ScopedAccountResources();

 private:
  HINSTANCE previous_;
};

}  // namespace account

#endif  // TORVI_ACCOUNT_SRC_MODULE_ACCOUNT_MODULE_H_
