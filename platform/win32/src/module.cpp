#include "win32/module.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/base_paths.h"
#include "base/file_path.h"
#include "base/path_service.h"
#include "module_registry.h"
#include "win32/code_page.h"
#include "win32/system_modules.h"

namespace {

namespace fs = std::filesystem;

// Handles returned by LoadLibrary, with the references not yet freed, and those found by
// GetModuleHandle (0 references of ours).
// Each module's own symbols are kept once found (string lookups ask for the table on every
// call, and the loader's answer costs a walk of its maps); a handle that comes or goes
// forgets them, since the loader may give a freed module's handle to the next one.
class ModuleRegistry {
 public:
  std::mutex& mutex() { return mutex_; }
  bool IsKnown(void* handle) const { return references_.contains(handle); }
  void AddReference(void* handle) {
    if (++references_[handle] == 1) own_symbols_.erase(handle);
  }
  void Remember(void* handle) {
    if (references_.try_emplace(handle, 0).second) own_symbols_.erase(handle);
  }
  // False when the handle holds no reference of ours.
  bool DropReference(void* handle) {
    const auto it = references_.find(handle);
    if (it == references_.end() || it->second == 0) return false;
    if (--it->second == 0) {
      references_.erase(it);
      own_symbols_.erase(handle);
    }
    return true;
  }
  // Whether the symbol `name` of `handle` was looked up; `*symbol` is then its address
  // (null: not its own).
  bool FindOwnSymbol(void* handle, std::string_view name, const void** symbol) const {
    const auto module = own_symbols_.find(handle);
    if (module == own_symbols_.end()) return false;
    const auto found = module->second.find(name);
    if (found == module->second.end()) return false;
    *symbol = found->second;
    return true;
  }
  void KeepOwnSymbol(void* handle, std::string_view name, const void* symbol) {
    own_symbols_[handle].emplace(std::string(name), symbol);
  }

 private:
  std::mutex mutex_;
  std::unordered_map<void*, unsigned> references_;
  std::unordered_map<void*, std::map<std::string, const void*, std::less<>>> own_symbols_;
};

// Never destroyed: libraries may be freed from other objects' destructors at exit.
ModuleRegistry& Registry() {
  static ModuleRegistry* const registry = new ModuleRegistry;
  return *registry;
}

// The built-in system modules. Their handles are the addresses of their entries, which
// no dlopen handle can equal.
struct SystemModule {
  std::string_view name;  // lower case, without ".dll"
  std::unordered_map<std::string, FARPROC> exports;
};

struct SystemModules {
  std::mutex mutex;
  SystemModule modules[3] = {{"uxtheme", {}}, {"comctl32", {}}, {"riched20", {}}};
};

SystemModules& GetSystemModules() {
  static SystemModules* const modules = new SystemModules;
  return *modules;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  return lower;
}

SystemModule* FindSystemModuleNamed(std::string_view name) {
  std::string lower = Lower(name);
  if (lower.ends_with(".dll")) lower.resize(lower.size() - 4);
  for (SystemModule& module : GetSystemModules().modules) {
    if (module.name == lower) return &module;
  }
  return nullptr;
}

// The system module a bare name (no folder) names, or null.
SystemModule* FindSystemModule(LPCWSTR name) {
  const std::string path = win32::Utf16ToUtf8(name);
  if (path.find_first_of("\\/") != std::string::npos) return nullptr;
  return FindSystemModuleNamed(path);
}

SystemModule* AsSystemModule(HMODULE handle) {
  for (SystemModule& module : GetSystemModules().modules) {
    if (static_cast<void*>(&module) == static_cast<void*>(handle)) return &module;
  }
  return nullptr;
}

// A system module's file is the library that implements its first export.
std::optional<std::string> SystemModulePath(SystemModule& module) {
  std::lock_guard<std::mutex> lock(GetSystemModules().mutex);
  Dl_info info;
  for (const auto& [name, proc] : module.exports) {
    if (dladdr(reinterpret_cast<void*>(proc), &info) != 0 && info.dli_fname != nullptr) {
      return std::string(info.dli_fname);
    }
  }
  return std::nullopt;
}

void* ProgramHandle() {
  static void* const handle = dlopen(nullptr, RTLD_NOW);
  return handle;
}

// The program's path as the path service answers it: where a test moved the program
// (base/path_service.h), the program is taken to lie there.
std::string ExecutablePath() {
  base::FilePath path;
  return base::PathService::Get(base::FILE_EXE, &path) ? path.value() : std::string();
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

struct LibraryName {
  std::string folder;
  std::vector<std::string> file_names;
};

LibraryName ParseLibraryName(std::u16string_view name) {
  std::string path = win32::Utf16ToUtf8(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  LibraryName result;
  const std::size_t slash = path.rfind('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  if (slash == std::string::npos) {
    result.folder = win32::GetProgramFolder();
  } else if (path.front() == '/') {
    result.folder = path.substr(0, slash);
  } else {
    result.folder = win32::GetProgramFolder() + "/" + path.substr(0, slash);
  }
  if (EndsWithNoCase(file, ".dll")) file.resize(file.size() - 4);
  if (file.empty()) return result;
  if (file.ends_with(".so")) {
    result.file_names = {file};
  } else {
    result.file_names = {"lib" + file + ".so", file + ".so"};
  }
  return result;
}

std::optional<std::string> FindLibraryFile(std::u16string_view name) {
  const LibraryName parsed = ParseLibraryName(name);
  std::error_code error;
  for (const std::string& file_name : parsed.file_names) {
    const std::string path = parsed.folder + "/" + file_name;
    if (fs::is_regular_file(path, error)) return path;
  }
  for (const std::string& file_name : parsed.file_names) {
    for (fs::directory_iterator it(parsed.folder, error), end; !error && it != end; it.increment(error)) {
      if (EqualsNoCase(it->path().filename().string(), file_name) && it->is_regular_file(error)) {
        return it->path().string();
      }
    }
  }
  return std::nullopt;
}

void* HandleOf(HMODULE module) { return module == nullptr ? ProgramHandle() : static_cast<void*>(module); }

// Whether `handle` is the program or a module this layer knows. The lock is not held
// while the dynamic loader is asked about the module afterwards: the loader takes its own
// lock, and a library's constructor running under it may call into this layer. As on
// Windows, a handle must not be freed by one thread while another uses it.
bool IsKnown(void* handle) {
  if (handle == ProgramHandle()) return true;
  const std::lock_guard<std::mutex> lock(Registry().mutex());
  return Registry().IsKnown(handle);
}

bool DefinedIn(void* handle, const void* address) {
  link_map* module_map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &module_map) != 0) return false;
  Dl_info info;
  link_map* owner = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0) {
    return false;
  }
  return owner == module_map;
}

