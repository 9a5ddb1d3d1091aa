#include "dc_paint.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gdi_colour.h"

namespace win32::internal {
namespace {

// The six hatches, 8 x 8; true marks the hatch lines.
bool HatchBit(int hatch, int x, int y) {
  switch (hatch) {
    case HS_HORIZONTAL:
      return y == 7;
    case HS_VERTICAL:
      return x == 7;
    case HS_FDIAGONAL:
      return x == y;
    case HS_BDIAGONAL:
      return x == 7 - y;
    case HS_CROSS:
      return x == 7 || y == 7;
    case HS_DIAGCROSS:
      return x == y || x == 7 - y;
    default:
      return false;
  }
}

QImage HatchTile(int hatch, QRgb fore, QRgb back) {
  QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 8; ++y) {
    auto* row = reinterpret_cast<QRgb*>(tile.scanLine(y));
    for (int x = 0; x < 8; ++x) row[x] = HatchBit(hatch, x, y) ? fore : back;
  }
  return tile;
}

QImage PatternTile(const QImage& pattern, QRgb text, QRgb back) {
  QImage tile(pattern.size(), QImage::Format_ARGB32_Premultiplied);
  const bool mono = pattern.format() == QImage::Format_Mono;
  for (int y = 0; y < pattern.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(tile.scanLine(y));
    for (int x = 0; x < pattern.width(); ++x)
      row[x] = mono ? (pattern.pixelIndex(x, y) ? back : text) : (pattern.pixel(x, y) | 0xFF000000u);
  }
  return tile;
}

// Rows from this many pixels on are written in blocks (memset, memcpy); narrower ones a
// pixel at a time, which costs less than the calls where a row is short.
constexpr int kBlockRowPixels = 128;
// The pixels stored one by one at the start of a row written in blocks.
constexpr int kSeedPixels = 16;

// Sets `count` (at least kSeedPixels) pixels from `row` on to `colour` in a few block writes:
// a colour of one byte four times over is a memset; any other is stored in the first pixels,
// which are then copied onto the rest in blocks that double.
void FillRowInBlocks(QRgb* row, int count, QRgb colour) {
  const auto byte = static_cast<unsigned char>(colour);
  if (colour == byte * 0x01010101u) {
    std::memset(row, byte, static_cast<size_t>(count) * sizeof(QRgb));
    return;
  }
  std::fill_n(row, kSeedPixels, colour);
  for (int done = kSeedPixels; done < count;) {
    const int block = std::min(done, count - done);
    std::memcpy(row + done, row, static_cast<size_t>(block) * sizeof(QRgb));
    done += block;
  }
}

// Fills `rect` (picture coordinates, within the picture) of a 32-bit picture with `colour`,
// a row after the other; a wide rectangle's first row in blocks, each other row a copy of it.
void FillRect32(const PixelView& view, const QRect& rect, QRgb colour) {
  const int width = rect.width();
  if (width <= 0 || rect.height() <= 0) return;
  const qsizetype stride = view.row_stride();
  auto* const first = reinterpret_cast<uchar*>(view.row32(rect.top()) + rect.left());
  uchar* row = first;
  if (width < kBlockRowPixels) {
    for (int y = rect.top();; row += stride) {
      std::fill_n(reinterpret_cast<QRgb*>(row), width, colour);
      if (++y > rect.bottom()) return;
    }
  }
  FillRowInBlocks(reinterpret_cast<QRgb*>(first), width, colour);
  const size_t bytes = static_cast<size_t>(width) * sizeof(QRgb);
  for (int y = rect.top() + 1; y <= rect.bottom(); ++y) {
    row += stride;
    std::memcpy(row, first, bytes);
  }
}

template <class Combine>
void Fill(const PixelTarget& target, const QRegion& area, const BrushPaint& paint, Combine combine) {
  if (paint.kind == BrushPaint::Kind::kNone || target.empty()) return;
  const QRegion region = area.intersected(target.clip);
  const PixelView& view = target.view;
  if (view.is32() && paint.kind == BrushPaint::Kind::kSolid) {
    const QRgb p = paint.colour;
    if (qAlpha(p) == 0) return;
    // The raster operations work bit by bit, so one that gives the same over a clear and over
    // a set destination gives that over any: the area is filled with it.
    const QRgb over_clear = combine(p, 0u);
    if (over_clear == combine(p, 0xFFFFFFFFu)) {
      for (const QRect& r : region) FillRect32(view, r, over_clear);
      return;
    }
    for (const QRect& r : region) {
      for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* row = view.row32(y);
        for (int x = r.left(); x <= r.right(); ++x) row[x] = combine(p, row[x]);
      }
    }
    return;
  }
  for (const QRect& r : region) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      if (view.is32()) {
        QRgb* row = view.row32(y);
        for (int x = r.left(); x <= r.right(); ++x) {
          const QRgb p = paint.at(x, y);
          if (qAlpha(p) != 0) row[x] = combine(p, row[x]);
        }
      } else {
        for (int x = r.left(); x <= r.right(); ++x) {
          const QRgb p = paint.at(x, y);
          if (qAlpha(p) != 0) view.set(x, y, combine(p, view.get(x, y)));
        }
      }
    }
  }
}

