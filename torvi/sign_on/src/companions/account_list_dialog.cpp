#include "companions/account_list_dialog.h"

#include <cstdlib>

#include "companions/companion_dialog.h"
#include "companions/companion_ids.h"
#include "mfc/dc.h"
#include "mfc/list_ctrl.h"
#include "mfc/message_map.h"
#include "module/sign_on_module_state.h"
#include "sign_on/login_event.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/listview.h"

namespace {

using namespace sign_on_ids;

struct Column {
  UINT heading;
  int width;
};
constexpr Column kColumns[] = {{0, 30}, {kAccountIdHeading, 100}, {kAccountTypeHeading, 300}};

}  // namespace

BEGIN_MESSAGE_MAP(CEAccountListDlg, MessageLoopDialog)
END_MESSAGE_MAP()

CEAccountListDlg::CEAccountListDlg(CWnd* pParent) : MessageLoopDialog(kAccountListDialog, pParent) {}

CString CEAccountListDlg::AccountTypeNames(const CString& codes) {
  CString names;
  for (int i = 0; i < codes.GetLength(); ++i) {
    const char16_t code = codes[i];
    if (code >= u'1' && code <= u'3') {
      names += sign_on::LoadSignOnString(kAccountType1Text + static_cast<UINT>(code - u'1'));
    } else {
      names += code;
    }
  }
  return names;
}

BOOL CEAccountListDlg::OnInitDialog() {
  MessageLoopDialog::OnInitDialog();
  FillAccountList();
  sign_on::RelabelCompanion(this, kAccountListCaption);
  return TRUE;
}

void CEAccountListDlg::FillAccountList() {
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kAccountList));
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
    const CString heading = kColumns[i].heading != 0 ? sign_on::LoadSignOnString(kColumns[i].heading) : CString();
    list->InsertColumn(i, heading, LVCFMT_LEFT, kColumns[i].width);
  }
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  CMarkupW document;
  if (!sign_on::IsAnswerOf(m_strAnswer, u"E_ACCOUNT_LIST", document)) return;
  const int total = std::atoi(sign_on::ToAnsi(CString(document.GetAttrib(u"TotalItem"))).c_str());
  document.IntoElem();
  for (int step = 1; step <= total && document.FindElem(); ++step) {
    CString number;
    number.Format(u"%d", step);
    const int row = list->InsertItem(step - 1, number);
    list->SetItemText(row, 1, CString(document.GetAttrib(u"AccountID")));
    list->SetItemText(row, 2, AccountTypeNames(CString(document.GetAttrib(u"AccountTypeList"))));
  }
  if (list->GetItemCount() > 0) list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CEAccountListDlg::OnOK() {
  // The row chosen is the one shown selected when OK is clicked.
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kAccountList));
  const int row = list->GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) return;
  const std::string account = sign_on::ToAnsi(list->GetItemText(row, 1));
  if (account.empty()) return;
  ILoginEvent::m_pEvent->HandleAccountSelection(m_strAnswer, account);
  EndDialog(IDOK);
}

void CEAccountListDlg::OnCancel() { sign_on::CancelCompanion(this); }
