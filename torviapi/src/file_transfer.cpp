#include "torviapi/file_transfer.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

#include "base/logging.h"
#include "torvi_api_impl.h"
#include "torviapi/api_helpers.h"
#include "torviapi/parser_registry.h"
#include "torviapi/server_file_folder.h"
#include "win32/file.h"
#include "win32/path_map.h"

namespace {

constexpr int kFirstPacketType = 1025;
constexpr int kSecondPacketType = 1026;

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool EndsWithNoCase(std::u16string_view text, std::u16string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    if (Lower(text[text.size() - suffix.size() + i]) != suffix[i]) return false;
  }
  return true;
}

bool EqualsNoCase(std::u16string_view text, std::u16string_view other) {
  return text.size() == other.size() && EndsWithNoCase(text, other);
}

std::string NameOf(const FileTransferHeader& header) {
  return std::string(header.FileName, strnlen(header.FileName, sizeof(header.FileName)));
}

std::u16string InFolder(const std::u16string& folder, std::u16string_view name) {
  return folder + u"/" + std::u16string(name);
}

// Executables, libraries and scripts by their name alone, the Config folder, and whatever
// already stands at the target as a folder or an executable (the program itself on Linux).
bool IsProgramFile(std::u16string_view name, const std::u16string& folder) {
  static constexpr std::u16string_view kProgramSuffixes[] = {u".exe", u".dll", u".so",  u".bat", u".cmd",
                                                             u".com", u".sh",  u".ps1", u".vbs", u".msi",
                                                             u".sys", u".ocx", u".drv", u".cpl", u".scr"};
  for (std::u16string_view suffix : kProgramSuffixes) {
    if (EndsWithNoCase(name, suffix)) return true;
  }
  for (size_t at = 0; at + 4 <= name.size(); ++at) {  // versioned libraries: "libx.so.1"
    if (EqualsNoCase(name.substr(at, 4), u".so.")) return true;
  }
  if (EqualsNoCase(name, u"config")) return true;
  struct stat st;
  const std::string native = win32::ToNativePath(InFolder(folder, name));
  if (stat(native.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0)) {
    return true;
  }
  return false;
}

// The names of the files under way, to drop a damaged one. Decode threads of different API
// objects may meet here, hence the lock.
std::mutex g_open_names_lock;
std::map<const CTorviApi::Impl*, std::u16string> g_open_names;

void RememberOpenName(const CTorviApi::Impl* api, const std::u16string& name) {
  std::lock_guard<std::mutex> lock(g_open_names_lock);
  g_open_names[api] = name;
}

std::u16string ForgetOpenName(const CTorviApi::Impl* api) {
  std::lock_guard<std::mutex> lock(g_open_names_lock);
  auto found = g_open_names.find(api);
  if (found == g_open_names.end()) return std::u16string();
  std::u16string name = std::move(found->second);
  g_open_names.erase(found);
  return name;
}

void CloseOpenFile(CTorviApi::Impl* api) {
  if (std::FILE* file = api->receiving_file()) {
    std::fclose(file);
    api->set_receiving_file(nullptr);
  }
  ForgetOpenName(api);
}

// A packet that does not continue the open file: the file is incomplete or out of order,
// so it goes.
void DropOpenFile(CTorviApi::Impl* api, const FileTransferHeader& header) {
  LOG(WARNING) << "File transfer out of order (sent " << header.SentSize << " of " << header.FileSize
               << "); the partial file is dropped";
  std::FILE* file = api->receiving_file();
  std::fclose(file);
  api->set_receiving_file(nullptr);
  const std::u16string name = ForgetOpenName(api);
  if (!name.empty()) DeleteFileW(name.c_str());
}

// The full path the header's file is written to; empty when it is refused.
std::u16string TargetPath(const FileTransferHeader& header) {
  const std::u16string name = FileTransferTargetName(NameOf(header));
  const std::optional<std::u16string> folder = ServerFileFolder();
  return name.empty() || !folder ? std::u16string() : InFolder(*folder, name);
}

