/*
 * Turns typed grid settings into text and back, on top of a store that takes strings by section
 * and key. A typed setter converts its value with a Convert method and passes the text to
 * SetSetting; a typed getter reads text through GetSetting and parses it. Both take the section
 * from GetSectionName and leave the storage to ReadSetting, WriteSetting and RemoveSection. The
 * writing and the parsing of a type must agree on the order of the parts and on the delimiter.
 */
#include "ui/grid/config/grid_column_config.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Reads an optional sign and the digits after leading blanks and ignores the rest: " -12px" gives
// -12, "abc" gives 0. Results outside the int range are clamped to its ends.
int LeadingInt(const CString& text) {
  const char16_t* p = text.GetString();
  while (*p == u' ' || *p == u'\t') ++p;
  bool negative = false;
  if (*p == u'+' || *p == u'-') negative = *p++ == u'-';
  long long value = 0;
  // Stops as soon as the value passes the int range, so long long cannot overflow: "99999999999"
  // stops at 9999999999 and is then clamped to 2147483647.
  for (; *p >= u'0' && *p <= u'9' && value < 0x7FFFFFFFLL + 1; ++p) {
    value = value * 10 + (*p - u'0');
  }
  if (negative) value = -value;
  if (value > 0x7FFFFFFFLL) return 0x7FFFFFFF;
  if (value < -0x7FFFFFFFLL - 1) return static_cast<int>(-0x7FFFFFFFLL - 1);
  return static_cast<int>(value);
}

}  // namespace

CString CGridColumnConfig::ConvertBoolSetting(bool value) const { return value ? CString(u"TRUE") : CString(u"FALSE"); }

CString CGridColumnConfig::ConvertIntSetting(int value) const {
  CString text;
  text.Format(u"%d", value);
  return text;
}

CString CGridColumnConfig::ConvertFloatSetting(double value, int decimals) const {
  CString format;
  // Builds the format first: with 2 decimals it becomes "%.2f", so 1.5 is written as "1.50".
  format.Format(u"%%.%df", decimals);
  CString text;
  text.Format(format, value);
  return text;
}

// The delimiter stands between values and not after the last one: 3 and 5 with "," give "3,5". An
// empty array gives an empty text, which SplitArraySetting turns back into no values.
CString CGridColumnConfig::ConvertArraySetting(const CArray<int, int>& values, const CString& delimiter) const {
  CString text;
  for (INT_PTR i = 0; i < values.GetSize(); ++i) {
    if (i > 0) text += delimiter;
    text += ConvertIntSetting(values[i]);
  }
  return text;
}

CString CGridColumnConfig::ConvertArraySetting(const CStringArray& values, const CString& delimiter) const {
  CString text;
  for (INT_PTR i = 0; i < values.GetSize(); ++i) {
    if (i > 0) text += delimiter;
    text += values[i];
  }
  return text;
}

CString CGridColumnConfig::ConvertLogFontSetting(const LOGFONTW& font) const {
  CString text;
  // Thirteen parts in the order in which GetLogFontSetting reads them; a change here needs the
  // same change there. lfClipPrecision is not among them.
  text.Format(u"%s, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d", font.lfFaceName, static_cast<int>(font.lfHeight),
              static_cast<int>(font.lfWidth), static_cast<int>(font.lfEscapement), static_cast<int>(font.lfOrientation),
              static_cast<int>(font.lfWeight), font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet,
              font.lfOutPrecision, font.lfQuality, font.lfPitchAndFamily);
  return text;
}

CString CGridColumnConfig::ConvertRectSetting(const RECT& rect) const {
  CString text;
  text.Format(u"%d, %d, %d, %d", static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right),
              static_cast<int>(rect.bottom));
  return text;
}

CString CGridColumnConfig::ConvertColorSetting(COLORREF color) const {
  CString text;
  text.Format(u"%d, %d, %d", GetRValue(color), GetGValue(color), GetBValue(color));
  return text;
}

// Appends the pieces to `values` without clearing it. Empty pieces are kept, so "a,,b" with ","
// adds "a", "" and "b", and a trailing delimiter adds an empty last piece.
void CGridColumnConfig::SplitArraySetting(const CString& text, CStringArray& values, const CString& delimiter) const {
  if (text.IsEmpty()) return;
  // With an empty delimiter the search below would not move forward, so the whole text counts as
  // one value.
  if (delimiter.IsEmpty()) {
    values.Add(text);
    return;
  }
  int start = 0;
  for (int found = text.Find(delimiter, start); found >= 0; found = text.Find(delimiter, start)) {
    values.Add(text.Mid(start, found - start));
    start = found + delimiter.GetLength();
  }
  values.Add(text.Mid(start));
}

CString CGridColumnConfig::GetSetting(const CString& key, const CString& defval) const {
  return ReadSetting(GetSectionName(), key, defval);
}

// The default travels as text, so a missing key comes back as the default. The comparison is
// exact: a stored "true" or "1" is neither word and gives defval.
bool CGridColumnConfig::GetBoolSetting(const CString& key, bool defval) const {
  const CString text = GetSetting(key, ConvertBoolSetting(defval));
  if (text == u"TRUE") return true;
  if (text == u"FALSE") return false;
  return defval;
}

// A stored text that does not start with a number reads as 0, not as defval.
int CGridColumnConfig::GetIntSetting(const CString& key, int defval) const {
  return LeadingInt(GetSetting(key, ConvertIntSetting(defval)));
}

