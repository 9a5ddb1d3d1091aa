// "SysListView32": columns, kept in the header child and worked through its messages.
#include <algorithm>
#include <numeric>

#include "../common_controls/control_helpers.h"
#include "../controls/control_drawing.h"
#include "list_view.h"
#include "win32/gdi_object.h"
#include "win32/image_list.h"
#include "win32/in_place_editor.h"
#include "win32/message_queue.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Room around a cell's text, as the list draws it.
constexpr int kCellPadding = 12;
constexpr int kHeaderPadding = 12;

int HeaderFormat(int fmt) {
  int header = (fmt & LVCFMT_JUSTIFYMASK) | HDF_STRING;
  if (fmt & LVCFMT_IMAGE) header |= HDF_IMAGE;
  if (fmt & LVCFMT_BITMAP_ON_RIGHT) header |= HDF_BITMAP_ON_RIGHT;
  return header;
}

int ImageWidth(HIMAGELIST images) { return ImageSize(images).cx; }

// The header's share of a column's description; LVCF_FMT sets the header format of `fmt`.
HDITEMW HeaderFieldsOf(const LVCOLUMNW& info) {
  HDITEMW item{};
  if (info.mask & LVCF_WIDTH) {
    item.mask |= HDI_WIDTH;
    item.cxy = std::max(0, info.cx);
  }
  if (info.mask & LVCF_TEXT) {
    item.mask |= HDI_TEXT;
    item.pszText = info.pszText;
  }
  if (info.mask & LVCF_IMAGE) {
    item.mask |= HDI_IMAGE;
    item.iImage = info.iImage;
  }
  if (info.mask & LVCF_ORDER) {
    item.mask |= HDI_ORDER;
    item.iOrder = info.iOrder;
  }
  return item;
}

}  // namespace

