// The engine's download against the test broker: requests numbered from 1, the ends of
// "no upgrade" and an empty list, chunked and whole files, a drop in the middle, a resumed
// run and the percentages.
#include <gmock/gmock.h>

#include <set>

#include "engine_loop_for_testing.h"
#include "updater/update_state.h"
#include "updater/updater_messages.h"
#include "updater/upgrade_packet.h"

namespace updater_test {
namespace {

using testbroker::UpgradeFault;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The broker's files in list order, the manifest's two first.
std::vector<std::string> CatalogueNames(const testbroker::UpgradeCatalogue& catalogue) {
  std::vector<std::string> names;
  for (const testbroker::UpgradeItem& item : catalogue.files()) names.push_back(item.name);
  return names;
}

class EngineDownloadTest : public testing::Test {
 protected:
  void Trust(const UpgradeBroker& broker) { installation_.Write("Bin/UpgradeTrust.pem", broker.trust_pem()); }

  // The broker's upgrade installed, and nothing of its download left.
  void ExpectInstalled(const UpgradeBroker& broker) {
    ExpectFileUpgradeInstalled(installation_, broker.catalogue());
    EXPECT_FALSE(installation_.Exists("Bin/UpgradeTmp"));
    EXPECT_FALSE(installation_.Exists("Bin/ClientTorviUpdater.dat"));
  }

