/*
 * Runs the program's GoogleTest tests under one QApplication, inside a temporary folder that is
 * made before Qt starts and outlives it.
 */
#include "kit_testing/ui_test_main.h"

#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>

#include "test_main/test_temp_folder.h"
#include "win32/path_map.h"

namespace kit_testing {

int RunUiTests(int argc, char** argv) {
  // The final 0 keeps a platform the caller has already chosen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  test_main::TestTempFolder temp;
  win32::EnsureUserRuntimeFolder();
  QApplication app(argc, argv);
  // Qt takes the C locale from the environment.
  std::setlocale(LC_NUMERIC, "C");
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace kit_testing
