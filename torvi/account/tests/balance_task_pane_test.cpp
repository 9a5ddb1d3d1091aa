// The balance task pane of one market as a person sees it: its five groups before any
// balance, the grids built from the first collection with a total column and one column per
// currency, the rows of each market kind, the headings after the language pass, the columns
// of one width across the four currency grids, deliveries after a stop and from another
// thread, a currency that joins later, and the refresh thread on virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/balances/global_futures_task_pane.h"
#include "balance_fixture.h"
#include "base/virtual_time_for_testing.h"
#include "cash_voucher_fixture.h"
#include "common_api/account_balance_collection.h"
#include "common_api/comm_data.h"
#include "document_fixture.h"
#include "mfc/frame_wnd.h"
#include "torviapi/trade_push_records.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

// Holds one balance pane at a time on a visible frame. SGD is put in the currency store so that a
// code has a name of its own to show as a heading.
class BalanceTaskPaneTest : public DocumentTest {
 protected:
  BalanceTaskPaneTest() {
    UseLanguage(0);
    CurrencyStore::CurrencyItem sgd{};
    std::strcpy(sgd.Currency, "SGD");
    // 17 is the 16 characters of the name and the terminator.
    std::char_traits<char16_t>::copy(sgd.EDesc, u"Singapore Dollar", 17);
    CCommData::GetInstance()->AddCurrencyItem(&sgd);
    EXPECT_TRUE(frame_->Create(nullptr, u"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 800)));
    frame_->ShowWindow(SW_SHOW);
  }
  ~BalanceTaskPaneTest() override {
    // The pane is destroyed while its parent window still exists; the frame goes after it and
    // deletes itself.
    pane_.reset();
    frame_->DestroyWindow();
    Pump();
  }
  static void Pump() { win32::PumpUntilIdleForTesting(); }

  CGlobalFuturesTaskPane& Open(int kind) {
    // The new pane is constructed before the assignment destroys the old one, and a reference from
    // an earlier Open is dead from here on.
    pane_ = std::make_unique<CGlobalFuturesTaskPane>(kind);
    EXPECT_TRUE(pane_->Create(u"Balances", frame_, CRect(0, 0, 880, 760), FALSE, 11144,
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
    pane_->MoveWindow(0, 0, 880, 760);
    Pump();
    return *pane_;
  }
  // Asks the pane for the text, not the grid, so it works before the grids have windows. Tests
  // that care about the screen read the grid's item text as well.
  std::u16string Text(int grid, int row, int col) { return pane_->GetCellText(grid, row, col).GetString(); }
  std::u16string Heading(int grid, int col) { return pane_->GetGrid(grid).GetColumnHeading(col).GetString(); }
  std::u16string Caption(int group) { return pane_->GetTaskGroup(group)->m_strName.GetString(); }
  void Deliver(const Collection& collection) {
    // The handler just posts a message to the pane, also when called on the UI thread; the Pump
    // makes the pane take the collection up and paint.
    pane_->HandleGFutureResult(collection);
    Pump();
  }
  // The UI thread takes the delivery up and has not painted yet.
  void DeliverUnpainted(const Collection& collection) {
    pane_->HandleGFutureResult(collection);
    MSG message;
    // Taking out this one kind of message leaves WM_PAINT waiting, so the update regions can still
    // be read. A Pump here would paint and empty them.
    const UINT delivery = CGlobalFuturesTaskPane::kDeliveryMessage;
    while (::PeekMessageW(&message, pane_->GetSafeHwnd(), delivery, delivery, PM_REMOVE)) ::DispatchMessageW(&message);
  }

  CFrameWnd* frame_ = new CFrameWnd;  // deletes itself as its window goes
  std::unique_ptr<CGlobalFuturesTaskPane> pane_;
};

TEST_F(BalanceTaskPaneTest, BeforeTheFirstCollectionThePaneShowsItsFiveGroupsAndNoGrids) {
  CGlobalFuturesTaskPane& pane = Open(0);
  EXPECT_EQ(u"GlobalFutures", std::u16string(pane.GetCaption().GetString()));
  ASSERT_EQ(5, pane.GetGroupCount());
  EXPECT_EQ(u"CASH BALANCE", Caption(0));
  EXPECT_EQ(u"ACCOUNT INFORMATION", Caption(4));
  for (int group = 0; group < 5; ++group) EXPECT_EQ(0, pane.GetTaskCount(group)) << group;
  EXPECT_FALSE(pane.IsBuilt());
  // The grid objects can be reached from the start, but they have no windows until a collection
  // builds them.
  EXPECT_EQ(nullptr, pane.GetGrid(0).GetSafeHwnd());
  // The labels are there before any figure.
  EXPECT_EQ(u"OPEN BALANCE", Text(0, 0, 1));
  EXPECT_EQ(u"", Text(0, 0, 2));

  pane.HandleGFutureResult(nullptr);
  Pump();
  EXPECT_FALSE(pane.IsBuilt()) << "an empty delivery builds nothing";
}

TEST_F(BalanceTaskPaneTest, EachMarketKindHasItsRowsAndItsTotalHeading) {
  // Kind 0 has one row more in the first two grids: CHARGES at row 5 of grid 0 and CONTRACT VALUE
  // at row 4 of grid 1. Kind 2 has the rows of kind 1 but totals in USD.
  struct Case {
    int kind;
    int rows[5];
    const char16_t* total;
  } cases[] = {
      {0, {6, 5, 2, 2, 5}, u"TOTAL(HKD)"}, {1, {5, 4, 2, 2, 5}, u"TOTAL(HKD)"}, {2, {5, 4, 2, 2, 5}, u"TOTAL(USD)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CGlobalFuturesTaskPane& pane = Open(c.kind);
    Deliver(BalanceCollectionOf(c.kind, {{"SGD", 100, 5, 0}}));
    ASSERT_TRUE(pane.IsBuilt());
    for (int grid = 0; grid < 5; ++grid) {
      EXPECT_EQ(c.rows[grid], pane.GetGrid(grid).GetItemCount()) << "grid " << grid;
      EXPECT_EQ(1, pane.GetTaskCount(grid)) << "each group holds its grid";
    }
    EXPECT_EQ(c.total, Heading(0, 2));
    EXPECT_EQ(u"PARAMETERS", Heading(3, 1));
    EXPECT_EQ(u"VALUE", Heading(4, 2));
    EXPECT_EQ(c.kind == 0 ? u"CHARGES" : u"", Text(0, 5, 1));
    EXPECT_EQ(c.kind == 0 ? u"CONTRACT VALUE" : u"", Text(1, 4, 1));
  }
}

TEST_F(BalanceTaskPaneTest, TheGridsShowTheCollectionsTextsWithTheCurrencyNamesAsHeadings) {
  CGlobalFuturesTaskPane& pane = Open(1);
  const Collection collection = BalanceCollectionOf(1, {{"SGD", 1234567.891, -20, 3}, {"HKD", 10, 0, 0}});
  Deliver(collection);
  ASSERT_EQ(5, pane.GetGrid(0).GetColumnCount()) << "label, PARAMETERS, TOTAL and two currencies";
  EXPECT_EQ(u"CASH BALANCE", Caption(0));
  EXPECT_EQ(u"Singapore Dollar", Heading(0, 3)) << "the language's name of the code";
  EXPECT_EQ(u"Singapore Dollar", Heading(3, 3));

  const auto sgd = collection->GetAccountBalanceItem(u"SGD");
  ASSERT_NE(nullptr, sgd);
  EXPECT_EQ(std::u16string(sgd->GetOpenBalanceStr().GetString()), Text(0, 0, 3));
  EXPECT_EQ(u"1,234,567.89", Text(0, 0, 3));
  EXPECT_EQ(std::u16string(sgd->GetProfitLossStr().GetString()), Text(3, 0, 3));
  EXPECT_EQ(std::u16string(collection->GetTotalOpenBalanceStr().GetString()), Text(0, 0, 2));
  EXPECT_EQ(std::u16string(collection->GetControlLevelStr().GetString()), Text(4, 1, 2));
  EXPECT_EQ(u"", Text(0, 0, 5)) << "no such column";
  EXPECT_EQ(u"", Text(0, 9, 3)) << "no such row";
  // What the grid shows is what the pane answers.
  EXPECT_EQ(Text(0, 0, 3), std::u16string(pane.GetGrid(0).GetItemText(0, 3).GetString()));
}

TEST_F(BalanceTaskPaneTest, ACollectionWithoutCurrenciesHasOnlyTheLabelAndTotalColumns) {
  CGlobalFuturesTaskPane& pane = Open(2);
  Deliver(BalanceCollectionOf(2, {}));
  ASSERT_TRUE(pane.IsBuilt());
  // Three columns are the label, PARAMETERS and the total. The loop stops before the fifth grid,
  // which shows account values and has no currency columns.
  for (int grid = 0; grid < 4; ++grid) EXPECT_EQ(3, pane.GetGrid(grid).GetColumnCount()) << grid;
  EXPECT_EQ(u"TOTAL(USD)", Heading(1, 2));
}

TEST_F(BalanceTaskPaneTest, TheTotalAndEachCurrencyColumnHaveOneWidthAcrossTheFourGrids) {
  CGlobalFuturesTaskPane& pane = Open(0);
  Deliver(BalanceCollectionOf(0, {{"SGD", 987654321.5, 1, 1}, {"HKD", 1, 1, 1}}));
  for (int col = 2; col <= 4; ++col) {
    const int width = pane.GetGrid(0).GetColumnWidth(col);
    EXPECT_GT(width, 4) << col;
    for (int grid = 1; grid < 4; ++grid) EXPECT_EQ(width, pane.GetGrid(grid).GetColumnWidth(col)) << grid << "," << col;
  }
  // The widest of the four, plus 4.
  for (int col = 2; col <= 4; ++col) {
    // Read before the loop below, which refits the same column in grid 0 and would overwrite it.
    const int shared = pane.GetGrid(0).GetColumnWidth(col);
    int widest = 0;
    for (int grid = 0; grid < 4; ++grid) {
      TaskPaneGridList& list = pane.GetGrid(grid);
      // LVSCW_AUTOSIZE_USEHEADER stretches the last column over whatever width is left in the
      // list. At 1 pixel wide nothing is left, so column 4 measures its contents like the others.
      list.MoveWindow(0, 0, 1, 2000, FALSE);
      list.SetColumnWidth(col, LVSCW_AUTOSIZE_USEHEADER);
      widest = std::max(widest, list.GetColumnWidth(col));
    }
    EXPECT_EQ(widest + 4, shared) << col;
  }
}

TEST_F(BalanceTaskPaneTest, ADeliveryAfterAStopStillShowsAndAJoiningCurrencyGetsItsColumn) {
  CGlobalFuturesTaskPane& pane = Open(0);
  // The request sends the message, starts the refresh thread and registers one visitor; the checks
  // that follow look at these in turn.
  pane.ReqAccountBalance(u"A1");
  EXPECT_EQ(1, Sent({"CLIENT_MARGINVALUES_LIST", "AccountID=\"A1\"", "MarginAccountType=\"0\""}));
  EXPECT_TRUE(pane.IsRefreshRunningForTesting());
  std::vector<void*> visitors;
  pane.GetVistors(visitors);
  EXPECT_EQ(1u, visitors.size());
  Deliver(BalanceCollectionOf(0, {{"HKD", 10, 0, 0}}));
  EXPECT_EQ(4, pane.GetGrid(0).GetColumnCount());

  // The release stops the thread, drops the mode and takes the visitor out again, but leaves the
  // grids, which the next delivery still updates.
  pane.ReleaseBalanceMode();
  EXPECT_FALSE(pane.IsRefreshRunningForTesting());
  EXPECT_EQ(nullptr, pane.GetModeForTesting());
  visitors.clear();
  pane.GetVistors(visitors);
  EXPECT_TRUE(visitors.empty());

  // Stopped, the pane still takes what arrives; a new currency joins the grids.
  Deliver(BalanceCollectionOf(0, {{"HKD", 20, 0, 0}, {"SGD", 30, 0, 0}}));
  ASSERT_EQ(5, pane.GetGrid(0).GetColumnCount());
  EXPECT_EQ(u"20.00", Text(0, 0, 3));
  EXPECT_EQ(u"30.00", Text(0, 0, 4));
  EXPECT_EQ(u"Singapore Dollar", Heading(2, 4));
  EXPECT_EQ(pane.GetGrid(0).GetColumnWidth(4), pane.GetGrid(3).GetColumnWidth(4));
}

TEST_F(BalanceTaskPaneTest, TheColumnsAreFittedAgainOnlyWhenTheirTextsChangeLengthOrTheLanguageChanges) {
  CGlobalFuturesTaskPane& pane = Open(1);
  Deliver(BalanceCollectionOf(1, {{"HKD", 1, 0, 0}}));
  const int narrow = pane.GetGrid(0).GetColumnWidth(3);
  // The steps build on one another, starting from 1.00. The length of the text decides, not the
  // value: 1.00 to 2.00 stays at four characters, 1e15 and 9e15 both take 24, and 3.00 drops back
  // to four.
  const struct {
    const char* step;
    double open_balance;
    bool fitted;
    const char16_t* text;
  } kSteps[] = {
      {"the same lengths only repaint", 2, false, u"2.00"},
      {"a longer figure widens its column", 1e15, true, u"1,000,000,000,000,000.00"},
      {"another of that length keeps the width", 9e15, false, u"9,000,000,000,000,000.00"},
      {"a shorter one narrows it again", 3, true, u"3.00"},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.step);
    // Both counters and the width are taken before the delivery, as a step is judged by what it
    // adds: one repaint whatever the text, and one fit if a length changed.
    const int fits = pane.GetFitCountForTesting();
    const int repaints = pane.GetRepaintCountForTesting();
    const int width = pane.GetGrid(0).GetColumnWidth(3);
    Deliver(BalanceCollectionOf(1, {{"HKD", step.open_balance, 0, 0}}));
    EXPECT_EQ(repaints + 1, pane.GetRepaintCountForTesting());
    EXPECT_EQ(fits + (step.fitted ? 1 : 0), pane.GetFitCountForTesting());
    EXPECT_EQ(step.text, Text(0, 0, 3));
    if (step.fitted) EXPECT_NE(width, pane.GetGrid(0).GetColumnWidth(3));
    if (!step.fitted) EXPECT_EQ(width, pane.GetGrid(0).GetColumnWidth(3));
    for (int grid = 1; grid < 4; ++grid)
      EXPECT_EQ(pane.GetGrid(0).GetColumnWidth(3), pane.GetGrid(grid).GetColumnWidth(3));
  }
  EXPECT_EQ(narrow, pane.GetGrid(0).GetColumnWidth(3)) << "back to the width of the short figures";
  const int fits = pane.GetFitCountForTesting();
  pane.SendMessage(CGlobalFuturesTaskPane::kLanguageMessage, 1, 0);
  EXPECT_GT(pane.GetFitCountForTesting(), fits) << "the headings of another language have their widths";
}

// A delivery with the same currencies keeps every row and column of the grids and repaints
// only the cells whose texts changed.
TEST_F(BalanceTaskPaneTest, ADeliveryOfTheSameCurrenciesRepaintsOnlyTheCellsWhoseTextsChanged) {
  CGlobalFuturesTaskPane& pane = Open(1);
  // The first delivery builds the grids; what follows is measured against its texts, its column
  // traits and its emptied update regions.
  Deliver(BalanceCollectionOf(1, {{"HKD", 10, 0, 0}, {"SGD", 200, 5, 0}}));
  constexpr int kColumns = 5;
  std::vector<std::vector<std::u16string>> before(5);
  std::vector<CGridColumnTrait*> traits;
  // ValidateRect at the end of each pass removes what is still waiting to be painted, so that a
  // region found later comes from the second delivery alone.
  for (int grid = 0; grid < 5; ++grid) {
    for (int row = 0; row < pane.RowCount(grid); ++row) {
      for (int col = 1; col < kColumns; ++col) before[grid].push_back(Text(grid, row, col));
    }
    for (int col = 0; col < pane.GetGrid(grid).GetColumnCount(); ++col)
      traits.push_back(pane.GetGrid(grid).GetColumnTrait(col));
    ::ValidateRect(pane.GetGrid(grid).GetSafeHwnd(), nullptr);
  }
  win32::MessageSpyForTesting spy(pane.GetSafeHwnd(), true);
  // The kept messages are ones that would add or remove rows and columns or set the row count
  // anew; a delivery that updates cells in place sends none of them.
  spy.KeepOnly(
      {LVM_DELETECOLUMN, LVM_INSERTCOLUMNW, LVM_SETITEMCOUNT, LVM_DELETEITEM, LVM_DELETEALLITEMS, LVM_INSERTITEMW});
  const int fits = pane.GetFitCountForTesting();

  // SGD's open balance and profit/loss change, to figures of the same lengths.
  DeliverUnpainted(BalanceCollectionOf(1, {{"HKD", 10, 0, 0}, {"SGD", 300, 6, 0}}));
  EXPECT_EQ(u"300.00", Text(0, 0, 4));
  EXPECT_EQ(u"300.00", std::u16string(pane.GetGrid(0).GetItemText(0, 4).GetString())) << "what the grid shows";
  EXPECT_EQ(u"10.00", Text(0, 0, 3)) << "HKD's figures stay";
  EXPECT_TRUE(spy.messages().empty()) << spy.Trace();
  EXPECT_EQ(fits, pane.GetFitCountForTesting()) << "the widths stay";
  std::vector<CGridColumnTrait*> traits_after;
  int changed = 0;
  for (int grid = 0; grid < 5; ++grid) {
    SCOPED_TRACE(grid);
    TaskPaneGridList& list = pane.GetGrid(grid);
    EXPECT_EQ(pane.RowCount(grid), list.GetItemCount());
    for (int col = 0; col < list.GetColumnCount(); ++col) traits_after.push_back(list.GetColumnTrait(col));
    // The update region is the cells whose texts changed, and only them.
    CRect expected;
    // Counts along with the cells in the order in which before was filled. It is raised in the
    // loop header, so the continue for an unchanged cell still moves it on.
    int index = 0;
    for (int row = 0; row < pane.RowCount(grid); ++row) {
      for (int col = 1; col < kColumns; ++col, ++index) {
        if (Text(grid, row, col) == before[grid][static_cast<std::size_t>(index)]) continue;
        ++changed;
        CRect cell;
        ASSERT_TRUE(list.GetSubItemRect(row, col, LVIR_BOUNDS, cell));
        // GetUpdateRect returns one bounding rectangle, so the changed cells' bounds are joined
        // into one as well. An unchanged cell between two changed ones can't be told apart this
        // way; the changed-cell count after the loop covers that.
        expected.UnionRect(&expected, &cell);
      }
    }
    CRect client;
    list.GetClientRect(&client);
    // Windows keeps the update region inside the client area, so a cell partly out of view counts
    // with its visible part.
    expected.IntersectRect(&expected, &client);
    CRect pending;
    const bool any = ::GetUpdateRect(list.GetSafeHwnd(), &pending, FALSE) != FALSE;
    EXPECT_EQ(!expected.IsRectEmpty(), any);
    if (any) {
      EXPECT_TRUE(expected == pending) << "the changed cells' bounds";
    }
  }
  // The trait pointers are compared, so a column deleted and inserted again with the same heading
  // would show.
  EXPECT_EQ(traits, traits_after) << "the same columns";
  EXPECT_GE(changed, 4) << "open balance, profit/loss and net asset value of SGD and the totals";
  EXPECT_EQ(changed, pane.GetChangedCellCountForTesting());
  EXPECT_FALSE(::GetUpdateRect(pane.GetGrid(4).GetSafeHwnd(), nullptr, FALSE))
      << "the account information is unchanged";

  // The same collection again repaints nothing.
  for (int grid = 0; grid < 5; ++grid) ::ValidateRect(pane.GetGrid(grid).GetSafeHwnd(), nullptr);
  DeliverUnpainted(BalanceCollectionOf(1, {{"HKD", 10, 0, 0}, {"SGD", 300, 6, 0}}));
  EXPECT_EQ(0, pane.GetChangedCellCountForTesting());
  for (int grid = 0; grid < 5; ++grid)
    EXPECT_FALSE(::GetUpdateRect(pane.GetGrid(grid).GetSafeHwnd(), nullptr, FALSE)) << grid;
}

// Currencies that join or leave: each step's columns follow the collection's currencies, in
// its order, with their figures and headings; the columns of the currencies that stay are the
// same columns.
TEST_F(BalanceTaskPaneTest, ACurrencyThatJoinsOrLeavesInsertsOrDeletesOnlyItsColumn) {
  CGlobalFuturesTaskPane& pane = Open(2);
  // Each step starts from the columns of the one before. From HKD and USD, the joining SGD goes in
  // at column 4 and USD moves on to 5.
  const struct {
    const char* step;
    std::vector<const char*> currencies;
  } kSteps[] = {
      {"the first collection", {"HKD", "USD"}},
      {"SGD joins between them", {"HKD", "SGD", "USD"}},
      {"HKD leaves", {"SGD", "USD"}},
      {"HKD joins first, USD leaves last", {"HKD", "SGD"}},
      {"the two change places", {"SGD", "HKD"}},
      {"all leave", {}},
      {"one comes back", {"USD"}},
  };
  std::map<std::u16string, std::vector<CGridColumnTrait*>> columns;  // by currency, of the four grids
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.step);
    std::vector<Figures> figures;
    // A figure follows the place, not the currency: the first gets 100, the second 200. USD goes
    // from 200 to 300 when SGD joins, so a column that moved without new figures would be caught.
    for (std::size_t k = 0; k < step.currencies.size(); ++k)
      figures.push_back({step.currencies[k], 100.0 * (k + 1), 0, 0});
    Deliver(BalanceCollectionOf(2, figures));
    std::map<std::u16string, std::vector<CGridColumnTrait*>> now;
    for (int grid = 0; grid < 4; ++grid) {
      TaskPaneGridList& list = pane.GetGrid(grid);
      ASSERT_EQ(3 + static_cast<int>(step.currencies.size()), list.GetColumnCount()) << grid;
      for (std::size_t k = 0; k < step.currencies.size(); ++k) {
        const int col = static_cast<int>(k) + 3;
        const CString code(step.currencies[k]);
        EXPECT_EQ(std::u16string(CCommData::GetInstance()->CurrencyStrToLang(code).GetString()), Heading(grid, col));
        EXPECT_EQ(pane.GetGrid(0).GetColumnWidth(col), list.GetColumnWidth(col)) << grid << "," << col;
        now[code.GetString()].push_back(list.GetColumnTrait(col));
      }
    }
    for (std::size_t k = 0; k < step.currencies.size(); ++k) {
      const CString expected = CString(std::to_string(100 * (k + 1)).c_str()) + u".00";
      EXPECT_EQ(std::u16string(expected.GetString()), Text(0, 0, static_cast<int>(k) + 3)) << step.currencies[k];
    }
    EXPECT_EQ(u"", Text(0, 0, 3 + static_cast<int>(step.currencies.size()))) << "no column after the last";
    // A currency shown before and now in the same place among the others keeps its columns.
    for (const auto& [code, traits] : now) {
      const auto was = columns.find(code);
      // A currency new to this step has nothing to compare. When two change places, which of the
      // columns is kept is left open.
      if (was == columns.end() || std::string(step.step) == "the two change places") continue;
      EXPECT_EQ(was->second, traits) << std::string(code.begin(), code.end());
    }
    // Just the last step is remembered. After all have left the map is empty, so USD counts as new
    // when it comes back.
    columns = std::move(now);
  }
}

TEST_F(BalanceTaskPaneTest, DeliveriesFromAnotherThreadAreTakenUpOnceOnTheUIThread) {
  CGlobalFuturesTaskPane& pane = Open(1);
  Deliver(BalanceCollectionOf(1, {{"HKD", 1, 0, 0}}));
  const int before = pane.GetRepaintCountForTesting();
  std::thread worker([&pane] {
    for (int i = 0; i < 5; ++i) pane.HandleGFutureResult(BalanceCollectionOf(1, {{"HKD", 100.0 + i, 0, 0}}));
  });
  // Joining without pumping fixes the state in between: five deliveries made, none taken up. The
  // Pump then finds one message and the last of 100 to 104.
  worker.join();
  EXPECT_EQ(before, pane.GetRepaintCountForTesting()) << "the UI thread has not taken them up yet";
  Pump();
  EXPECT_EQ(before + 1, pane.GetRepaintCountForTesting()) << "one coalesced message";
  EXPECT_EQ(u"104.00", Text(0, 0, 3)) << "the latest collection";
}

// What the thread sanitizer watches: margin values delivered from another thread while the
// refresh thread ticks and the UI thread takes the deliveries up, then the pane closing while
// a tick may be running.
TEST_F(BalanceTaskPaneTest, PushesTheRefreshThreadAndTheUIThreadRunTogetherAndThePaneClosesMidTick) {
  // The virtual clock is in place before the request starts the refresh thread, whose ticks then
  // come from Advance and not from real time.
  base::VirtualTimeForTesting clock;
  CGlobalFuturesTaskPane& pane = Open(0);
  pane.ReqAccountBalance(u"A1");
  std::atomic<bool> done{false};
  std::thread pusher([&pane, &done] {
    for (int i = 0; i < 200; ++i)
      pane.HandleGFutureResult(BalanceCollectionOf(0, {{"HKD", 1.0 + i, 0, 0}, {"USD", 2, 0, 0}}));
    done = true;
  });
  // Each pass lets one virtual second go by and empties the queue, so ticks and take-ups can fall
  // between the pushes for as long as the pusher runs.
  while (!done) {
    clock.Advance(base::TimeDelta::FromMilliseconds(1000));
    Pump();
  }
  pusher.join();
  // The pusher may deliver after the loop's last Pump. The last figure is 1.0 + 199, shown as
  // 200.00.
  Pump();
  EXPECT_EQ(u"200.00", Text(0, 0, 3)) << "the last delivery";
  EXPECT_EQ(2, static_cast<int>(pane.GetCurrencies().size()));
  // The second is released and the pane destroyed without waiting for the tick, so the destructor
  // may meet one under way.
  clock.Advance(base::TimeDelta::FromMilliseconds(1000));
  pane_.reset();
  EXPECT_EQ(nullptr, pane_);
}

TEST_F(BalanceTaskPaneTest, TenVirtualSecondsGiveTenTicksOfTheRefreshThread) {
  base::VirtualTimeForTesting clock;
  CGlobalFuturesTaskPane& pane = Open(2);
  pane.ReqAccountBalance(u"A1");
  for (int second = 0; second < 10; ++second) {
    // The tick runs on its own thread, so Advance can return before it is counted. The wait goes
    // by the real steady clock, as the virtual one moves just when told.
    const int before = pane.GetTickCountForTesting();
    clock.Advance(base::TimeDelta::FromMilliseconds(1000));
    // A generous real bound, only so that a broken thread fails instead of hanging.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (pane.GetTickCountForTesting() == before && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::yield();
    }
    ASSERT_EQ(before + 1, pane.GetTickCountForTesting()) << "second " << second;
  }
  // At 10.5 seconds the eleventh tick is not yet due.
  clock.Advance(base::TimeDelta::FromMilliseconds(500));
  EXPECT_EQ(10, pane.GetTickCountForTesting());
  pane.ReleaseBalanceMode();
  // Three more seconds would bring three ticks if the thread still ran.
  clock.Advance(base::TimeDelta::FromMilliseconds(3000));
  EXPECT_EQ(10, pane.GetTickCountForTesting()) << "stopped, no more ticks";
}

}  // namespace
}  // namespace account_testing
