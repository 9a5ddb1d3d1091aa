// The short name of a clearing trade's deal source, as the clearing-trade push and the
// clearing-trade list show it.

#ifndef TORVIAPI_SRC_DEAL_SOURCE_TEXT_H_
#define TORVIAPI_SRC_DEAL_SOURCE_TEXT_H_

// The name, or the number in decimal (written into `number`) for a source without one.
const char* DealSrcText(int deal_src, char (&number)[12]);

#endif  // TORVIAPI_SRC_DEAL_SOURCE_TEXT_H_
