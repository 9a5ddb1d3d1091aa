/*
 * Turns a LOGFONTW into a shared FontFace: the name is mapped to an installed family, the font's
 * tables give the metrics in font units, and these are scaled to the pixel size. There are two
 * cache levels: ForLogFont looks up the raw description, and on a miss Build looks up the mapped
 * style and size. Glyphs are resolved lazily, when first asked for, and kept in the face. Build
 * holds the cache lock and may take a face's own lock inside it, so code under a face's lock must
 * not call Build.
 */
#include "font_face.h"

#include <QtCore/QByteArray>
#include <QtGui/QFont>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "font_mapping.h"
#include "gdi_object.h"

namespace win32::internal {
namespace {

// The numbers GDI derives its metrics from, in font units.
struct FaceTables {
  int units_per_em = 2048;
  int win_ascent = 0;
  int win_descent = 0;
  int hhea_ascent = 0;
  // Signed, and normally negative below the baseline, while win_descent is a positive distance;
  // the external leading therefore subtracts this one.
  int hhea_descent = 0;
  int line_gap = 0;
  int average_width = 0;
  int max_advance = 0;
  int underline_position = 0;
  int underline_thickness = 0;
  int strikeout_position = 0;
  int strikeout_size = 0;
};

// Font tables are big-endian. The bytes FF 38 make 65336, or 65336 - 65536 = -200 when signed. An
// offset past the end reads as 0.
int Read16(const QByteArray& table, int offset, bool is_signed) {
  if (offset + 2 > table.size()) return 0;
  const auto hi = static_cast<unsigned char>(table[offset]);
  const auto lo = static_cast<unsigned char>(table[offset + 1]);
  const int value = (hi << 8) | lo;
  return is_signed && value >= 0x8000 ? value - 0x10000 : value;
}

FaceTables ReadTables(const QRawFont& raw) {
  FaceTables t;
  const QByteArray head = raw.fontTable("head");
  const QByteArray os2 = raw.fontTable("OS/2");
  const QByteArray hhea = raw.fontTable("hhea");
  const QByteArray post = raw.fontTable("post");
  // The floor of 16 keeps a damaged table from supplying zero, since Build divides by this value.
  if (head.size() >= 20) t.units_per_em = std::max(16, Read16(head, 18, false));
  const double to_units = t.units_per_em / std::max(1.0, raw.pixelSize());
  if (os2.size() >= 78) {
    t.average_width = Read16(os2, 2, true);
    t.strikeout_size = Read16(os2, 26, true);
    t.strikeout_position = Read16(os2, 28, true);
    t.win_ascent = Read16(os2, 74, false);
    t.win_descent = Read16(os2, 76, false);
  } else {
    // Without a usable OS/2 table, the pixel ascent is scaled back to font units: at 100 pixels
    // and 2048 units per em, 90 pixels become 90 * 20.48 = 1843.
    t.win_ascent = static_cast<int>(raw.ascent() * to_units);
    t.win_descent = static_cast<int>(raw.descent() * to_units);
  }
  if (hhea.size() >= 12) {
    t.hhea_ascent = Read16(hhea, 4, true);
    t.hhea_descent = Read16(hhea, 6, true);
    t.line_gap = Read16(hhea, 8, true);
    t.max_advance = Read16(hhea, 10, false);
  } else {
    t.hhea_ascent = t.win_ascent;
    t.hhea_descent = -t.win_descent;
  }
  if (post.size() >= 12) {
    t.underline_position = Read16(post, 8, true);
    t.underline_thickness = Read16(post, 10, true);
  }
  if (t.win_ascent + t.win_descent <= 0) {
    t.win_ascent = t.units_per_em * 9 / 10;
    t.win_descent = t.units_per_em / 5;
  }
  return t;
}

struct Style {
  FontSubstitute substitute;
  int weight = FW_NORMAL;
  bool italic = false;
  bool antialiased = false;

