// The margin value sheet's name and value cells and the market price cell, drawn on a
// recording DC and clicked: decimal tails, folding, the callbacks' colours, font sizes, the
// split price, and the pick-list's side and placement.
#include <gmock/gmock.h>

#include <cfloat>

#include "account/market_price_cell.h"
#include "account/property_value_cells.h"
#include "account_cells_fixture.h"
#include "base/logging.h"
#include "config_store/config_data.h"
#include "test_main/broken_checks.h"
#include "ui/widgets/list_popup.h"

namespace account_cells_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Keeps the drawing order, so one ElementsAre on the result checks the pieces and their sequence
// together.
std::vector<std::string> TextsOf(const std::vector<DrawnText>& drawn) {
  std::vector<std::string> texts;
  for (const DrawnText& text : drawn) texts.push_back(text.text);
  return texts;
}

// The test object doubles as the callback's context: a test sets `answer`, draws, and then reads
// the cells that were queried from `asked`.
class ValueCellsTest : public CellsTest {
 protected:
  void SetUp() override {
    CellsTest::SetUp();
    std::vector<std::vector<CString>> rows;
    for (int i = 0; i < 6; ++i) rows.push_back({u"12.5", u"300", u"-4.25", u"1.5"});
    // Row 0 is the head row. Grid column 1 shows the first text of a row, so Draw(value, 0, 1)
    // meets "HKFE" and Draw(value, 3, 2) meets "300".
    rows[0] = {u"HKFE", u"SEHK", u"GLOBAL", u"OTHER"};
    Build(grid_, 4, 150, rows);
    LOGFONTW logfont{};
    // A negative height asks for a character height of 30. It divides evenly by 5 and by 6, so the
    // scaled sizes expected later are exact: 30 * 4 / 5 = 24 and 30 * 5 / 6 = 25.
    logfont.lfHeight = -30;
    std::copy_n(u"Arial", 6, logfont.lfFaceName);
    list_font_.CreateFontIndirect(&logfont);
    grid_.SetFont(&list_font_);
  }
  // Static because the cell takes a plain function pointer and hands the object back through
  // `context`. The row arrives unsigned and is cast so that it can be compared as an int pair.
  static int Colour(unsigned row, int column, int* spare, void* context) {
    auto* self = static_cast<ValueCellsTest*>(context);
    EXPECT_NE(spare, nullptr);
    self->asked.push_back({static_cast<int>(row), column});
    return self->answer;
  }
  // A member rather than a local of SetUp, because setting a window's font does not pass ownership
  // and the font has to outlast the drawing in the test body.
  CFont list_font_;
  int answer = 0;
  std::vector<std::pair<int, int>> asked;
};

