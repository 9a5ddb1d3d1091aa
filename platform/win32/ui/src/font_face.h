// A font description resolved to installed font files at a pixel size: the metrics GDI
// reports and the glyph and advance of each character. Private to win32_ui.
//
// Faces are shared between fonts of the same description and live for the process.
// Lookups may come from any thread.

#ifndef PLATFORM_WIN32_UI_SRC_FONT_FACE_H_
#define PLATFORM_WIN32_UI_SRC_FONT_FACE_H_

#include <QtGui/QRawFont>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "win32/gdi.h"

namespace win32::internal {

class FontFace {
 public:
  struct Glyph {
    quint32 index = 0;
    int advance = 0;
    int font = -1;  // into raw(); -1: nothing to draw (control characters)
  };

  static std::shared_ptr<const FontFace> ForLogFont(const LOGFONTW& lf);
  // The face of the SYSTEM_FONT stock object, for DCs whose font cannot be read.
  static std::shared_ptr<const FontFace> Fallback();

  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const TEXTMETRICW& metrics() const { return metrics_; }
  int ppem() const { return ppem_; }
  bool antialiased() const { return antialiased_; }
  // Below the baseline (positive down) and thickness, in pixels.
  int underline_offset() const { return underline_offset_; }
  int underline_thickness() const { return underline_thickness_; }
  // Above the baseline.
  int strikeout_offset() const { return strikeout_offset_; }
  int strikeout_thickness() const { return strikeout_thickness_; }
  const QRawFont& raw(int font) const { return fonts_[static_cast<size_t>(font)]; }
  int raw_count() const { return static_cast<int>(fonts_.size()); }

  // The glyph for a character: from the first font that has it, else the first font's
  // missing-glyph box.
  Glyph GlyphFor(char32_t c) const;
  // Sum of the advances of a UTF-16 string (surrogate pairs are one character).
  int Advance(std::u16string_view text, int char_extra = 0) const;

  QString family() const;

 private:
  FontFace() = default;
  static std::shared_ptr<const FontFace> Build(const LOGFONTW& lf);
  Glyph Lookup(char32_t c) const;
  // With lock_ held.
  const Glyph& Cached(char32_t c) const;

  std::vector<QRawFont> fonts_;
  TEXTMETRICW metrics_{};
  int ppem_ = 0;
  bool antialiased_ = false;
  int underline_offset_ = 1;
  int underline_thickness_ = 1;
  int strikeout_offset_ = 0;
  int strikeout_thickness_ = 1;

  mutable std::mutex lock_;
  // A Latin glyph is written once, under lock_, before its flag is set: a reader that sees
  // the flag reads it without the lock (a page of cells draws thousands of them).
  mutable std::array<Glyph, 256> latin_{};
  mutable std::array<std::atomic<bool>, 256> latin_known_{};
  mutable std::unordered_map<char32_t, Glyph> others_;
};

// Reads UTF-16 characters: returns the code point at text[i] and advances i past it.
char32_t NextCodePoint(std::u16string_view text, size_t& i);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_FONT_FACE_H_
