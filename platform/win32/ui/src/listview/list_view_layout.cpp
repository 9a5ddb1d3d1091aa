// "SysListView32": where rows, cells and group bands are, hit tests and scrolling.
#include <algorithm>
#include <unordered_map>

#include "../common_controls/control_helpers.h"
#include "../controls/control_drawing.h"
#include "list_view.h"
#include "win32/image_list.h"
#include "win32/in_place_editor.h"
#include "win32/rect.h"
#include "win32/scroll_bar.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Pixels left free after a group, before the next one starts.
constexpr int kGroupGap = 8;
// Pixels moved by one line step of the horizontal bar.
constexpr int kHorizontalLine = 20;

}  // namespace

int ListView::RowHeight() const {
  // While this is set, its value stands in for measuring the font and the image lists.
  if (paint_row_height_) return *paint_row_height_;
  const HFONT font = Font();
  // The font is measured again only when its handle changes, as the height is needed for nearly
  // all position work.
  if (font != measured_font_) {
    line_height_ = LineHeight(font);
    measured_font_ = font;
  }
  int height = line_height_ + 4;
  // The tallest part decides. A text line of 15 gives 19; with small images of 16 and state images
  // of 24 the row becomes 25.
  height = std::max(height, static_cast<int>(ImageSize(images_[LVSIL_SMALL]).cy) + 1);
  height = std::max(height, static_cast<int>(ImageSize(images_[LVSIL_STATE]).cy) + 1);
  return height;
}

int ListView::GroupHeaderHeight() const { return LineHeight(Font()) + 10; }

RECT ListView::ItemsArea() const {
  RECT area;
  GetClientRect(window(), &area);
  // In a window lower than the header the area becomes empty instead of getting a negative height.
  area.top = std::min(static_cast<LONG>(ItemsTop()), area.bottom);
  return area;
}

int ListView::RowsPerPage() const {
  const RECT area = ItemsArea();
  // Only whole rows count: 100 pixels with rows of 19 give 5, though part of a sixth is visible.
  return std::max(0, static_cast<int>(area.bottom - area.top) / RowHeight());
}

