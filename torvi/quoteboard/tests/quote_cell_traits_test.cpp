// The quote grid's price cells and the option chain's, painted and clicked: change colours
// for 3000 ms by the virtual clock, the pick-lists' places, the preference off, the change
// cells, the price text's smaller fraction, and the chain's selection by the focused side.
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "config_store/config_data.h"
#include "kit_testing/ui_test_host.h"
#include "quote_test_support.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_cell_traits.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/widgets/list_popup.h"
#include "win32/recording_dc.h"
#include "win32/time_ticks.h"
#include "win32/ui_test_hooks.h"

namespace quote_test {
namespace {

using namespace quote_columns;

constexpr UINT kTraitsGridId = 0xE902;

// Handles what is queued without blocking. Dispatched messages and idle work can post further
// messages, so a single pass could stop too early; three rounds are a fixed bound and not a wait
// for silence.
void Pump() {
  for (int round = 0; round < 3; ++round) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // A message that MFC has used as a shortcut or dialog key must not be dispatched a second
      // time.
      if (AfxPreTranslateMessage(&msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    win32::PumpUntilIdleForTesting();
  }
}

class CellTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    // The configuration is one object shared by the tests, so its value is read before anything in
    // SetUp can fail: googletest runs TearDown even after a fatal failure here, and TearDown
    // writes this value back.
    saved_setting_ = CConfigData::GetInstance()->GetEnablePriceSubMenuPopup();
    // 0 lets a price cell open its pick-list and 1 stops it, the reverse of what the setter's name
    // suggests.
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
    ASSERT_TRUE(host_.CreateHost(CSize(900, 300)));
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(10, 60, 890, 290), &host_,
                             kTraitsGridId));
    // Without full-row selection a list view marks only the first column as selected, and the
    // tests look at the colours of later columns.
    grid_.SetExtendedStyle(grid_.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
  }
  void TearDown() override {
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(saved_setting_);
    kit_testing::UiTest::TearDown();
  }

  // The result is in the grid's client coordinates, which suit clicks and pixels of the rendered
  // image. Compare a pop-up's window rectangle with ScreenCell instead.
  CRect CellInWindow(int nRow, int nCol) {
    CRect cell;
    grid_.GetCellRect(nRow, nCol, LVIR_BOUNDS, cell);
    return cell;
  }
  // The whole grid is invalidated so that each visible cell is painted anew. Painting is not free
  // of effects: a cell whose change mark has run out clears it while being drawn.
  win32::WindowImageForTesting Render() {
    grid_.Invalidate();
    return win32::RenderWindowToImageForTesting(grid_.GetSafeHwnd());
  }
  // A pixel a little inside the cell's top-left corner, past its frame.
  COLORREF CellFill(const win32::WindowImageForTesting& image, int nRow, int nCol) {
    const CRect cell = CellInWindow(nRow, nCol);
    return image.PixelAt(cell.left + 3, cell.top + 3);
  }
  void ClickCell(int nRow, int nCol) {
    win32::ClickForTesting(grid_.GetSafeHwnd(), CellInWindow(nRow, nCol).CenterPoint());
    Pump();
  }
  CRect ScreenCell(int nRow, int nCol) {
    CRect cell = CellInWindow(nRow, nCol);
    grid_.ClientToScreen(&cell);
    return cell;
  }

  kit_testing::TestHost host_;
  CGridListCtrlEx grid_;
  int saved_setting_ = 0;
};

// The quote grid: Bid, Ask, Last, Chg over rows the test fills.
class QuoteCellTest : public CellTest {
 protected:
  // Column 0 is the hidden label column, so the visible ones start at 1. Each value serves both as
  // the column's position and as its subitem number.
  enum Column { kBidColumn = 1, kAskColumn = 2, kLastColumn = 3, kChgColumn = 4 };

  void SetUp() override {
    CellTest::SetUp();
    grid_.InsertHiddenLabelColumn();
    // The pointers are kept so that tests can ask the traits for their pick-list and pushed row;
    // the fixture does not delete them.
    bid_ = CGridColumnTraitBidCell::CreateInstance();
    ask_ = CGridColumnTraitAskCell::CreateInstance();
    grid_.InsertColumnTrait(kBidColumn, u"Bid", LVCFMT_CENTER, 90, kBidColumn, bid_);
    grid_.InsertColumnTrait(kAskColumn, u"Ask", LVCFMT_CENTER, 90, kAskColumn, ask_);
    grid_.InsertColumnTrait(kLastColumn, u"Last", LVCFMT_CENTER, 90, kLastColumn,
                            CGridColumnTraitLastCell::CreateInstance());
    grid_.InsertColumnTrait(kChgColumn, u"Chg", LVCFMT_RIGHT, 90, kChgColumn, CGridColumnTraitUpDown::CreateInstance());
  }

