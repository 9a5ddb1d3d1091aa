/*
 * Paints the price cell whose pop-up list is open and opens, places and closes that list. The link
 * between the two is m_nCurPopupRow: OnEditBegin sets it to the clicked row, the custom draw
 * compares rows with it, and the pop-up holds a pointer to it. A negative value means that no list
 * is open. The two small classes at the end choose by row and column which cells get the up and
 * down colours.
 */
#include "depth_ladder/price_depth_traits.h"

#include <memory>
#include <utility>

#include "config_store/config_data.h"
#include "mfc/dc.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/widgets/list_popup.h"
#include "win32/listview.h"

namespace {

constexpr COLORREF kOpenText = RGB(255, 255, 255);
constexpr COLORREF kOpenBack = RGB(0, 0, 255);
constexpr COLORREF kFrameTopLeft = RGB(172, 172, 185);
constexpr COLORREF kFrameBottomRight = RGB(249, 249, 229);

// The whole stage value is compared, so a row-level notification, which lacks CDDS_SUBITEM, does
// not match.
bool IsSubItemStage(const NMLVCUSTOMDRAW* pLVCD, DWORD stage) {
  return pLVCD->nmcd.dwDrawStage == (CDDS_ITEM | CDDS_SUBITEM | stage);
}

CRect CellBounds(CGridListCtrlEx& owner, int row, int column) {
  CRect rect;
  if (!owner.GetCellRect(row, column, LVIR_BOUNDS, rect)) rect.SetRectEmpty();
  return rect;
}

}  // namespace

template <class Base>
CGridColumnTraitPriceSubMenu<Base>::~CGridColumnTraitPriceSubMenu() {
  // The window goes first, while the row marker that the pop-up points to still exists.
  if (m_pPopup != nullptr && m_pPopup->GetSafeHwnd() != nullptr) m_pPopup->DestroyWindow();
  m_pPopup.reset();
  m_GetTickSize.clear();
  m_GetDecimals.clear();
  m_GetTicksPerPoint.clear();
  m_Handler.reset();
}

template <class Base>
bool CGridColumnTraitPriceSubMenu<Base>::OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) {
  return CConfigData::GetInstance()->IsEnablePriceSubMenuPopup() != 0;
}

template <class Base>
bool CGridColumnTraitPriceSubMenu<Base>::DrawOpenCell(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int row = static_cast<int>(pLVCD->nmcd.dwItemSpec);
  if (m_nCurPopupRow < 0 || row != m_nCurPopupRow) return false;
  if (IsSubItemStage(pLVCD, CDDS_PREPAINT)) {
    // With these state bits left on, the list view would paint its own selection colours over the
    // ones set below.
    pLVCD->nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS | CDIS_HOT);
    pLVCD->clrText = kOpenText;
    pLVCD->clrTextBk = kOpenBack;
    *pResult |= CDRF_NOTIFYPOSTPAINT | CDRF_NEWFONT;
    return true;
  }
  // This stage arrives because the prepaint branch asked for CDRF_NOTIFYPOSTPAINT. The frame has
  // to come after the cell's own painting, which would otherwise cover it.
  if (IsSubItemStage(pLVCD, CDDS_POSTPAINT)) {
    CRect rect = CellBounds(owner, row, pLVCD->iSubItem);
    CDC* dc = CDC::FromHandle(pLVCD->nmcd.hdc);
    dc->Draw3dRect(&rect, kFrameTopLeft, kFrameBottomRight);
    rect.DeflateRect(1, 1);
    dc->Draw3dRect(&rect, kFrameTopLeft, kFrameBottomRight);
    return true;
  }
  return false;
}

template <class Base>
void CGridColumnTraitPriceSubMenu<Base>::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (DrawOpenCell(owner, pLVCD, pResult)) return;
  Base::OnCustomDraw(owner, pLVCD, pResult);
}

template <class Base>
CWnd* CGridColumnTraitPriceSubMenu<Base>::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (m_pPopup == nullptr) {
    // The member is set after Create has succeeded, so a failed creation is tried again at the
    // next click.
    auto popup = std::make_unique<CListPopupEx>(m_Handler);
    if (!popup->Create(CListPopup::kTemplate, nullptr)) return nullptr;
    popup->SetParentPtr(owner.GetSafeHwnd());
    popup->SetCurPushPtr(&m_nCurPopupRow);
    popup->SetOwnerGridList(&owner);
    m_pPopup = std::move(popup);
  }
  // Hiding the list resets the open row through its marker: the row is taken first.
  const int open_row = m_nCurPopupRow;
  if (m_pPopup->IsWindowVisible()) m_pPopup->ShowWindow(SW_HIDE);
  // A second click on the open row closes the list.
  if (nRow == open_row) {
    m_nCurPopupRow = -1;
    owner.InvalidateCell(nRow, nCol);
    return nullptr;
  }
  const CString text = owner.GetItemText(nRow, nCol);
  if (text.IsEmpty()) return nullptr;

  const int previous = open_row;
  m_nCurPopupRow = nRow;
  // A side of 0 gives layout -1 and any other side gives 1.
  const int layout = m_nSide != 0 ? 1 : -1;
  m_pPopup->SetCell(nRow, nCol);
  m_pPopup->SetColors(m_PopupColor);
  m_pPopup->SetPriceType(layout);
  if (m_GetTickSize) m_pPopup->SetTickPrice(m_GetTickSize(nRow));
  // Without callbacks the list works with 2 decimals and 100 ticks per point.
  m_pPopup->SetDecAndTickPerPoint(m_GetDecimals ? m_GetDecimals(nRow) : 2,
                                  m_GetTicksPerPoint ? m_GetTicksPerPoint(nRow) : 100);
  m_pPopup->SetValueType(text.GetString(), CListPopup::kPrices);
  // Both cells need repainting: the previous one loses the open colours and the new one gains
  // them.
  if (previous >= 0) owner.InvalidateCell(previous, nCol);
  owner.InvalidateCell(nRow, nCol);

  CRect cell = CellBounds(owner, nRow, nCol);
  owner.ClientToScreen(&cell);
  CRect window;
  m_pPopup->GetWindowRect(&window);
  if (m_nSide == 1) {
    m_pPopup->SetWindowPos(nullptr, cell.right, cell.top - kAskListAbove, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (m_nSide == 0) {
    // SetWindowPos takes the top left corner, so the window's size is subtracted: a cell starting
    // at x 300 and a list 80 wide give x 220.
    m_pPopup->SetWindowPos(nullptr, cell.left - window.Width(), cell.bottom + kBidListBelow - window.Height(), 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return m_pPopup.get();
}

// The member bodies are in this source file, so other files can link to them just for the base
// instantiated here.
template class CGridColumnTraitPriceSubMenu<CGridColumnTraitPriceEx>;

bool CGridColumnTraitAdvPrice::IsShowUpDownColor(CGridListCtrlEx&, NMLVCUSTOMDRAW* pLVCD) {
  const int row = static_cast<int>(pLVCD->nmcd.dwItemSpec);
  return (pLVCD->iSubItem == 2 && row == 10) || (pLVCD->iSubItem == 3 && row == 9);
}

bool CGridColumnTraitTopRowPrice::IsShowUpDownColor(CGridListCtrlEx&, NMLVCUSTOMDRAW* pLVCD) {
  return pLVCD->nmcd.dwItemSpec == 0;
}
