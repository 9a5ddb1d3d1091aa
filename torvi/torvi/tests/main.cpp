// One Qt application for the whole test program, as the program has one; or one of the
// child modes some tests start this program in (child_modes.h).
#include "child_modes.h"
#include "kit_testing/ui_test_main.h"

int main(int argc, char** argv) {
  if (const std::optional<int> child = torvi_test::RunChildMode(argc, argv)) return *child;
  return kit_testing::RunUiTests(argc, argv);
}
