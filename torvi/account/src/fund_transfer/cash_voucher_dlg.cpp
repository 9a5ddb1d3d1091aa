// The new cash voucher pane: its life, the account and its markets, the currencies, the
// action's view, the balance of a withdrawal, the amount's spin, the checks and the create
// request, the keys and the look.
#include "account/fund_transfer/cash_voucher_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <boost/bind/bind.hpp>

#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/support_feature_base.h"
#include "fund_transfer/fund_transfer_ids.h"
#include "fund_transfer/voucher_pane_look.h"
#include "fund_transfer/voucher_words.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/ole_date_time.h"
#include "mfc/string_conversion.h"
#include "mfc/win_app.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/account_money_replies.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "torviapi/requests/voucher_credit_requests.h"
#include "ui/grid/traits/price_text_drawing.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/owner_draw.h"
#include "win32/window.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using namespace fund_transfer_ids;

namespace {

constexpr COLORREF kDepositValue = RGB(156, 183, 254);
constexpr COLORREF kDepositLabel = RGB(218, 225, 252);
constexpr COLORREF kWithdrawalLabel = RGB(233, 189, 180);
constexpr COLORREF kWithdrawalValue = RGB(233, 132, 134);
constexpr int kRemarkLimit = 254;
constexpr double kSpinStep = 100;

enum Action { kDeposit = 0, kWithdrawal = 1, kTransfer = 2 };

// The market texts of the account type list, in its order.
struct MarketText {
  int bit;
  UINT text;
};
constexpr MarketText kMarkets[] = {
    {CCashVoucherDlg::kFuturesBit, account::kHkFuturesText},
    {CCashVoucherDlg::kStockOptionsBit, account::kStockOptionsText},
    {CCashVoucherDlg::kGlobalFuturesBit, account::kGlobalFuturesText},
};

constexpr const char* kFuturesCurrencies[] = {"HKD", "CNY", "USD"};
constexpr const fund_transfer::Words* kFuturesCurrencyWords[] = {&fund_transfer::kHkdWords, &fund_transfer::kCnyWords,
                                                                 &fund_transfer::kUsdWords};

}  // namespace

IMPLEMENT_DYNCREATE(CCashVoucherDlg, CRCPaneDialog)

BEGIN_MESSAGE_MAP(CCashVoucherDlg, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CCashVoucherDlg::OnInitDialogMessage)
  ON_WM_DESTROY()
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_CTLCOLOR()
  ON_WM_DRAWITEM()
  ON_NOTIFY(UDN_DELTAPOS, kAmountSpin, &CCashVoucherDlg::OnDeltaposSpinAmount)
  ON_UPDATE_COMMAND_UI(kSubmitButton, &CCashVoucherDlg::OnSubmitUpdate)
  ON_UPDATE_COMMAND_UI(kCancelButton, &CCashVoucherDlg::OnAlwaysEnabled)
END_MESSAGE_MAP()

CCashVoucherDlg::CCashVoucherDlg() : m_AccountEdit(CSupportFeatureBase().SupportAutoFillAccountID() ? 1 : 0) {
  m_DepositValueBrush.CreateSolidBrush(kDepositValue);
  m_DepositLabelBrush.CreateSolidBrush(kDepositLabel);
  m_WithdrawalLabelBrush.CreateSolidBrush(kWithdrawalLabel);
  m_WithdrawalValueBrush.CreateSolidBrush(kWithdrawalValue);
}

CCashVoucherDlg::~CCashVoucherDlg() = default;

UINT CCashVoucherDlg::GetDlgTemplateID() const { return kCashVoucherTemplate; }

void CCashVoucherDlg::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kAccountEdit, m_AccountEdit);
  DDX_Control(pDX, kAmountEdit, m_AmountEdit);
  DDX_Control(pDX, kAccountTypeList, m_AccountTypeList);
  DDX_Control(pDX, kActionList, m_ActionList);
  DDX_Control(pDX, kStatusList, m_StatusList);
  DDX_Control(pDX, kCurrencyList, m_CurrencyList);
  DDX_Control(pDX, kDetailsList, m_DetailsList);
  if (pDX->m_bSaveAndValidate) {
    m_dAmount = m_AmountEdit.GetValue();
  } else {
    m_AmountEdit.SetValue(m_dAmount);
  }
}

