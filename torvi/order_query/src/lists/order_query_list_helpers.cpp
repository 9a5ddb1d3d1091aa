/*
 * Draws the small pictures of the order menus pixel by pixel, builds the action menu that several
 * lists share and cuts headings texts into tokens. DrawActionMenuPictures has to fill the picture
 * array before BuildActionMenu can show pictures, since an empty bitmap is skipped. Both use the
 * same order: a picture's place in the array is its command's distance from 20000.
 */
#include "lists/order_query_list_helpers.h"

#include <array>

#include "module/order_query_module.h"
#include "shared_controls/order_details_seam.h"

namespace order_query {
namespace {

// x and y run from 0 to 12 with the centre at 6. Each mark stays within 3 to 9, clear of the edge.
// The tick, for example, goes down from (3,6) to (5,8) and then up to (9,4).
bool MarkCovers(MenuMark mark, int x, int y) {
  switch (mark) {
    case MenuMark::kCross:
      return (x == y || x == 12 - y) && x >= 3 && x <= 9;
    case MenuMark::kBar:
      return y >= 5 && y <= 7 && x >= 3 && x <= 9;
    case MenuMark::kArrow:
      // A shaft along the middle row, with two arms running back from the tip at (9,6) to (6,3)
      // and (6,9).
      return (y == 6 && x >= 3 && x <= 9) || (x >= 6 && x <= 9 && (y - 6 == 9 - x || 6 - y == 9 - x));
    case MenuMark::kPause:
      return (x == 4 || x == 5 || x == 7 || x == 8) && y >= 3 && y <= 9;
    case MenuMark::kTick:
      return (x >= 3 && x <= 5 && y == x + 3) || (x >= 5 && x <= 9 && y == 13 - x);
    case MenuMark::kDots:
      return y == 6 && (x == 3 || x == 6 || x == 9);
    case MenuMark::kFork:
      return (x == 4 && y >= 3 && y <= 9) || ((y == 6 || y == 3) && x >= 4 && x <= 9);
  }
  return false;
}

}  // namespace

void DrawMenuPicture(CBitmap& bitmap, uint32_t colour, MenuMark mark) {
  constexpr int kSize = 13;
  std::array<uint32_t, kSize * kSize> pixels{};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      uint32_t pixel = colour;
      // Halves each colour channel in one shift. The mask clears the bit that one channel would
      // push into the next; 0x3070D0 becomes 0x183868.
      if (edge) pixel = (colour >> 1) & 0x7F7F7F;
      if (!edge && MarkCovers(mark, x, y)) pixel = 0xFFFFFF;
      // The top byte makes the pixel opaque.
      pixels[static_cast<std::size_t>(y * kSize + x)] = 0xFF000000u | pixel;
    }
  }
  // Frees an earlier picture first, so the same bitmap can be drawn again.
  bitmap.DeleteObject();
  bitmap.CreateBitmap(kSize, kSize, 1, 32, pixels.data());
}

void BuildActionMenu(CMenu& menu, const CString& order_no, const ActionMenuItems& items,
                     const std::array<CBitmap, 5>& pictures) {
  constexpr UINT kFirst = 20000;
  // Only for commands that have a picture, 20000 to 20004: the command minus kFirst indexes the
  // array unchecked. The abort item, 20005, is therefore appended directly below.
  const auto add = [&menu, &pictures](UINT command, UINT text, const CString& suffix) {
    menu.AppendMenu(MF_STRING, command, LoadOrderQueryString(text) + suffix);
    const CBitmap* bitmap = &pictures[command - kFirst];
    if (bitmap->GetSafeHandle() != nullptr) menu.SetMenuItemBitmaps(command, MF_BYCOMMAND, bitmap, bitmap);
  };
  menu.CreatePopupMenu();
  if (items.right) {
    if (items.amend) add(kFirst, 1477, order_no);
    add(kFirst + 1, 1476, order_no);
    menu.AppendMenu(MF_SEPARATOR);
    // Greying by command works only on an item already in the menu, so this follows the add.
    if (items.cancel_greyed) menu.EnableMenuItem(kFirst + 1, MF_BYCOMMAND | MF_GRAYED);
  }
  if (items.inactivate) add(kFirst + 2, 1479, order_no);
  if (items.release) add(kFirst + 3, 1478, order_no);
  menu.AppendMenu(MF_SEPARATOR);
  add(kFirst + 4, 1480, CString());
  // Greyed while no order details dialog is there to show.
  if (!HasOrderDetailsOpener()) menu.EnableMenuItem(kFirst + 4, MF_BYCOMMAND | MF_GRAYED);
  if (items.abort) {
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kFirst + 5, LoadOrderQueryString(1505));
  }
}

void DrawActionMenuPictures(std::array<CBitmap, 5>& pictures) {
  constexpr struct {
    uint32_t colour;
    MenuMark mark;
  } kPictures[] = {{0x3070D0, MenuMark::kBar},
                   {0xD03030, MenuMark::kCross},
                   {0xE09020, MenuMark::kPause},
                   {0x30A050, MenuMark::kArrow},
                   {0x5060A0, MenuMark::kDots}};
  for (std::size_t i = 0; i < pictures.size(); ++i)
    DrawMenuPicture(pictures[i], kPictures[i].colour, kPictures[i].mark);
}

// In "A|B" index 1 gives B. For index 2 the start has moved to 4, past the length of 3, so the
// loop ends with an empty text. An empty token in the middle also comes back empty, so the caller
// cannot tell it from a missing one.
CString HeadingToken(const CString& text, int index) {
  int start = 0;
  for (int token = 0; start <= text.GetLength(); ++token) {
    int end = text.Find(u'|', start);
    if (end < 0) end = text.GetLength();
    if (token == index) return text.Mid(start, end - start);
    start = end + 1;
  }
  return CString();
}

}  // namespace order_query
