// Every entry of the ribbon and its menus that opens a pane or a dialog, opened in turn on an
// X server as a person does, signed on as trader02 against the test broker: the element
// clicked (its category's tab first), the line of its drop-down or of the application menu
// chosen with the keys; the pane or dialog found on the screen, on top of what was open and
// painted; given a symbol where it needs one, as the pane offers it (its symbol edit, its
// right-click "Insert Symbol" or "Select Symbol"); and seen to show the broker's data (rows,
// prices, names and times the broker gave), on the screen and in the pane's controls. Each is
// written as a PNG in the test's language, then closed: a pane with its caption's close box,
// a dialog with its Cancel or close. The entries the walk does not open, because they open
// nothing for this user or leave the program, are named in a table with why; a last test
// sees that every entry the ribbon shows is either walked or in that table.
//
// The walk runs in parts, each a test of its own with one sign-on, so that no process runs
// long on a loaded machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "candle/kchart_panes.h"
#include "charts_from_the_ribbon.h"
#include "kit_testing/x_display_for_testing.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/list_ctrl.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_button.h"
#include "mfc/ribbon/ribbon_category.h"
#include "mfc/ribbon/ribbon_panel.h"
#include "order_query/order_history_dock_pane.h"
#include "order_query/order_history_view.h"
#include "quoteboard/tick_data_wnd.h"
#include "screen_texts.h"
#include "testbroker/broker_server.h"
#include "testbroker/price_walk.h"
#include "testbroker/reply_document.h"
#include "testsupport/broker_for_testing.h"
#include "torvi/ext_time_dlg.h"
#include "torvi/layout_presets.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_messages.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "win32/code_page.h"
#include "win32/input.h"
#include "win32/menu.h"
#include "win32/message.h"
#include "win32/path_map.h"
#include "win32/system_metrics.h"
#include "win32/window.h"

namespace torvi_xdisplay_test {
namespace {

using kit_testing::XScreenImage;
using kit_testing::XShownWindow;

// The panes' controls a person uses: the instrument transfer's, its history's REQUEST, the
// order panes' symbol edits (the ladder's inside its symbol box), the option chain's class
// edit and the depth order's symbol.
constexpr int kTransferFrom = 1653;
constexpr int kTransferStock = 1663;
constexpr int kAvailableShares = 1665;
constexpr int kTransferShares = 11175;
constexpr int kTransferSubmit = 11191;
constexpr int kTransferCancel = 11188;
constexpr int kHistoryRequest = 1204;
constexpr int kAdvancedSymbolEdit = 2035;
constexpr int kQuickSymbolEdit = 3154;
constexpr int kLadderSymbolCombo = 8224;
constexpr int kComboEdit = 1001;
constexpr int kDepthOrderSymbolEdit = 8108;
constexpr int kQuickAskPrice = 3161;
constexpr int kQuickBidPrice = 3165;
constexpr int kTickSymbolEdit = 6762;
// The margin preview's balance grid.
constexpr int kPreviewBalanceGrid = 17002;
// The KChart drop-down's lines are the chart types after this number.
constexpr UINT kKChartTypeBase = 30545;
// The first start's K-line pane.
constexpr UINT kDefaultKChartPane = 41400;
constexpr UINT kSaveLayoutLine = 44448;
constexpr UINT kLoadLayoutLine = 44449;
constexpr UINT kFuturesView = 44437;
constexpr UINT kOptionsView = 44438;
constexpr UINT kGlobalView = 44439;

class RibbonWalkTest;

// An entry of the ribbon as a person reaches it: the element clicked (0: the application
// button) and the line chosen in the menu it opens (0: the element alone opens its pane).
struct WalkStep {
  const char* what;
  UINT element;
  UINT line;
  void (RibbonWalkTest::*walk)(const WalkStep& step);
};

// The entries the walk leaves unopened, and why.
struct NotOpened {
  UINT id;
  const char* what;
  const char* why;
};

constexpr NotOpened kNotOpened[] = {
    {30529, "Login (application menu, quick access)", "does nothing: it falls into the frame's catch-all range"},
    {ID_LOG_OUT, "Log Out (application menu, quick access)", "leaves the program after its question"},
    {57665, "Exit (application menu)", "leaves the program after its question"},
    {30534, "Help (application menu)",
     "opens the broker's home page, a string only a company's language library holds: the shipped ones have none, "
     "so it opens nothing"},
    {30539, "Company (application menu)", "opens the same home page as Help, and so nothing"},
    {30571, "Language (application menu)", "only opens its list of languages"},
    {44352, "Language > English", "changes the language; no pane (FirstSessionOnScreenTest switches through them)"},
    {44353, "Language > Simplified Chinese", "changes the language; no pane"},
    {44354, "Language > Traditional Chinese", "changes the language; no pane"},
    {44043, "Preference > English", "changes the language; no pane"},
    {44044, "Preference > 繁體中文", "changes the language; no pane"},
    {44045, "Preference > 简体中文", "changes the language; no pane"},
    {30074, "Style > Blue theme", "changes the look; no pane"},
    {30075, "Style > Black theme", "changes the look; no pane"},
    {30076, "Style > Silver theme", "changes the look; no pane"},
    {30077, "Style > Aqua theme", "changes the look; no pane"},
    {44026, "Preference > Date", "a preference's choice; no pane"},
    {44027, "Preference > Time", "a preference's choice; no pane"},
    {44029, "Sound > Filled", "a preference's tick; no pane"},
    {44030, "Sound > Queue", "a preference's tick; no pane"},
    {44031, "Sound > Cancelled", "a preference's tick; no pane"},
    {44398, "Sound > CreditNew", "a preference's tick; no pane"},
    {44432, "Sound > Reject", "a preference's tick; no pane"},
    {44409, "Sound > Amend", "a preference's tick; no pane"},
    {44032, "Sound > Event Alert", "no command handles it"},
    {ID_SWITCH_TO_FLOATING, "Floating Windows", "changes the window mode; no pane (LayoutRoundTripTest)"},
    {ID_SWITCH_TO_MDI, "Tabbed Windows", "changes the window mode; no pane (LayoutRoundTripTest)"},
    {ID_SHOW_NEXT_NOTICE, "the notice icon", "shows a waiting client notice, and the broker sends this user none"},
    {44673, "the Trade connection label", "shows a state; no command"},
    {44674, "the Price connection label", "shows a state; no command"},
    {44675, "the Chart connection label", "shows a state; no command"},
};

// An element or menu line of the ribbon with a command: its ID.
void AddMenuLines(HMENU menu, std::set<UINT>& ids) {
  for (int i = 0; menu != nullptr && i < ::GetMenuItemCount(menu); ++i) {
    if (HMENU sub = ::GetSubMenu(menu, i)) {
      AddMenuLines(sub, ids);
      continue;
    }
    const UINT id = ::GetMenuItemID(menu, i);
    if (id != 0 && id != static_cast<UINT>(-1)) ids.insert(id);
  }
}

void AddElements(const CMFCRibbonElementArray& elements, std::set<UINT>& ids) {
  for (INT_PTR i = 0; i < elements.GetSize(); ++i) {
    CMFCRibbonBaseElement* element = elements[i];
    if (element->GetID() != 0) ids.insert(element->GetID());
    if (auto* button = DYNAMIC_DOWNCAST(CMFCRibbonButton, element)) {
      AddElements(button->GetSubItems(), ids);
      AddMenuLines(button->GetMenu(), ids);
    }
  }
}

// Every command the ribbon shows a person: the application menu's, the categories' panels'
// with their drop-downs' lines, the tab row's and the quick access toolbar's.
std::set<UINT> ShownRibbonCommands(CMFCRibbonBar& bar) {
  std::set<UINT> ids;
  CMFCRibbonElementArray lines;
  bar.GetMainPanel()->GetMenuElements(lines);
  AddElements(lines, ids);
  for (int c = 0; c < bar.GetCategoryCount(); ++c) {
    CMFCRibbonCategory* category = bar.GetCategory(c);
    for (int p = 0; p < category->GetPanelCount(); ++p) {
      CMFCRibbonElementArray elements;
      category->GetPanel(p)->GetElements(elements);
      AddElements(elements, ids);
    }
  }
  CMFCRibbonElementArray tabs;
  for (int i = 0; i < bar.GetTabElementCount(); ++i) tabs.Add(bar.GetTabElement(i));
  AddElements(tabs, ids);
  AddElements(bar.GetQuickAccessElements(), ids);
  return ids;
}

// The cells of the window's shown lists whose texts are wider than their columns, as
// "<text> (<text width>/<column width>)".
void AddCutCells(HWND window, std::vector<std::string>& cut) {
  if (!::IsWindowVisible(window)) return;
  if (auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandlePermanent(window))) {
    const int columns = list->GetHeaderCtrl() != nullptr ? list->GetHeaderCtrl()->GetItemCount() : 1;
    for (int row = 0; row < std::min(list->GetItemCount(), 20); ++row) {
      for (int column = 1; column < columns; ++column) {
        const int width = list->GetColumnWidth(column);
        const CString cell = list->GetItemText(row, column);
        if (width <= 0 || cell.IsEmpty()) continue;
        const int needed = list->GetStringWidth(cell);
        if (needed + 6 > width) {
          cut.push_back(Narrow(cell) + " (" + std::to_string(needed) + "/" + std::to_string(width) + ")");
        }
      }
    }
  }
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    AddCutCells(child, cut);
  }
}

