#include "program_folders.h"

#include "config_store/config_folder_for_testing.h"
#include "config_store/installation_folder.h"
#include "res_mgr_paths.h"

namespace config_store_internal {
namespace {

CString& ConfigFolderForTesting() {
  static CString folder;
  return folder;
}

}  // namespace

CString FolderBeside(const CString& programPath, const CString& name) {
  using config_store::CutAtLastBackslash;
  return CutAtLastBackslash(CutAtLastBackslash(programPath)) + u"\\" + name + u"\\";
}

CString FolderBesideProgram(const CString& name) { return FolderBeside(config_store::ProgramFilePath(), name); }

CString ConfigFolder() {
  CString folder = ConfigFolderForTesting();
  if (folder.IsEmpty()) return FolderBesideProgram(u"Config");
  const WCHAR last = folder[folder.GetLength() - 1];
  if (last != u'\\' && last != u'/') folder += u'\\';
  return folder;
}

}  // namespace config_store_internal

CString config_store::InstallationFolder() {
  CString config = config_store_internal::ConfigFolderForTesting();
  if (config.IsEmpty()) return ProgramFolder() + u"..\\";
  config.Replace(u'/', u'\\');
  config.TrimRight(u'\\');
  return CutAtLastBackslash(config) + u"\\";
}

void config_store::SetConfigFolderForTesting(const CString& folder) {
  config_store_internal::ConfigFolderForTesting() = folder;
}
