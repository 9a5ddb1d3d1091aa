// File name patterns as the Windows file search reads them: "*" and "?", compared
// without case, where a final ".*" also matches a name without extension ("*.*" is every
// name) and a final "." matches only names without one.

#ifndef PLATFORM_WIN32_SRC_WILDCARD_H_
#define PLATFORM_WIN32_SRC_WILDCARD_H_

#include <string_view>

namespace win32::internal {

bool HasWildcards(std::u16string_view pattern);
bool MatchesPattern(std::u16string_view pattern, std::u16string_view name);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_WILDCARD_H_
