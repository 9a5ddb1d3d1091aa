// The signed-on program's main frame with 40 panes: the program in a private installation,
// signed on to the test broker in this process, with its own ribbon and pane factory
// (serializable RC panes stand in for the quote board's):
//   - restoring 40 stored panes as a start does, the application's state load with the
//     stored pane list (target: under 500 ms), against opening the same 40 panes through the
//     pane factory, in the same run;
//   - a language change over 40 open panes (target: under 200 ms), against the same change
//     of the frame with no pane open.
// The frame is in floating mode; the stored list is the one the frame itself saved.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/base_paths.h"
#include "base/file_path.h"
#include "base/path_service.h"
#include "common_api/comm_data.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "config_store/cfg_manager.h"
#include "config_store/config_data.h"
#include "config_store/config_folder_for_testing.h"
#include "config_store/res_mgr.h"
#include "kit_testing/idle_steps.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/win_app.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "torvi/pane_table.h"
#include "torvi/torvi.h"
#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "torvi/workspace_state.h"
#include "ui/panes/rc_dockable_pane.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/path_map.h"
#include "win32/ui_test_hooks.h"

namespace {

// The count asked of OpenPanes and then expected of PaneCount after a restore, so one constant
// sets both the load and the check.
constexpr int kPaneCount = 40;

// Written as the network record's ServerName and again as the login record's chosen network, so
// the two stored records name the same network.
constexpr char16_t kNetworkName[] = u"Local";
constexpr int kPasswordEdit = 5027;
constexpr int kLoginButton = 5032;
constexpr int kAcceptButton = 5034;

// The whole field is cleared first, then at most N - 1 characters are copied, so the last element
// stays a terminator and nothing of an earlier, longer text remains. Text that does not fit is
// cut: with N = 4, "12345" is stored as "123".
template <std::size_t N>
void Put(WCHAR (&field)[N], const std::u16string& text) {
  std::fill(field, field + N, u'\0');
  std::copy_n(text.begin(), std::min(text.size(), N - 1), field);
}

// A client rectangle starts at 0, 0, so half its right and bottom edges is the control's middle,
// in the control's own coordinates.
void Click(HWND dialog, int id) {
  HWND control = ::GetDlgItem(dialog, id);
  RECT client{};
  ::GetClientRect(control, &client);
  win32::ClickForTesting(control, POINT{client.right / 2, client.bottom / 2});
}

// The program signed on as the second trader, as a person signs on; one per process.
class SignedOnProgram {
 public:
  // The order matters: folders and overrides, then the broker, then the stored settings and hooks,
  // and the application last, since InitInstance runs the sign-on over all of them. If the start
  // fails, frame_ stays null and each benchmark skips itself with "no frame".
  SignedOnProgram() {
    const std::string program_folder = environment_.folder().Native("install/Bin");
    const std::string config_folder = environment_.folder().Native("install/Config");
    std::filesystem::create_directories(program_folder);
    std::filesystem::create_directories(config_folder);
    // Both folders are redirected before the first use of the configuration singletons below.
    base::PathService::Override(base::DIR_EXE, base::FilePath(program_folder));
    config_store::SetConfigFolderForTesting(CString(win32::ToWindowsPath(config_folder).c_str()));
    broker_.RegisterDevice(testsupport::kSecondTrader);
    // Started before RememberTraderAndNetwork, which reads the broker's ports and stores them as
    // the network's.
    broker_.Start();
    RememberTraderAndNetwork();
    const TorviModuleHooks program = ProgramModuleHooks();
    // Starts from default hooks and takes over just the ones assigned here; a hook not named below
    // keeps its default.
    TorviModuleHooks hooks;
    hooks.setup_main_frame_ui = program.setup_main_frame_ui;
    hooks.pre_load_state = program.pre_load_state;
    hooks.reshow_floating_panes = program.reshow_floating_panes;
    hooks.save_frame_state = program.save_frame_state;
    hooks.apply_application_look = program.apply_application_look;
    hooks.build_ribbon = program.build_ribbon;
    hooks.apply_ribbon_language = program.apply_ribbon_language;
    hooks.update_windows_menu = program.update_windows_menu;
    // The same class that OpenPanes passes to the frame, so panes opened directly and panes made
    // through this hook are of one kind.
    hooks.panes.market_price.runtime_class = RUNTIME_CLASS(CRCDockablePane);
    hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks);
    CConfigData::GetInstance()->SetUIStyle(0);
    CTORVIApp::SetProcessEndForTesting([](int) {});
    // The first modal window is taken to be the sign-on dialog and is worked by queued steps;
    // every other request, and any window after it, is answered with IDOK. signed_on_ is set when
    // that dialog appears, not when the broker accepts the sign-on.
    responder_ = std::make_unique<win32::testing::ScopedModalResponder>([this](const win32::ModalRequest& r) {
      if (r.kind != win32::ModalKind::kWindow || signed_on_) return win32::ModalReply::End(IDOK);
      signed_on_ = true;
      // The handle is copied out of the request because the steps run later and capture it by
      // value.
      const HWND dialog = r.window;
      steps_.Then([dialog] {
        // The accept button is pressed just when it is showing, so a dialog that opens directly at
        // the password passes this step untouched.
        if (::IsWindowVisible(::GetDlgItem(dialog, kAcceptButton))) Click(dialog, kAcceptButton);
      });
      // A step of its own, so the dialog can react to the accept click before the password is
      // typed.
      steps_.Then([dialog] {
        ::SetDlgItemTextW(dialog, kPasswordEdit, win32::Utf8ToUtf16(testsupport::kSecondTraderPassword).c_str());
        Click(dialog, kLoginButton);
      });
      // Not End: the dialog has to stay up for the queued steps to press its buttons.
      return win32::ModalReply::Drive();
    });
    app_ = std::make_unique<CTORVIApp>(base::CommandLine::StringVector{program_folder + "/Torvi"});
    if (!app_->InitInstance()) return;
    win32::PumpUntilIdleForTesting();
    // Gives null when the main window is of another class. Otherwise the panes of the default
    // arrangement are closed, so the benchmarks start counting from zero.
    frame_ = DYNAMIC_DOWNCAST(CMainFrame, app_->m_pMainWnd);
    if (frame_ != nullptr) CloseAll();
  }
  // Closes the program through its own message loop, then destroys the application while the
  // folder overrides still hold, and undoes the overrides last.
  ~SignedOnProgram() {
    if (frame_ != nullptr && ::IsWindow(frame_->GetSafeHwnd())) {
      g_bExitWithoutAsking = TRUE;
      // Posted, not sent, so that the loop started by Run on the next line takes it and ends
      // through the program's normal close.
      frame_->PostMessage(WM_CLOSE);
      app_->Run();
    }
    app_.reset();
    UITorviApiDelegate::DestroyInstanceForTesting();
    CTORVIApp::SetProcessEndForTesting(nullptr);
    config_store::SetConfigFolderForTesting(CString());
    base::PathService::RemoveOverride(base::DIR_EXE);
  }

