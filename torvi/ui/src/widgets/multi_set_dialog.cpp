#include "ui/widgets/multi_set_dialog.h"

#include "mfc/data_exchange.h"
#include "module/widget_module_handle.h"
#include "ui/resource_ids.h"

using namespace widget_ids;

BEGIN_MESSAGE_MAP(CMultiSetDialog, CDialog)
  ON_BN_CLICKED(kMultiSetConfirm, &CMultiSetDialog::OnConfirm)
  ON_BN_CLICKED(kMultiSetCancel, &CMultiSetDialog::OnCancelChoice)
  ON_WM_LBUTTONDOWN()
  ON_NOTIFY_EX(LVN_ITEMCHANGED, kMultiSetList, &CMultiSetDialog::OnListItemChanged)
END_MESSAGE_MAP()

CMultiSetDialog::CMultiSetDialog(CWnd* pParent) : CDialog(kMultiSetDialog, pParent) {}

void CMultiSetDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kMultiSetList, m_List);
}

BOOL CMultiSetDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
  m_List.InsertColumn(0, u"", LVCFMT_LEFT, 40);
  // The one column takes the list's width, so that no heading is cut.
  m_List.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
  if (m_pChoices != nullptr) {
    for (MultiSetChoice& choice : *m_pChoices) {
      if (choice.name.IsEmpty()) continue;
      const int row = m_List.InsertItem(m_List.GetItemCount(), choice.name);
      m_List.SetItemData(row, reinterpret_cast<DWORD_PTR>(&choice));
      m_List.SetCheck(row, choice.selected != 0);
    }
  }
  SetDlgItemText(kMultiSetOptionsLabel, widget_module::LoadWidgetString(kOptionsText));
  SetDlgItemText(kMultiSetCancel, widget_module::LoadWidgetString(kCancelText));
  SetDlgItemText(kMultiSetConfirm, widget_module::LoadWidgetString(kConfirmText));
  return TRUE;
}

void CMultiSetDialog::OnConfirm() {
  for (int row = 0; row < m_List.GetItemCount(); ++row) {
    auto* choice = reinterpret_cast<MultiSetChoice*>(m_List.GetItemData(row));
    if (choice != nullptr) choice->selected = m_List.GetCheck(row) ? 1 : 0;
  }
  EndDialog(IDOK);
}

void CMultiSetDialog::OnCancelChoice() { EndDialog(IDCANCEL); }

void CMultiSetDialog::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  // The dialog has no caption: a press anywhere moves it.
  ClientToScreen(&point);
  PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

BOOL CMultiSetDialog::OnListItemChanged(UINT /*id*/, NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  return TRUE;
}
