#include "net_log_for_testing.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "korvane/net_logging.h"

namespace korvane_test {

namespace {

namespace fs = std::filesystem;

// The network log's file, as a path that stays readable after the file is removed.
std::string FindOpenLogFile() {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd", error)) {
    const std::string target = fs::read_symlink(entry.path(), error).filename().string();
    if (target.rfind("net_", 0) == 0 && target.find(".log") != std::string::npos) {
      return entry.path().string();
    }
  }
  return std::string();
}

const std::string& LogFile() {
  static const std::string path = [] {
    if (!korvane::net::NetLogIsOn()) {
      std::string folder = (fs::temp_directory_path() / "korvane-netlog-XXXXXX").string();
      if (mkdtemp(folder.data())) {
        korvane::net::InitNetLogging("korvane_tests", folder);
        const std::string found = FindOpenLogFile();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        return found;
      }
    }
    return FindOpenLogFile();
  }();
  return path;
}

std::string ReadFrom(std::size_t offset) {
  std::ifstream file(LogFile(), std::ios::binary);
  file.seekg(static_cast<std::streamoff>(offset));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::size_t CurrentLength() {
  std::error_code error;
  const auto size = fs::file_size(LogFile(), error);
  return error ? 0 : static_cast<std::size_t>(size);
}

// glog's line header: the severity letter, the date as 8 digits, ..., "] ".
bool IsLineHeader(const std::string& line) {
  if (line.size() < 10 || std::string("IWEF").find(line[0]) == std::string::npos) return false;
  for (int i = 1; i <= 8; ++i) {
    if (line[i] < '0' || line[i] > '9') return false;
  }
  return line.find("] ") != std::string::npos;
}

// The text after the line's header.
std::string MessageOf(const std::string& line) {
  const std::size_t end = line.find("] ");
  return end == std::string::npos ? line : line.substr(end + 2);
}

}  // namespace

NetLogForTesting::NetLogForTesting() : start_(CurrentLength()) {}

std::string NetLogForTesting::Text() const { return ReadFrom(start_); }

std::vector<std::string> NetLogForTesting::Lines() const {
  std::vector<std::string> lines;
  std::istringstream text(Text());
  for (std::string line; std::getline(text, line);) {
    // A message with line breaks continues on the next lines; they belong to it.
    if (!lines.empty() && !IsLineHeader(line)) {
      lines.back() += "\n" + line;
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> NetLogForTesting::Messages() const {
  std::vector<std::string> messages;
  for (const std::string& line : Lines()) messages.push_back(MessageOf(line));
  return messages;
}

bool NetLogForTesting::WaitForMessage(const std::string& text, char* severity,
                                      std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    for (const std::string& line : Lines()) {
      if (MessageOf(line).find(text) == std::string::npos) continue;
      if (severity) *severity = line[0];
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // The log is written by the session's threads without telling anyone; look again.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace korvane_test
