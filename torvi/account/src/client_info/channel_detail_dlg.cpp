/*
 * Builds a modal dialog that lists one account's login channels with their online state and sends
 * a kick-off request for the ticked ones. Data arrives in two steps: the channel list reply
 * creates the rows and then triggers the online query, whose reply marks each row, while two push
 * subscriptions keep rows current afterwards. Reply and push handlers copy what they need into
 * plain values and hand back a closure, and that closure does the window work. Rows hold text, not
 * channel numbers, so the code maps text back through m_mapServiceType. A kick-off reply without
 * an error ends the subscriptions and closes the dialog.
 */
#include "account/client_info/channel_detail_dlg.h"

#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/client_info/login_channel_cells.h"
#include "account_reply_helpers.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "client_info/client_info_texts.h"
#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "torviapi/api_handles.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "win32/listview.h"

IMPLEMENT_DYNAMIC(CChannelDetailDlg, CDialog)

BEGIN_MESSAGE_MAP(CChannelDetailDlg, CDialog)
  ON_WM_CLOSE()
  ON_BN_CLICKED(CChannelDetailDlg::kKickOffButton, &CChannelDetailDlg::OnKickOff)
  ON_MESSAGE(CChannelDetailDlg::kCloseMessage, &CChannelDetailDlg::OnCloseMessage)
END_MESSAGE_MAP()

namespace {

constexpr const char16_t* kOnline = u"ONLINE";
constexpr const char16_t* kOffline = u"OFFLINE";
constexpr const char16_t* kWindowsChannel = u"Windows_Download_App";
constexpr int kWindowsServiceType = 1;
// These two codes belong to the online query and the online push. The login channel push has its
// own codes, 0 for removed and 1 for added.
constexpr int kOnlineAction = 1;
constexpr int kOfflineAction = 2;
constexpr int kAllRightsRight = 5;
constexpr int kKickOffRight = 34;

// A negative lfHeight asks Windows for a character height instead of a cell height. At 96 dpi, 9
// points become MulDiv(9, 96, 72) = 12, so the field gets -12. The copied length of 6 is the five
// letters plus the terminator.
LOGFONTW Arial(CDC& dc, int points, int weight) {
  LOGFONTW font{};
  font.lfHeight = -::MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72);
  font.lfWeight = weight;
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
  return font;
}

// N is deduced from the field itself, so no caller can pass a wrong size. An id of 8 characters is
// refused for a char[8] field because the terminator has no room, and the callers then send no
// request rather than one with a cut id.
template <std::size_t N>
bool Store(char (&field)[N], const std::string& text) {
  return client_info::StoreWhole(field, text);
}

}  // namespace

CChannelDetailDlg::CChannelDetailDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
  // The test sits in a member, and OnInitDialog treats an empty one as having no right.
  m_RightTest = [](int right) { return CCommData::GetInstance()->HaveThisRight(right) != 0; };
}

CChannelDetailDlg::~CChannelDetailDlg() = default;

INT_PTR CChannelDetailDlg::DoModal() {
  // Lives until the modal loop returns, so it is in force while the template is loaded and while
  // OnInitDialog reads its texts.
  account::ScopedAccountResources resources;
  return CDialog::DoModal();
}

void CChannelDetailDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kAccountName, m_strAccountName);
  DDX_Text(pDX, kAccountEdit, m_strAccountId);
  DDX_Control(pDX, kAccountEdit, m_editAccount);
  DDX_Control(pDX, kChannelList, m_listChannel);
}

