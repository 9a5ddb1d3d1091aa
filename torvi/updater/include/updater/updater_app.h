// CTorviUpdaterApp: the updater program's run, from its command line to its end: one
// updater at a time (a newer one takes over from an older one), the resume check, the
// connection, and the main thread's loop that joins the engine's messages to the progress
// dialog.
//
// InitInstance runs all of it on the calling thread, which becomes the updater's main
// thread, and answers FALSE, so that the application ends; exit_code() then tells how.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_APP_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_APP_H_

#include <string>

#include "mfc/win_app.h"
#include "updater/progress_dlg.h"
#include "updater/update_vision.h"

namespace updater {

// The ends before any upgrade work (the others are the UpdateEnd of WM_UPD_QUIT).
enum UpdaterExit : int {
  kExitBadCommandLine = 64,
  kExitNoSingleInstance = 65,
  // The older updater did not end within 30 seconds of being told to.
  kExitOlderStayed = 66,
};

class CTorviUpdaterApp : public CWinApp {
 public:
  // `command_line`: the text after the program's name. `program_folder`: the updater's
  // own folder, a Windows path ending in "\".
  CTorviUpdaterApp(std::string command_line, std::u16string program_folder);
  ~CTorviUpdaterApp() override;

  BOOL InitInstance() override;
  int exit_code() const { return exit_code_; }
  // Given to the engine that InitInstance makes (CUpdateVision::SetTraceForTesting).
  static void SetEngineTraceForTesting(CUpdateVision::TraceForTesting trace);
  // The dialog while it is shown; null otherwise.
  CProgressDlg* dialog() const { return dialog_; }

 private:
  bool TakeOver();
  void LetGo();
  void RunLoop();
  // A thread message of the engine, a worker task or a newer updater; false to end.
  bool OnThreadMessage(const MSG& msg);
  void ShowProgress(const std::string& version);
  void CloseProgress();
  void SetProgressPhase(int phase);
  int ConfirmClose(int phase);
  int StartNow();
  void StartInstallation();

  const std::string command_line_;
  const std::u16string program_folder_;
  int exit_code_ = 0;
  HANDLE mutex_ = nullptr;
  HANDLE mapping_ = nullptr;
  DWORD* view_ = nullptr;
  CProgressDlg* dialog_ = nullptr;
  bool installing_ = false;
};

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_UPDATER_APP_H_
