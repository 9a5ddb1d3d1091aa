// Putting a line of text on a DC's target: glyphs from the font's files at whole-pixel
// positions, underline and strike-out lines. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_TEXT_DRAW_GLYPHS_H_
#define PLATFORM_WIN32_UI_SRC_TEXT_DRAW_GLYPHS_H_

#include <string_view>
#include <vector>

#include "dc.h"
#include "font_face.h"

namespace win32::internal {

struct GlyphLine {
  std::u16string_view text;
  const int* advances = nullptr;  // one per UTF-16 unit; null: the font's own
  QPoint origin;                  // device coordinates of the left end of the baseline
  QRgb colour = 0xFF000000u;
  bool underline = false;
  bool strike_out = false;
  std::vector<size_t> underlined;  // single characters to underline ("&" prefixes)
  bool draw_glyphs = true;         // false: only the single-character underlines
};

// Draws within `clip` (device coordinates) as well as the target's own clip.
void DrawGlyphLine(const DeviceContext& dc, const PixelTarget& target, const QRegion* clip, const FontFace& face,
                   const GlyphLine& line);

// Whether lines on 32-bit pictures are drawn from the kept ink of each glyph (the default) or
// by a painter, which the kept ink matches pixel for pixel.
void SetGlyphInkKept(bool kept);

// Advances of the text as GDI measures it: the font's advance plus the character extra.
std::vector<int> TextAdvances(const FontFace& face, std::u16string_view text, int char_extra);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_TEXT_DRAW_GLYPHS_H_
