/*
 * Implements a header control that paints itself and shows sort arrows on one or several columns.
 * The sort methods keep a map from column index to 1 for ascending or -1 for descending and ask
 * for a redraw; they do not sort any rows. OnPaint composes the header in an off-screen bitmap,
 * calling OnDrawItem for each column in display order, and then copies it to the window. The mouse
 * handlers maintain the highlighted item and the pressed flag, which OnPaint turns into the look
 * of a column.
 */
#include "mfc/mfc_header_ctrl.h"

#include <algorithm>
#include <vector>

#include "mfc/dc.h"
#include "mfc/visual_manager.h"
#include "win32/header_control.h"
#include "win32/input.h"

IMPLEMENT_DYNAMIC(CMFCHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CMFCHeaderCtrl, CHeaderCtrl)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
  ON_WM_CANCELMODE()
END_MESSAGE_MAP()

CMFCHeaderCtrl::CMFCHeaderCtrl() = default;
CMFCHeaderCtrl::~CMFCHeaderCtrl() = default;

// Adding needs both multiple sort and bAdd; otherwise earlier columns are dropped. With column 2
// ascending, adding column 0 descending leaves {2: 1, 0: -1}. A column already in the map just
// gets the new direction.
void CMFCHeaderCtrl::SetSortColumn(int iColumn, BOOL bAscending, BOOL bAdd) {
  if (!m_bMultipleSort || !bAdd) m_mapColumnsStatus.RemoveAll();
  m_mapColumnsStatus.SetAt(iColumn, bAscending ? 1 : -1);
  if (GetSafeHwnd() != nullptr) RedrawWindow();
}

void CMFCHeaderCtrl::RemoveSortColumn(int iColumn) {
  m_mapColumnsStatus.RemoveKey(iColumn);
  if (GetSafeHwnd() != nullptr) RedrawWindow();
}

void CMFCHeaderCtrl::RemoveAllSortColumns() {
  m_mapColumnsStatus.RemoveAll();
  if (GetSafeHwnd() != nullptr) RedrawWindow();
}

// The map has no useful order, so the lowest index wins, not the column added first: {4: 1, 2: -1}
// gives 2. The result is -1 when no column is sorted.
int CMFCHeaderCtrl::GetSortColumn() const {
  int first = -1;
  for (POSITION pos = m_mapColumnsStatus.GetStartPosition(); pos != nullptr;) {
    int column = 0;
    int state = 0;
    m_mapColumnsStatus.GetNextAssoc(pos, column, state);
    if (state != 0 && (first < 0 || column < first)) first = column;
  }
  return first;
}

// Returns 0 for a column that is not sorted.
int CMFCHeaderCtrl::GetColumnState(int iColumn) const {
  int state = 0;
  return m_mapColumnsStatus.Lookup(iColumn, state) ? state : 0;
}

// Speaks for the column GetSortColumn picks, and is TRUE when there is none.
BOOL CMFCHeaderCtrl::IsAscending() const {
  const int column = GetSortColumn();
  return column < 0 || GetColumnState(column) > 0;
}

void CMFCHeaderCtrl::EnableMultipleSort(BOOL bEnable) {
  if (m_bMultipleSort == bEnable) return;
  m_bMultipleSort = bEnable;
  // One sorted column stays when several are no longer allowed.
  if (!bEnable && m_mapColumnsStatus.GetCount() > 1) {
    // Column and state must be read before the map is emptied.
    const int column = GetSortColumn();
    const int state = GetColumnState(column);
    m_mapColumnsStatus.RemoveAll();
    m_mapColumnsStatus.SetAt(column, state);
  }
}

// Returns the font selected before, which the caller must select back.
CFont* CMFCHeaderCtrl::SelectFont(CDC* pDC) {
  CFont* font = GetFont();
  return pDC->SelectObject(font != nullptr ? font : &afxGlobalData.fontRegular);
}

void CMFCHeaderCtrl::OnFillBackground(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  CMFCVisualManager::GetInstance()->OnFillHeaderCtrlBackground(this, pDC, client);
}

// The direction comes from m_bAscending, which OnDrawItem sets just before the call. Brush and pen
// are selected out before their destructors delete them.
void CMFCHeaderCtrl::OnDrawSortArrow(CDC* pDC, CRect rectArrow) {
  const int middle = rectArrow.CenterPoint().x;
  const POINT up[] = {{rectArrow.left, rectArrow.bottom}, {rectArrow.right, rectArrow.bottom}, {middle, rectArrow.top}};
  const POINT down[] = {{rectArrow.left, rectArrow.top}, {rectArrow.right, rectArrow.top}, {middle, rectArrow.bottom}};
  CBrush brush;
  brush.CreateSolidBrush(afxGlobalData.clrBtnShadow);
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, afxGlobalData.clrBtnShadow);
  CBrush* oldBrush = pDC->SelectObject(&brush);
  CPen* oldPen = pDC->SelectObject(&pen);
  pDC->Polygon(m_bAscending ? up : down, 3);
  pDC->SelectObject(oldPen);
  pDC->SelectObject(oldBrush);
}

