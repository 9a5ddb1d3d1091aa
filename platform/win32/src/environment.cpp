/*
 * Serves the Windows environment calls from the process's own environment, converting names and
 * values between UTF-16 and UTF-8 on the way. Plain reads and "%name%" expansion share one lookup,
 * so both see the same fallback for the temporary folder. Variable access is serialised by one
 * lock; the system folder and its test override have another.
 */
#include "win32/environment.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "utf16.h"
#include "win32/path_map.h"

using namespace win32::internal;

namespace {

// setenv and getenv are not safe against each other; every access here takes this lock.
std::mutex& EnvironmentLock() {
  // Allocated once and never freed, so code that runs during static destruction can still take the
  // lock.
  static auto* lock = new std::mutex;
  return *lock;
}

std::optional<std::u16string> Lookup(std::u16string_view name) {
  const std::string key = Utf16ToUtf8(name);
  {
    // The pointer from getenv may go stale at the next setenv or unsetenv, so the conversion to an
    // owned string happens before the lock is released.
    std::lock_guard guard(EnvironmentLock());
    if (const char* value = std::getenv(key.c_str())) return Utf8ToUtf16(value);
  }
  // Reached only when the variable is unset: a TEMP that is set wins, even if empty. The match is
  // exact, so "temp" gets no fallback.
  if (key == "TEMP" || key == "TMP") return win32::ToWindowsPath(win32::TempFolder());
  return std::nullopt;
}

bool ValidName(std::u16string_view name) { return !name.empty() && name.find(u'=') == std::u16string_view::npos; }

}  // namespace

DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size) {
  const auto value = ValidName(View(name)) ? Lookup(View(name)) : std::nullopt;
  if (!value) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  // Clears an error left by an earlier call, which a caller could otherwise mistake for a failure
  // of this one.
  SetLastError(ERROR_SUCCESS);
  return CopyToBuffer(*value, buffer, size);
}

namespace {

std::mutex& SystemFolderLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

std::u16string& SystemFolderForTesting() {
  static auto* folder = new std::u16string;
  return *folder;
}

}  // namespace

UINT GetSystemDirectoryW(LPWSTR buffer, UINT size) {
  // Mapped once, on the first call; the lock below guards only the override.
  static const std::u16string system_folder = win32::ToWindowsPath("/usr/bin");
  std::lock_guard guard(SystemFolderLock());
  const std::u16string& folder = SystemFolderForTesting().empty() ? system_folder : SystemFolderForTesting();
  return CopyToBuffer(folder, buffer, size);
}

void win32::SetSystemFolderForTesting(const char16_t* folder) {
  std::lock_guard guard(SystemFolderLock());
  // Null and the empty string both bring back the default folder, because the getter tests for an
  // empty override.
  SystemFolderForTesting() = folder != nullptr ? folder : u"";
}

BOOL SetEnvironmentVariableW(LPCWSTR name, LPCWSTR value) {
  if (!ValidName(View(name))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::string key = Utf16ToUtf8(View(name));
  std::lock_guard guard(EnvironmentLock());
  if (!value) {
    unsetenv(key.c_str());
    return TRUE;
  }
  return setenv(key.c_str(), Utf16ToUtf8(value).c_str(), 1) == 0 ? TRUE : FALSE;
}

DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size) {
  const std::u16string_view text = View(source);
  std::u16string out;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t open = text.find(u'%', pos);
    const size_t close = open == std::u16string_view::npos ? open : text.find(u'%', open + 1);
    if (close == std::u16string_view::npos) {
      out += text.substr(pos);
      break;
    }
    out += text.substr(pos, open - pos);
    const auto name = text.substr(open + 1, close - open - 1);
    const auto value = ValidName(name) ? Lookup(name) : std::nullopt;
    if (value) {
      out += *value;
      pos = close + 1;
    } else {
      // The closing "%" may open the next name, as Windows reads "%a%b%".
      out += text.substr(open, close - open);
      // With a unset and b set to X, "%a%b%" emits "%a", resumes at the second "%", reads "%b%"
      // and gives "%aX". An empty name is invalid, so "%%" stays as it is.
      pos = close;
    }
  }
  const auto needed = static_cast<DWORD>(out.size() + 1);
  // The count includes the terminating null. A destination that is too small is left untouched and
  // the caller learns the size from the result.
  if (destination && size >= needed) CopyToBuffer(out, destination, size);
  return needed;
}
