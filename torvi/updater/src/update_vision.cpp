#include "updater/update_vision.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "base/logging.h"
#include "updater/updater_files.h"
#include "updater/updater_messages.h"
#include "updater/upgrade_names.h"
#include "updater/upgrade_verification.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"
#include "win32/time_ticks.h"

namespace updater {
namespace {

// Without a data byte for this long, the server counts as unreachable.
constexpr DWORD kRetryWindowMs = 60000;
constexpr DWORD kFirstRetryPauseMs = 1000;
constexpr DWORD kLongestRetryPauseMs = 30000;
// A file of the file mode lost part-way is asked for whole this many times more.
constexpr int kWholeFileRetries = 3;

// A quarter more or less, so that updaters that lost one server do not come back at once.
DWORD Jittered(DWORD pause) {
  static thread_local std::minstd_rand random(std::random_device{}());
  return std::uniform_int_distribution<DWORD>(pause - pause / 4, pause + pause / 4)(random);
}

const UpgradeRecord* FindRecord(const std::vector<UpgradeRecord>& records, const UpgradeRecord& wanted) {
  for (const UpgradeRecord& record : records) {
    if (record.name == wanted.name && record.version == wanted.version && record.size == wanted.size) {
      return &record;
    }
  }
  return nullptr;
}

// False when a name is refused or two names mean one file.
bool NamesFit(const std::vector<UpgradeRecord>& records) {
  for (std::size_t n = 0; n < records.size(); ++n) {
    std::u16string normalised;
    if (!NormaliseUpgradeName(records[n].name, &normalised)) return false;
    for (std::size_t m = 0; m < n; ++m) {
      if (SameUpgradeName(records[n].name, records[m].name)) return false;
    }
  }
  return true;
}

}  // namespace

const char* UpdateEndName(unsigned end) {
  switch (end) {
    case kUpdateEndNormal:
      return "normal end";
    case kUpdateEndReplaced:
      return "replaced by a newer updater";
    case kUpdateEndUnreachable:
      return "the upgrade server cannot be reached";
    case kUpdateEndProtocol:
      return "a reply of the upgrade server does not fit the protocol";
    case kUpdateEndRefused:
      return "the download failed the check of its signed manifest";
    case kUpdateEndInstallFailed:
      return "the installation failed and was rolled back";
    case kUpdateEndTerminalStayed:
      return "the terminal did not close";
    case kUpdateEndDownloadFailed:
      return "the download cannot be written or opened";
    case kUpdateEndNothingListed:
      return "the upgrade server listed nothing";
    case kUpdateEndNotNewer:
      return "the release offered is not newer than the installed version";
    case kUpdateEndConnectionBroken:
      return "the connection to the upgrade server broke off again and again before a file was complete";
  }
  return "unknown end";
}

CUpdateVision::CUpdateVision(const Options& options)
    : options_(options),
      cancel_event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      wake_event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      queue_(std::make_unique<UpdateTaskQueue>()) {
  CHECK(cancel_event_);
  CHECK(wake_event_);
  DCHECK(options_.client_version.size() <= kMaxVersionLength);
}

CUpdateVision::~CUpdateVision() {
  cancel_ = true;
  SetEvent(cancel_event_);
  Shutdown();
  // What was queued runs (a rollback among it) before the worker ends.
  queue_.reset();
  for (auto& [name, open] : open_) CloseFile(&open);
  if (pre_upgrade_batch_) CloseHandle(pre_upgrade_batch_);
  CloseHandle(wake_event_);
  CloseHandle(cancel_event_);
}

void CUpdateVision::RunReceived(void* self, void* bytes) {
  auto* engine = static_cast<CUpdateVision*>(self);
  auto* received = static_cast<std::string*>(bytes);
  if (!engine->stop_ && !engine->halted_ &&
      !engine->AsyncDecompressPacket(received->data(), static_cast<unsigned int>(received->size()))) {
    LOG(ERROR) << "the upgrade server sent a frame that does not decode";
    engine->FailDownload(kUpdateEndProtocol);
  }
  delete received;
}

void CUpdateVision::SetTraceForTesting(TraceForTesting trace) { trace_ = std::move(trace); }

void CUpdateVision::Trace(const std::string& event) {
  if (trace_) trace_(event);
}

void CUpdateVision::SetStep(int step) {
  if (install_step_.exchange(step) != step) Trace("step " + std::to_string(step));
}

void CUpdateVision::PostToMain(UINT message, WPARAM wparam) {
  PostThreadMessageW(options_.main_thread, message, wparam, 0);
}

void CUpdateVision::PostQuit(unsigned end) {
  if (end != kUpdateEndNormal) LOG(ERROR) << "upgrade ended: " << UpdateEndName(end);
  int none = -1;
  quit_end_.compare_exchange_strong(none, static_cast<int>(end));
  PostToMain(WM_UPD_QUIT, end);
}

bool CUpdateVision::quit_posted(unsigned* end) const {
  const int posted = quit_end_;
  if (posted < 0) return false;
  *end = static_cast<unsigned>(posted);
  return true;
}

bool CUpdateVision::WaitUntilGo() {
  const HANDLE waits[2] = {options_.pause_event, cancel_event_};
  return WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0 && !cancel_;
}

void CUpdateVision::ShowProgress(const std::string& version) {
  {
    std::lock_guard guard(state_lock_);
    new_version_ = version;
  }
  PostToMain(WM_UPD_SHOW_PROGRESS, 1);
}

std::u16string CUpdateVision::DownloadFolder() const {
  return options_.program_folder + (options_.package_mode ? u"UpgradeTmpPackage\\" : u"UpgradeTmp\\");
}

std::u16string CUpdateVision::StateFile() const {
  return options_.program_folder +
         (options_.package_mode ? u"ClientTorviPackageUpgrade.dat" : u"ClientTorviUpdater.dat");
}

std::u16string CUpdateVision::InstallBase() const {
  if (options_.package_mode) return options_.program_folder;
  std::u16string root = options_.program_folder;
  root.pop_back();
  const std::size_t slash = root.find_last_of(u"\\/");
  return slash == std::u16string::npos ? options_.program_folder : root.substr(0, slash + 1);
}

int CUpdateVision::status() const {
  std::lock_guard guard(state_lock_);
  return status_;
}

std::string CUpdateVision::new_version() const {
  std::lock_guard guard(state_lock_);
  return new_version_;
}

// Start-up.

bool CUpdateVision::ReadResumeState() {
  // What an interrupted installation left is undone before anything else is read.
  recovery_failed_ = !RollBackInterruptedInstallation();
  std::lock_guard guard(state_lock_);
  if (options_.package_mode) {
    ReadPackageState(StateFile(), &package_);
    status_ = package_.status;
    new_version_ = package_.new_version;
    return false;
  }
  FileState state;
  if (!ReadFileState(StateFile(), &state)) return false;
  status_ = state.status;
  new_version_ = state.new_version;
  downloaded_ = state.downloaded;
  for (const UpgradeRecord& record : downloaded_) files_to_install_.push_back(record.name);
  return status_ == 2;
}

void CUpdateVision::PostInstallRequest() {
  queue_->Post([](void* self, void*) { static_cast<CUpdateVision*>(self)->PostToMain(WM_UPD_INSTALL, 0); }, this,
               nullptr);
}

bool CUpdateVision::Connect() {
  Trace("connect");
  return AsyncConnect(options_.host.c_str(), options_.port);
}

// Notifications of the network library's thread.

void CUpdateVision::OnConnectError(int error) {
  LOG(WARNING) << "cannot connect to the upgrade server " << options_.host << ":" << options_.port << " (error "
               << error << ")";
  PostTask<&CUpdateVision::Reconnect>();
}

void CUpdateVision::OnConnect() { PostTask<&CUpdateVision::FirstRequest>(); }

void CUpdateVision::OnClose(int) {
  if (download_finished_ || stop_) return;
  PostTask<&CUpdateVision::ConnectionLost>();
  PostTask<&CUpdateVision::Reconnect>();
}

void CUpdateVision::OnReceive(const char* data, unsigned int length) {
  queue_->Post(&RunReceived, this, new std::string(data, length));
}

void CUpdateVision::OnSend(const char* buffer, unsigned int, int tag, int) {
  if (tag == -1) FreeMemory(const_cast<char*>(buffer));
}

// Requests.

void CUpdateVision::SendRequest(int type, const std::string& body, const std::string& name) {
  std::lock_guard guard(send_lock_);
  const std::uint32_t number = ++request_counter_;
  const std::string packet = MakeRequest(type, number, body);
  char* frame = nullptr;
  unsigned int length = 0;
  if (!CompressPacket(packet.data(), static_cast<unsigned int>(packet.size()), &frame, &length, options_.variant)) {
    return;
  }
  Trace("request " + std::to_string(type) + " " + std::to_string(number) + (name.empty() ? "" : " " + name));
  // A request that cannot go out waits for the next connection, which asks again.
  if (!AsyncSend(frame, length, -1, 0)) FreeMemory(frame);
}

void CUpdateVision::SendFileData(const UpgradeRecord& record) { SendRequest(FILE_DATA, FileBody(record), record.name); }

void CUpdateVision::SendPackageData(int type, const PackageRecord& record, std::uint32_t held) {
  SendRequest(type, PackageBody({record.name, record.version, record.size}, held),
              record.name + " " + std::to_string(held));
}

void CUpdateVision::FirstRequest() {
  // A connection made after the last byte arrived has nothing to ask for.
  if (stop_ || download_finished_) return;
  if (!data_received_) {
    SendRequest(options_.package_mode ? PACKAGE_QUERY : UPGRADE_QUERY, VersionBody(options_.client_version),
                std::string());
    return;
  }
  if (!options_.package_mode) {
    for (const UpgradeRecord& record : to_download_) {
      if (!FindRecord(downloaded_, record)) SendFileData(record);
    }
    return;
  }
  for (const PackageRecord& side : package_.sides_downloading) {
    if (side.received != side.size) SendPackageData(PACKAGE_FILE_DATA, side, 0);
  }
  if (!package_.main_download.empty() && package_.main_download.received != package_.main_download.size) {
    SendPackageData(PACKAGE_DATA, package_.main_download, package_.main_download.received);
  }
}

void CUpdateVision::Reconnect() {
  if (stop_ || download_finished_) return;
  const DWORD now = GetTickCount();
  if (!retrying_) {
    retrying_ = true;
    first_failure_tick_ = now;
    retry_delay_ms_ = kFirstRetryPauseMs;
  } else if (now - first_failure_tick_ >= kRetryWindowMs) {
    LOG(ERROR) << "nothing came from the upgrade server " << options_.host << ":" << options_.port << " for 60 seconds";
    return GiveUp();
  }
  const DWORD pause = Jittered(retry_delay_ms_);
  retry_delay_ms_ = std::min(retry_delay_ms_ * 2, kLongestRetryPauseMs);
  const DWORD resume = now + pause;
  Trace("pause " + std::to_string(pause));
  // The worker has nothing else to do meanwhile: no connection, no replies.
  const DWORD left = static_cast<int>(resume - GetTickCount()) > 0 ? resume - GetTickCount() : 0;
  const HANDLE waits[2] = {cancel_event_, wake_event_};
  if (WaitForMultipleObjects(2, waits, FALSE, left) != WAIT_TIMEOUT || stop_ || download_finished_) return;
  Trace("connect");
  AsyncConnect(options_.host.c_str(), options_.port);
}

void CUpdateVision::GiveUp() {
  if (options_.package_mode) {
    WritePackageState(StateFile(), package_);
  } else if (data_received_ || !downloaded_.empty()) {
    // What is recorded stays for the next run, which connects again: the download is not
    // complete, so it is never marked as ready to install.
    WriteState(1, false);
  }
  PostQuit(kUpdateEndUnreachable);
}

// Replies, on the worker.

void CUpdateVision::OnDecompressPacket(const char* data, unsigned int length) {
  // Once everything is in, no reply may touch the lists the installation works from.
  if (stop_ || download_finished_ || length < kReplyHeader) return;
  const std::string_view packet(data, length);
  const int type = static_cast<int>(GetInt32(packet, 0));
  const std::uint32_t count = GetInt32(packet, 8);
  const std::string_view body = packet.substr(kReplyHeader);
  UpgradeChunk chunk;
  switch (type) {
    case UPGRADE_QUERY:
    case PACKAGE_QUERY:
      return OnQueryReply(type, body);
    case FILE_LIST:
      return OnFileList(count, body);
    case PACKAGE_LIST:
      return OnPackageList(count, body);
    case FILE_DATA:
    case PACKAGE_DATA:
    case PACKAGE_FILE_DATA:
      if (!ParseChunk(body, &chunk)) return FailDownload(kUpdateEndProtocol);
      data_received_ = true;
      if (type == FILE_DATA) return OnFileChunk(chunk);
      if (type == PACKAGE_DATA) return OnMainPackageChunk(chunk);
      return OnSidePackageChunk(chunk);
    default:
      return;
  }
}

void CUpdateVision::OnQueryReply(int type, std::string_view body) {
  std::string text;
  if (body.size() < 4 + kVersionWidth) return FailDownload(kUpdateEndProtocol);
  if (GetInt32(body, 0) != 1) {
    // Nothing to upgrade.
    PostQuit(kUpdateEndNormal);
    return;
  }
  if (!GetField(body, 4, kVersionWidth, &text)) return FailDownload(kUpdateEndProtocol);
  if (type == UPGRADE_QUERY && !IsNewerVersion(options_.client_version, text)) {
    // The installation's own version decides, not what the query carried on its way.
    LOG(ERROR) << "the upgrade server offers version " << text << ", which is not newer than the installed "
               << options_.client_version << ": nothing is downloaded";
    stop_ = true;
    AsyncDisconnect();
    PostQuit(kUpdateEndNotNewer);
    return;
  }
  if (type == PACKAGE_QUERY) {
    SendRequest(PACKAGE_LIST, VersionBody(text), std::string());
    return;
  }
  ShowProgress(text);
  if (!MakeFolders(DownloadFolder())) return FailDownload(kUpdateEndDownloadFailed);
  SendRequest(FILE_LIST, VersionBody(options_.client_version), std::string());
}

bool CUpdateVision::ReadList(std::uint32_t count, std::string_view body, std::vector<UpgradeRecord>* records) {
  if (!ParseRecords(body, count, records) || !NamesFit(*records)) {
    FailDownload(kUpdateEndProtocol);
    return false;
  }
  if (records->empty()) {
    PostQuit(kUpdateEndNothingListed);
    return false;
  }
  return true;
}

void CUpdateVision::OnFileList(std::uint32_t count, std::string_view body) {
  std::vector<UpgradeRecord> records;
  if (!ReadList(count, body, &records)) return;
  // A list asked again after a reconnect replaces the one before.
  std::vector<UpgradeRecord> kept;
  to_download_.clear();
  files_to_install_.clear();
  total_ = received_ = 0;
  for (const UpgradeRecord& record : records) {
    total_ += record.size;
    std::u16string path;
    const bool held =
        FindRecord(downloaded_, record) && ResolveUpgradeName(DownloadFolder(), record.name, &path) && FileExists(path);
    if (held) {
      kept.push_back(record);
      files_to_install_.push_back(record.name);
      received_ += record.size;
    } else {
      to_download_.push_back(record);
    }
  }
  downloaded_ = std::move(kept);
  PostProgress();
  if (to_download_.empty()) {
    CheckDownloadFinished();
    return;
  }
  for (const UpgradeRecord& record : to_download_) SendFileData(record);
}

void CUpdateVision::FailDownload(unsigned end) {
  stop_ = true;
  AsyncDisconnect();
  CloseOpenFiles();
  if (options_.package_mode || !downloaded_.empty()) SaveState(1);
  PostQuit(end);
}

void CUpdateVision::PostDownloadCancel() {
  stop_ = true;
  SetEvent(wake_event_);
  PostTask<&CUpdateVision::CancelDownload>();
}

void CUpdateVision::CancelDownload() {
  AsyncDisconnect();
  CloseOpenFiles();
  SaveState(1);
  PostQuit(kUpdateEndNormal);
}

void CUpdateVision::ConnectionLost() {
  if (download_finished_ || stop_) return;
  // The next connection's bytes begin a stream of their own.
  DiscardKept();
  CloseOpenFiles();
  for (const auto& [name, retries] : whole_file_retries_) {
    if (retries <= kWholeFileRetries) continue;
    LOG(ERROR) << "the connection to the upgrade server broke off " << retries << " times before " << name
               << " was complete";
    return FailDownload(kUpdateEndConnectionBroken);
  }
}

void CUpdateVision::CloseOpenFiles() {
  for (auto& [name, open] : open_) {
    CloseFile(&open);
    // A file of the file mode is fetched whole again; a package goes on from its bytes.
    if (!options_.package_mode) {
      ++whole_file_retries_[name];
      received_ -= open.copied;
      std::u16string path;
      if (ResolveUpgradeName(DownloadFolder(), name, &path)) DeleteFileIfPresent(path);
    }
  }
  open_.clear();
  asked_again_.clear();
}

void CUpdateVision::PostProgress() {
  std::uint64_t done = received_;
  std::uint64_t total = total_;
  if (options_.package_mode) {
    done = side_received_ + main_received_;
    total = side_total_ + main_remaining_;
  }
  const int percent = total == 0 ? 100 : static_cast<int>(std::min<std::uint64_t>(done * 100 / total, 100));
  if (percent == last_percent_) return;
  last_percent_ = percent;
  PostToMain(WM_UPD_PROGRESS, static_cast<WPARAM>(percent));
}

void CUpdateVision::Quit() {
  stop_ = true;
  cancel_ = true;
  SetEvent(cancel_event_);
  const int step = install_step_;
  if (step >= 2 && step <= 5) PostTask<&CUpdateVision::RollbackKeepingDownload>();
}

}  // namespace updater
