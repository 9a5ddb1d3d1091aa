#include "win32/com.h"

#include <sys/random.h>

#include <cstdio>

namespace {

struct ThreadCom {
  int count = 0;
  DWORD model = 0;
};
thread_local ThreadCom t_com;

}  // namespace

HRESULT CoInitializeEx(void*, DWORD coInit) {
  const DWORD model = coInit & COINIT_APARTMENTTHREADED;
  if (t_com.count > 0 && t_com.model != model) return RPC_E_CHANGED_MODE;
  t_com.model = model;
  return t_com.count++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
  if (t_com.count > 0) --t_com.count;
}

HRESULT OleInitialize(void* reserved) { return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED); }

void OleUninitialize() { CoUninitialize(); }

HRESULT CoCreateGuid(GUID* guid) {
  if (guid == nullptr) return E_POINTER;
  unsigned char bytes[16];
  for (size_t read = 0; read < sizeof bytes;) {
    const ssize_t got = getrandom(bytes + read, sizeof bytes - read, 0);
    if (got <= 0) return E_FAIL;
    read += static_cast<size_t>(got);
  }
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  guid->Data1 = static_cast<DWORD>(bytes[0]) << 24 | static_cast<DWORD>(bytes[1]) << 16 |
                static_cast<DWORD>(bytes[2]) << 8 | bytes[3];
  guid->Data2 = static_cast<WORD>(bytes[4] << 8 | bytes[5]);
  guid->Data3 = static_cast<WORD>(bytes[6] << 8 | bytes[7]);
  for (int i = 0; i < 8; ++i) guid->Data4[i] = bytes[8 + i];
  return S_OK;
}

int StringFromGUID2(const GUID& guid, LPWSTR text, int size) {
  constexpr int kLength = 39;
  if (text == nullptr || size < kLength) return 0;
  char narrow[kLength + 1];
  std::snprintf(narrow, sizeof narrow, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1, guid.Data2,
                guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                guid.Data4[6], guid.Data4[7]);
  for (int i = 0; i < kLength; ++i) text[i] = static_cast<WCHAR>(narrow[i]);
  return kLength;
}
