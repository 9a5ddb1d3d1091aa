// The installation: check, close the terminal, back up, copy or unpack, remove the
// backups, clean up; and the ways it is undone.
#include <algorithm>

#include "base/logging.h"
#include "updater/product_feature.h"
#include "updater/update_vision.h"
#include "updater/updater_files.h"
#include "updater/updater_messages.h"
#include "updater/upgrade_names.h"
#include "updater/upgrade_verification.h"
#include "win32/code_page.h"
#include "win32/file.h"
#include "win32/message_queue.h"
#include "win32/process.h"
#include "win32/shell.h"
#include "win32/tchar.h"
#include "win32/window.h"
#include "zip/unzip.h"

namespace updater {
namespace {

constexpr char kHandshakeEvent[] = "Global\\{73AEC73B-9EAB-447e-A9D6-0F0E0E7E0DEE}";
constexpr char kPreUpgrade[] = "PreUpgrade.bat";
constexpr char16_t kProgramFolderName[] = u"Bin";
// Unpacked there before each entry is copied into place.
constexpr char16_t kUnpackFolder[] = u"Unpacked\\";
// The updater's own new program, which the terminal swaps in at its next start once the
// signed record beside it vouches for it: the checked manifest and its signature, copied
// from the download as "<file>.manifest" and "<file>.sig".
constexpr char16_t kNewUpdaterName[] = u"TorviUpdater.new";
constexpr char16_t kRecordManifestSuffix[] = u".manifest";
constexpr char16_t kRecordSignatureSuffix[] = u".sig";

void DropMatching(std::vector<std::string>* names, bool (*match)(const std::string&)) {
  names->erase(std::remove_if(names->begin(), names->end(), match), names->end());
}

bool IsPreUpgrade(const std::string& name) { return SameUpgradeName(name, kPreUpgrade); }

bool IsNeverInstalled(const std::string& name) {
  return IsPreUpgrade(name) || IsNeverReplaced(name) || IsManifestFile(name);
}

bool IsNewUpdater(const std::u16string& program_folder, const std::u16string& target) {
  return _wcsicmp(target.c_str(), (program_folder + kNewUpdaterName).c_str()) == 0;
}

}  // namespace

void CUpdateVision::PostInstall() {
  SetStep(1);
  PostTask<&CUpdateVision::StepStart>();
}

unsigned CUpdateVision::Verify() {
  std::vector<std::string> names;
  std::vector<std::string> installed;
  std::string version = new_version();
  if (options_.package_mode) {
    for (const PackageRecord& side : package_.sides_installing) names.push_back(side.name);
    // Side packages installed by an earlier upgrade were checked then.
    for (const PackageRecord& side : package_.sides_installed) installed.push_back(side.name);
    names.push_back(package_.main_installing.name);
    version = package_.main_installing.version;
  } else {
    for (const UpgradeRecord& record : downloaded_) names.push_back(record.name);
  }
  const Verification verification = VerifyDownload(options_.program_folder + u"UpgradeTrust.pem", DownloadFolder(),
                                                   version, names, installed, &digests_);
  if (verification != Verification::kTrusted) {
    LOG(ERROR) << "the download of version " << version << " is refused: " << VerificationName(verification);
    return kUpdateEndRefused;
  }
  // The signed manifest names the version: one not newer than the installation is an
  // older release offered again, whatever the query said on its way.
  if (!IsNewerVersion(options_.client_version, version)) {
    LOG(ERROR) << "the download of version " << version << " is refused: it is not newer than the installed "
               << options_.client_version;
    return kUpdateEndNotNewer;
  }
  return kUpdateEndNormal;
}

bool CUpdateVision::MatchesManifest(const std::string& name, const std::u16string& path) const {
  for (const auto& [listed, digest] : digests_) {
    if (SameUpgradeName(listed, name)) return FileMatches(path, digest);
  }
  return false;
}

bool CUpdateVision::InstallTarget(const std::string& name, bool side, std::u16string* path) const {
  if (!options_.package_mode) return ResolveUpgradeName(InstallBase(), name, path);
  if (side) return ResolveUpgradeName(options_.program_folder, name, path);
  // The package names the program folder's own files "Bin/...": they belong in it, not in
  // a folder "Bin" below it.
  std::u16string normalised;
  if (!NormaliseUpgradeName(name, &normalised)) return false;
  const std::size_t slash = normalised.find(u'\\');
  if (slash != std::u16string::npos && _wcsicmp(normalised.substr(0, slash).c_str(), kProgramFolderName) == 0) {
    return ResolveUpgradeName(options_.program_folder, name.substr(name.find_first_of("\\/") + 1), path);
  }
  return ResolveUpgradeName(options_.program_folder, name, path);
}

bool CUpdateVision::HaltBeforeCopy() {
  if (copies_++ != halt_after_copies_) return false;
  halted_ = true;
  Trace("halted");
  PostQuit(kUpdateEndInstallFailed);
  return true;
}

bool CUpdateVision::CloseTerminal() {
  HANDLE handshake = CreateEventA(nullptr, TRUE, FALSE, kHandshakeEvent);
  const HWND terminal = FindWindowA(nullptr, MakeProductFeature()->GetMainWindowName().c_str());
  DWORD waited = WAIT_OBJECT_0 + 1;
  if (terminal) {
    DWORD process_id = 0;
    GetWindowThreadProcessId(terminal, &process_id);
    // Opened before it is asked to close, so that its end cannot be missed.
    HANDLE process = process_id ? OpenProcess(SYNCHRONIZE, FALSE, process_id) : nullptr;
    SendMessageW(terminal, WM_UPDATER_REQUEST_CLOSE, 0, 0);
    if (process) {
      Trace("waiting for the terminal");
      const HANDLE waits[3] = {cancel_event_, process, handshake};
      waited = WaitForMultipleObjects(handshake ? 3 : 2, waits, FALSE, INFINITE);
      CloseHandle(process);
    }
  }
  if (handshake) CloseHandle(handshake);
  if (waited == WAIT_OBJECT_0 + 1) return true;
  // The download stays, complete, for the next run.
  SaveState(2);
  if (waited == WAIT_OBJECT_0) {
    ResetEvent(cancel_event_);
    PostQuit(kUpdateEndNormal);
  } else {
    PostQuit(kUpdateEndTerminalStayed);
  }
  return false;
}

void CUpdateVision::StepStart() {
  if (!WaitUntilGo()) return;
  if (recovery_failed_) {
    LOG(ERROR) << "an interrupted installation could not be rolled back; nothing is installed";
    SetStep(0);
    PostQuit(kUpdateEndInstallFailed);
    return;
  }
  if (const unsigned refused = Verify(); refused != kUpdateEndNormal) {
    // Nothing of a download that does not check out is kept, installed or run.
    DeleteFolderTree(DownloadFolder());
    DeleteFileIfPresent(StateFile());
    SetStep(0);
    PostQuit(refused);
    return;
  }
  // A stop asked for meanwhile is the rollback's to finish: nothing more is run.
  if (cancel_ || !CloseTerminal() || cancel_) return;
  const std::vector<std::string>& batches = options_.package_mode ? side_files_to_install_ : files_to_install_;
  const auto batch = std::find_if(batches.begin(), batches.end(), IsPreUpgrade);
  std::u16string path;
  if (batch != batches.end() && ResolveUpgradeName(DownloadFolder(), *batch, &path)) {
    // The wait for the terminal may have been long: the batch is checked again as it runs.
    if (!MatchesManifest(*batch, path)) {
      LOG(ERROR) << "the pre-upgrade batch file changed since the download was checked; nothing is installed";
      DeleteFolderTree(DownloadFolder());
      DeleteFileIfPresent(StateFile());
      SetStep(0);
      PostQuit(kUpdateEndRefused);
      return;
    }
    RunPreUpgradeBatch(path);
  }
  DropNeverInstalled();
  if (!BackupFiles()) return UndoInstallation(Undo::kKeepDownload);
  SetStep(2);
  if (options_.package_mode && files_to_install_.empty() && side_files_to_install_.empty()) {
    // Nothing is left to copy: the installation is complete as it stands.
    SetStep(5);
    PostTask<&CUpdateVision::StepFinish>();
    return;
  }
  PostTask<&CUpdateVision::StepCopy>();
}

void CUpdateVision::RunPreUpgradeBatch(const std::u16string& path) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = u"open";
  info.lpFile = path.c_str();
  info.lpDirectory = options_.program_folder.c_str();
  info.nShow = SW_HIDE;
  if (ShellExecuteExW(&info)) pre_upgrade_batch_ = info.hProcess;
}

