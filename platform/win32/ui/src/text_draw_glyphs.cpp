#include "text_draw_glyphs.h"

#include <QtGui/QGlyphRun>

#include <atomic>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "dc_paint.h"

namespace win32::internal {
namespace {

// A painter set up for each line of text costs more than the glyphs it draws, and a list
// draws a line per cell. Glyphs without antialiasing are all ink or none, so each glyph is
// drawn by Qt once, into a scratch picture, and what it inked is kept as runs of pixels from
// the pen position; a line on a 32-bit top-down picture is then drawn from the kept runs,
// pixel for pixel what the painter draws.
struct InkRun {
  int dy;
  int dx;
  int length;
};

struct GlyphInk {
  bool kept = false;  // false: the glyph is drawn by a painter (ink that is not all or none)
  QRect box;          // from the pen position
  std::vector<InkRun> runs;
};

struct GlyphKey {
  const FontFace* face;
  int font;
  quint32 index;
  bool operator==(const GlyphKey& other) const {
    return face == other.face && font == other.font && index == other.index;
  }
};

struct GlyphKeyHash {
  std::size_t operator()(const GlyphKey& key) const {
    return std::hash<const void*>()(key.face) ^ (static_cast<std::size_t>(key.font) << 1) ^
           (static_cast<std::size_t>(key.index) * 0x9E3779B97F4A7C15ull);
  }
};

std::atomic<bool> g_ink_kept{true};

GlyphInk DrawInk(const FontFace& face, int font, quint32 index) {
  GlyphInk ink;
  const QRawFont& raw = face.raw(font);
  const QRectF bounds = raw.boundingRect(index);
  const int margin = 4 + face.ppem() / 2;
  const int left = static_cast<int>(std::floor(bounds.left())) - margin;
  const int top = static_cast<int>(std::floor(bounds.top())) - margin;
  const int width = static_cast<int>(std::ceil(bounds.width())) + 2 * margin + 1;
  const int height = static_cast<int>(std::ceil(bounds.height())) + 2 * margin + 1;
  QImage scratch(width, height, QImage::Format_ARGB32_Premultiplied);
  scratch.fill(0);
  {
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(QColor::fromRgb(0xFF000000u));
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes({index});
    run.setPositions({QPointF(-left, -top)});
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
  QRect box;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < width;) {
      const int alpha = qAlpha(row[x]);
      if (alpha == 0) {
        ++x;
        continue;
      }
      // Ink on the scratch's edge may have been cut by it.
      if (alpha != 255 || x == 0 || y == 0 || y == height - 1) return GlyphInk();
      const int start = x;
      while (x < width && qAlpha(row[x]) == 255) ++x;
      if (x == width || qAlpha(row[x]) != 0) return GlyphInk();
      ink.runs.push_back({y + top, start + left, x - start});
      box |= QRect(start + left, y + top, x - start, 1);
    }
  }
  ink.kept = true;
  ink.box = box;
  return ink;
}

const GlyphInk& InkOf(const FontFace& face, int font, quint32 index) {
  static std::mutex lock;
  static auto* kept = new std::unordered_map<GlyphKey, GlyphInk, GlyphKeyHash>;
  const GlyphKey key{&face, font, index};
  {
    std::lock_guard guard(lock);
    if (const auto found = kept->find(key); found != kept->end()) return found->second;
  }
  GlyphInk ink = DrawInk(face, font, index);
  std::lock_guard guard(lock);
  // Faces live for the process, so their glyphs' ink may too; an entry is never replaced.
  return kept->emplace(key, std::move(ink)).first->second;
}

// Walks the line's code points at their pens: visit(start, code point, x) for each, where
// start is its first UTF-16 unit and x the pen, which moves on by the advances of its units.
// Stops, answering false, when visit answers false; else answers true and leaves the pen
// after the line in `end_x`.
template <class Visit>
bool WalkPens(const GlyphLine& line, const int* advances, Visit visit, int* end_x = nullptr) {
  int x = line.origin.x();
  for (size_t i = 0; i < line.text.size();) {
    const size_t start = i;
    const char32_t c = NextCodePoint(line.text, i);
    if (!visit(start, c, x)) return false;
    for (size_t k = start; k < i; ++k) x += advances[k];
  }
  if (end_x != nullptr) *end_x = x;
  return true;
}

struct PlacedInk {
  const GlyphInk* ink;
  QPoint pen;  // picture coordinates
};

// The line's glyphs from their kept ink; false, with nothing drawn, when the line needs a
// painter.
bool DrawKeptInk(const PixelTarget& target, const FontFace& face, const GlyphLine& line, const int* advances) {
  if (!g_ink_kept.load(std::memory_order_relaxed) || !target.view.is32() || target.view.bottom_up() ||
      face.antialiased()) {
    return false;
  }
  std::vector<PlacedInk> placed;
  placed.reserve(line.text.size());
  const bool all_kept = WalkPens(line, advances, [&](size_t, char32_t c, int x) {
    const FontFace::Glyph glyph = face.GlyphFor(c);
    if (glyph.font < 0) return true;
    const GlyphInk& ink = InkOf(face, glyph.font, glyph.index);
    if (!ink.kept) return false;
    placed.push_back({&ink, QPoint(x, line.origin.y()) + target.offset});
    return true;
  });
  if (!all_kept) return false;
  const QRgb colour = line.colour | 0xFF000000u;
  const QImage& image = *target.view.image();
  uchar* const bits = const_cast<uchar*>(image.constBits());
  const qsizetype stride = image.bytesPerLine();
  const QRect picture = image.rect();
  for (const QRect& piece : target.clip) {
    const QRect clip = piece & picture;
    for (const PlacedInk& glyph : placed) {
      const QRect box = glyph.ink->box.translated(glyph.pen);
      if (!clip.intersects(box)) continue;
      const bool inside = clip.contains(box);
      for (const InkRun& run : glyph.ink->runs) {
        const int y = glyph.pen.y() + run.dy;
        int from = glyph.pen.x() + run.dx;
        int to = from + run.length;
        if (!inside) {
          if (y < clip.top() || y > clip.bottom()) continue;
          from = std::max(from, clip.left());
          to = std::min(to, clip.right() + 1);
          if (from >= to) continue;
        }
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + from, row + to, colour);
      }
    }
  }
  return true;
}

}  // namespace

