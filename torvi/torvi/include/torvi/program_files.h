// The files of the program folder that start-up, the client upgrade and the hand-off to the
// updater work on, by role, each named as this installation names it. Every path is
// absolute: the program folder (a Windows path ending in "\") followed by the name.

#ifndef TORVI_TORVI_INCLUDE_TORVI_PROGRAM_FILES_H_
#define TORVI_TORVI_INCLUDE_TORVI_PROGRAM_FILES_H_

#include <string>

namespace torvi {

enum class ProgramFile {
  // The client program, and the new client a client upgrade downloaded beside it.
  kClient,
  kNewClient,
  // The updater, and the new updater its own upgrade left beside it.
  kUpdater,
  kNewUpdater,
  // The updater's two state files, deleted at every start.
  kClientUpdaterState,
  kUpdaterState,
  // Started at every start, when it is safe to start.
  kRunTask,
  // A sign-on configuration left in the program folder, moved to "Config" beside it.
  kLoginConfiguration,
  // The public key that must have signed an upgrade's manifest.
  kUpgradeTrust,
};

// The file's name in the program folder.
const char16_t* ProgramFileName(ProgramFile file);
// `program_folder` followed by the file's name.
std::u16string ProgramFilePath(const std::u16string& program_folder, ProgramFile file);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_PROGRAM_FILES_H_
