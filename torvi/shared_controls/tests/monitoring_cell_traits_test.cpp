// The monitoring panes' drawn cells, read from a recording DC: their fills, text colours,
// placement, font and frames, and the stages they leave alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared_controls/monitoring/color_head_list.h"
#include "shared_controls/monitoring/monitoring_cell_traits.h"
#include "shared_controls_test_support.h"
#include "win32/custom_draw.h"
#include "win32/gdi_testing.h"
#include "win32/listview.h"
#include "win32/recording_dc.h"
#include "win32/system_metrics.h"

namespace shared_controls_test {
namespace {

// Calls the traits' drawing directly instead of waiting for the list to paint. Draw builds the
// custom-draw notice a list view would send, with a recording DC in it, and hands it to the trait;
// the tests then read pixels from the DC's surface and the text calls it recorded. Cell positions
// come from the real list, so the DC shares the list's client coordinates. Each Draw drops the
// earlier records, so results must be read before the next one.
constexpr DWORD kPrePaint = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
// A raised frame is light at the top left and dark at the bottom right; a sunken one has the dark
// colour at the top left.
constexpr COLORREF kFrameLight = RGB(249, 249, 229);
constexpr COLORREF kFrameDark = RGB(172, 172, 185);

class MonitoringTraitsTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(list_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 690, 400), &host_, kGridId));
    for (int column = 0; column < 3; ++column) {
      list_.InsertColumnTrait(column, u"Col", LVCFMT_LEFT, 120, column, CGridColumnTraitText::CreateInstance());
    }
    // Row 0 has a text and item data 1, row 1 an empty text and item data 0, so the same trait can
    // be tried on two different states.
    for (int row = 0; row < 2; ++row) {
      list_.InsertItem(row, row == 0 ? u"A1" : u"A2");
      list_.SetItemText(row, 1, row == 0 ? u"1,234.50" : u"");
      list_.SetItemData(row, static_cast<DWORD_PTR>(row == 0 ? 1 : 0));
    }
    Pump();
    // Must cover every cell whose pixels are read; the columns take 3 x 120 = 360 of the 700.
    dc_ = win32::CreateRecordingDCForTesting(700, 420);
  }
  void TearDown() override {
    DeleteDC(dc_);
    ControlTest::TearDown();
  }

  LRESULT Draw(CGridColumnTrait& trait, int row, int column, DWORD stage = kPrePaint) {
    draw_ = NMLVCUSTOMDRAW{};
    draw_.nmcd.hdr.hwndFrom = list_.m_hWnd;
    draw_.nmcd.hdr.code = NM_CUSTOMDRAW;
    draw_.nmcd.hdc = dc_;
    draw_.nmcd.dwDrawStage = stage;
    draw_.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
    draw_.iSubItem = column;
    // Black here and RGB(10, 20, 30) in the DC differ on purpose of the checks: the recorded
    // colour tells whether a trait wrote with the DC's colour, the notice's or its own.
    draw_.clrText = RGB(0, 0, 0);
    draw_.clrTextBk = RGB(255, 255, 255);
    ::SetTextColor(dc_, RGB(10, 20, 30));
    // Comes after SetTextColor, so the preparation does not count among the trait's calls.
    win32::ClearRecordedGdiCallsForTesting(dc_);
    // A trait that leaves the cell alone leaves this value, which the tests read as not handled.
    LRESULT result = CDRF_DODEFAULT;
    trait.OnCustomDraw(list_, &draw_, &result);
    return result;
  }
  std::vector<win32::GdiCallForTesting> Calls(const char* name) const {
    std::vector<win32::GdiCallForTesting> found;
    for (const win32::GdiCallForTesting& call : win32::RecordedGdiCallsForTesting(dc_)) {
      // Matches at position 0 only. The bracket in "DrawText(" keeps out calls whose names are
      // merely longer.
      if (call.call.rfind(name, 0) == 0) found.push_back(call);
    }
    return found;
  }
  COLORREF Pixel(int x, int y) const { return win32::GetSurfacePixelForTesting(dc_, x, y); }
  CRect Cell(int row, int column) {
    CRect rect;
    list_.GetCellRect(row, column, LVIR_BOUNDS, rect);
    return rect;
  }
  // The one text drawn: its call, colour and font.
  win32::GdiCallForTesting OnlyText() const {
    const std::vector<win32::GdiCallForTesting> texts = Calls("DrawText(");
    EXPECT_EQ(texts.size(), 1u);
    // EXPECT_EQ does not stop the test, so an empty result needs its own way out before texts[0]
    // is read.
    return texts.empty() ? win32::GdiCallForTesting{} : texts[0];
  }

  CColorHeadList list_;
  HDC dc_ = nullptr;
  NMLVCUSTOMDRAW draw_{};
};

