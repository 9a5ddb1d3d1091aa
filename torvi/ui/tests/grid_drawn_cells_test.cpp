// The drawn cells of the price, depth and order panes, drawn on a recording DC: their
// colours, frames, fonts and the way price texts are split.
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "config_store/config_data.h"
#include "drawn_cell_support.h"
#include "ui/grid/traits/grid_column_trait_3d_cell.h"
#include "ui/grid/traits/grid_column_trait_bid_ask.h"
#include "ui/grid/traits/grid_column_trait_fractional.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "ui/grid/traits/price_text_drawing.h"

namespace grid_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Draws single cells through their column traits, or texts through the free drawing routines, on a
// DC that records its text calls, then checks the notified colours and flags, the pixels and the
// recorded texts. The fixture supplies a small grid of prices. Traits that change only colours
// leave the text to the list and may ask for a post-paint call; others draw the whole cell and
// answer CDRF_SKIPDEFAULT. The preferences are shared, so a test sets those it depends on before
// it draws.
constexpr COLORREF kLight = RGB(249, 249, 229);
// A raised cell has kLight on its top and left edges and kDark on the other two; a pressed one has
// them swapped.
constexpr COLORREF kDark = RGB(172, 172, 185);

std::vector<std::string> TextsOf(const std::vector<DrawnText>& drawn) {
  std::vector<std::string> texts;
  for (const DrawnText& text : drawn) texts.push_back(text.text);
  return texts;
}

class DrawnCellsTest : public DrawnCellTest {
 protected:
  void SetUp() override {
    DrawnCellTest::SetUp();
    AddColumns(grid_, {u"Bid", u"Ask", u"Last"}, 100);
    // The tests address these texts as columns 1 to 3: (0, 3) is "98.5 3/8" and (1, 1) is the
    // empty cell.
    AddRows(grid_, {{u"61.05", u"61.10", u"98.5 3/8"}, {u"", u"61.15", u"98"}});
  }
  // A DC font of `height` for the free drawing routines.
  void UseFont(LONG height) {
    LOGFONTW logfont{};
    logfont.lfHeight = height;
    // Six characters are the five letters and the closing zero.
    std::copy_n(u"Arial", 6, logfont.lfFaceName);
    font_.CreateFontIndirect(&logfont);
    // The font is a member of the fixture so that it stays alive as long as it is selected into
    // the DC.
    SelectObject(dc_, font_.m_hObject);
  }
  CFont font_;
};

TEST(PriceStateTest, FloatsWithinTheEpsilonAreEqualAndTheGetterGivesTheState) {
  // In doubles 0.1 + 0.2 is slightly more than 0.3, so a plain comparison would call an unmoved
  // price changed.
  EXPECT_TRUE(CGridColumnTraitPrice::IsEqualFloat(0.1 + 0.2, 0.3));
  EXPECT_TRUE(CGridColumnTraitPrice::IsEqualFloat(61.05, 61.05));
  // A difference of 0.0000001 already counts as a change, which keeps the epsilon below the steps
  // of real prices.
  EXPECT_FALSE(CGridColumnTraitPrice::IsEqualFloat(0.3, 0.3000001));
  std::unique_ptr<CGridColumnTraitPrice> trait(CGridColumnTraitPrice::CreateInstance());
  // Without a getter each price counts as unchanged.
  EXPECT_EQ(trait->GetPriceChangeState(0, 1), CGridColumnTraitPrice::PRICE_UNCHANGED);
  int change = 0;
  // The getter holds change by reference, so the loop below steers the state by assigning to it.
  trait->SetGetPriceChangeState([&change](int, int) { return change; });
  // The sign alone decides: 3 is up and -1 is down, whatever the size.
  const std::pair<int, CGridColumnTraitPrice::E_PRICE_STATE> cases[] = {{3, CGridColumnTraitPrice::PRICE_UP},
                                                                        {-1, CGridColumnTraitPrice::PRICE_DOWN},
                                                                        {0, CGridColumnTraitPrice::PRICE_UNCHANGED}};
  for (const auto& [value, state] : cases) {
    change = value;
    EXPECT_EQ(trait->GetPriceChangeState(0, 1), state) << value;
  }
}

