// One Qt application for the whole test program, as the terminal has one: the window
// system and GDI use the instance that exists rather than making their own.
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "test_main/test_temp_folder.h"
#include "win32/path_map.h"

namespace win32_test {
// The other process of the cross-process window tests (remote_windows_test.cpp).
int RunRemoteWindowChild(int argc, char** argv);
// The other process of the runtime folder test (runtime_folder_test.cpp), which starts Qt
// itself.
int RunRuntimeFolderChild(int argc, char** argv);
}  // namespace win32_test

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc > 1 && std::strcmp(argv[1], "--w32ui-runtime-child") == 0) {
    return win32_test::RunRuntimeFolderChild(argc, argv);
  }
  const bool child = argc > 1 && std::strcmp(argv[1], "--w32ui-child") == 0;
  // A child shares its parent's temporary folder.
  std::optional<test_main::TestTempFolder> temp;
  if (!child) temp.emplace();
  win32::EnsureUserRuntimeFolder();
  QApplication app(argc, argv);
  // Qt takes the C locale from the environment; the system's number formatting relies on
  // the "C" conventions.
  std::setlocale(LC_NUMERIC, "C");
  if (child) return win32_test::RunRemoteWindowChild(argc, argv);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
