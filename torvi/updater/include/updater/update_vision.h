// CUpdateVision: the upgrade engine. It asks the upgrade server what is new, fetches it
// into the download folders of the program folder, keeps the state files, checks the
// download against its signed manifest, and installs it with backups and a rollback.
//
// Threads:
//   - the network library's thread delivers the socket's notifications; the engine only
//     copies what they bring and queues a task;
//   - one worker (UpdateTaskQueue) runs every task in order: replies, file writes, state
//     files and installation steps. Each chunk and each step first waits for the pause
//     event, and every such wait also ends on the cancel event;
//   - the main thread calls the public operations below and receives the WM_UPD_*
//     messages (updater_messages.h) posted to it.
// File mode puts the files of the upgrade below the installation root (the parent of the
// program folder); package mode unpacks the package below the program folder, its "Bin/"
// entries into the program folder itself.
//
// A lost connection, or one that cannot be made, is tried again after a pause that doubles
// from 1 to 30 seconds; 60 seconds without a data byte end the run, and so does a file
// asked for whole a fourth time (the file mode cannot resume a file). An installation keeps
// a journal of the files it replaces and adds ("ClientTorviInstall.jnl") from before its
// first rename until the new files are all in place; a run that finds one rolls that
// installation back from its backups before anything else.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_UPDATE_VISION_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_UPDATE_VISION_H_

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "compress/mini_compressor.h"
#include "net/async_client_socket.h"
#include "updater/update_state.h"
#include "updater/update_task_queue.h"
#include "updater/upgrade_packet.h"
#include "win32/types.h"

namespace updater {

class CUpdateVision : public CAsyncClientSocket, public CMiniCompressor {
 public:
  struct Options {
    std::string host;
    std::uint16_t port = 0;
    bool package_mode = false;
    // CMiniCompressor's variant of the requests.
    int variant = CMiniCompressor::VARIANT_LZO1X_1;
    // At most 23 characters.
    std::string client_version;
    // The thread that receives the WM_UPD_* messages.
    DWORD main_thread = 0;
    // The updater's own folder, a Windows path ending in "\".
    std::u16string program_folder;
    // Manual reset; the dialog clears it while it asks a question.
    HANDLE pause_event = nullptr;
  };

  explicit CUpdateVision(const Options& options);
  CUpdateVision(const CUpdateVision&) = delete;
  CUpdateVision& operator=(const CUpdateVision&) = delete;
  // Stops the connection, then lets the worker finish what was queued.
  ~CUpdateVision() override;

  // Main thread.
  // Reads the state file of the mode. True when a file-mode download is complete and not
  // installed (Status 2), so that the installation starts without a connection.
  bool ReadResumeState();
  // A worker task that posts WM_UPD_INSTALL.
  void PostInstallRequest();
  // Starts the connection; the exchange follows on its own.
  bool Connect();
  int status() const;
  std::string new_version() const;
  // What the worker posted, for a main thread that may have missed a message: whether
  // WM_UPD_QUIT was posted (and with what), the download finished, the installation done.
  bool quit_posted(unsigned* end) const;
  bool download_finished() const { return download_finished_; }
  bool installation_finished() const { return install_step_ == 6; }
  // Starts the installation (step A).
  void PostInstall();
  // The user stopped the download: the state is kept for the next run.
  void PostDownloadCancel();
  // The user stopped the installation: the steps taken are undone.
  void PostRollback();
  // After the installation: the batch file "UpgradeAfter.bat" and, with `start_terminal`,
  // the terminal's programs; then WM_UPD_QUIT.
  void PostRestart(bool start_terminal);
  // WM_UPD_QUIT arrived: every wait ends, and an installation under way (backups made, not
  // yet removed) is rolled back with the download kept for the next run.
  void Quit();

  // Each request sent ("request <type> <number> <name>", package requests with the bytes
  // held after the name), connection attempt ("connect"), pause before one ("pause <ms>",
  // the pause measured from the moment before the event), chunk written ("chunk <name>
  // <end offset>") or dropped ("dropped <name>"), installation step reached ("step <n>")
  // and the wait for the terminal ("waiting for the terminal"), on the thread where it
  // happens; set before the engine starts.
  using TraceForTesting = std::function<void(const std::string& event)>;
  void SetTraceForTesting(TraceForTesting trace);
  // The installation stops dead once `copies` files are in place, as a process killed there
  // would: nothing more runs, nothing is undone, and WM_UPD_QUIT says
  // kUpdateEndInstallFailed. Set before the engine starts.
  void SetHaltAfterCopiesForTesting(int copies) { halt_after_copies_ = copies; }

