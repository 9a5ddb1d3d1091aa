// What the balance and delta tab panes share: the account switch of message 6140 and the
// tab control's place below the template's placeholder.

#ifndef TORVI_ACCOUNT_SRC_BALANCES_ACCOUNT_TAB_PANE_SUPPORT_H_
#define TORVI_ACCOUNT_SRC_BALANCES_ACCOUNT_TAB_PANE_SUPPORT_H_

#include <string>

#include "mfc/c_string.h"
#include "mfc/wnd.h"

namespace balance_tabs {

// The text with the ANSI code page.
std::string NarrowOf(const CString& text);

// Message 6140's account (wParam: the address of a CString the sender owns, or 0): the
// narrow ID always takes it; true when it is not empty and differs from the account shown,
// which then takes it too.
bool TakeAccountChange(WPARAM account, CString& shown, std::string& narrow);

// The account the sign-on logged on to (an account executive's client): the pane's first.
void TakeSignedOnAccount(CString& shown, std::string& narrow);

// Moves the tab control to the placeholder's left and top, over the rest of the client area.
void PlaceTabs(CWnd& pane, CWnd& tabs, UINT placeholder, int cx, int cy);

// Puts the account's display name into the control.
void ShowAccountName(CWnd& pane, UINT control, const std::string& account);

}  // namespace balance_tabs

#endif  // TORVI_ACCOUNT_SRC_BALANCES_ACCOUNT_TAB_PANE_SUPPORT_H_
