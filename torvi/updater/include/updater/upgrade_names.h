// The one way a name the updater did not make itself becomes a path: the server's file
// and package names, the names in its state files and the entries of a package archive.
//
// A name is narrow GBK text with "\" or "/" between its folders. It is refused when it is
// empty, does not convert, holds a ":" or a control character, begins with a separator,
// has an empty, "." or ".." folder (or one of dots and blanks only), names a device (CON,
// PRN, AUX, NUL, COM1-9, LPT1-9, with any extension), or is longer than 254 characters.
// The trailing dots and blanks of each folder are dropped, as Windows drops them. The path
// is the base followed by the folders joined with "\", and it must stay below the base,
// also as the disk resolves it: no link among its existing folders, or the file itself, may
// lead out of the base or lead nowhere.
// Thread-safe.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_UPGRADE_NAMES_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_UPGRADE_NAMES_H_

#include <cstddef>
#include <string>

namespace updater {

inline constexpr std::size_t kMaxNameLength = 254;
inline constexpr std::size_t kMaxVersionLength = 23;

// The folders of `name` joined with "\", wide; false when the name is refused.
bool NormaliseUpgradeName(const std::string& name, std::u16string* normalised);

// `base` (a Windows path ending in "\") followed by the normalised name; false when the name
// is refused or the path would leave the base.
bool ResolveUpgradeName(const std::u16string& base, const std::string& name, std::u16string* path);

// Whether two names mean the same file: equal, ignoring case, once normalised. Refused
// names equal nothing.
bool SameUpgradeName(const std::string& a, const std::string& b);

// The updater's own program and its companion library, which it never replaces, in any
// spelling.
bool IsNeverReplaced(const std::string& name);

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_UPGRADE_NAMES_H_
