/*
 * Runs a modal dialog for up to four limit amounts: a total, HKD, CNY and USD. The mode and the
 * amounts have to be set before DoModal, because OnInitDialog chooses the title and the visible
 * fields from the mode and writes the amounts as text. OnOK reads the texts back through
 * ReadLimitAmount and changes the members only when all four can be read.
 */
#include "account/client_info/client_limit_setting_dlg.h"

#include <cwctype>

#include "account/account_number_texts.h"
#include "client_info/client_info_texts.h"
#include "mfc/dc.h"
#include "module/account_module.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/dialog_message.h"
#include "win32/window_position.h"

IMPLEMENT_DYNAMIC(CClientLimitSettingDlg, CDialog)

BEGIN_MESSAGE_MAP(CClientLimitSettingDlg, CDialog)
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

namespace {

enum LimitText { kMarginTitle, kCreditTitle, kUpdate, kClose, kNotANumber };

// The enumerator is the index of the text inside kLimitDialogTexts, so both have to keep the same
// order.
CString LimitDialogText(LimitText text) { return account::AccountStringToken(client_info::kLimitDialogTexts, text); }

CString AmountText(double amount) { return CString(FormatDoubleString(amount, 2, true, true).c_str()); }

}  // namespace

// Accepts an optional sign, digits and at most one point, after dropping commas and outer blanks.
// "1,234.50" gives 1234.5 and an empty text gives 0, while "-", "." and "1e5" fail and leave the
// amount unchanged.
bool ReadLimitAmount(const CString& text, double& amount) {
  CString bare = text;
  bare.Remove(u',');
  bare.Trim();
  if (bare.IsEmpty()) {
    amount = 0;
    return true;
  }
  const std::u16string digits(bare);
  std::size_t at = 0;
  if (digits[at] == u'+' || digits[at] == u'-') ++at;
  bool any = false;
  bool point = false;
  for (; at < digits.size(); ++at) {
    if (digits[at] >= u'0' && digits[at] <= u'9') {
      any = true;
    } else if (digits[at] == u'.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!any) return false;
  amount = WStringToDoubleNoCommas(digits);
  return true;
}

CClientLimitSettingDlg::CClientLimitSettingDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}
CClientLimitSettingDlg::~CClientLimitSettingDlg() = default;

INT_PTR CClientLimitSettingDlg::DoModal() {
  // This object lives until the dialog closes, so it is in force while the template is loaded and
  // OnInitDialog runs.
  account::ScopedAccountResources resources;
  return CDialog::DoModal();
}

BOOL CClientLimitSettingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(kTotalLabel, u"Total (HKD)");
  SetDlgItemText(kHkdLabel, u"HKD");
  SetDlgItemText(kCnyLabel, u"CNY");
  SetDlgItemText(kUsdLabel, u"USD");
  const UINT edits[] = {kTotalEdit, kHkdEdit, kCnyEdit, kUsdEdit};
  if (m_bReadOnly != 0) {
    for (UINT edit : edits) GetDlgItem(edit)->EnableWindow(FALSE);
  }
  const auto hide = [this](UINT edit, UINT label) {
    GetDlgItem(edit)->EnableWindow(FALSE);
    GetDlgItem(edit)->ShowWindow(SW_HIDE);
    GetDlgItem(label)->ShowWindow(SW_HIDE);
  };
  // Modes 1 and 3 are margin, 2 and 4 credit; 1 and 2 show USD, 3 and 4 hide it. Only margin shows
  // the total. Mode 0 leaves title and amounts unfilled.
  const bool margin = m_nMode == 1 || m_nMode == 3;
  if (m_nMode != 0) {
    SetDlgItemText(kTitle, LimitDialogText(margin ? kMarginTitle : kCreditTitle));
    if (margin) SetDlgItemText(kTotalEdit, AmountText(m_dTotal));
    if (!margin) hide(kTotalEdit, kTotalLabel);
    SetDlgItemText(kHkdEdit, AmountText(m_dHkd));
    SetDlgItemText(kCnyEdit, AmountText(m_dCny));
    if (m_nMode == 1 || m_nMode == 2) SetDlgItemText(kUsdEdit, AmountText(m_dUsd));
    if (m_nMode == 3 || m_nMode == 4) hide(kUsdEdit, kUsdLabel);
  }
  CWnd* title = GetDlgItem(kTitle);
  CClientDC dc(title);
  // A negative height asks for the character height in pixels: at 96 dpi this is 10 * 96 / 60 =
  // 16.
  m_fontTitle.CreateFont(-MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 60), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                         DEFAULT_CHARSET, 0, 0, 0, 0, u"Arial");
  // The control uses the font without copying it, so the font is a member that lasts as long as
  // the dialog.
  title->SetFont(&m_fontTitle);
  SetDlgItemText(IDOK, LimitDialogText(kUpdate));
  SetDlgItemText(IDCANCEL, LimitDialogText(kClose));
  ::SetWindowPos(GetSafeHwnd(), HWND_TOP, m_ptAnchor.x + 180, m_ptAnchor.y - 100, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  return TRUE;
}

void CClientLimitSettingDlg::OnOK() {
  const UINT edits[] = {kTotalEdit, kHkdEdit, kCnyEdit, kUsdEdit};
  double* amounts[] = {&m_dTotal, &m_dHkd, &m_dCny, &m_dUsd};
  // The amounts are collected here first, so a bad fourth field does not leave three members
  // changed. Hidden fields are read too, and an empty one counts as 0.
  double read[4] = {};
  for (int i = 0; i < 4; ++i) {
    CString text;
    GetDlgItemText(edits[i], text);
    if (!ReadLimitAmount(text, read[i])) {
      TrvMessageBox(this, LimitDialogText(m_nMode == 2 || m_nMode == 4 ? kCreditTitle : kMarginTitle),
                    LimitDialogText(kNotANumber), nullptr, CSize(0, 0), kTrvMessageBoxOk, 1);
      GetDlgItem(edits[i])->SetFocus();
      return;
    }
  }
  for (int i = 0; i < 4; ++i) *amounts[i] = read[i];
  EndDialog(IDOK);
}

// Reporting the caption everywhere lets the user drag the window by any part not covered by a
// control.
LRESULT CClientLimitSettingDlg::OnNcHitTest(CPoint) { return HTCAPTION; }
