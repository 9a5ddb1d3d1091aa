// Symbols the broker does not trade (TESTF4, TESTG4) keep its own trades out of the records.
// The K-line chart pane, signed on to the test broker: the state it saves and loads, the one
// ticker subscription it keeps across symbol changes and F5, the trades it records and the
// tick cache file they are written to, the trade dates that reload it, its caption and the
// keys it passes on to the chart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "candle/kchart_panes.h"
#include "candle_chart/candle_chart_module.h"
#include "config_store/config_folder_for_testing.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "quote_board_windows_test_support.h"
#include "quote_test_support.h"
#include "quote_view_test_support.h"
#include "quoteboard/kchart_dock_pane.h"
#include "quoteboard/kchart_view.h"
#include "quoteboard/kdata_info_dlg.h"
#include "quoteboard/quoteboard_exports.h"
#include "shared_controls/syb_sel_dlg.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/trade_push_records.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

using namespace quote_test;

// The pane of the fixture takes this id; the chart pane library test adds 1 to it for its own
// pane, because both stand in the same frame at the same time and are told apart by id.
constexpr UINT kPaneId = 41400;

// Builds a push of one trade without an item list, so the price and volume stand in the record
// itself. The time stamp is fixed at 2024-01-02 09:30:05.123, which lets the cache record test
// expect exact bytes. A test that needs an item list sets TotalItem, IsSingle and Items
// afterwards.
boost::shared_ptr<tagSYMBOL_TICKER_RSP> Trade(const std::string& symbol, double price, int volume) {
  auto push = boost::make_shared<tagSYMBOL_TICKER_RSP>();
  PutText(push->Symbol, symbol);
  PutText(push->TimeStamp, "20240102093005123");
  push->Price = price;
  push->Volume = volume;
  push->TotalItem = 1;
  push->IsSingle = 1;
  return push;
}

// Each pair is an exchange and its trade date as yyyymmdd. Count and the length of Items both come
// from `dates`, so a reader that walks Count items stays inside the array.
boost::shared_ptr<ExchangeTradeDatePushRsp> TradeDates(const std::vector<std::pair<std::string, std::string>>& dates) {
  auto push = boost::make_shared<ExchangeTradeDatePushRsp>();
  push->Count = static_cast<int>(dates.size());
  push->Items = new ExchangeTradeDatePushRsp::_ItemDataStream[dates.size()];
  for (std::size_t i = 0; i < dates.size(); ++i) {
    PutText(push->Items[i].Exchange, dates[i].first);
    PutText(push->Items[i].TradeDate, dates[i].second);
  }
  return push;
}

// The pixels inside `rect` light enough to be a label on the chart's dark ground.
int LightPixels(const win32::WindowImageForTesting& image, const CRect& rect) {
  int light = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      // The three channels add up to at most 765. A grey of 150 gives 450 and is not counted, one
      // of 151 gives 453 and is. CLR_INVALID has 255 in each of its colour bytes, so without the
      // first check a pixel that could not be read would count as white.
      if (pixel != CLR_INVALID && GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) > 450) ++light;
    }
  }
  return light;
}

