// The fund transfer pane: its life, the account and its bank accounts, the direction and its
// balance, and the refresh.
#include "account/fund_transfer/fund_transfer_pane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <boost/bind/bind.hpp>

#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/support_feature_base.h"
#include "fund_transfer/fund_transfer_ids.h"
#include "fund_transfer/fund_transfer_pane_parts.h"
#include "fund_transfer/voucher_pane_look.h"
#include "fund_transfer/voucher_words.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "mfc/win_app.h"
#include "order_ticket/picker_exports.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/envelope_request_records.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "torviapi/requests/voucher_credit_requests.h"
#include "ui/grid/traits/price_text_drawing.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/format_double_string.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/owner_draw.h"
#include "win32/timer.h"
#include "win32/window.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using namespace fund_transfer_ids;
using namespace fund_transfer_pane;

namespace {

constexpr UINT_PTR kRefreshTimer = 51;
constexpr int kDepositType = 11;
constexpr int kWithdrawalType = 12;

constexpr const char* kCurrencyCodes[] = {"HKD", "USD", "CNY"};
constexpr const fund_transfer::Words* kCurrencyWords[] = {&fund_transfer::kHkdWords, &fund_transfer::kUsdWords,
                                                          &fund_transfer::kCnyWords};

// The code between the parentheses of a bank entry's text "number(code)".
CString CodeInParentheses(const CString& text) {
  CString head = text;
  const int close = head.Find(u')');
  if (close >= 0) head = head.Left(close);
  const int open = head.ReverseFind(u'(');
  return open >= 0 ? head.Mid(open + 1) : head;
}

}  // namespace

IMPLEMENT_DYNCREATE(CFundTransferPane, CRCPaneDialog)

BEGIN_MESSAGE_MAP(CFundTransferPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CFundTransferPane::OnInitDialogMessage)
  ON_WM_DESTROY()
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_CTLCOLOR()
  ON_WM_DRAWITEM()
  ON_WM_TIMER()
  ON_NOTIFY(UDN_DELTAPOS, 1249, &CFundTransferPane::OnDeltaposSpinDate)
  ON_UPDATE_COMMAND_UI(1267, &CFundTransferPane::OnSubmitUpdateButton)
  ON_UPDATE_COMMAND_UI(11583, &CFundTransferPane::OnButtonRefreshUpdate)
  ON_UPDATE_COMMAND_UI(1277, &CFundTransferPane::OnAlwaysEnabled)
END_MESSAGE_MAP()

CFundTransferPane::CFundTransferPane() : m_AccountEdit(CSupportFeatureBase().SupportAutoFillAccountID() ? 1 : 0) {
  m_ValueBrush.CreateSolidBrush(kValueColour);
  m_LabelBrush.CreateSolidBrush(kLabelColour);
}

CFundTransferPane::~CFundTransferPane() = default;

UINT CFundTransferPane::GetDlgTemplateID() const { return kFundTransferTemplate; }

void CFundTransferPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kAccountEdit, m_AccountEdit);
  DDX_Control(pDX, kAmountEdit, m_AmountEdit);
  DDX_Control(pDX, kActionList, m_ActionList);
  DDX_Control(pDX, kBankList, m_BankList);
  DDX_Control(pDX, kStatusList, m_StatusList);
  DDX_Control(pDX, kCurrencyList, m_CurrencyList);
  DDX_Control(pDX, kDetailsList, m_DetailsList);
  DDX_Control(pDX, kDatePicker, m_DatePicker);
  if (!pDX->m_bSaveAndValidate) m_AmountEdit.SetValue(m_dAmount);
}

// Life -----------------------------------------------------------------------------------

int CFundTransferPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

