// The market list pane in a quote board dock pane against the test broker: its columns and
// profile name, groups, clicks, keys and picked prices turned into the host services'
// calls, and the quote menu's commands.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "mfc/afxwin.h"
#include "quote_board_windows_test_support.h"
#include "quote_test_support.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_tab_view.h"
#include "quoteboard/quote_board_view.h"
#include "quoteboard/quoteboard_exports.h"
#include "quoteboard/tree_selection_link.h"
#include "shared_controls/depth_pane_seam.h"
#include "testbroker/broker_server.h"
#include "testsupport/pump_for_testing.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_info.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace quote_test {
namespace {

using Strings = std::vector<std::string>;

// The insert-symbol box's edit.
constexpr int kInsertSymbolEdit = 2306;

// Types `symbol` into the insert-symbol box and confirms it with Return.
void TypeSymbol(HWND box, const char16_t* symbol) {
  ::SetFocus(::GetDlgItem(box, kInsertSymbolEdit));
  // Typed text and Return go to whichever window has the focus, so the edit has to be given it
  // first.
  win32::TypeTextForTesting(symbol);
  win32::KeyPressForTesting(VK_RETURN);
}

// Stamped after any record the broker gives: a row takes no older one.
constexpr long long kAfterTheBrokers = 99991231235959999;

// Has the tab's refresh thread, the one that writes the rows' prices, give a row `price`
// (and `bid_ask`), through the price caches it reads. A record the broker answers late may
// replace them there, so they are stored again until the row shows `shown`.
bool ShowPrices(const tagSYMBOL_PRICEINFO_PRICE_RSP& price, const tagSYMBOL_PRICEINFO_BIDASK_RSP* bid_ask,
                const std::function<bool()>& shown) {
  // The row is looked at before anything is stored, so a row that already shows the prices costs
  // no further update. Otherwise fresh copies of the records go into the caches and the round ends
  // with false: the refresh thread needs time, and only a later round can see the result. False at
  // the end means that the row never showed them.
  return testsupport::PumpUntil([&] {
    if (shown()) return true;
    CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(price));
    if (bid_ask) {
      CSymbolPriceBidAsk::GetInstance()->UpdatePriceInfoBidAsk(
          boost::make_shared<tagSYMBOL_PRICEINFO_BIDASK_RSP>(*bid_ask));
    }
    return false;
  });
}

// Opens one quote board pane with one tab and works on the list pane of that tab. What the list
// asks for is caught in two places: orders and menus in the calls of master_, depth windows in
// depths_.
class MarketListPaneTest : public QuoteBoardWindowsTest {
 protected:
  // Prices stand still: a test that sets a row's prices must not see the broker's next step
  // write over them.
  MarketListPaneTest() { broker_options_.price_rate = 0; }

  void SetUp() override {
    QuoteBoardWindowsTest::SetUp();
    // The opener is process-wide and captures this fixture, so TearDown takes it away before
    // anything else; left in place it would write into a fixture that is gone.
    SetAdvPriceDepthOpener([this](LPCWSTR symbol) { depths_.push_back(win32::Utf16ToUtf8(symbol)); });
    pane_ = OpenPane();
    ASSERT_NE(pane_, nullptr);
    list_ = ListPane(*pane_, 0);
    ASSERT_NE(list_, nullptr);
  }
  void TearDown() override {
    SetAdvPriceDepthOpener(nullptr);
    QuoteBoardWindowsTest::TearDown();
  }

