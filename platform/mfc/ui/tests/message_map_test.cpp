// Message maps: handlers reached by clicks and messages, reflection to the control and on
// to the parent, command routing and command update.
#include <gmock/gmock.h>

#include "base/virtual_time_for_testing.h"
#include "mfc_test_support.h"
#include "win32/message_queue.h"

namespace mfc_test {
namespace {

// Any value from WM_USER up serves for a message private to one window class; FormDialog maps this
// one to OnUser.
constexpr UINT kUserMessage = WM_USER + 7;
// The unsigned subtraction wraps, giving the bit pattern of -2000, because NMHDR codes are
// unsigned while notification codes are by custom counted down from zero.
constexpr UINT kCustomNotify = 0U - 2000U;
// FormDialog gives this ID an update handler but no command handler. It must stay outside
// kOpenCommand to kRecentCommand, or OnFileCommand would handle it and the menu item expected to
// be greyed would be enabled.
constexpr UINT kCheckOnlyCommand = 40050;
// The number is known only at run time, so this is a variable and not a constexpr;
// ON_REGISTERED_MESSAGE keeps its address and reads the value when a message is matched.
const UINT g_registeredMessage = RegisterWindowMessageW(u"MfcTestRegistered");

// A button that answers its own clicks through ON_CONTROL_REFLECT_EX; `passOn` decides
// whether the parent sees them too.
class ReflectingButton : public CButton {
 public:
  bool passOn = false;
  int clicks = 0;
  int draws = 0;
  int notices = 0;

 protected:
  // In the _EX forms the return value decides the routing: TRUE ends it at the control and FALSE
  // lets the parent's map have its turn, hence the inverted `passOn`.
  BOOL OnReflectedClick() {
    ++clicks;
    return passOn ? FALSE : TRUE;
  }
  // The result is written even when the notification is passed on; the parent's handler then
  // replaces 5 with 9, which shows who answered last.
  BOOL OnReflectedNotify(NMHDR*, LRESULT* result) {
    ++notices;
    *result = 5;
    return passOn ? FALSE : TRUE;
  }
  void DrawItem(LPDRAWITEMSTRUCT) override { ++draws; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingButton, CButton)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, &ReflectingButton::OnReflectedClick)
  ON_NOTIFY_REFLECT_EX(kCustomNotify, &ReflectingButton::OnReflectedNotify)
END_MESSAGE_MAP()

// An edit that keeps EN_CHANGE to itself (the plain form).
class SelfishEdit : public CEdit {
 public:
  int changes = 0;

 protected:
  // The plain reflect form takes a void handler, so there is no value with which to pass the
  // notification on, and the parent's own EN_CHANGE entry is not reached.
  void OnReflectedChange() { ++changes; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfishEdit, CEdit)
  ON_CONTROL_REFLECT(EN_CHANGE, &SelfishEdit::OnReflectedChange)
END_MESSAGE_MAP()

// A label that picks its own colours; a null brush leaves them to the parent.
class ColouredLabel : public CStatic {
 public:
  HBRUSH brush = nullptr;