// The rows of the window's shown lists, each as its cells' texts.
void AddShownRows(HWND window, std::vector<std::vector<std::string>>& rows) {
  if (!::IsWindowVisible(window)) return;
  if (auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandlePermanent(window))) {
    const int columns = list->GetHeaderCtrl() != nullptr ? list->GetHeaderCtrl()->GetItemCount() : 1;
    for (int row = 0; row < list->GetItemCount(); ++row) {
      std::vector<std::string> cells;
      for (int column = 0; column < columns; ++column) cells.push_back(Narrow(list->GetItemText(row, column)));
      rows.push_back(std::move(cells));
    }
  }
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    AddShownRows(child, rows);
  }
}

// Whether a shown list of the window has a row holding each of `cells`, in this order.
bool HasRow(HWND window, const std::vector<std::string>& cells) {
  std::vector<std::vector<std::string>> rows;
  AddShownRows(window, rows);
  return std::any_of(rows.begin(), rows.end(), [&](const std::vector<std::string>& row) {
    auto at = row.begin();
    for (const std::string& cell : cells) {
      at = std::find(at, row.end(), cell);
      if (at == row.end()) return false;
    }
    return true;
  });
}

// A whole price without its thousands grouped.
std::string Whole(double price) { return std::to_string(static_cast<long long>(price)); }

// The texts in one line for a failure's message, its first 1500 bytes.
std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) {
    all += (all.empty() ? "" : "|") + text;
    if (all.size() > 1500) return all.substr(0, 1500) + "...";
  }
  return all;
}

class RibbonWalkTest : public ChartPanesFromTheRibbon, public ::testing::WithParamInterface<int> {
 protected:
  RibbonWalkTest() : ChartPanesFromTheRibbon(GetParam(), "walk_") {}

  // --- The walk.
  void Walk(const std::vector<WalkStep>& steps) {
    RunSession([&] {
      for (const WalkStep& step : steps) {
        SCOPED_TRACE(step.what);
        const std::set<CDockablePane*> before = VisiblePanes();
        const std::size_t boxes = Read<std::size_t>([&] { return boxes_.size(); });
        (this->*step.walk)(step);
        if (::testing::Test::HasFailure()) break;
        EXPECT_EQ(Read<std::size_t>([&] { return boxes_.size(); }), boxes + boxes_expected_)
            << "boxes: " << Read<std::string>([&] {
                 std::string all;
                 for (const std::u16string& box : boxes_) all += win32::Utf16ToUtf8(box) + " / ";
                 return all;
               });
        boxes_expected_ = 0;
        // The panes the entry opened close with their close boxes.
        for (CDockablePane* pane : VisiblePanes()) {
          if (before.count(pane) == 0) CloseWithItsCloseBox(Root(pane), step.what);
        }
        if (::testing::Test::HasFailure()) break;
      }
    });
  }

