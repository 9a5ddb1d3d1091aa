#include "admin/user_master_miles.h"

#include <string>
#include <utility>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "admin/admin_fields.h"
#include "admin/admin_messages.h"
#include "admin/admin_texts.h"
#include "admin/admin_windows.h"
#include "admin/user_master.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/runtime_class.h"
#include "mfc/string_conversion.h"
#include "shared_controls/monitoring/monitoring_messages.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/team_title_user_replies.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/traits/grid_column_trait_edit.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/format_double_string.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/gdi.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"
#include "win32/tchar.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

constexpr int kCompanyTypeWithLots = 2;

// The update bits by limits row.
constexpr int kLimitBits[] = {CUserMasterMiles::kCreditBit, CUserMasterMiles::kCashBit, CUserMasterMiles::kLotBit};
constexpr UINT kLimitTexts[] = {44064, 44065, 44440};
constexpr const char16_t* kLimitNames[] = {u"CREDIT", u"CASH", u"LOTLIMIT"};

// The bands of the left column, top to bottom: the control each ends at and its colour.
constexpr struct {
  UINT id;
  COLORREF colour;
} kBands[] = {
    {30292, RGB(102, 102, 102)}, {30293, RGB(153, 153, 153)}, {30297, RGB(204, 204, 204)},
    {30298, RGB(153, 153, 153)}, {30300, RGB(204, 204, 204)}, {30302, RGB(153, 153, 153)},
    {30304, RGB(204, 204, 204)}, {30306, RGB(77, 86, 98)},    {30308, RGB(184, 190, 199)},
};
constexpr UINT kValueFontControls[] = {30311, 30299, 30301, 30303};
constexpr UINT kCaptionFontControls[] = {30292, 30293, 30297, 30298, 30300, 30302,
                                         30304, 30306, 30307, 30308, 30310, 30309};

CString Text(UINT id) { return admin::LanguageText(id); }

using admin::FieldText;

CString WithoutPrefix(const CString& text, int length) {
  return text.GetLength() >= length ? text.Mid(length) : CString();
}

CString Plain(CString text) {
  text.Remove(u',');
  return text;
}

void ShowBox(CWnd* owner, const CString& title, const CString& text, int modal) {
  TrvMessageBox(owner, title.GetString(), text.GetString(), nullptr, CSize(0, 0), 1, modal);
}

}  // namespace

IMPLEMENT_SERIAL(CUserMasterMiles, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CUserMasterMiles, CRCPaneDialog)
  ON_WM_CREATE()
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_WM_LBUTTONDOWN()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_INITDIALOG, &CUserMasterMiles::OnInitDialog)
  ON_BN_CLICKED(CUserMasterMiles::kSubmitPassword, &CUserMasterMiles::OnSubmitPassword)
  ON_BN_CLICKED(CUserMasterMiles::kResetPassword, &CUserMasterMiles::OnResetPassword)
  ON_BN_CLICKED(CUserMasterMiles::kActivate, &CUserMasterMiles::OnActivate)
  ON_BN_CLICKED(CUserMasterMiles::kActivateType2, &CUserMasterMiles::OnActivateType2)
  ON_BN_CLICKED(CUserMasterMiles::kInactivate, &CUserMasterMiles::OnInactivate)
  ON_BN_CLICKED(CUserMasterMiles::kKickOff, &CUserMasterMiles::OnKickOff)
  ON_UPDATE_COMMAND_UI(CUserMasterMiles::kSubmitPassword, &CUserMasterMiles::OnUpdateButtons)
  ON_UPDATE_COMMAND_UI(CUserMasterMiles::kResetPassword, &CUserMasterMiles::OnUpdateButtons)
  ON_UPDATE_COMMAND_UI(CUserMasterMiles::kActivate, &CUserMasterMiles::OnUpdateButtons)
  ON_UPDATE_COMMAND_UI(CUserMasterMiles::kKickOff, &CUserMasterMiles::OnUpdateButtons)
  ON_UPDATE_COMMAND_UI(CUserMasterMiles::kActivateType2, &CUserMasterMiles::OnUpdateButtons)
  ON_UPDATE_COMMAND_UI(CUserMasterMiles::kInactivate, &CUserMasterMiles::OnUpdateButtons)
  ON_MESSAGE(CUserMasterMiles::WM_REFRESH_USER_DETAIL, &CUserMasterMiles::OnRefreshUserDetail)
  ON_MESSAGE(admin::WM_SET_USER_ONLINE_STATE, &CUserMasterMiles::OnSetUserOnlineState)
  ON_MESSAGE(CUserMasterMiles::WM_USER_UPDATE_RESULT, &CUserMasterMiles::OnUpdateResultMessage)
  ON_MESSAGE(admin::WM_SHOW_USER_DETAIL_DATA, &CUserMasterMiles::OnShowUserDetailData)
  ON_MESSAGE(admin::WM_LABEL_EDIT_DONE, &CUserMasterMiles::OnLabelEditDone)
  ON_MESSAGE(WM_NOHEAD_CELL_EDITED, &CUserMasterMiles::OnGridCellEdited)
