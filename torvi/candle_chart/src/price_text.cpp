/*
 * Turns prices into decimal or fraction text and draws them on the price scale and in the
 * last-price box. Both drawers share one layout: the title strip lies on top, min sits at the
 * bottom edge and max just below the title. IsDecimalDisplay picks the form, though the scale's
 * caller can force decimals. Each drawer notes the DC's font before changing it and selects it
 * again at the end, while the text colour and background mode stay changed.
 */
#include "price_text.h"

#include <cfloat>
#include <cmath>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"

namespace candle_chart {
namespace {

// A label font of 8.5 points in "Arial".
void TextInPointFont(CDC* dc, int x, int y, const CString& text) {
  CFont font;
  font.CreatePointFont(85, u"Arial", dc);
  CFont* old = dc->SelectObject(&font);
  dc->TextOut(x, y, text);
  // The old font goes back before `font` leaves scope, because GDI does not delete a font that is
  // still selected.
  dc->SelectObject(old);
}

CFont& TitleFontOfModule() {
  // Allocated once and never deleted, so the reference stays valid until the process ends.
  static CFont* font = new CFont;
  return *font;
}

}  // namespace

CFont* SelectTitleFont(CDC* dc, int height) {
  CFont& font = TitleFontOfModule();
  CFont* previous = dc->GetCurrentFont();
  // The font object holds one handle at a time, so the previous title font is released before the
  // next is made.
  font.DeleteObject();
  if (!font.CreateFont(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, u"Arial:")) {
    return nullptr;
  }
  dc->SelectObject(&font);
  return previous;
}

int ClampDecimals(int decimals) { return decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals); }

CString FormatPrice(double x, int decimals) {
  CString text;
  if (x == DBL_MAX || std::fabs(x) < 1e-7) return text;
  text.Format(u"%.*f", ClampDecimals(decimals), x);
  return text;
}

CString FormatFractionPrice(double x, int ticksPerPoint, int decimals, BOOL force) {
  CString result;
  if (x == DBL_MAX || (!force && std::fabs(x) < 1e-7)) return result;
  decimals = ClampDecimals(decimals);
  CString printed;
  // Rounding comes before the split, so a carry reaches the integer part: 12.996 with 2 decimals
  // and 32 ticks prints as 13.00 and gives "13 00/32", and 12.5 gives "12 50/32".
  printed.Format(u"%0.*f", decimals, x);
  const int dot = printed.Find(u'.');
  const CString integer = dot < 0 ? printed : printed.Left(dot);
  const CString numerator = (dot >= 0 && decimals > 0) ? printed.Mid(dot + 1) : CString();
  if (ticksPerPoint == 0 || ticksPerPoint == 1) return integer;
  result.Format(u"%s %s/%d", integer.GetString(), numerator.GetString(), ticksPerPoint);
  return result;
}

void DrawFractionText(CDC* dc, const CString& text, int pointSize, LPCWSTR face, int x, int y) {
  const int blank = text.Find(u' ');
  CFont big;
  big.CreatePointFont(pointSize, face, dc);
  CFont* old = dc->SelectObject(&big);
  if (blank >= 0) dc->TextOut(x, y, text.Left(blank));
  LOGFONTW log{};
  big.GetLogFont(&log);
  // Scaling keeps the sign of the height, which is negative for a point font: -11 becomes -8.
  log.lfHeight = log.lfHeight * 4 / 5;
  CFont small;
  small.CreateFontIndirect(&log);
  dc->SelectObject(&small);
  // Text without a blank, as with 0 or 1 ticks per point, is drawn whole here in the small font.
  dc->TextOut(x + 25, y + 4, blank >= 0 ? text.Mid(blank + 1) : text);
  dc->SelectObject(old);
}