  // Clicks the step's element, then chooses its line in the menu it opens.
  void Open(const WalkStep& step) {
    if (step.element == 0) {
      // A click at the point of the last one, soon after it, would be a double click, which
      // the button does not take: the person clicks its left and right half in turn.
      const POINT at = Read<POINT>([&] {
        CMFCRibbonBar& bar = Frame()->GetRibbonBar();
        const CRect button = bar.GetApplicationButton()->GetRect();
        CPoint point(button.left + button.Width() * (left_half_ ? 1 : 3) / 4, button.CenterPoint().y);
        bar.ClientToScreen(&point);
        return POINT{point.x, point.y};
      });
      left_half_ = !left_half_;
      ClickAt(at);
    } else if (IsTabRowElement(step.element)) {
      ClickAt(TabRowElementCentre(step.element));
    } else {
      ClickRibbon(step.element);
    }
    if (step.line != 0) ChooseCommand(step.line, step.what);
  }
  bool IsTabRowElement(UINT id) {
    return Read<bool>([&] {
      CMFCRibbonBar& bar = Frame()->GetRibbonBar();
      for (int i = 0; i < bar.GetTabElementCount(); ++i) {
        if (bar.GetTabElement(i)->GetID() == id) return true;
      }
      return false;
    });
  }
  POINT TabRowElementCentre(UINT id) {
    return Read<POINT>([&] {
      CMFCRibbonBar& bar = Frame()->GetRibbonBar();
      for (int i = 0; i < bar.GetTabElementCount(); ++i) {
        if (bar.GetTabElement(i)->GetID() != id) continue;
        CPoint centre = bar.GetTabElement(i)->GetRect().CenterPoint();
        bar.ClientToScreen(&centre);
        return POINT{centre.x, centre.y};
      }
      return POINT{-1, -1};
    });
  }

  // The pane that the step opened: a pane of `Pane` shown that was not shown before.
  template <typename Pane>
  Pane* OpenedPane(const WalkStep& step) {
    const std::set<CDockablePane*> before = VisiblePanes();
    Open(step);
    Pane* opened = NewPane<Pane>(before, step.what);
    if (opened != nullptr) ShownOnTheScreen(Root(opened), step.what);
    return opened;
  }

  // The window is on the screen where the window system has it, nothing over its centre,
  // and painted (a window mapped but never painted is one colour).
  void ShownOnTheScreen(HWND window, const std::string& what) {
    RECT rect{};
    EXPECT_TRUE(screen().WaitUntil([&] {
      rect = WindowRect(window);
      const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
      const XShownWindow* topmost = nullptr;
      const std::vector<XShownWindow> shown = screen().MappedWindows();
      for (const XShownWindow& w : shown) {
        if (w.Contains(centre.x, centre.y)) topmost = &w;
      }
      if (topmost == nullptr || topmost->x != rect.left || topmost->y != rect.top ||
          topmost->width != rect.right - rect.left || topmost->height != rect.bottom - rect.top) {
        return false;
      }
      const XScreenImage image = Shot(rect);
      return !image.pixels.empty() && image.Count(image.pixels.front()) != static_cast<int>(image.pixels.size());
    })) << what
        << " is not on top on the screen at " << rect.left << "," << rect.top;
  }

  // The window, still on top after the person's work in it, written as a picture.
  void Picture(HWND window, const std::string& name) {
    ShownOnTheScreen(window, name);
    SavePicture(window, name);
  }

  // The texts the window shows, and a wait until one of them holds `text`.
  std::vector<std::string> ShownTexts(HWND window) {
    return Read<std::vector<std::string>>([&] {
      std::vector<std::string> texts;
      AddShownTexts(window, texts);
      return texts;
    });
  }
  // The windows of the tree of `window` that fill or fit their rows on a timer: the grids
  // that fit their columns a second after their rows came, the trades' lists.
  std::vector<HWND> RefreshedOnATimer(HWND window) {
    std::vector<HWND> timed;
    AddShownWindowsOf<CMultipurposeGridListCtrl>(window, timed);
    AddShownWindowsOf<CTickDataWnd>(window, timed);
    return timed;
  }
  bool Shows(HWND window, const std::string& text) {
    return WaitWithTimersDue([&] { return RefreshedOnATimer(window); },
                             [&] {
                               return Read<bool>([&] {
                                 std::vector<std::string> texts;
                                 AddShownTexts(window, texts);
                                 return std::any_of(texts.begin(), texts.end(), [&](const std::string& shown) {
                                   return shown.find(text) != std::string::npos;
                                 });
                               });
                             });
  }
  void ExpectShows(HWND window, const std::string& text, const std::string& what) {
    EXPECT_TRUE(Shows(window, text)) << what << " does not show \"" << text << "\": " << Joined(ShownTexts(window));
  }

  // A wait until a list of the window shows a row holding each of `cells`, in this order.
  void ExpectRow(HWND window, const std::vector<std::string>& cells, const std::string& what) {
    const bool shown = WaitWithTimersDue([&] { return RefreshedOnATimer(window); },
                                         [&] { return Read<bool>([&] { return HasRow(window, cells); }); });
    if (shown) return;
    std::vector<std::vector<std::string>> rows;
    Read<bool>([&] {
      AddShownRows(window, rows);
      return true;
    });
    std::string shown_rows;
    for (std::size_t i = 0; i < rows.size() && i < 12; ++i) shown_rows += "\n  " + Joined(rows[i]);
    ADD_FAILURE() << what << " shows no row of " << Joined(cells) << ":" << shown_rows;
  }

  // The window's bid and ask price cells painted on the screen, as the broker's depth fills
  // them (the controls may hold rows the screen does not show yet).
  void ExpectPriceCellsOnTheScreen(HWND window, const std::string& what) {
    EXPECT_TRUE(screen().WaitUntil([&] {
      return ShownPixels(window, kBidCell) > 200 && ShownPixels(window, kAskCell) > 200;
    })) << what
        << " shows no bid and ask cells on the screen: " << ShownPixels(window, kBidCell) << " / "
        << ShownPixels(window, kAskCell);
  }

  // The lists of the window show each cell's text whole.
  void ExpectWholeCells(HWND window, const std::string& what) {
    std::vector<std::string> cut;
    EXPECT_TRUE(WaitWithTimersDue([&] { return RefreshedOnATimer(window); },
                                  [&] {
                                    return Read<bool>([&] {
                                      cut.clear();
                                      AddCutCells(window, cut);
                                      return cut.empty();
                                    });
                                  }))
        << what << " cuts its cells: " << Joined(cut);
  }

