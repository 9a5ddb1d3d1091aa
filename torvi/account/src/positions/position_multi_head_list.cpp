/*
 * Draws a list header of three stacked rows (group captions, column headings and a line of totals)
 * and supplies the list control that carries it. The list passes its groups and columns on to the
 * header, which notes the first and last column of each group for the painting. Totals arrive as
 * plain numbers and become text when the totals row is painted or when a caller measures a column.
 * A group has to exist before a column can join it, and columns are expected to join from left to
 * right.
 */
#include "account/positions/position_multi_head_list.h"

#include <algorithm>
#include <cfloat>

#include "mfc/visual_manager.h"
#include "ui/grid/grid_column_trait.h"
#include "ui/grid/grid_header_ctrl_trait.h"
#include "ui/grid/grid_sorter.h"
#include "ui/widgets/format_double_string.h"
#include "win32/cursor.h"

namespace {

constexpr int kCaptionInset = 5;
// These column numbers have to agree with those of the summary view, because the view passes its
// own numbers to TotalsText when it measures widths. Column 15, today's floating figure, is
// reached as kFloatingColumn + 1.
constexpr int kFloatingColumn = 14;
constexpr int kSettledColumn = 16;
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr UINT kRightAligned = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

}  // namespace

// --- CPositionParentHeadCtrl ------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPositionParentHeadCtrl, CParentHeadCtrl)
  ON_WM_PAINT()
  ON_MESSAGE(HDM_LAYOUT, &CPositionParentHeadCtrl::OnLayout)
END_MESSAGE_MAP()

CPositionParentHeadCtrl::CPositionParentHeadCtrl() = default;

CPositionParentHeadCtrl::~CPositionParentHeadCtrl() = default;

int CPositionParentHeadCtrl::AddGroup(int id, LPCWSTR caption) {
  // An id that is already there keeps its first caption and columns; SetGroupText is the way to
  // change the caption later.
  if (Parents().count(id) != 0) return 0;
  Parents()[id].caption = caption != nullptr ? caption : u"";
  return 1;
}

// Widens the group's span to take in the column. Adding 7, 8 and 9 leaves first at 7 and last at
// 9. Since last is simply overwritten, adding a lower number afterwards would shrink the span.
int CPositionParentHeadCtrl::AddColumnToGroup(int id, int column) {
  const auto found = Parents().find(id);
  if (found == Parents().end()) return 0;
  if (found->second.first < 0) found->second.first = column;
  found->second.last = column;
  return 1;
}

int CPositionParentHeadCtrl::SetGroupText(int id, const CString& caption) {
  const auto found = Parents().find(id);
  if (found == Parents().end()) return 0;
  found->second.caption = caption;
  return 1;
}

int CPositionParentHeadCtrl::GetGroupCount() const {
  // Parents() is not const, hence the cast; the map is merely counted here.
  return static_cast<int>(const_cast<CPositionParentHeadCtrl*>(this)->Parents().size());
}

void CPositionParentHeadCtrl::SetTotals(double floating, double floating_today, double settled) {
  m_dFloating = floating;
  m_dFloatingToday = floating_today;
  m_dSettled = settled;
}

// Gives the text of one totals cell, both for DrawTotals and for the view's width fitting, so the
// measured text and the drawn text cannot differ. An empty result means the column has no total.
CString CPositionParentHeadCtrl::TotalsText(int column) const {
  double value = 0;
  switch (column) {
    case kCurrencyColumn:
      return CString(u"HKD");
    case kOptionValueColumn:
      value = m_dOptionValue;
      break;
    case kFloatingColumn:
      value = m_dFloating;
      break;
    case kFloatingColumn + 1:
      value = m_dFloatingToday;
      break;
    case kSettledColumn:
      value = m_dSettled;
      break;
    default:
      return CString();
  }
  // DBL_MAX marks a figure that is not available, and the cell stays blank instead of showing a
  // huge number.
  if (value == DBL_MAX) return CString();
  return CString(FormatDoubleString(value, 2, true, true));
}

LRESULT CPositionParentHeadCtrl::OnLayout(WPARAM, LPARAM lParam) {
  // The control's own layout has to run first, because it fills in the two structures that are
  // then changed. Setting cy makes the header tall enough for three rows, and setting the
  // rectangle's top moves the list's rows down below it.
  const LRESULT result = Default();
  auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
  layout->pwpos->cy = kHeight;
  layout->prc->top = kHeight;
  return result;
}

