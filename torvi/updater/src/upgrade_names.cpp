#include "updater/upgrade_names.h"

#include <algorithm>
#include <array>
#include <vector>

#include "win32/code_page.h"
#include "win32/file.h"
#include "win32/path_map.h"
#include "win32/tchar.h"

namespace updater {
namespace {

constexpr UINT kNameCodePage = 936;

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

std::u16string Upper(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return text;
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9, before any extension.
bool IsDeviceName(const std::u16string& folder) {
  const std::u16string stem = Upper(folder.substr(0, folder.find(u'.')));
  static constexpr std::array<std::u16string_view, 4> kPlain = {u"CON", u"PRN", u"AUX", u"NUL"};
  if (std::find(kPlain.begin(), kPlain.end(), stem) != kPlain.end()) return true;
  return stem.size() == 4 && (stem.starts_with(u"COM") || stem.starts_with(u"LPT")) && stem[3] >= u'1' &&
         stem[3] <= u'9';
}

bool Widen(const std::string& name, std::u16string* wide) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  const int length =
      MultiByteToWideChar(kNameCodePage, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()), nullptr, 0);
  if (length <= 0) return false;
  wide->assign(static_cast<std::size_t>(length), u'\0');
  return MultiByteToWideChar(kNameCodePage, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()),
                             wide->data(), length) == length;
}

// The native path that `path` (a Windows path) reaches on the disk: its deepest existing
// folder or file with every link on the way resolved, then the rest as written. False when
// a link on the way leads nowhere or the path cannot be resolved.
bool ResolvedNative(std::u16string path, std::string* native) {
  while (!path.empty() && IsSeparator(path.back())) path.pop_back();
  std::u16string rest;
  while (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    const std::size_t slash = path.find_last_of(u"\\/");
    if (slash == std::u16string::npos || slash == 0) return false;
    rest = u'\\' + path.substr(slash + 1) + rest;
    path.erase(slash);
  }
  HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  std::u16string final_path(MAX_PATH, u'\0');
  DWORD length =
      GetFinalPathNameByHandleW(handle, final_path.data(), static_cast<DWORD>(final_path.size()), FILE_NAME_NORMALIZED);
  if (length >= final_path.size()) {
    final_path.resize(length);
    length = GetFinalPathNameByHandleW(handle, final_path.data(), static_cast<DWORD>(final_path.size()),
                                       FILE_NAME_NORMALIZED);
  }
  CloseHandle(handle);
  if (length == 0 || length >= final_path.size()) return false;
  final_path.resize(length);
  *native = win32::ToNativePath(final_path + rest);
  return true;
}

bool IsBelow(const std::string& native, std::string native_base) {
  while (native_base.size() > 1 && native_base.back() == '/') native_base.pop_back();
  return native.size() > native_base.size() + 1 && native.compare(0, native_base.size(), native_base) == 0 &&
         native[native_base.size()] == '/';
}

}  // namespace

bool NormaliseUpgradeName(const std::string& name, std::u16string* normalised) {
  std::u16string wide;
  if (!Widen(name, &wide)) return false;
  if (std::any_of(wide.begin(), wide.end(), [](char16_t c) { return c < 0x20 || c == u':'; })) {
    return false;
  }
  std::u16string result;
  std::size_t begin = 0;
  while (begin <= wide.size()) {
    std::size_t end = begin;
    while (end < wide.size() && !IsSeparator(wide[end])) ++end;
    std::u16string folder = wide.substr(begin, end - begin);
    while (!folder.empty() && (folder.back() == u'.' || folder.back() == u' ')) folder.pop_back();
    if (folder.empty() || IsDeviceName(folder)) return false;
    if (!result.empty()) result += u'\\';
    result += folder;
    begin = end + 1;
  }
  *normalised = std::move(result);
  return true;
}

bool ResolveUpgradeName(const std::u16string& base, const std::string& name, std::u16string* path) {
  std::u16string normalised;
  if (base.empty() || !IsSeparator(base.back()) || !NormaliseUpgradeName(name, &normalised)) {
    return false;
  }
  const std::u16string joined = base + normalised;
  // The disk decides the spelling of existing folders; the result must still lie below.
  if (!IsBelow(win32::ToNativePath(joined), win32::ToNativePath(base))) return false;
  // And so do its links: none on the way may lead out of the base.
  std::string real_base, real;
  if (!ResolvedNative(base, &real_base) || !ResolvedNative(joined, &real) || !IsBelow(real, real_base)) {
    return false;
  }
  *path = joined;
  return true;
}

bool SameUpgradeName(const std::string& a, const std::string& b) {
  std::u16string left, right;
  return NormaliseUpgradeName(a, &left) && NormaliseUpgradeName(b, &right) &&
         _wcsicmp(left.c_str(), right.c_str()) == 0;
}

bool IsNeverReplaced(const std::string& name) {
  return SameUpgradeName(name, "Bin\\TorviUpdater.exe") || SameUpgradeName(name, "Bin\\Dravix.dll");
}

}  // namespace updater
