// The skin's drawers, one per kind, each painting the whole window rectangle through a
// buffer that starts as the window's own pixels. On the UI thread.

#ifndef TORVI_SIGN_ON_SRC_SKIN_SKIN_DRAW_H_
#define TORVI_SIGN_ON_SRC_SKIN_SKIN_DRAW_H_

#include "win32/types.h"

namespace sign_on {

// Kinds without a drawer of their own copy the window's pixels back unchanged.
void DrawSkin(HWND window, int kind, unsigned state);

}  // namespace sign_on

#endif  // TORVI_SIGN_ON_SRC_SKIN_SKIN_DRAW_H_