void CMFCHeaderCtrl::OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted) {
  CMFCVisualManager::GetInstance()->OnDrawHeaderCtrlBorder(this, pDC, rect, bIsPressed, bIsHighlighted);
  // An index of -1 stands for the empty area right of the last column, which gets just a border.
  if (iItem < 0) return;
  CRect label = rect;
  const int state = GetColumnState(iItem);
  if (state != 0) {
    CRect arrow = rect;
    arrow.DeflateRect(5, 5);
    // The arrow is as wide as it is high. In a rect of 100 x 24 it spans 81 to 95, the label ends
    // at 80, and shrink is 0.134 * 14 cut to 1, which trims the height from 14 to 12.
    arrow.left = arrow.right - arrow.Height();
    label.right = arrow.left - 1;
    const int shrink = static_cast<int>(0.134 * arrow.Width());
    arrow.DeflateRect(0, shrink);
    m_bAscending = state > 0;
    OnDrawSortArrow(pDC, arrow);
  }
  WCHAR text[256] = {};
  HDITEMW item{};
  item.mask = HDI_FORMAT | HDI_TEXT | HDI_IMAGE;
  item.pszText = text;
  // One less than the zeroed buffer, so the last element stays a terminator; longer titles are
  // cut.
  item.cchTextMax = 255;
  if (!GetItem(iItem, &item)) return;
  CImageList* images = GetImageList();
  if ((item.fmt & HDF_IMAGE) != 0 && item.iImage >= 0 && images != nullptr) {
    int cx = 0;
    int cy = 0;
    images->GetIconSize(&cx, &cy);
    images->Draw(pDC, item.iImage, CPoint(label.left + 1, (label.top + label.bottom - cy) / 2), ILD_NORMAL);
    // The text starts after the image, so the two do not overlap.
    label.left += cx + 1;
  }
  if (text[0] == u'\0') return;
  label.DeflateRect(5, 0);
  // The alignment is a value within the mask, so it is compared as a whole; left alignment is the
  // remaining case.
  const UINT align = (item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT    ? DT_RIGHT
                     : (item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER
                                                                  : DT_LEFT;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(afxGlobalData.clrBtnText);
  // DT_NOPREFIX shows an ampersand in a title as it is instead of underlining the next letter.
  pDC->DrawText(text, -1, &label, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void CMFCHeaderCtrl::OnPaint() {
  // Constructed before the early returns, because it validates the window; without that, WM_PAINT
  // would keep coming.
  CPaintDC paint(this);
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  // The bitmap is kept between paints and rebuilt when the client size changes. It is made to
  // match the window's DC, since a fresh memory DC would yield a monochrome one.
  if (m_bmpPaint.GetSafeHandle() == nullptr || m_sizePaint != client.Size()) {
    m_bmpPaint.DeleteObject();
    if (!m_bmpPaint.CreateCompatibleBitmap(&paint, client.Width(), client.Height())) return;
    m_sizePaint = client.Size();
  }
  CDC memory;
  if (!memory.CreateCompatibleDC(&paint)) return;
  CBitmap* old_bitmap = memory.SelectObject(&m_bmpPaint);
  CDC* pDC = &memory;
  OnFillBackground(pDC);
  CFont* old = SelectFont(pDC);
  const int count = GetItemCount();
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
  // Users can drag columns, so display order may differ from index order.
  if (count > 0) GetOrderArray(order.data(), count);
  int right = client.left;
  for (int index : order) {
    CRect rect;
    GetItemRect(index, &rect);
    const BOOL highlighted = index == m_nHighlightedItem;
    OnDrawItem(pDC, index, rect, highlighted && m_bIsMousePressed, highlighted);
    right = std::max<int>(right, rect.right);
  }
  // With columns ending at 220 in a client width of 300, the filler covers 220 to 300.
  if (right < client.right) OnDrawItem(pDC, -1, CRect(right, client.top, client.right, client.bottom), FALSE, FALSE);
  pDC->SelectObject(old);
  paint.BitBlt(client.left, client.top, client.Width(), client.Height(), &memory, client.left, client.top, SRCCOPY);
  // The bitmap outlives this memory DC and must be free to be selected again at the next paint.
  memory.SelectObject(old_bitmap);
}

BOOL CMFCHeaderCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

// A divider or empty space gives -1, so these do not light up.
int CMFCHeaderCtrl::ItemAt(CPoint point) {
  HDHITTESTINFO hit{};
  hit.pt = point;
  const int item = HitTest(&hit);
  return (hit.flags & HHT_ONHEADER) != 0 ? item : -1;
}

void CMFCHeaderCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  m_bIsMousePressed = TRUE;
  // A column looks pressed when it is highlighted while the button is down, so the item is taken
  // afresh from the click position.
  m_nHighlightedItem = ItemAt(point);
  Invalidate();
  CHeaderCtrl::OnLButtonDown(nFlags, point);
}

void CMFCHeaderCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  m_bIsMousePressed = FALSE;
  Invalidate();
  CHeaderCtrl::OnLButtonUp(nFlags, point);
}

void CMFCHeaderCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bTracked) {
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    m_bTracked = TrackMouseEvent(&track);
  }
  const int item = ItemAt(point);
  // While the button is down, the highlight stays on the pressed column even if the mouse moves
  // over others.
  if (item != m_nHighlightedItem && !m_bIsMousePressed) {
    m_nHighlightedItem = item;
    Invalidate();
  }
  CHeaderCtrl::OnMouseMove(nFlags, point);
}

void CMFCHeaderCtrl::OnMouseLeave() {
  m_bTracked = FALSE;
  if (m_nHighlightedItem >= 0 && !m_bIsMousePressed) {
    m_nHighlightedItem = -1;
    Invalidate();
  }
  CHeaderCtrl::OnMouseLeave();
}

// The button-up message may not arrive after a cancel, so both states are reset here.
void CMFCHeaderCtrl::OnCancelMode() {
  m_bIsMousePressed = FALSE;
  m_nHighlightedItem = -1;
  Invalidate();
  CHeaderCtrl::OnCancelMode();
}
