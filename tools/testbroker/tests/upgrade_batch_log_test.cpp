// The batch files served with --upgrade-batch-log: scripts that log each run, listed in the
// signed manifest with the bytes served.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "testbroker/broker_options.h"
#include "testbroker/upgrade_catalogue.h"
#include "testsupport/temp_folder_for_testing.h"

namespace testbroker_test {
namespace {

TEST(UpgradeBatchLogTest, BatchFilesAppendTheirNameAndPathToTheLog) {
  testsupport::TempFolderForTesting folder;
  testbroker::BrokerOptions options;
  // The log's name holds an apostrophe and a space, so the served script reaches this file just
  // when it quotes the path properly for the shell.
  options.upgrade_batch_log = folder.Native("batch's log");
  const testbroker::UpgradeCatalogue catalogue(options);
  const testbroker::UpgradeItem* batch = catalogue.FindFile("PreUpgrade.bat");
  ASSERT_NE(batch, nullptr);
  const std::string script = folder.Native("PreUpgrade.bat");
  std::ofstream(script) << batch->content;
  ASSERT_EQ(std::system(("/bin/sh '" + script + "'").c_str()), 0);
  std::stringstream log;
  log << std::ifstream(options.upgrade_batch_log).rdbuf();
  // The whole log is compared, so one run must add exactly one line: the batch's own name, a
  // space, the path it was run by and a newline.
  EXPECT_EQ(log.str(), "PreUpgrade.bat " + script + "\n");
  const testbroker::UpgradeItem* package_side = catalogue.FindPackage("UpgradeAfter.bat");
  ASSERT_NE(package_side, nullptr);
  // The package-side batch is looked up in the other list and its text searched for its quoted
  // name; it is not run here.
  EXPECT_NE(package_side->content.find("'UpgradeAfter.bat'"), std::string::npos);
}

}  // namespace
}  // namespace testbroker_test
