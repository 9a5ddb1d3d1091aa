// The numbers of the time-and-sales pane's texts.

#ifndef TORVI_QUOTEBOARD_SRC_TIME_AND_SALES_TICK_TEXTS_H_
#define TORVI_QUOTEBOARD_SRC_TIME_AND_SALES_TICK_TEXTS_H_

#include "win32/types.h"

namespace tick_texts {

// The grid's headings, split at "|".
inline constexpr UINT kHeadings = 6116;
inline constexpr UINT kInvalidSymbol = 6758;
inline constexpr UINT kCaption = 6813;
// The chart frames' docked pane.
inline constexpr UINT kFrameCaption = 6084;

}  // namespace tick_texts

#endif  // TORVI_QUOTEBOARD_SRC_TIME_AND_SALES_TICK_TEXTS_H_
