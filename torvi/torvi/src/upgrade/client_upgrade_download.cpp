#include "torvi/upgrade/client_upgrade_download.h"

#include <chrono>
#include <future>
#include <thread>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "crypt/upgrade_manifest.h"
#include "mfc/win_app.h"
#include "torvi/mainfrm.h"
#include "torvi/program_files.h"
#include "torvi/torvi.h"
#include "torvi/upgrade/program_file_check.h"
#include "torvi/upgrade/upgrade_file_bytes.h"
#include "win32/code_page.h"
#include "win32/file.h"
#include "win32/message_box.h"
#include "win32/shell.h"
#include "win32/urlmon.h"
#include "win32/wininet.h"
#include "zip/unzip.h"

namespace torvi {
namespace {

constexpr char16_t kManifestName[] = u"UpgradeManifest.txt";
constexpr char16_t kSignatureName[] = u"UpgradeManifest.sig";
// Where an unpacked program waits for its check.
constexpr char16_t kUnpackedSuffix[] = u".unpacked";
constexpr int kDeleteTries = 10;

bool FileThere(const std::u16string& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string Utf8(const std::u16string& text) { return win32::Utf16ToUtf8(text); }

std::string Slashed(std::string name) {
  for (char& c : name) c = c == '\\' ? '/' : c;
  return name;
}

// The temporary names of one download, and what it unpacks.
struct DownloadFiles {
  explicit DownloadFiles(const std::u16string& folder)
      : package(folder + kClientPackageName),
        manifest(package + u".manifest"),
        signature(package + u".sig"),
        new_client(ProgramFilePath(folder, ProgramFile::kNewClient)),
        unpacked(new_client + kUnpackedSuffix) {}

  const std::u16string package;
  const std::u16string manifest;
  const std::u16string signature;
  const std::u16string new_client;
  const std::u16string unpacked;
};

// The package may still be open in a scanner or an indexer for a moment: a worker tries ten
// times, a second apart, while the UI thread waits.
void DeleteWithRetries(const std::u16string& path) {
  std::async(std::launch::async, [path] {
    for (int attempt = 0; attempt < kDeleteTries && FileThere(path); ++attempt) {
      if (DeleteFileW(path.c_str()) || !FileThere(path)) return;
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  }).wait();
}

void DeleteDownloads(const DownloadFiles& files) {
  DeleteWithRetries(files.package);
  DeleteFileW(files.manifest.c_str());
  DeleteFileW(files.signature.c_str());
  DeleteFileW(files.unpacked.c_str());
}

bool Download(const std::u16string& server, const std::u16string& name, const std::u16string& target) {
  const std::u16string url = u"https://" + server + kClientPackageFolder + name;
  // Nothing stale of an earlier download may stand in for this one.
  DeleteUrlCacheEntryW(url.c_str());
  const HRESULT result = URLDownloadToFileW(nullptr, url.c_str(), target.c_str(), 0, nullptr);
  if (FAILED(result)) LOG(ERROR) << "cannot download " << Utf8(url) << " (" << std::hex << result << ")";
  return SUCCEEDED(result) && FileThere(target);
}

const UpgradeManifestFile* FindLine(const UpgradeManifest& manifest, const std::string& name, bool by_last_element) {
  for (const UpgradeManifestFile& line : manifest.files) {
    if ((by_last_element ? UpgradeFileName(line.name) : line.name) == name) return &line;
  }
  return nullptr;
}

bool Matches(const std::string& bytes, const UpgradeManifestFile& line) {
  return bytes.size() == line.size && UpgradeBytesSha256(bytes) == line.sha256;
}

// The package's entry named as `line` names it (either separator), unpacked under the
// temporary name of `files`, where it waits for its check.
bool UnpackProgram(const DownloadFiles& files, const std::u16string& folder, const UpgradeManifestFile& line) {
  HZIP archive = OpenZip(files.package.c_str(), nullptr);
  if (archive == nullptr) return false;
  ZIPENTRY entry{};
  GetZipItem(archive, -1, &entry);
  const int count = entry.index;
  bool unpacked = false;
  const std::u16string relative = files.unpacked.substr(folder.size());
  for (int index = 0; index < count; ++index) {
    if (GetZipItem(archive, index, &entry) != ZR_OK) break;
    if ((entry.attr & FILE_ATTRIBUTE_DIRECTORY) != 0 || Slashed(Utf8(entry.name)) != Slashed(line.name)) continue;
    unpacked =
        SetUnzipBaseDir(archive, folder.c_str()) == ZR_OK && UnzipItem(archive, index, relative.c_str()) == ZR_OK;
    break;
  }
  CloseZip(archive);
  return unpacked;
}

ClientDownloadStep Fail(ClientDownloadStep step, const std::u16string& message, const DownloadFiles& files,
                        std::u16string* failure) {
  LOG(ERROR) << "the client upgrade download failed: " << Utf8(message);
  DeleteDownloads(files);
  DeleteFileW(files.new_client.c_str());
  DeleteProgramRecord(files.new_client);
  *failure = message;
  return step;
}

}  // namespace

ClientDownloadStep DownloadNewClient(const std::u16string& program_folder, const std::u16string& server,
                                     std::u16string* failure) {
  const DownloadFiles files(program_folder);
  // An older new client must never be started in place of this download's.
  DeleteFileW(files.new_client.c_str());
  DeleteProgramRecord(files.new_client);
  DeleteDownloads(files);
  // The setting names a server, never a path or a user of one.
  if (server.empty() || server.find_first_of(u"/\\?#@ \t") != std::u16string::npos) {
    LOG(ERROR) << "the download server setting does not name a server: " << Utf8(server);
    return Fail(ClientDownloadStep::kDownload, std::u16string(u"Cannot download ") + kClientPackageName, files,
                failure);
  }
  const std::pair<const char16_t*, const std::u16string*> downloads[] = {
      {kClientPackageName, &files.package}, {kManifestName, &files.manifest}, {kSignatureName, &files.signature}};
  for (const auto& [name, target] : downloads) {
    if (!Download(server, name, *target)) {
      return Fail(ClientDownloadStep::kDownload, std::u16string(u"Cannot download ") + name, files, failure);
    }
  }
  std::string trust, manifest_text, signature, package;
  UpgradeManifest manifest;
  if (!ReadUpgradeFile(ProgramFilePath(program_folder, ProgramFile::kUpgradeTrust), &trust) ||
      !ReadUpgradeFile(files.manifest, &manifest_text) || !ReadUpgradeFile(files.signature, &signature) ||
      !VerifyUpgradeManifest(manifest_text, signature, trust, &manifest)) {
    return Fail(ClientDownloadStep::kSignature,
                std::u16string(u"The signature of ") + kManifestName + u" does not verify", files, failure);
  }
  const UpgradeManifestFile* package_line = FindLine(manifest, Utf8(kClientPackageName), false);
  if (package_line == nullptr || !ReadUpgradeFile(files.package, &package) || !Matches(package, *package_line)) {
    return Fail(ClientDownloadStep::kPackage, std::u16string(kClientPackageName) + u" differs from its manifest", files,
                failure);
  }
  package.clear();
  const UpgradeManifestFile* program_line = FindLine(manifest, Utf8(ProgramFileName(ProgramFile::kNewClient)), true);
  if (program_line == nullptr || !UnpackProgram(files, program_folder, *program_line)) {
    return Fail(ClientDownloadStep::kUnzip, u"Cannot unzip " + files.package, files, failure);
  }
  std::string program;
  if (!ReadUpgradeFile(files.unpacked, &program) || !Matches(program, *program_line)) {
    return Fail(ClientDownloadStep::kProgram,
                std::u16string(ProgramFileName(ProgramFile::kNewClient)) + u" differs from its manifest", files,
                failure);
  }
  if (!CopyFileW(files.manifest.c_str(), ProgramRecordManifestPath(files.new_client).c_str(), FALSE) ||
      !CopyFileW(files.signature.c_str(), ProgramRecordSignaturePath(files.new_client).c_str(), FALSE) ||
      !MoveFileExW(files.unpacked.c_str(), files.new_client.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return Fail(ClientDownloadStep::kInstall, u"Cannot write " + files.new_client, files, failure);
  }
  DeleteDownloads(files);
  return ClientDownloadStep::kDone;
}

std::u16string ClientDownloadServer() {
  std::u16string host;
  unsigned port = 0;
  CCommData::GetInstance()->GetDfSrvinfo(host, port);
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return host;
  return std::u16string(app->GetProfileString(u"Settings", kDownloadServerSetting, host.c_str()).GetString());
}

void RunClientAutoUpgrade(CMainFrame& frame) {
  CTORVIApp* app = CTORVIApp::Get();
  const std::u16string folder = app != nullptr ? std::u16string(app->GetModuleFolder().GetString()) : u"";
  const std::u16string new_client = ProgramFilePath(folder, ProgramFile::kNewClient);
  bool ready = false;
  if (!folder.empty()) {
    std::u16string failure;
    ready = DownloadNewClient(folder, ClientDownloadServer(), &failure) == ClientDownloadStep::kDone;
    if (!ready) MessageBoxW(frame.GetSafeHwnd(), failure.c_str(), nullptr, MB_OK);
  }
  if (ready && FileThere(new_client)) {
    ShellExecuteW(nullptr, u"open", new_client.c_str(), kAutoUpgradeArgument, u"", SW_SHOW);
  } else {
    MessageBoxW(frame.GetSafeHwnd(), (u"File " + new_client + u" does not exist").c_str(), nullptr, MB_OK);
  }
  g_bExitWithoutAsking = TRUE;
  frame.SendMessage(WM_CLOSE, 0, 0);
}

}  // namespace torvi