std::optional<std::string> LinuxPathOf(HMODULE module) {
  if (SystemModule* system = AsSystemModule(module)) {
    return SystemModulePath(*system).value_or(ExecutablePath());
  }
  void* const handle = HandleOf(module);
  if (!IsKnown(handle)) return std::nullopt;
  link_map* map = nullptr;
  if (handle == ProgramHandle() || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map->l_name == nullptr ||
      map->l_name[0] == '\0') {
    return ExecutablePath();
  }
  return std::string(map->l_name);
}

std::u16string WindowsStylePath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return win32::Utf8ToUtf16(path);
}

template <typename Char>
DWORD CopyFileName(const std::basic_string<Char>& name, Char* buffer, DWORD size) {
  if (buffer == nullptr || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (name.size() >= size) {
    std::copy_n(name.data(), size - 1, buffer);
    buffer[size - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::copy_n(name.data(), name.size(), buffer);
  buffer[name.size()] = 0;
  return static_cast<DWORD>(name.size());
}

std::u16string FromAnsi(LPCSTR text) {
  return text == nullptr ? std::u16string() : win32::MultiByteToWide(text, CP_ACP);
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR lpLibFileName) {
  if (lpLibFileName == nullptr || *lpLibFileName == 0) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  if (SystemModule* system = FindSystemModule(lpLibFileName)) return reinterpret_cast<HMODULE>(system);
  const std::optional<std::string> path = FindLibraryFile(lpLibFileName);
  if (!path) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // Outside the lock: the library's constructors may load libraries themselves.
  void* const handle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    SetLastError(ERROR_BAD_EXE_FORMAT);
    return nullptr;
  }
  const std::lock_guard<std::mutex> lock(Registry().mutex());
  Registry().AddReference(handle);
  return static_cast<HMODULE>(handle);
}

HMODULE LoadLibraryA(LPCSTR lpLibFileName) {
  if (lpLibFileName == nullptr) return LoadLibraryW(nullptr);
  return LoadLibraryW(FromAnsi(lpLibFileName).c_str());
}

HMODULE LoadLibraryExW(LPCWSTR lpLibFileName, HANDLE /*hFile*/, DWORD /*dwFlags*/) {
  return LoadLibraryW(lpLibFileName);
}

BOOL FreeLibrary(HMODULE hLibModule) {
  void* const handle = static_cast<void*>(hLibModule);
  if (handle == ProgramHandle() || AsSystemModule(hLibModule)) return TRUE;
  {
    const std::lock_guard<std::mutex> lock(Registry().mutex());
    if (handle == nullptr || !Registry().DropReference(handle)) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
  }
  // Outside the lock: the library's destructors may free libraries themselves.
  dlclose(handle);
  return TRUE;
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  // Win32 passes an ordinal as a name pointer below 0x10000.
  if (reinterpret_cast<std::uintptr_t>(lpProcName) < 0x10000) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  if (SystemModule* system = AsSystemModule(hModule)) {
    std::lock_guard<std::mutex> lock(GetSystemModules().mutex);
    const auto found = system->exports.find(lpProcName);
    if (found != system->exports.end()) return found->second;
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  DWORD error = ERROR_SUCCESS;
  const void* symbol = win32::internal::FindOwnSymbol(hModule, lpProcName, &error);
  if (symbol == nullptr) {
    SetLastError(error);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(const_cast<void*>(symbol));
}

HMODULE GetModuleHandleW(LPCWSTR lpModuleName) {
  if (lpModuleName == nullptr) return static_cast<HMODULE>(ProgramHandle());
  if (SystemModule* system = FindSystemModule(lpModuleName)) return reinterpret_cast<HMODULE>(system);
  const std::optional<std::string> path = FindLibraryFile(lpModuleName);
  void* const handle = path ? dlopen(path->c_str(), RTLD_NOW | RTLD_NOLOAD) : nullptr;
  if (handle == nullptr) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  {
    const std::lock_guard<std::mutex> lock(Registry().mutex());
    Registry().Remember(handle);
  }
  // RTLD_NOLOAD took a reference of its own; GetModuleHandle must not keep one.
  dlclose(handle);
  return static_cast<HMODULE>(handle);
}

HMODULE GetModuleHandleA(LPCSTR lpModuleName) {
  if (lpModuleName == nullptr) return GetModuleHandleW(nullptr);
  return GetModuleHandleW(FromAnsi(lpModuleName).c_str());
}

DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
  const std::optional<std::string> path = LinuxPathOf(hModule);
  if (!path) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  return CopyFileName(WindowsStylePath(*path), lpFilename, nSize);
}

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  const std::optional<std::string> path = LinuxPathOf(hModule);
  if (!path) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  return CopyFileName(win32::WideToMultiByte(WindowsStylePath(*path), CP_ACP), lpFilename, nSize);
}

namespace win32 {

std::string GetProgramFolder() {
  const std::string path = ExecutablePath();
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool RegisterSystemModuleExport(std::string_view module, std::string_view name, FARPROC proc) {
  SystemModule* system = FindSystemModuleNamed(module);
  if (system == nullptr || proc == nullptr) return false;
  std::lock_guard<std::mutex> lock(GetSystemModules().mutex);
  system->exports[std::string(name)] = proc;
  return true;
}

namespace internal {

const void* FindOwnSymbol(HMODULE module, const char* name, DWORD* error) {
  // A built-in system module has no tables of its own.
  if (AsSystemModule(module)) {
    *error = ERROR_PROC_NOT_FOUND;
    return nullptr;
  }
  void* const handle = HandleOf(module);
  const void* symbol = nullptr;
  {
    const std::lock_guard<std::mutex> lock(Registry().mutex());
    if (handle != ProgramHandle() && !Registry().IsKnown(handle)) {
      *error = ERROR_MOD_NOT_FOUND;
      return nullptr;
    }
    if (name != nullptr && Registry().FindOwnSymbol(handle, name, &symbol)) {
      if (symbol == nullptr) *error = ERROR_PROC_NOT_FOUND;
      return symbol;
    }
  }
  // The loader is asked outside the lock, as IsKnown explains.
  symbol = name == nullptr ? nullptr : dlsym(handle, name);
  if (symbol != nullptr && !DefinedIn(handle, symbol)) symbol = nullptr;
  if (name != nullptr) {
    const std::lock_guard<std::mutex> lock(Registry().mutex());
    if (handle == ProgramHandle() || Registry().IsKnown(handle)) Registry().KeepOwnSymbol(handle, name, symbol);
  }
  if (symbol == nullptr) *error = ERROR_PROC_NOT_FOUND;
  return symbol;
}

DWORD ReadOwnSymbolOfFile(const std::string& native_path, const char* name,
                          const std::function<void(const void*)>& read) {
  std::error_code error;
  if (!fs::is_regular_file(native_path, error)) return ERROR_FILE_NOT_FOUND;
  if (fs::equivalent(native_path, ExecutablePath(), error)) {
    const void* symbol = dlsym(ProgramHandle(), name);
    if (symbol == nullptr || !DefinedIn(ProgramHandle(), symbol)) return ERROR_PROC_NOT_FOUND;
    read(symbol);
    return ERROR_SUCCESS;
  }
  void* const handle = dlopen(native_path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) return ERROR_BAD_EXE_FORMAT;
  const void* symbol = dlsym(handle, name);
  const bool own = symbol != nullptr && DefinedIn(handle, symbol);
  if (own) read(symbol);
  dlclose(handle);
  return own ? ERROR_SUCCESS : ERROR_PROC_NOT_FOUND;
}

}  // namespace internal
}  // namespace win32