  // The close box of the window's caption, clicked; the window goes.
  void CloseWithItsCloseBox(HWND window, const std::string& what) {
    const POINT box = CloseBoxOnScreen(*ui_, window);
    ASSERT_GE(box.x, 0) << what << " has no close box";
    ASSERT_LT(box.x, screen().width()) << "the close box of " << what << " is beyond the screen's edge";
    ASSERT_LT(box.y, screen().height()) << "the close box of " << what << " is below the screen's edge";
    ClickAt(box);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(window) || !::IsWindowVisible(window); }))
        << what << " stayed after its close box";
  }
  void ClickControl(HWND dialog, int id) {
    ClickAt(Centre(Read<HWND>([&] { return ::GetDlgItem(dialog, id); })));
  }
  // The modal window that opened after those seen, of any class.
  HWND NextModalWindow(const std::string& what) {
    HWND found = nullptr;
    EXPECT_TRUE(WaitFor([&] {
      for (std::size_t i = windows_seen_; i < windows_.size(); ++i) {
        if (::IsWindowVisible(windows_[i])) {
          found = windows_[i];
          windows_seen_ = i + 1;
          return true;
        }
      }
      return false;
    })) << "no "
        << what;
    return found;
  }
  // A modal dialog the step opened, on the screen, written as a picture and closed with its
  // Cancel (or OK, for a dialog without one).
  void OpenAndCancel(const WalkStep& step, const std::string& picture, int cancel,
                     const std::function<void(HWND)>& check = {}) {
    Open(step);
    HWND dialog = NextModalWindow(step.what);
    ASSERT_NE(dialog, nullptr);
    ShownOnTheScreen(dialog, step.what);
    if (check) check(dialog);
    SavePicture(dialog, picture);
    ClickControl(dialog, cancel);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(dialog) || !::IsWindowVisible(dialog); }))
        << step.what << " stayed after its " << (cancel == IDCANCEL ? "Cancel" : "button");
  }
  // Clicks into the edit, types the symbol and Return.
  void TypeSymbol(HWND dialog, int id, const std::string& symbol = kSymbol) {
    TypeInto(dialog, id, symbol);
    screen().PressKey("Return");
  }
  const testbroker::Quote& Quote() { return *walk_->Find(kSymbol); }
  // The broker's name of the symbol in the test's language, or in English, as the ladder's
  // and the depth order's captions name it in every language.
  std::string SymbolName(const std::string& code, bool english = false) {
    const auto& symbols = broker_.seed().symbols;
    const auto symbol = std::find_if(symbols.begin(), symbols.end(), [&](const auto& s) { return s.code == code; });
    if (symbol == symbols.end()) return "no symbol " + code;
    if (english || language_ == 0) return symbol->names.english;
    return language_ == 1 ? symbol->names.traditional : symbol->names.simplified;
  }
  // The demo user's account as the broker's seed has it.
  const testbroker::SeedAccount& Account() {
    const auto& accounts = broker_.seed().accounts;
    return *std::find_if(accounts.begin(), accounts.end(), [](const auto& account) { return account.id == "B1"; });
  }

  // How many boxes the step that runs answers on purpose.
  std::size_t boxes_expected_ = 0;
  // Which half of the application button the person clicks next.
  bool left_half_ = true;

 public:
  // --- The steps of the walk, which the tables of steps below name.
  // The account's entries.
  void ClientAccount(const WalkStep& step) {
    Open(step);
    CDockablePane* pane = Read<CDockablePane*>([&] { return Frame()->GetClientAccountPane(); });
    ASSERT_NE(pane, nullptr);
    const HWND root = Root(pane);
    ShownOnTheScreen(root, step.what);
    const std::string account = "B1 " + Account().name;
    EXPECT_TRUE(WaitFor([&] {
      WCHAR caption[128] = {};
      ::GetWindowTextW(root, caption, 127);
      return win32::Utf16ToUtf8(caption).find(account) != std::string::npos;
    })) << "the caption names the account and its holder";
    ExpectShows(root, Account().handling_ae, step.what);
    Picture(root, "client_account");
  }

  void AccountBalance(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND root = Root(pane);
    ExpectShows(root, Account().name, step.what);
    // The HK futures tab's opening cash in HKD.
    ExpectShows(root, Grouped(Account().cash) + ".00", step.what);
    Picture(root, "account_balance");
  }

  // Moves 100 shares from B1 to its collateral account, its confirmation and the broker's
  // answer taken: the broker's available shares before and after, and the transfer in the
  // history that follows.
  void InstrumentTransfer(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND form = Read<HWND>([&] { return pane->GetSafeHwnd(); });
    const auto& holdings = broker_.seed().stock_holdings;
    const auto tencent = std::find_if(holdings.begin(), holdings.end(), [](const testbroker::SeedStockHolding& h) {
      return h.account == "B1" && h.symbol_class == "TCH";
    });
    ASSERT_NE(tencent, holdings.end());
    const int available = tencent->hold - tencent->cover;
    EXPECT_TRUE(WaitFor([&] { return ItemText(form, kAvailableShares) == std::to_string(available); }))
        << "the available shares: " << Read<std::string>([&] { return ItemText(form, kAvailableShares); });
    EXPECT_EQ(Read<std::string>([&] { return ItemText(form, kTransferFrom); }), "B1");
    EXPECT_EQ(Read<std::string>([&] { return ItemText(form, kTransferStock); }), "TCH");
    Picture(Root(pane), "instrument_transfer");
    TypeInto(form, kTransferShares, "100");
    // The confirmation and the broker's answer.
    const std::size_t boxes = Read<std::size_t>([&] { return boxes_.size(); });
    ClickControl(form, kTransferSubmit);
    ASSERT_TRUE(WaitFor([&] { return boxes_.size() == boxes + 2; })) << "the confirmation and the result";
    boxes_expected_ = 2;
    EXPECT_TRUE(WaitFor([&] { return ItemText(form, kAvailableShares) == std::to_string(available - 100); }))
        << "the available shares after: " << Read<std::string>([&] { return ItemText(form, kAvailableShares); });
    ClickControl(form, kTransferCancel);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(form); })) << "CANCEL closes the pane";
  }

  void InstrumentTransferHistory(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND form = Read<HWND>([&] { return pane->GetSafeHwnd(); });
    ClickControl(form, kHistoryRequest);
    ExpectShows(form, "B1C", step.what);
    ExpectShows(form, "100", step.what);
    ExpectWholeCells(form, step.what);
    Picture(Root(pane), "instrument_transfer_history");
  }

  // The broker's clock set to the pickers' last day, REQUEST shows the demo account's order
  // of two days ago.
  void OrderHistory(const WalkStep& step) {
    auto* pane = OpenedPane<COrderHistoryDockPane>(step);
    ASSERT_NE(pane, nullptr);
    COrderHistoryView* view = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      view = pane->GetView();
      return view != nullptr && ::IsWindowVisible(view->GetSafeHwnd());
    }));
    const std::string day = Read<std::string>([&] { return Narrow(view->GetTo().Format(u"%Y%m%d")); });
    broker_.server().RunControlLine("clock " + day + "120000000");
    ClickControl(Read<HWND>([&] { return view->GetSafeHwnd(); }), COrderHistoryView::kRequestButton);
    const HWND root = Root(pane);
    ExpectShows(root, "H0000004", step.what);
    ExpectShows(root, "TCH300C4", step.what);
    ExpectWholeCells(root, step.what);
    Picture(root, "order_history");
  }

  void ClientAccountSetting(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND form = Read<HWND>([&] { return pane->GetSafeHwnd(); });
    // The broker's last update, as a date and a time.
    EXPECT_TRUE(WaitFor([&] {
      std::vector<std::string> texts;
      AddShownTexts(form, texts);
      return std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return std::regex_match(text, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"));
      });
    })) << Joined(ShownTexts(form));
    Picture(Root(pane), "client_account_setting");
    ClickControl(form, IDCANCEL);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(form); })) << "Cancel closes the pane";
  }

  // --- The order entries: each takes the symbol typed into its symbol edit.
  void AdvancedOrder(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND form = Read<HWND>([&] { return pane->GetSafeHwnd(); });
    TypeSymbol(form, kAdvancedSymbolEdit);
    // The broker's name of the symbol, in the caption.
    ExpectShows(Root(pane), SymbolName(kSymbol), step.what);
    Picture(Root(pane), "advanced_order");
  }
  void QuickOrder(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND form = Read<HWND>([&] { return pane->GetSafeHwnd(); });
    TypeSymbol(form, kQuickSymbolEdit);
    // The broker's best prices on either side.
    EXPECT_TRUE(WaitFor([&] { return ItemText(form, kQuickAskPrice) == Grouped(Quote().ask); }))
        << "the ask: " << Read<std::string>([&] { return ItemText(form, kQuickAskPrice); });
    EXPECT_TRUE(WaitFor([&] { return ItemText(form, kQuickBidPrice) == Grouped(Quote().bid); }))
        << "the bid: " << Read<std::string>([&] { return ItemText(form, kQuickBidPrice); });
    Picture(Root(pane), "quick_order");
  }
  void LadderOrder(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND combo = Read<HWND>([&] { return ::GetDlgItem(pane->GetSafeHwnd(), kLadderSymbolCombo); });
    TypeSymbol(combo, kComboEdit);
    // The caption: the symbol and its English name.
    ExpectShows(Root(pane), std::string(kSymbol) + "(" + SymbolName(kSymbol, true) + ")", step.what);
    // The broker's depth at its prices: the best ask's quantity beside it, the best bid's too.
    const testbroker::DepthLevel best = walk_->Depth(Quote()).front();
    ExpectRow(Root(pane), {Whole(best.ask), std::to_string(best.ask_qty)}, step.what);
    ExpectRow(Root(pane), {std::to_string(best.bid_qty), Whole(best.bid)}, step.what);
    ExpectPriceCellsOnTheScreen(Root(pane), step.what);
    Picture(Root(pane), "ladder_order");
  }
  void CoverCall(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND form = Read<HWND>([&] { return pane->GetSafeHwnd(); });
    TypeInto(form, kAdvancedSymbolEdit, "TCH300C4");
    screen().PressKey("Return");
    ExpectShows(Root(pane), SymbolName("TCH300C4"), step.what);
    // The shares of the account the broker holds uncovered.
    const auto& holdings = broker_.seed().stock_holdings;
    const auto tencent = std::find_if(holdings.begin(), holdings.end(), [](const testbroker::SeedStockHolding& h) {
      return h.account == "B1" && h.symbol_class == "TCH";
    });
    ASSERT_NE(tencent, holdings.end());
    // The quantity's label ends in them: "(Max 1500)", "(最多 1500)".
    ExpectShows(Root(pane), " " + std::to_string(tencent->hold - tencent->cover) + ")", step.what);
    Picture(Root(pane), "cover_call");
  }
  void PreviewMargin(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    ExpectShows(Root(pane), Account().name, step.what);
    // The account's buying power the broker's figures give, where the pane starts with
    // "0.00".
    const HWND balances = Read<HWND>([&] { return FindChildWithId(pane->GetSafeHwnd(), kPreviewBalanceGrid); });
    EXPECT_TRUE(WaitFor([&] {
      const std::string figure = CellText(balances, 0, 2);
      return figure != "0.00" && std::regex_match(figure, std::regex(R"(\d{1,3}(,\d{3})*\.\d\d)"));
    })) << "the buying power: "
        << Read<std::string>([&] { return CellText(balances, 0, 2); });
    ExpectShows(Root(pane), Account().handling_ae, step.what);
    Picture(Root(pane), "preview_margin");
  }

  // --- The market's entries.
  void MarketPrice(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND list = Read<HWND>([&] { return FindChildOfClass(pane->GetSafeHwnd(), u"SysListView32"); });
    ASSERT_NE(list, nullptr);
    InsertSymbolThroughMenu(list, kQuoteInsertSymbol, kSymbol, "the quote board");
    // The broker's quote: the bid and ask with their thousands grouped, the last price as
    // the board writes a price without its zero shown.
    ExpectRow(list,
              {kSymbol, SymbolName(kSymbol), std::to_string(Quote().bid_qty), Grouped(Quote().bid),
               Grouped(Quote().ask), std::to_string(Quote().ask_qty), Whole(Quote().last)},
              step.what);
    // The board fits its columns to the prices at its next refit, about a second after they
    // came, and the picture shows them whole.
    ExpectWholeCells(Root(pane), step.what);
    Picture(Root(pane), "market_price");
  }
  void OptionsPrice(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(ChooseFirstExpiry(pane, "HSIO"), nullptr);
    // The chain's row of a strike of one of the class's expiries: the broker's bid and ask of
    // its call and its put around the strike.
    std::vector<std::vector<std::string>> rows;
    for (const testbroker::SeedSymbol& call : broker_.seed().symbols) {
      if (call.symbol_class != "HSIO" || call.call_put != "C") continue;
      for (const testbroker::SeedSymbol& put : broker_.seed().symbols) {
        if (put.symbol_class != "HSIO" || put.call_put != "P" || put.expiry != call.expiry ||
            put.strike != call.strike) {
          continue;
        }
        const testbroker::Quote& c = *walk_->Find(call.code);
        const testbroker::Quote& p = *walk_->Find(put.code);
        rows.push_back({Whole(c.bid), Whole(c.ask), Whole(call.strike), Whole(p.bid), Whole(p.ask)});
      }
    }
    const HWND chain = Root(pane);
    EXPECT_TRUE(WaitFor([&] {
      return std::any_of(rows.begin(), rows.end(),
                         [&](const std::vector<std::string>& cells) { return HasRow(chain, cells); });
    })) << "the chain shows none of the broker's strikes: "
        << Joined(ShownTexts(chain));
    Picture(Root(pane), "options_price");
  }
  void FiveLevelDepth(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND list = Read<HWND>([&] { return FindChildWithId(pane->GetSafeHwnd(), kFiveLevelList); });
    ASSERT_NE(list, nullptr);
    InsertSymbolThroughMenu(list, kFiveLevelInsertSymbol, kSymbol, "the price depth");
    const testbroker::DepthLevel best = walk_->Depth(Quote()).front();
    ExpectShows(list, Grouped(best.bid), step.what);
    ExpectShows(list, Grouped(best.ask), step.what);
    Picture(Root(pane), "price_depth");
  }
  void DepthOrder(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    TypeSymbol(Read<HWND>([&] { return pane->GetSafeHwnd(); }), kDepthOrderSymbolEdit);
    ExpectShows(Root(pane), std::string(kSymbol) + "(" + SymbolName(kSymbol, true) + ")", step.what);
    const testbroker::DepthLevel best = walk_->Depth(Quote()).front();
    ExpectRow(Root(pane), {Whole(best.ask), std::to_string(best.ask_qty)}, step.what);
    ExpectRow(Root(pane), {std::to_string(best.bid_qty), Whole(best.bid)}, step.what);
    ExpectPriceCellsOnTheScreen(Root(pane), step.what);
    Picture(Root(pane), "depth_order");
  }
  void SystemMessage(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND root = Root(pane);
    // The exchange's message, pushed until the pane has taken its subscription.
    const std::string line = "HKEX: trading resumes at 13:00";
    bool shown = false;
    for (int push = 1; push <= 30 && !shown; ++push) {
      testbroker::AnswerElement message("ANSWERS", "SYMBOL_EXCHANGEMESSAGE");
      message.Set("Action", 1).Set("TimeStamp", "20261218093015").Set("TotalItem", 1);
      message.AddChild("ROW").Set("RefNo", push).Set("LineText", line);
      broker_.server().Push(testbroker::BrokerPort::kDataFeed,
                            testbroker::PushTarget::Login(testsupport::kSecondTrader), message);
      shown = screen().WaitUntil(
          [&] { return Read<bool>([&] { return Joined(ShownTextsOn(root)).find(line) != std::string::npos; }); },
          std::chrono::seconds(2));
    }
    EXPECT_TRUE(shown) << Joined(ShownTexts(root));
    EXPECT_TRUE(Shows(root, "09:30:15  " + line)) << Joined(ShownTexts(root));
    Picture(root, "system_message");
  }

  // --- The charts.
  void TickerData(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND wnd = Read<HWND>([&] { return FindChildWithId(pane->GetSafeHwnd(), kTickSymbolEdit); });
    ASSERT_NE(wnd, nullptr);
    TypeSymbol(Read<HWND>([&] { return ::GetParent(wnd); }), kTickSymbolEdit);
    // The broker's trades as they come: each a row of its price.
    for (int trade = 0; trade < 2; ++trade) {
      StepUntilTraded(kSymbol);
      ExpectRow(Root(pane), {kSymbol, std::to_string(Quote().last_qty), Grouped(Quote().last)}, step.what);
    }
    Picture(Root(pane), "ticker_data");
  }
  void TickerView(const WalkStep&) { TickChart(); }
  void KLine(const WalkStep& step) {
    const int chart_type = static_cast<int>(step.line - kKChartTypeBase);
    KChart(step.line, chart_type, "kchart_" + std::to_string(chart_type));
  }
  void AdvancedKLine(const WalkStep&) { AdvancedKChart(); }
  void LongPriceDepth(const WalkStep&) { LongDepth(); }
  void AdvancedPriceDepth(const WalkStep&) { AdvancedDepth(); }

  // --- The tools, the settings and the application menu.
  void PriceAlert(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND root = Root(pane);
    for (const testbroker::SeedPriceAlert& alert : Account().price_alerts) {
      if (alert.status <= 3) ExpectShows(root, alert.symbol, step.what);
    }
    Picture(root, "price_alert");
  }
  void ServerConnectStatus(const WalkStep& step) {
    auto* pane = OpenedPane<CDockablePane>(step);
    ASSERT_NE(pane, nullptr);
    const HWND root = Root(pane);
    ExpectShows(root, "127.0.0.1", step.what);
    for (const std::string& port : {broker_.trade_port(), broker_.data_feed_port(), broker_.market_data_port()}) {
      ExpectShows(root, port, step.what);
    }
    Picture(root, "server_connect_status");
  }
  void ExchangeClock(const WalkStep& step) {
    Open(step);
    HWND clock = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      CExtTimeDlg* shown = CExtTimeDlg::Find();
      clock = shown != nullptr && ::IsWindowVisible(shown->GetSafeHwnd()) ? shown->GetSafeHwnd() : nullptr;
      return clock != nullptr;
    })) << "no exchange clock";
    ShownOnTheScreen(clock, step.what);
    EXPECT_TRUE(WaitFor([] {
      return std::regex_match(Narrow(CExtTimeDlg::Find()->GetText()), std::regex(R"(\d{1,2}:\d\d:\d\d)"));
    })) << Read<std::string>([] { return Narrow(CExtTimeDlg::Find()->GetText()); });
    Picture(clock, "exchange_clock");
    CloseWithItsCloseBox(clock, step.what);
  }
  void OptionsSheet(const WalkStep& step) {
    OpenAndCancel(step, step.element == 0 ? "preference" : "options", IDCANCEL);
  }
  void ChangeLoginId(const WalkStep& step) {
    OpenAndCancel(step, "change_login_id", IDCANCEL,
                  [&](HWND dialog) { ExpectShows(dialog, testsupport::kSecondTrader, step.what); });
  }
  void ChangePassword(const WalkStep& step) {
    OpenAndCancel(step, "change_password", IDCANCEL,
                  [&](HWND dialog) { ExpectShows(dialog, testsupport::kSecondTrader, step.what); });
  }
  void About(const WalkStep& step) {
    OpenAndCancel(step, step.element == 0 ? "about" : "about_button", IDOK,
                  [&](HWND dialog) { ExpectShows(dialog, "TORVI CLIENT", step.what); });
  }
  void SaveOrLoadLayout(const WalkStep& step) {
    OpenAndCancel(step, step.line == kSaveLayoutLine ? "save_layout" : "load_layout", IDCANCEL, [&](HWND dialog) {
      // Its folder the Linux way, and the layout files' filter.
      EXPECT_TRUE(WaitFor([&] {
        const std::vector<std::string> texts = ShownTextsOn(dialog);
        return std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
          return text.size() > 1 && text[0] == '/' && text.find('\\') == std::string::npos;
        });
      })) << Joined(ShownTexts(dialog));
      ExpectShows(dialog, "(*.ws)", step.what);
    });
  }
  // The preset's panes at its places, a pane of each kind it names: the open one moved there
  // or a new one.
  void DefaultLayout(const WalkStep& step) {
    Open(step);
    const torvi::LayoutPreset preset = step.line == kFuturesView   ? torvi::LayoutPreset::kFutures
                                       : step.line == kOptionsView ? torvi::LayoutPreset::kOptions
                                                                   : torvi::LayoutPreset::kGlobal;
    const torvi::PresetPlaces places = Read<torvi::PresetPlaces>([&] {
      return torvi::PresetPlacesFor(preset, CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)),
                                    Frame()->GetRibbonHeight(), Frame()->IsMDIMode() != FALSE);
    });
    const std::vector<std::pair<CRuntimeClass*, CRect>> kinds = {
        {hooks_.panes.market_price.runtime_class, places.market_price},
        {KChartM::GetKChartPane(), places.kchart},
        {hooks_.panes.price_depth.runtime_class, places.price_depth},
        {hooks_.panes.options_price.runtime_class, places.option_price}};
    for (const auto& kind : kinds) {
      CRuntimeClass* const pane_class = kind.first;
      const CRect place = kind.second;
      if (place.IsRectNull()) continue;
      HWND frame = nullptr;
      EXPECT_TRUE(WaitFor([&] {
        for (CDockablePane* pane : Frame()->GetVisiblePanesWithCharts()) {
          CRect shown;
          if (!pane->IsKindOf(pane_class) || pane->GetParent() == nullptr) continue;
          pane->GetParent()->GetWindowRect(&shown);
          if (shown == place) frame = pane->GetParent()->GetSafeHwnd();
        }
        return frame != nullptr;
      })) << step.what
          << ": no " << pane_class->m_lpszClassName << " at " << place.left << "," << place.top;
      if (frame != nullptr) EXPECT_TRUE(Mapped(frame)) << pane_class->m_lpszClassName << " is not on the screen";
    }
    const std::string name = preset == torvi::LayoutPreset::kFutures   ? "futures_view"
                             : preset == torvi::LayoutPreset::kOptions ? "options_view"
                                                                       : "global_view";
    SavePicture(RECT{0, 0, screen().width(), screen().height()}, name);
  }
  void WindowsMenu(const WalkStep& step) {
    ClickRibbon(step.element);
    // The first start's K-line pane is listed, and chosen it comes forward.
    CWnd* kline = Read<CWnd*>([&] { return Frame()->FindPaneByID(kDefaultKChartPane); });
    ASSERT_NE(kline, nullptr);
    ChooseCommand(kDefaultKChartPane, step.what);
    ShownOnTheScreen(Root(kline), "the K-line pane chosen in the Windows menu");
  }

 private:
  static std::string ItemText(HWND dialog, int id) {
    WCHAR text[128] = {};
    ::GetDlgItemTextW(dialog, id, text, 127);
    return win32::Utf16ToUtf8(text);
  }
  static std::string CellText(HWND list, int row, int column) {
    auto* grid = dynamic_cast<CListCtrl*>(CWnd::FromHandlePermanent(list));
    return grid != nullptr && row < grid->GetItemCount() ? Narrow(grid->GetItemText(row, column)) : std::string();
  }
  static std::vector<std::string> ShownTextsOn(HWND window) {
    std::vector<std::string> texts;
    AddShownTexts(window, texts);
    return texts;
  }
};

