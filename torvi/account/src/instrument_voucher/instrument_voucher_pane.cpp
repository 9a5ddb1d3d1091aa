/*
 * Shows the entry form for a new instrument voucher and submits it. OnSumbitButtonClick reads the
 * controls, hands the values to m_Mode and blocks further submits; the result comes back through
 * InstrumentVoucherCreateHandler, which unblocks the button and clears the form. The flag
 * m_bSubmitEnabled carries that state between the two. Combo positions double as data: they decide
 * the voucher's type, its status and the colour of the label stripes.
 */
#include "account/instrument_voucher/instrument_voucher_pane.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

#include <boost/bind/bind.hpp>

#include "account_record_text.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "instrument_voucher/instrument_voucher_texts.h"
#include "mfc/c_time.h"
#include "mfc/cmd_target.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/win_app.h"
#include "module/account_strings.h"
#include "torviapi/packed_fields.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/controls.h"
#include "win32/message_box.h"
#include "win32/window.h"

namespace {

// The combo items, the question after a success and the refusals.
constexpr UINT kDepositItemText = 11193;
constexpr UINT kWithdrawalItemText = 11194;
constexpr UINT kPendingItemText = 11195;
constexpr UINT kApprovedItemText = 11196;
constexpr UINT kAnotherVoucherText = 11197;

constexpr UINT kFirstStripedLabel = 11178;
constexpr UINT kLastStripedLabel = 11185;

std::string NarrowOf(const CWnd& box) {
  CString text;
  box.GetWindowText(text);
  return account::VoucherWireText(text);
}

}  // namespace

IMPLEMENT_DYNCREATE(InstrumentVoucherPane, CRCPaneDialog)

BEGIN_MESSAGE_MAP(InstrumentVoucherPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &InstrumentVoucherPane::HandleInitDialog)
  ON_BN_CLICKED(InstrumentVoucherPane::kSubmitButton, &InstrumentVoucherPane::OnSumbitButtonClick)
  ON_BN_CLICKED(InstrumentVoucherPane::kCancelButton, &InstrumentVoucherPane::OnCancelButtonClick)
  ON_UPDATE_COMMAND_UI(InstrumentVoucherPane::kSubmitButton, &InstrumentVoucherPane::OnUpdateButton)
  ON_UPDATE_COMMAND_UI(InstrumentVoucherPane::kCancelButton, &InstrumentVoucherPane::OnUpdateButton)
  ON_WM_CTLCOLOR()
  ON_CONTROL(EN_ACCOUNT_ID_CHANGE, InstrumentVoucherPane::kAccountEdit, &InstrumentVoucherPane::OnAccountEditChange)
  ON_CBN_SELCHANGE(InstrumentVoucherPane::kActionCombo, &InstrumentVoucherPane::OnCbnSelchangeComboAction)
END_MESSAGE_MAP()

InstrumentVoucherPane::InstrumentVoucherPane() : m_AccountEdit(1) {}

InstrumentVoucherPane::~InstrumentVoucherPane() {
  // The callback holds a plain pointer to this form, so it is removed before the members are
  // destroyed.
  m_Mode.SetCreateCallback({});
  for (CBrush& brush : m_Brushes) brush.DeleteObject();
}

void InstrumentVoucherPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kAccountEdit, m_AccountEdit);
  DDX_Control(pDX, kActionCombo, m_ActionCombo);
  DDX_Control(pDX, kApproveCombo, m_ApproveCombo);
  DDX_Control(pDX, kShareSpin, m_ShareSpin);
  DDX_Control(pDX, kStockEdit, m_StockEdit);
  DDX_Control(pDX, kShareEdit, m_ShareEdit);
  DDX_Control(pDX, kRemarkEdit, m_RemarkEdit);
}

int InstrumentVoucherPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

