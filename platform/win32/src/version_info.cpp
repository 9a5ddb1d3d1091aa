/*
 * Answers version queries by turning a module's version record into one flat memory block and
 * searching that block later. GetFileVersionInfoSizeW and GetFileVersionInfoW each build the block
 * afresh through ReadBlock, so a caller asks for the size, supplies that much memory, has it
 * filled and then passes it to VerQueryValueW. The query walks the layout BuildBlock wrote and
 * returns pointers into the caller's memory, so results last only as long as that memory does.
 */
#include "win32/version_info.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "module_registry.h"
#include "win32/path_map.h"

// The win32 library's own record.
TORVI_VERSION_RECORD({TORVI_VERSION_WORDS}, {TORVI_VERSION_WORDS}, VFT_DLL, u"Torvi", u"Win32 system services",
                     u"win32", nullptr, u"libwin32.so", u"Torvi");

namespace {

// The block: a header, the fixed record, then "name\0value\0" pairs of UTF-16 texts ended
// by an empty name.
struct BlockHeader {
  // Bytes of the whole block, the header and the text table together.
  DWORD size;
  DWORD translation;
  VS_FIXEDFILEINFO fixed;
};

constexpr DWORD kTranslation = 0x04B00409;  // language 0x0409, code page 1200 (UTF-16)
// The one string table path that is answered. Its digits are kTranslation's two halves in
// hexadecimal, language first, so the two constants must change together.
constexpr std::u16string_view kStringTable = u"\\StringFileInfo\\040904b0\\";

std::u16string VersionText(const WORD (&words)[4]) {
  std::string text;
  for (int i = 0; i < 4; ++i) text += (i ? "." : "") + std::to_string(words[i]);
  return std::u16string(text.begin(), text.end());
}

// Packs two 16-bit words into one DWORD: 1 and 2 give 0x00010002.
DWORD High(const WORD (&words)[4]) { return static_cast<DWORD>(words[0]) << 16 | words[1]; }
DWORD Low(const WORD (&words)[4]) { return static_cast<DWORD>(words[2]) << 16 | words[3]; }

std::vector<BYTE> BuildBlock(const TorviVersionRecord& record) {
  BlockHeader header{};
  header.translation = kTranslation;
  VS_FIXEDFILEINFO& fixed = header.fixed;
  fixed.dwSignature = VS_FFI_SIGNATURE;
  fixed.dwStrucVersion = VS_FFI_STRUCVERSION;
  fixed.dwFileVersionMS = High(record.file_version);
  fixed.dwFileVersionLS = Low(record.file_version);
  fixed.dwProductVersionMS = High(record.product_version);
  fixed.dwProductVersionLS = Low(record.product_version);
  fixed.dwFileFlagsMask = 0x3F;
  fixed.dwFileOS = VOS_NT_WINDOWS32;
  fixed.dwFileType = record.file_type;
  const std::u16string file_version = VersionText(record.file_version);
  const std::u16string product_version = VersionText(record.product_version);
  // The version entries point into the two local strings above, which must live until the table is
  // filled.
  const std::pair<std::u16string_view, const char16_t*> texts[] = {
      {u"CompanyName", record.company_name},       {u"FileDescription", record.file_description},
      {u"FileVersion", file_version.c_str()},      {u"InternalName", record.internal_name},
      {u"LegalCopyright", record.legal_copyright}, {u"OriginalFilename", record.original_filename},
      {u"ProductName", record.product_name},       {u"ProductVersion", product_version.c_str()},
  };
  std::u16string table;
  for (const auto& [name, value] : texts) {
    // A null text leaves out its name as well, so a query for it fails instead of finding an empty
    // value.
    if (value == nullptr) continue;
    table.append(name).push_back(u'\0');
    table.append(value).push_back(u'\0');
  }
  table.push_back(u'\0');
  // The size can be set only once the table is complete. The table counts UTF-16 units, hence the
  // factor.
  header.size = static_cast<DWORD>(sizeof header + table.size() * sizeof(char16_t));
  std::vector<BYTE> block(header.size);
  std::memcpy(block.data(), &header, sizeof header);
  std::memcpy(block.data() + sizeof header, table.data(), table.size() * sizeof(char16_t));
  return block;
}

// The block of the file, or its error.
std::pair<std::vector<BYTE>, DWORD> ReadBlock(LPCWSTR file_name) {
  if (file_name == nullptr) return {{}, ERROR_INVALID_PARAMETER};
  std::vector<BYTE> block;
  // The record is turned into a block inside the callback, so no pointer to the symbol is kept
  // after the call.
  const DWORD error = win32::internal::ReadOwnSymbolOfFile(
      win32::ToNativePath(file_name), TORVI_VERSION_RECORD_SYMBOL,
      [&](const void* symbol) { block = BuildBlock(*static_cast<const TorviVersionRecord*>(symbol)); });
  // Both errors are reported as a missing version resource; any other error passes through
  // unchanged.
  if (error == ERROR_BAD_EXE_FORMAT || error == ERROR_PROC_NOT_FOUND) {
    return {{}, ERROR_RESOURCE_TYPE_NOT_FOUND};
  }
  return {std::move(block), error};
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle) {
  if (handle != nullptr) *handle = 0;
  auto [block, error] = ReadBlock(fileName);
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return 0;
  }
  return static_cast<DWORD>(block.size());
}

BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD, DWORD length, LPVOID data) {
  auto [block, error] = ReadBlock(fileName);
  // A larger buffer is accepted, and only the block's own size is written to it.
  if (error == ERROR_SUCCESS && (data == nullptr || length < block.size())) {
    error = ERROR_INSUFFICIENT_BUFFER;
  }
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return FALSE;
  }
  std::memcpy(data, block.data(), block.size());
  return TRUE;
}

// The block must come from GetFileVersionInfoW: no length is passed in, so the walk relies on the
// terminators in it.
BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, PUINT length) {
  if (length != nullptr) *length = 0;
  if (block == nullptr || subBlock == nullptr || buffer == nullptr) return FALSE;
  auto* header = static_cast<BlockHeader*>(const_cast<void*>(block));
  const std::u16string_view name(subBlock);
  if (name == u"\\" || name.empty()) {
    *buffer = &header->fixed;
    // Here and for the translation the length is in bytes; for a text it is in characters, with
    // the terminating zero.
    if (length != nullptr) *length = sizeof header->fixed;
    return TRUE;
  }
  if (EqualsNoCase(name, u"\\VarFileInfo\\Translation")) {
    *buffer = &header->translation;
    if (length != nullptr) *length = sizeof header->translation;
    return TRUE;
  }
  // A name no longer than the prefix has no key after it, so it is refused before the walk.
  if (name.size() <= kStringTable.size() || !EqualsNoCase(name.substr(0, kStringTable.size()), kStringTable)) {
    return FALSE;
  }
  const std::u16string_view wanted = name.substr(kStringTable.size());
  auto* text = reinterpret_cast<char16_t*>(reinterpret_cast<BYTE*>(header) + sizeof *header);
  while (*text != u'\0') {
    const std::u16string_view key(text);
    char16_t* value = text + key.size() + 1;
    const size_t value_length = std::char_traits<char16_t>::length(value);
    if (EqualsNoCase(key, wanted)) {
      *buffer = value;
      if (length != nullptr) *length = static_cast<UINT>(value_length + 1);
      return TRUE;
    }
    // Steps over the value and its zero to the next name; the empty name after the last pair ends
    // the loop.
    text = value + value_length + 1;
  }
  return FALSE;
}
