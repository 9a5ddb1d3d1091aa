#include "korvane/net_logging.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder_for_testing.h"

namespace {

using korvane_test::ReadTextFile;
using korvane_test::TempFolderForTesting;

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// One test owns the process-wide switch: the log is off until InitNetLogging, and the
// first call decides the file for good.
TEST(NetLoggingTest, LinesGoToOneNetFileInTheFolderOnceLoggingIsOn) {
  TempFolderForTesting folder;
  TempFolderForTesting other_folder;
  int evaluated = 0;
  auto count = [&evaluated] { return ++evaluated; };

  if (korvane::net::NetLogIsOn()) {
    GTEST_SKIP() << "another test of this process switched the network log on first; "
                    "ctest runs this test in a process of its own";
  }
  NET_LOG(INFO) << "before-init-marker " << count();
  EXPECT_EQ(evaluated, 0) << "a line of a log that is off is not even formatted";

  korvane::net::InitNetLogging("korvane_tests", folder.path());
  ASSERT_TRUE(korvane::net::NetLogIsOn());
  NET_LOG(INFO) << "info-marker " << count();
  const int warning_line = __LINE__ + 1;
  NET_LOG(WARNING) << "warning-marker";
  NET_LOG(ERROR) << "error-marker";
  const std::string long_text(100000, 'L');
  NET_LOG(INFO) << long_text << "|end";
  NET_LOG(INFO) << korvane::net::RedactXmlForLog(
      "<TASK><MESSAGE Session=\"SESSIONCODE1234\"><USERLOGONVERIFY e2Rnd=\"feedbeef\"/>"
      "<CLIENT_PASSWORD_CHANGE Password=\"hunter2\" NewPassword=\"hunter3\"/>"
      "<EMAIL_SETTING_UPDATE EmailConfig_Password=\"mailpw\"/></MESSAGE></TASK>");
  EXPECT_EQ(evaluated, 1);

  korvane::net::InitNetLogging("again", other_folder.path());
  NET_LOG(INFO) << "after-second-init";
  EXPECT_TRUE(FilesIn(other_folder.path()).empty()) << "the first call decided the file";

  const std::vector<std::string> files = FilesIn(folder.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(files[0].starts_with("net_")) << files[0];
  EXPECT_TRUE(files[0].ends_with(".log")) << files[0];
  const std::string log = ReadTextFile(folder.Native(files[0]));

  EXPECT_EQ(log.find("before-init-marker"), std::string::npos);
  EXPECT_NE(log.find("info-marker 1\n"), std::string::npos);
  EXPECT_NE(log.find("net_logging_test.cpp:" + std::to_string(warning_line) + "] warning-marker\n"), std::string::npos);
  EXPECT_NE(log.find("after-second-init"), std::string::npos);
  EXPECT_NE(log.find(long_text + "|end\n"), std::string::npos) << "long lines are written whole";
  for (const char* severity : {"I", "W", "E"}) {
    const std::string marker = std::string(severity) == "I"   ? "info-marker"
                               : std::string(severity) == "W" ? "warning-marker"
                                                              : "error-marker";
    const std::size_t at = log.find(marker);
    ASSERT_NE(at, std::string::npos);
    const std::size_t line_start = log.rfind('\n', at) + 1;
    EXPECT_EQ(log.substr(line_start, 1), severity) << marker;
  }
  for (const char* secret : {"SESSIONCODE1234", "feedbeef", "hunter2", "hunter3", "mailpw"}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
  EXPECT_NE(log.find("Session=\"****1234\""), std::string::npos);
}

}  // namespace
