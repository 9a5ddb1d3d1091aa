// Fills and raster operations read back from the memory of DIB sections: every pixel of the
// area gets what the operation gives it and every other pixel keeps its own, whatever the
// width of the area, the clip and the order of the DIB's rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "gdi_test_support.h"
#include "win32/brush.h"
#include "win32/dc_clip.h"
#include "win32/pen.h"
#include "win32/text_draw.h"

namespace {

constexpr int kWidth = 140;
constexpr int kHeight = 7;

// A 32-bit DIB section in a memory DC, its pixels at first a pattern with a colour of its own
// for each pixel of a row.
class Picture {
 public:
  explicit Picture(bool top_down) : top_down_(top_down), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = top_down ? -kHeight : kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) at(x, y) = Before(x, y);
  }
  ~Picture() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool made() const { return bitmap_ != nullptr && bits_ != nullptr; }
  HDC dc() const { return dc_; }
  // The word of pixel (x, y), y from the top of the picture, in the DIB's memory.
  std::uint32_t& at(int x, int y) const {
    const int row = top_down_ ? y : kHeight - 1 - y;
    return static_cast<std::uint32_t*>(bits_)[row * kWidth + x];
  }
  static std::uint32_t Before(int x, int y) {
    return 0xFF000000u |
           ((static_cast<std::uint32_t>(x) * 0x2F1B37u + static_cast<std::uint32_t>(y) * 0x9A4C05u) & 0x00FFFFFFu);
  }

  // Every pixel for which `in` holds is `after` of its pixel before; every other one is as it
  // was. Reports the first pixels that are not.
  void Expect(const std::function<bool(int, int)>& in, const std::function<std::uint32_t(std::uint32_t)>& after) const {
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const std::uint32_t before = Before(x, y);
        const std::uint32_t expected = in(x, y) ? after(before) : before;
        if (at(x, y) == expected) continue;
        if (++wrong <= 4)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << at(x, y) << ", not " << expected;
      }
    EXPECT_EQ(wrong, 0);
  }

 private:
  bool top_down_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  void* bits_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// The pixel word of a colour, opaque.
