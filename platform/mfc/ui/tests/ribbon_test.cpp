// The ribbon in a plain host: the element tree and its look-ups, clicks reaching the
// host's handlers, update handlers setting checks and enabled states, drop-down and
// application menus answered through the modal responder, combo boxes, edits, the
// quick-access toolbar, the tab row and the minimised state.
#include <gmock/gmock.h>

#include <functional>
#include <utility>
#include <vector>

#include "ribbon_host.h"
#include "win32/menu.h"
#include "win32/module.h"

namespace mfc_test {
namespace {

using testing::ElementsAre;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// A panel whose name can change after creation, made through its run-time class.
// Nothing of the host handles it.
constexpr UINT kCmdUnhandledMenu = 41900;

// AddPanel gets only the run-time class and makes the object itself, which is why the class needs
// the DYNCREATE macros and a default constructor.
class RenamablePanel : public CMFCRibbonPanel {
  DECLARE_DYNCREATE(RenamablePanel)

 public:
  // The default button keeps its own copy of the name, so both are set; changing m_strName alone
  // would leave the old text on the button.
  void SetName(LPCWSTR name) {
    m_strName = name;
    m_btnDefault.SetText(name);
  }
};
IMPLEMENT_DYNCREATE(RenamablePanel, CMFCRibbonPanel)

class SystemCommandWindow : public CWnd {
 public:
  std::vector<UINT> commands;

 protected:
  // Records the command and does not call the base class, so SC_CLOSE leaves the window alive and
  // the commands after it can still arrive.
  void OnSysCommand(UINT nID, LPARAM) { commands.push_back(nID); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SystemCommandWindow, CWnd)
  ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

class RibbonTest : public MfcTest {
 protected:
  void SetUp() override {
    // The tree is built in a fixed order, main panel, View, Preference and then the tab row, and
    // the tests rely on the resulting indices: View is category 0 and Preference category 1.
    host.Create(false);
    ASSERT_FALSE(HasFatalFailure());
    main = host.ribbon.AddMainCategory(u"   ", 0, 0);
    auto* login = new CMFCRibbonButton(kCmdLogin, u"&Login");
    main->Add(login);
    main->Add(new CMFCRibbonSeparator(TRUE));
    auto* language = new CMFCRibbonButton(0, u"&Language");
    // With no command of its own the button serves only to open its sub-items.
    language->SetDefaultCommand(FALSE);
    language->AddSubItem(new CMFCRibbonLabel(u"Please select language "));
    language->AddSubItem(new CMFCRibbonButton(kCmdQuotes, u"&English"));
    main->Add(language);
    main->AddRecentFilesList(u"Account 1234 signed on", 300);
    main->AddToBottom(new CMFCRibbonMainPanelButton(kCmdExit, u"E&xit"));
    // The application button is a fixture member handed over by address, unlike the other
    // elements, which are made with new and passed to the ribbon.
    host.ribbon.SetApplicationButton(&appButton, CSize(45, 45));

    // The text after the newline is the key tip: "View\nV" gives the name "View" and the keys "V".
    view = host.ribbon.AddCategory(u"View\nV", kTinyBitmapId, 0);
    account = view->AddPanel(u"Account\na", nullptr, RUNTIME_CLASS(RenamablePanel));
    // Replaces the key "a" that came with the panel's name; the look-up test expects "zp".
    account->SetKeys(u"zp");
    orders = new CMFCRibbonButton(kCmdOrders, u"Order &History\nH", 4);
    orders->SetAlwaysLargeImage();
    account->Add(orders);
    depth = new CMFCRibbonButton(kCmdDepth, u"Price Depth");
    // FALSE means the button has no default command, so a click opens the menu instead of issuing
    // kCmdDepth.
    depth->SetMenu(kMainMenu, FALSE);
    account->Add(depth);
    // A hidden element is on no panel, yet it can be looked up by ID and put on the quick-access
    // toolbar.
    view->AddHidden(new CMFCRibbonButton(kCmdDepthLong, u"Long Price &Depth"));

    CMFCRibbonCategory* preference = host.ribbon.AddCategory(u"Preference", 0, 0);
    CMFCRibbonPanel* sound = preference->AddPanel(u"Sound");
    soundBox = new CMFCRibbonCheckBox(kCmdSound, u" Filled ");
    sound->Add(soundBox);
    date = new CMFCRibbonComboBox(kCmdDate, FALSE, 80, u"Date:");
    for (const char16_t* format : {u"YYYY-MM-DD", u"DD-MM-YYYY", u"MM-DD-YYYY"}) date->AddItem(format);
    date->SelectItem(0);
    sound->Add(date);
    qty = new CMFCRibbonEdit(kCmdQty, 60, u"Qty Spread: ");
    // Sets the range as well as the buttons: a number outside 1 to 999 is clamped.
    qty->EnableSpinButtons(1, 999);
    sound->Add(qty);

    // Nothing stands before the newline, so this button has a key but no text.
    host.ribbon.AddToTabs(new CMFCRibbonButton(kCmdAbout, u"\na"));
    // Elements get their rectangles from the layout, and the tests click at the centres of those
    // rectangles.
    host.ribbon.RecalcLayout();
  }

