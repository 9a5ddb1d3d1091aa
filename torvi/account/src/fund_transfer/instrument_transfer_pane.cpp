// The instrument transfer pane: the collateral accounts, the available shares of the From
// account, the confirmation and the transfer, and the server's answer.
#include "account/fund_transfer/instrument_transfer_pane.h"

#include <cstdlib>
#include <cstring>

#include <boost/bind/bind.hpp>

#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "config_store/config_data.h"
#include "fund_transfer/fund_transfer_ids.h"
#include "fund_transfer/voucher_pane_look.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "torviapi/replies/covered_call_transfer_replies.h"
#include "torviapi/requests/client_position_requests.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/window.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using namespace fund_transfer_ids;

namespace {

// Counted in characters: just enough for kShareMaximum, which has ten digits.
constexpr int kShareLimit = 10;
// Fits in a 32-bit int, as the spin control and m_nShare need.
constexpr int kShareMaximum = 1000000000;
// The account type that decides both the default From account and the direction of the transfer.
constexpr int kCollateralType = 7;

// The text in the field whole, or false when it does not fit.
template <std::size_t N>
bool FitText(char (&field)[N], const std::string& text) {
  // One place is kept for the closing zero, so a field of 16 takes at most 15 characters. An empty
  // text fits. When the text is too long the field is not touched.
  if (text.size() > N - 1) return false;
  account::StoreText(field, text);
  return true;
}

}  // namespace

IMPLEMENT_DYNCREATE(InstrumentTransferPane, CRCPaneDialog)

BEGIN_MESSAGE_MAP(InstrumentTransferPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &InstrumentTransferPane::OnInitDialogMessage)
  ON_UPDATE_COMMAND_UI(kTransferSubmit, &InstrumentTransferPane::OnUpdateButton)
  ON_UPDATE_COMMAND_UI(kTransferCancel, &InstrumentTransferPane::OnUpdateButton)
END_MESSAGE_MAP()

InstrumentTransferPane::InstrumentTransferPane() = default;

InstrumentTransferPane::~InstrumentTransferPane() = default;

UINT InstrumentTransferPane::GetDlgTemplateID() const { return kInstrumentTransferTemplate; }

// UpdateData(TRUE) refreshes only m_nShare; the boxes are read straight from their controls.
// Methods that use m_nShare must therefore call UpdateData first, as BuildTransferRequest and
// GetSharedNumber do.
void InstrumentTransferPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kFromList, m_FromList);
  DDX_Control(pDX, kToList, m_ToList);
  DDX_Control(pDX, kStockList, m_StockList);
  DDX_Control(pDX, kExchangeList, m_ExchangeList);
  DDX_Control(pDX, kShareSpin, m_ShareSpin);
  if (pDX->m_bSaveAndValidate) {
    // A text that does not read as a quantity counts as 0; the server decides.
    m_nShare = std::atoi(fund_transfer::Narrow(fund_transfer::ItemText(*this, kShareEdit)).c_str());
  } else {
    SetDlgItemInt(kShareEdit, static_cast<UINT>(m_nShare), FALSE);
  }
}

int InstrumentTransferPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // A failed base creation is passed on as -1, which makes Windows give up the window.
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

// The base handler comes before any use of the controls. SetLang then rebuilds the boxes while
// m_Accounts is still empty, so nothing is selected and no shares are asked for. RequestClientAC
// goes last, and its answer fills the boxes.
LRESULT InstrumentTransferPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  if (CWnd* share = GetDlgItem(kShareEdit)) static_cast<CEdit*>(share)->SetLimitText(kShareLimit);
  m_ShareSpin.SetBuddy(GetDlgItem(kShareEdit));
  // The 32-bit range is needed because the older 16-bit one stops at 32767.
  m_ShareSpin.SetRange32(0, kShareMaximum);
  SetLang(CConfigData::GetInstance()->GetLangue());
  for (UINT id : {kClientCodeLabel, kClientCodeEdit}) {
    if (CWnd* item = GetDlgItem(id)) item->ShowWindow(SW_HIDE);
  }
  if (CWnd* code = GetDlgItem(kClientCodeEdit)) code->EnableWindow(FALSE);
  RequestClientAC();
  return TRUE;
}

