// The faces of the order panes' picture buttons: four frames of one size side by side, in
// the order the buttons pick them (normal, mouse over, pressed, disabled look). The button
// writes its text over the face in white, so every frame is dark enough for white text.
#ifndef COMMON_RES_BUTTON_FACES_H_
#define COMMON_RES_BUTTON_FACES_H_

#include <vector>

#include "common_res/picture.h"

namespace common_res {

enum ButtonFrame { kNormalFrame, kHoverFrame, kPressedFrame, kDisabledFrame, kButtonFrames };

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

// A rounded face in `colour`, lighter at the top, with a darker rim and clear corners.
Picture ButtonFaces(int frame_width, int frame_height, Rgb colour);

// One picture of the installation's CommonRes folder.
struct CommonPicture {
  const char* file_name;
  int frame_width;
  int frame_height;
  Rgb colour;
};
// The advanced order pane's BUY (blue) and SELL (red) faces, at the size its compact layout
// gives the two buttons.
const std::vector<CommonPicture>& CommonPictures();

}  // namespace common_res

#endif  // COMMON_RES_BUTTON_FACES_H_