// Calls visit(x, y) for each pixel of a slanted segment but its end point: one a step along
// the major axis, the minor axis at minor_delta * i / steps rounded to the nearest, halves
// upward: the quotient of (2 * minor_delta * i + steps) by 2 * steps, kept with its
// remainder, which a step moves by at most one.
template <class Visit>
void StepAlong(QPoint from, QPoint to, Visit&& visit) {
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  const int steps = std::max(std::abs(dx), std::abs(dy));
  const bool level = std::abs(dx) >= std::abs(dy);
  const int major_step = (level ? dx : dy) > 0 ? 1 : -1;
  const int twice_minor = 2 * (level ? dy : dx);
  const int divisor = 2 * steps;
  int minor = 0;
  int remainder = steps;
  for (int i = 0; i < steps; ++i) {
    const int along = i * major_step;
    visit(from.x() + (level ? along : minor), from.y() + (level ? minor : along));
    remainder += twice_minor;
    if (remainder >= divisor) {
      remainder -= divisor;
      ++minor;
    } else if (remainder < 0) {
      remainder += divisor;
      --minor;
    }
  }
}

}  // namespace

ClipTester::ClipTester(const QRegion& clip) : region_(&clip), single_(clip.rectCount() <= 1) {
  const QRect bounds = clip.boundingRect();
  left_ = bounds.left();
  top_ = bounds.top();
  right_ = bounds.right();
  bottom_ = bounds.bottom();
}

BrushPaint SolidPaint(QRgb colour) {
  BrushPaint paint;
  paint.kind = BrushPaint::Kind::kSolid;
  paint.colour = colour | 0xFF000000u;
  return paint;
}

BrushPaint PaintFor(const DeviceContext& dc, const BrushObject* brush, const PixelTarget& target) {
  BrushPaint paint;
  if (brush == nullptr || brush->style == BS_NULL) return paint;
  if (brush->dc_brush) return SolidPaint(ToQRgb(dc.state.dc_brush_color));
  if (brush->style == BS_SOLID) return SolidPaint(ToQRgb(brush->color));
  const QRgb back = dc.state.bk_mode == OPAQUE ? ToQRgb(dc.state.bk_color) : 0u;
  if (brush->style == BS_HATCHED) {
    paint.tile = HatchTile(brush->hatch, ToQRgb(brush->color), back);
  } else if (!brush->pattern.isNull()) {
    paint.tile = PatternTile(brush->pattern, ToQRgb(dc.state.text_color), ToQRgb(dc.state.bk_color));
  } else {
    return SolidPaint(ToQRgb(brush->color));
  }
  paint.kind = BrushPaint::Kind::kTile;
  paint.origin = target.offset + QPoint(dc.state.brush_org.x, dc.state.brush_org.y);
  return paint;
}

void FillSolidArea(const PixelTarget& target, const QRect& area, QRgb colour) {
  if (!target.view.valid()) return;
  if (!target.view.is32()) {
    FillWithRop2(target, QRegion(area), SolidPaint(colour), R2_COPYPEN);
    return;
  }
  colour |= 0xFF000000u;
  if (target.clip.rectCount() == 1) {
    FillRect32(target.view, area.intersected(target.clip.boundingRect()), colour);
    return;
  }
  for (const QRect& clip : target.clip) FillRect32(target.view, area.intersected(clip), colour);
}

