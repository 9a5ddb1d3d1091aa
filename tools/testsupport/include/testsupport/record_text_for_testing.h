// Fills a text field of a request or push record, as the tests build their records.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_RECORD_TEXT_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_RECORD_TEXT_FOR_TESTING_H_

#include <cstddef>
#include <cstring>
#include <string>

namespace testsupport {

// `text`, cut to leave room for its terminator, with zeros after it.
template <std::size_t N>
void PutText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::strncpy(field, text.c_str(), N - 1);
}

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_RECORD_TEXT_FOR_TESTING_H_
