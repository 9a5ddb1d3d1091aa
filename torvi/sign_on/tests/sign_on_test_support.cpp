/*
 * Runs a modal dialog inside a test and drives it from there. RunSignOn and RunModal install a
 * responder, and Answer sorts the windows that show: message boxes are recorded and answered, the
 * first other window goes to the driver, later ones to on_other_window_. The driver queues steps,
 * and run() returns once one of them has ended the dialog. FakeLoginEvent stands in for the client
 * module, serving settings from memory and recording calls for the tests to check. The fixture
 * sets the process-wide language, Config folder and events object, and its destructor resets them.
 */
#include "sign_on_test_support.h"

#include "config_store/config_data.h"
#include "config_store/config_folder_for_testing.h"
#include "config_store/res_mgr.h"
#include "sign_on/sign_on_module.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/dialog_message.h"
#include "win32/tchar.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace sign_on_test {

namespace {

// The widget library's box: its title and text controls.
constexpr int kBoxTitle = 9010;
constexpr int kBoxText = 9012;

}  // namespace

int FakeLoginEvent::Count(const std::string& call) const {
  int count = 0;
  for (const std::string& made : calls) count += made == call;
  return count;
}

// Recorded before the hook runs, so a hook that calls Count("StartLogon") already finds this call.
void FakeLoginEvent::StartLogon(sLoginParam param) {
  calls.push_back("StartLogon");
  logons.push_back(param);
  if (on_start_logon) on_start_logon(param);
}

void FakeLoginEvent::LoadLoginInfo(sLoginInfo* info) { *info = login_info; }

void FakeLoginEvent::SaveLoginInfo(const sLoginInfo* info) {
  calls.push_back("SaveLoginInfo");
  saved_login_infos.push_back(*info);
  // A later LoadLoginInfo gives back what was saved, as a real store would. Saved networks and
  // proxies are recorded but don't change what the loads answer.
  login_info = *info;
}

int FakeLoginEvent::LoadNetWorkInfo(LPCWSTR network_name, sNetworkInfo* info) {
  for (const sNetworkInfo& network : networks) {
    // Compares the characters, case included, and the first match wins. Without a match the answer
    // is 0 and `info` stays as the caller left it.
    if (std::u16string(network.ServerName) == network_name) {
      *info = network;
      return 1;
    }
  }
  return 0;
}

int FakeLoginEvent::LoadProxySettingInfo(LPCWSTR proxy_name, sProxySetiingInfoP* info) {
  for (const sProxySetiingInfoP& proxy : proxies) {
    if (std::u16string(proxy.ProxyType) == proxy_name) {
      *info = proxy;
      return 1;
    }
  }
  return 0;
}

sNetworkInfo MakeNetwork(const char16_t* name) {
  sNetworkInfo network;
  wcscpy_s(network.ServerName, name);
  // The list holds plain pointers, so wcscpy_s can't deduce the array size and is given it.
  for (WCHAR* host : {network.MainIP, network.DFIP, network.MDIP, network.ReportIP}) wcscpy_s(host, 100, u"127.0.0.1");
  wcscpy_s(network.MainPort, u"17001");
  wcscpy_s(network.DFPort, u"17002");
  wcscpy_s(network.MDPort, u"17003");
  wcscpy_s(network.ReportPort, u"17004");
  return network;
}

CString ItemText(HWND dialog, int id) {
  // Holds 511 characters and the terminator; longer text is cut. A control that doesn't exist
  // reads as empty text.
  WCHAR text[512] = {};
  ::GetDlgItemTextW(dialog, id, text, 512);
  return CString(text);
}

// False for a control that doesn't exist, and also for one whose dialog is hidden.
bool Visible(HWND dialog, int id) { return ::IsWindowVisible(::GetDlgItem(dialog, id)) != FALSE; }

bool Enabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }

void Click(HWND dialog, int id) {
  HWND control = ::GetDlgItem(dialog, id);
  RECT client{};
  ::GetClientRect(control, &client);
  // For a control of 80 by 24 this is (40, 12).
  win32::ClickForTesting(control, POINT{client.right / 2, client.bottom / 2});
}

