/*
 * Runs one small cell paint against device contexts that record their GDI calls, and checks both
 * the recorded texts and the pixels it leaves. Recording comes in three forms: a DC created for
 * it, a scoped trace that sees calls on other DCs, and a switch on an existing DC. The last test
 * saves the painted surface as a PNG and reads it back through Qt.
 */
#include <QtGui/QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gdi_test_support.h"
#include "win32/brush.h"
#include "win32/pen.h"
#include "win32/recording_dc.h"
#include "win32/text_draw.h"

namespace {

using testing::ElementsAre;
using win32_test::Canvas;
using win32_test::Face;
using win32_test::TempFolder;

using gdi_colours::kBlue;
using gdi_colours::kRed;
using gdi_colours::kWhite;

// A small paint of the kind a grid cell makes.
void PaintCell(HDC dc, HDC icon) {
  const LOGFONTW lf = Face(u"Arial", -12, FW_BOLD);
  const HFONT font = CreateFontIndirectW(&lf);
  const HGDIOBJ old_font = SelectObject(dc, font);
  const HBRUSH red = CreateSolidBrush(kRed);
  const RECT cell{0, 0, 60, 20};
  FillRect(dc, &cell, red);
  SetTextColor(dc, kBlue);
  SetBkMode(dc, TRANSPARENT);
  // The count of 5 is in UTF-16 units, four for "Buy " and one for the character. The recorded
  // text shows that character as its three UTF-8 bytes.
  TextOutW(dc, 4, 3, u"Buy \u4e70", 5);
  MoveToEx(dc, 0, 19, nullptr);
  LineTo(dc, 60, 19);
  if (icon != nullptr) BitBlt(dc, 64, 2, 8, 8, icon, 0, 0, SRCCOPY);
  // The font must leave the DC before it is deleted. This is also the last call in the recording,
  // naming the DC's default System font.
  SelectObject(dc, old_font);
  DeleteObject(font);
  DeleteObject(red);
}

TEST(GdiRecordingTest, RecordsTheCallsOfAPaint) {
  const HDC dc = win32::CreateRecordingDCForTesting(80, 30);
  ASSERT_NE(dc, nullptr);
  PaintCell(dc, nullptr);
  // Only calls that act on the DC are listed; creating and deleting the font and brush leave no
  // entry. The null icon skips the BitBlt, so there are eight calls.
  EXPECT_THAT(win32::RecordedGdiCallTextsForTesting(dc),
              ElementsAre("SelectObject(font 'Arial' -12 700)", "FillRect([0,0,60,20],#ff0000)",
                          "SetTextColor(#0000ff)", "SetBkMode(TRANSPARENT)", "TextOut(4,3,'Buy \xe4\xb9\xb0')",
                          "MoveToEx(0,19)", "LineTo(60,19)", "SelectObject(font 'System' 16 700)"));
  const auto calls = win32::RecordedGdiCallsForTesting(dc);
  ASSERT_EQ(calls.size(), 8u);
  // Call 4 is the TextOut. Its record carries the font, colour and mode that earlier calls had
  // set, so a text can be checked without replaying the list.
  EXPECT_EQ(calls[4].font_face, u"Arial");
  EXPECT_EQ(calls[4].font_height, -12);
  EXPECT_EQ(calls[4].font_weight, FW_BOLD);
  EXPECT_EQ(calls[4].text_color, kBlue);
  EXPECT_EQ(calls[4].bk_mode, TRANSPARENT);
  // It paints as well.
  EXPECT_EQ(win32::GetSurfacePixelForTesting(dc, 1, 1), kRed);
  EXPECT_EQ(win32::GetSurfacePixelForTesting(dc, 70, 25), kWhite);
  EXPECT_EQ(win32::GetSurfacePixelForTesting(dc, 30, 19), RGB(0, 0, 0));
  win32::ClearRecordedGdiCallsForTesting(dc);
  EXPECT_TRUE(win32::RecordedGdiCallTextsForTesting(dc).empty());
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_EQ(win32::CreateRecordingDCForTesting(0, 10), nullptr);
}

TEST(GdiRecordingTest, TracesSeeEveryDC) {
  Canvas canvas(80, 30);
  win32::ScopedGdiTraceForTesting outer;
  {
    win32::ScopedGdiTraceForTesting inner;
    const RECT rect{1, 2, 3, 4};
    FillRect(canvas.dc(), &rect, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EXPECT_THAT(inner.call_texts(), ElementsAre("FillRect([1,2,3,4],#808080)"));
  }
  // The inner trace has ended, so just the outer one sees this call, after the FillRect that both
  // saw. The flags are written in a fixed order, not the order given here.
  RECT box{0, 0, 50, 20};
  DrawTextW(canvas.dc(), u"Ask", -1, &box, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  EXPECT_THAT(outer.call_texts(), ElementsAre("FillRect([1,2,3,4],#808080)",
                                              "DrawText('Ask',[0,0,50,20],DT_CENTER|DT_VCENTER|DT_SINGLELINE)"));
  // Recording can be switched on for any DC.
  win32::SetDCRecordingForTesting(canvas.dc(), true);
  Rectangle(canvas.dc(), 0, 0, 5, 5);
  // Recording starts empty when switched on: the earlier fill and text on this DC are not in the
  // list.
  EXPECT_THAT(win32::RecordedGdiCallTextsForTesting(canvas.dc()), ElementsAre("Rectangle(0,0,5,5)"));
  win32::SetDCRecordingForTesting(canvas.dc(), false);
}

TEST(GdiRecordingTest, APaintRendersToAPngWithTheExpectedPixels) {
  Canvas icon(8, 8);
  const RECT all{0, 0, 8, 8};
  const HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  FillRect(icon.dc(), &all, green);
  DeleteObject(green);
  Canvas canvas(80, 30);
  PaintCell(canvas.dc(), icon.dc());
  TempFolder folder;
  const std::string path = folder.File("cell.png");
  ASSERT_TRUE(win32::SaveDCSurfaceToPngForTesting(canvas.dc(), path));
  const QImage png(QString::fromStdString(path));
  ASSERT_EQ(png.width(), 80);
  EXPECT_EQ(png.pixel(1, 1), 0xFFFF0000u);    // the cell's fill
  EXPECT_EQ(png.pixel(59, 18), 0xFFFF0000u);  // its last pixel; the rectangle ends before 60
  EXPECT_EQ(png.pixel(60, 18), 0xFFFFFFFFu);
  EXPECT_EQ(png.pixel(59, 19), 0xFF000000u);  // the line stops before its end point
  EXPECT_EQ(png.pixel(60, 19), 0xFFFFFFFFu);
  EXPECT_EQ(png.pixel(64, 2), 0xFF00FF00u);  // the bitmap
  // The 8 x 8 icon at (64, 2) ends at 64 + 7 = 71 and 2 + 7 = 9.
  EXPECT_EQ(png.pixel(71, 9), 0xFF00FF00u);
  EXPECT_EQ(png.pixel(72, 9), 0xFFFFFFFFu);
  int text = 0;
  for (int y = 3; y < 17; ++y)
    for (int x = 4; x < 48; ++x) text += png.pixel(x, y) == 0xFF0000FFu;
  // Counts pure blue pixels where the text lies. A loose lower bound proves that text was drawn
  // without tying the test to exact glyph shapes.
  EXPECT_GT(text, 30);
}

}  // namespace
