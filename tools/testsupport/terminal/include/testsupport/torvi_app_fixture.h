// The program as a person starts it, in the test's process: the terminal's environment, the
// test broker with a registered device for the second trader, a private installation (its
// program folder "install/Bin", the settings folder "install/Config" beside it) that
// remembers the trader and the broker's network, and the application object, whose sign-on
// the modal responder answers as the person would. Every module hook records its call in
// `steps_`; ShellExecute only records. The end of the process is recorded instead of
// ending the test.

#ifndef TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_TORVI_APP_FIXTURE_H_
#define TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_TORVI_APP_FIXTURE_H_

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "kit_testing/idle_steps.h"
#include "mfc/c_string.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/shell_recorder_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torvi/module_hooks.h"
#include "torvi/torvi.h"
#include "win32/dialog_message.h"
#include "win32/modal_responder.h"

class CDockablePane;
class CMainFrame;

namespace torvi_test {

// The controls of the sign-on dialog a person uses.
inline constexpr int kPasswordEdit = 5027;
inline constexpr int kLoginButton = 5032;
inline constexpr int kAcceptButton = 5034;
inline constexpr int kExitButton = 5111;
// The text of the terminal's own message boxes.
inline constexpr int kTrvBoxText = 9012;

void Click(HWND dialog, int id);
CString ItemText(HWND dialog, int id);

class TorviAppTest : public ::testing::Test {
 protected:
  // How the person answers the sign-on dialog.
  enum class SignOnAnswer { kSignOn, kExit };

  // Whether the installation knows the second trader's device; a fresh one registers it
  // on the first sign-on.
  enum class Device { kRegistered, kUnregistered };

  // Who signs on: the second trader, the account executive ae01, trader01 (whose title
  // holds the late-trade right), the client whose login is its account's ID, or admin01,
  // whose title grants right 6 but not right 3.
  enum class User { kSecondTrader, kAccountExecutive, kTrader, kAccountLogin, kAdministrator };

  explicit TorviAppTest(Device device = Device::kRegistered, User user = User::kSecondTrader);
  ~TorviAppTest() override;

  // The installation's program folder: native, and as the program names it ("\" at the end).
  std::string ProgramFolder() const { return environment_.folder().Native("install/Bin"); }
  std::u16string WindowsProgramFolder() const;
  std::string ConfigFolder() const { return environment_.folder().Native("install/Config"); }

  // The language the sign-on and the program use: 0 English, 2 simplified Chinese.
  void UseLanguage(int language);

  // Makes the application with `arguments` after the program's name and runs InitInstance;
  // the sign-on dialog is answered with `answer`. Message boxes are answered with
  // `box_answer_` (a system box with only OK with OK) and their texts kept in `boxes_`.
  BOOL Start(SignOnAnswer answer = SignOnAnswer::kSignOn, std::vector<std::string> arguments = {});
  // The running program's frame; null before the start or when it has none.
  CMainFrame* Frame() const;
  // Asks the frame to close as the person would (WM_CLOSE), then runs the application's Run
  // until it ends; the run's result.
  int CloseAndRun();
  // Ends the program as its run would, when no run ended it, and destroys the application:
  // its destructor ends "the process" (process_end_code_).
  void EndApplication();
  // Closes the program without its question whether to exit, runs it to its end and
  // destroys the application (CloseAndRun, then EndApplication); the run's result.
  int EndWithoutAsking();
  // A request of the terminal's own (the client notice list) answered: what the terminal
  // sent before it has reached the broker and been answered too.
  void SettleTerminalRequests();

  // Gives the frame the program's own hooks for its look, ribbon, menus and stored state.
  void UseProgramFrameHooks();
  // Gives the frame the program's own hooks (UseProgramFrameHooks), those the trading panes
  // go through (the master's binding and depth, the order module's host, panes made by
  // their run-time class, the API error box) and the program's kinds of `panes`; they take
  // effect at once.
  void UseProgramTradingPaneHooks(std::initializer_list<PaneClassHooks TorviPaneClasses::*> panes);
  // Gives the frame the account library's client account pane, its document templates and
  // the pane's state and placement, as the program does.
  void UseProgramAccountHooks();
  // A plain docking pane of `size` standing in for the account library's client account
  // pane, with `extra_style` beside the child, visible and left-docking styles.
  static CDockablePane* MakeStandInAccountPane(CMainFrame& frame, const CString& caption, CSize size = CSize(200, 700),
                                               DWORD extra_style = 0);

  // A value of the program's own registry key, "Software\TORVICLIENTG".
  std::optional<DWORD> RootValue(const char16_t* name) const;
  // A value of the signed-on user's profile, in section "Workspace" or the part of it that
  // `subsection` names; also after the end.
  std::optional<int> ProfileInt(const char16_t* entry, const char16_t* subsection = nullptr) const;
  std::optional<std::u16string> ProfileText(const char16_t* entry, const char16_t* subsection) const;

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::ShellRecorderForTesting shell_;
  TorviModuleHooks hooks_;
  std::vector<std::string> steps_;
  std::unique_ptr<ScopedModuleHooksForTesting> scoped_hooks_;
  std::unique_ptr<CTORVIApp> app_;
  // Modal windows other than message boxes, in the order they opened; the first is the
  // sign-on dialog.
  std::vector<HWND> dialogs_;
  std::vector<std::u16string> boxes_;
  INT_PTR box_answer_ = IDOK;
  // Answers the modal dialogs after the sign-on; unset, the test drives them.
  std::function<win32::ModalReply(const win32::ModalRequest&)> dialog_answer_;
  // What the person does in the sign-on dialog after its disclaimer page, instead of typing
  // the password and signing on; unset, they sign on.
  std::function<void(HWND sign_on, kit_testing::IdleSteps& steps)> sign_on_steps_;
  // Set, a person at the screen answers every modal window through the display's input:
  // the responder lets each loop run and only records its window in `dialogs_` (boxes too,
  // their texts in `boxes_`), and each pop-up menu in `menus_shown_`.
  bool person_at_screen_ = false;
  std::vector<HMENU> menus_shown_;
  // Set before Start: the installation's preferences file is the terminal's own, as a fresh
  // clone's, which has none until the terminal's first start writes it. Start then writes
  // none, and a next start finds the file as the last run left it.
  bool terminal_writes_preferences_ = false;
  // Whether the sign-on dialog opened on its disclaimer page.
  bool disclaimer_shown_ = false;
  std::optional<int> process_end_code_;

 private:
  void RecordEveryHook();
  // The open key of the profile's section, or null.
  HKEY OpenProfileKey(const char16_t* subsection) const;
  void RememberTraderAndNetwork();

  // The login and password the person signs on with.
  std::string login_;
  std::string password_;
  // The preferences as the tests before this one left them, back at its end.
  CConfigData preferences_before_;
  std::unique_ptr<kit_testing::IdleSteps> steps_driver_;
  std::unique_ptr<win32::testing::ScopedModalResponder> responder_;
  int language_ = 0;
  std::u16string profile_name_;
  // Whether the start succeeded, and whether a run ended the program since.
  bool started_ = false;
  bool run_ended_ = false;
};

}  // namespace torvi_test

#endif  // TOOLS_TESTSUPPORT_TERMINAL_INCLUDE_TESTSUPPORT_TORVI_APP_FIXTURE_H_