std::vector<WalkStep> AccountSteps() {
  return {
      {"Client Account > Client Account", 30518, 41011, &RibbonWalkTest::ClientAccount},
      {"Client Account > Account Balance", 30518, 32917, &RibbonWalkTest::AccountBalance},
      {"Instrument Transfer > Instrument Transfer", 44797, 44797, &RibbonWalkTest::InstrumentTransfer},
      {"Instrument Transfer > Instrument Transfer History", 44797, 44798, &RibbonWalkTest::InstrumentTransferHistory},
      {"Order History", 32884, 0, &RibbonWalkTest::OrderHistory},
      {"Preference > Client Account Setting", 44682, 0, &RibbonWalkTest::ClientAccountSetting},
  };
}

std::vector<WalkStep> OrderSteps() {
  return {
      {"Advanced Order", 32885, 0, &RibbonWalkTest::AdvancedOrder},
      {"Quick Order", 32139, 0, &RibbonWalkTest::QuickOrder},
      {"Ladder Order", 44962, 0, &RibbonWalkTest::LadderOrder},
      {"Cover Call", 44601, 0, &RibbonWalkTest::CoverCall},
      {"Preview Margin", 32914, 0, &RibbonWalkTest::PreviewMargin},
  };
}

std::vector<WalkStep> MarketSteps() {
  return {
      {"Market Price", 32893, 0, &RibbonWalkTest::MarketPrice},
      {"Options Price", 32894, 0, &RibbonWalkTest::OptionsPrice},
      {"Price Depth > 5 Level Price Depth", 30575, 32887, &RibbonWalkTest::FiveLevelDepth},
      {"Price Depth > Long Price Depth", 30575, 32892, &RibbonWalkTest::LongPriceDepth},
      {"Price Depth > Advanced Price Depth", 30575, 30545, &RibbonWalkTest::AdvancedPriceDepth},
      {"Price Depth > Depth Order", 30575, 44795, &RibbonWalkTest::DepthOrder},
      {"System Message", 32888, 0, &RibbonWalkTest::SystemMessage},
  };
}