std::uint32_t Word(COLORREF colour) {
  return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// What a binary raster operation (R2_*: 1 + a truth table indexed by (pen << 1) | destination)
// gives, worked out bit by bit; the result is opaque.
std::uint32_t Binary(int rop2, std::uint32_t pen, std::uint32_t destination) {
  std::uint32_t result = 0;
  for (int bit = 0; bit < 24; ++bit) {
    const unsigned index = (((pen >> bit) & 1u) << 1) | ((destination >> bit) & 1u);
    if ((static_cast<unsigned>(rop2 - 1) >> index) & 1u) result |= 1u << bit;
  }
  return result | 0xFF000000u;
}

// What a ternary raster operation without a source (its truth table indexed by
// (pattern << 2) | (source << 1) | destination, the source clear) gives, bit by bit; opaque.
std::uint32_t Ternary(DWORD rop, std::uint32_t pattern, std::uint32_t destination) {
  const unsigned code = (rop >> 16) & 0xFFu;
  std::uint32_t result = 0;
  for (int bit = 0; bit < 24; ++bit) {
    const unsigned index = (((pattern >> bit) & 1u) << 2) | ((destination >> bit) & 1u);
    if ((code >> index) & 1u) result |= 1u << bit;
  }
  return result | 0xFF000000u;
}

std::string Orientation(bool top_down) { return top_down ? "top-down" : "bottom-up"; }

// Rectangles across the widths at which rows are written pixel by pixel, in blocks, and in
// blocks that do not divide them; in colours of one byte four times over (white) and not.
TEST(GdiFillTest, ASolidFillSetsExactlyItsRectangleAtEveryWidthInEitherRowOrder) {
  const struct {
    int width;
    int height;
  } kSizes[] = {{1, 5}, {2, 1}, {16, 2}, {17, 7}, {100, 6}, {127, 3}, {128, 2}, {129, 4}, {138, 7}};
  const COLORREF kColours[] = {RGB(0x12, 0x34, 0x56), gdi_colours::kWhite, gdi_colours::kBlack};
  enum class Way { kFillRect, kOpaqueText, kPatCopy };
  for (const Way way : {Way::kFillRect, Way::kOpaqueText, Way::kPatCopy})
    for (const bool top_down : {true, false})
      for (const COLORREF colour : kColours)
        for (const auto& size : kSizes) {
          SCOPED_TRACE(testing::Message()
                       << "way " << static_cast<int>(way) << ", " << Orientation(top_down) << ", colour " << std::hex
                       << colour << std::dec << ", " << size.width << " x " << size.height);
          Picture picture(top_down);
          ASSERT_TRUE(picture.made());
          const RECT area{2, 0, 2 + size.width, size.height};
          const HBRUSH brush = CreateSolidBrush(colour);
          const HGDIOBJ previous = SelectObject(picture.dc(), brush);
          switch (way) {
            case Way::kFillRect:
              FillRect(picture.dc(), &area, brush);
              break;
            case Way::kOpaqueText:
              SetBkColor(picture.dc(), colour);
              ExtTextOutW(picture.dc(), 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
              break;
            case Way::kPatCopy:
              PatBlt(picture.dc(), area.left, area.top, size.width, size.height, PATCOPY);
              break;
          }
          SelectObject(picture.dc(), previous);
          DeleteObject(brush);
          picture.Expect(
              [&](int x, int y) { return x >= area.left && x < area.right && y >= area.top && y < area.bottom; },
              [&](std::uint32_t) { return Word(colour); });
        }
}

// A clip of several pieces, narrow and wide: a fill reaches each of them and nothing between.
TEST(GdiFillTest, ASolidFillOverAClipOfPiecesLeavesWhatIsBetweenThem) {
  for (const bool top_down : {true, false}) {
    SCOPED_TRACE(Orientation(top_down));
    Picture picture(top_down);
    ASSERT_TRUE(picture.made());
    ExcludeClipRect(picture.dc(), 3, 0, 6, kHeight);
    ExcludeClipRect(picture.dc(), 60, 2, 100, 4);
    const RECT all{0, 0, kWidth, kHeight};
    const HBRUSH brush = CreateSolidBrush(RGB(0x80, 0x40, 0x20));
    FillRect(picture.dc(), &all, brush);
    DeleteObject(brush);
    picture.Expect([](int x, int y) { return !(x >= 3 && x < 6) && !(x >= 60 && x < 100 && y >= 2 && y < 4); },
                   [](std::uint32_t) { return Word(RGB(0x80, 0x40, 0x20)); });
  }
}

// Each of the sixteen binary operations, as a shape's interior of a solid brush and as level
// and upright lines of a solid pen, narrow and wide, with a clip of one piece and of two.
TEST(GdiFillTest, EachBinaryRasterOperationGivesItsTruthTableOverEveryPixel) {
  const COLORREF kPaint = RGB(0xC3, 0x5A, 0x0F);
  for (int rop2 = R2_BLACK; rop2 <= R2_WHITE; ++rop2)
    for (const bool top_down : {true, false})
      for (const bool clipped : {false, true})
        for (const int width : {5, 130}) {
          SCOPED_TRACE(testing::Message() << "R2 " << rop2 << ", " << Orientation(top_down)
                                          << (clipped ? ", a clip of two pieces" : "") << ", " << width << " wide");
          Picture picture(top_down);
          ASSERT_TRUE(picture.made());
          HDC dc = picture.dc();
          if (clipped) ExcludeClipRect(dc, 4, 0, 6, kHeight);
          auto kept = [clipped](int x) { return clipped && x >= 4 && x < 6; };
          SetROP2(dc, rop2);
          // Without a pen a rectangle fills one pixel less each way: [1, 1 + width) x [1, 3).
          const HBRUSH brush = CreateSolidBrush(kPaint);
          const HGDIOBJ old_brush = SelectObject(dc, brush);
          const HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
          Rectangle(dc, 1, 1, 2 + width, 4);
          // A level line on row 4 and an upright one in the last column, their end points left out.
          const HPEN pen = CreatePen(PS_SOLID, 1, kPaint);
          SelectObject(dc, pen);
          MoveToEx(dc, 1, 4, nullptr);
          LineTo(dc, 1 + width, 4);
          MoveToEx(dc, kWidth - 1, 0, nullptr);
          LineTo(dc, kWidth - 1, kHeight - 1);
          SelectObject(dc, old_pen);
          SelectObject(dc, old_brush);
          DeleteObject(pen);
          DeleteObject(brush);
          picture.Expect(
              [&](int x, int y) {
                if (kept(x)) return false;
                const bool inside = x >= 1 && x < 1 + width && y >= 1 && y < 3;
                const bool level = x >= 1 && x < 1 + width && y == 4;
                const bool upright = x == kWidth - 1 && y < kHeight - 1;
                return inside || level || upright;
              },
              [&](std::uint32_t before) { return Binary(rop2, Word(kPaint), before); });
        }
}

// PatBlt with each kind of operation that reads no source: of the pattern alone, of the
// destination alone, of both, and of neither.
TEST(GdiFillTest, PatBltOfASolidBrushGivesTheOperationsTruthTableOverEveryPixel) {
  const DWORD kOperations[] = {PATCOPY,
                               PATINVERT,
                               DSTINVERT,
                               BLACKNESS,
                               WHITENESS,
                               0x000F0001u /* not pattern */,
                               0x00A000C9u /* pattern and destination */,
                               0x00FA0089u /* pattern or destination */,
                               0x00AA0029u /* destination */};
  const COLORREF kPaint = RGB(0x3C, 0xA5, 0xF0);
  for (const DWORD rop : kOperations)
    for (const bool top_down : {true, false})
      for (const int width : {3, 135}) {
        SCOPED_TRACE(testing::Message() << "rop " << std::hex << rop << std::dec << ", " << Orientation(top_down)
                                        << ", " << width << " wide");
        Picture picture(top_down);
        ASSERT_TRUE(picture.made());
        const HBRUSH brush = CreateSolidBrush(kPaint);
        const HGDIOBJ previous = SelectObject(picture.dc(), brush);
        ExcludeClipRect(picture.dc(), 2, 2, 3, 3);
        EXPECT_TRUE(PatBlt(picture.dc(), 1, 1, width, 5, rop));
        SelectObject(picture.dc(), previous);
        DeleteObject(brush);
        picture.Expect([&](int x, int y) { return x >= 1 && x < 1 + width && y >= 1 && y < 6 && !(x == 2 && y == 2); },
                       [&](std::uint32_t before) { return Ternary(rop, Word(kPaint), before); });
      }
}

// The null brush gives no pattern: an operation that reads one leaves the destination as it
// is, with or without a source.
TEST(GdiFillTest, AnOperationOfThePatternWithTheNullBrushLeavesTheDestinationAlone) {
  const DWORD kOperations[] = {PATCOPY, PATINVERT, MERGECOPY, PATPAINT};
  win32_test::Canvas source(kWidth, kHeight);
  const RECT all{0, 0, kWidth, kHeight};
  const HBRUSH red = CreateSolidBrush(gdi_colours::kRed);
  FillRect(source.dc(), &all, red);
  DeleteObject(red);
  for (const DWORD rop : kOperations)
    for (const bool top_down : {true, false}) {
      SCOPED_TRACE(testing::Message() << "rop " << std::hex << rop << std::dec << ", " << Orientation(top_down));
      Picture picture(top_down);
      ASSERT_TRUE(picture.made());
      SelectObject(picture.dc(), GetStockObject(NULL_BRUSH));
      const bool with_source = ((rop >> 18) & 0x33u) != ((rop >> 16) & 0x33u);
      EXPECT_TRUE(with_source ? BitBlt(picture.dc(), 1, 1, 40, 5, source.dc(), 0, 0, rop)
                              : PatBlt(picture.dc(), 1, 1, 40, 5, rop));
      picture.Expect([](int, int) { return false; }, [](std::uint32_t before) { return before; });
    }
}

}  // namespace