BOOL CChannelDetailDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_listChannel and m_editAccount. Everything
  // below works on those controls, so it has to come first.
  CDialog::OnInitDialog();
  // m_strAccountId has to be set before DoModal. When it is empty, the grid gets no columns here
  // and nothing is requested.
  if (!m_strAccountId.IsEmpty()) {
    InitChannelList();
    const auto* record = CCommData::GetInstance()->GetAccountDetail(NarrowAccount());
    if (record != nullptr) {
      // strnlen bounds the read by the array, because a name that fills the whole field has no
      // terminator.
      m_strAccountName = CString(CA2W(
          std::string(record->AccountName, strnlen(record->AccountName, sizeof record->AccountName)).c_str(), CP_ACP));
    }
    m_editAccount.SetAccount(m_strAccountId, m_strAccountName);
    RequestLoginChannels();
  }
  // Either right is enough. The disabled button also serves as the record of this decision, which
  // OnKickOff reads again.
  const bool may_kick_off = m_RightTest && (m_RightTest(kAllRightsRight) || m_RightTest(kKickOffRight));
  if (!may_kick_off) {
    if (CWnd* button = GetDlgItem(kKickOffButton)) button->EnableWindow(FALSE);
  }
  account::TranslateCashVoucherControls(*this);
  SetWindowText(account::LoadAccountString(kTemplateId));
  // The exchange in the base call ran before the account name was looked up, so a second one is
  // needed to show it.
  UpdateData(FALSE);
  // FALSE tells Windows not to move the focus to the dialog's default control.
  return FALSE;
}

std::string CChannelDetailDlg::NarrowAccount() const { return std::string(CW2A(m_strAccountId.GetString(), CP_ACP)); }

// Column 0 is the hidden label, which makes 1 the tick box, 2 the channel name and 3 the status.
// The other methods address cells by these numbers, so a new column must not shift them.
void CChannelDetailDlg::InitChannelList() {
  m_listChannel.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_listChannel.SetRowColor(RGB(0xBF, 0xBF, 0xBF), RGB(0xE1, 0xE1, 0xE1));
  CClientDC dc(&m_listChannel);
  const LOGFONTW header_font = Arial(dc, 9, FW_BOLD);
  const LOGFONTW status_font = Arial(dc, 8, FW_NORMAL);
  // Creates a new trait on each call, so no two columns share one.
  const auto header = [&header_font] {
    auto* trait = CGridHeaderCtrlTraitText::CreateInstance();
    trait->SetRowColor(RGB(0xFF, 0xFF, 0xFF), RGB(0x66, 0x66, 0x66));
    trait->SetFont(&header_font);
    return trait;
  };
  m_listChannel.InsertHiddenLabelColumn();
  m_pCheckBoxTrait = new CGridColumnTraitLoginChannelCheckBox;
  // The callback captures this, so the trait must not report a click after the dialog is gone.
  m_pCheckBoxTrait->Init(m_listChannel, [this](int row, int state) { OnCheckBoxChanged(row, state); });
  m_listChannel.InsertColumnTrait(1, u"", LVCFMT_CENTER, 16, 0, m_pCheckBoxTrait, header());
  m_listChannel.InsertColumnTrait(2, account::LoadAccountString(kChannelHeading).GetString(), LVCFMT_LEFT, 150, 1,
                                  nullptr, header());
  auto* status = CGridColumnTraitStrategyRowColor<CGridColumnTraitText>::CreateInstance(
      boost::make_shared<CGridColumnLoginStatusRowColorStrategy>());
  status->SetFont(&status_font);
  m_listChannel.InsertColumnTrait(3, account::LoadAccountString(kStatusHeading).GetString(), LVCFMT_LEFT, 80, 2, status,
                                  header());
  Refit();
}

// Called once at the end of each change to rows or ticks, after the loops, so a batch of rows
// costs one fit.
void CChannelDetailDlg::Refit() {
  m_listChannel.Invalidate();
  m_listChannel.FitAllColumns(TRUE);
}

// Languages 1 and 2 have their own descriptions and any other number gets EDesc. A channel that is
// not in the map gives an empty text.
CString CChannelDetailDlg::GetServiceTypeName(int channel) const {
  const auto found = m_mapServiceType.find(channel);
  if (found == m_mapServiceType.end()) return CString();
  const int language = CConfigData::GetInstance()->GetLangue();
  if (language == 1) return CString(found->second.CDesc);
  if (language == 2) return CString(found->second.GBDesc);
  return CString(found->second.EDesc);
}

// Reverses GetServiceTypeName by comparing the text with each mapped channel's name in the
// language now set, so the text must have been written in that language. If two channels share a
// name, the first in map order wins; -1 means no match.
int CChannelDetailDlg::FindServiceType(const CString& text) const {
  for (const auto& [channel, item] : m_mapServiceType) {
    if (GetServiceTypeName(channel) == text) return channel;
  }
  return -1;
}