std::vector<WalkStep> ChartSteps() {
  std::vector<WalkStep> steps = {
      {"Ticker > Ticker Data", 30576, 32896, &RibbonWalkTest::TickerData},
      {"Ticker > Ticker View", 30576, 44006, &RibbonWalkTest::TickerView},
  };
  for (UINT line = kKChartTypeBase + 1; line <= kKChartTypeBase + 7; ++line) {
    steps.push_back({"KChart > a period", 30577, line, &RibbonWalkTest::KLine});
  }
  steps.push_back({"Advanced KChart", 32993, 0, &RibbonWalkTest::AdvancedKLine});
  return steps;
}

std::vector<WalkStep> ToolSteps() {
  return {
      {"Price Alert", 44623, 0, &RibbonWalkTest::PriceAlert},
      {"Server Connect Status", 32926, 0, &RibbonWalkTest::ServerConnectStatus},
      {"Exchange time", 44005, 0, &RibbonWalkTest::ExchangeClock},
      {"Windows", ID_WINDOWS_BUTTON, 0, &RibbonWalkTest::WindowsMenu},
      {"Layout > Save Layout", ID_LAYOUT_BUTTON, kSaveLayoutLine, &RibbonWalkTest::SaveOrLoadLayout},
      {"Layout > Load Layout", ID_LAYOUT_BUTTON, kLoadLayoutLine, &RibbonWalkTest::SaveOrLoadLayout},
      {"Preference > Options", 44488, 0, &RibbonWalkTest::OptionsSheet},
      {"Preference > Change Login ID", 44684, 0, &RibbonWalkTest::ChangeLoginId},
      {"Preference > Change Password", 44681, 0, &RibbonWalkTest::ChangePassword},
      {"Application menu > Preference", 0, 30533, &RibbonWalkTest::OptionsSheet},
      {"Application menu > About", 0, 30535, &RibbonWalkTest::About},
      {"the About button", 57664, 0, &RibbonWalkTest::About},
      {"Layout > Default Layout > Futures View", ID_LAYOUT_BUTTON, kFuturesView, &RibbonWalkTest::DefaultLayout},
      {"Layout > Default Layout > Options View", ID_LAYOUT_BUTTON, kOptionsView, &RibbonWalkTest::DefaultLayout},
      {"Layout > Default Layout > Global View", ID_LAYOUT_BUTTON, kGlobalView, &RibbonWalkTest::DefaultLayout},
  };
}

