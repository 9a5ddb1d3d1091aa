#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "machine_sources.h"
#include "win32/machine_identity.h"

using namespace win32::internal;

namespace {

struct Adapter {
  std::string name;
  unsigned index = 0;
  std::vector<BYTE> address;
  bool wireless = false;
};

// "aa:bb:cc:dd:ee:ff" into bytes; false for anything else.
bool ParseAddress(const std::string& text, std::vector<BYTE>* address) {
  address->clear();
  size_t pos = 0;
  while (pos < text.size()) {
    char* end = nullptr;
    const unsigned long byte = std::strtoul(text.c_str() + pos, &end, 16);
    const size_t used = static_cast<size_t>(end - (text.c_str() + pos));
    if (used == 0 || used > 2 || byte > 0xFF) return false;
    address->push_back(static_cast<BYTE>(byte));
    pos += used;
    if (pos == text.size()) break;
    if (text[pos] != ':') return false;
    ++pos;
  }
  return !address->empty() && address->size() <= MAX_ADAPTER_ADDRESS_LENGTH;
}

std::vector<Adapter> PhysicalAdapters() {
  const std::string net = MachineSourcePath("/sys/class/net");
  std::vector<Adapter> adapters;
  for (const auto& name : ListFolder(net)) {
    const std::string folder = net + "/" + name;
    if (name == "lo" || !PathExists(folder + "/device")) continue;
    Adapter adapter;
    adapter.name = name;
    std::string text;
    if (!ReadAttribute(folder + "/address", &text) || !ParseAddress(text, &adapter.address)) {
      continue;
    }
    if (ReadAttribute(folder + "/ifindex", &text)) {
      adapter.index = static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
    }
    adapter.wireless = PathExists(folder + "/wireless") || PathExists(folder + "/phy80211");
    adapters.push_back(std::move(adapter));
  }
  std::stable_sort(adapters.begin(), adapters.end(),
                   [](const Adapter& a, const Adapter& b) { return a.index < b.index; });
  return adapters;
}

void SetEmptyAddress(IP_ADDR_STRING* address) {
  std::strcpy(address->IpAddress.String, "0.0.0.0");
  std::strcpy(address->IpMask.String, "0.0.0.0");
}

void Fill(const Adapter& adapter, IP_ADAPTER_INFO* info) {
  std::memset(info, 0, sizeof *info);
  std::strncpy(info->AdapterName, adapter.name.c_str(), MAX_ADAPTER_NAME_LENGTH);
  std::strncpy(info->Description, adapter.name.c_str(), MAX_ADAPTER_DESCRIPTION_LENGTH);
  info->AddressLength = static_cast<UINT>(adapter.address.size());
  std::copy(adapter.address.begin(), adapter.address.end(), info->Address);
  info->Index = adapter.index;
  info->ComboIndex = adapter.index;
  info->Type = adapter.wireless ? IF_TYPE_IEEE80211 : MIB_IF_TYPE_ETHERNET;
  SetEmptyAddress(&info->IpAddressList);
  SetEmptyAddress(&info->GatewayList);
  SetEmptyAddress(&info->DhcpServer);
  SetEmptyAddress(&info->PrimaryWinsServer);
  SetEmptyAddress(&info->SecondaryWinsServer);
}

}  // namespace

ULONG GetAdaptersInfo(PIP_ADAPTER_INFO adapters, PULONG size) {
  if (!size) return ERROR_INVALID_PARAMETER;
  const auto found = PhysicalAdapters();
  if (found.empty()) return ERROR_NO_DATA;
  const auto needed = static_cast<ULONG>(found.size() * sizeof(IP_ADAPTER_INFO));
  if (!adapters || *size < needed) {
    *size = needed;
    return ERROR_BUFFER_OVERFLOW;
  }
  for (size_t i = 0; i < found.size(); ++i) {
    Fill(found[i], &adapters[i]);
    adapters[i].Next = i + 1 < found.size() ? &adapters[i + 1] : nullptr;
  }
  return ERROR_SUCCESS;
}
