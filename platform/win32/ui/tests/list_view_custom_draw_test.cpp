// List view custom draw: the stages in order, and the answers the drawing honours.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "list_view_test_support.h"
#include "win32/brush.h"
#include "win32/dc_draw.h"
#include "win32/font.h"
#include "win32/gdi_object.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

constexpr COLORREF kRed = RGB(220, 30, 30);
constexpr COLORREF kGreen = RGB(20, 200, 40);

struct Stage {
  DWORD stage;
  int item;
  int sub_item;
  bool operator==(const Stage&) const = default;
};

class ListViewCustomDrawTest : public ListViewTest {};

std::array<LONG, 4> Edges(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// A parent's custom-draw answers asking for every cell's stage, each cell's record passed to
// `cell` before the list draws it as it would.
std::function<std::optional<LRESULT>(NMHDR*)> EachCell(std::function<void(NMLVCUSTOMDRAW*)> cell) {
  return [cell = std::move(cell)](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code != NM_CUSTOMDRAW) return std::nullopt;
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    switch (draw->nmcd.dwDrawStage) {
      case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
      case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
      case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        cell(draw);
        return CDRF_DODEFAULT;
      default:
        return CDRF_DODEFAULT;
    }
  };
}

TEST_F(ListViewCustomDrawTest, StagesArriveInOrderAndAnswersAreHonoured) {
  std::vector<Stage> stages;
  COLORREF background_after_red = 0;
  on_notify_ = [&](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code != NM_CUSTOMDRAW) return std::nullopt;
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    const DWORD stage = draw->nmcd.dwDrawStage;
    const int item = static_cast<int>(draw->nmcd.dwItemSpec);
    stages.push_back({stage, stage & CDDS_ITEM ? item : -1, stage & CDDS_SUBITEM ? draw->iSubItem : -1});
    switch (stage) {
      case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
      case CDDS_ITEMPREPAINT:
        if (item == 2) return CDRF_SKIPDEFAULT;
        return CDRF_NOTIFYSUBITEMDRAW | CDRF_NOTIFYPOSTPAINT;
      case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        if (item == 1 && draw->iSubItem == 1) {
          draw->clrTextBk = kRed;
          return CDRF_NEWFONT;
        }
        if (item == 1 && draw->iSubItem == 2) {
          // What the last cell was given stays in the record, as on Windows.
          background_after_red = draw->clrTextBk;
          draw->clrTextBk = CLR_DEFAULT;
          return CDRF_NEWFONT;
        }
        if (item == 0 && draw->iSubItem == 2) {
          HBRUSH brush = CreateSolidBrush(kGreen);
          FillRect(draw->nmcd.hdc, &draw->nmcd.rc, brush);
          DeleteObject(brush);
          return CDRF_SKIPDEFAULT;
        }
        return CDRF_DODEFAULT;
      default:
        return CDRF_DODEFAULT;
    }
  };
  HWND list = MakeList(0, 0, {10, 10, 310, 110});
  AddColumns(list, {{u"A", 60}, {u"B", 60}, {u"C", 60}});
  AddRows(list, 3, 3);
  stages.clear();
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(list);

  const DWORD item_pre = CDDS_ITEMPREPAINT;
  const DWORD sub_pre = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
  const DWORD item_post = CDDS_ITEMPOSTPAINT;
  ASSERT_GE(stages.size(), 12u);
  EXPECT_THAT(std::vector<Stage>(stages.begin(), stages.begin() + 11),
              ElementsAre(Stage{CDDS_PREPAINT, -1, -1}, Stage{item_pre, 0, -1}, Stage{sub_pre, 0, 0},
                          Stage{sub_pre, 0, 1}, Stage{sub_pre, 0, 2}, Stage{item_post, 0, -1}, Stage{item_pre, 1, -1},
                          Stage{sub_pre, 1, 0}, Stage{sub_pre, 1, 1}, Stage{sub_pre, 1, 2}, Stage{item_post, 1, -1}));
  // A skipped row gets no sub-item stages; the paint ends with its post-paint stage.
  EXPECT_EQ(stages[11], (Stage{item_pre, 2, -1}));
  EXPECT_EQ(stages.back(), (Stage{CDDS_POSTPAINT, -1, -1}));
  EXPECT_EQ(background_after_red, kRed);

  const RECT red = SubItemRect(list, 1, 1);
  EXPECT_EQ(image.PixelAt(red.right - 3, red.top + 2), kRed);
  const RECT after = SubItemRect(list, 1, 2);
  EXPECT_EQ(image.PixelAt(after.right - 3, after.top + 2), GetSysColor(COLOR_WINDOW));
  const RECT green = SubItemRect(list, 0, 2);
  EXPECT_EQ(image.PixelAt(green.left + 3, green.top + 3), kGreen);
  // The skipped row shows only the background: no ink where its text would be.
  const RECT skipped = SubItemRect(list, 2, 1);
  bool ink = false;
  for (int x = skipped.left; x < skipped.right; ++x) {
    for (int y = skipped.top; y < skipped.bottom; ++y) ink |= image.PixelAt(x, y) != GetSysColor(COLOR_WINDOW);
  }
  EXPECT_FALSE(ink);
}

