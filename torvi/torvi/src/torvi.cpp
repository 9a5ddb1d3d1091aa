/*
 * Runs the client from start to end. InitInstance deals with pending file replacements, loads the
 * preferences, signs on and only then builds the main frame; Run drives the message loop,
 * ExitInstance stores settings and stops the threads, and the destructor ends the process. The
 * functions in ModuleHooks are optional, so each is tested before it is called. A few values live
 * under a fixed registry profile that can be read before sign-on, while the rest go to a profile
 * derived from the logon ID.
 */
#include "torvi/torvi.h"

#include <vector>

#include <boost/function.hpp>

#include "base/base_paths.h"
#include "base/logging.h"
#include "base/message_loop.h"
#include "base/path_service.h"
#include "base/run_loop.h"
#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "common_api/position_signals.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "crash/crash_handler.h"
#include "mfc/command_line_info.h"
#include "mfc/common_controls.h"
#include "mfc/context_menu_manager.h"
#include "mfc/doc_template.h"
#include "mfc/ole_init.h"
#include "mfc/settings_store.h"
#include "mfc/tooltip_manager.h"
#include "monitor/monitoring_panes.h"
#include "torvi/about_dlg.h"
#include "torvi/debug_logging.h"
#include "torvi/file_settings_store.h"
#include "torvi/mainfrm.h"
#include "torvi/message_pump_for_mfc.h"
#include "torvi/module_hooks.h"
#include "torvi/pane_table.h"
#include "torvi/program_files.h"
#include "torvi/start_up_files.h"
#include "torvi/torvi_doc.h"
#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/file.h"
#include "win32/message_box.h"
#include "win32/module.h"
#include "win32/path_map.h"
#include "win32/process.h"
#include "win32/registry.h"
#include "win32/shell.h"
#include "win32/sync.h"
#include "win32/version_info.h"

// When set, ExitInstance starts the client again while this process closes.
BOOL g_bForcedExit = FALSE;
BOOL g_bExitWithoutAsking = FALSE;

namespace {

using torvi::LanguageText;

constexpr char16_t kRootProfile[] = u"Software\\TORVICLIENTG";
constexpr char16_t kDisclaimerValue[] = u"Disclaimer";
constexpr char16_t kMaxRibbonValue[] = u"MaxRibbon";
constexpr char16_t kSettingsSection[] = u"Settings";
constexpr char16_t kCrashPipe[] = u"\\\\.\\pipe\\TorviBreakpadCrashServices\\CrashReportServer";
// The updater waits on these two; they live as long as the process.
constexpr char kUpdaterEventNames[2][48] = {"Global\\{B466A522-8BB7-45eb-BDBF-6CAABE510980}",
                                            "Global\\{02C12C40-E93B-4916-9D64-99233FB8A612}"};
// Used when the logon ID cannot be enciphered.
constexpr char16_t kFallbackProfile[] = u"Torvi";

const crash_kit::CustomInfoEntry kCrashEntries[] = {{u"prod", u"CrashTestApp"}, {u"ver", u"1.0"}};
const crash_kit::CustomClientInfo kCrashInfo = {kCrashEntries, std::size(kCrashEntries)};

// Empty unless a test sets it; the destructor then calls it in place of ending the process.
std::function<void(int)>& ProcessEndForTesting() {
  static std::function<void(int)> end;
  return end;
}

void InitProcessCommandLine(const base::CommandLine::StringVector& arguments) {
  if (base::CommandLine::InitializedForCurrentProcess()) {
    // Init takes effect only once in a process, so an existing command line is filled again
    // instead.
    base::CommandLine::ForCurrentProcess()->InitFromArgv(arguments);
    return;
  }
  std::vector<const char*> argv;
  // The pointers borrow from `arguments`, whose strings must stay unchanged until Init has read
  // them.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  base::CommandLine::Init(static_cast<int>(argv.size()), argv.data());
}

// "torvi_a.b.c.d" from the program file's own version record; empty without one.
std::u16string VersionTag() {
  WCHAR path[MAX_PATH * 4] = {};
  if (GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path))) == 0) return std::u16string();
  const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
  if (size == 0) return std::u16string();
  // `fixed` will point into this block, so the block has to live until the tag is formatted.
  std::vector<BYTE> block(size);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!GetFileVersionInfoW(path, 0, size, block.data()) ||
      !VerQueryValueW(block.data(), u"\\", reinterpret_cast<void**>(&fixed), &length) || fixed == nullptr) {
    return std::u16string();
  }
  CString tag;
  tag.Format(u"torvi_%d.%d.%d.%d", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
             HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
  return std::u16string(tag.GetString());
}

