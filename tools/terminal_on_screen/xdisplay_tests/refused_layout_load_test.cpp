// Layout > Load Layout while a price alert runs, on an X server as a person meets it, signed on
// as trader02 against the test broker: the desk of the first start (the client account, a
// K-line chart, the market price board and an advanced order) is saved with Layout > Save
// Layout; then a price depth, the order history and the price alert pane join it, the board and
// the depth are given a symbol through their "Insert Symbol", and the alerts are started with
// the list's right-click Start All. Loading the saved file, its name typed into the dialog,
// asks about the running alerts before any pane closes, and OK keeps the desk: every pane where
// it stood, at its size, with its caption and its symbol, on the screen, also once the load's
// delay has passed. Exit and Log Out from the application menu ask the same before anything
// closes. Dismissing each question lets the load go: the alert pane does not ask again, and the
// saved desk comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "charts_from_the_ribbon.h"
#include "kit_testing/x_display_for_testing.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/framework_ids.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_base_element.h"
#include "person_at_the_terminal.h"
#include "price_alarm/price_alert_dock_pane.h"
#include "screen_texts.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/command_ids.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi_messages.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/window.h"

namespace torvi_xdisplay_test {
namespace {

using kit_testing::XShownWindow;

using torvi::cmd::kLoadLayout;
using torvi::cmd::kOrderHistory;
using torvi::cmd::kPriceAlert;
using torvi::cmd::kPriceDepth;
using torvi::cmd::kPriceDepthMenu;
using torvi::cmd::kSaveLayout;

// The first start's market price board.
constexpr UINT kFirstBoard = 41600;
// The file dialogs' name edit.
constexpr int kFileName = 102;
// The product boxes' OK, and CONFIRM.
constexpr int kBoxOk = 9025;
constexpr int kBoxConfirm = 9008;
// The price alert pane's question and what it says; the message box text.
constexpr UINT kAlertsRunningText = 25036;
constexpr char kLayoutFile[] = "desk.ws";

// A pane as a person sees it: its kind, where its window stands, its caption and whether it
// shows the symbol it was given.
struct DeskPane {
  std::string kind;
  RECT place{};
  std::string caption;
  bool shows_symbol = false;
  bool operator==(const DeskPane& other) const {
    return kind == other.kind && ::EqualRect(&place, &other.place) && caption == other.caption &&
           shows_symbol == other.shows_symbol;
  }
};

std::ostream& operator<<(std::ostream& out, const DeskPane& pane) {
  return out << pane.kind << " (" << pane.place.left << "," << pane.place.top << "," << pane.place.right << ","
             << pane.place.bottom << ") \"" << pane.caption << "\"" << (pane.shows_symbol ? " with " : " without ")
             << kSymbol;
}

class RefusedLayoutLoadTest : public PersonAtTheTerminalTest, public testing::WithParamInterface<int> {
 protected:
  RefusedLayoutLoadTest() : PersonAtTheTerminalTest(User::kSecondTrader, GetParam(), "refused_load_") {}

  // From now on the person answers the boxes, through the screen, until AnswerBoxes(false):
  // the menus and dialogs before a box come first, which the person's helpers find as they
  // open.
  void AnswerBoxes(bool person) {
    Read<bool>([&] {
      person_at_screen_ = person;
      boxes_seen_ = dialogs_.size();
      return true;
    });
  }
  // The panes of the desk by their numbers, the client account pane's too.
  std::map<UINT, DeskPane> Desk() {
    return Read<std::map<UINT, DeskPane>>([&] { return DeskOnTheUiThread(); });
  }
  std::map<UINT, DeskPane> DeskOnTheUiThread() {
    std::vector<CDockablePane*> panes = Frame()->GetVisiblePanesWithCharts();
    CDockablePane* account = Frame()->GetClientAccountPane();
    if (account != nullptr && account->IsVisible()) panes.push_back(account);
    std::map<UINT, DeskPane> desk;
    for (CDockablePane* pane : panes) {
      const HWND root = ::GetAncestor(pane->GetSafeHwnd(), GA_ROOT);
      DeskPane& entry = desk[static_cast<UINT>(pane->GetDlgCtrlID())];
      entry.kind = pane->GetRuntimeClass()->m_lpszClassName;
      ::GetWindowRect(root, &entry.place);
      WCHAR caption[256] = {};
      ::GetWindowTextW(root, caption, 255);
      entry.caption = win32::Utf16ToUtf8(caption);
      std::vector<std::string> texts;
      AddShownTexts(pane->GetSafeHwnd(), texts);
      entry.shows_symbol = std::any_of(texts.begin(), texts.end(),
                                       [](const std::string& text) { return text.find(kSymbol) != std::string::npos; });
    }
    return desk;
  }

