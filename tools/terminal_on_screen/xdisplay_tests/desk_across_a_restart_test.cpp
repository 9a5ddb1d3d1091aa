// A desk with K-line windows on a real X server, as a person leaves it and finds it again,
// signed on as trader02 against the test broker. The person opens two K-line windows from the
// ribbon's KChart drop-down, drags each by its corner to a size of their own and by its
// caption to a place of their own, over the panes of the first start and over one another,
// and exits from the application menu; at the next start every window stands where it stood,
// at its size, stacked as it was. In Floating Windows every window is one of the X server's,
// and the server's own geometry and stacking order of them are compared; in Tabbed Windows the
// panes' windows are drawn inside the main window, so the places and stacking the program
// gives them are compared, and the screen's pixels of their caption bars, which show what
// stands over what.
//
// The window mode switched both ways, and Default Layout > Futures View, keep the K-line
// windows (an advanced one too) and the order pane of an option with the other panes: every
// one a window of the mode on the screen, stacked as before.
//
// After Log Out and a new sign-on each pane shows what it showed, where it stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "candle/kchart_panes.h"
#include "config_store/config_data.h"
#include "kit_testing/x_display_for_testing.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/framework_ids.h"
#include "mfc/mdi_ex.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_button.h"
#include "order_ticket/order_ticket_exports.h"
#include "person_at_the_terminal.h"
#include "quoteboard/option_list_view.h"
#include "quoteboard/option_price_list.h"
#include "quoteboard/option_price_view.h"
#include "quoteboard/tick_data_dock_pane.h"
#include "quoteboard/tick_data_wnd.h"
#include "terminal_on_screen.h"
#include "torvi/command_ids.h"
#include "torvi/layout_presets.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi.h"
#include "torvi/torvi_messages.h"
#include "win32/code_page.h"
#include "win32/cursor.h"
#include "win32/system_metrics.h"
#include "win32/window.h"

namespace torvi_xdisplay_test {
namespace {

using kit_testing::XScreenImage;
using kit_testing::XShownWindow;

// The lines of the ribbon's KChart drop-down for 1 and 5 minutes, the application menu's
// Exit and the Layout button.
constexpr UINT kOneMinuteKLine = torvi::cmd::kFirstKChart;
constexpr UINT kFiveMinuteKLine = torvi::cmd::kFirstKChart + 2;
constexpr UINT kLayoutDropDown = 44434;
// The K-line chart's own menu line "Select Symbol".
constexpr UINT kChartSelectSymbolLine = 12330;
// The option chain's class edit, and its put Bid column.
constexpr int kChainClassEdit = 6075;
constexpr int kChainPutBid = 18;
constexpr char kChainClass[] = "HSIO";
constexpr char kTickSymbol[] = "HSIF4";

// Where the person puts the two K-line windows: over the account window, the first start's
// K-line window and the quote board, and over one another.
const RECT kFirstPlace{60, 250, 60 + 910, 250 + 520};
const RECT kSecondPlace{330, 400, 330 + 910, 400 + 520};

// A window as the screen shows it: its title and where it stands.
struct DeskWindow {
  std::string title;
  RECT place{};
  bool operator==(const DeskWindow& other) const { return title == other.title && ::EqualRect(&place, &other.place); }
};

void PrintTo(const DeskWindow& window, std::ostream* out) {
  *out << "\"" << window.title << "\" (" << window.place.left << "," << window.place.top << " "
       << window.place.right - window.place.left << "x" << window.place.bottom - window.place.top << ")";
}

struct DeskCase {
  bool tabbed;
  int language;
};

class DeskOnScreenTest : public PersonAtTheTerminalTest, public ::testing::WithParamInterface<DeskCase> {
 protected:
  DeskOnScreenTest() : PersonAtTheTerminalTest(User::kSecondTrader, GetParam().language, "desk_") {
    CConfigData::GetInstance()->SetUIStyle(GetParam().tabbed ? 1 : 0);
  }

  bool Tabbed() const { return GetParam().tabbed; }
  std::string Mode() const { return Tabbed() ? "tabbed" : "floating"; }

  // The menus and windows a finished run left are not the next run's.
  void ForgetTheRun() {
    menus_.clear();
    windows_.clear();
    menus_seen_ = 0;
    windows_seen_ = 0;
    dialogs_.clear();
    // A new process of the terminal starts without the last one's flags.
    g_bForcedExit = FALSE;
  }

