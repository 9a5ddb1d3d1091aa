// The one way the terminal's exports (the lists saved as CSV files, a panel's settings) write
// the file the person chose: created, or emptied when it is there, and written whole. A file
// that cannot be created or written (a read-only file, a folder without write permission or
// one that is missing) is told in the terminal's message box over `owner`, with the file's
// path and the reason, and the call answers false; nothing else is done about it, and no
// exception leaves the call. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_EXPORT_FILE_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_EXPORT_FILE_H_

#include <string_view>

#include "mfc/c_string.h"

class CWnd;

bool WriteExportFile(CWnd* owner, const CString& path, std::string_view bytes);

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_EXPORT_FILE_H_