LRESULT CFundTransferPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  if (CWnd* balance = GetDlgItem(kBalanceText)) {
    balance->ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
    balance->ShowWindow(SW_SHOW);
  }
  if (CWnd* status = GetDlgItem(kStatusList)) status->ShowWindow(SW_HIDE);
  m_AccountEdit.SetWindowText(account::WideOf(CCommData::GetInstance()->m_UserLogin.AccountID).GetString());
  m_AccountEdit.EnableWindow(FALSE);
  OnCbnSelchangeComboAccountid();
  const CTime exchange_time = CCommData::GetInstance()->GetExchangeTime();
  m_DatePicker.SetTime(COleDateTime(static_cast<std::time_t>(exchange_time.GetTime())));
  m_DatePicker.EnableWindow(FALSE);
  InitDlgData();
  SetLang(CConfigData::GetInstance()->GetLangue());
  if (CWnd* refresh = GetDlgItem(kRefreshButton)) refresh->EnableWindow(TRUE);
  m_CurrencyList.EnableWindow(FALSE);
  return TRUE;
}

void CFundTransferPane::InitDlgData() {
  SetWindowText(u"New Cash Voucher");
  const int language = LanguageNow();
  FillActionCombox(language);
  FillCurrencyCombox(language);
  m_ActionList.SetCurSel(0);
  OnCbnSelchangeComboAction();
  fund_transfer::SetUpAmountEdit(m_AmountEdit);
  m_AmountEdit.SetSpinButtonCtrl(TRUE);
  m_AmountEdit.SetIncrementCount(10.0);
  m_AmountEdit.SetCanNegativeValue(FALSE);
  m_StatusList.ResetContent();
  m_StatusList.AddString(fund_transfer::kWaitingWords[language]);
  m_StatusList.SetCurSel(0);
  m_StatusList.EnableWindow(FALSE);
  SetDlgItemText(kRefreshButton, u"R");
}

void CFundTransferPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  m_AccountEdit.OnOnwerWindowsClose(visitors);
}

void CFundTransferPane::OnDestroy() {
  CCommData::GetInstance()->RemoveFindAccountDetailFinal(this);
  CRCPaneDialog::OnDestroy();
}

int CFundTransferPane::LanguageNow() const {
  return fund_transfer::LanguageIndex(CConfigData::GetInstance()->GetLangue());
}

int CFundTransferPane::DirectionOf() const {
  const int selected = m_ActionList.GetSafeHwnd() != nullptr ? m_ActionList.GetCurSel() : CB_ERR;
  return selected == kDepositDirection || selected == kWithdrawalDirection ? selected : kNoDirection;
}

// Boxes ------------------------------------------------------------------------------------

void CFundTransferPane::FillActionCombox(int language) {
  const int selected = m_ActionList.GetCurSel();
  m_ActionList.ResetContent();
  const std::pair<const fund_transfer::Words*, int> entries[] = {
      {&fund_transfer::kSelectWords, 0},
      {&fund_transfer::kBankToAccountWords, kDepositType},
      {&fund_transfer::kAccountToBankWords, kWithdrawalType}};
  for (const auto& [words, type] : entries) {
    const int item = m_ActionList.AddString((*words)[language]);
    m_ActionList.SetItemData(item, static_cast<DWORD_PTR>(type));
  }
  m_ActionList.SetCurSel(selected >= 0 ? selected : 0);
}

void CFundTransferPane::FillCurrencyCombox(int language) {
  m_CurrencyList.ResetContent();
  for (const fund_transfer::Words* words : kCurrencyWords) m_CurrencyList.AddString((*words)[language]);
  m_CurrencyList.SetCurSel(m_nFirstBankCurrency);
}

void CFundTransferPane::FillDetails(int language) {
  const int selected = m_DetailsList.GetCurSel();
  m_DetailsList.ResetContent();
  m_DetailsList.AddString(fund_transfer::kBankTransferWords[language]);
  m_DetailsList.AddString(fund_transfer::kChequeWords[language]);
  m_DetailsList.AddString(fund_transfer::kCashWords[language]);
  m_DetailsList.SetCurSel(selected >= 0 ? selected : 0);
}

// The account and its bank accounts ----------------------------------------------------------