void FillWithRop2(const PixelTarget& target, const QRegion& area, const BrushPaint& paint, int rop2) {
  if (rop2 == R2_NOP) return;
  if (rop2 == R2_COPYPEN && paint.kind == BrushPaint::Kind::kSolid && target.view.is32()) {
    if (area.rectCount() == 1) {
      FillSolidArea(target, area.boundingRect(), paint.colour);
      return;
    }
    const QRegion region = area.intersected(target.clip);
    for (const QRect& r : region) FillRect32(target.view, r, paint.colour);
    return;
  }
  Fill(target, area, paint, [rop2](QRgb p, QRgb d) { return ApplyRop2(rop2, p, d); });
}

void FillWithRop3(const PixelTarget& target, const QRegion& area, const BrushPaint& paint, std::uint8_t rop3) {
  if (rop3 == 0xF0) {
    FillWithRop2(target, area, paint, R2_COPYPEN);
    return;
  }
  if (!Rop3UsesPattern(rop3)) {
    // BLACKNESS, WHITENESS, DSTINVERT: any opaque paint serves as the unused pattern.
    Fill(target, area, SolidPaint(0), [rop3](QRgb p, QRgb d) { return ApplyRop3(rop3, p, 0, d); });
    return;
  }
  Fill(target, area, paint, [rop3](QRgb p, QRgb d) { return ApplyRop3(rop3, p, 0, d); });
}

CosmeticLine::CosmeticLine(const DeviceContext& dc, const PenObject& pen, const PixelTarget& target)
    : target_(target),
      clip_(target.clip),
      colour_(ToQRgb(dc.PenColour())),
      gap_colour_(ToQRgb(dc.state.bk_color)),
      opaque_gaps_(dc.state.bk_mode == OPAQUE),
      rop2_(dc.state.rop2) {
  if (target.view.valid() && target.view.is32()) {
    row0_ = reinterpret_cast<uchar*>(target.view.row32(0));
    row_step_ = target.view.row_stride();
  }
  switch (pen.line_style()) {
    case PS_DASH:
      pattern_ = {18, 6};
      break;
    case PS_DOT:
      pattern_ = {3, 3};
      break;
    case PS_DASHDOT:
      pattern_ = {9, 6, 3, 6};
      break;
    case PS_DASHDOTDOT:
      pattern_ = {9, 3, 3, 3, 3, 3};
      break;
    case PS_ALTERNATE:
      pattern_ = {1, 1};
      break;
    case PS_USERSTYLE:
      for (DWORD entry : pen.user_style) pattern_.push_back(std::max<int>(1, static_cast<int>(entry)));
      if (pattern_.size() % 2 == 1) pattern_.push_back(pattern_.back());
      break;
    default:
      break;
  }
  for (int length : pattern_) period_ += length;
}

void CosmeticLine::Pixel(int x, int y, bool on) {
  if (!clip_.contains(x, y)) return;
  if (!on && !opaque_gaps_) return;
  const QRgb colour = on ? colour_ : gap_colour_;
  if (row0_ != nullptr) {
    QRgb& pixel = reinterpret_cast<QRgb*>(row0_ + y * row_step_)[x];
    pixel = ApplyRop2(rop2_, colour, pixel);
    return;
  }
  const PixelView& view = target_.view;
  view.set(x, y, ApplyRop2(rop2_, colour, view.get(x, y)));
}

bool CosmeticLine::StraightSolidSpan(QPoint from, QPoint to) {
  if (period_ > 0 || !target_.view.is32() || (from.x() != to.x() && from.y() != to.y())) return false;
  if (from == to) return true;
  // The end point is left out: the span runs from `from` up to the pixel before `to`.
  QRect line(from, from);
  if (from.y() == to.y()) {
    to.x() > from.x() ? line.setRight(to.x() - 1) : line.setLeft(to.x() + 1);
  } else {
    to.y() > from.y() ? line.setBottom(to.y() - 1) : line.setTop(to.y() + 1);
  }
  // A raster operation that does not read the destination (it works bit by bit, so the same
  // over a clear and a set pixel) draws the span as a fill of its one result.
  const QRgb over_clear = ApplyRop2(rop2_, colour_, 0u);
  if (rop2_ == R2_COPYPEN || over_clear == ApplyRop2(rop2_, colour_, 0xFFFFFFFFu)) {
    FillSolidArea(target_, line, over_clear);
    return true;
  }
  for (const QRect& clip : target_.clip) {
    const QRect part = clip.intersected(line);
    for (int y = part.top(); y <= part.bottom(); ++y) {
      QRgb* row = target_.view.row32(y);
      for (int x = part.left(); x <= part.right(); ++x) row[x] = ApplyRop2(rop2_, colour_, row[x]);
    }
  }
  return true;
}