int ListView::column_count() const {
  return header_ ? static_cast<int>(SendMessageW(header_, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

ListView::Column ListView::ColumnInfo(int index) const {
  if (index >= 0 && static_cast<size_t>(index) < columns_.size()) return columns_[index];
  Column column;
  column.sub_item = index;
  return column;
}

std::vector<ListView::ColumnBox> ListView::Columns() const {
  if (paint_columns_) return *paint_columns_;
  std::vector<ColumnBox> boxes;
  const int n = column_count();
  if (n <= 0) return boxes;
  std::vector<int> order(static_cast<size_t>(n));
  if (!SendMessageW(header_, HDM_GETORDERARRAY, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(order.data()))) {
    std::iota(order.begin(), order.end(), 0);
  }
  boxes.reserve(static_cast<size_t>(n));
  int x = -scroll_x_;
  for (int index : order) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    SendMessageW(header_, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    boxes.push_back({index, x, item.cxy, ColumnInfo(index).fmt});
    x += item.cxy;
  }
  return boxes;
}

void ListView::RememberPaintColumns(const std::vector<ColumnBox>& columns) {
  paint_columns_ = columns;
  paint_total_width_ = 0;
  for (const ColumnBox& box : columns) paint_total_width_ += box.width;
}

const std::vector<ListView::ColumnBox>& ListView::ColumnsFor(std::vector<ColumnBox>* read) const {
  if (paint_columns_) return *paint_columns_;
  *read = Columns();
  return *read;
}

// The sum does not depend on the order: the header is not asked for it.
int ListView::TotalColumnWidth() const {
  if (paint_columns_) return paint_total_width_;
  const int n = column_count();
  int total = 0;
  for (int index = 0; index < n; ++index) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    SendMessageW(header_, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    total += item.cxy;
  }
  return total;
}

LRESULT ListView::InsertColumn(int index, const LVCOLUMNW* info) {
  if (!info || !header_ || index < 0) return -1;
  index = std::min(index, column_count());
  HDITEMW item = HeaderFieldsOf(*info);
  item.mask |= HDI_FORMAT;
  item.fmt = HeaderFormat((info->mask & LVCF_FMT) ? info->fmt : LVCFMT_LEFT);
  const auto at = static_cast<int>(
      SendMessageW(header_, HDM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
  if (at < 0) return -1;
  Column column;
  column.fmt = (info->mask & LVCF_FMT) ? info->fmt : LVCFMT_LEFT;
  column.sub_item = (info->mask & LVCF_SUBITEM) ? info->iSubItem : at;
  if (info->mask & LVCF_MINWIDTH) column.min_width = info->cxMin;
  if (info->mask & LVCF_IMAGE) column.image = info->iImage;
  if (columns_.size() < static_cast<size_t>(at)) columns_.resize(static_cast<size_t>(at));
  columns_.insert(columns_.begin() + at, column);
  // The cells of the later columns move along with them; the label stays the label.
  if (at >= 1) {
    for (Item& entry : items_) {
      if (entry.cells.size() >= static_cast<size_t>(at)) {
        entry.cells.insert(entry.cells.begin() + (at - 1), Cell{});
      }
    }
  }
  Relayout();
  Redraw();
  return at;
}

LRESULT ListView::DeleteColumn(int index) {
  if (!header_ || index < 0 || index >= column_count()) return FALSE;
  if (!SendMessageW(header_, HDM_DELETEITEM, static_cast<WPARAM>(index), 0)) return FALSE;
  if (static_cast<size_t>(index) < columns_.size()) columns_.erase(columns_.begin() + index);
  if (index >= 1) {
    for (Item& entry : items_) {
      if (entry.cells.size() >= static_cast<size_t>(index)) {
        entry.cells.erase(entry.cells.begin() + (index - 1));
      }
    }
  }
  Relayout();
  Redraw();
  return TRUE;
}

LRESULT ListView::GetColumn(int index, LVCOLUMNW* info) const {
  if (!info || index < 0 || index >= column_count()) return FALSE;
  HDITEMW item{};
  if (info->mask & LVCF_WIDTH) item.mask |= HDI_WIDTH;
  if (info->mask & LVCF_TEXT) {
    item.mask |= HDI_TEXT;
    item.pszText = info->pszText;
    item.cchTextMax = info->cchTextMax;
  }
  if (info->mask & LVCF_IMAGE) item.mask |= HDI_IMAGE;
  if (info->mask & LVCF_ORDER) item.mask |= HDI_ORDER;
  if (!SendMessageW(header_, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item))) {
    return FALSE;
  }
  const Column column = ColumnInfo(index);
  if (info->mask & LVCF_FMT) info->fmt = column.fmt;
  if (info->mask & LVCF_WIDTH) info->cx = item.cxy;
  if (info->mask & LVCF_SUBITEM) info->iSubItem = column.sub_item;
  if (info->mask & LVCF_IMAGE) info->iImage = item.iImage;
  if (info->mask & LVCF_ORDER) info->iOrder = item.iOrder;
  if (info->mask & LVCF_MINWIDTH) info->cxMin = column.min_width;
  return TRUE;
}

LRESULT ListView::SetColumn(int index, const LVCOLUMNW* info) {
  if (!info || index < 0 || index >= column_count()) return FALSE;
  if (columns_.size() <= static_cast<size_t>(index)) {
    const size_t old = columns_.size();
    columns_.resize(static_cast<size_t>(index) + 1);
    for (size_t i = old; i < columns_.size(); ++i) columns_[i].sub_item = static_cast<int>(i);
  }
  Column& column = columns_[index];
  HDITEMW item = HeaderFieldsOf(*info);
  if (info->mask & LVCF_FMT) {
    HDITEMW current{};
    current.mask = HDI_FORMAT;
    SendMessageW(header_, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&current));
    column.fmt = info->fmt;
    item.mask |= HDI_FORMAT;
    item.fmt = (current.fmt & ~(HDF_JUSTIFYMASK | HDF_IMAGE | HDF_BITMAP_ON_RIGHT)) | HeaderFormat(info->fmt);
  }
  if (info->mask & LVCF_IMAGE) column.image = info->iImage;
  if (info->mask & LVCF_SUBITEM) column.sub_item = info->iSubItem;
  if (info->mask & LVCF_MINWIDTH) column.min_width = info->cxMin;
  const unsigned relayouts = relayouts_;
  const bool changed =
      item.mask && SendMessageW(header_, HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  // A change the header made ends in its HDN_ITEMCHANGED, which has laid the list out and
  // invalidated it; when that layout came to rest, nothing has moved since and a second one
  // would find everything where it is. In group view it would build the bands again and ask
  // for callback groups again: there it stays.
  const bool laid_out = changed && alive() && !group_view() && relayouts_ != relayouts &&
                        header_change_relayout_ == relayouts_ && last_relayout_settled_;
  if (!laid_out) {
    Relayout();
    Redraw();
  }
  return TRUE;
}

int ListView::ColumnWidth(int index) const {
  if (index < 0 || index >= column_count()) return 0;
  HDITEMW item{};
  item.mask = HDI_WIDTH;
  SendMessageW(header_, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return item.cxy;
}

LRESULT ListView::SetColumnWidth(int index, int width) {
  if (index < 0 || index >= column_count()) return FALSE;
  if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
    width = AutoWidth(index, width == LVSCW_AUTOSIZE_USEHEADER);
    if (!alive()) return FALSE;
  }
  width = std::max(0, width);
  const int min_width = ColumnInfo(index).min_width;
  if (width > 0 && width < min_width) width = min_width;
  HDITEMW item{};
  item.mask = HDI_WIDTH;
  item.cxy = width;
  SendMessageW(header_, HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return TRUE;
}

int ListView::AutoWidth(int index, bool use_header) {
  // An owner-data list measures what is in view: its other rows are the parent's.
  int first = 0;
  int last = count();
  if (owner_data()) {
    first = TopIndex();
    last = std::min(count(), first + RowsPerPage() + 1);
  }
  const HFONT font = Font();
  int width = 0;
  for (int item = first; item < last && alive(); ++item) {
    const Shown shown = Show(item, index, LVIF_TEXT | LVIF_IMAGE | LVIF_INDENT);
    int cell = MeasureText(font, shown.text).cx + kCellPadding;
    if (index == 0) {
      cell += ImageWidth(images_[LVSIL_STATE]) + ImageWidth(images_[LVSIL_SMALL]) +
              shown.indent * ImageWidth(images_[LVSIL_SMALL]);
    } else if ((ex_style_ & LVS_EX_SUBITEMIMAGES) && shown.image >= 0) {
      cell += ImageWidth(images_[LVSIL_SMALL]) + 2;
    }
    width = std::max(width, cell);
  }
  if (!use_header) return width;
  WCHAR text[kListViewTextMax] = {};
  HDITEMW item{};
  item.mask = HDI_TEXT | HDI_FORMAT | HDI_BITMAP | HDI_IMAGE;
  item.pszText = text;
  item.cchTextMax = kListViewTextMax;
  SendMessageW(header_, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  const auto header_font = reinterpret_cast<HFONT>(SendMessageW(header_, WM_GETFONT, 0, 0));
  int heading = MeasureText(header_font ? header_font : font, text).cx + kHeaderPadding;
  if ((item.fmt & HDF_IMAGE) && item.iImage >= 0) {
    heading += ImageWidth(reinterpret_cast<HIMAGELIST>(SendMessageW(header_, HDM_GETIMAGELIST, HDSIL_NORMAL, 0))) + 6;
  }
  if ((item.fmt & HDF_BITMAP) && item.hbm) {
    BITMAP bitmap{};
    if (GetObjectW(item.hbm, sizeof(bitmap), &bitmap)) heading += bitmap.bmWidth + 6;
  }
  width = std::max(width, heading);
  // The last column also takes what the others leave of the client width.
  const std::vector<ColumnBox> boxes = Columns();
  if (!boxes.empty() && boxes.back().index == index) {
    RECT client;
    GetClientRect(window(), &client);
    int others = 0;
    for (const ColumnBox& box : boxes) {
      if (box.index != index) others += box.width;
    }
    width = std::max(width, static_cast<int>(client.right) - others);
  }
  return width;
}

LRESULT ListView::OnHeaderNotify(NMHDR* header, LPARAM lparam) {
  auto forward = [&]() -> LRESULT {
    HWND to = parent();
    return to ? SendMessageW(to, WM_NOTIFY, header->idFrom, lparam) : 0;
  };
  auto* notice = reinterpret_cast<NMHEADERW*>(header);
  switch (header->code) {
    case HDN_ITEMCLICKW: {
      forward();
      if (!alive()) return 0;
      NMLISTVIEW click{};
      click.iItem = -1;
      click.iSubItem = notice->iItem;
      NotifyParent(LVN_COLUMNCLICK, &click.hdr);
      return 0;
    }
    case HDN_DIVIDERDBLCLICKW: {
      const LRESULT answer = forward();
      if (!answer && alive()) {
        SendMessageW(window(), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(notice->iItem),
                     MAKELPARAM(static_cast<WORD>(LVSCW_AUTOSIZE), 0));
      }
      return answer;
    }
    case HDN_BEGINDRAG:
      if (!(ex_style_ & LVS_EX_HEADERDRAGDROP)) return TRUE;
      return forward();
    case HDN_BEGINTRACKW:
      if (edit_) EndInPlaceEditor(edit_, true);
      return forward();
    case HDN_ITEMCHANGEDW: {
      ForgetPaintColumns();
      const LRESULT answer = forward();
      if (!alive()) return answer;
      Relayout();
      header_change_relayout_ = relayouts_;
      Redraw();
      return answer;
    }
    default:
      return forward();
  }
}

}  // namespace win32::internal