int CChannelDetailDlg::GetCheckState(int row) const {
  return m_pCheckBoxTrait != nullptr ? m_pCheckBoxTrait->GetCheckState(row) : kChannelUnticked;
}

// Requests and pushes --------------------------------------------------------------------------

void CChannelDetailDlg::RequestLoginChannels() {
  auto handle = CAPI_account_login_channelField::CreateInstance();
  // An account id that does not fit ends the method before both the request and the subscriptions.
  if (!Store(handle->GetData().AccountID, NarrowAccount())) return;
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&CChannelDetailDlg::OnLoginChannelListReply, this, boost::placeholders::_1, boost::placeholders::_2);
  handle->Request();
  IBroadcastManage* broadcasts = GetBroadcastManageInstance();
  // Without a broadcast manager the list is still requested, but no push will update it and
  // m_bRegistered is left as it was.
  if (broadcasts == nullptr) return;
  broadcasts->RegClientOnlinePush(
      NarrowAccount(), this,
      boost::bind(&CChannelDetailDlg::OnClientOnlinePush, this, boost::placeholders::_1, boost::placeholders::_2));
  broadcasts->RegAccountLoginChannelPush(
      NarrowAccount(), this,
      boost::bind(&CChannelDetailDlg::OnLoginChannelPush, this, boost::placeholders::_1, boost::placeholders::_2));
  // Set after both registrations, so that FinishKickOff knows there are two to undo.
  m_bRegistered = true;
}

// A handle of another type or a reply without data is dropped quietly, while a failed request
// leaves through ThrowIfError. The closure owns a copied vector, so it does not rely on the
// reply's Items when it runs.
void CChannelDetailDlg::OnLoginChannelListReply(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_account_login_channelField>(handle)) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP>(handle);
  if (reply == nullptr || closure == nullptr) return;
  std::vector<int> channels;
  // A null Items pointer gives an empty vector, which ShowLoginChannels treats as nothing to show.
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) channels.push_back(reply->Items[i].ServiceType);
  *closure = [this, channels] { ShowLoginChannels(channels); };
}

void CChannelDetailDlg::ShowLoginChannels(const std::vector<int>& channels) {
  if (channels.empty() || m_pCheckBoxTrait == nullptr) return;
  int row = 0;
  for (const int channel : channels) {
    // InsertItem reports where the row really went, and the cells and the tick are written to that
    // index.
    const int at = m_listChannel.InsertItem(row, u"");
    m_listChannel.SetItemText(at, 1, u" ");
    m_listChannel.SetItemText(at, 2,
                              channel == kWindowsServiceType ? CString(kWindowsChannel) : GetServiceTypeName(channel));
    m_listChannel.SetItemText(at, 3, kOffline);
    // The online state is still unknown here, so each row starts as offline with a grey box.
    // OnCheckBoxChanged leaves that box as it is, so a click cannot tick the row.
    m_pCheckBoxTrait->SetCheckState(at, kChannelGreyBox);
    ++row;
  }
  Refit();
  // Asked after the rows exist, because ShowOnlineStates drops a state whose channel has no row.
  // An empty channel list returned earlier and sends no query.
  RequestOnlineStates();
}

void CChannelDetailDlg::RequestOnlineStates() {
  auto handle = CAPI_client_online_query::CreateInstance();
  if (!Store(handle->GetData().AccountID, NarrowAccount())) return;
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&CChannelDetailDlg::OnClientOnlineQueryReply, this, boost::placeholders::_1, boost::placeholders::_2);
  handle->Request();
}

void CChannelDetailDlg::OnClientOnlineQueryReply(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_client_online_query>(handle)) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagCLIENT_ONLINE_QUERY_RSP>(handle);
  if (reply == nullptr || closure == nullptr) return;
  std::vector<std::pair<int, int>> states;
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    // Each pair is the channel followed by its action code, the order ShowOnlineStates unpacks.
    states.emplace_back(reply->Items[i].EServiceType, reply->Items[i].Action);
  }
  *closure = [this, states] { ShowOnlineStates(states); };
}