 protected:
  // The text colour changes only together with a brush. With a null brush the device context is
  // left untouched for the parent, whose answer is then used.
  HBRUSH CtlColor(CDC* dc, UINT) {
    if (brush != nullptr) dc->SetTextColor(RGB(200, 0, 0));
    return brush;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColouredLabel, CStatic)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class FormDialog : public CDialog {
 public:
  FormDialog() : CDialog(kFormDialog) {}

  int presses = 0;
  int textChanges = 0;
  std::vector<UINT> fileCommands;
  int parentNotices = 0;
  bool checkEnabled = true;
  bool openEnabled = true;
  WPARAM userWParam = 0;
  ReflectingButton button;
  SelfishEdit edit;
  ColouredLabel label;

 protected:
  // DDX_Control attaches `button` and `edit` to the dialog's controls when the dialog is created,
  // and reflection to them depends on that. `label` is not attached here; the test that needs it
  // subclasses a control itself.
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPressButton, button);
    DDX_Control(pDX, kTextEdit, edit);
  }
  void OnPress() { ++presses; }
  void OnTextChange() { ++textChanges; }
  void OnFileCommand(UINT id) { fileCommands.push_back(id); }
  // Sets both states itself, so the enabled state comes from `checkEnabled` and not from whether a
  // command handler exists for the check box.
  void OnUpdateCheck(CCmdUI* cmdUI) {
    cmdUI->SetCheck(1);
    cmdUI->Enable(checkEnabled);
  }
  void OnUpdateOpen(CCmdUI* cmdUI) { cmdUI->Enable(openEnabled); }
  void OnUpdateGrid(CCmdUI* cmdUI) {
    cmdUI->SetCheck(0);
    cmdUI->Enable(FALSE);
  }
  // Update handlers that set only the check, with and without a command handler.
  void OnUpdateCheckOnly(CCmdUI* cmdUI) { cmdUI->SetCheck(1); }
  // Reached only when ReflectingButton passes the notification on; writes over the 5 that the
  // button left in the result.
  void OnCustomNotify(NMHDR*, LRESULT* result) {
    ++parentNotices;
    *result = 9;
  }
  // Keeps wParam and answers from lParam, so one send checks both parameters and the way back: 3
  // and 21 give userWParam 3 and the result 42.
  LRESULT OnUser(WPARAM wParam, LPARAM lParam) {
    userWParam = wParam;
    return lParam * 2;
  }
  LRESULT OnRegistered(WPARAM, LPARAM) { return 77; }
  DECLARE_MESSAGE_MAP()
};

// The command range also takes in kSaveCommand, so Save has a command handler although its update
// handler sets only the check. kCheckOnlyCommand shares that update handler without having a
// command handler, and the menu tests rely on this difference.
BEGIN_MESSAGE_MAP(FormDialog, CDialog)
  ON_BN_CLICKED(kPressButton, &FormDialog::OnPress)
  ON_EN_CHANGE(kTextEdit, &FormDialog::OnTextChange)
  ON_COMMAND_RANGE(kOpenCommand, kRecentCommand, &FormDialog::OnFileCommand)
  ON_UPDATE_COMMAND_UI(kCheckBox, &FormDialog::OnUpdateCheck)
  ON_UPDATE_COMMAND_UI(kOpenCommand, &FormDialog::OnUpdateOpen)
  ON_UPDATE_COMMAND_UI(kGridCommand, &FormDialog::OnUpdateGrid)
  ON_UPDATE_COMMAND_UI(kSaveCommand, &FormDialog::OnUpdateCheckOnly)
  ON_UPDATE_COMMAND_UI(kCheckOnlyCommand, &FormDialog::OnUpdateCheckOnly)
  ON_NOTIFY(kCustomNotify, kPressButton, &FormDialog::OnCustomNotify)
  ON_MESSAGE(kUserMessage, &FormDialog::OnUser)
  ON_REGISTERED_MESSAGE(g_registeredMessage, &FormDialog::OnRegistered)
END_MESSAGE_MAP()

class MessageMapTest : public MfcTest {
 protected:
  // Create makes a modeless dialog, so the test body runs while it is open. Pumping to idle gets
  // the messages of creating and showing it out of the way before anything is counted.
  void SetUp() override {
    ASSERT_TRUE(dialog_.Create(kFormDialog));
    dialog_.ShowWindow(SW_SHOW);
    win32::PumpUntilIdleForTesting();
  }
  // Clicks the middle of the button in its own client coordinates, then pumps, so that the
  // counters are settled when this returns.
  void ClickButton() {
    CRect rect;
    dialog_.button.GetClientRect(&rect);
    win32::ClickForTesting(dialog_.button.m_hWnd, rect.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  FormDialog dialog_;
};

TEST_F(MessageMapTest, AClickOnAButtonReachesItsClickedHandler) {
  // With the default of false the button would keep the click and `presses` would stay 0.
  dialog_.button.passOn = true;
  ClickButton();
  EXPECT_EQ(dialog_.presses, 1);
  EXPECT_EQ(dialog_.button.clicks, 1);
}

TEST_F(MessageMapTest, ReflectedNotificationsReachTheParentOnlyWhenTheControlPassesThemOn) {
  // Kept: the parent sees nothing and the button's 5 comes back. Passed on: the parent sees one of
  // each and its 9 comes back.
  struct Case {
    bool passOn;
    int parentPresses;
    int parentNotices;
    LRESULT notifyResult;
  };
  for (const Case& c : {Case{false, 0, 0, 5}, Case{true, 1, 1, 9}}) {
    SCOPED_TRACE(c.passOn ? "passed on" : "kept");
    // Both cases use the same dialog, so the counts of the first must be cleared before the
    // second.
    dialog_.presses = dialog_.parentNotices = dialog_.button.clicks = dialog_.button.notices = 0;
    dialog_.button.passOn = c.passOn;
    ClickButton();
    EXPECT_EQ(dialog_.button.clicks, 1);
    EXPECT_EQ(dialog_.presses, c.parentPresses);

    // The notification is sent to the dialog, as a control would send it; the handle in the header
    // names the control it is reflected to.
    NMHDR header{dialog_.button.m_hWnd, static_cast<UINT_PTR>(kPressButton), kCustomNotify};
    const LRESULT result = dialog_.SendMessage(WM_NOTIFY, kPressButton, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(dialog_.button.notices, 1);
    EXPECT_EQ(dialog_.parentNotices, c.parentNotices);
    EXPECT_EQ(result, c.notifyResult);
  }
}

TEST_F(MessageMapTest, APlainReflectedHandlerKeepsTheNotificationFromTheParent) {
  // Typed keys go to the window with the focus. Each of the two characters changes the text once,
  // hence two changes.
  dialog_.edit.SetFocus();
  win32::TypeTextForTesting(u"12");
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(dialog_.edit.changes, 2);
  EXPECT_EQ(dialog_.textChanges, 0);
}

TEST_F(MessageMapTest, AReflectedCtlColorAnswersUnlessItsBrushIsNull) {
  // The label takes over the dialog's check box, which is why the colour is asked for with the
  // button message and not the one for statics.
  ASSERT_TRUE(dialog_.label.SubclassDlgItem(kCheckBox, &dialog_));
  CBrush own(RGB(1, 2, 3));
  CClientDC dc(&dialog_.label);
  const auto ask = [&] {
    return reinterpret_cast<HBRUSH>(dialog_.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc.m_hDC),
                                                        reinterpret_cast<LPARAM>(dialog_.label.m_hWnd)));
  };
  dialog_.label.brush = own;
  EXPECT_EQ(ask(), static_cast<HBRUSH>(own));
  EXPECT_EQ(dc.GetTextColor(), RGB(200, 0, 0));
  // With no brush from the label the question goes on to the dialog, which must answer with some
  // brush of its own.
  dialog_.label.brush = nullptr;
  const HBRUSH parents = ask();
  EXPECT_NE(parents, static_cast<HBRUSH>(own));
  EXPECT_NE(parents, nullptr);
}

TEST_F(MessageMapTest, OwnerDrawingIsReflectedToTheControl) {
  // DrawItem only counts, so the fields that say how and where to paint can stay zero; the type,
  // ID and window are what routing needs.
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.CtlID = kPressButton;
  item.hwndItem = dialog_.button.m_hWnd;
  EXPECT_EQ(dialog_.SendMessage(WM_DRAWITEM, kPressButton, reinterpret_cast<LPARAM>(&item)), TRUE);
  EXPECT_EQ(dialog_.button.draws, 1);
}

TEST_F(MessageMapTest, MessagesAndRegisteredMessagesReachTheirHandlersWithTheirResults) {
  EXPECT_EQ(dialog_.SendMessage(kUserMessage, 3, 21), 42);
  EXPECT_EQ(dialog_.userWParam, 3u);
  EXPECT_EQ(dialog_.SendMessage(g_registeredMessage), 77);
}

TEST_F(MessageMapTest, MenuCommandsAreRoutedByRangeAndDisabledOnesAreIgnored) {
  // A zero lParam marks a command from a menu, for which the update handler is asked first. Of the
  // four sends, the one made while `openEnabled` is false leaves no entry, so three IDs are
  // recorded in order.
  dialog_.SendMessage(WM_COMMAND, kSaveCommand, 0);
  dialog_.SendMessage(WM_COMMAND, kRecentCommand, 0);
  dialog_.openEnabled = false;
  dialog_.SendMessage(WM_COMMAND, kOpenCommand, 0);
  dialog_.openEnabled = true;
  dialog_.SendMessage(WM_COMMAND, kOpenCommand, 0);
  EXPECT_THAT(dialog_.fileCommands, testing::ElementsAre(kSaveCommand, kRecentCommand, kOpenCommand));
}

TEST_F(MessageMapTest, UpdateHandlersSetCheckAndEnabledStatesOfControls) {
  dialog_.checkEnabled = false;
  // TRUE also disables controls whose command has no handler, which is what greys the second radio
  // button below.
  dialog_.UpdateDialogControls(&dialog_, TRUE);
  CWnd* check = dialog_.GetDlgItem(kCheckBox);
  EXPECT_EQ(dialog_.IsDlgButtonChecked(kCheckBox), static_cast<UINT>(BST_CHECKED));
  EXPECT_FALSE(check->IsWindowEnabled());
  // A command with a handler stays enabled; one with neither kind of handler is disabled.
  EXPECT_TRUE(dialog_.GetDlgItem(kPressButton)->IsWindowEnabled());
  EXPECT_FALSE(dialog_.GetDlgItem(kSecondRadio)->IsWindowEnabled());
  dialog_.checkEnabled = true;
  // With FALSE, only what the update handlers set is applied.
  dialog_.UpdateDialogControls(&dialog_, FALSE);
  EXPECT_TRUE(check->IsWindowEnabled());
}

TEST_F(MessageMapTest, UpdateHandlersSetCheckAndEnabledStatesOfMenuItems) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMainMenu));
  CMenu* view = menu.GetSubMenu(1);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetMenuItemID(0), kGridCommand);
  // The item starts out checked, so finding it unchecked afterwards proves that the update handler
  // ran.
  EXPECT_NE(view->GetMenuState(0, MF_BYPOSITION) & MF_CHECKED, 0u);
  // Filled in by hand as a frame does when a menu opens: the menu, the position in it and the
  // command at that position.
  CCmdUI state;
  state.m_pMenu = view;
  state.m_nIndex = 0;
  state.m_nID = kGridCommand;
  state.DoUpdate(&dialog_, TRUE);
  const UINT after = view->GetMenuState(0, MF_BYPOSITION);
  EXPECT_EQ(after & MF_CHECKED, 0u);
  EXPECT_NE(after & MF_GRAYED, 0u);
}

