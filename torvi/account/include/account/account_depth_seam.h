// Where the account windows hand a symbol to the depth library, which comes later: the
// advanced price depth pane (CreateAdvPriceDepth) that a click on an order's symbol opens.
// Until the depth library sets its opener the click does nothing; tests set their own.
// Named within the library: the quote board has a depth seam of its own, and the program
// includes both. UI thread.
#ifndef ACCOUNT_ACCOUNT_DEPTH_SEAM_H_
#define ACCOUNT_ACCOUNT_DEPTH_SEAM_H_

#include <functional>

#include "win32/types.h"

namespace AccountModule {

using AdvPriceDepthOpener = std::function<void(LPCWSTR symbol)>;
void SetAdvPriceDepthOpener(AdvPriceDepthOpener opener);
// Opens an advanced price depth pane for `symbol` through the opener; nothing without one.
void CreateAdvPriceDepth(LPCWSTR symbol);

}  // namespace AccountModule

#endif  // ACCOUNT_ACCOUNT_DEPTH_SEAM_H_