TEST_F(ValueCellsTest, AValueDrawsItsDecimalsSmallerAndBottomAlignedAndAWholeValueInOnePiece) {
  CGridColumnTraitValue value(this, &ValueCellsTest::Colour);
  EXPECT_EQ(Draw(value, 2, 1), CDRF_SKIPDEFAULT);
  std::vector<DrawnText> texts = Texts();
  // The point stays with the whole part: "12.5" gives "12." and "5".
  ASSERT_THAT(TextsOf(texts), ElementsAre("12.", "5"));
  EXPECT_EQ(texts[1].font_height, -30 * 4 / 5);
  EXPECT_NE(texts[0].font_height, texts[1].font_height);
  EXPECT_THAT(texts[1].call, HasSubstr("DT_BOTTOM"));
  EXPECT_THAT(texts[0].call, HasSubstr("DT_VCENTER"));
  const CRect cell = Cell(2, 1);
  EXPECT_THAT(texts[0].call, HasSubstr("[" + std::to_string(cell.left + 3) + ","));
  EXPECT_EQ(Frames(), "RR");
  EXPECT_THAT(Fills(), ElementsAre("#ffffff"));

  // The recording accumulates, so it is cleared before a second draw; otherwise the first cell's
  // texts and fills would be counted again.
  ClearDrawing();
  value.m_Background = RGB(248, 248, 248);
  Draw(value, 3, 2);
  EXPECT_THAT(TextsOf(Texts()), ElementsAre("300"));
  EXPECT_THAT(Texts()[0].call, HasSubstr("[" + std::to_string(Cell(3, 2).left + 3) + ","));
  EXPECT_THAT(Fills(), ElementsAre("#f8f8f8"));
  ClearDrawing();
  // The post-paint stage must add nothing, or the cell would be painted twice.
  EXPECT_EQ(Draw(value, 3, 2, kPostPaint), CDRF_DODEFAULT);
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(ValueCellsTest, RowZeroCarriesTheFoldTriangleAndAFoldedColumnShowsNoText) {
  CGridColumnTraitValue value(this, &ValueCellsTest::Colour);
  Draw(value, 0, 1);
  const CRect cell = Cell(0, 1);
  const int q = cell.Height() / 4;
  // The triangle box is 5 pixels wide and inset by a quarter of the cell's height. In a cell 20
  // high, q is 5 and the box runs from top + 5 to bottom - 6.
  EXPECT_EQ(CRect(value.m_TriangleRect), CRect(cell.right - 12, cell.top + q, cell.right - 7, cell.bottom - q - 1));
  EXPECT_EQ(GetPixel(dc_, cell.right - 8, cell.top + 2 * q), RGB(0, 0, 0)) << "the left-pointing triangle is inked";
  EXPECT_THAT(TextsOf(Texts()), ElementsAre("HKFE"));

  // Folding blanks the text in the rows below the head as well, while the background and frame are
  // still drawn.
  value.m_bExpanded = false;
  for (int row = 0; row < 6; ++row) {
    ClearDrawing();
    EXPECT_EQ(Draw(value, row, 1), CDRF_SKIPDEFAULT);
    EXPECT_THAT(Texts(), IsEmpty()) << row;
    EXPECT_THAT(Fills(), ElementsAre("#ffffff"));
    EXPECT_EQ(Frames(), "RR");
  }
  ClearDrawing();
  Draw(value, 0, 1);
  // Folded, the box keeps its width of 5 but sits 2 pixels further left and ends 1 pixel higher.
  EXPECT_EQ(CRect(value.m_TriangleRect), CRect(cell.right - 14, cell.top + q, cell.right - 9, cell.bottom - q - 2));
  EXPECT_EQ(GetPixel(dc_, cell.right - 13, cell.top + 2 * q), RGB(0, 0, 0)) << "the right-pointing triangle";
}

TEST_F(ValueCellsTest, TheCallbackColoursDownEverywhereAndUpOnlyInRowsFourAndFiveOfTheMarkets) {
  // The colour scheme is fixed before the two colours are read, so the expectations and the
  // drawing use the same setting.
  CConfigData::GetInstance()->SetPriceUpOrDownColor(0);
  const COLORREF up = CConfigData::GetInstance()->GetPriceUpColor();
  const COLORREF down = CConfigData::GetInstance()->GetPriceDownColor();
  CGridColumnTraitValue value(this, &ValueCellsTest::Colour);
  struct Case {
    int answer;
    int row;
    int col;
    COLORREF colour;
  };
  // Answer 1 gives the down colour. Answer -1 gives the up colour in rows 4 and 5 of columns 1 to
  // 3, and stays black just outside: row 3, column 4 and row 1. Answer 0 stays black.
  const Case cases[] = {{1, 2, 1, down}, {1, 5, 3, down}, {-1, 4, 1, up}, {-1, 5, 3, up},
                        {-1, 3, 1, 0},   {-1, 4, 4, 0},   {0, 4, 1, 0},   {-1, 1, 2, 0}};
  for (const Case& c : cases) {
    answer = c.answer;
    ClearDrawing();
    // A known text colour is set first, so the check after the draw can tell that the cell
    // restored it.
    SetTextColor(dc_, RGB(0, 0, 0));
    Draw(value, c.row, c.col);
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts()[0].color, c.colour) << c.answer << " row " << c.row << " col " << c.col;
    EXPECT_EQ(GetTextColor(dc_), RGB(0, 0, 0)) << "put back";
  }
  // The last case drew row 1, column 2, so the callback receives the grid's own indexes,
  // unshifted.
  EXPECT_EQ(asked.back(), std::make_pair(1, 2));
  CGridColumnTraitValue noCallback(nullptr, nullptr);
  ClearDrawing();
  Draw(noCallback, 4, 1);
  EXPECT_EQ(Texts()[0].color, RGB(0, 0, 0));
}

