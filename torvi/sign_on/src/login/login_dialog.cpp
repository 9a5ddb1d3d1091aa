/*
 * Drives the sign-on dialog through three modes: a disclaimer, an idle form and a sign-on in
 * progress. SetDialogMode decides which controls show and respond. The saved record is loaded into
 * m_LoginInfo at the start; handlers change it there and store it again through the ILoginEvent
 * object. The login button collects the fields, refuses empty ones, saves the record and lets
 * DoLogin start a logon on the network chosen for this attempt. While that runs the same button
 * cancels, which also removes status messages still queued, so a late answer does not disturb the
 * idle form.
 */
#include "login/login_dialog.h"
#include "login/login_dialog_look.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "companions/registration_dialog.h"
#include "companions/sso_change_password_dialog.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "config_store/set_aside_watch.h"
#include "korvane/crypt_decrypt.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/message_map.h"
#include "module/field_copy.h"
#include "module/secret_wipe.h"
#include "module/sign_on_module_state.h"
#include "sign_on/login_event.h"
#include "sign_on/set_aside_notice.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on/sms_dialog.h"
#include "sign_on_resource_ids.h"
#include "ui/panes/lang_text_reload.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/resource_table.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_paint.h"

namespace {

using namespace sign_on_ids;
using sign_on::LoadSignOnString;

// Login names and passwords fill 32 wide characters with their terminator: longer ones are
// refused where they come in, never cut.
constexpr int kNameChars = 31;
// CollectLoginInfo passes one more than this as the field's size: 95 characters and the terminator
// make 96.
constexpr int kNetworkChars = 95;
constexpr int kEmptyFieldBoxWidth = 204;
constexpr int kEmptyFieldBoxHeight = 114;

constexpr int kLanguageButtons[] = {kEnglishButton, kSimplifiedChineseButton, kTraditionalChineseButton};
constexpr int kFieldControls[] = {kUserList,           kPasswordEdit,       kNetworkConfigLink, kRegisterButton,
                                  kRemoveRegisterLink, kSelectNetworkCheck, kSaveNetworkCheck};
constexpr int kFieldLabels[] = {kLoginNameLabel, kPasswordLabel, kBrandLink,   kFuturesLabel,
                                kPlatformLabel,  kEditionLabel,  kLoginButton, kExitButton};
constexpr int kDisclaimerControls[] = {kDisclaimerEdit, kAcceptButton, kRejectButton};
constexpr int kBrandLabels[] = {kBrandLink, kFuturesLabel, kPlatformLabel, kEditionLabel};
constexpr int kTransparentLabels[] = {kLoginNameLabel,     kPasswordLabel,    kFuturesLabel,
                                      kEditionLabel,       kVersionLabel,     kPlatformLabel,
                                      kSelectNetworkCheck, kSaveNetworkCheck, kMakerLabel};

// The pointer must be set before the dialog is created, because OnInitDialog already loads the
// login record through it.
ILoginEvent& Event() { return *ILoginEvent::m_pEvent; }

// The default of -1 leaves the enabled state as it is, 0 disables and other positive values
// enable. An ID without a control is skipped, so the ID tables may name controls that the template
// lacks.
void ShowItem(CWnd* dialog, int id, bool show, int enable = -1) {
  CWnd* item = dialog->GetDlgItem(id);
  if (item == nullptr) return;
  item->ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (enable >= 0) item->EnableWindow(enable != 0);
}

CString ItemText(const CWnd* dialog, int id) {
  CString text;
  dialog->GetDlgItemText(id, text);
  return text;
}

CString Trimmed(CString text) {
  text.Trim();
  return text;
}

using sign_on::CopyIntoField;

// The disclaimer, a "DATA" resource of the library in the ANSI code page.
CString DisclaimerText() {
  const HMODULE module = sign_on::ModuleHandle();
  const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(kDisclaimerText), u"DATA");
  // Without the resource the disclaimer box stays empty. Otherwise the length comes from the
  // resource's size, so the text needs no terminator.
  if (resource == nullptr) return CString();
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
  return CString(win32::MultiByteToWide(std::string_view(bytes, SizeofResource(module, resource)), CP_ACP));
}

}  // namespace

