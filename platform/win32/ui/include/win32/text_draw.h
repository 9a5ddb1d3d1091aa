// Text output and measurement in the font selected into a DC.
//
// A string is measured as GDI measures it: the sum of each character's whole-pixel
// advance, plus the character extra of SetTextCharacterExtra, and the font's height
// (tmHeight). No kerning and no ligatures are applied, so the width of a string is the
// sum of the widths of its parts. Text is drawn in the text colour; in OPAQUE background
// mode the cell behind it is filled with the background colour first.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_TEXT_DRAW_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_TEXT_DRAW_H_

#include "win32/gdi.h"

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR lpString, int c);
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c);
inline BOOL TextOut(HDC hdc, int x, int y, LPCWSTR lpString, int c) { return TextOutW(hdc, x, y, lpString, c); }
// ETO_OPAQUE fills *lprect with the background colour, ETO_CLIPPED clips the text to it;
// lpDx, when given, holds the advance after each character.
BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCWSTR lpString, UINT c, const INT* lpDx);
BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString, UINT c, const INT* lpDx);
inline BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCWSTR lpString, UINT c,
                       const INT* lpDx) {
  return ExtTextOutW(hdc, x, y, options, lprect, lpString, c, lpDx);
}

// Formatted text in a rectangle. cchText -1 takes a zero-terminated string. Supported:
// DT_LEFT/CENTER/RIGHT, DT_TOP/VCENTER/BOTTOM (single line), DT_SINGLELINE,
// DT_WORDBREAK (a word wider than the rectangle stays whole unless DT_EDITCONTROL),
// DT_CALCRECT (nothing drawn; the rectangle's right and bottom are set to fit the text,
// and a word wider than it widens it), DT_END_ELLIPSIS and DT_WORD_ELLIPSIS (both cut
// the line's end), DT_PATH_ELLIPSIS (keeps the part after the last "\"; with
// DT_MODIFYSTRING a single line's string is rewritten), DT_NOPREFIX ("&"
// otherwise underlines the next character and "&&" shows one "&"), DT_HIDEPREFIX,
// DT_PREFIXONLY, DT_EXPANDTABS (every 8 average character widths, or DT_TABSTOP's count
// in bits 8-15), DT_EXTERNALLEADING, DT_NOCLIP. Returns the height of the text, or with
// DT_VCENTER/DT_BOTTOM the offset from the rectangle's top to the bottom of the text; 0 on
// failure.
int DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format);
int DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format);
inline int DrawText(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  return DrawTextW(hdc, lpchText, cchText, lprc, format);
}
// DrawText with margins and tab length; uiLengthDrawn receives the characters handled.
// The text may be rewritten with DT_MODIFYSTRING, hence the writable buffer.
int DrawTextExW(HDC hdc, LPWSTR lpchText, int cchText, LPRECT lprc, UINT format, LPDRAWTEXTPARAMS lpdtp);
inline int DrawTextEx(HDC hdc, LPWSTR lpchText, int cchText, LPRECT lprc, UINT format, LPDRAWTEXTPARAMS lpdtp) {
  return DrawTextExW(hdc, lpchText, cchText, lprc, format, lpdtp);
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl);
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl);
inline BOOL GetTextExtentPoint32(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl) {
  return GetTextExtentPoint32W(hdc, lpString, c, psizl);
}
inline BOOL GetTextExtentPointW(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl) {
  return GetTextExtentPoint32W(hdc, lpString, c, psizl);
}
// How many characters fit in nMaxExtent (lpnFit, when given) and the extent after each
// character (lpnDx, c entries, when given).
BOOL GetTextExtentExPointW(HDC hdc, LPCWSTR lpszString, int cchString, int nMaxExtent, LPINT lpnFit, LPINT lpnDx,
                           LPSIZE lpSize);
inline BOOL GetTextExtentExPoint(HDC hdc, LPCWSTR lpszString, int cchString, int nMaxExtent, LPINT lpnFit, LPINT lpnDx,
                                 LPSIZE lpSize) {
  return GetTextExtentExPointW(hdc, lpszString, cchString, nMaxExtent, lpnFit, lpnDx, lpSize);
}
// The advance of each character from iFirst to iLast.
BOOL GetCharWidth32W(HDC hdc, UINT iFirst, UINT iLast, LPINT lpBuffer);
inline BOOL GetCharWidth32(HDC hdc, UINT iFirst, UINT iLast, LPINT lpBuffer) {
  return GetCharWidth32W(hdc, iFirst, iLast, lpBuffer);
}

int SetTextCharacterExtra(HDC hdc, int extra);
int GetTextCharacterExtra(HDC hdc);

// Text (DST_TEXT, DST_PREFIXTEXT: lData is the string, wData its length or 0), a bitmap
// (DST_BITMAP: lData is the HBITMAP) or an icon (DST_ICON: lData is the HICON) at (x, y),
// cx x cy (0: the natural size). DSS_DISABLED draws it embossed, as a disabled control's
// text; DSS_MONO draws it in the colour of hbrFore. DST_COMPLEX callbacks are not supported.
using DRAWSTATEPROC = BOOL (*)(HDC hdc, LPARAM lData, WPARAM wData, int cx, int cy);
BOOL DrawStateW(HDC hdc, HBRUSH hbrFore, DRAWSTATEPROC qfnCallBack, LPARAM lData, WPARAM wData, int x, int y, int cx,
                int cy, UINT uFlags);
inline BOOL DrawState(HDC hdc, HBRUSH hbrFore, DRAWSTATEPROC qfnCallBack, LPARAM lData, WPARAM wData, int x, int y,
                      int cx, int cy, UINT uFlags) {
  return DrawStateW(hdc, hbrFore, qfnCallBack, lData, wData, x, y, cx, cy, uFlags);
}

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_TEXT_DRAW_H_
