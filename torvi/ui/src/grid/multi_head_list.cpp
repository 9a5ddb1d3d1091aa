/*
 * Draws a header of two rows, parent captions above and the real columns below, and provides the
 * list that fills it. The list records for each parent the first and last column index under it;
 * the header derives the parent cells from those ranges and the current column widths whenever it
 * paints. Parents must therefore be inserted before their sub columns, and the columns must keep
 * their order.
 */
#include "ui/grid/multi_head_list.h"

#include <algorithm>
#include <climits>

#include "mfc/visual_manager.h"
#include "ui/grid/grid_column_trait.h"
#include "ui/grid/grid_header_ctrl_trait.h"
#include "ui/grid/grid_sorter.h"
#include "win32/cursor.h"

namespace {

// Two rows of 24 pixels.
constexpr int kTwoRowHeight = 48;
constexpr int kCaptionInset = 5;

}  // namespace

// --- CParentHeadCtrl --------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CParentHeadCtrl, CGridHeaderCtrl)
  ON_WM_PAINT()
  ON_MESSAGE(HDM_LAYOUT, &CParentHeadCtrl::OnParentLayout)
END_MESSAGE_MAP()

CParentHeadCtrl::CParentHeadCtrl() = default;

CParentHeadCtrl::~CParentHeadCtrl() = default;

LRESULT CParentHeadCtrl::OnParentLayout(WPARAM /*wParam*/, LPARAM lParam) {
  // The control fills in both structures here, so the fixed height has to be written afterwards.
  // The list's area then starts at 48, below both rows.
  const LRESULT result = Default();
  auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
  layout->pwpos->cy = kTwoRowHeight;
  layout->prc->top = kTwoRowHeight;
  return result;
}

// Computes the upper cells from the columns they span. Columns of 80 and 60 pixels starting at 0
// in a header 48 high give a cell from 0 to 140 across and 0 to 24 down. A parent without columns
// gets no cell.
std::map<int, CRect> CParentHeadCtrl::ParentRects() {
  CRect client;
  GetClientRect(&client);
  const int half = client.Height() / 2;
  const int items = GetItemCount();
  std::map<int, CRect> cells;
  int previousRight = INT_MIN;
  for (auto& [id, parent] : m_Parents) {
    if (parent.first < 0 || items == 0) continue;
    // The shortened range is stored, so the loop below does not ask for columns that are gone.
    parent.last = std::min(parent.last, items - 1);
    if (parent.first > parent.last) continue;
    CRect first;
    GetItemRect(parent.first, &first);
    int width = 0;
    for (int nCol = parent.first; nCol <= parent.last; ++nCol) {
      CRect item;
      GetItemRect(nCol, &item);
      width += item.Width();
    }
    // A cell never starts left of the end of the one before it. INT_MIN lets the first cell take
    // any position, including a negative one when the list is scrolled sideways.
    const int left = std::max(static_cast<int>(first.left), previousRight);
    cells[id] = CRect(left, 0, left + width, half);
    previousRight = left + width;
  }
  return cells;
}

CRect CParentHeadCtrl::ParentRect(int nParentID) {
  const std::map<int, CRect> cells = ParentRects();
  const auto found = cells.find(nParentID);
  return found != cells.end() ? found->second : CRect();
}