BEGIN_MESSAGE_MAP(CLoginDlg, CDialog)
  ON_MESSAGE(kWmLoginStatus, &CLoginDlg::OnLoginStatus)
  ON_MESSAGE(kWmForceChangePassword, &CLoginDlg::OnForceChangePassword)
  ON_MESSAGE(kWmLoginRestore, &CLoginDlg::OnLoginRestore)
  ON_BN_CLICKED(kLoginButton, &CLoginDlg::OnBnClickedLogin)
  ON_BN_CLICKED(kAcceptButton, &CLoginDlg::OnBnClickedAccept)
  ON_BN_CLICKED(kRejectButton, &CLoginDlg::OnBnClickedReject)
  ON_BN_CLICKED(kExitButton, &CLoginDlg::OnBnClickedReject)
  ON_BN_CLICKED(kEnglishButton, &CLoginDlg::OnBnClickedEnglish)
  ON_BN_CLICKED(kSimplifiedChineseButton, &CLoginDlg::OnBnClickedSimplifiedChinese)
  ON_BN_CLICKED(kTraditionalChineseButton, &CLoginDlg::OnBnClickedTraditionalChinese)
  ON_BN_CLICKED(kSelectNetworkCheck, &CLoginDlg::OnBnClickedSelectNetwork)
  ON_BN_CLICKED(kSaveNetworkCheck, &CLoginDlg::OnBnClickedSaveNetwork)
  ON_BN_CLICKED(kRemoveRegisterLink, &CLoginDlg::OnBnClickedRemoveRegister)
  ON_MESSAGE(kWmLogonXmlStep, &CLoginDlg::OnLogonXmlStep)
  ON_MESSAGE(kWmSmsStep, &CLoginDlg::OnSmsStep)
  ON_MESSAGE(kWmSetAsideNotice, &CLoginDlg::OnSetAsideNotice)
  ON_BN_CLICKED(kRegisterButton, &CLoginDlg::OnBnClickedRegister)
  ON_BN_CLICKED(kNetworkConfigLink, &CLoginDlg::OnBnClickedNetworkConfig)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_CREATE()
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CLoginDlg::CLoginDlg(CWnd* pParent) : CDialog(kLoginDialog, pParent), m_pCrypt(std::make_unique<CCryptDecrypt>()) {}

CLoginDlg::~CLoginDlg() { DeleteCompanions(); }

// The constructor makes the first object; a pointer emptied since then gets a new one on the next
// use.
CCryptDecrypt& CLoginDlg::Crypt() {
  if (!m_pCrypt) m_pCrypt = std::make_unique<CCryptDecrypt>();
  return *m_pCrypt;
}

// Initialisation -----------------------------------------------------------------------------

BOOL CLoginDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowItem(this, kSaveUserCheck, false);
  // The box is hidden but its state still counts: OnBnClickedLogin and CollectLoginInfo read it to
  // decide whether the name is remembered.
  CheckDlgButton(kSaveUserCheck, BST_CHECKED);
  ShowItem(this, kUnusedNameCombo, false);
  ShowItem(this, kChangePasswordLink, false);
  SetWindowText(u"Login");
  SendDlgItemMessage(kPasswordEdit, EM_LIMITTEXT, kNameChars);
  // Fills m_LoginInfo, which the check boxes and the mode below depend on.
  InitLoginInfo();
  InitLook();

  CRect list;
  GetDlgItem(kNetworkList)->GetWindowRect(&list);
  ScreenToClient(&list);
  // The placeholder covers exactly the place of the network list, so ApplyNetworkRule can swap one
  // for the other without moving anything.
  GetDlgItem(kNetworkPlaceholder)->MoveWindow(&list);
  // Both flags must be stored for either box to be checked: a choice of network with Selectserver
  // 1 and Saveserver 0 comes back with both boxes clear. This has to precede SetDialogMode, whose
  // network rule reads the first box.
  const UINT both = m_LoginInfo.Selectserver != 0 && m_LoginInfo.Saveserver != 0 ? BST_CHECKED : BST_UNCHECKED;
  CheckDlgButton(kSelectNetworkCheck, both);
  CheckDlgButton(kSaveNetworkCheck, both);

  SetDialogMode(m_nDisclaimerPending != 0 ? LOGIN_DISCLAIMER : LOGIN_IDLE);
  ReloadLangTexts();
  SetVersionTexts();
  InvalidateLabels();
  GetDlgItem(kBrandLink)->EnableWindow(TRUE);
  // 1 is traditional Chinese and 2 simplified Chinese, the numbers the language buttons pass to
  // SwitchLanguage; other values check English.
  const int language = CConfigData::GetInstance()->GetLangue();
  const int checked = language == 1   ? kTraditionalChineseButton
                      : language == 2 ? kSimplifiedChineseButton
                                      : kEnglishButton;
  CheckRadioButton(kEnglishButton, kTraditionalChineseButton, checked);
  // A file read later (the server list, once LOG IN reads it) is told as it is set aside.
  const HWND window = m_hWnd;
  // The callback captures the window handle rather than the dialog object and posts instead of
  // calling, so the notice is shown from the dialog's own message loop.
  m_pSetAsideWatch =
      std::make_unique<config_store::SetAsideWatch>([window] { ::PostMessageW(window, kWmSetAsideNotice, 0, 0); });
  // FALSE keeps the focus that the steps above have set; TRUE would let Windows move it to the
  // first control that takes it.
  return FALSE;
}

