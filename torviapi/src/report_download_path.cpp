#include "report_download_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "torviapi/api_helpers.h"
#include "torviapi/file_transfer.h"
#include "win32/module.h"
#include "win32/path_map.h"

namespace {

namespace fs = std::filesystem;

// The path with symbolic links and "." / ".." resolved as far as it exists.
fs::path Resolved(const fs::path& path) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : resolved;
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

// The program's own files: what its folder already holds, and the whole "Config" folder
// beside it, whose settings the terminal reads at start.
bool IsProgramOwnFile(const fs::path& target) {
  const fs::path program_folder = Resolved(win32::GetProgramFolder());
  if (program_folder.empty()) return false;
  if (IsWithin(target, Resolved(program_folder.parent_path() / "Config"))) return true;
  std::error_code error;
  return IsWithin(target, program_folder) && fs::exists(fs::symlink_status(target, error));
}

}  // namespace

bool MakeReportDownloadPath(const std::u16string& folder, std::string_view server_name, std::string& native_path) {
  if (folder.empty()) return false;
  const std::string narrow(server_name);
  const std::u16string wide = MultiByteToWString(narrow);
  // A name cut short by a bad byte would name some other file.
  if (WStringToMultiByte(wide) != narrow) return false;
  const size_t separator = wide.find_last_of(u"\\/");
  const std::u16string name = separator == std::u16string::npos ? wide : wide.substr(separator + 1);
  if (!IsPlainFileName(name)) return false;
  const std::string native = win32::ToNativePath(folder + name);
  // Checked on the resolved path, so that a link in the download folder cannot lead there.
  if (IsProgramOwnFile(Resolved(native))) return false;
  native_path = native;
  return true;
}
