// The sign-on dialog's "NETWORK CONFIGURATION" link: the networks and the proxy edited in
// their dialog, and the sign-on dialog's list and choice made to match.
#include <vector>

#include "companions/net_config_dialog.h"
#include "login/login_dialog.h"
#include "mfc/controls.h"
#include "module/field_copy.h"
#include "sign_on/login_event.h"
#include "sign_on_resource_ids.h"
#include "win32/dialog_message.h"

void CLoginDlg::OnBnClickedNetworkConfig() {
  using namespace sign_on_ids;
  auto* networks = static_cast<CComboBox*>(GetDlgItem(kNetworkList));
  std::vector<CString> names;
  for (int i = 0; i < networks->GetCount(); ++i) {
    CString name;
    networks->GetLBText(i, name);
    names.push_back(name);
  }
  int current = networks->GetCurSel();
  const int selected = current;
  std::vector<CString> new_names;
  int new_current = -1;
  ClientNetCofigProductFeature feature;
  if (feature.ShowNetConfigDialog(names, &current, &new_names, &new_current) == IDOK) {
    networks->ResetContent();
    for (const CString& name : new_names) networks->AddString(name);
    networks->SetCurSel(selected < networks->GetCount() ? selected : -1);
    // The configuration saved its proxy switch into the sign-on record.
    ILoginEvent::m_pEvent->LoadLoginInfo(&m_LoginInfo);
    RebuildNetworkPlaceholder();
    ApplyNetworkRule();
  }
  CString user;
  GetDlgItemText(kUserList, user);
  if (IsDlgButtonChecked(kSaveUserCheck) && user.GetLength() < static_cast<int>(std::size(m_LoginInfo.LastuserE)))
    sign_on::CopyIntoField(m_LoginInfo.LastuserE, user);
  CollectLoginInfo();
  ILoginEvent::m_pEvent->SaveLoginInfo(&m_LoginInfo);
}