LRESULT CLoginDlg::OnSetAsideNotice(WPARAM, LPARAM) {
  sign_on::TellSetAsideFiles(this);
  return 0;
}

void CLoginDlg::InitLoginInfo() {
  Event().LoadLoginInfo(&m_LoginInfo);
  CConfigData* config = CConfigData::GetInstance();
  config->SetProxyUseStatus(m_LoginInfo.IsUseProxy);
  CString proxy(m_LoginInfo.ProxySettingCurrent);
  config->SetCurProxyType(proxy);
  FillUserList();

  CComboBox* networks = static_cast<CComboBox*>(GetDlgItem(kNetworkList));
  for (std::size_t i = 0; i < m_LoginInfo.NetworkOption.size(); ++i)
    networks->InsertString(static_cast<int>(i), m_LoginInfo.NetworkOption[i]);
  // The saved network is found by its name, not by a stored position. If no name matches, nothing
  // is selected.
  for (int i = 0; i < networks->GetCount(); ++i) {
    CString name;
    networks->GetLBText(i, name);
    if (name == m_LoginInfo.NetworkOptionCurrent) {
      networks->SetCurSel(i);
      break;
    }
  }
  SetDlgItemText(kDisclaimerEdit, DisclaimerText());
  CProgressCtrl* progress = static_cast<CProgressCtrl*>(GetDlgItem(kProgressBar));
  progress->SetRange(0, 100);
  progress->SetStep(1);
}

void CLoginDlg::FillUserList() {
  CComboBox* users = static_cast<CComboBox*>(GetDlgItem(kUserList));
  // Advances for inserted names alone. If the second of three names is longer than 31 characters,
  // the other two land at 0 and 1, with no gap that would make an insertion fail.
  int position = 0;
  for (const CString& user : m_LoginInfo.UserE) {
    if (user.GetLength() <= kNameChars) users->InsertString(position++, user);
  }
  // Without a remembered user no name is selected and the user starts in the name list. The
  // registry is not consulted on this path.
  if (m_LoginInfo.Saveuser == 0) {
    GotoDlgCtrl(users);
    return;
  }
  CheckDlgButton(kSaveUserCheck, BST_CHECKED);
  for (int i = 0; i < users->GetCount(); ++i) {
    CString name;
    users->GetLBText(i, name);
    if (name == m_LoginInfo.LastuserE) {
      users->SetCurSel(i);
      break;
    }
  }
  // The registry's login IDs stand in when the saved record gave no usable name. They pass the
  // same length limit, and the first one is selected.
  if (users->GetCount() == 0) {
    std::vector<std::string> registered;
    Crypt().ReadLoginIDFromRegistry(&registered);
    for (const std::string& id : registered) {
      const CString name(win32::MultiByteToWide(id, CP_ACP));
      if (name.GetLength() <= kNameChars) users->AddString(name);
    }
    users->SetCurSel(0);
  }
  GotoDlgCtrl(GetDlgItem(kPasswordEdit));
}

