/*
 * Checks the records, face substitution and measurements behind GDI text. The first two tests need
 * no DC; the others share a fixture that owns a memory DC, selects a font into it through
 * SelectedFont and measures there. Expected values are partly exact pixel numbers and partly
 * relations between measurements, such as a text being as wide as its parts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>

#include "gdi_test_support.h"
#include "win32/text_draw.h"

namespace {

using win32_test::Face;
using win32_test::SelectedFont;

TEST(GdiRecordTest, RecordsKeepTheWindowsLayout) {
  // Five 4-byte fields and eight single bytes put the face name at 28; its 32 two-byte characters
  // bring the size to 92.
  EXPECT_EQ(sizeof(LOGFONTW), 92u);
  EXPECT_EQ(offsetof(LOGFONTW, lfFaceName), 28u);
  EXPECT_EQ(sizeof(TEXTMETRICW), 60u);
  EXPECT_EQ(sizeof(BITMAPINFOHEADER), 40u);
  // The fields add up to 2 + 4 + 2 + 2 + 4 = 14, which holds only if the record is packed; natural
  // alignment would make it 16.
  EXPECT_EQ(sizeof(BITMAPFILEHEADER), 14u);
  EXPECT_EQ(sizeof(RGBQUAD), 4u);
  EXPECT_EQ(sizeof(BLENDFUNCTION), 4u);
}

// Case does not matter in a face name, Chinese names work in both scripts, and an unknown face
// with the default charset falls back to Liberation Sans.
TEST(GdiFontMappingTest, SystemFacesMapToBundledFamilies) {
  const struct {
    std::u16string face;
    BYTE charset;
    std::u16string family;
  } cases[] = {
      {u"Arial", DEFAULT_CHARSET, u"Liberation Sans"},
      {u"arial", DEFAULT_CHARSET, u"Liberation Sans"},
      {u"Times New Roman", DEFAULT_CHARSET, u"Liberation Serif"},
      {u"Courier New", DEFAULT_CHARSET, u"Liberation Mono"},
      {u"Calibri", DEFAULT_CHARSET, u"Carlito"},
      {u"Tahoma", DEFAULT_CHARSET, u"DejaVu Sans"},
      {u"MS Shell Dlg", DEFAULT_CHARSET, u"DejaVu Sans"},
      {u"Impact", DEFAULT_CHARSET, u"DejaVu Sans"},
      {u"\u5b8b\u4f53", GB2312_CHARSET, u"Noto Sans CJK SC"},
      {u"SimSun", DEFAULT_CHARSET, u"Noto Sans CJK SC"},
      {u"Microsoft YaHei", DEFAULT_CHARSET, u"Noto Sans CJK SC"},
      {u"\u65b0\u7d30\u660e\u9ad4", CHINESEBIG5_CHARSET, u"Noto Sans CJK TC"},
      {u"PMingLiU", DEFAULT_CHARSET, u"Noto Sans CJK TC"},
      {u"No Such Face", DEFAULT_CHARSET, u"Liberation Sans"},
      {u"", GB2312_CHARSET, u"Noto Sans CJK SC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(win32::SubstituteFontFamily(Face(c.face, -12, FW_NORMAL, c.charset)), c.family)
        << std::string(c.face.begin(), c.face.end());
  }
}

// GoogleTest builds a new fixture for each test, so no test sees a font left in another one's DC.
class GdiFontTest : public ::testing::Test {
 protected:
  GdiFontTest() : dc_(CreateCompatibleDC(nullptr)) {}
  ~GdiFontTest() override { DeleteDC(dc_); }

  TEXTMETRICW Metrics(const LOGFONTW& lf) {
    SelectedFont font(dc_, lf);
    TEXTMETRICW tm{};
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(GetTextMetricsW(dc_, &tm));
    return tm;
  }
  int Width(const LOGFONTW& lf, const std::u16string& text) {
    SelectedFont font(dc_, lf);
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size));
    return size.cx;
  }

  HDC dc_;
};

TEST_F(GdiFontTest, HeightsFollowTheWindowsConvention) {
  for (const std::u16string face : {u"Arial", u"Calibri", u"SimSun", u"Tahoma"}) {
    for (LONG height : {-11, -12, -16, -24}) {
      const TEXTMETRICW tm = Metrics(Face(face, height));
      SCOPED_TRACE(testing::Message() << std::string(face.begin(), face.end()) << " " << height);
      // A negative height is the character height: the cell less its internal leading.
      EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -height);
      EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
      EXPECT_GT(tm.tmAscent, tm.tmDescent);
      EXPECT_GT(tm.tmAveCharWidth, 0);
      EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    }
    // A positive height is the cell height.
    for (LONG height : {13, 16, 20}) EXPECT_NEAR(Metrics(Face(face, height)).tmHeight, height, 1);
  }
}

TEST_F(GdiFontTest, MetricsAreTheFontFilesOwn) {
  // Arial's metric-compatible stand-in at 12 pixels: ascent 1854 and descent 434 of 2048
  // units, rounded as GDI rounds them.
  const TEXTMETRICW arial = Metrics(Face(u"Arial", -12));
  // 1854 * 12 / 2048 = 10.86 rounds to 11 and 434 * 12 / 2048 = 2.54 to 3. The height is the sum
  // of the rounded values, 14; rounding the sum, 13.41, would give 13. The internal leading is 14
  // - 12 = 2.
  EXPECT_EQ(arial.tmAscent, 11);
  EXPECT_EQ(arial.tmDescent, 3);
  EXPECT_EQ(arial.tmHeight, 14);
  EXPECT_EQ(arial.tmInternalLeading, 2);
  const TEXTMETRICW bold = Metrics(Face(u"Arial", -12, FW_BOLD));
  EXPECT_EQ(bold.tmHeight, arial.tmHeight);
  EXPECT_EQ(bold.tmWeight, FW_BOLD);
}

TEST_F(GdiFontTest, ExtentsAreSumsOfWholePixelAdvances) {
  const LOGFONTW arial = Face(u"Arial", -12);
  const int w = Width(arial, u"W");
  const int i = Width(arial, u"i");
  EXPECT_GT(w, i);
  EXPECT_GT(i, 0);
  // No kerning and no ligatures: parts add up.
  EXPECT_EQ(Width(arial, u"Wi"), w + i);
  EXPECT_EQ(Width(arial, u"fi AV To"), Width(arial, u"fi ") + Width(arial, u"AV") + Width(arial, u" To"));
  // A second font of the same description measures the same.
  EXPECT_EQ(Width(Face(u"Arial", -12), u"Bid 12,345.67"), Width(arial, u"Bid 12,345.67"));
  EXPECT_GT(Width(Face(u"Arial", -12, FW_BOLD), u"WWWW"), Width(arial, u"WWWW"));
  EXPECT_GT(Width(Face(u"Arial", -16), u"WWWW"), Width(arial, u"WWWW"));

  SelectedFont font(dc_, arial);
  const std::u16string text = u"Price";
  INT fit = 0;
  INT extents[5] = {};
  SIZE size{};
  // The limit is exactly the width of the first three letters, so a text that just reaches it
  // still counts as fitting.
  ASSERT_TRUE(GetTextExtentExPointW(dc_, text.c_str(), 5, Width(arial, u"Pri"), &fit, extents, &size));
  EXPECT_EQ(fit, 3);
  EXPECT_EQ(extents[2], Width(arial, u"Pri"));
  // The extents are running totals. All five are filled in although three letters fit, and the
  // size is that of the whole text.
  EXPECT_EQ(extents[4], size.cx);
  INT widths[2] = {};
  // Both ends of the range are included, so W to X needs two entries.
  ASSERT_TRUE(GetCharWidth32W(dc_, u'W', u'X', widths));
  EXPECT_EQ(widths[0], w);
}

TEST_F(GdiFontTest, ChineseCharactersAreFullWidth) {
  const LOGFONTW simsun = Face(u"\u5b8b\u4f53", -12, FW_NORMAL, GB2312_CHARSET);
  // A full-width character advances by the character height, here 12 pixels.
  EXPECT_EQ(Width(simsun, u"\u4e2d"), 12);
  EXPECT_EQ(Width(simsun, u"\u4e2d\u6587"), 24);
  EXPECT_LT(Width(simsun, u"a"), Width(simsun, u"\u4e2d"));
  // A Latin face lacks them and takes them from the CJK fonts.
  EXPECT_EQ(Width(Face(u"Arial", -12), u"\u4e2d\u6587"), 24);
  EXPECT_EQ(Width(Face(u"Calibri", -16, FW_NORMAL, CHINESEBIG5_CHARSET), u"\u4e2d"), 16);
}

TEST_F(GdiFontTest, PointFontsConvertAsMfcDoes) {
  // Sizes are in tenths of a point at 96 dots an inch: 9 * 96 / 72 = 12, negative because it is a
  // character height. 8.5 points give 11.33 and 9.5 give 12.67, rounded to 11 and 13. A null DC is
  // accepted.
  EXPECT_EQ(win32::PointSizeToLogicalHeight(90, nullptr), -12);
  EXPECT_EQ(win32::PointSizeToLogicalHeight(85, dc_), -11);
  EXPECT_EQ(win32::PointSizeToLogicalHeight(95, dc_), -13);
  EXPECT_EQ(win32::PointSizeToLogicalHeight(120, dc_), -16);
  const HFONT font = win32::CreatePointFont(90, u"Arial", dc_);
  LOGFONTW lf{};
  ASSERT_EQ(GetObjectW(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_EQ(lf.lfHeight, -12);
  EXPECT_EQ(std::u16string(lf.lfFaceName), u"Arial");
  EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
  DeleteObject(font);
  EXPECT_EQ(MulDiv(9, 96, 72), 12);
  EXPECT_EQ(MulDiv(-7, 3, 2), -11);  // -10.5 rounds away from zero
  // A zero divisor gives -1 instead of a division fault.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST_F(GdiFontTest, StockFontsAndTheFaceName) {
  LOGFONTW lf{};
  ASSERT_GT(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf), 0);
  EXPECT_EQ(std::u16string(lf.lfFaceName), u"MS Shell Dlg");
  EXPECT_EQ(lf.lfHeight, -11);
  // Deleting a stock object is ignored.
  EXPECT_TRUE(DeleteObject(GetStockObject(DEFAULT_GUI_FONT)));
  // The handle must still name a font after the delete, as stock objects are shared by the whole
  // process.
  EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_GUI_FONT)), static_cast<DWORD>(OBJ_FONT));
  // A new DC starts with SYSTEM_FONT, as on Windows.
  EXPECT_EQ(GetCurrentObject(dc_, OBJ_FONT), GetStockObject(SYSTEM_FONT));

  SelectedFont font(dc_, Face(u"Calibri", -14));
  WCHAR face[LF_FACESIZE] = {};
  // The count is the seven letters without the terminating null. The name is the one asked for,
  // not Carlito, the family that SubstituteFontFamily gives for it.
  EXPECT_EQ(GetTextFaceW(dc_, LF_FACESIZE, face), 7);
  EXPECT_EQ(std::u16string(face), u"Calibri");
}

}  // namespace
