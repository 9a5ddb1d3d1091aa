// The state files that let a later run skip what was downloaded, or install at once.
//
// File mode, "ClientTorviUpdater.dat": one root element
//   <UPGRAD Status="1|2" NewVersion="..."><Download><ROW Version FileName FileSize/>...
// Status 1: the download stopped before its end; 2: complete and not installed.
//
// Package mode, "ClientTorviPackageUpgrade.dat": up to three root elements UPGRAD, each
// present only when it has something to say:
//   Status 1, Download:   the main package's row (PackageVersion, PackageName, PackageSize,
//                         DownloadPackageSize), then the side packages being downloaded
//                         (FileName, Version, DownloadFileSize, FileSize)
//   Status 2, Installing: the package being installed and its side packages
//   Status 3, Install:    the same for what is installed
// Reading stops at the Status 3 element; a row is a package's when its PackageName holds
// ".zip" and a side package's when its FileName holds ".bat".
//
// Names and versions pass the checks of upgrade_names.h; a file with a name or version
// that does not pass, or that is empty or malformed, counts as absent. Narrow text, no
// XML declaration.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_UPDATE_STATE_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_UPDATE_STATE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "updater/upgrade_packet.h"

namespace updater {

struct FileState {
  int status = 0;
  std::string new_version;
  std::vector<UpgradeRecord> downloaded;
};

struct PackageRecord {
  std::string name;
  std::string version;
  std::uint32_t size = 0;
  std::uint32_t received = 0;
  bool empty() const { return name.empty(); }
};

struct PackageState {
  int status = 0;
  std::string new_version;
  PackageRecord main_download;
  std::vector<PackageRecord> sides_downloading;
  PackageRecord main_installing;
  std::vector<PackageRecord> sides_installing;
  PackageRecord main_installed;
  std::vector<PackageRecord> sides_installed;
};

// False, leaving `state` empty, when the file is absent or counts as absent.
bool ReadFileState(const std::u16string& path, FileState* state);
// `with_version`: whether NewVersion is written. False when the file cannot be written.
bool WriteFileState(const std::u16string& path, const FileState& state, bool with_version);

bool ReadPackageState(const std::u16string& path, PackageState* state);
bool WritePackageState(const std::u16string& path, const PackageState& state);

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_UPDATE_STATE_H_
