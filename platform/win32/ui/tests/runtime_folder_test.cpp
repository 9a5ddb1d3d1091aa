// Qt wants a runtime folder that only the user may enter, and warns at every start without
// one: the window system gives it the user's private folder before it starts. The start is
// this test program run again as a child ("--w32ui-runtime-child"), since a process starts
// Qt only once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtCore/QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gdi_app.h"
#include "win32/path_map.h"

extern char** environ;

namespace win32_test {

// The child: the private folders in argv[2], then Qt started as the window system starts
// it, and Qt's own runtime folder asked for. 0 when Qt took the private folder; 1 when its
// runtime folder is another; 2 when no application could start.
int RunRuntimeFolderChild(int argc, char** argv) {
  if (argc < 3) return 2;
  win32::SetPrivateFolderUserForTesting(argv[2], geteuid());
  if (!win32::internal::EnsureGuiApplication()) return 2;
  const std::string runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
  return runtime == std::string(argv[2]) + "/torvi-" + std::to_string(geteuid()) ? 0 : 1;
}

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(RuntimeFolderTest, QtStartsWithoutARuntimeFolderVariableInThePrivateFolderAndSaysNothing) {
  char pattern[] = "/tmp/w32ui-runtime-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string base = pattern;
  chmod(base.c_str(), 01777);
  const std::string errors = base + "/child-errors.txt";

  std::vector<std::string> argv = {"/proc/self/exe", "--w32ui-runtime-child", base};
  std::vector<char*> raw;
  for (auto& arg : argv) raw.push_back(arg.data());
  raw.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    if (std::strncmp(*entry, "XDG_RUNTIME_DIR=", 16) != 0) environment.push_back(*entry);
  }
  std::vector<char*> env;
  for (auto& entry : environment) env.push_back(entry.data());
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, raw.data(), env.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }

  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "Qt's runtime folder is not the private folder";
  const std::string said = ReadAll(errors);
  EXPECT_EQ(said.find("XDG_RUNTIME_DIR"), std::string::npos) << said;
  struct stat st;
  ASSERT_EQ(lstat((base + "/torvi-" + std::to_string(geteuid())).c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, geteuid());
  std::error_code ignored;
  std::filesystem::remove_all(base, ignored);
}

}  // namespace
}  // namespace win32_test
