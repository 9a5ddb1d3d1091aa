/*
 * Runs the updater's main thread, from its command line to its exit code. InitInstance parses the
 * command line, has an older running updater end, creates the engine and stays in RunLoop until a
 * WM_UPD_QUIT arrives. Thread messages report progress and results; their handlers move the
 * progress dialog on and post the next piece of work back to the engine. The dialog's callbacks go
 * the other way and turn a click into a cancel, rollback or restart. TakeOver must succeed before
 * the engine exists, because both updaters would work on the same download folders.
 */
#include "updater/updater_app.h"

#include <atomic>

#include "base/logging.h"
#include "updater/updater_messages.h"
#include "updater/updater_settings.h"
#include "win32/commctrl.h"
#include "win32/file_mapping.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/process.h"
#include "win32/thread.h"
#include "win32/thread_process.h"

namespace updater {
namespace {

constexpr char kInstanceMutex[] = "{A6F128BC-5C12-4892-A96B-D9CFAD3226BD}";
constexpr char kThreadMapping[] = "{6DDD395E-BB9F-4696-9140-4312E7988785}";
constexpr DWORD kOlderEndMs = 30000;

constexpr char16_t kStopDownloadQuestion[] =
    u"Download process is not completed.\nare you sure to load the old version\nnow?";
constexpr char16_t kStopInstallQuestion[] =
    u"System installation process is not \ncompleted.are you sure to load the \nold version now?";

// What the dialog tells the person watching an upgrade that ended without it.
const char16_t* EndText(unsigned end) {
  // A null result means no message box: a refused download, for example, is only logged.
  switch (end) {
    case kUpdateEndNotNewer:
      return u"The upgrade offered is not newer than the installed version.\nNothing was installed.";
    case kUpdateEndUnreachable:
      return u"The upgrade server cannot be reached.\nThe download goes on the next time.";
    case kUpdateEndConnectionBroken:
      return u"The connection to the upgrade server keeps breaking off.\nThe download goes on the next time.";
  }
  return nullptr;
}

// Valid only between the engine's creation in InitInstance and UpdaterSettings::Destroy; the
// message handlers and dialog callbacks rely on running inside RunLoop.
CUpdateVision& Engine() { return *UpdaterSettings::Instance().engine; }

CUpdateVision::TraceForTesting& EngineTrace() {
  static auto* trace = new CUpdateVision::TraceForTesting;
  return *trace;
}

}  // namespace

CTorviUpdaterApp::CTorviUpdaterApp(std::string command_line, std::u16string program_folder)
    : CWinApp(u"TorviUpdater"), command_line_(std::move(command_line)), program_folder_(std::move(program_folder)) {}

CTorviUpdaterApp::~CTorviUpdaterApp() { LetGo(); }

void CTorviUpdaterApp::SetEngineTraceForTesting(CUpdateVision::TraceForTesting trace) {
  EngineTrace() = std::move(trace);
}

// Returns FALSE on every path, success included: the whole session runs inside this call and its
// outcome is left in exit_code_.
BOOL CTorviUpdaterApp::InitInstance() {
  InitCommonControls();
  UpdaterCommandLine command_line;
  if (!ParseUpdaterCommandLine(command_line_, &command_line)) {
    LOG(ERROR) << "the updater's command line is not host;port;version;[mode;]: \"" << command_line_ << "\"";
    exit_code_ = kExitBadCommandLine;
    return FALSE;
  }
  if (!TakeOver()) return FALSE;
  UpdaterSettings& settings = UpdaterSettings::Instance();
  settings.command_line = command_line;
  CUpdateVision::Options options;
  options.host = command_line.host;
  options.port = command_line.port;
  options.package_mode = command_line.package_mode;
  options.variant = command_line.variant;
  options.client_version = command_line.client_version;
  options.main_thread = GetCurrentThreadId();
  options.program_folder = program_folder_;
  options.pause_event = settings.pause_event();
  settings.engine = std::make_unique<CUpdateVision>(options);
  settings.engine->SetTraceForTesting(EngineTrace());
  if (settings.engine->ReadResumeState()) {
    // A download complete from an earlier run: installed without a connection.
    settings.engine->PostInstallRequest();
  } else {
    settings.engine->Connect();
  }
  RunLoop();
  // Goes before LetGo: once the mutex is gone, a new updater starts without waiting for this one.
  UpdaterSettings::Destroy();
  LetGo();
  return FALSE;
}

bool CTorviUpdaterApp::TakeOver() {
  // The queue exists before this thread's ID is published, so that a newer updater's
  // message cannot miss it.
  MSG peeked;
  PeekMessageW(&peeked, nullptr, 0, 0, PM_NOREMOVE);
  mutex_ = CreateMutexA(nullptr, FALSE, kInstanceMutex);
  // The mutex is never owned; its mere existence marks a running updater. GetLastError must be
  // read straight after CreateMutexA, which also succeeds when the name exists.
  const bool another = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
  if (mutex_) mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4, kThreadMapping);
  if (mapping_) view_ = static_cast<DWORD*>(MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, 4));
  if (!view_) {
    LOG(ERROR) << "the updater's single-instance objects cannot be made";
    exit_code_ = kExitNoSingleInstance;
    LetGo();
    return false;
  }
  const DWORD self = GetCurrentThreadId();
  // The exchange is atomic, so updaters starting together form a chain: with A running, B may get
  // A's ID and C then gets B's, and no two wait for the same predecessor.
  const DWORD older = std::atomic_ref<DWORD>(*view_).exchange(self);
  if (!another || older == 0 || older == self) return true;
  // The mapping holds a thread ID, but the wait needs the process. Its handle is opened before the
  // quit message is posted, so its end can still be seen afterwards. If the thread is already
  // gone, process stays null and nothing is waited for.
  HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, older);
  const DWORD process_id = thread ? GetProcessIdOfThread(thread) : 0;
  if (thread) CloseHandle(thread);
  HANDLE process = process_id ? OpenProcess(SYNCHRONIZE, FALSE, process_id) : nullptr;
  bool ended = true;
  if (process && PostThreadMessageW(older, WM_UPD_QUIT, kUpdateEndReplaced, 0)) {
    ended = WaitForSingleObject(process, kOlderEndMs) == WAIT_OBJECT_0;
  }
  if (process) CloseHandle(process);
  if (!ended) {
    // It is still at work on the download folders, which are left to it.
    LOG(ERROR) << "the running updater (thread " << older << ") did not end";
    exit_code_ = kExitOlderStayed;
    LetGo();
    return false;
  }
  return true;
}