// A paint reads the row height and the columns once for all its cells: what a cell's
// custom draw asks must still be that paint's, after the font or a column width changed
// between paints.
TEST_F(ListViewCustomDrawTest, CellRectanglesAskedWhileDrawingFollowFontAndColumnChanges) {
  HWND list = nullptr;
  RECT drawn{};
  RECT asked{};
  on_notify_ = EachCell([&](NMLVCUSTOMDRAW* draw) {
    if (draw->nmcd.dwItemSpec == 2 && draw->iSubItem == 1) {
      drawn = draw->nmcd.rc;
      asked = SubItemRect(list, 2, 1);
    }
  });
  list = MakeList(0, 0, {10, 10, 310, 210});
  AddColumns(list, {{u"A", 60}, {u"B", 70}, {u"C", 60}});
  AddRows(list, 4, 3);
  win32::RenderWindowToImageForTesting(list);
  const RECT first = asked;
  EXPECT_EQ(Edges(first), Edges(drawn));
  EXPECT_EQ(first.left, 60);
  EXPECT_EQ(first.right, 130);

  LOGFONTW lf{};
  lf.lfHeight = -30;
  std::copy_n(u"Arial", 6, lf.lfFaceName);
  const HFONT big = CreateFontIndirectW(&lf);
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(big), FALSE);
  win32::RenderWindowToImageForTesting(list);
  const RECT bigger = asked;
  EXPECT_EQ(Edges(bigger), Edges(drawn));
  const int old_height = first.bottom - first.top;
  const int new_height = bigger.bottom - bigger.top;
  EXPECT_GT(new_height, old_height + 10);
  // Row 2 starts two of the new rows below row 0.
  EXPECT_EQ(bigger.top - SubItemRect(list, 0, 1).top, 2 * new_height);

  ListView_SetColumnWidth(list, 0, 100);
  win32::RenderWindowToImageForTesting(list);
  EXPECT_EQ(Edges(asked), Edges(drawn));
  EXPECT_EQ(asked.left, 100);
  EXPECT_EQ(asked.right, 170);
  EXPECT_EQ(asked.top, bigger.top);
  EXPECT_EQ(Edges(asked), Edges(SubItemRect(list, 2, 1)));

  SendMessageW(list, WM_SETFONT, 0, FALSE);
  DeleteObject(big);
}

