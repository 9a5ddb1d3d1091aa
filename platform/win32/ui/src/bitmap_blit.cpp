/*
 * Carries out one block transfer onto a DC's target, pixel by pixel where no quicker route fits.
 * SourceOf wraps a DC or a bitmap as a BlitSource. Blit then checks the request, turns negative
 * sizes into mirror flags, swaps the source for a private copy where Qt scales it or where it is
 * the destination itself, and walks the clipped region. In the pixel loop the request's mode picks
 * a raster operation, a colour-key test or BlendPixel. The views point straight into image memory,
 * so the images behind them must outlive the call.
 */
#include "bitmap_blit.h"

#include <QtGui/QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dc_paint.h"
#include "gdi_colour.h"

namespace win32::internal {
namespace {

// Divides by 255 with rounding, so 255 acts as one: Mul255(200, 255) is 200, and Mul255(128, 128)
// is (16384 + 127) / 255 = 64.
inline int Mul255(int a, int b) { return (a * b + 127) / 255; }

// (src premultiplied) over dst, with the constant alpha applied to the source first.
QRgb BlendPixel(QRgb s, QRgb d, int constant_alpha, bool per_pixel) {
  // The source's colours already carry its alpha, so they are scaled by the constant alone. With s
  // = 0x80800000, d opaque white and a constant of 255, sa is 128 and keep is 127: red gives 128 +
  // 127 = 255, green 0 + 127 = 127. The caps matter for a source whose colour exceeds its alpha,
  // where a sum could pass 255 and wrap round.
  if (per_pixel) {
    const int sa = Mul255(qAlpha(s), constant_alpha);
    const int keep = 255 - sa;
    return qRgba(std::min(255, Mul255(qRed(s), constant_alpha) + Mul255(qRed(d), keep)),
                 std::min(255, Mul255(qGreen(s), constant_alpha) + Mul255(qGreen(d), keep)),
                 std::min(255, Mul255(qBlue(s), constant_alpha) + Mul255(qBlue(d), keep)),
                 std::min(255, sa + Mul255(qAlpha(d), keep)));
  }
  // One pair of weights serves the four channels. They add up to 255, so no sum can pass 255 and
  // no cap is needed.
  const int keep = 255 - constant_alpha;
  return qRgba(Mul255(qRed(s), constant_alpha) + Mul255(qRed(d), keep),
               Mul255(qGreen(s), constant_alpha) + Mul255(qGreen(d), keep),
               Mul255(qBlue(s), constant_alpha) + Mul255(qBlue(d), keep),
               Mul255(qAlpha(s), constant_alpha) + Mul255(qAlpha(d), keep));
}

// A top-down 32-bit copy of part of a source, for sources that are also the destination
// and for scaling through Qt.
QImage CopyOut(const BlitSource& source, const QRect& rect) {
  QImage copy(rect.size(), QImage::Format_ARGB32_Premultiplied);
  copy.fill(0);
  // What lies outside the source stays clear; a 32-bit source's rows are copied whole.
  const QRect inside = rect.intersected(source.bounds);
  // If the rectangle misses the source, the intersection is empty, its bottom lies above its top,
  // and the loop does not run.
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    // The offset skips the columns left of the source: with rect.left() = -2 and a source starting
    // at 0, writing begins at column 2 of the copy.
    QRgb* row = reinterpret_cast<QRgb*>(copy.scanLine(y - rect.top())) + (inside.left() - rect.left());
    if (source.view.is32()) {
      std::memcpy(row, source.view.row32(y) + inside.left(), static_cast<size_t>(inside.width()) * sizeof(QRgb));
      continue;
    }
    for (int x = inside.left(); x <= inside.right(); ++x) row[x - inside.left()] = source.view.get(x, y);
  }
  return copy;
}

// Keeps a copied image together with the source that views it. The view holds the address of the
// image member, so once filled the struct must stay where it is.
struct OwnedSource {
  QImage image;
  BlitSource source;
};

// The image is moved in before the view is made, because the view takes its address and reads its
// format. mono and bk_colour come from the original, so a 32-bit copy of a monochrome picture
// still gets its colours converted.
void UseCopy(OwnedSource& owned, QImage image, const BlitSource& like) {
  owned.image = std::move(image);
  owned.source = like;
  owned.source.view = PixelView(&owned.image, false);
  owned.source.bounds = owned.image.rect();
}

// Samples at the centre of the destination pixel: 4 pixels onto 2 picks 1 and 3, and 2 onto 4
// gives 0, 0, 1, 1. For u from 0 to dest_size - 1 the result stays below source_size; the 64-bit
// product keeps large sizes from overflowing.
int Nearest(int u, int source_size, int dest_size) {
  if (source_size == dest_size) return u;
  return static_cast<int>((2LL * u + 1) * source_size / (2LL * dest_size));
}

}  // namespace

