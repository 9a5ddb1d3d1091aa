/*
 * Gathers five entries, lays them over a copy of the record set beforehand through
 * SetSignOnRecord, and starts a logon marked as a registration on the shared ILoginEvent object.
 * Register with an empty entry just moves the focus there; a complete form disables both buttons
 * until ReleaseButtons runs, called directly or through the first edit after ReleaseButtonsOnEdit.
 * The fields the form does not fill come from that record, so it must be set before Register is
 * clicked.
 */
#include "companions/registration_dialog.h"

#include <algorithm>

#include "companions/companion_dialog.h"
#include "companions/companion_ids.h"
#include "mfc/controls.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/field_copy.h"
#include "module/secret_wipe.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/message_box.h"

namespace {

using namespace sign_on_ids;

// The entries in the order an empty one is reported, with the width of their record field.
struct Entry {
  int id;
  int chars;
};
// OnBnClickedRegister copies the texts by index, 0 for the login ID up to 4 for the mobile number,
// so a row moved here must move there too.
constexpr Entry kEntries[] = {
    {kRegLoginIdEdit, 31}, {kRegPinEdit, 31}, {kRegIdDigitsEdit, 3}, {kRegCountryCombo, 3}, {kRegMobileEdit, 32},
};
constexpr const char16_t* kCountryCodes[] = {u"852", u"853", u"86", u"886"};

using sign_on::CopyIntoField;

}  // namespace

BEGIN_MESSAGE_MAP(CRegistrationDlg, CDialog)
  ON_BN_CLICKED(kRegRegisterButton, &CRegistrationDlg::OnBnClickedRegister)
  ON_BN_CLICKED(kRegReentryButton, &CRegistrationDlg::OnBnClickedReentry)
  ON_EN_CHANGE(kRegLoginIdEdit, &CRegistrationDlg::OnEntryChanged)
  ON_EN_CHANGE(kRegPinEdit, &CRegistrationDlg::OnEntryChanged)
  ON_EN_CHANGE(kRegIdDigitsEdit, &CRegistrationDlg::OnEntryChanged)
  ON_EN_CHANGE(kRegMobileEdit, &CRegistrationDlg::OnEntryChanged)
  ON_CBN_EDITCHANGE(kRegCountryCombo, &CRegistrationDlg::OnEntryChanged)
  ON_CBN_SELCHANGE(kRegCountryCombo, &CRegistrationDlg::OnEntryChanged)
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CRegistrationDlg::CRegistrationDlg(CWnd* pParent) : CDialog(kRegistrationDialog, pParent) {}

CRegistrationDlg::~CRegistrationDlg() {
  sign_on::WipeBytes(&m_Record, sizeof(m_Record));
  if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CRegistrationDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* countries = static_cast<CComboBox*>(GetDlgItem(kRegCountryCombo));
  for (const char16_t* code : kCountryCodes) countries->AddString(code);
  countries->SetCurSel(0);
  for (const Entry& entry : kEntries) sign_on::LimitEntry(this, entry.id, entry.chars);
  sign_on::RelabelCompanion(this, kRegisteredTitle);
  SetErrorMsg(u"");
  return TRUE;
}

void CRegistrationDlg::SetErrorMsg(CString text) { SetDlgItemText(kRegErrorLabel, text); }

void CRegistrationDlg::ReleaseButtons() {
  // Cleared so that an edit during the next logon does not enable the buttons while it runs.
  m_bReleaseOnEdit = false;
  GetDlgItem(kRegReentryButton)->EnableWindow(TRUE);
  GetDlgItem(kRegRegisterButton)->EnableWindow(TRUE);
}

void CRegistrationDlg::OnBnClickedRegister() {
  CString texts[std::size(kEntries)];
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    GetDlgItemText(kEntries[i].id, texts[i]);
    if (texts[i].IsEmpty()) {
      GotoDlgCtrl(GetDlgItem(kEntries[i].id));
      // With the mobile number empty, index 1 already holds the PIN, so the early way out wipes
      // the texts as well.
      for (CString& text : texts) sign_on::WipeText(text);
      return;
    }
  }
  GetDlgItem(kRegReentryButton)->EnableWindow(FALSE);
  GetDlgItem(kRegRegisterButton)->EnableWindow(FALSE);
  // The entries go into a copy, so m_Record stays as it was handed in and a retry starts from the
  // same base.
  sLoginParam record = m_Record;
  CopyIntoField(record.userName, texts[0]);
  CopyIntoField(record.password, texts[1]);
  CopyIntoField(record.idNoDigits, texts[2]);
  CopyIntoField(record.countryCode, texts[3]);
  CopyIntoField(record.mobileNo, texts[4]);
  record.isRegistration = 1;
  for (CString& text : texts) sign_on::WipeText(text);
  ILoginEvent::m_pEvent->ClearApiTasks();
  ILoginEvent::m_pEvent->StartLogon(record);
  sign_on::WipeBytes(&record, sizeof(record));
}

void CRegistrationDlg::OnBnClickedReentry() {
  for (const Entry& entry : kEntries) SetDlgItemText(entry.id, u"");
  SetErrorMsg(u"");
  GotoDlgCtrl(GetDlgItem(kRegLoginIdEdit));
}

// An edit clears an old refusal but leaves the buttons as they are while a logon is running,
// unless ReleaseButtonsOnEdit was called.
void CRegistrationDlg::OnEntryChanged() {
  SetErrorMsg(u"");
  if (m_bReleaseOnEdit) ReleaseButtons();
}

HBRUSH CRegistrationDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  return sign_on::CompanionCtlColor(pDC, pWnd, kRegErrorLabel, CDialog::OnCtlColor(pDC, pWnd, nCtlColor));
}

void CRegistrationDlg::OnCancel() { sign_on::CancelCompanion(this); }