void CFundTransferPane::OnCbnSelchangeComboAccountid() {
  m_BankList.ResetContent();
  const CString account = fund_transfer::ItemText(*this, kAccountEdit);
  if (account == m_strAccount) {
    ReqAccountIDInfo(fund_transfer::Narrow(account));
    return;
  }
  m_nPhoneInPassed = 0;
  ReqAccountIDInfo(fund_transfer::Narrow(account));
  m_strAccount = account;
  m_CurrencyList.ResetContent();
  if (m_ActionList.GetCount() > 0) m_ActionList.SetCurSel(0);
  if (CWnd* status = GetDlgItem(kStatusList)) status->ShowWindow(SW_HIDE);
  if (CWnd* balance = GetDlgItem(kBalanceText)) balance->ShowWindow(SW_HIDE);
  SetDlgItemText(kBalanceLabel, fund_transfer::kBankBalanceWords[LanguageNow()]);
  CCommData::GetInstance()->FindAccountDetailFinalWithAE(
      this, TextOf(CCommData::GetInstance()->m_UserLogin.AccountID), fund_transfer::Narrow(account),
      boost::bind(&CFundTransferPane::SetAccountDetail, this, _1, true));
}

bool CFundTransferPane::SetAccountDetail(void* record, bool /*focus*/) {
  if (record == nullptr) return true;
  const auto* account = static_cast<const AccountCache::AccountRecord*>(record);
  SetDlgItemText(kNameText, account::WideOf(account->AccountName).GetString());
  ReqAccountCurrencyTypeList();
  return true;
}

void CFundTransferPane::OnEditAccountIdDoesNotExist() {
  AfxMessageBox(fund_transfer::PaneText(kAccountUnknownText).GetString(), MB_OK);
  m_AccountEdit.SetFocus();
}

void CFundTransferPane::ReqAccountIDInfo(const std::string& account) {
  auto handle = CAPI_account_bank_listField::CreateInstance();
  account::StoreText(handle->GetData().AccountID, account);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CFundTransferPane::API_account_bank_list_RSP, this, _1, _2);
  handle->Request();
}

void CFundTransferPane::API_account_bank_list_RSP(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagtagACCOUNT_BANK_LIST_RSP>(handle);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0 || closure == nullptr) return;
  BankAccounts accounts(reply->Items, reply->Items + reply->TotalItem);
  *closure = boost::bind(&CFundTransferPane::HandleAccountBankList, this, accounts);
}

bool CFundTransferPane::AccountBankSortHelper(const BankAccount& left, const BankAccount& right) {
  const std::string a = TextOf(left.Currency);
  const std::string b = TextOf(right.Currency);
  if (a == "HKD" || b == "HKD") return a == "HKD" && b != "HKD";
  return a < b;
}

void CFundTransferPane::HandleAccountBankList(const BankAccounts& accounts) {
  m_BankAccounts = accounts;
  std::sort(m_BankAccounts.begin(), m_BankAccounts.end(), &CFundTransferPane::AccountBankSortHelper);
  FillBanksCombox();
}

void CFundTransferPane::FillBanksCombox() {
  m_BankList.ResetContent();
  for (std::size_t i = 0; i < m_BankAccounts.size(); ++i) {
    const BankAccount& bank = m_BankAccounts[i];
    const CString text = account::WideOf(bank.BankAccountID) + u"(" + account::WideOf(bank.Currency) + u")";
    const int item = m_BankList.AddString(text.GetString());
    // The entry names its record by its place in the kept list.
    m_BankList.SetItemData(item, static_cast<DWORD_PTR>(i));
  }
  m_BankList.SetCurSel(0);
  const int currency = SetCurrencyType(0, false);
  m_nFirstBankCurrency = currency == 1 || currency == 3 || currency == 4 ? 1 : currency == 2 ? 2 : 0;
}

