// What the order lists share: the pictures beside their menu items, drawn at creation, and
// the tokens of their headings texts.
//
// UI thread.

#ifndef TORVI_ORDER_QUERY_SRC_LISTS_ORDER_QUERY_LIST_HELPERS_H_
#define TORVI_ORDER_QUERY_SRC_LISTS_ORDER_QUERY_LIST_HELPERS_H_

#include <array>
#include <cstdint>

#include "mfc/gdi_objects.h"
#include "mfc/menu.h"
#include "mfc/wnd.h"

namespace order_query {

enum class MenuMark { kCross, kBar, kArrow, kPause, kTick, kDots, kFork };

// A 13 by 13 picture of `colour` (0xRRGGBB) with a darker edge and the white mark.
void DrawMenuPicture(CBitmap& bitmap, uint32_t colour, MenuMark mark);

// The context menu of the trigger and market-making lists: commands 20000 to 20005 are
// amend, cancel, inactivate, release, order details and abort the amendment; the first four
// name the order. `pictures` go beside the first five, in that order.
struct ActionMenuItems {
  bool right = false;  // the user may amend and cancel at all
  bool amend = false;
  bool cancel_greyed = false;
  bool inactivate = false;
  bool release = false;
  bool abort = false;
};
void BuildActionMenu(CMenu& menu, const CString& order_no, const ActionMenuItems& items,
                     const std::array<CBitmap, 5>& pictures);
// The pictures of that menu.
void DrawActionMenuPictures(std::array<CBitmap, 5>& pictures);

// The `index`th "|"-separated token of a headings text; empty past the last.
CString HeadingToken(const CString& text, int index);

}  // namespace order_query

#endif  // TORVI_ORDER_QUERY_SRC_LISTS_ORDER_QUERY_LIST_HELPERS_H_
