// The alpha button tests' pictures: the numbers the test program's resource table gives
// them (test_program_resources.cpp), whose bytes are alpha_button_pictures.inc.

#ifndef TORVI_SHARED_CONTROLS_TESTS_ALPHA_BUTTON_PICTURES_H_
#define TORVI_SHARED_CONTROLS_TESTS_ALPHA_BUTTON_PICTURES_H_

#include "win32/types.h"

namespace alpha_button_pictures {

inline constexpr UINT kBluePngId = 10;
inline constexpr UINT kGreenPngId = 11;
inline constexpr UINT kYellowBmpId = 20;

}  // namespace alpha_button_pictures

#endif  // TORVI_SHARED_CONTROLS_TESTS_ALPHA_BUTTON_PICTURES_H_
