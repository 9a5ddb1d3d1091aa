#include "updater/updater_settings.h"

#include "base/logging.h"

namespace updater {
namespace {
UpdaterSettings* g_settings = nullptr;
}

UpdaterSettings& UpdaterSettings::Instance() {
  if (!g_settings) g_settings = new UpdaterSettings;
  return *g_settings;
}

void UpdaterSettings::Destroy() {
  delete g_settings;
  g_settings = nullptr;
}

UpdaterSettings::UpdaterSettings() : pause_event_(CreateEventW(nullptr, TRUE, TRUE, nullptr)) { CHECK(pause_event_); }

UpdaterSettings::~UpdaterSettings() {
  engine.reset();
  CloseHandle(pause_event_);
}

}  // namespace updater
