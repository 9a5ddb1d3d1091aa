/*
 * Lets a test act as a person on the real screen while the terminal runs in the same process.
 * RunSession starts the terminal, then runs the test's session on a second thread while the first
 * keeps pumping messages; the session clicks and types through its own X connection and reads the
 * program's windows through UiCalls. Menus and dialogs that open are recorded by the answer hook
 * set in the constructor, and the choosing and typing helpers pick them up from there. Input goes
 * out without an answer, so the helpers follow it with a wait for its effect. Prices stand still
 * until StepUntilTraded moves the broker and its parallel walk together.
 */
#include "person_at_the_terminal.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "candle/kchart_panes.h"
#include "mfc/list_ctrl.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_base_element.h"
#include "mfc/ribbon/ribbon_category.h"
#include "order_ticket/insert_symbol_dlg.h"
#include "shared_controls/syb_sel_dlg.h"
#include "testbroker/broker_options.h"
#include "testsupport/pump_for_testing.h"
#include "win32/code_page.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/menu.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"

namespace torvi_xdisplay_test {

using kit_testing::XScreenForTesting;
using kit_testing::XScreenImage;
using kit_testing::XShownWindow;

namespace {

// The "INSERT SYMBOL" box's edit, its INSERT button and its title.
constexpr int kInsertSymbolEdit = 2306;
constexpr int kInsertSymbolInsert = 2307;
constexpr int kInsertSymbolTitle = 2310;
// The option price view's class edit and date list.
constexpr int kOptionClassEdit = 6075;
constexpr int kOptionDateList = 6105;

}  // namespace

// Drops the fraction, then puts commas in from the right so that earlier insertions don't shift
// later positions: 1234567.8 gives "1234567", a comma at 4 makes "1234,567" and one at 1 makes
// "1,234,567". With three digits the start position is 0 and nothing is inserted.
std::string Grouped(double price) {
  std::string digits = std::to_string(static_cast<long long>(price));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// Used as the suffix of picture file names. Any value other than 0 and 1 gives "zh_CN".
std::string LanguageName(int language) { return language == 0 ? "en" : language == 1 ? "zh_TW" : "zh_CN"; }

// Walks the window tree depth first and appends to texts without clearing it. A hidden window ends
// the walk there, so nothing below it is added.
void AddShownTexts(HWND window, std::vector<std::string>& texts) {
  if (!::IsWindowVisible(window)) return;
  WCHAR text[256] = {};
  ::GetWindowTextW(window, text, 255);
  if (text[0] != 0) texts.push_back(win32::Utf16ToUtf8(text));
  // List cells are not windows, so the child walk can't reach them; they are read from the control
  // itself. FromHandlePermanent gives null for a window that has no CWnd attached, and the cast
  // then skips the block. A list without a header is read as one column.
  if (auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandlePermanent(window))) {
    const int columns = list->GetHeaderCtrl() != nullptr ? list->GetHeaderCtrl()->GetItemCount() : 1;
    for (int row = 0; row < list->GetItemCount(); ++row) {
      for (int column = 0; column < columns; ++column) {
        const CString cell = list->GetItemText(row, column);
        if (!cell.IsEmpty()) texts.push_back(Narrow(cell));
      }
    }
  }
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    AddShownTexts(child, texts);
  }
}

// Unlike GetDlgItem, this looks below direct children and passes over hidden matches, so a control
// with the same id on a hidden page isn't returned. The first visible match in depth-first order
// wins; null means there is none.
HWND FindChildWithId(HWND window, int id) {
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (::GetDlgCtrlID(child) == id && ::IsWindowVisible(child)) return child;
    if (HWND found = FindChildWithId(child, id)) return found;
  }
  return nullptr;
}

// The same search as FindChildWithId, by exact class name. The comparison is case-sensitive, so
// the name is to be given as it was registered.
HWND FindChildOfClass(HWND window, const char16_t* window_class) {
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child, name, 63);
    if (std::u16string(name) == window_class && ::IsWindowVisible(child)) return child;
    if (HWND found = FindChildOfClass(child, window_class)) return found;
  }
  return nullptr;
}