END_MESSAGE_MAP()

CUserMasterMiles::CUserMasterMiles()
    : m_strDefaultPassword(admin::DefaultResetPassword()), m_Sender([](const Handle& handle) { handle->Request(); }) {}

CUserMasterMiles::~CUserMasterMiles() {
  if (g_hUserMasterDetailWnd != nullptr && g_hUserMasterDetailWnd == GetSafeHwnd()) g_hUserMasterDetailWnd = nullptr;
}

void CUserMasterMiles::SetPinnedUser(const CString& user_id) {
  m_strUserID = user_id;
  m_bPinned = true;
}

void CUserMasterMiles::SetDefaultResetPassword(const CString& password) {
  m_strDefaultPassword = admin::IsDefaultResetPassword(password) ? password : CString();
  if (GetSafeHwnd() != nullptr)
    EnableButton(kResetPassword, m_ButtonEnabled[kSubmitPassword] && !m_strDefaultPassword.IsEmpty());
}

void CUserMasterMiles::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kNameLabel, m_NameLabel);
  DDX_Control(pDX, kTitleLabel, m_TitleLabel);
  DDX_Control(pDX, kLimitList, m_LimitList);
  DDX_Control(pDX, kSubmitPassword, m_SubmitButton);
  DDX_Control(pDX, kResetPassword, m_ResetButton);
  DDX_Control(pDX, kActivate, m_ActivateButton);
  DDX_Control(pDX, kKickOff, m_KickOffButton);
  DDX_Text(pDX, kNameLabel, m_strUserName);
  DDX_Text(pDX, kTitleLabel, m_strTitle);
  DDX_Text(pDX, kNewPassword, m_strNewPassword);
  DDX_Text(pDX, kConfirm, m_strConfirm);
}

int CUserMasterMiles::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  // Docked, the pane keeps its size: the depth panes' divider cannot be dragged. Found by
  // name, so that this library needs no link to theirs; without it the default divider.
  if (CRuntimeClass* divider = CRuntimeClass::FromName(u"CNoResizePaneDivider")) SetDefaultPaneDividerRTC(divider);
  return 0;
}

LRESULT CUserMasterMiles::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  const bool with_lots = static_cast<int>(AfxGetCompanyType()) == kCompanyTypeWithLots;
  for (UINT id : with_lots ? std::initializer_list<UINT>{kActivate, kKickOff}
                           : std::initializer_list<UINT>{kActivateType2, kInactivate}) {
    if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
  }
  SetButtonColors(m_SubmitButton, RGB(255, 173, 0), RGB(0, 0, 0));
  SetButtonColors(m_ResetButton, RGB(143, 191, 0), RGB(0, 0, 0));
  m_NameLabel.SetTextLimit(49);
  m_NameLabel.SetPrefix(CString(u"  "));
  m_TitleLabel.m_strPrefix = CString(u"  ");
  {
    CClientDC dc(this);
    m_ValueFont.CreatePointFont(85, u"Arial", &dc);
  }
  admin::CreateBoldCaptionFont(*this, m_CaptionFont, 9);
  for (UINT id : kValueFontControls) {
    if (CWnd* control = GetDlgItem(id)) control->SetFont(&m_ValueFont);
  }
  m_NameLabel.SetFont(&m_ValueFont);
  m_TitleLabel.SetFont(&m_ValueFont);
  for (UINT id : kCaptionFontControls) {
    if (CWnd* control = GetDlgItem(id)) control->SetFont(&m_CaptionFont);
  }
  SetupLimitList();
  RequestTitles();
  if (m_bPinned) {
    m_bRights = CCommData::GetInstance()->HaveThisRight(admin::kUserMasterRight) &&
                CCommData::GetInstance()->HaveThisRight(admin::kAdministrationRight);
    RequestOwnUser();
  }
  // Nothing changes before a user is shown.
  for (UINT id : {kSubmitPassword, kResetPassword, kActivate, kKickOff, kActivateType2, kInactivate})
    EnableButton(id, false);
  for (UINT id : {kNewPassword, kConfirm}) {
    if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(FALSE);
  }
  g_hUserMasterDetailWnd = GetSafeHwnd();
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

