#include "shared_controls/depth_pane_seam.h"

#include <utility>

namespace {

AdvPriceDepthOpener& Opener() {
  static AdvPriceDepthOpener* opener = new AdvPriceDepthOpener;
  return *opener;
}

}  // namespace

void SetAdvPriceDepthOpener(AdvPriceDepthOpener opener) { Opener() = std::move(opener); }

void CreateAdvPriceDepth(LPCWSTR symbol) {
  if (Opener()) Opener()(symbol);
}
