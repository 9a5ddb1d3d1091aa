// The fund transfer pane's checks, phone-in check, voucher and its reply, keys, look and
// language.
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

// Submit ----------------------------------------------------------------------------------

void CFundTransferPane::ShowError(UINT message_id, CWnd* owner, UINT focus_id) {
  TrvMessageBox(owner, fund_transfer::PaneText(kErrorText).GetString(), fund_transfer::PaneText(message_id).GetString(),
                nullptr, CSize(0, 0), kTrvMessageBoxOk, 1);
  if (CWnd* focus = GetDlgItem(focus_id)) focus->SetFocus();
}

void CFundTransferPane::OnBnClickedBtnSubmit() {
  if (m_nSubmitEnabled == 0) return;
  if (fund_transfer::ItemText(*this, kAccountEdit).IsEmpty()) {
    ShowError(kAccountIdErrorText, nullptr, kAccountEdit);
    return;
  }
  if (!(fund_transfer::AmountOf(fund_transfer::ItemText(*this, kAmountEdit)) > 0)) {
    ShowError(kAmountErrorText, this, kAmountEdit);
    return;
  }
  if (m_CurrencyList.GetCurSel() == CB_ERR) {
    ShowError(kCurrencyErrorText, nullptr, kCurrencyList);
    return;
  }
  if (m_DetailsList.GetCurSel() == CB_ERR) {
    ShowError(kDetailsErrorText, nullptr, kDetailsList);
    return;
  }
  m_nSubmitEnabled = 0;
  if (CCommData::GetInstance()->GetAccVlidated(fund_transfer::Narrow(m_strAccount))) {
    CashVoucherSubmit();
    return;
  }
  if (ValidataPhoneIn(m_strAccount.GetString()) != 0) {
    m_nPhoneInPassed = 1;
    CashVoucherSubmit();
    return;
  }
  m_nPhoneInPassed = 0;
  m_nSubmitEnabled = 1;
}

void CFundTransferPane::CashVoucherSubmit() {
  const double amount = fund_transfer::AmountOf(fund_transfer::ItemText(*this, kAmountEdit));
  UpdateData(FALSE);
  const double balance = fund_transfer::AmountOf(fund_transfer::ItemText(*this, kBalanceText));
  if (balance - amount < -1e-7) {
    ShowError(kAmountErrorText, this, kAmountEdit);
    m_nSubmitEnabled = 1;
    return;
  }
  ClientVoucherRequestCreateField field;
  account::StoreText(field.AccountID, fund_transfer::Narrow(fund_transfer::ItemText(*this, kAccountEdit)));
  account::StoreText(field.AccountType, "FIO");
  account::StoreText(field.ToAccountType, "FIO");
  account::StoreText(field.Currency, GetCurrencyType());
  const int direction = m_ActionList.GetCurSel();
  field.VoucherType = direction >= 0 ? static_cast<int>(m_ActionList.GetItemData(direction)) : 0;
  field.Amount = amount;
  account::StoreText(field.RequestBy, TextOf(CCommData::GetInstance()->m_UserLogin.AccountID));
  field.From = 1;
  field.VoucherStatus = 1;
  const int source = m_DetailsList.GetCurSel();
  field.VoucherSrc = source >= 0 && source <= 2 ? source + 1 : 0;
  fund_transfer::StoreRemark(field.Remark, fund_transfer::ItemText(*this, kRemarkEdit));
  account::StoreText(field.Exchange, "HKF");
  if (const BankAccount* bank = SelectedBank()) account::StoreText(field.BankAccountNo, TextOf(bank->BankAccountID));
  account::StoreText(field.BankAccountCurrency, GetBankAccCCYStr());
  auto handle = CAPI_voucher_request_create::CreateInstance(field);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CFundTransferPane::OnRspVoucherCreate, this, _1, _2);
  handle->Request();
}

void CFundTransferPane::OnRspVoucherCreate(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  fund_transfer::AnswerVoucherCreate(handle, closure, boost::bind(&CFundTransferPane::EnableSubmitBtn, this),
                                     boost::bind(&CFundTransferPane::ClearData, this));
}

void CFundTransferPane::ClearData() {
  SetDlgItemText(kBalanceText, u"");
  SetDlgItemText(kRemarkEdit, u"");
  m_nSubmitEnabled = 1;
  m_dAmount = 0;
  UpdateData(FALSE);
  if (AfxMessageBox(fund_transfer::PaneText(kAnotherTransferText).GetString(), MB_YESNO) != IDYES) {
    fund_transfer::CloseVoucherPane(*this);
  }
  m_AccountEdit.SetFocus();
}

