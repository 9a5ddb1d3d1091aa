// The test program's own resources, exported as the program's: the two icons a terminal's
// program carries for the tab groups of its account frames (30160 and 412), and the alpha
// button tests' pictures.
#include <iterator>

#include "alpha_button_pictures.h"
#include "shared_controls/mdi_frame_wnd_ex2.h"
#include "win32/resource_table.h"

namespace {

// 2 x 2 bitmap files of one colour each: orange and teal.
constexpr unsigned char kOrange[] = {
    'B', 'M', 70, 0, 0,  0, 0, 0,   0,   0, 54,  0,   0, 0, 40,   0,    0,   0, 2,    0,    0, 0, 2, 0,
    0,   0,   1,  0, 24, 0, 0, 0,   0,   0, 16,  0,   0, 0, 0x13, 0x0B, 0,   0, 0x13, 0x0B, 0, 0, 0, 0,
    0,   0,   0,  0, 0,  0, 0, 140, 255, 0, 140, 255, 0, 0, 0,    140,  255, 0, 140,  255,  0, 0,
};
constexpr unsigned char kTeal[] = {
    'B', 'M', 70, 0, 0,  0, 0,   0,   0, 0,   54,  0, 0, 0, 40,   0,    0, 0,   2,    0,    0, 0, 2, 0,
    0,   0,   1,  0, 24, 0, 0,   0,   0, 0,   16,  0, 0, 0, 0x13, 0x0B, 0, 0,   0x13, 0x0B, 0, 0, 0, 0,
    0,   0,   0,  0, 0,  0, 128, 128, 0, 128, 128, 0, 0, 0, 128,  128,  0, 128, 128,  0,    0, 0,
};

#include "alpha_button_pictures.inc"

constexpr TorviImageResource kImages[] = {
    {.type = IMAGE_ICON, .id = CMDIClientAreaWnd2::kGroupIcon, .data = kOrange, .size = sizeof(kOrange)},
    {.type = IMAGE_ICON, .id = CMDIClientAreaWnd2::kSecondGroupIcon, .data = kTeal, .size = sizeof(kTeal)},
    {.type = IMAGE_BITMAP, .id = alpha_button_pictures::kBluePngId, .data = kBluePng, .size = sizeof(kBluePng)},
    {.type = IMAGE_BITMAP, .id = alpha_button_pictures::kGreenPngId, .data = kGreenPng, .size = sizeof(kGreenPng)},
    {.type = IMAGE_BITMAP, .id = alpha_button_pictures::kYellowBmpId, .data = kYellowBmp, .size = sizeof(kYellowBmp)},
};

}  // namespace

TORVI_DEFINE_RESOURCE_TABLE(.images = kImages, .imageCount = std::size(kImages));