  CMainFrame* frame() const { return frame_; }

  // Must start with no pane open, because the final check compares the total: with 3 already open,
  // asking for 40 gives 43 and returns false. A pane that cannot be made ends the loop at once and
  // leaves the earlier ones open.
  bool OpenPanes(int count) {
    const torvi::PaneRange& range = torvi::kMarketPricePanes;
    for (int i = 0; i < count; ++i) {
      if (frame_->CreatePaneByClass(RUNTIME_CLASS(CRCDockablePane), range.first_id, range.last_id, range.text_id,
                                    range.icon) == nullptr) {
        return false;
      }
    }
    return PaneCount() == count;
  }

  void CloseAll() {
    for (CDockablePane* pane : frame_->GetVisibleRcPanes(true)) frame_->ClosePane(pane->GetParent(), pane);
    // The default arrangement's chart pane too: only the benchmark's panes count.
    if (CWnd* chart = frame_->FindPaneByID(41400)) frame_->ClosePane(chart->GetParent(), chart);
    // Lets messages left by the closing be handled here, so they do not fall into the next timed
    // section.
    win32::PumpUntilIdleForTesting();
  }

  int PaneCount() { return static_cast<int>(frame_->GetVisibleRcPanes(true).size()); }

 private:
  // Stores the network and the trader where the sign-on reads them. Each record is set in the
  // configuration manager first and then saved, since the save calls are not given the record.
  void RememberTraderAndNetwork() {
    CCfgManager* config = CCfgManager::Instance();
    sNetworkInfo network{};
    Put(network.ServerName, kNetworkName);
    // Ten characters are copied: nine of the text and its terminator.
    for (WCHAR* host : {network.MainIP, network.DFIP, network.MDIP, network.ReportIP})
      std::copy_n(u"127.0.0.1", 10, host);
    Put(network.MainPort, win32::Utf8ToUtf16(broker_.trade_port()));
    Put(network.DFPort, win32::Utf8ToUtf16(broker_.data_feed_port()));
    Put(network.MDPort, win32::Utf8ToUtf16(broker_.market_data_port()));
    Put(network.ReportPort, u"1");
    config->SetNetworkInfo(network);
    config->SaveNetWorkInfo();
    sLoginInfo info;
    info.UserE = {CString(win32::Utf8ToUtf16(testsupport::kSecondTrader).c_str())};
    Put(info.LastuserE, win32::Utf8ToUtf16(testsupport::kSecondTrader));
    info.Saveuser = 1;
    info.NetworkOption = {CString(kNetworkName)};
    Put(info.NetworkOptionCurrent, kNetworkName);
    info.Selectserver = 1;
    info.Saveserver = 1;
    config->SetLoginInfo(info);
    config->SaveLoginInfo(std::string(), std::string());
  }

