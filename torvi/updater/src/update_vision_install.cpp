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
#include "win32/window.h"
#include "zip/unzip.h"

namespace updater {
namespace {

constexpr char kHandshakeEvent[] = "Global\\{73AEC73B-9EAB-447e-A9D6-0F0E0E7E0DEE}";
constexpr char kPreUpgrade[] = "PreUpgrade.bat";

void DropMatching(std::vector<std::string>* names, bool (*match)(const std::string&)) {
  names->erase(std::remove_if(names->begin(), names->end(), match), names->end());
}

bool IsPreUpgrade(const std::string& name) { return SameUpgradeName(name, kPreUpgrade); }

bool IsNeverInstalled(const std::string& name) {
  return IsPreUpgrade(name) || IsNeverReplaced(name) || IsManifestFile(name);
}

}  // namespace

void CUpdateVision::PostInstall() {
  SetStep(1);
  PostTask<&CUpdateVision::StepStart>();
}

bool CUpdateVision::Verified() {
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
  const Verification verification = VerifyDownload(options_.program_folder + u"UpgradeTrust.pem",
                                                    DownloadFolder(), version, names, installed);
  if (verification == Verification::kTrusted) return true;
  LOG(ERROR) << "the download of version " << version << " is refused: " << VerificationName(verification);
  return false;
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
  if (!Verified()) {
    // Nothing of a download that does not check out is kept, installed or run.
    DeleteFolderTree(DownloadFolder());
    DeleteFileIfPresent(StateFile());
    SetStep(0);
    PostQuit(kUpdateEndRefused);
    return;
  }
  // A stop asked for meanwhile is the rollback's to finish: nothing more is run.
  if (cancel_ || !CloseTerminal() || cancel_) return;
  const std::vector<std::string>& batches = options_.package_mode ? side_files_to_install_ : files_to_install_;
  const auto batch = std::find_if(batches.begin(), batches.end(), IsPreUpgrade);
  std::u16string path;
  if (batch != batches.end() && ResolveUpgradeName(DownloadFolder(), *batch, &path)) RunPreUpgradeBatch(path);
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
    if (!ResolveUpgradeName(options_.program_folder, name, &path)) return false;
    targets.push_back(path);
  }
  for (const std::string& name : files_to_install_) {
    std::u16string path;
    if (!ResolveUpgradeName(InstallBase(), name, &path)) {
      LOG(ERROR) << "refused to install " << name;
      return false;
    }
    targets.push_back(path);
  }
  for (const std::u16string& target : targets) {
    if (!FileExists(target)) continue;
    const std::u16string backup = target + u".bak";
    // A file that cannot be replaced must not be half replaced.
    if (IsReadOnlyFile(target) || !DeleteFileIfPresent(backup) || !MoveFileW(target.c_str(), backup.c_str())) {
      LOG(ERROR) << "cannot back up " << win32::Utf16ToUtf8(target);
      return false;
    }
    backups_.push_back(target);
  }
  return true;
}

void CUpdateVision::StepCopy() {
  if (!WaitUntilGo() || cancel_) return;
  if (!CopyNewFiles()) return UndoInstallation(Undo::kKeepDownload);
  SetStep(3);
  PostTask<&CUpdateVision::StepConfirm>();
}

bool CUpdateVision::CopyNewFiles() {
  if (options_.package_mode && !UnpackPackage()) return false;
  const std::vector<std::string>& names = options_.package_mode ? side_files_to_install_ : files_to_install_;
  const std::u16string base = options_.package_mode ? options_.program_folder : InstallBase();
  for (const std::string& name : names) {
    std::u16string source, target;
    if (!ResolveUpgradeName(DownloadFolder(), name, &source) || !ResolveUpgradeName(base, name, &target) ||
        !MakeFolderOf(target) || !CopyFileW(source.c_str(), target.c_str(), FALSE)) {
      LOG(ERROR) << "cannot install " << name;
      return false;
    }
    installed_.push_back(target);
  }
  return true;
}

bool CUpdateVision::UnpackPackage() {
  std::u16string archive_path;
  HZIP archive = nullptr;
  if (ResolveUpgradeName(DownloadFolder(), package_.main_installing.name, &archive_path)) {
    archive = OpenZip(archive_path.c_str(), nullptr);
  }
  if (!archive) {
    LOG(ERROR) << "the package " << package_.main_installing.name << " cannot be opened";
    return false;
  }
  ZIPENTRY entry{};
  GetZipItem(archive, -1, &entry);
  const int count = entry.index;
  // Below the program folder by its full path, never through the current folder.
  bool unpacked = SetUnzipBaseDir(archive, options_.program_folder.c_str()) == ZR_OK;
  for (int index = 1; unpacked && index < count; ++index) {
    if (GetZipItem(archive, index, &entry) != ZR_OK) {
      unpacked = false;
      break;
    }
    const std::string name = win32::WideToMultiByte(entry.name, 936);
    if (std::find(files_to_install_.begin(), files_to_install_.end(), name) == files_to_install_.end()) continue;
    std::u16string target, relative;
    unpacked = ResolveUpgradeName(options_.program_folder, name, &target) && NormaliseUpgradeName(name, &relative) &&
               UnzipItem(archive, index, relative.c_str()) == ZR_OK;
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
  DeleteFolderTree(options_.program_folder + u"bin");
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

void CUpdateVision::Restart() {
  RunFromProgramFolder(u"UpgradeAfter.bat", SW_HIDE);
  RunFromProgramFolder(u"Torvi.exe", SW_SHOW);
  RunFromProgramFolder(u"Marolt.exe", SW_SHOW);
  PostQuit(kUpdateEndNormal);
}

void CUpdateVision::CloseWithoutStart() {
  RunFromProgramFolder(u"UpgradeAfter.bat", SW_HIDE);
  PostQuit(kUpdateEndNormal);
}

}  // namespace updater
