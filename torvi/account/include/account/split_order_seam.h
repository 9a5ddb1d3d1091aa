// Where the account windows hand a filled order to the split order library's dialog, which
// the program links and this library does not: the program sets the opener once; until
// then the lists' split actions do nothing. Tests set their own. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_SPLIT_ORDER_SEAM_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_SPLIT_ORDER_SEAM_H_

#include <functional>

#include "mfc/c_string.h"

using SplitOrderOpener = std::function<void(const CString& order_no)>;
void SetSplitOrderOpener(SplitOrderOpener opener);
bool HasSplitOrderOpener();
// Opens the split order dialog for the order through the opener; nothing without one.
void OpenSplitOrder(const CString& order_no);

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_SPLIT_ORDER_SEAM_H_