void InstrumentTransferPane::GetVistors(std::vector<void*>& visitors) { visitors.push_back(this); }

// The accounts ------------------------------------------------------------------------------

void InstrumentTransferPane::RequestClientAC() {
  UpdateData(TRUE);
  // Cleared when the request goes out, so accounts that the server no longer lists do not survive
  // the merge in OnAccountList.
  m_Accounts.clear();
  auto handle = CAPI_client_collateral_account_listall_field::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&InstrumentTransferPane::RequestClientAC_RSP, this, _1, _2);
  handle->Request();
}

// Copies the reply into plain pairs for the closure, which fills the boxes later. An error throws
// before the closure is set, so the boxes stay as they are. A missing reply hands on an empty
// list.
void InstrumentTransferPane::RequestClientAC_RSP(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  Accounts accounts;
  if (const auto* reply = account::ReplyOf<tagCLIENT_COLLATERAL_ACCOUNT_LISTALL_RSP>(handle)) {
    for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
      accounts.emplace_back(TextOf(reply->Items[i].AccountNo), TextOf(reply->Items[i].AccountType));
    }
  }
  if (closure != nullptr) *closure = boost::bind(&InstrumentTransferPane::OnAccountList, this, accounts);
}

// Merges by account number. A number that comes twice keeps its first place and takes the later
// type: A with 2, then A with 7, leaves one entry A with 7. The order matters, because positions
// here are also positions in the From and To boxes.
void InstrumentTransferPane::OnAccountList(const Accounts& accounts) {
  for (const auto& [number, type] : accounts) {
    bool known = false;
    for (auto& account : m_Accounts) {
      if (account.first != number) continue;
      account.second = type;
      known = true;
    }
    if (!known) m_Accounts.emplace_back(number, type);
  }
  ResetComboxContent();
}

// The quantity lives in three places, the spin position, m_nShare and the edit text, and all three
// have to agree.
void InstrumentTransferPane::ClearShare() {
  m_ShareSpin.SetPos32(0);
  m_nShare = 0;
  SetDlgItemText(kShareEdit, u"0");
}

// Rebuilds every box from m_Accounts, picks default accounts and asks for the From account's
// shares. Any quantity typed so far is lost.
void InstrumentTransferPane::ResetComboxContent() {
  // The stock chosen before keeps its place when the boxes are rebuilt.
  const int stock = m_StockList.GetCurSel();
  m_ExchangeList.ResetContent();
  m_ExchangeList.AddString(u"HKG");
  m_ExchangeList.SetCurSel(0);
  m_FromList.ResetContent();
  m_ToList.ResetContent();
  m_StockList.ResetContent();
  SetDlgItemText(kAvailableText, u"");
  ClearShare();
  // The last match wins in both cases. Types 2, 7, 3 give From position 1, the collateral account,
  // and To position 2.
  int from_default = 0;
  int to_default = 0;
  int index = 0;
  for (const auto& [number, type] : m_Accounts) {
    const CString text = account::WideOf(number);
    m_FromList.AddString(text.GetString());
    m_ToList.AddString(text.GetString());
    if (std::atoi(type.c_str()) == kCollateralType) {
      from_default = index;
    } else {
      to_default = index;
    }
    ++index;
  }
  // With no accounts the count is 0 and 0 < 0 fails, so nothing is selected and no request goes
  // out.
  if (from_default < m_FromList.GetCount()) {
    m_FromList.SetCurSel(from_default);
    if (m_ToList.GetCurSel() == m_FromList.GetCurSel()) m_ToList.SetCurSel(-1);
    RequestInstrumentAvailable();
    // RequestInstrumentAvailable has just read the selection of the emptied stock box, which is
    // -1. The position saved at the top must be put back after that call, or the answer would
    // select the first stock.
    if (stock >= 0) m_nStockSelection = stock;
  }
  if (to_default < m_ToList.GetCount()) m_ToList.SetCurSel(to_default);
}

