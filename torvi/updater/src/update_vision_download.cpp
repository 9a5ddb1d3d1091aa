// The writers of the data replies, the package list, and the state the downloads leave.
#include <algorithm>
#include <cstring>

#include "base/logging.h"
#include "updater/update_vision.h"
#include "updater/updater_files.h"
#include "updater/updater_messages.h"
#include "updater/upgrade_names.h"
#include "updater/upgrade_verification.h"
#include "win32/code_page.h"
#include "win32/file.h"
#include "win32/file_mapping.h"
#include "zip/unzip.h"

namespace updater {
namespace {

PackageRecord* FindPackage(std::vector<PackageRecord>& records, const std::string& name, const std::string& version) {
  for (PackageRecord& record : records) {
    if (record.name == name && record.version == version) return &record;
  }
  return nullptr;
}

bool SamePackage(const PackageRecord& record, const UpgradeRecord& listed) {
  return !record.empty() && record.name == listed.name && record.version == listed.version;
}

HANDLE CreateForWriting(const std::u16string& path, DWORD disposition) {
  // Never through a link planted as the download's own name.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

// An archive entry's name as narrow GBK, as the names of the server are.
std::string EntryName(const ZIPENTRY& entry) { return win32::WideToMultiByte(entry.name, 936); }

}  // namespace

void CUpdateVision::CloseFile(OpenFile* open) {
  if (open->view) UnmapViewOfFile(open->view);
  if (open->mapping) CloseHandle(open->mapping);
  if (open->file) CloseHandle(open->file);
  open->view = nullptr;
  open->mapping = open->file = nullptr;
}

void CUpdateVision::SaveState(int file_status) {
  if (options_.package_mode) {
    if (!WritePackageState(StateFile(), package_)) LOG(ERROR) << "cannot write the package state file";
    return;
  }
  WriteState(file_status, true);
}

void CUpdateVision::WriteState(int status, bool with_version) {
  FileState state;
  state.status = status;
  state.new_version = new_version();
  state.downloaded = downloaded_;
  if (!WriteFileState(StateFile(), state, with_version)) LOG(ERROR) << "cannot write the upgrade state file";
}

// File mode.

bool CUpdateVision::OpenMapped(const UpgradeChunk& chunk, OpenFile* open) {
  std::u16string path;
  if (!ResolveUpgradeName(DownloadFolder(), chunk.name, &path) || !MakeFolderOf(path) || !DeleteFileIfPresent(path)) {
    return false;
  }
  open->file = CreateForWriting(path, OPEN_ALWAYS);
  if (!open->file) return false;
  // An empty file cannot be mapped, and needs no mapping.
  if (chunk.size == 0) return true;
  open->mapping = CreateFileMappingW(open->file, nullptr, PAGE_READWRITE, 0, chunk.size, nullptr);
  if (open->mapping) open->view = static_cast<char*>(MapViewOfFile(open->mapping, FILE_MAP_WRITE, 0, 0, 0));
  return open->view != nullptr;
}

void CUpdateVision::OnFileChunk(const UpgradeChunk& chunk) {
  if (!WaitUntilGo() || stop_) return;
  auto expected = std::find_if(to_download_.begin(), to_download_.end(),
                               [&](const UpgradeRecord& record) { return record.name == chunk.name; });
  const bool done = std::any_of(downloaded_.begin(), downloaded_.end(),
                                [&](const UpgradeRecord& record) { return record.name == chunk.name; });
  if (expected == to_download_.end() || done) {
    Trace("dropped " + chunk.name);
    return;
  }
  if (chunk.version != expected->version || chunk.size != expected->size) return FailDownload(kUpdateEndProtocol);
  auto open = open_.find(chunk.name);
  if (open == open_.end() && chunk.end != chunk.length) {
    // The start of this file is lost: it is asked for once more, from its first byte.
    Trace("dropped " + chunk.name);
    if (asked_again_.insert(chunk.name).second) SendFileData(*expected);
    return;
  }
  const std::uint32_t copied = open == open_.end() ? 0 : open->second.copied;
  if (static_cast<std::uint64_t>(copied) + chunk.length != chunk.end || chunk.end > chunk.size) {
    LOG(ERROR) << "a chunk of " << chunk.name << " ends at " << chunk.end << " after " << copied << " bytes of "
               << chunk.size;
    return FailDownload(kUpdateEndProtocol);
  }
  if (open == open_.end()) {
    open = open_.emplace(chunk.name, OpenFile()).first;
    asked_again_.erase(chunk.name);
    if (!OpenMapped(chunk, &open->second)) {
      LOG(ERROR) << "cannot write the download of " << chunk.name;
      return FailDownload(kUpdateEndDownloadFailed);
    }
  }
  if (chunk.length > 0) std::memcpy(open->second.view + copied, chunk.data, chunk.length);
  open->second.copied += chunk.length;
  received_ += chunk.length;
  retrying_ = false;
  Trace("chunk " + chunk.name + " " + std::to_string(chunk.end));
  if (chunk.end == chunk.size) {
    CloseFile(&open->second);
    open_.erase(open);
    downloaded_.push_back(*expected);
    files_to_install_.push_back(chunk.name);
  }
  PostProgress();
  CheckDownloadFinished();
}

void CUpdateVision::CheckDownloadFinished() {
  bool finished;
  if (options_.package_mode) {
    finished = package_.main_download.empty() &&
               std::all_of(package_.sides_downloading.begin(), package_.sides_downloading.end(),
                           [](const PackageRecord& side) { return side.received == side.size; });
  } else {
    finished = std::all_of(to_download_.begin(), to_download_.end(), [&](const UpgradeRecord& record) {
      return std::any_of(downloaded_.begin(), downloaded_.end(),
                         [&](const UpgradeRecord& done) { return done.name == record.name; });
    });
  }
  if (!finished || download_finished_) return;
  download_finished_ = true;
  data_received_ = false;
  if (!options_.package_mode) {
    std::lock_guard guard(state_lock_);
    status_ = 2;
  }
  PostProgress();
}

// Package mode.

void CUpdateVision::OnPackageList(std::uint32_t count, std::string_view body) {
  std::vector<UpgradeRecord> records;
  if (!ReadList(count, body, &records)) return;
  const UpgradeRecord main = records.back();
  records.pop_back();
  if (!SamePackage(package_.main_installed, main) && !IsNewerVersion(options_.client_version, main.version)) {
    LOG(ERROR) << "the upgrade server offers the package " << main.name << " of version " << main.version
               << ", which is not newer than the installed " << options_.client_version << ": nothing is downloaded";
    stop_ = true;
    AsyncDisconnect();
    PostQuit(kUpdateEndNotNewer);
    return;
  }
  side_total_ = side_received_ = main_received_ = main_remaining_ = 0;
  side_files_to_install_.clear();
  files_to_install_.clear();
  for (const UpgradeRecord& side : records) {
    side_total_ += side.size;
    if (PackageRecord* partial = FindPackage(package_.sides_downloading, side.name, side.version);
        partial && partial->received != partial->size) {
      // Started again from its first byte; the writer truncates what was there.
      partial->received = 0;
      SendPackageData(PACKAGE_FILE_DATA, *partial, 0);
      continue;
    }
    if (PackageRecord* installed = FindPackage(package_.sides_installed, side.name, side.version);
        installed && installed->size == side.size) {
      side_received_ += side.size;
      continue;
    }
    if (FindPackage(package_.sides_installing, side.name, side.version)) {
      std::u16string path;
      if (ResolveUpgradeName(DownloadFolder(), side.name, &path) && FileExists(path)) {
        side_files_to_install_.push_back(side.name);
      }
      side_received_ += side.size;
      continue;
    }
    package_.sides_downloading.push_back({side.name, side.version, side.size, 0});
    SendPackageData(PACKAGE_FILE_DATA, package_.sides_downloading.back(), 0);
  }
  const bool sides_pending = std::any_of(package_.sides_downloading.begin(), package_.sides_downloading.end(),
                                         [](const PackageRecord& side) { return side.received != side.size; });
  PackageRecord& download = package_.main_download;
  if (SamePackage(download, main) && download.received != download.size) {
    // Go on from the bytes held: those on the disk, whatever the state file says.
    std::u16string path;
    std::uint64_t held = 0;
    if (ResolveUpgradeName(DownloadFolder(), download.name, &path) && GetFileLength(path, &held) &&
        held < download.size) {
      download.received = static_cast<std::uint32_t>(held);
    } else {
      download.received = 0;
    }
    download.size = main.size;
    ShowProgress(main.version);
    main_remaining_ = download.size - download.received;
    PostProgress();
    SendPackageData(PACKAGE_DATA, download, download.received);
    return;
  }
  if (SamePackage(package_.main_installed, main)) {
    PostQuit(kUpdateEndNormal);
    return;
  }
  if (SamePackage(package_.main_installing, main)) {
    if (!ListPackageEntries()) {
      DeleteFileIfPresent(StateFile());
      PostQuit(kUpdateEndDownloadFailed);
      return;
    }
    {
      std::lock_guard guard(state_lock_);
      status_ = 2;
      new_version_ = main.version;
    }
    if (!sides_pending) {
      download_finished_ = true;
      PostToMain(WM_UPD_INSTALL, 0);
      return;
    }
    ShowProgress(main.version);
    PostProgress();
    return;
  }
  main_remaining_ = main.size;
  ShowProgress(main.version);
  if (!MakeFolders(DownloadFolder())) return FailDownload(kUpdateEndDownloadFailed);
  download = {main.name, main.version, main.size, 0};
  PostProgress();
  SendPackageData(PACKAGE_DATA, download, 0);
}

bool CUpdateVision::ListPackageEntries() {
  std::u16string path;
  if (!ResolveUpgradeName(DownloadFolder(), package_.main_installing.name, &path)) return false;
  HZIP archive = OpenZip(path.c_str(), nullptr);
  if (!archive) return false;
  ZIPENTRY entry{};
  GetZipItem(archive, -1, &entry);
  const int count = entry.index;
  files_to_install_.clear();
  // The first entry describes the package; it is not one of its files.
  for (int index = 1; index < count; ++index) {
    if (GetZipItem(archive, index, &entry) != ZR_OK) {
      CloseZip(archive);
      return false;
    }
    if (!(entry.attr & FILE_ATTRIBUTE_DIRECTORY)) files_to_install_.push_back(EntryName(entry));
  }
  CloseZip(archive);
  return true;
}

bool CUpdateVision::AppendChunk(const UpgradeChunk& chunk, std::uint32_t held) {
  auto open = open_.find(chunk.name);
  if (open == open_.end()) {
    std::u16string path;
    if (!ResolveUpgradeName(DownloadFolder(), chunk.name, &path) || !MakeFolderOf(path)) return false;
    OpenFile file;
    file.file = CreateForWriting(path, OPEN_ALWAYS);
    if (!file.file) return false;
    // What is held stays; anything beyond it, or a package started again, goes.
    LARGE_INTEGER at{};
    at.QuadPart = held;
    if (!SetFilePointerEx(file.file, at, nullptr, FILE_BEGIN) || !SetEndOfFile(file.file)) {
      CloseHandle(file.file);
      return false;
    }
    open = open_.emplace(chunk.name, file).first;
  }
  DWORD written = 0;
  if (chunk.length > 0 &&
      (!WriteFile(open->second.file, chunk.data, chunk.length, &written, nullptr) || written != chunk.length)) {
    return false;
  }
  if (chunk.end == chunk.size) {
    CloseFile(&open->second);
    open_.erase(open);
  } else {
    FlushFileBuffers(open->second.file);
  }
  return true;
}

void CUpdateVision::OnMainPackageChunk(const UpgradeChunk& chunk) {
  if (!WaitUntilGo() || stop_) return;
  PackageRecord& download = package_.main_download;
  if (download.empty() || download.name != chunk.name || download.version != chunk.version ||
      download.received == download.size) {
    Trace("dropped " + chunk.name);
    return;
  }
  if (chunk.size != download.size || static_cast<std::uint64_t>(download.received) + chunk.length != chunk.end ||
      chunk.end > chunk.size) {
    return FailDownload(kUpdateEndProtocol);
  }
  if (!AppendChunk(chunk, download.received)) return FailDownload(kUpdateEndDownloadFailed);
  SetStep(1);
  retrying_ = false;
  download.received += chunk.length;
  main_received_ += chunk.length;
  Trace("chunk " + chunk.name + " " + std::to_string(chunk.end));
  if (download.received == download.size) {
    package_.main_installing = {download.name, download.version, download.size, 0};
    download = PackageRecord();
    {
      std::lock_guard guard(state_lock_);
      status_ = 2;
      new_version_ = package_.main_installing.version;
    }
    if (!ListPackageEntries()) {
      LOG(ERROR) << "the package " << package_.main_installing.name << " cannot be opened";
      return FailDownload(kUpdateEndDownloadFailed);
    }
  }
  PostProgress();
  CheckDownloadFinished();
}

void CUpdateVision::OnSidePackageChunk(const UpgradeChunk& chunk) {
  if (!WaitUntilGo() || stop_) return;
  PackageRecord* side = FindPackage(package_.sides_downloading, chunk.name, chunk.version);
  if (!side || side->received == side->size) {
    Trace("dropped " + chunk.name);
    return;
  }
  if (chunk.size != side->size || static_cast<std::uint64_t>(side->received) + chunk.length != chunk.end ||
      chunk.end > chunk.size) {
    return FailDownload(kUpdateEndProtocol);
  }
  if (!AppendChunk(chunk, side->received)) return FailDownload(kUpdateEndDownloadFailed);
  retrying_ = false;
  side->received += chunk.length;
  side_received_ += chunk.length;
  Trace("chunk " + chunk.name + " " + std::to_string(chunk.end));
  if (side->received == side->size) {
    package_.sides_installing.push_back({side->name, side->version, side->size, 0});
    package_.sides_downloading.erase(package_.sides_downloading.begin() + (side - package_.sides_downloading.data()));
    if (package_.sides_downloading.empty()) {
      side_files_to_install_.clear();
      for (const PackageRecord& installing : package_.sides_installing) {
        side_files_to_install_.push_back(installing.name);
      }
    }
  }
  PostProgress();
  CheckDownloadFinished();
}

}  // namespace updater
