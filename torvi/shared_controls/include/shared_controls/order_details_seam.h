// Where the order lists hand an order to the account library's order details dialog
// (ShowOrderDetails), which comes later. Until the account library sets its opener the lists
// grey their "Order Details" items and the call does nothing; tests set their own. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_DETAILS_SEAM_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_DETAILS_SEAM_H_

#include <functional>

#include "win32/types.h"

// The order's number and account, whether its fills came at several prices, and the mode
// (0 for the day's orders, 1 for the order history).
using OrderDetailsOpener = std::function<void(LPCWSTR order_no, LPCWSTR account, int multi_price, int mode)>;
void SetOrderDetailsOpener(OrderDetailsOpener opener);
bool HasOrderDetailsOpener();
// Shows the order's details modally through the opener; nothing without one.
void ShowOrderDetails(LPCWSTR order_no, LPCWSTR account, int multi_price, int mode);

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_DETAILS_SEAM_H_