  // Every pane of the desk shows on the screen: a mapped window where its window stands.
  void ExpectOnTheScreen(const std::map<UINT, DeskPane>& desk, const std::string& when) {
    const std::vector<XShownWindow> mapped = screen().MappedWindows();
    for (const auto& entry : desk) {
      const RECT& place = entry.second.place;
      EXPECT_TRUE(std::any_of(mapped.begin(), mapped.end(),
                              [&](const XShownWindow& shown) {
                                return shown.x == place.left && shown.y == place.top &&
                                       shown.width == place.right - place.left &&
                                       shown.height == place.bottom - place.top;
                              }))
          << when << ": pane " << entry.first << " " << entry.second << " is not on the screen";
    }
  }

  // The desk as it was, in the terminal and on the screen.
  void ExpectDeskAsItWas(const std::map<UINT, DeskPane>& was, const std::string& when) {
    const std::map<UINT, DeskPane> now = Desk();
    for (const auto& [id, pane] : was) {
      const auto kept = now.find(id);
      if (kept == now.end()) {
        ADD_FAILURE() << when << ": pane " << id << " " << pane << " is gone";
        continue;
      }
      EXPECT_EQ(kept->second, pane) << when << ": pane " << id;
    }
    EXPECT_EQ(now.size(), was.size()) << when;
    ExpectOnTheScreen(was, when);
  }

