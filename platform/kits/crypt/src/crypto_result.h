// How the CryptoAPI calls answer: FALSE with the last error set, or the bytes in the caller's
// buffer by the size-query rules.

#ifndef PLATFORM_KITS_CRYPT_SRC_CRYPTO_RESULT_H_
#define PLATFORM_KITS_CRYPT_SRC_CRYPTO_RESULT_H_

#include <string_view>

#include "crypt/crypto_api.h"

namespace crypt_internal {

inline BOOL Fail(HRESULT code) {
  SetLastError(static_cast<DWORD>(code));
  return FALSE;
}

inline BOOL FailWithError(DWORD code) {
  SetLastError(code);
  return FALSE;
}

// Null `out`: the size needed. Too small: ERROR_MORE_DATA and the size needed.
BOOL CopyOut(std::string_view bytes, void* out, DWORD* size);

}  // namespace crypt_internal

#include <cstring>
#include <new>
#include <vector>

namespace crypt_internal {

// Lays a structure out at the start of the caller's buffer and the byte runs it points to
// after it, by the same size rules as CopyOut. `fill` gets the structure and where each run
// landed (null for an empty run), and sets the members.
template <class Struct, class Fill>
BOOL PackStructure(const std::vector<std::string_view>& runs, void* out, DWORD* size, Fill fill) {
  if (!size) return FailWithError(ERROR_INVALID_PARAMETER);
  size_t total = sizeof(Struct);
  for (std::string_view run : runs) total += run.size();
  const DWORD needed = static_cast<DWORD>(total);
  if (!out) {
    *size = needed;
    return TRUE;
  }
  if (*size < needed) {
    *size = needed;
    return FailWithError(ERROR_MORE_DATA);
  }
  auto* base = static_cast<BYTE*>(out);
  auto* structure = new (base) Struct{};
  BYTE* cursor = base + sizeof(Struct);
  std::vector<BYTE*> placed;
  for (std::string_view run : runs) {
    placed.push_back(run.empty() ? nullptr : cursor);
    std::memcpy(cursor, run.data(), run.size());
    cursor += run.size();
  }
  fill(*structure, placed);
  *size = needed;
  return TRUE;
}

}  // namespace crypt_internal

#endif  // PLATFORM_KITS_CRYPT_SRC_CRYPTO_RESULT_H_
