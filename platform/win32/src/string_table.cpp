#include "win32/string_table.h"

#include <algorithm>

#include "module_registry.h"
#include "win32/code_page.h"

namespace {

const TorviStringTableEntry* FindEntry(const TorviStringTable& table, UINT id) {
  if (table.entries == nullptr) return nullptr;
  const TorviStringTableEntry* const begin = table.entries;
  const TorviStringTableEntry* const end = table.entries + table.count;
  if ((table.flags & TORVI_STRING_TABLE_SORTED) != 0) {
    const auto* found =
        std::lower_bound(begin, end, id, [](const TorviStringTableEntry& entry, UINT key) { return entry.id < key; });
    return found != end && found->id == id ? found : nullptr;
  }
  const auto* found = std::find_if(begin, end, [id](const TorviStringTableEntry& entry) { return entry.id == id; });
  return found != end ? found : nullptr;
}

// The string, or empty with *error set.
std::u16string_view Find(HINSTANCE module, UINT id, LANGID language, DWORD* error) {
  DWORD lookup_error = ERROR_SUCCESS;
  const auto* table = static_cast<const TorviStringTable*>(
      win32::internal::FindOwnSymbol(module, TORVI_STRING_TABLE_SYMBOL, &lookup_error));
  // A known module without a table simply has no strings.
  *error = lookup_error == ERROR_MOD_NOT_FOUND ? ERROR_MOD_NOT_FOUND : ERROR_RESOURCE_NAME_NOT_FOUND;
  if (table == nullptr) return {};
  if (language != 0 && table->language != 0 && table->language != language) return {};
  const TorviStringTableEntry* entry = FindEntry(*table, id);
  if (entry == nullptr || entry->text == nullptr) return {};
  return entry->text;
}

}  // namespace

int LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax) {
  if (lpBuffer == nullptr || cchBufferMax < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  DWORD error = ERROR_SUCCESS;
  const std::u16string_view text = Find(hInstance, uID, 0, &error);
  if (text.empty()) {
    if (cchBufferMax > 0) lpBuffer[0] = 0;
    SetLastError(error);
    return 0;
  }
  if (cchBufferMax == 0) {
    *reinterpret_cast<LPCWSTR*>(lpBuffer) = text.data();
    return static_cast<int>(text.size());
  }
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(cchBufferMax) - 1);
  std::copy_n(text.data(), length, lpBuffer);
  lpBuffer[length] = 0;
  return static_cast<int>(length);
}

int LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
  if (lpBuffer == nullptr || cchBufferMax <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  DWORD error = ERROR_SUCCESS;
  const std::u16string_view text = Find(hInstance, uID, 0, &error);
  if (text.empty()) {
    lpBuffer[0] = 0;
    SetLastError(error);
    return 0;
  }
  const std::string narrow = win32::WideToMultiByte(text, CP_ACP);
  const std::size_t length = std::min(narrow.size(), static_cast<std::size_t>(cchBufferMax) - 1);
  std::copy_n(narrow.data(), length, lpBuffer);
  lpBuffer[length] = 0;
  return static_cast<int>(length);
}

namespace win32 {

std::u16string_view FindStringResource(HINSTANCE module, UINT id, LANGID language) {
  DWORD error = ERROR_SUCCESS;
  return Find(module, id, language, &error);
}

}  // namespace win32