  // A row of HSIF4 quoting 100 / 101, last 100.5 against a close of 99.
  CQuoteBoardItem& AddRow(const std::string& symbol = "HSIF4") {
    // The grid keeps the item's address as row data and the caller keeps a reference, so the item
    // must not move when rows_ grows. Holding it through a unique_ptr ensures that.
    rows_.push_back(std::make_unique<CQuoteBoardItem>(Detail(symbol, "HKF", 1, 10)));
    CQuoteBoardItem& item = *rows_.back();
    QuoteRowData& data = item.GetData();
    data.bid = 100;
    data.ask = 101;
    data.last = 100.5;
    data.previousClose = 99;
    data.tickSize = 0.5;
    const int row = grid_.InsertItem(grid_.GetItemCount(), u"");
    grid_.SetItemData(row, reinterpret_cast<DWORD_PTR>(&item));
    // The texts are set by hand and do not follow the data. A test that changes a price in the
    // returned item must also set the cell's text if the text matters to it.
    grid_.SetItemText(row, kBidColumn, u"100.0");
    grid_.SetItemText(row, kAskColumn, u"101.0");
    grid_.SetItemText(row, kLastColumn, u"100.5");
    grid_.SetItemText(row, kChgColumn, u"   1.5");
    return item;
  }

  std::vector<std::unique_ptr<CQuoteBoardItem>> rows_;
  CGridColumnTraitBidCell* bid_ = nullptr;
  CGridColumnTraitAskCell* ask_ = nullptr;
};

TEST_F(QuoteCellTest, ACellWithoutAPriceIsPlainAndOpensNothing) {
  // DBL_MAX means no value. The cell's text is still "101.0", so the trait has to judge by the
  // row's data.
  AddRow().GetData().ask = DBL_MAX;
  AddRow("HSIG4");
  // The opposite case: the data still holds an ask of 101 and only the text is empty.
  grid_.SetItemText(1, kAskColumn, u"");
  const auto image = Render();
  EXPECT_EQ(grid_.GetBkColor(), CellFill(image, 0, kAskColumn)) << "an ask of no value";
  EXPECT_EQ(grid_.GetBkColor(), CellFill(image, 1, kAskColumn)) << "an empty ask";
  // The bid beside the missing ask keeps its fill, which shows that the plain background belongs
  // to the ask cell and not to the whole row.
  EXPECT_EQ(quote_cells::kBidFill, CellFill(image, 0, kBidColumn));
  // EditCell is called directly because its result shows whether an editor opened; -1 below means
  // that no row is left pushed.
  EXPECT_EQ(nullptr, grid_.EditCell(0, kAskColumn));
  EXPECT_EQ(nullptr, grid_.EditCell(1, kAskColumn));
  EXPECT_EQ(-1, ask_->GetPushedRow());
}

TEST_F(QuoteCellTest, AMovedBidKeepsItsColourFor3000Milliseconds) {
  // The virtual clock must be running before the marks are stamped, so that GetTickCount gives the
  // stamps and the later paints the same time base.
  base::VirtualTimeForTesting clock;
  CQuoteBoardItem& row = AddRow();
  row.SetChangeMark(CQuoteBoardItem::kBidMark, CQuoteBoardItem::kUp, GetTickCount());
  row.SetChangeMark(CQuoteBoardItem::kAskMark, CQuoteBoardItem::kDown, GetTickCount());
  row.SetChangeMark(CQuoteBoardItem::kLastMark, CQuoteBoardItem::kUp, GetTickCount());
  CConfigData* preferences = CConfigData::GetInstance();
  // At 2999 ms the marks are still young enough: a rise shows the up colour and a fall the down
  // colour, and this paint leaves the marks alone.
  clock.Advance(base::TimeDelta::FromMilliseconds(2999));
  auto image = Render();
  EXPECT_EQ(preferences->GetPriceUpColor(), CellFill(image, 0, kBidColumn));
  EXPECT_EQ(preferences->GetPriceDownColor(), CellFill(image, 0, kAskColumn));
  EXPECT_EQ(preferences->GetPriceUpColor(), CellFill(image, 0, kLastColumn));
  DWORD stamp = 0;
  EXPECT_EQ(CQuoteBoardItem::kUp, row.GetChangeMark(CQuoteBoardItem::kBidMark, stamp));

  // One more millisecond makes the age exactly 3000, which already counts as expired.
  clock.Advance(base::TimeDelta::FromMilliseconds(1));
  // This render has to come before the mark checks below, since it is the paint that resets an
  // expired mark.
  image = Render();
  EXPECT_EQ(quote_cells::kBidFill, CellFill(image, 0, kBidColumn));
  EXPECT_EQ(quote_cells::kAskFill, CellFill(image, 0, kAskColumn));
  // Bid and ask fall back to fills of their own, while the last price falls back to white.
  EXPECT_EQ(RGB(255, 255, 255), CellFill(image, 0, kLastColumn));
  EXPECT_EQ(CQuoteBoardItem::kNoMark, row.GetChangeMark(CQuoteBoardItem::kBidMark, stamp)) << "cleared by the paint";
  EXPECT_EQ(CQuoteBoardItem::kNoMark, row.GetChangeMark(CQuoteBoardItem::kLastMark, stamp));
}

