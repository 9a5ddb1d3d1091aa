// The ribbon of the signed-on frame as the program's pump keeps it: each button whose pane
// or command comes from a library that has not filled its entry of the module hooks shows
// disabled, and enabled from the moment the entry is filled; a drop-down button shows
// disabled while nothing on its menu is there. The pump brings the elements up to date when
// its queue runs dry after a message, as the framework's own loop does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "candle/kchart_panes.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_base_element.h"
#include "mfc/ribbon/ribbon_button.h"
#include "mfc/ribbon/ribbon_category.h"
#include "order_ticket/order_pane_roles.h"
#include "shell_frame_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/message_pump_for_mfc.h"
#include "torvi/torvi_messages.h"
#include "ui/panes/rc_pane_dialog.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"

namespace torvi_test {
namespace {

// The program's pump, driven by hand: a message went through it, then its queue ran dry.
class DrivenPump : public MessagePumpForMFC {
 public:
  void MessageThenIdle(HWND window) {
    MSG msg{window, WM_USER + 77, 0, 0, 0, {}};
    PreTranslate(&msg);
    OnIdle();
  }
  void IdleOnly() { OnIdle(); }
};

// A button of the ribbon and what fills the hook behind it.
struct HookedButton {
  const char* what;
  UINT id;
  // The entry's name: the shell's periphery fills one entry for several buttons.
  std::string hook;
  std::function<void(TorviModuleHooks&)> fill;
};

void FillPane(PaneClassHooks& pane) { pane.runtime_class = RUNTIME_CLASS(CRCDockablePane); }
void FillShell(TorviModuleHooks& hooks) {
  hooks.run_shell_command = [](CMainFrame&, UINT) {};
}

const std::vector<HookedButton>& HookedButtons() {
  static const std::vector<HookedButton> buttons = {
      {"Order History", 32884, "order_history", [](TorviModuleHooks& h) { FillPane(h.panes.order_history); }},
      {"Quick Order", 32139, "quick order class",
       [](TorviModuleHooks&) { order_ticket::SetQuickOrderPaneClass(RUNTIME_CLASS(CRCPaneDialog)); }},
      {"Price Depth", 30575, "price_depth", [](TorviModuleHooks& h) { FillPane(h.panes.price_depth); }},
      {"Ticker", 30576, "tick_data", [](TorviModuleHooks& h) { FillPane(h.panes.tick_data); }},
      {"Exchange time", 44005, "run_shell_command", &FillShell},
      {"Price Alert", 44623, "price_alert", [](TorviModuleHooks& h) { FillPane(h.panes.price_alert); }},
      {"Layout", ID_LAYOUT_BUTTON, "run_shell_command", &FillShell},
      {"Server Connect Status", 32926, "server_connect_status",
       [](TorviModuleHooks& h) { FillPane(h.panes.server_connect_status); }},
      {"Options", 44488, "run_shell_command", &FillShell},
      {"Client Account Setting", 44682, "client_account_setting",
       [](TorviModuleHooks& h) { FillPane(h.panes.client_account_setting); }},
  };
  return buttons;
}

class RibbonEnablingTest : public ShellFrameTest {
 protected:
  RibbonEnablingTest() {
    // Every entry behind the buttons empty, the depth library's too.
    hooks_.panes.adv_price_depth = {};
    hooks_.panes.tick_data = {};
    hooks_.run_shell_command = nullptr;
    // The order module registers its global quick order pane as it loads.
    order_ticket::SetQuickOrderPaneClass(nullptr);
    UseHooks();
  }
  ~RibbonEnablingTest() override { order_ticket::SetQuickOrderPaneClass(previous_quick_class_); }