  // Leaves out the pixel size, so one set of tables serves a style at any size; Build appends the
  // size to form the key of a face.
  QString Key() const {
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(substitute.family)
        .arg(substitute.stretch)
        .arg(weight)
        .arg(italic)
        .arg(antialiased)
        .arg(substitute.fallbacks.join(','));
  }
};

QFont MakeQFont(const QString& family, const Style& style, int pixel_size) {
  QFont font;
  font.setFamilies({family});
  font.setPixelSize(pixel_size);
  font.setWeight(static_cast<QFont::Weight>(style.weight));
  font.setItalic(style.italic);
  font.setStretch(style.substitute.stretch);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferFullHinting);
  // NoFontMerging stops Qt from borrowing glyphs of other families, which would hide a missing
  // glyph from the fallback search in Lookup.
  font.setStyleStrategy(static_cast<QFont::StyleStrategy>(
      QFont::NoFontMerging | (style.antialiased ? QFont::PreferAntialias : QFont::NoAntialias)));
  return font;
}

// The second attempt names no family and leaves the choice to Qt. The result can still be invalid;
// it keeps its place in fonts_, and the search in Lookup skips it.
QRawFont RawFor(const QString& family, const Style& style, int pixel_size) {
  QRawFont raw = QRawFont::fromFont(MakeQFont(family, style, pixel_size));
  if (!raw.isValid()) raw = QRawFont::fromFont(MakeQFont(QString(), style, pixel_size));
  return raw;
}

struct FaceCache {
  std::mutex lock;
  std::map<QString, FaceTables> tables;
  std::map<QString, std::shared_ptr<const FontFace>> faces;
};

// The cache is deliberately not freed, so no destructor runs at exit while something still uses
// it.
FaceCache& Cache() {
  static auto* cache = new FaceCache;
  return *cache;
}

int RoundScaled(int units, double scale) { return static_cast<int>(std::lround(units * scale)); }

}  // namespace

// Needs i < text.size(). D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600 and moves i by
// two. An unpaired surrogate is returned as it is and moves i by one, so a loop over the text
// ends.
char32_t NextCodePoint(std::u16string_view text, size_t& i) {
  const char16_t c = text[i++];
  if (c >= 0xD800 && c < 0xDC00 && i < text.size() && text[i] >= 0xDC00 && text[i] < 0xE000) {
    const char16_t low = text[i++];
    return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (low - 0xDC00);
  }
  return c;
}

// Cells drawn with a font made for each of them ask for the same face again and again: the
// faces are kept by the whole LOGFONT too, which spares the family mapping and the keys. The
// face name's unused tail is left out of the key; the kept set is bounded.
std::shared_ptr<const FontFace> FontFace::ForLogFont(const LOGFONTW& lf) {
  struct KeptFaces {
    std::mutex lock;
    std::unordered_map<std::string, std::shared_ptr<const FontFace>> faces;
  };
  static auto* const kept = new KeptFaces;
  LOGFONTW plain = lf;
  std::size_t length = 0;
  while (length < LF_FACESIZE && plain.lfFaceName[length] != 0) ++length;
  std::fill(plain.lfFaceName + length, plain.lfFaceName + LF_FACESIZE, u'\0');
  const std::string key(reinterpret_cast<const char*>(&plain), sizeof(plain));
  {
    std::lock_guard guard(kept->lock);
    if (const auto found = kept->faces.find(key); found != kept->faces.end()) return found->second;
  }
  // The lock is released while building, so two threads may miss on the same key. Build serialises
  // them and gives both the same face, and the second emplace changes nothing.
  std::shared_ptr<const FontFace> face = Build(lf);
  std::lock_guard guard(kept->lock);
  // Clearing drops only these references; the faces stay in Build's cache and with their holders.
  if (kept->faces.size() >= 256) kept->faces.clear();
  kept->faces.emplace(key, face);
  return face;
}

std::shared_ptr<const FontFace> FontFace::Fallback() {
  static const std::shared_ptr<const FontFace> face = Build(StockLogFont(SYSTEM_FONT));
  return face;
}

