/*
 * Gives the fund transfer panes their shared look and behaviour: border and rules, dragging and
 * closing through the parent window, translated labels and amount fields. Small helpers read box
 * and control texts and convert them for requests. The functions keep no state between calls and
 * work on the pane or control passed in. The last two deal with server answers, one choosing the
 * closure to run and the other formatting an amount.
 */
#include "fund_transfer/voucher_pane_look.h"

#include <cstdio>
#include <cstdlib>

#include "account_reply_helpers.h"
#include "fund_transfer/fund_transfer_ids.h"
#include "mfc/controls.h"
#include "mfc/dc.h"
#include "mfc/string_conversion.h"
#include "mfc/win_app.h"
#include "mfc/wnd.h"
#include "module/account_strings.h"
#include "torviapi/replies/margin_query_replies.h"
#include "ui/widgets/ox_numeric_rich_edit.h"
#include "win32/message.h"
#include "win32/window.h"

namespace fund_transfer {

namespace {

constexpr UINT kMoveByCaption = 0xF012;

}  // namespace

// Two nested frames make a border two pixels wide, which PaintVoucherPane leaves free. TRUE tells
// Windows that the background is done.
BOOL EraseVoucherPane(CWnd& pane, CDC* dc) {
  CRect client;
  pane.GetClientRect(&client);
  dc->FillSolidRect(client, RGB(240, 240, 240));
  dc->Draw3dRect(client, RGB(192, 192, 192), RGB(128, 128, 128));
  CRect inner = client;
  inner.DeflateRect(1, 1);
  dc->Draw3dRect(inner, RGB(192, 192, 192), RGB(128, 128, 128));
  return TRUE;
}

void PaintVoucherPane(CWnd& pane) {
  // Must be created even if nothing is drawn, since it validates the window; without it WM_PAINT
  // would keep coming.
  CPaintDC dc(&pane);
  CRect client;
  pane.GetClientRect(&client);
  const COLORREF grey = RGB(128, 128, 128);
  dc.FillSolidRect(CRect(2, 28, client.right - 2, 30), grey);
  // Counted from the bottom edge, so it moves with the height: in a pane 300 high the rule covers
  // 266 to 268.
  dc.FillSolidRect(CRect(2, client.bottom - 34, client.right - 2, client.bottom - 32), grey);
}

void DragVoucherPane(CWnd& pane) {
  if (CWnd* parent = pane.GetParent()) parent->SendMessage(WM_SYSCOMMAND, kMoveByCaption, 0);
}

void CloseVoucherPane(CWnd& pane) {
  // Posted, not sent, so the pane's own handler can return before the parent starts to close.
  if (CWnd* parent = pane.GetParent()) parent->PostMessage(WM_CLOSE, 0, 0);
}

void ShowInvalidAccount(CWnd& pane) {
  pane.SetDlgItemText(fund_transfer_ids::kNameText, u"");
  AfxMessageBox(PaneText(fund_transfer_ids::kInvalidAccountText).GetString(), MB_OK);
}

int LanguageIndex(int language) { return language >= 0 && language <= 2 ? language : 0; }

CString PaneText(UINT id) { return account::LoadAccountString(id); }

CString SelectedText(CComboBox& box) {
  CString text;
  // A box without a window counts as having no selection, and both cases give an empty text.
  const int selected = box.GetSafeHwnd() != nullptr ? box.GetCurSel() : CB_ERR;
  if (selected != CB_ERR) box.GetLBText(selected, text);
  return text;
}

std::string Narrow(const CString& text) { return std::string(CW2A(text.GetString(), CP_ACP)); }

// Drops thousands commas and outer blanks first, since atof stops at a comma: "1,234.50" gives
// 1234.5. A text that is not a number gives 0.
double AmountOf(const CString& text) {
  CString plain = text;
  plain.Remove(u',');
  plain.Trim();
  return std::atof(Narrow(plain).c_str());
}

CString ItemText(CWnd& pane, UINT id) {
  CString text;
  pane.GetDlgItemText(id, text);
  return text;
}

// A control's own id is also the id of its text. An id without a text leaves the control as it is.
void TranslatePaneControls(CWnd& pane, std::initializer_list<UINT> except) {
  static constexpr const char16_t* kTranslated[] = {u"STATIC", u"DIALOG", u"BUTTON"};
  for (CWnd* child = pane.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    const UINT id = static_cast<UINT>(child->GetDlgCtrlID());
    bool excepted = false;
    for (UINT kept : except) excepted = excepted || kept == id;
    if (excepted) continue;
    WCHAR name[64] = {};
    ::GetClassNameW(child->GetSafeHwnd(), name, 64);
    for (const char16_t* wanted : kTranslated) {
      if (CString(name).CompareNoCase(wanted) != 0) continue;
      const CString text = PaneText(id);
      if (!text.IsEmpty()) child->SetWindowText(text.GetString());
    }
  }
}

void SetUpAmountEdit(COXNumericRichEdit& edit) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  edit.GetDefaultCharFormat(format);
  edit.SetDecimalDigitFont(format);
  // Heights are in twips, so the decimals are 1.25 points smaller. The whole digits took the
  // format before this change.
  format.yHeight -= 25;
  edit.SetFractionalDigitFont(format);
  edit.SetShowLeadingZero(TRUE);
  edit.SetDecimalDigitCount(12);
  edit.SetFractionalDigitCount(2);
  edit.SetValue(0);
}

void AnswerVoucherCreate(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure,
                         const boost::function<void()>& on_error, const boost::function<void()>& on_success) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    // The closure still runs after the error is shown, and gives Submit back.
    if (closure != nullptr) *closure = on_error;
    account::ThrowIfError(handle);
  }
  if (closure != nullptr) *closure = on_success;
}

bool WithdrawableText(const boost::shared_ptr<CAPITrait>& handle, CString* text) {
  if (!handle) return false;
  const auto* reply = account::ReplyOf<ClientMarginQueryValueRsp>(handle);
  if (reply == nullptr) return false;
  char buffer[64];
  // Two decimals without separators: 1234.5 becomes "1234.50". When the result is false, text has
  // not been changed.
  std::snprintf(buffer, sizeof(buffer), "%.2f", reply->PossibleWithdrawAmount);
  *text = CString(buffer);
  return true;
}

}  // namespace fund_transfer