void CLoginDlg::CollectLoginInfo() {
  m_LoginInfo.UserE.clear();
  // The last user goes in first and the loop below skips names already present: with "ann" last
  // and "bob", "ann" in the list, the result is "ann", "bob". LastuserE must therefore be up to
  // date before this method runs.
  if (IsDlgButtonChecked(kSaveUserCheck)) m_LoginInfo.UserE.push_back(m_LoginInfo.LastuserE);
  CComboBox* users = static_cast<CComboBox*>(GetDlgItem(kUserList));
  for (int i = 0; i < users->GetCount(); ++i) {
    CString name;
    users->GetLBText(i, name);
    name.Trim();
    bool known = false;
    for (const CString& user : m_LoginInfo.UserE) known = known || user == name;
    if (!known) m_LoginInfo.UserE.push_back(name);
  }
  m_LoginInfo.NetworkOption.clear();
  CComboBox* networks = static_cast<CComboBox*>(GetDlgItem(kNetworkList));
  for (int i = 0; i < networks->GetCount(); ++i) {
    CString name;
    networks->GetLBText(i, name);
    m_LoginInfo.NetworkOption.push_back(name);
  }
  CopyIntoField(m_LoginInfo.NetworkOptionCurrent, kNetworkChars + 1, ItemText(this, kNetworkList));
  CConfigData* config = CConfigData::GetInstance();
  config->SetProxyUseStatus(m_LoginInfo.IsUseProxy == 1);
  CopyIntoField(m_LoginInfo.ProxySettingCurrent, config->GetCurProxyType());
  m_LoginInfo.Selectserver = IsDlgButtonChecked(kSelectNetworkCheck) ? 1 : 0;
  m_LoginInfo.Saveserver = IsDlgButtonChecked(kSaveNetworkCheck) ? 1 : 0;
}

// Modes ------------------------------------------------------------------------------------

void CLoginDlg::SetDialogMode(eLoginDlgMode mode) {
  // Stored before the controls are touched, because ApplyNetworkRule below reads it.
  m_eMode = mode;
  const bool disclaimer = mode == LOGIN_DISCLAIMER;
  // During a sign-on the fields stay visible but disabled. The login and exit buttons are listed
  // in kFieldLabels, whose pass leaves the enabled state alone, so they can still be clicked to
  // cancel or leave.
  const int enabled = mode == LOGIN_IDLE ? 1 : 0;
  for (int id : kLanguageButtons) ShowItem(this, id, !disclaimer, disclaimer ? 0 : enabled);
  for (int id : kFieldControls) ShowItem(this, id, !disclaimer, disclaimer ? 0 : enabled);
  for (int id : kFieldLabels) ShowItem(this, id, !disclaimer);
  for (int id : kDisclaimerControls) ShowItem(this, id, disclaimer);
  ShowItem(this, kProgressBar, mode == LOGIN_SIGNING_IN);
  if (disclaimer) {
    ShowItem(this, kNetworkList, false, 0);
    ShowItem(this, kNetworkPlaceholder, false, 0);
    GotoDlgCtrl(GetDlgItem(kAcceptButton));
  } else {
    ApplyNetworkRule();
  }
  if (mode == LOGIN_IDLE) {
    // These controls share their IDs with their strings. Setting them again takes the cancel text
    // off the login button after a sign-on.
    for (int id : {kRegisterButton, kRemoveRegisterLink, kLoginButton, kExitButton})
      SetDlgItemText(id, LoadSignOnString(static_cast<UINT>(id)));
  } else if (mode == LOGIN_SIGNING_IN) {
    SetDlgItemText(kLoginButton, LoadSignOnString(kCancelSignOnText));
    GotoDlgCtrl(GetDlgItem(kLoginButton));
  }
  const int company = static_cast<int>(AfxGetCompanyType());
  // Comes after the general passes, which would otherwise show the brand labels again.
  if (company == 1 || company == 3) {
    for (int id : kBrandLabels) ShowItem(this, id, false);
  }
  InvalidateRect(CloseButtonRect(), TRUE);
}

// The password is cleared on every return to idle through here, so another attempt needs it typed
// again.
void CLoginDlg::ShowIdleState() {
  SetDialogMode(LOGIN_IDLE);
  SetDlgItemText(kPasswordEdit, u"");
  GotoDlgCtrl(GetDlgItem(kPasswordEdit));
}

void CLoginDlg::ShowSigningInState() { SetDialogMode(LOGIN_SIGNING_IN); }

