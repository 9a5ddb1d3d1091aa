/*
 * Keeps an account in two forms for the tab panes, wide text to show and a narrow ID for lookups,
 * and places their tabs and account name.
 */
#include "balances/account_tab_pane_support.h"

#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "logon_account.h"

namespace balance_tabs {

std::string NarrowOf(const CString& text) { return std::string(static_cast<LPSTR>(CW2A(text.GetString(), CP_ACP))); }

// `account` carries a pointer to a CString, null counting as empty text. True, the sign to request
// a new detail, comes only for a non-empty ID that differs from the one shown.
bool TakeAccountChange(WPARAM account, CString& shown, std::string& narrow) {
  const auto* id = reinterpret_cast<const CString*>(account);
  const CString text = id != nullptr ? *id : CString();
  narrow = NarrowOf(text);
  if (narrow.empty() || text == shown) return false;
  shown = account::WideOf(narrow);
  return true;
}

void TakeSignedOnAccount(CString& shown, std::string& narrow) {
  // The account the sign-on logged on to: an account executive's own ID names no account.
  shown = account::WideOf(account::FirstAccountId());
  narrow = NarrowOf(shown);
}

void PlaceTabs(CWnd& pane, CWnd& tabs, UINT placeholder, int cx, int cy) {
  if (tabs.GetSafeHwnd() == nullptr) return;
  CRect place;
  if (CWnd* marker = pane.GetDlgItem(static_cast<int>(placeholder))) {
    marker->GetWindowRect(&place);
    pane.ScreenToClient(&place);
  }
  // The tabs start at the placeholder's top and reach the pane's bottom: height 400 and top 60
  // leave 340. Without a placeholder they start at 0, 0.
  tabs.SetWindowPos(nullptr, place.left, place.top, cx, cy - place.top, SWP_NOACTIVATE | SWP_NOZORDER);
}

void ShowAccountName(CWnd& pane, UINT control, const std::string& account) {
  pane.SetDlgItemText(static_cast<int>(control), CCommData::GetInstance()->GetAccountName(account).GetString());
}

}  // namespace balance_tabs
