// Filling request records in tests the way callers do: bounded copies that cut a text at
// the field's width less its terminator.

#ifndef TORVIAPI_TESTS_REQUEST_TEST_SUPPORT_H_
#define TORVIAPI_TESTS_REQUEST_TEST_SUPPORT_H_

#include <cstddef>
#include <string>

#include "torviapi/api_helpers.h"

namespace request_test {

template <std::size_t N>
void Put(char (&field)[N], const std::string& text) {
  SafeStrCopy(field, N, text.c_str());
}

// A wide field goes with its size in bytes, Put(r.Remark, sizeof(r.Remark), u"x"), as
// SafeWcsCopy takes it: the field may sit at an odd offset of its packed record, where no
// reference may be bound to it.
inline void Put(char16_t* field, std::size_t size, const std::u16string& text) {
  SafeWcsCopy(field, size, text.c_str());
}

// The document builder's line breaks are CRLF; the expected texts are written with LF.
inline std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The whole request document around `element` ("" for a bare envelope).
inline std::string Envelope(const std::string& type, int reference, const std::string& element) {
  const std::string message =
      "<MESSAGE Type=\"" + type + "\" Session=\"S0\" Reference=\"" + std::to_string(reference) + "\" Product=\"\"";
  if (element.empty()) return "<TASK>\r\n" + message + "/>\r\n</TASK>\r\n";
  return "<TASK>\r\n" + message + ">\r\n" + WithCrLf(element) + "\r\n</MESSAGE>\r\n</TASK>\r\n";
}

}  // namespace request_test

#endif  // TORVIAPI_TESTS_REQUEST_TEST_SUPPORT_H_
