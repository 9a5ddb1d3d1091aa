// The application's small shapes: the wait cursor, window classes of its own, OLE and
// rich edit start-up, the command line, the tooltip and keyboard managers and help.
#include <gmock/gmock.h>

#include "frame_test_support.h"
#include "mfc/command_line_info.h"
#include "mfc/common_controls.h"
#include "mfc/framework_ids.h"
#include "mfc/ole_init.h"
#include "mfc/tooltip_manager.h"
#include "mfc/wait_cursor.h"
#include "mfc/win_app.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/richedit.h"
#include "win32/system_metrics.h"

namespace mfc_test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Exercises application-wide services through an app object that records help requests instead of
// opening help. The fixture builds one such object for each test, so the wait count, the managers
// and the help list belong to that test. The tests call the framework, then read the result back
// from the system or the window itself. Order matters in two of them: the tooltip test must look
// at the unmanaged case before it starts the manager, and the help test queues input before the
// command that consumes it.
class ShapesApp : public CWinAppEx {
 public:
  // Holds the data value first and the help command second, in call order, so a test can compare
  // the whole sequence.
  std::vector<std::pair<DWORD_PTR, UINT>> help;
  // The base is not called, so no help viewer opens; a frame's help handlers end here through the
  // virtual call.
  void WinHelp(DWORD_PTR dwData, UINT nCmd) override { help.emplace_back(dwData, nCmd); }
};

class AppShapesTest : public MfcTest {
 protected:
  ShapesApp app_;
};

TEST_F(AppShapesTest, AWaitCursorShowsWhileItLivesNestsAndComesBack) {
  // System cursors are shared handles, so comparing them with GetCursor is enough and nothing has
  // to be destroyed.
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  // Gives a known cursor to come back to when the outermost wait cursor ends.
  SetCursor(arrow);
  {
    CWaitCursor outer;
    EXPECT_EQ(GetCursor(), wait);
    {
      // Raises the count from 1 to 2; leaving the block takes it back to 1, which is why the wait
      // cursor must stay.
      CWaitCursor inner;
      EXPECT_EQ(app_.m_nWaitCursorCount, 2);
    }
    EXPECT_EQ(GetCursor(), wait) << "the outer one still shows";
    // Something put up another cursor; Restore and the next WM_SETCURSOR bring it back.
    SetCursor(arrow);
    // SetCursor does not touch the wait count, which is still 1 here, so Restore only has to put
    // the cursor up again.
    outer.Restore();
    EXPECT_EQ(GetCursor(), wait);
    SetCursor(arrow);
    // Declared after the outer wait cursor, so the window is gone before the count drops to 0.
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    // Sent directly, so the result does not depend on where the mouse is; HTCLIENT is the hit-test
    // code in the low word.
    window.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window.m_hWnd), HTCLIENT);
    EXPECT_EQ(GetCursor(), wait);
  }
  // The count went from 1 to 0 at the end of the block, and that last step puts the arrow back.
  EXPECT_EQ(GetCursor(), arrow);
  EXPECT_EQ(app_.m_nWaitCursorCount, 0);
}

TEST_F(AppShapesTest, RegisteredWindowClassesAreNamedByTheirAttributes) {
  HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
  HBRUSH brush = GetSysColorBrush(COLOR_WINDOW);
  LPCWSTR plain = AfxRegisterWndClass(CS_DBLCLKS);
  // Differs from the plain class only in cursor and brush, so a name built from the style alone
  // would make the two collide.
  LPCWSTR dressed = AfxRegisterWndClass(CS_DBLCLKS, cross, brush);
  ASSERT_TRUE(plain && dressed);
  EXPECT_TRUE(CString(plain).Left(4) == u"Afx:");
  EXPECT_NE(CString(plain), CString(dressed));
  // This compares pointers, not text: equal attributes must give back the very same name string.
  EXPECT_EQ(AfxRegisterWndClass(CS_DBLCLKS, cross, brush), dressed) << "registered once";
  WNDCLASSEXW info{};
  // GetClassInfoExW needs the record's size set before the call.
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetClassInfoExW(AfxGetInstanceHandle(), dressed, &info));
  EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS));
  EXPECT_EQ(info.hCursor, cross);
  EXPECT_EQ(info.hbrBackground, brush);
}