// Holds a docked chart pane in a real frame window, signed on to the broker. SetUp goes from the
// outside in: sign-on, application, frame, pane, then the view the pane made; TearDown goes the
// other way. The windows are ended through DestroyWindow and the pointers dropped; nothing here
// deletes them.
class KChartHostTest : public QuoteTabTest {
 protected:
  void SetUp() override {
    SignOn();
    // A failed ASSERT inside SignOn returns from SignOn alone, so SetUp has to look for it and
    // stop before it builds windows on a session that is not there.
    if (HasFatalFailure()) return;
    // The name is set before the registry key because MFC's SetRegistryKey derives the profile
    // name from it. The state test reads and writes its sections below this key.
    app_.m_pszAppName = u"KChartHostTests";
    app_.SetRegistryKey(u"QuoteBoardTests");
    // MFC's own saving of the workspace stays off, so the pane states in the registry are those a
    // test saves or writes itself.
    app_.m_bSaveState = FALSE;
    frame_ = new DockFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->LoadFrame(0));
    frame_->SetWindowPos(nullptr, 0, 0, 640, 420, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    pane_ = new CKChartDockPane;
    ASSERT_TRUE(pane_->Create(u"KChart", frame_, CRect(0, 0, 600, 360), TRUE, kPaneId,
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOATING,
                              AFX_CBRS_REGULAR_TABS, AFX_CBRS_FLOAT | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane_);
    frame_->RecalcLayout();
    // Docking and layout leave messages behind. They are worked off here so that a test starts
    // from a settled pane and its own counts and captions are not mixed with leftovers of the
    // set-up.
    win32::PumpUntilIdleForTesting();
    view_ = pane_->GetView();
    ASSERT_NE(view_, nullptr);
    ASSERT_NE(view_->GetModule(), nullptr);
  }
  void TearDown() override {
    // A test that has closed the pane itself left pane_ null, and a SetUp that stopped early may
    // have no pane or no window. Both cases skip the close.
    if (pane_ != nullptr && ::IsWindow(pane_->m_hWnd)) Close();
    // Cleared before the frame goes, so that app_ does not point at a main window that is being
    // destroyed.
    app_.m_pMainWnd = nullptr;
    if (frame_ != nullptr && ::IsWindow(frame_->m_hWnd)) frame_->DestroyWindow();
    frame_ = nullptr;
    // One test points the configuration at a temporary folder that lives only as long as its body.
    // The setting is process-wide, so it is given back after every test, including those that
    // never changed it.
    config_store::SetConfigFolderForTesting(CString());
  }
  // As the host closes it: the safe close of its visitors, then its window.
  void Close() {
    // The visitors are collected while the pane still has its window, and the destruction is
    // handed over as a callback. The callback captures a copy of the pointer, not the member, so
    // it does not depend on pane_, which is nulled below. After this call view_ is null too and
    // must not be used.
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    CKChartDockPane* pane = pane_;
    SafeCloseForTesting(visitors, [pane] { pane->DestroyWindow(); });
    pane_ = nullptr;
    view_ = nullptr;
  }
  void Show(const char16_t* symbol, int cycle) {
    // A failure here returns from this helper and marks the test as failed, but the calling test
    // goes on. The pump then lets the work that the symbol change posts finish before the caller
    // looks at captions, counts or ticks.
    ASSERT_TRUE(view_->SetSymbolAndType(CString(symbol), cycle));
    win32::PumpUntilIdleForTesting();
  }
  // Whether the view's price axis is labelled, as it is once the bars are in; the chart draws
  // them on its redraw timer.
  bool Drawn(CKChartView* view) {
    CRect client;
    view->GetClientRect(&client);
    // The strip is the right 80 pixels of the upper half: in a client area of 600 by 360 it covers
    // x 520 to 599 and y 0 to 179. The lower half is left out.
    const CRect axis(client.right - 80, client.top, client.right, client.bottom / 2);
    return testsupport::PumpUntil([&] {
      // The redraw timer's message is sent by hand and the window painted at once, so a round does
      // not have to wait for the real timer. The rounds repeat because the bars arrive from the
      // broker at a time of their own; if they never do, the pump gives up and the result is
      // false.
      view->SendMessage(WM_TIMER, candle_chart::kRedrawTimer);
      view->UpdateWindow();
      // More than 100 light pixels are asked for, so that a few stray ones are not taken for
      // labels.
      return LightPixels(win32::RenderWindowToImageForTesting(view->m_hWnd), axis) > 100;
    });
  }
  CString Caption(CWnd* window) {
    CString text;
    window->GetWindowText(text);
    return text;
  }

  CWinAppEx app_;
  // Null until SetUp reaches them, which is how TearDown knows how far it came.
  DockFrame* frame_ = nullptr;
  CKChartDockPane* pane_ = nullptr;
  CKChartView* view_ = nullptr;
};

// The rows depend on their order. The first calls no Show, so it sees the new pane with no symbol,
// and its 7 is the cycle such a pane starts with. Moved further down, it would find the symbol of
// the row before it.
TEST_F(KChartHostTest, TheStateKeepsTheSymbolAndACycleOfAtLeastOne) {
  const struct {
    const char* name;
    const char16_t* symbol;  // null: the chart shows none
    int cycle;
    int saved;
  } cases[] = {
      {"no symbol writes only the cycle", nullptr, 7, 7},
      {"cycle 1 stays 1", u"HSIF4", 1, 1},
      {"a day chart", u"HSIF4", 7, 7},
      {"a month chart", u"HHIG4", 9, 9},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.symbol != nullptr) Show(c.symbol, c.cycle);
    // The index gives each row a registry section of its own, so a value left by one row cannot
    // pass for the result of the next.
    ASSERT_TRUE(pane_->SaveState(u"KChartState", index));
    CSettingsStoreSP store;
    CSettingsStore& registry = store.Create(FALSE, TRUE);
    // The -1 is the default id of MFC's SaveState, which the call above used, so this names the
    // very section that was just written.
    ASSERT_TRUE(registry.Open(pane_->GetSectionStr(u"KChartState", index, static_cast<UINT>(-1))));
    CString symbol;
    int cycle = 0;
    // Without a symbol the value must be absent, not present and empty. Read's result is compared
    // with FALSE to turn the BOOL into a bool that can be checked against the row.
    EXPECT_EQ(registry.Read(u"Symbol", symbol) != FALSE, c.symbol != nullptr);
    if (c.symbol != nullptr) EXPECT_EQ(Narrow(symbol), Narrow(CString(c.symbol)));
    ASSERT_TRUE(registry.Read(u"ChartType", cycle));
    EXPECT_EQ(cycle, c.saved);
    ++index;
  }
  // Loading a section without a cycle shows the symbol in cycle 1.
  {
    // The section is written by hand with a symbol and no ChartType. The inner block ends the
    // store, and with it the open key, before LoadState reads the section.
    CSettingsStoreSP store;
    CSettingsStore& registry = store.Create(FALSE, FALSE);
    ASSERT_TRUE(registry.CreateKey(pane_->GetSectionStr(u"KChartLoad", 0, static_cast<UINT>(-1))));
    ASSERT_TRUE(registry.Write(u"Symbol", u"MHIJ4"));
  }
  pane_->LoadState(u"KChartLoad", 0);
  win32::PumpUntilIdleForTesting();
  // Starts at 0 so that the 1 can only come from the chart module. The view keeps a cycle as well,
  // and both have to agree.
  int cycle = 0;
  EXPECT_EQ(Narrow(view_->GetModuleSymbol(&cycle)), "MHIJ4");
  EXPECT_EQ(cycle, 1);
  EXPECT_EQ(view_->GetCycle(), 1);
}