int CUserMasterMiles::LimitRows() const {
  return static_cast<int>(AfxGetCompanyType()) == kCompanyTypeWithLots ? 3 : 2;
}

void CUserMasterMiles::SetupLimitList() {
  m_LimitList.SetCellMargin(1.2);
  m_LimitList.SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(::GetSysColor(COLOR_BTNFACE)));
  admin::SetArialListFont(m_LimitList);
  m_LimitList.SetDefaultRowTrait();
  m_LimitList.InsertHiddenLabelColumn();
  m_LimitList.InsertColumnTrait(1, u"Limit", LVCFMT_LEFT, 50, 1, CGridColumnTraitXpFont::CreateInstance());
  auto* value = CGridColumnTraitLimitEdit::CreateInstance();
  value->m_nLimit = 15;
  m_LimitList.InsertColumnTrait(2, u"Value", LVCFMT_LEFT, 81, 2, value);
  for (int row = 0; row < LimitRows(); ++row) {
    const int at = m_LimitList.InsertItem(row, kLimitNames[row]);
    m_LimitList.SetItemText(at, 1, kLimitNames[row]);
  }
  m_LimitList.SetRowColor(RGB(192, 204, 207), RGB(132, 154, 159));
  m_LimitList.FitAllColumns(TRUE);
  CRect list;
  m_LimitList.GetClientRect(&list);
  m_LimitList.SetColumnWidth(2, list.Width() - m_LimitList.GetColumnWidth(1) - 4);
}

void CUserMasterMiles::SetButtonColors(CButtonST& button, COLORREF background, COLORREF text) {
  for (BYTE index : {CButtonST::BTNST_COLOR_BK_IN, CButtonST::BTNST_COLOR_BK_OUT, CButtonST::BTNST_COLOR_BK_FOCUS}) {
    button.SetColor(index, background, FALSE);
  }
  button.SetColor(CButtonST::BTNST_COLOR_FG_IN, text, FALSE);
  button.SetColor(CButtonST::BTNST_COLOR_FG_OUT, text, TRUE);
}

void CUserMasterMiles::EnableButton(UINT id, bool enable) {
  m_ButtonEnabled[id] = enable;
  if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable ? TRUE : FALSE);
}

void CUserMasterMiles::OnUpdateButtons(CCmdUI* pCmdUI) {
  const auto found = m_ButtonEnabled.find(pCmdUI->m_nID);
  pCmdUI->Enable(found != m_ButtonEnabled.end() && found->second);
}

void CUserMasterMiles::SetPasswordControls(bool enable) {
  for (UINT id : {kNewPassword, kConfirm}) {
    if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(enable ? TRUE : FALSE);
  }
  EnableButton(kSubmitPassword, enable);
  EnableButton(kResetPassword, enable && !m_strDefaultPassword.IsEmpty());
}

void CUserMasterMiles::Send(const Handle& handle) {
  if (m_Sender) m_Sender(handle);
}

// Requests and answers ------------------------------------------------------------------------

void CUserMasterMiles::RequestTitles() {
  auto handle = CAPI_title_master_list_Field::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CUserMasterMiles::OnTitleListRsp, this, _1, _2);
  Send(handle);
}

void CUserMasterMiles::OnTitleListRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagTITLE_MASTER_LIST_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr) return;
  auto titles = boost::make_shared<std::vector<std::pair<CString, CString>>>();
  for (int index = 0; index < reply->TotalItem; ++index) {
    titles->emplace_back(FieldText(reply->Items[index].TitleID), FieldText(reply->Items[index].Name));
  }
  if (out != nullptr) *out = [this, titles] { ApplyTitleList(std::move(*titles)); };
}

void CUserMasterMiles::ApplyTitleList(std::vector<std::pair<CString, CString>> titles) {
  m_Titles = std::move(titles);
  m_TitleLabel.ClearItems();
  for (std::size_t index = 0; index < m_Titles.size(); ++index) {
    m_TitleLabel.AddItem(static_cast<int>(index), m_Titles[index].second);
  }
}

void CUserMasterMiles::RequestOwnUser() {
  auto handle = CAPI_user_master_list_field::CreateInstance();
  if (!admin::CopyWholeText(handle->GetData().UserID, sizeof(handle->GetData().UserID), m_strUserID)) return;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CUserMasterMiles::OnOwnUserRsp, this, _1, _2);
  Send(handle);
}

