/*
 * Serves the Windows registry calls from the tree that RegistryStore holds in memory. A handle
 * stands for a path, which is looked up afresh in the current tree under the store's lock. Reads
 * copy data out of the key found, while edits go through Record, which changes the tree, queues
 * the change for the file and marks the handle. Creating and opening keys first take in what other
 * processes wrote; reads, value edits and copies work on the tree as it stands. Queued changes go
 * to the file on a flush, started by a deletion, RegFlushKey or the closing of a marked handle.
 */
#include "win32/registry.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "case_fold.h"
#include "registry_store.h"
#include "utf16.h"

using namespace win32::internal;

namespace {

// Both limits count UTF-16 units without a terminator. The reader in registry_file.cpp uses the
// same numbers and rejects the whole file over one longer name, so the two must change together.
constexpr size_t kMaxKeyName = 255;
constexpr size_t kMaxValueName = 16383;

using ChangeKind = RegistryChange::Kind;

// An open key is its path: after another process's changes are merged in, the path
// still names the same key, and a deleted key is simply no longer found.
struct OpenKey {
  // Empty for the current user's root, which a handle from RegOpenKeyExW can also stand for when
  // the subkey name is empty.
  KeyPath path;
  // Set by Record and read by RegCloseKey, so closing a handle used only for reading starts no
  // flush. A flush does not reset it; a later close then finds nothing pending and returns early
  // from Flush.
  bool changed = false;
};

struct OpenKeys {
  // Handles run 0x2000, 0x2004, 0x2008 and so on. A closed handle's number is not handed out
  // again, so using it later fails instead of reaching another key.
  std::uintptr_t next = 0x2000;
  std::unordered_map<std::uintptr_t, OpenKey> keys;
};

// Guarded by the store's lock.
OpenKeys& Keys() {
  // Never freed, so the table is still there for calls made while static objects are being
  // destroyed.
  static auto* keys = new OpenKeys;
  return *keys;
}

enum class Root { kUser, kRefused, kNone };

Root RootOf(HKEY key) {
  if (key == HKEY_CURRENT_USER) return Root::kUser;
  if (key == HKEY_LOCAL_MACHINE || key == HKEY_CLASSES_ROOT || key == HKEY_USERS) {
    return Root::kRefused;
  }
  return Root::kNone;
}

// The open key behind `key`, or null for a root or an unknown handle.
OpenKey* Lookup(HKEY key) {
  // The pointer returned survives the adding of other handles, since unordered_map does not move
  // its elements on a rehash. It ends when RegCloseKey erases the entry.
  auto& keys = Keys().keys;
  auto it = keys.find(reinterpret_cast<std::uintptr_t>(key));
  return it == keys.end() ? nullptr : &it->second;
}

// Resolves a handle to its key path; ERROR_INVALID_HANDLE for unknown handles,
// ERROR_ACCESS_DENIED for the refused roots.
LSTATUS PathOf(HKEY key, KeyPath* path) {
  switch (RootOf(key)) {
    case Root::kUser:
      path->clear();
      return ERROR_SUCCESS;
    case Root::kRefused:
      return ERROR_ACCESS_DENIED;
    case Root::kNone:
      break;
  }
  OpenKey* open = Lookup(key);
  // Success says only that the handle is open. The key may be gone from the tree, so callers that
  // need it go on to FindKey.
  if (!open) return ERROR_INVALID_HANDLE;
  *path = open->path;
  return ERROR_SUCCESS;
}

// "a\b\c" appended to `path`. A leading "\" or an empty name on the way is refused, as
// the Windows registry refuses them; a trailing "\" is allowed.
LSTATUS AppendSubKey(KeyPath* path, std::u16string_view sub_key) {
  if (sub_key.empty()) return ERROR_SUCCESS;
  if (sub_key.front() == u'\\') return ERROR_BAD_PATHNAME;
  if (sub_key.back() == u'\\') sub_key.remove_suffix(1);
  // For "a\b\" the last backslash is dropped first, then start 0 gives "a", start 2 gives "b", and
  // start 4 is past the size of 3 and ends the loop.
  size_t start = 0;
  while (start <= sub_key.size()) {
    size_t end = sub_key.find(u'\\', start);
    if (end == std::u16string_view::npos) end = sub_key.size();
    const auto name = sub_key.substr(start, end - start);
    // With "a\\" one backslash is left after the trim, so start reaches 2, equal to the size, and
    // the empty name found there is refused. The `<=` in the loop condition is what lets this case
    // in. Names appended before an error stay in `path`, so a caller must drop it on failure.
    if (name.empty()) return ERROR_BAD_PATHNAME;
    if (name.size() > kMaxKeyName) return ERROR_INVALID_PARAMETER;
    path->emplace_back(name);
    start = end + 1;
  }
  return ERROR_SUCCESS;
}

// Needs the store's lock, and does not check that the path exists: callers have looked the key up
// or create it straight after.
HKEY AddOpenKey(KeyPath path) {
  auto& keys = Keys();
  const std::uintptr_t value = keys.next;
  keys.next += 4;
  keys.keys.emplace(value, OpenKey{std::move(path), false});
  return reinterpret_cast<HKEY>(value);
}

// The key of an open handle in the current tree; ERROR_KEY_DELETED once it is gone.
LSTATUS KeyOf(HKEY handle, RegistryKey** key, KeyPath* path_out = nullptr) {
  KeyPath path;
  if (LSTATUS status = PathOf(handle, &path); status != ERROR_SUCCESS) return status;
  // Use the pointer only under the lock and before the next refresh or flush, as a merge replaces
  // the whole tree and leaves old pointers dangling.
  RegistryKey* found = FindKey(RegistryStore::Get().Tree(), path);
  if (!found) return ERROR_KEY_DELETED;
  *key = found;
  if (path_out) *path_out = std::move(path);
  return ERROR_SUCCESS;
}

// The store applies the change at once, so later calls in this process see it before any flush.
// The predefined roots have no OpenKey and so no mark; a change made through them waits for
// whichever flush comes next, at exit if none comes sooner.
void Record(HKEY handle, RegistryChange change) {
  RegistryStore::Get().Record(std::move(change));
  if (OpenKey* open = Lookup(handle)) open->changed = true;
}

// Copies `text` with a terminator into a buffer of `*length` characters, setting
// `*length` to the text's length; ERROR_MORE_DATA when it does not fit.
LSTATUS CopyName(const std::u16string& text, LPWSTR buffer, LPDWORD length) {
  if (!length) return ERROR_INVALID_PARAMETER;
  // The length passed in counts room for the terminator, the one handed back on success does not:
  // "Fonts" needs 6 characters and returns 5.
  if (!buffer || *length < text.size() + 1) {
    *length = static_cast<DWORD>(text.size());
    return ERROR_MORE_DATA;
  }
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = u'\0';
  *length = static_cast<DWORD>(text.size());
  return ERROR_SUCCESS;
}

// RegQueryValueEx's data contract: size only with a null buffer, ERROR_MORE_DATA and the
// size needed when the buffer is short.
LSTATUS CopyData(const std::vector<BYTE>& data, LPBYTE buffer, LPDWORD size) {
  // With neither buffer nor size the call still succeeds, which lets a caller ask only for a
  // value's type or whether it exists.
  if (!size) return buffer ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  const auto needed = static_cast<DWORD>(data.size());
  if (!buffer) {
    *size = needed;
    return ERROR_SUCCESS;
  }
  if (*size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  // An empty vector may have a null data pointer, which memcpy does not accept even for zero
  // bytes.
  if (!data.empty()) std::memcpy(buffer, data.data(), data.size());
  *size = needed;
  return ERROR_SUCCESS;
}

// Records the creation of every key and the setting of every value under `source`, as
// they would be made below `destination`.
void CopyTreeChanges(const RegistryKey& source, const KeyPath& destination, std::vector<RegistryChange>* changes) {
  // A key comes before its values and subkeys, so applying the list in order never reaches a child
  // ahead of its parent.
  changes->push_back({ChangeKind::kCreateKey, destination, {}, 0, {}});
  for (const auto& value : source.values) {
    changes->push_back({ChangeKind::kSetValue, destination, value.name, value.type, value.data});
  }
  for (const auto& [folded, subkey] : source.subkeys) {
    // Each subkey starts from its own copy of the path, so siblings do not pile up: below {"App"},
    // "Fonts" and "Colors" give {"App", "Fonts"} and {"App", "Colors"}. The name is taken as
    // spelled, not in its folded form.
    KeyPath below = destination;
    below.push_back(subkey->name);
    CopyTreeChanges(*subkey, below, changes);
  }
}

bool IsWithin(const KeyPath& path, const KeyPath& ancestor) {
  // The size test comes first because std::equal reads as many names from `path` as `ancestor`
  // has. Whole names are compared, so "App\Data" is within "app" but "Apple" is not, and a path is
  // within itself.
  return path.size() >= ancestor.size() &&
         std::equal(ancestor.begin(), ancestor.end(), path.begin(),
                    [](const std::u16string& a, const std::u16string& b) { return EqualsIgnoreCase(a, b); });
}

LSTATUS DeleteKey(HKEY key, LPCWSTR sub_key, bool recursive) {
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  KeyPath path;
  if (LSTATUS status = PathOf(key, &path); status != ERROR_SUCCESS) return status;
  // Checked before the subkey is appended, so that a handle whose key is gone gives
  // ERROR_KEY_DELETED and a missing subkey gives ERROR_FILE_NOT_FOUND.
  if (!FindKey(store.Tree(), path)) return ERROR_KEY_DELETED;
  if (LSTATUS status = AppendSubKey(&path, View(sub_key)); status != ERROR_SUCCESS) return status;
  RegistryKey* target = FindKey(store.Tree(), path);
  if (!target) return ERROR_FILE_NOT_FOUND;
  // An empty subkey name means the handle's own key. A recursive call empties that key and keeps
  // it; a plain one is refused.
  const bool clear_only = View(sub_key).empty();
  if (clear_only && !recursive) return ERROR_ACCESS_DENIED;
  if (!recursive && !target->subkeys.empty()) return ERROR_ACCESS_DENIED;
  if (path.empty() && !clear_only) return ERROR_ACCESS_DENIED;
  Record(key, {clear_only ? ChangeKind::kClearKey : ChangeKind::kDeleteKey, path, {}, 0, {}});
  // A deletion is written at once: nothing else marks a handle to a deleted key.
  store.Flush();
  return ERROR_SUCCESS;
}

}  // namespace

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR sub_key, DWORD, LPWSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES, PHKEY result,
                        LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  // Has to come before any lookup, as it may swap in a newly read tree.
  store.RefreshIfChanged();
  KeyPath path;
  if (LSTATUS status = PathOf(key, &path); status != ERROR_SUCCESS) return status;
  if (!FindKey(store.Tree(), path)) return ERROR_KEY_DELETED;
  if (LSTATUS status = AppendSubKey(&path, View(sub_key)); status != ERROR_SUCCESS) return status;
  const bool existed = FindKey(store.Tree(), path) != nullptr;
  // The handle is added before the change is recorded, so Record can find and mark it; closing the
  // new handle then writes the new key out.
  HKEY opened = AddOpenKey(path);
  if (!existed) Record(opened, {ChangeKind::kCreateKey, path, {}, 0, {}});
  if (disposition) *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
  *result = opened;
  return ERROR_SUCCESS;
}

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR sub_key, DWORD, REGSAM, PHKEY result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  store.RefreshIfChanged();
  KeyPath path;
  LSTATUS status = PathOf(key, &path);
  // A refused root looks like a missing key to a caller that only opens, while RegCreateKeyExW
  // passes the denial on.
  if (status == ERROR_ACCESS_DENIED) return ERROR_FILE_NOT_FOUND;
  if (status != ERROR_SUCCESS) return status;
  if (!FindKey(store.Tree(), path)) return ERROR_KEY_DELETED;
  if ((status = AppendSubKey(&path, View(sub_key))) != ERROR_SUCCESS) return status;
  if (!FindKey(store.Tree(), path)) return ERROR_FILE_NOT_FOUND;
  *result = AddOpenKey(std::move(path));
  return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
  // The predefined roots have no entry to erase, and closing them does nothing.
  if (RootOf(key) != Root::kNone) return ERROR_SUCCESS;
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  OpenKey* open = Lookup(key);
  if (!open) return ERROR_INVALID_HANDLE;
  // Copied out because `open` dangles once the entry is erased.
  const bool changed = open->changed;
  Keys().keys.erase(reinterpret_cast<std::uintptr_t>(key));
  if (changed) store.Flush();
  return ERROR_SUCCESS;
}