// An update handler that leaves the enabled state alone leaves it to the command handler:
// an item greyed by an earlier pass comes back when its command has a handler.
TEST_F(MessageMapTest, AnUpdateHandlerThatOnlyChecksLeavesEnablingToTheCommandHandler) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  // The items start in the opposite state to the one expected: Save goes from greyed to enabled
  // and the other from enabled to greyed, so neither check can pass without the update.
  ASSERT_TRUE(menu.AppendMenu(MF_STRING | MF_GRAYED, kSaveCommand, u"Save"));
  ASSERT_TRUE(menu.AppendMenu(MF_STRING, kCheckOnlyCommand, u"Check only"));
  for (UINT index : {0u, 1u}) {
    CCmdUI state;
    state.m_pMenu = &menu;
    state.m_nIndex = index;
    state.m_nID = menu.GetMenuItemID(index);
    state.DoUpdate(&dialog_, TRUE);
  }
  const UINT save = menu.GetMenuState(0, MF_BYPOSITION);
  EXPECT_NE(save & MF_CHECKED, 0u);
  EXPECT_EQ(save & MF_GRAYED, 0u) << "the command has a handler";
  const UINT check_only = menu.GetMenuState(1, MF_BYPOSITION);
  EXPECT_NE(check_only & MF_CHECKED, 0u);
  EXPECT_NE(check_only & MF_GRAYED, 0u) << "nothing handles the command";
}

