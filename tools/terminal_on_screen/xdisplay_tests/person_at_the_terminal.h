// The signed-on terminal on the program's X server as a person uses it, from a thread of
// their own while the UI thread sits in the terminal's loops: the ribbon's elements clicked
// and the lines of its menus chosen, the panes and dialogs found on the screen, their edits
// typed into and their pictures written. What the person reads of the windows (where a
// control is, what a row says) is read on the UI thread (UiCalls). The terminal is fed by the
// test broker in the process, whose market moves only when the test steps it, in step with
// a walk of the same seed beside it.

#ifndef TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_PERSON_AT_THE_TERMINAL_H_
#define TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_PERSON_AT_THE_TERMINAL_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kit_testing/x_display_for_testing.h"
#include "mfc/c_string.h"
#include "mfc/docking/dockable_pane.h"
#include "screen_texts.h"
#include "testbroker/price_walk.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "ui_calls.h"
#include "win32/window.h"

namespace torvi_xdisplay_test {

// A whole price as the panes show it, its thousands grouped.
std::string Grouped(double price);
// The language's name in the pictures' names: "en", "zh_TW", "zh_CN" for 0, 1, 2.
std::string LanguageName(int language);

// A ribbon element clicked as a person does: the tab of its category, then the element.
void ClickRibbonElement(UiCalls& ui, kit_testing::XScreenForTesting& screen, CMainFrame& frame, UINT id);

// Chooses the line of the pop-up menu `menu`, shown on the screen, or of one of its
// sub-menus, for which `matches` holds (the line's command and text), with the keys as a
// person can: Down to it (Right into its sub-menu), then Return; the menu then closes.
void ChooseMenuLine(UiCalls& ui, kit_testing::XScreenForTesting& screen, HMENU menu,
                    const std::function<bool(UINT, const std::u16string&)>& matches, const std::string& what);
// A point of the close box of `window`'s caption on the screen; -1, -1 when it has none.
POINT CloseBoxOnScreen(UiCalls& ui, HWND window);

// The shown windows of `Wnd` in the tree of `window` (itself included), on the UI thread.
template <typename Wnd>
void AddShownWindowsOf(HWND window, std::vector<HWND>& found) {
  if (!::IsWindowVisible(window)) return;
  if (dynamic_cast<Wnd*>(CWnd::FromHandlePermanent(window)) != nullptr) found.push_back(window);
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    AddShownWindowsOf<Wnd>(child, found);
  }
}

// The texts a window and its shown children show: their window texts and the cells of their
// lists; on the UI thread.
void AddShownTexts(HWND window, std::vector<std::string>& texts);

// The first shown window in the tree below `window` with the control ID `id`, or of the
// window class `window_class`; null when there is none. On the UI thread.
HWND FindChildWithId(HWND window, int id);
HWND FindChildOfClass(HWND window, const char16_t* window_class);

class PersonAtTheTerminalTest : public torvi_test::TorviAppTest {
 protected:
  // The menus and dialogs after the sign-on are the person's: each loop runs, its menu or
  // window kept for the person to find. Pictures are named "<prefix><what>_<language>.png".
  PersonAtTheTerminalTest(User user, int language, std::string picture_prefix);
  ~PersonAtTheTerminalTest() override;

  // Signs on, runs `session` on the person's thread, then closes the program, unless the
  // person left it in the session (and waited until its window was gone). After a failure
  // the whole screen is written as a picture.
  void RunSession(const std::function<void()>& session);

  // --- What the person reads, on the UI thread.
  template <typename T>
  T Read(const std::function<T()>& read) {
    return ui_->Read<T>(read);
  }
  bool WaitFor(const std::function<bool()>& holds);
  // True once `holds` does (asked on the person's thread), the timers of the windows that
  // `timed` finds made due on the UI thread before each look: a wait for what a pane draws
  // or refreshes on its timer need not wait out the timer's period.
  bool WaitWithTimersDue(const std::function<std::vector<HWND>()>& timed, const std::function<bool()>& holds);
  RECT WindowRect(HWND window);
  HWND Root(CWnd* pane);
  // The pane of the frame with the number `id`, once its window shows on the screen.
  template <typename Pane>
  Pane* PaneOf(UINT id) {
    Pane* pane = nullptr;
    EXPECT_TRUE(WaitFor([&] {
      pane = dynamic_cast<Pane*>(Frame()->FindPaneByID(id));
      return pane != nullptr && ::IsWindowVisible(::GetAncestor(pane->GetSafeHwnd(), GA_ROOT));
    })) << "no pane "
        << id;
    if (pane != nullptr) {
      EXPECT_TRUE(Mapped(Root(pane))) << "pane " << id << " is not on the screen";
      ExpectWholeOnTheScreen(Root(pane), "pane " + std::to_string(id));
    }
    return pane;
  }