LSTATUS RegFlushKey(HKEY key) {
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  KeyPath path;
  if (LSTATUS status = PathOf(key, &path); status != ERROR_SUCCESS) return status;
  // Writes all pending changes of the process, not just those below `key`. The key itself is not
  // looked up, so a handle to a deleted key can still flush.
  return store.Flush() ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR value_name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD data_size) {
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  RegistryKey* found;
  if (LSTATUS status = KeyOf(key, &found); status != ERROR_SUCCESS) return status;
  const RegistryValue* value = found->FindValue(View(value_name));
  if (!value) return ERROR_FILE_NOT_FOUND;
  // Set before the data is copied, so a caller whose buffer is too short still learns the type.
  if (type) *type = value->type;
  return CopyData(value->data, data, data_size);
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR value_name, DWORD, DWORD type, const BYTE* data, DWORD data_size) {
  // Null data is accepted only with size 0, which stores an empty value.
  if (View(value_name).size() > kMaxValueName || (!data && data_size != 0)) {
    return ERROR_INVALID_PARAMETER;
  }
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  RegistryKey* found;
  KeyPath path;
  if (LSTATUS status = KeyOf(key, &found, &path); status != ERROR_SUCCESS) return status;
  // The bytes are copied here, so the caller may reuse its buffer as soon as the call returns.
  std::vector<BYTE> bytes(data, data + data_size);
  Record(key, {ChangeKind::kSetValue, std::move(path), std::u16string(View(value_name)), type, std::move(bytes)});
  return ERROR_SUCCESS;
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR value_name) {
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  RegistryKey* found;
  KeyPath path;
  if (LSTATUS status = KeyOf(key, &found, &path); status != ERROR_SUCCESS) return status;
  // Checked first so that deleting an absent value reports an error and queues no change.
  if (!found->FindValue(View(value_name))) return ERROR_FILE_NOT_FOUND;
  Record(key, {ChangeKind::kDeleteValue, std::move(path), std::u16string(View(value_name)), 0, {}});
  return ERROR_SUCCESS;
}

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR sub_key) {
  if (View(sub_key).empty()) return ERROR_ACCESS_DENIED;
  return DeleteKey(key, sub_key, false);
}

