// The new cash voucher pane's checks, create request and its reply, keys, look and language.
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

// Submit ----------------------------------------------------------------------------------

void CCashVoucherDlg::ShowError(UINT message_id, CWnd* owner, bool message_as_title, UINT focus_id) {
  // Both texts are fetched first, then message_as_title decides which goes into which of the box's
  // two text arguments. The focus moves to the field in question after the box has been shown.
  const CString error = fund_transfer::PaneText(kErrorText);
  const CString message = fund_transfer::PaneText(message_id);
  TrvMessageBox(owner, (message_as_title ? message : error).GetString(),
                (message_as_title ? error : message).GetString(), nullptr, CSize(0, 0), kTrvMessageBoxOk, 1);
  if (CWnd* focus = GetDlgItem(focus_id)) focus->SetFocus();
}

// The checks run in a fixed order and stop at the first failure, so the user sees one message at a
// time. Only when all pass is the button locked and the request sent.
void CCashVoucherDlg::OnBnClickedBtnSubmit() {
  // The button's look follows this flag only when MFC updates the command state, so a click can
  // still arrive in between; this test drops it.
  if (m_nSubmitEnabled == 0) return;
  if (fund_transfer::ItemText(*this, kAccountEdit).IsEmpty()) {
    ShowError(kAccountIdErrorText, nullptr, false, kAccountEdit);
    return;
  }
  // 0 means that no market is selected, either because the account has none listed or because its
  // record hasn't arrived.
  if (GetSelectedAccountType() == 0) {
    ShowError(kAccountTypeErrorText, this, true, kAccountTypeList);
    return;
  }
  // Written as a negated comparison so that an amount that is not a number is refused along with
  // zero and negatives.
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
  // Locked before the request goes out, so a second click can't create a second voucher while the
  // first is unanswered.
  m_nSubmitEnabled = 0;
  CashVoucherSubmit();
}

// Reads the controls afresh and fills the request from them. It relies on the checks in
// OnBnClickedBtnSubmit having passed.
void CCashVoucherDlg::BuildVoucherRequest(ClientVoucherRequestCreateField& field) {
  // Starts from a fresh value, so nothing the caller left in the field gets into the request.
  field = ClientVoucherRequestCreateField();
  m_dAmount = fund_transfer::AmountOf(fund_transfer::ItemText(*this, kAmountEdit));
  account::StoreText(field.AccountID, fund_transfer::Narrow(fund_transfer::ItemText(*this, kAccountEdit)));
  const int type = GetSelectedAccountType();
  // The last branch takes whatever is neither futures nor stock options. A missing type would land
  // there too, but the submit check has already refused it.
  account::StoreText(field.AccountType, type == kFuturesBit ? "FIO" : type == kStockOptionsBit ? "EO" : "GFIO");
  account::StoreText(field.Currency, GetCurrencyStr());
  field.VoucherType = ActionOf() == kDepositAction ? 1 : 2;
  field.Amount = m_dAmount;
  // The whole user id, as far as the field holds it.
  account::StoreText(field.RequestBy, TextOf(CCommData::GetInstance()->m_UserLogin.AccountID));
  field.From = 1;
  const CString status = fund_transfer::SelectedText(m_StatusList);
  int voucher_status = 0;
  // The status is recognised by its text, so it is compared with the words of all three languages
  // and doesn't depend on the one now set. Text that matches none leaves 0.
  for (int language = 0; language < 3; ++language) {
    if (status == fund_transfer::kWaitingWords[language]) voucher_status = 1;
    if (status == fund_transfer::kApproveWords[language]) voucher_status = 2;
    if (status == fund_transfer::kInactiveNewWords[language]) voucher_status = 6;
  }
  // A withdrawal's status list is hidden, so its entry is ignored and 1 is sent. A deposit showing
  // the waiting text also arrives at 1.
  field.VoucherStatus = IsWithdrawal() ? 1 : voucher_status;
  const int source = m_DetailsList.GetCurSel();
  // Position 1, the cheque, is sent as 2. No selection is a negative position and gives 0.
  field.VoucherSrc = source >= 0 && source <= 2 ? source + 1 : 0;
  fund_transfer::StoreRemark(field.Remark, fund_transfer::ItemText(*this, kRemarkEdit));
  account::StoreText(field.Exchange, type == kGlobalFuturesBit ? "" : "HKF");
}