void ListView::LayoutHeader() {
  if (!header_) return;
  RECT client;
  GetClientRect(window(), &client);
  // The header scrolls with the columns: it starts left of the client area by the scroll.
  RECT area{-scroll_x_, client.top, client.right, client.bottom};
  WINDOWPOS pos{};
  HDLAYOUT layout{&area, &pos};
  // The header works out its own place: it fills in `pos` and moves area.top down to where the
  // rows begin.
  if (!SendMessageW(header_, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout))) return;
  // The client area starts at 0, so the new top is the height of the header. ItemsArea and the
  // page size depend on it.
  header_height_ = (style() & LVS_NOCOLUMNHEADER) ? 0 : std::max(0, static_cast<int>(area.top));
  // The show flag is removed so that placing the header does not make a hidden one visible.
  SetWindowPos(header_, nullptr, pos.x, pos.y, pos.cx, pos.cy,
               (pos.flags & ~SWP_SHOWWINDOW) | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The order matters: the header settles where the rows start, the scroll position is then limited
// to that area, and the bars are set from both.
void ListView::Relayout() {
  MarkBandsDirty();
  LayoutHeader();
  const int total = ClampScroll();
  UpdateScrollBars(total);
  ++relayouts_;
  last_relayout_settled_ = scroll_bars_settled_;
}

// Builds the list of headers, rows and footers only when something marked it dirty. The reference
// and pointers into it hold until the next rebuild.
const std::vector<ListView::Band>& ListView::Bands() {
  if (!bands_dirty_) return bands_;
  // Cleared before the work, since ItemGroup may ask the parent: bands marked dirty in the
  // meantime stay so for the next call.
  bands_dirty_ = false;
  bands_.clear();
  // -1 marks an item without a band: its group is hidden, collapsed or not in groups_.
  item_band_.assign(group_view() ? items_.size() : 0, -1);
  content_height_ = 0;
  if (!group_view()) return bands_;
  std::unordered_map<int, std::vector<int>> members;
  // One pass sorts the items by group, so the loop below need not search all items for each group.
  // Items keep their order within a group.
  for (int i = 0; i < count(); ++i) members[ItemGroup(i)].push_back(i);
  const int row = RowHeight();
  const int footer = LineHeight(Font()) + 6;
  int y = 0;
  for (size_t g = 0; g < groups_.size(); ++g) {
    const Group& group = groups_[g];
    const auto found = members.find(group.id);
    // A group without items takes no space, not even for a header.
    if ((group.state & LVGS_HIDDEN) || found == members.end()) continue;
    const int index = static_cast<int>(g);
    if (!(group.state & LVGS_NOHEADER)) {
      bands_.push_back({Band::Kind::kHeader, index, -1, y, GroupHeaderHeight()});
      y += GroupHeaderHeight();
    }
    // A collapsed group keeps its header but gets neither rows nor a footer.
    if (!(group.state & LVGS_COLLAPSED)) {
      for (int item : found->second) {
        item_band_[item] = static_cast<int>(bands_.size());
        bands_.push_back({Band::Kind::kItem, index, item, y, row});
        // With a header of 25 and rows of 19, two items start at 25 and 44. They end at 63, and
        // after the gap the next group starts at 71.
        y += row;
      }
      if (!group.footer.empty()) {
        bands_.push_back({Band::Kind::kFooter, index, -1, y, footer});
        y += footer;
      }
    }
    y += kGroupGap;
  }
  content_height_ = y;
  return bands_;
}

int ListView::ContentHeight() {
  if (!group_view()) return count() * RowHeight();
  // The height is a by-product of building the bands, so they must be current before it is read.
  Bands();
  return content_height_;
}

// Gives the top in client coordinates, which may lie above or below the visible part. False means
// that the row is not laid out at all.
bool ListView::RowTop(int item, int* top) {
  if (!valid(item)) return false;
  const RECT area = ItemsArea();
  if (!group_view()) {
    *top = area.top + (item - top_) * RowHeight();
    return true;
  }
  Bands();
  const int band = item_band_[item];
  if (band < 0) return false;
  *top = area.top + bands_[band].top - scroll_y_;
  return true;
}

// The rectangle is as wide as the columns together and shifted by the horizontal scroll, so its
// left edge can be negative.
bool ListView::RowRect(int item, RECT* rect) {
  int top = 0;
  if (!RowTop(item, &top)) return false;
  *rect = {-scroll_x_, top, TotalColumnWidth() - scroll_x_, top + RowHeight()};
  return true;
}

// Divides the cell of column 0 from left to right into indent, state image, icon and label. An
// unknown code gives the whole cell.
RECT ListView::LabelPart(int item, const RECT& row, const std::vector<ColumnBox>& columns, int code) {
  // Searched by index because the columns may be shown in another order. Without column 0 the
  // whole row serves as the cell.
  const auto box = std::find_if(columns.begin(), columns.end(), [](const ColumnBox& b) { return b.index == 0; });
  RECT cell = row;
  if (box != columns.end()) {
    cell.left = box->left;
    cell.right = box->right();
  }
  const SIZE small = ImageSize(images_[LVSIL_SMALL]);
  int x = cell.left;
  // The callback marker for the indent is negative and adds nothing here. An indent of 2 with
  // images 16 wide moves the rest by 32 pixels.
  if (!owner_data() && items_[item].indent > 0) x += items_[item].indent * small.cx;
  x += ImageSize(images_[LVSIL_STATE]).cx;
  // Both edges stop at the cell's right side, so a column that is too narrow yields empty parts
  // rather than reversed ones.
  const RECT icon{std::min(x, static_cast<int>(cell.right)), cell.top,
                  std::min(x + static_cast<int>(small.cx), static_cast<int>(cell.right)), cell.bottom};
  const RECT label{icon.right, cell.top, cell.right, cell.bottom};
  switch (code) {
    case LVIR_ICON:
      return icon;
    case LVIR_LABEL:
      return label;
    case LVIR_SELECTBOUNDS:
      return {icon.left, cell.top, cell.right, cell.bottom};
    default:
      return cell;
  }
}

LRESULT ListView::ItemRect(int item, RECT* rect) {
  if (!rect || !valid(item)) return FALSE;
  // The caller passes the wanted part in rect->left, so it has to be read before the result
  // overwrites it.
  const int code = rect->left;
  RECT row;
  if (!RowRect(item, &row)) return FALSE;
  if (code == LVIR_BOUNDS) {
    *rect = row;
    return TRUE;
  }
  std::vector<ColumnBox> read;
  *rect = LabelPart(item, row, ColumnsFor(&read), code);
  return TRUE;
}

LRESULT ListView::SubItemRect(int item, RECT* rect) {
  if (!rect || !valid(item)) return FALSE;
  // Here rect->top carries the column and rect->left the part; both are read before the rectangle
  // is filled.
  const int column = rect->top;
  const int code = rect->left;
  if (column < 0 || (column > 0 && column >= column_count())) return FALSE;
  RECT row;
  if (!RowRect(item, &row)) return FALSE;
  std::vector<ColumnBox> read;
  if (column == 0) {
    // As Windows does: the bounds of sub-item 0 are the whole row.
    *rect = code == LVIR_BOUNDS ? row : LabelPart(item, row, ColumnsFor(&read), code);
    return TRUE;
  }
  for (const ColumnBox& box : ColumnsFor(&read)) {
    if (box.index != column) continue;
    RECT cell{box.left, row.top, box.right(), row.bottom};
    if (code == LVIR_ICON) {
      // Without sub-item images the icon part has no width, and it never reaches beyond the cell.
      const int width = (ex_style_ & LVS_EX_SUBITEMIMAGES) ? ImageSize(images_[LVSIL_SMALL]).cx : 0;
      cell.right = std::min(cell.right, static_cast<LONG>(cell.left + width));
    }
    *rect = cell;
    return TRUE;
  }
  return FALSE;
}

// Returns the item at a client height, or -1. In group view band_out also receives a header or
// footer that was hit; it points into bands_ and holds until they are rebuilt.
int ListView::ItemAtY(int y, const Band** band_out) {
  if (band_out) *band_out = nullptr;
  const RECT area = ItemsArea();
  if (y < area.top) return -1;
  if (!group_view()) {
    const int item = top_ + (y - area.top) / RowHeight();
    return valid(item) ? item : -1;
  }
  const std::vector<Band>& bands = Bands();
  const int content_y = y - area.top + scroll_y_;
  // Bands are ordered by their top, so the first one starting below the point is found and the one
  // before it taken. With tops 0, 25 and 44, height 30 finds 44 and steps back to 25.
  auto it = std::upper_bound(bands.begin(), bands.end(), content_y,
                             [](int value, const Band& band) { return value < band.top; });
  if (it == bands.begin()) return -1;
  --it;
  // The point is past the end of that band, in the gap between groups or below the last one.
  if (content_y >= it->top + it->height) return -1;
  if (band_out) *band_out = &*it;
  return it->kind == Band::Kind::kItem ? it->item : -1;
}

LRESULT ListView::HitTest(LVHITTESTINFO* info, bool sub_item) {
  if (!info) return -1;
  const POINT pt = info->pt;
  info->flags = 0;
  info->iItem = -1;
  info->iSubItem = sub_item ? -1 : 0;
  info->iGroup = -1;
  RECT client;
  GetClientRect(window(), &client);
  // Outside the client area only the direction is reported; a corner sets two flags.
  if (pt.y < client.top) info->flags |= LVHT_ABOVE;
  if (pt.y >= client.bottom) info->flags |= LVHT_BELOW;
  if (pt.x < client.left) info->flags |= LVHT_TOLEFT;
  if (pt.x >= client.right) info->flags |= LVHT_TORIGHT;
  if (info->flags) return -1;
  const std::vector<ColumnBox> columns = Columns();
  const ColumnBox* under = nullptr;
  for (const ColumnBox& box : columns) {
    // A column of zero width cannot be hit.
    if (box.width > 0 && pt.x >= box.left && pt.x < box.right()) under = &box;
  }
  if (sub_item && under) info->iSubItem = under->index;
  const Band* band = nullptr;
  const int item = ItemAtY(pt.y, &band);
  if (item < 0) {
    info->flags = LVHT_NOWHERE;
    if (band && band->kind == Band::Kind::kHeader) {
      info->flags = LVHT_EX_GROUP_HEADER;
      RECT header{client.left, 0, client.right, 0};
      // A band's top counts from the start of the content. Adding the top of the rows and
      // subtracting the scroll gives client coordinates.
      header.top = ItemsArea().top + band->top - scroll_y_;
      header.bottom = header.top + band->height;
      const RECT collapse = GroupCollapseBox(header);
      // The collapse box counts only if the group can be collapsed; otherwise the point is just in
      // the header.
      if ((groups_[band->group].state & LVGS_COLLAPSIBLE) && PtInRect(&collapse, pt)) {
        info->flags |= LVHT_EX_GROUP_COLLAPSE;
      }
      info->iGroup = band->group;
    } else if (band && band->kind == Band::Kind::kFooter) {
      info->flags = LVHT_EX_GROUP_FOOTER;
      info->iGroup = band->group;
    }
    return -1;
  }
  // The point is level with a row but beside the columns.
  if (!under) {
    info->flags = LVHT_NOWHERE;
    return -1;
  }
  RECT row;
  RowRect(item, &row);
  if (under->index == 0) {
    const RECT icon = LabelPart(item, row, columns, LVIR_ICON);
    const RECT label = LabelPart(item, row, columns, LVIR_LABEL);
    // Tested from right to left, so whatever is left of the icon, the indent included, counts as
    // the state image.
    if (pt.x >= label.left) {
      info->flags = LVHT_ONITEMLABEL;
    } else if (pt.x >= icon.left) {
      info->flags = LVHT_ONITEMICON;
    } else {
      info->flags = LVHT_ONITEMSTATEICON;
    }
  } else if (sub_item || (ex_style_ & LVS_EX_FULLROWSELECT)) {
    // The other columns belong to the item for a sub-item test or with full-row select.
    info->flags = LVHT_ONITEMLABEL;
  } else {
    // Outside the label a report row without full-row select is not hit.
    info->flags = LVHT_NOWHERE;
    return -1;
  }
  info->iItem = item;
  return item;
}

void ListView::ScrollBy(int dx, int dy_pixels) {
  int y = VerticalPosition();
  // Group view scrolls by pixels, otherwise by whole rows: 50 pixels with rows of 19 move two
  // rows, and less than 19 moves none.
  if (dy_pixels) y += group_view() ? dy_pixels : dy_pixels / RowHeight();
  ScrollTo(scroll_x_ + dx, y);
}

// The vertical position is in pixels in group view and a row index otherwise, as in
// VerticalPosition.
void ListView::ScrollTo(int x, int y_position) {
  const int old_x = scroll_x_;
  const int old_y = VerticalPosition();
  scroll_x_ = x;
  if (group_view()) {
    scroll_y_ = y_position;
  } else {
    top_ = y_position;
  }
  // Limiting comes before comparing, so a scroll beyond either end changes nothing, does not
  // repaint and leaves an open editor alone.
  ClampScroll();
  if (scroll_x_ == old_x && VerticalPosition() == old_y) return;
  // An open label editor would be left over the wrong row.
  if (edit_) EndInPlaceEditor(edit_, true);
  if (scroll_x_ != old_x) LayoutHeader();
  Redraw();
  UpdateScrollBars();
}

// Brings the scroll positions into range after a change of size or content. Returns the total
// column width for UpdateScrollBars.
int ListView::ClampScroll() {
  const RECT area = ItemsArea();
  if (group_view()) {
    const int room = std::max(0, ContentHeight() - static_cast<int>(area.bottom - area.top));
    scroll_y_ = std::clamp(scroll_y_, 0, room);
    // The position not used by the current view is reset, so it does not reappear when the view
    // changes.
    top_ = 0;
  } else {
    // With 20 items and 5 rows per page the top row is at most 15. The page counts as at least one
    // row, so the last item can be reached in a very low window.
    top_ = std::clamp(top_, 0, std::max(0, count() - std::max(1, RowsPerPage())));
    scroll_y_ = 0;
  }
  RECT client;
  GetClientRect(window(), &client);
  const int total = TotalColumnWidth();
  scroll_x_ = std::clamp(scroll_x_, 0, std::max(0, total - static_cast<int>(client.right)));
  return total;
}

void ListView::OnScroll(int bar, WORD code) {
  SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(window(), bar, &info);
  const RECT area = ItemsArea();
  const bool vertical = bar == SB_VERT;
  int line = kHorizontalLine;
  int page = area.right - area.left;
  int position = vertical ? VerticalPosition() : scroll_x_;
  if (vertical) {
    // The units match ScrollTo: pixels in group view, rows otherwise.
    line = group_view() ? RowHeight() : 1;
    page = group_view() ? area.bottom - area.top : std::max(1, RowsPerPage());
  }
  if (!ScrolledPosition(code, info, position, line, page, &position)) return;
  if (vertical) {
    ScrollTo(scroll_x_, position);
  } else {
    ScrollTo(position, VerticalPosition());
  }
}

LRESULT ListView::EnsureVisible(int item, bool partial_ok) {
  if (!valid(item)) return FALSE;
  const RECT area = ItemsArea();
  const int view = area.bottom - area.top;
  const int row = RowHeight();
  if (!group_view()) {
    const int rows = std::max(1, RowsPerPage());
    int top = top_;
    // True only for the row just below the last whole one, if its upper part is visible. With a
    // view of 100 and rows of 19, the sixth row starts at 95 and qualifies.
    const bool partly_shown = item == top_ + rows && (item - top_) * row < view;
    if (item < top_) {
      top = item;
    } else if (item >= top_ + rows && !(partial_ok && partly_shown)) {
      // Scrolls just far enough to make the item the last whole row: item 12 with 5 rows gives top
      // 8.
      top = item - rows + 1;
    }
    ScrollTo(scroll_x_, top);
    return TRUE;
  }
  Bands();
  const int band = item_band_[item];
  // An item in a collapsed or hidden group cannot be scrolled to.
  if (band < 0) return FALSE;
  const int y = bands_[band].top;
  int scroll = scroll_y_;
  if (y < scroll_y_) {
    scroll = y;
  } else if (y + row > scroll_y_ + view && !(partial_ok && y < scroll_y_ + view)) {
    // Puts the bottom of the row at the bottom of the view; a row above the view is instead put at
    // its top.
    scroll = y + row - view;
  }
  ScrollTo(scroll_x_, scroll);
  return TRUE;
}

LRESULT ListView::ApproximateViewRect(int items, LPARAM) {
  // A negative number stands for the current count. The size proposed by the caller is not
  // considered.
  const int n = items < 0 ? count() : items;
  RECT window_rect;
  RECT client;
  GetWindowRect(window(), &window_rect);
  GetClientRect(window(), &client);
  // The difference between window and client is the frame together with any scroll bars shown.
  const int frame_x = (window_rect.right - window_rect.left) - client.right;
  const int frame_y = (window_rect.bottom - window_rect.top) - client.bottom;
  const int width = TotalColumnWidth() + frame_x;
  const int height = ItemsTop() + n * RowHeight() + frame_y;
  return MAKELRESULT(static_cast<WORD>(width), static_cast<WORD>(height));
}

LRESULT ListView::ViewRect(RECT* rect) {
  if (!rect) return FALSE;
  // The rectangle covers the whole content in client coordinates, so it starts above the rows'
  // area once scrolled.
  const int offset = group_view() ? scroll_y_ : top_ * RowHeight();
  rect->left = -scroll_x_;
  rect->top = ItemsTop() - offset;
  rect->right = rect->left + TotalColumnWidth();
  rect->bottom = rect->top + ContentHeight();
  return TRUE;
}

void ListView::UpdateScrollBars(int known_total) {
  // Setting a bar can resize the client area and lead back here. The inner call only notes that
  // things are unsettled and leaves the work to the outer loop.
  if (updating_scroll_bars_) {
    scroll_bars_settled_ = false;
    return;
  }
  updating_scroll_bars_ = true;
  scroll_bars_settled_ = false;
  // Nothing below sends a message before the horizontal bar is set, unless the bands are to be
  // built (a callback group asks the parent) or the vertical bar comes or goes (the frame
  // changes): only then can the columns have changed since `known_total` was read.
  if (group_view() && bands_dirty_) known_total = -1;
  // One bar takes room that may make the other necessary, so the ranges are set again until the
  // client area stays the same. The limit stops bars that would come and go forever.
  for (int pass = 0; pass < 3; ++pass) {
    RECT before;
    GetClientRect(window(), &before);
    const RECT area = ItemsArea();
    const bool scrolls = !(style() & LVS_NOSCROLL);
    // The maximum is the last position included, hence the count or height less one. Left at -1,
    // as with LVS_NOSCROLL, the range is empty.
    SCROLLINFO vertical{sizeof(vertical), SIF_RANGE | SIF_PAGE | SIF_POS, 0, -1, 0, 0, 0};
    if (scrolls && group_view()) {
      vertical.nMax = ContentHeight() - 1;
      vertical.nPage = static_cast<UINT>(std::max(0, static_cast<int>(area.bottom - area.top)));
      vertical.nPos = scroll_y_;
    } else if (scrolls) {
      vertical.nMax = count() - 1;
      vertical.nPage = static_cast<UINT>(RowsPerPage());
      vertical.nPos = top_;
    }
    const DWORD bars_before = style() & (WS_VSCROLL | WS_HSCROLL);
    SetScrollInfo(window(), SB_VERT, &vertical, TRUE);
    if ((style() & (WS_VSCROLL | WS_HSCROLL)) != bars_before) known_total = -1;
    SCROLLINFO horizontal{sizeof(horizontal), SIF_RANGE | SIF_PAGE | SIF_POS, 0, -1, 0, 0, 0};
    if (scrolls) {
      horizontal.nMax = (known_total >= 0 ? known_total : TotalColumnWidth()) - 1;
      // Uses the width from the start of the pass. If a bar changes it, the comparison below
      // starts another pass.
      horizontal.nPage = static_cast<UINT>(std::max(0, static_cast<int>(before.right)));
      horizontal.nPos = scroll_x_;
    }
    SetScrollInfo(window(), SB_HORZ, &horizontal, TRUE);
    RECT after;
    GetClientRect(window(), &after);
    if (EqualRect(&before, &after)) {
      scroll_bars_settled_ = true;
      break;
    }
    // A bar came or went: the page changed with the client area.
    known_total = -1;
    // A different page size may allow less scrolling, and the header has to follow the new width
    // before the next pass.
    ClampScroll();
    LayoutHeader();
  }
  updating_scroll_bars_ = false;
}

// The whole width of the client: the row's columns are not asked for, which would cost a
// round of header messages for each cell written.
void ListView::InvalidateItem(int item) {
  int top = 0;
  // A row without a band is not on screen, so there is nothing to repaint.
  if (!RowTop(item, &top)) return;
  RECT client;
  GetClientRect(window(), &client);
  const RECT row = {client.left, top, client.right, top + RowHeight()};
  InvalidateRect(window(), &row, TRUE);
}

void ListView::InvalidateFrom(int item) {
  RECT area = ItemsArea();
  RECT row;
  // A change in one group can add or remove a header above the item, so the whole area is
  // repainted.
  if (group_view()) {
    InvalidateRect(window(), &area, TRUE);
    return;
  }
  // If the item does not exist, as after deleting the last row, or lies above the view, the area
  // stays whole. A row below the view leaves nothing to repaint.
  if (RowRect(item, &row) && row.top > area.top) area.top = row.top;
  if (area.top < area.bottom) InvalidateRect(window(), &area, TRUE);
}

int ListView::TopIndex() {
  if (!group_view()) return top_;
  for (const Band& band : Bands()) {
    // The first row whose lower edge is below the scroll position counts, even if only part of it
    // shows. Headers and footers are passed over.
    if (band.kind == Band::Kind::kItem && band.top + band.height > scroll_y_) return band.item;
  }
  return 0;
}

}  // namespace win32::internal