void CLoginDlg::ApplyNetworkRule() {
  // The list shows when no proxy is used and the user has asked to choose, and responds in idle
  // mode alone. In the other cases the disabled placeholder takes its place, for example when
  // IsUseProxy is 1 and the box is checked.
  const bool pick = m_LoginInfo.IsUseProxy == 0 && IsDlgButtonChecked(kSelectNetworkCheck);
  ShowItem(this, kNetworkList, pick, pick && m_eMode == LOGIN_IDLE ? 1 : 0);
  ShowItem(this, kNetworkPlaceholder, !pick, 0);
}

void CLoginDlg::RebuildNetworkPlaceholder() {
  CComboBox* placeholder = static_cast<CComboBox*>(GetDlgItem(kNetworkPlaceholder));
  placeholder->ResetContent();
  placeholder->AddString(LoadSignOnString(m_LoginInfo.IsUseProxy != 0 ? kProxyPlaceholderText : kAutomaticNetworkText));
  placeholder->SetCurSel(0);
}

// Language ---------------------------------------------------------------------------------

void CLoginDlg::ReloadLangTexts() {
  CLangTextReload reload;
  // The brand link's string is a format with a place for the broker's name, so it is left out of
  // the general reload and filled in below.
  reload.AddExceptID(kBrandLink);
  reload.Reload(this);
  CString brand;
  brand.Format(LoadSignOnString(kBrandLink), LoadSignOnString(kBrokerName).GetString());
  SetDlgItemText(kBrandLink, brand);
  // The reload has put the ordinary caption back on a button that cancels at this moment.
  if (m_eMode == LOGIN_SIGNING_IN) SetDlgItemText(kLoginButton, LoadSignOnString(kCancelSignOnText));
  RebuildNetworkPlaceholder();
}

void CLoginDlg::SetVersionTexts() {
  const CString edition = LoadSignOnString(kEditionText);
  CString version;
  version.Format(u"%s %s", edition.GetString(),
                 CString(win32::MultiByteToWide(AfxGetResMgr()->GetClientAPPVersionNo(), CP_ACP)).GetString());
  SetDlgItemText(kVersionLabel, version);
  SetDlgItemText(kEditionLabel, edition);
}

void CLoginDlg::InvalidateLabels() {
  // The rectangles are turned from screen to client coordinates so that the dialog's own
  // background is erased behind each label before its new text is drawn.
  for (int id : kTransparentLabels) {
    CWnd* label = GetDlgItem(id);
    if (label == nullptr) continue;
    CRect rect;
    label->GetWindowRect(&rect);
    ScreenToClient(&rect);
    InvalidateRect(&rect, TRUE);
  }
}