  // The window that holds the pane on the screen: its floating frame, or its MDI window.
  HWND Holder(CDockablePane* pane) {
    return Read<HWND>([&] { return ::GetParent(pane->GetSafeHwnd()); });
  }

  // A point of `window` on the screen, not under another window, that hit-tests as `code`.
  POINT PointHitting(HWND window, LRESULT code) {
    const RECT rect = WindowRect(window);
    const int width = screen().width();
    const int height = screen().height();
    return Read<POINT>([&] {
      for (int y = std::max<int>(rect.top, 0); y < std::min<int>(rect.bottom, height); ++y) {
        for (int x = std::max<int>(rect.left, 0) + 8; x < std::min<int>(rect.right, width); x += 5) {
          // Where no other window covers it.
          const HWND at = ::WindowFromPoint(POINT{x, y});
          if (at != window && !::IsChild(window, at)) continue;
          if (::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == code) return POINT{x, y};
        }
      }
      return POINT{-1, -1};
    });
  }

  // A press at `from`, the mouse moved to `to` in steps as a hand drags, held there until
  // `arrived` holds (on the UI thread), and let go. With `nudge` the pointer goes to and fro
  // at `to` meanwhile.
  void Drag(POINT from, POINT to, const std::function<bool()>& arrived, bool nudge) {
    ASSERT_TRUE(MoveAndWait(from.x, from.y));
    screen().Press();
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
      screen().MoveTo(from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps);
    }
    int step = 0;
    const bool followed = screen().WaitUntil([&] {
      if (nudge) screen().MoveTo(to.x + (++step % 2), to.y);
      screen().MoveTo(to.x, to.y);
      return Read<bool>(arrived);
    });
    screen().Release();
    screen().Sync();
    EXPECT_TRUE(followed) << "dragged from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
    EXPECT_TRUE(WaitFor([] { return ::GetCapture() == nullptr; })) << "the drag never ended";
  }

  // The window dragged by its lower right corner to the size of `place`.
  void SizeWindow(HWND window, const RECT& place, const std::string& what) {
    const RECT before = WindowRect(window);
    const POINT corner = PointHitting(window, HTBOTTOMRIGHT);
    ASSERT_GE(corner.x, 0) << what << " has no corner on the screen to size it by";
    const POINT to{corner.x + (place.right - place.left) - (before.right - before.left),
                   corner.y + (place.bottom - place.top) - (before.bottom - before.top)};
    // An MDI window keeps its size until the button is let go: the pointer goes there and
    // stays, for the size to be the one it ends at.
    Drag(
        corner, to,
        [to] {
          POINT at{};
          ::GetCursorPos(&at);
          return at.x == to.x && at.y == to.y;
        },
        false);
    EXPECT_TRUE(WaitFor([&] {
      RECT now{};
      ::GetWindowRect(window, &now);
      return now.right - now.left == place.right - place.left && now.bottom - now.top == place.bottom - place.top;
    })) << what
        << " was not sized to " << place.right - place.left << "x" << place.bottom - place.top << " but "
        << WindowRect(window).right - WindowRect(window).left << "x"
        << WindowRect(window).bottom - WindowRect(window).top;
  }

  // The window dragged by its caption to the upper left corner of `place`, its size kept.
  void MoveWindow(HWND window, const RECT& place, const std::string& what) {
    const RECT before = WindowRect(window);
    const POINT caption = PointHitting(window, HTCAPTION);
    ASSERT_GE(caption.x, 0) << what << " has no caption to drag";
    // A window moved under the pointer may take a last move after the pointer stopped: the
    // pointer nudges to and fro until the window has followed it.
    Drag(
        caption, POINT{caption.x + place.left - before.left, caption.y + place.top - before.top},
        [&] {
          RECT now{};
          ::GetWindowRect(window, &now);
          return now.left == place.left && now.top == place.top;
        },
        true);
    const RECT moved = WindowRect(window);
    EXPECT_TRUE(moved.left == place.left && moved.top == place.top &&
                moved.right - moved.left == before.right - before.left)
        << what << " was not dragged to " << place.left << "," << place.top;
  }

