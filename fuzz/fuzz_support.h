// What the fuzz targets share: a scratch folder of the process that stands in for the
// user's own folders, the cutting of one input into the packets or chunks a stream
// delivers, quiet logs with fatal DCHECKs, and a check that stops the run with a report.
//
// Every target is one process working on one input at a time; nothing here is thread-safe.

#ifndef FUZZ_FUZZ_SUPPORT_H_
#define FUZZ_FUZZ_SUPPORT_H_

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/logging.h"

// A property of the code under test that an input broke: reported like a crash, so that
// libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                 \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                           \
    }                                                                                         \
  } while (0)

namespace fuzz {

namespace internal {

// Lines are dropped: bad input logs on every run. The text is never looked at, since it may
// quote the input.
inline bool OnLogLine(int, const char*, int, size_t, const std::string&) { return true; }

// A failed DCHECK is an invariant that an input broke, so it ends the run where an ordinary
// build would only log it. The logging layer says which lines are failed checks: a logged
// value that reads "Check failed: " cannot end the run, and there is no comparison with that
// text here for libFuzzer to learn it from.
inline void OnFailedCheck(int, const char*, int, size_t, const std::string& line) {
  std::fputs(line.c_str(), stderr);
  std::abort();
}

struct Scratch {
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "torvi-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    folder = pattern;
    // The registry file, the key file and the runtime objects land here, never in the
    // user's own folders.
    for (const char* sub : {"config", "runtime", "tmp"}) std::filesystem::create_directory(folder / sub);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    setenv("TMPDIR", (folder / "tmp").c_str(), 1);
    unsetenv("TMP");
    unsetenv("TEMP");
    logging::SetLogMessageHandler(&OnLogLine);
    logging::SetCheckFailureHandler(&OnFailedCheck);
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
};

}  // namespace internal

// The process's scratch folder, made (with the environment pointed into it) on the first
// call and removed at exit. Call it first in every target.
inline const std::filesystem::path& ScratchFolder() {
  static internal::Scratch scratch;
  return scratch.folder;
}

// A folder of the scratch folder, emptied: each input starts from nothing.
inline std::filesystem::path FreshFolder(const char* name) {
  const std::filesystem::path folder = ScratchFolder() / name;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  return folder;
}

// Stops the run when the scratch folder holds anything but its own folders and the work
// folders the target made (FreshFolder): a file written beside them came from a path that
// left its folder.
inline void CheckNothingEscaped() {
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder())) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name.empty()) {
      std::fprintf(stderr, "fuzz check failed: %s written outside its folder\n", entry.path().c_str());
      std::abort();
    }
  }
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::perror(path.c_str());
    std::abort();
  }
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// Cuts an input into chunks: each is a 2-byte little-endian length and that many bytes (the
// last one may be shorter). The seeds of the stream targets are written this way.
class Chunks {
 public:
  Chunks(const std::uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  bool Next(std::string_view& chunk) {
    if (rest_.size() < 2) return false;
    const size_t length =
        static_cast<unsigned char>(rest_[0]) | static_cast<size_t>(static_cast<unsigned char>(rest_[1])) << 8;
    rest_.remove_prefix(2);
    chunk = rest_.substr(0, length);
    rest_.remove_prefix(chunk.size());
    return true;
  }

 private:
  std::string_view rest_;
};

// The first `N` chunks of an input (fuzz::Chunks); those it does not hold are empty.
template <size_t N>
std::array<std::string_view, N> Parts(const std::uint8_t* data, size_t size) {
  std::array<std::string_view, N> parts;
  Chunks chunks(data, size);
  for (std::string_view& part : parts) {
    if (!chunks.Next(part)) break;
  }
  return parts;
}

}  // namespace fuzz

#endif  // FUZZ_FUZZ_SUPPORT_H_
