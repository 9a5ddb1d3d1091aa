// The application: its loop with pre-translation and idle work, thread messages, the
// pre-translation hook of a base-library pump, and the per-user profile.
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "base/bind.h"
#include "base/message_loop.h"
#include "base/run_loop.h"
#include "mfc/file.h"
#include "mfc/file_exception.h"
#include "mfc_test_support.h"
#include "win32/registry.h"
#include "win32/thread.h"
#include "win32/ui_message_pump.h"

namespace mfc_test {
namespace {

// Runs application objects on the test's own thread and checks their loop, exit command, message
// boxes and stored profile. A test makes the app on the stack, usually creates a main window and
// ties the two through m_pMainWnd; Run then serves messages until that window is destroyed. In the
// loop test a posted message is followed by idle work that posts another, whose handler destroys
// the window. The profile fixture points the registry at a file before an app writes to it.
constexpr UINT kThreadMessage = WM_APP + 1;

// A free function that base::Bind can turn into a task; the flag has to outlive that task.
void SetTrue(bool* flag) { *flag = true; }

class MainWindow : public CWnd {
 public:
  int idleUpdates = 0;

 protected:
  // The first idle time asks the application to end.
  LRESULT OnIdleUpdate(WPARAM, LPARAM) {
    // The lParam 2 is the value on which OnThreadMessage ends the application. Posting on the
    // first count alone keeps later idle periods from queuing it again.
    if (++idleUpdates == 1) PostThreadMessageW(GetCurrentThreadId(), kThreadMessage, 0, 2);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainWindow, CWnd)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &MainWindow::OnIdleUpdate)
END_MESSAGE_MAP()

class TestApp : public CWinApp {
 public:
  TestApp() : CWinApp(u"MfcTestApp") {}
  std::vector<LPARAM> threadMessages;
  int exits = 0;
  // Not owned. It must point to a live window before a thread message with lParam 2 is handled.
  MainWindow* main = nullptr;

  // Adds 100 to the base's result, so a Run that returns 100 proves both that this override was
  // called and that its value became the exit code.
  int ExitInstance() override {
    ++exits;
    return CWinApp::ExitInstance() + 100;
  }