// `path`: the target's full path.
std::FILE* OpenReplacing(const std::u16string& path) {
  DeleteFileW(path.c_str());
  std::FILE* file = std::fopen(win32::ToNativePath(path).c_str(), "ab+");
  if (!file) LOG(WARNING) << "File transfer: the target cannot be opened; the transfer is lost";
  return file;
}

// True when `header` continues the open file exactly after what it holds.
bool ContinuesOpenFile(std::FILE* file, const FileTransferHeader& header) {
  const long written = std::ftell(file);
  return written >= 0 && static_cast<long long>(written) + header.DataSize == header.SentSize;
}

void ReceiveFilePacket(CTorviApi::Impl* api, const FileTransferHeader& header, const char* data) {
  const size_t size = static_cast<size_t>(header.DataSize);
  if (static_cast<unsigned int>(header.FileSize) <= kSinglePacketFileSize) {
    const std::u16string name = TargetPath(header);
    if (name.empty()) return;
    CloseOpenFile(api);
    if (std::FILE* file = OpenReplacing(name)) {
      std::fwrite(data, 1, size, file);
      std::fclose(file);
    }
    return;
  }
  std::FILE* open = api->receiving_file();
  if (header.SentSize == header.FileSize) {  // the last packet
    if (!open) return;
    if (!ContinuesOpenFile(open, header)) {
      DropOpenFile(api, header);
      return;
    }
    std::fwrite(data, 1, size, open);
    CloseOpenFile(api);
    return;
  }
  if (header.SentSize == header.DataSize) {  // the first packet
    const std::u16string name = TargetPath(header);
    // A transfer left unfinished is closed before the next one starts.
    CloseOpenFile(api);
    if (name.empty()) return;
    std::FILE* file = OpenReplacing(name);
    if (!file) return;
    std::fwrite(data, 1, size, file);
    std::fflush(file);
    api->set_receiving_file(file);
    RememberOpenName(api, name);
    return;
  }
  if (!open)  // a middle packet without its first one
    return;
  if (!ContinuesOpenFile(open, header)) {
    DropOpenFile(api, header);
    return;
  }
  std::fwrite(data, 1, size, open);
  std::fflush(open);
}

const StreamHandlerRegistration kFileTransferHandler(&HandleFileTransferStream);

}  // namespace

bool IsPlainFileName(std::u16string_view name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  for (char16_t c : name) {
    if (c < 0x20 || c == 0x7F || std::u16string_view(u"<>:\"/\\|?*").find(c) != std::u16string_view::npos) return false;
  }
  // The path layer drops trailing dots and blanks, as Windows does: the file written would
  // not be the one named.
  return name.back() != u'.' && name.back() != u' ';
}

bool IsServerFileName(std::u16string_view name, const std::u16string& folder) {
  return IsPlainFileName(name) && !IsProgramFile(name, folder);
}

std::u16string FileTransferTargetName(const std::string& file_name) {
  const std::u16string wide = MultiByteToWString(file_name);
  const size_t cut = wide.find_last_of(u"\\/");
  std::u16string name = cut == std::u16string::npos ? wide : wide.substr(cut + 1);
  const std::optional<std::u16string> folder = ServerFileFolder();
  if (!folder) {
    LOG(WARNING) << "File transfer refused: the program folder has no name the file layer can use";
    return std::u16string();
  }
  if (!IsServerFileName(name, *folder)) {
    LOG(WARNING) << "File transfer refused: the server named no plain data file";
    return std::u16string();
  }
  return name;
}

void HandleFileTransferStream(CTorviApi::Impl* api, unsigned int option, const char* data, unsigned int length) {
  if (option != kFileTransferOption || data == nullptr || length < sizeof(FileTransferHeader)) return;
  FileTransferHeader header;
  std::memcpy(&header, data, sizeof(header));
  if (header.PacketType != kFirstPacketType && header.PacketType != kSecondPacketType) return;
  // The payload must really hold what the header announces.
  if (header.DataSize < 0 || length - sizeof(FileTransferHeader) < static_cast<size_t>(header.DataSize)) {
    return;
  }
  ReceiveFilePacket(api, header, data + sizeof(FileTransferHeader));
}