// Life -----------------------------------------------------------------------------------

int CCashVoucherDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

LRESULT CCashVoucherDlg::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  HandleInitDialog();
  return TRUE;
}

void CCashVoucherDlg::HandleInitDialog() {
  if (CWnd* balance = GetDlgItem(kBalanceText)) balance->ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
  m_BoldFont.CreateFont(-12, 0, 0, 0, 700, FALSE, FALSE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, u"Arial");
  if (CWnd* remark = GetDlgItem(kRemarkEdit)) static_cast<CEdit*>(remark)->SetLimitText(kRemarkLimit);

  // The client's own account, for the life of the pane.
  m_AccountEdit.SetWindowText(account::WideOf(CCommData::GetInstance()->m_UserLogin.AccountID).GetString());
  m_AccountEdit.EnableWindow(FALSE);
  OnCbnSelchangeComboAccountid();

  std::tm local{};
  const CTime exchange_time = CCommData::GetInstance()->GetExchangeTime();
  if (exchange_time.GetLocalTm(&local) != nullptr) {
    const COleDateTime date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec);
    SetDlgItemText(kDateText, date.GetStatus() == COleDateTime::valid ? date.Format(u"%Y/%m/%d").GetString()
                                                                      : u"Invalid DateTime");
  }
  InitDlgData();
  SetLang(CConfigData::GetInstance()->GetLangue());
}

void CCashVoucherDlg::InitDlgData() {
  SetWindowText(u"New Cash Voucher");
  const int language = LanguageNow();
  m_ActionList.ResetContent();
  m_ActionList.AddString(fund_transfer::kDepositWords[language]);
  m_ActionList.AddString(fund_transfer::kWithdrawalWords[language]);
  m_ActionList.SetCurSel(kDeposit);
  OnCbnSelchangeComboAction();

  fund_transfer::SetUpAmountEdit(m_AmountEdit);

  m_StatusList.ResetContent();
  m_StatusList.AddString(fund_transfer::kWaitingWords[language]);
  m_StatusList.SetCurSel(0);
  m_StatusList.EnableWindow(FALSE);
}

void CCashVoucherDlg::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  m_AccountEdit.OnOnwerWindowsClose(visitors);
}

void CCashVoucherDlg::OnDestroy() {
  CCommData::GetInstance()->RemoveFindAccountDetailFinal(this);
  CRCPaneDialog::OnDestroy();
}

int CCashVoucherDlg::LanguageNow() const {
  return fund_transfer::LanguageIndex(CConfigData::GetInstance()->GetLangue());
}