TEST_F(QuoteCellTest, ThePickListsOpenBesideTheirCells) {
  PlantDetail(Detail("HSIF4", "HKF", 1, 10));
  AddRow();
  AddRow();
  // The second of two rows is clicked, so a pushed row of 1 cannot be mistaken for a default of 0.
  ClickCell(1, kBidColumn);
  ASSERT_NE(nullptr, bid_->GetPickList());
  ASSERT_TRUE(bid_->GetPickList()->IsWindowVisible());
  EXPECT_EQ(1, bid_->GetPushedRow());
  CRect window;
  bid_->GetPickList()->GetWindowRect(&window);
  EXPECT_EQ(ScreenCell(1, kBidColumn).left, window.right) << "left of the bid";
  // The vertical offsets go with the order of the rows. The bid's list ends with the cell's price
  // and starts 96 pixels above the cell; the ask's list begins with the price and starts only 21
  // above.
  EXPECT_EQ(ScreenCell(1, kBidColumn).top - 96, window.top);
  EXPECT_EQ(CString(u"100.0"), bid_->GetPickList()->GetRowText(bid_->GetPickList()->GetRowCount() - 1))
      << "the bid's list runs up from its price";
  // The cell keeps its pushed fill while its list is open.
  EXPECT_EQ(quote_cells::kPushedFill, CellFill(Render(), 1, kBidColumn));

  // Takes the activation away from the bid's list, so that the click on the ask starts from the
  // host window as a fresh one.
  host_.SetActiveWindow();
  Pump();
  ClickCell(0, kAskColumn);
  ASSERT_NE(nullptr, ask_->GetPickList());
  ask_->GetPickList()->GetWindowRect(&window);
  EXPECT_EQ(ScreenCell(0, kAskColumn).right, window.left) << "right of the ask";
  EXPECT_EQ(ScreenCell(0, kAskColumn).top - 21, window.top);
  EXPECT_EQ(CString(u"101.0"), ask_->GetPickList()->GetRowText(0)) << "the ask's list runs down from its price";
}

TEST_F(QuoteCellTest, WithThePreferenceOffAClickOpensNothingAndTheAskIsPlainRed) {
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(1);
  AddRow();
  // The trace has to exist before the render, as it holds the drawing calls made during its life.
  win32::ScopedGdiTraceForTesting trace;
  const auto image = Render();
  EXPECT_EQ(grid_.GetBkColor(), CellFill(image, 0, kAskColumn));
  bool ask_in_red = false;
  for (const win32::GdiCallForTesting& call : trace.calls()) {
    // The price is drawn as its whole part and its smaller fraction.
    if (call.call.find("'101'") != std::string::npos) ask_in_red = call.text_color == quote_cells::kPlainAskText;
  }
  EXPECT_TRUE(ask_in_red);
  ClickCell(0, kAskColumn);
  EXPECT_EQ(nullptr, ask_->GetPickList());
  EXPECT_EQ(-1, ask_->GetPushedRow());
}

