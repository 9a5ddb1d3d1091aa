// The win32 test binary. Started with "--w32sys-child MODE ARGS...", it is the other
// process of a cross-process test instead and exits with the mode's result code
// (0: as expected; see each mode).
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "test_main/test_temp_folder.h"
#include "win32/file_mapping.h"
#include "win32/path_map.h"
#include "win32/registry.h"
#include "win32/sync.h"
#include "win32/thread.h"

namespace {

std::u16string WideText(const char* text) {
  std::u16string out;
  for (; *text; ++text) out += static_cast<char16_t>(static_cast<unsigned char>(*text));
  return out;
}

// Opens the named event and signals it.
int SetNamedEvent(const char* name) {
  HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, WideText(name).c_str());
  if (!event) return 10;
  return SetEvent(event) ? 0 : 11;
}

// Expects the named mutex to exist and to be owned by someone else.
int ProbeOwnedMutex(const char* name) {
  HANDLE mutex = CreateMutexW(nullptr, TRUE, WideText(name).c_str());
  if (!mutex) return 10;
  if (GetLastError() != ERROR_ALREADY_EXISTS) return 11;
  return WaitForSingleObject(mutex, 0) == WAIT_TIMEOUT ? 0 : 12;
}

// Takes the named mutex and ends without releasing it.
int TakeMutexAndDie(const char* name) {
  HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, WideText(name).c_str());
  if (!mutex) return 10;
  if (WaitForSingleObject(mutex, INFINITE) != WAIT_OBJECT_0) return 11;
  _exit(0);
}

// Writes `value` into the first four bytes of the named mapping.
int WriteMapping(const char* name, const char* value) {
  HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, WideText(name).c_str());
  if (!mapping) return 10;
  auto* view = static_cast<DWORD*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 4));
  if (!view) return 11;
  *view = static_cast<DWORD>(std::strtoul(value, nullptr, 10));
  UnmapViewOfFile(view);
  CloseHandle(mapping);
  return 0;
}

// In the registry file `file`: sets HKCU\Software\W32sysTest "Child" = 7 (REG_DWORD)
// and exits with the DWORD value "Parent" it found there (99 when absent).
int TouchRegistry(const char* file) {
  win32::SetRegistryFileForTesting(file);
  HKEY key;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\W32sysTest", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return 98;
  }
  DWORD parent = 99, size = sizeof parent;
  RegQueryValueExW(key, u"Parent", nullptr, nullptr, reinterpret_cast<BYTE*>(&parent), &size);
  const DWORD child = 7;
  RegSetValueExW(key, u"Child", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&child), sizeof child);
  RegCloseKey(key);
  return static_cast<int>(parent);
}

// In the registry file `file`: sets `count` DWORD values "v0", "v1", ... under
// HKCU\Software\Fill\`name`, each written to the file on its own (the key is closed after
// each), so that processes doing the same at once contend for the file at every value.
int FillRegistry(const char* file, const char* name, int count) {
  win32::SetRegistryFileForTesting(file);
  const std::u16string path = u"Software\\Fill\\" + WideText(name);
  for (int i = 0; i < count; ++i) {
    HKEY key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
      return 10;
    }
    const DWORD value = static_cast<DWORD>(i);
    const std::u16string value_name = u"v" + WideText(std::to_string(i).c_str());
    const bool set = RegSetValueExW(key, value_name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                    sizeof value) == ERROR_SUCCESS;
    if (RegCloseKey(key) != ERROR_SUCCESS || !set) return 11;
  }
  return 0;
}

// Runs as user `uid` with the private folders in `base` and none of the temporary folder's
// variables set, as a process of that user started without them: expects the temporary
// folder to be the user's private folder in `base` and to hold "SymbolsDetails.db" with
// `text` (writing it when it is not there). 20: the file holds another text; 21: the
// temporary folder is another folder.
int UsePrivateTemp(const char* base, const char* uid, const char* text) {
  for (const char* name : {"TMP", "TEMP", "XDG_RUNTIME_DIR", "TMPDIR"}) unsetenv(name);
  win32::SetPrivateFolderUserForTesting(base, static_cast<unsigned>(std::strtoul(uid, nullptr, 10)));
  const std::string folder = win32::TempFolder();
  if (folder != std::string(base) + "/torvi-" + uid) return 21;
  const std::string file = folder + "/SymbolsDetails.db";
  std::string found;
  if (FILE* in = std::fopen(file.c_str(), "rb")) {
    char buffer[64];
    found.assign(buffer, std::fread(buffer, 1, sizeof buffer, in));
    std::fclose(in);
    return found == text ? 0 : 20;
  }
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return 22;
  std::fputs(text, out);
  std::fclose(out);
  return 0;
}

int RunChildMode(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[2] : "";
  const char* first = argc > 3 ? argv[3] : "";
  const char* second = argc > 4 ? argv[4] : "";
  if (mode == "set-event") return SetNamedEvent(first);
  if (mode == "probe-mutex") return ProbeOwnedMutex(first);
  if (mode == "abandon-mutex") return TakeMutexAndDie(first);
  if (mode == "write-mapping") return WriteMapping(first, second);
  if (mode == "touch-registry") return TouchRegistry(first);
  if (mode == "fill-registry") return FillRegistry(first, second, argc > 5 ? std::atoi(argv[5]) : 0);
  if (mode == "private-temp") return UsePrivateTemp(first, second, argc > 5 ? argv[5] : "");
  if (mode == "exit") return std::atoi(first);
  if (mode == "sleep") {
    Sleep(static_cast<DWORD>(std::atoi(first)));
    return 0;
  }
  return 127;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--w32sys-child") == 0) return RunChildMode(argc, argv);
  return test_main::RunTests(argc, argv);
}