void SetGlyphInkKept(bool kept) { g_ink_kept = kept; }

std::vector<int> TextAdvances(const FontFace& face, std::u16string_view text, int char_extra) {
  std::vector<int> advances(text.size(), 0);
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t c = NextCodePoint(text, i);
    advances[start] = face.GlyphFor(c).advance + (c < 0x20 ? 0 : char_extra);
  }
  return advances;
}

namespace {

void DrawWithPainter(const PixelTarget& target, const FontFace& face, const GlyphLine& line, const int* advances) {
  // Glyphs grouped by the font file that has them, at whole-pixel pen positions.
  struct Run {
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  std::vector<Run> runs(static_cast<size_t>(face.raw_count()));
  WalkPens(line, advances, [&](size_t, char32_t c, int x) {
    const FontFace::Glyph glyph = face.GlyphFor(c);
    if (glyph.font >= 0) {
      runs[static_cast<size_t>(glyph.font)].glyphs.push_back(glyph.index);
      runs[static_cast<size_t>(glyph.font)].positions.push_back(QPointF(x, line.origin.y()));
    }
    return true;
  });
  TargetPainter painter(target);
  if (painter.get() == nullptr) return;
  painter->setRenderHint(QPainter::TextAntialiasing, face.antialiased());
  painter->setRenderHint(QPainter::Antialiasing, face.antialiased());
  painter->setPen(QColor::fromRgb(line.colour));
  for (size_t font = 0; font < runs.size(); ++font) {
    if (runs[font].glyphs.isEmpty()) continue;
    QGlyphRun run;
    run.setRawFont(face.raw(static_cast<int>(font)));
    run.setGlyphIndexes(runs[font].glyphs);
    run.setPositions(runs[font].positions);
    painter->drawGlyphRun(QPointF(0, 0), run);
  }
}

// The underline, the strike-out and the single underlined characters.
void DrawLines(const PixelTarget& target, const FontFace& face, const GlyphLine& line, const int* advances) {
  const bool whole = (line.underline || line.strike_out) && line.draw_glyphs;
  if (!whole && line.underlined.empty()) return;
  std::vector<int> starts(line.text.size(), 0);
  int end_x = line.origin.x();
  WalkPens(
      line, advances,
      [&](size_t start, char32_t, int x) {
        starts[start] = x;
        return true;
      },
      &end_x);
  const BrushPaint ink = SolidPaint(line.colour);
  const QPoint shift = target.offset;
  const int underline_y = line.origin.y() + face.underline_offset();
  if (line.underline && line.draw_glyphs)
    FillWithRop2(
        target,
        QRect(line.origin.x(), underline_y, end_x - line.origin.x(), face.underline_thickness()).translated(shift), ink,
        R2_COPYPEN);
  if (line.strike_out && line.draw_glyphs) {
    const int top = line.origin.y() - face.strikeout_offset() - face.strikeout_thickness() / 2;
    FillWithRop2(target,
                 QRect(line.origin.x(), top, end_x - line.origin.x(), face.strikeout_thickness()).translated(shift),
                 ink, R2_COPYPEN);
  }
  for (size_t index : line.underlined) {
    if (index >= line.text.size()) continue;
    FillWithRop2(target, QRect(starts[index], underline_y, advances[index], 1).translated(shift), ink, R2_COPYPEN);
  }
}

}  // namespace

void DrawGlyphLine(const DeviceContext& dc, const PixelTarget& base_target, const QRegion* clip, const FontFace& face,
                   const GlyphLine& line) {
  PixelTarget target = base_target;
  if (clip != nullptr) target.clip = target.clip.intersected(clip->translated(target.offset));
  if (target.empty() || line.text.empty()) return;

  std::vector<int> own;
  const int* advances = line.advances;
  if (advances == nullptr) {
    own = TextAdvances(face, line.text, dc.state.char_extra);
    advances = own.data();
  }
  if (line.draw_glyphs && !DrawKeptInk(target, face, line, advances)) DrawWithPainter(target, face, line, advances);
  DrawLines(target, face, line, advances);
}

}  // namespace win32::internal
