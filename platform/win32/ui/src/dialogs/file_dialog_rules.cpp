/*
 * Turns the text a file dialog deals in into decisions: filter strings into pattern lists, a typed
 * name into a FileChoice, a folder into sorted entries. ParseFilters produces the FileFilter that
 * ListFolder applies through MatchesFilter. ResolveChoice joins the name to the folder, completes
 * it and then tests it against the disk and the OFN_ flags, and its caller shows the message or
 * asks the question. No state is kept between calls, so an answer about the disk holds only for
 * the moment it was asked.
 */
#include "file_dialog_rules.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "../text_convert.h"
#include "win32/common_dialogs.h"
#include "win32/file.h"
#include "win32/module.h"
#include "win32/path_map.h"
#include "win32/shell_files.h"

namespace win32::internal {
namespace {

// Strips spaces and tabs at both ends; text of nothing else becomes empty.
std::u16string Trim(std::u16string_view text) {
  const size_t first = text.find_first_not_of(u" \t");
  if (first == std::u16string_view::npos) return {};
  const size_t last = text.find_last_not_of(u" \t");
  return std::u16string(text.substr(first, last - first + 1));
}

// The index just after the last slash of either kind. Zero can only mean that there is no slash,
// and FolderOf relies on that.
size_t NameStart(const std::u16string& path) {
  const size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string::npos ? 0 : slash + 1;
}

// Expects the last part of a path, without its folder. "C:notes.txt" has no slash, so its colon is
// still there and the name is turned down.
bool ValidName(std::u16string_view name) {
  if (Trim(name).empty()) return false;
  return name.find_first_of(u"<>:\"|?*") == std::u16string_view::npos;
}

// "*.txt; *.log" as its patterns, blanks trimmed.
std::vector<std::u16string> SplitPatterns(std::u16string_view patterns) {
  std::vector<std::u16string> list;
  size_t from = 0;
  // from may equal the size after a trailing semicolon, as in "*.a;"; substr then gives an empty
  // piece, which is skipped.
  while (from <= patterns.size()) {
    const size_t semicolon = patterns.find(u';', from);
    const std::u16string one = Trim(
        patterns.substr(from, semicolon == std::u16string_view::npos ? std::u16string_view::npos : semicolon - from));
    if (!one.empty()) list.push_back(one);
    if (semicolon == std::u16string_view::npos) break;
    from = semicolon + 1;
  }
  return list;
}

// The patterns a filter's name shows in its last brackets, "Layout files (*.ws)"; all files
// when it shows none.
std::vector<std::u16string> PatternsInName(const std::u16string& name) {
  const size_t open = name.rfind(u'(');
  const size_t close = open == std::u16string::npos ? std::u16string::npos : name.find(u')', open);
  std::vector<std::u16string> list;
  if (close != std::u16string::npos) {
    for (std::u16string& pattern : SplitPatterns(std::u16string_view(name).substr(open + 1, close - open - 1))) {
      // Only what reads as a file pattern: "(for the desk)" names no files.
      if (pattern.find_first_of(u"*?.") != std::u16string::npos) list.push_back(std::move(pattern));
    }
  }
  if (list.empty()) list.push_back(u"*.*");
  return list;
}

}  // namespace

std::vector<FileFilter> ParseFilters(LPCWSTR filters) {
  std::vector<FileFilter> list;
  if (filters) {
    const WCHAR* at = filters;
    // Each round takes two terminated strings. With "Text\0*.txt\0\0" the pointer moves 5, then 6
    // characters, and stops at the closing null.
    while (*at) {
      FileFilter filter;
      filter.name = at;
      at += filter.name.size() + 1;
      const std::u16string patterns = at;
      // A name whose patterns are missing ends the list: its terminator is the list's.
      const bool last = patterns.empty();
      // Without patterns, the pointer is already at the list's own terminator; a step further
      // would read past the caller's string.
      if (!last) at += patterns.size() + 1;
      filter.patterns = SplitPatterns(patterns);
      // Also reached when the pattern string holds only blanks and semicolons.
      if (filter.patterns.empty()) filter.patterns = PatternsInName(filter.name);
      list.push_back(std::move(filter));
      if (last) break;
    }
  }
  // Guarantees at least one filter, which the dialog counts on when it indexes the list.
  if (list.empty()) list.push_back({u"All files", {u"*.*"}});
  return list;
}

bool MatchesFilter(const std::u16string& name, const FileFilter& filter) {
  return std::any_of(filter.patterns.begin(), filter.patterns.end(),
                     [&name](const std::u16string& p) { return PathMatchSpecW(name.c_str(), p.c_str()) != FALSE; });
}

std::u16string FullPath(const std::u16string& path) {
  // GetFullPathNameW returns 0 on failure and the size it needs when the buffer is too small. In
  // both cases the path comes back unchanged and may still be relative.
  WCHAR buffer[MAX_PATH * 4] = {};
  const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH * 4, buffer, nullptr);
  if (length == 0 || length >= MAX_PATH * 4) return path;
  return buffer;
}

