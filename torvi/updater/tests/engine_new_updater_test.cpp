// The updater's own new program: a file-mode upgrade that installs the program folder's
// "TorviUpdater.new" leaves the checked manifest and signature beside it, which the
// terminal's next start checks before it swaps the new updater in; a rollback takes them
// away with the file, and package mode leaves none, so its new updater is never swapped in.
#include <gtest/gtest.h>

#include "crypt/upgrade_manifest.h"
#include "engine_loop_for_testing.h"
#include "testbroker/upgrade_catalogue.h"
#include "updater/updater_messages.h"

namespace updater_test {
namespace {

constexpr char kNewUpdater[] = "Bin/TorviUpdater.new";

class EngineNewUpdaterTest : public testing::Test {
 protected:
  EngineNewUpdaterTest() {
    options_.upgrade_new_updater = true;
    broker_ = std::make_unique<UpgradeBroker>(options_);
    installation_.Write("Bin/UpgradeTrust.pem", broker_->trust_pem());
  }

  const std::string& Served(const std::string& name) { return broker_->catalogue().FindFile(name)->content; }

  testbroker::BrokerOptions options_;
  std::unique_ptr<UpgradeBroker> broker_;
  TestInstallation installation_;
  ShellRecorder shell_;
};

TEST_F(EngineNewUpdaterTest, TheNewUpdaterKeepsTheCheckedManifestAndSignatureBesideIt) {
  EngineLoop loop(installation_, {broker_->port()});
  loop.Start();
  ASSERT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
  ASSERT_TRUE(loop.completed());
  EXPECT_TRUE(installation_.Read(kNewUpdater) == Served("Bin\\TorviUpdater.new"));
  const std::string manifest = installation_.Read(std::string(kNewUpdater) + ".manifest");
  const std::string signature = installation_.Read(std::string(kNewUpdater) + ".sig");
  EXPECT_EQ(manifest, Served(testbroker::kManifestName));
  EXPECT_EQ(signature, Served(testbroker::kSignatureName));
  UpgradeManifest read;
  ASSERT_TRUE(VerifyUpgradeManifest(manifest, signature, broker_->trust_pem(), &read));
  bool listed = false;
  for (const UpgradeManifestFile& line : read.files) listed = listed || line.name == "Bin\\TorviUpdater.new";
  EXPECT_TRUE(listed);
  // A record, not an item: nothing else of the manifest is installed.
  EXPECT_FALSE(installation_.Exists("UpgradeManifest.txt"));
  EXPECT_FALSE(installation_.Exists("Bin/UpgradeTmp"));
}

TEST_F(EngineNewUpdaterTest, ARollbackTakesTheRecordAwayWithTheNewUpdaterAndPutsAnOldOneBack) {
  installation_.Write(std::string(kNewUpdater) + ".manifest", "an older record");
  EngineLoop loop(installation_, {broker_->port()});
  bool recorded = false;
  loop.on_trace = [&](const std::string& event) {
    if (event != "step 3") return;
    recorded = installation_.Exists(kNewUpdater) && installation_.Exists(std::string(kNewUpdater) + ".sig");
    loop.engine().PostRollback();
  };
  loop.Start();
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
  EXPECT_TRUE(recorded);
  EXPECT_FALSE(loop.completed());
  EXPECT_FALSE(installation_.Exists(kNewUpdater));
  EXPECT_FALSE(installation_.Exists(std::string(kNewUpdater) + ".sig"));
  EXPECT_EQ(installation_.Read(std::string(kNewUpdater) + ".manifest"), "an older record");
}

TEST_F(EngineNewUpdaterTest, PackageModeWritesNoRecord) {
  EngineLoop loop(installation_, {broker_->port(), kOldVersion, true});
  loop.Start();
  ASSERT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
  ASSERT_TRUE(loop.completed());
  EXPECT_TRUE(installation_.Exists(kNewUpdater));
  EXPECT_FALSE(installation_.Exists(std::string(kNewUpdater) + ".manifest"));
  EXPECT_FALSE(installation_.Exists(std::string(kNewUpdater) + ".sig"));
}

}  // namespace
}  // namespace updater_test
