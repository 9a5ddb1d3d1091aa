/*
 * Keeps one process-wide SplitOrderOpener that callers install, test for and run with an order
 * number; with none installed, OpenSplitOrder does nothing.
 */
#include "account/split_order_seam.h"

#include <utility>

namespace {

SplitOrderOpener& Opener() {
  // Never deleted, so it stays usable while other statics are destroyed at exit.
  static SplitOrderOpener* opener = new SplitOrderOpener;
  return *opener;
}

}  // namespace

void SetSplitOrderOpener(SplitOrderOpener opener) { Opener() = std::move(opener); }

bool HasSplitOrderOpener() { return static_cast<bool>(Opener()); }

void OpenSplitOrder(const CString& order_no) {
  if (Opener()) Opener()(order_no);
}
