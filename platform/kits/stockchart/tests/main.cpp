/*
 * Hands the chart tests to the kits' shared test main.
 */
#include "kit_testing/ui_test_main.h"

int main(int argc, char** argv) { return kit_testing::RunUiTests(argc, argv); }
