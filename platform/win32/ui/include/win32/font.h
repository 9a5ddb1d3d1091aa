// Fonts: creation from LOGFONTW, metrics, and the point-size helpers the MFC layer uses.
//
// Heights follow Windows at the fixed 96 DPI: a negative lfHeight is the character (em)
// height in pixels, a positive one the cell height (ascent + descent), 0 a default of 12
// pixels. Metrics come from the font files' own tables, scaled and rounded as GDI does,
// and advances are hinted whole pixels; text extents are therefore the same in every run.
//
// The faces the system names are mapped onto metric-compatible fonts that ship with the
// system and are loaded from their files:
//   Arial, Helvetica, Microsoft Sans Serif, Segoe UI and unknown faces -> Liberation Sans
//   Times New Roman, Times                            -> Liberation Serif
//   Courier New, Courier, Fixedsys, Terminal, Consolas -> Liberation Mono
//   Calibri                                           -> Carlito
//   Tahoma, Verdana, MS Sans Serif, MS Shell Dlg (2), System -> DejaVu Sans
//   Impact                     -> DejaVu Sans Condensed, bold (the nearest narrow heavy face)
//   SimSun, NSimSun, SimHei, Microsoft YaHei (also by their Chinese names) -> Noto Sans CJK SC
//   PMingLiU, MingLiU, Microsoft JhengHei (also by their Chinese names)    -> Noto Sans CJK TC
// Characters a Latin face lacks (Chinese text) are drawn from Noto Sans CJK, TC for
// CHINESEBIG5_CHARSET and SC otherwise. Text is drawn without anti-aliasing unless the
// font asks for ANTIALIASED_QUALITY or CLEARTYPE_QUALITY. lfEscapement, lfOrientation and
// lfWidth are kept in the record but not applied.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_FONT_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_FONT_H_

#include <string>

#include "win32/gdi.h"

HFONT CreateFontIndirectW(const LOGFONTW* lplf);
HFONT CreateFontIndirectA(const LOGFONTA* lplf);
inline HFONT CreateFontIndirect(const LOGFONTW* lplf) { return CreateFontIndirectW(lplf); }
HFONT CreateFontW(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                  DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                  DWORD iQuality, DWORD iPitchAndFamily, LPCWSTR pszFaceName);
inline HFONT CreateFont(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                        DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                        DWORD iQuality, DWORD iPitchAndFamily, LPCWSTR pszFaceName) {
  return CreateFontW(cHeight, cWidth, cEscapement, cOrientation, cWeight, bItalic, bUnderline, bStrikeOut, iCharSet,
                     iOutPrecision, iClipPrecision, iQuality, iPitchAndFamily, pszFaceName);
}

// Metrics of the font selected into hdc.
BOOL GetTextMetricsW(HDC hdc, LPTEXTMETRICW lptm);
BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm);
inline BOOL GetTextMetrics(HDC hdc, LPTEXTMETRICW lptm) { return GetTextMetricsW(hdc, lptm); }
// The face name of the selected font, as it was asked for ("Arial", not the font that
// stands in for it); returns the length copied, or the length with a terminator when
// lpName is null.
int GetTextFaceW(HDC hdc, int c, LPWSTR lpName);
inline int GetTextFace(HDC hdc, int c, LPWSTR lpName) { return GetTextFaceW(hdc, c, lpName); }

namespace win32 {

// What MFC's CFont::CreatePointFont(Indirect) computes: the lfHeight of a font of
// `tenths_of_points` / 10 points on hdc (the screen when null),
// -MulDiv(tenths_of_points, LOGPIXELSY, 720), so 90 gives -12 at 96 DPI.
LONG PointSizeToLogicalHeight(int tenths_of_points, HDC hdc);
// *lplf with lfHeight read as tenths of a point and converted as above.
HFONT CreatePointFontIndirect(const LOGFONTW* lplf, HDC hdc);
// A regular font of that size and face, DEFAULT_CHARSET.
HFONT CreatePointFont(int tenths_of_points, LPCWSTR face_name, HDC hdc);

// The family that stands in for a face name ("Arial" -> "Liberation Sans"), for
// diagnostics and tests.
std::u16string SubstituteFontFamily(const LOGFONTW& lf);

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_FONT_H_
