#include "kit_testing/ui_test_main.h"

#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>

namespace kit_testing {

int RunUiTests(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // Qt takes the C locale from the environment.
  std::setlocale(LC_NUMERIC, "C");
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace kit_testing