void CUserMasterMiles::OnOwnUserRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagUSER_MASTER_LIST_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0) return;
  const UserMasterData user = UserMasterData::FromReply(reply->Items[0]);
  if (out == nullptr) return;
  *out = [this, user] {
    m_strCash = user.cash_limit;
    m_strCredit = user.credit_limit;
    m_strLot = user.lot_limit;
    m_strTitle = CString(u"  ") + user.title_name;
    m_strUserName = CString(u"  ") + user.user_name;
    m_nOnlineState = kUserOffline;
    m_strFailLogon = user.failed_logon;
    m_strLastLogon = user.last_logon;
    PostMessage(WM_REFRESH_USER_DETAIL, 0, 0);
    PostMessage(admin::WM_SET_USER_ONLINE_STATE, kUserOnline, 0);
  };
}

void CUserMasterMiles::RequestUserState() {
  auto handle = CAPI_user_master_list_field::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CUserMasterMiles::OnUserStateRsp, this, _1, _2);
  Send(handle);
}

void CUserMasterMiles::OnUserStateRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagUSER_MASTER_LIST_RSP*>(handle->m_pAPIStruct);
  auto users = boost::make_shared<std::vector<UserMasterData>>(UserMasterListFromReply(reply));
  if (users->empty() || out == nullptr) return;
  *out = [this, users] {
    for (const UserMasterData& user : *users) {
      if (user.user_id == m_strUserID) m_nUserStatus = user.status;
    }
    ShowOnlineState(m_nOnlineState);
  };
}

// Showing a user ------------------------------------------------------------------------------

LRESULT CUserMasterMiles::OnShowUserDetailData(WPARAM, LPARAM lParam) {
  const auto* user = reinterpret_cast<const UserMasterData*>(lParam);
  if (user == nullptr) return 0;
  m_strFailLogon = user->failed_logon;
  m_strLastLogon = user->last_logon;
  m_strPinExpiry = user->password_expiry;
  m_strTitle = CString(u"  ") + user->title_name;
  m_strUserName = CString(u"  ") + user->user_name;
  m_strUserID = user->user_id;
  m_strCredit = user->credit_limit;
  m_strCash = user->cash_limit;
  m_strLot = user->lot_limit;
  m_nUserStatus = user->status;
  ShowUser();
  RequestUserState();
  return 0;
}

LRESULT CUserMasterMiles::OnRefreshUserDetail(WPARAM, LPARAM) {
  ShowUser();
  return 0;
}

LRESULT CUserMasterMiles::OnSetUserOnlineState(WPARAM wParam, LPARAM) {
  ShowOnlineState(static_cast<int>(wParam));
  return 0;
}

void CUserMasterMiles::ShowUser() {
  m_bRights = CCommData::GetInstance()->HaveThisRight(admin::kUserMasterRight) &&
              CCommData::GetInstance()->HaveThisRight(admin::kAdministrationRight);
  g_bLabelEditEnabled = m_bRights ? 1 : 0;
  m_TitleLabel.m_bEditable = m_bRights ? 1 : 0;
  m_LimitList.m_bCellEdit = m_bRights ? 1 : 0;
  SetRedraw(FALSE);
  SetWindowText(CString(u"USER MASTER - ") + m_strUserID);
  m_strNewPassword.Empty();
  m_strConfirm.Empty();
  SetPasswordControls(m_bRights);
  EnableButton(kActivate, false);
  EnableButton(kKickOff, false);
  UpdateData(FALSE);
  if (CWnd* heading = GetDlgItem(kHeading)) heading->SetWindowText(Text(kHeading) + m_strUserID);
  const CString* limits[] = {&m_strCredit, &m_strCash, &m_strLot};
  for (int row = 0; row < LimitRows(); ++row) m_LimitList.SetItemText(row, 2, *limits[row]);
  ShowDates();
  SetRedraw(TRUE);
  Invalidate();
}

void CUserMasterMiles::ShowDates() {
  CConfigData* config = CConfigData::GetInstance();
  const std::pair<UINT, const CString*> dates[] = {
      {kLastLogon, &m_strLastLogon}, {kFailLogon, &m_strFailLogon}, {kPinExpiry, &m_strPinExpiry}};
  for (const auto& [id, text] : dates) {
    CString digits = *text;
    digits.Trim();
    if (CWnd* control = GetDlgItem(id)) control->SetWindowText(CString(u"  ") + config->SetFormatDateTime(digits));
  }
}

