#include <algorithm>
#include <cstring>
#include <string>

#include "dc.h"
#include "dc_paint.h"
#include "font_face.h"
#include "gdi_colour.h"
#include "text_draw_glyphs.h"
#include "text_draw_layout.h"
#include "win32/code_page.h"
#include "win32/text_draw.h"

using namespace win32::internal;

namespace {

std::u16string_view Counted(LPCWSTR text, int count) {
  if (text == nullptr) return {};
  if (count < 0) return std::u16string_view(text);
  return std::u16string_view(text, static_cast<size_t>(count));
}

std::string OptionsText(UINT options) {
  std::string text;
  auto add = [&](UINT flag, const char* name) {
    if (!(options & flag)) return;
    if (!text.empty()) text += "|";
    text += name;
  };
  add(ETO_OPAQUE, "ETO_OPAQUE");
  add(ETO_CLIPPED, "ETO_CLIPPED");
  return text.empty() ? "0" : text;
}

std::string FormatText(UINT format) {
  struct Flag {
    UINT value;
    const char* name;
  };
  static const Flag kFlags[] = {
      {DT_CENTER, "DT_CENTER"},
      {DT_RIGHT, "DT_RIGHT"},
      {DT_VCENTER, "DT_VCENTER"},
      {DT_BOTTOM, "DT_BOTTOM"},
      {DT_WORDBREAK, "DT_WORDBREAK"},
      {DT_SINGLELINE, "DT_SINGLELINE"},
      {DT_EXPANDTABS, "DT_EXPANDTABS"},
      {DT_TABSTOP, "DT_TABSTOP"},
      {DT_NOCLIP, "DT_NOCLIP"},
      {DT_EXTERNALLEADING, "DT_EXTERNALLEADING"},
      {DT_CALCRECT, "DT_CALCRECT"},
      {DT_NOPREFIX, "DT_NOPREFIX"},
      {DT_EDITCONTROL, "DT_EDITCONTROL"},
      {DT_PATH_ELLIPSIS, "DT_PATH_ELLIPSIS"},
      {DT_END_ELLIPSIS, "DT_END_ELLIPSIS"},
      {DT_MODIFYSTRING, "DT_MODIFYSTRING"},
      {DT_WORD_ELLIPSIS, "DT_WORD_ELLIPSIS"},
      {DT_HIDEPREFIX, "DT_HIDEPREFIX"},
      {DT_PREFIXONLY, "DT_PREFIXONLY"},
  };
  std::string text;
  for (const Flag& flag : kFlags) {
    if (!(format & flag.value)) continue;
    if (!text.empty()) text += "|";
    text += flag.name;
  }
  return text.empty() ? "DT_LEFT" : text;
}

// ExtTextOut without the recording: the text cell placed by the DC's alignment, the
// opaque rectangle and background, then the glyphs.
BOOL ExtTextOutCore(DeviceContext* dc, int x, int y, UINT options, const RECT* rect, std::u16string_view text,
                    const INT* dx) {
  // No text moves no current position: what is left is the opaque rectangle, which is how
  // FillSolidRect fills.
  if (text.empty()) {
    if ((options & ETO_OPAQUE) && rect != nullptr) {
      const PixelTarget target = dc->Target();
      FillSolidArea(target, dc->ToDeviceRect(*rect).translated(target.offset), ToQRgb(dc->state.bk_color));
    }
    return TRUE;
  }
  const FontFace& face = dc->face();
  const TEXTMETRICW& metrics = face.metrics();
  const PixelTarget target = dc->Target();
  std::vector<int> advances;
  if (dx != nullptr)
    advances.assign(dx, dx + text.size());
  else
    advances = TextAdvances(face, text, dc->state.char_extra);
  int width = 0;
  for (int a : advances) width += a;

  const UINT align = dc->state.text_align;
  if (align & TA_UPDATECP) {
    x = dc->state.position.x;
    y = dc->state.position.y;
  }
  int left = x;
  if ((align & TA_CENTER) == TA_CENTER)
    left = x - width / 2;
  else if (align & TA_RIGHT)
    left = x - width;
  int top = y;
  if ((align & TA_BASELINE) == TA_BASELINE)
    top = y - metrics.tmAscent;
  else if (align & TA_BOTTOM)
    top = y - metrics.tmHeight;
  if (align & TA_UPDATECP) {
    if ((align & TA_CENTER) == TA_CENTER)
      dc->state.position.x = x;
    else if (align & TA_RIGHT)
      dc->state.position.x = left;
    else
      dc->state.position.x = left + width;
  }

  const QRegion clip_rect = rect ? QRegion(dc->ToDeviceRect(*rect)) : QRegion();
  const QRegion* clip = (options & ETO_CLIPPED) && rect ? &clip_rect : nullptr;
  if ((options & ETO_OPAQUE) && rect != nullptr)
    FillSolidArea(target, dc->ToDeviceRect(*rect).translated(target.offset), ToQRgb(dc->state.bk_color));

  const QPoint device = dc->ToDevice(left, top);
  if (dc->state.bk_mode == OPAQUE) {
    QRegion cell(QRect(device.x(), device.y(), width, metrics.tmHeight));
    if (clip != nullptr) cell = cell.intersected(*clip);
    FillWithRop2(target, cell.translated(target.offset), SolidPaint(ToQRgb(dc->state.bk_color)), R2_COPYPEN);
  }
  GlyphLine line;
  line.text = text;
  line.advances = advances.data();
  line.origin = QPoint(device.x(), device.y() + metrics.tmAscent);
  line.colour = ToQRgb(dc->state.text_color);
  line.underline = dc->font() != nullptr && dc->font()->lf.lfUnderline;
  line.strike_out = dc->font() != nullptr && dc->font()->lf.lfStrikeOut;
  DrawGlyphLine(*dc, target, clip, face, line);
  return TRUE;
}

int DrawTextCore(DeviceContext* dc, std::u16string_view text, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params,
                 char16_t* writable, int capacity) {
  const FontFace& face = dc->face();
  const TEXTMETRICW& metrics = face.metrics();
  int tab_count = 8;
  if (format & DT_TABSTOP) {
    tab_count = static_cast<int>((format >> 8) & 0xFF);
    // The tab size takes the byte the flags of that byte would have used.
    format &= ~0xFF00u;
    format |= DT_TABSTOP;
  }
  if (params != nullptr && params->iTabLength > 0) tab_count = params->iTabLength;
  const int left_margin = params ? params->iLeftMargin : 0;
  const int right_margin = params ? params->iRightMargin : 0;

  TextLayoutInput input;
  input.text = text;
  input.format = format;
  input.width = std::max<int>(0, rect->right - rect->left - left_margin - right_margin);
  input.tab_width = tab_count * std::max<int>(1, metrics.tmAveCharWidth);
  input.char_extra = dc->state.char_extra;
  const TextLayout layout = LayoutText(face, input);

  const int line_height = metrics.tmHeight + ((format & DT_EXTERNALLEADING) ? metrics.tmExternalLeading : 0);
  const int text_height = line_height * static_cast<int>(layout.lines.size());
  if (params != nullptr) params->uiLengthDrawn = static_cast<UINT>(text.size());

  if (format & DT_CALCRECT) {
    rect->right = rect->left + left_margin + layout.max_width + right_margin;
    rect->bottom = rect->top + text_height;
    return text_height;
  }

  int top = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      top = rect->top + (rect->bottom - rect->top - text_height) / 2;
    else if (format & DT_BOTTOM)
      top = rect->bottom - text_height;
  }
  const int room_left = rect->left + left_margin;
  const int room = input.width;
  const PixelTarget target = dc->Target();
  const QRegion clip_rect(dc->ToDeviceRect(*rect));
  const QRegion* clip = (format & DT_NOCLIP) ? nullptr : &clip_rect;
  const QRgb ink = ToQRgb(dc->state.text_color);
  const bool underline = dc->font() != nullptr && dc->font()->lf.lfUnderline;
  const bool strike_out = dc->font() != nullptr && dc->font()->lf.lfStrikeOut;