  TestInstallation installation_;
  ShellRecorder shell_;
};

TEST_F(EngineDownloadTest, AFreshUpgradeIsFetchedInOrderedRequestsAndInstalled) {
  testbroker::BrokerOptions options;
  options.upgrade_chunk_bytes = 100000;
  UpgradeBroker broker(options);
  Trust(broker);
  std::vector<std::string> torvi_chunks;
  EngineLoop loop(installation_, {broker.port()});
  loop.Start();
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
  EXPECT_TRUE(loop.completed());
  EXPECT_EQ(loop.shows(), 1);

  const std::vector<std::string> trace = loop.trace();
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(trace[0], "request 257 1");
  EXPECT_EQ(trace[1], "request 258 2");
  EXPECT_EQ(trace[2], "request 259 3 UpgradeManifest.txt");
  EXPECT_THAT(loop.Requested(updater::FILE_DATA), ElementsAreArray(CatalogueNames(broker.catalogue())));
  // Each percentage once, rising to 100.
  const std::vector<int>& percents = loop.percents();
  ASSERT_FALSE(percents.empty());
  EXPECT_EQ(percents.back(), 100);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_EQ(std::adjacent_find(percents.begin(), percents.end()), percents.end());
  ExpectInstalled(broker);
  EXPECT_EQ(installation_.Read("Config/empty.cfg"), "") << "an empty file ends empty";
  EXPECT_EQ(installation_.Outside(), std::vector<std::string>());
}

// The names a cancelled run left in the state file.
std::vector<std::string> Recorded(const TestInstallation& installation) {
  updater::FileState state;
  EXPECT_TRUE(updater::ReadFileState(installation.program_folder() + u"ClientTorviUpdater.dat", &state));
  EXPECT_EQ(state.status, 1);
  EXPECT_EQ(state.new_version, kNewVersion);
  std::vector<std::string> names;
  for (const auto& record : state.downloaded) names.push_back(record.name);
  return names;
}

TEST_F(EngineDownloadTest, AChunkedFileIsRecordedOnlyAfterItsLastChunk) {
  testbroker::BrokerOptions options;
  options.upgrade_chunk_bytes = 100000;
  UpgradeBroker broker(options);
  Trust(broker);
  {
    EngineLoop loop(installation_, {broker.port()});
    loop.on_trace = [&](const std::string& event) {
      if (event == "chunk Bin\\Torvi.exe 200000") loop.engine().PostDownloadCancel();
    };
    loop.Start();
    EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
    EXPECT_THAT(Recorded(installation_), ElementsAre("UpgradeManifest.txt", "UpgradeManifest.sig"));
    EXPECT_FALSE(installation_.Exists("Bin/UpgradeTmp/Bin/Torvi.exe")) << "a partial file is not kept";
  }
  EngineLoop loop(installation_, {broker.port()});
  loop.on_trace = [&](const std::string& event) {
    if (event == "chunk Bin\\Torvi.exe 300000") loop.engine().PostDownloadCancel();
  };
  loop.Start();
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
  EXPECT_THAT(Recorded(installation_), ElementsAre("UpgradeManifest.txt", "UpgradeManifest.sig", "Bin\\Torvi.exe"));
  EXPECT_TRUE(installation_.Read("Bin/UpgradeTmp/Bin/Torvi.exe") ==
              CatalogueFile(broker.catalogue(), "Bin\\Torvi.exe"));
  const std::vector<std::string> trace = loop.trace();
  std::vector<std::string> chunks;
  for (const std::string& event : trace) {
    if (event.rfind("chunk Bin\\Torvi.exe", 0) == 0) chunks.push_back(event);
  }
  EXPECT_THAT(chunks,
              ElementsAre("chunk Bin\\Torvi.exe 100000", "chunk Bin\\Torvi.exe 200000", "chunk Bin\\Torvi.exe 300000"));
  EXPECT_EQ(loop.Requested(updater::FILE_DATA).front(), "Bin\\Torvi.exe") << "the manifest was recorded before";
}

TEST_F(EngineDownloadTest, ADropInTheMiddleAsksOnlyForWhatIsMissing) {
  testbroker::BrokerOptions options;
  // After the manifest, the 300000-byte file and the first chunk of the next one.
  options.upgrade_drop_after_bytes = 350000;
  UpgradeBroker broker(options);
  Trust(broker);
  EngineLoop loop(installation_, {broker.port()});
  loop.Start();
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
  // What had arrived whole when the files were asked for again; the drop may also lose
  // bytes that were on their way.
  const std::vector<std::string> all = CatalogueNames(broker.catalogue());
  const std::vector<std::string> trace = loop.trace();
  std::set<std::string> whole;
  std::vector<std::string> again;
  std::size_t asked = 0;
  for (const std::string& event : trace) {
    if (event.rfind("request 259 ", 0) == 0 && ++asked > all.size()) {
      if (again.size() < all.size() - whole.size()) again.push_back(event.substr(event.find(' ', 12) + 1));
      continue;
    }
    for (const testbroker::UpgradeItem& item : broker.catalogue().files()) {
      if (asked <= all.size() && event == "chunk " + item.name + " " + std::to_string(item.content.size())) {
        whole.insert(item.name);
      }
    }
  }
  std::vector<std::string> missing;
  for (const std::string& name : all) {
    if (!whole.count(name)) missing.push_back(name);
  }
  EXPECT_THAT(whole, testing::Contains("UpgradeManifest.txt")) << "the drop came in the middle";
  EXPECT_FALSE(missing.empty()) << "the drop came before the end";
  EXPECT_EQ(again, missing);
  EXPECT_EQ(loop.Requested(updater::UPGRADE_QUERY).size(), 1u) << "resumed, not started over";
  ExpectInstalled(broker);
}

TEST_F(EngineDownloadTest, AResumedRunFetchesOnlyTheMissingFilesAndStartsAtTheirShare) {
  UpgradeBroker broker;
  Trust(broker);
  const std::vector<std::vector<std::string>> kMissing = {{"Bin\\Torvi.exe", "Bin\\torviapi.dll"}, {}};
  for (const std::vector<std::string>& missing : kMissing) {
    SCOPED_TRACE(missing.size());
    // An earlier run kept everything else.
    updater::FileState state;
    state.status = 1;
    state.new_version = kNewVersion;
    std::uint64_t total = 0, held = 0;
    for (const testbroker::UpgradeItem& item : broker.catalogue().files()) {
      total += item.content.size();
      if (std::find(missing.begin(), missing.end(), item.name) != missing.end()) continue;
      std::string relative = item.name;
      std::replace(relative.begin(), relative.end(), '\\', '/');
      installation_.Write("Bin/UpgradeTmp/" + relative, item.content);
      state.downloaded.push_back({item.name, item.version, static_cast<std::uint32_t>(item.content.size())});
      held += item.content.size();
    }
    ASSERT_TRUE(updater::WriteFileState(installation_.program_folder() + u"ClientTorviUpdater.dat", state, true));
    EngineLoop loop(installation_, {broker.port()});
    loop.Start();
    EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndNormal);
    EXPECT_EQ(loop.Requested(updater::FILE_DATA), missing) << "nothing missing installs at once";
    ASSERT_FALSE(loop.percents().empty());
    EXPECT_EQ(loop.percents().front(), static_cast<int>(held * 100 / total));
    EXPECT_EQ(std::adjacent_find(loop.percents().begin(), loop.percents().end()), loop.percents().end());
    ExpectInstalled(broker);
  }
}

TEST_F(EngineDownloadTest, NoUpgradeAndAnEmptyListEndTheRunWithNothingFetched) {
  const struct {
    UpgradeFault fault;
    int end;
  } kCases[] = {{UpgradeFault::kNoUpgrade, updater::kUpdateEndNormal},
                {UpgradeFault::kEmptyList, updater::kUpdateEndNothingListed}};
  for (const auto& item : kCases) {
    SCOPED_TRACE(static_cast<int>(item.fault));
    testbroker::BrokerOptions options;
    options.upgrade_fault = item.fault;
    UpgradeBroker broker(options);
    Trust(broker);
    EngineLoop loop(installation_, {broker.port()});
    loop.Start();
    EXPECT_EQ(loop.RunUntilQuit(), item.end);
    EXPECT_TRUE(loop.Requested(updater::FILE_DATA).empty());
    EXPECT_FALSE(loop.completed());
    EXPECT_FALSE(installation_.Exists("Bin/ClientTorviUpdater.dat"));
  }
  EXPECT_EQ(shell_.requests().size(), 0u);
}

}  // namespace
}  // namespace updater_test