void CPositionParentHeadCtrl::OnPaint() {
  CPaintDC paint(this);
  CRect clip;
  const int kind = paint.GetClipBox(&clip);
  if (kind == ERROR || kind == NULLREGION || clip.IsRectEmpty()) return;
  CMemDC memory(&paint);
  CDC& dc = memory.GetDC();
  dc.IntersectClipRect(&clip);
  CRect client;
  GetClientRect(&client);
  // The group row takes what the division leaves over. With a height of 62, row is 20, the groups
  // get 62 - 40 = 22 pixels, and the headings and totals get 20 each, so no strip stays unpainted.
  const int row = client.Height() / 3;
  const CRect groups(client.left, client.top, client.right, client.bottom - 2 * row);
  const CRect headings(client.left, groups.bottom, client.right, groups.bottom + row);
  CMFCVisualManager* look = CMFCVisualManager::GetInstance();
  look->OnFillHeaderCtrlBackground(this, &dc, groups);
  look->OnFillHeaderCtrlBackground(this, &dc, headings);

  // Created at the first paint, when a device context is at hand to turn 10 points into pixels,
  // and kept for later paints. At 96 dpi the height is -13.
  if (!m_pGroupFont) {
    m_pGroupFont = std::make_unique<CFont>();
    m_pGroupFont->CreateFont(-MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, 956, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, 0, 0, 0, 0, u"Arial");
  }
  // The first SelectObject returns the font that was in the context on entry, which is the one to
  // put back at the end. Selecting the group font first would save the wrong one.
  CFont* previous_font = dc.SelectObject(GetFont());
  dc.SelectObject(m_pGroupFont.get());
  const int previous_mode = dc.SetBkMode(TRANSPARENT);
  const COLORREF previous_colour = dc.SetTextColor(afxGlobalData.clrBtnText);

  // The group row: each group over its columns, a cut group to the last column.
  int groups_right = client.left;
  bool any_group = false;
  for (auto& [id, group] : Parents()) {
    CRect cell = ParentRect(id);
    // A group without visible width is skipped, and it does not count for any_group either.
    if (cell.Width() < 1) continue;
    cell.top = groups.top;
    cell.bottom = groups.bottom;
    any_group = true;
    if (CRect shown; shown.IntersectRect(&cell, &clip)) {
      const int saved = dc.SaveDC();
      dc.IntersectClipRect(&cell);
      CRect border = cell;
      look->OnDrawHeaderCtrlBorder(this, &dc, border, FALSE, FALSE);
      if (id >= 0) {
        CRect caption = cell;
        caption.DeflateRect(kCaptionInset, 0);
        dc.DrawText(group.caption, &caption, kCentred);
      }
      dc.RestoreDC(saved);
    }
    // Updated even for a group outside the clip, since the empty stretch drawn after the loop
    // starts at the right edge of the last group, painted or not.
    groups_right = std::max(groups_right, static_cast<int>(cell.right));
  }
  dc.SelectObject(GetFont());
  CRect rest(any_group ? groups_right : client.left, groups.top, client.right + 1, groups.bottom);
  look->OnDrawHeaderCtrlBorder(this, &dc, rest, FALSE, FALSE);

  // The column row, by the columns' header traits.
  CPoint mouse;
  GetCursorPos(&mouse);
  ScreenToClient(&mouse);
  HDHITTESTINFO hit{};
  hit.pt = mouse;
  const int under_mouse = HitTest(&hit);
  const int items = GetItemCount();
  int items_right = client.left;
  for (int column = 0; column < items; ++column) {
    CRect item;
    GetItemRect(column, &item);
    item.top = headings.top;
    item.bottom = headings.bottom;
    if (CRect shown; shown.IntersectRect(&item, &clip)) {
      // SaveDC and RestoreDC undo the cell's clip before the next column, together with whatever
      // font or colour the trait selected.
      const int saved = dc.SaveDC();
      dc.IntersectClipRect(&item);
      if (CGridHeaderCtrlTrait* trait = GetHearderCtrlTrait(column)) {
        // A heading looks pressed while the button is down and the mouse is still over that same
        // column; dragging off it ends the pressed look.
        trait->OnDrawItem(*this, &dc, column, item, m_bIsMousePressed && under_mouse == column,
                          m_nHighlightedItem == column);
      }
      dc.RestoreDC(saved);
    }
    items_right = std::max(items_right, static_cast<int>(item.right));
  }
  CRect tail(items > 0 ? items_right : client.left, headings.top, client.right + 1, headings.bottom);
  look->OnDrawHeaderCtrlBorder(this, &dc, tail, FALSE, FALSE);

  // The totals in the header's font, the one the view widens their columns by.
  DrawTotals(dc, client, clip, client.bottom - row);
  dc.SelectObject(previous_font);
  dc.SetTextColor(previous_colour);
  dc.SetBkMode(previous_mode);
}