  CKChartPaneBase* OpenKLine(UINT line, const std::string& what) {
    const std::set<CDockablePane*> before = VisiblePanes();
    ClickRibbon(torvi::cmd::kKChartMenu);
    ChooseCommand(line, what);
    return NewPane<CKChartPaneBase>(before, what);
  }

  // The application menu's Exit (its question answered yes), until the program has gone.
  void Exit() {
    const POINT button = Read<POINT>([&] {
      CMFCRibbonBar& ribbon = Frame()->GetRibbonBar();
      POINT centre = ribbon.GetApplicationButton()->GetRect().CenterPoint();
      ::ClientToScreen(ribbon.GetSafeHwnd(), &centre);
      return centre;
    });
    ClickAt(button);
    ChooseCommand(ID_APP_EXIT, "the application menu's Exit");
    EXPECT_TRUE(WaitFor([&] { return Frame() == nullptr; })) << "the program did not end";
  }

  // Log Out on the ribbon's quick access row (its question answered yes), until the program
  // has gone.
  void LogOut() {
    const POINT element = Read<POINT>([&] {
      CMFCRibbonBar& ribbon = Frame()->GetRibbonBar();
      const CMFCRibbonElementArray& row = ribbon.GetQuickAccessElements();
      for (INT_PTR i = 0; i < row.GetSize(); ++i) {
        CMFCRibbonBaseElement* shown = row[i];
        if (shown->GetID() != ID_LOG_OUT || shown->GetRect().IsRectEmpty()) continue;
        POINT centre = shown->GetRect().CenterPoint();
        ::ClientToScreen(ribbon.GetSafeHwnd(), &centre);
        return centre;
      }
      return POINT{-1, -1};
    });
    ASSERT_GE(element.x, 0) << "no Log Out on the quick access row";
    ClickAt(element);
    EXPECT_TRUE(WaitFor([&] { return Frame() == nullptr; })) << "the program did not end";
  }

