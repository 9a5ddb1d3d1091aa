// The command line the terminal starts the updater with: "host;port;version;" and an
// optional fourth field, each field ended by ";" (text after the last ";" is ignored).

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_COMMAND_LINE_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_COMMAND_LINE_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace updater {

struct UpdaterCommandLine {
  std::string host;
  std::uint16_t port = 0;
  std::string client_version;
  // A fourth field "1".
  bool package_mode = false;
  // Any fourth field frames requests with zlib (13) instead of LZO (2).
  int variant = 2;
};

// False for anything but 3 or 4 fields, an empty host, a port that is not a decimal of 1
// to 65535, or a version that is empty or longer than 23 characters.
bool ParseUpdaterCommandLine(std::string_view text, UpdaterCommandLine* command_line);

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_COMMAND_LINE_H_
