// One Qt application for the whole test program, as the terminal has one: the window
// system and GDI use the instance that exists rather than making their own.
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>

#include "test_main/test_temp_folder.h"
#include "win32/path_map.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  test_main::TestTempFolder temp;
  win32::EnsureUserRuntimeFolder();
  QApplication app(argc, argv);
  // Qt takes the C locale from the environment; the system's number formatting relies on
  // the "C" conventions.
  std::setlocale(LC_NUMERIC, "C");
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