void CCashVoucherDlg::ShowItem(UINT id, bool show) {
  if (CWnd* item = GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The account and its markets ------------------------------------------------------------

void CCashVoucherDlg::OnCbnSelchangeComboAccountid() {
  m_nAccountTypeFlags = 0;
  m_AccountTypes.clear();
  if (m_AccountTypeList.GetSafeHwnd() != nullptr) m_AccountTypeList.ResetContent();
  if (m_CurrencyList.GetSafeHwnd() != nullptr) m_CurrencyList.ResetContent();
  if (m_ActionList.GetSafeHwnd() != nullptr && m_ActionList.GetCount() > 0) m_ActionList.SetCurSel(kDeposit);
  ShowItem(kStatusList, true);
  ShowItem(kBalanceText, false);
  SetDlgItemText(kBalanceLabel, fund_transfer::kApproveVoucherWords[LanguageNow()]);
  const std::string account = fund_transfer::Narrow(fund_transfer::ItemText(*this, kAccountEdit));
  const std::string ae = TextOf(CCommData::GetInstance()->m_UserLogin.AccountID);
  CCommData::GetInstance()->FindAccountDetailFinalWithAE(
      this, ae, account, boost::bind(&CCashVoucherDlg::SetAccountDetail, this, _1, true));
  Invalidate();
}

bool CCashVoucherDlg::SetAccountDetail(void* record, bool focus) {
  if (record == nullptr) return true;
  const auto* account = static_cast<const AccountCache::AccountRecord*>(record);
  SetDlgItemText(kNameText, account::WideOf(account->AccountName).GetString());
  m_nAccountTypeFlags = account->AccountTypeFlag;
  ResetAccountTypeCombox();
  ReqAccountCurrencyTypeList();
  if (focus && m_AccountTypeList.GetSafeHwnd() != nullptr) m_AccountTypeList.SetFocus();
  return true;
}

void CCashVoucherDlg::ResetAccountTypeCombox() {
  if (m_AccountTypeList.GetSafeHwnd() == nullptr) return;
  const int selected = m_AccountTypeList.GetCurSel();
  m_AccountTypeList.ResetContent();
  m_AccountTypes.clear();
  for (const MarketText& market : kMarkets) {
    if ((m_nAccountTypeFlags & market.bit) == 0) continue;
    m_AccountTypeList.AddString(fund_transfer::PaneText(market.text).GetString());
    m_AccountTypes.push_back(market.bit);
  }
  if (m_AccountTypeList.GetCount() > 0) {
    m_AccountTypeList.SetCurSel(selected >= 0 && selected < m_AccountTypeList.GetCount() ? selected : 0);
  }
}

int CCashVoucherDlg::GetSelectedAccountType() const {
  const int selected = m_AccountTypeList.GetSafeHwnd() != nullptr ? m_AccountTypeList.GetCurSel() : CB_ERR;
  if (selected < 0 || selected >= static_cast<int>(m_AccountTypes.size())) return 0;
  return m_AccountTypes[static_cast<std::size_t>(selected)];
}

// Currencies -------------------------------------------------------------------------------

void CCashVoucherDlg::FillCurrencies(bool keep_unknown) {
  if (m_CurrencyList.GetSafeHwnd() == nullptr) return;
  const int type = GetSelectedAccountType();
  if (keep_unknown && type != kFuturesBit && type != kStockOptionsBit && type != kGlobalFuturesBit) return;
  const int language = LanguageNow();
  m_CurrencyList.ResetContent();
  if (type == kFuturesBit || type == kStockOptionsBit) {
    const int count = type == kFuturesBit ? 3 : 2;
    for (int i = 0; i < count; ++i) m_CurrencyList.AddString((*kFuturesCurrencyWords[i])[language]);
  } else if (type == kGlobalFuturesBit) {
    m_Currencies = CCommData::GetInstance()->GetCurrencyList();
    for (std::size_t i = 0; i < m_Currencies.size(); ++i) {
      const int item = m_CurrencyList.AddString(m_Currencies[i].second.GetString());
      m_CurrencyList.SetItemData(item, static_cast<DWORD_PTR>(i));
    }
  }
  m_CurrencyList.SetCurSel(0);
}

void CCashVoucherDlg::ReqAccountCurrencyTypeList() { FillCurrencies(true); }

void CCashVoucherDlg::SetReqCurrencyItem() { FillCurrencies(false); }

void CCashVoucherDlg::OnRsp_account_currency_list(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  if (!handle) return;
  if (const auto* reply = account::ReplyOf<tagACCOUNT_CURRENCY_LIST_RSP>(handle)) {
    for (int i = 0; i < reply->TotalItem && reply->Items != nullptr; ++i) {
      auto item = reply->Items[i];
      CCommData::GetInstance()->AddCurrencyItem(&item);
    }
  }
  if (closure != nullptr) *closure = boost::bind(&CCashVoucherDlg::SetReqCurrencyItem, this);
}

std::string CCashVoucherDlg::GetCurrencyStr() const {
  const int selected = m_CurrencyList.GetSafeHwnd() != nullptr ? m_CurrencyList.GetCurSel() : CB_ERR;
  if (selected < 0) return std::string();
  switch (GetSelectedAccountType()) {
    case kGlobalFuturesBit: {
      const auto index = static_cast<std::size_t>(m_CurrencyList.GetItemData(selected));
      return index < m_Currencies.size() ? m_Currencies[index].first : std::string();
    }
    case kFuturesBit:
      return selected < 3 ? kFuturesCurrencies[selected] : std::string();
    case kStockOptionsBit:
      return selected < 2 ? kFuturesCurrencies[selected] : std::string();
    default:
      return std::string();
  }
}

int CCashVoucherDlg::GetMarginAccountType() const {
  const std::string currency = GetCurrencyStr();
  switch (GetSelectedAccountType()) {
    case kFuturesBit:
      if (currency == "CNY") return 3;
      if (currency == "USD") return 2;
      return 0;
    case kStockOptionsBit:
      if (currency == "HKD") return 1;
      if (currency == "CNY") return 4;
      return 0;
    case kGlobalFuturesBit:
      return 2;
    default:
      return 0;
  }
}

std::string CCashVoucherDlg::GetExchange() const { return GetSelectedAccountType() == kGlobalFuturesBit ? "NHK" : "HKF"; }

// The account type and the action -----------------------------------------------------------

int CCashVoucherDlg::ActionOf() const {
  return m_ActionList.GetSafeHwnd() != nullptr ? m_ActionList.GetCurSel() : CB_ERR;
}

bool CCashVoucherDlg::IsWithdrawal() const { return ActionOf() == kWithdrawal; }

void CCashVoucherDlg::OnCbnSelchangeComboAcctype() {
  if (ActionOf() == kTransfer) FillDetails();
  FillCurrencies(false);
  OnCbnSelchangeComboAction();
}

void CCashVoucherDlg::FillDetails() {
  if (m_DetailsList.GetSafeHwnd() == nullptr) return;
  const int language = LanguageNow();
  m_DetailsList.ResetContent();
  if (ActionOf() == kTransfer) {
    const int type = GetSelectedAccountType();
    if (type == kFuturesBit) m_DetailsList.AddString(fund_transfer::kFuturesToOptionsWords[language]);
    if (type == kStockOptionsBit) m_DetailsList.AddString(fund_transfer::kOptionsToFuturesWords[language]);
  } else {
    m_DetailsList.AddString(fund_transfer::kBankTransferWords[language]);
    m_DetailsList.AddString(fund_transfer::kChequeWords[language]);
    m_DetailsList.AddString(fund_transfer::kCashWords[language]);
  }
  m_DetailsList.SetCurSel(0);
}

void CCashVoucherDlg::OnCbnSelchangeComboAction() {
  const int action = ActionOf();
  const bool deposit = action != kWithdrawal && action != kTransfer;
  ShowItem(kStatusList, deposit);
  ShowItem(kBalanceText, !deposit);
  FillDetails();
  SetDlgItemText(kBalanceLabel, deposit ? fund_transfer::kApproveVoucherWords[LanguageNow()]
                                        : fund_transfer::kAvailableBalanceWords[LanguageNow()]);
  if (!deposit) ReqAvaliableBalance();
  Invalidate();
}

void CCashVoucherDlg::OnCbnSelchangeComboCurrency() { ReqAvaliableBalance(); }

// The balance of a withdrawal -----------------------------------------------------------------

void CCashVoucherDlg::ReqAvaliableBalance() {
  SetAvaliableBalance(u"0.00");
  auto handle = CAPI_client_margin_queryvalue::CreateInstance();
  ClientMarginQueryValueField& field = handle->GetData();
  account::StoreText(field.AccountID, fund_transfer::Narrow(fund_transfer::ItemText(*this, kAccountEdit)));
  field.MarginAccountType = GetMarginAccountType();
  account::StoreText(field.Currency, GetCurrencyStr());
  account::StoreText(field.Exchange, GetExchange());
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCashVoucherDlg::HandleClientMarginQueryValue, this, _1, _2);
  handle->Request();
}

void CCashVoucherDlg::HandleClientMarginQueryValue(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  CString text;
  if (closure != nullptr && fund_transfer::WithdrawableText(handle, &text)) {
    *closure = boost::bind(&CCashVoucherDlg::SetAvaliableBalance, this, text);
  }
}

void CCashVoucherDlg::SetAvaliableBalance(const CString& text) {
  SetDlgItemText(kBalanceText, text.GetString());
  if (CWnd* balance = GetDlgItem(kBalanceText)) balance->Invalidate();
}

// The amount's spin ---------------------------------------------------------------------------

void CCashVoucherDlg::OnDeltaposSpinAmount(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  double amount = fund_transfer::AmountOf(fund_transfer::ItemText(*this, kAmountEdit));
  amount += change->iDelta == -1 ? kSpinStep : -kSpinStep;
  if (amount < 0) amount = 0;
  const long long cents = std::llround(amount * 100);
  char text[64];
  std::snprintf(text, sizeof(text), "%lld.%lld%lld", cents / 100, (cents / 10) % 10, cents % 10);
  m_dAmount = std::atof(text);
  m_AmountEdit.SetValue(m_dAmount);
  *pResult = 0;
}

// Submit ----------------------------------------------------------------------------------

void CCashVoucherDlg::ShowError(UINT message_id, CWnd* owner, bool message_as_title, UINT focus_id) {
  const CString error = fund_transfer::PaneText(kErrorText);
  const CString message = fund_transfer::PaneText(message_id);
  TrvMessageBox(owner, (message_as_title ? message : error).GetString(), (message_as_title ? error : message).GetString(),
                nullptr, CSize(0, 0), kTrvMessageBoxOk, 1);
  if (CWnd* focus = GetDlgItem(focus_id)) focus->SetFocus();
}

void CCashVoucherDlg::OnBnClickedBtnSubmit() {
  if (m_nSubmitEnabled == 0) return;
  if (fund_transfer::ItemText(*this, kAccountEdit).IsEmpty()) {
    ShowError(kAccountIdErrorText, nullptr, false, kAccountEdit);
    return;
  }
  if (GetSelectedAccountType() == 0) {
    ShowError(kAccountTypeErrorText, this, true, kAccountTypeList);
    return;
  }
  if (!(fund_transfer::AmountOf(fund_transfer::ItemText(*this, kAmountEdit)) > 0)) {
    ShowError(kAmountErrorText, this, false, kAmountEdit);
    return;
  }
  if (m_CurrencyList.GetCurSel() == CB_ERR) {
    ShowError(kCurrencyErrorText, nullptr, false, kCurrencyList);
    return;
  }
  if (m_DetailsList.GetCurSel() == CB_ERR) {
    ShowError(kDetailsErrorText, nullptr, false, kDetailsList);
    return;
  }
  m_nSubmitEnabled = 0;
  CashVoucherSubmit();
}

void CCashVoucherDlg::BuildVoucherRequest(ClientVoucherRequestCreateField& field) {
  field = ClientVoucherRequestCreateField();
  m_dAmount = fund_transfer::AmountOf(fund_transfer::ItemText(*this, kAmountEdit));
  account::StoreText(field.AccountID, fund_transfer::Narrow(fund_transfer::ItemText(*this, kAccountEdit)));
  const int type = GetSelectedAccountType();
  account::StoreText(field.AccountType, type == kFuturesBit ? "FIO" : type == kStockOptionsBit ? "EO" : "GFIO");
  account::StoreText(field.Currency, GetCurrencyStr());
  field.VoucherType = ActionOf() == kDeposit ? 1 : 2;
  field.Amount = m_dAmount;
  // The whole user id, as far as the field holds it.
  account::StoreText(field.RequestBy, TextOf(CCommData::GetInstance()->m_UserLogin.AccountID));
  field.From = 1;
  const CString status = fund_transfer::SelectedText(m_StatusList);
  int voucher_status = 0;
  for (int language = 0; language < 3; ++language) {
    if (status == fund_transfer::kWaitingWords[language]) voucher_status = 1;
    if (status == fund_transfer::kApproveWords[language]) voucher_status = 2;
    if (status == fund_transfer::kInactiveNewWords[language]) voucher_status = 6;
  }
  field.VoucherStatus = IsWithdrawal() ? 1 : voucher_status;
  const int source = m_DetailsList.GetCurSel();
  field.VoucherSrc = source >= 0 && source <= 2 ? source + 1 : 0;
  fund_transfer::StoreRemark(field.Remark, fund_transfer::ItemText(*this, kRemarkEdit));
  account::StoreText(field.Exchange, type == kGlobalFuturesBit ? "" : "HKF");
}

void CCashVoucherDlg::CashVoucherSubmit() {
  ClientVoucherRequestCreateField field;
  BuildVoucherRequest(field);
  auto handle = CAPI_voucher_request_create::CreateInstance(field);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCashVoucherDlg::OnRspVoucherCreate, this, _1, _2);
  handle->Request();
}

