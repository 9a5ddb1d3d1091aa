// The program folder's files at start-up: the task batch started at every start, a pending
// self-replacement of the program by a downloaded new client, the updater's own upgrade,
// and the clean-up of files the updater and older installations leave behind.
//
// `program_folder` is the folder of the running program as a Windows path ending in "\".
// A new program file is installed only when the module hooks' verify_program_file accepts
// it (module_hooks.h). UI thread, before the sign-on.

#ifndef TORVI_TORVI_INCLUDE_TORVI_START_UP_FILES_H_
#define TORVI_TORVI_INCLUDE_TORVI_START_UP_FILES_H_

#include <string>

namespace torvi {

// "runtask.bat", hidden and without waiting; only a regular file that neither its group nor
// others may write is started. A failure is logged.
void StartRunTask(const std::u16string& program_folder);

enum class SelfReplacement {
  // Start-up goes on.
  kContinue,
  // This process has done its work (or cannot do it) and ends without signing on.
  kStop,
};

// With an updater in the folder the updater owns upgrades and nothing happens. Otherwise,
// for the new client that a client upgrade started (`auto_upgrade` set): the old client is
// deleted (at most 10 tries, a second apart), the new one copied over it and started, and
// this process stops; an old client that stays shows "Cannot delete <path>". Without the
// switch a left-over new client is deleted the same way and start-up goes on.
SelfReplacement CompleteSelfReplacement(const std::u16string& program_folder, bool auto_upgrade);

// A new updater beside the updater replaces it.
void FinishUpdaterUpgrade(const std::u16string& program_folder);

// Deletes the updater's two state files, and moves a sign-on configuration left in the
// program folder into the "Config" folder beside it: a copy already there is kept, and the
// program folder's copy is deleted only once the one in "Config" exists.
void CleanProgramFolder(const std::u16string& program_folder);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_START_UP_FILES_H_
