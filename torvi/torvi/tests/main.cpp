// One Qt application for the whole test program, as the program has one; or one of the
// child modes some tests start this program in (child_modes.h). Each run is a session of its
// own (TORVI_SESSION), which its children share: the program's hidden window and its named
// objects are found by fixed names, and tests that run side by side must never meet.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "child_modes.h"
#include "kit_testing/ui_test_main.h"

int main(int argc, char** argv) {
  if (const std::optional<int> child = torvi_test::RunChildMode(argc, argv)) return *child;
  setenv("TORVI_SESSION", ("torvi-tests-" + std::to_string(getpid())).c_str(), 1);
  return kit_testing::RunUiTests(argc, argv);
}
