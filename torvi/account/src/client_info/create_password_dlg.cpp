#include "account/client_info/create_password_dlg.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>

#include "account/client_info/login_channel_cells.h"
#include "account/client_info/password_batch_dlg.h"
#include "account_reply_helpers.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "client_info/client_info_edit_texts.h"
#include "client_info/client_info_texts.h"
#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/common_controls.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/ole_date_time.h"
#include "mfc/string_conversion.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/system_user_replies.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/file.h"
#include "win32/listview.h"
#include "win32/message_box.h"

IMPLEMENT_DYNAMIC(CCreatePasswordDlg, CDialog)

BEGIN_MESSAGE_MAP(CCreatePasswordDlg, CDialog)
  ON_WM_CLOSE()
  ON_MESSAGE(CCreatePasswordDlg::kCloseMessage, &CCreatePasswordDlg::OnCloseDialog)
  ON_MESSAGE(CCreatePasswordDlg::kAddToPrintListMessage, &CCreatePasswordDlg::OnAddToPrintList)
  ON_MESSAGE(CCreatePasswordDlg::kEmailPasswordMessage, &CCreatePasswordDlg::OnEmailPassword)
  ON_CONTROL(EN_ACCOUNT_ID_CHANGE, CCreatePasswordDlg::kAccountEdit, &CCreatePasswordDlg::OnAccountChanged)
  ON_NOTIFY(NM_CLICK, CCreatePasswordDlg::kChannelGrid, &CCreatePasswordDlg::OnChannelListClick)
  ON_BN_CLICKED(CCreatePasswordDlg::kAddChannelButton, &CCreatePasswordDlg::OnAddChannel)
  ON_BN_CLICKED(CCreatePasswordDlg::kBatchPrintButton, &CCreatePasswordDlg::OnBatchPrintList)
END_MESSAGE_MAP()

namespace {

constexpr const char16_t* kAddText = u"ADD";
constexpr const char16_t* kEmailText = u"EMAIL";
// The channels an account may have in the print list's sense.
bool IsListedChannel(int type) { return (type >= 1 && type <= 6) || type == 88; }

std::string Narrow(const CString& text) { return std::string(CW2A(text.GetString(), CP_ACP)); }

}  // namespace

CCreatePasswordDlg::CCreatePasswordDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}
CCreatePasswordDlg::~CCreatePasswordDlg() = default;

INT_PTR CCreatePasswordDlg::DoModal() {
  account::ScopedAccountResources resources;
  return CDialog::DoModal();
}

void CCreatePasswordDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kAccountEdit, m_editAccount);
  DDX_Control(pDX, kChannelGrid, m_listChannel);
}

BOOL CCreatePasswordDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_fontName.CreateFont(16, 0, 0, 0, 900, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Calibri");
  if (CWnd* name = GetDlgItem(kAccountName)) name->SetFont(&m_fontName);
  if (!m_strAccountId.IsEmpty()) {
    m_strPreviousAccount = m_strAccountId;
    const CString name = CCommData::GetInstance()->GetAccountName(Narrow(m_strAccountId));
    SetDlgItemText(kAccountName, name);
    m_editAccount.SetAccount(m_strAccountId, name);
    RequestLoginChannels();
  }
  RequestAccountDetails();
  if (auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(kExpiryPicker))) {
    picker->SetTime(COleDateTime(2099, 12, 31, 0, 0, 0));
    picker->EnableWindow(FALSE);
  }
  const CString list_path = client_info::PrintListPath();
  m_mapPrintList = client_info::LoadPrintList(list_path);
  CCommData::GetInstance()->ReadEmailConfigValue(m_strSmtpServer, m_nAuthorization, m_strUserName, m_strPassword);
  // The settings once lay in a file of their own; they are kept in memory now.
  ::DeleteFileW(list_path.Left(list_path.ReverseFind(u'\\') + 1) + u"EmailConfig.dat");
  InitChannelGrid();
  auto handle = CAPI_service_type_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&CCreatePasswordDlg::OnServiceTypeListReply, this, boost::placeholders::_1, boost::placeholders::_2);
  handle->Request();
  UpdateAddCellState();
  if (m_pEmailTrait != nullptr) m_pEmailTrait->SetDisabled(false);
  SetLang();
  if (CWnd* add = GetDlgItem(kAddChannelButton)) add->EnableWindow(FALSE);
  return TRUE;
}