TEST_F(ValueCellsTest, NamesAndChineseHeadsTakeTheirFontsAndSizesScaleThem) {
  struct Case {
    int language;
    int size;
    int points;
  };
  // A size of -1 means SetFontSize is not called. Size 85 matches the default points and others
  // scale from it: 170 / 85 doubles 11 to 22 and 9 to 18.
  const Case cases[] = {{0, -1, 11}, {1, -1, 9}, {2, -1, 9}, {0, 85, 11}, {2, 85, 9}, {0, 170, 22}, {1, 170, 18}};
  const int dpi = GetDeviceCaps(dc_, LOGPIXELSY);
  for (const Case& c : cases) {
    CGridColumnTraitProperty name(c.language);
    if (c.size != -1) name.SetFontSize(c.size);
    ClearDrawing();
    EXPECT_EQ(Draw(name, 2, 1), CDRF_SKIPDEFAULT);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].font_face, u"Calibri");
    EXPECT_EQ(Texts()[0].font_weight, 700);
    // MulDiv rounds to nearest: at 96 dpi, 11 points is 1056 / 72 = 14.67, giving a height of -15.
    EXPECT_EQ(Texts()[0].font_height, -MulDiv(c.points, dpi, 72)) << c.language << " " << c.size;
    EXPECT_THAT(Fills(), ElementsAre("#e6e6e6"));
    EXPECT_EQ(Frames(), "RR");
  }
  CGridColumnTraitProperty name(0);
  name.SetLang(2);
  ClearDrawing();
  Draw(name, 2, 1);
  EXPECT_EQ(Texts()[0].font_height, -MulDiv(9, dpi, 72));

  CGridColumnTraitValue value(this, &ValueCellsTest::Colour);
  // The value cell follows the configured language at draw time: the same object changes its head
  // font without being rebuilt. The setting lives in a shared instance, so it is put back to 0
  // below.
  CConfigData::GetInstance()->SetLangue(2);
  ClearDrawing();
  Draw(value, 0, 1);
  EXPECT_EQ(Texts()[0].font_height, -30 * 5 / 6) << "the head row's small font";
  CConfigData::GetInstance()->SetLangue(0);
  ClearDrawing();
  Draw(value, 0, 1);
  EXPECT_NE(Texts()[0].font_height, -30 * 5 / 6);
}

// --- The market price cell ----------------------------------------------------------------

