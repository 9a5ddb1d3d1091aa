// The current user's registry, emulated: one tree per user, kept in memory and stored in
// one file, $XDG_CONFIG_HOME/torvi/registry (~/.config/torvi/registry).
//
// Keys compare without case and keep the spelling they were created with; RegEnumKeyEx
// lists subkeys in case-insensitive name order, RegEnumValue lists values in the order
// they were first set. Value data is kept byte for byte, whatever its type.
//
// Only HKEY_CURRENT_USER exists. The machine-wide roots (HKEY_LOCAL_MACHINE,
// HKEY_CLASSES_ROOT, HKEY_USERS) are refused: opening under them finds nothing
// (ERROR_FILE_NOT_FOUND) and creating under them is denied (ERROR_ACCESS_DENIED), so that
// no per-user file ever pretends to be machine settings.
//
// Changes reach the file when a key handle that changed something is closed, on
// RegFlushKey, and when the process exits; the file is replaced atomically. Several
// processes may share the file: each flush merges this process's changes, in the order
// they were made, into the file as it is now, so the last writer wins per value and
// nobody's other changes are lost; opening a key picks up what other processes flushed
// meanwhile. A file that cannot be read is kept aside as "registry.bad-<time>-<pid>-<n>" and
// an empty tree is used. All calls are thread-safe.
//
// REG_OPTION_VOLATILE keys are stored like the others. Security arguments are accepted
// and not used.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_REGISTRY_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_REGISTRY_H_

#include <string>

#include "win32/handle.h"

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(0x80000000))))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(0x80000001))))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(0x80000002))))
#define HKEY_USERS (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(0x80000003))))

#define REG_NONE 0u
#define REG_SZ 1u
#define REG_EXPAND_SZ 2u
#define REG_BINARY 3u
#define REG_DWORD 4u
#define REG_DWORD_LITTLE_ENDIAN 4u
#define REG_DWORD_BIG_ENDIAN 5u
#define REG_MULTI_SZ 7u
#define REG_QWORD 11u
#define REG_QWORD_LITTLE_ENDIAN 11u

#define REG_OPTION_NON_VOLATILE 0x00000000u
#define REG_OPTION_VOLATILE 0x00000001u

#define REG_CREATED_NEW_KEY 0x00000001u
#define REG_OPENED_EXISTING_KEY 0x00000002u

#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_CREATE_SUB_KEY 0x0004u
#define KEY_ENUMERATE_SUB_KEYS 0x0008u
#define KEY_NOTIFY 0x0010u
#define KEY_CREATE_LINK 0x0020u
#define KEY_WOW64_64KEY 0x0100u
#define KEY_WOW64_32KEY 0x0200u
#define KEY_READ 0x00020019u
#define KEY_WRITE 0x00020006u
#define KEY_EXECUTE 0x00020019u
#define KEY_ALL_ACCESS 0x000F003Fu

using LSTATUS = LONG;

// Access masks are accepted and not enforced: every key belongs to the user.
LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR sub_key, DWORD reserved, LPWSTR key_class, DWORD options, REGSAM sam,
                        LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR sub_key, DWORD options, REGSAM sam, PHKEY result);
LSTATUS RegCloseKey(HKEY key);
LSTATUS RegFlushKey(HKEY key);

// A null or empty name is the key's default value.
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR value_name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD data_size);
LSTATUS RegSetValueExW(HKEY key, LPCWSTR value_name, DWORD reserved, DWORD type, const BYTE* data, DWORD data_size);
LSTATUS RegDeleteValueW(HKEY key, LPCWSTR value_name);

// Fails with ERROR_ACCESS_DENIED when the key has subkeys.
LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR sub_key);
// Deletes `sub_key` with everything below it; a null `sub_key` empties `key` itself.
LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR sub_key);
LSTATUS SHDeleteKeyW(HKEY key, LPCWSTR sub_key);
// Copies the values and subkeys of `source`\`sub_key` (or `source`) into `destination`,
// merging with what is there.
LSTATUS RegCopyTreeW(HKEY source, LPCWSTR sub_key, HKEY destination);
LSTATUS SHCopyKeyW(HKEY source, LPCWSTR sub_key, HKEY destination, DWORD reserved);

