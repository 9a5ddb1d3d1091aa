// The updater's test program. Each run is a session of its own (TORVI_SESSION), because
// every updater uses the same names for its single-instance objects and looks for the
// terminal's window by one title: tests that run side by side must never meet.
//
// Started with "--updater-child MODE ARGS...", it is another process of a test instead
// (see RunUpdaterChild).
#include <gmock/gmock.h>
#include <unistd.h>
#include <QtWidgets/QApplication>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "test_main/test_temp_folder.h"
#include "updater_test_support.h"
#include "win32/path_map.h"

namespace updater_test {
int RunUpdaterChild(int argc, char** argv);
}

extern "C" const char* __lsan_default_suppressions() { return updater_test::kThirdPartyLeaks; }

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const bool child = argc > 1 && std::strcmp(argv[1], "--updater-child") == 0;
  if (!child) setenv("TORVI_SESSION", ("updater-tests-" + std::to_string(getpid())).c_str(), 1);
  std::optional<test_main::TestTempFolder> temp;
  if (!child) temp.emplace();
  win32::EnsureUserRuntimeFolder();
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  if (child) return updater_test::RunUpdaterChild(argc, argv);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