class MarketCellTest : public CellsTest {
 protected:
  void SetUp() override {
    CellsTest::SetUp();
    Build(grid_, 3, 120,
          {{u"HSIZ4", u"98.25", u"1"}, {u"HSIZ4", u"98 3/4", u"2"}, {u"HSIZ4", u"98", u"3"}, {u"SPREAD", u"0", u"4"}});
    // Despite the setter's name, 0 leaves the pop-ups on and 1 turns them off.
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
    CConfigData::GetInstance()->SetPriceUpOrDownColor(0);
    prices = {98.25, 98.75, 98, 0};
    sides = {2, 1, 2, 2};
    // The lambdas read the fixture's fields when they are called, so a test can change a price,
    // side, direction or veto between draws without making a new cell. Column -1 asks for the
    // row's side; other columns ask for its price, with the direction as the return value.
    trait_ = CreateMarketCellTrait(
        [this](int row, int column, double* value) {
          if (column == -1) {
            *value = sides[static_cast<size_t>(row)];
            return 0;
          }
          *value = prices[static_cast<size_t>(row)];
          return direction;
        },
        [this](const int& row, int* decimals, int* ticks, double* tick) {
          formatted.push_back(row);
          *decimals = 2;
          *ticks = 100;
          *tick = 0.25;
        },
        [](const int& row) { return row == 3; }, [this](const int& row) { return row == vetoed; });
    // Deleting the column discards its texts, so they are set again once the column is back with
    // the market cell attached.
    grid_.DeleteColumn(2);
    grid_.InsertColumnTrait(2, u"", LVCFMT_CENTER, 120, 2, trait_);
    const CString texts[] = {u"98.25", u"98 3/4", u"98", u"0"};
    for (int row = 0; row < 4; ++row) grid_.SetItemText(row, 2, texts[row]);
  }
  // The messages are pumped to idle before looking, so that work posted by the click has finished.
  // The pop-up pointer may still be null if no list has opened yet.
  bool ClickOpens(int row) {
    win32::ClickForTesting(grid_.m_hWnd, CellCentre(row, 2));
    win32::PumpUntilIdleForTesting();
    return trait_->GetPopup() != nullptr && trait_->GetPopup()->IsWindowVisible();
  }
  // Hides the list instead of destroying it, since the cell reuses the same window for its next
  // opening. Activating the host and pumping lets the cell drop its pressed row.
  void Dismiss() {
    if (trait_->GetPopup() != nullptr) trait_->GetPopup()->ShowWindow(SW_HIDE);
    host_.SetActiveWindow();
    win32::PumpUntilIdleForTesting();
  }

  CGridColumnTraitMarketCell* trait_ = nullptr;
  std::vector<double> prices;
  std::vector<double> sides;
  int direction = 0;
  // -1 matches no row, so nothing is vetoed by default.
  int vetoed = -1;
  std::vector<int> formatted;
};

