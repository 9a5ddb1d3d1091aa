#include "korvane/machine_identity.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "win32/format.h"
#include "win32/machine_identity.h"

namespace korvane {
namespace net {

namespace {

// Room for the adapter list: a list that does not fit counts as no list.
constexpr ULONG kAdapterListBytes = 20736;

bool ReadFirstAdapterAddress(std::string* identity) {
  std::vector<IP_ADAPTER_INFO> buffer(kAdapterListBytes / sizeof(IP_ADAPTER_INFO) + 1);
  ULONG size = kAdapterListBytes;
  if (GetAdaptersInfo(buffer.data(), &size) != ERROR_SUCCESS) return false;
  // The six bytes as they stand in the entry, even when the address is shorter.
  const BYTE* address = buffer.front().Address;
  FormatText(identity, "%02X-%02X-%02X-%02X-%02X-%02X", address[0], address[1], address[2], address[3], address[4],
             address[5]);
  return true;
}

bool QueryDeviceDescriptor(HANDLE drive, void* output, DWORD output_size) {
  STORAGE_PROPERTY_QUERY query{};
  query.PropertyId = StorageDeviceProperty;
  query.QueryType = PropertyStandardQuery;
  DWORD returned = 0;
  return DeviceIoControl(drive, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, output, output_size, &returned,
                         nullptr) != FALSE;
}

bool ReadFirstDiskSerial(HANDLE drive, std::string* identity) {
  STORAGE_DESCRIPTOR_HEADER header{};
  if (!QueryDeviceDescriptor(drive, &header, sizeof header)) return false;
  // Never smaller than the descriptor itself, whatever size the device claims.
  const DWORD size = std::max<DWORD>(header.Size, sizeof(STORAGE_DEVICE_DESCRIPTOR));
  std::vector<BYTE> descriptor(size);
  if (!QueryDeviceDescriptor(drive, descriptor.data(), size)) return false;
  STORAGE_DEVICE_DESCRIPTOR device;
  std::memcpy(&device, descriptor.data(), sizeof device);
  const DWORD offset = device.SerialNumberOffset;
  if (offset != 0 && offset < size) {
    const char* serial = reinterpret_cast<const char*>(descriptor.data() + offset);
    identity->assign(serial, strnlen(serial, size - offset));
  }
  return true;
}

}  // namespace

bool GetMachineIdentity(std::string* identity) {
  identity->clear();
  if (ReadFirstAdapterAddress(identity)) return true;

  HANDLE drive =
      CreateFileW(u"\\\\.\\PhysicalDrive0", 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (drive == INVALID_HANDLE_VALUE) return false;
  const bool read = ReadFirstDiskSerial(drive, identity);
  CloseHandle(drive);
  if (!read) identity->clear();
  return read;
}

void FormatText(std::string* out, const char* format, ...) {
  out->clear();
  va_list args;
  va_start(args, format);
  win32::FormatV(*out, format, args);
  va_end(args);
}

}  // namespace net
}  // namespace korvane