TEST_F(DrawnCellsTest, APriceTextSplitsAtItsPointOrBlankWithASmallerTail) {
  UseFont(-20);
  CDC* dc = CDC::FromHandle(dc_);
  // The point or blank goes with the tail, so "123.45" gives "123" and ".45". "100" has neither
  // and is drawn in one centred piece.
  DrawPriceText(dc, u"123.45", CRect(0, 0, 120, 24));
  DrawPriceText(dc, u"12 3/4", CRect(0, 30, 120, 54));
  DrawPriceText(dc, u"100", CRect(0, 60, 120, 84));
  const std::vector<DrawnText> texts = Texts();
  EXPECT_THAT(TextsOf(texts), ElementsAre("123", ".45", "12", " 3/4", "100"));
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].font_height, -20);
  EXPECT_EQ(texts[1].font_height, -18) << "nine tenths of the font";
  EXPECT_EQ(texts[3].font_height, -18);
  EXPECT_THAT(texts[4].call, HasSubstr("DT_CENTER"));
  // A new DC is OPAQUE; a mode left changed would show in whatever is drawn on it next.
  EXPECT_EQ(GetBkMode(dc_), OPAQUE) << "the background mode is put back";
}

TEST_F(DrawnCellsTest, AFractionTextDrawsItsDigitsSmallOnTheBottomLine) {
  CFont big;
  CFont small;
  big.CreatePointFont(120, u"Arial");
  small.CreatePointFont(90, u"Arial");
  LOGFONTW bigFont{};
  LOGFONTW smallFont{};
  big.GetLogFont(&bigFont);
  small.GetLogFont(&smallFont);
  CDC* dc = CDC::FromHandle(dc_);
  // Three parts in turn: "98." in the big font, the decimal "5" in the small one, and the fraction
  // " 3/8" in the big one again.
  DrawFractionText(dc, CRect(0, 0, 200, 24), u"98.5 3/8", &big, &small, RGB(1, 2, 3), RGB(0, 0, 255), DT_CENTER);
  std::vector<DrawnText> texts = Texts();
  EXPECT_THAT(TextsOf(texts), ElementsAre("98.", "5", " 3/8"));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].font_height, bigFont.lfHeight);
  EXPECT_EQ(texts[1].font_height, smallFont.lfHeight);
  EXPECT_EQ(texts[2].font_height, bigFont.lfHeight);
  EXPECT_THAT(texts[1].call, HasSubstr("DT_BOTTOM"));
  EXPECT_THAT(texts[2].call, HasSubstr("DT_BOTTOM"));
  EXPECT_EQ(texts[0].color, RGB(0, 0, 255));
  EXPECT_EQ(Pixel(1, 1), RGB(1, 2, 3)) << "the back colour fills the rectangle";

  // The recorded calls pile up on the DC, so they are cleared to let the next Texts hold only the
  // two drawings below.
  win32::ClearRecordedGdiCallsForTesting(dc_);
  // A text without a point is drawn whole, and null fonts are accepted for it.
  DrawFractionText(dc, CRect(0, 30, 200, 54), u"98", nullptr, nullptr, static_cast<COLORREF>(-1),
                   static_cast<COLORREF>(-1), DT_LEFT);
  // Twelve characters do not fit into 30 pixels, so the text is not split into parts but drawn
  // once with an ellipsis.
  DrawFractionText(dc, CRect(0, 60, 30, 84), u"12345.67 1/2", &big, &small, static_cast<COLORREF>(-1),
                   static_cast<COLORREF>(-1), DT_LEFT);
  texts = Texts();
  EXPECT_THAT(TextsOf(texts), ElementsAre("98", "12345.67 1/2"));
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_THAT(texts[1].call, HasSubstr("DT_END_ELLIPSIS")) << "too wide: whole, cut";
}