bool CrashRecordWritten(const char*, void*, bool) { return true; }

// Null for a null window and for a main window of another class, so callers test the result.
CMainFrame* MainFrameOf(CWnd* window) { return DYNAMIC_DOWNCAST(CMainFrame, window); }

}  // namespace

IMPLEMENT_DYNAMIC(CTORVIApp, CWinAppEx)

BEGIN_MESSAGE_MAP(CTORVIApp, CWinAppEx)
  ON_COMMAND(ID_APP_ABOUT, &CTORVIApp::OnAppAbout)
  ON_THREAD_MESSAGE(WM_RUN_UI_FUNCTION, &CTORVIApp::OnRunUiFunction)
END_MESSAGE_MAP()

CTORVIApp::CTORVIApp(base::CommandLine::StringVector arguments) : CWinAppEx(TRUE), arguments_(std::move(arguments)) {}

CTORVIApp::~CTORVIApp() {
  if (ModuleHooks().delete_account_templates) ModuleHooks().delete_account_templates();
  // Nothing runs after this: what must reach the disk goes now.
  torvi::EndLayoutFile();
  RegFlushKey(HKEY_CURRENT_USER);
  if (ProcessEndForTesting()) {
    ProcessEndForTesting()(0);
    return;
  }
  // TerminateProcess runs no static destructors or exit handlers, which is why the layout file and
  // the registry are dealt with above.
  HANDLE self = OpenProcess(PROCESS_TERMINATE, FALSE, GetCurrentProcessId());
  TerminateProcess(self, 0);
}

CTORVIApp* CTORVIApp::Get() { return DYNAMIC_DOWNCAST(CTORVIApp, AfxGetApp()); }

void CTORVIApp::SetProcessEndForTesting(std::function<void(int)> end) { ProcessEndForTesting() = std::move(end); }

BOOL CTORVIApp::InitInstance() {
  // Comes first because both the logging set-up and the auto-upgrade switch are read from the
  // command line.
  InitProcessCommandLine(arguments_);
  const base::CommandLine& command_line = *base::CommandLine::ForCurrentProcess();
  torvi::InitDebugLogging(command_line);
  const std::u16string folder(GetModuleFolder().GetString());
  if (!folder.empty()) torvi::StartRunTask(folder);
  // Settled before any window, OLE or sign-on work. On kStop this process ends, either because the
  // replaced client has been started or because the replacement failed.
  if (torvi::CompleteSelfReplacement(folder, command_line.HasSwitch(kAutoUpgradeSwitch)) ==
      torvi::SelfReplacement::kStop) {
    return FALSE;
  }

  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  CWinAppEx::InitInstance();
  AfxInitRichEdit2();
  if (!AfxOleInit()) {
    AfxMessageBox(LanguageText(IDS_OLE_INIT_FAILED));
    return FALSE;
  }
  AfxEnableControlContainer();
  PositionSignals::Initialize();
  monitor::RegisterMonitoringPanes();
  // Needed before PrepareProgramFolder, which hands the tag to the crash handler.
  m_strVersionTag = VersionTag();
  if (!PrepareProgramFolder()) return FALSE;

  // The language is one of the preferences, so they are loaded before SwitchLang.
  CConfigData::GetInstance()->LoadPreferenceInfo();
  CResMgr::GetInstance()->SwitchLang(CConfigData::GetInstance()->GetLangue());
  // The threads are running before the sign-on begins, so a sign-on that returns 0 has to shut
  // them down again.
  StartUiThreads();
  if (Logon(m_bShowDisclaimer) == 0) {
    UITorviApiDelegate::GetInstance()->ShutdownThreadsAndClearUp();
    return FALSE;
  }

  // From here on WriteRootValues may record that the disclaimer need not be shown again.
  m_bNotSignedOn = FALSE;
  if (ModuleHooks().bind_master_to_modules) ModuleHooks().bind_master_to_modules();
  // Must come before the settings and managers below: MFC reads their stored state from the
  // profile that is current at that moment.
  SetProfileByUser();
  LoadStdProfileSettings(0);
  InitContextMenuManager();
  InitKeyboardManager();
  InitTooltipManager();
  CMFCToolTipInfo tooltip;
  tooltip.m_bVislManagerTheme = TRUE;
  GetTooltipManager()->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CMFCToolTipCtrl), &tooltip);
  if (!RegisterMainTemplate()) return FALSE;
  if (!CreateMainFrame()) return FALSE;
  if (!ProcessFrameworkCommandLine()) return FALSE;
  // The frame's stored placement, read as it was made, leaves its show state to this first
  // show: a frame the person left maximised comes back maximised.
  m_pMainWnd->ShowWindow(m_nCmdShow == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOW);
  m_pMainWnd->UpdateWindow();
  // Lets ExitInstance store the window values; a start that fails earlier leaves the stored ones
  // alone.
  m_bMainWindowShown = TRUE;
  return TRUE;
}