  // Reads through list_, so it must not be called once a test has destroyed the list pane.
  CQuoteBoardList& Grid() { return list_->GetGrid(); }
  std::string Cell(int row, int column) { return GridCell(Grid(), row, column); }
  Strings Symbols() {
    Strings symbols;
    for (int row = 0; row < Grid().GetItemCount(); ++row) symbols.push_back(Cell(row, quote_columns::kSymbol));
    return symbols;
  }
  std::vector<int> Groups() {
    std::vector<int> groups;
    for (int row = 0; row < Grid().GetItemCount(); ++row) groups.push_back(Grid().GetRowGroupId(row));
    return groups;
  }
  // The row's item data is the pointer to its item. It is good as long as the row is there, so it
  // is fetched again after rows have been removed.
  CQuoteBoardItem* Item(int row) { return reinterpret_cast<CQuoteBoardItem*>(Grid().GetItemData(row)); }
  void Select(int row) {
    // Index -1 addresses all rows of a list view. They are deselected first, so that afterwards
    // the given row is the only selected one, with focus and selection mark on it too.
    Grid().SetItemState(-1, 0, LVIS_SELECTED);
    Grid().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Grid().SetSelectionMark(row);
  }
  void Command(UINT id) {
    list_->SendMessage(WM_COMMAND, id, 0);
    win32::PumpUntilIdleForTesting();
  }
  // A person's double click in the middle of a cell.
  void DoubleClickCell(int row, int column) {
    // A column scrolled out of view has a rectangle outside the window, and a click on its centre
    // would miss the grid. The single click below goes without this, as it is used on columns at
    // the left.
    Grid().EnsureColumnVisible(column, FALSE);
    CRect cell;
    ASSERT_TRUE(Grid().GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::DoubleClickForTesting(Grid().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  void ClickCell(int row, int column) {
    CRect cell;
    ASSERT_TRUE(Grid().GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(Grid().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  void Pick(int row, int column, const char16_t* price) {
    // Stands in for the price popup: the chosen text is in wParam, the row in the low word and the
    // column in the high word of lParam. The text only has to live until SendMessage returns.
    list_->SendMessage(WM_LIST_POPUP_PICKED, reinterpret_cast<WPARAM>(price), MAKELPARAM(row, column));
  }

  CQuoteBoardDockPane* pane_ = nullptr;
  CMarketListPaneView* list_ = nullptr;
  // The symbols for which a depth window was asked, in the order of the requests.
  Strings depths_;
};

TEST_F(MarketListPaneTest, TheGridShowsItsColumnsAndHidesNameMonthStrikeAndCallPut) {
  Strings shown;
  Strings hidden;
  // Starts at 1 because column 0 is the label column, which is looked at separately below. Its 1
  // together with the 20 shown and 4 hidden columns makes the 25 that kCount has to be.
  for (int column = 1; column < Grid().GetColumnCount(); ++column) {
    const std::string heading = win32::Utf16ToUtf8(Grid().GetColumnHeading(column).GetString());
    (Grid().IsColumnVisible(column) ? shown : hidden).push_back(heading);
  }
  EXPECT_EQ((Strings{"",     "Symbol", "Status",  "BQty", "Bid",  "Ask", "AQty",   "EP",       "Last",    "Chg",
                     "Chg%", "LQty",   "P.Close", "Open", "High", "Low", "Volume", "Exchange", "OpenInt", "Pos"}),
            shown);
  EXPECT_EQ((Strings{"SymbolName", "Month", "Strike", "Call/Put"}), hidden);
  EXPECT_FALSE(Grid().IsColumnVisible(0)) << "the label column";
  EXPECT_EQ(quote_list_columns::kCount, Grid().GetColumnCount());
}

// A layout load sizes the pane and restores its tab's rows before the tab's own layout of
// its grid has run: the columns are fitted to the grid at its new size, the last (Pos) column
// reaching the grid's right edge as it does in a tab made at that size.
TEST_F(MarketListPaneTest, ATabRestoredAsItsPaneGrowsFitsItsLastColumnToTheGridsNewWidth) {
  // Out of the way of the panes of each language.
  pane_->ShowWindow(SW_HIDE);
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UiLanguage ui(language);
    CQuoteBoardDockPane* pane = OpenPane(kFirstQuotePaneId + 1);
    ASSERT_NE(pane, nullptr);
    CQuoteBoardView* view = TabView(*pane, 0);
    CMarketListPaneView* list = ListPane(*pane, 0);
    ASSERT_TRUE(view != nullptr && list != nullptr);
    CQuoteBoardList& grid = list->GetGrid();
    // Measured before anything grows; the checks below compare the grid's new width with this one.
    CRect made;
    pane->GetWindowRect(&made);
    // The main window grows with it, as a layout's main window may.
    dock_frame_->SetWindowPos(nullptr, 0, 0, made.Width() + 640, made.Height() + 80,
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pane->SetWindowPos(nullptr, 0, 0, made.Width() + 600, made.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The rows are restored right after the resize, with no pump in between. Pumping first would
    // let the tab lay out its grid, and the order of events this test is about would be lost.
    view->RestoreTabState(u"A1", u"HSIF4;0,HSIG4;0,HHIF4;0", true, u"", u"", 5, 1);
    win32::PumpUntilIdleForTesting();
    ASSERT_EQ(grid.GetItemCount(), 3);
    CRect client;
    grid.GetClientRect(&client);
    // The pane grew by 600. The 100 that may be missing leaves room for borders and the other
    // parts of the tab.
    EXPECT_GE(client.Width(), made.Width() + 500) << "the grid took the pane's new size";
    CHeaderCtrl* header = grid.GetHeaderCtrl();
    CRect pos;
    header->GetItemRect(quote_columns::kPosition, &pos);
    // Goes through the header's items by their rectangles, so it holds whatever order the columns
    // are shown in. Pos itself is among them and meets the limit exactly.
    for (int item = 0; item < header->GetItemCount(); ++item) {
      CRect other;
      header->GetItemRect(item, &other);
      EXPECT_LE(other.right, pos.right) << "column " << item << " stands right of Pos";
    }
    // No band of empty grid right of it.
    EXPECT_GE(pos.right, client.right) << "the Pos column is " << pos.Width() << " wide and ends at " << pos.right
                                       << " in a grid " << client.Width() << " wide";
    pane->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    WritePng(pane->GetSafeHwnd(), language == 0 ? "tab_restored_grown_en" : "tab_restored_grown_zh_CN");
    // Closed so that the next language can open a new pane under the same id.
    ClosePane(pane);
  }
}

// A tab's windows may go in any order: when the list pane goes before the quote view, the
// view's refresh thread, which writes into the list's grid, ends first.
TEST_F(MarketListPaneTest, TheListPaneGoingFirstEndsTheQuoteViewsRefreshOfItsGrid) {
  CQuoteBoardView* view = TabView(*pane_, 0);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(&Grid(), view->GetGrid());
  // The refresh needs rows to write to, or it would have no reason to touch the grid.
  AddToTab(*pane_, 0, {"HSIF4", "HSIG4"});
  list_->DestroyWindow();
  list_ = nullptr;
  // Looked at without pumping first: the view has to have let go of the grid by the time
  // DestroyWindow returns, not with some later message.
  EXPECT_EQ(nullptr, view->GetGrid()) << "the view let go of the grid";
  // Fresh prices for the symbols: a refresh that still ran would write into the freed grid.
  broker_.server().StepPrices();
  // The condition is never true, so this simply pumps for 600 ms and gives a refresh that survived
  // the time to run.
  testsupport::PumpUntil([] { return false; }, std::chrono::milliseconds(600));
  EXPECT_EQ(nullptr, view->GetGrid());
}

TEST_F(MarketListPaneTest, TheColumnProfileIsNamedAfterTheQuotePane) {
  // The number in the name is the id of the quote pane. A tab that stands in no quote pane gets 0
  // in its place, as the second half shows.
  EXPECT_EQ(CString(u"list\\MarketListPaneList - 41600"), list_->ColumnProfileName());
  // A tab outside any quote pane: the module's tab view in a plain window.
  ASSERT_TRUE(host_.CreateHost(CSize(900, 300)));
  InitQuoteBoardDocTemp();
  auto* tabs = dynamic_cast<CQuoteBoardTabView*>(::CreateView(&host_));
  ASSERT_NE(tabs, nullptr);
  auto* view = dynamic_cast<CQuoteBoardView*>(tabs->GetActiveView());
  ASSERT_NE(view, nullptr);
  auto* frame = dynamic_cast<CQuoteBoardFrame*>(view->GetFrame()->GetFrameWnd());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(CString(u"list\\MarketListPaneList - 0"), frame->GetListPane()->ColumnProfileName());
  // This tab lies outside the panes, so the test closes it itself: the visitors are collected from
  // its document first, then its window is destroyed by the callback.
  std::vector<void*> visitors;
  CollectQuoteTabVisitors(*view->GetQuoteDocument(), visitors);
  SafeCloseForTesting(visitors, [tabs] { tabs->DestroyWindow(); });
}

TEST_F(MarketListPaneTest, RowsShowTheirReferenceDataAndAnUnderlyingShowsDashes) {
  // An option, a future and an underlying, one of each kind. The option fills all four of the
  // otherwise hidden columns, the future has no strike, and the underlying has neither strike nor
  // call or put.
  AddToTab(*pane_, 0, {"HSI16400CF", "HSIF4", "HSI"});
  ASSERT_EQ((Strings{"HSI16400CF", "HSIF4", "HSI"}), Symbols());
  EXPECT_EQ("16400", Cell(0, quote_list_columns::kStrike));
  EXPECT_NE("-", Cell(0, quote_list_columns::kCallPut));
  EXPECT_EQ("2024-02", Cell(0, quote_list_columns::kMonth));
  EXPECT_EQ("HSI 202402 16400 Call", Cell(0, quote_list_columns::kName));
  EXPECT_EQ("-", Cell(1, quote_list_columns::kStrike)) << "a future";
  for (int column : {quote_list_columns::kStrike, quote_list_columns::kCallPut}) {
    EXPECT_EQ("-", Cell(2, column)) << "the underlying, column " << column;
  }
  // The symbols' closing prices, from before any price record.
  EXPECT_EQ("1030", Cell(0, quote_columns::kPreviousClose));
  EXPECT_EQ("17250", Cell(1, quote_columns::kPreviousClose));
  EXPECT_EQ("HKF", Cell(1, quote_columns::kExchange));
  EXPECT_EQ("0", Cell(1, quote_columns::kPosition));
  // The item knows its place in the list, counted from 0, so the third row has 2.
  EXPECT_EQ(2, Item(2)->GetListIndex());

  ClickCell(2, quote_columns::kSymbol);
  EXPECT_TRUE(depths_.empty()) << "an underlying opens no depth";
  // From here on depths_ holds exactly one entry. A click on the underlying before it adds none,
  // and one on the bid after it adds no second.
  ClickCell(1, quote_columns::kSymbol);
  EXPECT_EQ(Strings{"HSIF4"}, depths_);
  ClickCell(1, quote_columns::kBid);
  EXPECT_EQ(Strings{"HSIF4"}, depths_) << "only the symbol column opens it";
}

TEST_F(MarketListPaneTest, ANewGroupTakesTheRowsAndLaterSymbolsGoIntoTheNewest) {
  // The command for a new group, sent while there are no rows, which has to leave the group view
  // off.
  Command(50007);
  EXPECT_FALSE(Grid().IsGroupViewEnabled()) << "an empty tab gets no group";
  AddToTab(*pane_, 0, {"HSIF4", "HHIF4", "MHIF4"});
  Command(50007);
  ASSERT_TRUE(Grid().IsGroupViewEnabled());
  // The first use makes two groups at once: the rows already there go into the first, and an empty
  // second one waits for later symbols. Ids count from 0 and headings from 1, so id 1 is Group 2,
  // and that is also the last group id.
  EXPECT_EQ((std::vector<int>{0, 0, 0}), Groups());
  EXPECT_EQ(CString(u"Group 1"), Grid().GetGroupHeader(0));
  EXPECT_EQ(CString(u"Group 2"), Grid().GetGroupHeader(1));
  EXPECT_EQ(1, list_->GetLastGroupId());
  AddToTab(*pane_, 0, {"HSIG4"});
  EXPECT_EQ((std::vector<int>{0, 0, 0, 1}), Groups()) << "a symbol added afterwards goes into Group 2";

  // Row 3 is HSIG4, the only one in Group 2. Removing its group takes that row along, and the last
  // group id falls from 1 to 0.
  Select(3);
  Command(50009);
  EXPECT_EQ((Strings{"HSIF4", "HHIF4", "MHIF4"}), Symbols()) << "the group goes with its rows";
  EXPECT_EQ(0, list_->GetLastGroupId());
  Select(0);
  Command(50009);
  EXPECT_TRUE(Symbols().empty());
  EXPECT_FALSE(Grid().IsGroupViewEnabled()) << "removing the only group clears the tab";
  EXPECT_EQ(-1, list_->GetLastGroupId());
  // The tab's model is checked besides the grid, since rows left in it would no longer match what
  // the grid shows.
  EXPECT_EQ(0, TabView(*pane_, 0)->GetQuoteDocument()->GetModel().GetRowCount());
}

TEST_F(MarketListPaneTest, AGroupIsRenamedInPlaceAndKeepsItsRows) {
  AddToTab(*pane_, 0, {"HSIF4", "HHIF4"});
  Command(50007);
  AddToTab(*pane_, 0, {"MHIF4"});
  // Row 2 is MHIF4, added after the group was made and so in Group 2. The rename goes by the group
  // of the selected row.
  Select(2);
  ModalScript script;
  script.End(IDOK, [](HWND) {
    // End puts the caret behind the old name, so the X is added to it. Without it the typed letter
    // could replace a selected text.
    win32::KeyPressForTesting(VK_END);
    win32::TypeTextForTesting(u"X");
    win32::KeyPressForTesting(VK_RETURN);
  });
  Command(50008);
  EXPECT_EQ(CString(u"Group 2X"), Grid().GetGroupHeader(1));
  EXPECT_EQ(CString(u"Group 1"), Grid().GetGroupHeader(0));
  EXPECT_EQ((std::vector<int>{0, 0, 1}), Groups());
}

// The cells whose texts the grid shows cut: the visible columns narrower than the text of
// their row, measured with the grid's font, between the margins the list paints inside a cell.
Strings CutCells(CQuoteBoardList& grid, int row) {
  // The margins are 6 pixels on either side, 12 in all. A text 50 pixels wide needs a column of
  // 62; in one of 60 it is reported with its heading, its text and 60/62.
  constexpr int kCellMargins = 2 * 6;
  Strings cut;
  CClientDC dc(&grid);
  // The width depends on the font, so the cells' own one is selected for measuring. The previous
  // font goes back before the device context ends.
  CFont* previous = dc.SelectObject(grid.GetCellFont());
  for (int column = 1; column < grid.GetColumnCount(); ++column) {
    const CString text = grid.GetItemText(row, column);
    // Hidden columns and empty cells cannot look cut.
    if (!grid.IsColumnVisible(column) || text.IsEmpty()) continue;
    const int needed = static_cast<int>(dc.GetTextExtent(text).cx) + kCellMargins;
    const int width = grid.GetColumnWidth(column);
    if (width < needed) {
      cut.push_back(win32::Utf16ToUtf8(grid.GetColumnHeading(column).GetString()) + " \"" +
                    win32::Utf16ToUtf8(text.GetString()) + "\" " + std::to_string(width) + "/" +
                    std::to_string(needed));
    }
  }
  dc.SelectObject(previous);
  return cut;
}

// Built, the grid fits its columns to their headings; prices wider than them arrive after
// the row, and the tab's refresh refits the columns to them, so a person sees each whole.
TEST_F(MarketListPaneTest, ThePriceColumnsWidenToThePricesThatArrive) {
  AddToTab(*pane_, 0, {"HSIF4"});
  ASSERT_EQ(1, Grid().GetItemCount());
  PriceFields wide;
  wide.last = 1234567;
  wide.last_qty = 98765;
  wide.high = 1234999;
  wide.low = 1230001;
  wide.open = 1231111;
  wide.volume = 123456789;
  wide.equilibrium = 1234500;
  wide.previous_close = 1232000;
  const tagSYMBOL_PRICEINFO_BIDASK_RSP bid_ask = BidAsk("HSIF4", kAfterTheBrokers, 1234560, 98765, 1234570, 98764);
  // The two records reach the row separately. So the wait covers bid and ask from the one, and low
  // and change from the other, before the widths are judged.
  ASSERT_TRUE(ShowPrices(Price("HSIF4", kAfterTheBrokers, wide), &bid_ask,
                         [&] {
                           return Cell(0, quote_columns::kBid) == "1,234,560" &&
                                  Cell(0, quote_columns::kAsk) == "1,234,570" &&
                                  !Cell(0, quote_columns::kLow).empty() && !Cell(0, quote_columns::kChange).empty();
                         }))
      << Cell(0, quote_columns::kBid) << " / " << Cell(0, quote_columns::kAsk);
  // The prices lie between 1,230,001 and 1,234,999, so each contains 23 wherever the separators
  // stand. This shows that the cells hold the wide prices and not older, narrower ones.
  for (int column : {quote_columns::kBid, quote_columns::kAsk, quote_columns::kEquilibrium, quote_columns::kLast,
                     quote_columns::kPreviousClose, quote_columns::kOpen, quote_columns::kHigh, quote_columns::kLow}) {
    EXPECT_NE(std::string::npos, Cell(0, column).find("23")) << "column " << column << ": " << Cell(0, column);
  }
  Strings cut;
  // The refit follows with a refresh, so the cells are measured again until none is cut. The list
  // of the last round stays in `cut` and is printed if the wait fails.
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    cut = CutCells(Grid(), 0);
    return cut.empty();
  })) << "cut: "
      << ::testing::PrintToString(cut);
}

TEST_F(MarketListPaneTest, ADoubleClickAsksForAnOrderAtThePriceOfItsColumn) {
  AddToTab(*pane_, 0, {"HSIF4"});
  const CQuoteBoardItem& row = *Item(0);
  const auto price = [&row](int kind) { return row.GetPrice(kind); };
  // Waits for the broker's own prices to be in the row before others are given to it.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return price(CQuoteBoardItem::kBidMark) != 0 && price(CQuoteBoardItem::kAskMark) != 0 &&
           price(CQuoteBoardItem::kLastMark) != 0;
  }));
  // The row's registrations are answered one by one, and an answer that comes late would
  // replace the prices given to the row: these are stamped after any the broker gives.
  PriceFields no_last;
  // DBL_MAX is the mark for no price. It is given as the last price, which is what the volume
  // column orders at.
  no_last.last = DBL_MAX;
  const tagSYMBOL_PRICEINFO_BIDASK_RSP bid_ask = BidAsk("HSIF4", kAfterTheBrokers, 17240, 1, 17260, 1);
  ASSERT_TRUE(ShowPrices(Price("HSIF4", kAfterTheBrokers, no_last), &bid_ask, [&] {
    return price(CQuoteBoardItem::kBidMark) == 17240 && price(CQuoteBoardItem::kAskMark) == 17260 &&
           price(CQuoteBoardItem::kLastMark) == DBL_MAX;
  }));
  // The bid column sends 17240 and the ask column 17260. The volume column goes by the last price,
  // finds none and sends 0. The fourth double click adds no call, so three remain.
  DoubleClickCell(0, quote_columns::kBid);
  DoubleClickCell(0, quote_columns::kAsk);
  DoubleClickCell(0, quote_columns::kVolume);
  DoubleClickCell(0, quote_list_columns::kRemove);
  EXPECT_EQ((Strings{"CreateAdvOrderDlg(A1,HSIF4,17240,-1)", "CreateAdvOrderDlg(A1,HSIF4,17260,-1)",
                     "CreateAdvOrderDlg(A1,HSIF4,0,-1)"}),
            master_.calls)
      << "no price is sent as 0; the remove column opens nothing";
}

TEST_F(MarketListPaneTest, APickedPriceEntersASellFromBidAndABuyFromAsk) {
  AddToTab(*pane_, 0, {"HSIF4"});
  // The thousands separator is taken out, so 17,240 is sent as 17240. The two orders differ,
  // besides the price, in the sixth value: 0 for the sell from the bid column, 1 for the buy from
  // the ask column.
  Pick(0, quote_columns::kBid, u"17,240");
  Pick(0, quote_columns::kAsk, u"17260");
  Pick(5, quote_columns::kAsk, u"17260");
  ASSERT_EQ(2u, master_.calls.size()) << "a row without a tab row does nothing";
  // Taken from the view because it is not the same at all times; a fixed value would tie the test
  // to one of the two.
  const std::string t_plus_one = TabView(*pane_, 0)->IsTPlusOne() ? "1" : "0";
  EXPECT_EQ("EnterOrder(A1,HSIF4," + t_plus_one + ",17240,1,0,1,0,)", master_.calls[0]);
  EXPECT_EQ("EnterOrder(A1,HSIF4," + t_plus_one + ",17260,1,1,1,0,)", master_.calls[1]);
  master_.calls.clear();
  CString none;
  TabView(*pane_, 0)->SetAccount(none);
  // The same pick as the first one, now without an account: no order is entered, and the dialog
  // opens with the price filled in.
  Pick(0, quote_columns::kBid, u"17240");
  EXPECT_EQ(Strings{"CreateAdvOrderDlg(,HSIF4,17240,-1)"}, master_.calls) << "without an account, the dialog";
}

TEST_F(MarketListPaneTest, InsertAndDeleteOnTheGridInsertAndRemoveSymbols) {
  AddToTab(*pane_, 0, {"HSIF4", "HHIF4"});
  Select(0);
  Grid().SetFocus();
  {
    // The answer is prepared before the key is pumped, because the box is modal and holds the loop
    // until it ends. The block keeps the script from answering later boxes.
    ModalScript script;
    script.End(IDOK, [](HWND box) { TypeSymbol(box, u"MHIF4"); });
    win32::KeyPressForTesting(VK_INSERT);
    PumpWithPreTranslate();
  }
  // The new row does not have to be there when the box closes, so it is waited for. It is added at
  // the end although row 0 is selected.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Grid().GetItemCount() == 3; }));
  EXPECT_EQ((Strings{"HSIF4", "HHIF4", "MHIF4"}), Symbols());
  Select(0);
  Grid().SetFocus();
  win32::KeyPressForTesting(VK_DELETE);
  PumpWithPreTranslate();
  EXPECT_EQ((Strings{"HHIF4", "MHIF4"}), Symbols());
  EXPECT_EQ(2, TabView(*pane_, 0)->GetQuoteDocument()->GetModel().GetRowCount());
  // HHIF4 was row 1 and is row 0 after the removal. An item that kept its old number would point
  // at MHIF4's row.
  EXPECT_EQ(0, Item(0)->GetListIndex()) << "the rows were renumbered";
}

TEST_F(MarketListPaneTest, AnUnknownInsertedSymbolIsReportedAndAddsNothing) {
  ModalScript script;
  // Two answers for two boxes in a row: the first ends the insert box with the unknown symbol, the
  // second ends the report that follows.
  script.End(IDOK, [](HWND box) { TypeSymbol(box, u"NOSUCH9"); });
  script.End(IDOK);
  Command(50024);
  // The report may come some time after the command has returned, so it is waited for before its
  // text is read.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return script.seen().size() == 2; }));
  EXPECT_NE(std::u16string::npos, script.seen()[1].find(u"Invalid Symbol"));
  EXPECT_TRUE(Symbols().empty());
}

TEST_F(MarketListPaneTest, MenuCommandsReachTheHostAndTheServices) {
  AddToTab(*pane_, 0, {"HSIF4", "HHIF4"});
  win32::MessageSpyForTesting spy(module_->main_window().GetSafeHwnd());
  std::vector<std::pair<std::string, LPARAM>> host;
  // Keeps the messages from 3000 to 3499 except 3237. The symbol is copied out of wParam while the
  // message is handled, as the pointer need not be good afterwards.
  spy.SetFilter([&](const win32::SpiedMessage& message) {
    if (message.message >= 3000 && message.message < 3500 && message.message != 3237) {
      host.emplace_back(
          std::to_string(message.message) + ":" + win32::Utf16ToUtf8(reinterpret_cast<LPCWSTR>(message.wParam)),
          message.lParam);
    }
    return false;
  });
  Command(50003);
  EXPECT_TRUE(host.empty()) << "without a selected row";
  Select(1);
  // The expected list follows the order of these ids. Several commands share a message and differ
  // in lParam: 50017, 50020 and 50025 all send 3256, with 1, 23 and 7.
  for (UINT id : {50003u, 50005u, 50006u, 50015u, 50016u, 50017u, 50020u, 50025u, 50026u, 50033u}) Command(id);
  EXPECT_EQ((std::vector<std::pair<std::string, LPARAM>>{{"3424:HHIF4", 0},
                                                         {"3384:HHIF4", 0},
                                                         {"3385:HHIF4", 0},
                                                         {"3257:HHIF4", 0},
                                                         {"3255:HHIF4", 0},
                                                         {"3256:HHIF4", 1},
                                                         {"3256:HHIF4", 23},
                                                         {"3256:HHIF4", 7},
                                                         {"3258:HHIF4", 1},
                                                         {"3258:HHIF4", 7}}),
            host);
  // This one sends no message to the host but goes to the depth opener.
  Command(50004);
  EXPECT_EQ(Strings{"HHIF4"}, depths_);
  PriceFields last;
  last.last = 9800;
  ASSERT_TRUE(ShowPrices(Price("HHIF4", kAfterTheBrokers, last), nullptr,
                         [&] { return Item(1)->GetPrice(CQuoteBoardItem::kLastMark) == 9800; }));
  // With HHIF4 selected, the order dialog gets the symbol and its last price, 9800. The same
  // command without a selection, sent further down, opens the dialog with neither.
  Command(50000);
  Command(50001);
  // As index -1 means all rows, this call selects all of them and clears the selection mark; the
  // next line then deselects them, and no row is selected.
  Select(-1);
  Grid().SetItemState(-1, 0, LVIS_SELECTED);
  Command(50000);
  EXPECT_EQ((Strings{"CreateAdvOrderDlg(,HHIF4,9800,-1)", "QuickOrder(,,0)", "CreateAdvOrderDlg(-1,true)"}),
            master_.calls);

  Select(0);
  Command(50012);
  EXPECT_EQ((Strings{"HHIF4", "HSIF4"}), Symbols());
  Command(50013);
  EXPECT_TRUE(Symbols().empty());
}

TEST_F(MarketListPaneTest, ARightClickAsksTheHostForTheMenuAndTheTreeCommandShowsTheTree) {
  AddToTab(*pane_, 0, {"HSIF4"});
  CRect cell;
  ASSERT_TRUE(Grid().GetCellRect(0, quote_columns::kBid, LVIR_BOUNDS, cell));
  win32::ClickForTesting(Grid().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  // The last but one value tells whether the tree is shown: 0 here, 1 in the same call further
  // down.
  EXPECT_EQ(Strings{"ShowQuoteBoardContextMenu(list,0,7,1,0,0)"}, master_.calls);

  CSHSplitter& splitter = SplitFrame(*pane_, 0)->GetSplitter();
  int width = 0;
  int minimum = 0;
  splitter.GetColumnInfo(0, width, minimum);
  EXPECT_EQ(0, width) << "the tree starts hidden";
  Command(50002);
  splitter.GetColumnInfo(0, width, minimum);
  EXPECT_EQ(150, width) << "and comes back at its kept width";
  EXPECT_EQ(1, TabView(*pane_, 0)->IsTreeShown());
  master_.calls.clear();
  // The cell's rectangle is still right although the tree has pushed the grid aside, because it is
  // measured from the grid's own corner.
  win32::ClickForTesting(Grid().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Strings{"ShowQuoteBoardContextMenu(list,0,7,1,1,0)"}, master_.calls);
  // Hides the tree and shows it again. The hidden column has width 0, so the 150 has to be kept
  // elsewhere, or the second show would bring back nothing.
  Command(50002);
  splitter.GetColumnInfo(0, width, minimum);
  EXPECT_EQ(0, width);
  Command(50002);
  splitter.GetColumnInfo(0, width, minimum);
  EXPECT_EQ(150, width) << "a second show gives the width back again";
}

}  // namespace
}  // namespace quote_test
