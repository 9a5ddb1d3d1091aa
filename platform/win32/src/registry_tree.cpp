#include "registry_tree.h"

#include <algorithm>
#include <ctime>

#include "case_fold.h"

namespace win32::internal {

RegistryValue* RegistryKey::FindValue(std::u16string_view value_name) {
  auto it = std::find_if(values.begin(), values.end(),
                         [&](const RegistryValue& value) { return EqualsIgnoreCase(value.name, value_name); });
  return it == values.end() ? nullptr : &*it;
}

RegistryKey* RegistryKey::FindSubkey(std::u16string_view subkey_name) const {
  auto it = subkeys.find(FoldCase(subkey_name));
  return it == subkeys.end() ? nullptr : it->second.get();
}

std::unique_ptr<RegistryKey> RegistryKey::Clone() const {
  auto copy = std::make_unique<RegistryKey>();
  copy->name = name;
  copy->last_write = last_write;
  copy->values = values;
  for (const auto& [folded, subkey] : subkeys) copy->subkeys.emplace(folded, subkey->Clone());
  return copy;
}

RegistryKey* FindKey(RegistryKey& root, const KeyPath& path) {
  RegistryKey* key = &root;
  for (const auto& name : path) {
    key = key->FindSubkey(name);
    if (!key) return nullptr;
  }
  return key;
}

RegistryKey* CreateKey(RegistryKey& root, const KeyPath& path, bool* created) {
  RegistryKey* key = &root;
  bool made = false;
  for (const auto& name : path) {
    auto& slot = key->subkeys[FoldCase(name)];
    made = !slot;
    if (made) {
      slot = std::make_unique<RegistryKey>();
      slot->name = name;
      slot->last_write = Now();
      key->last_write = slot->last_write;
    }
    key = slot.get();
  }
  if (created) *created = made;
  return key;
}

void ApplyChange(RegistryKey& root, const RegistryChange& change) {
  using Kind = RegistryChange::Kind;
  switch (change.kind) {
    case Kind::kCreateKey:
      CreateKey(root, change.path, nullptr);
      return;
    case Kind::kSetValue: {
      RegistryKey* key = CreateKey(root, change.path, nullptr);
      RegistryValue* value = key->FindValue(change.value_name);
      if (!value) {
        key->values.push_back({change.value_name, 0, {}});
        value = &key->values.back();
      }
      value->type = change.type;
      value->data = change.data;
      key->last_write = Now();
      return;
    }
    case Kind::kDeleteValue: {
      RegistryKey* key = FindKey(root, change.path);
      if (!key) return;
      std::erase_if(key->values,
                    [&](const RegistryValue& value) { return EqualsIgnoreCase(value.name, change.value_name); });
      key->last_write = Now();
      return;
    }
    case Kind::kDeleteKey: {
      if (change.path.empty()) return;
      KeyPath parent_path(change.path.begin(), change.path.end() - 1);
      RegistryKey* parent = FindKey(root, parent_path);
      if (!parent) return;
      parent->subkeys.erase(FoldCase(change.path.back()));
      parent->last_write = Now();
      return;
    }
    case Kind::kClearKey: {
      RegistryKey* key = FindKey(root, change.path);
      if (!key) return;
      key->values.clear();
      key->subkeys.clear();
      key->last_write = Now();
      return;
    }
  }
}

FILETIME Now() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const unsigned long long ticks = static_cast<unsigned long long>(now.tv_sec) * 10000000ull +
                                   static_cast<unsigned long long>(now.tv_nsec) / 100 + 116444736000000000ull;
  return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

}  // namespace win32::internal