// From and To may not be the same account. From keeps the new choice and To gives way. The shares
// belong to the From account, so they are asked for again. SetCurSel sends no CBN_SELCHANGE, so
// clearing To does not start another round.
void InstrumentTransferPane::OnCbnSelChangeComboFrom() {
  if (m_ToList.GetCurSel() == m_FromList.GetCurSel()) m_ToList.SetCurSel(-1);
  RequestInstrumentAvailable();
}

// Choosing the From account here undoes the choice and leaves To empty. No request is needed, as
// the shares depend on From alone.
void InstrumentTransferPane::OnCbnSelChangeComboTo() {
  if (m_ToList.GetCurSel() == m_FromList.GetCurSel()) m_ToList.SetCurSel(-1);
}

// The available shares -----------------------------------------------------------------------

void InstrumentTransferPane::RequestInstrumentAvailable() {
  UpdateData(TRUE);
  // Remembered by position, so that ResetComboxStockContent can select the same place once the
  // answer has come.
  m_nStockSelection = m_StockList.GetCurSel();
  m_Available.clear();
  tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE field;
  const std::string from = fund_transfer::Narrow(GetFromAccountNo());
  // Nothing is sent when the account or its type does not fit. By then m_Available is already
  // empty.
  if (!FitText(field.AccountNo, from) || !FitText(field.AccountType, GetFromAccountType())) {
    TrvMessageBox(this, fund_transfer::PaneText(kErrorText).GetString(),
                  fund_transfer::PaneText(kTooLongText).GetString(), nullptr, CSize(0, 0), kTrvMessageBoxOk, 1);
    return;
  }
  auto handle = CAPI_client_instrument_internal_queryavailable_field::CreateInstance(field);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&InstrumentTransferPane::RequestInstrumentAvailable_RSP, this, _1, _2);
  handle->Request();
}

void InstrumentTransferPane::RequestInstrumentAvailable_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                            Closure* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  Available available;
  if (const auto* reply = account::ReplyOf<tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE_RSP>(handle)) {
    for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
      available.emplace_back(TextOf(reply->Items[i].SymbolNo), reply->Items[i].Available);
    }
  }
  if (closure != nullptr) *closure = boost::bind(&InstrumentTransferPane::OnAvailableList, this, available);
}

void InstrumentTransferPane::OnAvailableList(const Available& available) {
  // One quantity for each symbol: when a symbol is repeated, the later quantity replaces the
  // earlier one.
  for (const auto& [symbol, quantity] : available) m_Available[symbol] = quantity;
  ResetComboxStockContent();
}

void InstrumentTransferPane::ResetComboxStockContent() {
  ClearShare();
  m_StockList.ResetContent();
  SetDlgItemText(kAvailableText, u"");
  for (const auto& entry : m_Available) m_StockList.AddString(account::WideOf(entry.first).GetString());
  const int count = m_StockList.GetCount();
  if (count == 0) return;
  // The remembered position is used only while it lies inside the new list. With three stocks, 2
  // is kept, while 4 or -1 falls back to 0.
  m_StockList.SetCurSel(m_nStockSelection >= 0 && m_nStockSelection < count ? m_nStockSelection : 0);
  // SetCurSel does not notify the pane, so the handler is called by hand to show the quantity of
  // the selected stock.
  OnCbnSelChangeComboStock();
}

void InstrumentTransferPane::OnCbnSelChangeComboStock() {
  const auto found = m_Available.find(fund_transfer::Narrow(GetStockNo()));
  // Also the way out when no stock is selected, as the text looked up is then empty.
  if (found == m_Available.end()) {
    SetDlgItemText(kAvailableText, u"");
    return;
  }
  // TRUE makes the control text signed, so the cast to UINT does no harm to a negative quantity:
  // -5 is shown as -5.
  SetDlgItemInt(kAvailableText, static_cast<UINT>(found->second), TRUE);
}

