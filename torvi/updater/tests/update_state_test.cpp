// The two state files: what is written, what is read back, what counts as absent, and that
// a link planted as one is not written through.
#include "updater/update_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "updater_test_support.h"

namespace updater_test {
namespace {

using updater::FileState;
using updater::PackageRecord;
using updater::PackageState;

// Path names a file in the program folder for the functions under test, while the installation's
// own helpers take names relative to its root. Path(u"ClientTorviUpdater.dat") and
// "Bin/ClientTorviUpdater.dat" are therefore the same file.
class UpdateStateTest : public testing::Test {
 protected:
  std::u16string Path(const char16_t* name) const { return installation_.program_folder() + name; }
  TestInstallation installation_;
};

TEST_F(UpdateStateTest, AStateFileThatIsALinkIsNotWrittenThrough) {
  const std::string outside = installation_.outside() + "/kept.txt";
  FILE* kept = std::fopen(outside.c_str(), "w");
  ASSERT_NE(kept, nullptr);
  std::fputs("kept", kept);
  std::fclose(kept);
  installation_.Write("Bin/UpgradeTrust.pem", "");
  for (const char* name : {"Bin/ClientTorviUpdater.dat", "Bin/ClientTorviPackageUpgrade.dat"}) {
    // Both state names now lead to one file outside the installation, so a write that followed
    // either link would change kept.txt.
    ASSERT_EQ(symlink(outside.c_str(), installation_.Native(name).c_str()), 0);
  }
  FileState state;
  state.status = 1;
  state.new_version = "2.1.0";
  EXPECT_FALSE(updater::WriteFileState(Path(u"ClientTorviUpdater.dat"), state, true));
  PackageState package;
  package.main_download = {"TorviPackage-2.1.0.zip", "2.1.0", 100, 10};
  EXPECT_FALSE(updater::WritePackageState(Path(u"ClientTorviPackageUpgrade.dat"), package));
  // A false result alone would not prove this, since a writer could truncate the target before it
  // fails. The content is therefore compared too.
  EXPECT_EQ(installation_.Read("../kept.txt"), "kept");
}

TEST_F(UpdateStateTest, TheFileStateKeepsStatusVersionAndEveryDownloadedFile) {
  FileState state;
  state.status = 1;
  state.new_version = "2.1.0";
  // Entries give name, version and size, while the written row puts the version first. A size of 0
  // is valid and must survive the round trip.
  state.downloaded = {{"Torvi.exe", "2.1.0", 300000}, {"Config\\empty.cfg", "2.1.0", 0}};
  ASSERT_TRUE(updater::WriteFileState(Path(u"ClientTorviUpdater.dat"), state, true));
  // The whole file is compared, so the attribute order and the CR LF line ends are part of the
  // format this test fixes.
  EXPECT_EQ(installation_.Read("Bin/ClientTorviUpdater.dat"),
            "<UPGRAD Status=\"1\" NewVersion=\"2.1.0\">\r\n<Download>\r\n"
            "<ROW Version=\"2.1.0\" FileName=\"Torvi.exe\" FileSize=\"300000\"/>\r\n"
            "<ROW Version=\"2.1.0\" FileName=\"Config\\empty.cfg\" FileSize=\"0\"/>\r\n"
            "</Download>\r\n</UPGRAD>\r\n");
  FileState read;
  ASSERT_TRUE(updater::ReadFileState(Path(u"ClientTorviUpdater.dat"), &read));
  EXPECT_EQ(read.status, 1);
  EXPECT_EQ(read.new_version, "2.1.0");
  ASSERT_EQ(read.downloaded.size(), 2u);
  EXPECT_EQ(read.downloaded[1].name, "Config\\empty.cfg");
  EXPECT_EQ(read.downloaded[0].size, 300000u);
}

TEST_F(UpdateStateTest, AFileStateThatCannotBeTrustedCountsAsAbsent) {
  // The cases include an element cut off before its closing bracket, a name that climbs out with
  // "..", a negative size and a version of 24 characters. One bad row is enough to reject the
  // whole file.
  const char* kTexts[] = {
      "",
      "<UPGRAD Status=\"2\"",
      "<UPGRAD Status=\"2\"><Download><ROW Version=\"1\" FileName=\"..\\evil.dll\" FileSize=\"1\"/></Download></UPGRAD>",
      "<UPGRAD Status=\"2\"><Download><ROW Version=\"1\" FileName=\"a\" FileSize=\"-1\"/></Download></UPGRAD>",
      "<UPGRAD Status=\"2\" NewVersion=\"123456789012345678901234\"><Download/></UPGRAD>",
  };
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    installation_.Write("Bin/ClientTorviUpdater.dat", text);
    FileState read;
    // The 9 acts as a leftover from an earlier read. It must come back as 0, so a failed read
    // clears the caller's state rather than leaving it untouched.
    read.status = 9;
    EXPECT_FALSE(updater::ReadFileState(Path(u"ClientTorviUpdater.dat"), &read));
    EXPECT_EQ(read.status, 0);
    EXPECT_TRUE(read.downloaded.empty());
  }
  FileState read;
  EXPECT_FALSE(updater::ReadFileState(Path(u"None.dat"), &read));
}

TEST_F(UpdateStateTest, ThePackageStateWritesItsThreeElementsAndReadsThemBack) {
  // Three releases are at three stages at once: 2.2.0 is downloading with 1200 of 5000 bytes
  // received, 2.1.0 is being installed and 2.0.0 is installed. The last number of each entry is
  // the count received.
  PackageState state;
  state.main_download = {"TorviPackage-2.2.0.zip", "2.2.0", 5000, 1200};
  state.sides_downloading = {{"PreUpgrade.bat", "2.2.0", 120, 20}};
  state.main_installing = {"TorviPackage-2.1.0.zip", "2.1.0", 4000, 0};
  state.sides_installing = {{"UpgradeAfter.bat", "2.1.0", 96, 0}};
  state.main_installed = {"TorviPackage-2.0.0.zip", "2.0.0", 3000, 0};
  ASSERT_TRUE(updater::WritePackageState(Path(u"ClientTorviPackageUpgrade.dat"), state));
  const std::string text = installation_.Read("Bin/ClientTorviPackageUpgrade.dat");
  // Package rows and side file rows use different attribute names, and the side row writes the
  // received size before the full one, here 20 before 120.
  EXPECT_NE(text.find("<UPGRAD Status=\"1\">\r\n<Download>\r\n<ROW PackageVersion=\"2.2.0\" "
                      "PackageName=\"TorviPackage-2.2.0.zip\" PackageSize=\"5000\" DownloadPackageSize=\"1200\"/>\r\n"
                      "<ROW FileName=\"PreUpgrade.bat\" Version=\"2.2.0\" DownloadFileSize=\"20\" FileSize=\"120\"/>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<UPGRAD Status=\"2\">\r\n<Installing>"), std::string::npos);
  EXPECT_NE(text.find("<UPGRAD Status=\"3\">\r\n<Install>"), std::string::npos);

  PackageState read;
  ASSERT_TRUE(updater::ReadPackageState(Path(u"ClientTorviPackageUpgrade.dat"), &read));
  EXPECT_EQ(read.main_download.received, 1200u);
  ASSERT_EQ(read.sides_downloading.size(), 1u);
  EXPECT_EQ(read.sides_downloading[0].received, 20u);
  EXPECT_EQ(read.main_installing.name, "TorviPackage-2.1.0.zip");
  EXPECT_EQ(read.sides_installing.size(), 1u);
  EXPECT_EQ(read.main_installed.version, "2.0.0");
  // `state` was given no status above, so the 3 is taken from the elements in the file.
  EXPECT_EQ(read.status, 3);
  EXPECT_EQ(read.new_version, "2.1.0") << "the version of the package being installed";
}

TEST_F(UpdateStateTest, ReadingStopsAtTheInstalledElementAndSkipsRowsOfOtherFiles) {
  // The Status 3 element stands ahead of a Download element, so reading on would fill
  // main_download from Late.zip. Of the two side files, UpgradeManifest.txt is dropped and
  // UpgradeAfter.bat kept, which leaves one entry. The installed rows carry no received size, and
  // the read still succeeds.
  installation_.Write(
      "Bin/ClientTorviPackageUpgrade.dat",
      "<UPGRAD Status=\"3\"><Install>"
      "<ROW PackageVersion=\"2.1.0\" PackageName=\"TorviPackage-2.1.0.zip\" PackageSize=\"10\"/>"
      "<ROW FileName=\"UpgradeManifest.txt\" Version=\"2.1.0\" FileSize=\"10\"/>"
      "<ROW FileName=\"UpgradeAfter.bat\" Version=\"2.1.0\" FileSize=\"96\"/>"
      "</Install></UPGRAD>"
      "<UPGRAD Status=\"1\"><Download>"
      "<ROW PackageVersion=\"9.9.9\" PackageName=\"Late.zip\" PackageSize=\"10\" DownloadPackageSize=\"1\"/>"
      "</Download></UPGRAD>");
  PackageState read;
  ASSERT_TRUE(updater::ReadPackageState(Path(u"ClientTorviPackageUpgrade.dat"), &read));
  EXPECT_EQ(read.main_installed.name, "TorviPackage-2.1.0.zip");
  ASSERT_EQ(read.sides_installed.size(), 1u);
  EXPECT_EQ(read.sides_installed[0].name, "UpgradeAfter.bat");
  EXPECT_TRUE(read.main_download.empty()) << "nothing after the Status 3 element is read";
  EXPECT_EQ(read.status, 3);
}

}  // namespace
}  // namespace updater_test