// Runs after a failed TakeOver, at the end of InitInstance and again in the destructor; clearing
// the handles makes the repeat do nothing.
void CTorviUpdaterApp::LetGo() {
  if (view_) UnmapViewOfFile(view_);
  if (mapping_) CloseHandle(mapping_);
  if (mutex_) CloseHandle(mutex_);
  view_ = nullptr;
  mapping_ = mutex_ = nullptr;
}

void CTorviUpdaterApp::RunLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Messages posted to a thread have no window, so DispatchMessageW would drop them; they are
    // handled here instead.
    if (!msg.hwnd && msg.message >= WM_UPD_SHOW_PROGRESS && msg.message <= WM_UPD_COMPLETE) {
      if (!OnThreadMessage(msg)) return;
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool CTorviUpdaterApp::OnThreadMessage(const MSG& msg) {
  switch (msg.message) {
    case WM_UPD_SHOW_PROGRESS:
      ShowProgress(Engine().new_version());
      return true;
    case WM_UPD_PROGRESS:
      if (dialog_) dialog_->SendMessage(WM_PROGRESS_SETPOS, msg.wParam);
      // A position of 99 only moves the bar; 100 also requests the installation.
      if (msg.wParam > 99) Engine().PostInstallRequest();
      return true;
    case WM_UPD_QUIT:
      exit_code_ = static_cast<int>(msg.wParam);
      if (exit_code_ != kUpdateEndNormal) LOG(ERROR) << "the updater ends: " << UpdateEndName(msg.wParam);
      Engine().Quit();
      // Shown before CloseProgress, since the dialog is the box's owner.
      if (const char16_t* text = EndText(static_cast<unsigned>(msg.wParam)); text && dialog_) {
        dialog_->MessageBox(text, u"TorviUpdater", MB_ICONERROR | MB_OK);
      }
      CloseProgress();
      return false;
    case WM_UPD_INSTALL:
      StartInstallation();
      return true;
    case WM_UPD_COMPLETE:
      SetProgressPhase(3);
      return true;
  }
  return true;
}

void CTorviUpdaterApp::StartInstallation() {
  // The download's end can be told twice (its last percentage, a package found ready).
  if (installing_) return;
  installing_ = true;
  if (Engine().status() == 2) ShowProgress(Engine().new_version());
  SetProgressPhase(2);
  Engine().PostInstall();
}

void CTorviUpdaterApp::ShowProgress(const std::string& version) {
  if (dialog_) {
    dialog_->SetForegroundWindow();
    dialog_->BringWindowToTop();
    return;
  }
  CProgressDlg::Callbacks callbacks;
  callbacks.on_close = [this](int phase) { return ConfirmClose(phase); };
  callbacks.on_start = [this] { return StartNow(); };
  // The dialog can go away by itself; clearing the pointer keeps later messages from reaching a
  // dead window.
  callbacks.on_destroyed = [this] { dialog_ = nullptr; };
  auto* dialog = new CProgressDlg(version, std::move(callbacks));
  if (!dialog->CreateAndShow()) {
    delete dialog;
    return;
  }
  dialog_ = dialog;
}

void CTorviUpdaterApp::CloseProgress() {
  if (dialog_) dialog_->SendMessage(WM_PROGRESS_CLOSE);
  dialog_ = nullptr;
}

void CTorviUpdaterApp::SetProgressPhase(int phase) {
  if (dialog_) dialog_->SendMessage(WM_PROGRESS_PHASE, static_cast<WPARAM>(phase));
}

// Returns 1 when the dialog may close and 0 when it must stay. Phase 1 is the download, 2 the
// installation, 3 the finished upgrade.
int CTorviUpdaterApp::ConfirmClose(int phase) {
  CUpdateVision& engine = Engine();
  HANDLE pause = UpdaterSettings::Instance().pause_event();
  if (phase == 3) {
    engine.PostRestart(false);
    return 1;
  }
  if (phase != 1 && phase != 2) return 1;
  ResetEvent(pause);
  const int answer = dialog_->MessageBox(phase == 1 ? kStopDownloadQuestion : kStopInstallQuestion, u"TorviUpdater",
                                         MB_ICONWARNING | MB_YESNO);
  if (answer == IDYES) {
    if (phase == 1) {
      engine.PostDownloadCancel();
    } else {
      // What is undone depends on the step reached: before step 5 the old files come back, from
      // step 5 on the installation stands.
      engine.PostRollback();
    }
  }
  // Set only after the answer was acted on: PostRollback has already set cancel_, so an
  // installation step held in WaitUntilGo returns instead of carrying on. It is set after a No
  // too, or the engine would stay paused.
  SetEvent(pause);
  // The question's own loop drops thread messages that came meanwhile; what they said is
  // asked of the engine again.
  unsigned end = 0;
  if (engine.quit_posted(&end)) PostThreadMessageW(GetCurrentThreadId(), WM_UPD_QUIT, end, 0);
  // Repeating a message is harmless: installing_ stops a second start, and a second
  // WM_UPD_COMPLETE only sets phase 3 again.
  if (answer != IDYES && phase == 1 && engine.download_finished()) {
    PostThreadMessageW(GetCurrentThreadId(), WM_UPD_INSTALL, 0, 0);
  }
  if (answer != IDYES && phase == 2 && engine.installation_finished()) {
    PostThreadMessageW(GetCurrentThreadId(), WM_UPD_COMPLETE, 0, 0);
  }
  return answer == IDYES ? 1 : 0;
}

// The engine runs UpgradeAfter.bat, starts the programs and then posts the quit that ends RunLoop.
int CTorviUpdaterApp::StartNow() {
  Engine().PostRestart(true);
  return 1;
}

}  // namespace updater
