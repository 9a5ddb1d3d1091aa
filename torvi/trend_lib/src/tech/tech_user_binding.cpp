/*
 * Loads the plug-in library on demand and looks up its entry points. One Binding object, made at
 * first use, keeps the module, the entry table and the folder behind a mutex. Changing the folder
 * unloads the module, so the next Bind loads from the new place.
 */
#include "tech/tech_user_binding.h"

#include <mutex>

#include "win32/module.h"

namespace trv {

namespace {

class Binding {
 public:
  ~Binding() { Unload(); }

  TechUserEntryPoints Bind() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (module_ == nullptr) Load();
    // A copy made under the lock. Its pointers are good until SetFolder or process exit unloads
    // the module, so callers should fetch it anew rather than keep it.
    return entries_;
  }

  void SetFolder(const CTrvString& folder) {
    const std::lock_guard<std::mutex> lock(mutex_);
    Unload();
    folder_ = folder;
  }

 private:
  void Load() {
    CTrvString folder = folder_.IsEmpty() ? ProgramFolder() : folder_;
    if (folder.IsEmpty()) return;
    if (folder[folder.GetLength() - 1] != u'\\' && folder[folder.GetLength() - 1] != u'/') folder += u'\\';
    module_ = LoadLibraryW(folder + u"TrendTech.dll");
    if (module_ == nullptr) return;
    // In the decorated names, the number after @ is the size of the arguments in bytes under
    // 32-bit stdcall.
    entries_.getCount = Find<PFN_GetTechUserCount>("_GetTechUserCount@0", "GetTechUserCount");
    entries_.getInfo = Find<PFN_GetTechUserInfo>("_GetTechUserInfo@8", "GetTechUserInfo");
    entries_.calculate = Find<PFN_TechUserCalculate>("_Calculate@8", "Calculate");
    entries_.getSignal = Find<PFN_TechUserGetSignal>("_GetSignal@8", "GetSignal");
  }

  void Unload() {
    if (module_ != nullptr) FreeLibrary(module_);
    module_ = nullptr;
    // Cleared along with the module, as the pointers lead into its code.
    entries_ = {};
  }

  // The decorated name first, as the plug-in's original builds export it.
  template <typename Entry>
  Entry Find(const char* decorated, const char* plain) const {
    FARPROC entry = GetProcAddress(module_, decorated);
    if (entry == nullptr) entry = GetProcAddress(module_, plain);
    return reinterpret_cast<Entry>(entry);
  }

  // The running program's folder with its trailing backslash; empty when it cannot be told.
  static CTrvString ProgramFolder() {
    WCHAR path[4096];
    const DWORD length = GetModuleFileNameW(nullptr, path, 4096);
    // A length equal to the buffer size means that the path was cut off.
    if (length == 0 || length >= 4096) return CTrvString();
    const CTrvString program(path, static_cast<int>(length));
    return program.Left(program.ReverseFind(u'\\') + 1);
  }

  std::mutex mutex_;
  HMODULE module_ = nullptr;
  TechUserEntryPoints entries_;
  CTrvString folder_;
};

Binding& TheBinding() {
  static Binding binding;
  return binding;
}

}  // namespace

TechUserEntryPoints BindTechUser() { return TheBinding().Bind(); }

void SetTechUserFolderForTesting(const CTrvString& folder) { TheBinding().SetFolder(folder); }

}  // namespace trv