  // The panes a person has open besides the client account pane.
  std::set<CDockablePane*> VisiblePanes();
  // The pane of `Pane` shown that was not shown `before`, once its window shows on the
  // screen; the newest of them when there are more.
  template <typename Pane>
  Pane* NewPane(const std::set<CDockablePane*>& before, const std::string& what) {
    Pane* opened = nullptr;
    EXPECT_TRUE(WaitFor([&] {
      for (CDockablePane* pane : Frame()->GetVisiblePanesWithCharts()) {
        if (before.count(pane) == 0 && dynamic_cast<Pane*>(pane) != nullptr) opened = dynamic_cast<Pane*>(pane);
      }
      return opened != nullptr;
    })) << what
        << " opened no pane";
    if (opened != nullptr) {
      EXPECT_TRUE(Mapped(Root(opened))) << what << " is not on the screen";
      ExpectWholeOnTheScreen(Root(opened), what);
    }
    return opened;
  }

  // --- What the person sees and does, on their own thread.
  kit_testing::XScreenForTesting& screen() { return *screen_; }
  // Whether the screen has a top-level window where `window` is.
  bool Mapped(HWND window);
  // That `window` is whole on the screen, its caption buttons within reach.
  void ExpectWholeOnTheScreen(HWND window, const std::string& what);
  kit_testing::XScreenImage Shot(const RECT& rect);
  void SavePicture(const RECT& rect, const std::string& what);
  void SavePicture(HWND window, const std::string& what);
  void ClickAt(POINT at, unsigned button = 1);
  // Moves the mouse and waits until the UI thread has handled the move (no input left in its
  // queue). Otherwise this thread runs ahead of a loaded UI thread: it sees the pop-up of a
  // trade the mouse has long left, which the UI thread hides once it comes to the later moves.
  bool MoveAndWait(int x, int y);
  POINT Centre(HWND window);
  void ClickRibbon(UINT id) { ClickRibbonElement(*ui_, screen(), *Frame(), id); }
  // Chooses the line of the menu that just opened, or of one of its sub-menus, for which
  // `matches` holds (the line's command and text), with the keys as a person can: Down to it
  // (Right into its sub-menu), then Return.
  void ChooseFromMenu(const std::function<bool(UINT, const std::u16string&)>& matches, const std::string& what);
  void ChooseCommand(UINT command, const std::string& what);
  // The modal window of the class that opened after those seen.
  template <typename Dialog>
  HWND NextDialog(const std::string& what) {
    HWND found = nullptr;
    EXPECT_TRUE(WaitFor([&] {
      for (std::size_t i = windows_seen_; i < windows_.size(); ++i) {
        if (dynamic_cast<Dialog*>(CWnd::FromHandlePermanent(windows_[i])) != nullptr &&
            ::IsWindowVisible(windows_[i])) {
          found = windows_[i];
          windows_seen_ = i + 1;
          return true;
        }
      }
      return false;
    })) << "no "
        << what;
    if (found != nullptr) {
      EXPECT_TRUE(Mapped(found)) << what << " is not on the screen";
    }
    return found;
  }
  // Clicks into the edit, deletes what it holds and types `text`, key by key; the edit then
  // shows `shown` (the text itself when empty), as an edit that groups a number's thousands does.
  void TypeInto(HWND dialog, int id, const std::string& text, const std::string& shown = {});
  // An option price pane's chain as a person picks it: `symbol_class` typed into its class
  // edit, then, in its date list opened, the line below the one it shows, with the keys;
  // the date list.
  HWND ChooseFirstExpiry(CDockablePane* pane, const std::string& symbol_class);
  // The chart's "Select Symbol" from its menu, and the symbol typed into its symbol bar.
  void SelectSymbolInChart(HWND view, UINT select_symbol, const std::string& symbol, const std::string& what);
  // The right-click menu of `list`, its "Insert Symbol" line `command`, and the symbol typed
  // into the INSERT SYMBOL box it opens and inserted.
  void InsertSymbolThroughMenu(HWND list, UINT command, const std::string& symbol, const std::string& what);
  // Steps the broker's market, and the walk beside it, until the symbol has traded.
  void StepUntilTraded(const std::string& symbol);
  // How many of the pixels inside `window` on the screen are `colour`.
  int ShownPixels(HWND window, std::uint32_t colour);

  const int language_;
  const std::string picture_prefix_;
  std::unique_ptr<UiCalls> ui_;
  std::unique_ptr<kit_testing::XScreenForTesting> screen_;
  std::unique_ptr<testbroker::PriceWalk> walk_;
  // The menus and windows of the loops after the sign-on, on the UI thread; and how many of
  // them the person has dealt with.
  std::vector<HMENU> menus_;
  std::vector<HWND> windows_;
  std::size_t menus_seen_ = 0;
  std::size_t windows_seen_ = 0;
};

}  // namespace torvi_xdisplay_test

#endif  // TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_PERSON_AT_THE_TERMINAL_H_
