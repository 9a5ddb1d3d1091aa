// "SysListView32": drawing, with the custom-draw stages of the parent.
#include <algorithm>

#include "../controls/control_drawing.h"
#include "list_view.h"
#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_clip.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/image_list.h"
#include "win32/pen.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Draws the list view's items area top down, handing the parent each custom-draw stage it asks
// for. Paint sets up the DC, then walks visible rows or, in group view, bands; PaintRow settles an
// item's state and PaintCell draws one column of it. One NMLVCUSTOMDRAW is shared by all the
// stages, so what the parent writes into it steers the drawing that follows. A notification can
// run parent code that destroys the control or deletes items, which is why alive() and valid(item)
// are tested again after such calls.
constexpr int kTextMargin = 6;
constexpr int kLabelMargin = 2;
constexpr int kGroupIndent = 10;
constexpr COLORREF kGroupTextColour = RGB(0x1E, 0x39, 0x8A);
constexpr COLORREF kGroupLineColour = RGB(0xC8, 0xD2, 0xE6);
constexpr COLORREF kGridLineColour = RGB(0xE0, 0xE0, 0xE0);

// The edges are half-open: rows 0..20 and 20..40 share an edge but do not intersect, so a cell
// that only touches the update area is not drawn.
bool Intersects(const RECT& a, const RECT& b) {
  RECT both;
  return IntersectRect(&both, &a, &b) != FALSE;
}

UINT AlignFormat(int fmt) {
  switch (fmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
      return DT_RIGHT;
    case LVCFMT_CENTER:
      return DT_CENTER;
    default:
      return DT_LEFT;
  }
}

// The old pen goes back into the DC before DeleteObject, because GDI does not delete a pen that is
// still selected. LineTo leaves out the end point, so a line from x 0 to x 100 covers 0..99.
void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

void ListView::Paint(HDC dc) {
  RECT update;
  // GetClipBox returns 0 on failure; the whole client area is then treated as needing paint.
  if (!GetClipBox(dc, &update)) GetClientRect(window(), &update);
  Paint(dc, update);
}

void ListView::Paint(HDC dc, const RECT& update) {
  RECT client;
  GetClientRect(window(), &client);
  NMLVCUSTOMDRAW draw{};
  draw.nmcd.dwDrawStage = CDDS_PREPAINT;
  draw.nmcd.hdc = dc;
  draw.nmcd.rc = client;
  draw.clrText = text_colour_;
  draw.clrTextBk = text_background_;
  draw.dwItemType = LVCDI_ITEM;
  // This answer decides the rest: CDRF_SKIPDEFAULT drops all the drawing below,
  // CDRF_NOTIFYITEMDRAW makes PaintRow notify for each item, and CDRF_NOTIFYPOSTPAINT asks for the
  // closing call.
  const LRESULT answer = NotifyParent(NM_CUSTOMDRAW, &draw.nmcd.hdr);
  if (!alive()) return;
  if (!(answer & CDRF_SKIPDEFAULT)) {
    const RECT area = ItemsArea();
    const int saved = SaveDC(dc);
    // The clip keeps partly visible rows and horizontally scrolled cells from painting outside the
    // items area.
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    if (Background() != CLR_NONE) FillSolid(dc, area, Background());
    SelectObject(dc, Font());
    const std::vector<ColumnBox> columns = Columns();
    RememberPaintColumns(columns);
    paint_row_height_ = RowHeight();
    // The destructor ends the remembered paint state on each way out of this block, early returns
    // included. It is declared after `columns`, so it runs while that vector still exists.
    const struct Forget {
      ListView* view;
      ~Forget() {
        view->ForgetPaintColumns();
        view->ForgetPaintRowHeight();
      }
    } forget{this};
    if (count() == 0) {
      PaintEmpty(dc);
    } else if (!group_view()) {
      const int row_height = RowHeight();
      const int total = TotalColumnWidth();
      // Starts at the first row the update touches instead of at top_. With top_ 10, rows of 20
      // and an update starting 45 below area.top, first is 10 + 45 / 20 = 12, whose top lies 40
      // below area.top. max() keeps an update that begins above the area from giving a row before
      // top_.
      const int first = top_ + std::max(0, static_cast<int>(update.top - area.top)) / row_height;
      // count() and alive() are read again on each turn, since the parent's handlers may shrink
      // the list or destroy the control during PaintRow.
      for (int item = first; item < count() && alive(); ++item) {
        const int top = area.top + (item - top_) * row_height;
        if (top >= update.bottom || top >= area.bottom) break;
        const RECT row{-scroll_x_, top, total - scroll_x_, top + row_height};
        PaintRow(dc, &draw, answer, item, row, columns, update);
      }
    } else {
      const std::vector<Band> bands = Bands();
      const int total = TotalColumnWidth();
      for (const Band& band : bands) {
        if (!alive()) return;
        const int top = area.top + band.top - scroll_y_;
        // Stopping at the first band below the update relies on Bands() running from top to
        // bottom. Bands wholly above it are skipped one by one, as their heights may differ.
        if (top >= update.bottom) break;
        if (top + band.height <= update.top) continue;
        if (band.kind == Band::Kind::kItem) {
          const RECT row{-scroll_x_, top, total - scroll_x_, top + band.height};
          PaintRow(dc, &draw, answer, band.item, row, columns, update);
        } else {
          PaintGroupBand(dc, band, {area.left, top, area.right, top + band.height});
        }
      }
    }
    if (!alive()) return;
    // The grid goes on after the rows; drawn earlier, the cells' background fills would cover it.
    if (ex_style_ & LVS_EX_GRIDLINES) PaintGridLines(dc, columns);
    RestoreDC(dc, saved);
  }
  // Sent even when CDRF_SKIPDEFAULT suppressed the default drawing, and after RestoreDC, so the
  // parent does not draw under the items-area clip. The item fields still hold values from the
  // last row and are cleared first.
  if (answer & CDRF_NOTIFYPOSTPAINT) {
    draw.nmcd.dwDrawStage = CDDS_POSTPAINT;
    draw.nmcd.rc = client;
    draw.nmcd.dwItemSpec = 0;
    draw.nmcd.uItemState = 0;
    draw.nmcd.lItemlParam = 0;
    draw.iSubItem = 0;
    NotifyParent(NM_CUSTOMDRAW, &draw.nmcd.hdr);
  }
}

