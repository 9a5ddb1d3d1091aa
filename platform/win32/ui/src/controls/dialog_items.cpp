// The helpers over a dialog's controls: text, numbers and check marks by control ID.
#include <charconv>
#include <climits>
#include <string>

#include "win32/controls.h"
#include "win32/message_queue.h"
#include "win32/window.h"

// Each helper finds its control by ID with GetDlgItem and then works through window text or a
// message, so the state stays in the controls and nothing is cached here. Numbers travel as text:
// SetDlgItemInt formats and hands on to SetDlgItemTextW, while GetDlgItemInt reads through
// GetDlgItemTextW and parses. An ID with no control gives FALSE or 0, except in a radio range,
// where it is skipped.
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SetWindowTextW(control, text) : FALSE;
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int max_count) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) {
    if (buffer && max_count > 0) buffer[0] = u'\0';
    return 0;
  }
  return static_cast<UINT>(GetWindowTextW(control, buffer, max_count));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) {
  // The same bits 0xFFFFFFFF become "-1" when signed and "4294967295" when not.
  const std::string digits = is_signed ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  const std::u16string text(digits.begin(), digits.end());
  return SetDlgItemTextW(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed) {
  // Cleared first so that each early return reports failure; the returned 0 alone could also be a
  // real number.
  if (translated) *translated = FALSE;
  WCHAR buffer[64] = {};
  if (!GetDlgItem(dialog, id)) return 0;
  GetDlgItemTextW(dialog, id, buffer, 64);
  std::string text;
  for (const WCHAR* c = buffer; *c; ++c) {
    if (*c > 0x7F) return 0;
    text.push_back(static_cast<char>(*c));
  }
  // Blanks around the number are allowed, as the dialog manager allows them.
  const size_t first = text.find_first_not_of(" \t");
  const size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos) return 0;
  text = text.substr(first, last - first + 1);
  long long value = 0;
  const char* begin = text.data();
  // from_chars takes a leading minus but not a plus.
  if (*begin == '+') ++begin;
  auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  // The whole trimmed text must be a number, so "12a" fails here although from_chars reads the 12.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  // Parsing in 64 bits lets both ranges be tested: 4294967295 fits unsigned but not signed.
  const bool fits =
      is_signed ? value >= INT_MIN && value <= INT_MAX : value >= 0 && value <= static_cast<long long>(UINT_MAX);
  if (!fits) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(value);
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SendMessageW(control, message, wparam, lparam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) return FALSE;
  SendMessageW(control, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  BOOL found = FALSE;
  for (int id = first; id <= last; ++id) {
    HWND control = GetDlgItem(dialog, id);
    if (!control) continue;
    // Stays FALSE if `check` has no control in the range, though the others are still unchecked.
    found |= id == check;
    SendMessageW(control, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return found;
}
