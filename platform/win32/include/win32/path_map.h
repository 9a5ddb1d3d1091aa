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

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_PATH_MAP_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_PATH_MAP_H_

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

// A Windows path as a person on this system reads and types it, for the boxes and dialogs
// that show one: its native form ("/" separators, no drive, the names as the disk spells
// them), in UTF-16.
std::u16string ToShownPath(std::u16string_view windows_path);

// Native folders, without a trailing "/". The program folder is GetProgramFolder
// (win32/module.h).
// $XDG_CONFIG_HOME, or ~/.config.
std::string UserConfigFolder();
// $XDG_DATA_HOME, or ~/.local/share.
std::string UserDataFolder();
// The program's folder of the user's own files (what Windows keeps in the user's documents):
// "torvi" in UserDataFolder, made with mode 0700 when missing. Empty when it cannot be made.
std::string UserDocumentsFolder();
// $XDG_RUNTIME_DIR when set, else the temporary folder.
std::string UserRuntimeFolder();
// The per-user temporary folder: $TMP, $TEMP, $XDG_RUNTIME_DIR, $TMPDIR, then the user's
// private folder.
std::string TempFolder();

// The user's private folder in the machine's shared temporary folder, "/tmp/torvi-<uid>".
// A missing one is made with mode 0700. One that is there is used only when it is a folder
// (not a link) that the user owns and nobody else may enter: anything else under that name
// (another user's folder, a folder open to others, a file, a link) may have been planted
// by another user, so it is refused with an error in the log, left as it is, and the
// process uses a fresh private folder of its own instead ("/tmp/torvi-<uid>-XXXXXX",
// made once a process), whose files no later run finds. Empty only when not even that can
// be made. Thread-safe.
std::string PrivateUserFolder();

// Sets $XDG_RUNTIME_DIR to the user's private folder when it is not set, since the window
// system's library wants a runtime folder that only the user can enter; call it before that
// library starts. Answers the runtime folder ($XDG_RUNTIME_DIR as it then is).
std::string EnsureUserRuntimeFolder();

// Tests: the folder the private folder is made in (instead of /tmp) and the user ID it is
// named for and must be owned by (instead of the process's). An empty `base` restores
// the real ones.
void SetPrivateFolderUserForTesting(const std::string& base, unsigned uid);

}  // namespace win32

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_PATH_MAP_H_