// Takes two clicks: one on the tab of the first category that holds the command, one on the
// element itself. A failed assertion leaves only this function, so a caller that depends on the
// click has to check for failure itself.
void ClickRibbonElement(UiCalls& ui, XScreenForTesting& screen, CMainFrame& frame, UINT id) {
  const POINT tab = ui.Read<POINT>([&] {
    CMFCRibbonBar& ribbon = frame.GetRibbonBar();
    for (int i = 0; i < ribbon.GetCategoryCount(); ++i) {
      CMFCRibbonCategory* category = ribbon.GetCategory(i);
      if (category->FindByID(id, FALSE) == nullptr) continue;
      POINT centre = category->GetTabRect().CenterPoint();
      ::ClientToScreen(ribbon.GetSafeHwnd(), &centre);
      return centre;
    }
    return POINT{-1, -1};
  });
  ASSERT_GE(tab.x, 0) << "no category holds " << id;
  screen.Click(tab.x, tab.y);
  POINT at{-1, -1};
  ASSERT_TRUE(screen.WaitUntil([&] {
    return ui.Read<bool>([&] {
      CMFCRibbonBar& ribbon = frame.GetRibbonBar();
      CMFCRibbonBaseElement* element = ribbon.FindByID(id, TRUE);
      // An element of a category that isn't laid out yet has an empty rectangle, whose centre
      // would be a wrong place to click. The wait repeats until the tab's click has taken effect
      // and the rectangle is real.
      if (element == nullptr || element->GetRect().IsRectEmpty()) return false;
      at = element->GetRect().CenterPoint();
      ::ClientToScreen(ribbon.GetSafeHwnd(), &at);
      return true;
    });
  })) << "the ribbon shows "
      << id;
  screen.Click(at.x, at.y);
  screen.Sync();
}

void ChooseMenuLine(UiCalls& ui, XScreenForTesting& screen, HMENU menu,
                    const std::function<bool(UINT, const std::u16string&)>& matches, const std::string& what) {
  // Down goes to the next line that is not a separator, the first from none; Right opens a
  // sub-menu on its first line.
  struct Way {
    // Zero means no line matched, since a found line counts from 1.
    int downs = 0;
    // -1 means the line is in the menu itself; 0 is the first line of a sub-menu, which needs
    // Right but no further Down.
    int sub_downs = -1;
  };
  const Way way = ui.Read<Way>([&] {
    const auto find = [&](HMENU in, int* at) {
      int lines = 0;
      for (int i = 0; i < ::GetMenuItemCount(in); ++i) {
        if ((::GetMenuState(in, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) != 0) continue;
        ++lines;
        WCHAR text[128] = {};
        ::GetMenuStringW(in, static_cast<UINT>(i), text, 127, MF_BYPOSITION);
        // A line that opens a sub-menu is counted but never matched, because Return on it would
        // open the sub-menu instead of giving a command.
        if (::GetSubMenu(in, i) == nullptr && matches(::GetMenuItemID(in, i), text)) {
          *at = lines;
          return true;
        }
      }
      return false;
    };
    Way found;
    if (find(menu, &found.downs)) return found;
    int lines = 0;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      if ((::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) != 0) continue;
      ++lines;
      int sub = 0;
      if (HMENU submenu = ::GetSubMenu(menu, i); submenu != nullptr && find(submenu, &sub)) {
        found.downs = lines;
        // One less than the line's count, because Right already stands on the first line.
        found.sub_downs = sub - 1;
        return found;
      }
    }
    return Way{};
  });
  ASSERT_GT(way.downs, 0) << "the menu has no line for " << what;
  for (int i = 0; i < way.downs; ++i) screen.PressKey("Down");
  if (way.sub_downs >= 0) {
    screen.PressKey("Right");
    for (int i = 0; i < way.sub_downs; ++i) screen.PressKey("Down");
  }
  screen.PressKey("Return");
  // "#32768" is the system's window class for menus; once no such window is found, the menu and
  // its sub-menus are closed.
  ASSERT_TRUE(screen.WaitUntil([&] {
    return ui.Read<bool>([] { return ::FindWindowW(u"#32768", nullptr) == nullptr; });
  })) << "the menu stayed open";
}

