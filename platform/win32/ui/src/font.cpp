/*
 * Creates GDI font objects, answers text metric and face name queries for a device context, and
 * converts point sizes to pixel heights. The creation calls converge on CreateFontIndirectW, which
 * stores a copy of the description in a FontObject and registers it. No font file is chosen there:
 * the metric queries read a resolved FontFace from the device context. The A versions convert
 * their data and call the W versions.
 */
#include <algorithm>
#include <cstring>
#include <limits>

#include "dc.h"
#include "font_face.h"
#include "font_mapping.h"
#include "win32/code_page.h"
#include "win32/dc.h"
#include "win32/font.h"

using namespace win32::internal;

// Multiplies in 64 bits, so two ints cannot overflow, then rounds. MulDiv(5, 1, 2) has quotient 2
// and remainder 1; twice 1 reaches 2, so the result is 3, and MulDiv(-5, 1, 2) gives -3. A zero
// divisor or a result outside int yields -1, which looks the same as a true -1.
int MulDiv(int nNumber, int nNumerator, int nDenominator) {
  if (nDenominator == 0) return -1;
  const long long product = static_cast<long long>(nNumber) * nNumerator;
  long long quotient = product / nDenominator;
  const long long remainder = product % nDenominator;
  // Half away from zero: compare twice the remainder with the divisor.
  if (2 * (remainder < 0 ? -remainder : remainder) >=
      (nDenominator < 0 ? -static_cast<long long>(nDenominator) : nDenominator))
    quotient += ((product < 0) != (nDenominator < 0)) ? -1 : 1;
  if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min()) return -1;
  return static_cast<int>(quotient);
}

HFONT CreateFontIndirectW(const LOGFONTW* lplf) {
  if (lplf == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto font = std::make_shared<FontObject>();
  font->lf = *lplf;
  return static_cast<HFONT>(AddObject(font));
}

HFONT CreateFontIndirectA(const LOGFONTA* lplf) {
  if (lplf == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  LOGFONTW lf{};
  // Both structs have the same layout up to the face name, so the numeric fields are copied as one
  // block.
  std::memcpy(&lf, lplf, offsetof(LOGFONTA, lfFaceName));
  size_t length = 0;
  while (length < LF_FACESIZE && lplf->lfFaceName[length] != 0) ++length;
  const std::u16string face = win32::MultiByteToWide(std::string_view(lplf->lfFaceName, length), CP_ACP);
  // One unit is held back so that the zeroed struct keeps a terminator.
  std::memcpy(lf.lfFaceName, face.data(), std::min<size_t>(face.size(), LF_FACESIZE - 1) * sizeof(char16_t));
  return CreateFontIndirectW(&lf);
}

HFONT CreateFontW(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                  DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                  DWORD iQuality, DWORD iPitchAndFamily, LPCWSTR pszFaceName) {
  LOGFONTW lf{};
  lf.lfHeight = cHeight;
  lf.lfWidth = cWidth;
  lf.lfEscapement = cEscapement;
  lf.lfOrientation = cOrientation;
  lf.lfWeight = cWeight;
  lf.lfItalic = static_cast<BYTE>(bItalic);
  lf.lfUnderline = static_cast<BYTE>(bUnderline);
  lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut);
  lf.lfCharSet = static_cast<BYTE>(iCharSet);
  lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
  lf.lfQuality = static_cast<BYTE>(iQuality);
  lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
  for (int i = 0; pszFaceName != nullptr && i < LF_FACESIZE - 1 && pszFaceName[i] != 0; ++i)
    lf.lfFaceName[i] = pszFaceName[i];
  return CreateFontIndirectW(&lf);
}

BOOL GetTextMetricsW(HDC hdc, LPTEXTMETRICW lptm) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (lptm == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lptm = dc->face().metrics();
  return TRUE;
}

BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
  TEXTMETRICW wide;
  if (lptm == nullptr || !GetTextMetricsW(hdc, &wide)) return FALSE;
  // The fields before tmFirstChar match in both structs; the character fields after it are
  // narrower here, so they are set by name.
  std::memcpy(lptm, &wide, offsetof(TEXTMETRICW, tmFirstChar));
  lptm->tmFirstChar = 0x20;
  lptm->tmLastChar = 0xFF;
  lptm->tmDefaultChar = 0x1F;
  lptm->tmBreakChar = 0x20;
  lptm->tmItalic = wide.tmItalic;
  lptm->tmUnderlined = wide.tmUnderlined;
  lptm->tmStruckOut = wide.tmStruckOut;
  lptm->tmPitchAndFamily = wide.tmPitchAndFamily;
  lptm->tmCharSet = wide.tmCharSet;
  return TRUE;
}

int GetTextFaceW(HDC hdc, int c, LPWSTR lpName) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  std::u16string face;
  if (dc->font() != nullptr) face = std::u16string(FaceName(dc->font()->lf));
  // Reached when the DC has no font or the font names no face; otherwise the caller gets the
  // requested name, not the substitute's.
  if (face.empty()) face = dc->face().family().toStdU16String();
  if (lpName == nullptr) return static_cast<int>(face.size()) + 1;
  if (c <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const size_t count = std::min<size_t>(face.size(), static_cast<size_t>(c - 1));
  std::memcpy(lpName, face.data(), count * sizeof(char16_t));
  lpName[count] = 0;
  return static_cast<int>(count);
}

// Returns a negative height, which asks for an em size rather than a cell height: 90 tenths at 96
// dpi is 90 * 96 / 720 = 12, so -12. An unknown DC gives 0, which FontFace::Build turns into its
// default of 12 pixels.
LONG win32::PointSizeToLogicalHeight(int tenths_of_points, HDC hdc) {
  int dpi = kScreenDpi;
  if (hdc != nullptr) {
    if (FindDC(hdc) == nullptr) return 0;
    dpi = GetDeviceCaps(hdc, LOGPIXELSY);
  }
  return -std::abs(MulDiv(tenths_of_points, dpi, 720));
}

HFONT win32::CreatePointFontIndirect(const LOGFONTW* lplf, HDC hdc) {
  if (lplf == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  LOGFONTW lf = *lplf;
  lf.lfHeight = PointSizeToLogicalHeight(lplf->lfHeight, hdc);
  return CreateFontIndirectW(&lf);
}

HFONT win32::CreatePointFont(int tenths_of_points, LPCWSTR face_name, HDC hdc) {
  LOGFONTW lf{};
  // Holds tenths of a point until CreatePointFontIndirect replaces it with a pixel height.
  lf.lfHeight = tenths_of_points;
  lf.lfCharSet = DEFAULT_CHARSET;
  for (int i = 0; face_name != nullptr && i < LF_FACESIZE - 1 && face_name[i] != 0; ++i)
    lf.lfFaceName[i] = face_name[i];
  return CreatePointFontIndirect(&lf, hdc);
}

// Runs the mapping alone and loads no font file, so the family returned need not be installed.
std::u16string win32::SubstituteFontFamily(const LOGFONTW& lf) { return SubstituteFor(lf).family.toStdU16String(); }