TEST_F(AppShapesTest, OleAndRichEditStartAndTheDefaultCharFormatReadsBack) {
  EXPECT_TRUE(AfxOleInit());
  EXPECT_TRUE(AfxOleInit()) << "again on the same thread";
  AfxEnableControlContainer();
  // Loads the library that registers the rich edit window class; without it the Create below would
  // have no class to use.
  ASSERT_TRUE(AfxInitRichEdit2());
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
  CRichEditCtrl edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 180, 80), &parent, 1));
  CHARFORMAT2W wanted{};
  wanted.cbSize = sizeof wanted;
  // The mask says which fields count. CFE_BOLD takes effect because CFM_BOLD is named here, and a
  // field without its bit is ignored.
  wanted.dwMask = CFM_BOLD | CFM_COLOR | CFM_SIZE;
  wanted.dwEffects = CFE_BOLD;
  wanted.crTextColor = RGB(200, 0, 0);
  // The height is in twips, a twentieth of a point, so 240 is 12 points.
  wanted.yHeight = 240;
  ASSERT_TRUE(edit.SetDefaultCharFormat(wanted));
  // Goes in with cbSize still zero; the caller does not have to prepare the record.
  CHARFORMAT2W read{};
  const DWORD mask = edit.GetDefaultCharFormat(read);
  EXPECT_TRUE(mask & CFM_BOLD);
  EXPECT_TRUE(read.dwEffects & CFE_BOLD);
  EXPECT_EQ(read.crTextColor, RGB(200, 0, 0));
  EXPECT_EQ(read.yHeight, 240);
  // The older, shorter record has its own overload. Its cbSize must be its own size, or the
  // control would take it for the longer CHARFORMAT2W.
  CHARFORMATW narrow_record{};
  EXPECT_TRUE(edit.GetDefaultCharFormat(narrow_record) & CFM_BOLD);
  EXPECT_EQ(narrow_record.cbSize, sizeof narrow_record);
}

// One command line, already split into parameters with the switch sign removed, and the state
// expected after the last one.
struct CommandLineCase {
  std::vector<std::pair<std::u16string, bool>> params;  // text, is a flag
  int command;
  CString file;
  CString printer;
  BOOL splash;
};

TEST_F(AppShapesTest, TheCommandLineIsReadAsTheFrameworkReadsIt) {
  // In the print-to row the flag makes the plain texts after it count by position: a.dat is the
  // file and Printer the printer, while the last two are not checked. In the print row the file
  // name must not turn the command into FileOpen.
  const CommandLineCase cases[] = {
      {{}, CCommandLineInfo::FileNew, u"", u"", TRUE},
      {{{u"orders.dat", false}}, CCommandLineInfo::FileOpen, u"orders.dat", u"", TRUE},
      {{{u"P", true}, {u"orders.dat", false}}, CCommandLineInfo::FilePrint, u"orders.dat", u"", TRUE},
      {{{u"pt", true}, {u"a.dat", false}, {u"Printer", false}, {u"drv", false}, {u"lpt1", false}},
       CCommandLineInfo::FilePrintTo,
       u"a.dat",
       u"Printer",
       TRUE},
      {{{u"Embedding", true}}, CCommandLineInfo::FileNew, u"", u"", FALSE},
      {{{u"unregserver", true}}, CCommandLineInfo::AppUnregister, u"", u"", TRUE},
      {{{u"dde", true}}, CCommandLineInfo::FileDDE, u"", u"", TRUE},
  };
  for (const CommandLineCase& c : cases) {
    // Each row needs a fresh object, because an earlier flag decides how later texts are taken.
    CCommandLineInfo info;
    for (size_t i = 0; i < c.params.size(); ++i) {
      // The last argument is true for the final parameter only, for example at i = 4 of the five
      // in the print-to row; that call settles the command.
      info.ParseParam(c.params[i].first.c_str(), c.params[i].second, i + 1 == c.params.size());
    }
    // With no parameters the loop body never runs, so the closing call is made by hand.
    if (c.params.empty()) info.ParseParam(u"", FALSE, TRUE);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, c.file);
    EXPECT_EQ(info.m_strPrinterName, c.printer);
    EXPECT_EQ(info.m_bShowSplash, c.splash);
  }

  // This test program runs with gtest's flags only (or none), which name no document.
  CCommandLineInfo own;
  app_.ParseCommandLine(own);
  EXPECT_TRUE(own.m_nShellCommand == CCommandLineInfo::FileNew || own.m_nShellCommand == CCommandLineInfo::FileOpen);
  CCommandLineInfo nothing;
  nothing.m_nShellCommand = CCommandLineInfo::FileNothing;
  EXPECT_TRUE(app_.ProcessShellCommand(nothing));
  CCommandLineInfo open;
  open.m_nShellCommand = CCommandLineInfo::FileOpen;
  open.m_strFileName = u"no-such-document.dat";
  EXPECT_FALSE(app_.ProcessShellCommand(open)) << "no template opens it";
  CCommandLineInfo registering;
  registering.m_nShellCommand = CCommandLineInfo::AppRegister;
  EXPECT_FALSE(app_.ProcessShellCommand(registering)) << "the program ends after it";
}