  void UseHooks() {
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  CMFCRibbonBaseElement* Element(UINT id) { return Frame()->GetRibbonBar().FindByID(id, FALSE); }

  // The element as a person sees it: its category shown, and the pump idle after the click
  // on the category's tab.
  bool Disabled(UINT id) {
    CMFCRibbonBaseElement* element = Element(id);
    if (element == nullptr) {
      ADD_FAILURE() << id << " is not on the ribbon";
      return false;
    }
    if (CMFCRibbonCategory* category = element->GetParentCategory())
      Frame()->GetRibbonBar().SetActiveCategory(category);
    pump_.MessageThenIdle(frame());
    return element->IsDisabled() != FALSE;
  }

  // A drop-down's menu as the ribbon shows it: each line's text and whether it is greyed.
  std::vector<std::pair<std::u16string, bool>> MenuLines(HMENU menu) {
    Frame()->GetRibbonBar().UpdateMenuLines(menu);
    std::vector<std::pair<std::u16string, bool>> lines;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      WCHAR text[64] = {};
      ::GetMenuStringW(menu, static_cast<UINT>(i), text, 63, MF_BYPOSITION);
      lines.emplace_back(text, (::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0);
    }
    return lines;
  }

  DrivenPump pump_;
  CRuntimeClass* previous_quick_class_ = order_ticket::GetQuickOrderPaneClass();
};

TEST_F(RibbonEnablingTest, ThePumpBringsTheRibbonUpToDateWhenItsQueueRunsDryAfterAMessage) {
  ASSERT_TRUE(StartAndSettle());
  CMFCRibbonBaseElement* history = Element(32884);
  ASSERT_NE(nullptr, history);
  pump_.MessageThenIdle(frame());
  EXPECT_TRUE(history->IsDisabled());
  FillPane(hooks_.panes.order_history);
  UseHooks();
  pump_.IdleOnly();
  EXPECT_TRUE(history->IsDisabled()) << "no message came: the idle time has nothing to update";
  pump_.MessageThenIdle(frame());
  EXPECT_FALSE(history->IsDisabled());
}

TEST_F(RibbonEnablingTest, EachButtonIsDisabledExactlyWhileItsHookIsEmpty) {
  ASSERT_TRUE(StartAndSettle());
  for (const HookedButton& button : HookedButtons()) EXPECT_TRUE(Disabled(button.id)) << button.what;
  EXPECT_FALSE(Disabled(32885)) << "the advanced order pane is the program's own";
  EXPECT_FALSE(Disabled(ID_WINDOWS_BUTTON));
  // Filled one by one: the buttons of the entries filled so far turn enabled, the others
  // stay disabled.
  std::set<std::string> filled;
  for (const HookedButton& button : HookedButtons()) {
    SCOPED_TRACE(button.what);
    button.fill(hooks_);
    UseHooks();
    filled.insert(button.hook);
    for (const HookedButton& other : HookedButtons())
      EXPECT_EQ(filled.count(other.hook) == 0, Disabled(other.id)) << other.what;
  }
}

TEST_F(RibbonEnablingTest, AShellCommandIsEnabledOnlyWhenTheShellCommandTableHandlesIt) {
  FillShell(hooks_);
  hooks_.shell_command_available = [](UINT command) { return command == 44005; };
  UseHooks();
  ASSERT_TRUE(StartAndSettle());
  EXPECT_FALSE(Disabled(44005));
  EXPECT_TRUE(Disabled(44488)) << "outside this table";
}

TEST_F(RibbonEnablingTest, TheProgramsShellTableEnablesTheChangeOfTheLoginId) {
  FillShell(hooks_);
  hooks_.shell_command_available = ProgramModuleHooks().shell_command_available;
  UseHooks();
  ASSERT_TRUE(StartAndSettle());
  EXPECT_FALSE(Disabled(44684));
}

// A drop-down button's menu shows its lines disabled while their panes are missing.
TEST_F(RibbonEnablingTest, ADropDownsMenuLinesFollowTheirHooks) {
  FillPane(hooks_.panes.tick_data);
  UseHooks();
  ASSERT_TRUE(StartAndSettle());
  ASSERT_FALSE(Disabled(30576));
  std::vector<std::pair<std::u16string, bool>> lines;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    lines = MenuLines(request.menu);
    return win32::ModalReply::End(0);
  });
  auto* ticker = static_cast<CMFCRibbonButton*>(Element(30576));
  ticker->OnShowPopupMenu();
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ((std::vector<std::pair<std::u16string, bool>>{{u"Ticker &Data", false}, {u"Ticker &View", true}}), lines);
}

// The KChart drop-down offers a K-line chart of each period the chart draws, and a line
// chosen opens a chart pane of that period; without its menu the button did nothing.
TEST_F(RibbonEnablingTest, TheKChartDropDownOpensAChartPaneOfThePeriodChosen) {
  ASSERT_TRUE(StartAndSettle());
  ASSERT_FALSE(Disabled(30577));
  const std::vector<CDockablePane*> before = Frame()->GetPanesOfClass(KChartM::GetKChartPane());
  std::vector<std::pair<std::u16string, bool>> lines;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    lines = MenuLines(request.menu);
    return win32::ModalReply::End(30548);
  });
  auto* kchart = static_cast<CMFCRibbonButton*>(Element(30577));
  ASSERT_NE(kchart->GetMenu(), nullptr) << "a drop-down with its menu";
  kchart->OnShowPopupMenu();
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ((std::vector<std::pair<std::u16string, bool>>{{u"&1 Min K-Line", false},
                                                          {u"&3 Min K-Line", false},
                                                          {u"&5 Min K-Line", false},
                                                          {u"15 Min K-Line", false},
                                                          {u"30 Min K-Line", false},
                                                          {u"60 Min K-Line", false},
                                                          {u"&Day K-Line", false}}),
            lines);
  std::vector<CDockablePane*> charts;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    charts = Frame()->GetPanesOfClass(KChartM::GetKChartPane());
    return charts.size() == before.size() + 1;
  })) << "a chart pane more";
  const CKChartPaneBase* opened = nullptr;
  for (CDockablePane* chart : charts) {
    if (std::find(before.begin(), before.end(), chart) == before.end()) opened = static_cast<CKChartPaneBase*>(chart);
  }
  ASSERT_NE(opened, nullptr);
  EXPECT_GE(opened->GetDlgCtrlID(), 41400);
  EXPECT_LE(opened->GetDlgCtrlID(), 41499);
  EXPECT_EQ(opened->GetChartType(), 3) << "the 5-minute chart";
}