void CCashVoucherDlg::CashVoucherSubmit() {
  ClientVoucherRequestCreateField field;
  BuildVoucherRequest(field);
  auto handle = CAPI_voucher_request_create::CreateInstance(field);
  handle->m_pVistor = this;
  // The reply comes back through OnRspVoucherCreate, which is where the submit lock taken before
  // this call can be lifted.
  handle->m_fnCallback = boost::bind(&CCashVoucherDlg::OnRspVoucherCreate, this, _1, _2);
  handle->Request();
}

void CCashVoucherDlg::OnRspVoucherCreate(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  // Passes on two ways to continue: one that only gives the button back and one that also empties
  // the form for another voucher.
  fund_transfer::AnswerVoucherCreate(handle, closure, boost::bind(&CCashVoucherDlg::EnableSubmitBtn, this),
                                     boost::bind(&CCashVoucherDlg::ClearData, this));
}

void CCashVoucherDlg::ClearData() {
  // Lifts the lock set in OnBnClickedBtnSubmit; without this the next voucher could not be
  // submitted.
  m_nSubmitEnabled = 1;
  SetDlgItemText(kRemarkEdit, u"");
  // Cleared before UpdateData(FALSE), which writes this member into the amount edit and would
  // otherwise bring the old amount back.
  m_dAmount = 0;
  m_AmountEdit.SetValue(0);
  UpdateData(FALSE);
  if (AfxMessageBox(fund_transfer::PaneText(kAnotherVoucherText).GetString(), MB_YESNO) != IDYES) {
    fund_transfer::CloseVoucherPane(*this);
  }
  m_AccountEdit.SetFocus();
}

void CCashVoucherDlg::Resetconfig() {
  // The handler called next works from the list's selection, so deposit must be selected first.
  m_ActionList.SetCurSel(kDepositAction);
  OnCbnSelchangeComboAction();
  m_dAmount = 0;
  m_AmountEdit.SetValue(0);
  m_StatusList.SetCurSel(1);
  m_CurrencyList.SetCurSel(0);
  SetDlgItemText(kRemarkEdit, u"");
}

// MFC calls this when it refreshes command states, so the button follows the flag without being
// enabled or disabled at each change.
void CCashVoucherDlg::OnSubmitUpdate(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nSubmitEnabled == 1); }

void CCashVoucherDlg::OnAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CCashVoucherDlg::OnBnClickedBtnCancel() { fund_transfer::CloseVoucherPane(*this); }

void CCashVoucherDlg::OnHavenotAccountID() { fund_transfer::ShowInvalidAccount(*this); }

void CCashVoucherDlg::OnEditAccountIdDoesNotExist() {
  AfxMessageBox(fund_transfer::PaneText(kAccountUnknownText).GetString(), MB_OK);
  m_AccountEdit.SetFocus();
}