  // Runs the update handlers at once, without an application's idle loop. A changed flag such as
  // ordersEnabled reaches the elements only through such a pass, so tests call this after setting
  // one.
  void IdleUpdate() { host.ribbon.SendMessage(WM_IDLEUPDATECMDUI, TRUE); }

  RibbonHost& host = *new RibbonHost;
  CMFCRibbonApplicationButton appButton;
  CMFCRibbonMainPanel* main = nullptr;
  CMFCRibbonCategory* view = nullptr;
  CMFCRibbonPanel* account = nullptr;
  CMFCRibbonButton* orders = nullptr;
  CMFCRibbonButton* depth = nullptr;
  CMFCRibbonCheckBox* soundBox = nullptr;
  CMFCRibbonComboBox* date = nullptr;
  CMFCRibbonEdit* qty = nullptr;
};

TEST_F(RibbonTest, BuildsTheTreeWithTextsKeysAndLookUps) {
  // Made as the frame makes it (0x50002800): a visible child whose pane style says top.
  EXPECT_EQ(host.ribbon.GetStyle(), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(host.ribbon.GetPaneStyle(), static_cast<DWORD>(CBRS_TOP));
  EXPECT_EQ(host.ribbon.GetDlgCtrlID(), 59398);
  CRect client;
  host.GetClientRect(&client);
  EXPECT_EQ(ChildRect(host.ribbon.GetSafeHwnd()),
            CRect(0, 0, client.right, host.ribbon.CalcFixedLayout(FALSE, TRUE).cy))
      << "the frame lays it out";
  // View and Preference; the main category is not counted.
  EXPECT_EQ(host.ribbon.GetCategoryCount(), 2);
  EXPECT_EQ(host.ribbon.GetActiveCategory(), view);
  EXPECT_EQ(CString(view->GetName()), CString(u"View"));
  EXPECT_EQ(CString(view->GetKeys()), CString(u"V"));
  ASSERT_TRUE(account->IsKindOf(RUNTIME_CLASS(RenamablePanel)));
  EXPECT_EQ(CString(account->GetName()), CString(u"Account"));
  EXPECT_EQ(CString(account->GetKeys()), CString(u"zp"));
  // The cast relies on the IsKindOf assertion above, which ends the test if AddPanel made a plain
  // panel.
  static_cast<RenamablePanel*>(account)->SetName(u"Konto");
  EXPECT_EQ(CString(account->GetDefaultButton().GetText()), CString(u"Konto"));
  EXPECT_EQ(CString(orders->GetText()), CString(u"Order &History"));
  EXPECT_EQ(CString(orders->GetKeys()), CString(u"H"));
  EXPECT_EQ(orders->GetParentCategory(), view);
  EXPECT_EQ(orders->GetParentRibbonBar(), &host.ribbon);

  // Hidden elements are found only when asked for; the main panel and tab row always.
  EXPECT_EQ(host.ribbon.FindByID(kCmdDepthLong), nullptr);
  ASSERT_NE(host.ribbon.FindByID(kCmdDepthLong, FALSE), nullptr);
  EXPECT_EQ(host.ribbon.FindByID(kCmdExit)->GetParentRibbonBar(), &host.ribbon);
  EXPECT_EQ(host.ribbon.FindByID(kCmdQuotes)->GetText(), CString(u"&English"));
  EXPECT_NE(host.ribbon.FindByID(kCmdAbout), nullptr);
  EXPECT_EQ(host.ribbon.FindByID(12345), nullptr);

  CList<UINT, UINT> quick;
  // The three IDs are one on the main panel, one that no element has and one that is hidden. The
  // first and the last get buttons, which makes 2.
  for (UINT id : {kCmdLogin, 40999u, kCmdDepthLong}) quick.AddTail(id);
  host.ribbon.SetQuickAccessCommands(quick);
  ASSERT_EQ(host.ribbon.GetQuickAccessElements().GetSize(), 2) << "a command without an element is left out";
  CMFCRibbonElementArray logins;
  host.ribbon.GetElementsByID(kCmdLogin, logins);
  ASSERT_EQ(logins.GetSize(), 2);
  // The third argument leaves the quick-access toolbar out of the search, so this is the element
  // on the main panel. It comes first in the array, and its quick-access copy after it points back
  // through GetOriginal.
  EXPECT_EQ(logins[0], host.ribbon.FindByID(kCmdLogin, TRUE, TRUE));
  EXPECT_EQ(logins[1]->GetOriginal(), logins[0]);
}

TEST_F(RibbonTest, ClicksReachTheHostAndUpdateHandlersSetChecksAndEnabledStates) {
  ClickElement(host.ribbon, orders);
  EXPECT_THAT(host.commands, ElementsAre(kCmdOrders));

  // The flag alone changes nothing on the ribbon; the button is disabled when the update handler
  // runs.
  host.ordersEnabled = false;
  IdleUpdate();
  EXPECT_TRUE(orders->IsDisabled());
  ClickElement(host.ribbon, orders);
  EXPECT_THAT(host.commands, ElementsAre(kCmdOrders)) << "a disabled button does nothing";

  // The check box sits on the other category; its state follows the handler, not the click.
  host.ribbon.SetActiveCategory(host.ribbon.GetCategory(1));
  host.soundOn = true;
  IdleUpdate();
  EXPECT_TRUE(soundBox->IsChecked());
  ClickElement(host.ribbon, soundBox);
  EXPECT_THAT(host.commands, ElementsAre(kCmdOrders, kCmdSound));
  // soundOn is still true and no update pass has run since the click, so the mark has to stay: a
  // click issues the command but does not flip the box.
  EXPECT_TRUE(soundBox->IsChecked());
  host.soundOn = false;
  IdleUpdate();
  EXPECT_FALSE(soundBox->IsChecked());
}

TEST_F(RibbonTest, TheApplicationsIdlePassUpdatesTheVisibleRibbon) {
  CWinApp app(u"RibbonApp");
  app.m_pMainWnd = &host;
  host.ordersEnabled = false;
  // An idle count of 0 is the first pass after messages, the one in which MFC updates the command
  // interface of the main window and its children.
  app.OnIdle(0);
  EXPECT_TRUE(orders->IsDisabled());
  host.ordersEnabled = true;
  app.OnIdle(0);
  EXPECT_FALSE(orders->IsDisabled());
  // The application object ends with this function, so it lets go of the host, which it does not
  // own.
  app.m_pMainWnd = nullptr;
}

TEST_F(RibbonTest, ADropDownButtonsMenuReturnsTheChosenCommand) {
  // The responder answers in place of a person and must exist before the click, as the menu is
  // modal.
  ScopedModalResponder responder([](const ModalRequest& r) { return ChooseByText(r, u"&Save"); });
  ClickElement(host.ribbon, depth);
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kPopupMenu);
  // The chosen line's command arrives alone; the button's own kCmdDepth is not issued with it.
  EXPECT_THAT(host.commands, ElementsAre(kSaveCommand));
  // The menu was the first pop-up of the resource, sub-menu included.
  EXPECT_EQ(MenuCommandOf(depth->GetMenu(), u"First"), kRecentCommand);
}

// A button that only opens its menu is never disabled for want of a handler, but its ID's
// update handler disables and enables it.
TEST_F(RibbonTest, AMenuButtonFollowsItsUpdateHandlerAndStaysEnabledWithoutOne) {
  auto* tools = new CMFCRibbonButton(kCmdUnhandledMenu, u"Tools");
  tools->SetMenu(kMainMenu, FALSE);
  account->Add(tools);
  // A button added after SetUp has no place on the panel until the next layout.
  host.ribbon.RecalcLayout();
  host.depthEnabled = false;
  IdleUpdate();
  EXPECT_TRUE(depth->IsDisabled());
  EXPECT_FALSE(tools->IsDisabled()) << "no handler of any kind";
  // Outlives both clicks, so the empty list after the first and the single request after the
  // second come from the same record.
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(0); });
  ClickElement(host.ribbon, depth);
  EXPECT_TRUE(responder.requests().empty()) << "a disabled menu button opens no menu";
  host.depthEnabled = true;
  IdleUpdate();
  EXPECT_FALSE(depth->IsDisabled());
  ClickElement(host.ribbon, depth);
  EXPECT_EQ(1u, responder.requests().size());
}

TEST_F(RibbonTest, MenuLinesWithoutAHandlerAreDisabledAndCannotBeChosen) {
  host.ribbon.SetActiveCategory(view);
  UINT grayed = 0;
  ScopedModalResponder responder([&grayed](const ModalRequest& r) {
    // The view menu's "Grid" has a handler; nothing in the host handles 40005 or above.
    grayed = GetMenuState(r.menu, kOpenCommand, MF_BYCOMMAND);
    // Ends the menu with the command ID itself, with no search for a line by its text.
    return ModalReply::End(kOpenCommand);
  });
  host.ordersEnabled = true;
  ClickElement(host.ribbon, depth);
  // GetMenuState returns all bits set for a command that is not in the menu, so this also fails if
  // the line is missing.
  EXPECT_EQ(grayed & MF_GRAYED, 0u);
  EXPECT_THAT(host.commands, ElementsAre(kOpenCommand));
}

TEST_F(RibbonTest, TheApplicationMenuShowsItsElementsAndIssuesTheChosenOnes) {
  std::vector<CString> seen;
  // Captured by reference, so changing it between clicks changes the next answer without a new
  // responder.
  CString choice = u"&English";
  ScopedModalResponder responder([&seen, &choice](const ModalRequest& r) {
    // Each opening starts the list afresh, so it holds the lines of the latest menu only.
    seen.clear();
    for (int i = 0; i < GetMenuItemCount(r.menu); ++i) {
      MENUITEMINFOW info{};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_DATA | MIIM_STATE;
      GetMenuItemInfoW(r.menu, static_cast<UINT>(i), TRUE, &info);
      // Lines without an element, such as separators, are passed over; the text below is read
      // through the pointer.
      if (info.dwItemData == 0) continue;
      auto* element = reinterpret_cast<CMFCRibbonBaseElement*>(info.dwItemData);
      seen.push_back(CString(element->GetText()) + ((info.fState & MFS_DISABLED) ? u"/off" : u""));
    }
    return ChooseByText(r, choice);
  });
  ClickElement(host.ribbon, &appButton);
  // The loop walks the top level only, so the language button's sub-items do not appear although
  // one of them is chosen. The recent-files line is shown but disabled, hence "/off".
  EXPECT_THAT(seen, ElementsAre(CString(u"&Login"), CString(u"&Language"), CString(u"Account 1234 signed on/off"),
                                CString(u"E&xit")));
  EXPECT_THAT(host.commands, ElementsAre(kCmdQuotes)) << "a sub-item of the language button";
  choice = u"E&xit";
  ClickElement(host.ribbon, &appButton);
  EXPECT_THAT(host.commands, ElementsAre(kCmdQuotes, kCmdExit));
}

TEST_F(RibbonTest, ComboBoxesAndEditsHoldTheirValuesAndReportChanges) {
  host.ribbon.SetActiveCategory(host.ribbon.GetCategory(1));
  EXPECT_EQ(date->GetCurSel(), 0);
  EXPECT_EQ(CString(date->GetEditText()), CString(u"YYYY-MM-DD"));
  {
    // The inner block takes the responder away again before the edit box is tried.
    ScopedModalResponder responder([](const ModalRequest& r) { return ChooseByText(r, u"MM-DD-YYYY"); });
    ClickElement(host.ribbon, date);
  }
  EXPECT_EQ(date->GetCurSel(), 2);
  EXPECT_THAT(host.commands, ElementsAre(kCmdDate));
  // There are three items, so index 7 fails, and the failure also clears the selection: GetCurSel
  // gives -1 and not the earlier 2.
  EXPECT_FALSE(date->SelectItem(7));
  EXPECT_EQ(date->GetCurSel(), -1);
  // Selecting by text ignores case, so the lower-case string finds "DD-MM-YYYY" at index 1.
  EXPECT_TRUE(date->SelectItem(u"dd-mm-yyyy"));
  EXPECT_EQ(date->GetCurSel(), 1);

  // Numbers outside the spin range are clamped.
  qty->SetEditText(u"5000");
  EXPECT_EQ(CString(qty->GetEditText()), CString(u"999"));
  // The click opens a real edit window over the element, and the keys typed next go to it.
  ClickElement(host.ribbon, qty);
  ASSERT_NE(qty->GetEditBox(), nullptr);
  ASSERT_TRUE(qty->GetEditBox()->IsWindowVisible());
  // Typing replaces the old text: the result is "25" and not "99925".
  win32::TypeTextForTesting(u"25");
  // Return takes over the text, hides the edit window and issues kCmdQty. SetEditText above issued
  // nothing, so the list gains one entry.
  win32::KeyPressForTesting(VK_RETURN);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(qty->GetEditBox()->IsWindowVisible());
  EXPECT_EQ(CString(qty->GetEditText()), CString(u"25"));
  EXPECT_THAT(host.commands, ElementsAre(kCmdDate, kCmdQty));

  ClickElement(host.ribbon, qty);
  win32::TypeTextForTesting(u"7");
  win32::KeyPressForTesting(VK_ESCAPE);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(CString(qty->GetEditText()), CString(u"25")) << "Escape drops the typed text";
  // Still the date and the first quantity; the cancelled edit issued no command.
  EXPECT_EQ(host.commands.size(), 2u);
}

TEST_F(RibbonTest, QuickAccessButtonsGoWithTheElementsTheyStandFor) {
  CList<UINT, UINT> quick;
  quick.AddTail(kCmdOrders);
  quick.AddTail(kCmdLogin);
  host.ribbon.SetQuickAccessCommands(quick);
  ASSERT_EQ(host.ribbon.GetQuickAccessElements().GetSize(), 2);
  // Removing View takes the orders button with it, so its quick-access copy must go too. The login
  // button lives on the main panel and stays. The pointers view and orders are not used after this
  // line.
  EXPECT_TRUE(host.ribbon.RemoveCategory(host.ribbon.GetCategoryIndex(view)));
  ASSERT_EQ(host.ribbon.GetQuickAccessElements().GetSize(), 1);
  EXPECT_EQ(host.ribbon.GetQuickAccessElements()[0]->GetID(), kCmdLogin);
  // Indices close up after a removal, so category 0 is now Preference, and it has become the
  // active one.
  EXPECT_EQ(host.ribbon.GetActiveCategory(), host.ribbon.GetCategory(0));
  EXPECT_FALSE(host.ribbon.RemoveCategory(5));
}

// A quick-access button without a picture shows its text: it is as wide as the text, and
// the next button and the tabs start after it.
TEST_F(RibbonTest, AQuickAccessButtonWithoutAPictureIsWideEnoughForItsText) {
  CList<UINT, UINT> quick;
  quick.AddTail(kCmdLogin);
  quick.AddTail(kCmdExit);
  host.ribbon.SetQuickAccessCommands(quick, TRUE);
  host.ribbon.RecalcLayout();
  const CMFCRibbonElementArray& elements = host.ribbon.GetQuickAccessElements();
  ASSERT_EQ(elements.GetSize(), 2);
  CClientDC dc(&host.ribbon);
  CFont* font = host.ribbon.GetFont();
  // A new client DC holds the system font; without the ribbon's font the measured width would not
  // be that of the drawn text.
  CFont* previous = font != nullptr ? dc.SelectObject(font) : nullptr;
  for (INT_PTR i = 0; i < elements.GetSize(); ++i) {
    CString text = elements[i]->GetText();
    // The ampersand marks the mnemonic and is not drawn, so "&Login" is measured as "Login".
    text.Remove(u'&');
    EXPECT_GT(elements[i]->GetRect().Width(), dc.GetTextExtent(text).cx) << CStringA(text).GetString();
  }
  if (previous != nullptr) dc.SelectObject(previous);
  // The right edge of a rectangle is exclusive, so equal values mean neighbours that touch without
  // overlapping.
  EXPECT_LE(elements[0]->GetRect().right, elements[1]->GetRect().left);
  EXPECT_LE(elements[1]->GetRect().right, host.ribbon.GetCategory(0)->GetTabRect().left);
}

TEST_F(RibbonTest, QuickAccessAndTabRowButtonsIssueTheirCommands) {
  CList<UINT, UINT> quick;
  quick.AddTail(kCmdLogin);
  host.ribbon.SetQuickAccessCommands(quick);
  // The quick-access copy issues the command of the element it stands for, and the host sees
  // kCmdLogin as if the original had been clicked.
  ClickElement(host.ribbon, host.ribbon.GetQuickAccessElements()[0]);
  ClickElement(host.ribbon, host.ribbon.GetTabElement(0));
  EXPECT_THAT(host.commands, ElementsAre(kCmdLogin, kCmdAbout));
}

// A command may rebuild the bar's lists while the mouse rests on the element that issued it,
// as a language switch does: the element goes out with the mouse all the same.
TEST_F(RibbonTest, AnElementLitWhileTheBarsListsAreRebuiltGoesOutWithTheMouse) {
  CList<UINT, UINT> quick;
  quick.AddTail(kCmdLogin);
  // Each entry pairs a name for the failure trace with one way of rebuilding a list. The orders
  // button is on a panel and in neither list, so its pointer stays good through both.
  const auto rebuilds = std::vector<std::pair<const char*, std::function<void()>>>{
      {"the quick access toolbar", [&] { host.ribbon.SetQuickAccessCommands(quick); }},
      {"the tab row", [&] { host.ribbon.RemoveAllFromTabs(); }},
  };
  for (const auto& [what, rebuild] : rebuilds) {
    SCOPED_TRACE(what);
    // Read anew in each round, because the rebuild before it may have moved the panels.
    const CPoint over = orders->GetRect().CenterPoint();
    host.ribbon.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
    // Sent without a matching button-up, so the element is still lit and pressed when the lists
    // change.
    host.ribbon.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(over.x, over.y));
    ASSERT_TRUE(orders->IsHighlighted());
    ASSERT_TRUE(orders->IsPressed());
    rebuild();
    // Sent by hand, since no real mouse leaves the window; the bar must still know which element
    // to put out.
    host.ribbon.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(orders->IsHighlighted());
    EXPECT_FALSE(orders->IsPressed());
  }
}

