#include "companions/net_config_dialog.h"

#include <algorithm>

#include "companions/companion_dialog.h"
#include "companions/companion_ids.h"
#include "config_store/config_data.h"
#include "config_store/file_database.h"
#include "config_store/port_text.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "module/field_copy.h"
#include "module/secret_wipe.h"
#include "module/sign_on_module_state.h"
#include "sign_on/login_event.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/message_box.h"
#include "win32/registry.h"

namespace {

using namespace sign_on_ids;

constexpr int kEntryArea[] = {5048, 5049, 5050, 5051, 5052, 5053, 5054, 5055, 5056,
                              5057, 5058, 5059, 5060, 5062, 5064, 5066, 5061, 5063};
constexpr int kProxyControls[] = {kNetProxyGroup, 5113, 5114, 5115, 5116, 5117, 5118, 5119, 5200, 5201, 5202, 5203};

struct ProxyKind {
  int radio;
  const char16_t* type;
};
constexpr ProxyKind kProxyKinds[] = {
    {kNetHttpRadio, u"Http"}, {kNetSocks4Radio, u"Socks4"}, {kNetSocks5Radio, u"Socks5"}};

// An entry's edit and its field in the record, with the field's width.
struct TextField {
  int id;
  WCHAR* (*field)(sNetworkInfo&);
  int chars;
};
const TextField kHostFields[] = {
    {kNetMainHostEdit, [](sNetworkInfo& n) { return n.MainIP; }, 99},
    {kNetMainPortEdit, [](sNetworkInfo& n) { return n.MainPort; }, 11},
    {kNetFeedHostEdit, [](sNetworkInfo& n) { return n.DFIP; }, 99},
    {kNetFeedPortEdit, [](sNetworkInfo& n) { return n.DFPort; }, 11},
    {kNetMarketHostEdit, [](sNetworkInfo& n) { return n.MDIP; }, 99},
    {kNetMarketPortEdit, [](sNetworkInfo& n) { return n.MDPort; }, 11},
};

struct ProxyField {
  int id;
  WCHAR* (*field)(sProxySetiingInfoP&);
  int chars;
};
const ProxyField kProxyFields[] = {
    {kNetProxyHostEdit, [](sProxySetiingInfoP& p) { return p.IP; }, 99},
    {kNetProxyPortEdit, [](sProxySetiingInfoP& p) { return p.Port; }, 11},
    {kNetProxyUserEdit, [](sProxySetiingInfoP& p) { return p.UserName; }, 31},
    {kNetProxyPasswordEdit, [](sProxySetiingInfoP& p) { return p.UserPassword; }, 31},
};

constexpr char16_t kRegistryKey[] = u"SOFTWARE\\TORVICLIENTG";

void CopyField(WCHAR* field, int chars, const CString& text) {
  sign_on::CopyIntoField(field, static_cast<std::size_t>(chars) + 1, text);
}

CListBox& List(CWnd* dialog) { return *static_cast<CListBox*>(dialog->GetDlgItem(kNetList)); }

void Box(const CString& title, const CString& text, LPCWSTR icon = nullptr) {
  TrvMessageBox(nullptr, title, text, icon, CSize(), kTrvMessageBoxOk, TRUE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CNetConfigClientDlg, MessageLoopDialog)
  ON_LBN_SELCHANGE(kNetList, &CNetConfigClientDlg::OnSelChange)
  ON_BN_CLICKED(kNetNewButton, &CNetConfigClientDlg::OnBnClickedNew)
  ON_BN_CLICKED(kNetDeleteButton, &CNetConfigClientDlg::OnBnClickedDelete)
  ON_BN_CLICKED(kNetUpButton, &CNetConfigClientDlg::OnBnClickedUp)
  ON_BN_CLICKED(kNetDownButton, &CNetConfigClientDlg::OnBnClickedDown)
  ON_EN_CHANGE(kNetNameEdit, &CNetConfigClientDlg::OnEnChangeName)
  ON_BN_CLICKED(kNetSaveButton, &CNetConfigClientDlg::OnBnClickedSave)
  ON_BN_CLICKED(kNetClearRegistryButton, &CNetConfigClientDlg::OnBnClickedClearRegistry)
  ON_BN_CLICKED(kNetProxyCheck, &CNetConfigClientDlg::OnBnClickedProxy)
  ON_BN_CLICKED(kNetClearSymbolButton, &CNetConfigClientDlg::OnBnClickedClearSymbol)
  ON_MESSAGE(kWmLanguageChanged, &CNetConfigClientDlg::OnLanguageChanged)
END_MESSAGE_MAP()

CNetConfigClientDlg::CNetConfigClientDlg(CWnd* pParent) : MessageLoopDialog(kNetConfigDialog, pParent) {}

BOOL CNetConfigClientDlg::OnInitDialog() {
  MessageLoopDialog::OnInitDialog();
  sign_on::LimitEntry(this, kNetNameEdit, 95);
  for (const TextField& field : kHostFields) sign_on::LimitEntry(this, field.id, field.chars);
  for (const ProxyField& field : kProxyFields) sign_on::LimitEntry(this, field.id, field.chars);
  for (const CString& name : m_vecNames) List(this).AddString(name);
  if (m_nCurrent != -1) List(this).SetCurSel(m_nCurrent);
  ApplySelection();
  // Every entry saved here: TLS to the trade server, none to the others.
  CheckDlgButton(kNetMainTlsCheck, BST_CHECKED);
  CheckDlgButton(kNetFeedTlsCheck, BST_UNCHECKED);
  CheckDlgButton(kNetMarketTlsCheck, BST_UNCHECKED);
  for (int id : {kNetMainTlsCheck, kNetFeedTlsCheck, kNetMarketTlsCheck}) GetDlgItem(id)->EnableWindow(FALSE);
  CheckDlgButton(kNetProxyCheck, BST_UNCHECKED);
  for (int id : {kNetProxySetButton, kNetAvailableLabel}) {
    GetDlgItem(id)->EnableWindow(FALSE);
    GetDlgItem(id)->ShowWindow(SW_HIDE);
  }
  ILoginEvent::m_pEvent->LoadLoginInfo(&m_LoginInfo);
  CheckDlgButton(kNetProxyCheck, m_LoginInfo.IsUseProxy != 0 ? BST_CHECKED : BST_UNCHECKED);
  EnableProxyControls();
  sProxySetiingInfoP proxy{};
  ILoginEvent::m_pEvent->LoadProxySettingInfo(m_LoginInfo.ProxySettingCurrent, &proxy);
  const CString type = CConfigData::GetInstance()->GetCurProxyType();
  for (const ProxyKind& kind : kProxyKinds) CheckDlgButton(kind.radio, type == kind.type ? BST_CHECKED : BST_UNCHECKED);
  for (const ProxyField& field : kProxyFields) SetDlgItemText(field.id, field.field(proxy));
  sign_on::WipeBytes(&proxy, sizeof(proxy));
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CNetConfigClientDlg::SetLang(int /*language*/) { sign_on::RelabelCompanion(this, kNetConfigCaption); }

LRESULT CNetConfigClientDlg::OnLanguageChanged(WPARAM wParam, LPARAM /*lParam*/) {
  SetLang(static_cast<int>(wParam));
  return 0;
}

void CNetConfigClientDlg::ApplySelection() {
  const int selected = List(this).GetCurSel();
  const int count = List(this).GetCount();
  for (int id : kEntryArea) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(selected < 0 ? SW_HIDE : SW_SHOW);
  }
  GetDlgItem(kNetDeleteButton)->EnableWindow(selected >= 0);
  GetDlgItem(kNetUpButton)->EnableWindow(selected > 0);
  GetDlgItem(kNetDownButton)->EnableWindow(selected >= 0 && (selected == 0 || selected < count - 1));
  if (selected < 0) return;
  m_nCurrent = selected;
  CString name;
  List(this).GetText(selected, name);
  SetDlgItemText(kNetNameEdit, name);
  sNetworkInfo record{};
  const bool known = ILoginEvent::m_pEvent->LoadNetWorkInfo(name, &record) != 0;
  for (const TextField& field : kHostFields) SetDlgItemText(field.id, known ? field.field(record) : u"");
}

void CNetConfigClientDlg::OnSelChange() { ApplySelection(); }

void CNetConfigClientDlg::OnBnClickedNew() {
  List(this).SetCurSel(List(this).AddString(u"New"));
  ApplySelection();
}

void CNetConfigClientDlg::OnBnClickedDelete() {
  const int selected = List(this).GetCurSel();
  if (selected < 0) return;
  if (TrvMessageBox(nullptr, sign_on::LoadSignOnString(kNetDeleteTitle), sign_on::LoadSignOnString(kNetDeleteText),
                    nullptr, CSize(), kTrvMessageBoxConfirm, TRUE) != IDOK)
    return;
  List(this).DeleteString(selected);
  if (List(this).GetCount() > 0) List(this).SetCurSel(std::max(0, selected - 1));
  ApplySelection();
}

void CNetConfigClientDlg::OnBnClickedUp() {
  const int selected = List(this).GetCurSel();
  if (selected > 0) List(this).SetCurSel(selected - 1);
  ApplySelection();
}

void CNetConfigClientDlg::OnBnClickedDown() {
  const int selected = List(this).GetCurSel();
  if (selected >= 0 && selected + 1 < List(this).GetCount()) List(this).SetCurSel(selected + 1);
  ApplySelection();
}

void CNetConfigClientDlg::OnEnChangeName() {
  const int selected = List(this).GetCurSel();
  if (selected < 0) return;
  CString name;
  GetDlgItemText(kNetNameEdit, name);
  List(this).DeleteString(selected);
  List(this).InsertString(selected, name);
  List(this).SetCurSel(selected);
}

void CNetConfigClientDlg::OnBnClickedSave() {
  CString name;
  GetDlgItemText(kNetNameEdit, name);
  const int selected = List(this).GetCurSel();
  for (int i = 0; i < List(this).GetCount(); ++i) {
    CString other;
    List(this).GetText(i, other);
    if (i != selected && other == name) {
      Box(sign_on::LoadSignOnString(kWarningTitle), sign_on::LoadSignOnString(kNetDuplicateText));
      return;
    }
  }
  if (!PortsAreNumbers({kNetMainPortEdit, kNetFeedPortEdit, kNetMarketPortEdit})) return;
  sNetworkInfo record{};
  CopyField(record.ServerName, 95, name);
  for (const TextField& field : kHostFields) {
    CString text;
    GetDlgItemText(field.id, text);
    CopyField(field.field(record), field.chars, text);
  }
  record.MainServerSSL = IsDlgButtonChecked(kNetMainTlsCheck) ? 1 : 0;
  record.DFServerSSL = IsDlgButtonChecked(kNetFeedTlsCheck) ? 1 : 0;
  record.MDServerSSL = IsDlgButtonChecked(kNetMarketTlsCheck) ? 1 : 0;
  ILoginEvent::m_pEvent->SaveNetWorkInfo(&record);
}

bool CNetConfigClientDlg::PortsAreNumbers(std::initializer_list<int> edits) {
  for (int id : edits) {
    CString text;
    GetDlgItemText(id, text);
    // An empty port is one not given yet; anything else must be a port.
    if (text.IsEmpty() || config_store::IsPortText(text.str())) continue;
    CString message;
    message.Format(sign_on::LoadSignOnString(kNetPortText).GetString(), text.GetString());
    Box(sign_on::LoadSignOnString(kWarningTitle), message);
    if (CWnd* edit = GetDlgItem(id)) edit->SetFocus();
    return false;
  }
  return true;
}

void CNetConfigClientDlg::OnOK() {
  if (IsDlgButtonChecked(kNetProxyCheck) && !PortsAreNumbers({kNetProxyPortEdit})) return;
  m_vecNames.clear();
  for (int i = 0; i < List(this).GetCount(); ++i) {
    CString name;
    List(this).GetText(i, name);
    m_vecNames.push_back(name);
  }
  m_LoginInfo.IsUseProxy = IsDlgButtonChecked(kNetProxyCheck) ? 1 : 0;
  ILoginEvent::m_pEvent->SaveLoginInfo(&m_LoginInfo);
  sProxySetiingInfoP proxy{};
  for (const ProxyKind& kind : kProxyKinds) {
    if (IsDlgButtonChecked(kind.radio)) CopyField(proxy.ProxyType, 31, kind.type);
  }
  for (const ProxyField& field : kProxyFields) {
    CString text;
    GetDlgItemText(field.id, text);
    CopyField(field.field(proxy), field.chars, text);
    sign_on::WipeText(text);
  }
  CString type(proxy.ProxyType);
  CConfigData::GetInstance()->SetCurProxyType(type);
  ILoginEvent::m_pEvent->SaveProxySettingInfo(&proxy);
  sign_on::WipeBytes(&proxy, sizeof(proxy));
  EndDialog(IDOK);
}

void CNetConfigClientDlg::EnableProxyControls() {
  const bool on = IsDlgButtonChecked(kNetProxyCheck) != 0;
  for (int id : kProxyControls) {
    if (CWnd* control = GetDlgItem(id)) {
      control->ShowWindow(SW_SHOW);
      control->EnableWindow(on);
    }
  }
}

void CNetConfigClientDlg::OnBnClickedProxy() { EnableProxyControls(); }

void CNetConfigClientDlg::OnBnClickedClearRegistry() {
  HKEY key = nullptr;
  const LSTATUS opened = ::RegOpenKeyExW(HKEY_CURRENT_USER, kRegistryKey, 0, KEY_READ, &key);
  if (opened == ERROR_FILE_NOT_FOUND) {
    Box(CString(), u"Clear registry successfully!");
    return;
  }
  if (opened != ERROR_SUCCESS) {
    Box(CString(), u"Error opening key!", IDI_WARNING);
    return;
  }
  ::RegCloseKey(key);
  if (::RegDeleteTreeW(HKEY_CURRENT_USER, kRegistryKey) == ERROR_SUCCESS)
    Box(CString(), u"Clear registry successfully!");
}

void CNetConfigClientDlg::OnBnClickedClearSymbol() {
  // The connection that holds the file closes first; deleting it under an open connection
  // would leave the process writing into an unlinked file.
  if (!CFileDataBase::GetInstance()->ReOpenSymbolsDetailsDBFile())
    Box(sign_on::LoadSignOnString(kWarningTitle), sign_on::LoadSignOnString(kNetClearSymbolFailedText));
}

int ClientNetCofigProductFeature::ShowNetConfigDialog(const std::vector<CString>& names, int* current,
                                                      std::vector<CString>* new_names, int* new_current) {
  CNetConfigClientDlg dialog(nullptr);
  dialog.SetNetworkNames(names);
  dialog.SetCurrentIndex(current != nullptr ? *current : -1);
  const int result = static_cast<int>(dialog.DoModal());
  if (result == IDOK) {
    if (new_current != nullptr) *new_current = dialog.GetCurrentIndex();
    if (new_names != nullptr) *new_names = dialog.GetNetworkNames();
  }
  return result;
}

void ClientNetCofigProductFeature::ShowDlgItem(CWnd* dialog, int id) {
  if (CWnd* control = dialog->GetDlgItem(id)) control->ShowWindow(SW_SHOW);
}
