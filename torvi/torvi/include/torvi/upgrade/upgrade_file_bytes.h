// Whole files of an upgrade read into memory, their digests and names, for the checks of
// the client upgrade download and of the program swaps.

#ifndef TORVI_TORVI_INCLUDE_TORVI_UPGRADE_UPGRADE_FILE_BYTES_H_
#define TORVI_TORVI_INCLUDE_TORVI_UPGRADE_UPGRADE_FILE_BYTES_H_

#include <string>

namespace torvi {

// False when the file (an absolute Windows path) cannot be read whole.
bool ReadUpgradeFile(const std::u16string& path, std::string* bytes);
// 64 lower-case hexadecimal digits.
std::string UpgradeBytesSha256(const std::string& bytes);
// A manifest name's file name: what follows its last "\" or "/".
std::string UpgradeFileName(const std::string& name);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_UPGRADE_UPGRADE_FILE_BYTES_H_