  // The modal window of `opened` after the `seen` ones, on the screen.
  HWND NextOf(const std::vector<HWND>& opened, std::size_t& seen, const std::string& what) {
    HWND found = nullptr;
    EXPECT_TRUE(WaitFor([&] {
      for (std::size_t i = seen; i < opened.size(); ++i) {
        if (::IsWindow(opened[i]) && ::IsWindowVisible(opened[i])) {
          found = opened[i];
          seen = i + 1;
          return true;
        }
      }
      return false;
    })) << "no "
        << what;
    if (found != nullptr) EXPECT_TRUE(Mapped(found)) << what << " is not on the screen";
    return found;
  }
  // The box that opened next, and its text.
  HWND NextBox(const std::string& what, std::string* text) {
    HWND box = NextOf(dialogs_, boxes_seen_, what);
    if (box == nullptr) return nullptr;
    *text = Read<std::string>([&] {
      return DYNAMIC_DOWNCAST(CTrvMessageBox, CWnd::FromHandlePermanent(box)) != nullptr
                 ? Narrow(CString(boxes_.back().c_str()))
                 : std::string("(not a box)");
    });
    return box;
  }
  // The boxes still open, which a failure left, closed with Escape.
  void EscapeOpenBoxes() {
    for (int i = 0; i < 8; ++i) {
      const bool open = Read<bool>([&] {
        for (std::size_t at = boxes_seen_; at < dialogs_.size(); ++at) {
          if (::IsWindow(dialogs_[at]) && ::IsWindowVisible(dialogs_[at])) return true;
        }
        return false;
      });
      if (!open) return;
      screen().PressKey("Escape");
      screen().Sync();
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  }
  void ClickControl(HWND window, int id) {
    ClickAt(Centre(Read<HWND>([&] { return ::GetDlgItem(window, id); })));
  }
  void ExpectGone(HWND window, const std::string& what) {
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(window) || !::IsWindowVisible(window); })) << what << " stayed";
  }
  // `when` as a picture's name: "at the log out" is "log_out".
  static std::string Named(const std::string& when) {
    std::string name = when.substr(when.find("the ") + 4);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
  }
  // The alerts' question, answered with OK or dismissed with Escape; `shown` runs while it
  // shows.
  void AnswerAlertsQuestion(bool keep, const std::string& when, const std::function<void()>& shown = {}) {
    std::string text;
    HWND box = NextBox("question about the running alerts " + when, &text);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text, Read<std::string>([] { return Narrow(LanguageText(kAlertsRunningText)); })) << when;
    if (shown) shown();
    if (keep) {
      SavePicture(RECT{0, 0, screen().width(), screen().height()}, "question_" + Named(when));
      ClickControl(box, kBoxOk);
    } else {
      screen().PressKey("Escape");
    }
    ExpectGone(box, "the question " + when);
  }

  // A layout command of the Layout button with the file's name typed into its dialog; what
  // comes after the dialog the person answers.
  void LayoutCommand(UINT line, const std::string& what) {
    ClickRibbon(ID_LAYOUT_BUTTON);
    ChooseCommand(line, what);
    HWND dialog = NextOf(windows_, windows_seen_, what + "'s dialog");
    ASSERT_NE(dialog, nullptr);
    TypeInto(dialog, kFileName, kLayoutFile);
    AnswerBoxes(true);
    screen().PressKey("Return");
    ExpectGone(dialog, what + "'s dialog");
  }
  // A line of the application menu, and the person answers what it brings; `left` says which
  // half of its button the person clicks, so that two clicks in a row are not a double click.
  void ApplicationMenu(UINT line, bool left, const std::string& what) {
    ClickAt(Read<POINT>([&] {
      CMFCRibbonBar& bar = Frame()->GetRibbonBar();
      const CRect button = bar.GetApplicationButton()->GetRect();
      CPoint point(button.left + button.Width() * (left ? 1 : 3) / 4, button.CenterPoint().y);
      bar.ClientToScreen(&point);
      return POINT{point.x, point.y};
    }));
    ASSERT_TRUE(WaitFor([&] { return menus_.size() > menus_seen_; })) << "no application menu";
    AnswerBoxes(true);
    ChooseCommand(line, what);
  }

  // The desk the person works at: a price depth and the order history beside the first
  // start's panes, the board and the depth given the symbol, the price alert pane with its
  // alerts started; the windows cascaded, each a step right of and below the one before.
  void SetUpTheDesk() {
    ClickRibbon(kOrderHistory);
    PaneOf<CDockablePane>(kOrderHistory);
    const std::set<CDockablePane*> before = VisiblePanes();
    ClickRibbon(kPriceDepthMenu);
    ChooseCommand(kPriceDepth, "Price Depth > 5 Level Price Depth");
    CDockablePane* depth = NewPane<CDockablePane>(before, "the price depth");
    ASSERT_NE(depth, nullptr);
    InsertSymbolThroughMenu(Read<HWND>([&] { return FindChildWithId(depth->GetSafeHwnd(), kFiveLevelList); }),
                            kFiveLevelInsertSymbol, kSymbol, "the price depth");
    auto* board = PaneOf<CDockablePane>(kFirstBoard);
    ASSERT_NE(board, nullptr);
    InsertSymbolThroughMenu(Read<HWND>([&] { return FindChildOfClass(board->GetSafeHwnd(), u"SysListView32"); }),
                            kQuoteInsertSymbol, kSymbol, "the market price board");
    ClickRibbon(kPriceAlert);
    auto* alerts = PaneOf<CPriceAlertDockPane>(kPriceAlert);
    ASSERT_NE(alerts, nullptr);
    ASSERT_TRUE(WaitFor([&] { return alerts->rows().up.size() > 1; })) << "the alerts never came";
    Read<bool>([&] {
      int left = 0;
      for (CDockablePane* pane : Frame()->GetVisiblePanesWithCharts()) {
        ::SetWindowPos(::GetAncestor(pane->GetSafeHwnd(), GA_ROOT), nullptr, left, 200 + left / 6, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        left += 150;
      }
      return true;
    });
    ClickAt(Centre(Read<HWND>([&] { return alerts->GetUpList().GetSafeHwnd(); })), 3);
    ChooseCommand(CPriceAlertCore::kStartAllCommand, "the alert list's Start All");
    ASSERT_TRUE(WaitFor([&] { return RunningAlerts(*alerts) == 2; })) << "the seed's two alerts run";
  }
  static int RunningAlerts(CPriceAlertDockPane& pane) {
    const AlertRows& up = pane.rows().up;
    return static_cast<int>(std::count_if(up.begin(), up.end() - 1, [](const CToolAlertData& row) {
      return row.Status == korvane_common::AlertStatusRunning;
    }));
  }
  void Session() {
    PaneOf<CDockablePane>(kFirstBoard);
    const std::map<UINT, DeskPane> first = Desk();
    LayoutCommand(kSaveLayout, "Layout > Save Layout");
    AnswerBoxes(false);
    SetUpTheDesk();
    if (::testing::Test::HasFailure()) return;
    const std::map<UINT, DeskPane> desk = Desk();
    ASSERT_EQ(desk.size(), first.size() + 3) << "the depth, the order history and the alerts beside the first desk";
    EXPECT_GE(std::count_if(desk.begin(), desk.end(), [](const auto& entry) { return entry.second.shows_symbol; }), 2);
    ExpectOnTheScreen(desk, "the desk");
    SavePicture(RECT{0, 0, screen().width(), screen().height()}, "desk");

    // The load asks first; OK keeps the desk, also past the load's delay of three seconds.
    LayoutCommand(kLoadLayout, "Layout > Load Layout");
    AnswerAlertsQuestion(true, "at the load", [&] { ExpectDeskAsItWas(desk, "while the question shows"); });
    std::this_thread::sleep_for(std::chrono::seconds(4));
    ExpectDeskAsItWas(desk, "after the refused load");
    AnswerBoxes(false);

    // Exit and Log Out ask the same, before anything closes.
    ApplicationMenu(ID_APP_EXIT, true, "Exit");
    std::string question;
    HWND exit_question = NextBox("exit question", &question);
    ASSERT_NE(exit_question, nullptr);
    ClickControl(exit_question, kBoxConfirm);
    AnswerAlertsQuestion(true, "at the exit");
    ExpectDeskAsItWas(desk, "after the refused exit");
    AnswerBoxes(false);
    ApplicationMenu(ID_LOG_OUT, false, "Log Out");
    AnswerAlertsQuestion(true, "at the log out");
    ExpectDeskAsItWas(desk, "after the refused log out");
    AnswerBoxes(false);

    // The questions dismissed, one for each running alert, the load goes on without asking
    // again and brings back the saved desk.
    LayoutCommand(kLoadLayout, "Layout > Load Layout again");
    AnswerAlertsQuestion(false, "at the second load, the first alert");
    AnswerAlertsQuestion(false, "at the second load, the second alert");
    EXPECT_TRUE(WaitFor([&] {
      const std::map<UINT, DeskPane> now = DeskOnTheUiThread();
      return now.size() == first.size() &&
             std::all_of(first.begin(), first.end(), [&](const auto& entry) { return now.count(entry.first) == 1; });
    })) << "the saved desk never came back";
    EXPECT_EQ(Read<std::size_t>([&] { return dialogs_.size(); }), boxes_seen_) << "a box after the questions";
    EXPECT_EQ(Read<CWnd*>([&] { return Frame()->FindPaneByID(kPriceAlert); }), nullptr) << "the alert pane stayed";
    SavePicture(RECT{0, 0, screen().width(), screen().height()}, "loaded");
  }

  // The modal windows in `dialogs_` the person has dealt with.
  std::size_t boxes_seen_ = 0;
};

TEST_P(RefusedLayoutLoadTest, ARunningPriceAlertRefusesALoadExitAndLogOutBeforeAnyPaneCloses) {
  RunSession([&] {
    Session();
    // What a failure left: its boxes, and alerts that would keep the program from closing.
    EscapeOpenBoxes();
    AnswerBoxes(false);
    Read<bool>([&] {
      if (auto* alerts = dynamic_cast<CPriceAlertDockPane*>(Frame()->FindPaneByID(kPriceAlert))) {
        alerts->StopAllRunningItem();
      }
      return true;
    });
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, RefusedLayoutLoadTest, testing::Values(0, 2),
                         [](const testing::TestParamInfo<int>& info) { return LanguageName(info.param); });

}  // namespace
}  // namespace torvi_xdisplay_test
