#include "updater/updater_command_line.h"

#include <vector>

#include "compress/mini_compressor.h"
#include "updater/upgrade_names.h"

namespace updater {

bool ParseUpdaterCommandLine(std::string_view text, UpdaterCommandLine* command_line) {
  std::vector<std::string_view> fields;
  for (std::size_t end = text.find(';'); end != std::string_view::npos; end = text.find(';')) {
    fields.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (fields.size() != 3 && fields.size() != 4) return false;
  const std::string_view port = fields[1];
  if (fields[0].empty() || port.empty() || port.size() > 5 || fields[2].empty() ||
      fields[2].size() > kMaxVersionLength) {
    return false;
  }
  unsigned value = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value == 0 || value > 65535) return false;
  UpdaterCommandLine parsed;
  parsed.host = std::string(fields[0]);
  parsed.port = static_cast<std::uint16_t>(value);
  parsed.client_version = std::string(fields[2]);
  if (fields.size() == 4) {
    parsed.package_mode = fields[3] == "1";
    parsed.variant = CMiniCompressor::VARIANT_ZLIB;
  } else {
    parsed.variant = CMiniCompressor::VARIANT_LZO1X_1;
  }
  *command_line = std::move(parsed);
  return true;
}

}  // namespace updater
