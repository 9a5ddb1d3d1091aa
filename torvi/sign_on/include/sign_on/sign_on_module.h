// ISignOnModule: the sign-on library's entry, which the client module keeps one of. It runs
// the modal sign-on dialog and lets the host route its messages and idle time into the
// library, whose modeless dialogs need them. Every operation runs with the library's own
// resources first (its dialog templates and texts), whoever calls, and puts the caller's
// back on return. On the UI thread, after the client module's ILoginEvent exists.

#ifndef TORVI_SIGN_ON_INCLUDE_SIGN_ON_SIGN_ON_MODULE_H_
#define TORVI_SIGN_ON_INCLUDE_SIGN_ON_SIGN_ON_MODULE_H_

#include "win32/message.h"

class ISignOnModule {
 public:
  // Runs the sign-on dialog, first showing the disclaimer when `showDisclaimer` is
  // non-zero. 1 when the dialog ended with IDOK (signed on and loaded), else 0.
  int SignOnModuleRun(int showDisclaimer);
  int SignOnModuleRun();
  // Gives the message to the library thread's PreTranslateMessage; non-zero when it was
  // handled there.
  int FilterDllMsg(MSG* msg);
  // The library thread's idle work, OnIdle(0), OnIdle(1), ... until it answers 0; an
  // exception of the framework ends it.
  void ProcessDllIdle();
};

#endif  // TORVI_SIGN_ON_INCLUDE_SIGN_ON_SIGN_ON_MODULE_H_