TEST_F(MonitoringTraitsTest, ButtonCellsAreFilledFramedAndWrittenInBoldArial) {
  CGridColumnTraitAccountID account;
  CGridColumnTraitTeamStatus team;
  // White is set by the account trait itself; the team cells expect the DC's RGB(10, 20, 30), so
  // that trait sets no text colour.
  const struct {
    CGridColumnTrait* trait;
    int row;
    COLORREF fill;
    COLORREF text;
  } cases[] = {
      {&account, 0, RGB(55, 106, 4), RGB(255, 255, 255)},
      {&team, 0, RGB(255, 173, 0), RGB(10, 20, 30)},
      {&team, 1, RGB(255, 83, 83), RGB(10, 20, 30)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Draw(*c.trait, c.row, 1), CDRF_SKIPDEFAULT);
    const CRect cell = Cell(c.row, 1);
    EXPECT_EQ(Pixel(cell.CenterPoint().x, cell.top + 3), c.fill) << c.row;
    EXPECT_EQ(Pixel(cell.left, cell.top), kFrameLight) << "raised frame";
    // A rectangle's right and bottom lie just outside it, hence the minus one.
    EXPECT_EQ(Pixel(cell.right - 1, cell.bottom - 1), kFrameDark);
    const win32::GdiCallForTesting text = OnlyText();
    EXPECT_EQ(text.text_color, c.text);
    EXPECT_EQ(text.font_face, u"Arial");
    EXPECT_EQ(text.font_weight, 700);
    EXPECT_NE(text.call.find("DT_CENTER"), std::string::npos) << text.call;
    EXPECT_EQ(::GetTextColor(dc_), RGB(10, 20, 30)) << "the DC's colour is put back";
  }
  EXPECT_EQ(Draw(account, 0, 1, CDDS_ITEMPREPAINT), CDRF_DODEFAULT) << "only the sub-item stage";
  // Draw cleared the records first, so an empty list means that this call drew nothing at all.
  EXPECT_TRUE(win32::RecordedGdiCallsForTesting(dc_).empty());
}

TEST_F(MonitoringTraitsTest, AMarginCallCellIsDarkRedAndSunkenAndAnEmptyOneMayStayUnfilled) {
  CGridColumnTraitMarginCall margin;
  EXPECT_EQ(Draw(margin, 0, 1), CDRF_SKIPDEFAULT);
  CRect cell = Cell(0, 1);
  // Sampled at the left because the amount is written at the right, where its letters could cover
  // the fill.
  EXPECT_EQ(Pixel(cell.left + 4, cell.top + 3), RGB(168, 0, 0));
  EXPECT_EQ(Pixel(cell.left, cell.top), kFrameDark) << "sunken frame";
  win32::GdiCallForTesting text = OnlyText();
  EXPECT_EQ(text.text_color, RGB(255, 255, 255));
  EXPECT_NE(text.call.find("DT_RIGHT"), std::string::npos) << text.call;
  EXPECT_NE(text.call.find("1,234.50"), std::string::npos) << text.call;

  margin.m_bNoFillWhenEmpty = true;
  Draw(margin, 1, 1);
  cell = Cell(1, 1);
  EXPECT_EQ(Pixel(cell.left + 4, cell.top + 3), RGB(255, 255, 255)) << "empty: not filled";
  EXPECT_EQ(Pixel(cell.left, cell.top), kFrameDark) << "but framed";
  Draw(margin, 0, 1);
  EXPECT_EQ(Pixel(Cell(0, 1).left + 4, Cell(0, 1).top + 3), RGB(168, 0, 0)) << "a text is still filled";
}

// Here userData is an array of codes indexed by row, so it needs an entry for each row drawn.
int CodeOfRow(const int& row, void* userData) { return static_cast<const int*>(userData)[row]; }

TEST_F(MonitoringTraitsTest, AColouredTextCellTakesItsColourFromTheCallback) {
  const struct {
    int code;
    COLORREF text;
  } cases[] = {{0, RGB(51, 51, 51)}, {1, RGB(0, 0, 139)}, {2, RGB(139, 0, 0)}, {7, RGB(0, 0, 0)}};
  // Codes 0, 1 and 2 have colours of their own; 7 has none and comes out black.
  for (const auto& c : cases) {
    int codes[2] = {c.code, c.code};
    CGridColumnTraitColorNFText trait(codes, &CodeOfRow);
    EXPECT_EQ(Draw(trait, 0, 1), CDRF_SKIPDEFAULT);
    const win32::GdiCallForTesting text = OnlyText();
    EXPECT_EQ(text.text_color, c.text) << c.code;
    EXPECT_EQ(text.font_weight, 700);
    EXPECT_NE(text.call.find("DT_CENTER"), std::string::npos);
  }
  int plain[2] = {-1, -1};
  CGridColumnTraitColorNFText handed_on(plain, &CodeOfRow);
  // The trait must not answer CDRF_SKIPDEFAULT here, or the list would draw no text and the cell
  // would stay blank.
  EXPECT_NE(Draw(handed_on, 0, 1), CDRF_SKIPDEFAULT) << "-1 leaves the cell to the plain text drawing";
  EXPECT_TRUE(Calls("DrawText(").empty());
}

TEST_F(MonitoringTraitsTest, WithoutACallbackTheTextIsBlackAndASelectedRowIsWhiteOnTheHighlight) {
  CGridColumnTraitColorNFText trait(nullptr, nullptr);
  EXPECT_EQ(Draw(trait, 0, 1), CDRF_SKIPDEFAULT);
  EXPECT_EQ(OnlyText().text_color, RGB(0, 0, 0));
  // Draw leaves the notice's item state at zero, so the trait can learn of the selection only from
  // the list.
  list_.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  Draw(trait, 0, 1);
  EXPECT_EQ(OnlyText().text_color, RGB(255, 255, 255));
  const CRect cell = Cell(0, 1);
  EXPECT_EQ(Pixel(cell.left + 2, cell.top + 2), GetSysColor(COLOR_HIGHLIGHT));
}

}  // namespace
}  // namespace shared_controls_test