TEST_F(KChartHostTest, OneSubscriptionFollowsTheSymbolAndF5RenewsItKeepingTheCycle) {
  // Fifty characters are refused. Were the text shortened to fit instead, the chart would ask for
  // a different symbol from the one it was given.
  EXPECT_FALSE(view_->SetSymbolAndType(CString(std::u16string(50, u'S').c_str()), 7)) << "a long one is not cut";
  Show(u"HHIG4", 3);
  // The first argument is the number of matching requests expected since sign-on, not since the
  // last check. Action 1 takes a subscription and Action 0 drops it, so the counts below grow
  // through the test.
  ASSERT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"1\" Symbol=\"HHIG4\""));
  Show(u"HSIF4", 3);
  ASSERT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"1\" Symbol=\"HSIF4\""));
  EXPECT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"0\" Symbol=\"HHIG4\"")) << "the old symbol is dropped";
  EXPECT_EQ(Narrow(view_->GetSymbol()), "HSIF4");

  // F5 drops and remakes the subscription and keeps the cycle.
  view_->SetFocus();
  win32::KeyPressForTesting(VK_F5);
  // F5 is handled before ordinary dispatch, so the loop used here passes the messages through
  // PreTranslateMessage first.
  PumpWithPreTranslate();
  // Two subscriptions now, from Show and from F5, against one drop. Equal numbers would mean that
  // the chart is left without its ticker, and no drop that it holds the symbol twice.
  ASSERT_TRUE(WaitForSent(2, "SYMBOL_TICKER", "Action=\"1\" Symbol=\"HSIF4\""));
  EXPECT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"0\" Symbol=\"HSIF4\""));
  int cycle = 0;
  EXPECT_EQ(Narrow(view_->GetModuleSymbol(&cycle)), "HSIF4");
  EXPECT_EQ(cycle, 3);
  EXPECT_EQ(view_->GetCycle(), 3);

  // The data feed's reconnect reloads it through the pane.
  pane_->SendMessage(CKChartDockPane::kReconnectedMessage);
  ASSERT_TRUE(WaitForSent(3, "SYMBOL_TICKER", "Action=\"1\" Symbol=\"HSIF4\""));
  Close();
  // The three drops come from F5, the reconnect and the close, and they balance the three
  // subscriptions from Show, F5 and the reconnect. The last line takes the exact count, so a close
  // that subscribed again would show up as a fourth.
  EXPECT_TRUE(WaitForSent(3, "SYMBOL_TICKER", "Action=\"0\" Symbol=\"HSIF4\"")) << "closing drops the subscription";
  EXPECT_EQ(Sent("SYMBOL_TICKER", "Action=\"1\" Symbol=\"HSIF4\""), 3);
}

TEST_F(KChartHostTest, TradesOfTheShownSymbolAreRecordedAndStartingARecordingEmptiesThemOnce) {
  Show(u"TESTF4", 7);
  // These three pushes carry no closure, so their ticks reach the view through the message loop
  // and the count is read only after the pump. One of the three is kept: the comparison of symbols
  // minds the letter case, so testf4 is as foreign as HHIG4.
  view_->OnTickerPush(Trade("TESTF4", 16500, 4), nullptr);
  view_->OnTickerPush(Trade("testf4", 16501, 4), nullptr);
  view_->OnTickerPush(Trade("HHIG4", 16502, 4), nullptr);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(view_->RecordedTicks(), 1u) << "another symbol, even in another letter case, is ignored";

  view_->SendMessage(CKChartView::kStartRecordingMessage);
  EXPECT_TRUE(view_->IsRecording());
  EXPECT_EQ(view_->RecordedTicks(), 0u);
  // One trade goes in between the two starts. If the second start emptied the list again, the
  // count below would be 0 and not 1.
  view_->OnTickerPush(Trade("TESTF4", 16503, 2), nullptr);
  win32::PumpUntilIdleForTesting();
  view_->SendMessage(CKChartView::kStartRecordingMessage);
  EXPECT_EQ(view_->RecordedTicks(), 1u) << "a second start finds the recording on";
  // The cycle commands count from 0 and the cycles from 1, so the first command plus 4 selects
  // cycle 5.
  view_->SendMessage(WM_COMMAND, candle_chart::kCmdKTypeFirst + 4);
  EXPECT_FALSE(view_->IsRecording()) << "a cycle command ends it";
  EXPECT_EQ(view_->GetCycle(), 5);
  // Gives the list something to lose before the symbol changes. The next Show keeps cycle 5, so
  // the symbol is the only thing that differs.
  view_->OnTickerPush(Trade("TESTF4", 16504, 2), nullptr);
  win32::PumpUntilIdleForTesting();
  Show(u"TESTG4", 5);
  EXPECT_EQ(view_->RecordedTicks(), 0u) << "a new symbol starts a new list";
}

