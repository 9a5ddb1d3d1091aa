// The new cash voucher pane: its life, the account and its markets, the currencies, the
// action's view, the balance of a withdrawal and the amount's spin.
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
#include "fund_transfer/cash_voucher_dlg_parts.h"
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
using namespace cash_voucher_dlg;

namespace {

// Holds back typing only: an edit control's text limit doesn't cut text that code sets.
constexpr int kRemarkLimit = 254;
// In whole units of the chosen currency, not in cents.
constexpr double kSpinStep = 100;

// The market texts of the account type list, in its order.
struct MarketText {
  // Tested against the account's type flags; the bits that match go into m_AccountTypes in the
  // order their texts are listed.
  int bit;
  UINT text;
};
constexpr MarketText kMarkets[] = {
    {CCashVoucherDlg::kFuturesBit, account::kHkFuturesText},
    {CCashVoucherDlg::kStockOptionsBit, account::kStockOptionsText},
    {CCashVoucherDlg::kGlobalFuturesBit, account::kGlobalFuturesText},
};

// The codes sent in requests, found by list position. They must keep the order of the words below,
// and HKD and CNY must stay first, because stock options offer only the first two.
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
  // The brushes live as long as the pane because OnCtlColor hands out their handles on every call
  // and the system doesn't delete them.
  m_DepositValueBrush.CreateSolidBrush(kDepositValue);
  m_DepositLabelBrush.CreateSolidBrush(kDepositLabel);
  m_WithdrawalLabelBrush.CreateSolidBrush(kWithdrawalLabel);
  m_WithdrawalValueBrush.CreateSolidBrush(kWithdrawalValue);
}

CCashVoucherDlg::~CCashVoucherDlg() = default;

UINT CCashVoucherDlg::GetDlgTemplateID() const { return kCashVoucherTemplate; }

void CCashVoucherDlg::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  // The first exchange ties these members to their controls. Until then their handles are null,
  // which is why many methods test GetSafeHwnd before they touch a list.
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
  // Chooses the frame that holds the pane while it floats.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

// MFC pane dialogs are initialised through this message and not through a virtual OnInitDialog.
// The base goes first; the overload without arguments then does this pane's own setup.
LRESULT CCashVoucherDlg::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  HandleInitDialog();
  return TRUE;
}

void CCashVoucherDlg::HandleInitDialog() {
  // The static's type is a number in the low style bits and not a set of flags, so the whole mask
  // is cleared before the owner-draw type goes in. Without that type OnDrawItem would not be
  // called for the balance.
  if (CWnd* balance = GetDlgItem(kBalanceText)) balance->ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
  m_BoldFont.CreateFont(-12, 0, 0, 0, 700, FALSE, FALSE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, u"Arial");
  if (CWnd* remark = GetDlgItem(kRemarkEdit)) static_cast<CEdit*>(remark)->SetLimitText(kRemarkLimit);

  // The client's own account, for the life of the pane.
  m_AccountEdit.SetWindowText(account::WideOf(CCommData::GetInstance()->m_UserLogin.AccountID).GetString());
  m_AccountEdit.EnableWindow(FALSE);
  // The edit was filled by code, so the lookup of the account is started by hand. It reads the
  // account from the edit, hence the order.
  OnCbnSelchangeComboAccountid();

  std::tm local{};
  const CTime exchange_time = CCommData::GetInstance()->GetExchangeTime();
  if (exchange_time.GetLocalTm(&local) != nullptr) {
    // A tm counts years from 1900 and months from 0: tm_year 124, tm_mon 0 and tm_mday 5 give
    // 2024/01/05. If no local time can be had, the date text is left as it is.
    const COleDateTime date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec);
    SetDlgItemText(kDateText, date.GetStatus() == COleDateTime::valid ? date.Format(u"%Y/%m/%d").GetString()
                                                                      : u"Invalid DateTime");
  }
  InitDlgData();
  // Comes last, since it rebuilds the lists filled above and carries their selections over.
  SetLang(CConfigData::GetInstance()->GetLangue());
}

void CCashVoucherDlg::InitDlgData() {
  SetWindowText(u"New Cash Voucher");
  const int language = LanguageNow();
  m_ActionList.ResetContent();
  m_ActionList.AddString(fund_transfer::kDepositWords[language]);
  m_ActionList.AddString(fund_transfer::kWithdrawalWords[language]);
  // SetCurSel sends no change notification, so the action's handler is called directly, and only
  // after the selection it reads is in place.
  m_ActionList.SetCurSel(kDepositAction);
  OnCbnSelchangeComboAction();

  fund_transfer::SetUpAmountEdit(m_AmountEdit);

  m_StatusList.ResetContent();
  // Waiting is the one status offered, and the list is disabled, so the user can't pick another.
  m_StatusList.AddString(fund_transfer::kWaitingWords[language]);
  m_StatusList.SetCurSel(0);
  m_StatusList.EnableWindow(FALSE);
}

