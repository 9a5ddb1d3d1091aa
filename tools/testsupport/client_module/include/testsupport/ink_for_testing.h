// How much of a rendered window is ink: pixels dark enough to be text or lines rather than a
// background (the sum of their three channels below 330), for screenshot tests that check
// something was drawn where it belongs.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_INK_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_INK_FOR_TESTING_H_

#include "mfc/geometry.h"
#include "win32/ui_test_hooks.h"

namespace testsupport {

// The ink pixels of `image` inside `rect` (image coordinates; parts outside the image count
// nothing).
int InkInForTesting(const win32::WindowImageForTesting& image, const CRect& rect);

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_INK_FOR_TESTING_H_