// A push delivered with the UI thread's closure keeps its tick when the closure runs, and
// leaves nothing behind when the view went first (a posted record would then never be freed).
TEST_F(KChartHostTest, ATradeTakenOverByTheClosureIsKeptOnlyWhileTheViewIsThere) {
  Show(u"TESTF4", 7);
  boost::function<void()> closure;
  view_->OnTickerPush(Trade("TESTF4", 16500, 4), &closure);
  // Calling an empty boost::function throws, so the test stops here if the view did not fill it.
  ASSERT_TRUE(closure);
  EXPECT_EQ(view_->RecordedTicks(), 0u) << "nothing before the closure runs";
  // The spy is set up after the push and before the closure runs, so the one message it counts
  // comes from the closure.
  win32::MessageSpyForTesting spy(view_->m_hWnd);
  spy.KeepOnly({CKChartView::kTickMessage});
  closure();
  EXPECT_EQ(view_->RecordedTicks(), 1u);
  EXPECT_EQ(spy.ids().size(), 1u) << "the chart is handed the trade too";

  boost::function<void()> stale;
  view_->OnTickerPush(Trade("TESTF4", 16501, 4), &stale);
  ASSERT_TRUE(stale);
  Show(u"HHIG4", 7);
  // Read after the symbol has changed, because the change starts a new list. The stale closure is
  // then measured against the new chart's count and not the old one's.
  const auto recorded = view_->RecordedTicks();
  stale();
  EXPECT_EQ(view_->RecordedTicks(), recorded) << "a trade of the symbol shown before is not drawn into the new chart";

  boost::function<void()> late;
  view_->OnTickerPush(Trade("HHIG4", 16501, 4), &late);
  ASSERT_TRUE(late);
  Close();
  // There is no view left to ask for a count. The call itself is the check: the closure has to
  // notice that the view is gone and return without touching it.
  late();
}

TEST_F(KChartHostTest, ATradeBecomesTheCacheRecordAndTheItemListSumsTheBuySide) {
  // The 99 is the record's own volume. It gives way to the item list once IsSingle is 0, so it
  // must not turn up in the result.
  auto push = Trade("HSIF4", 16500.5, 99);
  push->TotalItem = 3;
  push->IsSingle = 0;
  push->Items = new tagSYMBOL_TICKER_RSP::_ItemDataStream[3];
  const int sides[] = {1, 2, 1};
  const int quantities[] = {2, 7, 5};
  // Side 1 is the buy side, with quantities 2 and 5, so the record's quantity is 7. The item of
  // side 2 is left out.
  for (int i = 0; i < 3; ++i) {
    push->Items[i].BuySell = sides[i];
    push->Items[i].DealQty = quantities[i];
  }
  const CKChartView::TickBytes bytes = CKChartView::TickOf(*push);
  // The record starts with the time to the minute, without the century: characters 2 to 11 of
  // 20240102093005123 are 2401020930. A zero byte at offset 10 ends the text.
  EXPECT_EQ(std::string(bytes.data(), 10), "2401020930");
  EXPECT_EQ(bytes[10], 0);
  double price = 0;
  std::int32_t quantity = 0;
  // The price takes bytes 11 to 18 and the quantity bytes 19 to 22, which makes 23 bytes in all.
  // Nothing is aligned at these offsets, so the values are copied out with memcpy and not read
  // through a cast pointer. The cache file is made of these records, so a change of layout changes
  // the file too.
  std::memcpy(&price, bytes.data() + 11, 8);
  std::memcpy(&quantity, bytes.data() + 19, 4);
  EXPECT_EQ(price, 16500.5);
  EXPECT_EQ(quantity, 7);
}