// The transfer -------------------------------------------------------------------------------

void InstrumentTransferPane::OnSumbitButtonClick() {
  // Only the answer 1 goes on to the transfer; any other result ends here with nothing sent.
  if (TrvMessageBox(this, fund_transfer::PaneText(kTransferConfirmTitleText).GetString(),
                    fund_transfer::PaneText(kTransferConfirmText).GetString(), nullptr, CSize(255, 101),
                    kTrvMessageBoxConfirm, 1) != 1) {
    return;
  }
  PerformInstrumentInternalTransfer();
}

// Fills field from the controls. On false it may be partly filled, since the checks stop at the
// first text that does not fit, so the caller must not send it.
bool InstrumentTransferPane::BuildTransferRequest(tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER& field) {
  UpdateData(TRUE);
  field = tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER();
  const std::string from_type = GetFromAccountType();
  // 1 moves shares out of a collateral account, 2 covers every other From type. An account that
  // TypeOf does not know has an empty type and so gets 2.
  field.TransferType = !from_type.empty() && std::atoi(from_type.c_str()) == kCollateralType ? 1 : 2;
  // A cut account or stock would name another one: such a text is refused whole.
  const bool fits = FitText(field.FromAccountNo, fund_transfer::Narrow(GetFromAccountNo())) &&
                    FitText(field.FromAccountType, from_type) &&
                    FitText(field.ToAccountNo, fund_transfer::Narrow(GetToAccountNo())) &&
                    FitText(field.ToAccountType, GetToAccountType()) &&
                    FitText(field.SymbolNo, fund_transfer::Narrow(GetStockNo()));
  if (!fits) {
    TrvMessageBox(this, fund_transfer::PaneText(kErrorText).GetString(),
                  fund_transfer::PaneText(kTooLongText).GetString(), nullptr, CSize(0, 0), kTrvMessageBoxOk, 1);
    return false;
  }
  field.Qty = m_nShare;
  // The index runs from 0 to 2 and the request counts from 1. Language 2 is sent as 3, and a value
  // outside the range, such as 5, as 1.
  field.Language = fund_transfer::LanguageIndex(CConfigData::GetInstance()->GetLangue()) + 1;
  return true;
}

void InstrumentTransferPane::PerformInstrumentInternalTransfer() {
  tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER field;
  if (!BuildTransferRequest(field)) return;
  auto handle = CAPI_client_instrument_internal_transfer_field::CreateInstance(field);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&InstrumentTransferPane::PerformInstrumentInternalTransfer_RSP, this, _1, _2);
  handle->Request();
  // Keeps a second transfer from being submitted while this one waits for its answer. A request
  // refused by BuildTransferRequest returns earlier and leaves Submit as it was.
  m_nSubmitEnabled = 0;
}

void InstrumentTransferPane::PerformInstrumentInternalTransfer_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                                   Closure* closure) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    // Set before ThrowIfError, because the exception leaves this method at once and Submit would
    // otherwise stay disabled.
    if (closure != nullptr) *closure = boost::bind(&InstrumentTransferPane::EnableSubmit, this);
    account::ThrowIfError(handle);
  }
  const auto* reply = account::ReplyOf<tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER_RSP>(handle);
  if (closure == nullptr) return;
  // An answer without a reply record shows no message but still gives Submit back.
  if (reply == nullptr) {
    *closure = boost::bind(&InstrumentTransferPane::EnableSubmit, this);
    return;
  }
  // The server's text is UTF-8. It is copied into a CString because the buffer of CA2W lasts only
  // until the end of this statement.
  const CString text(static_cast<LPCWSTR>(CA2W(TextOf(reply->ErrDesc).c_str(), CP_UTF8)));
  *closure = boost::bind(&InstrumentTransferPane::OnHandleInstrumentInternalTransferReply, this, reply->Result, text);
}