// Unlike SHDeleteKeyW, this lets an empty subkey name through, which empties the key behind the
// handle.
LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR sub_key) { return DeleteKey(key, sub_key, true); }

LSTATUS SHDeleteKeyW(HKEY key, LPCWSTR sub_key) {
  if (View(sub_key).empty()) return ERROR_ACCESS_DENIED;
  return DeleteKey(key, sub_key, true);
}

LSTATUS RegCopyTreeW(HKEY source, LPCWSTR sub_key, HKEY destination) {
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  RegistryKey* from;
  RegistryKey* to;
  KeyPath source_path, destination_path;
  if (LSTATUS status = KeyOf(source, &from, &source_path); status != ERROR_SUCCESS) return status;
  if (LSTATUS status = KeyOf(destination, &to, &destination_path); status != ERROR_SUCCESS) {
    return status;
  }
  if (LSTATUS status = AppendSubKey(&source_path, View(sub_key)); status != ERROR_SUCCESS) {
    return status;
  }
  // Looked up again because the path may now lead to a subkey of the source handle's key.
  from = FindKey(store.Tree(), source_path);
  if (!from) return ERROR_FILE_NOT_FOUND;
  // Copying a key into itself or below itself would never end.
  if (IsWithin(destination_path, source_path)) return ERROR_INVALID_PARAMETER;
  std::vector<RegistryChange> changes;
  const auto snapshot = from->Clone();
  CopyTreeChanges(*snapshot, destination_path, &changes);
  // The list is complete before the first change is applied, so the copy does not pick up keys it
  // has itself just made. The marks go to the destination handle; closing the source writes
  // nothing on its account.
  for (auto& change : changes) Record(destination, std::move(change));
  return ERROR_SUCCESS;
}