bool CTORVIApp::PrepareProgramFolder() {
  base::FilePath exe_path;
  if (!base::PathService::Get(base::DIR_EXE, &exe_path)) {
    LOG(ERROR) << "PathService::Get(base::DIR_EXE, &exe_path) is fault!";
    return false;
  }
  // This form ends in a backslash because the start-up helpers append file names to it;
  // GetProgramFolder returns the same folder without one.
  const std::u16string folder(GetModuleFolder().GetString());
  // Held in a member so that the handler stays in place after this function returns.
  m_pCrashHandler = std::make_unique<crash_kit::CrashHandler>(
      std::u16string(GetProgramFolder().GetString()), nullptr, &CrashRecordWritten, nullptr, crash_kit::HANDLER_ALL,
      crash_kit::DUMP_NORMAL, kCrashPipe, &kCrashInfo, m_strVersionTag);
  // Kept for SetProfileByUser, which hands it to MFC after the sign-on.
  m_strRegistryRoot = kRegistryRoot;
  ReadDisclaimer();
  SetCurrentDirectoryW(GetProgramFolder());
  torvi::FinishUpdaterUpgrade(folder);
  torvi::CleanProgramFolder(folder);
  return true;
}

void CTORVIApp::ReadDisclaimer() {
  HKEY key = nullptr;
  // A missing key, as on a first start, leaves m_bShowDisclaimer at its initial value.
  if (RegOpenKeyExW(HKEY_CURRENT_USER, AFXGetRegPath(kRegistryRoot, kRootProfile), 0, KEY_READ, &key) != 0) return;
  DWORD value = 0;
  DWORD type = 0;
  DWORD size = sizeof(value);
  // The value is taken only when it is a DWORD; any other type or a larger value is ignored.
  if (RegQueryValueExW(key, kDisclaimerValue, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) == 0 &&
      type == REG_DWORD) {
    m_bShowDisclaimer = static_cast<int>(value);
  }
  RegCloseKey(key);
}

void CTORVIApp::StartUiThreads() {
  // A thread can have only one message loop, so an existing one is used. Otherwise the new loop
  // gets a pump that works with MFC.
  if (base::MessageLoop::current() == nullptr) {
    m_pUIMessageLoop = std::make_unique<base::MessageLoopForUI>(std::make_unique<MessagePumpForMFC>());
  }
  UITorviApiDelegate::GetInstance()->InitThreads();
}

bool CTORVIApp::RegisterMainTemplate() {
  m_pMainDocTemplate = new CMultiDocTemplate(IDR_TORVITYPE, RUNTIME_CLASS(CTORVIDoc), RUNTIME_CLASS(CMainFrame),
                                             RUNTIME_CLASS(CTORVIView));
  // The application takes charge of the template here; m_pMainDocTemplate is only a pointer to it.
  AddDocTemplate(m_pMainDocTemplate);
  if (ModuleHooks().register_document_templates) ModuleHooks().register_document_templates(*this);
  return true;
}

