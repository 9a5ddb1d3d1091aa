// The objects behind HCRYPTPROV and HCRYPTKEY values. Handles are numbers from one counter
// that never repeats, so a stale or made-up handle is found out instead of followed.

#ifndef PLATFORM_KITS_CRYPT_SRC_CRYPTO_HANDLES_H_
#define PLATFORM_KITS_CRYPT_SRC_CRYPTO_HANDLES_H_

#include <memory>
#include <mutex>
#include <unordered_map>

#include "crypt/crypto_api.h"
#include "rsa_key.h"

namespace crypt_internal {

struct KeyObject {
  std::shared_ptr<const RsaKey> key;
  bool exportable = false;
};

struct ProviderObject {
  std::shared_ptr<KeyObject> exchange_key;
};

// Thread-safe; what Find hands out stays valid while the caller holds it, even when the
// handle is removed meanwhile.
template <class T>
class HandleTable {
 public:
  ULONG_PTR Add(std::shared_ptr<T> object);
  std::shared_ptr<T> Find(ULONG_PTR handle) const;
  bool Remove(ULONG_PTR handle);

 private:
  mutable std::mutex mutex_;
  std::unordered_map<ULONG_PTR, std::shared_ptr<T>> objects_;
};

HandleTable<ProviderObject>& Providers();
HandleTable<KeyObject>& Keys();

}  // namespace crypt_internal

#endif  // PLATFORM_KITS_CRYPT_SRC_CRYPTO_HANDLES_H_