void CPositionParentHeadCtrl::DrawTotals(CDC& dc, const CRect& client, const CRect& clip, int row_top) {
  const int items = GetItemCount();
  for (int column = 0; column < items; ++column) {
    CRect cell;
    GetItemRect(column, &cell);
    cell.left += 1;
    cell.top = row_top;
    cell.bottom = client.bottom;
    if (CRect shown; !shown.IntersectRect(&cell, &clip)) continue;
    // Filled before the text is asked for, so that columns without a total still get the totals
    // background.
    dc.FillSolidRect(&cell, kTotalsFill);
    const CString text = TotalsText(column);
    if (text.IsEmpty()) continue;
    CRect place = cell;
    place.right -= kCaptionInset;
    dc.DrawText(text, &place, kRightAligned);
  }
  // Right of the last column that shows, the list's own background.
  int edge = -1;
  int edge_bottom = client.bottom;
  // Searches back from the highest column for one with a visible rectangle, passing over hidden
  // ones. Column 0 is left out; if nothing else shows, edge stays -1 and the background fill is
  // skipped.
  for (int column = items - 1; column >= 1; --column) {
    CRect item;
    GetItemRect(column, &item);
    if (item.IsRectEmpty()) continue;
    edge = item.right;
    edge_bottom = item.bottom;
    break;
  }
  CWnd* list = GetParent();
  if (edge >= 0 && list != nullptr) {
    const COLORREF background = static_cast<COLORREF>(list->SendMessage(LVM_GETBKCOLOR, 0, 0));
    dc.FillSolidRect(CRect(edge + 1, row_top, client.right, edge_bottom), background);
  }
  // Drawn last, because the fills above reach down to the bottom edge and would cover this one
  // pixel line.
  dc.FillSolidRect(CRect(0, client.bottom - 1, edge >= 0 ? edge + 1 : 1, client.bottom), kBottomLine);
}

// --- CPositionMultiHeadList -------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPositionMultiHeadList, CMultipurposeGridListCtrl)

BEGIN_MESSAGE_MAP(CPositionMultiHeadList, CMultipurposeGridListCtrl)
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CPositionMultiHeadList::CPositionMultiHeadList() = default;

CPositionMultiHeadList::~CPositionMultiHeadList() = default;

// Returns the number of groups, not success: a repeated id leaves the count as it was.
int CPositionMultiHeadList::AddGroup(int id, LPCWSTR caption) {
  m_Header.AddGroup(id, caption);
  return m_Header.GetGroupCount();
}

// Takes over the trait, header trait and sorter. If the group is unknown they are deleted here and
// -1 is returned, so the caller must not use or free them after the call.
int CPositionMultiHeadList::InsertGroupColumn(int group, LPCWSTR heading, int format, int width,
                                              CGridColumnTrait* trait, CGridHeaderCtrlTrait* header_trait,
                                              CGridSorter* sorter) {
  const int number = ++m_nColumns;
  if (m_Header.AddColumnToGroup(group, number) == 0) {
    delete trait;
    delete header_trait;
    delete sorter;
    return -1;
  }
  return InsertColumnTrait(number, heading, format, width, number - 1, trait, header_trait, sorter);
}

int CPositionMultiHeadList::SetGroupText(int id, const CString& caption) { return m_Header.SetGroupText(id, caption); }

int CPositionMultiHeadList::OnCreate(LPCREATESTRUCT create) {
  EnableHeaderFilter();
  if (CMultipurposeGridListCtrl::OnCreate(create) == -1) return -1;
  // Dragging headings is switched off because groups and totals are tied to column numbers. A
  // moved column would leave its group's span, and the search for the right edge in DrawTotals
  // takes the highest number to be the rightmost.
  SetExtendedStyle(GetExtendedStyle() & ~LVS_EX_HEADERDRAGDROP);
  return 0;
}

void CPositionMultiHeadList::PreSubclassWindow() {
  EnableHeaderFilter();
  CMultipurposeGridListCtrl::PreSubclassWindow();
  SetExtendedStyle(GetExtendedStyle() & ~LVS_EX_HEADERDRAGDROP);
}

void CPositionMultiHeadList::OnSetFocus(CWnd*) {
  // Default() lets the control handle the focus message itself; the repaint afterwards covers the
  // whole list.
  Default();
  Invalidate();
}