void CLoginDlg::SwitchLanguage(int language) {
  m_LoginInfo.CurrentLanguage = language;
  CConfigData* config = CConfigData::GetInstance();
  config->SetLangue(language);
  config->SavePreferenceInfo();
  // The resources must switch before ReloadLangTexts, or the old language's strings would be
  // loaded again.
  CResMgr::GetInstance()->SwitchLang(language);
  ReloadLangTexts();
  SetVersionTexts();
  // Every text changed: the dialog is drawn afresh, its picture first and then each control
  // over it, not the labels' places alone, whose erase would leave the picture over the lists
  // and buttons beside them.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CLoginDlg::OnBnClickedEnglish() { SwitchLanguage(0); }

void CLoginDlg::OnBnClickedSimplifiedChinese() { SwitchLanguage(2); }

void CLoginDlg::OnBnClickedTraditionalChinese() { SwitchLanguage(1); }

// Fields -------------------------------------------------------------------------------------

void CLoginDlg::OnBnClickedSelectNetwork() {
  // Kept in m_LoginInfo at once, but written to the store with the next SaveLoginInfo.
  m_LoginInfo.Selectserver = IsDlgButtonChecked(kSelectNetworkCheck) ? 1 : 0;
  ApplyNetworkRule();
}

void CLoginDlg::OnBnClickedSaveNetwork() { m_LoginInfo.Saveserver = IsDlgButtonChecked(kSaveNetworkCheck) ? 1 : 0; }

void CLoginDlg::OnBnClickedRemoveRegister() {
  const CString name = ItemText(this, kUserList);
  if (name.IsEmpty()) return;
  CString question;
  question.Format(LoadSignOnString(kRemoveRegistrationText), name.GetString());
  if (TrvMessageBox(nullptr, LoadSignOnString(kRemoveRegisterLink), question, nullptr, CSize(), kTrvMessageBoxConfirm,
                    TRUE) == IDOK) {
    RemoveRegisteredUser(name);
  }
}

void CLoginDlg::RemoveRegisteredUser(const CString& name) {
  for (auto user = m_LoginInfo.UserE.begin(); user != m_LoginInfo.UserE.end(); ++user) {
    if (*user == name) {
      m_LoginInfo.UserE.erase(user);
      break;
    }
  }
  // Besides leaving no name selected, this makes FillUserList return before it reads the registry,
  // where the removed name still stands until DeleteRegistry at the end.
  m_LoginInfo.Saveuser = 0;
  Event().SaveLoginInfo(&m_LoginInfo);
  static_cast<CComboBox*>(GetDlgItem(kUserList))->ResetContent();
  FillUserList();
  Crypt().DeleteRegistry(win32::WideToMultiByte(name.GetString(), CP_ACP));
}

// Sign-on ------------------------------------------------------------------------------------

bool CLoginDlg::CheckEmptyField(int nControl, UINT nMessage, bool bEmpty) {
  if (!bEmpty) return false;
  TrvMessageBox(this, LoadSignOnString(kEmptyFieldTitle), LoadSignOnString(nMessage), IDI_WARNING,
                CSize(kEmptyFieldBoxWidth, kEmptyFieldBoxHeight), kTrvMessageBoxOk, TRUE);
  GotoDlgCtrl(GetDlgItem(nControl));
  return true;
}

bool CLoginDlg::RefuseEmptyFields() {
  const bool select = IsDlgButtonChecked(kSelectNetworkCheck) != 0;
  // Without a choice of its own the attempt draws a network, and an empty list has none.
  const bool no_network = select ? ItemText(this, kNetworkList).IsEmpty()
                                 : static_cast<CComboBox*>(GetDlgItem(kNetworkList))->GetCount() == 0;
  // The first empty field ends the chain, so one box appears per click, in the order name,
  // password, network. The name is trimmed for the test and the password is not: a name of blanks
  // is refused, while a password of blanks counts as filled.
  return CheckEmptyField(kUserList, kEmptyNameText, Trimmed(ItemText(this, kUserList)).IsEmpty()) ||
         CheckEmptyField(kPasswordEdit, kEmptyPasswordText, ItemText(this, kPasswordEdit).IsEmpty()) ||
         CheckEmptyField(select ? kNetworkList : kSelectNetworkCheck, kEmptyNetworkText, no_network);
}

void CLoginDlg::OnBnClickedLogin() {
  // Any mode but idle turns this into a cancel, which PreTranslateMessage also relies on for its
  // keys during a sign-on.
  if (m_eMode != LOGIN_IDLE) {
    CancelSignOn();
    return;
  }
  // Names are remembered trimmed, as they are sent.
  if (IsDlgButtonChecked(kSaveUserCheck)) CopyIntoField(m_LoginInfo.LastuserE, Trimmed(ItemText(this, kUserList)));
  // Follows the update of LastuserE above, which it puts at the head of the remembered names.
  CollectLoginInfo();
  if (RefuseEmptyFields()) return;
  // Reached when no field is empty, so a refused attempt leaves the store unchanged although
  // m_LoginInfo already holds the new values.
  Event().SaveLoginInfo(&m_LoginInfo);
  // Starting takes a button that bears its ordinary caption in the current language; with another
  // text on it, the click clears the tasks and returns to idle.
  if (ItemText(this, kLoginButton) == LoadSignOnString(kLoginButton)) {
    ShowSigningInState();
    DoLogin();
  } else {
    Event().ClearApiTasks();
    ShowIdleState();
  }
}

void CLoginDlg::ChooseAttemptNetwork() {
  CComboBox* networks = static_cast<CComboBox*>(GetDlgItem(kNetworkList));
  int index = networks->GetCurSel();
  // An empty list has no network to draw.
  if (!IsDlgButtonChecked(kSelectNetworkCheck) && networks->GetCount() > 0) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // With three networks the remainder is 0, 1 or 2, which is a valid position in the list.
    index = std::rand() % networks->GetCount();
  }
  CString name;
  // With nothing selected the index is -1 and the attempt's network name is left empty.
  if (index >= 0) networks->GetLBText(index, name);
  CopyIntoField(m_szAttemptNetwork, name);
}