// Asks the window itself where its close box is, by hit-testing points from the top right corner
// leftwards and downwards. For a window with right 400 and top 100 it tries x from 398 to 341 on
// rows 101 to 129. The first hit is the box's corner, so the result goes 3 pixels further in, off
// its edge. Without a close box the result is -1,-1.
POINT CloseBoxOnScreen(UiCalls& ui, HWND window) {
  return ui.Read<POINT>([&] {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    for (int y = rect.top + 1; y < rect.top + 30; ++y) {
      for (int x = rect.right - 2; x > rect.right - 60; --x) {
        if (::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return POINT{x - 3, y + 3};
      }
    }
    return POINT{-1, -1};
  });
}

PersonAtTheTerminalTest::PersonAtTheTerminalTest(User user, int language, std::string picture_prefix)
    : TorviAppTest(Device::kRegistered, user), language_(language), picture_prefix_(std::move(picture_prefix)) {
  hooks_ = ProgramModuleHooks();
  // Destroyed before the new one is made: a plain assignment would construct the new hooks while
  // the old ones were still in place and end the old ones afterwards.
  scoped_hooks_.reset();
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  CConfigData::GetInstance()->SetUIStyle(0);
  UseLanguage(language);
  // The market moves only when the test steps it, in step with the walk beside it.
  testbroker::BrokerOptions options;
  options.price_rate = 0;
  broker_.Start(options);
  // Rates answered at once, as scripts/run has the broker answer them: the balances in
  // other currencies are reckoned without waiting for a rate push.
  broker_.server().RunControlLine("push-rates-on-registration on");
  // Takes the same seed as the broker's options, so that each step of this walk matches a step of
  // the broker. Any step given to one alone breaks that for the rest of the test.
  walk_ = std::make_unique<testbroker::PriceWalk>(broker_.seed(), options.random_seed);
  // Records each menu and window in the order they open and leaves them open for the person to
  // drive. The lists only grow; ChooseFromMenu keeps its own count of the menus already taken.
  dialog_answer_ = [this](const win32::ModalRequest& request) {
    if (request.menu != nullptr) menus_.push_back(request.menu);
    if (request.window != nullptr) windows_.push_back(request.window);
    return win32::ModalReply::Drive();
  };
}

PersonAtTheTerminalTest::~PersonAtTheTerminalTest() { SetKChartViewMaker({}); }

// The calling thread has to keep pumping while the person's thread runs, because the session's
// reads are answered from there. The X connection is made and closed on the person's thread.
// UiCalls is made before that thread starts and goes after it is joined, so it outlives every use.
void PersonAtTheTerminalTest::RunSession(const std::function<void()>& session) {
  ASSERT_TRUE(Start());
  ASSERT_NE(Frame(), nullptr);
  win32::PumpUntilIdleForTesting();
  ui_ = std::make_unique<UiCalls>();
  std::atomic<bool> done{false};
  std::thread person([&] {
    screen_ = std::make_unique<XScreenForTesting>();
    if (!screen_->connected()) {
      ADD_FAILURE() << "no connection to " << kit_testing::TestDisplayName();
    } else {
      session();
      // Taken before the connection is closed, while the windows still stand as they were when the
      // session ended.
      if (::testing::Test::HasFailure()) {
        const std::string path = ::testing::TempDir() + picture_prefix_ + "failure_" + LanguageName(language_) + ".png";
        screen().Capture(0, 0, screen().width(), screen().height()).SavePng(path);
        std::printf("The screen: %s\n", path.c_str());
      }
    }
    screen_.reset();
    // Set last, after the connection is gone, because it ends the pumping in the other thread.
    done = true;
  });
  EXPECT_TRUE(testsupport::PumpUntil([&] { return done.load(); }, std::chrono::minutes(10)))
      << "the person's session ended";
  person.join();
  ui_.reset();
  // A person who left the program (Exit, Log Out) has ended it already.
  if (Frame() != nullptr) EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

// Runs holds inside a Read on each try, so holds can look at windows directly and shouldn't call
// Read itself.
bool PersonAtTheTerminalTest::WaitFor(const std::function<bool()>& holds) {
  return screen().WaitUntil([&] { return Read<bool>(holds); });
}

// Makes the timers of the given windows due on each try instead of waiting out their intervals.
// The windows are asked for anew each time, so one created meanwhile is included. Unlike in
// WaitFor, holds runs on the calling thread and does its own Reads.
bool PersonAtTheTerminalTest::WaitWithTimersDue(const std::function<std::vector<HWND>()>& timed,
                                                const std::function<bool()>& holds) {
  return screen().WaitUntil([&] {
    Read<bool>([&] {
      for (HWND window : timed()) win32::MakeTimersDueForTesting(window);
      return true;
    });
    return holds();
  });
}

RECT PersonAtTheTerminalTest::WindowRect(HWND window) {
  return Read<RECT>([&] {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
  });
}

HWND PersonAtTheTerminalTest::Root(CWnd* pane) {
  return Read<HWND>([&] { return ::GetAncestor(pane->GetSafeHwnd(), GA_ROOT); });
}

std::set<CDockablePane*> PersonAtTheTerminalTest::VisiblePanes() {
  return Read<std::set<CDockablePane*>>([&] {
    const std::vector<CDockablePane*> shown = Frame()->GetVisiblePanesWithCharts();
    return std::set<CDockablePane*>(shown.begin(), shown.end());
  });
}

// Right and bottom are exclusive, so on a screen 1280 wide a window with right 1280 still fits:
// its last column is 1279.
void PersonAtTheTerminalTest::ExpectWholeOnTheScreen(HWND window, const std::string& what) {
  const RECT place = WindowRect(window);
  EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= screen().width() && place.bottom <= screen().height())
      << what << " at " << place.left << "," << place.top << "-" << place.right << "," << place.bottom
      << " runs off the " << screen().width() << "x" << screen().height() << " screen";
}

// Tells whether the X server shows the window, which the program's own visible flag doesn't prove.
// The match is by place and size: 100,50-400,250 needs a mapped window at 100,50 of 300x200. The
// rectangle is read again on each try, so a window that is still moving is found where it stops.
bool PersonAtTheTerminalTest::Mapped(HWND window) {
  return screen().WaitUntil([&] {
    const RECT rect = WindowRect(window);
    for (const XShownWindow& shown : screen().MappedWindows()) {
      if (shown.x == rect.left && shown.y == rect.top && shown.width == rect.right - rect.left &&
          shown.height == rect.bottom - rect.top) {
        return true;
      }
    }
    return false;
  });
}

// Clips to the screen before capturing. On a screen 1024 wide, -10 to 200 becomes 0 to 200, and
// 1100 to 1300 becomes a width of 0 rather than -76.
XScreenImage PersonAtTheTerminalTest::Shot(const RECT& rect) {
  const int left = std::max<int>(0, rect.left);
  const int top = std::max<int>(0, rect.top);
  const int right = std::min<int>(screen().width(), rect.right);
  const int bottom = std::min<int>(screen().height(), rect.bottom);
  return screen().Capture(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void PersonAtTheTerminalTest::SavePicture(const RECT& rect, const std::string& what) {
  screen().Sync();
  // What the terminal has still to paint is painted first: the picture is the one that
  // stays. A pane that keeps moving (a blinking cell) is taken as it is after a while.
  XScreenImage shot = Shot(rect);
  // Ends when two shots in a row are equal. The result is ignored, since running out of time just
  // keeps the latest shot.
  screen().WaitUntil(
      [&] {
        // Reads nothing of use; the round trip gives the program's thread a turn between the two
        // shots.
        Read<bool>([] { return true; });
        XScreenImage again = Shot(rect);
        const bool same = again.pixels == shot.pixels;
        shot = std::move(again);
        return same;
      },
      std::chrono::seconds(3));
  const std::string file = picture_prefix_ + what + "_" + LanguageName(language_) + ".png";
  EXPECT_TRUE(shot.SavePng(::testing::TempDir() + file)) << file;
  // The variable names a further directory for a copy; the test doesn't depend on that copy being
  // written.
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) shot.SavePng(std::string(kept) + "/" + file);
  std::printf("%s: %s%s\n", what.c_str(), ::testing::TempDir().c_str(), file.c_str());
}

void PersonAtTheTerminalTest::SavePicture(HWND window, const std::string& what) {
  SavePicture(WindowRect(window), what);
}

// The high word of GetQueueStatus holds the kinds of input still in the queue, so zero there means
// the move has been taken out as well as the cursor having arrived.
bool PersonAtTheTerminalTest::MoveAndWait(int x, int y) {
  screen().MoveTo(x, y);
  screen().Sync();
  return WaitFor([&] {
    POINT at{};
    ::GetCursorPos(&at);
    return at.x == x && at.y == y && HIWORD(::GetQueueStatus(QS_INPUT)) == 0;
  });
}

// Returns once the click is sent, not once the program has handled it; the caller waits for the
// effect. Buttons are numbered as in X, where 3 is the right one.
void PersonAtTheTerminalTest::ClickAt(POINT at, unsigned button) {
  screen().Click(at.x, at.y, button);
  screen().Sync();
}

POINT PersonAtTheTerminalTest::Centre(HWND window) {
  const RECT rect = WindowRect(window);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Waits for a menu newer than those already counted, so one left from an earlier step is not taken
// for it. When several have opened since, the last is used and all of them count as seen.
void PersonAtTheTerminalTest::ChooseFromMenu(const std::function<bool(UINT, const std::u16string&)>& matches,
                                             const std::string& what) {
  HMENU menu = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    // The answer hook appends to this list on the program's thread, so it is read inside the
    // wait's Read and not directly from the person's thread.
    if (menus_.size() <= menus_seen_) return false;
    menu = menus_.back();
    HWND shown = ::FindWindowW(u"#32768", nullptr);
    return shown != nullptr && ::IsWindowVisible(shown);
  })) << "no menu for "
      << what;
  menus_seen_ = Read<std::size_t>([&] { return menus_.size(); });
  ASSERT_TRUE(Mapped(Read<HWND>([] { return ::FindWindowW(u"#32768", nullptr); }))) << "the menu is not on the screen";
  ChooseMenuLine(*ui_, screen(), menu, matches, what);
}