LRESULT InstrumentVoucherPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  // The base goes first because the controls must be attached to their members before they are
  // used below.
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  m_Mode.SetCreateCallback(
      boost::bind(&InstrumentVoucherPane::InstrumentVoucherCreateHandler, this, boost::placeholders::_1));
  // Brushes 0 and 1 stripe a deposit, 2 and 3 a withdrawal; OnCtlColor computes the index from
  // this order.
  m_Brushes[0].CreateSolidBrush(RGB(218, 225, 252));
  m_Brushes[1].CreateSolidBrush(RGB(156, 183, 254));
  m_Brushes[2].CreateSolidBrush(RGB(233, 189, 180));
  m_Brushes[3].CreateSolidBrush(RGB(233, 132, 134));
  m_AccountEdit.EnableBrowseButton(TRUE);
  // Ten digits are enough for the largest int, 2147483647, but also admit larger numbers, which
  // GetSharedNumber turns into 0.
  m_ShareEdit.SetLimitText(10);
  m_ShareSpin.SetRange32(0, 1000000000);
  std::tm local{};
  if (CCommData::GetInstance()->GetExchangeTime().GetLocalTm(&local) != nullptr) {
    CString date;
    // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 give 2024/01/05. If the time
    // cannot be converted, the label is left alone.
    date.Format(u"%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    SetDlgItemText(kDateLabel, date.GetString());
  }
  // Fills the combos as well, so it must run before the form is used; the date set above survives
  // it.
  SetLang(CConfigData::GetInstance()->GetLangue());
  return 1;
}

void InstrumentVoucherPane::SetLang(int /*lang*/) {
  if (GetSafeHwnd() == nullptr) return;
  // The account name and the date are the form's values, not texts of the language.
  CString name;
  CString date;
  GetDlgItemText(kAccountNameLabel, name);
  GetDlgItemText(kDateLabel, date);
  account::TranslateCashVoucherControls(*this);
  SetDlgItemText(kAccountNameLabel, name.GetString());
  SetDlgItemText(kDateLabel, date.GetString());
  // The items are rebuilt in the new language, which also puts both combos back on their first
  // entry.
  ResetComboxContent();
}

// The order of the items is fixed by their use: GetVoucherType and GetVoucherStatus turn index 0
// into 1 and index 1 into 2, and OnCtlColor takes action index 1 for a withdrawal.
void InstrumentVoucherPane::ResetComboxContent() {
  m_ActionCombo.ResetContent();
  m_ActionCombo.AddString(account::LoadAccountString(kDepositItemText).GetString());
  m_ActionCombo.AddString(account::LoadAccountString(kWithdrawalItemText).GetString());
  m_ActionCombo.SetCurSel(0);
  m_ApproveCombo.ResetContent();
  m_ApproveCombo.AddString(account::LoadAccountString(kPendingItemText).GetString());
  m_ApproveCombo.AddString(account::LoadAccountString(kApprovedItemText).GetString());
  m_ApproveCombo.SetCurSel(0);
  Invalidate(TRUE);
}

std::string InstrumentVoucherPane::GetAccountID() const { return NarrowOf(m_AccountEdit); }
std::string InstrumentVoucherPane::GetSymbol() const { return NarrowOf(m_StockEdit); }

std::u16string InstrumentVoucherPane::GetRemark() const {
  CString text;
  m_RemarkEdit.GetWindowText(text);
  return std::u16string(text.GetString());
}

std::string InstrumentVoucherPane::GetRequestBy() const {
  return TextOf(CCommData::GetInstance()->GetUserLogin().AccountID);
}

// Gives the share count, or 0 for any entry that is not a whole number from 1 to INT_MAX; the
// caller treats 0 as a refusal.
int InstrumentVoucherPane::GetSharedNumber() {
  UpdateData(TRUE);
  CString text;
  m_ShareEdit.GetWindowText(text);
  const std::string digits = account::VoucherWireText(text);
  m_nShare = 0;
  // Digits only, so "-5", "1.5" and "1,000" all give 0 instead of being read in part.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  // strtoll sets errno on overflow but never clears it, so an older error would otherwise spoil a
  // good number.
  errno = 0;
  const long long value = std::strtoll(digits.c_str(), nullptr, 10);
  if (errno == 0 && value > 0 && value <= INT_MAX) m_nShare = static_cast<int>(value);
  return m_nShare;
}

int InstrumentVoucherPane::GetVoucherType() const { return m_ActionCombo.GetCurSel() == 0 ? 1 : 2; }
int InstrumentVoucherPane::GetVoucherStatus() const { return m_ApproveCombo.GetCurSel() == 0 ? 1 : 2; }

void InstrumentVoucherPane::Refuse(UINT text) {
  TrvMessageBox(this, account::LoadAccountString(account::kInstrumentVoucherPaneTitleText).GetString(),
                account::LoadAccountString(text).GetString(), nullptr, CSize(229, 110), kTrvMessageBoxOk, 1);
}