TEST_F(AppShapesTest, TooltipsOfAKindAreMadeWithTheClassAndLookSetForIt) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
  CToolTipCtrl* plain = nullptr;
  // Has to run before InitTooltipManager, since it checks the plain control that is made when no
  // manager exists.
  ASSERT_TRUE(CTooltipManager::CreateToolTip(plain, &owner, AFX_TOOLTIP_TYPE_TAB));
  EXPECT_FALSE(plain->IsKindOf(RUNTIME_CLASS(CMFCToolTipCtrl))) << "no manager yet";
  CTooltipManager::DeleteToolTip(plain);
  EXPECT_EQ(plain, nullptr);

  ASSERT_TRUE(app_.InitTooltipManager());
  // A second start is refused, and the global pointer still names the application's manager.
  EXPECT_FALSE(app_.InitTooltipManager());
  EXPECT_EQ(afxTooltipManager, app_.GetTooltipManager());
  ASSERT_TRUE(app_.InitKeyboardManager());
  EXPECT_EQ(afxKeyboardManager, app_.GetKeyboardManager());
  CMFCToolTipInfo look;
  look.m_bVislManagerTheme = TRUE;
  look.m_clrFill = RGB(255, 255, 200);
  look.m_nMaxDescrWidth = 320;
  // AFX_TOOLTIP_TYPE_ALL covers the tab kind asked for below; the settings are applied when a
  // tooltip is created.
  app_.GetTooltipManager()->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CMFCToolTipCtrl), &look);

  CToolTipCtrl* styled = nullptr;
  ASSERT_TRUE(CTooltipManager::CreateToolTip(styled, &owner, AFX_TOOLTIP_TYPE_TAB));
  auto* mfc_tip = DYNAMIC_DOWNCAST(CMFCToolTipCtrl, styled);
  // The downcast gives null for another class, so the test stops here before the pointer is used.
  ASSERT_NE(mfc_tip, nullptr);
  EXPECT_TRUE(mfc_tip->GetParams().m_bVislManagerTheme);
  // Asks the control itself, which shows that the look reached the window and not just the stored
  // parameters.
  EXPECT_EQ(mfc_tip->SendMessage(TTM_GETTIPBKCOLOR), static_cast<LRESULT>(RGB(255, 255, 200)));
  EXPECT_EQ(mfc_tip->SendMessage(TTM_GETMAXTIPWIDTH), 320);
  mfc_tip->SetDescription(u"Buy 100 at market");
  EXPECT_EQ(mfc_tip->GetDescription(), CString(u"Buy 100 at market"));
  CTooltipManager::DeleteToolTip(styled);
  EXPECT_TRUE(CKeyboardManager::IsKeyPrintable('A'));
  EXPECT_FALSE(CKeyboardManager::IsKeyPrintable(VK_F5));
}

// Routes the help commands to the handlers CFrameWnd already has. Two of the four commands share
// OnHelpFinder, so they record the same request.
class HelpFrame : public CFrameWnd {
  DECLARE_DYNCREATE(HelpFrame)
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(HelpFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(HelpFrame, CFrameWnd)
  ON_COMMAND(ID_HELP_FINDER, &CFrameWnd::OnHelpFinder)
  ON_COMMAND(ID_HELP, &CFrameWnd::OnHelp)
  ON_COMMAND(ID_CONTEXT_HELP, &CFrameWnd::OnContextHelp)
  ON_COMMAND(ID_DEFAULT_HELP, &CFrameWnd::OnHelpFinder)
END_MESSAGE_MAP()

TEST_F(AppShapesTest, TheHelpCommandsAskTheApplicationForTheRightHelp) {
  // Lives on the heap because a frame window deletes itself once destroyed; there is no delete,
  // and the pointer is dead after DestroyWindow.
  auto* frame = new HelpFrame;
  ASSERT_TRUE(frame->Create(nullptr, u"Help", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  // Added to HID_BASE_RESOURCE to form the context that plain help asks for.
  frame->m_nIDHelp = 310;
  frame->ShowWindow(SW_SHOW);
  CButton button;
  ASSERT_TRUE(button.Create(u"Buy", WS_CHILD | WS_VISIBLE, CRect(10, 10, 80, 40), frame, 1234));
  win32::PumpUntilIdleForTesting();

  frame->SendMessage(WM_COMMAND, ID_HELP_FINDER);
  frame->SendMessage(WM_COMMAND, ID_DEFAULT_HELP);
  frame->SendMessage(WM_COMMAND, ID_HELP);
  // Shift+F1 mode: a click on the button asks for the button's help; Esc asks for none.
  win32::ClickForTesting(button.m_hWnd, CPoint(20, 10));
  // Context help runs its own loop inside this call until a click or Esc arrives, so the input
  // must already be queued or the call would not return.
  frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
  EXPECT_FALSE(frame->IsInHelpMode());
  // Keys go to the focused window, so the frame takes the focus before Esc is queued.
  frame->SetFocus();
  win32::KeyPressForTesting(VK_ESCAPE);
  frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
  // Five commands leave four records, as the cancelled one adds none.
  EXPECT_THAT(app_.help,
              ElementsAre(Pair(0u, HELP_FINDER), Pair(0u, HELP_FINDER), Pair(HID_BASE_RESOURCE + 310, HELP_CONTEXT),
                          Pair(HID_BASE_CONTROL + 1234, HELP_CONTEXT)));
  frame->DestroyWindow();
}

}  // namespace
}  // namespace mfc_test