bool CTORVIApp::CreateMainFrame() {
  auto* frame = new CMainFrame;
  if (ModuleHooks().setup_main_frame_ui) ModuleHooks().setup_main_frame_ui(*frame);
  // Set before LoadFrame because MFC restores the saved state while the frame is being made, and
  // PreLoadState and LoadCustomState reach the frame through m_pMainWnd.
  m_pMainWnd = frame;
  if (frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return true;
  m_pMainWnd = nullptr;
  if (::IsWindow(frame->GetSafeHwnd())) {
    frame->DestroyWindow();
  } else {
    delete frame;
  }
  return false;
}

bool CTORVIApp::ProcessFrameworkCommandLine() {
  CCommandLineInfo command_line;
  // MFC's default is FileNew, which would open an empty document at start. A command given on the
  // command line can still replace this setting.
  command_line.m_nShellCommand = CCommandLineInfo::FileNothing;
  ParseCommandLine(command_line);
  return ProcessShellCommand(command_line) != FALSE;
}

// Replaces MFC's own loop, so it also has to make the ExitInstance call that MFC's Run would make.
int CTORVIApp::Run() {
  base::RunLoop().Run();
  ExitInstance();
  return 0;
}

int CTORVIApp::ExitInstance() {
  PositionSignals::Release();
  // Skipped when the start ended before the window was shown, so that initial values do not
  // overwrite the stored ones.
  if (m_bMainWindowShown) {
    WriteInt(u"MainFrameWideth", m_nMainFrameWidth);
    WriteInt(u"LayoutWindows", m_nLayoutWindows);
  }
  WriteRootValues();
  if (g_bForcedExit) {
    const std::u16string client =
        torvi::ProgramFilePath(std::u16string(GetModuleFolder().GetString()), torvi::ProgramFile::kClient);
    ShellExecuteW(nullptr, u"open", client.c_str(), u"", u"", SW_SHOW);
  }
  // The threads stop only after the settings are written and any restart is launched.
  UITorviApiDelegate::GetInstance()->ShutdownThreadsAndClearUp();
  return CWinAppEx::ExitInstance();
}

void CTORVIApp::WriteRootValues() {
  HKEY key = nullptr;
  // Opens the key when it exists and creates it otherwise. A failure skips both values and the
  // exit goes on.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, AFXGetRegPath(kRegistryRoot, kRootProfile), 0, nullptr,
                      REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr) != 0) {
    return;
  }
  const DWORD shown = 0;
  // Only a completed sign-on stores 0, which ReadDisclaimer picks up at the next start. After a
  // cancelled sign-on the earlier value stays.
  if (!m_bNotSignedOn) {
    RegSetValueExW(key, kDisclaimerValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&shown), sizeof(shown));
  }
  const DWORD max_ribbon = static_cast<DWORD>(m_nMaxRibbon);
  RegSetValueExW(key, kMaxRibbonValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&max_ribbon), sizeof(max_ribbon));
  RegCloseKey(key);
}

void CTORVIApp::PreLoadState() {
  CSettingsStoreSP store_maker;
  // Opened for the current user and read-only. If the key or the value is missing, the style from
  // the preferences stays.
  CSettingsStore& store = store_maker.Create(FALSE, TRUE);
  int style = 0;
  if (store.Open(GetRegSectionPath(kSettingsSection)) && store.Read(u"UIStyle", style)) {
    CConfigData::GetInstance()->SetUIStyle(style);
  }
  CMainFrame* frame = MainFrameOf(m_pMainWnd);
  if (frame && ModuleHooks().pre_load_state) ModuleHooks().pre_load_state(*frame);
}

void CTORVIApp::LoadCustomState() {
  CMainFrame* frame = MainFrameOf(m_pMainWnd);
  if (frame && ModuleHooks().reshow_floating_panes) ModuleHooks().reshow_floating_panes(*frame);
  // Posted rather than sent, so the account pane is handled only after the state has finished
  // loading.
  if (m_pMainWnd) m_pMainWnd->PostMessage(WM_RESHOW_ACCOUNT_PANE);
}