double CGridColumnConfig::GetFloatSetting(const CString& key, double defval) const {
  // The default also passes through six decimals: 0.12345678 comes back as 0.123457 when the key
  // is missing.
  const CString text = GetSetting(key, ConvertFloatSetting(defval, 6));
  std::string narrow;
  // strtod needs narrow characters; a unit outside ASCII becomes a blank, which ends a number
  // already begun.
  for (char16_t unit : text.str()) narrow.push_back(unit < 0x80 ? static_cast<char>(unit) : ' ');
  return std::strtod(narrow.c_str(), nullptr);
}

LOGFONTW CGridColumnConfig::GetLogFontSetting(const CString& key) const {
  LOGFONTW font{};
  CStringArray parts;
  SplitArraySetting(GetSetting(key), parts, u", ");
  // Any other number of parts gives a zeroed font with an empty face name, which a caller can test
  // for.
  if (parts.GetSize() != 13) return font;
  const CString& face = parts[0];
  // At most LF_FACESIZE - 1 units are copied; the zeroed structure supplies the terminator.
  const int length = std::min(face.GetLength(), LF_FACESIZE - 1);
  for (int i = 0; i < length; ++i) font.lfFaceName[i] = face[i];
  font.lfHeight = LeadingInt(parts[1]);
  font.lfWidth = LeadingInt(parts[2]);
  font.lfEscapement = LeadingInt(parts[3]);
  font.lfOrientation = LeadingInt(parts[4]);
  font.lfWeight = LeadingInt(parts[5]);
  font.lfItalic = static_cast<BYTE>(LeadingInt(parts[6]));
  font.lfUnderline = static_cast<BYTE>(LeadingInt(parts[7]));
  font.lfStrikeOut = static_cast<BYTE>(LeadingInt(parts[8]));
  font.lfCharSet = static_cast<BYTE>(LeadingInt(parts[9]));
  font.lfOutPrecision = static_cast<BYTE>(LeadingInt(parts[10]));
  font.lfQuality = static_cast<BYTE>(LeadingInt(parts[11]));
  font.lfPitchAndFamily = static_cast<BYTE>(LeadingInt(parts[12]));
  return font;
}

CRect CGridColumnConfig::GetRectSetting(const CString& key, const CRect& defval) const {
  CStringArray parts;
  SplitArraySetting(GetSetting(key, ConvertRectSetting(defval)), parts, u", ");
  // Only the number of parts is checked. "10, 20, 110, 70" gives left 10, top 20, right 110 and
  // bottom 70; a part that is not a number counts as 0.
  if (parts.GetSize() != 4) return defval;
  return CRect(LeadingInt(parts[0]), LeadingInt(parts[1]), LeadingInt(parts[2]), LeadingInt(parts[3]));
}

COLORREF CGridColumnConfig::GetColorSetting(const CString& key, COLORREF defval) const {
  CStringArray parts;
  SplitArraySetting(GetSetting(key, ConvertColorSetting(defval)), parts, u", ");
  // Red, green and blue in that order, as ConvertColorSetting writes them: "255, 215, 0" has three
  // parts, and any other count gives defval.
  if (parts.GetSize() != 3) return defval;
  return RGB(LeadingInt(parts[0]), LeadingInt(parts[1]), LeadingInt(parts[2]));
}

// Adds to what `values` already holds, so a caller who wants just the stored list passes an empty
// array. "3,x,5" with "," adds 3, 0 and 5.
void CGridColumnConfig::GetArraySetting(const CString& key, CArray<int, int>& values, const CString& delimiter) const {
  CStringArray parts;
  SplitArraySetting(GetSetting(key), parts, delimiter);
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) values.Add(LeadingInt(parts[i]));
}

void CGridColumnConfig::GetArraySetting(const CString& key, CStringArray& values, const CString& delimiter) const {
  SplitArraySetting(GetSetting(key), values, delimiter);
}

// The typed setters end here, so the section is asked for at each write and follows a change of
// GetSectionName's answer.
void CGridColumnConfig::SetSetting(const CString& key, const CString& value) {
  WriteSetting(GetSectionName(), key, value);
}

void CGridColumnConfig::SetBoolSetting(const CString& key, bool value) { SetSetting(key, ConvertBoolSetting(value)); }

void CGridColumnConfig::SetIntSetting(const CString& key, int value) { SetSetting(key, ConvertIntSetting(value)); }

// Digits beyond `decimals` are lost in the store: 1.239 with 2 decimals is kept as "1.24".
void CGridColumnConfig::SetFloatSetting(const CString& key, double value, int decimals) {
  SetSetting(key, ConvertFloatSetting(value, decimals));
}

void CGridColumnConfig::SetArraySetting(const CString& key, const CArray<int, int>& values, const CString& delimiter) {
  SetSetting(key, ConvertArraySetting(values, delimiter));
}

void CGridColumnConfig::SetArraySetting(const CString& key, const CStringArray& values, const CString& delimiter) {
  SetSetting(key, ConvertArraySetting(values, delimiter));
}

void CGridColumnConfig::SetLogFontSetting(const CString& key, const LOGFONTW& font) {
  SetSetting(key, ConvertLogFontSetting(font));
}

void CGridColumnConfig::SetRectSetting(const CString& key, const RECT& rect) {
  SetSetting(key, ConvertRectSetting(rect));
}

void CGridColumnConfig::SetColorSetting(const CString& key, COLORREF color) {
  SetSetting(key, ConvertColorSetting(color));
}

// Drops the whole current section, not single keys.
void CGridColumnConfig::RemoveCurrentConfig() { RemoveSection(GetSectionName()); }