bool CosmeticLine::NextDash() {
  if (period_ == 0) return true;
  int at = position_;
  size_t dash = 0;
  while (at >= pattern_[dash]) at -= pattern_[dash++];
  position_ = (position_ + 1) % period_;
  return dash % 2 == 0;
}

void CosmeticLine::Segment(QPoint from, QPoint to) {
  if (rop2_ == R2_NOP) return;
  if (StraightSolidSpan(from, to)) return;
  if (row0_ != nullptr && rop2_ == R2_COPYPEN) {
    // Most lines drawn (the charts' indicator lines, the grids' dashes): the pen's or the
    // gap's colour copied onto a 32-bit picture, each pixel stored where the clip has it.
    const QRgb pen = ApplyRop2(R2_COPYPEN, colour_, 0u);
    const QRgb gap = ApplyRop2(R2_COPYPEN, gap_colour_, 0u);
    StepAlong(from, to, [&](int x, int y) {
      const bool on = NextDash();
      if ((on || opaque_gaps_) && clip_.contains(x, y)) {
        reinterpret_cast<QRgb*>(row0_ + y * row_step_)[x] = on ? pen : gap;
      }
    });
    return;
  }
  StepAlong(from, to, [this](int x, int y) { Pixel(x, y, NextDash()); });
}

std::optional<QPainter::CompositionMode> CompositionFor(int rop2, QColor* colour) {
  switch (rop2) {
    case R2_COPYPEN:
      return QPainter::CompositionMode_SourceOver;
    case R2_BLACK:
      *colour = Qt::black;
      return QPainter::CompositionMode_SourceOver;
    case R2_WHITE:
      *colour = Qt::white;
      return QPainter::CompositionMode_SourceOver;
    case R2_NOP:
      return std::nullopt;
    case R2_NOT:
      return QPainter::RasterOp_NotDestination;
    case R2_XORPEN:
      return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTXORPEN:
      return QPainter::RasterOp_NotSourceXorDestination;
    case R2_MASKPEN:
      return QPainter::RasterOp_SourceAndDestination;
    case R2_MERGEPEN:
      return QPainter::RasterOp_SourceOrDestination;
    case R2_NOTCOPYPEN:
      return QPainter::RasterOp_NotSource;
    case R2_NOTMERGEPEN:
      return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_NOTMASKPEN:
      return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_MASKNOTPEN:
      return QPainter::RasterOp_NotSourceAndDestination;
    case R2_MASKPENNOT:
      return QPainter::RasterOp_SourceAndNotDestination;
    case R2_MERGENOTPEN:
      return QPainter::RasterOp_NotSourceOrDestination;
    case R2_MERGEPENNOT:
      return QPainter::RasterOp_SourceOrNotDestination;
    default:
      break;
  }
  return QPainter::CompositionMode_SourceOver;
}

TargetPainter::TargetPainter(const PixelTarget& target) : target_(target) {
  if (target.empty()) return;
  QImage* image = target.view.image();
  QPaintDevice* device = image;
  if (!target.view.is32()) {
    original_ = image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    copy_ = original_.copy();
    device = &copy_;
  }
  painter_.emplace(device);
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, false);
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  QTransform base;
  if (target.view.bottom_up()) base = QTransform(1, 0, 0, -1, 0, image->height());
  painter_->setTransform(base);
  painter_->setClipRegion(target.clip);
  painter_->setTransform(QTransform::fromTranslate(target.offset.x(), target.offset.y()) * base);
}

TargetPainter::~TargetPainter() {
  if (!painter_) return;
  painter_.reset();
  if (copy_.isNull()) return;
  const PixelView& view = target_.view;
  for (const QRect& r : target_.clip)
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const int row = view.image_row(y);
      const auto* painted = reinterpret_cast<const QRgb*>(copy_.constScanLine(row));
      const auto* before = reinterpret_cast<const QRgb*>(original_.constScanLine(row));
      for (int x = r.left(); x <= r.right(); ++x)
        if (painted[x] != before[x]) view.set(x, y, painted[x]);
    }
}

}  // namespace win32::internal
