/*
 * Records each call made to it as one line of text, the method's name with its arguments in order,
 * so a test can compare whole calls as strings. Nothing is opened or ordered; the methods with a
 * result answer 1.
 */
#include "testsupport/recording_master_for_testing.h"

#include <cstdio>

#include "win32/code_page.h"

namespace testsupport {

namespace {

// A null pointer is written as "(null)", which keeps it apart from an empty string.
std::string Utf8(LPCWSTR text) { return text ? win32::Utf16ToUtf8(text) : std::string("(null)"); }

std::string Price(double price) {
  char text[64];
  // Six significant digits without trailing zeros: 12.50 becomes "12.5", and 1234567 becomes
  // "1.23457e+06".
  std::snprintf(text, sizeof(text), "%g", price);
  return text;
}

}  // namespace

int RecordingMasterForTesting::ShowQuoteBoardContextMenu(CWnd* list, int x, int y, int count, int display,
                                                         int group_view) {
  // The list is recorded only as present or null, since its address would differ from run to run.
  calls.push_back("ShowQuoteBoardContextMenu(" + std::string(list ? "list" : "null") + "," + std::to_string(x) + "," +
                  std::to_string(y) + "," + std::to_string(count) + "," + std::to_string(display) + "," +
                  std::to_string(group_view) + ")");
  return 1;
}

int RecordingMasterForTesting::CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int quantity) {
  calls.push_back("CreateAdvOrderDlg(" + Utf8(account) + "," + Utf8(symbol) + "," + Price(price) + "," +
                  std::to_string(quantity) + ")");
  return 1;
}

// Shares its recorded name with the overload above; the arguments tell them apart, as in
// "CreateAdvOrderDlg(7,true)".
int RecordingMasterForTesting::CreateAdvOrderDlg(int id, bool floating) {
  calls.push_back("CreateAdvOrderDlg(" + std::to_string(id) + "," + (floating ? "true" : "false") + ")");
  return 1;
}

void RecordingMasterForTesting::EnterOrder(LPCWSTR account, LPCWSTR symbol, int t_plus_1, double price,
                                           unsigned quantity, int buy, int confirm, int decimals, CString multiplier) {
  calls.push_back("EnterOrder(" + Utf8(account) + "," + Utf8(symbol) + "," + std::to_string(t_plus_1) + "," +
                  Price(price) + "," + std::to_string(quantity) + "," + std::to_string(buy) + "," +
                  std::to_string(confirm) + "," + std::to_string(decimals) + "," + Utf8(multiplier.GetString()) + ")");
}

void RecordingMasterForTesting::QuickOrder(LPCWSTR account, LPCWSTR symbol, int quantity) {
  calls.push_back("QuickOrder(" + Utf8(account) + "," + Utf8(symbol) + "," + std::to_string(quantity) + ")");
}

}  // namespace testsupport
