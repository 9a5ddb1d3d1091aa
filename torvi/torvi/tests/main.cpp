// One Qt application for the whole test program, as the program has one.
#include "kit_testing/ui_test_main.h"

int main(int argc, char** argv) { return kit_testing::RunUiTests(argc, argv); }