// Callers make sure m_pCheckBoxTrait is set. An online row is ticked at once, so a kick-off covers
// it unless the user clears the tick. An action other than 1 or 2 changes nothing.
void CChannelDetailDlg::SetOnline(int row, int action) {
  if (action == kOnlineAction) {
    m_listChannel.SetItemText(row, 3, kOnline);
    m_pCheckBoxTrait->SetCheckState(row, kChannelTicked);
  } else if (action == kOfflineAction) {
    m_listChannel.SetItemText(row, 3, kOffline);
    m_pCheckBoxTrait->SetCheckState(row, kChannelGreyBox);
  }
}

void CChannelDetailDlg::ShowOnlineStates(const std::vector<std::pair<int, int>>& states) {
  if (m_pCheckBoxTrait == nullptr) return;
  for (int row = 0; row < m_listChannel.GetItemCount(); ++row) {
    const int channel = FindServiceType(m_listChannel.GetItemText(row, 2));
    // The loop does not stop at a match, so the last state for a channel wins: the pairs (3, 1)
    // and (3, 2) leave channel 3 offline. A row without a pair keeps what it had.
    for (const auto& [each, action] : states) {
      if (each == channel) SetOnline(row, action);
    }
  }
  Refit();
}

void CChannelDetailDlg::OnClientOnlinePush(const Push& push, Closure* closure) {
  // The cast filters the push by type, and any other record gives null and is ignored.
  const auto* record = dynamic_cast<const tagCLIENT_ONLINE_PUSH_RSP*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  // Account, channel and action are copied here, so the closure does not need the push record
  // later. The comparison with the dialog's account waits until the closure runs.
  const CString account(
      CA2W(std::string(record->AccountID, strnlen(record->AccountID, sizeof record->AccountID)).c_str(), CP_ACP));
  const int channel = record->EServiceType;
  const int action = record->Action;
  *closure = [this, account, channel, action] { ApplyClientOnlinePush(account, channel, action); };
}

void CChannelDetailDlg::OnLoginChannelPush(const Push& push, Closure* closure) {
  const auto* record = dynamic_cast<const tagACCOUNT_LOGINCHANNEL_PUSH_RSP*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  const CString account(
      CA2W(std::string(record->AccountID, strnlen(record->AccountID, sizeof record->AccountID)).c_str(), CP_ACP));
  const int channel = record->EServiceType;
  const int action = record->Action;
  *closure = [this, account, channel, action] { ApplyLoginChannelPush(account, channel, action); };
}

void CChannelDetailDlg::ApplyClientOnlinePush(const CString& account, int channel, int action) {
  // A push for another account is dropped, as is one that arrives before the grid has been built.
  if (account != m_strAccountId || m_pCheckBoxTrait == nullptr) return;
  for (int row = 0; row < m_listChannel.GetItemCount(); ++row) {
    if (FindServiceType(m_listChannel.GetItemText(row, 2)) == channel) SetOnline(row, action);
  }
  Refit();
}

void CChannelDetailDlg::ApplyLoginChannelPush(const CString& account, int channel, int action) {
  if (account != m_strAccountId || m_pCheckBoxTrait == nullptr) return;
  if (action == 0) {
    // Runs from the last row up because deleting a row moves the later ones down by one. With
    // matches at rows 1 and 2, deleting 2 first leaves 1 in place, while counting upwards would
    // step over the second match.
    for (int row = m_listChannel.GetItemCount() - 1; row >= 0; --row) {
      if (FindServiceType(m_listChannel.GetItemText(row, 2)) != channel) continue;
      m_listChannel.DeleteItem(row);
      // The trait keeps tick states by row number, so its entry has to go together with the row or
      // the ticks below would belong to the wrong channels.
      m_pCheckBoxTrait->RemoveRow(row);
    }
  } else if (action == 1) {
    // The new row goes last, so no existing row changes its number or its tick.
    const int at = m_listChannel.InsertItem(m_listChannel.GetItemCount(), u"");
    m_listChannel.SetItemText(at, 1, u" ");
    m_listChannel.SetItemText(at, 2, GetServiceTypeName(channel));
    m_listChannel.SetItemText(at, 3, kOffline);
    m_pCheckBoxTrait->SetCheckState(at, kChannelGreyBox);
  }
  Refit();
}

