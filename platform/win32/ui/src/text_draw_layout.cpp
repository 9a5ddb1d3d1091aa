/*
 * Turns a string and its DT_ flags into measured lines, without touching a DC. LayoutText strips
 * the "&" marks, cuts the result into paragraphs, wraps those into ranges of offsets, then copies
 * and measures each range, shortening it with dots where the flags ask for it. Offsets count
 * UTF-16 units of the stripped text, not of the input. One LineMeasure serves all the steps, so
 * wrapping, shortening and the final widths follow the same rules for advances.
 */
#include "text_draw_layout.h"

#include <algorithm>

namespace win32::internal {
namespace {

// The underline filter in LayoutText counts on these being three units.
constexpr char16_t kEllipsis[] = u"...";

bool IsSpace(char16_t c) { return c == u' ' || c == 0x3000; }

// Characters between which a line may break without a space: the CJK scripts.
bool IsIdeographic(char16_t c) {
  // Tests single UTF-16 units. Surrogates (0xD800 to 0xDFFF) fall between the ranges, so Pieces
  // never cuts a pair in two.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

struct Measured {
  std::u16string text;
  std::vector<size_t> underlined;
};

// "&x" underlines x, "&&" is one "&"; a lone "&" at the end is dropped.
Measured ApplyPrefixes(std::u16string_view text, UINT format) {
  Measured out;
  if (format & DT_NOPREFIX) {
    out.text.assign(text);
    return out;
  }
  const bool show = !(format & DT_HIDEPREFIX);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      out.text += text[i];
      continue;
    }
    if (i + 1 >= text.size()) break;
    ++i;
    // Taken before the append, so it is the character's index in the output. "&File && x" gives
    // "File & x" with {0}; with DT_HIDEPREFIX the text is the same and no index is kept.
    if (text[i] != u'&' && show) out.underlined.push_back(out.text.size());
    out.text += text[i];
  }
  return out;
}

// Keeps references only, so the face and the input must outlive it.
class LineMeasure {
 public:
  LineMeasure(const FontFace& face, const TextLayoutInput& input) : face_(face), input_(input) {}

  // Advances of `text` laid out from x = 0 (tabs depend on the position).
  std::vector<int> Advances(std::u16string_view text) const {
    std::vector<int> advances(text.size(), 0);
    int x = 0;
    for (size_t i = 0; i < text.size();) {
      const size_t start = i;
      const char32_t c = NextCodePoint(text, i);
      int advance;
      if (c == U'\t' && (input_.format & DT_EXPANDTABS) && input_.tab_width > 0) {
        // Goes to the next stop strictly after x: with stops 40 apart, x = 50 advances 30 to 80,
        // and x = 40 advances a full 40.
        advance = (x / input_.tab_width + 1) * input_.tab_width - x;
      } else {
        advance = face_.GlyphFor(c).advance + (c < 0x20 ? 0 : input_.char_extra);
      }
      advances[start] = advance;
      x += advance;
    }
    return advances;
  }
  int Width(std::u16string_view text) const {
    int width = 0;
    for (int a : Advances(text)) width += a;
    return width;
  }

