// The sign-on dialog's handling of the single-sign-on answers (message 2028) and of the
// SMS step (2029), and the companion dialogs they open, update and close: registration,
// SMS code, single-sign-on password and account selection.
#include <cstdlib>
#include <memory>

#include "companions/account_list_dialog.h"
#include "companions/companion_dialog.h"
#include "companions/companion_ids.h"
#include "companions/registration_dialog.h"
#include "companions/sso_change_password_dialog.h"
#include "login/login_dialog.h"
#include "mfc/controls.h"
#include "module/field_copy.h"
#include "module/secret_wipe.h"
#include "module/sign_on_module_state.h"
#include "sign_on/login_event.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on/sms_dialog.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/dialog_message.h"

namespace {

using namespace sign_on_ids;
using sign_on::LoadSignOnString;

enum class Step {
  kRegistrationRefused,
  kRegistrationToSms,
  kSmsRefused,
  kRegistrationEnded,
  kDeviceRegistered,
  kSmsToPassword,
  kSmsClosed,
  kLogonRemembered,
  kPasswordDemanded,
  kPasswordRefused,
  kPasswordEnded,
  kPasswordChanged,
};

struct AnswerRow {
  const char16_t* api;
  // Null: any result that no earlier row of the same API names.
  const char16_t* result;
  Step step;
  UINT text;
};

constexpr AnswerRow kAnswers[] = {
    {u"SSO_REGISTRATION", u"0", Step::kRegistrationRefused, kRegistrationRefusedText},
    {u"SSO_REGISTRATION", u"1", Step::kRegistrationToSms, 0},
    {u"SSO_REGISTRATION_VERIFY", u"0", Step::kSmsRefused, kSmsCodeRefusedText},
    {u"SSO_REGISTRATION_VERIFY", u"9", Step::kRegistrationEnded, kRegistrationEndedText},
    {u"SSO_REGISTRATION_VERIFY", u"1", Step::kDeviceRegistered, kRegisteredText},
    {u"SSO_REGISTRATION_VERIFY", u"3", Step::kDeviceRegistered, kRegisteredText},
    {u"SSO_REGISTRATION_VERIFY", u"2", Step::kSmsToPassword, 0},
    {u"SSO_REGISTRATION_VERIFY", u"4", Step::kSmsToPassword, 0},
    {u"SSO_REGISTRATION_VERIFY", nullptr, Step::kSmsClosed, 0},
    {u"SSO_PIN_VERIFY", u"1", Step::kLogonRemembered, 0},
    {u"SSO_PIN_VERIFY", u"3", Step::kLogonRemembered, 0},
    {u"SSO_PIN_VERIFY", u"2", Step::kPasswordDemanded, 0},
    {u"SSO_PIN_VERIFY", u"4", Step::kPasswordDemanded, 0},
    {u"SSO_FORCE_CHANGE_PIN", u"0", Step::kPasswordRefused, kChangeFailedText},
    {u"SSO_FORCE_CHANGE_PIN", u"8", Step::kPasswordRefused, kChangeRefused8Text},
    {u"SSO_FORCE_CHANGE_PIN", u"9", Step::kPasswordEnded, kChangeRefused9Text},
    {u"SSO_FORCE_CHANGE_PIN", u"1", Step::kPasswordChanged, kPasswordChangedSsoText},
};

const AnswerRow* RowOf(const CString& api, const CString& result) {
  for (const AnswerRow& row : kAnswers) {
    if (api == row.api && (row.result == nullptr || result == row.result)) return &row;
  }
  return nullptr;
}

bool Confirmed(UINT title, UINT text) {
  return TrvMessageBox(nullptr, LoadSignOnString(title), LoadSignOnString(text), nullptr, CSize(), kTrvMessageBoxOk,
                       TRUE) == IDOK;
}

}  // namespace

LRESULT CLoginDlg::OnLogonXmlStep(WPARAM wParam, LPARAM lParam) {
  // Both texts live only during the call.
  std::string answer = wParam != 0 ? reinterpret_cast<const char*>(wParam) : "";
  std::string session = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
  HandleAnswer(answer, session);
  sign_on::WipeText(session);
  return 0;
}