TEST_F(KChartHostTest, CacheNamesEscapeEverythingButPlainBytes) {
  // Letters, digits, dot, dash and underscore stay; other bytes become a percent sign and two
  // upper-case hex digits, so a backslash turns into %5C. The dots of "." and ".." are escaped as
  // well, since those names mean folders, while the dot in A.B-C_1 stays.
  const struct {
    const char16_t* symbol;
    const char* name;
  } cases[] = {
      {u"HSIF4", "HSIF4.ttm"}, {u"HSI\\F", "HSI%5CF.ttm"},  {u"..", "%2E%2E.ttm"},
      {u".", "%2E.ttm"},       {u"A.B-C_1", "A.B-C_1.ttm"}, {u"a/b c:", "a%2Fb%20c%3A.ttm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Narrow(CKChartView::TickCacheFileName(CString(c.symbol))), c.name);
  }
}

TEST_F(KChartHostTest, TheSymbolDialogWritesTheRecordedTradesToTheOldSymbolsCacheFile) {
  testsupport::TempFolderForTesting folder;
  config_store::SetConfigFolderForTesting(CString(folder.Native("Config").c_str()));
  // The ticker folder is not inside the configuration folder but beside it, under TrvData. Moving
  // Config into the temporary folder therefore moves the cache files there too.
  const std::filesystem::path ticker = std::filesystem::path(folder.Native("TrvData")) / "Ticker";
  auto choose = [&](const char16_t* symbol) {
    // The responder has to stand before the command is sent, because SendMessage does not return
    // until the modal dialog has ended. It lasts for this one choice, so each call answers with
    // its own symbol.
    win32::testing::ScopedModalResponder responder(
        [&](const win32::ModalRequest& request) { return TypeIntoSymbolBar(request, symbol); });
    view_->SendMessage(WM_COMMAND, candle_chart::kCmdSelectSymbol);
    win32::PumpUntilIdleForTesting();
  };
  Show(u"TESTF4", 7);
  choose(u"HHIG4");
  EXPECT_EQ(Narrow(view_->GetSymbol()), "HHIG4");
  // The check is on the folder, so leaving a symbol without trades may not even create an empty
  // Ticker folder.
  EXPECT_FALSE(std::filesystem::exists(ticker)) << "no trades, no file";

  // As raw path parts, the first symbol would lead into a subfolder and the second to the folder
  // above. With their names escaped, both end up as plain files in Ticker.
  for (const char* symbol : {"HSI\\F", ".."}) {
    SCOPED_TRACE(symbol);
    Show(CString(symbol).GetString(), 7);
    for (int i = 0; i < 3; ++i) view_->OnTickerPush(Trade(symbol, 16500 + i, 1), nullptr);
    win32::PumpUntilIdleForTesting();
    ASSERT_EQ(view_->RecordedTicks(), 3u);
    choose(u"HSIF4");
    const auto file = ticker / Narrow(CKChartView::TickCacheFileName(CString(symbol)));
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // Three trades of 23 bytes and a trailer of 4 make 73 bytes.
    EXPECT_EQ(std::filesystem::file_size(file), 3u * 23u + 4u);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length is given because the text holds zero bytes; without it the string would end after
    // the first byte.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\x01\0\0\0", 4)) << "the cache state";
    EXPECT_EQ(Narrow(view_->GetSymbol()), "HSIF4");
  }
  // One file for each of the two symbols. The iterator does not go into subfolders, so a file
  // written one level down would not be counted as such.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ticker), std::filesystem::directory_iterator()), 2)
      << "nothing is written outside the folder";
}

TEST_F(KChartHostTest, OnlyAChangedTradeDateOfAKnownExchangeReloads) {
  Show(u"HSIF4", 7);
  ASSERT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"1\" Symbol=\"HSIF4\""));
  // Each row is compared with the dates pushed by the rows before it, so their order matters. HKF
  // is first seen, HKS is then added, HKS comes again unchanged, and only the last row brings a
  // different date for an exchange already known.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> dates;
    bool reloads;
  } cases[] = {
      {"first dates", {{"HKF", "20240102"}}, false},
      {"a new exchange", {{"HKF", "20240102"}, {"HKS", "20240102"}}, false},
      {"the same dates", {{"HKS", "20240102"}}, false},
      {"a changed date", {{"HKF", "20240103"}, {"HKS", "20240103"}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boost::function<void()> closure;
    view_->OnTradeDatePush(TradeDates(c.dates), &closure);
    // A reload is handed back as work for the UI thread, so an empty closure means that nothing
    // has to be done. The closure is new for each row, and one left from an earlier row cannot
    // count.
    EXPECT_EQ(static_cast<bool>(closure), c.reloads);
    if (closure) closure();
  }
  ASSERT_TRUE(WaitForSent(2, "SYMBOL_TICKER", "Action=\"1\" Symbol=\"HSIF4\""));
  // The last row changes the dates of two exchanges, yet there is one reload: one subscription
  // from Show and one from the reload make 2.
  EXPECT_EQ(Sent("SYMBOL_TICKER", "Action=\"1\" Symbol=\"HSIF4\""), 2) << "one reload";
}

TEST_F(KChartHostTest, TheCaptionNamesTheCycleAndTheKeysReachTheChart) {
  for (const int language : {0, 2}) {
    UiLanguage ui(language);
    // Cycle 2 is the three-minute chart. The command sent below, the first plus 6, selects cycle
    // 7, the day chart, and the caption has to follow without another Show.
    Show(u"HSIF4", 2);
    EXPECT_TRUE(Caption(view_) == CString(language == 0 ? u"3 Min K-Line-HSIF4" : u"3分钟K线-HSIF4"));
    EXPECT_TRUE(Caption(pane_) == Caption(view_));
    view_->SendMessage(WM_COMMAND, candle_chart::kCmdKTypeFirst + 6);
    EXPECT_TRUE(Caption(view_) == CString(language == 0 ? u"Day K-Line-HSIF4" : u"日K线-HSIF4"));
  }
  EXPECT_EQ(Caption(frame_).Find(u"K-Line"), -1) << "the main window's title stays its own";

  win32::MessageSpyForTesting spy(view_->m_hWnd);
  spy.KeepOnly({CKChartView::kKeyMessage});
  view_->SetFocus();
  // The letter has to stay last. The loop further down compares the first eight messages with the
  // first eight keys by index.
  const UINT keys[] = {VK_ESCAPE, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_END, VK_HOME, VK_F8, 'A'};
  for (const UINT key : keys) {
    win32::KeyPressForTesting(key);
    PumpWithPreTranslate();
  }
  win32::KeyDownForTesting(VK_SHIFT);
  win32::KeyPressForTesting(VK_HOME);
  // Pumped while Shift is still down. Were Shift released first, HOME could be handled as a plain
  // key and its flag would be 0.
  PumpWithPreTranslate();
  win32::KeyUpForTesting(VK_SHIFT);
  PumpWithPreTranslate();
  ASSERT_EQ(spy.ids().size(), 9u) << "eight keys and Shift+Home, not 'A'";
  const std::vector<win32::SpiedMessage> messages = spy.messages();
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(messages[i].wParam, keys[i]);
    EXPECT_EQ(messages[i].lParam, 0);
  }
  EXPECT_EQ(messages[8].wParam, static_cast<WPARAM>(VK_HOME));
  EXPECT_EQ(messages[8].lParam, 1) << "with the Shift flag";
}

