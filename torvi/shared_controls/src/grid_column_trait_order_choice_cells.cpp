#include "shared_controls/grid_column_trait_order_choice_cells.h"

#include <boost/make_shared.hpp>

#include "grid/traits/trait_drawing.h"
#include "order_cell_support.h"
#include "shared_controls/today_order_list_popup.h"
#include "ui/grid/grid_list_ctrl_ex.h"

using order_cells::InvalidateCell;
using order_cells::SendEditBegin;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kNoFill = static_cast<COLORREF>(-1);
// A trait colour left to the grid.
constexpr COLORREF kUnset = static_cast<COLORREF>(-1);

struct StatusColor {
  int status;
  COLORREF back;
  bool whiteText;
};

constexpr StatusColor kStatusColors[] = {
    {1, RGB(208, 188, 144), false},   {36, RGB(208, 188, 144), false},  {37, RGB(208, 188, 144), false},
    {2, RGB(204, 204, 204), false},   {105, RGB(204, 204, 204), false}, {3, RGB(153, 153, 153), false},
    {27, RGB(153, 153, 153), false},  {5, RGB(255, 0, 0), true},        {7, RGB(255, 0, 0), true},
    {8, RGB(0, 0, 139), true},        {9, RGB(204, 153, 255), false},   {10, RGB(204, 153, 255), false},
    {11, RGB(123, 123, 192), false},  {12, RGB(123, 123, 192), false},  {13, RGB(123, 123, 192), false},
    {14, RGB(156, 209, 0), false},    {102, RGB(156, 209, 0), false},   {15, RGB(255, 192, 203), false},
    {101, RGB(255, 192, 203), false}, {20, RGB(255, 215, 0), false},    {23, RGB(128, 0, 128), true},
    {24, RGB(98, 47, 68), true},      {25, RGB(56, 86, 88), true},      {26, RGB(173, 20, 24), true},
    {30, RGB(1, 70, 139), true},      {31, RGB(1, 46, 90), true},       {32, RGB(100, 0, 100), true},
    {103, RGB(203, 255, 203), false}, {104, RGB(255, 255, 255), false}, {106, RGB(75, 0, 130), true},
    {107, RGB(14, 89, 117), true},
};

// Statuses 4 and 6 depend on the pane's number (a trigger or market-making order).
bool LookUpStatus(int status, double value, StatusColor& found) {
  const bool flagged = static_cast<int>(value) != 0;
  if (status == 4) {
    found = {4, flagged ? RGB(255, 173, 0) : RGB(255, 255, 0), false};
    return true;
  }
  if (status == 6) {
    found = {6, flagged ? RGB(153, 51, 0) : RGB(170, 0, 0), true};
    return true;
  }
  for (const StatusColor& entry : kStatusColors) {
    if (entry.status == status) {
      found = entry;
      return true;
    }
  }
  return false;
}

int AskValue(OrderCellValueCallback callback, int nRow, void* owner, double& value) {
  value = 0.0;
  return callback != nullptr ? callback(nRow, -1, value, owner) : -1;
}

// The pop-up made on the trait's first edit, hidden, tied to the grid and the trait's row.
CTodayOrderListPopup* EnsurePopup(std::unique_ptr<CTodayOrderListPopup>& popup, CGridListCtrlEx& owner, int* currentRow,
                                  int listType = -1) {
  if (popup == nullptr) {
    auto made = std::make_unique<CTodayOrderListPopup>();
    if (listType >= 0) made->SetListType(listType);
    if (!made->Create()) return nullptr;
    made->SetGridWnd(owner.GetSafeHwnd());
    made->SetCurRowPtr(currentRow);
    popup = std::move(made);
  }
  return popup.get();
}