void CCashVoucherDlg::OnRspVoucherCreate(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  fund_transfer::AnswerVoucherCreate(handle, closure, boost::bind(&CCashVoucherDlg::EnableSubmitBtn, this),
                                     boost::bind(&CCashVoucherDlg::ClearData, this));
}

void CCashVoucherDlg::ClearData() {
  m_nSubmitEnabled = 1;
  SetDlgItemText(kRemarkEdit, u"");
  m_dAmount = 0;
  m_AmountEdit.SetValue(0);
  UpdateData(FALSE);
  if (AfxMessageBox(fund_transfer::PaneText(kAnotherVoucherText).GetString(), MB_YESNO) != IDYES) {
    fund_transfer::CloseVoucherPane(*this);
  }
  m_AccountEdit.SetFocus();
}

void CCashVoucherDlg::Resetconfig() {
  m_ActionList.SetCurSel(kDeposit);
  OnCbnSelchangeComboAction();
  m_dAmount = 0;
  m_AmountEdit.SetValue(0);
  m_StatusList.SetCurSel(1);
  m_CurrencyList.SetCurSel(0);
  SetDlgItemText(kRemarkEdit, u"");
}

void CCashVoucherDlg::OnSubmitUpdate(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nSubmitEnabled == 1); }

void CCashVoucherDlg::OnAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CCashVoucherDlg::OnBnClickedBtnCancel() { fund_transfer::CloseVoucherPane(*this); }

