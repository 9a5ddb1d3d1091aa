/*
 * Runs the whole terminal application inside a test process: it signs on against a local broker,
 * drives the sign-on dialog, then closes the frame and ends the module. The constructor sets up
 * the process-wide state (preferences, folders, hooks, exit flags) and the destructor puts it
 * back, so one test's run does not colour the next. Start writes the saved trader and network,
 * installs the responder for modal windows and then calls InitInstance; CloseAndRun,
 * EndWithoutAsking and EndApplication take the run down again. Module hooks begin as recorders
 * that append their names to steps_, and the UseProgram methods swap groups of them for the
 * program's own. The registry readers work both while the application exists and after it has
 * gone.
 */
#include "testsupport/torvi_app_fixture.h"

#include <atomic>
#include <filesystem>
#include <memory>

#include "base/base_paths.h"
#include "base/file_path.h"
#include "base/path_service.h"
#include "common_api/comm_data.h"
#include "common_api/logon_account.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "config_store/cfg_manager.h"
#include "config_store/config_data.h"
#include "config_store/config_folder_for_testing.h"
#include "config_store/res_mgr.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/wnd.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi_messages.h"
#include "torviapi/api_handles.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/path_map.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {

namespace {

// Relative to HKEY_CURRENT_USER. RootValue reads values directly under it; OpenProfileKey goes on
// to the profile's Workspace key below it.
constexpr char16_t kRootKey[] = u"Software\\TORVICLIENTG";
// Used both as the network's ServerName and as the login's chosen network option, so the two saved
// records refer to the same entry.
constexpr char16_t kNetworkName[] = u"Local";

// Fills the field with zeros first, then copies at most N - 1 characters, so the text stays
// terminated and no earlier content is left behind. With N = 4, "ABCDE" becomes "ABC" and a
// terminator.
template <std::size_t N>
void Put(WCHAR (&field)[N], const std::u16string& text) {
  std::fill(field, field + N, u'\0');
  std::copy_n(text.begin(), std::min(text.size(), N - 1), field);
}

}  // namespace

void Click(HWND dialog, int id) {
  HWND control = ::GetDlgItem(dialog, id);
  RECT client{};
  ::GetClientRect(control, &client);
  // A client rectangle starts at (0, 0), so half of right and bottom is the centre: a control 80
  // by 24 is clicked at (40, 12).
  win32::ClickForTesting(control, POINT{client.right / 2, client.bottom / 2});
}

// Returns at most 511 characters, the last place being kept for the terminator. The buffer starts
// zeroed, so a missing control gives an empty text.
CString ItemText(HWND dialog, int id) {
  WCHAR text[512] = {};
  ::GetDlgItemTextW(dialog, id, text, 512);
  return CString(text);
}

// The login and password chains must list the users in the same order; a user outside the four
// named ones becomes the second trader in both. preferences_before_ copies the process's
// preferences in the initializer list, before the body resets them, so the destructor can restore
// them.
TorviAppTest::TorviAppTest(Device device, User user)
    : login_(user == User::kAccountExecutive ? testsupport::kAeUser
             : user == User::kTrader         ? testsupport::kTrader
             : user == User::kAccountLogin   ? testsupport::kAccountLoginUser
             : user == User::kAdministrator  ? testsupport::kAdministrationUser
                                             : testsupport::kSecondTrader),
      password_(user == User::kAccountExecutive ? testsupport::kAePassword
                : user == User::kTrader         ? testsupport::kTraderPassword
                : user == User::kAccountLogin   ? testsupport::kAccountLoginPassword
                : user == User::kAdministrator  ? testsupport::kAdministrationPassword
                                                : testsupport::kSecondTraderPassword),
      preferences_before_(*CConfigData::GetInstance()) {
  // The preferences are the process's: a start in a process of its own finds the defaults
  // until it reads the installation's files and the profile.
  *CConfigData::GetInstance() = CConfigData();
  std::filesystem::create_directories(ProgramFolder());
  std::filesystem::create_directories(ConfigFolder());
  base::PathService::Override(base::DIR_EXE, base::FilePath(ProgramFolder()));
  config_store::SetConfigFolderForTesting(CString(win32::ToWindowsPath(ConfigFolder()).c_str()));
  // The login is registered before the broker starts; for any other device value the broker is not
  // told of it.
  if (device == Device::kRegistered) broker_.RegisterDevice(login_);
  broker_.Start();
  RecordEveryHook();
  // The exit code lands in process_end_code_, where a test can check it.
  CTORVIApp::SetProcessEndForTesting([this](int code) { process_end_code_ = code; });
  g_bForcedExit = FALSE;
  g_bExitWithoutAsking = FALSE;
}