std::u16string StartFolder(const std::u16string& folder) {
  std::error_code error;
  const std::string program = win32::GetProgramFolder();
  // With the error_code form a folder that cannot be examined does not throw; it counts as
  // different and is kept.
  if (!std::filesystem::equivalent(ToNativePath(folder), program, error)) return folder;
  const std::string documents = win32::UserDocumentsFolder();
  return documents.empty() ? folder : ToWindowsPath(documents);
}

std::u16string FolderOf(const std::u16string& path) {
  const size_t start = NameStart(path);
  if (start == 0) return {};
  // "C:\docs\a.txt" gives "C:\docs". For "\a.txt" the slash itself is kept, since an empty result
  // would mean that the path has no folder.
  return path.substr(0, start > 1 ? start - 1 : start);
}

bool IsFolder(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Exists(const std::u16string& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The outcome starts as kRefused, so each early return that sets only a message is a refusal. The
// order of the tests decides which message or question wins.
FileChoice ResolveChoice(const std::u16string& folder, const std::u16string& typed, const std::u16string& default_ext,
                         DWORD flags, bool save) {
  FileChoice choice;
  const std::u16string name = Trim(typed);
  // A leading slash or a colon in second place marks a path of its own. Otherwise "sub\a.txt" in
  // "C:\work" becomes "C:\work\sub\a.txt".
  const bool rooted = !name.empty() && (name[0] == u'\\' || name[0] == u'/' || (name.size() > 1 && name[1] == u':'));
  std::u16string path = rooted || folder.empty() ? name : folder + u"\\" + name;
  // Comes before the name check so that ".." or "C:\docs\" can lead to a folder. An empty name is
  // kept out, as it would otherwise resolve to the current folder itself.
  if (!name.empty() && IsFolder(path)) {
    choice.outcome = FileChoice::Outcome::kFolder;
    choice.path = FullPath(path);
    return choice;
  }
  const std::u16string leaf = path.substr(NameStart(path));
  if (!ValidName(leaf)) {
    choice.message = leaf.empty() ? u"Type a file name." : leaf + u"\nThe file name is not valid.";
    return choice;
  }
  // Only a name without any dot is completed: with "csv", "report" becomes "report.csv", while
  // "report.v2" stays.
  if (!default_ext.empty() && leaf.find(u'.') == std::u16string::npos) {
    path += u"." + default_ext;
  }
  // Done after the extension is added, so that the checks below see the path the caller will get.
  path = FullPath(path);
  choice.path = path;
  const std::u16string parent = FolderOf(path);
  const bool parent_exists = parent.empty() || IsFolder(parent);
  const bool exists = Exists(path);
  const bool file_must_exist = !save && (flags & OFN_FILEMUSTEXIST);
  // OFN_FILEMUSTEXIST asks for the folder too, even when saving. Testing it first gives a missing
  // folder its own message, not "File not found".
  if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !parent_exists) {
    choice.message = ToShownPath(path) + u"\nPath does not exist.\nCheck the path and try again.";
    return choice;
  }
  if (file_must_exist && !exists) {
    choice.message = ToShownPath(path) + u"\nFile not found.\nCheck the file name and try again.";
    return choice;
  }
  // The added extension can lead to a folder that the first test did not see: "data" is free, but
  // "data.csv" is a folder.
  if (save && exists && IsFolder(path)) {
    choice.message = ToShownPath(path) + u"\nThe file name is not valid.";
    return choice;
  }
  if (save && exists && (flags & OFN_OVERWRITEPROMPT)) {
    choice.outcome = FileChoice::Outcome::kAskOverwrite;
    choice.message = ToShownPath(path) + u" already exists.\nDo you want to replace it?";
    return choice;
  }
  // OFN_FILEMUSTEXIST has already refused a missing file above, so with both flags set this
  // question is not asked.
  if (!save && !exists && (flags & OFN_CREATEPROMPT)) {
    choice.outcome = FileChoice::Outcome::kAskCreate;
    choice.message = ToShownPath(path) + u"\nThis file does not exist.\nDo you want to create it?";
    return choice;
  }
  choice.outcome = FileChoice::Outcome::kAccepted;
  return choice;
}

std::vector<FolderEntry> ListFolder(const std::u16string& folder, const FileFilter& filter) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found{};
  const std::u16string pattern = (folder.empty() ? u"." : folder) + u"\\*";
  HANDLE find = FindFirstFileW(pattern.c_str(), &found);
  // A folder that cannot be read looks the same as an empty one.
  if (find == INVALID_HANDLE_VALUE) return entries;
  do {
    const std::u16string name = found.cFileName;
    if (name == u"." || name == u"..") continue;
    const bool is_folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (is_folder || MatchesFilter(name, filter)) entries.push_back({name, is_folder});
  } while (FindNextFileW(find, &found));
  FindClose(find);
  // Names compare by their UTF-16 units, so capitals come first: "B" stands before "a".
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    if (a.folder != b.folder) return a.folder;
    return a.name < b.name;
  });
  return entries;
}

}  // namespace win32::internal