// Ticks and the kick-off ---------------------------------------------------------------------------

void CChannelDetailDlg::OnCheckBoxChanged(int row, int state) {
  if (m_pCheckBoxTrait == nullptr) return;
  // The state passed in is the one before the click, so ticked and unticked swap. Any other state,
  // such as the grey box, is written back unchanged.
  const int next = state == kChannelUnticked ? kChannelTicked : state == kChannelTicked ? kChannelUnticked : state;
  m_pCheckBoxTrait->SetCheckState(row, next);
  Refit();
}

// Sends a separate request with its own handle for each ticked row, so several replies may come
// back.
void CChannelDetailDlg::OnKickOff() {
  if (m_pCheckBoxTrait == nullptr || m_bClosing) return;
  // Repeats the check of the right through the button's state, so a call that does not come from a
  // click is held back too.
  if (CWnd* button = GetDlgItem(kKickOffButton); button != nullptr && !button->IsWindowEnabled()) return;
  const auto& login = CCommData::GetInstance()->GetUserLogin();
  const std::string user(login.AccountID, strnlen(login.AccountID, sizeof login.AccountID));
  for (int row = 0; row < m_listChannel.GetItemCount(); ++row) {
    if (!m_pCheckBoxTrait->IsChecked(row)) continue;
    auto handle = CAPI_client_online_update::CreateInstance();
    tagCLIENT_ONLINE_UPDATE& request = handle->GetData();
    // Both texts are the same for each row, so one that does not fit shows at the first ticked
    // row, before any request has gone out.
    if (!Store(request.AccountID, std::string(CW2A(m_strAccountId.GetString(), CP_THREAD_ACP))) ||
        !Store(request.RequestBy, user)) {
      return;
    }
    request.EServiceType = FindServiceType(m_listChannel.GetItemText(row, 2));
    request.Action = kKickOffAction;
    handle->m_pVistor = this;
    handle->m_fnCallback =
        boost::bind(&CChannelDetailDlg::OnKickOffReply, this, boost::placeholders::_1, boost::placeholders::_2);
    handle->Request();
  }
}

// A refused kick-off is told and leaves the dialog open: the client may still be signed on.
void CChannelDetailDlg::OnKickOffReply(const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_client_online_update>(handle)) return;
  // The throw skips the assignment below, and without a closure FinishKickOff does not run.
  account::ThrowIfError(handle);
  if (closure != nullptr) *closure = [this] { FinishKickOff(); };
}

// With several ticked rows this can run once for each reply. The first run unregisters and closes,
// and later ones find m_bRegistered cleared and m_bClosing set.
void CChannelDetailDlg::FinishKickOff() {
  if (m_bRegistered) {
    if (IBroadcastManage* broadcasts = GetBroadcastManageInstance()) {
      broadcasts->UnRegClientOnlinePush(NarrowAccount(), this);
      broadcasts->UnRegAccountLoginChannelPush(NarrowAccount(), this);
    }
    m_bRegistered = false;
  }
  SafeClose();
}

// Closing --------------------------------------------------------------------------------------------

void CChannelDetailDlg::OnClose() { SafeClose(); }

void CChannelDetailDlg::SafeClose() {
  if (m_bClosing) return;
  m_bClosing = true;
  // The callback captures the handle, not the dialog object, and tests it with IsWindow because
  // the window may be gone when it runs. The posted 1 becomes IDOK in OnCloseMessage.
  const HWND window = GetSafeHwnd();
  SafeCloseWindow2({this}, [window] {
    if (::IsWindow(window)) ::PostMessage(window, kCloseMessage, 1, 0);
  });
}

LRESULT CChannelDetailDlg::OnCloseMessage(WPARAM wParam, LPARAM) {
  EndDialog(wParam != 0 ? IDOK : IDCANCEL);
  return 0;
}
