// The network configuration dialog as a person uses it: the list and its buttons, saving an
// entry, OK and Cancel, the proxy, and the two buttons that reset local state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "companions/companion_ids.h"
#include "companions/net_config_dialog.h"
#include "config_store/config_data.h"
#include "config_store/file_database.h"
#include "module/sign_on_module_state.h"
#include "sign_on_test_support.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/message_queue.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace sign_on_test {
namespace {

using namespace sign_on_ids;
using kit_testing::IdleSteps;
using sign_on::LoadSignOnString;

// Reads the names from the control itself, in list order, so the tests compare what a person sees.
// LB_GETTEXT takes no buffer size, so a name must fit in 127 characters and the terminator.
std::vector<CString> ListItems(HWND dialog) {
  std::vector<CString> items;
  const int count = static_cast<int>(::SendDlgItemMessageW(dialog, kNetList, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    WCHAR text[128] = {};
    ::SendDlgItemMessageW(dialog, kNetList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    items.emplace_back(text);
  }
  return items;
}

// Gives LB_ERR, which is -1, when no entry is selected.
int Selected(HWND dialog) { return static_cast<int>(::SendDlgItemMessageW(dialog, kNetList, LB_GETCURSEL, 0, 0)); }

// Runs the dialog alone, without the sign-on dialog behind it.
class NetConfigTest : public SignOnTest {
 protected:
  // The stored networks are set apart from the names a test passes to RunConfig. The dialog can
  // therefore list a name with no stored entry, such as New, whose fields then stay empty.
  NetConfigTest() { events_.networks = {MakeNetwork(u"Alpha"), MakeNetwork(u"Beta"), MakeNetwork(u"Gamma")}; }
  // Runs the dialog over `names` with `current` shown; `drive` acts on it.
  INT_PTR RunConfig(std::vector<CString> names, int current, const std::function<void(HWND)>& drive) {
    // Held by the fixture so that a test can still ask for the names and the index after the
    // dialog has ended. Another RunConfig replaces it.
    dialog_ = std::make_unique<CNetConfigClientDlg>(nullptr);
    dialog_->SetNetworkNames(names);
    // The index counts within the names just given; -1 goes with an empty list.
    dialog_->SetCurrentIndex(current);
    return RunModal(
        [&] {
          // A named local, so that it lasts until DoModal has returned.
          sign_on::ScopedSignOnModuleState resources;
          return dialog_->DoModal();
        },
        [&](HWND window, IdleSteps& steps) { steps.Then([&, window] { drive(window); }); });
  }
  std::unique_ptr<CNetConfigClientDlg> dialog_;
};

// Three runs, with no entry, one entry and three entries, because the state of the buttons depends
// on the length of the list as well as on the selection.
TEST_F(NetConfigTest, TheButtonsFollowTheSelectionAndMoveItWithinTheList) {
  RunConfig({}, -1, [](HWND window) {
    EXPECT_FALSE(Visible(window, kNetNameEdit)) << "an empty list hides the entry area";
    for (int id : {kNetDeleteButton, kNetUpButton, kNetDownButton}) EXPECT_FALSE(Enabled(window, id)) << id;
    for (int id : {kNetNewButton, IDOK, IDCANCEL, kNetClearRegistryButton, kNetClearSymbolButton})
      EXPECT_TRUE(Enabled(window, id)) << id;
    Press(window, IDCANCEL);
  });
  RunConfig({u"Alpha"}, 0, [](HWND window) {
    // With a single entry the button is enabled though it has nowhere to go; in the run with three
    // entries it is disabled once the last one has been reached.
    EXPECT_TRUE(Enabled(window, kNetDownButton));
    Press(window, kNetDownButton);
    EXPECT_EQ(0, Selected(window)) << "one entry: down does nothing";
    EXPECT_EQ(CString(u"127.0.0.1"), ItemText(window, kNetMainHostEdit));
    Press(window, IDCANCEL);
  });
  RunConfig({u"Alpha", u"Beta", u"Gamma"}, 0, [](HWND window) {
    // Two presses go from 0 to 1 to 2, the last index.
    Press(window, kNetDownButton);
    Press(window, kNetDownButton);
    EXPECT_EQ(2, Selected(window));
    EXPECT_FALSE(Enabled(window, kNetDownButton)) << "the last entry";
    EXPECT_EQ(CString(u"Gamma"), ItemText(window, kNetNameEdit));
    Press(window, kNetUpButton);
    EXPECT_EQ(1, Selected(window));
    ::SendDlgItemMessageW(window, kNetList, LB_SETCURSEL, 0, 0);
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(kNetList, LBN_SELCHANGE), 0);
    // LB_SETCURSEL raises no notification, so LBN_SELCHANGE was sent by hand to tell the dialog
    // that Alpha, at index 0, is now selected. Deleting it asks first, and that question is the
    // one box counted at the end.
    Press(window, kNetDeleteButton);
    EXPECT_EQ((std::vector<CString>{u"Beta", u"Gamma"}), ListItems(window));
    EXPECT_EQ(0, Selected(window)) << "deleting the first selects the new first";
    Press(window, kNetNewButton);
    // Beta and Gamma hold 0 and 1, so the new entry is added at the end and selected there.
    EXPECT_EQ(2, Selected(window));
    EXPECT_TRUE(ItemText(window, kNetMainHostEdit).IsEmpty()) << "no entry named New";
    Press(window, IDOK);
  });
  // Read after OK, from the dialog object and not from its window, which is gone by now.
  EXPECT_EQ((std::vector<CString>{u"Beta", u"Gamma", u"New"}), dialog_->GetNetworkNames());
  EXPECT_EQ(2, dialog_->GetCurrentIndex());
  // Covers all three runs: moving, adding and OK raise no box, only the deletion does.
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_EQ(LoadSignOnString(kNetDeleteText), boxes_[0].text);
}

TEST_F(NetConfigTest, SaveRefusesAnExactDuplicateAndWritesTlsOnlyForTheTradeServer) {
  const INT_PTR result = RunConfig({u"Alpha", u"Beta"}, 1, [](HWND window) {
    // The dialog shows Beta at index 1, so Alpha is the name of another entry and the save is
    // refused with a box.
    SetItemText(window, kNetNameEdit, u"Alpha");
    Press(window, kNetSaveButton);
    // Differs from Alpha only in case and is accepted; the port changed with it shows that the
    // save takes the edited fields.
    SetItemText(window, kNetNameEdit, u"alpha");
    SetItemText(window, kNetMarketPortEdit, u"17009");
    Press(window, kNetSaveButton);
    Press(window, IDCANCEL);
  });
  // The dialog reports Cancel although an entry was written: Save writes at once and does not wait
  // for OK.
  EXPECT_EQ(IDCANCEL, result);
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_EQ(LoadSignOnString(kNetDuplicateText), boxes_[0].text);
  ASSERT_EQ(1u, events_.saved_networks.size()) << "a case-only difference is another name; Cancel keeps it";
  const sNetworkInfo& saved = events_.saved_networks[0];
  EXPECT_EQ(std::u16string(u"alpha"), std::u16string(saved.ServerName));
  EXPECT_EQ(std::u16string(u"17009"), std::u16string(saved.MDPort));
  // Of the three server flags only the main server's is set; the other two must be written as 0.
  EXPECT_EQ(1, saved.MainServerSSL);
  EXPECT_EQ(0, saved.DFServerSSL);
  EXPECT_EQ(0, saved.MDServerSSL);
  EXPECT_EQ(0, events_.Count("SaveProxySettingInfo")) << "Cancel writes nothing else";
}

TEST_F(NetConfigTest, PortsThatAreNoNumbersAreRefusedWithTheirBoxAndNothingIsWritten) {
  RunConfig({u"Alpha"}, 0, [](HWND window) {
    // Four ways to fail: letters, a sign, one more than the limit of 65535, and a space between
    // digits. Each is tried alone and gives one box.
    for (const char16_t* port : {u"abc", u"-5", u"65536", u"80 80"}) {
      SetItemText(window, kNetMainPortEdit, port);
      Press(window, kNetSaveButton);
    }
    // Mends the main port first, so that the next refusal can only come from the feed port.
    SetItemText(window, kNetMainPortEdit, u"17001");
    SetItemText(window, kNetFeedPortEdit, u"x");
    Press(window, kNetSaveButton);
    // An empty port counts as not given yet and not as wrong, so this save goes through and is the
    // only one that writes.
    SetItemText(window, kNetFeedPortEdit, u"");
    Press(window, kNetSaveButton);
    // The proxy's port is checked by OK, not by Save. The first OK is refused and writes no proxy;
    // the second, with 1080, writes it.
    Press(window, kNetProxyCheck);
    SetItemText(window, kNetProxyPortEdit, u"1080a");
    Press(window, IDOK);
    EXPECT_TRUE(::IsWindowVisible(window)) << "the dialog stays for the port to be mended";
    SetItemText(window, kNetProxyPortEdit, u"1080");
    Press(window, IDOK);
  });
  // Four boxes for the main port, at 0 to 3, one for the feed port at 4 and one for the proxy port
  // at 5.
  ASSERT_EQ(6u, boxes_.size());
  EXPECT_EQ(LoadSignOnString(kWarningTitle), boxes_[0].title);
  EXPECT_EQ(CString(u"The port \"abc\" is not a number from 0 to 65535."), boxes_[0].text);
  EXPECT_EQ(CString(u"The port \"-5\" is not a number from 0 to 65535."), boxes_[1].text);
  EXPECT_EQ(CString(u"The port \"x\" is not a number from 0 to 65535."), boxes_[4].text);
  EXPECT_EQ(CString(u"The port \"1080a\" is not a number from 0 to 65535."), boxes_[5].text);
  ASSERT_EQ(1u, events_.saved_networks.size()) << "only the entry whose ports are ports, or not given yet";
  EXPECT_EQ(std::u16string(u"17001"), std::u16string(events_.saved_networks[0].MainPort));
  ASSERT_EQ(1u, events_.saved_proxies.size());
  EXPECT_EQ(std::u16string(u"1080"), std::u16string(events_.saved_proxies[0].Port));
}

TEST_F(NetConfigTest, OkWritesTheProxyAndSetsItsTypeUnsaved) {
  RunConfig({u"Alpha"}, 0, [](HWND window) {
    // Ticking the box comes first, since it is what opens the proxy fields for input.
    Press(window, kNetProxyCheck);
    EXPECT_TRUE(Enabled(window, kNetProxyHostEdit));
    Press(window, kNetSocks5Radio);
    SetItemText(window, kNetProxyHostEdit, u"10.0.0.8");
    SetItemText(window, kNetProxyPortEdit, u"1080");
    SetItemText(window, kNetProxyUserEdit, u"proxyuser");
    Press(window, IDOK);
  });
  ASSERT_EQ(1u, events_.saved_proxies.size());
  const sProxySetiingInfoP& proxy = events_.saved_proxies[0];
  EXPECT_EQ(std::u16string(u"Socks5"), std::u16string(proxy.ProxyType));
  EXPECT_EQ(std::u16string(u"10.0.0.8"), std::u16string(proxy.IP));
  EXPECT_EQ(std::u16string(u"1080"), std::u16string(proxy.Port));
  // The type must also reach the shared configuration object, besides the record that was handed
  // over for saving.
  EXPECT_EQ(CString(u"Socks5"), CConfigData::GetInstance()->GetCurProxyType());
  // Guards back(), which must not be called on an empty vector. The last record is taken because
  // more than one may have been saved.
  ASSERT_FALSE(events_.saved_login_infos.empty());
  EXPECT_EQ(1, events_.saved_login_infos.back().IsUseProxy);
}

TEST_F(NetConfigTest, ClearRegistryReportsSuccessAlsoWhenTheKeyIsGone) {
  HKEY key = nullptr;
  // Creates the key above as well, since RegCreateKeyExW makes the missing keys of a path. The
  // subkey means that the button has to remove a whole tree.
  ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\TORVICLIENTG\\Panes", 0, nullptr, 0,
                                             KEY_ALL_ACCESS, nullptr, &key, nullptr));
  ::RegCloseKey(key);
  RunConfig({}, -1, [](HWND window) {
    Press(window, kNetClearRegistryButton);
    // The second press finds nothing left to delete and must still report success.
    Press(window, kNetClearRegistryButton);
    Press(window, IDCANCEL);
  });
  // Opens the parent key, not Panes, to show that the whole tree is gone.
  EXPECT_NE(ERROR_SUCCESS, ::RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\TORVICLIENTG", 0, KEY_READ, &key));
  ASSERT_EQ(2u, boxes_.size());
  for (const BoxSeen& box : boxes_) EXPECT_EQ(CString(u"Clear registry successfully!"), box.text);
}

TEST_F(NetConfigTest, ClearSymbolClosesDeletesAndReopensTheDatabaseInUse) {
  const std::string folder = environment_.temp_folder();
  CFileDataBase* database = CFileDataBase::GetInstance();
  ASSERT_TRUE(database->OpenFileDateBase());
  // The table serves as a marker: it exists only in the old file, so its absence later shows that
  // the file was replaced.
  ASSERT_TRUE(database->ExecDML("CREATE TABLE Kept (Code TEXT)"));
  RunConfig({}, -1, [](HWND window) {
    Press(window, kNetClearSymbolButton);
    Press(window, IDCANCEL);
  });
  EXPECT_TRUE(boxes_.empty());
  // This alone would also fail on a database left closed or a file never made again; the next
  // check adds that the file is there.
  EXPECT_FALSE(database->ExecDML("INSERT INTO Kept VALUES ('A')")) << "the old tables went with the file";
  EXPECT_TRUE(std::filesystem::exists(folder + "/SymbolsDetails.db")) << "reopened empty";
  database->Release();
}

TEST_F(NetConfigTest, ClearSymbolShowsItsWarningWhenTheFileCannotBeDeleted) {
  // The subfolder `inside` keeps the folder from being empty, so a delete that also removes empty
  // folders fails as well.
  const std::string folder = environment_.folder().Native("undeletable");
  // A folder of that name cannot be deleted as a file.
  std::filesystem::create_directories(folder + "/SymbolsDetails.db/inside");
  ::setenv("TEMP", folder.c_str(), 1);
  // The settings store also tells that it cannot open the database there.
  on_other_window_ = [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); };
  RunConfig({}, -1, [](HWND window) {
    Press(window, kNetClearSymbolButton);
    Press(window, IDCANCEL);
  });
  ::setenv("TEMP", environment_.temp_folder().c_str(), 1);
  // TEMP is put back before this ASSERT, which would otherwise leave the test early with the
  // variable still pointing at the wrong folder.
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_EQ(LoadSignOnString(kNetClearSymbolFailedText), boxes_[0].text);
}

TEST_F(NetConfigTest, TheSignOnDialogsLinkRunsItAndTakesTheNewNames) {
  UseOneUserAndTwoNetworks();
  // The person adds an entry and confirms.
  on_other_window_ = [](const win32::ModalRequest& request) {
    ::PostMessageW(request.window, WM_COMMAND, MAKEWPARAM(kNetNewButton, BN_CLICKED), 0);
    ::PostMessageW(request.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // Lets the dialog run its own message loop, which takes the two posted commands in order: New
    // first, then OK.
    return win32::ModalReply::Drive();
  };
  RunSignOn(0, [](HWND dialog, IdleSteps& steps) {
    steps.Then([dialog] {
      Press(dialog, kNetworkConfigLink);
      // Two networks at the start and the one added in the dialog make three, so the list was
      // filled again from the new names.
      EXPECT_EQ(3, static_cast<int>(::SendDlgItemMessageW(dialog, kNetworkList, CB_GETCOUNT, 0, 0)));
      EXPECT_EQ(CString(u"Alpha"), ItemText(dialog, kNetworkList)) << "the selection stays";
      Click(dialog, kExitButton);
    });
  });
}

}  // namespace
}  // namespace sign_on_test