  // Members are destroyed in reverse order, so the environment, whose folder holds the
  // installation, goes last, and steps_ outlives the responder whose function queues into it. The
  // destructor body has already reset app_ by then.
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<ScopedModuleHooksForTesting> hooks_;
  kit_testing::IdleSteps steps_;
  std::unique_ptr<win32::testing::ScopedModalResponder> responder_;
  bool signed_on_ = false;
  std::unique_ptr<CTORVIApp> app_;
  CMainFrame* frame_ = nullptr;
};

// Benchmark functions receive just their state, so main lends them the program through this
// pointer. It is set only while the benchmarks run.
SignedOnProgram* g_program = nullptr;

void BM_OpenFortyPanes(benchmark::State& state) {
  SignedOnProgram& frame = *g_program;
  if (frame.frame() == nullptr) return state.SkipWithError("no frame");
  for (auto _ : state) {
    if (!frame.OpenPanes(kPaneCount)) return state.SkipWithError("the panes were not made");
    // Closing the panes is left out of the time, yet must happen in every iteration, because
    // OpenPanes expects to start from none.
    state.PauseTiming();
    frame.CloseAll();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenFortyPanes)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RestoreFortyStoredPanes(benchmark::State& state) {
  SignedOnProgram& frame = *g_program;
  if (frame.frame() == nullptr) return state.SkipWithError("no frame");
  if (!frame.OpenPanes(kPaneCount)) return state.SkipWithError("the panes were not made");
  // The whole state, as the program saves it at its exit: the docking state beside the list.
  auto* app = DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp());
  // Saved while all forty panes are open; after CloseAll the stored list would lack them.
  if (app == nullptr || !app->SaveState(frame.frame())) return state.SkipWithError("the state was not stored");
  frame.CloseAll();
  for (auto _ : state) {
    // As at a start: the stored panes are made again, then the docking state shows them.
    app->LoadState(frame.frame());
    // Inside the timed part, so work that the load leaves in the message queue counts as part of
    // the restore.
    win32::PumpUntilIdleForTesting();
    state.PauseTiming();
    // The count is checked off the clock in each iteration, so a load that brings back fewer panes
    // fails and does not pass as a fast one.
    if (frame.PaneCount() != kPaneCount) return state.SkipWithError("the panes were not restored");
    frame.CloseAll();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RestoreFortyStoredPanes)->Unit(benchmark::kMillisecond)->Iterations(10);

// Between English and traditional Chinese, as the ribbon's language commands switch.
void ChangeLanguage(CMainFrame* frame, int& language) {
  // Flips between 0 and 1.
  language = 1 - language;
  // The resources switch before the message goes out, so its handlers find the new language.
  // SendMessage returns after the frame has handled it, which puts that work inside the measured
  // time.
  CResMgr::GetInstance()->SwitchLang(language);
  ::SendMessageW(frame->GetSafeHwnd(), WM_LANGUAGE_CHANGED, static_cast<WPARAM>(language), 0);
}

// Opens the given number of panes, times one language change per iteration and leaves the frame
// with no panes and language 0 for the next benchmark. With 0 panes the opening is skipped.
void RunLanguageChanges(benchmark::State& state, int panes) {
  SignedOnProgram& frame = *g_program;
  if (frame.frame() == nullptr) return state.SkipWithError("no frame");
  if (panes > 0 && !frame.OpenPanes(panes)) return state.SkipWithError("the panes were not made");
  int language = 0;
  for (auto _ : state) ChangeLanguage(frame.frame(), language);
  // An even number of changes, such as the 20 registered below, already ends at 0; after 21 the
  // language would be 1 and this switches it back, untimed.
  if (language != 0) ChangeLanguage(frame.frame(), language);
  frame.CloseAll();
}

void BM_LanguageChangeWithoutPanes(benchmark::State& state) { RunLanguageChanges(state, 0); }
BENCHMARK(BM_LanguageChangeWithoutPanes)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LanguageChangeOverFortyPanes(benchmark::State& state) { RunLanguageChanges(state, kPaneCount); }
BENCHMARK(BM_LanguageChangeOverFortyPanes)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

// Its own main, so that one sign-on serves all the benchmarks. The inner block destroys the
// program before the library is shut down.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  {
    SignedOnProgram program;
    g_program = &program;
    benchmark::RunSpecifiedBenchmarks();
    // Cleared before the block ends and the program it points to is destroyed.
    g_program = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
