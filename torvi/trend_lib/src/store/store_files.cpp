#include "store/store_files.h"

#include <algorithm>
#include <cstring>

#include "store/store_kinds.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/trend_afx.h"
#include "win32/code_page.h"
#include "win32/file.h"

namespace trv {

bool IsPathSafeCode(LPCWSTR code) {
  if (code == nullptr) return false;
  const std::u16string_view text(code);
  if (text.empty() || text.size() > 15) return false;
  return std::all_of(text.begin(), text.end(), [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  });
}

bool IsPlainFileName(LPCWSTR name) {
  if (name == nullptr) return false;
  const std::u16string_view text(name);
  if (text.empty() || text == u"." || text == u"..") return false;
  return text.find_first_of(u"\\/:") == std::u16string_view::npos;
}

CTrvString NameStem(LPCWSTR name) {
  const std::u16string_view text(name == nullptr ? u"" : name);
  const std::u16string stem(text.substr(0, text.find(u'.')));
  return CTrvString(stem.c_str());
}

bool FileExists(LPCWSTR path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(LPCWSTR path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ReadWholeFile(LPCWSTR path, std::string* bytes) {
  CTrvFile file;
  if (!file.Open(path, CTrvFile::modeRead)) return false;
  const LONG length = file.GetLength();
  if (length < 0) return false;
  bytes->assign(static_cast<std::size_t>(length), '\0');
  return length == 0 || file.Read(bytes->data(), static_cast<UINT>(length)) == static_cast<UINT>(length);
}

bool ReplaceFile(LPCWSTR path, std::string_view bytes) {
  const CTrvString temp = CTrvString(path) + u".new";
  {
    CTrvFile file;
    if (!file.Open(temp, CTrvFile::modeCreate | CTrvFile::modeWrite)) {
      CreateFolderChain(AfxGetFileDirectory(path, u""));
      if (!file.Open(temp, CTrvFile::modeCreate | CTrvFile::modeWrite)) return false;
    }
    const bool written = bytes.empty() || file.Write(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
    file.Flush();
    file.Close();
    if (!written) {
      DeleteFileW(temp);
      return false;
    }
  }
  if (!MoveFileExW(temp, path, MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileW(temp);
    return false;
  }
  return true;
}

bool CopyOver(LPCWSTR from, LPCWSTR to) {
  std::string bytes;
  return ReadWholeFile(from, &bytes) && ReplaceFile(to, bytes);
}

void MergeByFirstWord(std::string& records, const std::string& record) {
  const std::size_t size = record.size();
  const DWORD key = WordAt(record.data());
  std::size_t at = 0;
  while (at + size <= records.size() && WordAt(records.data() + at) < key) at += size;
  if (at + size <= records.size() && WordAt(records.data() + at) == key) {
    records.replace(at, size, record);
  } else {
    records.insert(at, record);
  }
}

CTrvString GbkField(const char* field, std::size_t bytes) {
  const std::size_t length = std::find(field, field + bytes, '\0') - field;
  const std::u16string wide = win32::MultiByteToWide(std::string_view(field, length), 936);
  return CTrvString(wide.c_str());
}

}  // namespace trv
