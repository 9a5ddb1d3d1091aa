// Where machine identity reads from: "/" normally, a fake tree in tests.

#ifndef PLATFORM_WIN32_SRC_MACHINE_SOURCES_H_
#define PLATFORM_WIN32_SRC_MACHINE_SOURCES_H_

#include <string>
#include <vector>

namespace win32::internal {

// `path` ("/sys/...") under the current root.
std::string MachineSourcePath(const std::string& path);
// A sysfs text attribute without the line end sysfs adds; false when absent.
bool ReadAttribute(const std::string& path, std::string* text);
bool PathExists(const std::string& path);
std::vector<std::string> ListFolder(const std::string& path);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_MACHINE_SOURCES_H_