LSTATUS SHCopyKeyW(HKEY source, LPCWSTR sub_key, HKEY destination, DWORD) {
  return RegCopyTreeW(source, sub_key, destination);
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD name_length, LPDWORD, LPWSTR key_class,
                      LPDWORD class_length, LPFILETIME last_write_time) {
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  RegistryKey* found;
  if (LSTATUS status = KeyOf(key, &found); status != ERROR_SUCCESS) return status;
  // The index is a position in the current map, not a lasting name for a subkey. Deleting subkey 0
  // moves the next one to 0, so a caller deleting as it goes should not advance.
  if (index >= found->subkeys.size()) return ERROR_NO_MORE_ITEMS;
  const RegistryKey& subkey = *std::next(found->subkeys.begin(), index)->second;
  if (LSTATUS status = CopyName(subkey.name, name, name_length); status != ERROR_SUCCESS) {
    return status;
  }
  // Key classes are not kept, as RegCreateKeyExW ignores the one it is given, so an empty class is
  // reported.
  if (key_class && class_length && *class_length > 0) key_class[0] = u'\0';
  if (class_length) *class_length = 0;
  if (last_write_time) *last_write_time = subkey.last_write;
  return ERROR_SUCCESS;
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR value_name, LPDWORD value_name_length, LPDWORD, LPDWORD type,
                      LPBYTE data, LPDWORD data_size) {
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  RegistryKey* found;
  if (LSTATUS status = KeyOf(key, &found); status != ERROR_SUCCESS) return status;
  if (index >= found->values.size()) return ERROR_NO_MORE_ITEMS;
  // Values are numbered in the order the vector holds them.
  const RegistryValue& value = found->values[index];
  if (LSTATUS status = CopyName(value.name, value_name, value_name_length); status != ERROR_SUCCESS) {
    return status;
  }
  if (type) *type = value.type;
  return CopyData(value.data, data, data_size);
}

LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR key_class, LPDWORD class_length, LPDWORD, LPDWORD sub_keys,
                         LPDWORD max_sub_key_length, LPDWORD max_class_length, LPDWORD values,
                         LPDWORD max_value_name_length, LPDWORD max_value_length, LPDWORD security_descriptor_size,
                         LPFILETIME last_write_time) {
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  RegistryKey* found;
  if (LSTATUS status = KeyOf(key, &found); status != ERROR_SUCCESS) return status;
  // Each maximum is taken on its own and may come from a different value: "Path" with 2 bytes and
  // "Id" with 8 give a name length of 4 and a data length of 8. Names count characters without the
  // terminator, data counts bytes, and a key with nothing in it gives 0.
  size_t longest_key = 0, longest_name = 0, longest_data = 0;
  for (const auto& [folded, subkey] : found->subkeys) {
    longest_key = std::max(longest_key, subkey->name.size());
  }
  for (const auto& value : found->values) {
    longest_name = std::max(longest_name, value.name.size());
    longest_data = std::max(longest_data, value.data.size());
  }
  if (key_class && class_length && *class_length > 0) key_class[0] = u'\0';
  if (class_length) *class_length = 0;
  if (sub_keys) *sub_keys = static_cast<DWORD>(found->subkeys.size());
  if (max_sub_key_length) *max_sub_key_length = static_cast<DWORD>(longest_key);
  if (max_class_length) *max_class_length = 0;
  if (values) *values = static_cast<DWORD>(found->values.size());
  if (max_value_name_length) *max_value_name_length = static_cast<DWORD>(longest_name);
  if (max_value_length) *max_value_length = static_cast<DWORD>(longest_data);
  if (security_descriptor_size) *security_descriptor_size = 0;
  if (last_write_time) *last_write_time = found->last_write;
  return ERROR_SUCCESS;
}

void win32::SetRegistryFileForTesting(const std::string& path) {
  auto& store = RegistryStore::Get();
  std::lock_guard guard(store.lock());
  // SetFile flushes to the old file before it switches. Open handles stay in the table, and their
  // paths are then looked up in the new file's tree.
  store.SetFile(path);
}
