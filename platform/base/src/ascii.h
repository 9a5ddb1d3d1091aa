// Whether a narrow text is plain ASCII: what switches and path components must be.

#ifndef PLATFORM_BASE_SRC_ASCII_H_
#define PLATFORM_BASE_SRC_ASCII_H_

#include <algorithm>
#include <string>

namespace base::internal {

inline bool IsASCII(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace base::internal

#endif  // PLATFORM_BASE_SRC_ASCII_H_
