// The places where the quote board hands work to libraries that come later: the advanced
// price depth pane of the depth library (CreateAdvPriceDepth). Until the library sets its
// opener, the quote board's depth clicks and the menu's "Advance price depth" do nothing;
// tests set their own. UI thread.
#ifndef QUOTEBOARD_QUOTE_BOARD_SEAMS_H_
#define QUOTEBOARD_QUOTE_BOARD_SEAMS_H_

#include <functional>

#include "win32/types.h"

using AdvPriceDepthOpener = std::function<void(LPCWSTR symbol)>;
void SetAdvPriceDepthOpener(AdvPriceDepthOpener opener);
// Opens an advanced price depth pane for `symbol` through the opener; nothing without one.
void CreateAdvPriceDepth(LPCWSTR symbol);

#endif  // QUOTEBOARD_QUOTE_BOARD_SEAMS_H_
