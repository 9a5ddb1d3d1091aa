// The installation's common pictures: the order panes' picture buttons (four frames of one
// size side by side, in the order the buttons pick them: normal, mouse over, pressed,
// disabled look), and the sign-on dialog's background, button faces and close button. The
// order buttons and the sign-on skin write their texts over the pictures in white, so every
// picture under a text is dark enough for white text.

#ifndef TOOLS_COMMON_RES_INCLUDE_COMMON_RES_BUTTON_FACES_H_
#define TOOLS_COMMON_RES_INCLUDE_COMMON_RES_BUTTON_FACES_H_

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

// What a picture shows, and so how its loader reads it.
enum class PictureKind {
  kButtonFaces,  // four rounded frames (ButtonFaces)
  kArrowUp,      // four frames of a step button, an arrow pointing up on each
  kArrowDown,    // the same, pointing down
  kFlatFace,     // one face, drawn at its own size at a button's corner and cut by it
  kBackground,   // a dialog's background, stretched to the dialog
  kCloseButton,  // a small face with a cross, drawn at its own size
};

// One picture of the installation's CommonRes folder.
struct CommonPicture {
  const char* file_name;
  PictureKind kind;
  int frame_width;
  int frame_height;
  Rgb colour;
};
// The frames side by side in the picture of that kind.
int FramesOf(PictureKind kind);

// Every picture the sign-on skin and the built panes read from the folder: the advanced order
// pane's BUY (blue) and SELL (red) faces and its step arrows at the size its compact layout
// gives those buttons, and the sign-on dialog's pictures at the size of its dialog and of its
// largest skinned button.
const std::vector<CommonPicture>& CommonPictures();

// The picture drawn for its kind, size and colour.
Picture DrawCommonPicture(const CommonPicture& picture);

}  // namespace common_res

#endif  // TOOLS_COMMON_RES_INCLUDE_COMMON_RES_BUTTON_FACES_H_