void CParentHeadCtrl::OnPaint() {
  CPaintDC paint(this);
  // The drawing goes to a memory bitmap to avoid flicker. memory is declared after paint, so it is
  // destroyed first and copies its picture while the paint DC still exists.
  CMemDC memory(&paint);
  CDC& dc = memory.GetDC();
  CRect client;
  GetClientRect(&client);
  const int half = client.Height() / 2;
  const CRect upper(client.left, 0, client.right, half);
  const CRect lower(client.left, half, client.right, 2 * half);
  CMFCVisualManager* look = CMFCVisualManager::GetInstance();
  look->OnFillHeaderCtrlBackground(this, &dc, upper);
  look->OnFillHeaderCtrlBackground(this, &dc, lower);

  // Created at the first paint, when a DC is there to give the resolution, and kept for later
  // ones. Ten points at 96 dots per inch make a height of -13, the minus sign asking for character
  // height.
  if (!m_pParentFont) {
    m_pParentFont = std::make_unique<CFont>();
    m_pParentFont->CreateFont(-MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, 956, FALSE, FALSE, FALSE,
                              DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                              u"Arial");
  }
  CFont* previousFont = dc.SelectObject(m_pParentFont.get());
  const int previousMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF previousColor = dc.SetTextColor(afxGlobalData.clrBtnText);
  int upperRight = client.left;
  for (const auto& [id, cell] : ParentRects()) {
    if (cell.Width() <= 0) continue;
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(&upper);
    CRect border = cell;
    look->OnDrawHeaderCtrlBorder(this, &dc, border, FALSE, FALSE);
    CRect caption = cell;
    caption.DeflateRect(kCaptionInset, 0);
    dc.DrawText(m_Parents[id].caption, &caption,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    dc.RestoreDC(saved);
    upperRight = std::max(upperRight, static_cast<int>(cell.right));
  }
  if (upperRight < client.right) {
    CRect rest(upperRight, 0, client.right, half);
    look->OnDrawHeaderCtrlBorder(this, &dc, rest, FALSE, FALSE);
  }
  // The DC gets its former settings back, so the column items below are not drawn with the
  // caption's font, mode or color.
  dc.SetTextColor(previousColor);
  dc.SetBkMode(previousMode);
  dc.SelectObject(previousFont);

  CPoint mouse;
  GetCursorPos(&mouse);
  ScreenToClient(&mouse);
  HDHITTESTINFO hit{};
  hit.pt = mouse;
  const int underMouse = HitTest(&hit);
  int lowerRight = client.left;
  for (int nCol = 0; nCol < GetItemCount(); ++nCol) {
    CRect item;
    GetItemRect(nCol, &item);
    item.top = half;
    item.bottom = 2 * half;
    // Without the save and restore the clip regions would intersect from one column to the next,
    // and nothing after the first column would show.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(&item);
    // A column looks pressed only while the button is down and the pointer is still over it, hence
    // the hit test above.
    OnDrawItem(&dc, nCol, item, m_bIsMousePressed && underMouse == nCol, m_nHighlightedItem == nCol);
    dc.RestoreDC(saved);
    lowerRight = std::max(lowerRight, static_cast<int>(item.right));
  }
  if (lowerRight < client.right) {
    CRect rest(lowerRight, half, client.right, 2 * half);
    look->OnDrawHeaderCtrlBorder(this, &dc, rest, FALSE, FALSE);
  }
}

// --- CMultiHeadList ---------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CMultiHeadList, CMultipurposeGridListCtrl)

BEGIN_MESSAGE_MAP(CMultiHeadList, CMultipurposeGridListCtrl)
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CMultiHeadList::CMultiHeadList() = default;

int CMultiHeadList::InsertParentColumn(int nParentID, LPCWSTR caption) {
  auto& parents = m_ParentHeader.Parents();
  // A parent that already exists keeps its caption.
  if (parents.count(nParentID) == 0) parents[nParentID].caption = caption != nullptr ? caption : u"";
  return static_cast<int>(parents.size());
}

// Takes over the trait, header trait and sorter, and deletes them when the parent is unknown. The
// columns of one parent must be added in a row: adding to parents 1, 2 and 1 again would stretch
// the first range over the second parent's column.
int CMultiHeadList::AddSubColumn(int nParentID, LPCWSTR title, int nFormat, int nWidth, CGridColumnTrait* pColumnTrait,
                                 CGridHeaderCtrlTrait* pHeaderTrait, CGridSorter* pSorter) {
  auto& parents = m_ParentHeader.Parents();
  const auto found = parents.find(nParentID);
  if (found == parents.end()) {
    delete pColumnTrait;
    delete pHeaderTrait;
    delete pSorter;
    return -1;
  }
  // The number serves as column index, and the subitem is one less: after two sub columns the next
  // one gets column 3 and subitem 2.
  const int number = ++m_nSubColumns;
  if (found->second.first < 0) found->second.first = number;
  found->second.last = number;
  return InsertColumnTrait(number, title, nFormat, nWidth, number - 1, pColumnTrait, pHeaderTrait, pSorter);
}

int CMultiHeadList::SetParentColumnText(const int& nParentID, const CString& caption) {
  auto& parents = m_ParentHeader.Parents();
  const auto found = parents.find(nParentID);
  if (found == parents.end()) return 0;
  found->second.caption = caption;
  // The caption may be set before the header window exists; it is then drawn with the first paint.
  if (m_ParentHeader.m_hWnd != nullptr) m_ParentHeader.Invalidate();
  return 1;
}

// Dragging a column would tear it out of its parent's range, so header dragging is switched off.
void CMultiHeadList::SetUpHeader() { SetExtendedStyle(GetExtendedStyle() & ~LVS_EX_HEADERDRAGDROP); }

int CMultiHeadList::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  EnableHeaderFilter();
  if (CMultipurposeGridListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  SetUpHeader();
  return 0;
}

// Covers a control attached to an existing window, for which WM_CREATE has already passed.
void CMultiHeadList::PreSubclassWindow() {
  EnableHeaderFilter();
  CMultipurposeGridListCtrl::PreSubclassWindow();
  SetUpHeader();
}

void CMultiHeadList::OnSetFocus(CWnd* /*pOldWnd*/) {
  Default();
  Invalidate();
}