void CCreatePasswordDlg::InitChannelGrid() {
  CRect rect;
  m_listChannel.GetWindowRect(&rect);
  const int w = rect.Width();
  m_listChannel.SetRowColor(RGB(191, 191, 191), RGB(225, 225, 225));
  m_listChannel.InsertHiddenLabelColumn();
  m_listChannel.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  // The header paints its own grey headings (CHeaderCtrlCreatePasswordEx).
  m_pCheckBoxTrait = new CGridColumnTraitCreatePasswordCheckBox;
  m_pCheckBoxTrait->Init(m_listChannel, [this](int row, int state) { OnCheckBoxChanged(row, state); });
  m_listChannel.InsertColumnTrait(1, u"  ", LVCFMT_LEFT, 20, 0, m_pCheckBoxTrait);
  m_listChannel.InsertColumnTrait(2, account::LoadAccountString(kChannelHeading).GetString(), LVCFMT_LEFT, (w - 20) / 2,
                                  1, nullptr);
  m_pAddTrait = new CGridColumnTraitCreatePasswordAddOrEmailCell(kAddToPrintListMessage);
  m_listChannel.InsertColumnTrait(3, account::LoadAccountString(kPrintListHeading).GetString(), LVCFMT_CENTER,
                                  (w - 20) / 4 - 2, 2, m_pAddTrait);
  m_pEmailTrait = new CGridColumnTraitCreatePasswordAddOrEmailCell(kEmailPasswordMessage);
  m_listChannel.InsertColumnTrait(4, account::LoadAccountString(kEmailHeading).GetString(), LVCFMT_CENTER, (w - 20) / 4,
                                  3, m_pEmailTrait);
}

void CCreatePasswordDlg::SetLang() {
  account::TranslateCashVoucherControls(*this);
  SetWindowText(account::LoadAccountString(kTemplateId));
}

CString CCreatePasswordDlg::ServiceTypeName(int type) const {
  const auto found = m_mapServiceType.find(type);
  if (found == m_mapServiceType.end()) return CString();
  const int language = CConfigData::GetInstance()->GetLangue();
  if (language == 1) return CString(found->second.CDesc);
  if (language == 2) return CString(found->second.GBDesc);
  return CString(found->second.EDesc);
}

CString CCreatePasswordDlg::ShownAccountName() const {
  CString name;
  GetDlgItemText(kAccountName, name);
  return name;
}

int CCreatePasswordDlg::GetRowServiceType(int row) const {
  const CString name = m_listChannel.GetItemText(row, 2);
  for (const auto& [type, item] : m_mapServiceType) {
    if (ServiceTypeName(type) == name) return type;
  }
  return 1;
}

int CCreatePasswordDlg::GetRowState(int row) const {
  const auto found = m_mapRowStates.find(row);
  return found != m_mapRowStates.end() ? found->second : kChannelUnticked;
}

int CCreatePasswordDlg::GetShownState(int row) const {
  return m_pCheckBoxTrait != nullptr ? m_pCheckBoxTrait->GetCheckState(row) : kChannelUnticked;
}

bool CCreatePasswordDlg::IsAddDisabled() const { return m_pAddTrait == nullptr || m_pAddTrait->IsDisabled(); }
bool CCreatePasswordDlg::IsEmailDisabled() const { return m_pEmailTrait == nullptr || m_pEmailTrait->IsDisabled(); }

void CCreatePasswordDlg::SetStates(int row, int state) {
  m_mapRowStates[row] = state;
  if (m_pCheckBoxTrait != nullptr) m_pCheckBoxTrait->SetCheckState(row, state);
}

