// Finding a window that a flow under test opened by the caption a person would see, for
// scripted sign-on and dialog steps on the UI thread.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_SHOWN_WINDOW_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_SHOWN_WINDOW_FOR_TESTING_H_

#include "win32/types.h"

namespace testsupport {

// The shown top-level window of this thread with that caption; null when there is none.
HWND ShownWindowCaptioned(const char16_t* caption);

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_SHOWN_WINDOW_FOR_TESTING_H_