TEST_F(QuoteCellTest, AChangeCellShowsItsDirectionAndNothingWhenTheLastEqualsTheClose) {
  AddRow();
  CQuoteBoardItem& down = AddRow("HSIG4");
  // A last of 98 against the close of 99 is a change of -1, matching the text set next; the first
  // row has 100.5 - 99 = 1.5, and the third has 99 - 99 = 0.
  down.GetData().last = 98;
  grid_.SetItemText(1, kChgColumn, u"   -1.0");
  CQuoteBoardItem& equal = AddRow("HSIH4");
  equal.GetData().last = 99;
  grid_.SetItemText(2, kChgColumn, u"   0.0");
  win32::ScopedGdiTraceForTesting trace;
  Render();
  std::vector<const win32::GdiCallForTesting*> texts;
  int triangles = 0;
  for (const win32::GdiCallForTesting& call : trace.calls()) {
    // A search from position 0 tests for a prefix, so only calls that begin with Polygon count as
    // triangles.
    if (call.call.rfind("Polygon", 0) == 0) ++triangles;
    // The filter is wider than the expected result. It also accepts the zero change, trimmed or
    // not, so that a text drawn for the equal row would raise the count to three. "   1.5" has
    // three leading blanks and is drawn as " 1.5".
    if (call.call.rfind("DrawText(' ", 0) == 0 || call.call.find("'   0.0'") != std::string::npos ||
        call.call.find("' 1.5'") != std::string::npos || call.call.find("' -1.0'") != std::string::npos ||
        call.call.find("' 0.0'") != std::string::npos) {
      texts.push_back(&call);
    }
  }
  EXPECT_EQ(2, triangles) << "up and down, none for the equal row";
  ASSERT_EQ(2u, texts.size()) << "the first two blanks go, and the equal row draws no text";
  // Rows are painted from the top, so the first text belongs to the rising row and the second to
  // the falling one.
  EXPECT_EQ(CConfigData::GetInstance()->GetPriceUpColor(), texts[0]->text_color);
  EXPECT_NE(std::string::npos, texts[0]->call.find("' 1.5'"));
  EXPECT_EQ(CConfigData::GetInstance()->GetPriceDownColor(), texts[1]->text_color);
}

TEST(PriceCellTextTest, TheFractionIsDrawnInNineTenthsOfTheFont) {
  HDC hdc = win32::CreateRecordingDCForTesting(120, 30);
  ASSERT_NE(nullptr, hdc);
  CDC* dc = CDC::FromHandle(hdc);
  CFont font;
  font.CreatePointFont(100, u"Arial");
  CFont* previous = dc->SelectObject(&font);
  // Drops what creating and selecting the font recorded, leaving only the calls of the function
  // under test.
  win32::ClearRecordedGdiCallsForTesting(hdc);
  quote_cells::DrawPriceCellText(dc, u"12.5", CRect(0, 0, 120, 30));
  LONG whole = 0;
  LONG fraction = 0;
  for (const win32::GdiCallForTesting& call : win32::RecordedGdiCallsForTesting(hdc)) {
    if (call.call.find("'12'") != std::string::npos) whole = call.font_height;
    if (call.call.find("'.5'") != std::string::npos) fraction = call.font_height;
  }
  // Zero means that the part was never drawn; without these checks two missing parts would compare
  // as 0 and 0 and pass.
  ASSERT_NE(0, whole);
  ASSERT_NE(0, fraction);
  // The cast cuts towards zero, which matters since font heights are often negative: -13 times 0.9
  // is -11.7 and becomes -11.
  EXPECT_EQ(static_cast<LONG>(whole * 0.9), fraction);
  // GDI does not delete a font that is selected into a device context, so the old one goes back
  // before the DC and the font end.
  dc->SelectObject(previous);
  DeleteDC(hdc);
}

// The option chain: calls in columns 1 to 15, the strike in 16, puts from 17 on.
class FakeOptionPrice : public OptionPrice {
 public:
  double GetBid() const override { return bid; }
  double GetAsk() const override { return ask; }
  bool IsBidBlank() const override { return bid_blank; }
  bool IsAskBlank() const override { return ask_blank; }
  bool IsLastBlank() const override { return false; }
  // The direction is the return value and its time goes out through `at`. Clearing resets only the
  // direction, so the old stamp stays readable.
  int GetLastUpdate(DWORD& at) const override {
    at = stamp;
    return mark;
  }
  void ClearLastUpdate() override { mark = 0; }
  int GetDecimals() const override { return 2; }
  // Consistent with the tick size: 100 ticks of 0.01 make one point.
  int GetTicksPerPoint() const override { return 100; }
  double GetTickSize() const override { return 0.01; }

  double bid = 12.3;
  double ask = 12.4;
  bool bid_blank = false;
  bool ask_blank = false;
  int mark = 0;
  DWORD stamp = 0;
};

class FakeChain : public IOptionPriceRows {
 public:
  // A row past the end yields a default row, so the grid may ask about a row for which no prices
  // have been added.
  OptionChainRow GetOptionPriceAt(int row) override {
    return row < static_cast<int>(rows.size()) ? rows[row] : OptionChainRow();
  }
  std::vector<OptionChainRow> rows;
};

