#include "session.h"

#include <cstdio>
#include <cstdlib>

namespace win32::internal {
namespace {

constexpr std::size_t kMaxNameLength = 40;

std::string TagFor(const char* name) {
  if (!name || !*name) return std::string();
  std::string escaped;
  for (const char* c = name; *c && escaped.size() < kMaxNameLength; ++c) {
    const unsigned char byte = static_cast<unsigned char>(*c);
    const bool plain =
        (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '_';
    if (plain) {
      escaped += static_cast<char>(byte);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", byte);
      escaped += hex;
    }
  }
  // Long names keep a hash of the whole, so that two of them never meet.
  std::uint64_t hash = 1469598103934665603ull;
  for (const char* c = name; *c; ++c) {
    hash ^= static_cast<unsigned char>(*c);
    hash *= 1099511628211ull;
  }
  char suffix[20];
  std::snprintf(suffix, sizeof suffix, "~%08llx", static_cast<unsigned long long>(hash & 0xFFFFFFFFu));
  return "s" + escaped + suffix + "-";
}

}  // namespace

const std::string& SessionTag() {
  static const std::string* tag = new std::string(TagFor(std::getenv("TORVI_SESSION")));
  return *tag;
}

}  // namespace win32::internal
