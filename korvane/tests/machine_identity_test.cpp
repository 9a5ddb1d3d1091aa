#include "korvane/machine_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temp_folder_for_testing.h"
#include "win32/machine_identity.h"

namespace {

using korvane::net::FormatText;
using korvane::net::GetMachineIdentity;
using korvane_test::TempFolderForTesting;
using korvane_test::WriteTextFile;

// A fake /sys and /dev tree behind the platform's adapter list and disk query.
class MachineIdentityTest : public testing::Test {
 protected:
  void SetUp() override { win32::SetMachineSourcesRootForTesting(root_.path()); }
  void TearDown() override { win32::SetMachineSourcesRootForTesting(""); }

  void AddAdapter(const std::string& name, const std::string& address, int index) {
    const std::string folder = root_.Native("sys/class/net/" + name);
    WriteTextFile(folder + "/address", address + "\n");
    WriteTextFile(folder + "/ifindex", std::to_string(index) + "\n");
    std::filesystem::create_directories(folder + "/device");
  }
  void AddVirtualAdapter(const std::string& name, int index) {
    const std::string folder = root_.Native("sys/class/net/" + name);
    WriteTextFile(folder + "/address", "00:00:00:00:00:00\n");
    WriteTextFile(folder + "/ifindex", std::to_string(index) + "\n");
  }
  // A physical disk; `serial` null for one that reports no serial number.
  void AddDisk(const std::string& name, const char* serial) {
    const std::string folder = root_.Native("sys/block/" + name);
    WriteTextFile(folder + "/removable", "0\n");
    std::filesystem::create_directories(folder + "/device");
    if (serial) WriteTextFile(folder + "/device/serial", std::string(serial) + "\n");
  }

  TempFolderForTesting root_;
};

TEST_F(MachineIdentityTest, TheFirstAdapterWinsOverTheDisk) {
  AddVirtualAdapter("lo", 1);
  AddAdapter("enp3s0", "00:1a:2b:3c:4d:5e", 2);
  AddAdapter("wlan0", "aa:bb:cc:dd:ee:ff", 3);
  AddDisk("sda", "DISK-SERIAL");
  std::string identity = "old";
  EXPECT_TRUE(GetMachineIdentity(&identity));
  EXPECT_EQ(identity, "00-1A-2B-3C-4D-5E");
}

TEST_F(MachineIdentityTest, AShortHardwareAddressIsPrintedAsItStandsInTheList) {
  AddAdapter("ib0", "12:34:56", 2);
  std::string identity;
  EXPECT_TRUE(GetMachineIdentity(&identity));
  EXPECT_EQ(identity, "12-34-56-00-00-00");
}

TEST_F(MachineIdentityTest, WithoutAnAdapterTheDiskSerialIsTakenWithItsBlanks) {
  AddVirtualAdapter("lo", 1);
  AddDisk("sda", "   S3EW123   ");
  std::string identity;
  EXPECT_TRUE(GetMachineIdentity(&identity));
  EXPECT_EQ(identity, "   S3EW123   ");
}

TEST_F(MachineIdentityTest, ADiskWithoutASerialGivesTrueAndAnEmptyText) {
  AddDisk("sda", nullptr);
  std::string identity = "old";
  EXPECT_TRUE(GetMachineIdentity(&identity));
  EXPECT_EQ(identity, "");
}

TEST_F(MachineIdentityTest, NeitherSourceGivesFalseAndAnEmptyText) {
  AddVirtualAdapter("lo", 1);
  std::string identity = "old";
  EXPECT_FALSE(GetMachineIdentity(&identity));
  EXPECT_EQ(identity, "");
}

TEST(FormatTextTest, ReplacesTheTextWithTheFormattedOne) {
  std::string text = "previous content";
  FormatText(&text, "%s_%02X_%d", "PC-01", 0x0A, -7);
  EXPECT_EQ(text, "PC-01_0A_-7");
  FormatText(&text, "%s", std::string(5000, 'x').c_str());
  EXPECT_EQ(text, std::string(5000, 'x')) << "no fixed buffer";
}

}  // namespace