CString CCreatePasswordDlg::AccountTypeText(int flag) {
  CString text;
  const std::pair<int, const char16_t*> markets[] = {
      {1, u"HKF FUTURES"}, {2, u"HKF STK OPTIONS"}, {4, u"GLOBAL FUTURES"}};
  for (const auto& [bit, name] : markets) {
    if ((flag & bit) == 0) continue;
    if (!text.IsEmpty()) text += u"|";
    text += name;
  }
  return text;
}

// Requests ---------------------------------------------------------------------------------------

void CCreatePasswordDlg::RequestLoginChannels() {
  auto handle = CAPI_account_login_channelField::CreateInstance();
  if (!client_info::StoreWhole(handle->GetData().AccountID, Narrow(m_strAccountId))) return;
  handle->m_pVistor = this;
  const CString account = m_strAccountId;
  handle->m_fnCallback = [this, account](const Handle& reply, Closure* closure) {
    OnLoginChannelListReply(reply, account, closure);
  };
  handle->Request();
}

void CCreatePasswordDlg::RequestAccountDetails() {
  auto handle = CAPI_account_details_list::CreateInstance();
  if (!client_info::StoreWhole(handle->GetData().AccountID, Narrow(m_strAccountId))) return;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCreatePasswordDlg::OnAccountDetailsListReply, this, boost::placeholders::_1,
                                     boost::placeholders::_2);
  handle->Request();
}

void CCreatePasswordDlg::OnServiceTypeListReply(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_service_type_list>(handle)) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<ServiceTypeListRsp>(handle);
  if (reply == nullptr || closure == nullptr) return;
  ServiceTypeMap service_types;
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    service_types[std::atoi(reply->Items[i].ServiceType)] = reply->Items[i];
  }
  *closure = [this, service_types] { ShowServiceTypes(service_types); };
}

void CCreatePasswordDlg::ShowServiceTypes(const ServiceTypeMap& service_types) {
  for (const auto& [type, item] : service_types) m_mapServiceType[type] = item;
  if (m_mapServiceType.empty()) return;
  int row = 0;
  for (const auto& [type, item] : m_mapServiceType) {
    const int at = m_listChannel.InsertItem(row, u"");
    m_listChannel.SetItemText(at, 1, u" ");
    m_listChannel.SetItemText(at, 2, ServiceTypeName(type));
    if (at == 0) {
      m_listChannel.SetItemText(at, 3, kAddText);
      m_listChannel.SetItemText(at, 4, kEmailText);
    }
    const bool owned = std::any_of(m_vecChannelPairs.begin(), m_vecChannelPairs.end(),
                                   [type = type](const auto& pair) { return pair.first == type; });
    if (owned && m_pCheckBoxTrait != nullptr) m_pCheckBoxTrait->SetCheckState(at, kChannelGreyTick);
    ++row;
  }
  m_listChannel.Invalidate();
}

void CCreatePasswordDlg::OnLoginChannelListReply(const Handle& handle, const CString& account, Closure* closure) {
  if (!account::IsHandle<CAPI_account_login_channelField>(handle)) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP>(handle);
  if (reply == nullptr || closure == nullptr) return;
  // An account without channels shows none: the grey ticks of the account shown before go.
  const bool rows = reply->Items != nullptr && reply->TotalItem > 0;
  const CString login_id =
      rows ? CString(CA2W(
                 std::string(reply->Items[0].LogonID, strnlen(reply->Items[0].LogonID, sizeof reply->Items[0].LogonID))
                     .c_str(),
                 CP_ACP))
           : CString();
  std::vector<int> channels;
  for (int i = 0; rows && i < reply->TotalItem; ++i) channels.push_back(reply->Items[i].ServiceType);
  *closure = [this, account, login_id, channels] {
    // A list of an account no longer shown is dropped.
    if (account == m_strAccountId) ShowLoginChannels(login_id, channels);
  };
}

