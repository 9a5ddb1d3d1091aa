// What the new cash voucher pane and the fund transfer pane share: the grey background in its
// double 3D frame, the two separator lines, dragging the floating frame from anywhere, closing
// through the frame, the message for an account that is not known, and the texts of their
// three-language word lists. UI thread.

#ifndef TORVI_ACCOUNT_SRC_FUND_TRANSFER_VOUCHER_PANE_LOOK_H_
#define TORVI_ACCOUNT_SRC_FUND_TRANSFER_VOUCHER_PANE_LOOK_H_

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "win32/types.h"

class CAPITrait;
class CComboBox;
class CDC;
class COXNumericRichEdit;
class CWnd;

namespace fund_transfer {

// The pane's client area in RGB(240,240,240) inside two nested 3D frames; TRUE.
BOOL EraseVoucherPane(CWnd& pane, CDC* dc);
// Two 2-pixel grey lines across the pane: at y 28 and 34 pixels above the bottom.
void PaintVoucherPane(CWnd& pane);
// The floating frame follows the mouse (WM_SYSCOMMAND 0xF012 to the parent).
void DragVoucherPane(CWnd& pane);
// WM_CLOSE posted to the pane's parent.
void CloseVoucherPane(CWnd& pane);
// The account name emptied and "Invalid AccountID." shown.
void ShowInvalidAccount(CWnd& pane);
// A language index 0-2, anything else 0.
int LanguageIndex(int language);
// The text of the language, or the library's own English; empty text for an unknown id.
CString PaneText(UINT id);
// A box's selected text, empty without a selection.
CString SelectedText(CComboBox& box);
// A text as the ANSI code page's bytes.
std::string Narrow(const CString& text);
// The text with every "," removed, read as a number; 0 when it does not read.
double AmountOf(const CString& text);
// The control's text.
CString ItemText(CWnd& pane, UINT id);
// Each "STATIC", "DIALOG" or "BUTTON" child of `pane` but those of `except` takes the text
// numbered by its control id, where there is one.
void TranslatePaneControls(CWnd& pane, std::initializer_list<UINT> except);

// The amount edit of both panes: its character formats (the fraction 25 twips smaller), the
// leading zero, 12 whole and 2 fraction digits, and 0.
void SetUpAmountEdit(COXNumericRichEdit& edit);
// A remark into its wide field, the rest of the field zero; a text too long is cut at a
// character, never between the halves of a surrogate pair.
template <std::size_t N>
void StoreRemark(char16_t (&field)[N], const CString& text) {
  std::memset(field, 0, sizeof(field));
  int length = std::min(text.GetLength(), static_cast<int>(N) - 1);
  if (length < text.GetLength() && length > 0 && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) --length;
  std::memcpy(field, text.GetString(), static_cast<std::size_t>(length) * sizeof(char16_t));
}
// API thread: the create reply's closure, `on_error` with the error thrown after it for an
// error reply, `on_success` otherwise.
void AnswerVoucherCreate(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure,
                         const boost::function<void()>& on_error, const boost::function<void()>& on_success);
// API thread: the withdrawable amount of a CLIENT_MARGIN_QUERYVALUE reply as "%.2f"; false
// for a handle without that reply.
bool WithdrawableText(const boost::shared_ptr<CAPITrait>& handle, CString* text);

}  // namespace fund_transfer

#endif  // TORVI_ACCOUNT_SRC_FUND_TRANSFER_VOUCHER_PANE_LOOK_H_
