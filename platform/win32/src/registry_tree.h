// The registry's tree in memory, and the changes made to it as a replayable journal.
//
// A key is found by its path of names, compared without case. Changes are recorded as
// operations so that a flush can replay them on the tree another process wrote.

#ifndef PLATFORM_WIN32_SRC_REGISTRY_TREE_H_
#define PLATFORM_WIN32_SRC_REGISTRY_TREE_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win32/types.h"

namespace win32::internal {

using KeyPath = std::vector<std::u16string>;

struct RegistryValue {
  std::u16string name;
  DWORD type = 0;
  std::vector<BYTE> data;
};

struct RegistryKey {
  std::u16string name;
  FILETIME last_write{};
  // In the order they were first set.
  std::vector<RegistryValue> values;
  // By folded name: the enumeration order.
  std::map<std::u16string, std::unique_ptr<RegistryKey>> subkeys;

  RegistryValue* FindValue(std::u16string_view value_name);
  RegistryKey* FindSubkey(std::u16string_view subkey_name) const;
  std::unique_ptr<RegistryKey> Clone() const;
};

RegistryKey* FindKey(RegistryKey& root, const KeyPath& path);
// Creates the missing keys of `path`; sets `*created` when the last one was new.
RegistryKey* CreateKey(RegistryKey& root, const KeyPath& path, bool* created);

struct RegistryChange {
  enum class Kind { kCreateKey, kSetValue, kDeleteValue, kDeleteKey, kClearKey };
  Kind kind;
  KeyPath path;
  std::u16string value_name;
  DWORD type = 0;
  std::vector<BYTE> data;
};

// Applies `change` to `root`. The same changes replayed in order on another tree give
// that tree this process's last word on every key and value they touch.
void ApplyChange(RegistryKey& root, const RegistryChange& change);

FILETIME Now();

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_REGISTRY_TREE_H_