TEST_F(DrawnCellsTest, BidAndAskColoursFollowThePriceSubMenuPreference) {
  struct Case {
    int subMenuSetting;  // 0 turns the pop-up on
    int mode;
    COLORREF text;
    COLORREF back;
    bool postPaint;
  };
  const Case cases[] = {
      {0, CGridColumnTraitBidAsk::BID_MODE, RGB(0, 0, 0), RGB(153, 204, 255), true},
      {0, CGridColumnTraitBidAsk::ASK_MODE, RGB(0, 0, 0), RGB(255, 192, 203), true},
      {1, CGridColumnTraitBidAsk::BID_MODE, RGB(0, 0, 255), RGB(255, 255, 255), false},
      {1, CGridColumnTraitBidAsk::ASK_MODE, RGB(255, 0, 0), RGB(255, 255, 255), false},
  };
  for (const Case& c : cases) {
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(c.subMenuSetting);
    std::unique_ptr<CGridColumnTraitBidAsk> trait(CGridColumnTraitBidAsk::CreateInstance());
    trait->SetBidAskMode(c.mode);
    // The cell is drawn as selected on purpose. The raised look clears that state so its own
    // colours show, and asks for a post-paint call; the flat look leaves the state to the list.
    const LRESULT result = Draw(*trait, 0, 1, kPrePaint, CDIS_SELECTED);
    EXPECT_EQ(draw_.clrText, c.text) << c.subMenuSetting << " " << c.mode;
    EXPECT_EQ(draw_.clrTextBk, c.back) << c.subMenuSetting << " " << c.mode;
    EXPECT_EQ((result & CDRF_NOTIFYPOSTPAINT) != 0, c.postPaint);
    EXPECT_EQ((draw_.nmcd.uItemState & CDIS_SELECTED) != 0, !c.postPaint) << "only the raised cell is drawn unselected";
  }
  std::unique_ptr<CGridColumnTraitBidAsk> trait(CGridColumnTraitBidAsk::CreateInstance());
  // Cell (1, 1) has no text, so the trait sets no colours and the background stays white.
  EXPECT_EQ(Draw(*trait, 1, 1, kPrePaint), CDRF_DODEFAULT) << "an empty cell is the list's";
  EXPECT_EQ(draw_.clrTextBk, RGB(255, 255, 255));
}

TEST_F(DrawnCellsTest, AChangedPriceIsWhiteOnTheUpOrDownColourOfTheScheme) {
  CConfigData* preferences = CConfigData::GetInstance();
  preferences->SetEnablePriceSubMenuPopup(0);
  std::unique_ptr<CGridColumnTraitPrice> trait(CGridColumnTraitPrice::CreateInstance());
  int change = 3;
  trait->SetGetPriceChangeState([&change](int, int) { return change; });
  // The scheme swaps the colours: under 0 a rise is green and a fall red, under 1 the other way
  // round.
  for (int scheme : {0, 1}) {
    preferences->SetPriceUpOrDownColor(scheme);
    change = 3;
    EXPECT_TRUE(Draw(*trait, 0, 3, kPrePaint) & CDRF_NOTIFYPOSTPAINT);
    EXPECT_EQ(draw_.clrText, RGB(255, 255, 255));
    EXPECT_EQ(draw_.clrTextBk, scheme == 0 ? RGB(0, 147, 0) : RGB(255, 0, 0));
    change = -3;
    Draw(*trait, 0, 3, kPrePaint);
    EXPECT_EQ(draw_.clrTextBk, scheme == 0 ? RGB(255, 0, 0) : RGB(0, 147, 0));
  }
  // With no change the trait falls back to the colours of a raised bid cell, the same blue as in
  // the bid and ask test.
  change = 0;
  Draw(*trait, 0, 3, kPrePaint);
  EXPECT_EQ(draw_.clrTextBk, RGB(153, 204, 255)) << "unchanged: a bid cell";
  // The value 1 turns the preference off. The getter still reports a rise, but the cell gets the
  // flat bid look with blue text.
  preferences->SetEnablePriceSubMenuPopup(1);
  change = 3;
  Draw(*trait, 0, 3, kPrePaint);
  EXPECT_EQ(draw_.clrText, RGB(0, 0, 255)) << "the preference off: no change colours";
}

TEST_F(DrawnCellsTest, APriceWithTailIsDrawnWholeByTheTrait) {
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
  std::unique_ptr<CGridColumnTraitPriceEx> trait(CGridColumnTraitPriceEx::CreateInstance());
  trait->SetGetPriceChangeState([](int, int) { return 1; });
  // The trait paints background, frame and text during the pre-paint call, and the list must add
  // nothing, so no post-paint call is needed.
  EXPECT_EQ(Draw(*trait, 0, 2, kPrePaint), CDRF_SKIPDEFAULT);
  const CRect cell = Cell(0, 2);
  // The sample lies 4 pixels in and 3 down, clear of the frame, so it shows the background and not
  // an edge.
  EXPECT_EQ(Pixel(cell.left + 4, cell.top + 3), CConfigData::GetInstance()->GetPriceUpColor());
  EXPECT_EQ(Pixel(cell.left, cell.top), kLight) << "raised";
  EXPECT_EQ(Pixel(cell.right - 1, cell.bottom - 1), kDark);
  EXPECT_THAT(TextsOf(Texts()), ElementsAre("61", ".10"));
  EXPECT_EQ(Texts()[0].color, RGB(255, 255, 255));
}

