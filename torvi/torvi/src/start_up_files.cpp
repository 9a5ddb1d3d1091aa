/*
 * Deals with the program files that have to be started, replaced or tidied away when the client
 * starts. A new client or updater is put in place only after the verify_program_file hook accepts
 * it, and a refusal also deletes its record. CompleteSelfReplacement tells the caller whether this
 * process may go on or must end. The updater is replaced and the folder tidied later, once the
 * start is known to continue. Folder arguments need a trailing backslash, because some names are
 * appended to them directly.
 */
#include "torvi/start_up_files.h"

#include <sys/stat.h>

#include "base/logging.h"
#include "torvi/module_hooks.h"
#include "torvi/program_files.h"
#include "torvi/upgrade/program_file_check.h"
#include "win32/code_page.h"
#include "win32/file.h"
#include "win32/message_box.h"
#include "win32/path_map.h"
#include "win32/shell.h"
#include "win32/thread.h"

namespace torvi {
namespace {

// Ten tries with a one-second pause give a file still in use time to be released. A file that
// stays holds up the caller for about ten seconds.
constexpr int kDeleteTries = 10;
constexpr DWORD kDeletePauseMs = 1000;
constexpr char16_t kCannotDelete[] = u"Cannot delete ";

std::string Utf8(const std::u16string& text) { return win32::Utf16ToUtf8(text); }

// A folder counts as existing too, and a path whose attributes cannot be read counts as missing.
bool Exists(const std::u16string& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// True once the file is gone.
bool DeleteWithRetries(const std::u16string& path) {
  for (int attempt = 0; attempt < kDeleteTries; ++attempt) {
    if (!Exists(path)) return true;
    // The result of the call is not used; whether the file still exists decides. A file that was
    // never there is a success without any pause.
    DeleteFileW(path.c_str());
    if (!Exists(path)) return true;
    Sleep(kDeletePauseMs);
  }
  return !Exists(path);
}

// Without a hook nothing is accepted, so an unset hook blocks installation rather than letting a
// file through.
bool Verified(const std::u16string& path) {
  const auto& verify = ModuleHooks().verify_program_file;
  if (verify && verify(path)) return true;
  LOG(ERROR) << "not installed, its check refused it: " << Utf8(path);
  // A refused record vouches for nothing at a later start either.
  DeleteProgramRecord(path);
  return false;
}

// Exactly `name`, a file rather than a folder, in the folder.
bool HasFileNamedExactly(const std::u16string& folder, const std::u16string& name) {
  // Lists the folder and compares the names because a lookup by path ignores letter case on
  // Windows, so it could find a file whose name differs only in case.
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((folder + u"*.*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool present = false;
  do {
    const std::u16string entry(found.cFileName);
    // Skipping names that begin with a dot covers "." and "..", and also means that a file with
    // such a name is never found.
    if (entry.empty() || entry[0] == u'.' || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    present = entry == name;
  } while (!present && FindNextFileW(search, &found));
  FindClose(search);
  return present;
}

// The folder above the program folder: the program folder without its last element.
std::u16string ParentFolder(const std::u16string& program_folder) {
  // "C:\Apps\Torvi\" loses its trailing backslash, is cut at the last one left and gives
  // "C:\Apps". A path without a separator gives an empty string.
  std::u16string folder = program_folder;
  while (!folder.empty() && folder.back() == u'\\') folder.pop_back();
  const std::size_t cut = folder.find_last_of(u'\\');
  return cut == std::u16string::npos ? std::u16string() : folder.substr(0, cut);
}

void MoveLoginConfiguration(const std::u16string& program_folder) {
  const std::u16string source = ProgramFilePath(program_folder, ProgramFile::kLoginConfiguration);
  if (!Exists(source)) return;
  const std::u16string target =
      ParentFolder(program_folder) + u"\\Config\\" + ProgramFileName(ProgramFile::kLoginConfiguration);
  // A configuration already at the target wins: nothing is copied and the source is just deleted.
  // TRUE makes the copy fail rather than overwrite a target that appears after the check.
  if (!Exists(target) && !CopyFileW(source.c_str(), target.c_str(), TRUE)) {
    LOG(ERROR) << "the sign-on configuration stays in the program folder; it cannot be copied to " << Utf8(target)
               << " (error " << GetLastError() << ")";
    return;
  }
  // Reached only when the target existed or the copy succeeded, so a failed copy never costs the
  // sole configuration.
  DeleteFileW(source.c_str());
}

}  // namespace

void StartRunTask(const std::u16string& program_folder) {
  const std::u16string path = ProgramFilePath(program_folder, ProgramFile::kRunTask);
  struct stat status {};
  // A missing run task is an ordinary case and is passed over without a log entry.
  if (stat(win32::ToNativePath(path).c_str(), &status) != 0) return;
  // Only a regular file that neither its group nor others may write is started: mode 0755 passes,
  // 0775 is refused.
  if (!S_ISREG(status.st_mode) || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    LOG(ERROR) << "not started, it is no file or others may change it: " << Utf8(path);
    return;
  }
  const HINSTANCE result = ShellExecuteW(nullptr, u"open", path.c_str(), nullptr, nullptr, SW_HIDE);
  // ShellExecuteW reports success with a value above 32; smaller values are error codes.
  if (reinterpret_cast<INT_PTR>(result) <= 32) {
    LOG(ERROR) << "cannot start " << Utf8(path) << " (" << reinterpret_cast<INT_PTR>(result) << ")";
  }
}

SelfReplacement CompleteSelfReplacement(const std::u16string& program_folder, bool auto_upgrade) {
  if (program_folder.empty()) return SelfReplacement::kContinue;
  // With either updater file in the folder, the start goes on and no client file is touched.
  if (Exists(ProgramFilePath(program_folder, ProgramFile::kNewUpdater)) ||
      Exists(ProgramFilePath(program_folder, ProgramFile::kUpdater))) {
    return SelfReplacement::kContinue;
  }
  const std::u16string client = ProgramFilePath(program_folder, ProgramFile::kClient);
  const std::u16string new_client = ProgramFilePath(program_folder, ProgramFile::kNewClient);
  // Without the auto-upgrade switch a new client is only a left-over. Its record goes even when
  // the file itself cannot be deleted.
  if (!auto_upgrade) {
    if (!DeleteWithRetries(new_client)) LOG(ERROR) << "a left-over new client stays: " << Utf8(new_client);
    DeleteProgramRecord(new_client);
    return SelfReplacement::kContinue;
  }
  // Checked before the old client goes, so that a refused download leaves a working one.
  if (!Verified(new_client)) return SelfReplacement::kStop;
  if (!DeleteWithRetries(client)) {
    MessageBoxW(nullptr, (std::u16string(kCannotDelete) + client).c_str(), nullptr, MB_OK);
    return SelfReplacement::kStop;
  }
  const bool copied = CopyFileW(new_client.c_str(), client.c_str(), FALSE);
  // Deleted before the copy's result is looked at, so the record goes whether the copy worked or
  // not.
  DeleteProgramRecord(new_client);
  if (!copied) {
    LOG(ERROR) << "the new client cannot be copied to " << Utf8(client) << " (error " << GetLastError() << ")";
    return SelfReplacement::kStop;
  }
  // The replaced client starts without parameters, hence without the auto-upgrade switch, so its
  // own start takes the branch above that clears away the new client's file. This process has to
  // end to make way for it.
  ShellExecuteW(nullptr, u"open", client.c_str(), u"", u"", SW_SHOW);
  return SelfReplacement::kStop;
}

void FinishUpdaterUpgrade(const std::u16string& program_folder) {
  const std::u16string new_name = ProgramFileName(ProgramFile::kNewUpdater);
  if (!HasFileNamedExactly(program_folder, new_name)) return;
  const std::u16string updater = ProgramFilePath(program_folder, ProgramFile::kUpdater);
  const std::u16string new_updater = program_folder + new_name;
  if (!Verified(new_updater)) return;
  // One rename replaces the old updater, so that a failure never leaves the folder without one.
  if (!MoveFileExW(new_updater.c_str(), updater.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    LOG(ERROR) << "the new updater cannot replace " << Utf8(updater) << " (error " << GetLastError() << ")";
    return;
  }
  // The record goes only after the rename; a failed rename keeps both the new updater and its
  // record for a later start.
  DeleteProgramRecord(new_updater);
}

void CleanProgramFolder(const std::u16string& program_folder) {
  if (program_folder.empty()) return;
  // The results are ignored, since these state files are often simply not there.
  DeleteFileW(ProgramFilePath(program_folder, ProgramFile::kClientUpdaterState).c_str());
  DeleteFileW(ProgramFilePath(program_folder, ProgramFile::kUpdaterState).c_str());
  MoveLoginConfiguration(program_folder);
}

}  // namespace torvi
