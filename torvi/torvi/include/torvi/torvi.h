// CTORVIApp: the application object of the program Torvi, from its first instruction to the
// end of the process.
//
// InitInstance, in order: the command line and the logs; "runtask.bat"; a pending
// self-replacement; the common controls, rich edit and OLE; the position signals; the
// version tag and the crash handler; the "Disclaimer" flag; the program folder as the
// current folder, the updater's own upgrade and the folder's clean-up; the preferences and
// the language; the UI message loop and the process threads; the modal sign-on; the pane
// libraries' masters, the per-user profile, the framework's managers, the document
// templates; the main frame, loaded and shown. It answers TRUE once the frame is shown.
// Run runs the base library's loop (which the framework's message loop is) until the main
// window goes, then ExitInstance: the window settings, "Disclaimer" 0 after a sign-on and
// "MaxRibbon", a new start after a forced exit, and the sessions and threads shut down.
// The destructor flushes the registry and an open layout file and ends the process with
// exit code 0.
//
// One per process, made and used on the UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_TORVI_H_
#define TORVI_TORVI_INCLUDE_TORVI_TORVI_H_

#include <functional>
#include <memory>
#include <string>

#include "base/at_exit.h"
#include "base/command_line.h"
#include "mfc/message_map.h"
#include "mfc/win_app.h"

namespace base {
class MessageLoopForUI;
}  // namespace base
namespace crash_kit {
class CrashHandler;
}  // namespace crash_kit
class CMultiDocTemplate;

// Set by the main frame when the program must close without asking (log-out, forced
// log-out, another login, reconnect time-out, a refused forced upgrade): ExitInstance then
// starts the program again.
extern BOOL g_bForcedExit;
// Set by the main frame when it must close without asking but is not to start again (the
// upgrade download, the updater's close request).
extern BOOL g_bExitWithoutAsking;

class CTORVIApp : public CWinAppEx {
  DECLARE_DYNAMIC(CTORVIApp)

 public:
  // The command-line switch of a new client started by the client upgrade.
  static constexpr char kAutoUpgradeSwitch[] = "G-Auto-Upgrade";
  // The registry root of the program's own values and of the per-user profiles.
  static constexpr char16_t kRegistryRoot[] = u"TORVICLIENTG";

  // `arguments`: the process's command line, the program first.
  explicit CTORVIApp(base::CommandLine::StringVector arguments);
  ~CTORVIApp() override;

  // The application, when the program's application is this class.
  static CTORVIApp* Get();

  BOOL InitInstance() override;
  int Run() override;
  int ExitInstance() override;
  void PreLoadState() override;
  void LoadCustomState() override;
  void PreSaveState() override {}
  void SaveCustomState() override;

  // The program's folder as a Windows path, with and without its trailing backslash;
  // empty when it cannot be had.
  CString GetModuleFolder() const;
  CString GetProgramFolder() const;
  // Starts the updater with the data-feed server and the client's version; 1.
  int LaunchUpdater();
  // The per-user profile: registry key kRegistryRoot, profile name the signed-on logon ID
  // enciphered (crypt's encryptDecrypt; keyed by the user's key file, so that a lost key
  // file starts a fresh profile).
  void SetProfileByUser();

  // Tests: replaces the end of the process in the destructor (it gets the exit code); an
  // empty function restores it.
  static void SetProcessEndForTesting(std::function<void(int exit_code)> end);

  BOOL m_bHiColorIcons = TRUE;
  CMultiDocTemplate* m_pMainDocTemplate = nullptr;
  // Set once the main frame has been shown; ExitInstance writes the window values only then.
  BOOL m_bMainWindowShown = FALSE;
  // Written as "LayoutWindows" at exit.
  int m_nLayoutWindows = 1;
  // The "Disclaimer" flag of the registry root, read at start.
  int m_bShowDisclaimer = 1;
  BOOL m_bNotSignedOn = TRUE;
  // The ribbon's maximize mode, written as "MaxRibbon" at exit.
  int m_nMaxRibbon = 0;
  // The frame's width, kept by its size handler, written as "MainFrameWideth".
  int m_nMainFrameWidth = 850;
  CString m_strRegistryRoot;

 private:
  // The steps before the sign-on that can end the start (3 and 7); false to end it.
  bool PrepareProgramFolder();
  void ReadDisclaimer();
  void StartUiThreads();
  bool RegisterMainTemplate();
  bool CreateMainFrame();
  // The framework's command line (step 23); false when it asks to end.
  bool ProcessFrameworkCommandLine();
  void WriteRootValues();

  void OnAppAbout();
  void OnRunUiFunction(WPARAM wparam, LPARAM lparam);
  DECLARE_MESSAGE_MAP()

  base::AtExitManager m_AtExitManager;
  const base::CommandLine::StringVector arguments_;
  std::unique_ptr<crash_kit::CrashHandler> m_pCrashHandler;
  std::unique_ptr<base::MessageLoopForUI> m_pUIMessageLoop;
  std::u16string m_strVersionTag;
  CString m_strProfileName;
  HANDLE m_hUpdaterEvents[2] = {nullptr, nullptr};
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_TORVI_H_