// A frame still open is closed through a real run, with the exit question suppressed, before the
// module is ended. The process-wide settings are restored only after that, since the closing
// application still uses them.
TorviAppTest::~TorviAppTest() {
  if (app_) {
    if (Frame() != nullptr) {
      g_bExitWithoutAsking = TRUE;
      CloseAndRun();
    }
    EndApplication();
  }
  // The callback captured this fixture, so it must be gone before the fixture is.
  CTORVIApp::SetProcessEndForTesting(nullptr);
  UITorviApiDelegate::DestroyInstanceForTesting();
  // The account this run's sign-on logged on to is not a later test's.
  common_api::SetLogonAccountID(std::string());
  // Dropped only after the application has ended, because closing the frame can still call hooks
  // such as the save steps.
  scoped_hooks_.reset();
  config_store::SetConfigFolderForTesting(CString());
  base::PathService::RemoveOverride(base::DIR_EXE);
  g_bForcedExit = FALSE;
  g_bExitWithoutAsking = FALSE;
  *CConfigData::GetInstance() = preferences_before_;
}

std::u16string TorviAppTest::WindowsProgramFolder() const { return win32::ToWindowsPath(ProgramFolder()) + u"\\"; }

// Gives each hook a stub that notes its name in steps_, in call order, so a test can compare the
// sequence. Stubs that must return something return a fixed value without doing the work.
void TorviAppTest::RecordEveryHook() {
  auto record = [this](const char* name) { steps_.push_back(name); };
  hooks_.verify_program_file = [record](const std::u16string& path) {
    // Keeps only the file name: a path ending in "\bin\a.dll" is recorded as "verify a.dll".
    // Without a backslash, npos + 1 wraps to 0 and the whole path is recorded.
    record(("verify " + win32::Utf16ToUtf8(path.substr(path.find_last_of(u'\\') + 1))).c_str());
    return true;
  };
  hooks_.bind_master_to_modules = [record] { record("bind masters"); };
  hooks_.register_document_templates = [record](CWinApp&) { record("document templates"); };
  hooks_.delete_account_templates = [record] { record("delete account templates"); };
  hooks_.setup_main_frame_ui = [record](CMainFrame& frame) {
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr) << "before the frame's window exists";
    record("frame ui");
  };
  hooks_.make_order_reflector = [record](CMainFrame&) {
    record("order reflector");
    // A dummy object, so that the frame receives a non-null pointer.
    return std::make_shared<int>(0);
  };
  hooks_.apply_application_look = [record](CMainFrame&) { record("application look"); };
  hooks_.build_ribbon = [record](CMainFrame&) {
    record("ribbon");
    return 0;
  };
  hooks_.register_new_version_push = [record](CMainFrame&) { record("new version push"); };
  hooks_.apply_ribbon_language = [record](CMainFrame&, int language) {
    record(("ribbon language " + std::to_string(language)).c_str());
  };
  hooks_.pre_load_state = [record](CMainFrame&) { record("pre load state"); };
  hooks_.reshow_floating_panes = [record](CMainFrame&) { record("reshow floating panes"); };
  hooks_.save_frame_state = [record](CMainFrame&) { record("save frame state"); };
  hooks_.save_order_state = [record] { record("save order state"); };
  hooks_.save_workspace_state = [record](CMainFrame&) { record("save workspace state"); };
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
}

// Takes effect at the next Start, which writes the language into the login record and the
// preferences.
void TorviAppTest::UseLanguage(int language) { language_ = language; }