void CUpdateVision::DeleteDownloadFolder() {
  if (pre_upgrade_batch_) {
    // The installation does not wait for the batch, but the batch runs from the download
    // folder, and a loaded machine may not even have let it read its file yet: the folder
    // stays until the batch has ended, unless the user stops the installation.
    const HANDLE waits[2] = {pre_upgrade_batch_, cancel_event_};
    WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    CloseHandle(pre_upgrade_batch_);
    pre_upgrade_batch_ = nullptr;
  }
  DeleteFolderTree(DownloadFolder());
}

void CUpdateVision::DropNeverInstalled() {
  DropMatching(&files_to_install_, &IsNeverInstalled);
  DropMatching(&side_files_to_install_, &IsNeverInstalled);
}

bool CUpdateVision::BackupFiles() {
  backups_.clear();
  installed_.clear();
  std::vector<std::u16string> targets;
  for (const std::string& name : side_files_to_install_) {
    std::u16string path;
    if (!InstallTarget(name, true, &path)) {
      LOG(ERROR) << "refused to install " << name;
      return false;
    }
    targets.push_back(path);
  }
  for (const std::string& name : files_to_install_) {
    std::u16string path;
    if (!InstallTarget(name, false, &path)) {
      LOG(ERROR) << "refused to install " << name;
      return false;
    }
    targets.push_back(path);
    // The new updater's record is installed, backed up and undone with it (file mode only:
    // package mode writes none, and its new updater is refused at the swap).
    if (!options_.package_mode && IsNewUpdater(options_.program_folder, path)) {
      targets.push_back(path + kRecordManifestSuffix);
      targets.push_back(path + kRecordSignatureSuffix);
    }
  }
  // Backups left by an earlier installation go first, so that every backup the journal
  // finds is one of this installation.
  for (const std::u16string& target : targets) {
    if (!DeleteFileIfPresent(target + u".bak")) {
      LOG(ERROR) << "cannot delete the old backup of " << win32::Utf16ToUtf8(target);
      return false;
    }
  }
  if (!WriteJournal(targets)) {
    LOG(ERROR) << "cannot write the installation journal";
    return false;
  }
  for (const std::u16string& target : targets) {
    if (!FileExists(target)) continue;
    const std::u16string backup = target + u".bak";
    // A file that cannot be replaced must not be half replaced.
    if (IsReadOnlyFile(target) || !MoveFileW(target.c_str(), backup.c_str())) {
      LOG(ERROR) << "cannot back up " << win32::Utf16ToUtf8(target);
      return false;
    }
    backups_.push_back(target);
  }
  return true;
}

