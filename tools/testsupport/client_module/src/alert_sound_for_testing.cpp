/*
 * Routes the terminal's sounds to itself while it lives and counts them, with the price-alert
 * sound configured to a stub file in its own folder. Destruction removes the sink and turns the
 * alert sound off, whatever it was before.
 */
#include "testsupport/alert_sound_for_testing.h"

#include <filesystem>
#include <fstream>

#include "config_store/config_data.h"
#include "win32/path_map.h"

namespace testsupport {

AlertSoundForTesting::AlertSoundForTesting(bool enabled) {
  const std::filesystem::path file = std::filesystem::path(folder_.path()) / "alert.wav";
  // The temporary stream closes at the end of this statement, so the file is written before the
  // configuration names it.
  std::ofstream(file, std::ios::binary) << "RIFF";
  CConfigData* config = CConfigData::GetInstance();
  config->SetEnableAlertPriceSound(enabled ? 1 : 0);
  config->SetAlertPriceSoundPath(CString(win32::ToWindowsPath(file.string())));
  win32::SetSoundSinkForTesting(this);
}

AlertSoundForTesting::~AlertSoundForTesting() {
  win32::SetSoundSinkForTesting(nullptr);
  CConfigData::GetInstance()->SetEnableAlertPriceSound(0);
}

bool AlertSoundForTesting::Play(const win32::SoundRequest&) {
  std::lock_guard<std::mutex> hold(lock_);
  ++played_;
  return true;
}

int AlertSoundForTesting::played() const {
  std::lock_guard<std::mutex> hold(lock_);
  return played_;
}

}  // namespace testsupport
