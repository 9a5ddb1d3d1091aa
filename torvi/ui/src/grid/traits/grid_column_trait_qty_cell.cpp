/*
 * Draws a quantity cell as a raised button and opens a pick list beside it when clicked. The
 * pane's callback supplies the state and quantity that decide the colours and whether the list may
 * open. pushedRow links the two halves: OnEditBegin sets it, painting shows that row pressed in,
 * and the popup is given its address. The combo trait at the end tells a window which row's edit
 * has ended.
 */
#include "ui/grid/traits/grid_column_trait_qty_cell.h"

#include "grid/traits/trait_drawing.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/widgets/list_popup.h"
#include "widgets/widget_resource_ids.h"

namespace {

constexpr COLORREF kPushedBack = RGB(0, 0, 255);
constexpr COLORREF kStateBack = RGB(255, 192, 203);
constexpr COLORREF kPlainBack = RGB(153, 204, 255);

}  // namespace

CGridColumnTraitQtyCell::CGridColumnTraitQtyCell(void* owner, QuantityCallback quantity, LockedCallback locked,
                                                 int editOnClick, int passColumn)
    : quantityCallback(quantity),
      lockedCallback(locked),
      owner(owner),
      editOnClick(editOnClick),
      passColumn(passColumn) {}

// The popup is left out because the destructor deletes it; two traits sharing one would delete it
// twice.
CGridColumnTraitQtyCell::CGridColumnTraitQtyCell(const CGridColumnTraitQtyCell& other)
    : CGridColumnTraitText(other),
      pushedRow(other.pushedRow),
      quantityCallback(other.quantityCallback),
      lockedCallback(other.lockedCallback),
      owner(other.owner),
      editOnClick(other.editOnClick),
      passColumn(other.passColumn) {}

// This trait keeps its own popup, which still points at this trait's pushedRow.
CGridColumnTraitQtyCell& CGridColumnTraitQtyCell::operator=(const CGridColumnTraitQtyCell& other) {
  if (this == &other) return *this;
  CGridColumnTraitText::operator=(other);
  pushedRow = other.pushedRow;
  quantityCallback = other.quantityCallback;
  lockedCallback = other.lockedCallback;
  owner = other.owner;
  editOnClick = other.editOnClick;
  passColumn = other.passColumn;
  return *this;
}

CGridColumnTraitQtyCell::~CGridColumnTraitQtyCell() {
  if (popup != nullptr) {
    // The window goes first, while the object behind it still exists.
    popup->DestroyWindow();
    delete popup;
  }
}

void CGridColumnTraitQtyCell::OnCustomDraw(CGridListCtrlEx& grid, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = grid_traits::RowOf(pLVCD);
  double number = 0;
  // The callback gets the column only if passColumn is set, otherwise -1.
  const int state =
      quantityCallback != nullptr ? quantityCallback(nRow, passColumn != 0 ? pLVCD->iSubItem : -1, number, owner) : -1;
  // An answer of -1 means a plain text cell. A trait without a callback also has state -1 but goes
  // on, and as that is not 0 it gets the kStateBack colour.
  if (quantityCallback != nullptr && state == -1) {
    CGridColumnTraitText::OnCustomDraw(grid, pLVCD, pResult);
    return;
  }
  const bool pushed = nRow == pushedRow;
  if (grid_traits::IsItemPrePaint(pLVCD)) {
    // With the selected and hot bits set the list would paint its own highlight over the colours
    // chosen below.
    pLVCD->nmcd.uItemState &= ~grid_traits::kSelectedOrHot;
    *pResult |= CDRF_NOTIFYPOSTPAINT;
    if (pushed) {
      pLVCD->clrTextBk = kPushedBack;
      pLVCD->clrText = grid_traits::kWhite;
    } else {
      pLVCD->clrTextBk = state != 0 ? kStateBack : kPlainBack;
    }
    *pResult |= CDRF_NEWFONT;
  } else if (grid_traits::IsItemPostPaint(pLVCD)) {
    CDC& dc = *grid_traits::DcOf(pLVCD);
    const CRect cell = grid_traits::CellRect(grid, nRow, pLVCD->iSubItem);
    // Swapping the light and dark edges makes the frame look pressed in.
    grid_traits::Draw3DFrame(dc, cell, pushed ? grid_traits::kFrameDark : grid_traits::kFrameLight,
                             pushed ? grid_traits::kFrameLight : grid_traits::kFrameDark);
    grid_traits::RestoreRowState(grid, pLVCD);
  }
}