  // The windows on the screen, the lowest first. In Floating Windows each is a window of the
  // X server, with the title and geometry the server holds; in Tabbed Windows the main window
  // is the server's, and the panes' windows inside it are listed after it as the program
  // stacks them, in screen coordinates.
  std::vector<DeskWindow> Desk() {
    std::vector<DeskWindow> desk;
    for (const XShownWindow& shown : screen().MappedWindows()) {
      const std::string title = screen().TextProperty(shown.id, "_NET_WM_NAME");
      // A tooltip or a hidden helper window is nothing the person put there.
      if (title.empty() || shown.width < 50 || shown.height < 50) continue;
      desk.push_back({title, RECT{shown.x, shown.y, shown.x + shown.width, shown.y + shown.height}});
    }
    if (!Tabbed()) return desk;
    const std::vector<DeskWindow> inside = Read<std::vector<DeskWindow>>([&] {
      std::vector<DeskWindow> windows;
      for (HWND child = ::GetWindow(Frame()->m_hWndMDIClient, GW_CHILD); child != nullptr;
           child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child)) continue;
        WCHAR title[128] = {};
        ::GetWindowTextW(child, title, 127);
        RECT place{};
        ::GetWindowRect(child, &place);
        windows.insert(windows.begin(), DeskWindow{win32::Utf16ToUtf8(title), place});
      }
      return windows;
    });
    desk.insert(desk.end(), inside.begin(), inside.end());
    return desk;
  }

  // The screen's pixels of each window's caption bar, as far as it lies on the screen.
  std::vector<XScreenImage> CaptionBars(const std::vector<DeskWindow>& desk) {
    const int caption = Read<int>([] { return ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYFRAME); });
    std::vector<XScreenImage> bars;
    for (const DeskWindow& window : desk) {
      RECT bar = window.place;
      bar.bottom = bar.top + caption;
      bars.push_back(Shot(bar));
    }
    return bars;
  }

  // The whole screen as a picture for a person to look at.
  void SaveScreen(const std::string& what) {
    SavePicture(RECT{0, 0, screen().width(), screen().height()}, Mode() + "_" + what);
  }

  // The K-line windows opened and put in their places, the first over the second.
  void ArrangeKLineWindows() {
    CKChartPaneBase* first = OpenKLine(kOneMinuteKLine, "1 Min K-Line");
    ASSERT_NE(first, nullptr);
    CKChartPaneBase* second = OpenKLine(kFiveMinuteKLine, "5 Min K-Line");
    ASSERT_NE(second, nullptr);
    const HWND upper = Holder(first);
    const HWND lower = Holder(second);
    // The newer opens over the older, at its place or a step from it, and goes to its place
    // first; the older, taken by its caption, comes up over it and is sized there.
    SizeWindow(lower, kSecondPlace, "the 5 Min K-line window");
    MoveWindow(lower, kSecondPlace, "the 5 Min K-line window");
    MoveWindow(upper, RECT{kFirstPlace.left, kFirstPlace.top, 0, 0}, "the 1 Min K-line window");
    SizeWindow(upper, kFirstPlace, "the 1 Min K-line window");
    if (HasFailure()) return;
    EXPECT_TRUE(WaitFor([&] {
      for (HWND window = ::GetWindow(lower, GW_HWNDPREV); window != nullptr;
           window = ::GetWindow(window, GW_HWNDPREV)) {
        if (window == upper) return true;
      }
      return false;
    })) << "the 1 Min K-line window did not come forward";
  }

  // The first shown window of `View` in the pane.
  template <typename View>
  HWND ShownWindowIn(CDockablePane* pane) {
    return Read<HWND>([&] {
      std::vector<HWND> found;
      AddShownWindowsOf<View>(pane->GetSafeHwnd(), found);
      return found.empty() ? nullptr : found.front();
    });
  }

  // Options Price from the ribbon, the chain of the option class typed into its class edit,
  // and a double-click on a put's Bid: the advanced order pane takes that option and its
  // price. The advanced order pane that shows it.
  CDockablePane* OrderPaneOfAnOption() {
    CDockablePane* order = Read<CDockablePane*>([&] { return Frame()->GetLastPaneOfClass(GetAdvOrderPaneRT()); });
    EXPECT_NE(order, nullptr) << "no advanced order pane";
    if (order == nullptr) return nullptr;
    const auto caption = [&] {
      WCHAR text[128] = {};
      ::GetWindowTextW(::GetParent(order->GetSafeHwnd()), text, 127);
      return std::u16string(text);
    };
    const std::u16string plain = Read<std::u16string>(caption);
    const std::set<CDockablePane*> before = VisiblePanes();
    ClickRibbon(torvi::cmd::kOptionsPrice);
    CDockablePane* chain = NewPane<CDockablePane>(before, "Options Price");
    if (chain == nullptr) return nullptr;
    const HWND view = ShownWindowIn<COptionPriceView>(chain);
    EXPECT_NE(view, nullptr) << "no class edit in the chain";
    if (view == nullptr) return nullptr;
    TypeInto(view, kChainClassEdit, kChainClass);
    screen().PressKey("Return");
    const HWND chain_rows = ShownWindowIn<COptionListView>(chain);
    auto* list = Read<COptionPriceList*>([&] {
      auto* rows = dynamic_cast<COptionListView*>(CWnd::FromHandlePermanent(chain_rows));
      return rows != nullptr ? &rows->GetList() : nullptr;
    });
    EXPECT_NE(list, nullptr) << "no chain";
    if (list == nullptr) return nullptr;
    // The second row is the first strike's, with its put quoted.
    EXPECT_TRUE(WaitFor([&] { return list->GetItemCount() > 2 && !list->GetItemText(1, kChainPutBid).IsEmpty(); }))
        << "the chain of " << kChainClass << " shows no put";
    const POINT cell = Read<POINT>([&] {
      CRect rect;
      list->GetSubItemRect(1, kChainPutBid, LVIR_BOUNDS, rect);
      POINT centre = rect.CenterPoint();
      ::ClientToScreen(list->GetSafeHwnd(), &centre);
      return centre;
    });
    screen().DoubleClick(cell.x, cell.y);
    EXPECT_TRUE(WaitFor([&] { return caption() != plain; })) << "the advanced order pane did not take the option";
    return order;
  }

  // The panes a person has open, each by its control ID with its window's caption.
  std::map<UINT, std::string> OpenPanes() {
    return Read<std::map<UINT, std::string>>([&] {
      std::map<UINT, std::string> panes;
      std::vector<CDockablePane*> all = Frame()->GetVisiblePanesWithCharts();
      if (CDockablePane* account = Frame()->GetClientAccountPane()) all.push_back(account);
      for (CDockablePane* pane : all) {
        WCHAR caption[128] = {};
        ::GetWindowTextW(::GetParent(pane->GetSafeHwnd()), caption, 127);
        panes[static_cast<UINT>(pane->GetDlgCtrlID())] = win32::Utf16ToUtf8(caption);
      }
      return panes;
    });
  }

  // Where each of the panes stands on the screen, by ID.
  std::map<UINT, RECT> PlacesOf(const std::map<UINT, std::string>& panes) {
    return Read<std::map<UINT, RECT>>([&] {
      std::map<UINT, RECT> places;
      for (const auto& [id, caption] : panes) {
        auto* pane = DYNAMIC_DOWNCAST(CDockablePane, Frame()->FindPaneByID(id));
        if (pane != nullptr) ::GetWindowRect(::GetParent(pane->GetSafeHwnd()), &places[id]);
      }
      return places;
    });
  }

  // The panes by ID, the lowest on the screen first: in Floating Windows as the X server
  // stacks their windows, in Tabbed Windows as the main window stacks their MDI windows.
  std::vector<UINT> StackOf(const std::map<UINT, std::string>& panes, bool tabbed) {
    if (tabbed) {
      return Read<std::vector<UINT>>([&] {
        std::vector<UINT> stack;
        for (HWND child = ::GetWindow(::GetWindow(Frame()->m_hWndMDIClient, GW_CHILD), GW_HWNDLAST); child != nullptr;
             child = ::GetWindow(child, GW_HWNDPREV)) {
          auto* frame = DYNAMIC_DOWNCAST(CMDIChildWndEx, CWnd::FromHandlePermanent(child));
          CDockablePane* pane = frame != nullptr && ::IsWindowVisible(child) ? frame->GetTabbedPane() : nullptr;
          if (pane != nullptr && panes.count(static_cast<UINT>(pane->GetDlgCtrlID())) != 0) {
            stack.push_back(static_cast<UINT>(pane->GetDlgCtrlID()));
          }
        }
        return stack;
      });
    }
    const std::map<UINT, RECT> places = PlacesOf(panes);
    std::vector<UINT> stack;
    for (const XShownWindow& shown : screen().MappedWindows()) {
      for (const auto& [id, place] : places) {
        if (shown.x == place.left && shown.y == place.top && shown.width == place.right - place.left &&
            shown.height == place.bottom - place.top) {
          stack.push_back(id);
        }
      }
    }
    return stack;
  }

  // That each pane is a window of the mode on the screen: in Floating Windows one of the X
  // server's, mapped with its caption as title, where its window stands; in Tabbed Windows a
  // shown MDI window of the main window, none of them floating.
  void ExpectEachAWindowOfTheMode(const std::map<UINT, std::string>& panes, bool tabbed, const std::string& when) {
    const std::map<UINT, RECT> places = Read<std::map<UINT, RECT>>([&] {
      std::map<UINT, RECT> holders;
      for (const auto& [id, caption] : panes) {
        auto* pane = DYNAMIC_DOWNCAST(CDockablePane, Frame()->FindPaneByID(id));
        const HWND holder = pane != nullptr ? ::GetParent(pane->GetSafeHwnd()) : nullptr;
        const bool of_the_mode =
            holder != nullptr && ::IsWindowVisible(holder) &&
            (DYNAMIC_DOWNCAST(CMDIChildWndEx, CWnd::FromHandlePermanent(holder)) != nullptr) == tabbed;
        if (of_the_mode) ::GetWindowRect(tabbed ? holder : ::GetAncestor(holder, GA_ROOT), &holders[id]);
      }
      return holders;
    });
    const std::vector<XShownWindow> mapped = screen().MappedWindows();
    for (const auto& pane : panes) {
      const UINT id = pane.first;
      const std::string& caption = pane.second;
      ASSERT_EQ(places.count(id), 1u) << when << ": \"" << caption << "\" (" << id << ") is no shown "
                                      << (tabbed ? "MDI" : "floating") << " window";
      const RECT& place = places.at(id);
      const bool on_the_server = std::any_of(mapped.begin(), mapped.end(), [&](const XShownWindow& shown) {
        return shown.x == place.left && shown.y == place.top && shown.width == place.right - place.left &&
               shown.height == place.bottom - place.top && screen().TextProperty(shown.id, "_NET_WM_NAME") == caption;
      });
      EXPECT_EQ(on_the_server, !tabbed) << when << ": \"" << caption << "\" as a window of the X server";
    }
  }

  // The desk once it shows as many windows as `expected` (the panes come as the program
  // starts).
  std::vector<DeskWindow> DeskLike(const std::vector<DeskWindow>& expected) {
    screen().WaitUntil([&] { return Desk().size() >= expected.size(); });
    return Desk();
  }
};