void CFundTransferPane::OnSubmitUpdateButton(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nSubmitEnabled == 1); }
void CFundTransferPane::OnButtonRefreshUpdate(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nRefreshLocked == 0); }
void CFundTransferPane::OnAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

BOOL CFundTransferPane::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (code == BN_CLICKED) {
    switch (id) {
      case kSubmitButton:
        OnBnClickedBtnSubmit();
        return TRUE;
      case kCancelButton:
        fund_transfer::CloseVoucherPane(*this);
        return TRUE;
      case kRefreshButton:
        OnButtonRefresh();
        return TRUE;
      default:
        break;
    }
  }
  if (code == CBN_SELCHANGE && id == kActionList) {
    OnCbnSelchangeComboAction();
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == kBankList) {
    OnCbnSelchangeComboBankAccType();
    return TRUE;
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

BOOL CFundTransferPane::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    CWnd* focus = GetFocus();
    const HWND focused = focus != nullptr ? focus->GetSafeHwnd() : nullptr;
    const bool on_account = focused != nullptr && focused == m_AccountEdit.GetSafeHwnd();
    const bool enter_or_tab = pMsg->wParam == VK_RETURN || pMsg->wParam == VK_TAB;
    if (enter_or_tab && focused != nullptr && focused == m_AmountEdit.GetSafeHwnd()) {
      m_CurrencyList.SetFocus();
      return TRUE;
    }
    if (pMsg->wParam == VK_RETURN && focused != ::GetDlgItem(GetSafeHwnd(), static_cast<int>(kSubmitButton))) {
      pMsg->wParam = VK_TAB;
    }
    if (!enter_or_tab && on_account) SetDlgItemText(kNameText, u"");
    if (enter_or_tab && on_account) OnCbnSelchangeComboAccountid();
  }
  return CRCPaneDialog::PreTranslateMessage(pMsg);
}

// Look ----------------------------------------------------------------------------------

BOOL CFundTransferPane::OnEraseBkgnd(CDC* pDC) { return fund_transfer::EraseVoucherPane(*this, pDC); }
void CFundTransferPane::OnPaint() { fund_transfer::PaintVoucherPane(*this); }

void CFundTransferPane::OnLButtonDown(UINT nFlags, CPoint point) {
  fund_transfer::DragVoucherPane(*this);
  CRCPaneDialog::OnLButtonDown(nFlags, point);
}

HBRUSH CFundTransferPane::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  const UINT id = pWnd != nullptr ? static_cast<UINT>(pWnd->GetDlgCtrlID()) : 0;
  switch (id) {
    case kBankLabel:
    case kNameLabel:
    case kCurrencyLabel:
    case kRemarkLabel:
    case kRemarkFrame:
    case kBalanceLabel:
    case kBalanceText:
      pDC->SetBkMode(TRANSPARENT);
      return static_cast<HBRUSH>(m_ValueBrush.GetSafeHandle());
    case kAccountLabel:
    case kDateLabel:
    case kAmountLabel:
    case kAccountTypeLabel:
    case kDetailsLabel:
      pDC->SetBkMode(TRANSPARENT);
      return static_cast<HBRUSH>(m_LabelBrush.GetSafeHandle());
    default:
      return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  }
}

void CFundTransferPane::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (static_cast<UINT>(nIDCtl) != kBalanceText || lpDrawItemStruct == nullptr) {
    CRCPaneDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
    return;
  }
  CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
  const CRect rect(lpDrawItemStruct->rcItem);
  dc->FillSolidRect(rect, kValueColour);
  dc->SetTextColor(RGB(0, 0, 0));
  DrawPriceText(dc, fund_transfer::ItemText(*this, kBalanceText), rect);
}

void CFundTransferPane::SetLang(int language) {
  const int index = fund_transfer::LanguageIndex(language);
  fund_transfer::TranslatePaneControls(*this, {kNameText, kBalanceText, kBalanceLabel, kRefreshButton});
  FillActionCombox(index);
  FillCurrencyCombox(index);
  const int details = m_DetailsList.GetCurSel();
  OnCbnSelchangeComboAction();
  SetCurrencyType(m_BankList.GetCurSel(), true);
  const int status = m_StatusList.GetCurSel();
  const int count = m_StatusList.GetCount();
  m_StatusList.ResetContent();
  m_StatusList.AddString(fund_transfer::kWaitingWords[index]);
  if (count > 1) m_StatusList.AddString(fund_transfer::kApproveWords[index]);
  m_StatusList.SetCurSel(status);
  FillDetails(index);
  if (details >= 0) m_DetailsList.SetCurSel(details);
  SetDlgItemText(kRefreshButton, u"R");
}
