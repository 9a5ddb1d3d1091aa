// The main of a test program of what a person sees: a temporary folder of its own, an Xvfb
// of its own, the xcb platform on it, and one Qt application for the whole program, as the
// terminal has one (a child process of a death test may ask for none, to see Qt started by
// the window system). Without an X server the program fails; it never passes by skipping.
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "kit_testing/x_display_for_testing.h"
#include "test_main/test_temp_folder.h"
#include "win32/path_map.h"

int main(int argc, char** argv) {
  test_main::TestTempFolder temp;
  kit_testing::XvfbForTesting server;
  if (server.display_name().empty()) {
    std::fprintf(stderr, "FAILED: no X server for the tests of what a person sees: %s\n", server.error().c_str());
    return 1;
  }
  kit_testing::SetTestDisplayName(server.display_name());
  setenv("DISPLAY", server.display_name().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  win32::EnsureUserRuntimeFolder();
  int result = 1;
  // A test of what happens before anything starts Qt runs in a child process of its own
  // that asks for none (the death-test form): the window system starts Qt as the terminal does.
  if (std::getenv("TORVI_XDISPLAY_QT_LATER") != nullptr) {
    std::setlocale(LC_NUMERIC, "C");
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
  }
  {
    QApplication app(argc, argv);
    // Qt takes the C locale from the environment; the system's number formatting relies on
    // the "C" conventions.
    std::setlocale(LC_NUMERIC, "C");
    testing::InitGoogleMock(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  return result;
}
