// The pixel work behind the drawing calls: fills, brushes, one-pixel lines with GDI's
// rules, and a QPainter set up for what Qt draws for us. Private to win32_ui.
//
// Everything here works in picture coordinates of a PixelTarget and never paints outside
// its clip.

#ifndef PLATFORM_WIN32_UI_SRC_DC_PAINT_H_
#define PLATFORM_WIN32_UI_SRC_DC_PAINT_H_

#include <QtGui/QPainter>

#include <optional>
#include <vector>

#include "dc.h"

namespace win32::internal {

// Whether a pixel is inside the target's clip, fast for the usual single rectangle.
class ClipTester {
 public:
  explicit ClipTester(const QRegion& clip);
  // Compared as integers here: a line asks it for every pixel.
  bool contains(int x, int y) const {
    if (x < left_ || x > right_ || y < top_ || y > bottom_) return false;
    return single_ || region_->contains(QPoint(x, y));
  }

 private:
  const QRegion* region_;
  int left_;
  int top_;
  int right_;
  int bottom_;
  bool single_;
};

// What a brush paints at each pixel.
struct BrushPaint {
  enum class Kind { kNone, kSolid, kTile };
  Kind kind = Kind::kNone;
  QRgb colour = 0;
  QImage tile;    // 32-bit; a pixel with alpha 0 leaves the destination alone
  QPoint origin;  // picture coordinates of the tile's first pixel

  QRgb at(int x, int y) const {
    if (kind == Kind::kSolid) return colour;
    const int tx = ((x - origin.x()) % tile.width() + tile.width()) % tile.width();
    const int ty = ((y - origin.y()) % tile.height() + tile.height()) % tile.height();
    return reinterpret_cast<const QRgb*>(tile.constScanLine(ty))[tx];
  }
};

BrushPaint PaintFor(const DeviceContext& dc, const BrushObject* brush, const PixelTarget& target);
BrushPaint SolidPaint(QRgb colour);

// Fills area (picture coordinates) within the clip: with the DC's ROP2 for shape
// interiors, or with a ternary raster operation that reads the pattern and destination.
void FillWithRop2(const PixelTarget& target, const QRegion& area, const BrushPaint& paint, int rop2);
// What FillWithRop2 does with a solid paint and R2_COPYPEN on one rectangle (picture
// coordinates), without building regions: the lists and grids fill thousands of cells a paint.
void FillSolidArea(const PixelTarget& target, const QRect& area, QRgb colour);
// FillRect with a solid brush of `colour`, recorded as such, without making the brush.
int FillRectWithColour(HDC hdc, const RECT& rect, COLORREF colour);
void FillWithRop3(const PixelTarget& target, const QRegion& area, const BrushPaint& paint, std::uint8_t rop3);

// Lines one pixel wide with GDI's rules: every segment leaves out its end point; a dash
// pattern runs on from one segment to the next.
class CosmeticLine {
 public:
  CosmeticLine(const DeviceContext& dc, const PenObject& pen, const PixelTarget& target);
  // Picture coordinates.
  void Segment(QPoint from, QPoint to);

 private:
  void Pixel(int x, int y, bool on);
  // Whether the pattern draws the next pixel; moves the pattern on by one.
  bool NextDash();
  // A solid pen's level or upright segment on a 32-bit picture, a clip rectangle at a time
  // (grid lines are most of what a list paints); false for any other segment.
  bool StraightSolidSpan(QPoint from, QPoint to);

  const PixelTarget& target_;
  ClipTester clip_;
  // A 32-bit picture's row 0 and the step to the next row: the picture is not reallocated
  // while a line is drawn, and its rows are found without asking the image for each pixel.
  uchar* row0_ = nullptr;
  qsizetype row_step_ = 0;
  QRgb colour_;
  QRgb gap_colour_;
  bool opaque_gaps_;
  int rop2_;
  std::vector<int> pattern_;  // on, off, on, off... in pixels; empty: solid
  int position_ = 0;          // in the pattern
  int period_ = 0;
};

// The Qt composition mode for a ROP2 (R2_BLACK/R2_WHITE change the colour instead);
// nullopt for R2_NOP.
std::optional<QPainter::CompositionMode> CompositionFor(int rop2, QColor* colour);

// A QPainter on the target for what Qt draws (text, curves, polygons, wide lines): no
// anti-aliasing, clipped, in device coordinates of the DC. Pictures Qt cannot paint on
// (monochrome, palette) are painted through a 32-bit copy and written back on
// destruction.
class TargetPainter {
 public:
  explicit TargetPainter(const PixelTarget& target);
  ~TargetPainter();
  TargetPainter(const TargetPainter&) = delete;
  TargetPainter& operator=(const TargetPainter&) = delete;

  QPainter* get() { return painter_ ? &*painter_ : nullptr; }
  QPainter* operator->() { return get(); }

 private:
  const PixelTarget& target_;
  QImage copy_;
  QImage original_;
  std::optional<QPainter> painter_;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_DC_PAINT_H_