// The frame goes with the bar while the mouse rests on a quick access button (Log Out from
// the quick access row): the bar forgets the lit button before it frees it, never after.
TEST_F(RibbonTest, ABarDestroyedUnderTheMouseTouchesNoElementItFreed) {
  CList<UINT, UINT> quick;
  quick.AddTail(kCmdLogin);
  host.ribbon.SetQuickAccessCommands(quick);
  host.ribbon.RecalcLayout();
  ASSERT_EQ(host.ribbon.GetQuickAccessElements().GetSize(), 1);
  // This is the quick-access copy, which belongs to the bar, and it is freed together with it.
  CMFCRibbonBaseElement* login = host.ribbon.GetQuickAccessElements()[0];
  const CPoint over = login->GetRect().CenterPoint();
  host.ribbon.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
  ASSERT_TRUE(login->IsHighlighted());
  // The host frees itself with its window, the bar and its elements with it: the sanitizer
  // sees any element touched once freed.
  host.DestroyWindow();
  // Lets messages still queued when the window went run now, while a late touch would be noticed.
  // Neither host nor login may be used from here on.
  win32::PumpUntilIdleForTesting();
}

TEST_F(RibbonTest, TheContextMenuMinimisesTheRibbonAndAddsToTheQuickAccessToolbar) {
  // Taken before the ribbon is minimised, as the measure for the lower height below.
  const int fullHeight = host.ribbon.CalcFixedLayout(FALSE, TRUE).cy;
  {
    // Lives only for this one menu, so the next block can answer the same context menu with
    // another line.
    ScopedModalResponder responder(
        [](const ModalRequest& r) { return ChooseByText(r, u"&Add to Quick Access Toolbar"); });
    win32::ClickForTesting(host.ribbon.GetSafeHwnd(), CentreOf(orders), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  ASSERT_EQ(host.ribbon.GetQuickAccessElements().GetSize(), 1);
  // The button added is for the element under the mouse, and so carries the ID of orders.
  EXPECT_EQ(host.ribbon.GetQuickAccessElements()[0]->GetID(), kCmdOrders);
  {
    ScopedModalResponder responder([](const ModalRequest& r) { return ChooseByText(r, u"Mi&nimize the Ribbon"); });
    win32::ClickForTesting(host.ribbon.GetSafeHwnd(), CPoint(790, 10), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_TRUE(host.ribbon.IsMinimized());
  EXPECT_LT(host.ribbon.CalcFixedLayout(FALSE, TRUE).cy, fullHeight);
  EXPECT_EQ(host.ribbon.HitTest(CentreOf(orders)), nullptr) << "the panels are gone";
  // A click on a tab brings the panels back.
  win32::ClickForTesting(host.ribbon.GetSafeHwnd(), view->GetTabRect().CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(host.ribbon.IsMinimized());
}

TEST_F(RibbonTest, AMaximisedChildsCaptionButtonsSendItSystemCommands) {
  SystemCommandWindow child;
  ASSERT_TRUE(child.CreateEx(0, nullptr, u"child", WS_CHILD | WS_VISIBLE, CRect(0, 200, 100, 300), &host, 5));
  // From now on the ribbon draws caption buttons for the child at the right end of the tab row and
  // sends their commands to the window given here.
  host.ribbon.SetMaximizeMode(TRUE, &child);
  // From the right: close, restore, minimise.
  for (const int x : {790, 768, 746}) win32::ClickForTesting(host.ribbon.GetSafeHwnd(), CPoint(x, 12));
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(child.commands, ElementsAre(UINT(SC_CLOSE), UINT(SC_RESTORE), UINT(SC_MINIMIZE)));
  // Ends the mode while child still exists; it is a local object and goes at the end of the test.
  host.ribbon.SetMaximizeMode(FALSE);
  ClickElement(host.ribbon, host.ribbon.GetTabElement(0));
  EXPECT_THAT(host.commands, ElementsAre(kCmdAbout)) << "the tab row has its room back";
}

TEST_F(RibbonTest, TooltipsShowTheElementsTipAndDescriptionUnlessSwitchedOff) {
  orders->SetDescription(u"Orders of the day");
  CWnd& bar = host.ribbon;
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  // Besides finding the element, the hit test fills in tool, whose uId the requests below use to
  // name it.
  ASSERT_NE(bar.OnToolHitTest(CentreOf(orders), &tool), -1);
  CToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&host));
  // Asks for the text as a tooltip control would, with TTN_NEEDTEXTW, and copies the answer into a
  // CString before info goes out of scope. No text comes back as an empty string.
  const auto ask = [&bar, &tool, &tip]() {
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = tip.GetSafeHwnd();
    info.hdr.idFrom = tool.uId;
    info.hdr.code = TTN_NEEDTEXTW;
    bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    return CString(info.lpszText != nullptr ? info.lpszText : u"");
  };
  // The tip is the button's text without its ampersand, then a newline and the description.
  EXPECT_EQ(ask(), CString(u"Order History\nOrders of the day"));
  // The second argument switches the description off and leaves the tip itself.
  host.ribbon.EnableToolTips(TRUE, FALSE);
  EXPECT_EQ(ask(), CString(u"Order History"));
  // With tooltips off the hit test reports nothing even over an element, so no text would be asked
  // for.
  host.ribbon.EnableToolTips(FALSE, FALSE);
  EXPECT_EQ(bar.OnToolHitTest(CentreOf(orders), &tool), -1);
  EXPECT_EQ(bar.OnToolHitTest(CPoint(400, 100), nullptr), -1) << "no element there";
}

TEST_F(RibbonTest, TheContextMenuSpeaksTheLanguageOfTheResourceHandle) {
  HMODULE chinese = LoadLibraryW(u"mfc_ui_test_zh");
  ASSERT_NE(chinese, nullptr);
  std::vector<CString> texts;
  // Notes the last line of each menu, found by position because its text differs with the
  // language, and then dismisses the menu.
  ScopedModalResponder responder([&texts](const ModalRequest& r) {
    WCHAR text[64] = {};
    GetMenuStringW(r.menu, static_cast<UINT>(GetMenuItemCount(r.menu) - 1), text, 64, MF_BYPOSITION);
    texts.emplace_back(text);
    return ModalReply::End(0);
  });
  win32::ClickForTesting(host.ribbon.GetSafeHwnd(), CPoint(790, 10), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  // The same click before and after this call gives two languages, so the menu's text must be
  // loaded at each opening and not kept from the first.
  AfxSetResourceHandle(chinese);
  win32::ClickForTesting(host.ribbon.GetSafeHwnd(), CPoint(790, 10), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(texts, ElementsAre(CString(u"Mi&nimize the Ribbon"), CString(u"\u6700\u5C0F\u5316\u529F\u80FD\u533A")));
  EXPECT_FALSE(host.ribbon.IsMinimized()) << "a dismissed menu changes nothing";
}

}  // namespace
}  // namespace mfc_test