// Saves what an earlier session would have left: the broker's ports under one network entry, and
// this user as the last one signed on. The sign-on step can therefore type just the password.
void TorviAppTest::RememberTraderAndNetwork() {
  CCfgManager* config = CCfgManager::Instance();
  sNetworkInfo network{};
  Put(network.ServerName, kNetworkName);
  for (WCHAR* host : {network.MainIP, network.DFIP, network.MDIP, network.ReportIP}) {
    // The loop sees plain pointers, whose array size is lost, so Put cannot take them. The text
    // has nine characters; the count of 10 copies its terminator too.
    std::copy_n(u"127.0.0.1", 10, host);
  }
  Put(network.MainPort, win32::Utf8ToUtf16(broker_.trade_port()));
  Put(network.DFPort, win32::Utf8ToUtf16(broker_.data_feed_port()));
  Put(network.MDPort, win32::Utf8ToUtf16(broker_.market_data_port()));
  Put(network.ReportPort, u"1");
  config->SetNetworkInfo(network);
  config->SaveNetWorkInfo();
  sLoginInfo info;
  info.UserE = {CString(win32::Utf8ToUtf16(login_).c_str())};
  Put(info.LastuserE, win32::Utf8ToUtf16(login_));
  info.Saveuser = 1;
  info.NetworkOption = {CString(kNetworkName)};
  Put(info.NetworkOptionCurrent, kNetworkName);
  info.Selectserver = 1;
  info.Saveserver = 1;
  info.CurrentLanguage = language_;
  config->SetLoginInfo(info);
  config->SaveLoginInfo(std::string(), std::string());
  CConfigData::GetInstance()->SetLangue(language_);
  // With terminal_writes_preferences_ set, the language is changed in memory only and nothing is
  // saved here.
  if (!terminal_writes_preferences_) CConfigData::GetInstance()->SavePreferenceInfo();
}

// Returns InitInstance's result. The saved records, cleared rights and modal responder must all be
// in place first, because the sign-on dialog comes up inside that call.
BOOL TorviAppTest::Start(SignOnAnswer answer, std::vector<std::string> arguments) {
  RememberTraderAndNetwork();
  // A start in a process of its own knows no user's rights before the sign-on.
  CCommData::GetInstance()->ClearTitleMaster();
  CCommData::GetInstance()->UpdateRight();
  dialogs_.clear();
  steps_driver_ = std::make_unique<kit_testing::IdleSteps>();
  responder_ = std::make_unique<win32::testing::ScopedModalResponder>([this, answer](const win32::ModalRequest& r) {
    // In this mode the responder only notes windows, menus and box texts and lets each modal run;
    // the test does the answering. Neither the sign-on steps below nor box_answer_ applies.
    if (person_at_screen_) {
      if (r.window != nullptr) dialogs_.push_back(r.window);
      if (r.menu != nullptr) menus_shown_.push_back(r.menu);
      if (DYNAMIC_DOWNCAST(CTrvMessageBox, CWnd::FromHandlePermanent(r.window)) != nullptr) {
        boxes_.push_back(std::u16string(ItemText(r.window, kTrvBoxText).GetString()));
      } else if (r.kind == win32::ModalKind::kMessageBox) {
        boxes_.push_back(r.text);
      }
      return win32::ModalReply::Drive();
    }
    // Tested before the general cases, since the application's own message box is a window like a
    // dialog and would otherwise be counted in dialogs_ and taken for the sign-on.
    if (DYNAMIC_DOWNCAST(CTrvMessageBox, CWnd::FromHandlePermanent(r.window)) != nullptr) {
      boxes_.push_back(std::u16string(ItemText(r.window, kTrvBoxText).GetString()));
      return win32::ModalReply::End(box_answer_);
    }
    // The type mask removes the icon bits before the comparison: flags of MB_OK | MB_ICONERROR
    // (0x10) mask to 0, which is MB_OK, and get IDOK. A yes/no box gets box_answer_.
    if (r.kind == win32::ModalKind::kMessageBox) {
      boxes_.push_back(r.text);
      // A box with only an OK button takes OK, whatever the person answers the others.
      return win32::ModalReply::End((r.flags & MB_TYPEMASK) == MB_OK ? IDOK : box_answer_);
    }
    dialogs_.push_back(r.window);
    // Dialogs after the first go to the test's dialog_answer_; without one they are simply driven.
    if (dialogs_.size() > 1 && dialog_answer_) return dialog_answer_(r);
    // dialogs_ was cleared by Start, so the first one to arrive is the sign-on.
    if (dialogs_.size() == 1) {
      HWND dialog = r.window;
      steps_.push_back("sign-on");
      // Queued ahead of both the test's own steps and the default ones, so either kind finds the
      // disclaimer already accepted.
      steps_driver_->Then([this, dialog] {
        disclaimer_shown_ = ::IsWindowVisible(::GetDlgItem(dialog, kAcceptButton)) != FALSE;
        if (disclaimer_shown_) Click(dialog, kAcceptButton);
      });
      // The test's steps replace the default password entry for kSignOn only; kExit still clicks
      // the exit button.
      if (answer == SignOnAnswer::kSignOn && sign_on_steps_) {
        sign_on_steps_(dialog, *steps_driver_);
        return win32::ModalReply::Drive();
      }
      steps_driver_->Then([dialog, answer, password = password_] {
        if (answer == SignOnAnswer::kExit) {
          Click(dialog, kExitButton);
          return;
        }
        ::SetDlgItemTextW(dialog, kPasswordEdit, win32::Utf8ToUtf16(password).c_str());
        Click(dialog, kLoginButton);
      });
    }
    return win32::ModalReply::Drive();
  });
  base::CommandLine::StringVector argv = {ProgramFolder() + "/Torvi"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  app_ = std::make_unique<CTORVIApp>(argv);
  run_ended_ = false;
  started_ = app_->InitInstance() != FALSE;
  return started_ ? TRUE : FALSE;
}

// Null without an application, without a main window, when the window has already been destroyed,
// or when it is of another class. The IsWindow check matters after a close, when the pointer may
// outlast its window.
CMainFrame* TorviAppTest::Frame() const {
  if (!app_ || app_->m_pMainWnd == nullptr || !::IsWindow(app_->m_pMainWnd->GetSafeHwnd())) return nullptr;
  return DYNAMIC_DOWNCAST(CMainFrame, app_->m_pMainWnd);
}

// Needs app_. The close is posted, not sent, so that Run's own loop handles it. Run calls
// ExitInstance as it finishes, and run_ended_ keeps EndApplication from calling it again.
int TorviAppTest::CloseAndRun() {
  if (CMainFrame* frame = Frame()) frame->PostMessage(WM_CLOSE);
  const int result = app_->Run();
  run_ended_ = true;
  return result;
}

int TorviAppTest::EndWithoutAsking() {
  g_bExitWithoutAsking = TRUE;
  const int result = CloseAndRun();
  EndApplication();
  g_bExitWithoutAsking = FALSE;
  return result;
}

// Can be called again after the application is gone: app_ is then null and only the resets are
// repeated.
void TorviAppTest::EndApplication() {
  // A frame that closed while the test pumped the loop ended no run: the program's end
  // comes as the run's would, and stops the module's threads before the module goes.
  if (app_ && started_ && !run_ended_) {
    app_->ExitInstance();
    // The closed frame asked its thread to quit, and no run took the quit: the next start in
    // this process would see its sign-on loop end at once.
    MSG quit;
    ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
  started_ = false;
  // Kept before app_ is destroyed, so that OpenProfileKey can still find the profile's values
  // afterwards.
  if (app_ && app_->m_pszProfileName != nullptr) profile_name_ = app_->m_pszProfileName;
  // The responder queues work on steps_driver_, so it goes first.
  responder_.reset();
  steps_driver_.reset();
  app_.reset();
  // The next start makes the module afresh, as a new process would.
  UITorviApiDelegate::DestroyInstanceForTesting();
}

// Sends one more request of its own and pumps the loop until the answer has come. ASSERT_TRUE
// leaves only this function on a timeout; the caller goes on.
void TorviAppTest::SettleTerminalRequests() {
  auto handle = CAPI_client_notice_list::CreateInstance();
  // Shared and captured by value, because an answer after a timeout would arrive when this
  // function's locals are gone; atomic, because replies may run on another thread.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  handle->m_pVistor = this;
  handle->m_fnCallback = [answered](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) {
    answered->store(true);
  };
  handle->Request();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return answered->load(); }));
}