bool CGridColumnTraitQtyCell::OnClickEditStart(CGridListCtrlEx& /*grid*/, int /*nRow*/, int /*nCol*/, CPoint /*pt*/) {
  return editOnClick != 0;
}

CWnd* CGridColumnTraitQtyCell::OnEditBegin(CGridListCtrlEx& grid, int nRow, int nCol) {
  if (editOnClick == 0) return nullptr;
  double number = 0;
  int state = 0;
  if (quantityCallback != nullptr) {
    state = quantityCallback(nRow, nCol, number, owner);
    // A quantity of 1 or less opens no list, while 2 does unless the row is locked. Without a
    // callback this test is skipped.
    if (state == -1 || number <= 1.0) return nullptr;
  }
  if (lockedCallback != nullptr && lockedCallback(nRow, owner)) return nullptr;

  // Set before the cell is invalidated, so that the repaint finds it pressed.
  pushedRow = nRow;
  grid.InvalidateCell(nRow, nCol, TRUE);
  // Sent, not posted: the parent has handled it before the popup is filled and placed.
  if (CWnd* parent = grid.GetParent()) parent->SendMessage(WM_GRID_QTY_LIST_OPENING, static_cast<WPARAM>(nRow), 0);
  // The object is made once and reused by later edits; its window is created again only if it has
  // gone.
  if (popup == nullptr) popup = new CListPopup(nullptr);
  // The window may have gone with a refused edit (the grid closes a refused editor).
  if (popup->GetSafeHwnd() == nullptr && !popup->Create(widget_ids::kPickListTemplate, nullptr)) {
    // Otherwise the cell would go on being drawn as pressed with no list open.
    pushedRow = -1;
    return nullptr;
  }
  popup->SetParentPtr(grid.GetSafeHwnd());
  // The popup keeps a pointer into this trait, so it must not outlive it; the destructor sees to
  // that.
  popup->SetCurPushPtr(&pushedRow);
  popup->SetCell(nRow, nCol);
  popup->SetColors(state != 0 ? kStateBack : kPlainBack);
  popup->SetValueType(grid.GetItemText(nRow, nCol).GetString(), CListPopup::kQuantitiesBelow);
  CRect cell = grid_traits::CellRect(grid, nRow, nCol);
  grid.ClientToScreen(&cell);
  // Puts the popup's top left corner at the cell's top right one, in screen coordinates, keeping
  // its size and the current activation.
  popup->SetWindowPos(nullptr, cell.right, cell.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return popup;
}

// --- CGridColumnTraitNotifyCombo ------------------------------------------------------------

CWnd* CGridColumnTraitNotifyCombo::OnEditBegin(CGridListCtrlEx& grid, int nRow, int nCol) {
  // Kept here because OnEditEnd is not told the row.
  m_nEditRow = nRow;
  return CGridColumnTraitCombo::OnEditBegin(grid, nRow, nCol);
}

void CGridColumnTraitNotifyCombo::OnEditEnd() {
  CGridColumnTraitCombo::OnEditEnd();
  if (m_pNotify != nullptr && m_pNotify->GetSafeHwnd() != nullptr) {
    // Posted after the base class has finished, so the receiver runs once this call is over.
    m_pNotify->PostMessage(WM_GRID_NOTIFY_COMBO_ENDED, static_cast<WPARAM>(m_nEditRow), 0);
  }
}
