// Where a downloaded report file may be written: only directly inside the download folder,
// under the last component of the name the server gave, and never over the program's own
// files. Stateless; any thread.

#ifndef TORVIAPI_SRC_REPORT_DOWNLOAD_PATH_H_
#define TORVIAPI_SRC_REPORT_DOWNLOAD_PATH_H_

#include <string>
#include <string_view>

// The native path for `server_name` (GBK, without its terminator) in `folder` (a Windows
// path ending in "\"), or false when the file must not be written: no folder; a name that
// is not valid GBK; a last component that is not a plain file name (empty, "." or "..",
// holding ":" or a control character, or ending in "." or " ", which Windows would drop);
// or a target in the program's "Config" folder, or an existing file in the program's
// folder (its executables and libraries).
bool MakeReportDownloadPath(const std::u16string& folder, std::string_view server_name, std::string& native_path);

#endif  // TORVIAPI_SRC_REPORT_DOWNLOAD_PATH_H_
