/*
 * Gives the system tests temporary folders, raw file access and child processes. Files are written
 * and read through native paths, while the folder is removed through the Windows shell layer. A
 * child is this same program started again with a switch in front of its arguments, and its exit
 * code carries the result back.
 */
#include "test_support.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "win32/path_map.h"
#include "win32/shell_files.h"

extern char** environ;

namespace win32_test {

TempFolder::TempFolder() {
  // mkdtemp replaces the six X characters in place, so the pattern must be writable and holds the
  // real path afterwards.
  std::string pattern = "/tmp/w32sys-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Read-only files must not keep the folder from going away.
  SHFILEOPSTRUCTW operation{};
  // pFrom is a list closed by an empty entry, so it needs two zeros: the one added here and the
  // one c_str() supplies.
  const std::u16string list = win32::ToWindowsPath(path_) + u'\0';
  operation.wFunc = FO_DELETE;
  operation.pFrom = list.c_str();
  SHFileOperationW(&operation);
}

std::u16string TempFolder::Windows(const std::string& relative) const {
  std::u16string path = win32::ToWindowsPath(path_ + "/" + relative);
  return path;
}

// Each byte becomes one unit, so UTF-8 is not decoded. The unsigned type keeps 0xE9 as 0x00E9
// instead of sign-extending it to 0xFFE9.
std::u16string U16(const std::string& text) {
  std::u16string out;
  for (unsigned char c : text) out += static_cast<char16_t>(c);
  return out;
}

void WriteText(const std::string& native_path, const std::string& text) {
  std::ofstream(native_path, std::ios::binary) << text;
}

std::string ReadText(const std::string& native_path) {
  std::ifstream in(native_path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// lstat does not follow links, so a link whose target is gone still exists.
bool Exists(const std::string& native_path) {
  struct stat st;
  return lstat(native_path.c_str(), &st) == 0;
}

// The process ID separates processes running at once, and the counter separates calls within one
// process.
std::string UniqueName(const std::string& stem) {
  static std::atomic<int> counter{0};
  std::random_device random;
  return stem + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(random());
}

int SpawnChild(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {"/proc/self/exe", "--w32sys-child"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // These pointers lead into the strings of argv, so argv must be complete before they are taken
  // and must outlive the spawn.
  std::vector<char*> raw;
  for (auto& arg : argv) raw.push_back(arg.data());
  raw.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, raw.data(), environ) != 0) return -1;
  return pid;
}

int WaitChild(int pid) {
  int status = 0;
  // A signal can interrupt the wait before the child has ended, so the wait is repeated.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunChild(const std::vector<std::string>& arguments) {
  const int pid = SpawnChild(arguments);
  return pid < 0 ? -1 : WaitChild(pid);
}

}  // namespace win32_test