// Beside the cell: the pop-up's top-left corner at the cell's top-right corner.
void PlaceBesideCell(CTodayOrderListPopup& popup, CGridListCtrlEx& owner, int nRow, int nCol) {
  CRect cell = grid_traits::CellRect(owner, nRow, nCol);
  owner.ClientToScreen(&cell);
  popup.SetWindowPos(nullptr, cell.right, cell.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// --- CGridColumnTraitStatusCell ---------------------------------------------------------

void CGridColumnTraitStatusCell::CGridColumnRowColorStrategyStatus::ApplyRowColor(CGridListCtrlEx& /*owner*/, int nRow,
                                                                                  int /*nCol*/, COLORREF& text,
                                                                                  COLORREF& back) {
  double value = 0.0;
  const int status = AskValue(m_Value, nRow, m_pOwner, value);
  if (m_Value != nullptr && status == -1) {
    // The grid's own colours: none of the cell drawn before may stay.
    text = kUnset;
    back = kUnset;
    return;
  }
  text = kBlack;
  if (m_pCurrentRow != nullptr && nRow == *m_pCurrentRow) {
    back = kBlue;
    text = grid_traits::kWhite;
    return;
  }
  StatusColor found{};
  if (!LookUpStatus(status, value, found)) {
    // An unknown status keeps no colour of the cell drawn before it.
    back = kUnset;
    return;
  }
  back = found.back;
  if (found.whiteText) text = grid_traits::kWhite;
}

CGridColumnTraitStatusCell::CGridColumnTraitStatusCell(void* owner, OrderCellValueCallback value,
                                                       OrderCellRowTestCallback rowTest, int edit)
    : CGridColumnTraitStrategyRowColor<CGridColumnTrait3DCell>(
          boost::make_shared<CGridColumnRowColorStrategyStatus>(value, owner, &m_nCurrentRow)),
      m_Value(value),
      m_RowTest(rowTest),
      m_pOwner(owner),
      m_nEdit(edit) {}

CGridColumnTraitStatusCell::~CGridColumnTraitStatusCell() {
  if (m_pPopup != nullptr && m_pPopup->GetSafeHwnd() != nullptr) m_pPopup->DestroyWindow();
}

CGridColumnTraitStatusCell* CGridColumnTraitStatusCell::CreateInstance(void* owner, OrderCellValueCallback value,
                                                                       OrderCellRowTestCallback rowTest, int edit) {
  return new CGridColumnTraitStatusCell(owner, value, rowTest, edit);
}

bool CGridColumnTraitStatusCell::OnClickEditStart(CGridListCtrlEx& /*owner*/, int /*nRow*/, int /*nCol*/,
                                                  CPoint /*pt*/) {
  return m_nEdit != 0;
}

CWnd* CGridColumnTraitStatusCell::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (m_nEdit == 0) return nullptr;
  double value = 0.0;
  const int status = AskValue(m_Value, nRow, m_pOwner, value);
  if (m_Value != nullptr && status != 1 && status != 3 && status != 4 && status != 106) {
    return nullptr;
  }
  if (m_RowTest != nullptr && m_RowTest(nRow, m_pOwner)) return nullptr;
  m_nCurrentRow = nRow;
  InvalidateCell(owner, nRow, nCol);
  SendEditBegin(owner, nRow);
  CTodayOrderListPopup* popup = EnsurePopup(m_pPopup, owner, &m_nCurrentRow);
  if (popup == nullptr) return nullptr;
  popup->SetCell(nRow, nCol);
  popup->SetListType(status == 3 ? 3 : 0);
  popup->RefreshList();
  PlaceBesideCell(*popup, owner, nRow, nCol);
  return popup;
}

bool CGridColumnTraitStatusCell::UpdateFont(CGridListCtrlEx& owner, int /*nRow*/, int /*nCol*/, LOGFONTW& logfont) {
  grid_traits::HeavySymbolFont(owner, logfont);
  return true;
}

// --- CGridColumnTraitAckCell and CGridColumnTraitQAck -----------------------------------

CGridColumnTraitAckCell::CGridColumnTraitAckCell(void* owner, OrderCellValueCallback value, int edit)
    : m_Value(value), m_pOwner(owner), m_nEdit(edit) {}

CGridColumnTraitAckCell::~CGridColumnTraitAckCell() {
  if (m_pPopup != nullptr && m_pPopup->GetSafeHwnd() != nullptr) m_pPopup->DestroyWindow();
}

CGridColumnTraitAckCell* CGridColumnTraitAckCell::CreateInstance(void* owner, OrderCellValueCallback value, int edit) {
  return new CGridColumnTraitAckCell(owner, value, edit);
}

CGridColumnTraitQAck* CGridColumnTraitQAck::CreateInstance(void* owner, OrderCellValueCallback value, int edit) {
  return new CGridColumnTraitQAck(owner, value, edit);
}

COLORREF CGridColumnTraitAckCell::FillOf(int state) const {
  if (state == 2) return RGB(255, 215, 0);
  if (state == 3) return RGB(204, 153, 255);
  return RGB(255, 104, 32);
}

COLORREF CGridColumnTraitQAck::FillOf(int state) const {
  if (state == 1 || state == 3) return RGB(204, 153, 255);
  if (state == 2) return RGB(255, 215, 0);
  return RGB(255, 104, 32);
}

void CGridColumnTraitAckCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  CFont* font = m_Font.Get(*grid_traits::DcOf(pLVCD));
  const int nRow = grid_traits::RowOf(pLVCD);
  double value = 0.0;
  const int state = AskValue(m_Value, nRow, m_pOwner, value);
  if (state == -1) return;
  const bool current = nRow == m_nCurrentRow;
  grid_traits::DrawFilledCell(owner, pLVCD, font, current ? kBlue : FillOf(state),
                              current ? grid_traits::kWhite : kNoFill, current, 2);
  *pResult = CDRF_SKIPDEFAULT;
}