void CTORVIApp::SaveCustomState() {
  const CString settings = GetRegSectionPath(kSettingsSection);
  {
    // The inner scope closes this store before the hook below runs and saves the frame's own
    // state.
    CSettingsStoreSP store_maker;
    CSettingsStore& store = store_maker.Create(FALSE, FALSE);
    if (store.CreateKey(settings)) store.Write(u"UIStyle", CConfigData::GetInstance()->GetUIStyle());
  }
  CMainFrame* frame = MainFrameOf(m_pMainWnd);
  if (frame && ModuleHooks().save_frame_state) ModuleHooks().save_frame_state(*frame);
  CSettingsStoreSP store_maker;
  CSettingsStore& store = store_maker.Create(FALSE, FALSE);
  // Written after the hook, so these two values stand whatever the hook writes to the section.
  if (store.CreateKey(settings)) {
    store.Write(u"ProductName", torvi::kLayoutProductName);
    store.Write(u"ProfileScheme", torvi::kLayoutProfileScheme);
  }
}

CString CTORVIApp::GetModuleFolder() const {
  const CString folder = GetProgramFolder();
  // An unknown folder stays empty instead of becoming a lone backslash, so callers can still
  // recognise it with a test for empty.
  return folder.IsEmpty() ? folder : folder + u"\\";
}

CString CTORVIApp::GetProgramFolder() const {
  base::FilePath exe_path;
  if (!base::PathService::Get(base::DIR_EXE, &exe_path)) return CString();
  return CString(win32::ToWindowsPath(exe_path.value()).c_str());
}

int CTORVIApp::LaunchUpdater() {
  std::u16string host;
  unsigned port = 0;
  CCommData::GetInstance()->GetDfSrvinfo(host, port);
  CString parameters;
  // The fields are separated and ended by semicolons: host "srv", port 5000 and version "1.2" give
  // "srv;5000;1.2;".
  parameters.Format(u"%s;%d;%s;", host.c_str(), port,
                    win32::MultiByteToWide(CResMgr::GetInstance()->GetClientAPPVersionNo(), CP_ACP).c_str());
  for (int i = 0; i < 2; ++i) {
    // Created before the updater starts, so that it can find them. They are manual-reset and begin
    // unsignalled, and a second launch uses the handles already held.
    if (m_hUpdaterEvents[i] == nullptr) m_hUpdaterEvents[i] = CreateEventA(nullptr, TRUE, FALSE, kUpdaterEventNames[i]);
  }
  const std::u16string updater =
      torvi::ProgramFilePath(std::u16string(GetModuleFolder().GetString()), torvi::ProgramFile::kUpdater);
  ShellExecuteW(nullptr, u"open", updater.c_str(), parameters.GetString(), u"", SW_SHOW);
  return 1;
}

void CTORVIApp::SetProfileByUser() {
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  // The length is bounded by the array, because a logon ID that fills it completely has no
  // terminator.
  const std::u16string profile =
      torvi::ProfileNameOf(std::string_view(logon.LogonID, strnlen(logon.LogonID, sizeof(logon.LogonID))));
  if (!profile.empty()) {
    m_strProfileName = profile.c_str();
  } else {
    LOG(ERROR) << "the logon ID cannot be enciphered; the settings go to a shared profile";
    // All logon IDs that end up here share this one profile.
    m_strProfileName = kFallbackProfile;
  }
  // SetRegistryKey sets m_pszProfileName to a name of MFC's own, so the user's profile has to be
  // assigned afterwards.
  SetRegistryKey(m_strRegistryRoot);
  // Points into m_strProfileName, which must therefore not change while MFC uses the name.
  m_pszProfileName = m_strProfileName.GetString();
}

void CTORVIApp::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}

void CTORVIApp::OnRunUiFunction(WPARAM, LPARAM lparam) {
  // The message carries a bare pointer that is neither copied nor freed here, so the function must
  // stay valid until its call returns.
  auto* function = reinterpret_cast<boost::function<void()>*>(lparam);
  if (function == nullptr || function->empty()) {
    VLOG(1) << "a UI function message without a function";
    return;
  }
  (*function)();
}
