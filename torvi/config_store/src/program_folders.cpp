#include "program_folders.h"

#include "res_mgr_paths.h"

namespace config_store_internal {

CString FolderBeside(const CString& programPath, const CString& name) {
  using config_store::CutAtLastBackslash;
  return CutAtLastBackslash(CutAtLastBackslash(programPath)) + u"\\" + name + u"\\";
}

CString FolderBesideProgram(const CString& name) {
  return FolderBeside(config_store::ProgramFilePath(), name);
}

}  // namespace config_store_internal