void CUserMasterMiles::OnCustomerSettingChange() {
  ShowDates();
  Invalidate();
}

void CUserMasterMiles::ShowOnlineState(int code) {
  m_nOnlineState = code;
  const CString activation = m_nUserStatus != 0 ? Text(44067) : Text(kActivate);
  struct Look {
    UINT box_text;
    COLORREF box_colour;
    UINT kick_text;
    COLORREF kick_back;
    COLORREF kick_fore;
    bool activation_text;
  };
  static constexpr Look kLooks[] = {
      {44066, RGB(0, 0, 0), kKickOff, RGB(131, 1, 1), RGB(255, 255, 255), true},
      {kOnlineBox, RGB(0, 0, 139), kKickOff, RGB(255, 83, 113), RGB(255, 255, 255), true},
      {44069, RGB(159, 0, 0), 44067, RGB(204, 204, 204), RGB(153, 153, 153), false},
  };
  if (code >= 0 && code <= 2) {
    const Look& look = kLooks[code];
    if (CWnd* box = GetDlgItem(kOnlineBox)) box->SetWindowText(Text(look.box_text));
    m_crOnline = look.box_colour;
    if (m_KickOffButton.GetSafeHwnd() != nullptr) {
      m_KickOffButton.SetWindowText(Text(look.kick_text));
      SetButtonColors(m_KickOffButton, look.kick_back, look.kick_fore);
    }
    if (m_ActivateButton.GetSafeHwnd() != nullptr) {
      m_ActivateButton.SetWindowText(look.activation_text ? activation : Text(kActivate));
      SetButtonColors(m_ActivateButton, RGB(0, 0, 255), RGB(255, 255, 255));
    }
    EnableButton(kKickOff, false);
    EnableButton(kActivate, true);
    EnableButton(kActivateType2, true);
    EnableButton(kInactivate, true);
  }
  if (!m_bRights) {
    for (UINT id : {kKickOff, kActivate, kActivateType2, kInactivate}) EnableButton(id, false);
  }
  if (CWnd* box = GetDlgItem(kOnlineBox)) box->Invalidate();
}

// Changes -------------------------------------------------------------------------------------

void CUserMasterMiles::Track(const Handle& handle, PendingUserUpdate pending) {
  const int request = ++m_nRequest;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CUserMasterMiles::OnUpdateRsp, this, request, _1, _2);
  m_Pending[request] = std::move(pending);
  Send(handle);
}

CString CUserMasterMiles::TitleIdOf(const CString& name) const {
  for (const auto& [id, title] : m_Titles) {
    if (title == name) return id;
  }
  return name;
}

CString CUserMasterMiles::TitleNameOf(const CString& id) const {
  for (const auto& [title_id, name] : m_Titles) {
    if (title_id == id) return name;
  }
  return CString();
}

LRESULT CUserMasterMiles::OnLabelEditDone(WPARAM wParam, LPARAM) {
  if (m_bClosing || !m_bRights) return 0;
  auto handle = CAPI_user_master_update_field::CreateInstance();
  tagUSER_MASTER_UPDATE& record = handle->GetData();
  PendingUserUpdate pending{m_strUserID, {}, 0, {}};
  if (!admin::CopyWholeText(record.UserID, sizeof(record.UserID), m_strUserID)) return 0;
  if (wParam == kNameLabel) {
    CString text;
    m_NameLabel.GetWindowText(text);
    pending.before = WithoutPrefix(m_strUserName, 2);
    pending.bit = kNameBit;
    pending.after = WithoutPrefix(text, m_NameLabel.GetPrefix().GetLength());
    admin::CopyCutText(record.UserName, sizeof(record.UserName), pending.after);
    // What the server keeps is what was sent.
    pending.after = FieldText(record.UserName);
  } else if (wParam == kTitleLabel) {
    CString text;
    m_TitleLabel.GetWindowText(text);
    pending.before = TitleIdOf(WithoutPrefix(m_strTitle, 2));
    pending.bit = kTitleBit;
    pending.after = TitleIdOf(WithoutPrefix(text, m_TitleLabel.m_strPrefix.GetLength()));
    if (!admin::CopyWholeText(record.TitleID, sizeof(record.TitleID), pending.after)) {
      m_TitleLabel.SetWindowText(m_strTitle);
      ShowBox(this, Text(44120), CString(u"The title ID is too long for its field."), 1);
      return 0;
    }
  } else {
    return 0;
  }
  record.UpdateFlag = pending.bit;
  Track(handle, std::move(pending));
  return 0;
}

