// The updater's command line, field by field, and the run that a bad one ends at once.
#include "updater/updater_command_line.h"

#include <gtest/gtest.h>

#include "updater/updater_app.h"
#include "updater_test_support.h"
#include "win32/window.h"

namespace updater_test {
namespace {

using updater::ParseUpdaterCommandLine;
using updater::UpdaterCommandLine;

TEST(CommandLineTest, FieldsModeAndVariant) {
  const struct {
    const char* text;
    bool package_mode;
    int variant;
  } kAccepted[] = {
      {"host;7000;1.2.3;", false, 2},
      {"host;7000;1.2.3;1;", true, 13},
      {"host;7000;1.2.3;0;", false, 13},
      {"host;7000;1.2.3;after the last is ignored", false, 2},
      {"127.0.0.1;65535;12345678901234567890123;", false, 2},
  };
  for (const auto& item : kAccepted) {
    SCOPED_TRACE(item.text);
    UpdaterCommandLine parsed;
    ASSERT_TRUE(ParseUpdaterCommandLine(item.text, &parsed));
    EXPECT_EQ(parsed.package_mode, item.package_mode);
    EXPECT_EQ(parsed.variant, item.variant);
  }
  UpdaterCommandLine parsed;
  ASSERT_TRUE(ParseUpdaterCommandLine("host;7000;1.2.3;", &parsed));
  EXPECT_EQ(parsed.host, "host");
  EXPECT_EQ(parsed.port, 7000);
  EXPECT_EQ(parsed.client_version, "1.2.3");
}

TEST(CommandLineTest, BadCommandLinesAreRefused) {
  for (const char* text :
       {"host;7000", "host;7000;", "", "host;7000;1.2.3;1;extra;", ";7000;1.2.3;", "host;;1.2.3;", "host;70000;1.2.3;",
        "host;0;1.2.3;", "host;7a;1.2.3;", "host;7000;;", "host;7000;123456789012345678901234;"}) {
    SCOPED_TRACE(text);
    UpdaterCommandLine parsed;
    EXPECT_FALSE(ParseUpdaterCommandLine(text, &parsed));
  }
}

TEST(CommandLineTest, ABadCommandLineEndsTheUpdaterWithoutAWindow) {
  TestInstallation installation;
  for (const char* text : {"host;7000", "host;7000;123456789012345678901234;"}) {
    SCOPED_TRACE(text);
    updater::CTorviUpdaterApp app(text, installation.program_folder());
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.exit_code(), updater::kExitBadCommandLine);
    EXPECT_EQ(FindWindowW(nullptr, u"TorviUpdate"), nullptr);
  }
  EXPECT_EQ(installation.Files(), std::vector<std::string>());
}

}  // namespace
}  // namespace updater_test
