// UpdaterSettings: the one per process, made on first use and deleted when the main loop
// ends: the server's address and switches from the command line, the pause event the
// dialog holds the worker with, and the engine.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_SETTINGS_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_SETTINGS_H_

#include <memory>

#include "updater/update_vision.h"
#include "updater/updater_command_line.h"

namespace updater {

class UpdaterSettings {
 public:
  static UpdaterSettings& Instance();
  // Deletes the instance and its engine; the next Instance makes a new one.
  static void Destroy();

  UpdaterSettings(const UpdaterSettings&) = delete;
  UpdaterSettings& operator=(const UpdaterSettings&) = delete;
  ~UpdaterSettings();

  UpdaterCommandLine command_line;
  // Manual reset, set while nobody is asked a question.
  HANDLE pause_event() const { return pause_event_; }
  std::unique_ptr<CUpdateVision> engine;

 private:
  UpdaterSettings();
  const HANDLE pause_event_;
};

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_SETTINGS_H_