LRESULT CUserMasterMiles::OnGridCellEdited(WPARAM, LPARAM lParam) {
  const int row = static_cast<short>(LOWORD(lParam));
  if (m_bClosing || !m_bRights || row < 0 || row >= LimitRows()) return 0;
  const CString cell = m_LimitList.GetItemText(row, 2);
  const double number = _wtof(Plain(cell).GetString());
  auto handle = CAPI_user_master_update_field::CreateInstance();
  tagUSER_MASTER_UPDATE& record = handle->GetData();
  if (!admin::CopyWholeText(record.UserID, sizeof(record.UserID), m_strUserID)) return 0;
  PendingUserUpdate pending{m_strUserID, {}, kLimitBits[row], cell};
  switch (row) {
    case 0:
      record.CreditLimit = number;
      pending.before = m_strCredit;
      break;
    case 1:
      record.CashLimit = number;
      pending.before = m_strCash;
      break;
    default: {
      record.LotLimit = static_cast<int>(number);
      pending.before = m_strLot;
      pending.after = CString(FormatIntegerToString(record.LotLimit, true).c_str());
      break;
    }
  }
  record.UpdateFlag = pending.bit;
  Track(handle, std::move(pending));
  return 0;
}

bool CUserMasterMiles::SendPassword(const CString& password) {
  auto handle = CAPI_user_master_update_field::CreateInstance();
  tagUSER_MASTER_UPDATE& record = handle->GetData();
  if (!admin::CopyWholeText(record.UserID, sizeof(record.UserID), m_strUserID)) return false;
  if (!admin::CopyWholeText(record.NewPassword, sizeof(record.NewPassword), password)) {
    ShowBox(this, Text(44120), CString(u"The password is too long."), 1);
    return false;
  }
  record.UpdateFlag = kPasswordBit;
  Track(handle, {m_strUserID, {}, kPasswordBit, {}});
  SetPasswordControls(false);
  return true;
}

void CUserMasterMiles::OnSubmitPassword() {
  if (m_bClosing || !m_bRights) return;
  UpdateData(TRUE);
  if (m_strConfirm.GetLength() < 8) {
    ShowBox(this, Text(44118), Text(44119), 1);
    return;
  }
  if (m_strNewPassword != m_strConfirm) {
    ShowBox(this, Text(44120), Text(44121), 1);
    return;
  }
  SendPassword(m_strConfirm);
}

void CUserMasterMiles::OnResetPassword() {
  if (m_bClosing || !m_bRights || m_strDefaultPassword.IsEmpty()) return;
  SendPassword(m_strDefaultPassword);
}