void InstrumentVoucherPane::OnSumbitButtonClick() {
  // Stops a click that still arrives while an earlier request is unanswered.
  if (!m_bSubmitEnabled) return;
  const std::u16string remark = GetRemark();
  const std::string request_by = GetRequestBy();
  const std::string symbol = GetSymbol();
  const std::string account = GetAccountID();
  const int status = GetVoucherStatus();
  const int share = GetSharedNumber();
  const int type = GetVoucherType();
  if (share <= 0) {
    Refuse(account::kInstrumentVoucherShareText);
    return;
  }
  // False means the account or the symbol is too long. The button stays enabled and the entries
  // stay in place to be corrected.
  if (!m_Mode.RequestInstrumentVoucherCreate(account, type, GetVoucherSrc(), symbol, share, request_by,
                                             GetVoucherFrom(), status, remark)) {
    Refuse(account::kInstrumentVoucherTooLongText);
    return;
  }
  // Blocked only once a request is out, as nothing but its result enables the button again.
  m_bSubmitEnabled = false;
  if (CWnd* submit = GetDlgItem(kSubmitButton)) submit->EnableWindow(FALSE);
}

void InstrumentVoucherPane::OnCancelButtonClick() {
  // Posted rather than sent, so this handler returns before the frame starts closing.
  if (CWnd* parent = GetParent()) parent->PostMessage(WM_CLOSE, 0, 0);
}

void InstrumentVoucherPane::OnUpdateButton(CCmdUI* pCmdUI) {
  // Command updates set the button's state again and again, so the flag must change together with
  // EnableWindow or they would undo it. Cancel stays available throughout.
  pCmdUI->Enable(pCmdUI->m_nID == kCancelButton || m_bSubmitEnabled);
}

HBRUSH InstrumentVoucherPane::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH brush = CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  const UINT id = pWnd != nullptr ? static_cast<UINT>(pWnd->GetDlgCtrlID()) : 0;
  if (id < kFirstStripedLabel || id > kLastStripedLabel) return brush;
  // Keeps the text from painting its own background over the stripe.
  pDC->SetBkMode(TRANSPARENT);
  const int withdrawal = m_ActionCombo.GetSafeHwnd() != nullptr && m_ActionCombo.GetCurSel() == 1 ? 2 : 0;
  // For a withdrawal, label 11179 is odd and gets brush 2 + 1 = 3; for a deposit, label 11178 gets
  // brush 0. The form keeps ownership of the brush.
  return static_cast<HBRUSH>(m_Brushes[withdrawal + (id % 2)].GetSafeHandle());
}

void InstrumentVoucherPane::OnAccountEditChange() {
  SetDlgItemText(kAccountNameLabel, m_AccountEdit.GetAccountName().GetString());
}

// The stripes depend on the chosen action, so the labels have to be painted again.
void InstrumentVoucherPane::OnCbnSelchangeComboAction() { Invalidate(TRUE); }

void InstrumentVoucherPane::ClearForm() {
  m_AccountEdit.SetWindowText(u"");
  SetDlgItemText(kAccountNameLabel, u"");
  m_ActionCombo.SetCurSel(0);
  m_ApproveCombo.SetCurSel(0);
  m_StockEdit.SetWindowText(u"");
  m_ShareEdit.SetWindowText(u"0");
  m_RemarkEdit.SetWindowText(u"");
  // SetCurSel sends no selection change message, so the repaint for the deposit colours is
  // requested here.
  Invalidate(TRUE);
}

void InstrumentVoucherPane::InstrumentVoucherCreateHandler(bool ok) {
  m_bSubmitEnabled = true;
  if (CWnd* submit = GetDlgItem(kSubmitButton)) submit->EnableWindow(TRUE);
  ClearForm();
  // The question follows only a success. Yes keeps the cleared form for another voucher, while any
  // other answer posts a close to the parent; being posted, it leaves the window in place for
  // SetFocus below.
  if (ok && AfxMessageBox(account::LoadAccountString(kAnotherVoucherText).GetString(), MB_YESNO) != IDYES) {
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_CLOSE, 0, 0);
  }
  m_AccountEdit.SetFocus();
}

// Gives out the mode's address, the same pointer it stores as m_pVistor in its requests.
void InstrumentVoucherPane::GetVistors(std::vector<void*>& visitors) { visitors.push_back(&m_Mode); }
