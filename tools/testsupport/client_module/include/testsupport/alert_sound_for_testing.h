// The price alert sound for one test: enabled (or not) in the preferences with a file of its
// own, and each play of the sound sink recorded instead of heard.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_ALERT_SOUND_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_ALERT_SOUND_FOR_TESTING_H_

#include <mutex>

#include "testsupport/temp_folder_for_testing.h"
#include "win32/sound.h"

namespace testsupport {

class AlertSoundForTesting : public win32::SoundSink {
 public:
  explicit AlertSoundForTesting(bool enabled);
  ~AlertSoundForTesting() override;
  AlertSoundForTesting(const AlertSoundForTesting&) = delete;
  AlertSoundForTesting& operator=(const AlertSoundForTesting&) = delete;

  bool Play(const win32::SoundRequest& request) override;
  void Stop() override {}
  int played() const;

 private:
  TempFolderForTesting folder_;
  mutable std::mutex lock_;
  int played_ = 0;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_ALERT_SOUND_FOR_TESTING_H_
