// What the amendment, confirmation, phone-in and picker dialogs share: their language pass,
// their road out through the safe-close chain, the fit of a text in a request field, their
// children's places and their two-tone statics.

#ifndef TORVI_ORDER_TICKET_SRC_AMENDMENT_DIALOG_SUPPORT_H_
#define TORVI_ORDER_TICKET_SRC_AMENDMENT_DIALOG_SUPPORT_H_

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "mfc/c_string.h"
#include "mfc/geometry.h"
#include "win32/types.h"

class CBrush;
class CDC;
class CWnd;

namespace order_amendment {

// Every direct child of class STATIC, DIALOG or BUTTON takes the language text of its
// control ID; `keep_when_empty` leaves a control whose text is empty or missing as it is,
// otherwise it is emptied.
void ApplyLanguageTexts(CWnd* dialog, bool keep_when_empty);

// Hands `dialog` to the safe-close chain with itself as visitor: its pending requests are
// dropped, then 1322 is posted to it with `ok` as wParam, which ends it.
void CloseSafely(CWnd* dialog, int ok);

// Whether `text` fits a narrow request field of `size` bytes, terminator included, in the
// ANSI code page. A text that does not fit is refused, never cut: a cut account, symbol or
// user ID names another one.
bool FitsAnsiField(const CString& text, std::size_t size);
// The text in the ANSI code page.
std::string ToAnsi(const CString& text);
// A narrow text in the ANSI code page, as wide text.
CString FromAnsi(const char* text);

// The child's rectangle in the dialog's client coordinates; empty when there is none.
CRect ChildRect(CWnd* dialog, UINT id);
void MoveChild(CWnd* dialog, UINT id, int x, int y);
void ResizeChild(CWnd* dialog, UINT id, int width, int height);

// The colour answer for a static of a two-tone dialog: a child in `light` or `dark` is drawn
// transparent on that tone's brush; nothing for any other child.
std::optional<HBRUSH> TwoToneStaticBrush(CDC* dc, CWnd* child, std::span<const UINT> light, std::span<const UINT> dark,
                                         CBrush& light_brush, CBrush& dark_brush);

}  // namespace order_amendment

#endif  // TORVI_ORDER_TICKET_SRC_AMENDMENT_DIALOG_SUPPORT_H_