TEST_F(DrawnCellsTest, ThreeDCellsAreNeverSelectedAndFramedTwiceRaisedOrSunken) {
  for (int pressed : {0, 1}) {
    std::unique_ptr<CGridColumnTrait3DCell> trait(pressed ? CGridColumnTraitPressed3DCell::CreateInstance()
                                                          : CGridColumnTrait3DCell::CreateInstance());
    EXPECT_TRUE(Draw(*trait, 0, 1, kPrePaint, CDIS_SELECTED | CDIS_HOT | CDIS_FOCUS) & CDRF_NOTIFYPOSTPAINT);
    // Selected and hot are taken out of the state, or the list would paint its highlight over the
    // cell; focus is kept.
    EXPECT_EQ(draw_.nmcd.uItemState, static_cast<UINT>(CDIS_FOCUS));
    // The frame is drawn in the post-paint call, so that the list's own drawing of the cell cannot
    // cover it.
    Draw(*trait, 0, 1, kPostPaint);
    const CRect cell = Cell(0, 1);
    const COLORREF topLeft = pressed ? kDark : kLight;
    const COLORREF bottomRight = pressed ? kLight : kDark;
    // The frame is two pixels thick, hence insets 0 and 1. Samples are taken 5 pixels from the
    // corners, where light and dark edges do not meet, and right and bottom need a -1 because a
    // CRect ends before them.
    for (int inset : {0, 1}) {
      EXPECT_EQ(Pixel(cell.left + inset, cell.top + 5), topLeft) << pressed << inset;
      EXPECT_EQ(Pixel(cell.left + 5, cell.top + inset), topLeft) << pressed << inset;
      EXPECT_EQ(Pixel(cell.right - 1 - inset, cell.top + 5), bottomRight) << pressed << inset;
      EXPECT_EQ(Pixel(cell.left + 5, cell.bottom - 1 - inset), bottomRight) << pressed << inset;
    }
  }
}

TEST_F(DrawnCellsTest, AFractionColumnWithoutAFontShowsNothing) {
  std::unique_ptr<CGridColumnTraitFractional> trait(CGridColumnTraitFractional::CreateInstance());
  // Even with nothing to draw the trait answers CDRF_SKIPDEFAULT, so the list does not put the
  // text there in its own font.
  EXPECT_EQ(Draw(*trait, 0, 3, kPrePaint), CDRF_SKIPDEFAULT);
  EXPECT_TRUE(Texts().empty());
  LOGFONTW logfont{};
  logfont.lfHeight = -15;
  std::copy_n(u"Arial", 6, logfont.lfFaceName);
  trait->SetFont(&logfont);
  trait->SetRowColor(RGB(0, 128, 0), static_cast<COLORREF>(-1));
  EXPECT_EQ(Draw(*trait, 0, 3, kPrePaint), CDRF_SKIPDEFAULT);
  const std::vector<DrawnText> texts = Texts();
  EXPECT_THAT(TextsOf(texts), ElementsAre("98.", "5", " 3/8"));
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].color, RGB(0, 128, 0)) << "the column's colour";
  // The small font is 0.8 of the column's, cut to a whole number: a height of -15 gives -12.
  EXPECT_EQ(texts[1].font_height, static_cast<LONG>(texts[0].font_height * 0.8));
}

