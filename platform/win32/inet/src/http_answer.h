// Reading one HTTP/1.1 answer from a connection: its head, then its body into a file.

#ifndef PLATFORM_WIN32_INET_SRC_HTTP_ANSWER_H_
#define PLATFORM_WIN32_INET_SRC_HTTP_ANSWER_H_

#include <cstdint>
#include <string>

#include "tls_connection.h"

namespace win32_inet {

struct AnswerHead {
  int status = 0;
  std::string location;
  bool chunked = false;
  bool has_length = false;
  std::uint64_t length = 0;
  // Body bytes read along with the head.
  std::string body_start;
};

// False when the head does not come whole (64 KiB at most) or does not read.
bool ReadAnswerHead(TlsConnection& connection, AnswerHead* head);

// Writes the body to the open file `fd`; false when it is cut, malformed or cannot be
// written. Without a length and unchunked, the body ends with the server's close notice.
bool CopyAnswerBody(TlsConnection& connection, const AnswerHead& head, int fd);

}  // namespace win32_inet

#endif  // PLATFORM_WIN32_INET_SRC_HTTP_ANSWER_H_
