/*
 * Checks GradientFill by drawing on a small white canvas and reading single pixels back. Each
 * rectangle names its corners by index into a shared vertex array, the first index giving the
 * start colour and the second the end colour. Right and bottom edges are exclusive, and calls with
 * bad arguments must leave the canvas as it was.
 */
#include <gtest/gtest.h>

#include "gdi_test_support.h"
#include "win32/gradient_fill.h"

namespace {

using win32_test::Canvas;

// TRIVERTEX channels are 16 bits wide with the intensity in the high byte, so 96 becomes 0x6000.
TRIVERTEX Vertex(LONG x, LONG y, BYTE r, BYTE g, BYTE b) {
  return TRIVERTEX{x, y, static_cast<COLOR16>(r << 8), static_cast<COLOR16>(g << 8), static_cast<COLOR16>(b << 8), 0};
}

TEST(GdiGradientTest, RectanglesRunFromTheFirstColourToTheSecondAlongTheirAxis) {
  Canvas canvas(40, 40);
  TRIVERTEX vertices[] = {Vertex(0, 0, 0, 0, 0), Vertex(10, 31, 96, 96, 96), Vertex(20, 0, 200, 0, 0),
                          Vertex(31, 10, 0, 0, 200)};
  GRADIENT_RECT vertical{0, 1};
  ASSERT_TRUE(GradientFill(canvas.dc(), vertices, 4, &vertical, 1, GRADIENT_FILL_RECT_V));
  EXPECT_EQ(canvas.pixel(5, 0), RGB(0, 0, 0));
  // 31 rows make 30 steps, so row 30 holds the end colour exactly and row 15 half of it: 96 * 15 /
  // 30 = 48.
  EXPECT_EQ(canvas.pixel(5, 30), RGB(96, 96, 96));
  EXPECT_EQ(canvas.pixel(9, 15), RGB(48, 48, 48));
  EXPECT_EQ(canvas.pixel(10, 15), RGB(255, 255, 255)) << "the right edge is not filled";
  EXPECT_EQ(canvas.pixel(5, 31), RGB(255, 255, 255)) << "the bottom edge is not filled";

  GRADIENT_RECT horizontal{2, 3};
  ASSERT_TRUE(GradientFill(canvas.dc(), vertices, 4, &horizontal, 1, GRADIENT_FILL_RECT_H));
  EXPECT_EQ(canvas.pixel(20, 5), RGB(200, 0, 0));
  EXPECT_EQ(canvas.pixel(30, 5), RGB(0, 0, 200));
  EXPECT_EQ(canvas.pixel(25, 0), canvas.pixel(25, 9)) << "one colour a column";
}

TEST(GdiGradientTest, BadArgumentsDrawNothing) {
  Canvas canvas(10, 10);
  TRIVERTEX vertices[] = {Vertex(0, 0, 0, 0, 0), Vertex(10, 10, 0, 0, 0)};
  GRADIENT_RECT outside{0, 2};
  GRADIENT_RECT inside{0, 1};
  EXPECT_FALSE(GradientFill(canvas.dc(), vertices, 2, &outside, 1, GRADIENT_FILL_RECT_V));
  EXPECT_FALSE(GradientFill(canvas.dc(), vertices, 2, &inside, 1, GRADIENT_FILL_TRIANGLE));
  EXPECT_FALSE(GradientFill(nullptr, vertices, 2, &inside, 1, GRADIENT_FILL_RECT_V));
  // Both vertices are black, so a fill that slipped through would lower the count of 10 * 10 white
  // pixels.
  EXPECT_EQ(canvas.Count(RGB(255, 255, 255), 0, 0, 10, 10), 100);
}

}  // namespace
