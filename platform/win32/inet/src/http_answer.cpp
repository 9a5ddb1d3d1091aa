/*
 * Parses the head of an HTTP/1.x answer from a TLS connection, then streams the body to a file
 * descriptor. ReadAnswerHead has to run first: it reads in blocks, so it may take body bytes too,
 * and leaves them in body_start. CopyAnswerBody gives these to a Reader, which serves them before
 * it reads the connection again. The head decides how the body ends: by chunks, by a length, or by
 * the end of the connection. On failure the bytes already written stay in the file.
 */
#include "http_answer.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "url_parts.h"

namespace win32_inet {
namespace {

constexpr std::size_t kMaxHead = 64 * 1024;
constexpr int kBufferSize = 64 * 1024;

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  // Lines split at "\n" still end in "\r", which is dropped here together with trailing blanks.
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool ParseDecimal(const std::string& text, std::uint64_t* value) {
  // Nineteen digits always fit 64 bits, so strtoull cannot overflow. The digit check also refuses
  // the signs and leading blanks that strtoull would accept.
  if (text.empty() || text.size() > 19 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return false;
  }
  *value = std::strtoull(text.c_str(), nullptr, 10);
  return true;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    // write may take only part: if 4 of 10 bytes go out, the next round offers the other 6.
    const ssize_t written = ::write(fd, data, size);
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Buffered reading over the connection, starting with what came with the head.
class Reader {
 public:
  Reader(TlsConnection& connection, std::string start) : connection_(connection), buffer_(std::move(start)) {}

  // Up to `wanted` bytes (at least one) into `out`; false at the end or on an error, with
  // `clean_end` telling which.
  bool Next(std::size_t wanted, std::string* out, bool* clean_end) {
    // The buffer is refilled only once it is used up, so a call may give fewer bytes than wanted,
    // and `clean_end` is set only when a refill is tried.
    if (at_ == buffer_.size() && !Fill(clean_end)) return false;
    const std::size_t take = std::min(wanted, buffer_.size() - at_);
    out->assign(buffer_, at_, take);
    at_ += take;
    return true;
  }

  // One line without its "\r\n"; false when none comes whole.
  bool Line(std::string* line) {
    std::string text;
    bool clean = false;
    // The newline must be among the first 1024 bytes, which bounds what a server can make this
    // collect.
    while (text.size() < 1024) {
      std::string byte;
      if (!Next(1, &byte, &clean)) return false;
      if (byte == "\n") {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        *line = text;
        return true;
      }
      text += byte;
    }
    return false;
  }

 private:
  bool Fill(bool* clean_end) {
    char chunk[kBufferSize];
    const int read = connection_.Read(chunk, sizeof(chunk));
    *clean_end = read == 0;
    if (read <= 0) return false;
    buffer_.assign(chunk, static_cast<std::size_t>(read));
    at_ = 0;
    return true;
  }

  TlsConnection& connection_;
  std::string buffer_;
  std::size_t at_ = 0;
};

bool CopyCounted(Reader& reader, std::uint64_t length, int fd) {
  bool clean = false;
  std::string piece;
  while (length > 0) {
    // Never asks for more than is left, so whatever follows the counted bytes stays in the reader
    // for the next chunk line. An end before the count is reached is a failure, even a clean one.
    if (!reader.Next(static_cast<std::size_t>(std::min<std::uint64_t>(length, kBufferSize)), &piece, &clean)) {
      return false;
    }
    if (!WriteAll(fd, piece.data(), piece.size())) return false;
    length -= piece.size();
  }
  return true;
}

bool CopyChunked(Reader& reader, int fd) {
  for (;;) {
    std::string line;
    if (!reader.Line(&line)) return false;
    // Drops a chunk extension: "1a;x=1" gives "1a", 26 bytes. At most 15 hex digits are 60 bits,
    // so the conversion below cannot overflow.
    const std::string size_text = Trim(line.substr(0, line.find(';')));
    if (size_text.empty() || size_text.size() > 15 ||
        !std::all_of(size_text.begin(), size_text.end(), [](unsigned char c) { return std::isxdigit(c); })) {
      return false;
    }
    const std::uint64_t size = std::strtoull(size_text.c_str(), nullptr, 16);
    if (size == 0) {
      // The trailer, up to its empty line.
      do {
        if (!reader.Line(&line)) return false;
      } while (!line.empty());
      return true;
    }
    // A chunk's data is followed by its own line end, which reads here as an empty line; anything
    // else means the size was wrong.
    if (!CopyCounted(reader, size, fd) || !reader.Line(&line) || !line.empty()) return false;
  }
}

}  // namespace

bool ReadAnswerHead(TlsConnection& connection, AnswerHead* head) {
  std::string received;
  std::size_t end = std::string::npos;
  char chunk[4096];
  while ((end = received.find("\r\n\r\n")) == std::string::npos) {
    if (received.size() > kMaxHead) return false;
    const int read = connection.Read(chunk, sizeof(chunk));
    if (read <= 0) return false;
    received.append(chunk, static_cast<std::size_t>(read));
  }
  head->body_start = received.substr(end + 4);
  std::istringstream lines(received.substr(0, end));
  std::string line;
  std::getline(lines, line);
  // "HTTP/1.x NNN reason"
  if (line.rfind("HTTP/1.", 0) != 0 || line.size() < 12 || line[8] != ' ') return false;
  std::uint64_t status = 0;
  // In "HTTP/1.1 200 OK" the three characters from index 9 are the status.
  if (!ParseDecimal(line.substr(9, 3), &status)) return false;
  head->status = static_cast<int>(status);
  while (std::getline(lines, line)) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return false;
    const std::string name = AsciiLower(Trim(line.substr(0, colon)));
    const std::string value = Trim(line.substr(colon + 1));
    if (name == "content-length") {
      std::uint64_t length = 0;
      // Two lengths that disagree make the body's end unknown.
      if (!ParseDecimal(value, &length) || (head->has_length && length != head->length)) return false;
      head->has_length = true;
      head->length = length;
    } else if (name == "transfer-encoding") {
      // Any other coding is refused, since the body could not be decoded.
      if (AsciiLower(value) != "chunked") return false;
      head->chunked = true;
    } else if (name == "location") {
      head->location = value;
    }
  }
  return true;
}

bool CopyAnswerBody(TlsConnection& connection, const AnswerHead& head, int fd) {
  Reader reader(connection, head.body_start);
  // Chunked framing is tested first, so a length sent beside it is ignored.
  if (head.chunked) return CopyChunked(reader, fd);
  if (head.has_length) return CopyCounted(reader, head.length, fd);
  bool clean = false;
  std::string piece;
  while (reader.Next(kBufferSize, &piece, &clean)) {
    if (!WriteAll(fd, piece.data(), piece.size())) return false;
  }
  // With no declared end, only a clean close tells a complete body from a broken connection.
  return clean;
}

}  // namespace win32_inet
