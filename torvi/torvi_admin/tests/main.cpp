// One Qt application for the whole test program: the panes belong to the test's thread.
#include "kit_testing/ui_test_main.h"

int main(int argc, char** argv) { return kit_testing::RunUiTests(argc, argv); }