void CCashVoucherDlg::GetVistors(std::vector<void*>& visitors) {
  // The same pointer that the pane's requests carry in m_pVistor; the account edit then adds to
  // the list as well.
  visitors.push_back(this);
  m_AccountEdit.OnOnwerWindowsClose(visitors);
}

void CCashVoucherDlg::OnDestroy() {
  // The pending account lookup holds a callback bound to this pane, so it is withdrawn before the
  // base tears the window down.
  CCommData::GetInstance()->RemoveFindAccountDetailFinal(this);
  CRCPaneDialog::OnDestroy();
}

// Index into the word tables, where each text stands once per language.
int CCashVoucherDlg::LanguageNow() const {
  return fund_transfer::LanguageIndex(CConfigData::GetInstance()->GetLangue());
}

void CCashVoucherDlg::ShowItem(UINT id, bool show) {
  if (CWnd* item = GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The account and its markets ------------------------------------------------------------

void CCashVoucherDlg::OnCbnSelchangeComboAccountid() {
  // Everything that depends on the account is cleared before the lookup. If the lookup brings no
  // record, SetAccountDetail changes nothing, and the pane must not go on showing the markets of
  // the account before.
  m_nAccountTypeFlags = 0;
  m_AccountTypes.clear();
  if (m_AccountTypeList.GetSafeHwnd() != nullptr) m_AccountTypeList.ResetContent();
  if (m_CurrencyList.GetSafeHwnd() != nullptr) m_CurrencyList.ResetContent();
  // During setup this runs before InitDlgData has filled the list, hence the test of the count.
  if (m_ActionList.GetSafeHwnd() != nullptr && m_ActionList.GetCount() > 0) m_ActionList.SetCurSel(kDepositAction);
  ShowItem(kStatusList, true);
  ShowItem(kBalanceText, false);
  SetDlgItemText(kBalanceLabel, fund_transfer::kApproveVoucherWords[LanguageNow()]);
  const std::string account = fund_transfer::Narrow(fund_transfer::ItemText(*this, kAccountEdit));
  const std::string ae = TextOf(CCommData::GetInstance()->m_UserLogin.AccountID);
  // The true bound here is the focus argument: when the record arrives, the focus moves to the
  // account type list.
  CCommData::GetInstance()->FindAccountDetailFinalWithAE(
      this, ae, account, boost::bind(&CCashVoucherDlg::SetAccountDetail, this, _1, true));
  Invalidate();
}

// Receives the record as a bare pointer, which must point to an AccountCache::AccountRecord. A
// null record leaves the pane unchanged, and the result is true in either case.
bool CCashVoucherDlg::SetAccountDetail(void* record, bool focus) {
  if (record == nullptr) return true;
  const auto* account = static_cast<const AccountCache::AccountRecord*>(record);
  SetDlgItemText(kNameText, account::WideOf(account->AccountName).GetString());
  m_nAccountTypeFlags = account->AccountTypeFlag;
  // The markets come before the currencies, because the currencies offered depend on the account
  // type selected here.
  ResetAccountTypeCombox();
  ReqAccountCurrencyTypeList();
  if (focus && m_AccountTypeList.GetSafeHwnd() != nullptr) m_AccountTypeList.SetFocus();
  return true;
}

void CCashVoucherDlg::ResetAccountTypeCombox() {
  if (m_AccountTypeList.GetSafeHwnd() == nullptr) return;
  // Keeps the selected position, not the market itself. With position 2 selected and only two
  // markets left, the selection falls back to 0; after a mere change of language the flags are the
  // same, so the same market stays selected.
  const int selected = m_AccountTypeList.GetCurSel();
  m_AccountTypeList.ResetContent();
  m_AccountTypes.clear();
  for (const MarketText& market : kMarkets) {
    if ((m_nAccountTypeFlags & market.bit) == 0) continue;
    m_AccountTypeList.AddString(fund_transfer::PaneText(market.text).GetString());
    // Runs in step with AddString, so list position and vector index agree. An account with the
    // futures and global futures bits gets two entries, and position 1 leads to kGlobalFuturesBit
    // although that is the third row of kMarkets.
    m_AccountTypes.push_back(market.bit);
  }
  if (m_AccountTypeList.GetCount() > 0) {
    m_AccountTypeList.SetCurSel(selected >= 0 && selected < m_AccountTypeList.GetCount() ? selected : 0);
  }
}

// Gives the market bit of the selected entry, or 0 if nothing is selected or the list isn't there
// yet. Callers take 0 as no account type.
int CCashVoucherDlg::GetSelectedAccountType() const {
  const int selected = m_AccountTypeList.GetSafeHwnd() != nullptr ? m_AccountTypeList.GetCurSel() : CB_ERR;
  if (selected < 0 || selected >= static_cast<int>(m_AccountTypes.size())) return 0;
  return m_AccountTypes[static_cast<std::size_t>(selected)];
}

// Currencies -------------------------------------------------------------------------------

void CCashVoucherDlg::FillCurrencies(bool keep_unknown) {
  if (m_CurrencyList.GetSafeHwnd() == nullptr) return;
  const int type = GetSelectedAccountType();
  // With keep_unknown set, a missing account type leaves the list as it was; otherwise the list is
  // emptied.
  if (keep_unknown && type != kFuturesBit && type != kStockOptionsBit && type != kGlobalFuturesBit) return;
  const int language = LanguageNow();
  m_CurrencyList.ResetContent();
  if (type == kFuturesBit || type == kStockOptionsBit) {
    // Futures take all three currencies, stock options just HKD and CNY.
    const int count = type == kFuturesBit ? 3 : 2;
    for (int i = 0; i < count; ++i) m_CurrencyList.AddString((*kFuturesCurrencyWords[i])[language]);
  } else if (type == kGlobalFuturesBit) {
    // Kept as a member because GetCurrencyStr later looks the code up in the very list the entries
    // were made from.
    m_Currencies = CCommData::GetInstance()->GetCurrencyList();
    for (std::size_t i = 0; i < m_Currencies.size(); ++i) {
      const int item = m_CurrencyList.AddString(m_Currencies[i].second.GetString());
      // The index travels with the entry, so the code is found even if the control places entries
      // in another order than they were added.
      m_CurrencyList.SetItemData(item, static_cast<DWORD_PTR>(i));
    }
  }
  // On an empty list this selects nothing, and the submit check then refuses the voucher.
  m_CurrencyList.SetCurSel(0);
}

void CCashVoucherDlg::ReqAccountCurrencyTypeList() { FillCurrencies(true); }

void CCashVoucherDlg::SetReqCurrencyItem() { FillCurrencies(false); }

void CCashVoucherDlg::OnRsp_account_currency_list(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  if (!handle) return;
  if (const auto* reply = account::ReplyOf<tagACCOUNT_CURRENCY_LIST_RSP>(handle)) {
    // A null Items or a count of zero or less adds nothing. The loop hands over the address of a
    // local copy, not of the reply's own element.
    for (int i = 0; i < reply->TotalItem && reply->Items != nullptr; ++i) {
      auto item = reply->Items[i];
      CCommData::GetInstance()->AddCurrencyItem(&item);
    }
  }
  // The list is refilled by the closure and not here, after the currencies have been added. This
  // happens even when the reply was of another type.
  if (closure != nullptr) *closure = boost::bind(&CCashVoucherDlg::SetReqCurrencyItem, this);
}

// Turns the selection into a currency code, or an empty string if there is none. The list shows
// words in the pane's language, so the code comes from the position or the item data and not from
// the text.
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

// Picks the number for the balance query from market and currency together: CNY gives 3 for
// futures but 4 for stock options, and global futures give 2 whatever the currency. Note that 0 is
// both the answer for HKD futures and the fallback.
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

// No selection counts as HKF here.
std::string CCashVoucherDlg::GetExchange() const {
  return GetSelectedAccountType() == kGlobalFuturesBit ? "NHK" : "HKF";
}

// The account type and the action -----------------------------------------------------------

int CCashVoucherDlg::ActionOf() const {
  return m_ActionList.GetSafeHwnd() != nullptr ? m_ActionList.GetCurSel() : CB_ERR;
}

bool CCashVoucherDlg::IsWithdrawal() const { return ActionOf() == kWithdrawalAction; }

void CCashVoucherDlg::OnCbnSelchangeComboAcctype() {
  if (ActionOf() == kTransferAction) FillDetails();
  // Must precede the action's handler: for a withdrawal that handler asks for the balance, and the
  // query needs a currency that fits the new account type.
  FillCurrencies(false);
  OnCbnSelchangeComboAction();
}

void CCashVoucherDlg::FillDetails() {
  if (m_DetailsList.GetSafeHwnd() == nullptr) return;
  const int language = LanguageNow();
  m_DetailsList.ResetContent();
  // A transfer offers one direction, given by the account type. For other types the list stays
  // empty, and SetCurSel(0) below then selects nothing.
  if (ActionOf() == kTransferAction) {
    const int type = GetSelectedAccountType();
    if (type == kFuturesBit) m_DetailsList.AddString(fund_transfer::kFuturesToOptionsWords[language]);
    if (type == kStockOptionsBit) m_DetailsList.AddString(fund_transfer::kOptionsToFuturesWords[language]);
  } else {
    // BuildVoucherRequest sends the position plus one as the source, so the order of these three
    // entries is part of the request: bank transfer 1, cheque 2, cash 3.
    m_DetailsList.AddString(fund_transfer::kBankTransferWords[language]);
    m_DetailsList.AddString(fund_transfer::kChequeWords[language]);
    m_DetailsList.AddString(fund_transfer::kCashWords[language]);
  }
  m_DetailsList.SetCurSel(0);
}

void CCashVoucherDlg::OnCbnSelchangeComboAction() {
  const int action = ActionOf();
  // Defined by exclusion, so a list without a selection is shown as a deposit.
  const bool deposit = action != kWithdrawalAction && action != kTransferAction;
  // Status list and balance text take turns under one label: a deposit shows the status, a
  // withdrawal or transfer the available balance.
  ShowItem(kStatusList, deposit);
  ShowItem(kBalanceText, !deposit);
  FillDetails();
  SetDlgItemText(kBalanceLabel, deposit ? fund_transfer::kApproveVoucherWords[LanguageNow()]
                                        : fund_transfer::kAvailableBalanceWords[LanguageNow()]);
  if (!deposit) ReqAvaliableBalance();
  // The pane's colours depend on the action, so all of it is drawn again.
  Invalidate();
}

// Margin account type and currency code both go into the query, so a balance fetched for the
// former currency no longer applies.
void CCashVoucherDlg::OnCbnSelchangeComboCurrency() { ReqAvaliableBalance(); }

// The balance of a withdrawal -----------------------------------------------------------------

void CCashVoucherDlg::ReqAvaliableBalance() {
  // Removes the old figure at once. If the reply brings no usable text, 0.00 is what remains on
  // show.
  SetAvaliableBalance(u"0.00");
  auto handle = CAPI_client_margin_queryvalue::CreateInstance();
  ClientMarginQueryValueField& field = handle->GetData();
  account::StoreText(field.AccountID, fund_transfer::Narrow(fund_transfer::ItemText(*this, kAccountEdit)));
  field.MarginAccountType = GetMarginAccountType();
  account::StoreText(field.Currency, GetCurrencyStr());
  account::StoreText(field.Exchange, GetExchange());
  // Set before Request, as is the callback, so that both are in place when the reply comes.
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CCashVoucherDlg::HandleClientMarginQueryValue, this, _1, _2);
  handle->Request();
}

void CCashVoucherDlg::HandleClientMarginQueryValue(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  CString text;
  // The control isn't touched here; the new text is bound into the closure, which sets it when
  // run. Without a closure or a text to show, the balance keeps the 0.00 set when the query was
  // sent.
  if (closure != nullptr && fund_transfer::WithdrawableText(handle, &text)) {
    *closure = boost::bind(&CCashVoucherDlg::SetAvaliableBalance, this, text);
  }
}

void CCashVoucherDlg::SetAvaliableBalance(const CString& text) {
  SetDlgItemText(kBalanceText, text.GetString());
  // OnDrawItem paints from the window text, so new text needs a new drawing.
  if (CWnd* balance = GetDlgItem(kBalanceText)) balance->Invalidate();
}

// The amount's spin ---------------------------------------------------------------------------

void CCashVoucherDlg::OnDeltaposSpinAmount(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  double amount = fund_transfer::AmountOf(fund_transfer::ItemText(*this, kAmountEdit));
  // A delta of -1 raises the amount by the step: 250.5 becomes 350.5.
  amount += change->iDelta == -1 ? kSpinStep : -kSpinStep;
  // A step below zero stops at zero: 60 less 100 gives 0.
  if (amount < 0) amount = 0;
  // Rounding to whole cents drops stray binary fractions. 350.5 gives 35050, written as 350, then
  // 5, then 0, so the text is 350.50 and is read back as the new amount.
  const long long cents = std::llround(amount * 100);
  char text[64];
  std::snprintf(text, sizeof(text), "%lld.%lld%lld", cents / 100, (cents / 10) % 10, cents % 10);
  m_dAmount = std::atof(text);
  m_AmountEdit.SetValue(m_dAmount);
  *pResult = 0;
}
