// The C functions with which panes pick a symbol code, a client account and check a
// phone-in caller: each runs its dialog modally, on the UI thread. The buffers they fill
// get at most the sizes below, terminator included; a text is never written past them.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PICKER_EXPORTS_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PICKER_EXPORTS_H_

#include "win32/types.h"

class CPoint;
class CWnd;

// GetInsertSymbol: the symbol box takes at most 49 characters.
inline constexpr int kInsertSymbolChars = 50;
// SelectClientNo: an account ID of a request's 30 characters, an English name of the
// account list's 99.
inline constexpr int kSelectClientAccountChars = 31;
inline constexpr int kSelectClientNameChars = 100;

extern "C" {

// The shared symbol selector, opened for `parent` at the screen `point` (null: the origin);
// on its IDOK copies the chosen symbol into `out` (kSelectSymbolChars units,
// order_ticket/order_ticket_exports.h; a longer one cut at a character boundary) and
// answers 1; otherwise 0, `out` untouched; also 0, with nothing shown, for a null `out`.
int WINAPI SelectSymbol(CWnd* parent, CPoint* point, WCHAR* out);

// The "INSERT SYMBOL" box; on INSERT copies the typed or searched symbol into `out` and
// answers 1, on CANCEL answers 0 and leaves `out` as it was.
int WINAPI GetInsertSymbol(WCHAR* out);

// The client picker, its bottom-right corner at the screen point `anchor` (x, y; null: where
// its template puts it). On OK copies the account into `account` and, when `name` is not
// null, its English name into `name` (empty for an account the list does not have) and
// answers 1; otherwise 0, the buffers untouched.
int WINAPI SelectClientNo(CWnd* parent, int* anchor, WCHAR* account, WCHAR* name);

// The phone-in check of `account`: 1 when the caller's phone-in password or the dealer's own
// password passed, 0 when the dealer closed the dialog.
int WINAPI ValidataPhoneIn(LPCWSTR account);

}  // extern "C"

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PICKER_EXPORTS_H_
