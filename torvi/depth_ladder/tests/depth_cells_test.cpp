/*
 * Drives the depth ladder's grid cells without a window and checks the rectangles they give their
 * children, the GDI calls they make and whether a setter reports a change. Drawing goes into a
 * recording device context, and its calls are compared as text by their opening words, so a case
 * names only the part of a call that matters to it. Colours and the current language come from
 * process-wide singletons that the tests read or switch.
 */
#include "depth_ladder/depth_cells.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/depth_records.h"
#include "mfc/dc.h"
#include "torviapi/df_push_records.h"
#include "win32/recording_dc.h"

namespace {

// COLORREF keeps red in its lowest byte, so the macros take the parts out and red is printed
// first.
std::string ColourText(COLORREF colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

// A recording DC wrapped for the cells, with the calls that matter to them.
class RecordedDC {
 public:
  RecordedDC() : hdc_(win32::CreateRecordingDCForTesting(400, 100)) { dc_.Attach(hdc_); }
  ~RecordedDC() {
    // CDC deletes a handle it still holds when it is destroyed, so the handle is detached first
    // and DeleteDC below is its one release.
    dc_.Detach();
    DeleteDC(hdc_);
  }
  CDC* dc() { return &dc_; }
  std::vector<win32::GdiCallForTesting> Calls() const { return win32::RecordedGdiCallsForTesting(hdc_); }
  // The calls that start with one of `prefixes`, in order.
  std::vector<std::string> Texts(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> out;
    for (const std::string& call : win32::RecordedGdiCallTextsForTesting(hdc_)) {
      for (const std::string& prefix : prefixes) {
        // Leaving the loop at the first match keeps a call that fits two prefixes from being
        // listed twice.
        if (call.rfind(prefix, 0) == 0) {
          out.push_back(call);
          break;
        }
      }
    }
    return out;
  }

 private:
  HDC hdc_;
  CDC dc_;
};

boost::shared_ptr<CPriceInfo> PriceInfo(double last, double prev_close, int decimals = 2) {
  tagSYMBOL_PRICEINFO_PRICE_RSP push;
  std::strcpy(push.BroadcastSymbol, "HSIF4");
  push.LastPrice = last;
  push.PrevClosePrice = prev_close;
  push.HighPrice = push.LowPrice = push.OpenPrice = push.EquPrice = DBL_MAX;
  auto info = boost::make_shared<CPriceInfo>();
  info->SetDecimals(decimals);
  info->UpdateByPricePush(push);
  return info;
}

std::string RectOf(const CRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

TEST(DepthCellsTest, RowsAndColumnsLayTheirChildrenOutAsTheyGrowAndMove) {
  CGridHorComin row;
  // Heights 27, 28 and 29 tell the sources apart: 27 for the row can only be the first child's,
  // not the tallest one's. Left edges step by the widths, so after the move the second child runs
  // from 10 + 100 = 110 to 210 and down to 20 + 28 = 48.
  for (int i = 0; i < 3; ++i) row.AddChild(boost::make_shared<CTextGrid>(CString(u"x"), 100, 27 + i));
  EXPECT_EQ(RectOf(row), "0,0,300,27") << "the height of the first child";
  row.MoveTo(10, 20);
  struct Case {
    int child;
    const char* rect;
  } const placed[] = {{0, "10,20,110,47"}, {1, "110,20,210,48"}, {2, "210,20,310,49"}};
  for (const Case& c : placed) EXPECT_EQ(RectOf(*row.GetChildren()[c.child]), c.rect) << c.child;
  EXPECT_EQ(RectOf(row), "10,20,310,47");

  // A column swaps the two roles: heights add up, 20 + 30 = 50, while the width stays at 80 though
  // the second child is 120 wide and reaches past it, to 5 + 120 = 125 after the move.
  CGridVerComin column;
  column.AddChild(boost::make_shared<CTextGrid>(CString(u"a"), 80, 20));
  column.AddChild(boost::make_shared<CTextGrid>(CString(u"b"), 120, 30));
  EXPECT_EQ(RectOf(column), "0,0,80,50") << "the width of the first child";
  column.MoveTo(5, 7);
  EXPECT_EQ(RectOf(*column.GetChildren()[0]), "5,7,85,27");
  EXPECT_EQ(RectOf(*column.GetChildren()[1]), "5,27,125,57");

  // A font decorator moves only its inner cell; a border decorator moves both, the inner 5 in.
  auto inner = boost::make_shared<CTextGrid>(CString(u"t"), 100, 27);
  CCustomFontDecorGrid font(inner, L"Arial", -12, 700);
  font.MoveTo(30, 40);
  EXPECT_EQ(RectOf(font), "0,0,100,27");
  EXPECT_EQ(RectOf(*inner), "30,40,130,67");
  auto boxed = boost::make_shared<CTextGrid>(CString(u"t"), 100, 27);
  CBorderDecorGrid border(boxed);
  EXPECT_EQ(RectOf(*boxed), "5,0,95,27") << "narrowed by 5 on either side";
  border.MoveTo(50, 10);
  EXPECT_EQ(RectOf(border), "50,10,150,37");
  EXPECT_EQ(RectOf(*boxed), "55,10,145,37");
  EXPECT_EQ(border.GetInner(), boxed);
}

TEST(DepthCellsTest, DrawsTextsFramesFontsAndChanges) {
  const COLORREF down = CConfigData::GetInstance()->GetPriceDownColor();
  const COLORREF up = CConfigData::GetInstance()->GetPriceUpColor();
  // A fall of 1.25 from 250 is 0.50 per cent. The cell draws it without a sign, in pieces split
  // after each decimal point: '1.', '25', ' (0.', '50', '%)'. The triangle points down for a fall
  // and up for a rise. The decimals setting shortens the change alone: with 0 it is '12' in one
  // piece, while the percentage still has two places.
  struct Case {
    const char* name;
    double last, prev_close;  // the change cell's price information, or 0 for a border box
    int decimals;
    std::vector<std::string> expected;
  } const cases[] = {
      {"border around text",
       0,
       0,
       0,
       {"ExtTextOut(0,0,ETO_OPAQUE,[1,0,98,1]", "ExtTextOut(0,0,ETO_OPAQUE,[1,0,2,26]",
        "ExtTextOut(0,0,ETO_OPAQUE,[98,0,99,27]", "ExtTextOut(0,0,ETO_OPAQUE,[1,26,99,27]",
        "DrawText('LAST',[5,0,95,27],"}},
      {"-1.25 and -0.50",
       248.75,
       250,
       2,
       {"Polygon((1,11),(6,16),(11,11))", "DrawText('1.',[14,0,", "DrawText('25',", "DrawText(' (0.',",
        "DrawText('50',", "DrawText('%)',"}},
      {"+12 without a point and +12.00",
       112,
       100,
       0,
       {"Polygon((1,16),(6,10),(11,16))", "DrawText('12',[14,0,", "DrawText(' (12.',", "DrawText('00',",
        "DrawText('%)',"}},
      {"direction 0", 10, 10, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordedDC recorded;
    if (c.last == 0) {
      CBorderDecorGrid cell(boost::make_shared<CTextGrid>(CString(u"LAST"), 100, 27));
      cell.Draw(recorded.dc());
    } else {
      CPriceChangeTextGrid cell(CString(), 200, 27);
      EXPECT_TRUE(cell.SetChange(PriceInfo(c.last, c.prev_close, c.decimals)));
      cell.Draw(recorded.dc());
    }
    std::vector<std::string> drawn = recorded.Texts({"Polygon", "DrawText", "ExtTextOut"});
    ASSERT_EQ(drawn.size() >= c.expected.size(), true) << ::testing::PrintToString(drawn);
    size_t at = 0;
    // Wanted calls must appear in this order, but others may lie between them. Once one is
    // missing, the index stands at the end, so the later ones are reported missing as well.
    for (const std::string& want : c.expected) {
      while (at < drawn.size() && drawn[at].rfind(want, 0) != 0) ++at;
      EXPECT_LT(at, drawn.size()) << "missing, in order: " << want << " in " << ::testing::PrintToString(drawn);
    }
    if (c.expected.empty()) EXPECT_TRUE(drawn.empty()) << ::testing::PrintToString(drawn);
    for (const auto& call : recorded.Calls()) {
      if (call.call.rfind("ExtTextOut", 0) == 0) EXPECT_EQ(ColourText(call.bk_color), "#afafaf") << call.call;
    }
    if (c.last != 0 && !c.expected.empty()) {
      const COLORREF colour = c.last < c.prev_close ? down : up;
      for (const auto& call : recorded.Calls()) {
        if (call.call.rfind("DrawText", 0) == 0)
          EXPECT_EQ(ColourText(call.text_color), ColourText(colour)) << call.call;
      }
    }
  }
}

TEST(DepthCellsTest, ChangeAndTextSettersReportRealChangesOnly) {
  CTextGrid text(CString(u"1"), 10, 10);
  EXPECT_FALSE(text.SetText(CString(u"1")));
  EXPECT_TRUE(text.SetText(CString(u"2")));
  EXPECT_EQ(text.GetText(), CString(u"2"));

  CPriceChangeTextGrid change(CString(), 200, 27);
  EXPECT_FALSE(change.SetChange(nullptr));
  EXPECT_TRUE(change.SetChange(PriceInfo(248.75, 250)));
  // The size is kept without its sign, which lives in the direction: 248.75 and 251.25 against 250
  // both give 1.25 and 0.50. SetChange must therefore compare the direction too, or the turn from
  // fall to rise below would go unreported.
  EXPECT_EQ(change.GetChange(), CString(u"1.25"));
  EXPECT_EQ(change.GetChangePercent(), CString(u"0.50"));
  EXPECT_EQ(change.GetDirection(), -1);
  EXPECT_FALSE(change.SetChange(PriceInfo(248.75, 250))) << "the same falling change again";
  EXPECT_TRUE(change.SetChange(PriceInfo(251.25, 250))) << "the same size the other way";
  EXPECT_EQ(change.GetDirection(), 1);
}

TEST(DepthCellsTest, TitlesDrawTheTextOfTheCurrentLanguage) {
  // The title is given a resource number and has no text of its own. The text is found when it is
  // drawn, so this one cell follows a language switch without being told.
  CTitleGrid title(6728, 200, 20);
  EXPECT_TRUE(title.GetText().IsEmpty());
  std::vector<std::string> drawn;
  for (int language : {0, 2}) {
    CResMgr::GetInstance()->SwitchLang(language);
    RecordedDC recorded;
    title.Draw(recorded.dc());
    const std::vector<std::string> texts = recorded.Texts({"DrawText"});
    ASSERT_EQ(texts.size(), 1u);
    drawn.push_back(texts[0]);
  }
  CResMgr::GetInstance()->SwitchLang(0);
  EXPECT_NE(drawn[0].find("QUOTE REQUEST"), std::string::npos) << drawn[0];
  EXPECT_EQ(drawn[1].find("QUOTE REQUEST"), std::string::npos) << drawn[1];
  // Rejects an empty text, which would also pass the check above for not being the English one.
  EXPECT_NE(drawn[1], "DrawText('',[0,0,200,20],DT_VCENTER|DT_SINGLELINE)");
}

}  // namespace