// `*name_length` in characters: the buffer's size on entry (terminator included), the
// name's length on return (without it). ERROR_MORE_DATA when the buffer is too small,
// ERROR_NO_MORE_ITEMS past the last entry.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD name_length, LPDWORD reserved, LPWSTR key_class,
                      LPDWORD class_length, LPFILETIME last_write_time);
LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR value_name, LPDWORD value_name_length, LPDWORD reserved,
                      LPDWORD type, LPBYTE data, LPDWORD data_size);
LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR key_class, LPDWORD class_length, LPDWORD reserved, LPDWORD sub_keys,
                         LPDWORD max_sub_key_length, LPDWORD max_class_length, LPDWORD values,
                         LPDWORD max_value_name_length, LPDWORD max_value_length, LPDWORD security_descriptor_size,
                         LPFILETIME last_write_time);

inline LSTATUS RegCreateKeyEx(HKEY key, LPCTSTR sub_key, DWORD reserved, LPTSTR key_class, DWORD options, REGSAM sam,
                              LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition) {
  return RegCreateKeyExW(key, sub_key, reserved, key_class, options, sam, security, result, disposition);
}
inline LSTATUS RegOpenKeyEx(HKEY key, LPCTSTR sub_key, DWORD options, REGSAM sam, PHKEY result) {
  return RegOpenKeyExW(key, sub_key, options, sam, result);
}
inline LSTATUS RegQueryValueEx(HKEY key, LPCTSTR value_name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                               LPDWORD data_size) {
  return RegQueryValueExW(key, value_name, reserved, type, data, data_size);
}
inline LSTATUS RegSetValueEx(HKEY key, LPCTSTR value_name, DWORD reserved, DWORD type, const BYTE* data,
                             DWORD data_size) {
  return RegSetValueExW(key, value_name, reserved, type, data, data_size);
}
inline LSTATUS RegDeleteValue(HKEY key, LPCTSTR value_name) { return RegDeleteValueW(key, value_name); }
inline LSTATUS RegDeleteKey(HKEY key, LPCTSTR sub_key) { return RegDeleteKeyW(key, sub_key); }
inline LSTATUS RegDeleteTree(HKEY key, LPCTSTR sub_key) { return RegDeleteTreeW(key, sub_key); }
inline LSTATUS SHDeleteKey(HKEY key, LPCTSTR sub_key) { return SHDeleteKeyW(key, sub_key); }
inline LSTATUS RegCopyTree(HKEY source, LPCTSTR sub_key, HKEY destination) {
  return RegCopyTreeW(source, sub_key, destination);
}
inline LSTATUS SHCopyKey(HKEY source, LPCTSTR sub_key, HKEY destination, DWORD reserved) {
  return SHCopyKeyW(source, sub_key, destination, reserved);
}
inline LSTATUS RegEnumKeyEx(HKEY key, DWORD index, LPTSTR name, LPDWORD name_length, LPDWORD reserved, LPTSTR key_class,
                            LPDWORD class_length, LPFILETIME last_write_time) {
  return RegEnumKeyExW(key, index, name, name_length, reserved, key_class, class_length, last_write_time);
}
inline LSTATUS RegEnumValue(HKEY key, DWORD index, LPTSTR value_name, LPDWORD value_name_length, LPDWORD reserved,
                            LPDWORD type, LPBYTE data, LPDWORD data_size) {
  return RegEnumValueW(key, index, value_name, value_name_length, reserved, type, data, data_size);
}
inline LSTATUS RegQueryInfoKey(HKEY key, LPTSTR key_class, LPDWORD class_length, LPDWORD reserved, LPDWORD sub_keys,
                               LPDWORD max_sub_key_length, LPDWORD max_class_length, LPDWORD values,
                               LPDWORD max_value_name_length, LPDWORD max_value_length,
                               LPDWORD security_descriptor_size, LPFILETIME last_write_time) {
  return RegQueryInfoKeyW(key, key_class, class_length, reserved, sub_keys, max_sub_key_length, max_class_length,
                          values, max_value_name_length, max_value_length, security_descriptor_size, last_write_time);
}

namespace win32 {

// Points the registry at another file (native path), for tests: pending changes are
// flushed to the current file first, then the tree is read again from `path` on the
// next call, as a newly started process would. Open key handles stay usable.
void SetRegistryFileForTesting(const std::string& path);

}  // namespace win32

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_REGISTRY_H_