TEST_P(RibbonWalkTest, TheAccountEntries) { Walk(AccountSteps()); }
TEST_P(RibbonWalkTest, TheOrderEntries) { Walk(OrderSteps()); }
TEST_P(RibbonWalkTest, TheMarketEntries) { Walk(MarketSteps()); }
TEST_P(RibbonWalkTest, TheChartEntries) { Walk(ChartSteps()); }
TEST_P(RibbonWalkTest, TheToolSettingAndApplicationMenuEntries) { Walk(ToolSteps()); }

// The ribbon of the signed-on frame as trader02 sees it: every command it shows is walked by
// one of the parts above or named in kNotOpened, and none is both.
class RibbonEntriesTest : public ChartPanesFromTheRibbon {
 protected:
  RibbonEntriesTest() : ChartPanesFromTheRibbon(0, "walk_") {}
};

TEST_F(RibbonEntriesTest, EveryEntryTheRibbonShowsIsWalkedOrNamedWithWhyNot) {
  ASSERT_TRUE(Start());
  ASSERT_NE(Frame(), nullptr);
  std::set<UINT> walked;
  for (const auto& part : {AccountSteps(), OrderSteps(), MarketSteps(), ChartSteps(), ToolSteps()}) {
    for (const WalkStep& step : part) {
      if (step.element != 0) walked.insert(step.element);
      if (step.line != 0) walked.insert(step.line);
    }
  }
  std::set<UINT> excused;
  for (const NotOpened& entry : kNotOpened) {
    excused.insert(entry.id);
    EXPECT_EQ(walked.count(entry.id), 0u) << entry.what << " is walked and said not to be";
  }
  const std::set<UINT> shown = ShownRibbonCommands(Frame()->GetRibbonBar());
  for (UINT id : shown) {
    EXPECT_TRUE(walked.count(id) == 1 || excused.count(id) == 1)
        << "the ribbon shows " << id << " (" << Narrow(LanguageText(id)) << "), which the walk neither opens nor names";
  }
  for (UINT id : walked)
    EXPECT_EQ(shown.count(id), 1u) << "the walk opens " << id << ", which the ribbon does not show";
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

INSTANTIATE_TEST_SUITE_P(Languages, RibbonWalkTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return LanguageName(info.param); });

}  // namespace
}  // namespace torvi_xdisplay_test
