#include "win32/path_map.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "case_fold.h"
#include "utf16.h"

namespace win32 {
namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> SplitComponents(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Windows ignores trailing dots and blanks of a name ("file." is "file").
std::string TrimName(std::string name) {
  if (name == "." || name == "..") return name;
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  return name;
}

// Lexical normalisation: Windows resolves ".." by text, never through links.
std::vector<std::string> Normalise(const std::vector<std::string>& parts, bool absolute) {
  std::vector<std::string> out;
  for (const auto& raw : parts) {
    std::string part = TrimName(raw);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!out.empty() && out.back() != "..") {
        out.pop_back();
      } else if (!absolute) {
        out.push_back(part);
      }
      continue;
    }
    out.push_back(std::move(part));
  }
  return out;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Folding keeps ASCII within ASCII and every other character outside it, so an ASCII name
// equals only an ASCII entry of its length: compared byte by byte, with nothing converted
// (a folder of hundreds of entries is read for each name that is spelt differently).
bool AsciiEqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return internal::FoldCase(static_cast<char16_t>(x)) == internal::FoldCase(static_cast<char16_t>(y));
  });
}

// The entry of `folder` whose name equals `name` ignoring case; the first in name order
// when several do, so that the answer never depends on the directory's order.
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  const bool ascii = IsAscii(name);
  const std::u16string wanted = ascii ? std::u16string() : internal::FoldCaseUtf8(name);
  std::string best;
  while (dirent* entry = readdir(dir)) {
    std::string_view candidate(entry->d_name);
    if (candidate == "." || candidate == "..") continue;
    if (ascii ? !AsciiEqualsIgnoringCase(candidate, name) : internal::FoldCaseUtf8(candidate) != wanted) continue;
    if (best.empty() || candidate < best) best = candidate;
  }
  closedir(dir);
  return best;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder == "/") return "/" + name;
  return folder + "/" + name;
}

std::string MapUtf8(std::string path) {
  for (auto& c : path) {
    if (c == '\\') c = '/';
  }
  if (path.rfind("//?/", 0) == 0 || path.rfind("//./", 0) == 0) path.erase(0, 4);
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
    path.erase(0, 2);
  }
  const bool absolute = !path.empty() && path[0] == '/';
  const auto parts = Normalise(SplitComponents(path), absolute);
  std::string out = absolute ? "/" : "";
  bool matching = true;
  for (const auto& part : parts) {
    std::string next = Join(out, part);
    if (matching && part != ".." && !Exists(next)) {
      const std::string found = FindEntryIgnoringCase(out, part);
      if (!found.empty()) {
        next = Join(out, found);
      } else {
        matching = false;
      }
    }
    out = std::move(next);
  }
  if (out.empty()) out = ".";
  return out;
}

std::string EnvFolder(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  std::string folder = ToNativePathUtf8(value);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string HomeFolder() {
  std::string home = EnvFolder("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

}  // namespace

std::string ToNativePath(std::u16string_view windows_path) { return MapUtf8(internal::Utf16ToUtf8(windows_path)); }

std::string ToNativePathUtf8(std::string_view windows_path) { return MapUtf8(std::string(windows_path)); }

std::u16string ToWindowsPath(std::string_view native_path) {
  std::u16string out = internal::Utf8ToUtf16(native_path);
  for (auto& c : out) {
    if (c == u'/') c = u'\\';
  }
  return out;
}

std::u16string ToShownPath(std::u16string_view windows_path) {
  return internal::Utf8ToUtf16(ToNativePath(windows_path));
}

std::string UserConfigFolder() {
  std::string folder = EnvFolder("XDG_CONFIG_HOME");
  return folder.empty() ? HomeFolder() + "/.config" : folder;
}

std::string UserDataFolder() {
  std::string folder = EnvFolder("XDG_DATA_HOME");
  return folder.empty() ? HomeFolder() + "/.local/share" : folder;
}

std::string UserDocumentsFolder() {
  const std::string folder = UserDataFolder() + "/torvi";
  // The parents as the XDG rules make them, the folder itself the user's alone.
  const std::string data = UserDataFolder();
  std::string parent;
  for (const std::string& part : SplitComponents(data)) {
    parent = parent.empty() && data.front() != '/' ? part : parent + "/" + part;
    if (!IsDirectory(parent) && mkdir(parent.c_str(), 0700) != 0 && !IsDirectory(parent)) return {};
  }
  if (!IsDirectory(folder) && mkdir(folder.c_str(), 0700) != 0 && !IsDirectory(folder)) return {};
  return folder;
}

std::string UserRuntimeFolder() {
  std::string folder = EnvFolder("XDG_RUNTIME_DIR");
  return !folder.empty() && IsDirectory(folder) ? folder : TempFolder();
}

std::string TempFolder() {
  for (const char* name : {"TMP", "TEMP", "XDG_RUNTIME_DIR", "TMPDIR"}) {
    std::string folder = EnvFolder(name);
    if (!folder.empty() && IsDirectory(folder)) return folder;
  }
  return PrivateUserFolder();
}

}  // namespace win32