void CCashVoucherDlg::OnHavenotAccountID() { fund_transfer::ShowInvalidAccount(*this); }

void CCashVoucherDlg::OnEditAccountIdDoesNotExist() {
  AfxMessageBox(fund_transfer::PaneText(kAccountUnknownText).GetString(), MB_OK);
  m_AccountEdit.SetFocus();
}

BOOL CCashVoucherDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (code == BN_CLICKED && id == kSubmitButton) {
    OnBnClickedBtnSubmit();
    return TRUE;
  }
  if (code == BN_CLICKED && id == kCancelButton) {
    OnBnClickedBtnCancel();
    return TRUE;
  }
  if (code == CBN_SELCHANGE) {
    switch (id) {
      case kAccountTypeList: OnCbnSelchangeComboAcctype(); return TRUE;
      case kActionList: OnCbnSelchangeComboAction(); return TRUE;
      case kCurrencyList: OnCbnSelchangeComboCurrency(); return TRUE;
      default: break;
    }
  }
  if (id == kAccountEdit && code == EN_ACCOUNT_ID_CHANGE) {
    OnCbnSelchangeComboAccountid();
    return TRUE;
  }
  if (id == kAccountEdit && code == EN_ACCOUNT_ID_NOT_EXIST) {
    OnEditAccountIdDoesNotExist();
    return TRUE;
  }
  return CRCPaneDialog::OnCommand(wParam, lParam);
}