 protected:
  void OnThreadMessage(WPARAM, LPARAM lParam) {
    threadMessages.push_back(lParam);
    // The application ends with its main window.
    if (lParam == 2) main->DestroyWindow();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
  ON_THREAD_MESSAGE(kThreadMessage, &TestApp::OnThreadMessage)
END_MESSAGE_MAP()

class WinAppTest : public MfcTest {};

TEST_F(WinAppTest, TheApplicationIsTheProgramsAndServesItsThread) {
  // Asked before and after the app's scope: construction makes the object current and destruction
  // withdraws it, so an app left alive by another test would fail here.
  EXPECT_EQ(AfxGetApp(), nullptr);
  {
    TestApp app;
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetThread(), &app);
    EXPECT_EQ(CString(AfxGetAppName()), CString(u"MfcTestApp"));
    // Declared after the app and therefore destroyed before it, so the window goes while its
    // application still exists.
    MainWindow main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, u"main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    app.m_pMainWnd = &main;
    EXPECT_EQ(AfxGetMainWnd(), &main);
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST_F(WinAppTest, RunDispatchesThreadMessagesIdlesAndEndsWithTheMainWindow) {
  TestApp app;
  MainWindow main;
  ASSERT_TRUE(main.CreateEx(0, nullptr, u"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  app.m_pMainWnd = &main;
  app.main = &main;
  // Posted to the thread, not to a window, and before Run starts, so it waits in the queue. The
  // handler only records 1; the idle time that follows posts 2.
  PostThreadMessageW(GetCurrentThreadId(), kThreadMessage, 0, 1);
  EXPECT_EQ(app.Run(), 100);
  EXPECT_THAT(app.threadMessages, testing::ElementsAre(1, 2));
  EXPECT_EQ(main.idleUpdates, 1);
  EXPECT_EQ(app.exits, 1);
  // The test never clears this pointer; the destruction of the main window does.
  EXPECT_EQ(app.m_pMainWnd, nullptr);
}

// The main window that counts its close requests and, when `refuse` says so, stays.
class ClosingWindow : public CWnd {
 public:
  int closes = 0;
  bool refuse = false;

 protected:
  void OnClose() {
    ++closes;
    // Not calling the base is what makes refusing work: WM_CLOSE destroys a window only if its
    // handler, or the default one, does so.
    if (!refuse) DestroyWindow();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClosingWindow, CWnd)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

// ID_APP_EXIT (the application menu's Exit) reaches the application, whatever window routes
// it, and closes the main window as its close box does: the window may still refuse.
TEST_F(WinAppTest, TheExitCommandClosesTheMainWindowAsItsCloseBoxDoes) {
  TestApp app;
  EXPECT_TRUE(app.OnCmdMsg(ID_APP_EXIT, CN_COMMAND, nullptr, nullptr)) << "without a main window too";
  // One app serves both passes, so the second also shows that a refused exit leaves the command
  // working.
  for (const bool refuse : {true, false}) {
    SCOPED_TRACE(refuse);
    ClosingWindow main;
    main.refuse = refuse;
    ASSERT_TRUE(main.CreateEx(0, nullptr, u"main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    app.m_pMainWnd = &main;
    // Passing a handler record turns the call into a question: the routing reports that a handler
    // exists and does not run it, so the count stays 0.
    AFX_CMDHANDLERINFO handler{};
    EXPECT_TRUE(app.OnCmdMsg(ID_APP_EXIT, CN_COMMAND, nullptr, &handler)) << "the command has a handler";
    EXPECT_EQ(0, main.closes) << "only asked";
    EXPECT_TRUE(app.OnCmdMsg(ID_APP_EXIT, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(1, main.closes);
    // The window must exist exactly when it refused. Once destroyed, the object has a null handle,
    // for which IsWindow gives FALSE.
    EXPECT_EQ(refuse, ::IsWindow(main.GetSafeHwnd()) != FALSE);
    if (refuse) main.DestroyWindow();
    // The window ends with this pass while the app lives on, so the app must not keep its address.
    app.m_pMainWnd = nullptr;
  }
}

TEST_F(WinAppTest, AfxMessageBoxIsOwnedByTheMainWindowAndCaptionedWithTheAppName) {
  TestApp app;
  MainWindow main;
  ASSERT_TRUE(main.CreateEx(0, nullptr, u"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  app.m_pMainWnd = &main;
  // The replies are used in turn, IDNO for the first box and IDOK for the second, so neither waits
  // for a person.
  win32::testing::ScopedModalResponder responder(
      win32::testing::RespondInTurn({win32::ModalReply::End(IDNO), win32::ModalReply::End(IDOK)}));
  EXPECT_EQ(AfxMessageBox(u"Delete the order?", MB_YESNO), IDNO);
  // This overload takes a string resource ID and loads the text, which the second request shows.
  EXPECT_EQ(AfxMessageBox(mfc_test::kGreetingString), IDOK);
  ASSERT_EQ(responder.requests().size(), 2u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kMessageBox);
  EXPECT_EQ(responder.requests()[0].owner, main.m_hWnd);
  EXPECT_EQ(responder.requests()[0].caption, u"MfcTestApp");
  EXPECT_EQ(responder.requests()[1].text, u"Program greeting");
}

// A file error reported by the framework (a file that could not be made, say) reaches the person
// in the application's box, not the standard error stream, and only while the program's
// application lives.
TEST_F(WinAppTest, AReportedErrorShowsInTheApplicationsBoxWhileItLives) {
  // Two replies are scripted though one box is expected, so an unwanted second box would be
  // answered and show up in the count.
  win32::testing::ScopedModalResponder responder(
      win32::testing::RespondInTurn({win32::ModalReply::End(IDOK), win32::ModalReply::End(IDOK)}));
  CFile missing;
  // Lives outside the app's scope, so that the same error can be reported again after the
  // application has gone.
  CFileException error;
  {
    TestApp app;
    MainWindow main;
    ASSERT_TRUE(
        main.CreateEx(0, nullptr, u"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    app.m_pMainWnd = &main;
    // The folder does not exist, so modeCreate cannot make the file. Given an exception object,
    // Open fills it and returns false instead of throwing.
    ASSERT_FALSE(missing.Open(u"no-such-folder\\orders.csv", CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.ReportError(), IDOK);
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kMessageBox);
    EXPECT_EQ(responder.requests()[0].owner, main.m_hWnd);
    EXPECT_EQ(responder.requests()[0].caption, u"MfcTestApp");
    EXPECT_NE(std::u16string(responder.requests()[0].text).find(u"orders.csv"), std::u16string::npos)
        << "the box names the file";
    app.m_pMainWnd = nullptr;
  }
  error.ReportError();
  EXPECT_EQ(responder.requests().size(), 1u) << "no application, no box";
}

TEST_F(WinAppTest, RunWithoutAMainWindowEndsAtOnce) {
  TestApp app;
  // With no main window there is nothing to wait for: Run goes on to ExitInstance and returns its
  // 100.
  EXPECT_EQ(app.Run(), 100);
  EXPECT_EQ(app.exits, 1);
}

// A base-library UI pump whose hook is the framework's pre-translation, as a program that
// runs the base loop on its UI thread has.
class PreTranslatingPump : public win32::MessagePumpForUI {
 protected:
  // True tells the pump that the message is used up and must not be dispatched.
  bool PreTranslate(MSG* msg) override { return AfxPreTranslateMessage(msg) != FALSE; }
};

class KeyFilterWnd : public CWnd {
 public:
  int filtered = 0;
  int delivered = 0;
  BOOL PreTranslateMessage(MSG* msg) override {
    // Only a press of F9 is taken. TRUE ends the message here, so OnKeyDown never sees it; the
    // rest passes on to normal dispatch.
    if (msg->message != WM_KEYDOWN || msg->wParam != VK_F9) return FALSE;
    ++filtered;
    return TRUE;
  }

 protected:
  void OnKeyDown(UINT, UINT, UINT) { ++delivered; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyFilterWnd, CWnd)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

TEST_F(WinAppTest, ABaseLoopPumpServesTheFrameworksPreTranslation) {
  base::MessageLoopForUI loop(std::make_unique<PreTranslatingPump>());
  KeyFilterWnd window;
  ASSERT_TRUE(window.CreateEx(0, nullptr, u"keys", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
  bool task_ran = false;
  // Two keys tell the routes apart: F9 ends in the filter and F8 reaches the handler, one each.
  // Without the hook, filtered would stay 0.
  window.PostMessage(WM_KEYDOWN, VK_F9);
  window.PostMessage(WM_KEYDOWN, VK_F8);
  // Shows that the pump still runs the loop's own tasks beside the window messages.
  loop.PostTask(FROM_HERE, base::Bind(&SetTrue, &task_ran));
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(window.filtered, 1);
  EXPECT_EQ(window.delivered, 1);
  EXPECT_TRUE(task_ran);
}

class ProfileTest : public MfcTest {
 protected:
  void SetUp() override {
    // The thread ID keeps test processes that run side by side from sharing a file.
    path_ = testing::TempDir() + "mfc_profile_registry_" + std::to_string(GetCurrentThreadId());
    // Values left by an interrupted run would upset the checks for missing entries. Removing a
    // file that is not there is no error.
    std::filesystem::remove(path_);
    win32::SetRegistryFileForTesting(path_);
  }
  void TearDown() override {
    MfcTest::TearDown();
    std::filesystem::remove(path_);
  }
  std::string path_;
};

TEST_F(ProfileTest, ValuesRoundTripAndANullEntryDeletesTheSection) {
  TestApp app;
  // Needed before the first write: without a key the writes are refused, as the next test shows.
  app.SetRegistryKey(u"TorviTest");
  EXPECT_TRUE(app.WriteProfileInt(u"Window", u"Width", 850));
  EXPECT_TRUE(app.WriteProfileInt(u"Window", u"Offset", -3));
  EXPECT_TRUE(app.WriteProfileString(u"Window", u"Title", u"\u4EA4\u6613 Terminal"));
  // Holds a zero and a 255, so data cut short at a null byte or changed in sign would not compare
  // equal.
  BYTE bytes[] = {0, 1, 2, 255};
  EXPECT_TRUE(app.WriteProfileBinary(u"Window", u"Layout", bytes, sizeof(bytes)));
  EXPECT_TRUE(app.WriteProfileInt(u"Other", u"Kept", 1));

  EXPECT_EQ(app.GetProfileInt(u"Window", u"Width", 0), 850u);
  // The reader returns an unsigned value, so -3 comes back as 4294967293 until the cast restores
  // it.
  EXPECT_EQ(static_cast<int>(app.GetProfileInt(u"Window", u"Offset", 0)), -3);
  EXPECT_EQ(app.GetProfileString(u"Window", u"Title"), CString(u"\u4EA4\u6613 Terminal"));
  BYTE* data = nullptr;
  UINT size = 0;
  ASSERT_TRUE(app.GetProfileBinary(u"Window", u"Layout", &data, &size));
  // The buffer was allocated for the caller. Taking it over here frees it even when the size
  // assertion below ends the test early.
  std::unique_ptr<BYTE[]> owned(data);
  ASSERT_EQ(size, sizeof(bytes));
  EXPECT_EQ(std::vector<BYTE>(data, data + size), std::vector<BYTE>(bytes, bytes + sizeof(bytes)));
  // A value of another type is not read as this one.
  EXPECT_EQ(app.GetProfileInt(u"Window", u"Title", 7), 7u);

  // The values live under Software\<key>\<application name>.
  HKEY key = nullptr;
  // Opens the key through the registry itself, because a round trip alone would pass with any
  // path.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\TorviTest\\MfcTestApp\\Window", 0, KEY_READ, &key), 0);
  RegCloseKey(key);

  // A null value deletes this one entry; Width in the same section stays.
  EXPECT_TRUE(app.WriteProfileString(u"Window", u"Title", nullptr));
  EXPECT_EQ(app.GetProfileString(u"Window", u"Title", u"gone"), CString(u"gone"));
  EXPECT_EQ(app.GetProfileInt(u"Window", u"Width", 0), 850u);

  // A null entry name deletes the whole section. The default of 5 differs from the stored 850, so
  // a surviving value would show.
  EXPECT_TRUE(app.WriteProfileString(u"Window", nullptr, nullptr));
  EXPECT_EQ(app.GetProfileInt(u"Window", u"Width", 5), 5u);
  // `owned` still holds the earlier buffer, so nothing is lost when the failed read sets data to
  // null.
  EXPECT_FALSE(app.GetProfileBinary(u"Window", u"Layout", &data, &size));
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(app.GetProfileInt(u"Other", u"Kept", 0), 1u);
}

TEST_F(ProfileTest, WithoutARegistryKeyNothingIsStored) {
  TestApp app;
  // Writes report failure and reads give back the caller's default, so a program without a key
  // still gets usable values.
  EXPECT_FALSE(app.WriteProfileInt(u"Window", u"Width", 850));
  EXPECT_EQ(app.GetProfileInt(u"Window", u"Width", 4), 4u);
  EXPECT_EQ(app.GetProfileString(u"Window", u"Title", u"none"), CString(u"none"));
}

TEST_F(ProfileTest, TheFeaturePacksHelpersUseTheWorkspaceSection) {
  class App : public CWinAppEx {};
  App app;
  // The name is the last part of the application's registry path, so it is set before anything is
  // written.
  app.m_pszAppName = u"Ex";
  app.SetRegistryKey(u"TorviTest");
  EXPECT_TRUE(app.WriteInt(u"MainFrameWideth", 900));
  // The helper takes no section, so reading with the section spelled out shows where the value
  // went.
  EXPECT_EQ(app.GetProfileInt(u"Workspace", u"MainFrameWideth", 0), 900u);
  EXPECT_EQ(app.GetInt(u"MainFrameWideth"), 900);
}

}  // namespace
}  // namespace mfc_test
