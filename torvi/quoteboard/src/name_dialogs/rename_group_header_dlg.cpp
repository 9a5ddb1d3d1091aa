/*
 * A modal prompt for one line of text: the constructor seeds `name`, the data exchange puts it in
 * the edit and takes it back on OK, and an empty edit keeps the dialog open.
 */
#include "quoteboard/rename_group_header_dlg.h"

#include "mfc/data_exchange.h"
#include "module/quoteboard_module.h"
#include "win32/dialog_message.h"

namespace {

constexpr int kHeaderEdit = 6079;
// The language libraries' "OK".
constexpr UINT kOkText = 1;

}  // namespace

RenameGroupHeaderDlg::RenameGroupHeaderDlg(const CString& header, CWnd* pParent)
    : CDialog(IDD, pParent), name(header) {}

RenameGroupHeaderDlg::~RenameGroupHeaderDlg() = default;

INT_PTR RenameGroupHeaderDlg::DoModal() {
  quoteboard::ScopedQuoteBoardResources resources;
  return CDialog::DoModal();
}

void RenameGroupHeaderDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kHeaderEdit, nameEdit);
  DDX_Text(pDX, kHeaderEdit, name);
}

BOOL RenameGroupHeaderDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDOK, quoteboard::LoadQuoteBoardString(kOkText));
  // A start of -1 drops the selection, so typing does not replace the old header; the caret is
  // then scrolled into view.
  nameEdit.SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), 0);
  nameEdit.SendMessage(EM_SCROLLCARET, 0, 0);
  return TRUE;
}

void RenameGroupHeaderDlg::OnOK() {
  CString text;
  GetDlgItemText(kHeaderEdit, text);
  // Tests the control's text, because `name` keeps its old value until CDialog::OnOK runs the data
  // exchange.
  if (text.IsEmpty()) {
    nameEdit.SetFocus();
    return;
  }
  CDialog::OnOK();
}
