/*
 * Keeps one replaceable callback through which order details are shown; without one, a request
 * does nothing.
 */
#include "shared_controls/order_details_seam.h"

#include <utility>

namespace {

OrderDetailsOpener& Opener() {
  // Not deleted, so it stays usable while other static objects are destroyed.
  static OrderDetailsOpener* opener = new OrderDetailsOpener;
  return *opener;
}

}  // namespace

void SetOrderDetailsOpener(OrderDetailsOpener opener) { Opener() = std::move(opener); }

bool HasOrderDetailsOpener() { return static_cast<bool>(Opener()); }

void ShowOrderDetails(LPCWSTR order_no, LPCWSTR account, int multi_price, int mode) {
  if (Opener()) Opener()(order_no, account, multi_price, mode);
}