void CCreatePasswordDlg::ShowLoginChannels(const CString& login_id, const std::vector<int>& channels) {
  m_strLoginId = login_id;
  std::vector<int> sorted(channels);
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  m_vecChannelPairs.clear();
  const int language = CConfigData::GetInstance()->GetLangue();
  for (const int type : sorted) {
    if (!IsListedChannel(type)) continue;
    m_vecChannelPairs.emplace_back(type, CCommData::GetInstance()->GetServiceTypeText(
                                             static_cast<korvane_common::ServiceTypeType>(type), language));
  }
  if (m_pCheckBoxTrait != nullptr) m_pCheckBoxTrait->ClearCheckStates();
  m_mapRowStates.clear();
  int row = 0;
  for (const auto& [type, item] : m_mapServiceType) {
    const bool owned = std::any_of(m_vecChannelPairs.begin(), m_vecChannelPairs.end(),
                                   [type = type](const auto& pair) { return pair.first == type; });
    if (owned && m_pCheckBoxTrait != nullptr) m_pCheckBoxTrait->SetCheckState(row, kChannelGreyTick);
    ++row;
  }
  Invalidate();
}

void CCreatePasswordDlg::OnAccountDetailsListReply(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_account_details_list>(handle)) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagASSOCIATED_ACCOUNT_LIST_RSP>(handle);
  if (reply == nullptr || closure == nullptr || reply->Items == nullptr || reply->TotalItem <= 0) return;
  const int flag = reply->Items[0].AccountTypeFlag;
  *closure = [this, flag] { m_nAccountTypeFlag = flag; };
}

// Ticks and adds ---------------------------------------------------------------------------------

void CCreatePasswordDlg::OnCheckBoxChanged(int row, int state) {
  const int next = state == kChannelUnticked ? kChannelTicked : state == kChannelTicked ? kChannelUnticked : state;
  SetStates(row, next);
  UpdateAddChannelButton();
  m_listChannel.Invalidate();
}

void CCreatePasswordDlg::UpdateAddChannelButton() {
  const bool any = std::any_of(m_mapRowStates.begin(), m_mapRowStates.end(),
                               [](const auto& entry) { return entry.second == kChannelTicked; });
  if (CWnd* add = GetDlgItem(kAddChannelButton)) add->EnableWindow(any ? TRUE : FALSE);
}

void CCreatePasswordDlg::OnAddChannel() {
  if (CWnd* add = GetDlgItem(kAddChannelButton)) add->EnableWindow(FALSE);
  m_mapPendingAdds.clear();
  for (const auto& [row, state] : m_mapRowStates) {
    if (state == kChannelTicked) m_mapPendingAdds[row] = state;
  }
  if (m_mapPendingAdds.empty()) return;
  m_bMoreAdds = m_mapPendingAdds.size() > 1;
  SendChannelAdd(m_mapPendingAdds.begin()->first);
}

void CCreatePasswordDlg::SendChannelAdd(int row) {
  tagACCOUNT_LOGIN_CHANNEL_ADD record{};
  if (!client_info::StoreWhole(record.AccountID, Narrow(m_strAccountId))) return;
  record.ServiceType = GetRowServiceType(row);
  auto handle = CAPI_account_login_channel_add::CreateInstance(record);
  handle->m_pVistor = this;
  handle->m_fnCallback = [this, row](const Handle& reply, Closure* closure) {
    OnLoginChannelAddReply(reply, row, closure);
  };
  handle->Request();
}

void CCreatePasswordDlg::SendPendingChannelAdds() {
  for (const auto& [row, state] : m_mapPendingAdds) {
    if (state == kChannelTicked) SendChannelAdd(row);
  }
  m_bMoreAdds = false;
}

void CCreatePasswordDlg::OnLoginChannelAddReply(const Handle& handle, int row, Closure* closure) {
  if (!account::IsHandle<CAPI_account_login_channel_add>(handle)) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagACCOUNT_LOGIN_CHANNEL_ADD_RSP>(handle);
  if (reply == nullptr || closure == nullptr) return;
  const int result = reply->Result;
  const int first = reply->IsFirstAddChannel;
  *closure = [this, row, result, first] { OnLoginChannelAdded(row, result, first); };
}

