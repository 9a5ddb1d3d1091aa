// The main of the kits' window tests: one Qt application for the whole test program, as the
// terminal has one, headless unless the environment says otherwise, with a private runtime
// folder, and the "C" number conventions the system's formatting relies on; the program's
// own temporary folder (test_main::TestTempFolder) around it all. Answers what RUN_ALL_TESTS answers.

#ifndef PLATFORM_KITS_TESTING_INCLUDE_KIT_TESTING_UI_TEST_MAIN_H_
#define PLATFORM_KITS_TESTING_INCLUDE_KIT_TESTING_UI_TEST_MAIN_H_

namespace kit_testing {

int RunUiTests(int argc, char** argv);

}  // namespace kit_testing

#endif  // PLATFORM_KITS_TESTING_INCLUDE_KIT_TESTING_UI_TEST_MAIN_H_
