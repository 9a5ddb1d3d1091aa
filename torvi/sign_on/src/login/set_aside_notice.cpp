/*
 * Tells the user in a single warning box which configuration files were set aside.
 * TellSetAsideFiles takes the list, LineFor turns each entry into a line built from a string
 * resource, and the lines are joined before the box opens.
 */
#include "sign_on/set_aside_notice.h"

#include <vector>

#include "config_store/set_aside_files.h"
#include "module/sign_on_module_state.h"
#include "sign_on_resource_ids.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/path_map.h"

namespace sign_on {
namespace {

using namespace sign_on_ids;

CString ShownPath(const CString& path) { return CString(win32::ToShownPath(path.GetString()).c_str()); }

CString LineFor(const config_store::SetAsideFile& file) {
  CString line;
  // An empty kept_as picks the text with one path; the other text takes two, the original path
  // first.
  if (file.kept_as.IsEmpty()) {
    line.Format(LoadSignOnString(kSetAsideUnrenamedText).GetString(), ShownPath(file.path).GetString());
  } else {
    line.Format(LoadSignOnString(kSetAsideText).GetString(), ShownPath(file.path).GetString(),
                ShownPath(file.kept_as).GetString());
  }
  return line;
}

}  // namespace

void TellSetAsideFiles(CWnd* owner) {
  const std::vector<config_store::SetAsideFile> files = config_store::TakeSetAsideFiles();
  if (files.empty()) return;
  CString text;
  for (const config_store::SetAsideFile& file : files) {
    // The break goes before every line but the first, so two files give one break and none trails.
    if (!text.IsEmpty()) text += u"\r\n";
    text += LineFor(file);
  }
  TrvMessageBox(owner, LoadSignOnString(kWarningTitle).GetString(), text.GetString(), IDI_WARNING, CSize(0, 0),
                kTrvMessageBoxOk, TRUE);
}

}  // namespace sign_on
