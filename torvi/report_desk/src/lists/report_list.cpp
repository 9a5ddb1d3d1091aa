#include "report_desk/report_list.h"

#include "config_store/config_data.h"
#include "grid/traits/trait_drawing.h"
#include "mfc/message_map.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

IMPLEMENT_DYNAMIC(CReportList, CGridTorviList)

// The grid list's own map: the keyed list's painting and the groups' notifications are not
// a report list's.
BEGIN_MESSAGE_MAP(CReportList, CGridListCtrlEx)
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CReportList::CReportList() = default;
CReportList::~CReportList() = default;

void CReportList::SetHeaderColors(const COLORREF& background, const COLORREF& text) {
  m_ColorHeader.SetHeaderColors(background, text);
}

void CReportList::TakeOverHeader() {
  HWND header = ListView_GetHeader(m_hWnd);
  if (header == nullptr || m_ColorHeader.GetSafeHwnd() == header) return;
  if (GetGridHeaderCtrl()->GetSafeHwnd() == header) GetGridHeaderCtrl()->UnsubclassWindow();
  m_ColorHeader.SubclassWindow(header);
}

int CReportList::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  OnCreateStyle();
  TakeOverHeader();
  return 0;
}

void CReportList::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  OnCreateStyle();
  TakeOverHeader();
}

BOOL CReportList::OnHeaderBeginDrag(UINT, NMHDR*, LRESULT* pResult) {
  *pResult = 1;
  return TRUE;
}

BOOL CReportList::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  const BOOL handled = CGridTorviList::OnEndLabelEdit(pNMHDR, pResult);
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_REPORT_LABEL_EDITED, 0, 0);
  return handled;
}

bool CReportList::OnDisplayCellTooltip(int nRow, int nCol, CString& text) {
  if (m_nTipsOff != 0 || nRow == m_nTipRow) return CGridTorviList::OnDisplayCellTooltip(nRow, nCol, text);
  const bool answer = CGridTorviList::OnDisplayCellTooltip(nRow, nCol, text);
  if (answer && nRow >= 0 && (GetItemState(nRow, LVIS_SELECTED) & LVIS_SELECTED) != 0) {
    m_nTipRow = nRow;
    m_nTipShown = 1;
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_REPORT_ROW_TIP, static_cast<WPARAM>(nRow), 0);
  }
  return answer;
}

void CReportList::OnMouseMove(UINT, CPoint point) {
  if (m_nTipsOff != 0 || m_nTipShown == 0) {
    Default();
    return;
  }
  int row = -1;
  int column = -1;
  CellHitTest(point, row, column);
  if (row == m_nTipRow) return;
  m_nTipShown = 0;
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_REPORT_ROW_TIP, static_cast<WPARAM>(-1), 0);
  m_nTipRow = -1;
}

// --- The available reports' list ------------------------------------------------------

IMPLEMENT_DYNAMIC(CAvailableReportList, CReportList)

CAvailableReportList::CAvailableReportList() = default;
CAvailableReportList::~CAvailableReportList() = default;

bool CAvailableReportList::OnDisplayRowColor(int nRow, COLORREF& textColor, COLORREF& backColor) {
  CGridListCtrlEx::OnDisplayRowColor(nRow, textColor, backColor);
  if (IsShaded(GetItemText(nRow, 0))) backColor = kShade;
  return true;
}

// --- The state cells -----------------------------------------------------------------

namespace {

constexpr COLORREF kDcText = static_cast<COLORREF>(-1);
constexpr COLORREF kGreen = RGB(153, 204, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGold = RGB(255, 216, 0);
constexpr COLORREF kDarkGreen = RGB(0, 85, 0);
constexpr COLORREF kLightGrey = RGB(204, 204, 204);
constexpr COLORREF kGreyText = RGB(102, 102, 102);
constexpr COLORREF kPink = RGB(255, 192, 203);

DWORD_PTR StateOf(CGridListCtrlEx& owner, int nRow) { return owner.GetItemData(nRow); }

}  // namespace

CGridColumnTraitReport::CGridColumnTraitReport() = default;
CGridColumnTraitReport::~CGridColumnTraitReport() = default;

bool CGridColumnTraitReport::ColorsOf(DWORD_PTR state, COLORREF& fill, COLORREF& text) const {
  text = kDcText;
  switch (state) {
    case 1:
    case 3:
      fill = kGreen;
      return true;
    case 2:
      fill = kYellow;
      return true;
    case 4:
      fill = kGold;
      return true;
    case 5:
      fill = kDarkGreen;
      text = grid_traits::kWhite;
      return true;
    default:
      return false;
  }
}

bool CGridColumnTraitReportSaveAs::ColorsOf(DWORD_PTR state, COLORREF& fill, COLORREF& text) const {
  switch (state) {
    case 2:
    case 3:
    case 4:
      fill = kLightGrey;
      text = kGreyText;
      return true;
    case 5:
      fill = kPink;
      text = kDcText;
      return true;
    default:
      return false;
  }
}

void CGridColumnTraitReport::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  const DWORD_PTR state = StateOf(owner, nRow);
  COLORREF fill = 0;
  COLORREF text = kDcText;
  if (state == 0 || !ColorsOf(state, fill, text)) return;
  grid_traits::EnsureBoldArialFont(m_BoldFont, *grid_traits::DcOf(pLVCD));
  grid_traits::DrawFilledCell(owner, pLVCD, &m_BoldFont, fill, text, false, 2);
  *pResult = CDRF_SKIPDEFAULT;
}