// The ribbon's KChart opens a pane of a period without a symbol: it names the period, asks
// for nothing, and the symbol chosen in it later is shown in that period.
TEST_F(KChartHostTest, APeriodWithoutASymbolIsKeptForTheSymbolChosenLater) {
  Show(u"HHIG4", 7);
  ASSERT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"1\" Symbol=\"HHIG4\""));
  // An empty symbol with a valid cycle is accepted, unlike the overlong one. The old symbol's
  // subscription goes, and the cycle changes from 7 to 1.
  ASSERT_TRUE(view_->SetSymbolAndType(CString(), 1));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"0\" Symbol=\"HHIG4\"")) << "the chart shows no symbol";
  int cycle = 0;
  EXPECT_TRUE(view_->GetModuleSymbol(&cycle).IsEmpty());
  EXPECT_EQ(cycle, 1);
  EXPECT_EQ(view_->GetCycle(), 1);
  EXPECT_EQ(Narrow(Caption(pane_)), "1 Min K-Line") << "the period, without the separator";
  {
    win32::testing::ScopedModalResponder responder(
        [](const win32::ModalRequest& request) { return TypeIntoSymbolBar(request, u"HSIF4"); });
    view_->SendMessage(WM_COMMAND, candle_chart::kCmdSelectSymbol);
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_EQ(Narrow(view_->GetModuleSymbol(&cycle)), "HSIF4");
  EXPECT_EQ(cycle, 1) << "the chosen symbol in the pane's period, not the day chart";
  // The separator comes back together with the symbol.
  EXPECT_EQ(Narrow(Caption(pane_)), "1 Min K-Line-HSIF4");
  EXPECT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"1\" Symbol=\"HSIF4\""));
}

TEST_F(KChartHostTest, ACancelledSymbolDialogLeavesTheCaptionAsItWas) {
  auto cancel = [&] {
    win32::testing::ScopedModalResponder responder(
        [](const win32::ModalRequest&) { return win32::ModalReply::End(IDCANCEL); });
    view_->SendMessage(WM_COMMAND, candle_chart::kCmdSelectSymbol);
    win32::PumpUntilIdleForTesting();
    // Without this check the test would also pass if the command had opened no dialog, since
    // nothing would have changed then either.
    EXPECT_EQ(responder.requests().size(), 1u) << "the dialog was shown";
  };
  // Sets a text the view would never produce, so a caption written during the cancelled dialog
  // would replace it and be noticed.
  pane_->SetWindowText(u"KChart");
  cancel();
  EXPECT_EQ(Narrow(Caption(pane_)), "KChart") << "no period is named for a chart without a symbol";
  EXPECT_TRUE(view_->GetSymbol().IsEmpty());
  Show(u"HSIF4", 7);
  cancel();
  EXPECT_EQ(Narrow(Caption(pane_)), "Day K-Line-HSIF4");
  EXPECT_EQ(Narrow(view_->GetSymbol()), "HSIF4");
}

TEST_F(KChartHostTest, ThePaneDrawsTheBrokersDayHistoryInEitherLanguage) {
  for (const int language : {0, 2}) {
    UiLanguage ui(language);
    pane_->SetLang(language);
    Show(u"HSIF4", 7);
    // Waits until the broker has been asked for the day history, type 7, before looking for drawn
    // bars. The pictures written below are for a person to look at and decide nothing.
    ASSERT_TRUE(log_.WaitForText("K-line HSIF4 type 7"));
    EXPECT_TRUE(Drawn(view_)) << "the candles are drawn, language " << language;
    WritePng(pane_->m_hWnd, language == 0 ? "kchart_pane_en" : "kchart_pane_zh_CN");
  }
}