  int y = top;
  for (const TextLine& line : layout.lines) {
    // An edit control does not show a line it cannot show whole.
    if ((format & DT_EDITCONTROL) && y + line_height > rect->bottom && y != top) break;
    int x = room_left;
    if (format & DT_CENTER)
      x = room_left + (room - line.width) / 2;
    else if (format & DT_RIGHT)
      x = room_left + room - line.width;
    const QPoint device = dc->ToDevice(x, y);
    if (dc->state.bk_mode == OPAQUE && !(format & DT_PREFIXONLY) && line.width > 0) {
      QRegion cell(QRect(device.x(), device.y(), line.width, metrics.tmHeight));
      if (clip != nullptr) cell = cell.intersected(*clip);
      FillWithRop2(target, cell.translated(target.offset), SolidPaint(ToQRgb(dc->state.bk_color)), R2_COPYPEN);
    }
    GlyphLine glyphs;
    glyphs.text = line.text;
    glyphs.advances = line.advances.data();
    glyphs.origin = QPoint(device.x(), device.y() + metrics.tmAscent);
    glyphs.colour = ink;
    glyphs.underline = underline;
    glyphs.strike_out = strike_out;
    glyphs.draw_glyphs = !(format & DT_PREFIXONLY);
    if (!(format & DT_HIDEPREFIX)) glyphs.underlined = line.underlined;
    DrawGlyphLine(*dc, target, clip, face, glyphs);
    y += line_height;
  }

