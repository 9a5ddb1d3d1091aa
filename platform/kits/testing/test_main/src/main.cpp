// The main of the test programs that have none of their own.
#include "test_main/test_temp_folder.h"

int main(int argc, char** argv) { return test_main::RunTests(argc, argv); }