void PersonAtTheTerminalTest::ChooseCommand(UINT command, const std::string& what) {
  ChooseFromMenu([command](UINT id, const std::u16string&) { return id == command; }, what);
}

// Replaces the edit's text by key presses and waits until the edit holds the result. Pass shown
// when the edit changes what is typed, such as its case; left empty, the text itself is expected.
void PersonAtTheTerminalTest::TypeInto(HWND dialog, int id, const std::string& text, const std::string& shown) {
  HWND edit = Read<HWND>([&] { return ::GetDlgItem(dialog, id); });
  ClickAt(Centre(edit));
  ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == edit; })) << "the edit " << id << " took the keyboard";
  // What the edit holds goes first.
  screen().PressKey("End");
  // The caret stands after the last character, so this many BackSpaces empty the edit; from
  // elsewhere, the text behind the caret would remain.
  const int held = Read<int>([&] { return ::GetWindowTextLengthW(edit); });
  for (int i = 0; i < held; ++i) screen().PressKey("BackSpace");
  screen().TypeText(text);
  std::string held_now;
  EXPECT_TRUE(WaitFor([&] {
    WCHAR typed[64] = {};
    ::GetWindowTextW(edit, typed, 63);
    held_now = win32::Utf16ToUtf8(typed);
    return held_now == (shown.empty() ? text : shown);
  })) << "typed into "
      << id << ", which holds \"" << held_now << "\"";
}