void CUpdateVision::StepCopy() {
  if (!WaitUntilGo() || cancel_) return;
  if (!CopyNewFiles()) {
    if (halted_) return;
    return UndoInstallation(Undo::kKeepDownload);
  }
  SetStep(3);
  PostTask<&CUpdateVision::StepConfirm>();
}

bool CUpdateVision::CopyNewFiles() {
  copies_ = 0;
  if (options_.package_mode && !UnpackPackage()) return false;
  const std::vector<std::string>& names = options_.package_mode ? side_files_to_install_ : files_to_install_;
  for (const std::string& name : names) {
    std::u16string source, target;
    // Each file is read once, checked against its manifest line again and written from
    // that one reading: what was checked is what is installed.
    const auto digest = std::find_if(digests_.begin(), digests_.end(),
                                     [&](const auto& line) { return SameUpgradeName(line.first, name); });
    if (HaltBeforeCopy()) return false;
    if (digest == digests_.end() || !ResolveUpgradeName(DownloadFolder(), name, &source) ||
        !InstallTarget(name, options_.package_mode, &target) || !MakeFolderOf(target) ||
        !CopyCheckedFile(source, target, &digest->second)) {
      LOG(ERROR) << "cannot install " << name;
      return false;
    }
    installed_.push_back(target);
    if (!options_.package_mode && IsNewUpdater(options_.program_folder, target) && !CopyNewUpdaterRecord(target)) {
      return false;
    }
  }
  return true;
}

