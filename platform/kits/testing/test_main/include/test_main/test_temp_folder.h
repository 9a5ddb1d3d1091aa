// A test program's own temporary folder: made fresh (mode 0700) in the temporary folder the
// program was started with, it becomes $TMP, $TMPDIR and $TEST_TMPDIR (which GoogleTest's
// TempDir() reads first), so that every file the system and the tests put in "the
// temporary folder" (the symbol database, the logs, the pictures, the tests' own folders)
// is the program's alone, and two test programs running at once, or two runs of one
// program, never share a file by name. Its "config" folder is the program's
// $XDG_CONFIG_HOME, so that the user's settings (the registry file, the cipher key) are the
// program's own too and never the user's, and its "data" folder the program's
// $XDG_DATA_HOME, where the user's own files go. Unless one is set, the program also gets a
// session of its own (TORVI_SESSION), so that its named kernel objects and the windows other
// processes may reach are apart from those of every other test program. The program also
// runs from an installation of its own in the folder, "installation": its program folder
// there links the build's program folder entry by entry (the program, the language and
// other libraries it loads by name), and beside it the build's resource folders
// (CommonRes) are linked, while everything the system writes beside its program folder
// (Config, CP, TrvData, the pictures and sounds) is made in the program's own installation,
// never in the build (base/path_service.h moves the program). A folder made while another
// one holds the program leaves the program where it is. The end puts the environment and
// the program back and removes the folder with everything in it. Children the program
// starts inherit the folder and the session, not the installation: a child that writes
// beside its program folder makes a TestTempFolder of its own. Making one also makes a
// failed check fail the running test (broken_checks.h).

#ifndef PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_TEST_TEMP_FOLDER_H_
#define PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_TEST_TEMP_FOLDER_H_

#include <optional>
#include <string>

namespace test_main {

class TestTempFolder {
 public:
  TestTempFolder();
  ~TestTempFolder();
  TestTempFolder(const TestTempFolder&) = delete;
  TestTempFolder& operator=(const TestTempFolder&) = delete;

  // Empty when no folder could be made (the program then keeps the one it had).
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::optional<std::string> saved_tmp_;
  std::optional<std::string> saved_tmpdir_;
  std::optional<std::string> saved_test_tmpdir_;
  std::optional<std::string> saved_config_;
  std::optional<std::string> saved_data_;
  std::optional<std::string> saved_session_;
  bool moved_program_ = false;
};

// The main of a test program: the program's temporary folder around GoogleTest's run.
int RunTests(int argc, char** argv);

}  // namespace test_main

#endif  // PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_TEST_TEMP_FOLDER_H_
