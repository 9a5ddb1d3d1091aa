// The sign-on dialog's handling of what the client module reports while a sign-on runs: the
// states of message 2025, the demanded password change (2027) and the return to idle
// (2030).
#include <iterator>
#include <vector>

#include "companions/registration_dialog.h"
#include "login/login_dialog.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "module/sign_on_module_state.h"
#include "sign_on/change_password_dialog.h"
#include "sign_on/login_event.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on_resource_ids.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/dialog_message.h"

namespace {

using namespace sign_on_ids;
using sign_on::LoadSignOnString;

// What a state shows, and where the dialog goes afterwards.
enum class Shows { kNothing, kProgressTo, kProgressBy, kBox };
enum class Text { kPlain, kWithNetwork, kWithFailCount, kRefusedAndFailCount };
enum class Then { kStay, kIdle, kEndOk, kEndCancel };

struct StateRow {
  int state;
  Shows shows;
  // The progress position or step, or the box's title (0: none) and text.
  int value;
  UINT text;
  Text form;
  Then then;
};

constexpr StateRow kStates[] = {
    {1, Shows::kProgressTo, 20, 0, Text::kPlain, Then::kStay},
    {2, Shows::kBox, kErrorTitle, kConnectFailedText, Text::kWithNetwork, Then::kIdle},
    {3, Shows::kBox, kErrorTitle, kConnectFailedText, Text::kWithNetwork, Then::kIdle},
    {4, Shows::kBox, 0, kUnknownUserText, Text::kPlain, Then::kIdle},
    {5, Shows::kBox, kErrorTitle, kWrongPasswordText, Text::kPlain, Then::kIdle},
    {6, Shows::kBox, kWarningTitle, kLockedText, Text::kPlain, Then::kEndCancel},
    {7, Shows::kProgressTo, 40, 0, Text::kPlain, Then::kStay},
    {8, Shows::kNothing, 0, 0, Text::kPlain, Then::kEndOk},
    {9, Shows::kBox, kErrorTitle, kFailedTimesText, Text::kWithFailCount, Then::kEndCancel},
    {10, Shows::kBox, kErrorTitle, kUnknownFailureText, Text::kPlain, Then::kIdle},
    {11, Shows::kProgressBy, 20, 0, Text::kPlain, Then::kStay},
    {12, Shows::kNothing, 0, 0, Text::kPlain, Then::kIdle},
    {13, Shows::kNothing, 0, 0, Text::kPlain, Then::kIdle},
    {14, Shows::kBox, kErrorTitle, kInvalidRightsText, Text::kPlain, Then::kIdle},
    {15, Shows::kBox, kErrorTitle, kWrongPasswordText, Text::kRefusedAndFailCount, Then::kEndCancel},
    {16, Shows::kBox, kErrorTitle, kState16Text, Text::kPlain, Then::kIdle},
    {17, Shows::kBox, kErrorTitle, kState17Text, Text::kPlain, Then::kIdle},
    {18, Shows::kBox, kErrorTitle, kState18Text, Text::kPlain, Then::kStay},
    {19, Shows::kBox, kErrorTitle, kState19Text, Text::kPlain, Then::kStay},
    {20, Shows::kBox, kErrorTitle, kState20Text, Text::kPlain, Then::kIdle},
    {21, Shows::kBox, kErrorTitle, kState21Text, Text::kPlain, Then::kIdle},
    {22, Shows::kBox, kErrorTitle, kState22Text, Text::kPlain, Then::kIdle},
};

// 0 and states above 22: back to idle without a word.
constexpr StateRow kUnknownState{0, Shows::kNothing, 0, 0, Text::kPlain, Then::kIdle};

const StateRow& RowOf(int state) {
  for (const StateRow& row : kStates) {
    if (row.state == state) return row;
  }
  return kUnknownState;
}

CString FailCountText(WPARAM count) {
  CString text;
  text.Format(LoadSignOnString(kFailedTimesText), static_cast<int>(count));
  return text;
}

}  // namespace

LRESULT CLoginDlg::OnLoginStatus(WPARAM wParam, LPARAM lParam) {
  const StateRow& row = RowOf(static_cast<int>(lParam));
  CProgressCtrl* progress = static_cast<CProgressCtrl*>(GetDlgItem(kProgressBar));
  // State 15 speaks only to a sign-on that is running.
  const bool running = m_eMode == LOGIN_SIGNING_IN;
  switch (row.shows) {
    case Shows::kNothing:
      break;
    case Shows::kProgressTo:
      progress->SetPos(row.value);
      break;
    case Shows::kProgressBy:
      progress->SetPos(progress->GetPos() + row.value);
      break;
    case Shows::kBox: {
      CString text = LoadSignOnString(row.text);
      if (row.form == Text::kWithNetwork) {
        text += u" - ";
        text += m_szAttemptNetwork;
      } else if (row.form == Text::kWithFailCount) {
        text = FailCountText(wParam);
      } else if (row.form == Text::kRefusedAndFailCount) {
        text += u"\n";
        text += FailCountText(wParam);
      }
      if (row.form != Text::kRefusedAndFailCount || running) {
        const CString title = row.value != 0 ? LoadSignOnString(static_cast<UINT>(row.value)) : CString();
        TrvMessageBox(nullptr, title, text, nullptr, CSize(), kTrvMessageBoxOk, TRUE);
      }
      break;
    }
  }
  // The logon has gone past the SMS code, or failed.
  if (lParam == kSignOnComplete || lParam == 12) DeleteSmsDialog();
  switch (row.then) {
    case Then::kStay:
      break;
    case Then::kIdle:
      // A registration whose logon failed before the server answered it may be corrected
      // and sent again.
      if (m_pRegistrationDlg != nullptr) m_pRegistrationDlg->ReleaseButtonsOnEdit();
      ShowIdleState();
      break;
    case Then::kEndOk:
      EndWith(IDOK);
      break;
    case Then::kEndCancel:
      EndWith(IDCANCEL);
      break;
  }
  return 0;
}

LRESULT CLoginDlg::OnForceChangePassword(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  sNetworkInfo network{};
  ILoginEvent::m_pEvent->LoadNetWorkInfo(m_szAttemptNetwork, &network);
  CChangepsdDlg dialog(true, this);
  dialog.SetNetInfo(network);
  CComboBox* users = static_cast<CComboBox*>(GetDlgItem(kUserList));
  std::vector<CString> names;
  for (int i = 0; i < users->GetCount(); ++i) {
    CString name;
    users->GetLBText(i, name);
    names.push_back(name);
  }
  dialog.AddUserNameList(names);
  CString current;
  GetDlgItemText(kUserList, current);
  dialog.SetCurrentUser(current);
  if (dialog.DoModal() == IDOK) {
    SetDlgItemText(kPasswordEdit, dialog.GetNewPassword());
    ILoginEvent::m_pEvent->EndChangePwd();
    ILoginEvent::m_pEvent->ContinueLogon();
  } else {
    StopSignOn();
    ShowIdleState();
  }
  return 0;
}

LRESULT CLoginDlg::OnLoginRestore(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  DeleteCompanions();
  EnableWindow(TRUE);
  ShowIdleState();
  return 0;
}