void CUserMasterMiles::OnUpdateRsp(int request, const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    if (out != nullptr) *out = [this, request] { OnUpdateResult(request, false, -1); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const tagUSER_MASTER_UPDATE_RSP*>(handle->m_pAPIStruct);
  const int flags = reply != nullptr ? reply->UpdateFlag : -1;
  if (out != nullptr) *out = [this, request, flags] { OnUpdateResult(request, true, flags); };
}

void CUserMasterMiles::OnUpdateResult(int request, bool success, int flags) {
  const auto found = m_Pending.find(request);
  if (found == m_Pending.end()) return;
  const PendingUserUpdate& pending = found->second;
  const bool shown = pending.user_id == m_strUserID;
  if (pending.bit == kPasswordBit) {
    PostMessage(WM_USER_UPDATE_RESULT, static_cast<WPARAM>(request),
                success && flags != -1 && (flags & kPasswordBit) ? 1 : 0);
    if (shown) {
      m_strNewPassword.Empty();
      m_strConfirm.Empty();
      SetDlgItemText(kNewPassword, u"");
      SetDlgItemText(kConfirm, u"");
      SetPasswordControls(m_bRights);
    }
    return;
  }
  if (success && (flags == -1 || (flags & pending.bit) != 0)) {
    auto change = std::make_unique<UserMasterChange>();
    change->kind = pending.bit;
    change->value = pending.after;
    change->user_id = pending.user_id;
    if (pending.bit == kTitleBit) change->title_name = TitleNameOf(pending.after);
    if (shown) {
      switch (pending.bit) {
        case kNameBit:
          m_strUserName = CString(u"  ") + pending.after;
          break;
        case kTitleBit:
          m_strTitle = CString(u"  ") + change->title_name;
          break;
        case kCreditBit:
          m_strCredit = pending.after;
          break;
        case kCashBit:
          m_strCash = pending.after;
          break;
        case kLotBit:
          m_strLot = pending.after;
          m_LimitList.SetItemText(2, 2, pending.after);
          break;
        default:
          break;
      }
    }
    // A change whose post fails stays with the sender, which frees it.
    if (g_hUserMasterWnd != nullptr && ::PostMessageW(g_hUserMasterWnd, admin::WM_USER_MASTER_FIELD_CHANGED,
                                                      reinterpret_cast<WPARAM>(change.get()), 0)) {
      change.release();
    }
  } else if (shown) {
    switch (pending.bit) {
      case kNameBit:
        m_NameLabel.SetWindowText(m_strUserName);
        Invalidate();
        break;
      case kTitleBit:
        m_TitleLabel.SetWindowText(m_strTitle);
        m_TitleLabel.Invalidate();
        break;
      case kCreditBit:
        m_LimitList.SetItemText(0, 2, m_strCredit);
        break;
      case kCashBit:
        m_LimitList.SetItemText(1, 2, m_strCash);
        break;
      case kLotBit:
        m_LimitList.SetItemText(2, 2, m_strLot);
        break;
      default:
        break;
    }
  }
  m_Pending.erase(found);
}

LRESULT CUserMasterMiles::OnUpdateResultMessage(WPARAM wParam, LPARAM lParam) {
  const int request = static_cast<int>(wParam);
  const bool success = lParam == 1;
  CString text;
  const auto found = m_Pending.find(request);
  if (found != m_Pending.end()) {
    text = Text(44114) + found->second.user_id + CString(u" ") + Text(44115) + Text(success ? 44116 : 44117);
    m_Pending.erase(found);
  } else {
    text = Text(success ? 44112 : 44113);
  }
  ShowBox(this, Text(44111), text, 0);
  return 0;
}

// Activation ----------------------------------------------------------------------------------

void CUserMasterMiles::OnActivate() { RequestActivation(1); }
void CUserMasterMiles::OnActivateType2() { RequestActivation(1); }
void CUserMasterMiles::OnInactivate() { RequestActivation(0); }

void CUserMasterMiles::RequestActivation(int status) {
  if (m_bClosing || !m_bRights) return;
  auto handle = CAPI_user_master_list_field::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CUserMasterMiles::OnActivationListRsp, this, status, _1, _2);
  Send(handle);
}

void CUserMasterMiles::OnActivationListRsp(int status, const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagUSER_MASTER_LIST_RSP*>(handle->m_pAPIStruct);
  auto users = boost::make_shared<std::vector<UserMasterData>>(UserMasterListFromReply(reply));
  if (out == nullptr) return;
  *out = [this, status, users] {
    for (const UserMasterData& user : *users) {
      if (user.user_id != m_strUserID) continue;
      m_nUserStatus = user.status;
      auto update = CAPI_user_master_update_field::CreateInstance();
      tagUSER_MASTER_UPDATE& record = update->GetData();
      if (!admin::CopyWholeText(record.UserID, sizeof(record.UserID), m_strUserID)) return;
      record.UpdateFlag = kStatusBit;
      record.Status = status;
      update->m_pVistor = this;
      update->m_fnCallback = boost::bind(&CUserMasterMiles::OnActivationRsp, this, _1, _2);
      Send(update);
    }
  };
}

void CUserMasterMiles::OnActivationRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagUSER_MASTER_UPDATE_RSP*>(handle->m_pAPIStruct);
  const int flags = reply != nullptr ? reply->UpdateFlag : 0;
  if (out == nullptr) return;
  *out = [this, flags] {
    if ((flags & kStatusBit) == 0) {
      MessageBox(u"Acative UserID fair!", nullptr, MB_OK);
      return;
    }
    RequestUserState();
    SetRedraw(TRUE);
    Invalidate();
  };
}

// Window --------------------------------------------------------------------------------------