// The Client Account drop-down offers the client account pane and the account balance pane,
// and the balance line opens the balance pane; without its menu the button did nothing.
TEST_F(RibbonEnablingTest, TheClientAccountDropDownOpensTheAccountBalancePane) {
  FillPane(hooks_.panes.account_balance);
  UseHooks();
  ASSERT_TRUE(StartAndSettle());
  ASSERT_EQ(Frame()->FindPaneByID(32917), nullptr);
  std::vector<std::pair<std::u16string, bool>> lines;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    lines = MenuLines(request.menu);
    return win32::ModalReply::End(32917);
  });
  ASSERT_FALSE(Disabled(30518));
  auto* account = static_cast<CMFCRibbonButton*>(Element(30518));
  ASSERT_NE(account->GetMenu(), nullptr) << "a drop-down with its menu";
  account->OnShowPopupMenu();
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ((std::vector<std::pair<std::u16string, bool>>{{u"Client Account", false}, {u"Account Balance", false}}),
            lines);
  EXPECT_TRUE(testsupport::PumpUntil([&] { return Frame()->FindPaneByID(32917) != nullptr; }))
      << "the account balance pane opened";
}

// In Chinese the drop-downs' lines speak the language, and back in English their own texts.
TEST_F(RibbonEnablingTest, TheDropDownsMenuLinesFollowTheLanguage) {
  FillPane(hooks_.panes.account_balance);
  FillPane(hooks_.panes.tick_data);
  UseLanguage(2);
  UseHooks();
  ASSERT_TRUE(StartAndSettle());
  const auto lines_of = [&](UINT button) {
    std::vector<std::u16string> texts;
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      for (const auto& line : MenuLines(request.menu)) texts.push_back(line.first);
      return win32::ModalReply::End(0);
    });
    static_cast<CMFCRibbonButton*>(Element(button))->OnShowPopupMenu();
    win32::PumpUntilIdleForTesting();
    return texts;
  };
  EXPECT_EQ(lines_of(30518), (std::vector<std::u16string>{u"客户账户", u"账户余额"}));
  EXPECT_EQ(lines_of(30576), (std::vector<std::u16string>{u"成交明细", u"分时图"}));
  Frame()->SendMessage(WM_COMMAND, 44043);
  pump_.MessageThenIdle(frame());
  EXPECT_EQ(lines_of(30518), (std::vector<std::u16string>{u"Client Account", u"Account Balance"}));
  EXPECT_EQ(lines_of(30576), (std::vector<std::u16string>{u"Ticker &Data", u"Ticker &View"}));
}

