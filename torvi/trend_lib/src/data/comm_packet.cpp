#include <cstring>
#include <new>

#include "trend_lib/data/records.h"

DWORD CommPacketRecordSize(DWORD type) {
  switch (type) {
    case 2:
      return sizeof(kdata_t);
    case 3:
    case 8:
      return 48;
    case 7:
      return sizeof(report_t);
    case 9:
      return sizeof(outline_t);
    case 10:
      return 36;
    case 11:
      return 134;
    default:
      return 0;
  }
}

commpacket_t* AllocCommPacket(DWORD type, DWORD count) {
  const std::size_t bytes = sizeof(commpacket_t) + std::size_t{count} * CommPacketRecordSize(type);
  void* memory = ::operator new(bytes, std::nothrow);
  if (memory == nullptr) return nullptr;
  std::memset(memory, 0, bytes);
  auto* packet = static_cast<commpacket_t*>(memory);
  packet->m_dwTag = kCommPacketTag;
  packet->m_dwDataType = type;
  packet->m_dwCount = count;
  packet->m_pData = count > 0 ? packet + 1 : nullptr;
  return packet;
}

void FreeCommPacket(commpacket_t* packet) { ::operator delete(packet); }
