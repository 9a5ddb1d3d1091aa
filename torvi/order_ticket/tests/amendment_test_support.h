// What the tests of the amendment, confirmation, phone-in and picker dialogs share: copies
// into and out of record fields, a dialog child's text, the order rows they are opened for,
// accounts of the data cache, and what the terminal received from the broker.

#ifndef TORVI_ORDER_TICKET_TESTS_AMENDMENT_TEST_SUPPORT_H_
#define TORVI_ORDER_TICKET_TESTS_AMENDMENT_TEST_SUPPORT_H_

#include <cstring>
#include <initializer_list>
#include <string>

#include <boost/shared_ptr.hpp>

#include "common_api/order_row/order_item.h"
#include "mfc/c_string.h"
#include "testsupport/record_text_for_testing.h"
#include "win32/types.h"

namespace order_ticket_test {

inline constexpr int kEnglishUi = 0;
inline constexpr int kSimplifiedChineseUi = 2;
// The confirmation dialog's row of the margin an amendment needs.
inline constexpr int kMarginRow = 6;

template <std::size_t N>
std::string FieldString(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

std::string Narrow(const std::u16string& text);
std::string Narrow(const CString& text);

// The text of the dialog's child `id`.
std::u16string ItemText(HWND dialog, int id);
// Whether the dialog's child `id` takes input.
bool ItemEnabled(HWND dialog, int id);

// An account of the data cache's account list, added when it is not there yet.
void AddCachedAccount(const std::string& id, const std::string& english_name, const std::u16string& chinese_name,
                      const std::string& short_key);

// The log entries of what the terminal or the broker received (" <- ") holding every part.
int ReceivedEntries(const std::string& log, std::initializer_list<std::string> parts);

}  // namespace order_ticket_test

#endif  // TORVI_ORDER_TICKET_TESTS_AMENDMENT_TEST_SUPPORT_H_