 protected:
  // CAsyncClientSocket:
  void OnConnectError(int error) override;
  void OnConnect() override;
  void OnClose(int error) override;
  void OnReceive(const char* data, unsigned int length) override;
  void OnSend(const char* buffer, unsigned int length, int tag, int error) override;
  // CMiniCompressor:
  void OnDecompressPacket(const char* data, unsigned int length) override;

 private:
  // An open download: a mapped file (file mode) or a file appended to (package mode).
  struct OpenFile {
    HANDLE file = nullptr;
    HANDLE mapping = nullptr;
    char* view = nullptr;
    std::uint32_t copied = 0;
  };
  // How an installation under way is undone.
  enum class Undo {
    // The user's choice (the dialog): by the step reached.
    kByStep,
    // A failure, or a newer updater: the download is kept as Status 2.
    kKeepDownload,
  };

  template <void (CUpdateVision::*Method)()>
  void PostTask();
  template <void (CUpdateVision::*Method)()>
  static void RunTask(void* self, void*);
  static void RunReceived(void* self, void* bytes);
  void Trace(const std::string& event);
  void SetStep(int step);
  void PostToMain(UINT message, WPARAM wparam);
  void PostQuit(unsigned end);
  // Keeps the version and tells the main thread to show the dialog for it.
  void ShowProgress(const std::string& version);
  // Waits for the pause event; false when the cancel event ended the wait.
  bool WaitUntilGo();

  // Connection and protocol (update_vision.cpp).
  void FirstRequest();
  // After a failed or lost connection: the next attempt once its pause has passed, or the
  // end of the run.
  void Reconnect();
  void GiveUp();
  void SendRequest(int type, const std::string& body, const std::string& name);
  void SendFileData(const UpgradeRecord& record);
  void SendPackageData(int type, const PackageRecord& record, std::uint32_t held);
  // UPGRADE_QUERY or PACKAGE_QUERY.
  void OnQueryReply(int type, std::string_view body);
  // The records of a list; false after ending the run when they do not fit or are none.
  bool ReadList(std::uint32_t count, std::string_view body, std::vector<UpgradeRecord>* records);
  void OnFileList(std::uint32_t count, std::string_view body);
  void OnPackageList(std::uint32_t count, std::string_view body);
  // Ends the download as a failure; the files recorded so far stay for the next run.
  void FailDownload(unsigned end);
  void CancelDownload();
  void ConnectionLost();
  void CloseOpenFiles();
  void PostProgress();
  std::u16string DownloadFolder() const;
  std::u16string StateFile() const;
  std::u16string InstallBase() const;

  // Downloads (update_vision_download.cpp).
  void OnFileChunk(const UpgradeChunk& chunk);
  void OnMainPackageChunk(const UpgradeChunk& chunk);
  void OnSidePackageChunk(const UpgradeChunk& chunk);
  bool OpenMapped(const UpgradeChunk& chunk, OpenFile* open);
  bool AppendChunk(const UpgradeChunk& chunk, std::uint32_t held);
  void CloseFile(OpenFile* open);
  bool ListPackageEntries();
  // The state file of the mode: in file mode with `file_status` and NewVersion.
  void SaveState(int file_status);
  void WriteState(int status, bool with_version);
  void CheckDownloadFinished();

