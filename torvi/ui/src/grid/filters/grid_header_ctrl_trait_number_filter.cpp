/*
 * Drives the column-header popup for a numeric range: opening it fits the stored bounds to the
 * numbers now in the column and shows them, and leaving either edit box announces the new range to
 * the column's filter. The dialog's two bounds are the shared state, which the trait reads when it
 * tests a cell. The popup is built on first opening, and until then the trait rejects nothing.
 */
#include "ui/grid/filters/grid_header_ctrl_trait_number_filter.h"

#include <algorithm>

#include "grid/filters/filter_dialog_support.h"
#include "mfc/data_exchange.h"
#include "mfc/list_ctrl.h"
#include "ui/grid/filters/grid_number_string_filters.h"
#include "ui/grid/filters/hdf_popup_frame.h"
#include "ui/grid/grid_header_ctrl.h"
#include "ui/resource_ids.h"
#include "win32/cursor.h"
#include "win32/tchar.h"

using namespace widget_ids;

BEGIN_MESSAGE_MAP(CGridHeaderCtrlNumberFilterDlg, CDialog)
  ON_EN_KILLFOCUS(kNumberLowerEdit, &CGridHeaderCtrlNumberFilterDlg::OnBoundKillFocus)
  ON_EN_KILLFOCUS(kNumberUpperEdit, &CGridHeaderCtrlNumberFilterDlg::OnBoundKillFocus)
END_MESSAGE_MAP()

CGridHeaderCtrlNumberFilterDlg::CGridHeaderCtrlNumberFilterDlg(CGridHeaderCtrl* pHeader, int nCol)
    : CDialog(kNumberFilterDialog, nullptr), m_pHeader(pHeader), m_nCol(nCol) {}

void CGridHeaderCtrlNumberFilterDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kNumberLowerEdit, m_nLower);
  DDX_Text(pDX, kNumberUpperEdit, m_nUpper);
}

void CGridHeaderCtrlNumberFilterDlg::OnBoundKillFocus() {
  // Text that does not parse as an integer makes UpdateData fail, and then no change is announced.
  if (!UpdateData(TRUE)) return;
  const int lower = m_nLower;
  const int upper = m_nUpper;
  grid_filters::AnnounceFilterChange(*this, *m_pHeader, m_nCol, [lower, upper](CGridFilter& filter) {
    auto* number = dynamic_cast<CGridNumberFilter*>(&filter);
    if (number == nullptr) return false;
    number->SetBounds(lower, upper);
    return true;
  });
}

// --- CGridHeaderCtrlTraitNumberFilter ---------------------------------------------------

CGridHeaderCtrlNumberFilterDlg* CGridHeaderCtrlTraitNumberFilter::GetDialog() const {
  return static_cast<CGridHeaderCtrlNumberFilterDlg*>(m_Popup.Dialog());
}

boost::shared_ptr<CGridFilter> CGridHeaderCtrlTraitNumberFilter::CreateFilter() const {
  return boost::shared_ptr<CGridFilter>(new CGridNumberFilter);
}

void CGridHeaderCtrlTraitNumberFilter::CreateDlg(CGridHeaderCtrl& header, int nCol) {
  m_Popup.Build(header, new CGridHeaderCtrlNumberFilterDlg(&header, nCol), kNumberFilterDialog);
}

// Starts from the first row rather than from 0, so a column of negatives does not report 0 as its
// maximum. With no rows the outputs keep what the caller put in them. Text without leading digits
// counts as 0: cells 7, x and -3 give -3 and 7.
void CGridHeaderCtrlTraitNumberFilter::GetMaxMinNumber(CListCtrl* pList, int nCol, int& nMin, int& nMax) {
  const int rows = pList->GetItemCount();
  if (rows == 0) return;
  nMin = nMax = _wtoi(pList->GetItemText(0, nCol).GetString());
  for (int nRow = 1; nRow < rows; ++nRow) {
    const int value = _wtoi(pList->GetItemText(nRow, nCol).GetString());
    nMin = std::min(nMin, value);
    nMax = std::max(nMax, value);
  }
}

CWnd* CGridHeaderCtrlTraitNumberFilter::OnEditBegin(CGridHeaderCtrl& header, int nCol) {
  CWnd* parent = header.GetParent();
  // This kind check is what permits the static_cast to CListCtrl further down.
  if (parent == nullptr || !parent->IsKindOf(RUNTIME_CLASS(CListCtrl))) return nullptr;
  CPoint mouse;
  GetCursorPos(&mouse);
  if (!m_Popup.IsBuilt()) CreateDlg(header, nCol);
  CGridHeaderCtrlNumberFilterDlg* dialog = GetDialog();
  if (!m_Popup.WindowsExist() || dialog == nullptr) return nullptr;
  int nMin = 0;
  int nMax = 0;
  GetMaxMinNumber(static_cast<CListCtrl*>(parent), nCol, nMin, nMax);
  // Narrows the stored range to the data: 0 to 500 over cells 10 to 200 becomes 10 to 200, while
  // 20 to 50 stays as it is.
  dialog->m_nLower = std::max(dialog->m_nLower, nMin);
  dialog->m_nUpper = std::min(dialog->m_nUpper, nMax);
  dialog->UpdateData(FALSE);
  return m_Popup.MoveTo(mouse);
}

// TRUE means the cell falls outside the bounds, which themselves still pass.
BOOL CGridHeaderCtrlTraitNumberFilter::Filter(const CString& cellText) {
  const CGridHeaderCtrlNumberFilterDlg* dialog = GetDialog();
  if (!m_Popup.WindowsExist() || dialog == nullptr) return FALSE;
  return CGridNumberFilter::Rejects(dialog->m_nLower, dialog->m_nUpper, cellText) ? TRUE : FALSE;
}
