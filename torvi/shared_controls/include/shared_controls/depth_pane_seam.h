// Where the quote board and the account windows hand a symbol to the depth library, which
// comes later: the advanced price depth pane (CreateAdvPriceDepth) that their depth clicks
// and the quote menu's "Advance price depth" open. Until the depth library sets its opener
// they do nothing; tests set their own. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_DEPTH_PANE_SEAM_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_DEPTH_PANE_SEAM_H_

#include <functional>

#include "win32/types.h"

using AdvPriceDepthOpener = std::function<void(LPCWSTR symbol)>;
void SetAdvPriceDepthOpener(AdvPriceDepthOpener opener);
// Opens an advanced price depth pane for `symbol` through the opener; nothing without one.
void CreateAdvPriceDepth(LPCWSTR symbol);

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_DEPTH_PANE_SEAM_H_