std::shared_ptr<const FontFace> FontFace::Build(const LOGFONTW& lf) {
  // Must come before any QFont is made: a face resolved without its files would be cached with the
  // wrong font.
  EnsureFontFilesLoaded();
  Style style;
  style.substitute = SubstituteFor(lf);
  style.weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 1, 1000);
  if (style.substitute.force_bold) style.weight = std::max(style.weight, FW_BOLD);
  style.italic = lf.lfItalic != 0;
  style.antialiased = lf.lfQuality == ANTIALIASED_QUALITY || lf.lfQuality == CLEARTYPE_QUALITY ||
                      lf.lfQuality == CLEARTYPE_NATURAL_QUALITY;
  const QString style_key = style.Key();

  auto& cache = Cache();
  std::lock_guard guard(cache.lock);
  auto tables_it = cache.tables.find(style_key);
  if (tables_it == cache.tables.end())
    tables_it = cache.tables.emplace(style_key, ReadTables(RawFor(style.substitute.family, style, 100))).first;
  // Stays valid while faces are added, because std::map does not move its entries and the lock is
  // held to the end.
  const FaceTables& t = tables_it->second;

  // A negative height is the em size itself, a positive one is the whole cell, and zero keeps 12.
  // For height 16, with 2048 units per em and a cell of 1854 + 434 = 2288, ppem is 16 * 2048 /
  // 2288 = 14.3, so 14. The ascent and descent then round to 13 and 3, which adds up to 16 again.
  int ppem = 12;
  if (lf.lfHeight < 0) {
    ppem = -lf.lfHeight;
  } else if (lf.lfHeight > 0) {
    ppem = static_cast<int>(
        std::lround(static_cast<double>(lf.lfHeight) * t.units_per_em / (t.win_ascent + t.win_descent)));
  }
  ppem = std::clamp(ppem, 1, 4000);
  const QString key = style_key + QStringLiteral("@%1").arg(ppem);
  if (auto it = cache.faces.find(key); it != cache.faces.end()) return it->second;

  std::shared_ptr<FontFace> face(new FontFace);
  face->ppem_ = ppem;
  face->antialiased_ = style.antialiased;
  face->fonts_.push_back(RawFor(style.substitute.family, style, ppem));
  for (const QString& fallback : style.substitute.fallbacks) face->fonts_.push_back(RawFor(fallback, style, ppem));

  const double scale = static_cast<double>(ppem) / t.units_per_em;
  TEXTMETRICW& m = face->metrics_;
  m.tmAscent = RoundScaled(t.win_ascent, scale);
  m.tmDescent = RoundScaled(t.win_descent, scale);
  m.tmHeight = m.tmAscent + m.tmDescent;
  m.tmInternalLeading = m.tmHeight - ppem;
  m.tmExternalLeading =
      std::max(0, RoundScaled(t.hhea_ascent - t.hhea_descent + t.line_gap - t.win_ascent - t.win_descent, scale));
  m.tmAveCharWidth = RoundScaled(t.average_width, scale);
  // Needs fonts_ to be filled already, as it measures a real glyph when the table has no average
  // width.
  if (m.tmAveCharWidth <= 0) m.tmAveCharWidth = std::max(1, face->GlyphFor(U'x').advance);
  m.tmMaxCharWidth = std::max<LONG>(m.tmAveCharWidth, RoundScaled(t.max_advance, scale));
  m.tmWeight = style.weight;
  m.tmOverhang = 0;
  m.tmDigitizedAspectX = 96;
  m.tmDigitizedAspectY = 96;
  m.tmFirstChar = 0x20;
  m.tmLastChar = 0xFFFC;
  m.tmDefaultChar = 0x1F;
  m.tmBreakChar = 0x20;
  m.tmItalic = lf.lfItalic ? 255 : 0;
  m.tmUnderlined = lf.lfUnderline ? 255 : 0;
  m.tmStruckOut = lf.lfStrikeOut ? 255 : 0;
  // TMPF_FIXED_PITCH set means a variable pitch font, as Windows has it.
  m.tmPitchAndFamily = static_cast<BYTE>(style.substitute.pitch_and_family | TMPF_TRUETYPE | TMPF_VECTOR |
                                         (style.substitute.fixed_pitch ? 0 : TMPF_FIXED_PITCH));
  BYTE charset = lf.lfCharSet;
  if (charset == DEFAULT_CHARSET) {
    // The longer prefix is tested first, because the shorter one matches the TC family too.
    charset = style.substitute.family.startsWith(QStringLiteral("Noto Sans CJK TC")) ? CHINESEBIG5_CHARSET
              : style.substitute.family.startsWith(QStringLiteral("Noto Sans CJK"))  ? GB2312_CHARSET
                                                                                     : ANSI_CHARSET;
  }
  m.tmCharSet = charset;

  // The table counts upwards from the baseline and this offset downwards, hence the minus sign.
  // The minimum of 1 can still drop to 0 in the clamp below, when the descent is no deeper than
  // the line is thick.
  face->underline_offset_ = std::max(1, RoundScaled(-t.underline_position, scale));
  face->underline_thickness_ = std::max(1, RoundScaled(t.underline_thickness, scale));
  face->strikeout_offset_ = t.strikeout_position > 0 ? RoundScaled(t.strikeout_position, scale) : m.tmAscent / 3;
  face->strikeout_thickness_ = std::max(1, RoundScaled(t.strikeout_size, scale));
  // Keep the underline inside the cell, as GDI does for small sizes.
  face->underline_offset_ =
      std::min<int>(face->underline_offset_, std::max<int>(0, m.tmDescent - face->underline_thickness_));

  cache.faces.emplace(key, face);
  return face;
}