// Keys ----------------------------------------------------------------------------------

BOOL CCashVoucherDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    CWnd* focus = GetFocus();
    const HWND focused = focus != nullptr ? focus->GetSafeHwnd() : nullptr;
    const bool on_account = focused != nullptr && focused == m_AccountEdit.GetSafeHwnd();
    const bool on_submit = focused != nullptr && focused == ::GetDlgItem(GetSafeHwnd(), static_cast<int>(kSubmitButton));
    const bool enter_or_tab = pMsg->wParam == VK_RETURN || pMsg->wParam == VK_TAB;
    if (!enter_or_tab || on_submit) {
      if (on_account) SetDlgItemText(kNameText, u"");
    } else {
      if (focused != nullptr && focused == m_AmountEdit.GetSafeHwnd()) {
        m_CurrencyList.SetFocus();
        return TRUE;
      }
      pMsg->wParam = VK_TAB;
      if (on_account) OnCbnSelchangeComboAccountid();
    }
  }
  return CRCPaneDialog::PreTranslateMessage(pMsg);
}

// Look ----------------------------------------------------------------------------------

BOOL CCashVoucherDlg::OnEraseBkgnd(CDC* pDC) { return fund_transfer::EraseVoucherPane(*this, pDC); }

void CCashVoucherDlg::OnPaint() { fund_transfer::PaintVoucherPane(*this); }