const CFundTransferPane::BankAccount* CFundTransferPane::SelectedBank() const {
  const int selected = m_BankList.GetSafeHwnd() != nullptr ? m_BankList.GetCurSel() : CB_ERR;
  if (selected < 0) return nullptr;
  const auto index = static_cast<std::size_t>(m_BankList.GetItemData(selected));
  return index < m_BankAccounts.size() ? &m_BankAccounts[index] : nullptr;
}

int CFundTransferPane::SetCurrencyType(int index, bool select) {
  if (index < 0 || index >= m_BankList.GetCount()) return -1;
  CString text;
  m_BankList.GetLBText(index, text);
  const CString code = CodeInParentheses(text);
  int type = 0;
  if (code == u"USD") type = 1;
  if (code == u"CNY") type = 2;
  if (code == u"UST") type = 3;
  if (code == u"MCY") type = 4;
  if (select) {
    if (code == u"HKD") m_CurrencyList.SetCurSel(0);
    if (type == 1 || type == 3 || type == 4) m_CurrencyList.SetCurSel(1);
    if (type == 2) m_CurrencyList.SetCurSel(2);
  }
  return type;
}

std::string CFundTransferPane::GetCurrencyType() const {
  const int selected = m_CurrencyList.GetSafeHwnd() != nullptr ? m_CurrencyList.GetCurSel() : CB_ERR;
  return selected >= 0 && selected < 3 ? kCurrencyCodes[selected] : std::string();
}

std::string CFundTransferPane::GetBankAccCCYStr() const {
  CString text;
  const int selected = m_BankList.GetSafeHwnd() != nullptr ? m_BankList.GetCurSel() : CB_ERR;
  if (selected < 0) return std::string();
  m_BankList.GetLBText(selected, text);
  return fund_transfer::Narrow(CodeInParentheses(text));
}

void CFundTransferPane::ReqAccountCurrencyTypeList() {
  m_CurrencyList.ResetContent();
  auto handle = CAPI_account_currency_list::CreateInstance();
  handle->SetData(fund_transfer::Narrow(fund_transfer::ItemText(*this, kAccountEdit)), std::string());
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CFundTransferPane::OnRsp_account_currency_list, this, _1, _2);
  handle->Request();
}

void CFundTransferPane::OnRsp_account_currency_list(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  if (!handle) return;
  if (const auto* reply = account::ReplyOf<tagACCOUNT_CURRENCY_LIST_RSP>(handle)) {
    for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
      auto item = reply->Items[i];
      CCommData::GetInstance()->AddCurrencyItem(&item);
    }
  }
  // The box always holds the three currencies, whatever the reply lists.
  if (closure != nullptr) *closure = [this] { FillCurrencyCombox(LanguageNow()); };
}

// Direction and balance -----------------------------------------------------------------------

void CFundTransferPane::OnCbnSelchangeComboAction() {
  SetDlgItemText(kBalanceText, u"");
  const int direction = DirectionOf();
  if (direction == kNoDirection) return;
  if (CWnd* status = GetDlgItem(kStatusList)) status->ShowWindow(SW_HIDE);
  if (CWnd* balance = GetDlgItem(kBalanceText)) balance->ShowWindow(SW_SHOW);
  m_DetailsList.SetCurSel(-1);
  FillDetails(LanguageNow());
  m_DetailsList.SetCurSel(0);
  if (direction == kDepositDirection) {
    SetDlgItemText(kBalanceLabel, fund_transfer::kBankBalanceWords[LanguageNow()]);
    ReqBankAvaliableBalance();
  } else {
    ReqAccountBuyingPower();
    SetDlgItemText(kBalanceLabel, fund_transfer::kAvailableBalanceWords[LanguageNow()]);
  }
}

void CFundTransferPane::OnCbnSelchangeComboBankAccType() {
  if (DirectionOf() == kDepositDirection) ReqBankAvaliableBalance();
  if (DirectionOf() == kWithdrawalDirection) ReqAccountBuyingPower();
  SetCurrencyType(m_BankList.GetCurSel(), true);
}