void CLoginDlg::HandleAnswer(const std::string& answer, const std::string& session) {
  CMarkupW document;
  if (!sign_on::ParseAnswer(answer, document)) return;
  const CString api(document.GetAttrib(u"API"));
  const CString result(document.GetAttrib(u"Result"));
  const bool renamed = document.GetAttrib(u"RenameID") == u"1";
  if (api == u"E_ACCOUNT_LIST") {
    if (std::atoi(sign_on::ToAnsi(CString(document.GetAttrib(u"TotalItem"))).c_str()) <= 1) return;
    CEAccountListDlg accounts(this);
    accounts.SetXML(answer);
    accounts.DoModal();
    return;
  }
  if (api == u"SSO_REGISTRATION_VERIFY" || api == u"SSO_PIN_VERIFY") m_strKeptLogonID = document.GetAttrib(u"LogonID");
  const AnswerRow* row = RowOf(api, result);
  if (row == nullptr) return;
  switch (row->step) {
    case Step::kRegistrationRefused:
      if (m_pRegistrationDlg == nullptr) return;
      m_pRegistrationDlg->SetErrorMsg(LoadSignOnString(row->text));
      m_pRegistrationDlg->ReleaseButtons();
      return;
    case Step::kRegistrationToSms:
      DeleteRegistrationDialog();
      SendMessage(kWmSmsStep, reinterpret_cast<WPARAM>(answer.c_str()), reinterpret_cast<LPARAM>(session.c_str()));
      return;
    case Step::kSmsRefused:
      if (m_pSMSDlg == nullptr) return;
      m_pSMSDlg->SetErrorMsg(LoadSignOnString(row->text));
      m_pSMSDlg->ReleaseButtons();
      return;
    case Step::kRegistrationEnded:
      if (!Confirmed(kErrorTitle, row->text)) return;
      ILoginEvent::m_pEvent->Disconnect();
      DeleteSmsDialog();
      EnableWindow(TRUE);
      return;
    case Step::kDeviceRegistered:
      DeleteSmsDialog();
      RememberLogonID(m_strKeptLogonID, renamed);
      if (!Confirmed(kRegisteredTitle, row->text)) return;
      ILoginEvent::m_pEvent->Disconnect();
      EnableWindow(TRUE);
      return;
    case Step::kSmsToPassword:
      DeleteSmsDialog();
      OpenSsoPasswordDialog(answer);
      return;
    case Step::kSmsClosed:
      DeleteSmsDialog();
      return;
    case Step::kLogonRemembered:
      RememberLogonID(m_strKeptLogonID, renamed);
      return;
    case Step::kPasswordDemanded:
      OpenSsoPasswordDialog(answer);
      return;
    case Step::kPasswordRefused:
      if (m_pSSOChangePwdDlg == nullptr) return;
      m_pSSOChangePwdDlg->SetErrorMsg(LoadSignOnString(row->text));
      m_pSSOChangePwdDlg->ReleaseButtons();
      return;
    case Step::kPasswordEnded:
      if (!Confirmed(kErrorTitle, row->text)) return;
      ILoginEvent::m_pEvent->Disconnect();
      DeleteSsoPasswordDialog();
      EnableWindow(TRUE);
      return;
    case Step::kPasswordChanged:
      RememberLogonID(m_strKeptLogonID, renamed);
      if (!Confirmed(kSsoPasswordTitle, row->text)) return;
      DeleteSsoPasswordDialog();
      OnLoginRestore(0, 0);
      return;
  }
}

void CLoginDlg::RememberLogonID(const CString& id, bool renamed) {
  const CString last(m_LoginInfo.LastuserE);
  if (renamed && !last.IsEmpty()) RemoveRegisteredUser(last);
  AddRegisteredUser(id);
}

void CLoginDlg::AddRegisteredUser(const CString& id) {
  // A login ID too long for the record is not remembered at all rather than cut.
  sign_on::CopyIntoField(m_LoginInfo.LastuserE,
                         id.GetLength() < static_cast<int>(std::size(m_LoginInfo.LastuserE)) ? id : CString());
  m_LoginInfo.Saveuser = 1;
  CollectLoginInfo();
  ILoginEvent::m_pEvent->SaveLoginInfo(&m_LoginInfo);
  static_cast<CComboBox*>(GetDlgItem(kUserList))->ResetContent();
  FillUserList();
}

void CLoginDlg::OpenSsoPasswordDialog(const std::string& answer) {
  // One such dialog at a time: a later demand gives the open one the newer answer.
  if (m_pSSOChangePwdDlg != nullptr) {
    m_pSSOChangePwdDlg->SetXML(answer);
    return;
  }
  auto dialog = std::make_unique<CSSOChangePwdDlg>(this);
  if (!dialog->Create(kSsoPasswordDialog, this)) return;
  m_pSSOChangePwdDlg = std::move(dialog);
  m_pSSOChangePwdDlg->SetXML(answer);
  m_pSSOChangePwdDlg->ShowWindow(SW_SHOW);
}

LRESULT CLoginDlg::OnSmsStep(WPARAM wParam, LPARAM lParam) {
  const std::string answer = wParam != 0 ? reinterpret_cast<const char*>(wParam) : "";
  std::string session = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
  EnableWindow(FALSE);
  DeleteSmsDialog();
  auto dialog = std::make_unique<CSMSDlg>(this);
  if (dialog->Create(kSmsDialog, this)) {
    m_pSMSDlg = std::move(dialog);
    m_pSMSDlg->SetXML(answer);
    m_pSMSDlg->SetSession(session);
    m_pSMSDlg->ShowWindow(SW_SHOW);
  }
  sign_on::WipeText(session);
  return 0;
}

void CLoginDlg::OnBnClickedRegister() {
  ChooseAttemptNetwork();
  sLoginParam record{};
  ILoginEvent::m_pEvent->LoadNetWorkInfo(m_szAttemptNetwork, &record.networkInfo);
  record.hLoginWnd = m_hWnd;
  DeleteRegistrationDialog();
  auto dialog = std::make_unique<CRegistrationDlg>(this);
  if (!dialog->Create(kRegistrationDialog, this)) return;
  m_pRegistrationDlg = std::move(dialog);
  m_pRegistrationDlg->SetSignOnRecord(record);
  m_pRegistrationDlg->ShowWindow(SW_SHOW);
  EnableWindow(FALSE);
}

void CLoginDlg::DeleteSmsDialog() { m_pSMSDlg.reset(); }

void CLoginDlg::DeleteRegistrationDialog() { m_pRegistrationDlg.reset(); }

void CLoginDlg::DeleteSsoPasswordDialog() { m_pSSOChangePwdDlg.reset(); }

void CLoginDlg::DeleteCompanions() {
  DeleteSmsDialog();
  DeleteRegistrationDialog();
  DeleteSsoPasswordDialog();
}