  // Installation (update_vision_install.cpp).
  void StepStart();
  void StepCopy();
  void StepConfirm();
  void StepRemoveBackups();
  void StepFinish();
  void FinishInstallation();
  // kUpdateEndNormal when the download checks out against its signed manifest and is newer
  // than the installation; the manifest's digests are kept for the copies.
  unsigned Verify();
  // Whether the file at `path` still has the SHA-256 the manifest gives `name`.
  bool MatchesManifest(const std::string& name, const std::u16string& path) const;
  // Where an item is installed: below the installation root (file mode), a side package in
  // the program folder, a package entry below the program folder ("Bin/" entries in it).
  bool InstallTarget(const std::string& name, bool side, std::u16string* path) const;
  // Before each copy; true when the test's halt has come.
  bool HaltBeforeCopy();
  // The terminal is asked to close; false when the installation must not go on.
  bool CloseTerminal();
  // Started hidden, and not waited for: the installation goes on beside it.
  void RunPreUpgradeBatch(const std::u16string& path);
  // Once the pre-upgrade batch that runs from it has ended.
  void DeleteDownloadFolder();
  void DropNeverInstalled();
  bool BackupFiles();
  bool CopyNewFiles();
  // Beside the program folder's new updater: the checked manifest and signature.
  bool CopyNewUpdaterRecord(const std::u16string& target);
  bool UnpackPackage();
  void RestoreBackups();
  void RemoveInstalledFiles();
  void UndoInstallation(Undo undo);
  void Rollback();
  void RollbackKeepingDownload();
  void Restart();
  void CloseWithoutStart();
  void RunFromProgramFolder(const std::u16string& name, int show);
  // "UpgradeAfter.bat", unless the upgrade brought one and it changed since it was checked.
  void RunAfterBatch();

  // The installation journal (update_vision_journal.cpp).
  std::u16string JournalFile() const;
  bool WriteJournal(const std::vector<std::u16string>& targets);
  void DeleteJournal();
  // Undoes what an interrupted installation's journal lists; false when it cannot.
  bool RollBackInterruptedInstallation();

  const Options options_;
  const HANDLE cancel_event_;
  TraceForTesting trace_;

  // Ends the pause before a reconnect when the user stops the download.
  const HANDLE wake_event_;
  std::mutex send_lock_;
  int halt_after_copies_ = -1;

  // Shared between the threads.
  std::atomic<bool> download_finished_{false};
  std::atomic<bool> data_received_{false};
  std::atomic<bool> stop_{false};
  std::atomic<bool> cancel_{false};
  // 1 downloading, 2 backups made, 3 files copied, 4 copy confirmed, 5 backups removed,
  // 6 finished; 0 once undone.
  std::atomic<int> install_step_{1};
  std::atomic<int> quit_end_{-1};
  std::atomic<std::uint32_t> request_counter_{0};
  std::atomic<bool> halted_{false};
  mutable std::mutex state_lock_;
  int status_ = 0;
  std::string new_version_;

  // Worker.
  // Since the last data byte: whether a connection failed or was lost, when the first was,
  // and the pause before the next attempt.
  bool retrying_ = false;
  DWORD first_failure_tick_ = 0;
  DWORD retry_delay_ms_ = 0;
  // How often each file of the file mode was lost part-way and asked for whole again.
  std::map<std::string, int> whole_file_retries_;
  // The signed manifest's SHA-256 of each item, once the download checked out.
  std::map<std::string, std::string> digests_;
  bool recovery_failed_ = false;
  int copies_ = 0;
  std::vector<UpgradeRecord> to_download_;
  std::vector<UpgradeRecord> downloaded_;
  std::vector<std::string> files_to_install_;
  std::vector<std::string> side_files_to_install_;
  std::set<std::string> asked_again_;
  std::map<std::string, OpenFile> open_;
  std::uint64_t total_ = 0;
  std::uint64_t received_ = 0;
  int last_percent_ = -1;
  PackageState package_;
  std::uint64_t side_total_ = 0;
  std::uint64_t side_received_ = 0;
  std::uint64_t main_remaining_ = 0;
  std::uint64_t main_received_ = 0;
  std::vector<std::u16string> backups_;
  std::vector<std::u16string> installed_;
  // The running pre-upgrade batch, until the download folder is deleted.
  HANDLE pre_upgrade_batch_ = nullptr;

  // Reset first when the engine ends, so that the worker finishes before what it uses.
  std::unique_ptr<UpdateTaskQueue> queue_;
};

template <void (CUpdateVision::*Method)()>
void CUpdateVision::RunTask(void* self, void*) {
  auto* engine = static_cast<CUpdateVision*>(self);
  if (!engine->halted_) (engine->*Method)();
}

template <void (CUpdateVision::*Method)()>
void CUpdateVision::PostTask() {
  queue_->Post(&RunTask<Method>, this, nullptr);
}

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_UPDATE_VISION_H_