void CFundTransferPane::ReqAccountBuyingPower() {
  auto handle = CAPI_client_margin_queryvalue::CreateInstance();
  ClientMarginQueryValueField& field = handle->GetData();
  account::StoreText(field.AccountID, fund_transfer::Narrow(fund_transfer::ItemText(*this, kAccountEdit)));
  const int type = SetCurrencyType(m_BankList.GetCurSel(), false);
  field.MarginAccountType = type == 1 || type == 3 || type == 4 ? 2 : type == 2 ? 3 : 0;
  account::StoreText(field.Currency, GetCurrencyType());
  account::StoreText(field.Exchange, "HKF");
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CFundTransferPane::OnRsp_client_margin_queryvalue_rsp, this, _1, _2);
  handle->Request();
}

void CFundTransferPane::ReqBankAvaliableBalance() {
  const std::string account = fund_transfer::Narrow(fund_transfer::ItemText(*this, kAccountEdit));
  if (account.empty()) return;
  HandleFundQueryCashBalanceField field;
  account::StoreText(field.AccountID, account);
  account::StoreText(field.Currency, GetCurrencyType());
  if (const BankAccount* bank = SelectedBank()) account::StoreText(field.BankAccountNo, TextOf(bank->BankAccountID));
  field.BalanceSrc = 1;
  account::StoreText(field.BankAccountCurrency, GetBankAccCCYStr());
  auto handle = CAPI_HandleFundQueryCashBalanceField::CreateInstance();
  handle->GetData() = field;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CFundTransferPane::OnRsp_HandleFundQueryCashBalance, this, _1, _2);
  handle->Request();
}

void CFundTransferPane::OnRsp_client_margin_queryvalue_rsp(const boost::shared_ptr<CAPITrait>& handle,
                                                           Closure* closure) {
  CString text;
  if (closure != nullptr && fund_transfer::WithdrawableText(handle, &text)) {
    *closure = boost::bind(&CFundTransferPane::SetAvaliableBalanceVale, this, text);
  }
}

void CFundTransferPane::OnRsp_HandleFundQueryCashBalance(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<HandleFundQueryCashBalanceRsp>(handle);
  if (reply == nullptr || closure == nullptr) return;
  const CString text(FormatDoubleString(reply->AvailBal, 1, false, false).c_str());
  *closure = boost::bind(&CFundTransferPane::SetAvaliableBalanceVale, this, text);
}

void CFundTransferPane::SetAvaliableBalanceVale(const CString& text) {
  SetDlgItemText(kBalanceText, DirectionOf() != kNoDirection ? text.GetString() : u"");
  if (CWnd* balance = GetDlgItem(kBalanceText)) balance->Invalidate();
}

void CFundTransferPane::OnButtonRefresh() {
  if (m_nRefreshLocked != 0) return;
  m_nRefreshLocked = 1;
  if (CWnd* refresh = GetDlgItem(kRefreshButton)) refresh->EnableWindow(FALSE);
  SetTimer(kRefreshTimer, 1000, nullptr);
  if (DirectionOf() == kDepositDirection) ReqBankAvaliableBalance();
  if (DirectionOf() == kWithdrawalDirection) ReqAccountBuyingPower();
}

void CFundTransferPane::OnTimer(UINT_PTR nIDEvent) {
  m_nRefreshLocked = 0;
  KillTimer(kRefreshTimer);
  if (CWnd* refresh = GetDlgItem(kRefreshButton)) refresh->EnableWindow(TRUE);
  CRCPaneDialog::OnTimer(nIDEvent);
}

void CFundTransferPane::OnDeltaposSpinDate(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  COleDateTime shown;
  m_DatePicker.GetTime(shown);
  shown += COleDateTimeSpan(change->iDelta == 1 ? -1 : 1, 0, 0, 0);
  m_DatePicker.SetTime(shown);
  *pResult = 0;
}
