/*
 * Provides the covered quantity cell, which edits through a pick list, and the dialog that amends
 * a cover quantity. The cell tells the grid's parent first, then asks a callback for the
 * quantities and opens the list only if there is something to pick. The dialog keeps its value in
 * m_nQuantity, which the spin button and the data exchange both update.
 */
#include "account/positions/cover_call_cells.h"

#include <algorithm>

#include "cells/account_cell_drawing.h"
#include "cells/covered_qty_drawing.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/widgets/list_popup.h"
#include "win32/commctrl.h"
#include "win32/window.h"

// --- CGridColumnTraitCoverdQty ---------------------------------------------------------------

CGridColumnTraitCoverdQty::CGridColumnTraitCoverdQty(void* owner, QtyCallback callback)
    : m_fnQty(callback), m_pOwner(owner) {}

CGridColumnTraitCoverdQty::~CGridColumnTraitCoverdQty() {
  // The window is destroyed while the popup object is still whole; only then is the object
  // released.
  if (m_pPopup != nullptr && m_pPopup->GetSafeHwnd() != nullptr) m_pPopup->DestroyWindow();
  m_pPopup.reset();
}

void CGridColumnTraitCoverdQty::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  account_cells::DrawCoveredQtyCell(owner, pLVCD, pResult, m_nEditRow);
}

CWnd* CGridColumnTraitCoverdQty::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  m_nEditRow = nRow;
  account_cells::InvalidateCell(owner, nRow, nCol);
  // SendMessage returns only after the parent has handled it, so quantities the parent sets in
  // response are in place before the callback reads them.
  if (CWnd* parent = owner.GetParent()) parent->SendMessage(WM_GRID_QTY_LIST_OPENING, static_cast<WPARAM>(nRow), 0);
  int net = -1;
  int covered = -1;
  if (m_fnQty != nullptr) m_fnQty(m_pOwner, &net, &covered);
  // Without a callback both values stay -1 and no list opens. Otherwise the larger one counts: 5
  // and 3 give a list for 5, 0 and 3 one for 3.
  if ((net <= 0 && covered <= 0) ||
      account_cells::PreparePickList(m_pPopup, owner, &m_nEditRow, nRow, nCol) == nullptr) {
    m_nEditRow = -1;
    account_cells::InvalidateCell(owner, nRow, nCol);
    return nullptr;
  }
  return account_cells::PlacePickList(*m_pPopup, owner, nRow, nCol, std::max(net, covered),
                                      CListPopup::kQuantitiesToZero);
}

// --- CCoverCallAmendDlg ----------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CCoverCallAmendDlg, CDialog)

BEGIN_MESSAGE_MAP(CCoverCallAmendDlg, CDialog)
  ON_BN_CLICKED(CCoverCallAmendDlg::kConfirmButton, &CCoverCallAmendDlg::OnConfirm)
  ON_BN_CLICKED(CCoverCallAmendDlg::kCancelButton, &CCoverCallAmendDlg::OnCancelButton)
  ON_NOTIFY(UDN_DELTAPOS, CCoverCallAmendDlg::kSpin, &CCoverCallAmendDlg::OnDeltaposSpin)
  ON_WM_PAINT()
  ON_WM_NCHITTEST()
  ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CCoverCallAmendDlg::CCoverCallAmendDlg(CWnd* parent, int modal) : CDialog(kTemplate, parent), m_bModal(modal) {}

CCoverCallAmendDlg::~CCoverCallAmendDlg() = default;

void CCoverCallAmendDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kQuantityEdit, m_nQuantity);
  DDX_Control(pDX, kSpin, m_Spin);
}

BOOL CCoverCallAmendDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow();
  Invalidate();
  if (m_bModal) ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  CClientDC dc(this);
  const LOGFONTW title = account_cells::ArialFont(&dc, 13, FW_BOLD);
  m_TitleFont.CreateFontIndirect(&title);
  if (CWnd* label = GetDlgItem(kTitle)) label->SetFont(&m_TitleFont, TRUE);
  // The low word carries the upper bound and the high word the lower bound, 0.
  SendDlgItemMessage(kSpin, UDM_SETRANGE, 0, MAKELPARAM(m_nMaxQty, 0));
  if (CWnd* edit = GetDlgItem(kQuantityEdit)) {
    SendDlgItemMessage(kSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit->GetSafeHwnd()), 0);
  }
  // Each control ID is also the ID of its string resource.
  for (const UINT id : {kTitle, kQuantityLabel, kConfirmButton, kCancelButton}) {
    SetDlgItemText(id, account::LoadAccountString(id).GetString());
  }
  SetDlgItemInt(kQuantityEdit, static_cast<UINT>(m_nQuantity), TRUE);
  return TRUE;
}

void CCoverCallAmendDlg::OnConfirm() {
  UpdateData(TRUE);
  OnOK();
}

void CCoverCallAmendDlg::OnCancelButton() { OnCancel(); }

void CCoverCallAmendDlg::OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 1;
  BOOL read = FALSE;
  const int value = static_cast<int>(GetDlgItemInt(kQuantityEdit, &read, TRUE));
  m_nQuantity = read ? value : 0;
  const int stepped = m_nQuantity + reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta;
  // From 0 a step of -1 would give -1: the result stays 1, which refuses the step, and the edit
  // keeps its text. An unreadable text counts as 0.
  if (stepped < 0) return;
  m_nQuantity = stepped;
  SetDlgItemInt(kQuantityEdit, static_cast<UINT>(m_nQuantity), TRUE);
  *pResult = 0;
}

void CCoverCallAmendDlg::OnPaint() { CPaintDC dc(this); }

// Lets the dialog be dragged by any part of its own surface.
LRESULT CCoverCallAmendDlg::OnNcHitTest(CPoint) { return HTCAPTION; }

void CCoverCallAmendDlg::OnNcDestroy() {
  CDialog::OnNcDestroy();
  // A modeless dialog owns itself, so it must be created with new and not touched after its window
  // is gone.
  if (!m_bModal) delete this;
}