void CCreatePasswordDlg::OnLoginChannelAdded(int row, int result, int first_channel) {
  if (result != 1) {
    // The rest of the batch stays unsent; ticking a row again enables "Add Channel".
    m_mapPendingAdds.clear();
    m_bMoreAdds = false;
    TrvMessageBox(this, account::LoadAccountString(kFailureText), CString(), nullptr, CSize(0, 0), kTrvMessageBoxOk, 1);
    return;
  }
  if (first_channel == 1) {
    SendResetPasswordEmail(GetRowServiceType(row), true, row);
  } else {
    SetStates(row, kChannelGreyTick);
    m_listChannel.Invalidate();
  }
  if (!m_mapPendingAdds.empty()) m_mapPendingAdds.erase(m_mapPendingAdds.begin());
  if (!m_mapPendingAdds.empty() && m_bMoreAdds) SendPendingChannelAdds();
  if (m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr) m_pOwner->PostMessage(kChannelsAddedMessage, 0, 0);
}

// Password e-mails and the print list -------------------------------------------------------------

void CCreatePasswordDlg::SendResetPasswordEmail(int service_type, bool send, int row) {
  if (send) {
    auto handle = CAPI_generate_password_reset_field::CreateInstance();
    generate_password_reset_field& request = handle->GetData();
    auto* rows = static_cast<generate_password_reset_row*>(AllocateHandleRows(sizeof(generate_password_reset_row)));
    if (rows != nullptr) {
      new (rows) generate_password_reset_row();
      request.Rows = rows;
      request.TotalItem = 1;
      const bool fits = client_info::StoreWhole(rows->AccountID, Narrow(m_strAccountId));
      const CString name = client_info::CutNarrow(ShownAccountName(), sizeof rows->AccountName, CP_ACP);
      client_info::StoreWhole(rows->AccountName, Narrow(name));
      rows->ServiceType = service_type;
      if (fits) {
        handle->m_pVistor = this;
        handle->m_fnCallback = boost::bind(&CCreatePasswordDlg::OnResetPasswordReply, this, boost::placeholders::_1,
                                           boost::placeholders::_2);
        handle->Request();
        if (m_listChannel.GetItemCount() > 0) m_listChannel.SetItemText(0, 4, account::LoadAccountString(kSendingText));
        if (m_pEmailTrait != nullptr) m_pEmailTrait->SetDisabled(true);
      }
    }
  }
  SetStates(row, kChannelGreyTick);
  m_listChannel.Invalidate();
}

void CCreatePasswordDlg::OnResetPasswordReply(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_generate_password_reset_field>(handle)) return;
  if (handle->m_pRspError != nullptr) {
    // The server's text and "Failure." both show, and the EMAIL cell comes back.
    if (closure != nullptr) *closure = [this] { OnResetPasswordDone(false); };
    account::ThrowIfError(handle);
    return;
  }
  const auto* reply = account::ReplyOf<tagRESET_PASSWORD_AND_SEND_EMAIL_RSP>(handle);
  if (reply == nullptr || closure == nullptr) return;
  const bool ok = reply->Result == 1;
  *closure = [this, ok] { OnResetPasswordDone(ok); };
}

void CCreatePasswordDlg::OnResetPasswordDone(bool ok) {
  ShowResult(ok);
  if (m_pEmailTrait != nullptr) m_pEmailTrait->SetDisabled(false);
  if (m_listChannel.GetItemCount() > 0) m_listChannel.SetItemText(0, 4, kEmailText);
}