class ChainCellTest : public CellTest {
 protected:
  void SetUp() override {
    CellTest::SetUp();
    grid_.InsertHiddenLabelColumn();
    for (int column = 1; column <= 20; ++column) {
      CGridColumnTraitText* trait = nullptr;
      // Only columns 14 and 18, the call's bid and the put's ask, read prices from chain_ and can
      // open a pick-list, so only their traits are kept for the tests.
      if (column == 14) {
        auto* bid = new CGridColumnTraitOpBCallCell;
        bid->SetOptionListView(&chain_);
        trait = call_bid_ = bid;
      } else if (column == 16) {
        trait = new CGridColumnTraitStrikeCell;
      } else if (column == 18) {
        auto* ask = new CGridColumnTraitOpAPutCell;
        ask->SetOptionListView(&chain_);
        trait = put_ask_ = ask;
      } else if (column < 16) {
        // Reached for columns 1 to 13 and 15. The branch below gets 17, 19 and 20, because 16 and
        // 18 were taken earlier.
        trait = new CGridColumnTraitOpStrikeLeftCell;
      } else {
        trait = new CGridColumnTraitOpStrikeRightCell;
      }
      grid_.InsertColumnTrait(column, u"C", LVCFMT_CENTER, 40, column, trait);
    }
    for (int row = 0; row < 3; ++row) {
      OptionChainRow prices;
      prices.call = boost::make_shared<FakeOptionPrice>();
      prices.put = boost::make_shared<FakeOptionPrice>();
      // The prices go in before the grid row, and entry n of the chain serves grid row n. Each row
      // has its own price objects, so a test can change one without touching the others.
      chain_.rows.push_back(prices);
      const int at = grid_.InsertItem(row, u"");
      for (int column = 1; column <= 20; ++column) grid_.SetItemText(at, column, column == 16 ? u"300" : u"12.40");
    }
  }

  FakeChain chain_;
  CGridColumnTraitOpBCallCell* call_bid_ = nullptr;
  CGridColumnTraitOpAPutCell* put_ask_ = nullptr;
};

TEST_F(ChainCellTest, ASelectedRowShowsItsSelectionOnlyOnTheFocusedSide) {
  // Column 19 lies right of the strike, so the click both selects the row and puts the focus on
  // the put side.
  ClickCell(1, 19);
  ASSERT_TRUE(grid_.IsRowSelected(1));
  ASSERT_EQ(19, grid_.GetFocusCell());
  const auto image = Render();
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  // Column 20 is checked and not the clicked 19, to show that the highlight covers the side and
  // not just the focused cell.
  EXPECT_EQ(highlight, CellFill(image, 1, 20)) << "the put side holds the focus";
  EXPECT_NE(highlight, CellFill(image, 1, 3)) << "the call side shows no selection";
  EXPECT_EQ(quote_cells::kStrikeFill, CellFill(image, 1, 16)) << "the strike never shows it";
  // The bid and ask cells keep their own fills in a selected row, even the ask, which is on the
  // focused side.
  EXPECT_EQ(quote_cells::kBidFill, CellFill(image, 1, 14));
  EXPECT_EQ(quote_cells::kAskFill, CellFill(image, 1, 18));
}

TEST_F(ChainCellTest, TheChainsPickListsOpenBesideTheirCells) {
  ClickCell(0, 14);
  ASSERT_NE(nullptr, call_bid_->GetPickList());
  CRect window;
  call_bid_->GetPickList()->GetWindowRect(&window);
  EXPECT_EQ(ScreenCell(0, 14).left, window.right);
  // The chain's bid list starts 100 pixels above its cell, where the quote grid's starts 96 above;
  // the ask's offset is 21 in both.
  EXPECT_EQ(ScreenCell(0, 14).top - 100, window.top);
  host_.SetActiveWindow();
  Pump();
  // Row 2 is used for the zero ask so that row 0 keeps a valid price for the click at the end.
  boost::static_pointer_cast<FakeOptionPrice>(chain_.rows[2].put)->ask = 0;
  EXPECT_EQ(nullptr, grid_.EditCell(2, 18)) << "an ask of 0 opens nothing";
  put_ask_->SetQuantityColumn(1);
  EXPECT_EQ(nullptr, grid_.EditCell(0, 18)) << "a quantity column opens nothing";
  // The setting must go back to 0 before the click, since a non-zero value has just been shown to
  // stop the list from opening.
  put_ask_->SetQuantityColumn(0);
  ClickCell(0, 18);
  ASSERT_NE(nullptr, put_ask_->GetPickList());
  put_ask_->GetPickList()->GetWindowRect(&window);
  EXPECT_EQ(ScreenCell(0, 18).right, window.left);
  EXPECT_EQ(ScreenCell(0, 18).top - 21, window.top);
}

}  // namespace
}  // namespace quote_test