void CUserMasterMiles::OnLButtonDown(UINT nFlags, CPoint point) {
  SetFocus();
  CWnd* link = GetDlgItem(kTeamLink);
  CRect area;
  if (link != nullptr) {
    link->GetWindowRect(&area);
    ScreenToClient(&area);
  }
  if (m_bRights && !m_bClosing && link != nullptr && area.PtInRect(point)) {
    if (m_pTeamDetails == nullptr) {
      auto* dialog = new CTeamDetails(this);
      if (m_TeamDetailsSender) dialog->SetSenderForTesting(m_TeamDetailsSender);
      if (dialog->Create(this)) {
        m_pTeamDetails = dialog;
      } else {
        delete dialog;
      }
    }
    if (m_pTeamDetails != nullptr) {
      if (m_pTeamDetails->GetUserID() != m_strUserID) {
        m_pTeamDetails->SetUserID(m_strUserID);
        m_pTeamDetails->PostMessage(CTeamDetails::WM_LOAD_USER_TEAMS, 0, 0);
      }
      m_pTeamDetails->ShowWindow(SW_SHOW);
      m_pTeamDetails->BringWindowToTop();
    }
  }
  CRCPaneDialog::OnLButtonDown(nFlags, point);
}

BOOL CUserMasterMiles::OnEraseBkgnd(CDC* pDC) {
  const BOOL erased = CRCPaneDialog::OnEraseBkgnd(pDC);
  CWnd* heading = GetDlgItem(kHeading);
  CWnd* right_edge = GetDlgItem(30293);
  if (heading == nullptr || right_edge == nullptr) return erased;
  CRect first;
  CRect edge;
  heading->GetWindowRect(&first);
  right_edge->GetWindowRect(&edge);
  ScreenToClient(&first);
  ScreenToClient(&edge);
  int top = first.top;
  for (const auto& band : kBands) {
    CWnd* control = GetDlgItem(band.id);
    if (control == nullptr) continue;
    CRect rect;
    control->GetWindowRect(&rect);
    ScreenToClient(&rect);
    pDC->FillSolidRect(CRect(first.left, top, edge.right, rect.bottom), band.colour);
    top = rect.bottom;
  }
  CWnd* online = GetDlgItem(kOnlineBox);
  CWnd* from = GetDlgItem(30304);
  CWnd* to = GetDlgItem(30310);
  if (online != nullptr && from != nullptr && to != nullptr) {
    CRect box;
    CRect top_rect;
    CRect bottom_rect;
    online->GetWindowRect(&box);
    from->GetWindowRect(&top_rect);
    to->GetWindowRect(&bottom_rect);
    ScreenToClient(&box);
    ScreenToClient(&top_rect);
    ScreenToClient(&bottom_rect);
    pDC->FillSolidRect(box, RGB(255, 255, 255));
    pDC->FillSolidRect(CRect(box.left, top_rect.top, box.right, bottom_rect.bottom), RGB(95, 117, 122));
  }
  return erased;
}

HBRUSH CUserMasterMiles::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor == CTLCOLOR_STATIC) {
    pDC->SetBkMode(TRANSPARENT);
    if (pWnd != nullptr && static_cast<UINT>(pWnd->GetDlgCtrlID()) == kOnlineBox) pDC->SetTextColor(m_crOnline);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  }
  return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CUserMasterMiles::SetTeamDetailsSenderForTesting(CTeamDetails::Sender sender) {
  m_TeamDetailsSender = std::move(sender);
}

void CUserMasterMiles::OnDestroy() {
  if (g_hUserMasterDetailWnd == GetSafeHwnd()) g_hUserMasterDetailWnd = nullptr;
  CRCPaneDialog::OnDestroy();
}

void CUserMasterMiles::GetVistors(std::vector<void*>& visitors) {
  m_bClosing = true;
  visitors.push_back(this);
  if (m_pTeamDetails != nullptr) visitors.push_back(m_pTeamDetails);
}

void CUserMasterMiles::SetLang(int language) {
  const CString caption = Text(admin::kUserMasterDetailPaneId);
  if (auto* frame = DYNAMIC_DOWNCAST(CPopupPaneCaptionFrameWnd, GetParent())) {
    frame->SetWindowText(caption);
  } else {
    SetWindowText(caption);
  }
  admin::ApplyControlTexts(*this, true);
  if (CWnd* activate = GetDlgItem(kActivateType2)) activate->SetWindowText(language == 0 ? u"ACTIVATE" : u"慾魂");
  for (int row = 0; row < LimitRows() && m_LimitList.GetSafeHwnd() != nullptr; ++row) {
    const CString name = Text(kLimitTexts[row]);
    m_LimitList.SetItemText(row, 1, name.IsEmpty() ? CString(kLimitNames[row]) : name);
  }
  if (!m_strUserID.IsEmpty()) {
    if (CWnd* heading = GetDlgItem(kHeading)) heading->SetWindowText(Text(kHeading) + m_strUserID);
  }
  ShowOnlineState(m_nOnlineState);
  InvalidateRect(CRect(0, 0, 800, 800));
}