// Result 1 is shown as success, 2 and 3 as failure, and other values bring no message box. The
// shares are asked for again in every case; that answer also sets the quantity back to 0.
void InstrumentTransferPane::OnHandleInstrumentInternalTransferReply(int result, const CString& text) {
  m_nSubmitEnabled = 1;
  UINT title = 0;
  if (result == 1) title = kSuccessfulText;
  if (result == 2 || result == 3) title = kFailureText;
  if (title != 0) {
    TrvMessageBox(this, fund_transfer::PaneText(title).GetString(), text.GetString(), nullptr, CSize(0, 0),
                  kTrvMessageBoxOk, 1);
  }
  RequestInstrumentAvailable();
}

// What the pane holds ------------------------------------------------------------------------

CString InstrumentTransferPane::GetAccountID() { return fund_transfer::ItemText(*this, kClientCodeEdit); }
CString InstrumentTransferPane::GetFromAccountNo() { return fund_transfer::SelectedText(m_FromList); }
CString InstrumentTransferPane::GetToAccountNo() { return fund_transfer::SelectedText(m_ToList); }
CString InstrumentTransferPane::GetStockNo() { return fund_transfer::SelectedText(m_StockList); }

// Gives an empty string when the account is not in m_Accounts, which includes an empty box
// selection.
std::string InstrumentTransferPane::TypeOf(const CString& account) {
  const std::string number = fund_transfer::Narrow(account);
  for (const auto& entry : m_Accounts) {
    if (entry.first == number) return entry.second;
  }
  return std::string();
}

std::string InstrumentTransferPane::GetFromAccountType() { return TypeOf(GetFromAccountNo()); }
std::string InstrumentTransferPane::GetToAccountType() { return TypeOf(GetToAccountNo()); }

int InstrumentTransferPane::GetSharedNumber() {
  UpdateData(TRUE);
  return m_nShare;
}

// Commands, keys and language ----------------------------------------------------------------

BOOL InstrumentTransferPane::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word holds the control id and the high word the notification. The buttons and boxes
  // are handled here, not in the message map, and TRUE keeps them from the base class.
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (code == BN_CLICKED && id == kTransferSubmit) {
    OnSumbitButtonClick();
    return TRUE;
  }
  if (code == BN_CLICKED && id == kTransferCancel) {
    fund_transfer::CloseVoucherPane(*this);
    return TRUE;
  }
  if (code == CBN_SELCHANGE) {
    switch (id) {
      case kFromList:
        OnCbnSelChangeComboFrom();
        return TRUE;
      case kToList:
        OnCbnSelChangeComboTo();
        return TRUE;
      case kStockList:
        OnCbnSelChangeComboStock();
        return TRUE;
      default:
        break;
    }
  }
  return CRCPaneDialog::OnCommand(wParam, lParam);
}

void InstrumentTransferPane::OnUpdateButton(CCmdUI* pCmdUI) {
  // Only Submit waits for the answer to a transfer; Cancel stays enabled meanwhile.
  pCmdUI->Enable(pCmdUI->m_nID == kTransferSubmit ? m_nSubmitEnabled == 1 : TRUE);
}

BOOL InstrumentTransferPane::PreTranslateMessage(MSG* pMsg) {
  // Enter in the client code edit loads the accounts again and goes no further.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN &&
      pMsg->hwnd == ::GetDlgItem(GetSafeHwnd(), static_cast<int>(kClientCodeEdit))) {
    RequestClientAC();
    return TRUE;
  }
  return CRCPaneDialog::PreTranslateMessage(pMsg);
}

void InstrumentTransferPane::SetLang(int /*language*/) {
  // The available quantity is left out because its text is a number set at run time, not a label.
  fund_transfer::TranslatePaneControls(*this, {kAvailableText});
  // With accounts loaded, this also zeroes the quantity and asks for the shares again.
  ResetComboxContent();
}