// Tries the fonts in order, the substitute family first. Control characters return the default
// glyph, with font -1 and no advance. The result is not stored here; Cached does that.
FontFace::Glyph FontFace::Lookup(char32_t c) const {
  Glyph glyph;
  if (c < 0x20 || c == 0x7F) return glyph;
  QChar chars[2];
  int length = 1;
  if (c >= 0x10000) {
    chars[0] = QChar(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
    chars[1] = QChar(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    length = 2;
  } else {
    chars[0] = QChar(static_cast<char16_t>(c));
  }
  for (int font = 0; font < static_cast<int>(fonts_.size()); ++font) {
    const QRawFont& raw = fonts_[static_cast<size_t>(font)];
    if (!raw.isValid()) continue;
    quint32 indexes[2] = {0, 0};
    int count = 2;
    // Index 0 is the font's missing-glyph box, so it counts as not found and the next font is
    // tried.
    if (!raw.glyphIndexesForChars(chars, length, indexes, &count) || count < 1 || indexes[0] == 0) continue;
    QPointF advance;
    raw.advancesForGlyphIndexes(indexes, &advance, 1);
    glyph.index = indexes[0];
    glyph.advance = static_cast<int>(std::lround(advance.x()));
    glyph.font = font;
    return glyph;
  }
  // No font has it: the first font's missing-glyph box, as GDI draws it.
  const QRawFont& raw = fonts_.front();
  QPointF advance;
  quint32 missing = 0;
  raw.advancesForGlyphIndexes(&missing, &advance, 1);
  glyph.index = 0;
  glyph.advance = static_cast<int>(std::lround(advance.x()));
  glyph.font = 0;
  return glyph;
}

const FontFace::Glyph& FontFace::Cached(char32_t c) const {
  if (c < latin_.size()) {
    // Relaxed is enough here, because writers hold lock_; the release store below pairs with the
    // acquire load in GlyphFor, which reads without it.
    if (!latin_known_[c].load(std::memory_order_relaxed)) {
      latin_[c] = Lookup(c);
      latin_known_[c].store(true, std::memory_order_release);
    }
    return latin_[c];
  }
  auto it = others_.find(c);
  if (it == others_.end()) it = others_.emplace(c, Lookup(c)).first;
  return it->second;
}

FontFace::Glyph FontFace::GlyphFor(char32_t c) const {
  if (c < latin_.size() && latin_known_[c].load(std::memory_order_acquire)) return latin_[c];
  std::lock_guard guard(lock_);
  return Cached(c);
}

// Takes the lock once for the whole string and calls Cached, since GlyphFor would lock the same
// mutex again and deadlock. char_extra is added per code point, not per UTF-16 unit, and not below
// 0x20: advances of 9 and 9 with an extra of 2 make 22, and a tab between them adds nothing.
int FontFace::Advance(std::u16string_view text, int char_extra) const {
  std::lock_guard guard(lock_);
  int width = 0;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    width += Cached(c).advance + (c < 0x20 ? 0 : char_extra);
  }
  return width;
}

QString FontFace::family() const { return fonts_.empty() ? QString() : fonts_.front().familyName(); }

}  // namespace win32::internal