BlitSource SourceOf(const DeviceContext& dc) {
  BlitSource source;
  source.bk_colour = ToQRgb(dc.state.bk_color);
  if (dc.kind == DeviceContext::Kind::kMemory && dc.bitmap() != nullptr) {
    // This assignment replaces the whole struct, including the background colour set above, so
    // that colour has to be set again.
    source = SourceOf(dc.bitmap());
    source.bk_colour = ToQRgb(dc.state.bk_color);
  } else if (dc.kind == DeviceContext::Kind::kSurface && dc.surface != nullptr) {
    source.view = PixelView(dc.surface, false);
    source.bounds = dc.surface->rect();
  }
  return source;
}

BlitSource SourceOf(BitmapObject* bitmap) {
  BlitSource source;
  source.view = ViewOf(bitmap);
  source.bounds = QRect(0, 0, bitmap->width(), bitmap->height());
  source.mono = bitmap->monochrome();
  return source;
}

bool Blit(const DeviceContext& dst, const BlitSource* given, const BlitRequest& request) {
  const PixelTarget target = dst.Target();
  const std::uint8_t code = Rop3Code(request.rop);
  const bool needs_source = request.mode != BlitRequest::Mode::kRop || Rop3UsesSource(code);
  if (needs_source && (given == nullptr || !given->view.valid())) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }

  int dx = request.dx, dy = request.dy, dw = request.dw, dh = request.dh;
  int sx = request.sx, sy = request.sy, sw = request.sw, sh = request.sh;
  bool mirror_x = false, mirror_y = false;
  // The start pixel of a negative extent belongs to it: dx = 10 with dw = -4 becomes dx = 7 with
  // dw = 4, covering 7 to 10.
  if (dw < 0) {
    dx += dw + 1;
    dw = -dw;
    mirror_x = !mirror_x;
  }
  if (dh < 0) {
    dy += dh + 1;
    dh = -dh;
    mirror_y = !mirror_y;
  }
  // The flags are toggled rather than set, so a source and a destination that are both reversed
  // cancel out.
  if (sw < 0) {
    sx += sw + 1;
    sw = -sw;
    mirror_x = !mirror_x;
  }
  if (sh < 0) {
    sy += sh + 1;
    sh = -sh;
    mirror_y = !mirror_y;
  }
  if (dw == 0 || dh == 0 || (needs_source && (sw == 0 || sh == 0))) return true;

  // A blend that reaches outside its source is refused as a whole, before a pixel is written. The
  // test needs positive sizes, so it follows the sign handling above.
  if (request.mode == BlitRequest::Mode::kAlpha && !given->bounds.contains(QRect(sx, sy, sw, sh))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (target.empty()) return true;

  OwnedSource owned;
  const BlitSource* source = given;
  if (needs_source) {
    // Halftone averaging leaves monochrome sources out: the pixel loop turns any non-black source
    // pixel into the background colour, so averaged greys would be lost.
    const bool scale_by_qt =
        (sw != dw || sh != dh) && (request.smooth || (dst.state.stretch_mode == HALFTONE && !given->mono));
    const bool same_picture = given->view.image() == target.view.image();
    if (scale_by_qt) {
      QImage part = CopyOut(*given, QRect(sx, sy, sw, sh));
      UseCopy(owned, part.scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), *given);
      // The copy now has the destination's size, so Nearest returns its offset unchanged.
      // Mirroring is still left to the pixel loop.
      sx = sy = 0;
      sw = dw;
      sh = dh;
      source = &owned.source;
    } else if (same_picture) {
      // Reading the picture being written would pick up pixels from this same call: shifting a row
      // right by one would repeat its first pixel all along. The memcpy below also needs separate
      // buffers.
      UseCopy(owned, CopyOut(*given, QRect(sx, sy, sw, sh)), *given);
      sx = sy = 0;
      source = &owned.source;
    }
  }

  const QRect picture_rect(QPoint(dx, dy) + target.offset, QSize(dw, dh));
  const QRegion region = target.clip.intersected(picture_rect);
  const PixelView& out = target.view;
  const bool dest_mono = target.bitmap != nullptr && target.bitmap->monochrome();
  const QRgb text = ToQRgb(dst.state.text_color);
  const QRgb back = ToQRgb(dst.state.bk_color);
  const BrushPaint pattern = Rop3UsesPattern(code) ? PaintFor(dst, dst.brush(), target) : SolidPaint(0);
  if (Rop3UsesPattern(code) && pattern.kind == BrushPaint::Kind::kNone) {
    // A brush that paints nothing (the null brush) gives no pattern: the destination is left
    // as it is, as a fill with it leaves it.
    return true;
  }
  if (!needs_source && pattern.kind == BrushPaint::Kind::kSolid) {
    // The pattern's operation alone over the destination: a fill, of whole rows where it does
    // not read the destination.
    FillWithRop3(target, region, pattern, code);
    return true;
  }
  // A memcpy moves pixels unchanged, alpha byte included, so it is kept for copies with no
  // mirroring, scaling or monochrome conversion.
  const bool plain_copy = request.mode == BlitRequest::Mode::kRop && code == 0xCC && !mirror_x && !mirror_y &&
                          sw == dw && sh == dh && out.is32() && source->view.is32() && !source->mono;

  for (const QRect& r : region) {
    for (int py = r.top(); py <= r.bottom(); ++py) {
      int v = py - picture_rect.top();
      if (mirror_y) v = dh - 1 - v;
      const int syp = sy + Nearest(v, sh, dh);
      if (plain_copy) {
        if (syp < source->bounds.top() || syp > source->bounds.bottom()) continue;
        // Trims the run to columns the source has. With the picture at 100, source bounds from 0
        // and sx = -3, first is 103, and 100 to 102 keep their pixels.
        const int first = std::max(r.left(), picture_rect.left() + source->bounds.left() - sx);
        const int last = std::min(r.right(), picture_rect.left() + source->bounds.right() - sx);
        if (first > last) continue;
        std::memcpy(out.row32(py) + first, source->view.row32(syp) + (sx + first - picture_rect.left()),
                    static_cast<size_t>(last - first + 1) * sizeof(QRgb));
        continue;
      }
      // A source line outside the source leaves the whole line of the destination alone.
      if (needs_source && (syp < source->bounds.top() || syp > source->bounds.bottom())) continue;
      // The lines' pixels of 32-bit pictures, found once for the line.
      QRgb* const out_row = out.is32() ? out.row32(py) : nullptr;
      const QRgb* const source_row = needs_source && source->view.is32() ? source->view.row32(syp) : nullptr;
      for (int px = r.left(); px <= r.right(); ++px) {
        QRgb s = 0;
        if (needs_source) {
          int u = px - picture_rect.left();
          if (mirror_x) u = dw - 1 - u;
          const int sxp = sx + Nearest(u, sw, dw);
          if (sxp < source->bounds.left() || sxp > source->bounds.right()) continue;
          s = source_row != nullptr ? source_row[sxp] : source->view.get(sxp, syp);
          // From monochrome to colour, black takes the destination DC's text colour and the rest
          // its background colour. The other way, the source's background colour becomes white and
          // the rest black. This runs before the mode is applied, so a colour key is compared with
          // the converted colour.
          if (source->mono && !dest_mono)
            s = (s & 0x00FFFFFFu) ? back : text;
          else if (!source->mono && dest_mono)
            s = SameRgb(s, source->bk_colour) ? 0xFFFFFFFFu : 0xFF000000u;
        }
        const QRgb d = out_row != nullptr ? out_row[px] : out.get(px, py);
        QRgb result = d;
        switch (request.mode) {
          case BlitRequest::Mode::kRop:
            result = ApplyRop3(code, pattern.at(px, py), s, d);
            break;
          case BlitRequest::Mode::kTransparent:
            // The continue belongs to the pixel loop, so a matching pixel skips the write below.
            if (SameRgb(s, request.transparent)) continue;
            result = s | 0xFF000000u;
            break;
          case BlitRequest::Mode::kAlpha:
            result = BlendPixel(source->mono ? (s | 0xFF000000u) : s, d, request.blend.SourceConstantAlpha,
                                (request.blend.AlphaFormat & AC_SRC_ALPHA) != 0);
            break;
        }
        if (out_row != nullptr)
          out_row[px] = result;
        else
          out.set(px, py, result);
      }
    }
  }
  return true;
}

std::string RopText(DWORD rop) {
  // The top byte is masked off because it can hold flags such as CAPTUREBLT: 0x40CC0020 still
  // reads SRCCOPY. A value without a name is printed whole, flags included.
  switch (rop & 0x00FFFFFFu) {
    case SRCCOPY:
      return "SRCCOPY";
    case SRCPAINT:
      return "SRCPAINT";
    case SRCAND:
      return "SRCAND";
    case SRCINVERT:
      return "SRCINVERT";
    case SRCERASE:
      return "SRCERASE";
    case NOTSRCCOPY:
      return "NOTSRCCOPY";
    case NOTSRCERASE:
      return "NOTSRCERASE";
    case MERGECOPY:
      return "MERGECOPY";
    case MERGEPAINT:
      return "MERGEPAINT";
    case PATCOPY:
      return "PATCOPY";
    case PATPAINT:
      return "PATPAINT";
    case PATINVERT:
      return "PATINVERT";
    case DSTINVERT:
      return "DSTINVERT";
    case BLACKNESS:
      return "BLACKNESS";
    case WHITENESS:
      return "WHITENESS";
    default:
      break;
  }
  return Printf("0x%08X", rop);
}

}  // namespace win32::internal
