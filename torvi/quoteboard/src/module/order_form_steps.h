// The order settings that the quote board's and the option chain's form views share: the
// confirmation radios that follow the customer setting, the question before confirmation goes
// off, the quantity spin's step, and the fixed narrow fields of a request. The form's own
// members hold the values; these steps only read and write them. UI thread.

#ifndef TORVI_QUOTEBOARD_SRC_MODULE_ORDER_FORM_STEPS_H_
#define TORVI_QUOTEBOARD_SRC_MODULE_ORDER_FORM_STEPS_H_

#include <cstddef>
#include <cstring>
#include <string>

#include "mfc/c_string.h"

class CSpinButtonCtrl;
class CWnd;
struct NMUPDOWN;

namespace quoteboard {

// The choice of the radios `yes_id` and `no_id` (0 on, 1 off) as the customer setting has it;
// the radios are enabled only while confirmation is on.
int FollowConfirmSetting(CWnd& form, int yes_id, int no_id);

// After a click on the "off" radio: once the form's `confirm_choice` is off, asks, owned by
// `owner`, with `title` and `message`; a refusal turns confirmation back on.
void AskBeforeConfirmOff(CWnd& form, int& confirm_choice, CWnd* owner, const CString& title, const CString& message);

// Reads the form, and steps `qty` by the configured spread when `change` moves within the
// spin's range, checked and written back to the form. False when the spin is at an end.
bool StepQtyBySpin(CWnd& form, const NMUPDOWN& change, CSpinButtonCtrl& spin, int& qty);

// `text` in a fixed narrow field, cut to fit, zero-filled and always terminated.
template <std::size_t N>
void PutNarrowField(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::strncpy(field, text.c_str(), N - 1);
}

}  // namespace quoteboard

#endif  // TORVI_QUOTEBOARD_SRC_MODULE_ORDER_FORM_STEPS_H_