// The K-data pop-up: a double click opens it over the view with the chart's symbol, the
// chart's bar texts (4040) fill it as they stand, and every road that hides the pane hides it.
TEST_F(KChartHostTest, ADoubleClickShowsTheKDataPopUpThatTheChartsBarTextsFill) {
  for (const int language : {0, 2}) {
    UiLanguage ui(language);
    pane_->SetLang(language);
    // The ampersand is there on purpose. A static control takes a single one as the mark of a
    // shortcut letter, so the pop-up has to double it; it also puts a space in front of the text.
    Show(u"HS&F4", 7);
    // Asked only in the first round, because the pop-up made there is kept for the second
    // language.
    if (language == 0) EXPECT_EQ(view_->GetInfoDlg(), nullptr) << "made on first use";
    CRect client;
    view_->GetClientRect(&client);
    win32::DoubleClickForTesting(view_->m_hWnd, client.CenterPoint());
    win32::PumpUntilIdleForTesting();
    CKdataInfoDlg* popup = view_->GetInfoDlg();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsWindowVisible());
    CRect viewRect;
    CRect popupRect;
    view_->GetWindowRect(&viewRect);
    popup->GetWindowRect(&popupRect);
    EXPECT_EQ(popupRect.TopLeft(), viewRect.TopLeft()) << "over the view's top-left corner";
    EXPECT_TRUE(Caption(popup->GetDlgItem(CKdataInfoDlg::kSymbolValue)) == CString(u" HS&&F4"));

    // The order is date, time, open, close, high, low, volume, with the close before the high. The
    // array is local and its address travels in wParam, which works because SendMessage returns
    // only after the view has handled it.
    const std::u16string bars[7] = {u"2024-01-02", u"09:30:00", u"16,500", u"16,512", u"16,520", u"16,498", u"1&2"};
    view_->SendMessage(CKChartView::kCursorInfoMessage, reinterpret_cast<WPARAM>(bars), 0);
    const struct {
      UINT id;
      const char16_t* text;
    } values[] = {{CKdataInfoDlg::kDateValue, u" 2024-01-02"}, {CKdataInfoDlg::kTimeValue, u" 09:30:00"},
                  {CKdataInfoDlg::kOpenValue, u" 16,500"},     {CKdataInfoDlg::kCloseValue, u" 16,512"},
                  {CKdataInfoDlg::kHighValue, u" 16,520"},     {CKdataInfoDlg::kLowValue, u" 16,498"},
                  {CKdataInfoDlg::kVolumeValue, u" 1&&2"}};
    for (const auto& value : values) {
      EXPECT_TRUE(Caption(popup->GetDlgItem(static_cast<int>(value.id))) == CString(value.text)) << value.id;
    }
    EXPECT_TRUE(Caption(popup->GetDlgItem(CKdataInfoDlg::kOpenLabel)) ==
                CString(language == 0 ? u"OPEN PRICE " : u"开盘价 "));

    // The symbol changes while the pop-up is open, and its field has to follow without another
    // double click.
    Show(u"HSIF4", 7);
    EXPECT_TRUE(Caption(popup->GetDlgItem(CKdataInfoDlg::kSymbolValue)) == CString(u" HSIF4")) << "a new symbol";
    popup->UpdateWindow();
    WritePng(popup->m_hWnd, language == 0 ? "kdata_pop_up_en" : "kdata_pop_up_zh_CN");
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(popup->m_hWnd);
    for (const UINT id : {CKdataInfoDlg::kSymbolLabel, CKdataInfoDlg::kVolumeLabel, CKdataInfoDlg::kSymbolValue,
                          CKdataInfoDlg::kTimeValue, CKdataInfoDlg::kVolumeValue}) {
      CRect item;
      popup->GetDlgItem(static_cast<int>(id))->GetWindowRect(&item);
      // The item's rectangle comes in screen coordinates and is turned into the pop-up's own
      // before its part of the image is searched for ink.
      popup->ScreenToClient(&item);
      EXPECT_GT(testsupport::InkInForTesting(image, item), 0) << "item " << id << ", language " << language;
    }
    win32::DoubleClickForTesting(view_->m_hWnd, client.CenterPoint());
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(view_->GetInfoDlg(), popup) << "one pop-up, shown again";
  }
}