// Enters the class, waits for its expiries and picks from the list by keyboard. Returns the list's
// window, or null when the class edit isn't found. Its checks are EXPECTs because an ASSERT can't
// be used in a function that returns a value, so a later step may run after a failed one.
HWND PersonAtTheTerminalTest::ChooseFirstExpiry(CDockablePane* pane, const std::string& symbol_class) {
  const HWND edit = Read<HWND>([&] { return FindChildWithId(pane->GetSafeHwnd(), kOptionClassEdit); });
  EXPECT_NE(edit, nullptr) << "the option price view's class edit";
  if (edit == nullptr) return nullptr;
  // The edit may lie several levels below the pane, while GetDlgItem searches direct children
  // only, so the form is taken from the edit.
  const HWND form = Read<HWND>([&] { return ::GetParent(edit); });
  TypeInto(form, kOptionClassEdit, symbol_class);
  screen().PressKey("Return");
  const HWND dates = Read<HWND>([&] { return ::GetDlgItem(form, kOptionDateList); });
  EXPECT_TRUE(WaitFor([&] { return ::SendMessageW(dates, CB_GETCOUNT, 0, 0) > 0; })) << "no expiry listed";
  ClickAt(Centre(dates));
  EXPECT_TRUE(WaitFor([&] { return ::SendMessageW(dates, CB_GETDROPPEDSTATE, 0, 0) != 0; })) << "the list opened";
  const LRESULT listed = Read<LRESULT>([&] { return ::SendMessageW(dates, CB_GETCURSEL, 0, 0); });
  screen().PressKey("Down");
  screen().PressKey("Return");
  EXPECT_TRUE(WaitFor([&] {
    return ::SendMessageW(dates, CB_GETDROPPEDSTATE, 0, 0) == 0 && ::SendMessageW(dates, CB_GETCURSEL, 0, 0) != listed;
  })) << "the next line of the list was picked";
  return dates;
}

