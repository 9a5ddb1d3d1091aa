// The one place where the Windows paths of the system's code meet the Linux file system.
//
// The system builds paths the Windows way: "\" separators, "..\" steps, no drive or a
// drive letter that means nothing here, and names whose case does not matter. Every file
// call of this layer, and every library that opens files by a path from the system's code
// (SQLite, the XML and zip kits), turns such a path into a native one here:
//   - "\" becomes "/", repeated separators collapse, a leading "\\?\" or "X:" is dropped;
//   - "." and ".." steps are resolved by text, as Windows does, before the disk is asked;
//   - trailing dots and blanks of a name are dropped, as Windows drops them;
//   - each name that does not exist with its exact spelling is matched case-insensitively
//     against its folder; a name that matches nothing keeps its spelling (for creation).
// Relative paths stay relative to the current directory. Thread-safe.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

// Native UTF-8 path for a Windows path in UTF-16.
std::string ToNativePath(std::u16string_view windows_path);
// The same for a Windows path already in UTF-8 (narrow callers).
std::string ToNativePathUtf8(std::string_view windows_path);

// Windows form ("\" separators, UTF-16) of a native path, as the system's code expects
// paths it is given back (GetCurrentDirectory, GetTempPath, the program's own path).
std::u16string ToWindowsPath(std::string_view native_path);

// Native folders, without a trailing "/". The program folder is GetProgramFolder
// (win32/module.h).
// $XDG_CONFIG_HOME, or ~/.config.
std::string UserConfigFolder();
// $XDG_RUNTIME_DIR when set, else the temporary folder.
std::string UserRuntimeFolder();
// The per-user temporary folder: $TMP, $TEMP, $XDG_RUNTIME_DIR, $TMPDIR, then /tmp.
std::string TempFolder();

}  // namespace win32
