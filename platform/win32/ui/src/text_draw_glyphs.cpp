#include "text_draw_glyphs.h"

#include <QtGui/QGlyphRun>

#include "dc_paint.h"

namespace win32::internal {

std::vector<int> TextAdvances(const FontFace& face, std::u16string_view text, int char_extra) {
  std::vector<int> advances(text.size(), 0);
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t c = NextCodePoint(text, i);
    advances[start] = face.GlyphFor(c).advance + (c < 0x20 ? 0 : char_extra);
  }
  return advances;
}

void DrawGlyphLine(const DeviceContext& dc, const PixelTarget& base_target, const QRegion* clip,
                   const FontFace& face, const GlyphLine& line) {
  PixelTarget target = base_target;
  if (clip != nullptr) target.clip = target.clip.intersected(clip->translated(target.offset));
  if (target.empty() || line.text.empty()) return;

  std::vector<int> own;
  const int* advances = line.advances;
  if (advances == nullptr) {
    own = TextAdvances(face, line.text, dc.state.char_extra);
    advances = own.data();
  }

  // Glyphs grouped by the font file that has them, at whole-pixel pen positions.
  struct Run {
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  std::vector<Run> runs(static_cast<size_t>(face.raw_count()));
  std::vector<int> starts(line.text.size(), 0);
  int x = line.origin.x();
  for (size_t i = 0; i < line.text.size();) {
    const size_t start = i;
    const char32_t c = NextCodePoint(line.text, i);
    starts[start] = x;
    const FontFace::Glyph glyph = face.GlyphFor(c);
    if (glyph.font >= 0 && line.draw_glyphs) {
      runs[static_cast<size_t>(glyph.font)].glyphs.push_back(glyph.index);
      runs[static_cast<size_t>(glyph.font)].positions.push_back(QPointF(x, line.origin.y()));
    }
    for (size_t k = start; k < i; ++k) x += advances[k];
  }
  const int end_x = x;

  {
    TargetPainter painter(target);
    if (painter.get() != nullptr) {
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
  }

  const BrushPaint ink = SolidPaint(line.colour);
  const QPoint shift = target.offset;
  const int underline_y = line.origin.y() + face.underline_offset();
  if (line.underline && line.draw_glyphs)
    FillWithRop2(target, QRect(line.origin.x(), underline_y, end_x - line.origin.x(), face.underline_thickness())
                             .translated(shift),
                 ink, R2_COPYPEN);
  if (line.strike_out && line.draw_glyphs) {
    const int top = line.origin.y() - face.strikeout_offset() - face.strikeout_thickness() / 2;
    FillWithRop2(target, QRect(line.origin.x(), top, end_x - line.origin.x(), face.strikeout_thickness()).translated(shift),
                 ink, R2_COPYPEN);
  }
  for (size_t index : line.underlined) {
    if (index >= line.text.size()) continue;
    FillWithRop2(target, QRect(starts[index], underline_y, advances[index], 1).translated(shift), ink, R2_COPYPEN);
  }
}

}  // namespace win32::internal
