/*
 * Draws and measures text on small white memory bitmaps and judges the result by reading pixels
 * back. The first group takes its expected numbers from the selected font itself, through
 * GetTextExtentPoint32W and TEXTMETRICW, so hardly any glyph size is written down. The second
 * group draws the same case on two canvases, with kept glyph ink switched on for one and off for
 * the other, and wants them identical. Modes, colours and alignment set on a DC last until the end
 * of a test, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "gdi_test_support.h"
#include "win32/dc_clip.h"
#include "win32/region.h"
#include "win32/text_draw.h"

namespace {

using win32_test::Canvas;
using win32_test::Face;
using win32_test::SelectedFont;

using gdi_colours::kBlack;
using gdi_colours::kRed;
using gdi_colours::kWhite;

// GoogleTest builds a new fixture for each test, so the canvas is white again and no DC setting
// carries over from another test.
class GdiTextTest : public ::testing::Test {
 protected:
  // The metrics are read in the body because font_ has to be selected into the DC first.
  GdiTextTest() : canvas_(200, 100), font_(canvas_.dc(), Face(u"Arial", -12)) { GetTextMetricsW(dc(), &tm_); }
  HDC dc() const { return canvas_.dc(); }
  // Measures the characters as they stand: an ampersand counts as a visible character here, which
  // the prefix tests rely on.
  int Width(const std::u16string& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }
  // The rectangle comes by value and goes back adjusted. DT_CALCRECT draws nothing, so the canvas
  // stays as it was.
  RECT CalcRect(const std::u16string& text, RECT rect, UINT format) {
    DrawTextW(dc(), text.c_str(), -1, &rect, format | DT_CALCRECT);
    return rect;
  }
  // The box of pixels that are not white.
  RECT Ink(int left, int top, int right, int bottom) {
    // Starts inside out, so the first inked pixel sets all four sides. Without ink, left stays
    // greater than right, which a caller can test for. Right and bottom are exclusive, hence the +
    // 1 below.
    RECT box{right, bottom, left, top};
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (canvas_.pixel(x, y) != kWhite) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box;
  }

  // Must be declared before font_: the font needs its DC when constructed and, being destroyed
  // first, can still select the old font back into a live DC.
  Canvas canvas_;
  SelectedFont font_;
  TEXTMETRICW tm_{};
};

TEST_F(GdiTextTest, CalcRectMeasuresLinesAndWraps) {
  const RECT single = CalcRect(u"Last price", {10, 5, 300, 50}, DT_SINGLELINE);
  // The corner stays at 10, 5, while the far edges shrink from 300 and 50 to the text's own
  // extent.
  EXPECT_EQ(single.left, 10);
  EXPECT_EQ(single.right, 10 + Width(u"Last price"));
  EXPECT_EQ(single.bottom, 5 + tm_.tmHeight);

  const RECT two_lines = CalcRect(u"Bid\nAsk price", {0, 0, 300, 0}, 0);
  // The widest line sets the right edge, here the second one.
  EXPECT_EQ(two_lines.right, Width(u"Ask price"));
  EXPECT_EQ(two_lines.bottom, 2 * tm_.tmHeight);

  // Two words fit on a line of the width of "aaaa bbbb"; the third goes to the next one.
  const int room = Width(u"aaaa bbbb");
  const RECT wrapped = CalcRect(u"aaaa bbbb cccc", {0, 0, room, 0}, DT_WORDBREAK);
  EXPECT_EQ(wrapped.bottom, 2 * tm_.tmHeight);
  // The space at the break is not counted, and a line exactly as wide as the rectangle still fits.
  EXPECT_EQ(wrapped.right, room);
  // A word wider than the rectangle stays whole and widens it; an edit control breaks it.
  const RECT wide = CalcRect(u"abcdefghijkl x", {0, 0, Width(u"abc"), 0}, DT_WORDBREAK);
  EXPECT_EQ(wide.right, Width(u"abcdefghijkl"));
  EXPECT_EQ(wide.bottom, 2 * tm_.tmHeight);
  const RECT broken = CalcRect(u"abcdefghijkl", {0, 0, Width(u"abcd"), 0}, DT_WORDBREAK | DT_EDITCONTROL);
  EXPECT_EQ(broken.bottom, 3 * tm_.tmHeight);
  // Chinese text breaks between characters.
  const RECT chinese = CalcRect(u"\u4e2d\u6587\u5b57\u7b26", {0, 0, 2 * 12, 0}, DT_WORDBREAK);
  // A font height of -12 asks for an em of 12 pixels, and a Chinese character usually advances by
  // one em, so 24 pixels take two of the four characters on each line.
  EXPECT_EQ(chinese.bottom, 2 * tm_.tmHeight);
}

TEST_F(GdiTextTest, PrefixesAndTabs) {
  EXPECT_EQ(CalcRect(u"&File", {0, 0, 300, 0}, DT_SINGLELINE).right, Width(u"File"));
  EXPECT_EQ(CalcRect(u"A&&B", {0, 0, 300, 0}, DT_SINGLELINE).right, Width(u"A&B"));
  EXPECT_EQ(CalcRect(u"&File", {0, 0, 300, 0}, DT_SINGLELINE | DT_NOPREFIX).right, Width(u"&File"));
  // Tabs stop every eight average character widths.
  EXPECT_EQ(CalcRect(u"a\tb", {0, 0, 300, 0}, DT_SINGLELINE | DT_EXPANDTABS).right,
            8 * tm_.tmAveCharWidth + Width(u"b"));

  // The prefixed character is underlined: a line below the baseline under "F" only.
  RECT rect{10, 10, 190, 40};
  DrawTextW(dc(), u"&File", -1, &rect, DT_SINGLELINE);
  const int underline_y = 10 + tm_.tmAscent + 1;
  // A count equal to the width means that the row is black without a gap.
  EXPECT_EQ(canvas_.Count(kBlack, 10, underline_y, 10 + Width(u"F"), underline_y + 1), Width(u"F"));
  EXPECT_EQ(canvas_.Count(kBlack, 10 + Width(u"F"), underline_y, 10 + Width(u"File"), underline_y + 1), 0);
}

TEST_F(GdiTextTest, EllipsesShortenWhatDoesNotFit) {
  const int room = Width(u"Order status");
  // DT_MODIFYSTRING writes the shortened text back, so the buffer must be writable and have room
  // to spare for the dots.
  WCHAR text[64] = u"Order status pending";
  RECT rect{0, 0, room, 20};
  DrawTextW(dc(), text, -1, &rect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  const std::u16string shown(text);
  EXPECT_THAT(std::string(shown.begin(), shown.end()), testing::EndsWith("..."));
  EXPECT_LE(Width(shown), room);
  // More than three characters means that some of the text is left in front of the dots.
  EXPECT_GT(shown.size(), 3u);
  // Nothing is drawn right of the rectangle.
  EXPECT_EQ(canvas_.Count(kBlack, room, 0, 200, 20), 0);

  WCHAR fits[64] = u"Order";
  rect = {0, 30, room, 50};
  DrawTextW(dc(), fits, -1, &rect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  EXPECT_EQ(std::u16string(fits), u"Order");

  WCHAR path[64] = u"C:\\Torvi\\Config\\Layouts\\trading.ws";
  const int path_room = Width(u"C:\\Tor...\\trading.ws");
  rect = {0, 60, path_room, 80};
  DrawTextW(dc(), path, -1, &rect, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_MODIFYSTRING);
  const std::u16string shortened(path);
  // The part after the last backslash survives whole; the dots replace folders in the middle.
  EXPECT_THAT(std::string(shortened.begin(), shortened.end()), testing::EndsWith("...\\trading.ws"));
  EXPECT_LE(Width(shortened), path_room);
}

TEST_F(GdiTextTest, AlignmentPlacesTheOpaqueCell) {
  // The opaque background makes the whole text cell visible, not just the glyphs, so its position
  // can be checked to the pixel.
  SetBkMode(dc(), OPAQUE);
  SetBkColor(dc(), kRed);
  RECT rect{20, 10, 180, 60};
  const int drawn = DrawTextW(dc(), u"ab", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const int w = Width(u"ab");
  const int left = 20 + (160 - w) / 2;
  // With a text height of 15, say, the spare 35 halves to 17, the top is 27 and the call returns
  // 27 + 15 - 10 = 32.
  const int top = 10 + (50 - tm_.tmHeight) / 2;
  // The background cell is exactly the text's extent, centred both ways.
  EXPECT_EQ(canvas_.Count(kRed, 0, 0, 200, 100) + canvas_.Count(kBlack, left, top, left + w, top + tm_.tmHeight),
            w * tm_.tmHeight);
  EXPECT_EQ(canvas_.pixel(left - 1, top + 2), kWhite);
  EXPECT_EQ(canvas_.pixel(left + w, top + 2), kWhite);
  EXPECT_NE(canvas_.pixel(left, top), kWhite);
  // DT_VCENTER returns the offset from the top to the bottom of the text.
  EXPECT_EQ(drawn, top + tm_.tmHeight - 10);

  RECT bottom{20, 70, 180, 100};
  // The text ends on the rectangle's bottom edge, so the returned offset is the full height, 100 -
  // 70.
  EXPECT_EQ(DrawTextW(dc(), u"x", -1, &bottom, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE), 30);
  EXPECT_NE(canvas_.pixel(179, 99), kWhite);
  EXPECT_EQ(canvas_.pixel(180 - Width(u"x") - 1, 99), kWhite);
}

TEST_F(GdiTextTest, TextOutAlignsAndMovesTheCurrentPosition) {
  SetBkMode(dc(), OPAQUE);
  SetBkColor(dc(), kRed);
  const int w = Width(u"Qty");
  // The reference point is now the right end of the baseline: the cell ends just before x = 100
  // and reaches tmAscent above y = 50 and tmDescent below it.
  SetTextAlign(dc(), TA_RIGHT | TA_BASELINE);
  ASSERT_TRUE(TextOutW(dc(), 100, 50, u"Qty", 3));
  EXPECT_EQ(Ink(0, 0, 200, 100).left, 100 - w);
  EXPECT_EQ(Ink(0, 0, 200, 100).right, 100);
  EXPECT_EQ(Ink(0, 0, 200, 100).top, 50 - tm_.tmAscent);
  EXPECT_EQ(Ink(0, 0, 200, 100).bottom, 50 + tm_.tmDescent);

  // The coordinates passed to TextOutW are now ignored. Text starts at the current position, 5,
  // 70, which then moves right by the text's width.
  SetTextAlign(dc(), TA_UPDATECP);
  MoveToEx(dc(), 5, 70, nullptr);
  TextOutW(dc(), 0, 0, u"Qty", 3);
  POINT position{};
  GetCurrentPositionEx(dc(), &position);
  EXPECT_EQ(position.x, 5 + w);
  EXPECT_EQ(position.y, 70);
}

TEST_F(GdiTextTest, ExtTextOutOpaqueAndClipped) {
  SetBkMode(dc(), TRANSPARENT);
  SetBkColor(dc(), kRed);
  RECT rect{10, 10, 40, 30};
  // ETO_OPAQUE fills the rectangle whatever the background mode (MFC's FillSolidRect).
  ASSERT_TRUE(ExtTextOutW(dc(), 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr));
  EXPECT_EQ(canvas_.Count(kRed, 0, 0, 200, 100), 30 * 20);

  RECT clip{60, 10, 70, 40};
  ExtTextOutW(dc(), 60, 12, ETO_CLIPPED, &clip, u"WWWWWW", 6, nullptr);
  // The search starts at x = 50 to leave out the red rectangle, which ends at 40. The background
  // mode is still transparent, so only glyph pixels count.
  const RECT ink = Ink(50, 0, 200, 100);
  EXPECT_GE(ink.left, 60);
  EXPECT_LE(ink.right, 70);
  // Fails if nothing was drawn, since the box is then still inside out.
  EXPECT_LT(ink.left, ink.right);
}

TEST_F(GdiTextTest, GlyphsAreDrawnWithoutAntialiasing) {
  SetTextColor(dc(), RGB(0, 0, 255));
  SetBkMode(dc(), TRANSPARENT);
  TextOutW(dc(), 5, 5, u"Aq\u4e2d", 3);
  int blue = 0, other = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const COLORREF p = canvas_.pixel(x, y);
      // Antialiasing would blend blue with white at the edges, giving pixels that are neither.
      if (p == RGB(0, 0, 255))
        ++blue;
      else if (p != kWhite)
        ++other;
    }
  EXPECT_GT(blue, 20);
  EXPECT_EQ(other, 0);
}

// Lines drawn from the glyphs' kept ink against the same lines drawn by a painter: fonts with
// fallback glyphs, bold, italic and underlined ones, alignments, a rectangle that cuts the
// glyphs, an ellipsis, a prefix and a clipping region of two pieces.
struct InkCase {
  const char* name;
  LOGFONTW font;
  std::u16string text;
  // Serves twice: as the layout rectangle for DrawTextW and as the clip for ExtTextOutW.
  RECT rect;
  UINT format;
  bool two_piece_clip;
};

LOGFONTW Styled(LOGFONTW lf, bool italic, bool underline) {
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  return lf;
}

class GlyphInkTest : public ::testing::TestWithParam<InkCase> {
 protected:
  // The switch outlives the fixture and the test leaves it off, so it is turned on again here even
  // after a failed check.
  void TearDown() override { win32::SetGlyphInkKeptForTesting(true); }
  static void Draw(Canvas& canvas, const InkCase& c) {
    SelectedFont font(canvas.dc(), c.font);
    SetTextColor(canvas.dc(), RGB(0x12, 0x64, 0xA6));
    SetBkMode(canvas.dc(), TRANSPARENT);
    if (c.two_piece_clip) {
      HRGN left = CreateRectRgn(0, 0, 70, 60);
      HRGN right = CreateRectRgn(90, 10, 220, 30);
      // The union leaves out the columns 70 to 89, so a line running across them is cut in the
      // middle.
      CombineRgn(left, left, right, RGN_OR);
      SelectClipRgn(canvas.dc(), left);
      // SelectClipRgn works with a copy, so both regions can go at once.
      DeleteObject(left);
      DeleteObject(right);
    }
    RECT rect = c.rect;
    DrawTextW(canvas.dc(), c.text.c_str(), static_cast<int>(c.text.size()), &rect, c.format);
    ExtTextOutW(canvas.dc(), 4, 40, ETO_CLIPPED, &c.rect, c.text.c_str(), static_cast<UINT>(c.text.size()), nullptr);
    SelectClipRgn(canvas.dc(), nullptr);
  }
};

TEST_P(GlyphInkTest, KeptInkDrawsWhatThePainterDraws) {
  const InkCase& c = GetParam();
  Canvas kept(220, 60);
  Canvas painted(220, 60);
  win32::SetGlyphInkKeptForTesting(true);
  Draw(kept, c);
  // The second pass can meet ink kept by the first. The other canvas gets two passes as well, so
  // both see the same calls.
  Draw(kept, c);
  win32::SetGlyphInkKeptForTesting(false);
  Draw(painted, c);
  Draw(painted, c);
  int ink = 0;
  int differ = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 220; ++x) {
      ink += painted.pixel(x, y) != kWhite;
      // Alpha is compared separately because a COLORREF does not carry it.
      differ += kept.pixel(x, y) != painted.pixel(x, y) || win32::GetBitmapAlphaForTesting(kept.bitmap(), x, y) !=
                                                               win32::GetBitmapAlphaForTesting(painted.bitmap(), x, y);
    }
  // Two blank canvases would also agree, so the text has to show.
  EXPECT_GT(ink, 30) << "the text shows";
  EXPECT_EQ(differ, 0);
}

constexpr UINT kCell = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// The lambda turns each case's name into the end of the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, GlyphInkTest,
    ::testing::Values(
        InkCase{"LatinAndFallback",
                Face(u"Arial", -12),
                u"Aq\u4e2d 12,345.67 \u8cb7\u5165",
                {2, 2, 218, 30},
                DT_LEFT,
                false},
        InkCase{"BoldCutAboveAndBelow",
                Face(u"Tahoma", -16, FW_BOLD),
                u"Filled 98,765,432",
                {2, 8, 200, 18},
                DT_RIGHT | kCell,
                false},
        InkCase{"CentredCutAtBothEnds",
                Face(u"Courier New", -11),
                u"W00012 HSIZ4 0700.HK",
                {40, 0, 120, 30},
                DT_CENTER | kCell,
                false},
        InkCase{"ItalicWithEllipsis",
                Styled(Face(u"Arial", -20), true, false),
                u"\u4e70\u5165 Buy 21,345.50",
                {0, 0, 150, 36},
                DT_END_ELLIPSIS | kCell,
                false},
        InkCase{"UnderlinedWithPrefix",
                Styled(Face(u"Arial", -13), false, true),
                u"&Amend &&Cancel",
                {3, 3, 200, 30},
                DT_LEFT | DT_SINGLELINE,
                false},
        InkCase{"TwoPieceClip", Face(u"Arial", -15), u"Queue 14:59:59 -1.25%", {0, 0, 220, 40}, DT_LEFT | kCell, true}),
    [](const ::testing::TestParamInfo<InkCase>& info) { return std::string(info.param.name); });

}  // namespace
