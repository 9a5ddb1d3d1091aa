#include "win32/machine_identity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "test_support.h"

namespace {

using win32_test::TempFolder;
using win32_test::WriteText;

// A fake /sys and /dev tree for the identity sources.
class MachineIdentityTest : public testing::Test {
 protected:
  void SetUp() override { win32::SetMachineSourcesRootForTesting(temp_.path()); }
  void TearDown() override { win32::SetMachineSourcesRootForTesting(""); }

  void AddAdapter(const std::string& name, const std::string& address, int index, bool physical) {
    const std::string folder = temp_.Native("sys/class/net/" + name);
    std::filesystem::create_directories(folder);
    WriteText(folder + "/address", address + "\n");
    WriteText(folder + "/ifindex", std::to_string(index) + "\n");
    if (physical) std::filesystem::create_directories(folder + "/device");
  }
  std::string AddDisk(const std::string& name, bool physical = true) {
    const std::string folder = temp_.Native("sys/block/" + name);
    std::filesystem::create_directories(folder);
    WriteText(folder + "/removable", "0\n");
    if (physical) std::filesystem::create_directories(folder + "/device");
    return folder;
  }

  // The first adapter's address, or the disk serial when the adapter list fails, as the
  // machine identity is built.
  std::vector<BYTE> FirstAdapterAddress(ULONG* result) {
    std::vector<BYTE> buffer(20736);
    ULONG size = static_cast<ULONG>(buffer.size());
    *result = GetAdaptersInfo(reinterpret_cast<PIP_ADAPTER_INFO>(buffer.data()), &size);
    if (*result != ERROR_SUCCESS) return {};
    auto* first = reinterpret_cast<PIP_ADAPTER_INFO>(buffer.data());
    return std::vector<BYTE>(first->Address, first->Address + first->AddressLength);
  }

  // The serial text of PhysicalDrive0; false when the drive or its descriptor fails.
  bool DiskSerial(std::string* serial) {
    HANDLE drive = CreateFileW(u"\\\\.\\PhysicalDrive0", 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               0, nullptr);
    if (drive == INVALID_HANDLE_VALUE) return false;
    STORAGE_PROPERTY_QUERY query{StorageDeviceProperty, PropertyStandardQuery, {0}};
    STORAGE_DESCRIPTOR_HEADER header{};
    DWORD returned = 0;
    bool ok = DeviceIoControl(drive, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, &header, sizeof header,
                              &returned, nullptr);
    EXPECT_EQ(returned, sizeof header);
    std::vector<BYTE> descriptor(header.Size);
    ok = ok && DeviceIoControl(drive, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, descriptor.data(),
                               header.Size, &returned, nullptr);
    CloseHandle(drive);
    if (!ok) return false;
    const auto* device = reinterpret_cast<const STORAGE_DEVICE_DESCRIPTOR*>(descriptor.data());
    serial->clear();
    if (device->SerialNumberOffset != 0) {
      *serial = reinterpret_cast<const char*>(descriptor.data() + device->SerialNumberOffset);
    }
    return true;
  }

  TempFolder temp_;
};

TEST_F(MachineIdentityTest, FirstPhysicalAdapterByIndexSkippingVirtualOnes) {
  AddAdapter("lo", "00:00:00:00:00:00", 1, false);
  AddAdapter("docker0", "02:42:ac:11:00:01", 2, false);
  AddAdapter("wlan0", "aa:bb:cc:dd:ee:0f", 4, true);
  AddAdapter("enp3s0", "00:1a:2b:3c:4d:5e", 3, true);
  ULONG result;
  EXPECT_EQ(FirstAdapterAddress(&result), (std::vector<BYTE>{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}));
  EXPECT_EQ(result, static_cast<ULONG>(ERROR_SUCCESS));

  ULONG size = 0;
  EXPECT_EQ(GetAdaptersInfo(nullptr, &size), static_cast<ULONG>(ERROR_BUFFER_OVERFLOW));
  EXPECT_EQ(size, 2 * sizeof(IP_ADAPTER_INFO)) << "the two physical adapters";
  std::vector<IP_ADAPTER_INFO> list(2);
  ASSERT_EQ(GetAdaptersInfo(list.data(), &size), static_cast<ULONG>(ERROR_SUCCESS));
  EXPECT_STREQ(list[0].AdapterName, "enp3s0");
  ASSERT_EQ(list[0].Next, &list[1]);
  EXPECT_STREQ(list[1].AdapterName, "wlan0");
  EXPECT_EQ(list[1].Next, nullptr);
}

TEST_F(MachineIdentityTest, ShortHardwareAddressesAreListedAsTheyStand) {
  AddAdapter("ib0", "12:34:56", 2, true);
  ULONG result;
  EXPECT_EQ(FirstAdapterAddress(&result), (std::vector<BYTE>{0x12, 0x34, 0x56}));
}

TEST_F(MachineIdentityTest, NoPhysicalAdapterFallsBackToTheDiskSerialBySource) {
  AddAdapter("lo", "00:00:00:00:00:00", 1, false);
  ULONG result;
  FirstAdapterAddress(&result);
  EXPECT_EQ(result, static_cast<ULONG>(ERROR_NO_DATA));

  std::string serial;
  EXPECT_FALSE(DiskSerial(&serial)) << "no disk at all";
  AddDisk("loop0", false);
  EXPECT_FALSE(DiskSerial(&serial)) << "loop devices are not physical drives";

  const std::string disk = AddDisk("sda");
  EXPECT_TRUE(DiskSerial(&serial));
  EXPECT_EQ(serial, "") << "a drive without a serial reports offset 0";

  std::filesystem::create_directories(temp_.Native("dev/disk/by-id"));
  symlink("../../sda", temp_.Native("dev/disk/by-id/ata-Some_Disk_Model_BYID123").c_str());
  symlink("../../sda1", temp_.Native("dev/disk/by-id/ata-Some_Disk_Model_BYID123-part1").c_str());
  EXPECT_TRUE(DiskSerial(&serial));
  EXPECT_EQ(serial, "BYID123");

  WriteText(disk + "/device/vpd_pg80", std::string("\0\x80\0\x08", 4) + "  VPD-80");
  EXPECT_TRUE(DiskSerial(&serial));
  EXPECT_EQ(serial, "  VPD-80") << "leading blanks are kept";

  WriteText(disk + "/serial", "BLOCK-SERIAL\n");
  EXPECT_TRUE(DiskSerial(&serial));
  EXPECT_EQ(serial, "BLOCK-SERIAL");

  WriteText(disk + "/device/serial", "   S3EW123   \n");
  EXPECT_TRUE(DiskSerial(&serial));
  EXPECT_EQ(serial, "   S3EW123   ") << "the device's own serial comes first, blanks and all";
}

TEST_F(MachineIdentityTest, DrivesAreNumberedInNameOrderAndOthersAreMissing) {
  WriteText(AddDisk("vdb") + "/serial", "SECOND");
  WriteText(AddDisk("vda") + "/serial", "FIRST");
  std::string serial;
  ASSERT_TRUE(DiskSerial(&serial));
  EXPECT_EQ(serial, "FIRST");
  HANDLE second = CreateFileW(u"\\\\.\\physicaldrive1", 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(second, INVALID_HANDLE_VALUE);
  CloseHandle(second);
  EXPECT_EQ(CreateFileW(u"\\\\.\\PhysicalDrive2", 0, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(CreateFileW(u"\\\\.\\Tape0", 0, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
}

}  // namespace