// Draws one item: item prepaint, then each column with its own optional sub-item stages, then the
// focus frame and item postpaint. The stages nest, so the parent gets sub-item calls only if it
// asked for them in its answer to the item stage.
void ListView::PaintRow(HDC dc, NMLVCUSTOMDRAW* draw, LRESULT answer, int item, const RECT& row,
                        const std::vector<ColumnBox>& columns, const RECT& update) {
  const UINT state = StateOf(item);
  UINT item_state = 0;
  if (state & LVIS_SELECTED) item_state |= CDIS_SELECTED;
  // An item keeps LVIS_FOCUSED while the control is without the keyboard focus, but CDIS_FOCUS is
  // reported only when both hold.
  if ((state & LVIS_FOCUSED) && has_focus()) item_state |= CDIS_FOCUS;
  if (item == hot_) item_state |= CDIS_HOT;
  if (state & LVIS_DROPHILITED) item_state |= CDIS_DROPHILITED;
  draw->nmcd.dwItemSpec = static_cast<DWORD_PTR>(item);
  draw->nmcd.rc = row;
  draw->nmcd.uItemState = item_state;
  // items_ is not indexed for an owner-data list; the parent gets 0 as the item's param.
  draw->nmcd.lItemlParam = owner_data() ? 0 : items_[item].param;
  draw->iSubItem = 0;
  // Colours are reset once per row, not per cell. A colour the parent sets for one sub-item
  // therefore carries over to the later columns of the same row until it sets another.
  draw->clrText = text_colour_;
  draw->clrTextBk = text_background_;
  LRESULT item_answer = CDRF_DODEFAULT;
  if (answer & CDRF_NOTIFYITEMDRAW) {
    draw->nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    item_answer = NotifyParent(NM_CUSTOMDRAW, &draw->nmcd.hdr);
    if (!alive() || !valid(item)) return;
  }
  if (!(item_answer & CDRF_SKIPDEFAULT)) {
    // The label's parts come in one request, as the owner of the data expects.
    const Shown label = Show(item, 0, LVIF_TEXT | LVIF_IMAGE | LVIF_STATE | LVIF_INDENT);
    if (!alive() || !valid(item)) return;
    for (const ColumnBox& column : columns) {
      const RECT cell{column.left, row.top, column.right(), row.bottom};
      LRESULT sub_answer = CDRF_DODEFAULT;
      if (item_answer & CDRF_NOTIFYSUBITEMDRAW) {
        draw->nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
        draw->nmcd.rc = cell;
        draw->iSubItem = column.index;
        sub_answer = NotifyParent(NM_CUSTOMDRAW, &draw->nmcd.hdr);
        if (!alive() || !valid(item)) return;
      }
      // Decided after the prepaint call, so the parent is notified for zero-width columns and
      // cells outside the update too; only the default drawing is skipped for them.
      const bool shown = column.width > 0 && Intersects(cell, update);
      if (!(sub_answer & CDRF_SKIPDEFAULT) && shown) {
        // A new font announced at the item stage holds for all the cells, one announced at a
        // sub-item stage for that cell only. Otherwise PaintCell selects the list's font again,
        // which undoes a font left by an earlier cell.
        const bool own_font = ((item_answer | sub_answer) & CDRF_NEWFONT) != 0;
        PaintCell(dc, draw, item, column, row, columns, own_font, column.index == 0 ? &label : nullptr);
        if (!alive() || !valid(item)) return;
      }
      if (sub_answer & CDRF_NOTIFYPOSTPAINT) {
        draw->nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT | CDDS_SUBITEM;
        draw->nmcd.rc = cell;
        draw->iSubItem = column.index;
        NotifyParent(NM_CUSTOMDRAW, &draw->nmcd.hdr);
        if (!alive() || !valid(item)) return;
      }
    }
    // The state is read back from the struct, so a parent that clears CDIS_FOCUS in its handler
    // suppresses the frame.
    if ((draw->nmcd.uItemState & CDIS_FOCUS) && has_focus()) {
      RECT focus = (ex_style_ & LVS_EX_FULLROWSELECT) ? row : LabelPart(item, row, columns, LVIR_LABEL);
      // PaintCell leaves its own text colour in the DC; fixed colours keep the frame from
      // depending on the last cell drawn.
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, RGB(255, 255, 255));
      DrawFocusRect(dc, &focus);
    }
  }
  if (item_answer & CDRF_NOTIFYPOSTPAINT) {
    draw->nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
    // The sub-item stages overwrote the rectangle and the column, so both are set back to the
    // whole row.
    draw->nmcd.rc = row;
    draw->iSubItem = 0;
    NotifyParent(NM_CUSTOMDRAW, &draw->nmcd.hdr);
  }
}