void CLoginDlg::DoLogin() {
  // Must come first, because LoadNetWorkInfo looks up the name it stores.
  ChooseAttemptNetwork();
  sLoginParam param{};
  Event().LoadNetWorkInfo(m_szAttemptNetwork, &param.networkInfo);
  sLoginInfo saved;
  // The proxy's name is read from the stored record, which OnBnClickedLogin has just saved, rather
  // than from m_LoginInfo.
  Event().LoadLoginInfo(&saved);
  // An unknown proxy name leaves the record empty; an empty record must not be written
  // over the proxy list.
  if (Event().LoadProxySettingInfo(saved.ProxySettingCurrent, &param.proxyInfo) != 0)
    Event().SaveProxySettingInfo(&param.proxyInfo);
  Event().ApplyServerInfo(&param.networkInfo);
  CopyIntoField(param.userName, Trimmed(ItemText(this, kUserList)));
  CString password = ItemText(this, kPasswordEdit);
  CopyIntoField(param.password, password);
  sign_on::WipeText(password);
  param.hLoginWnd = m_hWnd;
  param.isRegistration = 0;
  Event().ClearApiTasks();
  Event().StartLogon(param);
  // Done after StartLogon has returned, since the call takes its password from this record.
  sign_on::WipeBytes(param.password, sizeof(param.password));
}

void CLoginDlg::StopSignOn() {
  // The tasks and the session end before the queue is emptied. In the other order, a message
  // posted in between would stay behind and reach the idle dialog.
  Event().ClearApiTasks();
  Event().Disconnect();
  MSG message;
  // The filter takes in both end values and whatever lies between them, for this window alone;
  // other messages stay queued.
  while (::PeekMessageW(&message, m_hWnd, kWmLoginStatus, kWmForceChangePassword, PM_REMOVE)) {
  }
}

void CLoginDlg::CancelSignOn() {
  StopSignOn();
  ShowIdleState();
}

void CLoginDlg::EndWith(int result) {
  // Leaving with another result than IDOK stops a sign-on under way, while IDOK closes the dialog
  // and keeps the session.
  if (m_eMode == LOGIN_SIGNING_IN && result != IDOK) StopSignOn();
  if (result == IDOK) {
    CDialog::OnOK();
  } else {
    CDialog::OnCancel();
  }
}

// Disclaimer, keys and mouse -----------------------------------------------------------------

void CLoginDlg::OnBnClickedAccept() {
  m_nDisclaimerPending = 0;
  SetDialogMode(LOGIN_IDLE);
  // The focus goes to the first field that still needs typing: the password once a name is there.
  GotoDlgCtrl(GetDlgItem(ItemText(this, kUserList).IsEmpty() ? kUserList : kPasswordEdit));
}

void CLoginDlg::OnBnClickedReject() { OnCancel(); }

void CLoginDlg::OnCancel() { EndWith(IDCANCEL); }

// Keys are taken here, before the dialog's default handling, because their meaning depends on the
// mode: Enter accepts the disclaimer and Escape leaves it, while either one cancels a sign-on in
// progress.
BOOL CLoginDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
    const bool enter = pMsg->wParam == VK_RETURN;
    switch (m_eMode) {
      case LOGIN_DISCLAIMER:
        if (enter) {
          OnBnClickedAccept();
        } else {
          OnCancel();
        }
        return TRUE;
      case LOGIN_SIGNING_IN:
        OnBnClickedLogin();
        return TRUE;
      case LOGIN_IDLE:
        // Escape on the idle form goes on to the base class.
        if (!enter) break;
        OnBnClickedLogin();
        return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(pMsg);
}

void CLoginDlg::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  // A press on the close area is left alone, since starting a move here would swallow the release
  // that OnLButtonUp waits for. During the disclaimer that area does not close the dialog, so it
  // moves it like the rest.
  if (m_eMode != LOGIN_DISCLAIMER && CloseButtonRect().PtInRect(point)) return;
  // The dialog has no caption: any point of its surface moves it.
  ClientToScreen(&point);
  // Windows is told that the caption was grabbed and runs its own move loop, which expects the
  // point in screen coordinates.
  SendMessage(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(point.x, point.y));
}

void CLoginDlg::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
  // Closing happens on release, so a press can still be taken back by moving off the area first.
  if (m_eMode != LOGIN_DISCLAIMER && CloseButtonRect().PtInRect(point)) OnCancel();
}