// Every cell's custom draw gives the cell's bounds: for a sub-item what LVIR_BOUNDS answers,
// for the first column its header item's width ending where its label ends; the same asked
// while the paint runs and after it, with the columns reordered and scrolled sideways, and
// the row's bounds as wide as all the columns.
TEST_F(ListViewCustomDrawTest, EachCellsNotifiedRectangleIsItsBoundsAskedDuringAndAfterThePaint) {
  struct Cell {
    int item;
    int sub_item;
    RECT drawn;
    RECT asked;
    RECT label;
    RECT row;
  };
  std::vector<Cell> cells;
  HWND list = nullptr;
  on_notify_ = EachCell([&](NMLVCUSTOMDRAW* draw) {
    const int item = static_cast<int>(draw->nmcd.dwItemSpec);
    RECT row{LVIR_BOUNDS, 0, 0, 0};
    ListView_GetItemRect(list, item, &row, LVIR_BOUNDS);
    cells.push_back({item, draw->iSubItem, draw->nmcd.rc, SubItemRect(list, item, draw->iSubItem),
                     SubItemRect(list, item, 0, LVIR_LABEL), row});
  });
  list = MakeList(0, LVS_EX_HEADERDRAGDROP, {10, 10, 210, 110});
  AddColumns(list, {{u"A", 60}, {u"B", 70}, {u"C", 80}, {u"D", 50}});
  AddRows(list, 3, 4);
  int order[] = {2, 0, 3, 1};
  ListView_SetColumnOrderArray(list, 4, order);
  SendMessageW(list, LVM_SCROLL, 40, 0);
  cells.clear();
  win32::RenderWindowToImageForTesting(list);

  const HWND heading = ListView_GetHeader(list);
  ASSERT_EQ(cells.size(), 12u);
  for (const Cell& cell : cells) {
    SCOPED_TRACE(testing::Message() << "row " << cell.item << " column " << cell.sub_item);
    RECT item{};
    Header_GetItemRect(heading, cell.sub_item, &item);
    EXPECT_EQ(cell.drawn.right - cell.drawn.left, item.right - item.left);
    EXPECT_EQ(cell.drawn.left, item.left - 40) << "scrolled sideways with the header";
    EXPECT_EQ(Edges(cell.row), Edges(RECT{-40, cell.drawn.top, 260 - 40, cell.drawn.bottom}));
    EXPECT_EQ(Edges(cell.label), Edges(SubItemRect(list, cell.item, 0, LVIR_LABEL)));
    if (cell.sub_item == 0) {
      EXPECT_EQ(cell.drawn.right, cell.label.right);
      EXPECT_EQ(Edges(cell.asked), Edges(cell.row)) << "sub-item 0's bounds are the row's";
    } else {
      EXPECT_EQ(Edges(cell.drawn), Edges(cell.asked));
      EXPECT_EQ(Edges(cell.drawn), Edges(SubItemRect(list, cell.item, cell.sub_item)));
    }
  }
}

// The list keeps its style between messages: one changed after creation must still be what
// the next paint and the next item message go by.
TEST_F(ListViewCustomDrawTest, AStyleChangedAfterCreationIsWhatTheNextPaintUses) {
  HWND list = MakeList(0, LVS_EX_FULLROWSELECT, {10, 10, 310, 110});
  AddColumns(list, {{u"A", 60}, {u"B", 60}});
  AddRows(list, 3, 2);
  ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
  SetFocus(nullptr);
  const RECT selected = SubItemRect(list, 1, 1);
  const auto background = [&] {
    return win32::RenderWindowToImageForTesting(list).PixelAt(selected.right - 3, selected.top + 2);
  };
  EXPECT_EQ(background(), GetSysColor(COLOR_WINDOW));

  SetWindowLongW(list, GWL_STYLE, GetWindowLongW(list, GWL_STYLE) | LVS_SHOWSELALWAYS);
  EXPECT_EQ(background(), GetSysColor(COLOR_BTNFACE));

  SetWindowLongW(list, GWL_STYLE, GetWindowLongW(list, GWL_STYLE) & ~LVS_SHOWSELALWAYS);
  EXPECT_EQ(background(), GetSysColor(COLOR_WINDOW));
}

}  // namespace
}  // namespace win32_test