// Draws background, images, highlight and text of one cell, in that order. `label` carries the
// data PaintRow already fetched for column 0; for other columns it is null and Show is asked here,
// with the image only when LVS_EX_SUBITEMIMAGES is on.
void ListView::PaintCell(HDC dc, NMLVCUSTOMDRAW* draw, int item, const ColumnBox& column, const RECT& row,
                         const std::vector<ColumnBox>& columns, bool own_font, const Shown* label) {
  const RECT cell{column.left, row.top, column.right(), row.bottom};
  const bool first = column.index == 0;
  Shown shown =
      label ? *label : Show(item, column.index, LVIF_TEXT | ((ex_style_ & LVS_EX_SUBITEMIMAGES) ? LVIF_IMAGE : 0));
  if (!alive() || !valid(item)) return;
  const bool full_row = (ex_style_ & LVS_EX_FULLROWSELECT) != 0;
  // Taken from the struct and not from the item, so a parent can clear CDIS_SELECTED to draw a
  // selected row in its own colours.
  const UINT item_state = draw->nmcd.uItemState;
  const bool show_selection = (list_style() & LVS_SHOWSELALWAYS) || has_focus();
  // Without the focus a selection shows only under LVS_SHOWSELALWAYS, whereas a drop target is
  // highlighted either way.
  const bool highlighted = ((item_state & CDIS_SELECTED) && show_selection) || (item_state & CDIS_DROPHILITED);
  const bool highlight_here = highlighted && (full_row || first);

  COLORREF text = draw->clrText == CLR_DEFAULT || draw->clrText == CLR_NONE ? TextColour() : draw->clrText;
  COLORREF back = draw->clrTextBk;
  // CLR_DEFAULT falls back to the list's text background and, if that is default too, to the list
  // background. CLR_NONE stays as it is and means no fill, so what lies beneath shows through.
  if (back == CLR_DEFAULT) back = text_background_ == CLR_DEFAULT ? Background() : text_background_;

  RECT text_area = cell;
  if (first) {
    const RECT icon = LabelPart(item, row, columns, LVIR_ICON);
    const RECT label_rect = LabelPart(item, row, columns, LVIR_LABEL);
    if (back != CLR_NONE) FillSolid(dc, cell, back);
    // The state image is a one-based number in bits 12 to 15, with 0 for none: state 0x2000 gives
    // 2, which is drawn as image 1 of the list.
    const UINT state_image = (shown.state & LVIS_STATEIMAGEMASK) >> 12;
    int cx = 0;
    int cy = 0;
    if (state_image > 0 && images_[LVSIL_STATE] && ImageList_GetIconSize(images_[LVSIL_STATE], &cx, &cy)) {
      // Placed directly left of the icon. Images are centred on the row: for a cell from 40 to 60
      // and a 16 pixel image, (40 + 60 - 16) / 2 = 42.
      ImageList_Draw(images_[LVSIL_STATE], static_cast<int>(state_image) - 1, dc, icon.left - cx,
                     (cell.top + cell.bottom - cy) / 2, ILD_TRANSPARENT);
    }
    if (shown.image >= 0 && images_[LVSIL_SMALL] && ImageList_GetIconSize(images_[LVSIL_SMALL], &cx, &cy)) {
      // The icon is tinted only when the highlight is limited to the label; in full-row mode the
      // bar alone marks the selection.
      ImageList_Draw(images_[LVSIL_SMALL], shown.image, dc, icon.left, (cell.top + cell.bottom - cy) / 2,
                     ILD_TRANSPARENT | (highlight_here && !full_row ? ILD_SELECTED : 0));
    }
    text_area = label_rect;
    if (highlight_here) {
      // The images are already drawn, so the full-row bar starts at the label and does not paint
      // over them.
      const RECT fill = full_row ? RECT{label_rect.left, cell.top, cell.right, cell.bottom} : label_rect;
      FillSolid(dc, fill, SelectionColour(has_focus()));
    }
    InflateRect(&text_area, -kLabelMargin, 0);
  } else {
    if (highlight_here) {
      FillSolid(dc, cell, SelectionColour(has_focus()));
    } else if (back != CLR_NONE) {
      FillSolid(dc, cell, back);
    }
    int cx = 0;
    int cy = 0;
    if ((ex_style_ & LVS_EX_SUBITEMIMAGES) && shown.image >= 0 && images_[LVSIL_SMALL] &&
        ImageList_GetIconSize(images_[LVSIL_SMALL], &cx, &cy)) {
      ImageList_Draw(images_[LVSIL_SMALL], shown.image, dc, cell.left + kLabelMargin, (cell.top + cell.bottom - cy) / 2,
                     ILD_TRANSPARENT);
      // With cell.left 100 and a 16 pixel image, the image takes 102..118, this moves the text to
      // 118, and the margin below to 124.
      text_area.left += cx + kLabelMargin;
    }
    InflateRect(&text_area, -kTextMargin, 0);
  }
  if (highlight_here) {
    // A highlighted cell ignores the parent's clrText, since that colour may not be readable on
    // the selection bar.
    text = SelectionTextColour(has_focus());
  }
  // In a narrow column the margins can use up the whole width, and there is then no room for text.
  if (shown.text.empty() || text_area.right <= text_area.left) return;
  if (!own_font) SelectObject(dc, Font());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  // Column 0 is left-aligned whatever its fmt says.
  const int fmt = first ? LVCFMT_LEFT : column.fmt;
  DrawTextW(dc, shown.text.data(), static_cast<int>(shown.text.size()), &text_area,
            AlignFormat(fmt) | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// For a header 28 high with its right edge at 300, size is min(16, 24) = 16, giving x 278..294 and
// y 6..22 from the top. Lower headers shrink the box to keep 2 pixels above and below.
RECT ListView::GroupCollapseBox(const RECT& header) const {
  const int size = std::min(16, static_cast<int>(header.bottom - header.top) - 4);
  const int top = (header.top + header.bottom - size) / 2;
  return {header.right - size - 6, top, header.right - 6, top + size};
}

// The width is measured with the font selected in `dc`, so the caller selects Font() first, as
// PaintGroupBand does. With header.right 300, a collapse box at 278 and an 80 pixel text, the
// right limit is 272 and the box 186..266.
RECT ListView::GroupTaskBox(HDC dc, int group, const RECT& header) const {
  const std::u16string& task = groups_[group].task;
  // No task gives a box without area at the right edge; its left still serves the caller as the
  // limit for the title.
  if (task.empty()) return {header.right, header.top, header.right, header.top};
  SIZE extent{};
  GetTextExtentPoint32W(dc, task.data(), static_cast<int>(task.size()), &extent);
  RECT right_edge = header;
  if (groups_[group].state & LVGS_COLLAPSIBLE) right_edge.right = GroupCollapseBox(header).left - 6;
  return {right_edge.right - extent.cx - 6, header.top, right_edge.right - 6, header.bottom};
}

void ListView::PaintGroupBand(HDC dc, const Band& band, const RECT& rect) {
  const Group& group = groups_[band.group];
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, Font());
  if (band.kind == Band::Kind::kFooter) {
    RECT text{rect.left + kGroupIndent, rect.top, rect.right - kGroupIndent, rect.bottom};
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, group.footer.data(), static_cast<int>(group.footer.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                  ((group.align & LVGA_FOOTER_CENTER)  ? DT_CENTER
                   : (group.align & LVGA_FOOTER_RIGHT) ? DT_RIGHT
                                                       : DT_LEFT));
    return;
  }
  RECT limit = rect;
  const RECT task = GroupTaskBox(dc, band.group, rect);
  limit.right = task.left - 6;
  std::u16string title = group.header;
  if (!group.subtitle.empty()) title += u"  " + group.subtitle;
  SIZE extent{};
  GetTextExtentPoint32W(dc, title.data(), static_cast<int>(title.size()), &extent);
  RECT text{limit.left + kGroupIndent, rect.top, limit.right, rect.bottom};
  UINT align = DT_LEFT;
  // If both header bits are set, right alignment wins, while for footers above centring wins.
  if (group.align & LVGA_HEADER_CENTER) align = DT_CENTER;
  if (group.align & LVGA_HEADER_RIGHT) align = DT_RIGHT;
  SetTextColor(dc, kGroupTextColour);
  DrawTextW(dc, title.data(), static_cast<int>(title.size()), &text,
            align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  // A rule from the title to the right edge, as the grouped view separates its groups.
  const int middle = (rect.top + rect.bottom) / 2;
  // Capped at the limit, so a title that fills or overflows its room leaves no rule. The sum gives
  // the title's end only for left-aligned text, hence the DT_LEFT test.
  const int line_start = std::min(static_cast<int>(text.left + extent.cx + 6), static_cast<int>(limit.right));
  if (align == DT_LEFT && line_start < limit.right) {
    Line(dc, line_start, middle, limit.right, middle, kGroupLineColour);
  }
  if (!group.task.empty()) {
    RECT link = task;
    SetTextColor(dc, GetSysColor(COLOR_HOTLIGHT));
    DrawTextW(dc, group.task.data(), static_cast<int>(group.task.size()), &link,
              DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  if (group.state & LVGS_COLLAPSIBLE) {
    const RECT box = GroupCollapseBox(rect);
    FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
    DrawArrow(dc, box, (group.state & LVGS_COLLAPSED) ? ArrowDirection::kDown : ArrowDirection::kUp, kGroupTextColour);
  }
}

// Draws each line on the last pixel of its row or column, inside the cell it closes. In the
// ungrouped list the lines go on below the last item to the bottom of the area.
void ListView::PaintGridLines(HDC dc, const std::vector<ColumnBox>& columns) {
  const RECT area = ItemsArea();
  const int row_height = RowHeight();
  int right = area.right;
  if (!columns.empty()) right = std::min(static_cast<int>(area.right), columns.back().right());
  auto verticals = [&](int top, int bottom) {
    for (const ColumnBox& column : columns) {
      // A zero-width column would draw over its neighbour's edge, so it gets no line.
      if (column.width > 0) Line(dc, column.right() - 1, top, column.right() - 1, bottom, kGridLineColour);
    }
  };
  if (!group_view()) {
    // Needs no scroll offset, because the ungrouped list scrolls by whole rows. With area.top 24
    // and rows of 20 the lines fall on 43, 63, 83.
    for (int y = area.top + row_height - 1; y < area.bottom; y += row_height) {
      Line(dc, area.left, y, area.right, y, kGridLineColour);
    }
    verticals(area.top, area.bottom);
    return;
  }
  // In group view the lines belong to the rows, not to the group headers between them.
  for (const Band& band : Bands()) {
    if (band.kind != Band::Kind::kItem) continue;
    const int top = area.top + band.top - scroll_y_;
    if (top + band.height <= area.top || top >= area.bottom) continue;
    Line(dc, area.left, top + band.height - 1, right, top + band.height - 1, kGridLineColour);
    verticals(top, top + band.height);
  }
}

// Asks the parent for the text to show in an empty list; a zero answer or an empty string leaves
// the background alone.
void ListView::PaintEmpty(HDC dc) {
  NMLVEMPTYMARKUP markup{};
  if (!NotifyParent(LVN_GETEMPTYMARKUP, &markup.hdr) || !alive()) return;
  // The parent filled this fixed-size buffer; the forced terminator bounds the string constructor
  // below, which reads up to the first null.
  markup.szMarkup[L_MAX_URL_LENGTH - 1] = u'\0';
  std::u16string text(markup.szMarkup);
  if (text.empty()) return;
  RECT area = ItemsArea();
  area.top += 8;
  InflateRect(&area, -4, 0);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area,
            DT_WORDBREAK | DT_NOPREFIX | ((markup.dwFlags & EMF_CENTERED) ? DT_CENTER : DT_LEFT));
}

}  // namespace win32::internal