bool CGridColumnTraitReport::OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) { return true; }

CWnd* CGridColumnTraitReport::OnEditBegin(CGridListCtrlEx&, int, int) { return nullptr; }

// --- The schedule cell ---------------------------------------------------------------

CGridColumnTraitSchedule::CGridColumnTraitSchedule() = default;
CGridColumnTraitSchedule::~CGridColumnTraitSchedule() = default;

bool CGridColumnTraitSchedule::OnClickEditStart(CGridListCtrlEx& owner, int nRow, int, CPoint) {
  return nRow >= 0 && nRow == owner.GetItemCount() - 1;
}

void CGridColumnTraitSchedule::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  grid_traits::EnsureBoldArialFont(m_BoldFont, dc);
  CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  COLORREF previousText = static_cast<COLORREF>(-1);
  if ((owner.GetItemState(nRow, LVIS_SELECTED) & LVIS_SELECTED) != 0) {
    dc.FillSolidRect(&rect, GetSysColor(COLOR_HIGHLIGHT));
    previousText = dc.SetTextColor(grid_traits::kWhite);
  } else {
    COLORREF text = 0;
    COLORREF back = 0;
    if (owner.OnDisplayRowColor(nRow, text, back)) dc.FillSolidRect(&rect, back);
  }
  CFont* previousFont = dc.SelectObject(&m_BoldFont);
  const int previousMode = dc.SetBkMode(TRANSPARENT);
  CRect textRect = rect;
  textRect.left += 5;
  dc.DrawText(owner.GetItemText(nRow, pLVCD->iSubItem), &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  dc.SetBkMode(previousMode);
  dc.SelectObject(previousFont);
  if (previousText != static_cast<COLORREF>(-1)) dc.SetTextColor(previousText);
  *pResult = CDRF_SKIPDEFAULT;
}

// --- The remove cell and the task buttons ----------------------------------------------

namespace {

// A mark of two strokes in `colour`, square in the cell's height and centred: a cross, or a
// plus.
void DrawCellMark(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult, COLORREF colour, bool plus) {
  const int nRow = grid_traits::RowOf(pLVCD);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  const CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  const COLORREF previous = grid_traits::PrepareCell(owner, dc, pLVCD, rect);
  const int side = rect.Height() - 6 > 4 ? rect.Height() - 6 : 4;
  const int left = rect.left + (rect.Width() - side) / 2;
  const int top = rect.top + (rect.Height() - side) / 2;
  CPen pen(PS_SOLID, 2, colour);
  CPen* previousPen = dc.SelectObject(&pen);
  if (plus) {
    dc.MoveTo(left, top + side / 2);
    dc.LineTo(left + side, top + side / 2);
    dc.MoveTo(left + side / 2, top);
    dc.LineTo(left + side / 2, top + side);
  } else {
    dc.MoveTo(left, top);
    dc.LineTo(left + side, top + side);
    dc.MoveTo(left + side, top);
    dc.LineTo(left, top + side);
  }
  dc.SelectObject(previousPen);
  dc.SetTextColor(previous);
  *pResult = CDRF_SKIPDEFAULT;
}

}  // namespace

void CGridColumnTraitReportRemove::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  DrawCellMark(owner, pLVCD, pResult, RGB(204, 0, 0), false);
}

void CGridColumnTraitTaskButton::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  // The add row's plus is green.
  const bool add = grid_traits::RowOf(pLVCD) == owner.GetItemCount() - 1;
  DrawCellMark(owner, pLVCD, pResult, add ? RGB(0, 140, 0) : RGB(204, 0, 0), add);
}

void CGridColumnTraitSchedule::ClearItems() {
  m_ComboIndices.clear();
  m_ComboItems.clear();
}

void CGridColumnTraitSchedule::RemoveItem(const CString& text) {
  for (size_t i = 0; i < m_ComboItems.size(); ++i) {
    if (m_ComboItems[i] != text) continue;
    m_ComboItems.erase(m_ComboItems.begin() + static_cast<std::ptrdiff_t>(i));
    m_ComboIndices.erase(m_ComboIndices.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

namespace report_desk {

void FitReportListColumns(CReportList& list, BOOL force) {
  if (!force && !CConfigData::GetInstance()->IsFitCol()) return;
  if (list.GetSafeHwnd() == nullptr) return;
  list.SetRedraw(FALSE);
  const int count = list.GetHeaderCtrl()->GetItemCount();
  for (int column = 1; column <= count - 3; ++column) {
    if (list.IsColumnVisible(column)) list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
  }
  if (count >= 2) list.SetColumnWidth(count - 2, list.GetItemCount() > 0 ? LVSCW_AUTOSIZE : LVSCW_AUTOSIZE_USEHEADER);
  list.SetRedraw(TRUE);
  list.Invalidate();
}

}  // namespace report_desk
