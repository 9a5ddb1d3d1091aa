/*
 * Answers version queries with one fixed identity, 6.1 build 7601 Service Pack 1, and records each
 * thread's execution-state requests. Both version calls read the same constants, so their answers
 * agree. The testing accessors read the calling thread's own values.
 */
#include "win32/system_version.h"

#include <algorithm>
#include <string_view>

#include "win32/power.h"

namespace {

constexpr DWORD kMajor = 6;
constexpr DWORD kMinor = 1;
constexpr DWORD kBuild = 7601;
constexpr std::u16string_view kServicePack = u"Service Pack 1";

// Per thread, as on Windows: the machine stays awake while any thread asks it to.
thread_local EXECUTION_STATE t_execution_state = ES_CONTINUOUS;
thread_local EXECUTION_STATE t_last_request = 0;

}  // namespace

BOOL GetVersionExW(LPOSVERSIONINFOW info) {
  // The caller must fill in the size field first: it tells which of the two layouts `info` points
  // to.
  if (info == nullptr ||
      (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOW) && info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXW))) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  info->dwMajorVersion = kMajor;
  info->dwMinorVersion = kMinor;
  info->dwBuildNumber = kBuild;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  // The zeros left behind the copied text terminate it.
  std::fill(std::begin(info->szCSDVersion), std::end(info->szCSDVersion), u'\0');
  std::copy(kServicePack.begin(), kServicePack.end(), info->szCSDVersion);
  if (info->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXW)) {
    auto* extended = reinterpret_cast<OSVERSIONINFOEXW*>(info);
    extended->wServicePackMajor = 1;
    extended->wServicePackMinor = 0;
    extended->wSuiteMask = 0x0100;  // VER_SUITE_SINGLEUSERTS, as a workstation reports
    extended->wProductType = VER_NT_WORKSTATION;
    extended->wReserved = 0;
  }
  return TRUE;
}

// Major in the low byte, minor in the next, build in the high word: 0x1DB10106.
DWORD GetVersion() { return kMajor | (kMinor << 8) | (kBuild << 16); }

EXECUTION_STATE SetThreadExecutionState(EXECUTION_STATE flags) {
  constexpr EXECUTION_STATE kKnown = ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED | ES_AWAYMODE_REQUIRED | ES_CONTINUOUS;
  if ((flags & ~kKnown) != 0) return 0;
  t_last_request = flags;
  const EXECUTION_STATE previous = t_execution_state;
  // Without ES_CONTINUOUS the request is momentary: t_last_request shows it, but the standing
  // state stays.
  if (flags & ES_CONTINUOUS) t_execution_state = flags;
  return previous;
}

namespace win32 {

EXECUTION_STATE ExecutionStateForTesting() { return t_execution_state; }

EXECUTION_STATE LastExecutionStateRequestForTesting() { return t_last_request; }

}  // namespace win32
