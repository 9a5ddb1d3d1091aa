// Entry names: decoding what the archive stores, and the check that keeps extraction inside
// its folder.

#ifndef PLATFORM_KITS_ZIP_SRC_ENTRY_NAME_H_
#define PLATFORM_KITS_ZIP_SRC_ENTRY_NAME_H_

#include <optional>
#include <string>
#include <string_view>

namespace zip_internal {

// The stored name bytes as UTF-16 (see zip/unzip.h for the rule).
std::u16string DecodeEntryName(std::string_view stored, bool marked_utf8);

// `name` with "/" between its components, or std::nullopt when it is absolute, holds a colon
// (a drive), or has a component that climbs out. "." components and repeated separators go.
std::optional<std::u16string> SafeRelativeName(std::u16string_view name);

bool EndsWithSeparator(std::u16string_view name);

}  // namespace zip_internal

#endif  // PLATFORM_KITS_ZIP_SRC_ENTRY_NAME_H_
