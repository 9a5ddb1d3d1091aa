#include "cfg_manager_file.h"

#include "base/logging.h"
#include "config_store/set_aside_files.h"
#include "win32/code_page.h"
#include "win32/file.h"

namespace config_store {
namespace {

constexpr int kMaxSetAsideNames = 100;

bool FileExists(const CString& path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

void SetAside(const CString& path) {
  for (int n = 1; n <= kMaxSetAsideNames; ++n) {
    CString target = path + u".bad";
    if (n > 1) target.AppendFormat(u"%d", n);
    if (MoveFileW(path, target)) {
      LOG(WARNING) << "Unreadable configuration file kept aside as " << win32::Utf16ToUtf8(target.str())
                   << "; its defaults are used";
      NoteSetAsideFile(path, target);
      return;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  LOG(ERROR) << "Unreadable configuration file " << win32::Utf16ToUtf8(path.str()) << " could not be renamed aside";
  NoteSetAsideFile(path, CString());
}

}  // namespace

CfgFileState LoadCfgFile(CMarkupW& xml, const CString& path, std::u16string_view root) {
  xml = CMarkupW();
  if (!FileExists(path)) return CfgFileState::kMissing;
  if (xml.Load(path)) {
    xml.ResetPos();
    if (xml.FindElem(root)) {
      xml.ResetPos();
      return CfgFileState::kLoaded;
    }
  }
  xml = CMarkupW();
  SetAside(path);
  return CfgFileState::kSetAside;
}

}  // namespace config_store
