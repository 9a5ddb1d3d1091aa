// DrawText's line breaking, prefixes, tabs and ellipses, apart from any pixels.
// Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_TEXT_DRAW_LAYOUT_H_
#define PLATFORM_WIN32_UI_SRC_TEXT_DRAW_LAYOUT_H_

#include <string>
#include <string_view>
#include <vector>

#include "font_face.h"

namespace win32::internal {

struct TextLine {
  std::u16string text;
  std::vector<int> advances;       // one per UTF-16 unit (0 for the second of a pair)
  std::vector<size_t> underlined;  // indexes into text of "&"-prefixed characters
  int width = 0;
};

struct TextLayoutInput {
  std::u16string_view text;
  UINT format = 0;
  int width = 0;      // room for a line (the rectangle less the margins)
  int tab_width = 0;  // pixels between tab stops (DT_EXPANDTABS)
  int char_extra = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  int max_width = 0;
  // The text as DT_MODIFYSTRING writes it back (ellipses applied), when it changed.
  bool modified = false;
  std::u16string modified_text;
};

TextLayout LayoutText(const FontFace& face, const TextLayoutInput& input);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_TEXT_DRAW_LAYOUT_H_
