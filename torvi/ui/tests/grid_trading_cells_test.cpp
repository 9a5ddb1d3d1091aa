// The trading cells of the order, quote and depth grids, drawn on a recording DC: one table
// of their colours, then the fonts and the flat and raised symbol cells.
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>

#include "config_store/config_data.h"
#include "drawn_cell_support.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"

namespace grid_test {
namespace {

// kListText and kListBack equal kBlack and kWhite in value. The separate names mark the cases that
// expect the list's own text or background colour instead of one chosen by the trait.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kListText = RGB(0, 0, 0);
constexpr COLORREF kListBack = RGB(255, 255, 255);

// The pane behind the callbacks: row r has the status statuses[r].
struct Pane {
  std::vector<int> statuses;
  // The column numbers CallPutOf was called with, kept for the check at the end of the colour
  // test.
  std::vector<int> columns;
};

// Neither the row nor the owner is checked: the owner must be a Pane with a status for that row. A
// trait given a null owner therefore must not call this.
int StatusOf(const int& nRow, void* owner) { return static_cast<Pane*>(owner)->statuses[static_cast<size_t>(nRow)]; }

// Where char is signed, 128 is stored as -128. The case "order number 1, own colour" expects
// RGB(0, 128, 0), so the trait has to read the parts back as unsigned bytes.
std::tuple<char, char, char> Green(const int&, void*) { return {0, static_cast<char>(128), 0}; }

// Notes the column it is given before answering, so that the test can check what the trait passes
// as well as the colour it picks.
int CallPutOf(int nRow, int nCol, double&, void* owner) {
  auto* pane = static_cast<Pane*>(owner);
  pane->columns.push_back(nCol);
  return pane->statuses[static_cast<size_t>(nRow)];
}

// Fills a grid with nine rows and keeps their statuses in pane_, which the trait callbacks read
// through the owner pointer. Column 1 holds an order number and column 2 a quantity, so the tests
// draw cells with known text.
class TradingCellsTest : public DrawnCellTest {
 protected:
  void SetUp() override {
    DrawnCellTest::SetUp();
    AddColumns(grid_, {u"Order", u"Filled"}, 100);
    // Each row is appended and its status pushed in the same pass, so that statuses[r] belongs to
    // row r. The row numbers in the colour table rest on this order.
    for (int status : {1, 99, 0, 2, 98, 100, -1, 3, 4}) {
      const int nRow = grid_.InsertItem(grid_.GetItemCount(), u"");
      grid_.SetItemText(nRow, 1, u"1042");
      grid_.SetItemText(nRow, 2, u"300");
      pane_.statuses.push_back(status);
    }
  }
  Pane pane_;
};

// How a case is read back: from the custom-draw colours the list draws with, or from what
// the trait drew itself (the fill's pixel and the text's colour).
enum class Drawn { kByList, kByTrait };

// One cell to draw and the colours expected of it. The field drawn decides what text and back are
// compared with: the two custom-draw colour fields, or the recorded text colour and a pixel of the
// fill.
struct ColourCase {
  const char* what;
  // Makes a new trait for the case; the loop takes ownership of the raw pointer.
  std::function<CGridColumnTrait*(Pane*)> make;
  int row;
  // Set on the row before drawing. The status cell picks its colour by this value, so its nine
  // cases can share row 0.
  DWORD_PTR itemData;
  Drawn drawn;
  COLORREF text;
  COLORREF back;
};

TEST_F(TradingCellsTest, TheColoursOfTheTradingCells) {
  const auto orderNo = [](Pane* pane) { return CGridColumnTraitOrderNoCell::CreateInstance(pane, &StatusOf); };
  const auto orderNoColoured = [](Pane* pane) {
    return CGridColumnTraitOrderNoCell::CreateInstance(pane, &StatusOf, &Green);
  };
  const auto filled = [](Pane* pane) { return CGridColumnTraitFilledCell::CreateInstance(pane, &StatusOf); };
  // Row 0 has status 1, which would give RGB(75, 0, 130). The case expects RGB(0, 0, 139), the
  // colour of status 99, which shows that the callback is left alone when the owner is null.
  const auto filledWithoutOwner = [](Pane*) { return CGridColumnTraitFilledCell::CreateInstance(nullptr, &StatusOf); };
  const auto status = [](Pane*) { return CGridColumnTraitStatusSel::CreateInstance(); };
  // Side 0 is drawn as a buy and side 1 as a sell; -1, 2 or 99 are used by the cases that expect
  // the list's own colours.
  const auto buySell = [](Pane* pane) {
    return CGridColumnTraitColorBSText::CreateInstance(
        [pane](int nRow, int, double&) { return pane->statuses[static_cast<size_t>(nRow)]; });
  };
  const auto callPut = [](Pane* pane) { return CGridColumnTraitColorCPText::CreateInstance(pane, &CallPutOf); };
  // Rows 0..8 have the statuses 1, 99, 0, 2, 98, 100, -1, 3, 4.
  const ColourCase cases[] = {
      {"order number 1", orderNo, 0, 0, Drawn::kByList, kWhite, RGB(255, 85, 115)},
      {"order number 1, own colour", orderNoColoured, 0, 0, Drawn::kByList, kWhite, RGB(0, 128, 0)},
      {"order number 99", orderNo, 1, 0, Drawn::kByList, kBlack, RGB(205, 152, 225)},
      {"order number 0", orderNo, 2, 0, Drawn::kByList, kBlack, RGB(190, 190, 224)},
      {"order number 2", orderNo, 3, 0, Drawn::kByList, kBlack, RGB(190, 190, 224)},
      {"order number 98", orderNo, 4, 0, Drawn::kByList, kBlack, RGB(190, 190, 224)},
      {"order number 100", orderNo, 5, 0, Drawn::kByList, kBlack, RGB(190, 190, 224)},
      {"order number -1", orderNo, 6, 0, Drawn::kByList, kBlack, RGB(190, 190, 224)},
      {"filled 1", filled, 0, 0, Drawn::kByTrait, kWhite, RGB(75, 0, 130)},
      {"filled 3", filled, 7, 0, Drawn::kByTrait, kWhite, RGB(75, 0, 130)},
      {"filled 4", filled, 8, 0, Drawn::kByTrait, kWhite, RGB(14, 89, 117)},
      {"filled 99", filled, 1, 0, Drawn::kByTrait, kWhite, RGB(0, 0, 139)},
      {"filled, null owner", filledWithoutOwner, 0, 0, Drawn::kByTrait, kWhite, RGB(0, 0, 139)},
      {"status 0", status, 0, 0, Drawn::kByTrait, kWhite, RGB(255, 0, 0)},
      {"status 1", status, 0, 1, Drawn::kByTrait, kListText, RGB(153, 153, 153)},
      {"status 2", status, 0, 2, Drawn::kByTrait, kListText, RGB(255, 215, 0)},
      {"status 3", status, 0, 3, Drawn::kByTrait, kListText, RGB(204, 153, 255)},
      {"status 4", status, 0, 4, Drawn::kByTrait, kListText, RGB(255, 104, 32)},
      {"status 5", status, 0, 5, Drawn::kByTrait, kListText, RGB(155, 202, 60)},
      {"status 6", status, 0, 6, Drawn::kByTrait, kWhite, RGB(49, 64, 17)},
      {"status 7", status, 0, 7, Drawn::kByTrait, kListText, RGB(255, 255, 0)},
      {"status 8: no fill", status, 0, 8, Drawn::kByTrait, kListText, kListBack},
      {"buy", buySell, 2, 0, Drawn::kByList, RGB(0, 0, 255), kListBack},
      {"sell", buySell, 0, 0, Drawn::kByList, RGB(204, 0, 0), kListBack},
      {"side -1", buySell, 6, 0, Drawn::kByList, kListText, kListBack},
      {"side 99", buySell, 1, 0, Drawn::kByList, kListText, kListBack},
      {"call", callPut, 2, 0, Drawn::kByList, RGB(153, 51, 0), kListBack},
      {"put", callPut, 0, 0, Drawn::kByList, RGB(20, 11, 193), kListBack},
      {"call/put 2", callPut, 3, 0, Drawn::kByList, kListText, kListBack},
  };
  for (const ColourCase& c : cases) {
    std::unique_ptr<CGridColumnTrait> trait(c.make(&pane_));
    grid_.SetItemData(c.row, c.itemData);
    // Drops the calls recorded for the case before, so that Texts() holds what this trait drew and
    // the count of one text means something.
    win32::ClearRecordedGdiCallsForTesting(dc_);
    const CRect cell = Cell(c.row, 2);
    // Wipes the fill left by an earlier case in the same cell. Without it "status 8: no fill"
    // would find the yellow of status 7 instead of kListBack.
    CDC::FromHandle(dc_)->FillSolidRect(&cell, kListBack);
    const LRESULT result = Draw(*trait, c.row, 2, kPrePaint);
    // Here the trait has only set colours in the draw structure and the list would paint later, so
    // there is no pixel or text to look at yet.
    if (c.drawn == Drawn::kByList) {
      EXPECT_EQ(draw_.clrText, c.text) << c.what;
      EXPECT_EQ(draw_.clrTextBk, c.back) << c.what;
      continue;
    }
    // CDRF_SKIPDEFAULT keeps the list view from drawing over what the trait has painted.
    EXPECT_EQ(result, CDRF_SKIPDEFAULT) << c.what;
    // Three pixels in from the corner is past the frame, whose own colour is checked at the corner
    // itself.
    EXPECT_EQ(Pixel(cell.left + 3, cell.top + 3), c.back) << c.what;
    EXPECT_EQ(Pixel(cell.left, cell.top), RGB(249, 249, 229)) << c.what << ": the frame";
    const std::vector<DrawnText> texts = Texts();
    ASSERT_EQ(texts.size(), 1u) << c.what;
    EXPECT_EQ(texts[0].text, "300") << c.what;
    EXPECT_EQ(texts[0].color, c.text) << c.what;
    EXPECT_EQ(texts[0].font_weight, FW_BOLD) << c.what;
  }
  // The cells were drawn in column 2, so the -1 comes from the trait and not from the cell. A
  // callback must not use this argument to tell columns apart.
  EXPECT_THAT(pane_.columns, ::testing::Each(-1)) << "the call/put column is always -1";
}

// At 120% the expected size is 10 points. The height is worked out from the screen's resolution:
// at 96 dpi MulDiv(10, 96, 72) is 13, so lfHeight is -13.
TEST_F(TradingCellsTest, TheHeavySymbolFontGrowsWithTheFontSizeTruncated) {
  CConfigData* preferences = CConfigData::GetInstance();
  CString large(u"120%");
  preferences->SetFontSizeString(large);
  std::unique_ptr<CGridColumnTraitSymbolCell> symbol(CGridColumnTraitSymbolCell::CreateInstance());
  LOGFONTW given{};
  // A height far from the expected one: the result must follow the font size preference and not
  // the height handed to SetFont.
  given.lfHeight = -30;
  symbol->SetFont(&given);
  LOGFONTW logfont{};
  EXPECT_TRUE(symbol->UpdateFont(grid_, 0, 1, logfont));
  CClientDC dc(&grid_);
  EXPECT_EQ(logfont.lfHeight, -MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72));
  EXPECT_EQ(logfont.lfWeight, 900);
  EXPECT_EQ(CString(logfont.lfFaceName), CString(u"Arial"));
  // The order number cell goes by the same size rule, so both heights must agree.
  std::unique_ptr<CGridColumnTraitOrderNoCell> orderNo(CGridColumnTraitOrderNoCell::CreateInstance(&pane_, &StatusOf));
  LOGFONTW orderFont{};
  EXPECT_TRUE(orderNo->UpdateFont(grid_, 0, 1, orderFont));
  EXPECT_EQ(orderFont.lfHeight, logfont.lfHeight);
  // The preferences are one shared object that outlives the test, so the size goes back to 100%
  // before the next test draws.
  CString normal(u"100%");
  preferences->SetFontSizeString(normal);
}

TEST_F(TradingCellsTest, ASymbolCellIsRaisedGoldWithThePopUpAndFlatWithoutIt) {
  CConfigData* preferences = CConfigData::GetInstance();
  std::unique_ptr<CGridColumnTraitSymbolCell> trait(CGridColumnTraitSymbolCell::CreateInstance());
  // With 0 the trait sets gold and black as the draw colours, leaves the painting to the list and
  // asks to be called again after it.
  preferences->SetEnablePriceSubMenuPopup(0);
  EXPECT_TRUE(Draw(*trait, 0, 1, kPrePaint) & CDRF_NOTIFYPOSTPAINT);
  EXPECT_EQ(draw_.clrTextBk, RGB(255, 215, 0));
  EXPECT_EQ(draw_.clrText, kBlack);

  // With 1 the trait paints the whole cell itself. The row is selected first, so the fill is the
  // system highlight colour and the text is white.
  preferences->SetEnablePriceSubMenuPopup(1);
  grid_.SelectRow(0, TRUE);
  EXPECT_EQ(Draw(*trait, 0, 1, kPrePaint), CDRF_SKIPDEFAULT);
  const CRect cell = Cell(0, 1);
  EXPECT_EQ(Pixel(cell.left + 2, cell.top + 2), GetSysColor(COLOR_HIGHLIGHT));
  const std::vector<DrawnText> texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].color, kWhite);
  EXPECT_THAT(texts[0].call, ::testing::HasSubstr("DT_CENTER"));
  // The DC is shared with the cells drawn later, which would otherwise come out in white.
  EXPECT_NE(GetTextColor(dc_), kWhite) << "the text colour is put back";
}

// The price is split at the decimal point: "61.05" is drawn as "61" and ".05" in two calls, the
// second in a smaller font.
TEST_F(TradingCellsTest, ANormalPriceCellDrawsItsTailSmallerOnTheRowBackground) {
  std::unique_ptr<CGridColumnTraitNormalPriceCell> trait(CGridColumnTraitNormalPriceCell::CreateInstance());
  grid_.SetItemText(0, 2, u"61.05");
  // The trait skips the default drawing, so it has to paint the row's colour itself; the pixel
  // near the corner shows that it does.
  grid_.SetRowColor(RGB(240, 240, 200), RGB(240, 240, 200));
  EXPECT_EQ(Draw(*trait, 0, 2, kPrePaint), CDRF_SKIPDEFAULT);
  const CRect cell = Cell(0, 2);
  EXPECT_EQ(Pixel(cell.left + 1, cell.top + 1), RGB(240, 240, 200));
  const std::vector<DrawnText> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "61");
  EXPECT_EQ(texts[1].text, ".05");
  // Font heights may be negative, so the sizes are compared without their sign.
  EXPECT_LT(std::abs(texts[1].font_height), std::abs(texts[0].font_height));
}

}  // namespace
}  // namespace grid_test