TEST_P(DeskOnScreenTest, ADeskWithKLineWindowsComesBackWhereItsWindowsStoodAfterExitAndANewStart) {
  std::vector<DeskWindow> left;
  std::vector<XScreenImage> left_bars;
  RunSession([&] {
    ArrangeKLineWindows();
    if (HasFailure()) return;
    // The picture waits until the screen is painted.
    SaveScreen("left");
    left = Desk();
    left_bars = CaptionBars(left);
    Exit();
  });
  ASSERT_FALSE(HasFailure());
  ASSERT_GE(left.size(), 6u) << "the main window, four panes of the first start and two K-line windows";
  ForgetTheRun();
  RunSession([&] {
    const std::vector<DeskWindow> found = DeskLike(left);
    SaveScreen("found");
    EXPECT_EQ(found, left) << "the windows, the lowest first, and where each stands";
    if (!Tabbed()) return;
    const std::vector<XScreenImage> bars = CaptionBars(left);
    for (std::size_t i = 0; i < left.size(); ++i) {
      EXPECT_EQ(torvi_test::DifferingPixels(bars[i], left_bars[i]), 0)
          << "the caption bar of \"" << left[i].title << "\"";
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Modes, DeskOnScreenTest, ::testing::Values(DeskCase{false, 0}, DeskCase{true, 2}),
                         [](const ::testing::TestParamInfo<DeskCase>& info) {
                           return std::string(info.param.tabbed ? "Tabbed" : "Floating") + "_" +
                                  LanguageName(info.param.language);
                         });

// A desk in Tabbed Windows, the first start's mode.
class TabbedDeskTest : public DeskOnScreenTest {};

// From Tabbed Windows to Floating Windows and back, the K-line windows and the order pane of
// an option go with the other panes; Default Layout > Futures View then puts the first K-line
// window at the K-line place and closes the other, and leaves the order pane where it stands,
// in either mode.
TEST_P(TabbedDeskTest, TheKLineWindowsAndAnOptionsOrderPaneGoWithTheOtherPanesBetweenTheModesAndIntoFuturesView) {
  RunSession([&] {
    CKChartPaneBase* first = OpenKLine(kOneMinuteKLine, "1 Min K-Line");
    CKChartPaneBase* second = OpenKLine(kFiveMinuteKLine, "5 Min K-Line");
    const std::set<CDockablePane*> before_advanced = VisiblePanes();
    ClickRibbon(torvi::cmd::kAdvKChart);
    CKChartPaneBase* advanced = NewPane<CKChartPaneBase>(before_advanced, "Advanced KChart");
    CDockablePane* order = OrderPaneOfAnOption();
    ASSERT_TRUE(first != nullptr && second != nullptr && advanced != nullptr && order != nullptr);
    // By their IDs: a pane closed by the preset is gone.
    const UINT first_id = static_cast<UINT>(Read<int>([&] { return first->GetDlgCtrlID(); }));
    const UINT second_id = static_cast<UINT>(Read<int>([&] { return second->GetDlgCtrlID(); }));
    const UINT order_id = static_cast<UINT>(Read<int>([&] { return order->GetDlgCtrlID(); }));
    const UINT advanced_id = static_cast<UINT>(Read<int>([&] { return advanced->GetDlgCtrlID(); }));
    const std::map<UINT, std::string> panes = OpenPanes();
    const std::map<UINT, RECT> tabbed = PlacesOf(panes);
    const std::vector<UINT> stacked = StackOf(panes, true);
    ASSERT_EQ(stacked.size(), panes.size());
    SaveScreen("switch_tabbed");

    ClickRibbon(ID_SWITCH_TO_FLOATING);
    ASSERT_TRUE(WaitFor([&] { return !Frame()->IsMDIMode(); })) << "Floating Windows";
    SaveScreen("switch_floating");
    ExpectEachAWindowOfTheMode(panes, false, "Floating Windows");
    EXPECT_EQ(StackOf(panes, false), stacked) << "the windows, the lowest first";
    // Each floats where it stood on the screen.
    const std::map<UINT, RECT> floating = PlacesOf(panes);
    for (const auto& [id, caption] : panes) {
      if (floating.count(id) == 0 || tabbed.count(id) == 0) continue;
      EXPECT_TRUE(floating.at(id).left == tabbed.at(id).left && floating.at(id).top == tabbed.at(id).top)
          << "\"" << caption << "\" moved";
    }

    ClickRibbon(ID_SWITCH_TO_MDI);
    ASSERT_TRUE(WaitFor([&] { return Frame()->IsMDIMode() != FALSE; })) << "Tabbed Windows";
    SaveScreen("switch_tabbed_again");
    ExpectEachAWindowOfTheMode(panes, true, "Tabbed Windows again");
    // Each comes back where it stood in Tabbed Windows; a K-line window at its size too (the
    // order pane takes the size its own layout gives it).
    const std::map<UINT, RECT> tabbed_again = PlacesOf(panes);
    for (const auto& [id, caption] : panes) {
      if (tabbed_again.count(id) == 0 || tabbed.count(id) == 0) continue;
      const RECT& now = tabbed_again.at(id);
      const RECT& stood = tabbed.at(id);
      const bool kline = id == first_id || id == second_id || id == advanced_id;
      EXPECT_TRUE(now.left == stood.left && now.top == stood.top && (!kline || ::EqualRect(&now, &stood)))
          << "\"" << caption << "\" at " << now.left << "," << now.top << " " << now.right - now.left << "x"
          << now.bottom - now.top << ", not " << stood.left << "," << stood.top << " " << stood.right - stood.left
          << "x" << stood.bottom - stood.top;
    }
    EXPECT_EQ(StackOf(panes, true), stacked) << "the windows, the lowest first";

    for (const bool in_tabbed : {true, false}) {
      const std::string mode = in_tabbed ? "Tabbed Windows" : "Floating Windows";
      SCOPED_TRACE(mode);
      if (!in_tabbed) {
        ClickRibbon(ID_SWITCH_TO_FLOATING);
        ASSERT_TRUE(WaitFor([&] { return !Frame()->IsMDIMode(); }));
      }
      const std::map<UINT, std::string> open = OpenPanes();
      const RECT order_place = PlacesOf({{order_id, ""}}).at(order_id);
      ClickRibbon(kLayoutDropDown);
      ChooseCommand(torvi::cmd::kFuturesView, "Default Layout > Futures View");
      const torvi::PresetPlaces places = Read<torvi::PresetPlaces>([&] {
        return torvi::PresetPlacesFor(torvi::LayoutPreset::kFutures,
                                      CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)),
                                      Frame()->GetRibbonHeight(), in_tabbed);
      });
      // The first K-line pane at the K-line place (the MDI client's coordinates in Tabbed
      // Windows), every other K-line pane and the chain closed.
      ASSERT_TRUE(WaitFor([&] {
        const std::vector<CDockablePane*> charts = Frame()->GetPanesOfClass(KChartM::GetKChartPane());
        return charts.size() == 1 && charts.front()->IsVisible();
      })) << "one K-line window";
      const RECT kline = Read<RECT>([&] {
        CWnd* holder = Frame()->GetPanesOfClass(KChartM::GetKChartPane()).front()->GetParent();
        RECT place{};
        holder->GetWindowRect(&place);
        if (in_tabbed) ::MapWindowPoints(nullptr, Frame()->m_hWndMDIClient, reinterpret_cast<POINT*>(&place), 2);
        return place;
      });
      EXPECT_TRUE(::EqualRect(&kline, &places.kchart))
          << mode << ": the K-line window at " << kline.left << "," << kline.top << " " << kline.right - kline.left
          << "x" << kline.bottom - kline.top;
      const std::map<UINT, std::string> arranged = OpenPanes();
      EXPECT_EQ(arranged.count(first_id) + arranged.count(second_id), 1u) << "the K-line windows left";
      EXPECT_EQ(arranged.count(advanced_id), 0u)
          << "the advanced K-line window, which the preset does not place, stayed";
      // The order pane where it stood.
      ASSERT_EQ(arranged.count(order_id), 1u) << "the option's order pane closed";
      const RECT kept = PlacesOf({{order_id, ""}}).at(order_id);
      EXPECT_TRUE(::EqualRect(&kept, &order_place)) << mode << ": the option's order pane moved";
      SaveScreen(std::string("futures_view_") + (in_tabbed ? "tabbed" : "floating"));
      ExpectEachAWindowOfTheMode(arranged, in_tabbed, mode + " after Futures View");
    }
  });
}

// Log Out and a new sign-on: each pane comes back with what it showed (its symbol and the
// caption that names it: the K-line window's, the time and sales', the option's order pane's),
// where it stood. (The order pane keeps its symbol; a price is none of what it keeps.)
TEST_P(TabbedDeskTest, AfterLogOutAndANewSignOnEachPaneShowsWhatItShowedWhereItStood) {
  std::map<UINT, std::string> shown;
  std::map<UINT, RECT> stood;
  std::vector<UINT> stacked;
  RunSession([&] {
    CKChartPaneBase* chart = OpenKLine(kOneMinuteKLine, "1 Min K-Line");
    ASSERT_NE(chart, nullptr);
    CWnd* view = Read<CWnd*>([&] { return chart->GetChartView(); });
    ASSERT_NE(view, nullptr);
    SelectSymbolInChart(view->GetSafeHwnd(), kChartSelectSymbolLine, kTickSymbol, "the K-line chart");
    const HWND chart_window = Holder(chart);
    SizeWindow(chart_window, kFirstPlace, "the K-line window");
    MoveWindow(chart_window, kFirstPlace, "the K-line window");
    const std::set<CDockablePane*> before = VisiblePanes();
    ClickRibbon(torvi::cmd::kTickerMenu);
    ChooseCommand(torvi::cmd::kTickData, "Ticker Data");
    auto* ticks = NewPane<CTickDataDockPane>(before, "Ticker Data");
    ASSERT_NE(ticks, nullptr);
    const HWND ticks_window = Read<HWND>([&] { return ticks->GetTickDataWnd()->GetSafeHwnd(); });
    TypeInto(ticks_window, CTickDataWnd::kSymbolEditId, kTickSymbol);
    screen().PressKey("Return");
    const auto names_the_symbol = [&](CDockablePane* pane) {
      return Read<bool>([&] {
        WCHAR caption[128] = {};
        ::GetWindowTextW(::GetParent(pane->GetSafeHwnd()), caption, 127);
        return win32::Utf16ToUtf8(caption).find(kTickSymbol) != std::string::npos;
      });
    };
    ASSERT_TRUE(screen().WaitUntil([&] { return names_the_symbol(ticks) && names_the_symbol(chart); }))
        << "the captions name " << kTickSymbol;
    ASSERT_NE(OrderPaneOfAnOption(), nullptr);
    SaveScreen("before_log_out");
    shown = OpenPanes();
    stood = PlacesOf(shown);
    stacked = StackOf(shown, true);
    LogOut();
  });
  ASSERT_FALSE(HasFailure());
  // The terminal that a Log Out starts, which signs on again.
  ForgetTheRun();
  RunSession([&] {
    // The charts ask the broker for their bars again, and their captions come with them.
    screen().WaitUntil([&] { return OpenPanes() == shown; });
    SaveScreen("after_sign_on");
    EXPECT_EQ(OpenPanes(), shown) << "the panes by ID, with their captions";
    const std::map<UINT, RECT> now = PlacesOf(shown);
    for (const auto& [id, caption] : shown) {
      ASSERT_EQ(now.count(id), 1u) << caption;
      EXPECT_TRUE(::EqualRect(&now.at(id), &stood.at(id)))
          << "\"" << caption << "\" at " << now.at(id).left << "," << now.at(id).top << " "
          << now.at(id).right - now.at(id).left << "x" << now.at(id).bottom - now.at(id).top << ", not "
          << stood.at(id).left << "," << stood.at(id).top << " " << stood.at(id).right - stood.at(id).left << "x"
          << stood.at(id).bottom - stood.at(id).top;
    }
    EXPECT_EQ(StackOf(shown, true), stacked) << "the windows, the lowest first";
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, TabbedDeskTest, ::testing::Values(DeskCase{true, 0}, DeskCase{true, 2}),
                         [](const ::testing::TestParamInfo<DeskCase>& info) {
                           return LanguageName(info.param.language);
                         });

}  // namespace
}  // namespace torvi_xdisplay_test