TEST_F(MessageMapTest, MenusFromResourcesKeepTheirSubMenusAndTexts) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMainMenu));
  ASSERT_EQ(menu.GetMenuItemCount(), 2);
  CMenu* file = menu.GetSubMenu(0);
  ASSERT_NE(file, nullptr);
  // The separator and the submenu count as items: Open is 0, Save 1, the separator 2 and the
  // recent files 3.
  EXPECT_EQ(file->GetMenuItemCount(), 4);
  EXPECT_EQ(file->GetMenuItemID(1), kSaveCommand);
  EXPECT_EQ(file->GetMenuState(2, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  CMenu* recent = file->GetSubMenu(3);
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->GetMenuItemID(0), kRecentCommand);
  CString text;
  file->GetMenuString(0, text, MF_BYPOSITION);
  // The ampersand that marks the access key is part of the stored text.
  EXPECT_EQ(text, CString(u"&Open"));
}

TEST_F(MessageMapTest, APopupMenuBuiltInCodeAnswersOrPostsTheChosenCommand) {
  CMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  ASSERT_TRUE(popup.AppendMenu(MF_STRING, kOpenCommand, u"Open"));
  ASSERT_TRUE(popup.AppendMenu(MF_STRING | MF_GRAYED, kSaveCommand, u"Save"));
  EXPECT_NE(popup.GetMenuState(kSaveCommand, MF_BYCOMMAND) & MF_GRAYED, 0u);
  // Must be in place before the menu is tracked, as it stands in for the person choosing. Each
  // TrackPopupMenu call uses up one reply, so there are two.
  win32::testing::ScopedModalResponder responder(
      win32::testing::RespondInTurn({win32::ModalReply::End(kOpenCommand), win32::ModalReply::End(kOpenCommand)}));
  // With TPM_RETURNCMD the chosen ID is the return value and no command is sent, so the list stays
  // empty.
  EXPECT_EQ(popup.TrackPopupMenu(TPM_RETURNCMD, 10, 10, &dialog_), static_cast<BOOL>(kOpenCommand));
  EXPECT_TRUE(dialog_.fileCommands.empty());
  // Without TPM_RETURNCMD the choice reaches the owner's command handler.
  EXPECT_TRUE(popup.TrackPopupMenu(0, 10, 10, &dialog_));
  // The command is posted, not sent, so it arrives only once the queue is pumped.
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(dialog_.fileCommands, testing::ElementsAre(kOpenCommand));
  ASSERT_EQ(responder.requests().size(), 2u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kPopupMenu);
  EXPECT_EQ(responder.requests()[0].menu, popup.m_hMenu);
}