TEST_F(DrawnCellsTest, AFractionColumnDrawsInItsFontAsSoonAsTheFontChanges) {
  std::unique_ptr<CGridColumnTraitFractional> trait(CGridColumnTraitFractional::CreateInstance());
  struct Font {
    LONG height;
    LONG weight;
  };
  // Back to the first font last: a font seen before is drawn in its own again.
  const Font fonts[] = {{-15, FW_NORMAL}, {-19, FW_NORMAL}, {-19, FW_BOLD}, {-15, FW_NORMAL}};
  std::vector<LONG> heights;
  // The step from -19 normal to -19 bold changes the weight alone, so fonts told apart by height
  // only would fail here.
  for (const Font& font : fonts) {
    LOGFONTW logfont{};
    logfont.lfHeight = font.height;
    logfont.lfWeight = font.weight;
    std::copy_n(u"Arial", 6, logfont.lfFaceName);
    trait->SetFont(&logfont);
    // Recorded texts are not cleared between rounds. Each round adds six, three by the trait and
    // then three by the comparison drawing, and the indexes count from here.
    const size_t before = Texts().size();
    EXPECT_EQ(Draw(*trait, 0, 3, kPrePaint), CDRF_SKIPDEFAULT);
    // The same text drawn in fonts made for it alone, from the font the column draws in.
    ASSERT_TRUE(trait->UpdateFont(grid_, 0, 3, logfont));
    // The big font has to be made before the height is reduced, because the same LOGFONT is used
    // again for the small one.
    CFont big;
    big.CreateFontIndirect(&logfont);
    // The cast cuts towards zero: -19 times 0.8 is -15.2 and becomes -15.
    logfont.lfHeight = static_cast<LONG>(logfont.lfHeight * 0.8);
    CFont small;
    small.CreateFontIndirect(&logfont);
    DrawFractionText(CDC::FromHandle(dc_), CRect(0, 60, 200, 84), u"98.5 3/8", &big, &small, static_cast<COLORREF>(-1),
                     RGB(0, 0, 0), DT_LEFT);
    const std::vector<DrawnText> texts = Texts();
    ASSERT_EQ(texts.size(), before + 6) << font.height;
    for (size_t part = 0; part < 3; ++part) {
      const DrawnText& drawn = texts[before + part];
      const DrawnText& expected = texts[before + 3 + part];
      EXPECT_EQ(drawn.text, expected.text);
      EXPECT_EQ(drawn.font_height, expected.font_height) << font.height << " " << expected.text;
      EXPECT_EQ(drawn.font_weight, expected.font_weight) << font.weight << " " << expected.text;
    }
    heights.push_back(texts[before].font_height);
  }
  // Guards the comparison itself: the first two fonts must really give different heights in the
  // drawn text.
  EXPECT_NE(heights[0], heights[1]) << "the fonts are told apart";
}

TEST_F(DrawnCellsTest, AnXpFontCellOfASelectedRowIsHighlightedWithWhiteText) {
  std::unique_ptr<CGridColumnTraitXpFont> trait(CGridColumnTraitXpFont::CreateInstance());
  // Both rows get the same colours, so only the selection of row 0 can make the two cells differ.
  grid_.SetRowColor(RGB(10, 20, 30), RGB(10, 20, 30));
  grid_.SelectRow(0, TRUE);
  EXPECT_EQ(Draw(*trait, 0, 1, kPrePaint), CDRF_SKIPDEFAULT);
  Draw(*trait, 1, 2, kPrePaint);
  const CRect selected = Cell(0, 1);
  const CRect plain = Cell(1, 2);
  // The highlight wins over the row colour in the selected row; the other row keeps its own
  // colour.
  EXPECT_EQ(Pixel(selected.left + 1, selected.top + 1), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(Pixel(plain.left + 1, plain.top + 1), RGB(10, 20, 30));
  const std::vector<DrawnText> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].color, RGB(255, 255, 255));
  EXPECT_EQ(texts[0].font_weight, FW_BOLD);
  // The font is 9 points high at the DC's resolution: at 96 dots per inch that is 9 * 96 / 72 =
  // 12, so -12.
  EXPECT_EQ(texts[0].font_height, -MulDiv(9, GetDeviceCaps(dc_, LOGPIXELSY), 72));
  EXPECT_NE(texts[1].color, RGB(255, 255, 255)) << "the DC's colour is put back";
  // The recorded call holds the text rectangle, and its left edge is looked up in it as "[", the
  // number and a comma.
  EXPECT_THAT(texts[0].call, HasSubstr("[" + std::to_string(selected.left + 5) + ",")) << "left-aligned, 5 pixels in";
}

}  // namespace
}  // namespace grid_test