bool CUpdateVision::CopyNewUpdaterRecord(const std::u16string& target) {
  const std::pair<const char16_t*, const char16_t*> record[] = {{u"UpgradeManifest.txt", kRecordManifestSuffix},
                                                                {u"UpgradeManifest.sig", kRecordSignatureSuffix}};
  for (const auto& [source, suffix] : record) {
    const std::u16string copy = target + suffix;
    if (!CopyCheckedFile(DownloadFolder() + source, copy, nullptr)) {
      LOG(ERROR) << "cannot copy the signed record beside " << win32::Utf16ToUtf8(target);
      return false;
    }
    installed_.push_back(copy);
  }
  return true;
}

bool CUpdateVision::UnpackPackage() {
  const std::string& package = package_.main_installing.name;
  std::u16string archive_path;
  HZIP archive = nullptr;
  if (!ResolveUpgradeName(DownloadFolder(), package, &archive_path) || !MatchesManifest(package, archive_path)) {
    LOG(ERROR) << "the package " << package << " changed since the download was checked";
    return false;
  }
  archive = OpenZip(archive_path.c_str(), nullptr);
  if (!archive) {
    LOG(ERROR) << "the package " << package << " cannot be opened";
    return false;
  }
  ZIPENTRY entry{};
  GetZipItem(archive, -1, &entry);
  const int count = entry.index;
  // Each entry is unpacked below the download folder by its full path, never through the
  // current folder, and then copied into place as the other files are.
  const std::u16string staging = DownloadFolder() + kUnpackFolder;
  bool unpacked = MakeFolders(staging) && SetUnzipBaseDir(archive, staging.c_str()) == ZR_OK;
  for (int index = 1; unpacked && index < count; ++index) {
    if (GetZipItem(archive, index, &entry) != ZR_OK) {
      unpacked = false;
      break;
    }
    const std::string name = win32::WideToMultiByte(entry.name, 936);
    if (std::find(files_to_install_.begin(), files_to_install_.end(), name) == files_to_install_.end()) continue;
    if (HaltBeforeCopy()) {
      unpacked = false;
      break;
    }
    std::u16string target, relative, staged;
    unpacked = InstallTarget(name, false, &target) && NormaliseUpgradeName(name, &relative) &&
               ResolveUpgradeName(staging, name, &staged) && UnzipItem(archive, index, relative.c_str()) == ZR_OK &&
               MakeFolderOf(target) && CopyCheckedFile(staged, target, nullptr);
    if (unpacked) {
      installed_.push_back(target);
    } else {
      LOG(ERROR) << "cannot unpack " << name;
    }
  }
  CloseZip(archive);
  return unpacked;
}

void CUpdateVision::StepConfirm() {
  if (!WaitUntilGo() || cancel_) return;
  SetStep(4);
  PostTask<&CUpdateVision::StepRemoveBackups>();
}

void CUpdateVision::StepRemoveBackups() {
  if (!WaitUntilGo() || cancel_) return;
  // Every new file is in place: from here on the installation stands.
  DeleteJournal();
  for (const std::u16string& target : backups_) {
    // The new file is in place; a backup that stays behind harms nothing.
    if (!DeleteFileIfPresent(target + u".bak")) {
      LOG(WARNING) << "cannot delete the backup of " << win32::Utf16ToUtf8(target);
    }
  }
  backups_.clear();
  SetStep(5);
  PostTask<&CUpdateVision::StepFinish>();
}