void CCashVoucherDlg::OnLButtonDown(UINT nFlags, CPoint point) {
  fund_transfer::DragVoucherPane(*this);
  CRCPaneDialog::OnLButtonDown(nFlags, point);
}

HBRUSH CCashVoucherDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  const UINT id = pWnd != nullptr ? static_cast<UINT>(pWnd->GetDlgCtrlID()) : 0;
  const bool withdrawal = IsWithdrawal();
  switch (id) {
    case kAccountLabel:
    case kActionLabel:
    case kAmountLabel:
    case kAccountTypeLabel:
    case kDetailsLabel:
      pDC->SetBkMode(TRANSPARENT);
      return static_cast<HBRUSH>((withdrawal ? m_WithdrawalLabelBrush : m_DepositLabelBrush).GetSafeHandle());
    case kNameLabel:
    case kCurrencyLabel:
    case kRemarkLabel:
    case kRemarkFrame:
    case kDateLabel:
    case kBalanceLabel:
    case kBalanceText:
      pDC->SetBkMode(TRANSPARENT);
      return static_cast<HBRUSH>((withdrawal ? m_WithdrawalValueBrush : m_DepositValueBrush).GetSafeHandle());
    default:
      return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  }
}

void CCashVoucherDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (static_cast<UINT>(nIDCtl) != kBalanceText || lpDrawItemStruct == nullptr) {
    CRCPaneDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
    return;
  }
  CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
  const CRect rect(lpDrawItemStruct->rcItem);
  dc->FillSolidRect(rect, IsWithdrawal() ? kWithdrawalValue : kDepositValue);
  CFont* previous = dc->SelectObject(&m_BoldFont);
  DrawPriceText(dc, fund_transfer::ItemText(*this, kBalanceText), rect);
  dc->SelectObject(previous);
}

// Language ------------------------------------------------------------------------------

void CCashVoucherDlg::SetLang(int language) {
  const int index = fund_transfer::LanguageIndex(language);
  fund_transfer::TranslatePaneControls(*this, {kNameText, kBalanceText, kDateText, kBalanceLabel});
  ResetAccountTypeCombox();
  const int action = ActionOf();
  m_ActionList.ResetContent();
  m_ActionList.AddString(fund_transfer::kDepositWords[index]);
  m_ActionList.AddString(fund_transfer::kWithdrawalWords[index]);
  m_ActionList.SetCurSel(action >= 0 ? action : kDeposit);
  const int status = m_StatusList.GetCurSel();
  m_StatusList.ResetContent();
  m_StatusList.AddString(fund_transfer::kWaitingWords[index]);
  m_StatusList.SetCurSel(status);
  const int currency = m_CurrencyList.GetCurSel();
  FillCurrencies(false);
  if (currency >= 0 && currency < m_CurrencyList.GetCount()) m_CurrencyList.SetCurSel(currency);
  const int details = m_DetailsList.GetCurSel();
  OnCbnSelchangeComboAction();
  if (details >= 0 && details < m_DetailsList.GetCount()) m_DetailsList.SetCurSel(details);
}