int DrawPriceScale(CDC* dc, int left, int top, int right, int bottom, int titleHeight, int count, double min,
                   double max, BOOL drawFirst, BOOL drawLast, int decimals, int ticksPerPoint, BOOL forceDecimal) {
  if (titleHeight >= bottom - top) return 0;
  decimals = ClampDecimals(decimals);
  dc->FillSolidRect(CRect(left, top, right, bottom), kScaleBack);
  CFont* oldFont = dc->GetCurrentFont();
  SelectTitleFont(dc, 14);
  dc->SetBkMode(TRANSPARENT);
  const int top2 = top + titleHeight;
  const int h = bottom - top2;
  if (h <= 0 || count <= 0) {
    dc->SelectObject(oldFont);
    return 0;
  }
  dc->SetTextColor(RGB(255, 255, 255));
  const bool decimal = forceDecimal || IsDecimalDisplay();
  for (int i = 0; i <= count; ++i) {
    if ((i == 0 && !drawFirst) || (i == count && !drawLast)) continue;
    double v = min + (max - min) * i / count;
    // A tiny negative level counts as zero so that no label reads "-0.00"; with 2 decimals that
    // covers values above -0.006.
    if (v < 0 && v > -0.6 * std::pow(10.0, -decimals)) v = 0;
    // Level 0 lands on the bottom edge and level `count` just below the title: with h 100 and
    // count 4, level 1 is 75 pixels under top2.
    const int y = top2 + h * (count - i) / count;
    if (decimal) {
      TextInPointFont(dc, left + 3, y - 7, FormatPrice(v, decimals));
    } else {
      DrawFractionText(dc, FormatFractionPrice(v, ticksPerPoint, decimals, TRUE), 85, u"Arial", left + 3, y - 7);
    }
  }
  dc->SelectObject(oldFont);
  return 1;
}

void DrawLastPriceMark(CDC* dc, int left, int top, int right, int bottom, int titleHeight, int count, double price,
                       double min, double max, int decimals, int ticksPerPoint) {
  if (titleHeight >= bottom - top) return;
  CFont* oldFont = dc->GetCurrentFont();
  SelectTitleFont(dc, 14);
  dc->SetBkMode(TRANSPARENT);
  const int h = bottom - top - titleHeight;
  if (h > 0 && count > 0 && max - min > 1e-12) {
    // With bottom 120, h 100 and a range of 10 to 20, a price of 15 gives y 70, and the box spans
    // 54 to 70 with its lower edge at the price. The range check above keeps the divisor from
    // being zero.
    const int y = static_cast<int>(bottom - (price - min) * h / (max - min));
    CRect box(left, y - 16, right, y);
    CBrush frame(RGB(111, 90, 47));
    dc->FrameRect(&box, &frame);
    box.DeflateRect(1, 1);
    dc->FillSolidRect(&box, RGB(208, 188, 144));
    CRect text(left + 2, y - 14, right - 1, y - 1);
    if (!IsDecimalDisplay()) {
      dc->SetTextColor(RGB(255, 255, 255));
      DrawFractionText(dc, FormatFractionPrice(price, ticksPerPoint, decimals, TRUE), 85, u"Arial", text.left,
                       text.top);
    } else {
      CFont font;
      font.CreatePointFont(85, u"Arial", dc);
      CFont* old = dc->SelectObject(&font);
      dc->SetTextColor(RGB(0, 0, 0));
      dc->DrawText(FormatPrice(price, decimals), &text, DT_SINGLELINE | DT_VCENTER);
      dc->SelectObject(old);
    }
  }
  dc->SelectObject(oldFont);
}

CString LoadResText(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars];
  buffer[0] = 0;
  if (CResMgr::GetInstance()->LoadResString(id, buffer) == 0) return CString();
  return CString(buffer);
}

CSize GetTextSize(CDC* dc, const CString& text) { return dc->GetTextExtent(text); }

bool IsDecimalDisplay() { return CConfigData::GetInstance()->GetPriceShowType() == 0; }

}  // namespace candle_chart