  if (layout.modified && (format & DT_MODIFYSTRING) && writable != nullptr && capacity > 0) {
    const size_t count = std::min<size_t>(layout.modified_text.size(), static_cast<size_t>(capacity));
    std::memcpy(writable, layout.modified_text.data(), count * sizeof(char16_t));
    if (count < static_cast<size_t>(capacity)) writable[count] = 0;
  }
  if (format & (DT_VCENTER | DT_BOTTOM)) return top + text_height - rect->top;
  return text_height;
}

}  // namespace

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCWSTR lpString, UINT c, const INT* lpDx) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (lpString == nullptr && c > 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::u16string_view text = Counted(lpString, static_cast<int>(c));
  if (dc->recording())
    dc->Record(Printf("ExtTextOut(%d,%d,%s,%s,'%s')", x, y, OptionsText(options).c_str(),
                      lprect ? RectText(*lprect).c_str() : "NULL", Utf8(text).c_str()));
  return ExtTextOutCore(dc, x, y, options, lprect, text, lpDx);
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString, UINT c, const INT* lpDx) {
  const std::u16string wide =
      lpString ? win32::MultiByteToWide(std::string_view(lpString, c), CP_ACP) : std::u16string();
  // lpDx has one entry per byte; a wide character takes the advance of its first byte.
  return ExtTextOutW(hdc, x, y, options, lprect, wide.c_str(), static_cast<UINT>(wide.size()),
                     wide.size() == c ? lpDx : nullptr);
}

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR lpString, int c) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (lpString == nullptr || c < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::u16string_view text(lpString, static_cast<size_t>(c));
  if (dc->recording()) dc->Record(Printf("TextOut(%d,%d,'%s')", x, y, Utf8(text).c_str()));
  return ExtTextOutCore(dc, x, y, 0, nullptr, text, nullptr);
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
  if (lpString == nullptr || c < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::u16string wide = win32::MultiByteToWide(std::string_view(lpString, static_cast<size_t>(c)), CP_ACP);
  return TextOutW(hdc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

int DrawTextExW(HDC hdc, LPWSTR lpchText, int cchText, LPRECT lprc, UINT format, LPDRAWTEXTPARAMS lpdtp) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  if (lprc == nullptr || (lpchText == nullptr && cchText != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::u16string_view text = Counted(lpchText, cchText);
  if (dc->recording())
    dc->Record(Printf("DrawText('%s',%s,%s)", Utf8(text).c_str(), RectText(*lprc).c_str(), FormatText(format).c_str()));
  // Room for the ellipsis DT_MODIFYSTRING may add, as Windows requires of the caller.
  const int capacity = static_cast<int>(text.size()) + 4;
  return DrawTextCore(dc, text, lprc, format, lpdtp, lpchText, capacity);
}

int DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  // DT_MODIFYSTRING writes into the caller's text, as Windows does despite the const.
  return DrawTextExW(hdc, const_cast<LPWSTR>(lpchText), cchText, lprc, format, nullptr);
}

int DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  if (lpchText == nullptr && cchText != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::string_view narrow = lpchText == nullptr ? std::string_view()
                                  : cchText < 0       ? std::string_view(lpchText)
                                                      : std::string_view(lpchText, static_cast<size_t>(cchText));
  std::u16string wide = win32::MultiByteToWide(narrow, CP_ACP);
  return DrawTextExW(hdc, wide.data(), static_cast<int>(wide.size()), lprc, format & ~DT_MODIFYSTRING, nullptr);
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (psizl == nullptr || c < 0 || (lpString == nullptr && c > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const FontFace& face = dc->face();
  const std::u16string_view text = Counted(lpString, c);
  psizl->cx = face.Advance(text, dc->state.char_extra);
  psizl->cy = face.metrics().tmHeight;
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
  if (lpString == nullptr && c > 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::u16string wide =
      lpString ? win32::MultiByteToWide(std::string_view(lpString, static_cast<size_t>(std::max(c, 0))), CP_ACP)
               : std::u16string();
  return GetTextExtentPoint32W(hdc, wide.c_str(), static_cast<int>(wide.size()), psizl);
}

BOOL GetTextExtentExPointW(HDC hdc, LPCWSTR lpszString, int cchString, int nMaxExtent, LPINT lpnFit, LPINT lpnDx,
                           LPSIZE lpSize) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (cchString < 0 || (lpszString == nullptr && cchString > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const FontFace& face = dc->face();
  const std::u16string_view text = Counted(lpszString, cchString);
  const std::vector<int> advances = TextAdvances(face, text, dc->state.char_extra);
  int extent = 0;
  int fit = 0;
  for (size_t i = 0; i < advances.size(); ++i) {
    extent += advances[i];
    if (lpnDx != nullptr) lpnDx[i] = extent;
    if (extent <= nMaxExtent) fit = static_cast<int>(i + 1);
  }
  if (lpnFit != nullptr) *lpnFit = fit;
  if (lpSize != nullptr) *lpSize = {extent, face.metrics().tmHeight};
  return TRUE;
}

BOOL GetCharWidth32W(HDC hdc, UINT iFirst, UINT iLast, LPINT lpBuffer) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (lpBuffer == nullptr || iLast < iFirst) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const FontFace& face = dc->face();
  for (UINT c = iFirst; c <= iLast; ++c) lpBuffer[c - iFirst] = face.GlyphFor(c).advance;
  return TRUE;
}

int SetTextCharacterExtra(HDC hdc, int extra) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return static_cast<int>(0x80000000u);
  const int previous = dc->state.char_extra;
  dc->state.char_extra = extra;
  return previous;
}

int GetTextCharacterExtra(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  return dc ? dc->state.char_extra : static_cast<int>(0x80000000u);
}
