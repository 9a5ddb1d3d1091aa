// The chart and depth panes the ribbon opens, on an X server, as a person uses them: signed
// on as trader02 against the test broker, the person opens each from its ribbon button or
// drop-down, gives it its symbol the way the pane offers (the charts' "Select Symbol" symbol
// bar, typed into; the long depth's list of symbols; the advanced depth's "Insert Symbol"
// box, typed into), and sees the broker's data: the tick chart's trade and its price pop-up,
// the K-line candles in the period the ribbon asked for, and the depth levels the broker
// serves. The tick chart's pop-up stays hidden once the mouse has gone to another pane, as
// new trades come. The person works from a thread of their own while the UI thread sits in
// the terminal's loops; each pane is written as a PNG in the test's language.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "candle/kchart_panes.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/adv_price_depth_pane.h"
#include "depth_ladder/long_price_depth_pane.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_base_element.h"
#include "order_ticket/insert_symbol_dlg.h"
#include "quoteboard/kchart_view.h"
#include "quoteboard/tick_dock_pane.h"
#include "quoteboard/tick_view.h"
#include "quoteboard/ticker_info_dlg.h"
#include "shared_controls/syb_sel_dlg.h"
#include "testbroker/broker_options.h"
#include "testbroker/price_walk.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "testsupport/x_display_for_testing.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "ui/grid/grid_torvi_list.h"
#include "screen_texts.h"
#include "ui_calls.h"
#include "win32/code_page.h"
#include "win32/cursor.h"
#include "win32/menu.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace torvi_xdisplay_test {
namespace {

using std::chrono::minutes;
using testsupport::XScreenForTesting;
using testsupport::XScreenImage;
using testsupport::XShownWindow;
using torvi_test::TorviAppTest;

constexpr char kSymbol[] = "HSIF4";

// The ribbon's elements and the lines of its drop-downs.
constexpr UINT kTickerButton = 30576;
constexpr UINT kTickerViewLine = 44006;
constexpr UINT kKChartButton = 30577;
// "5 Min K-Line": chart type 3.
constexpr UINT kFiveMinuteLine = 30548;
constexpr int kFiveMinutes = 3;
constexpr UINT kAdvancedKChartButton = 32993;
constexpr UINT kPriceDepthButton = 30575;
constexpr UINT kLongDepthLine = 32892;
constexpr UINT kAdvancedDepthLine = 30545;
// The first start's K-line pane holds the range's first number.
constexpr UINT kDefaultKChartPane = 41400;
constexpr UINT kLongDepthPane = 32892;
// The panes' own menus: the charts' "Select Symbol", the depth panes' "Insert Symbol" and the
// long depth's first symbol line.
constexpr UINT kKLineSelectSymbol = 12330;
constexpr UINT kTickSelectSymbol = 12608;
constexpr UINT kAdvancedDepthInsertSymbol = 1009;
constexpr UINT kLongDepthFirstSymbol = 900;
// The "INSERT SYMBOL" box's edit, its INSERT button and its title.
constexpr int kInsertSymbolEdit = 2306;
constexpr int kInsertSymbolInsert = 2307;
constexpr int kInsertSymbolTitle = 2310;
// The period's caption texts, 1 minute first.
constexpr UINT kFirstPeriodText = 12385;
// The long depth's Bid and Ask columns; the advanced depth's BPrice and APrice, its best ask
// on row 4 and best bid on row 5 of the ten rows of a futures symbol.
constexpr int kLongBidColumn = 5;
constexpr int kLongAskColumn = 6;
constexpr int kAdvancedBidColumn = 2;
constexpr int kAdvancedAskColumn = 3;
// The tick chart's last-price box and the K-line chart's candles, as the screen shows them.
constexpr std::uint32_t kLastPriceBox = 0xD0BC90;
constexpr std::uint32_t kRisingCandle = 0x00FF00;
constexpr std::uint32_t kFallingCandle = 0xFF0000;
// The depth panes' price cells: bids, and the long depth's asks.
constexpr std::uint32_t kBidCell = 0x99CCFF;
constexpr std::uint32_t kAskCell = 0xFFC0CB;

// A whole price as the panes show it, its thousands grouped.
std::string Grouped(double price) {
  std::string digits = std::to_string(static_cast<long long>(price));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

std::string LanguageName(int language) { return language == 0 ? "en" : language == 1 ? "zh_TW" : "zh_CN"; }

class ChartsFromTheRibbonTest : public TorviAppTest, public ::testing::WithParamInterface<int> {
 protected:
  ChartsFromTheRibbonTest() {
    hooks_ = ProgramModuleHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    CConfigData::GetInstance()->SetUIStyle(0);
    UseLanguage(GetParam());
    // The market moves only when the test steps it, in step with the walk beside it.
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    random_seed_ = options.random_seed;
    broker_.Start(options);
    walk_ = std::make_unique<testbroker::PriceWalk>(broker_.seed(), random_seed_);
    // The menus and dialogs after the sign-on are the person's: each loop runs, its menu or
    // window kept for the person to find.
    dialog_answer_ = [this](const win32::ModalRequest& request) {
      if (request.menu != nullptr) menus_.push_back(request.menu);
      if (request.window != nullptr) windows_.push_back(request.window);
      return win32::ModalReply::Drive();
    };
  }
  ~ChartsFromTheRibbonTest() override { SetKChartViewMaker({}); }

  // --- What the person reads, on the UI thread.
  template <typename T>
  T Read(const std::function<T()>& read) {
    return ui_->Read<T>(read);
  }
  bool WaitFor(const std::function<bool()>& holds) {
    return screen().WaitUntil([&] { return Read<bool>(holds); });
  }
  RECT WindowRect(HWND window) {
    return Read<RECT>([&] {
      RECT rect{};
      ::GetWindowRect(window, &rect);
      return rect;
    });
  }
  HWND Root(CWnd* pane) {
    return Read<HWND>([&] { return ::GetAncestor(pane->GetSafeHwnd(), GA_ROOT); });
  }
  // The pane the ribbon made with the number `id`, once its window shows.
  template <typename Pane>
  Pane* PaneOf(UINT id) {
    Pane* pane = nullptr;
    EXPECT_TRUE(WaitFor([&] {
      pane = dynamic_cast<Pane*>(Frame()->FindPaneByID(id));
      return pane != nullptr && ::IsWindowVisible(::GetAncestor(pane->GetSafeHwnd(), GA_ROOT));
    })) << "no pane " << id;
    if (pane != nullptr) {
      EXPECT_TRUE(Mapped(Root(pane))) << "pane " << id << " is not on the screen";
      // Whole on the screen, its caption buttons within reach.
      const RECT place = WindowRect(Root(pane));
      EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= screen().width() &&
                  place.bottom <= screen().height())
          << "pane " << id << " at " << place.left << "," << place.top << "-" << place.right << "," << place.bottom
          << " runs off the " << screen().width() << "x" << screen().height() << " screen";
    }
    return pane;
  }

  // --- What the person sees and does, on their own thread.
  XScreenForTesting& screen() { return *screen_; }

  // Whether the screen has a top-level window where `window` is.
  bool Mapped(HWND window) {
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
  XScreenImage Shot(const RECT& rect) {
    const int left = std::max<int>(0, rect.left);
    const int top = std::max<int>(0, rect.top);
    const int right = std::min<int>(screen().width(), rect.right);
    const int bottom = std::min<int>(screen().height(), rect.bottom);
    return screen().Capture(left, top, std::max(0, right - left), std::max(0, bottom - top));
  }
  void SavePicture(const RECT& rect, const std::string& what) {
    screen().Sync();
    const std::string path = ::testing::TempDir() + "ribbon_" + what + "_" + LanguageName(GetParam()) + ".png";
    EXPECT_TRUE(Shot(rect).SavePng(path));
    std::printf("%s: %s\n", what.c_str(), path.c_str());
  }
  void SavePicture(HWND window, const std::string& what) { SavePicture(WindowRect(window), what); }
  // Moves the mouse and waits until the UI thread has handled the move (no input left in its
  // queue). Otherwise this thread runs ahead of a loaded UI thread: it sees the pop-up of a
  // trade the mouse has long left, which the UI thread hides once it comes to the later moves.
  bool MoveAndWait(int x, int y) {
    screen().MoveTo(x, y);
    screen().Sync();
    return WaitFor([&] {
      POINT at{};
      ::GetCursorPos(&at);
      return at.x == x && at.y == y && HIWORD(::GetQueueStatus(QS_INPUT)) == 0;
    });
  }
  void ClickAt(POINT at, unsigned button = 1) {
    screen().Click(at.x, at.y, button);
    screen().Sync();
  }
  POINT Centre(HWND window) {
    const RECT rect = WindowRect(window);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  // Clicks the ribbon's element, as it shows on the ribbon's View tab.
  void ClickRibbon(UINT id) {
    const POINT at = Read<POINT>([&] {
      CMFCRibbonBar& bar = Frame()->GetRibbonBar();
      CMFCRibbonBaseElement* element = bar.FindByID(id, FALSE);
      if (element == nullptr) return POINT{-1, -1};
      CPoint centre = element->GetRect().CenterPoint();
      bar.ClientToScreen(&centre);
      return POINT{centre.x, centre.y};
    });
    ASSERT_GE(at.x, 0) << "the ribbon has no element " << id;
    ClickAt(at);
  }
  // Chooses the line of the menu that just opened for which `matches` holds (the line's
  // command and text), with the keys as a person can: Down to it, then Return.
  void ChooseFromMenu(const std::function<bool(UINT, const std::u16string&)>& matches, const std::string& what) {
    HMENU menu = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      if (menus_.size() <= menus_seen_) return false;
      menu = menus_.back();
      HWND shown = ::FindWindowW(u"#32768", nullptr);
      return shown != nullptr && ::IsWindowVisible(shown);
    })) << "no menu for " << what;
    menus_seen_ = Read<std::size_t>([&] { return menus_.size(); });
    ASSERT_TRUE(Mapped(Read<HWND>([] { return ::FindWindowW(u"#32768", nullptr); }))) << "the menu is not on the screen";
    // Down goes to the next line that is not a separator, the first from none.
    const int downs = Read<int>([&] {
      int lines = 0;
      for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        if ((::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) != 0) continue;
        ++lines;
        WCHAR text[128] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(i), text, 127, MF_BYPOSITION);
        if (matches(::GetMenuItemID(menu, i), text)) return lines;
      }
      return 0;
    });
    ASSERT_GT(downs, 0) << "the menu has no line for " << what;
    for (int i = 0; i < downs; ++i) screen().PressKey("Down");
    screen().PressKey("Return");
    ASSERT_TRUE(WaitFor([] { return ::FindWindowW(u"#32768", nullptr) == nullptr; })) << "the menu stayed open";
  }
  void ChooseCommand(UINT command, const std::string& what) {
    ChooseFromMenu([command](UINT id, const std::u16string&) { return id == command; }, what);
  }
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
    })) << "no " << what;
    if (found != nullptr) {
      EXPECT_TRUE(Mapped(found)) << what << " is not on the screen";
    }
    return found;
  }
  // Clicks into the edit and types `text`, key by key.
  void TypeInto(HWND dialog, int id, const std::string& text) {
    HWND edit = Read<HWND>([&] { return ::GetDlgItem(dialog, id); });
    ClickAt(Centre(edit));
    ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == edit; })) << "the edit " << id << " took the keyboard";
    screen().TypeText(text);
    EXPECT_TRUE(WaitFor([&] {
      WCHAR typed[64] = {};
      ::GetWindowTextW(edit, typed, 63);
      return win32::Utf16ToUtf8(typed) == text;
    })) << "typed into " << id;
  }
  // The chart's "Select Symbol" from its menu, and the symbol typed into its symbol bar.
  void SelectSymbolInChart(HWND view, UINT select_symbol, const std::string& what) {
    ClickAt(Centre(view), 3);
    ChooseCommand(select_symbol, what + "'s Select Symbol");
    HWND bar = NextDialog<CSybSelDlg>(what + "'s symbol bar");
    ASSERT_NE(bar, nullptr);
    TypeInto(bar, CSybSelDlg::IDC_SYMBOL_EDIT, kSymbol);
    ClickAt(Centre(Read<HWND>([&] { return ::GetDlgItem(bar, CSybSelDlg::IDC_CONFIRM); })));
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(bar); })) << "the symbol bar stayed";
  }
  // Steps the broker's market, and the walk beside it, until the symbol has traded.
  void StepUntilTraded() {
    for (int step = 0; step < 100; ++step) {
      const double last = walk_->Find(kSymbol)->last;
      broker_.server().StepPrices();
      walk_->Step();
      if (walk_->Find(kSymbol)->last != last) return;
    }
    ADD_FAILURE() << "the market never moved " << kSymbol;
  }
  // How many of the pixels inside `window` on the screen are `colour`.
  int ShownPixels(HWND window, std::uint32_t colour) { return Shot(WindowRect(window)).Count(colour); }

  // --- The panes, one after another.
  void TickChart() {
    ClickRibbon(kTickerButton);
    ChooseCommand(kTickerViewLine, "Ticker View");
    CTickDockPane* pane = PaneOf<CTickDockPane>(torvi::kTickChartPanes.first_id);
    ASSERT_NE(pane, nullptr);
    CTickView* view = Read<CTickView*>([&] { return pane->GetView(); });
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Read<bool>([&] { return view->GetSymbol().empty(); })) << "the ribbon's tick chart starts without a symbol";
    SelectSymbolInChart(view->GetSafeHwnd(), kTickSelectSymbol, "the tick chart");
    ASSERT_TRUE(WaitFor([&] { return view->GetSymbol() == kSymbol; })) << "the tick chart took the symbol";
    const HWND root = Root(pane);
    EXPECT_TRUE(WaitFor([&] {
      CString caption;
      CWnd::FromHandle(root)->GetWindowText(caption);
      return Narrow(caption).find(kSymbol) != std::string::npos;
    })) << "the caption names the symbol";
    // The broker's trade of the registration: its last-price box.
    ASSERT_TRUE(screen().WaitUntil([&] { return ShownPixels(view->GetSafeHwnd(), kLastPriceBox) > 100; }))
        << "no trade on the chart";

    // The mouse along the price line until it is over a trade: the pop-up names its price.
    // The first trade may stand at the chart's very edge; later ones move it in.
    const RECT chart = WindowRect(view->GetSafeHwnd());
    std::set<std::string> traded = {" " + Grouped(walk_->Find(kSymbol)->last)};
    bool shown = false;
    for (int sweep = 0; sweep < 30 && !shown; ++sweep) {
      for (int x = chart.right - 57; x > chart.left + 2 && !shown; --x) {
        ASSERT_TRUE(MoveAndWait(x, chart.top + 40)) << "the UI thread never took the move to " << x;
        shown = Read<bool>([&] {
          CTickerInfoDLG* tip = view->GetInfoDlg();
          return tip != nullptr && ::IsWindowVisible(tip->GetSafeHwnd());
        });
      }
      if (!shown) {
        StepUntilTraded();
        traded.insert(" " + Grouped(walk_->Find(kSymbol)->last));
      }
    }
    ASSERT_TRUE(shown) << "no pop-up over the chart's trades";
    HWND tip = Read<HWND>([&] { return view->GetInfoDlg()->GetSafeHwnd(); });
    EXPECT_TRUE(Mapped(tip)) << "the pop-up is not on the screen";
    const std::string price = Read<std::string>([&] {
      WCHAR text[64] = {};
      ::GetDlgItemTextW(tip, CTickerInfoDLG::kPriceValue, text, 63);
      return win32::Utf16ToUtf8(text);
    });
    EXPECT_EQ(traded.count(price), 1u) << "the pop-up's price " << price << " is none the broker traded";
    // The pane with its pop-up, which may stand beyond its edge.
    RECT both{};
    const RECT frame = WindowRect(root);
    const RECT popup = WindowRect(tip);
    ::UnionRect(&both, &frame, &popup);
    SavePicture(both, "tick_chart");

    // The mouse goes to the market price pane and clicks it; trades come: the pop-up stays away.
    CWnd* board = Read<CWnd*>([&] { return Frame()->FindPaneByID(torvi::kMarketPricePanes.first_id); });
    ASSERT_NE(board, nullptr);
    ClickAt(Centre(Root(board)));
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(tip); })) << "the pop-up stayed when the mouse left";
    for (int trades = 0; trades < 2; ++trades) {
      const XScreenImage before = Shot(chart);
      StepUntilTraded();
      // The chart draws the trade on its timer, which would show the pop-up again.
      ASSERT_TRUE(screen().WaitUntil([&] { return Shot(chart).pixels != before.pixels; }))
          << "the chart never drew the trade";
      EXPECT_FALSE(Read<bool>([&] { return ::IsWindowVisible(tip) != FALSE; })) << "a trade brought the pop-up back";
    }
    const RECT place = WindowRect(tip);
    for (const XShownWindow& window : screen().MappedWindows()) {
      EXPECT_FALSE(window.x == place.left && window.y == place.top && window.width == place.right - place.left)
          << "the pop-up is on the screen over the other panes";
    }
  }

  // The K-line pane's caption, as its frame shows it.
  std::string CaptionOf(CKChartPaneBase* pane) {
    return Narrow(Read<CString>([&] {
      CString text;
      CWnd::FromHandle(::GetAncestor(pane->GetSafeHwnd(), GA_ROOT))->GetWindowText(text);
      return text;
    }));
  }
  // The period's caption text, which ends in the separator before the symbol.
  std::string PeriodText(int chart_type) {
    return Narrow(Read<CString>([&] { return LanguageText(kFirstPeriodText + chart_type - 1); }));
  }
  // A K-line pane with the broker's candles of the test's symbol in `chart_type`.
  void ExpectCandles(CKChartPaneBase* pane, int chart_type, const std::string& what) {
    CKChartView* view = Read<CKChartView*>([&] { return DYNAMIC_DOWNCAST(CKChartView, pane->GetChartView()); });
    ASSERT_NE(view, nullptr) << what;
    EXPECT_TRUE(WaitFor([&] {
      int type = 0;
      return Narrow(view->GetModuleSymbol(&type)) == kSymbol && type == chart_type;
    })) << what << " shows " << Read<std::string>([&] { return Narrow(view->GetModuleSymbol()); });
    EXPECT_TRUE(screen().WaitUntil([&] {
      return ShownPixels(view->GetSafeHwnd(), kRisingCandle) > 50 && ShownPixels(view->GetSafeHwnd(), kFallingCandle) > 50;
    })) << what << " draws no candles";
    EXPECT_EQ(CaptionOf(pane), PeriodText(chart_type) + kSymbol) << what;
  }

  void KChart() {
    ClickRibbon(kKChartButton);
    ChooseCommand(kFiveMinuteLine, "5 Min K-Line");
    auto* pane = PaneOf<CKChartPaneBase>(kDefaultKChartPane + 1);
    ASSERT_NE(pane, nullptr);
    CWnd* view = Read<CWnd*>([&] { return pane->GetChartView(); });
    ASSERT_NE(view, nullptr);
    // Before its symbol the pane names the period it was opened for.
    const std::string period = PeriodText(kFiveMinutes);
    EXPECT_EQ(CaptionOf(pane), period.substr(0, period.size() - 1));
    SelectSymbolInChart(view->GetSafeHwnd(), kKLineSelectSymbol, "the K-line chart");
    ExpectCandles(pane, kFiveMinutes, "the ribbon's 5 minute chart");
    SavePicture(Root(pane), "kchart_5_min");
  }

  void AdvancedKChart() {
    ClickRibbon(kAdvancedKChartButton);
    auto* pane = PaneOf<CKChartPaneBase>(torvi::kAdvKChartPanes.first_id);
    ASSERT_NE(pane, nullptr);
    CWnd* view = Read<CWnd*>([&] { return pane->GetChartView(); });
    ASSERT_NE(view, nullptr);
    SelectSymbolInChart(view->GetSafeHwnd(), kKLineSelectSymbol, "the advanced K-line chart");
    // The chart's own period: the day.
    ExpectCandles(pane, 7, "the advanced K-line chart");
    SavePicture(Root(pane), "advanced_kchart");
  }

  void LongDepth() {
    ClickRibbon(kPriceDepthButton);
    ChooseCommand(kLongDepthLine, "Long Price Depth");
    auto* pane = PaneOf<CLongPriceDepthPane>(kLongDepthPane);
    ASSERT_NE(pane, nullptr);
    HWND grid = Read<HWND>([&] { return pane->GetGrid().GetSafeHwnd(); });
    // The person picks the symbol from the pane's list of the symbols with long depth.
    ClickAt(Centre(grid), 3);
    ChooseFromMenu(
        [](UINT id, const std::u16string& text) {
          return id >= kLongDepthFirstSymbol && text == win32::Utf8ToUtf16(kSymbol);
        },
        "the long depth's list of symbols");
    const testbroker::DepthLevel best = walk_->Depth(*walk_->Find(kSymbol)).front();
    EXPECT_TRUE(WaitFor([&] {
      CGridTorviList& list = pane->GetGrid();
      return list.GetItemCount() == testbroker::PriceWalk::kDepthLevels &&
             Narrow(list.GetItemText(0, kLongBidColumn)) == Grouped(best.bid) &&
             Narrow(list.GetItemText(0, kLongAskColumn)) == Grouped(best.ask);
    })) << "the long depth's first level: " << Read<std::string>([&] {
      return Narrow(pane->GetGrid().GetItemText(0, kLongBidColumn)) + " / " +
             Narrow(pane->GetGrid().GetItemText(0, kLongAskColumn));
    });
    EXPECT_EQ(Narrow(Read<CString>([&] { return pane->GetSymbol(); })), kSymbol);
    EXPECT_TRUE(screen().WaitUntil([&] { return ShownPixels(grid, kBidCell) > 200 && ShownPixels(grid, kAskCell) > 200; }))
        << "the levels are not on the screen";
    SavePicture(Root(pane), "long_depth");
  }

  void AdvancedDepth() {
    ClickRibbon(kPriceDepthButton);
    ChooseCommand(kAdvancedDepthLine, "Advanced Price Depth");
    auto* pane = PaneOf<CAdvPriceDepthDockPane>(torvi::kAdvPriceDepthPanes.first_id);
    ASSERT_NE(pane, nullptr);
    HWND list = Read<HWND>([&] { return pane->GetList().GetSafeHwnd(); });
    ClickAt(Centre(list), 3);
    ChooseCommand(kAdvancedDepthInsertSymbol, "the advanced depth's Insert Symbol");
    HWND box = NextDialog<CInsertSymbolDlg>("the INSERT SYMBOL box");
    ASSERT_NE(box, nullptr);
    // The box opens over the middle of the main window, which owns it, as the framework
    // centres a dialog whose template gives no place; the desktop lists it by its title.
    const RECT shown = WindowRect(box);
    const RECT owner = WindowRect(Read<HWND>([&] { return ::GetWindow(box, GW_OWNER); }));
    EXPECT_NEAR((shown.left + shown.right) / 2, (owner.left + owner.right) / 2, 1)
        << "the box at " << shown.left << "," << shown.top;
    const std::string title = Read<std::string>([&] {
      WCHAR text[64] = {};
      ::GetDlgItemTextW(box, kInsertSymbolTitle, text, 63);
      return win32::Utf16ToUtf8(text);
    });
    EXPECT_FALSE(title.empty());
    XShownWindow listed;
    ASSERT_TRUE(screen().WaitForWindow(
        [&](const XShownWindow& w) { return w.x == shown.left && w.y == shown.top; }, &listed));
    EXPECT_TRUE(screen().WaitUntil([&] { return screen().TextProperty(listed.id, "_NET_WM_NAME") == title; }))
        << "listed as \"" << screen().TextProperty(listed.id, "_NET_WM_NAME") << "\"";
    TypeInto(box, kInsertSymbolEdit, kSymbol);
    ClickAt(Centre(Read<HWND>([&] { return ::GetDlgItem(box, kInsertSymbolInsert); })));
    const testbroker::DepthLevel best = walk_->Depth(*walk_->Find(kSymbol)).front();
    EXPECT_TRUE(WaitFor([&] {
      CGridTorviList& rows = pane->GetList();
      return rows.GetItemCount() == 2 * testbroker::PriceWalk::kDepthLevels &&
             Narrow(rows.GetItemText(testbroker::PriceWalk::kDepthLevels - 1, kAdvancedAskColumn)) == Grouped(best.ask) &&
             Narrow(rows.GetItemText(testbroker::PriceWalk::kDepthLevels, kAdvancedBidColumn)) == Grouped(best.bid);
    })) << "the advanced depth's best levels: " << Read<std::string>([&] {
      CGridTorviList& rows = pane->GetList();
      return Narrow(rows.GetItemText(4, kAdvancedAskColumn)) + " / " + Narrow(rows.GetItemText(5, kAdvancedBidColumn));
    });
    EXPECT_EQ(Narrow(Read<CString>([&] { return pane->GetCurrentSymbol(); })), kSymbol);
    EXPECT_TRUE(screen().WaitUntil([&] { return ShownPixels(list, kBidCell) > 200; }))
        << "the levels are not on the screen";
    SavePicture(Root(pane), "advanced_depth");
  }

  std::unique_ptr<UiCalls> ui_;
  std::unique_ptr<XScreenForTesting> screen_;
  std::uint64_t random_seed_ = 0;
  std::unique_ptr<testbroker::PriceWalk> walk_;
  // The menus and windows of the loops after the sign-on, on the UI thread; and how many of
  // them the person has dealt with.
  std::vector<HMENU> menus_;
  std::vector<HWND> windows_;
  std::size_t menus_seen_ = 0;
  std::size_t windows_seen_ = 0;
};

