/*
 * Maps a deal source number to a fixed short text, which is empty for 1 and 2, and falls back to
 * the number itself.
 */
#include "deal_source_text.h"

#include <cstdio>

const char* DealSrcText(int deal_src, char (&number)[12]) {
  if (deal_src == 1 || deal_src == 2) return "";
  if (deal_src >= 3 && deal_src <= 6) return "INT";
  if (deal_src == 7) return "STDC";
  if (deal_src == 16) return "MPS";
  if (deal_src == 20) return "AUC";
  if (deal_src >= 32 && deal_src <= 35) return "BB";
  // Twelve characters are enough for the longest int, "-2147483648", and its terminator. The
  // result then points into the caller's buffer and lives no longer than it.
  std::snprintf(number, sizeof(number), "%d", deal_src);
  return number;
}
