// What identifies the machine: the network adapter list (IP Helper's GetAdaptersInfo)
// and the storage property query of a physical disk (DeviceIoControl on
// "\\.\PhysicalDriveN"), read from Linux's own sources.
//
// Adapters are the physical network interfaces: those under /sys/class/net that have a
// device behind them (loopback, bridges, tunnels, veth and other virtual interfaces have
// none), ordered by interface index. The address is the interface's hardware address.
//
// Physical drives are the block devices under /sys/block with a device behind them that
// are not removable (loop, ram, zram, device-mapper and md devices have none), in name
// order: "\\.\PhysicalDrive0" is the first. The serial number is the one the device
// reports, exactly (only the line end sysfs adds is dropped), taken from the device's
// "serial" attribute, the block device's "serial", the SCSI unit serial number page
// (vpd_pg80), or its /dev/disk/by-id name, in that order; none gives a descriptor whose
// SerialNumberOffset is 0.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_MACHINE_IDENTITY_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_MACHINE_IDENTITY_H_

#include <string>

#include "win32/file.h"

// Not among the basic types yet; an identical alias may be declared again there.

#define MAX_ADAPTER_NAME_LENGTH 256
#define MAX_ADAPTER_DESCRIPTION_LENGTH 128
#define MAX_ADAPTER_ADDRESS_LENGTH 8
#define MIB_IF_TYPE_ETHERNET 6u
#define IF_TYPE_IEEE80211 71u

#ifndef ERROR_BUFFER_OVERFLOW
#define ERROR_BUFFER_OVERFLOW 111L
#endif
#ifndef ERROR_NO_DATA
#define ERROR_NO_DATA 232L
#endif

struct IP_ADDRESS_STRING {
  char String[16];
};
using IP_MASK_STRING = IP_ADDRESS_STRING;

struct IP_ADDR_STRING {
  IP_ADDR_STRING* Next;
  IP_ADDRESS_STRING IpAddress;
  IP_MASK_STRING IpMask;
  DWORD Context;
};

struct IP_ADAPTER_INFO {
  IP_ADAPTER_INFO* Next;
  DWORD ComboIndex;
  char AdapterName[MAX_ADAPTER_NAME_LENGTH + 4];
  char Description[MAX_ADAPTER_DESCRIPTION_LENGTH + 4];
  UINT AddressLength;
  BYTE Address[MAX_ADAPTER_ADDRESS_LENGTH];
  DWORD Index;
  UINT Type;
  UINT DhcpEnabled;
  IP_ADDR_STRING* CurrentIpAddress;
  IP_ADDR_STRING IpAddressList;
  IP_ADDR_STRING GatewayList;
  IP_ADDR_STRING DhcpServer;
  BOOL HaveWins;
  IP_ADDR_STRING PrimaryWinsServer;
  IP_ADDR_STRING SecondaryWinsServer;
  LONGLONG LeaseObtained;
  LONGLONG LeaseExpires;
};
using PIP_ADAPTER_INFO = IP_ADAPTER_INFO*;

// Fills `adapters` (a buffer of `*size` bytes) with the list, linked through Next.
// ERROR_BUFFER_OVERFLOW with `*size` set to what is needed when the buffer is null or
// too small; ERROR_NO_DATA when the machine has no physical adapter.
ULONG GetAdaptersInfo(PIP_ADAPTER_INFO adapters, PULONG size);

#define IOCTL_STORAGE_QUERY_PROPERTY 0x002D1400u

enum STORAGE_PROPERTY_ID { StorageDeviceProperty = 0, StorageAdapterProperty = 1 };
enum STORAGE_QUERY_TYPE { PropertyStandardQuery = 0, PropertyExistsQuery = 1 };
enum STORAGE_BUS_TYPE {
  BusTypeUnknown = 0x00,
  BusTypeScsi = 0x01,
  BusTypeUsb = 0x07,
  BusTypeSata = 0x0B,
  BusTypeVirtual = 0x0E,
  BusTypeNvme = 0x11,
};

struct STORAGE_PROPERTY_QUERY {
  STORAGE_PROPERTY_ID PropertyId;
  STORAGE_QUERY_TYPE QueryType;
  BYTE AdditionalParameters[1];
};

struct STORAGE_DESCRIPTOR_HEADER {
  DWORD Version;
  DWORD Size;
};

struct STORAGE_DEVICE_DESCRIPTOR {
  DWORD Version;
  DWORD Size;
  BYTE DeviceType;
  BYTE DeviceTypeModifier;
  BOOLEAN RemovableMedia;
  BOOLEAN CommandQueueing;
  DWORD VendorIdOffset;
  DWORD ProductIdOffset;
  DWORD ProductRevisionOffset;
  DWORD SerialNumberOffset;
  STORAGE_BUS_TYPE BusType;
  DWORD RawPropertiesLength;
  BYTE RawDeviceProperties[1];
};

// IOCTL_STORAGE_QUERY_PROPERTY with the standard query of StorageDeviceProperty on a
// physical drive: writes as much of the STORAGE_DEVICE_DESCRIPTOR as fits (its Size tells
// the whole, so an 8-byte STORAGE_DESCRIPTOR_HEADER learns the size first), the vendor,
// product, revision and serial texts following it, zero-terminated.
// Other codes and handles fail with ERROR_INVALID_FUNCTION.
BOOL DeviceIoControl(HANDLE device, DWORD control_code, LPVOID in_buffer, DWORD in_size, LPVOID out_buffer,
                     DWORD out_size, LPDWORD bytes_returned, LPOVERLAPPED overlapped);

namespace win32 {

// Reads the adapters and disks below `root` (a folder holding sys/class/net, sys/block
// and dev/disk/by-id) instead of "/"; an empty root restores the real sources.
void SetMachineSourcesRootForTesting(const std::string& root);

}  // namespace win32

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_MACHINE_IDENTITY_H_