TEST_P(ChartsFromTheRibbonTest, EachPaneTakesItsSymbolFromThePersonAndShowsTheBrokersData) {
  ASSERT_TRUE(Start());
  ASSERT_NE(Frame(), nullptr);
  win32::PumpUntilIdleForTesting();
  ui_ = std::make_unique<UiCalls>();
  std::atomic<bool> done{false};
  std::thread person([&] {
    screen_ = std::make_unique<XScreenForTesting>();
    if (!screen_->connected()) {
      ADD_FAILURE() << "no connection to " << testsupport::TestDisplayName();
    } else {
      const std::vector<std::pair<const char*, std::function<void()>>> panes = {
          {"Ticker View", [this] { TickChart(); }},
          {"KChart", [this] { KChart(); }},
          {"Advanced KChart", [this] { AdvancedKChart(); }},
          {"Long Price Depth", [this] { LongDepth(); }},
          {"Advanced Price Depth", [this] { AdvancedDepth(); }},
      };
      for (const auto& [what, open] : panes) {
        SCOPED_TRACE(what);
        open();
        if (::testing::Test::HasFailure()) {
          const std::string path = ::testing::TempDir() + "ribbon_failure_" + LanguageName(GetParam()) + ".png";
          screen().Capture(0, 0, screen().width(), screen().height()).SavePng(path);
          std::printf("The screen: %s\n", path.c_str());
          break;
        }
      }
    }
    screen_.reset();
    done = true;
  });
  EXPECT_TRUE(testsupport::PumpUntil([&] { return done.load(); }, minutes(10))) << "the person's session ended";
  person.join();
  ui_.reset();
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

INSTANTIATE_TEST_SUITE_P(Languages, ChartsFromTheRibbonTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return LanguageName(info.param); });

}  // namespace
}  // namespace torvi_xdisplay_test
