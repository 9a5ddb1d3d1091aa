// The state images of check boxes (LVS_EX_CHECKBOXES): image 0 an empty box, image 1 a
// ticked one, 16 x 16, drawn as the button control draws its check box. Private to
// win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_CHECK_BOX_IMAGES_H_
#define PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_CHECK_BOX_IMAGES_H_

#include "win32/types.h"

namespace win32::internal {

// A new image list the caller owns.
HIMAGELIST MakeCheckBoxImages();

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_COMMON_CONTROLS_CHECK_BOX_IMAGES_H_
