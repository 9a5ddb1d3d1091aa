#include "disk_device.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "case_fold.h"
#include "machine_sources.h"
#include "win32/machine_identity.h"

using namespace win32::internal;

namespace {

class DiskDevice : public KernelObject {
 public:
  explicit DiskDevice(std::string block_name) : block_name_(std::move(block_name)) {}
  const std::string& block_name() const { return block_name_; }

 private:
  const std::string block_name_;
};

std::vector<std::string> PhysicalDisks() {
  const std::string block = MachineSourcePath("/sys/block");
  std::vector<std::string> disks;
  for (const auto& name : ListFolder(block)) {
    std::string removable;
    if (!PathExists(block + "/" + name + "/device")) continue;
    if (ReadAttribute(block + "/" + name + "/removable", &removable) && removable == "1") continue;
    disks.push_back(name);
  }
  return disks;
}

// The serial of a /dev/disk/by-id name such as "ata-MODEL_SERIAL" or "virtio-SERIAL".
bool SerialFromById(const std::string& disk, std::string* serial) {
  const std::string by_id = MachineSourcePath("/dev/disk/by-id");
  for (const auto& name : ListFolder(by_id)) {
    if (name.find("-part") != std::string::npos) continue;
    char target[PATH_MAX];
    const ssize_t n = readlink((by_id + "/" + name).c_str(), target, sizeof target - 1);
    if (n <= 0) continue;
    target[n] = '\0';
    const char* base = std::strrchr(target, '/');
    if (disk != (base ? base + 1 : target)) continue;
    for (const char* prefix : {"ata-", "nvme-", "scsi-", "usb-"}) {
      if (name.rfind(prefix, 0) != 0) continue;
      const size_t underscore = name.rfind('_');
      if (underscore == std::string::npos) continue;
      *serial = name.substr(underscore + 1);
      return true;
    }
    if (name.rfind("virtio-", 0) == 0) {
      *serial = name.substr(7);
      return true;
    }
  }
  return false;
}

bool ReadSerial(const std::string& disk, std::string* serial) {
  const std::string folder = MachineSourcePath("/sys/block/" + disk);
  if (ReadAttribute(folder + "/device/serial", serial)) return true;
  if (ReadAttribute(folder + "/serial", serial)) return true;
  std::string page;
  if (ReadAttribute(folder + "/device/vpd_pg80", &page) && page.size() >= 4) {
    const size_t length = static_cast<unsigned char>(page[3]);
    *serial = page.substr(4, length);
    return true;
  }
  return SerialFromById(disk, serial);
}

STORAGE_BUS_TYPE BusTypeOf(const std::string& disk) {
  if (disk.rfind("nvme", 0) == 0) return BusTypeNvme;
  if (disk.rfind("vd", 0) == 0) return BusTypeVirtual;
  if (disk.rfind("sd", 0) != 0) return BusTypeUnknown;
  char resolved[PATH_MAX];
  const std::string device = MachineSourcePath("/sys/block/" + disk + "/device");
  if (!realpath(device.c_str(), resolved)) return BusTypeScsi;
  const std::string path = resolved;
  if (path.find("/usb") != std::string::npos) return BusTypeUsb;
  if (path.find("/ata") != std::string::npos) return BusTypeSata;
  return BusTypeScsi;
}

// The descriptor with its texts appended, as the device would answer the query.
std::vector<BYTE> Descriptor(const std::string& disk) {
  const std::string folder = MachineSourcePath("/sys/block/" + disk);
  std::vector<BYTE> bytes(offsetof(STORAGE_DEVICE_DESCRIPTOR, RawDeviceProperties));
  STORAGE_DEVICE_DESCRIPTOR head{};
  auto append = [&bytes](const std::string& text) {
    const auto offset = static_cast<DWORD>(bytes.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
    return offset;
  };
  std::string text;
  if (ReadAttribute(folder + "/device/vendor", &text)) head.VendorIdOffset = append(text);
  if (ReadAttribute(folder + "/device/model", &text)) head.ProductIdOffset = append(text);
  if (ReadAttribute(folder + "/device/rev", &text) || ReadAttribute(folder + "/device/firmware_rev", &text)) {
    head.ProductRevisionOffset = append(text);
  }
  if (ReadSerial(disk, &text)) head.SerialNumberOffset = append(text);
  std::string removable;
  head.RemovableMedia = ReadAttribute(folder + "/removable", &removable) && removable == "1";
  head.BusType = BusTypeOf(disk);
  head.Version = sizeof(STORAGE_DEVICE_DESCRIPTOR);
  head.Size = static_cast<DWORD>(bytes.size());
  std::memcpy(bytes.data(), &head, offsetof(STORAGE_DEVICE_DESCRIPTOR, RawDeviceProperties));
  return bytes;
}

}  // namespace

std::shared_ptr<KernelObject> win32::internal::OpenDevice(std::u16string_view device_name) {
  constexpr std::u16string_view kPrefix = u"PHYSICALDRIVE";
  const std::u16string folded = FoldCase(device_name);
  if (folded.substr(0, kPrefix.size()) != kPrefix || folded.size() == kPrefix.size() ||
      folded.size() > kPrefix.size() + 3) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  size_t index = 0;
  for (char16_t c : folded.substr(kPrefix.size())) {
    if (c < u'0' || c > u'9') {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return nullptr;
    }
    index = index * 10 + (c - u'0');
  }
  const auto disks = PhysicalDisks();
  if (index >= disks.size()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  return std::make_shared<DiskDevice>(disks[index]);
}

BOOL DeviceIoControl(HANDLE device, DWORD control_code, LPVOID in_buffer, DWORD in_size, LPVOID out_buffer,
                     DWORD out_size, LPDWORD bytes_returned, LPOVERLAPPED) {
  if (bytes_returned) *bytes_returned = 0;
  auto object = LookupHandle(device);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  auto disk = std::dynamic_pointer_cast<DiskDevice>(object);
  if (!disk || control_code != IOCTL_STORAGE_QUERY_PROPERTY) {
    SetLastError(ERROR_INVALID_FUNCTION);
    return FALSE;
  }
  if (!in_buffer || in_size < offsetof(STORAGE_PROPERTY_QUERY, AdditionalParameters)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const auto* query = static_cast<const STORAGE_PROPERTY_QUERY*>(in_buffer);
  if (query->PropertyId != StorageDeviceProperty) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
  }
  if (query->QueryType == PropertyExistsQuery) return TRUE;
  if (query->QueryType != PropertyStandardQuery) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!out_buffer || out_size < sizeof(STORAGE_DESCRIPTOR_HEADER)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  const auto descriptor = Descriptor(disk->block_name());
  const DWORD copied = std::min<DWORD>(out_size, static_cast<DWORD>(descriptor.size()));
  std::memcpy(out_buffer, descriptor.data(), copied);
  if (bytes_returned) *bytes_returned = copied;
  return TRUE;
}
