// The quote list's and the option chain's context menus.
#include <initializer_list>
#include <iterator>

#include "config_store/res_mgr.h"
#include "mfc/wnd.h"
#include "module/quoteboard_module.h"
#include "quoteboard/quoteboard_exports.h"
#include "win32/cursor.h"
#include "win32/menu.h"
#include "win32/window.h"

namespace {

struct MenuItem {
  UINT id;
  UINT text;
};

// The K-line periods of the two chart pop-ups, by text; the quote list's first pop-up stops
// before the day chart.
constexpr UINT kKChartTexts[] = {6744, 6745, 6746, 6747, 6815, 6748, 6749, 6750};
constexpr int kMinuteCharts = 7;
constexpr UINT kKChartMenuText = 6751;
constexpr UINT kSecondKChartMenuText = 6817;

CString Text(UINT id) { return quoteboard::LoadQuoteBoardString(id); }

void Append(HMENU menu, UINT id, UINT text) { AppendMenuW(menu, MF_STRING, id, Text(text).GetString()); }
void Separator(HMENU menu) { AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); }

// A pop-up of K-line items, the first `count` periods, numbered from `first_id`.
HMENU KChartPopup(UINT first_id, int count) {
  HMENU popup = CreatePopupMenu();
  for (int i = 0; i < count; ++i) Append(popup, first_id + i, kKChartTexts[i]);
  return popup;
}

// The chart items after a separator: the tick and K-line charts at `tick_id` and the next
// id, the minute periods' pop-up numbered from `minute_first_id` and the pop-up of every
// period from `all_first_id`.
void AppendChartItems(HMENU menu, UINT tick_id, UINT minute_first_id, UINT all_first_id) {
  Separator(menu);
  Append(menu, tick_id, 6742);
  Append(menu, tick_id + 1, 6743);
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(KChartPopup(minute_first_id, kMinuteCharts)),
              Text(kKChartMenuText).GetString());
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(KChartPopup(all_first_id, std::size(kKChartTexts))),
              Text(kSecondKChartMenuText).GetString());
}

void Grey(HMENU menu, std::initializer_list<UINT> ids) {
  for (UINT id : ids) EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
}

void GreyPopups(HMENU menu) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (GetSubMenu(menu, i) != nullptr) EnableMenuItem(menu, i, MF_BYPOSITION | MF_GRAYED);
  }
}

void Track(HMENU menu, CWnd* owner) {
  POINT cursor{};
  GetCursorPos(&cursor);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, owner ? owner->GetSafeHwnd() : nullptr, nullptr);
  DestroyMenu(menu);
}

UINT TreeText(int tree_shown) { return tree_shown ? 6732 : 6731; }

// The menu's head: the advanced order item when there is one, then the tree's toggle.
HMENU CreateMenuWithHead(int advanced_order, int tree_shown) {
  HMENU menu = CreatePopupMenu();
  if (advanced_order) {
    Append(menu, 50000, 6730);
    Separator(menu);
  }
  Append(menu, 50002, TreeText(tree_shown));
  Separator(menu);
  return menu;
}

}  // namespace

extern "C" void WINAPI ShowQuoteBoardContextMenu(int tree_shown, int group_view, CWnd* owner, int row, int, int count,
                                                 int advanced_order, int charts) {
  HMENU menu = CreateMenuWithHead(advanced_order, tree_shown);
  for (const MenuItem& item : {MenuItem{50003, 6816}, {50004, 6739}, {50005, 44796}, {50006, 44963}}) {
    Append(menu, item.id, item.text);
  }
  Separator(menu);
  for (const MenuItem& item : {MenuItem{50024, 6733},
                               {50007, 6734},
                               {50008, 6818},
                               {50009, 6735},
                               {50010, 6736},
                               {50011, 6737},
                               {50012, 6738},
                               {50013, 6769},
                               {50014, 6740}}) {
    Append(menu, item.id, item.text);
  }
  if (charts) {
    // The second pop-up numbers its periods from 50026, the day chart last.
    AppendChartItems(menu, 50015, 50017, 50026);
    if (row == 0) Grey(menu, {50011});
    if (row == count - 1) Grey(menu, {50012});
    if (count == 0) Grey(menu, {50013});
    if (row == -1) {
      Grey(menu, {50000, 50003, 50010, 50011, 50012, 50015, 50016, 50008, 50009});
      GreyPopups(menu);
    } else if (!group_view) {
      Grey(menu, {50008, 50009});
    }
  }
  Track(menu, owner);
}

extern "C" void WINAPI ShowOptionpriceContextMenu(int tree_shown, CWnd* owner, int row, int, int, int advanced_order,
                                                  int charts, int text_selector, int) {
  HMENU menu = CreateMenuWithHead(advanced_order, tree_shown);
  Append(menu, 50004, 6816);
  Append(menu, 50005, 6739);
  if (charts) AppendChartItems(menu, 50006, 50008, 50015);
  if (static_cast<int>(AfxGetCompanyType()) != 2) {
    Separator(menu);
    Append(menu, 50024, text_selector == 0 ? 6800 : 6801);
  }
  Append(menu, 50025, 6814);
  if (charts && row == -1) {
    Grey(menu, {50000, 50004, 50005, 50006, 50007});
    GreyPopups(menu);
  }
  Track(menu, owner);
}