TEST_F(MessageMapTest, AcceleratorsTurnKeysIntoCommands) {
  HACCEL table = LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(kMainAccelerators));
  ASSERT_NE(table, nullptr);
  // With no buffer the call copies nothing and answers the number of entries.
  EXPECT_EQ(CopyAcceleratorTableW(table, nullptr, 0), 2);
  // F5 stands for Open in this table. The command is sent within the call, so no pumping is needed
  // before `fileCommands` is checked.
  MSG key{dialog_.m_hWnd, WM_KEYDOWN, VK_F5, 0, 0, {0, 0}};
  EXPECT_EQ(TranslateAcceleratorW(dialog_.m_hWnd, table, &key), 1);
  key.wParam = 'S';  // without Ctrl: no match
  EXPECT_EQ(TranslateAcceleratorW(dialog_.m_hWnd, table, &key), 0);
  EXPECT_THAT(dialog_.fileCommands, testing::ElementsAre(kOpenCommand));
  EXPECT_TRUE(DestroyAcceleratorTable(table));
  // A destroyed table translates nothing.
  EXPECT_EQ(TranslateAcceleratorW(dialog_.m_hWnd, table, &key), 0);
}

// Pre-translation walks from the window with the message up to the top-level window.
class KeyEater : public CWnd {
 public:
  // Parent and child share one `seen` list, which therefore records the order in which they were
  // asked. The list is not owned and must outlive both windows.
  explicit KeyEater(std::vector<HWND>* seen, UINT eats) : seen_(seen), eats_(eats) {}
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message != WM_KEYDOWN) return FALSE;
    // Noted before deciding, so the window that eats the key is in the list too.
    seen_->push_back(m_hWnd);
    return msg->wParam == eats_;
  }

 private:
  std::vector<HWND>* seen_;
  UINT eats_;
};

