// What the file dialog decides without a window: its filters, which names a filter
// shows, and what a typed or scripted name becomes (a full path, the default extension,
// the checks of the OFN_ flags). Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_DIALOGS_FILE_DIALOG_RULES_H_
#define PLATFORM_WIN32_UI_SRC_DIALOGS_FILE_DIALOG_RULES_H_

#include <string>
#include <vector>

#include "win32/types.h"

namespace win32::internal {

struct FileFilter {
  std::u16string name;
  // "*.csv", "*.*"; blanks trimmed.
  std::vector<std::u16string> patterns;
};

// "Text (*.txt)\0*.txt;*.log\0\0" as a list; null gives one "All files" filter. A name
// whose patterns are missing ends the list and takes the patterns its name shows in
// brackets ("Layout files (*.ws)" lists *.ws), or all files when it shows none.
std::vector<FileFilter> ParseFilters(LPCWSTR filters);
// Whether one of the filter's patterns matches the name (PathMatchSpec's rules).
bool MatchesFilter(const std::u16string& name, const FileFilter& filter);

struct FileChoice {
  enum class Outcome {
    kAccepted,
    // The name is a folder: the dialog moves there.
    kFolder,
    // Refused, with the text the dialog shows.
    kRefused,
    // Exists: OFN_OVERWRITEPROMPT asks first.
    kAskOverwrite,
    // Does not exist: OFN_CREATEPROMPT asks first.
    kAskCreate,
  };
  Outcome outcome = Outcome::kRefused;
  // The full Windows path (or the folder for kFolder).
  std::u16string path;
  std::u16string message;
};

// `typed` relative to `folder` (or a full path); `default_ext` without its dot.
FileChoice ResolveChoice(const std::u16string& folder, const std::u16string& typed, const std::u16string& default_ext,
                         DWORD flags, bool save);

// Where the dialog opens, given the folder the caller's record asks for (a full Windows path):
// that folder, except that the program's own folder, which holds no file of the user's, is
// the user's documents folder (win32::UserDocumentsFolder) on Linux.
std::u16string StartFolder(const std::u16string& folder);

// The folder of a Windows path and the full form of one.
std::u16string FolderOf(const std::u16string& path);
std::u16string FullPath(const std::u16string& path);
bool IsFolder(const std::u16string& path);
bool Exists(const std::u16string& path);

struct FolderEntry {
  std::u16string name;
  bool folder = false;
};
// The sub-folders and the files that match `filter`, folders first, each sorted.
std::vector<FolderEntry> ListFolder(const std::u16string& folder, const FileFilter& filter);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_DIALOGS_FILE_DIALOG_RULES_H_