// The View category as the pump leaves it, in English and traditional Chinese: the buttons of
// the missing libraries greyed, the quick-access buttons' texts whole.
class RibbonEnablingScreenshotTest : public RibbonEnablingTest, public ::testing::WithParamInterface<int> {};

TEST_P(RibbonEnablingScreenshotTest, TheViewCategoryShowsTheMissingButtonsDisabled) {
  const int language = GetParam();
  UseLanguage(language);
  ASSERT_TRUE(StartAndSettle());
  CMainFrame* frame = Frame();
  frame->ShowWindow(SW_RESTORE);
  frame->SetWindowPos(nullptr, 0, 0, 1440, 160, SWP_NOZORDER);
  CMFCRibbonBar& ribbon = frame->GetRibbonBar();
  ribbon.SetActiveCategory(ribbon.GetCategory(0));
  pump_.MessageThenIdle(frame->GetSafeHwnd());
  for (UINT id : {32884u, 32139u, 44623u, 32926u, 44005u}) EXPECT_TRUE(Element(id)->IsDisabled()) << id;
  Screenshot(std::string("torvi_ribbon_enabling_") + (language == 0 ? "en_US" : "zh_TW"));
  ASSERT_GT(ribbon.GetQuickAccessElements().GetSize(), 0);
  for (INT_PTR i = 0; i < ribbon.GetQuickAccessElements().GetSize(); ++i)
    EXPECT_GT(ribbon.GetQuickAccessElements()[i]->GetRect().Width(), 24) << "a text, not a picture";
  // The quick-access buttons and the application menu speak the language too.
  const std::vector<std::u16string> expected =
      language == 0 ? std::vector<std::u16string>{u"Log &Out", u"&Login", u"&Help", u"&About"}
                    : std::vector<std::u16string>{u"登出(&O)", u"登入(&L)", u"幫助(&H)", u"關於(&A)"};
  std::vector<std::u16string> quick;
  for (INT_PTR i = 0; i < ribbon.GetQuickAccessElements().GetSize(); ++i)
    quick.emplace_back(ribbon.GetQuickAccessElements()[i]->GetText());
  EXPECT_EQ(quick, expected);
  auto* language_button = DYNAMIC_DOWNCAST(CMFCRibbonButton, ribbon.FindByID(30571, FALSE));
  ASSERT_NE(language_button, nullptr);
  EXPECT_EQ(std::u16string(language_button->GetText()), language == 0 ? u"&Language" : u"語言(&L)");
}

// Switched from traditional Chinese to English while running, the application menu and the
// quick-access buttons take the English texts back.
TEST_F(RibbonEnablingTest, ALanguageSwitchRelabelsTheApplicationMenuAndTheQuickAccessButtons) {
  UseLanguage(1);
  ASSERT_TRUE(StartAndSettle());
  CMainFrame* frame = Frame();
  CMFCRibbonBar& ribbon = frame->GetRibbonBar();
  const auto quick = [&ribbon] {
    std::vector<std::u16string> texts;
    for (INT_PTR i = 0; i < ribbon.GetQuickAccessElements().GetSize(); ++i)
      texts.emplace_back(ribbon.GetQuickAccessElements()[i]->GetText());
    return texts;
  };
  ASSERT_EQ(quick().front(), u"登出(&O)");
  frame->SendMessage(WM_COMMAND, 44352);
  pump_.MessageThenIdle(frame->GetSafeHwnd());
  EXPECT_EQ(quick(), (std::vector<std::u16string>{u"Log &Out", u"&Login", u"&Help", u"&About"}));
  auto* language_button = DYNAMIC_DOWNCAST(CMFCRibbonButton, ribbon.FindByID(30571, FALSE));
  ASSERT_NE(language_button, nullptr);
  EXPECT_EQ(std::u16string(language_button->GetText()), u"&Language");
}

INSTANTIATE_TEST_SUITE_P(Languages, RibbonEnablingScreenshotTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace torvi_test