void CGridColumnTraitAckCell::PreparePopup(CTodayOrderListPopup& popup, int state) {
  popup.SetListType(1);
  int options = 0;
  if (state == 1) options = 1;
  if (state == 2) options = 3;
  if (state == 3) options = 2;
  popup.SetAckOptions(options);
  popup.RefreshList();
}

void CGridColumnTraitQAck::PreparePopup(CTodayOrderListPopup& /*popup*/, int /*state*/) {}

CWnd* CGridColumnTraitAckCell::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (m_nEdit == 0 || m_Value == nullptr) return nullptr;
  double value = 0.0;
  const int state = m_Value(nRow, -1, value, m_pOwner);
  m_nCurrentRow = nRow;
  InvalidateCell(owner, nRow, nCol);
  CTodayOrderListPopup* popup = EnsurePopup(m_pPopup, owner, &m_nCurrentRow, NewPopupListType());
  if (popup == nullptr) return nullptr;
  SendEditBegin(owner, nRow);
  popup->SetCell(nRow, nCol);
  PreparePopup(*popup, state);
  PlaceBesideCell(*popup, owner, nRow, nCol);
  return popup;
}

// --- CGridColumnTraitShowHideCell -------------------------------------------------------

CGridColumnTraitShowHideCell* CGridColumnTraitShowHideCell::CreateInstance(void* owner, OrderCellValueCallback value) {
  return new CGridColumnTraitShowHideCell(owner, value);
}

void CGridColumnTraitShowHideCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  *pResult = CDRF_SKIPDEFAULT;
  CFont* font = m_Font.Get(*grid_traits::DcOf(pLVCD));
  double value = 0.0;
  const int state = AskValue(m_Value, grid_traits::RowOf(pLVCD), m_pOwner, value);
  if (state == -1) return;
  COLORREF fill = kNoFill;
  if (state == 0) fill = RGB(155, 202, 60);
  if (state == 1) fill = RGB(49, 64, 17);
  grid_traits::DrawFilledCell(owner, pLVCD, font, fill, state == 1 ? grid_traits::kWhite : kNoFill, false, 2);
}

// --- CGridColumnTraitColorBackground ----------------------------------------------------

CGridColumnTraitColorBackground* CGridColumnTraitColorBackground::CreateInstance(void* owner, Callback value,
                                                                                 COLORREF fill) {
  return new CGridColumnTraitColorBackground(owner, value, fill);
}

void CGridColumnTraitColorBackground::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  if (m_Value == nullptr || m_Value(nRow, m_pOwner) == -1) {
    CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  dc.FillSolidRect(&rect, m_Fill);
  dc.DrawText(owner.GetItemText(nRow, pLVCD->iSubItem), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  *pResult = CDRF_SKIPDEFAULT;
}
