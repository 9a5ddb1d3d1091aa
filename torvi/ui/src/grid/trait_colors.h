// How the traits hand out a colour of their own: -1 (all bits set) is no colour.

#ifndef TORVI_UI_SRC_GRID_TRAIT_COLORS_H_
#define TORVI_UI_SRC_GRID_TRAIT_COLORS_H_

#include "win32/types.h"

namespace grid_traits {

inline constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

// Gives `color` and answers true, or answers false and leaves `out` alone when it is unset.
inline bool GiveColor(COLORREF color, COLORREF& out) {
  if (color == kNoColor) return false;
  out = color;
  return true;
}

// The row's colour: the alternate one for odd rows when set, else the plain one.
inline bool GiveRowColor(int nRow, COLORREF alternate, COLORREF plain, COLORREF& out) {
  if (nRow % 2 != 0 && GiveColor(alternate, out)) return true;
  return GiveColor(plain, out);
}

}  // namespace grid_traits

#endif  // TORVI_UI_SRC_GRID_TRAIT_COLORS_H_