TEST_F(MessageMapTest, PreTranslationWalksFromTheFocusUpToTheTopLevelWindow) {
  std::vector<HWND> seen;
  KeyEater parent(&seen, VK_F3);
  KeyEater child(&seen, VK_F2);
  ASSERT_TRUE(
      parent.CreateEx(0, nullptr, u"parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 10, 300, 200), nullptr, 0));
  ASSERT_TRUE(child.Create(nullptr, u"child", WS_VISIBLE, CRect(0, 0, 50, 50), &parent, 9));
  MSG msg{child.m_hWnd, WM_KEYDOWN, VK_F2, 0, 0, {0, 0}};
  // The first argument is the window at which the walk stops, and the walk starts at the message's
  // own window. The child eats F2, so the parent is never asked.
  EXPECT_TRUE(CWnd::WalkPreTranslateTree(parent.m_hWnd, &msg));
  EXPECT_THAT(seen, testing::ElementsAre(child.m_hWnd));
  seen.clear();
  msg.wParam = VK_F3;
  EXPECT_TRUE(CWnd::WalkPreTranslateTree(parent.m_hWnd, &msg));
  EXPECT_THAT(seen, testing::ElementsAre(child.m_hWnd, parent.m_hWnd));
  seen.clear();
  // Now the walk stops at the child, which does not eat F3; the parent would, but is not reached.
  EXPECT_FALSE(CWnd::WalkPreTranslateTree(child.m_hWnd, &msg));
  EXPECT_THAT(seen, testing::ElementsAre(child.m_hWnd));
}

}  // namespace
}  // namespace mfc_test

namespace mfc_test {
namespace {

class TippedDialog : public CDialog {
 public:
  TippedDialog() : CDialog(kFormDialog) {}
  std::vector<UINT> asked;

 protected:
  // Tool tips are enabled after the base call, once the window and its controls exist.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    EnableToolTips(TRUE);
    return TRUE;
  }
  BOOL OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
    // `idFrom` holds a window handle when TTF_IDISHWND is set and a plain ID otherwise; reading a
    // handle as an ID would record a meaningless number.
    const UINT id = (info->uFlags & TTF_IDISHWND) != 0
                        ? static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom)))
                        : static_cast<UINT>(header->idFrom);
    asked.push_back(id);
    // The tool tip reads the text after this handler returns, so the pointer must stay valid; a
    // string literal does. The cast is needed only because the field is not const.
    info->lpszText = const_cast<LPWSTR>(u"Press to send");
    *result = 0;
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};

// The range covers every 16-bit ID, so one handler answers for all controls and has to work out
// for itself which one is meant.
BEGIN_MESSAGE_MAP(TippedDialog, CDialog)
  ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &TippedDialog::OnToolTipText)
END_MESSAGE_MAP()

TEST_F(MfcTest, ToolTipsAskTheDialogForTheTextOfTheControlUnderTheMouse) {
  // Declared before the dialog, so that the clock is in place when the dialog is made and outlives
  // it.
  base::VirtualTimeForTesting clock;
  TippedDialog dialog;
  ASSERT_TRUE(dialog.Create(kFormDialog));
  dialog.ShowWindow(SW_SHOW);
  win32::PumpUntilIdleForTesting();
  CWnd* button = dialog.GetDlgItem(kPressButton);
  CRect rect;
  button->GetClientRect(&rect);
  win32::MouseMoveForTesting(button->m_hWnd, rect.CenterPoint());
  // The tool tip learns of mouse moves during pre-translation, so a pump without that step would
  // not start it.
  PumpWithPreTranslate();
  // Moves the clock past the hover delay without waiting; the pump after it lets the timer that
  // has come due run.
  clock.Advance(base::TimeDelta::FromSeconds(2));
  PumpWithPreTranslate();
  // The text may be asked for more than once, so the check is only that the button is among those
  // asked about.
  EXPECT_THAT(dialog.asked, testing::Contains(static_cast<UINT>(kPressButton)));
}

}  // namespace
}  // namespace mfc_test
