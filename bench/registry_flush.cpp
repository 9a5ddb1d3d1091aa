// One flush of the registry file of a settings-sized tree, as closing a changed key makes
// it: under the file's lock the file is read back, and written anew. When the file holds
// what this process last wrote the flush takes the tree it has; when another process
// changed the file since (here the root's last write time, the size unchanged) the flush
// parses the file and replays its pending change on it. The two differ by that parse.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "registry_file.h"
#include "win32/path_map.h"
#include "win32/registry.h"

namespace {

constexpr int kKeys = 150;
constexpr int kValuesPerKey = 8;

std::string ReadAll(const std::string& path) {
  std::string bytes;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[65536];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
  close(fd);
  return bytes;
}

void WriteAll(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return;
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
}

// A store of its own in a fresh folder, filled as the settings store fills it.
class SettingsStore {
 public:
  SettingsStore() {
    std::string pattern = win32::TempFolder() + "/registry-flush-XXXXXX";
    folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
    file_ = folder_ + "/registry";
    win32::SetRegistryFileForTesting(file_);
    for (int k = 0; k < kKeys; ++k) {
      const std::u16string path = u"Software\\Torvi\\Settings\\Pane" + Number(k);
      HKEY key = nullptr;
      RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      &key, nullptr);
      for (int v = 0; v < kValuesPerKey; ++v) {
        const std::u16string name = u"Setting" + Number(v);
        const std::u16string text = u"value of setting " + Number(v) + u" in pane " + Number(k);
        RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * 2));
      }
      RegCloseKey(key);
    }
    RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Torvi\\Settings\\Window", 0, nullptr, REG_OPTION_NON_VOLATILE,
                    KEY_ALL_ACCESS, nullptr, &window_, nullptr);
  }
  ~SettingsStore() {
    RegCloseKey(window_);
    win32::SetRegistryFileForTesting(folder_ + "/unused");
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  // Changes a value and flushes it.
  void SetAndFlush(DWORD value) {
    RegSetValueExW(window_, u"Left", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
    RegFlushKey(window_);
  }
  // Gives the file the root's last write time `time` as another process would write it.
  void ChangeFileAsAnotherProcess(std::uint64_t time) {
    std::string bytes = ReadAll(file_);
    constexpr size_t kRootTime = 8 + 4 + 2;  // signature, version, the root's empty name
    if (bytes.size() < kRootTime + 8 + 4) return;
    std::memcpy(bytes.data() + kRootTime, &time, 8);
    const std::uint32_t crc = win32::internal::Crc32(std::string_view(bytes).substr(0, bytes.size() - 4));
    std::memcpy(bytes.data() + bytes.size() - 4, &crc, 4);
    WriteAll(file_, bytes);
  }
  size_t FileSize() const { return ReadAll(file_).size(); }

 private:
  static std::u16string Number(int n) {
    std::u16string text;
    for (const char c : std::to_string(n)) text.push_back(static_cast<char16_t>(c));
    return text;
  }

  std::string folder_;
  std::string file_;
  HKEY window_ = nullptr;
};

void BM_FlushWithTheFileAsThisProcessWroteIt(benchmark::State& state) {
  SettingsStore store;
  DWORD value = 0;
  store.SetAndFlush(value++);
  for (auto _ : state) store.SetAndFlush(value++);
  state.counters["file_bytes"] = static_cast<double>(store.FileSize());
}
BENCHMARK(BM_FlushWithTheFileAsThisProcessWroteIt);

void BM_FlushWithTheFileChangedByAnotherProcess(benchmark::State& state) {
  SettingsStore store;
  DWORD value = 0;
  store.SetAndFlush(value++);
  std::uint64_t time = 1;
  for (auto _ : state) {
    state.PauseTiming();
    store.ChangeFileAsAnotherProcess(time++);
    state.ResumeTiming();
    store.SetAndFlush(value++);
  }
  state.counters["file_bytes"] = static_cast<double>(store.FileSize());
}
BENCHMARK(BM_FlushWithTheFileChangedByAnotherProcess);

}  // namespace