void SetItemText(HWND dialog, int id, const char16_t* text) { ::SetDlgItemTextW(dialog, id, text); }

void Press(HWND dialog, int id) {
  Click(dialog, id);
  win32::PumpUntilIdleForTesting();
}

SignOnTest::SignOnTest() {
  // Comes before the language calls, so the configuration objects meet the test's folder and not a
  // real one.
  config_store::SetConfigFolderForTesting(CString(win32::Utf8ToUtf16(environment_.folder().Native("Config"))));
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
}

SignOnTest::~SignOnTest() {
  // The body runs before the members are destroyed, so the old object is registered again while
  // events_ still exists and the pointer is not left dangling.
  ILoginEvent::m_pEvent = previous_event_;
  CResMgr::GetInstance()->SwitchLang(0);
  CConfigData::GetInstance()->SetLangue(0);
  CConfigData::GetInstance()->SetProxyUseStatus(0);
  config_store::SetConfigFolderForTesting(CString());
}

void SignOnTest::UseOneUserAndTwoNetworks() {
  sLoginInfo& info = events_.login_info;
  info.UserE = {CString(u"trader01")};
  wcscpy_s(info.LastuserE, u"trader01");
  info.Saveuser = 1;
  info.NetworkOption = {CString(u"Alpha"), CString(u"Beta")};
  wcscpy_s(info.NetworkOptionCurrent, u"Alpha");
  info.Selectserver = 1;
  info.Saveserver = 1;
  // The names have to match those in NetworkOption, as LoadNetWorkInfo finds a network by its
  // name.
  events_.networks = {MakeNetwork(u"Alpha"), MakeNetwork(u"Beta")};
}

win32::ModalReply SignOnTest::Answer(const win32::ModalRequest& request) {
  CWnd* window = CWnd::FromHandlePermanent(request.window);
  // A window without a permanent CWnd gives null here and is handled as a dialog, not as a message
  // box.
  if (DYNAMIC_DOWNCAST(CTrvMessageBox, window) != nullptr) {
    if (on_box_) on_box_(request.window);
    boxes_.push_back({ItemText(request.window, kBoxTitle), ItemText(request.window, kBoxText)});
    return win32::ModalReply::End(box_answer_);
  }
  if (on_dialog_) {
    const auto drive = std::move(on_dialog_);
    // Cleared before the driver runs, so a modal window opened from then on goes to
    // on_other_window_ and the driver isn't started twice. A moved-from std::function isn't sure
    // to be empty, hence the explicit null.
    on_dialog_ = nullptr;
    drive(request.window);
    return win32::ModalReply::Drive();
  }
  return on_other_window_ ? on_other_window_(request) : win32::ModalReply::End(IDCANCEL);
}

int SignOnTest::RunSignOn(int show_disclaimer,
                          const std::function<void(HWND dialog, kit_testing::IdleSteps& steps)>& drive) {
  ISignOnModule module;
  return static_cast<int>(RunModal(
      [&]() -> INT_PTR {
        return show_disclaimer < 0 ? module.SignOnModuleRun() : module.SignOnModuleRun(show_disclaimer);
      },
      drive));
}

INT_PTR SignOnTest::RunModal(const std::function<INT_PTR()>& run,
                             const std::function<void(HWND dialog, kit_testing::IdleSteps& steps)>& drive) {
  kit_testing::IdleSteps steps;
  on_dialog_ = [&](HWND dialog) {
    // The driver queues its steps first, so the failing step below lands behind them.
    drive(dialog, steps);
    // A dialog still open once every step has run would wait for ever.
    steps.Then([dialog] {
      ADD_FAILURE() << "the dialog is still open after the last step";
      ::PostMessageW(dialog, WM_CLOSE, 0, 0);
    });
  };
  // Lives until run() has returned, so nested modal windows are answered as well.
  win32::testing::ScopedModalResponder responder(
      [this](const win32::ModalRequest& request) { return Answer(request); });
  return run();
}

}  // namespace sign_on_test
