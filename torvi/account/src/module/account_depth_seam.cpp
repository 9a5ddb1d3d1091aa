/*
 * Keeps one replaceable callback for the whole process and passes a symbol to it; while none is
 * set, the call does nothing.
 */
#include "account/account_depth_seam.h"

#include <utility>

namespace AccountModule {
namespace {

AdvPriceDepthOpener& Opener() {
  static AdvPriceDepthOpener opener;
  return opener;
}

}  // namespace

void SetAdvPriceDepthOpener(AdvPriceDepthOpener opener) { Opener() = std::move(opener); }

void CreateAdvPriceDepth(LPCWSTR symbol) {
  if (Opener()) Opener()(symbol);
}

}  // namespace AccountModule
