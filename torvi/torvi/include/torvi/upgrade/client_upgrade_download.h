// The client upgrade download: when a new version is accepted and no updater is installed,
// the main frame downloads the whole client package over HTTPS, takes the new client out of
// it, starts it with the self-replacement switch and closes.
//
// Nothing downloaded runs unchecked. The package "torvi-client-setup-free.zip" and the
// upgrade's "UpgradeManifest.txt" and "UpgradeManifest.sig" are fetched from
// "https://<server>/Repos/program/" into temporary names of the program folder; the
// manifest's signature must verify against the program folder's "UpgradeTrust.pem", and
// the package must have the size and SHA-256 of its line. The manifest's line whose name
// ends in the new client's name ("Torvi-new", after a "\" or "/") names the client program:
// only that entry of the package is unpacked, and only when its bytes match that line is
// it written as "Torvi-new" with the manifest and signature beside it as its signed record
// (upgrade/program_file_check.h), which the new client's start checks again before it
// replaces the old. Any failure deletes what was downloaded and unpacked, says which step
// failed, and starts nothing; the frame closes in every case. UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_UPGRADE_CLIENT_UPGRADE_DOWNLOAD_H_
#define TORVI_TORVI_INCLUDE_TORVI_UPGRADE_CLIENT_UPGRADE_DOWNLOAD_H_

#include <string>

class CMainFrame;

namespace torvi {

inline constexpr char16_t kClientPackageName[] = u"torvi-client-setup-free.zip";
inline constexpr char16_t kClientPackageFolder[] = u"/Repos/program/";
// The profile value (section "Settings") naming the download server, "host" or
// "host:port"; without it the data-feed server's host, on port 443.
inline constexpr char16_t kDownloadServerSetting[] = u"ClientDownloadServer";
// The one argument the new client is started with.
inline constexpr char16_t kAutoUpgradeArgument[] = u"--G-Auto-Upgrade";

enum class ClientDownloadStep {
  kDone,
  // A file could not be downloaded whole, or the server setting names no server.
  kDownload,
  // No trusted key, or the manifest's signature does not verify.
  kSignature,
  // The package differs from its manifest line.
  kPackage,
  // The manifest names no client program, or the package holds no such entry, or it cannot
  // be unpacked.
  kUnzip,
  // The unpacked program differs from its manifest line.
  kProgram,
  // The new client or its record cannot be written.
  kInstall,
};

// Downloads and checks the package into `program_folder` (a Windows path ending in "\"),
// leaving "Torvi-new" with its record when it returns kDone. Otherwise nothing of it stays,
// and `failure` says what failed.
ClientDownloadStep DownloadNewClient(const std::u16string& program_folder, const std::u16string& server,
                                     std::u16string* failure);

// The download server from the settings.
std::u16string ClientDownloadServer();

// The frame's routine: the download, a box for its failure, the start of the new client
// (or a box that it does not exist), then the frame closes without asking.
void RunClientAutoUpgrade(CMainFrame& frame);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_UPGRADE_CLIENT_UPGRADE_DOWNLOAD_H_