TEST_F(MarketCellTest, APriceIsSplitAtItsPointOrBlankAndFilledByItsDirection) {
  struct Case {
    int row;
    int direction;
    std::vector<std::string> texts;
    std::string fill;
  };
  const Case cases[] = {
      {0, 0, {"98", ".25"}, Hex(CConfigData::GetInstance()->GetPriceUpColor())},
      {1, 1, {"98", " 3/4"}, Hex(CConfigData::GetInstance()->GetPriceDownColor())},
      {2, 2, {"98"}, "#ffffff"},
  };
  for (const Case& c : cases) {
    direction = c.direction;
    ClearDrawing();
    EXPECT_EQ(Draw(*trait_, c.row, 2), CDRF_SKIPDEFAULT);
    // Here the separator goes with the second piece, unlike in the value cell: "98.25" gives "98"
    // and ".25", and "98 3/4" gives "98" and " 3/4".
    EXPECT_THAT(TextsOf(Texts()), ::testing::ElementsAreArray(c.texts)) << c.row;
    EXPECT_THAT(Fills(), ElementsAre(c.fill)) << c.row;
    EXPECT_EQ(Frames(), "RR");
    EXPECT_EQ(Texts()[0].color, c.direction == 2 ? RGB(0, 0, 0) : RGB(255, 255, 255)) << c.row;
  }
  ClearDrawing();
  direction = 0;
  Draw(*trait_, 0, 2);
  const std::vector<DrawnText> split = Texts();
  EXPECT_EQ(split[1].font_height, split[0].font_height * 9 / 10);
  ClearDrawing();
  EXPECT_EQ(Draw(*trait_, 0, 2, kPostPaint), CDRF_DODEFAULT);
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(MarketCellTest, RowsWithoutAPriceOrWithPopupsOffAreThePlainPriceCellAndOpenNothing) {
  struct Case {
    const char* name;
    int row;
    int direction;
    double price;
    int popupsSetting;
  };
  const Case cases[] = {
      {"no price", 0, -1, 98.25, 0},
      {"largest double", 0, 0, DBL_MAX, 0},
      {"zero price of an outright", 2, 0, 0, 0},
      {"pop-ups off", 0, 0, 98.25, 1},
  };
  for (const Case& c : cases) {
    direction = c.direction;
    // Changes carry over between cases: row 0 keeps DBL_MAX until the last case stores 98.25
    // again, so that case fails to open because of the setting alone.
    prices[static_cast<size_t>(c.row)] = c.price;
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(c.popupsSetting);
    // Index -1 addresses all items, clearing a selection that the previous case's click may have
    // left and that could affect the fill.
    grid_.SetItemState(-1, 0, LVIS_SELECTED);
    ClearDrawing();
    Draw(*trait_, c.row, 2);
    EXPECT_THAT(Fills(), ElementsAre(Hex(grid_.GetBkColor()))) << c.name;
    EXPECT_EQ(Frames(), "") << c.name;
    EXPECT_FALSE(ClickOpens(c.row)) << c.name;
    EXPECT_EQ(trait_->GetPressedRow(), -1) << c.name;
  }
}

TEST_F(MarketCellTest, ThePickListOpensBesideTheCellBySideAndOnlyForASpreadAtZero) {
  CRect cell = Cell(0, 2);
  // GetWindowRect reports screen coordinates, so the cell is converted before the two are
  // compared.
  grid_.ClientToScreen(&cell);
  ASSERT_TRUE(ClickOpens(0));
  CListPopup* popup = trait_->GetPopup();
  EXPECT_EQ(trait_->GetPressedRow(), 0);
  CRect window;
  popup->GetWindowRect(&window);
  EXPECT_EQ(window.TopLeft(), CPoint(cell.right, cell.top - 21)) << "side 2 opens to the right";
  EXPECT_THAT(formatted, ElementsAre(0));
  EXPECT_GT(popup->GetRowCount(), 0);
  ClearDrawing();
  Draw(*trait_, 0, 2);
  // While its list is open, the pressed cell has its own fill and frame in place of the direction
  // colour.
  EXPECT_THAT(Fills(), ElementsAre("#0000ff"));
  EXPECT_EQ(Frames(), "SS");
  Dismiss();
  EXPECT_EQ(trait_->GetPressedRow(), -1);

  ASSERT_TRUE(ClickOpens(1));
  EXPECT_EQ(trait_->GetPopup(), popup) << "one pick-list, used again";
  cell = Cell(1, 2);
  grid_.ClientToScreen(&cell);
  popup->GetWindowRect(&window);
  EXPECT_EQ(CPoint(window.right, window.top), CPoint(cell.left, cell.top - 96)) << "side 1 opens to the left";
  Dismiss();

  ASSERT_TRUE(ClickOpens(3)) << "a spread's zero price";
  Dismiss();
  sides[0] = -1;
  EXPECT_FALSE(ClickOpens(0)) << "a flat position";
  sides[0] = 2;
  vetoed = 0;
  EXPECT_FALSE(ClickOpens(0)) << "vetoed";
  // The veto is also enforced when the edit start is asked for directly, not just through a click.
  EXPECT_FALSE(trait_->OnClickEditStart(grid_, 0, 2, CPoint()));
  vetoed = -1;
  EXPECT_TRUE(trait_->OnClickEditStart(grid_, 0, 2, CPoint()));
}

TEST_F(MarketCellTest, WithoutAPriceCallbackTheCellIsThePlainPriceCell) {
  // The missing callback is a broken promise, which a debug build reports once.
  test_main::ExpectBrokenChecks broken;
  // This cell is never inserted into the grid, so the test owns it and frees it through the
  // unique_ptr.
  std::unique_ptr<CGridColumnTraitMarketCell> bare(CreateMarketCellTrait(nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(broken.seen(), DCHECK_IS_ON() ? 1 : 0);
  ClearDrawing();
  Draw(*bare, 0, 2);
  EXPECT_THAT(Fills(), ElementsAre(Hex(grid_.GetBkColor())));
  EXPECT_THAT(TextsOf(Texts()), ElementsAre("98", ".25"));
  // A null editor means that a click has nothing to open, while the price is still split as usual.
  EXPECT_EQ(bare->OnEditBegin(grid_, 0, 2), nullptr);
}

}  // namespace
}  // namespace account_cells_testing