void CUpdateVision::StepFinish() {
  if (cancel_) return;
  FinishInstallation();
  PostToMain(WM_UPD_COMPLETE, 0);
}

void CUpdateVision::FinishInstallation() {
  SetStep(6);
  DeleteFileIfPresent(StateFile());
  if (!options_.package_mode) {
    DeleteDownloadFolder();
    return;
  }
  package_.sides_installed = std::move(package_.sides_installing);
  package_.sides_installing.clear();
  package_.main_installed = package_.main_installing;
  package_.main_installing = PackageRecord();
  WritePackageState(StateFile(), package_);
  // Nothing is unpacked into a folder "bin" of the program folder: its "Bin/" entries are
  // the program folder's own files, and nothing else there is the updater's to delete.
  DeleteDownloadFolder();
}

void CUpdateVision::RestoreBackups() {
  for (const std::u16string& target : backups_) {
    const std::u16string backup = target + u".bak";
    if (!DeleteFileIfPresent(target) || !MoveFileW(backup.c_str(), target.c_str())) {
      LOG(ERROR) << "cannot restore " << win32::Utf16ToUtf8(target);
    }
  }
  backups_.clear();
}

void CUpdateVision::RemoveInstalledFiles() {
  for (const std::u16string& target : installed_) {
    if (!DeleteFileIfPresent(target)) LOG(ERROR) << "cannot remove " << win32::Utf16ToUtf8(target);
  }
  installed_.clear();
}

void CUpdateVision::UndoInstallation(Undo undo) {
  const int step = install_step_;
  SetStep(0);
  if (step >= 5) {
    // Every file was in place already: the installation stands.
    if (step == 5) FinishInstallation();
    PostQuit(kUpdateEndNormal);
    return;
  }
  RemoveInstalledFiles();
  RestoreBackups();
  DeleteJournal();
  if (undo == Undo::kKeepDownload) {
    SaveState(2);
    PostQuit(kUpdateEndInstallFailed);
    return;
  }
  if (options_.package_mode) {
    WritePackageState(StateFile(), package_);
  } else if (step == 2 || step == 3) {
    DeleteDownloadFolder();
  }
  PostQuit(kUpdateEndNormal);
}

void CUpdateVision::PostRollback() {
  cancel_ = true;
  SetEvent(cancel_event_);
  PostTask<&CUpdateVision::Rollback>();
}

void CUpdateVision::Rollback() { UndoInstallation(Undo::kByStep); }

void CUpdateVision::RollbackKeepingDownload() { UndoInstallation(Undo::kKeepDownload); }

void CUpdateVision::PostRestart(bool start_terminal) {
  if (start_terminal) {
    PostTask<&CUpdateVision::Restart>();
  } else {
    PostTask<&CUpdateVision::CloseWithoutStart>();
  }
}

void CUpdateVision::RunFromProgramFolder(const std::u16string& name, int show) {
  const std::u16string path = options_.program_folder + name;
  ShellExecuteW(nullptr, u"open", path.c_str(), nullptr, options_.program_folder.c_str(), show);
}

void CUpdateVision::RunAfterBatch() {
  const char* name = options_.package_mode ? "UpgradeAfter.bat" : "Bin\\UpgradeAfter.bat";
  const std::u16string path = options_.program_folder + u"UpgradeAfter.bat";
  const bool brought = std::any_of(digests_.begin(), digests_.end(),
                                   [&](const auto& line) { return SameUpgradeName(line.first, name); });
  if (brought && !MatchesManifest(name, path)) {
    LOG(ERROR) << "UpgradeAfter.bat changed since the download was checked; it is not run";
    return;
  }
  RunFromProgramFolder(u"UpgradeAfter.bat", SW_HIDE);
}

void CUpdateVision::Restart() {
  RunAfterBatch();
  RunFromProgramFolder(u"Torvi.exe", SW_SHOW);
  RunFromProgramFolder(u"Marolt.exe", SW_SHOW);
  PostQuit(kUpdateEndNormal);
}

void CUpdateVision::CloseWithoutStart() {
  RunAfterBatch();
  PostQuit(kUpdateEndNormal);
}

}  // namespace updater