void CCreatePasswordDlg::ShowResult(bool ok) {
  if (ok && m_pClientInfoView != nullptr && m_pClientInfoView->GetSafeHwnd() != nullptr &&
      static_cast<int>(AfxGetCompanyType()) == 1) {
    m_pClientInfoView->PostMessage(kPrintedMessage, 0, 0);
  }
  TrvMessageBox(this, account::LoadAccountString(ok ? kSuccessText : kFailureText), CString(), nullptr, CSize(0, 0),
                kTrvMessageBoxOk, 1);
  UpdateAddCellState();
}

LRESULT CCreatePasswordDlg::OnEmailPassword(WPARAM, LPARAM lParam) {
  if (m_strSmtpServer.IsEmpty()) {
    AfxMessageBox(account::LoadAccountString(kSmtpEmptyText).GetString(), MB_OK);
    return 0;
  }
  const int row = LOWORD(lParam);
  SendResetPasswordEmail(GetRowServiceType(row), true, row);
  return 0;
}

LRESULT CCreatePasswordDlg::OnAddToPrintList(WPARAM, LPARAM) {
  PasswordBatchItem item;
  item.LoginID = m_strLoginId;
  item.AccountID = m_strAccountId;
  item.AccountName = ShownAccountName();
  item.AccountType = AccountTypeText(m_nAccountTypeFlag);
  COleDateTime expiry(2099, 12, 31, 0, 0, 0);
  if (auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(kExpiryPicker))) picker->GetTime(expiry);
  item.ExpiryDate.Format(u"%04d%02d%02d", expiry.GetYear(), expiry.GetMonth(), expiry.GetDay());
  item.ServiceType = m_nSelectedServiceType;
  ShowResult(client_info::AddToPrintList(m_mapPrintList, item));
  return 0;
}

void CCreatePasswordDlg::UpdateAddCellState() {
  if (m_pAddTrait == nullptr) return;
  const bool listed = std::any_of(m_mapPrintList.begin(), m_mapPrintList.end(), [this](const auto& entry) {
    return client_info::PrintListAccount(entry.first) == m_strAccountId;
  });
  m_pAddTrait->SetDisabled(listed);
  m_listChannel.Invalidate();
}

void CCreatePasswordDlg::OnChannelListClick(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  *pResult = 0;
  if (click->iItem < 0) return;
  if (click->iSubItem == 4) m_mapRowStates[click->iItem] = kChannelGreyTick;
  const CString name = m_listChannel.GetItemText(click->iItem, 2);
  for (const auto& [type, item] : m_mapServiceType) {
    if (ServiceTypeName(type) == name) m_nSelectedServiceType = type;
  }
}

void CCreatePasswordDlg::OnAccountChanged() {
  CString account;
  m_editAccount.GetWindowText(account);
  m_strAccountId = account;
  if (m_strAccountId == m_strPreviousAccount) return;
  SetDlgItemText(kAccountName, m_editAccount.GetAccountName());
  m_strPreviousAccount = m_strAccountId;
  m_strLoginId.Empty();
  RequestLoginChannels();
  UpdateAddCellState();
  RequestAccountDetails();
}

void CCreatePasswordDlg::OnBatchPrintList() {
  CPasswordBatch batch;
  batch.SetPrintList(&m_mapPrintList);
  batch.SetEmailConfig(m_strSmtpServer, m_nAuthorization, m_strUserName, m_strPassword);
  batch.DoModal();
  UpdateAddCellState();
}

// Closing ---------------------------------------------------------------------------------------------

void CCreatePasswordDlg::OnCancel() {
  if (m_bClosing) return;
  m_bClosing = true;
  const HWND window = GetSafeHwnd();
  std::vector<void*> visitors{this};
  m_editAccount.OnOnwerWindowsClose(visitors);
  SafeCloseWindow2(visitors, [this, window] {
    if (!::IsWindow(window)) return;
    client_info::SavePrintList(client_info::PrintListPath(), m_mapPrintList);
    ::PostMessage(window, kCloseMessage, 0, 0);
  });
}

LRESULT CCreatePasswordDlg::OnCloseDialog(WPARAM, LPARAM) {
  EndDialog(IDCANCEL);
  return 0;
}