// Goes the whole way by hand: right click, menu line, symbol bar, confirm. The bar being destroyed
// is the sign that the symbol was taken.
void PersonAtTheTerminalTest::SelectSymbolInChart(HWND view, UINT select_symbol, const std::string& symbol,
                                                  const std::string& what) {
  ClickAt(Centre(view), 3);
  ChooseCommand(select_symbol, what + "'s Select Symbol");
  HWND bar = NextDialog<CSybSelDlg>(what + "'s symbol bar");
  ASSERT_NE(bar, nullptr);
  TypeInto(bar, CSybSelDlg::IDC_SYMBOL_EDIT, symbol);
  ClickAt(Centre(Read<HWND>([&] { return ::GetDlgItem(bar, CSybSelDlg::IDC_CONFIRM); })));
  EXPECT_TRUE(WaitFor([&] { return !::IsWindow(bar); })) << "the symbol bar stayed";
}

void PersonAtTheTerminalTest::InsertSymbolThroughMenu(HWND list, UINT command, const std::string& symbol,
                                                      const std::string& what) {
  ClickAt(Centre(list), 3);
  ChooseCommand(command, what + "'s Insert Symbol");
  HWND box = NextDialog<CInsertSymbolDlg>("the INSERT SYMBOL box of " + what);
  ASSERT_NE(box, nullptr);
  // The box opens over the middle of the main window, which owns it, as the framework
  // centres a dialog whose template gives no place; the desktop lists it by its title.
  const RECT shown = WindowRect(box);
  const RECT owner = WindowRect(Read<HWND>([&] { return ::GetWindow(box, GW_OWNER); }));
  // Halving whole pixels can lose one: a box 301 wide over an owner from 0 to 1000 may lie at 349
  // to 650, whose centre comes out as 499 against 500.
  EXPECT_NEAR((shown.left + shown.right) / 2, (owner.left + owner.right) / 2, 1)
      << "the box at " << shown.left << "," << shown.top;
  const std::string title = Read<std::string>([&] {
    WCHAR text[64] = {};
    ::GetDlgItemTextW(box, kInsertSymbolTitle, text, 63);
    return win32::Utf16ToUtf8(text);
  });
  EXPECT_FALSE(title.empty());
  XShownWindow listed;
  // The X window is found by its top left corner, as the handle says nothing of its X id. The
  // title is waited for separately, since it can be set after the window is mapped.
  ASSERT_TRUE(
      screen().WaitForWindow([&](const XShownWindow& w) { return w.x == shown.left && w.y == shown.top; }, &listed));
  EXPECT_TRUE(screen().WaitUntil([&] { return screen().TextProperty(listed.id, "_NET_WM_NAME") == title; }))
      << "listed as \"" << screen().TextProperty(listed.id, "_NET_WM_NAME") << "\"";
  TypeInto(box, kInsertSymbolEdit, symbol);
  ClickAt(Centre(Read<HWND>([&] { return ::GetDlgItem(box, kInsertSymbolInsert); })));
  // Hidden counts as closed here as well as destroyed.
  EXPECT_TRUE(WaitFor([&] { return !::IsWindow(box) || !::IsWindowVisible(box); })) << "the INSERT SYMBOL box stayed";
}

// Steps broker and walk together until the walk shows a new last price, at most 100 times. The
// symbol has to be in the walk, as the result of Find is used unchecked. On return the broker has
// moved the price, but the push may not have reached the terminal's windows yet, so the caller
// waits for it there.
void PersonAtTheTerminalTest::StepUntilTraded(const std::string& symbol) {
  for (int step = 0; step < 100; ++step) {
    const double last = walk_->Find(symbol)->last;
    broker_.server().StepPrices();
    walk_->Step();
    if (walk_->Find(symbol)->last != last) return;
  }
  ADD_FAILURE() << "the market never moved " << symbol;
}

// Counts exact matches in what the screen shows at the window's place, so parts off the screen are
// left out and anything lying over the window is counted with it.
int PersonAtTheTerminalTest::ShownPixels(HWND window, std::uint32_t colour) {
  return Shot(WindowRect(window)).Count(colour);
}

}  // namespace torvi_xdisplay_test
