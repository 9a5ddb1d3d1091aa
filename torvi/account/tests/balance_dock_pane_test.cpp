// The account balance pane as a person sees and uses it: the default and per-market texts,
// the heading, triangle and DELTA clicks, the repaint throttle, the heading highlight, the
// row tooltips, and balances delivered from another thread, which repaint and start the
// position groups on the UI thread.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/positions/account_balance_dock_pane.h"
#include "account/positions/position_control.h"
#include "account/property_value_cells.h"
#include "balance_fixture.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/account_balance_collection.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "document_fixture.h"
#include "drawn_texts.h"
#include "mfc/frame_wnd_ex.h"
#include "position_fakes.h"
#include "testsupport/ink_for_testing.h"
#include "win32/code_page.h"
#include "win32/recording_dc.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace account_testing {
namespace {

// Hosts the balance pane in a frame window and drives it through its public calls and simulated
// mouse input, then reads back cell texts, column widths, posted messages, repaints and drawn ink.
// Balances enter by one delivery call per market. The tests mostly pump the message loop before
// reading the result, because the pane finishes part of its work on the UI thread. The markets,
// indexed 0 to 2, stand in grid columns 1 to 3, to the right of the label column 0. The language
// and the signed-on account are process-wide state that the fixture sets before it creates the
// pane.
Collection MakeCollection(int margin_type, bool reset = true) {
  auto collection = boost::make_shared<CAccountBalanceCollection>();
  if (reset) collection->Reset();
  collection->SetMarginType(margin_type);
  return collection;
}

class BalanceDockPaneTest : public DocumentTest {
 protected:
  // The language and the account are set before the pane exists, since the first test expects
  // English labels and U77 in row 21 without any delivery. The final Pump lets the creation
  // messages run out before a test starts counting or clicking.
  BalanceDockPaneTest() {
    UseLanguage(0);
    std::strcpy(CCommData::GetInstance()->m_UserLogin.AccountID, "U77");
    frame_ = new CFrameWnd;
    EXPECT_TRUE(frame_->Create(nullptr, u"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 640)));
    frame_->ShowWindow(SW_SHOW);
    app_.m_pMainWnd = frame_;
    EXPECT_TRUE(
        pane_.Create(u"ACCOUNT BALANCE", frame_, CRect(0, 0, 640, 560), TRUE, 1010, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    pane_.MoveWindow(0, 0, 640, 560);
    Pump();
  }
  // The application lets go of the frame first, so it never points at a destroyed window. The
  // pane's window goes before its parent's, and the Pump runs while pane_ and app_ are still alive
  // to receive what is left in the queue. Wiping the account keeps U77 out of the next test in the
  // process.
  ~BalanceDockPaneTest() override {
    app_.m_pMainWnd = nullptr;
    pane_.DestroyWindow();
    frame_->DestroyWindow();
    Pump();
    std::memset(CCommData::GetInstance()->m_UserLogin.AccountID, 0, sizeof(logon_rsp::AccountID));
  }
  static void Pump() { win32::PumpUntilIdleForTesting(); }

  std::u16string Text(int row, int col) { return pane_.GetCellText(row, col).GetString(); }
  // The bounds are in the grid's own client coordinates, the same ones the simulated clicks and
  // moves use. They are asked for afresh on each call, so they stay right after a fold changes the
  // column widths.
  CRect Cell(int row, int col) {
    CRect rect;
    pane_.GetGrid().GetSubItemRect(row, col, LVIR_BOUNDS, rect);
    return rect;
  }
  // The image is thrown away; the drawing itself is what counts. The tests call this before they
  // read a fold triangle's rectangle.
  void Paint() { win32::RenderWindowToImageForTesting(pane_.GetGrid().GetSafeHwnd()); }
  void Click(POINT point) {
    win32::ClickForTesting(pane_.GetGrid().GetSafeHwnd(), point);
    Pump();
  }
  void ClickCell(int row, int col) { Click(Cell(row, col).CenterPoint()); }
  // Passing FALSE asks for the update region without erasing the background, and the query leaves
  // the region in place, so asking twice gives the same answer.
  bool UpdatePending() {
    RECT rect{};
    return ::GetUpdateRect(pane_.GetGrid().GetSafeHwnd(), &rect, FALSE) != FALSE;
  }
  // Empties the grid's whole update region, so that a later UpdatePending reports only what was
  // invalidated after this call.
  void Validate() { ::ValidateRect(pane_.GetGrid().GetSafeHwnd(), nullptr); }

  CWinAppEx app_;
  CFrameWnd* frame_ = nullptr;
  CAccountBlanceDockPane pane_;
};

TEST_F(BalanceDockPaneTest, BeforeAnyBalanceEachMarketShowsItsDefaultsAndTheSignedOnUser) {
  EXPECT_EQ(u"ACCOUNT TYPE", Text(0, 0));
  EXPECT_EQ(u"AE", Text(21, 0));
  EXPECT_EQ(u"Stock Options   ", Text(0, 2));
  for (int col = 1; col <= 3; ++col) {
    SCOPED_TRACE(col);
    EXPECT_EQ(u"0.00", Text(1, col));
    EXPECT_EQ(u"Day Trade", Text(10, col));
    EXPECT_EQ(u"STD", Text(18, col));
    EXPECT_EQ(u"0.00%", Text(19, col));
    EXPECT_EQ(u"U77", Text(21, col));
  }
  EXPECT_FALSE(pane_.IsNAVReady(0));
  // Index 7 lies outside the three markets and must be answered with false.
  EXPECT_FALSE(pane_.IsNAVReady(7));
}

TEST_F(BalanceDockPaneTest, TodaysProfitAndOptionsValueShowDashesByMarginTypeAndAnEmptyPercentToo) {
  pane_.OnHKFuturesBalance(MakeCollection(0));
  pane_.OnStockOptionsBalance(MakeCollection(1));
  // This collection is the one that skips Reset, and row 9 of column 3 then shows dashes, while
  // the reset collection in column 1 shows 0.00 in the same row.
  pane_.OnGlobalFuturesBalance(MakeCollection(2, false));
  Pump();
  // Rows 5 and 6 mirror each other by margin type: type 0 gives 0.00 and dashes, type 1 gives
  // dashes and 0.00.
  struct Case {
    int row;
    int col;
    const char16_t* text;
  } cases[] = {
      {5, 1, u"0.00"}, {6, 1, u"--"}, {5, 2, u"--"}, {6, 2, u"0.00"}, {9, 1, u"0.00"}, {9, 3, u"--"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, Text(c.row, c.col)) << c.row << "," << c.col;

  // An empty delivery keeps an HK collection; for global futures it empties the column.
  pane_.OnHKFuturesBalance(nullptr);
  pane_.OnGlobalFuturesBalance(nullptr);
  Pump();
  // The dashes in row 6 come from the margin type 0 collection delivered earlier, so they show it
  // was kept. Column 3 goes from dashes back to 0.00, so its collection was dropped.
  EXPECT_EQ(u"--", Text(6, 1));
  EXPECT_EQ(u"0.00", Text(9, 3));
}

TEST_F(BalanceDockPaneTest, HeadingClicksOpenTheBalancePaneTheTriangleFoldsAndDeltaOpensTheDeltaPane) {
  win32::MessageSpyForTesting spy(frame_->GetSafeHwnd());
  spy.KeepOnly({CAccountBlanceDockPane::kOpenBalanceMessage, CAccountBlanceDockPane::kOpenDeltaMessage});
  Paint();
  ClickCell(0, 2);
  ASSERT_EQ(1u, spy.messages().size());
  EXPECT_EQ(CAccountBlanceDockPane::kOpenBalanceMessage, spy.messages()[0].message);
  // The heading message carries the market index: grid column 2 is market 1.
  EXPECT_EQ(1u, spy.messages()[0].wParam);

  CGridColumnTraitValue* stock = pane_.GetValueTrait(1);
  const POINT triangle = CRect(stock->m_TriangleRect).CenterPoint();
  Click(triangle);
  EXPECT_FALSE(stock->m_bExpanded);
  EXPECT_EQ(20, pane_.GetGrid().GetColumnWidth(2));
  Paint();
  // The rectangle is read again after a new Paint, because folding narrowed the column from 130 to
  // 20 and the earlier point need not hit the triangle any more.
  Click(CRect(stock->m_TriangleRect).CenterPoint());
  EXPECT_TRUE(stock->m_bExpanded);
  EXPECT_EQ(130, pane_.GetGrid().GetColumnWidth(2));
  int first = -1, second = -1, third = -1;
  pane_.GetColumnState(first, second, third);
  EXPECT_EQ(1, second);

  spy.Clear();
  ClickCell(CAccountBlanceDockPane::kDeltaRow, 3);
  EXPECT_TRUE(spy.messages().empty()) << "global futures has no delta pane";
  ClickCell(CAccountBlanceDockPane::kDeltaRow, 1);
  ASSERT_EQ(1u, spy.messages().size());
  EXPECT_EQ(CAccountBlanceDockPane::kOpenDeltaMessage, spy.messages()[0].message);
  // The two messages number their markets differently: DELTA in grid column 1 sends 1, whereas the
  // heading of grid column 2 sent 1 above.
  EXPECT_EQ(1u, spy.messages()[0].wParam);
  EXPECT_EQ(1u, spy.messages().size()) << "a label cell sends nothing";
}

TEST_F(BalanceDockPaneTest, RefreshesWithinTheThrottlePeriodWaitForItsTimerWhichThenStops) {
  base::VirtualTimeForTesting clock;
  // Virtual time moves on by 5000 ms so that the refresh below counts as the first after a quiet
  // spell. Counted from that refresh, the next two come at 100 and 200 ms, and the clock then
  // stops at 600 and 1200 ms.
  clock.Advance(base::TimeDelta::FromMilliseconds(5000));
  Pump();
  Validate();
  pane_.SetMarketValue(1000, 1);
  EXPECT_TRUE(UpdatePending()) << "the first refresh after a quiet spell repaints at once";
  EXPECT_TRUE(pane_.IsThrottleRunning());
  Validate();
  for (int step = 0; step < 2; ++step) {
    clock.Advance(base::TimeDelta::FromMilliseconds(100));
    pane_.SetMarketValue(1000, 1);
    EXPECT_FALSE(UpdatePending()) << "refresh at " << (step + 1) * 100 << " ms waits";
  }
  // The spy starts after the two held-back refreshes, so the single paint it counts at 600 ms
  // stands for both of them.
  win32::MessageSpyForTesting paints(pane_.GetGrid().GetSafeHwnd());
  paints.KeepOnly({WM_PAINT});
  clock.Advance(base::TimeDelta::FromMilliseconds(400));
  Pump();
  EXPECT_EQ(1u, paints.messages().size()) << "the timer's first tick repaints the waiting column";
  EXPECT_TRUE(pane_.IsThrottleRunning());
  paints.Clear();
  clock.Advance(base::TimeDelta::FromMilliseconds(600));
  Pump();
  EXPECT_FALSE(pane_.IsThrottleRunning()) << "no request in the last period stops the timer";
  EXPECT_TRUE(paints.messages().empty());
}

TEST_F(BalanceDockPaneTest, HoveringAHeadingHighlightsItAndTheLabelTooltipsExplainTheRows) {
  Paint();
  auto* trait = dynamic_cast<CGridColumnTraitText*>(pane_.GetGrid().GetColumnTrait(2));
  ASSERT_NE(nullptr, trait);
  win32::MouseMoveForTesting(pane_.GetGrid().GetSafeHwnd(), Cell(0, 2).CenterPoint());
  Pump();
  COLORREF colour = 0;
  EXPECT_TRUE(trait->UpdateTextColor(colour));
  EXPECT_EQ(CAccountBlanceList::kHoverColour, colour);
  win32::MouseMoveForTesting(pane_.GetGrid().GetSafeHwnd(), Cell(3, 2).CenterPoint());
  Pump();
  // The colour is reset because the return value is ignored here: if the call leaves the variable
  // untouched, the highlight colour from the heading check would otherwise remain and fail the
  // comparison.
  colour = 0;
  trait->UpdateTextColor(colour);
  EXPECT_NE(CAccountBlanceList::kHoverColour, colour);

  CString tip;
  EXPECT_TRUE(pane_.GetGrid().OnDisplayCellTooltip(7, 0, tip));
  EXPECT_EQ(u"The initial margin for the account\uFF0As position", std::u16string(tip.GetString()));
  EXPECT_TRUE(pane_.GetGrid().OnDisplayCellTooltip(3, 0, tip));
  EXPECT_NE(-1, tip.Find(u"\r\n")) << "several lines";
  EXPECT_FALSE(pane_.GetGrid().OnDisplayCellTooltip(-1, 0, tip));
  EXPECT_TRUE(pane_.GetGrid().OnDisplayCellTooltip(10, 2, tip));
  EXPECT_EQ(u"Day Trade", std::u16string(tip.GetString())) << "a market cell's tooltip is its text";
}

TEST_F(BalanceDockPaneTest, BalancesFromAnotherThreadRepaintAndStartThePositionGroupsOnTheUiThread) {
  PositionLog log;
  FakeSummaryList summaries(log);
  FakeOpenPositionList lots(log);
  PositionControl positions;
  positions.SetSummaryView(&summaries);
  positions.SetOpenPositionView(&lots);
  positions.SetAccount("A1");
  pane_.SetPositionControl(&positions);

  win32::MessageSpyForTesting spy(pane_.GetSafeHwnd());
  spy.KeepOnly({CAccountBlanceDockPane::kBalanceMessage});
  win32::MessageSpyForTesting paints(pane_.GetGrid().GetSafeHwnd());
  paints.KeepOnly({WM_PAINT});
  std::thread worker([this] {
    for (int i = 0; i < 10; ++i) {
      pane_.OnHKFuturesBalance(MakeCollection(0));
      pane_.OnStockOptionsBalance(MakeCollection(1));
    }
  });
  // Joining without pumping keeps the UI thread from handling anything yet, which lets the next
  // check see the state left by the worker alone.
  worker.join();
  EXPECT_TRUE(positions.GetModesForTesting().empty()) << "nothing starts off the UI thread";
  // Clears any invalidation made so far, so the one paint counted below has to come from the UI
  // thread handling the posted message.
  Validate();
  Pump();
  EXPECT_EQ(1u, spy.messages().size()) << "twenty deliveries, one message";
  EXPECT_EQ(1u, paints.messages().size()) << "the UI thread repaints";
  EXPECT_EQ(5u, positions.GetModesForTesting().size()) << "the futures and stock option groups";

  // Later deliveries do not ask again until a reset.
  pane_.OnHKFuturesBalance(MakeCollection(0));
  Pump();
  EXPECT_EQ(5u, positions.GetModesForTesting().size());
  // The control and its fake views are locals that die before the fixture's pane, so the pane must
  // drop its pointer before the control is released.
  pane_.SetPositionControl(nullptr);
  positions.Release();
}

// The pane as a person sees it, in English and in simplified Chinese, with figures in every
// market column and the stock options column folded.
TEST_F(BalanceDockPaneTest, PicturesInEnglishAndSimplifiedChinese) {
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    pane_.SetLang(language);
    auto futures = MakeCollection(0);
    pane_.OnHKFuturesBalance(futures);
    pane_.OnStockOptionsBalance(MakeCollection(1));
    pane_.OnGlobalFuturesBalance(MakeCollection(2));
    Pump();
    CGridColumnTraitValue* stock = pane_.GetValueTrait(1);
    // One pane serves both languages, and a click on the triangle toggles. Clicking without this
    // check could open the column again on the second pass.
    if (stock->m_bExpanded) {
      Paint();
      Click(CRect(stock->m_TriangleRect).CenterPoint());
    }
    ASSERT_FALSE(stock->m_bExpanded);
    const std::string name = language == 0 ? "balance_pane_en_US" : "balance_pane_zh_CN";
    const std::string path = testing::TempDir() + name + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane_.GetSafeHwnd(), path));
    std::printf("%s: %s\n", name.c_str(), path.c_str());
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_.GetGrid().GetSafeHwnd());
    EXPECT_GT(testsupport::InkInForTesting(image, Cell(1, 0)), 0) << "the label is drawn";
    EXPECT_GT(testsupport::InkInForTesting(image, Cell(1, 1)), 0) << "the figure is drawn";
    EXPECT_EQ(language == 0 ? u"BUYING POWER" : u"购买力", Text(1, 0));
  }
  UseLanguage(0);
}

// A person folds and opens each market column before the day's figures arrive, in English
// and traditional Chinese, at the usual and a large font size: every text is then drawn whole,
// in the fonts the cells draw with, the headings short of their fold triangles.
TEST_F(BalanceDockPaneTest, ColumnsFitTheirDrawnTextsInEnglishAndTraditionalChinese) {
  struct Case {
    int language;
    int font_size;
    const char* picture;
  };
  const int usual = static_cast<int>(CConfigData::GetInstance()->GetFontSizeString());
  for (const Case& c : {Case{0, usual, "balance_pane_figures_en_US"}, Case{1, usual, "balance_pane_figures_zh_TW"},
                        Case{1, 130, "balance_pane_large_zh_TW"}}) {
    SCOPED_TRACE(c.picture);
    UseLanguage(c.language);
    pane_.SetLang(c.language);
    pane_.SetFont(c.font_size);
    // Emptying the pane first means the columns are opened while no long figure is present, so the
    // widths must still suffice when the figures arrive afterwards.
    pane_.ClearBalances();
    Pump();
    for (int market = 0; market < 3; ++market) {
      CGridColumnTraitValue* trait = pane_.GetValueTrait(market);
      // The first click folds the column and the second opens it again, each aimed at a freshly
      // painted triangle.
      for (int click = 0; click < 2; ++click) {
        Paint();
        Click(CRect(trait->m_TriangleRect).CenterPoint());
      }
      ASSERT_TRUE(trait->m_bExpanded);
    }
    pane_.OnHKFuturesBalance(BalanceCollectionOf(0, {{"HKD", 126028800, -31234567.25, 250000}}));
    pane_.OnStockOptionsBalance(BalanceCollectionOf(1, {{"HKD", 98765432.5, 0, 0}}));
    pane_.OnGlobalFuturesBalance(BalanceCollectionOf(2, {{"USD", 12345678.9, 456789.75, -3000}}));
    Pump();
    // Stops here unless the figures have arrived, since measuring the short default texts would
    // prove nothing about the widths.
    ASSERT_EQ(u"126,028,800.00", Text(13, 1)) << "the open balance with its separators";
    win32::ScopedGdiTraceForTesting trace;
    // Invalidate and UpdateWindow force a full repaint at once, while the trace is recording, so
    // the trace holds the whole grid.
    pane_.GetGrid().Invalidate(FALSE);
    pane_.GetGrid().UpdateWindow();
    const std::vector<DrawnText> texts = DrawnTexts(trace.calls());
    // 22 rows by 4 columns make at least 88 texts. The minimum also keeps the loop below from
    // passing on an empty trace.
    ASSERT_GE(texts.size(), 22u * 4) << "each cell's text, a figure's decimals apart";
    int headings = 0;
    for (const DrawnText& drawn : texts) {
      SCOPED_TRACE(win32::Utf16ToUtf8(drawn.text));
      EXPECT_LE(drawn.rect.left + drawn.width, drawn.rect.right) << "the text is cut";
      for (int market = 0; market < 3; ++market) {
        const CRect heading = Cell(0, market + 1);
        // A text counts as a heading when its rectangle lies wholly inside a market's cell in row
        // 0; others are passed over.
        if (drawn.rect.top < heading.top || drawn.rect.bottom > heading.bottom || drawn.rect.left < heading.left ||
            drawn.rect.right > heading.right) {
          continue;
        }
        ++headings;
        EXPECT_LE(drawn.rect.left + drawn.width, pane_.GetValueTrait(market)->m_TriangleRect.left)
            << "the heading stops before its fold triangle";
      }
    }
    // One match per market, which proves that the triangle check above really ran for all three
    // headings.
    EXPECT_EQ(3, headings);
    // The opened widths the pane gives are the least a column keeps.
    EXPECT_GE(pane_.GetGrid().GetColumnWidth(2), 130);
    EXPECT_GE(pane_.GetGrid().GetColumnWidth(3), 160);
    const std::string path = testing::TempDir() + c.picture + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane_.GetSafeHwnd(), path));
    std::printf("%s: %s\n", c.picture, path.c_str());
  }
  UseLanguage(0);
}

}  // namespace
}  // namespace account_testing
