/*
 * Keeps one layout operation in a process-wide record: BeginLayoutFile fills it, FileSettingsStore
 * objects read and write its tree, and EndLayoutFile writes the tree out and clears it. A store
 * object holds nothing of the layout but its current key, so stores made one after another during
 * the operation work on the same tree. Values become text on the way in (decimal, UTF-8 or Base64)
 * and are converted back on the way out. The acceptance checks and PlaceSeedLayout use the same
 * parsing, but on trees of their own, apart from IsAcceptableLoadedLayout, which looks at the
 * shared one.
 */
#include "torvi/file_settings_store.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "base/logging.h"
#include "crypt/crypto_api.h"
#include "crypt/text_cipher.h"
#include "layout_tree.h"
#include "win32/code_page.h"
#include "win32/path_map.h"

namespace torvi {
namespace {

// The record between begin and end. The store methods take a non-null tree, and CreateKey a
// non-empty file name, as the sign that an operation is under way, so EndLayoutFile clears both.
struct LayoutOperation {
  std::unique_ptr<LayoutTree> tree;
  std::u16string file_name;
  // A load that could not read its file must not write over it.
  bool write_back = true;
  // Stays false during a save, so IsAcceptableLoadedLayout accepts a tree only after a successful
  // load.
  bool loaded = false;
};

LayoutOperation& Operation() {
  static LayoutOperation operation;
  return operation;
}

std::string SystemError(int number) { return std::strerror(number); }

std::optional<std::string> ReadFileBytes(const std::u16string& file_name, std::string* error = nullptr) {
  std::ifstream file(win32::ToNativePath(file_name), std::ios::binary);
  if (!file) {
    if (error != nullptr) *error = SystemError(errno);
    return std::nullopt;
  }
  std::string bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>{});
  if (file.bad()) {
    if (error != nullptr) *error = SystemError(errno);
    return std::nullopt;
  }
  return bytes;
}

// Writes beside the target and renames, so both names are in one folder and the rename replaces
// the old file in one step. With process ID 4321, "a.ws" is first written as "a.ws.tmp-4321".
bool WriteFileBytes(const std::u16string& file_name, const std::string& bytes, std::string& error) {
  const std::string target = win32::ToNativePath(file_name);
  const std::string temporary = target + ".tmp-" + std::to_string(getpid());
  bool written = false;
  // Cleared so that a number left by an earlier call is not reported; if the stream fails without
  // setting one, EIO stands in below.
  errno = 0;
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    // The flush brings out errors of buffered data before the rename, and the end of this block
    // closes the file.
    written = file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush();
  }
  if (written && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
  error = SystemError(errno != 0 ? errno : EIO);
  // unlink, not remove: what stands at the temporary name may be someone else's folder.
  unlink(temporary.c_str());
  return false;
}

std::string Utf8(const CString& text) {
  return win32::Utf16ToUtf8(std::u16string_view(text.GetString(), text.GetLength()));
}

// Removes every trailing backslash, "A\B\\" becoming "A\B", because ValuePath and the settings
// checks add their own separator.
CString WithoutTrailingBackslashes(LPCWSTR path) {
  CString key(path);
  while (!key.IsEmpty() && key[key.GetLength() - 1] == u'\\') key = key.Left(key.GetLength() - 1);
  return key;
}

CString WithoutWhiteSpace(LPCWSTR name) {
  CString stripped;
  for (const WCHAR* c = name; c != nullptr && *c != 0; ++c) {
    if (!iswspace(static_cast<wint_t>(*c))) stripped += *c;
  }
  return stripped;
}

// The whole text as a decimal number; nullopt for anything else.
std::optional<long long> Number(const std::string& text) {
  // The whole text must be used up: "12" gives 12, while "12x", " 12", "+12", an empty text and a
  // number too large for long long give nullopt.
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string Base64(const BYTE* data, UINT size) {
  if (size == 0) return std::string();
  // The first call only asks for the length, which counts the closing null; the second sets it to
  // the characters written. Three bytes give 5, then 4, and the resize drops the null.
  DWORD length = 0;
  const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
  if (!CryptBinaryToStringA(data, size, flags, nullptr, &length)) return std::string();
  std::string text(length, '\0');
  if (!CryptBinaryToStringA(data, size, flags, text.data(), &length)) return std::string();
  text.resize(length);
  return text;
}

// An empty text is a valid value of no bytes; nullopt is kept for text that cannot be decoded, so
// the caller can tell the two apart.
std::optional<std::vector<BYTE>> FromBase64(const std::string& text) {
  if (text.empty()) return std::vector<BYTE>();
  DWORD size = 0;
  const DWORD length = static_cast<DWORD>(text.size());
  if (!CryptStringToBinaryA(text.c_str(), length, CRYPT_STRING_BASE64, nullptr, &size, nullptr, nullptr)) {
    return std::nullopt;
  }
  std::vector<BYTE> bytes(size);
  if (!CryptStringToBinaryA(text.c_str(), length, CRYPT_STRING_BASE64, bytes.data(), &size, nullptr, nullptr)) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

bool IsAcceptableTree(const LayoutTree& tree, LPCWSTR settings_path) {
  if (settings_path == nullptr) return false;
  const std::string settings = Utf8(WithoutTrailingBackslashes(settings_path));
  const std::optional<std::string> product = tree.GetValue(settings + "\\ProductName");
  const std::optional<std::string> scheme = tree.GetValue(settings + "\\ProfileScheme");
  // A missing product is nullopt, which never equals a text, so such a tree is refused. A missing
  // scheme counts as 0 and passes; 1 passes too, and 2 is refused.
  if (product != win32::Utf16ToUtf8(kLayoutProductName)) return false;
  return (scheme ? Number(*scheme).value_or(0) : 0) <= kLayoutProfileScheme;
}

}  // namespace

bool BeginLayoutFile(const std::u16string& file_name, bool load, std::string* error) {
  LayoutOperation& operation = Operation();
  // A tree still there from an operation that was not ended is reused, not emptied.
  if (!operation.tree) operation.tree = std::make_unique<LayoutTree>();
  operation.file_name = file_name;
  operation.write_back = true;
  operation.loaded = false;
  if (!load) return true;
  std::string reason;
  const std::optional<std::string> bytes = ReadFileBytes(file_name, &reason);
  operation.loaded = bytes && operation.tree->Parse(*bytes);
  // Ties writing back to the read: after a failed load EndLayoutFile only cleans up.
  operation.write_back = operation.loaded;
  if (!operation.loaded) {
    LOG(WARNING) << "the layout file cannot be read: " << win32::Utf16ToUtf8(file_name) << ": "
                 << (bytes ? std::string("malformed") : reason);
    if (error != nullptr) *error = reason;
  }
  return operation.loaded;
}

bool EndLayoutFile(std::string* error) {
  LayoutOperation& operation = Operation();
  if (!operation.tree) return true;
  std::string reason;
  // With write_back off, the tree is not even serialized and the result counts as success.
  const bool written =
      !operation.write_back || WriteFileBytes(operation.file_name, operation.tree->Serialize(), reason);
  if (!written) {
    LOG(ERROR) << "the layout file cannot be written: " << win32::Utf16ToUtf8(operation.file_name) << ": " << reason;
    if (error != nullptr) *error = reason;
  }
  // Reset even after a failed write: the operation is over and its values are gone, and the next
  // one starts with an empty tree.
  operation.tree.reset();
  operation.file_name.clear();
  operation.loaded = false;
  operation.write_back = true;
  return written;
}

void DiscardLayoutFile() {
  LayoutOperation& operation = Operation();
  // EndLayoutFile then skips the write but still does its full reset.
  operation.write_back = false;
  EndLayoutFile();
}

bool IsAcceptableLayout(const std::u16string& file_name, LPCWSTR settings_path) {
  if (settings_path == nullptr) return false;
  const std::optional<std::string> bytes = ReadFileBytes(file_name);
  // A local tree, so this check can run before BeginLayoutFile without touching the shared one.
  LayoutTree tree;
  return bytes && tree.Parse(*bytes) && IsAcceptableTree(tree, settings_path);
}

// Judges the tree that will really be applied, since the file is read anew after
// IsAcceptableLayout and may have changed in between.
bool IsAcceptableLoadedLayout(LPCWSTR settings_path) {
  const LayoutOperation& operation = Operation();
  return operation.tree && operation.loaded && IsAcceptableTree(*operation.tree, settings_path);
}

std::u16string ProfileNameOf(std::string_view login) {
  std::string enciphered;
  if (!encryptDecrypt(login, enciphered, 1)) return std::u16string();
  return win32::Utf8ToUtf16(enciphered);
}

bool PlaceSeedLayout(const std::u16string& seed, std::string_view login, const std::u16string& target,
                     std::string* error) {
  std::string reason;
  const std::optional<std::string> bytes = ReadFileBytes(seed, &reason);
  LayoutTree tree;
  const std::string profile = win32::Utf16ToUtf8(ProfileNameOf(login));
  // Each branch needs all earlier ones to have passed. This one is empty because ReadFileBytes has
  // already set the reason; the target is not touched before the last.
  if (!bytes) {
  } else if (!tree.Parse(*bytes)) {
    reason = "it is no layout file";
  } else if (profile.empty()) {
    reason = "the user's key cannot be had";
  } else if (!tree.RenameKey("Software\\TORVICLIENTG", kSeedLayoutProfile, profile)) {
    reason = std::string("it names no profile ") + kSeedLayoutProfile;
  } else if (WriteFileBytes(target, tree.Serialize(), reason)) {
    return true;
  }
  if (error != nullptr) *error = reason;
  return false;
}

}  // namespace torvi

IMPLEMENT_DYNCREATE(FileSettingsStore, CSettingsStore)

FileSettingsStore::FileSettingsStore() = default;

FileSettingsStore::FileSettingsStore(BOOL bAdmin, BOOL bReadOnly) : CSettingsStore(bAdmin, bReadOnly) {}

BOOL FileSettingsStore::CreateKey(LPCWSTR pszPath) {
  if (m_bReadOnly || torvi::Operation().file_name.empty() || pszPath == nullptr) return FALSE;
  // The result is ignored: Open returns FALSE for a key without values yet, but it still makes the
  // key current, which is all that is needed here.
  Open(pszPath);
  return TRUE;
}

BOOL FileSettingsStore::Open(LPCWSTR pszPath) {
  if (pszPath == nullptr) return FALSE;
  m_strCurrentKey = torvi::WithoutTrailingBackslashes(pszPath);
  const auto& tree = torvi::Operation().tree;
  return tree && tree->HasKey(torvi::Utf8(m_strCurrentKey));
}

// Under key "A\B", the name "My Value" becomes "A\B\MyValue". Reads and writes both come through
// here, so a name with blanks finds its value again.
std::string FileSettingsStore::ValuePath(LPCWSTR name) const {
  return torvi::Utf8(m_strCurrentKey) + "\\" + torvi::Utf8(torvi::WithoutWhiteSpace(name));
}

bool FileSettingsStore::CanWrite() const { return !m_bReadOnly && torvi::Operation().tree != nullptr; }

bool FileSettingsStore::WriteText(LPCWSTR name, const std::string& text) {
  return CanWrite() && torvi::Operation().tree->SetValue(ValuePath(name), text);
}

BOOL FileSettingsStore::Write(LPCWSTR pszKey, int iVal) { return WriteText(pszKey, std::to_string(iVal)); }

BOOL FileSettingsStore::Write(LPCWSTR pszKey, DWORD dwVal) { return WriteText(pszKey, std::to_string(dwVal)); }

BOOL FileSettingsStore::Write(LPCWSTR pszKey, LPCWSTR pszVal) {
  return pszVal != nullptr && WriteText(pszKey, win32::Utf16ToUtf8(pszVal));
}

// Null data with a size of 0 is allowed and stores an empty value, which reads back as present
// with no bytes.
BOOL FileSettingsStore::Write(LPCWSTR pszKey, LPBYTE pData, UINT nBytes) {
  if (pData == nullptr && nBytes != 0) return FALSE;
  return WriteText(pszKey, torvi::Base64(pData, nBytes));
}

// Goes through the DWORD overload, and negative numbers survive: -5 is stored as "-5", becomes
// 4294967291 there and turns back into -5 in the cast.
BOOL FileSettingsStore::Read(LPCWSTR pszKey, int& iVal) {
  DWORD value = 0;
  Read(pszKey, value);
  iVal = static_cast<int>(value);
  return TRUE;
}

// Returns TRUE even when the value is missing or no number, so a caller cannot tell that from a
// stored 0.
BOOL FileSettingsStore::Read(LPCWSTR pszKey, DWORD& dwVal) {
  const auto& tree = torvi::Operation().tree;
  const std::optional<std::string> text = tree ? tree->GetValue(ValuePath(pszKey)) : std::nullopt;
  const std::optional<long long> number = text ? torvi::Number(*text) : std::nullopt;
  dwVal = static_cast<DWORD>(number.value_or(0));
  return TRUE;
}

BOOL FileSettingsStore::Read(LPCWSTR pszKey, CString& sVal) {
  const auto& tree = torvi::Operation().tree;
  const std::optional<std::string> text = tree ? tree->GetValue(ValuePath(pszKey)) : std::nullopt;
  sVal = text ? CString(win32::Utf8ToUtf16(*text).c_str()) : CString();
  return TRUE;
}

// Both outputs are cleared first, so a failure leaves null and 0. On success the caller owns the
// buffer and must free it with delete[]; an empty value still gets a one-byte buffer, so the
// pointer is not null, with a size of 0.
BOOL FileSettingsStore::Read(LPCWSTR pszKey, BYTE** ppData, UINT* pBytes) {
  if (ppData == nullptr || pBytes == nullptr) return FALSE;
  *ppData = nullptr;
  *pBytes = 0;
  const auto& tree = torvi::Operation().tree;
  const std::optional<std::string> text = tree ? tree->GetValue(ValuePath(pszKey)) : std::nullopt;
  if (!text) return FALSE;
  const std::optional<std::vector<BYTE>> bytes = torvi::FromBase64(*text);
  if (!bytes) return FALSE;
  *ppData = new BYTE[bytes->empty() ? 1 : bytes->size()];
  std::copy(bytes->begin(), bytes->end(), *ppData);
  *pBytes = static_cast<UINT>(bytes->size());
  return TRUE;
}
