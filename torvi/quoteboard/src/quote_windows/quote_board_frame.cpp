/*
 * Keeps one replaceable factory for frames; while it is empty, making a frame yields null, which
 * callers must check.
 */
#include "quoteboard/quote_board_frame.h"

namespace {

QuoteBoardFrameFactory& Factory() {
  static QuoteBoardFrameFactory* factory = new QuoteBoardFrameFactory;
  return *factory;
}

}  // namespace

void SetQuoteBoardFrameFactory(QuoteBoardFrameFactory factory) { Factory() = factory; }

IQuoteBoardFrame* MakeQuoteBoardFrame() { return Factory() ? Factory()() : nullptr; }
