/*
 * Lets the user filter a column by exact text through a popup under the header. Confirming the
 * dialog copies the edit box into its stored text and announces that text to the column's filter;
 * cancelling puts the stored text back and hides the popup. The trait answers its own questions
 * about filtering from the same stored text, so an unconfirmed edit has no effect there.
 */
#include "ui/grid/filters/grid_header_ctrl_trait_string_filter.h"

#include "grid/filters/filter_dialog_support.h"
#include "mfc/data_exchange.h"
#include "ui/grid/filters/grid_number_string_filters.h"
#include "ui/grid/filters/hdf_popup_frame.h"
#include "ui/grid/grid_header_ctrl.h"
#include "ui/resource_ids.h"
#include "win32/cursor.h"

using namespace widget_ids;

CGridHeaderCtrlStringFilterDlg::CGridHeaderCtrlStringFilterDlg(CGridHeaderCtrl* pHeader, int nCol)
    : CDialog(kStringFilterDialog, nullptr), m_pHeader(pHeader), m_nCol(nCol) {}

void CGridHeaderCtrlStringFilterDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kStringFilterEdit, m_strFilter);
}

// Does not call CDialog::OnOK, which would end the dialog; the window stays alive for the next
// opening. The text is captured by value, so the callback does not depend on the dialog's member.
void CGridHeaderCtrlStringFilterDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  const CString text = m_strFilter;
  grid_filters::AnnounceFilterChange(*this, *m_pHeader, m_nCol, [text](CGridFilter& filter) {
    auto* strings = dynamic_cast<CGridStringFilter*>(&filter);
    if (strings == nullptr) return false;
    strings->SetText(text);
    return true;
  });
}

void CGridHeaderCtrlStringFilterDlg::OnCancel() {
  // Overwrites the edit box with the last accepted text, so the next opening does not show an
  // abandoned edit.
  UpdateData(FALSE);
  if (CWnd* popup = GetParent()) popup->ShowWindow(SW_HIDE);
}

// --- CGridHeaderCtrlTraitStringFilter ---------------------------------------------------

CGridHeaderCtrlStringFilterDlg* CGridHeaderCtrlTraitStringFilter::GetDialog() const {
  return static_cast<CGridHeaderCtrlStringFilterDlg*>(m_Popup.Dialog());
}

boost::shared_ptr<CGridFilter> CGridHeaderCtrlTraitStringFilter::CreateFilter() const {
  return boost::shared_ptr<CGridFilter>(new CGridStringFilter);
}

void CGridHeaderCtrlTraitStringFilter::CreateTimeUI(CGridHeaderCtrl& header, int nCol) {
  m_Popup.Build(header, new CGridHeaderCtrlStringFilterDlg(&header, nCol), kStringFilterDialog);
}

CWnd* CGridHeaderCtrlTraitStringFilter::OnEditBegin(CGridHeaderCtrl& header, int nCol) {
  CPoint mouse;
  GetCursorPos(&mouse);
  if (!m_Popup.IsBuilt()) CreateTimeUI(header, nCol);
  if (!m_Popup.WindowsExist()) return nullptr;
  return m_Popup.MoveTo(mouse);
}

// TRUE means the cell is rejected. An empty filter text rejects nothing, and before the popup
// exists the answer is FALSE.
BOOL CGridHeaderCtrlTraitStringFilter::Filter(const CString& cellText) {
  const CGridHeaderCtrlStringFilterDlg* dialog = GetDialog();
  if (!m_Popup.WindowsExist() || dialog == nullptr) return FALSE;
  return CGridStringFilter::Rejects(dialog->m_strFilter, cellText) ? TRUE : FALSE;
}

BOOL CGridHeaderCtrlTraitStringFilter::IsFiltered() const {
  const CGridHeaderCtrlStringFilterDlg* dialog = GetDialog();
  return m_Popup.WindowsExist() && dialog != nullptr && !dialog->m_strFilter.IsEmpty();
}