 private:
  const FontFace& face_;
  const TextLayoutInput& input_;
};

struct Piece {
  size_t begin;
  size_t end;       // after the trailing spaces
  size_t word_end;  // after the word itself
};

// Cuts the line into words with their trailing spaces, leaving no gaps: "ab  cd" gives begin 0,
// word_end 2, end 4, then 4, 6, 6. Leading spaces form a piece with an empty word, so every pass
// of the loop moves on.
std::vector<Piece> Pieces(std::u16string_view line) {
  std::vector<Piece> pieces;
  size_t i = 0;
  while (i < line.size()) {
    Piece piece{i, i, i};
    if (IsIdeographic(line[i])) {
      ++i;
    } else {
      while (i < line.size() && !IsSpace(line[i]) && !IsIdeographic(line[i])) ++i;
    }
    piece.word_end = i;
    while (i < line.size() && IsSpace(line[i])) ++i;
    piece.end = i;
    pieces.push_back(piece);
  }
  return pieces;
}

// Splits one paragraph into lines no wider than the room, at spaces and between CJK
// characters; a word wider than the room stays whole unless DT_EDITCONTROL.
std::vector<std::pair<size_t, size_t>> WrapParagraph(std::u16string_view line, const LineMeasure& measure,
                                                     const TextLayoutInput& input) {
  std::vector<std::pair<size_t, size_t>> ranges;
  const std::vector<int> advances = measure.Advances(line);
  auto width_of = [&](size_t from, size_t to) {
    int w = 0;
    for (size_t k = from; k < to; ++k) w += advances[k];
    return w;
  };
  size_t line_begin = 0;
  size_t line_end = 0;  // end of the last word placed
  bool empty = true;
  for (const Piece& piece : Pieces(line)) {
    if (empty) {
      line_begin = piece.begin;
    } else if (width_of(line_begin, piece.word_end) > input.width) {
      // The test above stops at word_end, so trailing spaces never push a word to the next line.
      // With 10 pixels a character and room for 50, "ab cd ef" breaks into 0-5 and 6-8; the space
      // at 5 belongs to neither line.
      ranges.emplace_back(line_begin, line_end);
      line_begin = piece.begin;
      empty = true;
    }
    size_t word_begin = piece.begin;
    if ((input.format & DT_EDITCONTROL) && empty) {
      while (width_of(word_begin, piece.word_end) > input.width && piece.word_end - word_begin > 1) {
        // At least one unit is taken even when nothing fits, or the loop would not end. With 10
        // pixels a character and room for 30, "abcdefgh" gives 0-3 and 3-6, and the rest, 6-8,
        // starts a line that later words may join.
        size_t fit = word_begin + 1;
        while (fit < piece.word_end && width_of(word_begin, fit + 1) <= input.width) ++fit;
        ranges.emplace_back(word_begin, fit);
        word_begin = fit;
      }
      line_begin = word_begin;
    }
    line_end = piece.word_end;
    empty = false;
  }
  // A paragraph without pieces still yields one range, 0-0, so a blank line keeps its place in the
  // layout.
  if (!empty || ranges.empty()) ranges.emplace_back(line_begin, empty ? line_begin : line_end);
  return ranges;
}

// The longest prefix that fits with "..." after it.
std::u16string EndEllipsis(std::u16string_view text, const LineMeasure& measure, int room) {
  const int dots = measure.Width(kEllipsis);
  size_t keep = text.size();
  while (keep > 0 && measure.Width(text.substr(0, keep)) + dots > room) --keep;
  // A cut just after a high surrogate would leave half a character before the dots, so that half
  // goes too.
  if (keep > 0 && keep < text.size() && text[keep - 1] >= 0xD800 && text[keep - 1] < 0xDC00) --keep;
  // When no character fits, the dots stand alone, even if they are wider than the room.
  return std::u16string(text.substr(0, keep)) + kEllipsis;
}

// "C:\folder\...\file.txt": as much of the start as fits before the last part.
std::u16string PathEllipsis(std::u16string_view text, const LineMeasure& measure, int room) {
  const size_t slash = text.find_last_of(u"\\/");
  if (slash == std::u16string_view::npos) return EndEllipsis(text, measure, room);
  const std::u16string tail = std::u16string(kEllipsis) + std::u16string(text.substr(slash));
  // Shortens the start one unit at a time, not by whole folders, so the dots may follow part of a
  // folder's name. The tail from the last separator on is kept whole.
  size_t keep = slash;
  while (keep > 0 && measure.Width(std::u16string(text.substr(0, keep)) + tail) > room) --keep;
  // The dots and the last part alone are too wide, so that tail is itself cut at its end.
  if (keep == 0 && measure.Width(tail) > room) return EndEllipsis(tail, measure, room);
  return std::u16string(text.substr(0, keep)) + tail;
}

}  // namespace

TextLayout LayoutText(const FontFace& face, const TextLayoutInput& input) {
  const UINT format = input.format;
  const LineMeasure measure(face, input);
  const Measured prepared = ApplyPrefixes(input.text, format);
  const std::u16string& text = prepared.text;

  // Paragraphs: the whole text on one line, or split at CR LF, LF and CR.
  std::vector<std::pair<size_t, size_t>> paragraphs;
  if (format & DT_SINGLELINE) {
    paragraphs.emplace_back(0, text.size());
  } else {
    size_t start = 0;
    // Runs one step past the end so that the last paragraph is added as well. "a\n" gives 0-1 and
    // an empty 2-2, and an empty text gives one empty paragraph.
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
      paragraphs.emplace_back(start, i);
      // Skips the LF of a CR LF pair, which would otherwise count as a second break.
      if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }

  std::vector<std::pair<size_t, size_t>> ranges;
  for (const auto& [begin, end] : paragraphs) {
    // DT_SINGLELINE wins over DT_WORDBREAK. The wrapped ranges are relative to the paragraph,
    // hence the added begin.
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
      for (const auto& [b, e] : WrapParagraph(std::u16string_view(text).substr(begin, end - begin), measure, input))
        ranges.emplace_back(begin + b, begin + e);
    } else {
      ranges.emplace_back(begin, end);
    }
  }

  TextLayout layout;
  const bool ellipsis = (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) != 0;
  for (const auto& [begin, end] : ranges) {
    TextLine line;
    line.text = text.substr(begin, end - begin);
    for (size_t u : prepared.underlined)
      if (u >= begin && u < end) line.underlined.push_back(u - begin);
    line.advances = measure.Advances(line.text);
    for (int a : line.advances) line.width += a;
    // With DT_CALCRECT the line is left whole, so the caller gets the full width of the text.
    if (ellipsis && line.width > input.width && !(format & DT_CALCRECT)) {
      line.text = (format & DT_PATH_ELLIPSIS) ? PathEllipsis(line.text, measure, input.width)
                                              : EndEllipsis(line.text, measure, input.width);
      // Drops the marks at or after the closing dots: "abcdef" cut to "ab..." has five units, so
      // marks from index 2 on go.
      line.underlined.erase(std::remove_if(line.underlined.begin(), line.underlined.end(),
                                           [&](size_t u) { return u + 3 >= line.text.size(); }),
                            line.underlined.end());
      line.advances = measure.Advances(line.text);
      line.width = 0;
      for (int a : line.advances) line.width += a;
      layout.modified = true;
    }
    layout.max_width = std::max(layout.max_width, line.width);
    layout.lines.push_back(std::move(line));
  }
  // Only a single-line layout hands back changed text; for others the flag is cleared although
  // their lines may have been shortened.
  if (layout.modified && (format & DT_SINGLELINE) && !layout.lines.empty())
    layout.modified_text = layout.lines.front().text;
  else
    layout.modified = false;
  return layout;
}

}  // namespace win32::internal
