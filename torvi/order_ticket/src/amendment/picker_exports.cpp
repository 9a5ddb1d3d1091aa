// The module's picker exports.
#include "order_ticket/picker_exports.h"

#include <string_view>

#include "mfc/geometry.h"
#include "module/order_ticket_module.h"
#include "order_ticket/insert_symbol_dlg.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket/phone_in_pin_dlg.h"
#include "order_ticket/sel_client.h"
#include "shared_controls/sel_symbol.h"
#include "texts/text_fields.h"
#include "win32/dialog_message.h"

namespace {

// The view borrows the string's buffer and copies nothing, so it is good only while that string
// lives and stays unchanged; here each view is used up within one CopyWideText call.
std::u16string_view View(const CString& text) {
  return std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

}  // namespace

extern "C" {

int WINAPI SelectSymbol(CWnd* parent, CPoint* point, WCHAR* out) {
  // With no output buffer the dialog is not shown at all. GetInsertSymbol differs: given null it
  // still runs its dialog and returns 1 on OK.
  if (out == nullptr) return 0;
  CSelSymbol selector(parent, point != nullptr ? *point : CPoint());
  if (selector.DoModal() != IDOK) return 0;
  order_ticket::CopyWideText(out, kSelectSymbolChars, View(selector.GetSymbolStr()));
  return 1;
}

int WINAPI GetInsertSymbol(WCHAR* out) {
  // Declared before the dialog, so it is destroyed after it and its scope covers the dialog's
  // construction, modal run and destruction.
  order_ticket::ScopedOrderTicketResources resources;
  CInsertSymbolDlg dialog;
  if (dialog.DoModal() != IDOK) return 0;
  if (out != nullptr) order_ticket::CopyWideText(out, kInsertSymbolChars, View(dialog.GetSymbol()));
  return 1;
}

int WINAPI SelectClientNo(CWnd* parent, int* anchor, WCHAR* account, WCHAR* name) {
  order_ticket::ScopedOrderTicketResources resources;
  // When given, anchor must point to two ints, which the dialog's constructor reads as x and y.
  CSelClient dialog(parent, anchor);
  if (dialog.DoModal() != IDOK) return 0;
  if (account != nullptr) order_ticket::CopyWideText(account, kSelectClientAccountChars, View(dialog.GetAccount()));
  if (name != nullptr) order_ticket::CopyWideText(name, kSelectClientNameChars, View(dialog.GetEnglishName()));
  return 1;
}

int WINAPI ValidataPhoneIn(LPCWSTR account) {
  order_ticket::ScopedOrderTicketResources resources;
  CPhoneInPinDlg dialog;
  dialog.SetAccount(account != nullptr ? CString(account) : CString());
  return dialog.DoModal() == IDOK ? 1 : 0;
}

}  // extern "C"