// Routes the controls' notifications by hand: the low word is the control, the high word the
// notification code. TRUE ends the handling; whatever isn't matched goes on to the base.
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
  // Sent when the user changes a selection, not when code calls SetCurSel. That is why other
  // methods call these handlers themselves.
  if (code == CBN_SELCHANGE) {
    switch (id) {
      case kAccountTypeList:
        OnCbnSelchangeComboAcctype();
        return TRUE;
      case kActionList:
        OnCbnSelchangeComboAction();
        return TRUE;
      case kCurrencyList:
        OnCbnSelchangeComboCurrency();
        return TRUE;
      default:
        break;
    }
  }
  // These two codes are the account edit's own: one starts a new lookup, the other reports an
  // unknown account.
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
    // Taken from the window handle, as the submit button has no member of its own.
    const bool on_submit =
        focused != nullptr && focused == ::GetDlgItem(GetSafeHwnd(), static_cast<int>(kSubmitButton));
    const bool enter_or_tab = pMsg->wParam == VK_RETURN || pMsg->wParam == VK_TAB;
    // With the focus on the submit button, Enter and Tab keep their usual meaning. Any other key
    // pressed in the account edit clears the name, which belongs to the account before the change.
    if (!enter_or_tab || on_submit) {
      if (on_account) SetDlgItemText(kNameText, u"");
    } else {
      // Enter and Tab jump straight from the amount to the currency list. TRUE marks the key as
      // handled, so the base doesn't move the focus a second time.
      if (focused != nullptr && focused == m_AmountEdit.GetSafeHwnd()) {
        m_CurrencyList.SetFocus();
        return TRUE;
      }
      // Enter is rewritten as Tab before the base sees it, so it moves to the next control instead
      // of pressing a default button.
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
  // Read at each call, so the Invalidate in the action's handler is enough to change all the
  // colours.
  const bool withdrawal = IsWithdrawal();
  switch (id) {
    case kAccountLabel:
    case kActionLabel:
    case kAmountLabel:
    case kAccountTypeLabel:
    case kDetailsLabel:
      // Lets the returned brush show behind the letters instead of the text's own background
      // colour.
      pDC->SetBkMode(TRANSPARENT);
      // The caller gets a handle and not ownership; the brushes remain members of the pane.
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
  // The balance is the one control drawn here; others go to the base.
  if (static_cast<UINT>(nIDCtl) != kBalanceText || lpDrawItemStruct == nullptr) {
    CRCPaneDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
    return;
  }
  CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
  const CRect rect(lpDrawItemStruct->rcItem);
  // Filled first, in the same colour as the labels around it, because the text is drawn on top.
  dc->FillSolidRect(rect, IsWithdrawal() ? kWithdrawalValue : kDepositValue);
  CFont* previous = dc->SelectObject(&m_BoldFont);
  DrawPriceText(dc, fund_transfer::ItemText(*this, kBalanceText), rect);
  // The device context is only lent for this call, so its former font goes back and m_BoldFont
  // isn't left selected in it.
  dc->SelectObject(previous);
}

// Language ------------------------------------------------------------------------------

void CCashVoucherDlg::SetLang(int language) {
  const int index = fund_transfer::LanguageIndex(language);
  fund_transfer::TranslatePaneControls(*this, {kNameText, kBalanceText, kDateText, kBalanceLabel});
  // Rebuilt before the currencies, which depend on the selected account type.
  ResetAccountTypeCombox();
  // Saved first, because ResetContent also drops the selection. The entries return in the same
  // order, so the position still names the same action.
  const int action = ActionOf();
  m_ActionList.ResetContent();
  m_ActionList.AddString(fund_transfer::kDepositWords[index]);
  m_ActionList.AddString(fund_transfer::kWithdrawalWords[index]);
  m_ActionList.SetCurSel(action >= 0 ? action : kDepositAction);
  const int status = m_StatusList.GetCurSel();
  m_StatusList.ResetContent();
  m_StatusList.AddString(fund_transfer::kWaitingWords[index]);
  m_StatusList.SetCurSel(status);
  const int currency = m_CurrencyList.GetCurSel();
  FillCurrencies(false);
  // Restored before the action's handler runs, since for a withdrawal it queries the balance in
  // the selected currency. A position beyond the new list is not restored, and the first entry
  // stays selected.
  if (currency >= 0 && currency < m_CurrencyList.GetCount()) m_CurrencyList.SetCurSel(currency);
  // Saved before and restored after the handler, which refills the details and selects the first.
  // With cheque at position 1, the pane shows cheque again in the new language.
  const int details = m_DetailsList.GetCurSel();
  OnCbnSelchangeComboAction();
  if (details >= 0 && details < m_DetailsList.GetCount()) m_DetailsList.SetCurSel(details);
}
