// A grid-like list as the panes show one: grouped rows, a sorted heading, grid lines,
// alternating row colours from custom draw, rendered to a PNG.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "list_view_test_support.h"

namespace win32_test {
namespace {

// Builds a grouped list with grid lines, a sort arrow and custom colours, renders it to a PNG and
// to an image in memory, and checks pixels and positions. The notify hook supplies the colours
// while the list paints, so it has to be in place before rendering. The PNG is only checked to
// exist; the colours are read from the second rendering.
constexpr COLORREF kOddRows = RGB(0xE8, 0xF0, 0xFF);
constexpr COLORREF kLoss = RGB(0xD0, 0x20, 0x20);

class ListViewScreenshotTest : public ListViewTest {};

TEST_F(ListViewScreenshotTest, GroupedListWithSortedHeaderRendersToPng) {
  // Declared ahead of the hook, which captures it by reference. It is null until MakeList returns,
  // so notices sent during creation are left unanswered.
  HWND list = nullptr;
  // The header's own custom draw comes through the list too, with the smaller record.
  on_notify_ = [&list](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code != NM_CUSTOMDRAW || header->hwndFrom != list) return std::nullopt;
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    switch (draw->nmcd.dwDrawStage) {
      case CDDS_PREPAINT:
        // Each answer asks for the next, finer stage; without this one, no row or cell notices
        // would follow.
        return CDRF_NOTIFYITEMDRAW;
      case CDDS_ITEMPREPAINT:
        if (draw->nmcd.dwItemSpec % 2) draw->clrTextBk = kOddRows;
        return CDRF_NOTIFYSUBITEMDRAW;
      case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        // In column 3, rows 0 and 3 match, holding "-0.45" and "-38". The other cells are set back
        // to the default colour explicitly.
        draw->clrText = draw->iSubItem == 3 && draw->nmcd.dwItemSpec % 3 == 0 ? kLoss : CLR_DEFAULT;
        // Tells the list that the colours in the record have changed and must be used.
        return CDRF_NEWFONT;
      default:
        return CDRF_DODEFAULT;
    }
  };
  list = MakeList(LVS_SHOWSELALWAYS, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT, {10, 10, 470, 330});
  // Column 0 has no width and an empty label, so the visible cells are sub-items 1 to 4.
  AddColumns(list, {{u"", 0}, {u"Symbol", 90}, {u"Last", 70}, {u"Change", 70}, {u"Volume", 90}});
  const char16_t* symbols[] = {u"0005.HK", u"0700.HK", u"1299.HK", u"HSIH4", u"HHIH4", u"MHIH4"};
  const char16_t* prices[] = {u"62.35", u"301.20", u"68.90", u"16,512", u"5,630", u"16,514"};
  const char16_t* changes[] = {u"-0.45", u"+2.80", u"+0.15", u"-38", u"+12", u"-40"};
  const char16_t* volumes[] = {u"12,003,400", u"9,882,100", u"4,410,900", u"81,233", u"22,104", u"5,920"};
  ListView_EnableGroupView(list, TRUE);
  const char16_t* headers[] = {u"Stocks", u"Futures"};
  for (int g = 0; g < 2; ++g) {
    // The group's header pointer is not const, so the title is copied into a string that can be
    // written to.
    std::u16string title = headers[g];
    LVGROUP group{};
    group.cbSize = sizeof(group);
    group.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_STATE;
    group.pszHeader = title.data();
    group.iGroupId = g;
    group.state = LVGS_COLLAPSIBLE;
    group.stateMask = LVGS_COLLAPSIBLE;
    ListView_InsertGroup(list, -1, &group);
  }
  for (int row = 0; row < 6; ++row) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_GROUPID;
    item.iItem = row;
    std::u16string empty;
    item.pszText = empty.data();
    item.iGroupId = row < 3 ? 0 : 1;
    ListView_InsertItem(list, &item);
    const char16_t* cells[] = {symbols[row], prices[row], changes[row], volumes[row]};
    for (int column = 1; column <= 4; ++column) {
      // The cells array has no entry for the hidden column 0, hence the shift by one.
      std::u16string text = cells[column - 1];
      ListView_SetItemText(list, row, column, text.data());
    }
  }
  HWND header = ListView_GetHeader(list);
  HDITEMW sorted{};
  sorted.mask = HDI_FORMAT;
  // The present format is read first, so that the arrow is added to it and the alignment is not
  // lost.
  Header_GetItem(header, 1, &sorted);
  sorted.fmt |= HDF_SORTUP;
  Header_SetItem(header, 1, &sorted);
  ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);

  const std::string path = testing::TempDir() + "list_view_grouped_grid.png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(list, path));
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);

  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(list);
  // Row 3 (the first future) is odd: its cells carry the alternate background.
  const RECT odd = SubItemRect(list, 3, 4);
  // Three pixels in from the right and top edges keeps the sample off the grid lines and away from
  // the text.
  EXPECT_EQ(image.PixelAt(odd.right - 3, odd.top + 3), kOddRows);
  const RECT even = SubItemRect(list, 4, 4);
  EXPECT_EQ(image.PixelAt(even.right - 3, even.top + 3), GetSysColor(COLOR_WINDOW));
  // The selected row is highlighted even without the focus.
  const RECT selected = SubItemRect(list, 1, 2);
  // LVS_SHOWSELALWAYS keeps the selection visible in a list without focus, in the button face
  // colour.
  EXPECT_EQ(image.PixelAt(selected.right - 3, selected.top + 3), GetSysColor(COLOR_BTNFACE));
  // Group headers sit above their rows.
  RECT futures{};
  ASSERT_TRUE(ListView_GetGroupRect(list, 1, LVGGR_HEADER, &futures));
  // The added 1 lets the header's bottom equal the row's top; the subtracted 1 below does the same
  // for the last stock row.
  EXPECT_LT(futures.bottom, SubItemRect(list, 3, 1).top + 1);
  EXPECT_GT(futures.top, SubItemRect(list, 2, 1).bottom - 1);
}

}  // namespace
}  // namespace win32_test