// No value when the key or entry is missing, the entry is not a REG_DWORD, or its data does not
// fit in four bytes.
std::optional<DWORD> TorviAppTest::RootValue(const char16_t* name) const {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kRootKey, 0, KEY_READ, &key) != 0) return std::nullopt;
  DWORD value = 0;
  DWORD type = 0;
  DWORD size = sizeof(value);
  const bool read =
      RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) == 0 && type == REG_DWORD;
  RegCloseKey(key);
  if (!read) return std::nullopt;
  return value;
}

// Returns an open key that the caller must close, or null. A living application's profile name
// goes before the remembered one; with neither there is nothing to open. A null subsection opens
// Workspace itself.
HKEY TorviAppTest::OpenProfileKey(const char16_t* subsection) const {
  const std::u16string profile = app_ && app_->m_pszProfileName != nullptr ? app_->m_pszProfileName : profile_name_;
  if (profile.empty()) return nullptr;
  std::u16string path = std::u16string(kRootKey) + u"\\" + profile + u"\\Workspace";
  if (subsection != nullptr) path += std::u16string(u"\\") + subsection;
  HKEY key = nullptr;
  return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) == 0 ? key : nullptr;
}

// A stored 0xFFFFFFFF comes back as -1 through the cast, so negative settings read correctly.
std::optional<int> TorviAppTest::ProfileInt(const char16_t* entry, const char16_t* subsection) const {
  HKEY key = OpenProfileKey(subsection);
  if (key == nullptr) return std::nullopt;
  DWORD value = 0;
  DWORD type = 0;
  DWORD size = sizeof(value);
  const bool read =
      RegQueryValueExW(key, entry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) == 0 && type == REG_DWORD;
  RegCloseKey(key);
  if (!read) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::u16string> TorviAppTest::ProfileText(const char16_t* entry, const char16_t* subsection) const {
  HKEY key = OpenProfileKey(subsection);
  if (key == nullptr) return std::nullopt;
  WCHAR value[256] = {};
  DWORD type = 0;
  // Offers 510 of the 512 bytes, so the last character stays 0 and the text ends even if the
  // stored string has no terminator. A longer string fails the read and gives no value.
  DWORD size = sizeof(value) - sizeof(WCHAR);
  const bool read =
      RegQueryValueExW(key, entry, nullptr, &type, reinterpret_cast<LPBYTE>(value), &size) == 0 && type == REG_SZ;
  RegCloseKey(key);
  if (!read) return std::nullopt;
  return std::u16string(value);
}

// The replaced recorders no longer add their names to steps_, so a test that compares steps sees
// fewer of them.
void TorviAppTest::UseProgramFrameHooks() {
  const TorviModuleHooks program = ProgramModuleHooks();
  hooks_.setup_main_frame_ui = program.setup_main_frame_ui;
  hooks_.pre_load_state = program.pre_load_state;
  hooks_.reshow_floating_panes = program.reshow_floating_panes;
  hooks_.save_frame_state = program.save_frame_state;
  hooks_.apply_application_look = program.apply_application_look;
  hooks_.build_ribbon = program.build_ribbon;
  hooks_.apply_ribbon_language = program.apply_ribbon_language;
  hooks_.update_windows_menu = program.update_windows_menu;
  hooks_.save_workspace_state = program.save_workspace_state;
}

// Includes the frame hooks. Each pane is named by a pointer to member, which picks the same slot
// in the fixture's table and the program's; panes not listed keep their current hooks.
void TorviAppTest::UseProgramTradingPaneHooks(std::initializer_list<PaneClassHooks TorviPaneClasses::*> panes) {
  UseProgramFrameHooks();
  const TorviModuleHooks program = ProgramModuleHooks();
  hooks_.bind_master_to_modules = program.bind_master_to_modules;
  hooks_.set_master_depth = program.set_master_depth;
  hooks_.make_order_reflector = program.make_order_reflector;
  hooks_.create_pane_by_class = program.create_pane_by_class;
  hooks_.show_api_error = program.show_api_error;
  for (PaneClassHooks TorviPaneClasses::*pane : panes) hooks_.panes.*pane = program.panes.*pane;
  // Reset first on purpose: a plain assignment would build the new scope before destroying the old
  // one, whose end would then come after the new one's start.
  scoped_hooks_.reset();
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
}

void TorviAppTest::UseProgramAccountHooks() {
  const TorviModuleHooks program = ProgramModuleHooks();
  hooks_.set_master_acc = program.set_master_acc;
  hooks_.bind_master_to_modules = program.bind_master_to_modules;
  hooks_.register_document_templates = program.register_document_templates;
  hooks_.delete_account_templates = program.delete_account_templates;
  hooks_.create_client_account_pane = program.create_client_account_pane;
  hooks_.account_document_window = program.account_document_window;
  hooks_.account_pane_visible_state = program.account_pane_visible_state;
  hooks_.account_pane_saved_placement = program.account_pane_saved_placement;
  hooks_.save_account_pane_placement = program.save_account_pane_placement;
}

// The pane carries the client account pane's command ID, so it is found under that ID. A failed
// Create frees the object and returns null.
CDockablePane* TorviAppTest::MakeStandInAccountPane(CMainFrame& frame, const CString& caption, CSize size,
                                                    DWORD extra_style) {
  auto* pane = new CDockablePane;
  if (!pane->Create(caption, &frame, CRect(CPoint(0, 0), size), TRUE, ID_SHOW_CLIENT_ACCOUNT,
                    WS_CHILD | WS_VISIBLE | CBRS_LEFT | extra_style)) {
    delete pane;
    return nullptr;
  }
  pane->EnableDocking(CBRS_ALIGN_ANY);
  return pane;
}

}  // namespace torvi_test