TEST_F(KChartHostTest, TheKDataPopUpHidesWithThePaneAndByItsCloseMark) {
  Show(u"HSIF4", 7);
  CRect client;
  view_->GetClientRect(&client);
  const auto open = [&] {
    win32::DoubleClickForTesting(view_->m_hWnd, client.CenterPoint());
    win32::PumpUntilIdleForTesting();
    return view_->GetInfoDlg() != nullptr && view_->GetInfoDlg()->IsWindowVisible();
  };
  // Five roads: hiding the pane, the pane's own hide message, the exported function, WM_CLOSE and
  // a click on the close mark. The pop-up is looked up inside the lambdas, because it does not
  // exist yet when this list is built.
  const std::function<void()> hides[] = {
      [&] { pane_->ShowPane(FALSE, FALSE, FALSE); },
      [&] { pane_->SendMessage(CKChartDockPane::kHidePaneMessage); },
      [&] { OnHideKChartView(view_); },
      [&] { view_->GetInfoDlg()->SendMessage(WM_CLOSE); },
      [&] { win32::ClickForTesting(view_->GetInfoDlg()->m_hWnd, view_->GetInfoDlg()->CloseRect().CenterPoint()); },
  };
  for (std::size_t i = 0; i < std::size(hides); ++i) {
    // Some of the roads hide the pane as well, so it is shown again before the next double click,
    // which needs a visible view.
    pane_->ShowPane(TRUE, FALSE, FALSE);
    win32::PumpUntilIdleForTesting();
    ASSERT_TRUE(open()) << i;
    hides[i]();
    win32::PumpUntilIdleForTesting();
    EXPECT_FALSE(view_->GetInfoDlg()->IsWindowVisible()) << "road " << i;
  }
  // Has to return quietly when there is no view.
  OnHideKChartView(nullptr);

  // Away from its close mark, the pop-up is dragged by any point.
  pane_->ShowPane(TRUE, FALSE, FALSE);
  ASSERT_TRUE(open());
  CKdataInfoDlg* popup = view_->GetInfoDlg();
  CRect popupRect;
  popup->GetWindowRect(&popupRect);
  // WM_NCHITTEST takes screen coordinates, so the point is counted from the window rectangle.
  // HTCAPTION makes Windows drag the window by that point; the close mark must answer HTCLIENT, or
  // a press on it would start a drag and never arrive as a click.
  const CPoint inside(popupRect.left + 20, popupRect.top + 30);
  EXPECT_EQ(popup->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTCAPTION);
  CRect mark = popup->CloseRect();
  popup->ClientToScreen(&mark);
  EXPECT_EQ(popup->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(mark.CenterPoint().x, mark.CenterPoint().y)), HTCLIENT);

  // The handle is kept because the pop-up object may not be used after the close.
  const HWND window = popup->m_hWnd;
  Close();
  EXPECT_FALSE(::IsWindow(window)) << "the pop-up ends with the view";
}

// The main frame's chart panes hold the view the program's maker makes, with no frame of its
// own between them: the pane takes the view's caption, so that its floating frame and the MDI
// child it turns into name the symbol and the period, and it draws the broker's bars.
TEST_F(KChartHostTest, AChartPaneOfTheChartPaneLibraryNamesTheViewsSymbolAndPeriod) {
  SetKChartViewMaker({.make = [](CWnd* pane) -> CWnd* { return CreateKChartView(pane); },
                      .show =
                          [](CWnd* view, const CString& symbol, int type) {
                            // The cast gives null for a window of another class, and the symbol is
                            // then not passed on.
                            if (auto* chart = DYNAMIC_DOWNCAST(CKChartView, view))
                              chart->SetSymbolAndType(symbol, type);
                          },
                      .visitors = [](CWnd* view, std::vector<void*>& visitors) { visitors.push_back(view); }});
  auto* pane = DYNAMIC_DOWNCAST(CKChartPaneBase, KChartM::GetKChartPane()->CreateObject());
  ASSERT_NE(pane, nullptr);
  // The maker is the process's: it also hands the pane's symbols to the view.
  struct MakerReset {
    // Runs also when one of the ASSERTs below leaves the test early, so that later tests do not
    // get this maker.
    ~MakerReset() { SetKChartViewMaker({}); }
  } reset;
  ASSERT_TRUE(pane->Create(u"Kchart", frame_, CRect(0, 0, 600, 360), TRUE, kPaneId + 1, 0x56008201, 0x20, 0xF));
  // Floating gives the pane a frame of its own, whose caption is checked in the loop through
  // GetParent.
  pane->FloatPane(CRect(40, 40, 640, 400));
  pane->ShowPane(TRUE, FALSE, TRUE);
  auto* chart = DYNAMIC_DOWNCAST(CKChartView, pane->GetChartView());
  ASSERT_NE(chart, nullptr);
  for (const int language : {0, 2}) {
    UiLanguage ui(language);
    ASSERT_TRUE(KChartM::SetSymbolAndType(pane, u"HSIF4", 7));
    win32::PumpUntilIdleForTesting();
    const CString caption(language == 0 ? u"Day K-Line-HSIF4" : u"日K线-HSIF4");
    EXPECT_TRUE(Caption(pane) == caption) << "language " << language << ": " << Narrow(Caption(pane));
    CWnd* floating = pane->GetParent();
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(Caption(floating) == caption) << "its floating frame";
    EXPECT_TRUE(Drawn(chart)) << "the candles are drawn, language " << language;
    WritePng(pane->m_hWnd, language == 0 ? "kchart_library_pane_en" : "kchart_library_pane_zh_CN");
  }
  EXPECT_EQ(Caption(frame_).Find(u"K-Line"), -1) << "the main window's title stays its own";
  // The fixture's Close knows only pane_, so this second pane goes through the same steps here:
  // first its visitors, then its window.
  std::vector<void*> visitors;
  pane->GetVistors(visitors);
  SafeCloseForTesting(visitors, [pane] { pane->DestroyWindow(); });
}

}  // namespace
