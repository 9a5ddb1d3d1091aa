/*
 * Turns prices, volumes and times into the chart's texts by printing a value and then working on
 * the characters. Decimals are cut from the printed text, commas are put in afterwards, and the
 * price show type chooses between the decimal and the fraction form. Fraction texts carry one
 * blank, at which DrawFractionText splits them into two sizes.
 */
#include "tick_texts.h"

#include <cfloat>
#include <cstdio>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"

namespace tick_chart {

// The limit of 15 also keeps FormatFraction's denominator, at most 10^15, within 64 bits.
int ClampDecimals(int decimals) { return decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals); }

CString CutToDecimals(const CString& text, int decimals) {
  const int dot = text.Find(u'.');
  if (dot < 0) return text;
  decimals = ClampDecimals(decimals);
  if (decimals == 0) return text.Left(dot);
  return text.Left(dot + 1) + text.Mid(dot + 1, decimals);
}

// The value is first rounded to six places by "%f", so 1.239 with two decimals gives 1.23, and
// more than six decimals are not available.
CString FixedText(double value, int decimals) {
  CString text;
  text.Format(u"%f", value);
  return CutToDecimals(text, decimals);
}

CString ScaleText(double value, int decimals) {
  CString text;
  text.Format(u"%.17g", value);
  // A value too large or too small for a plain form comes in exponent form: the plain one.
  if (text.Find(u'e') >= 0) text.Format(u"%.17f", value);
  return CutToDecimals(text, decimals);
}

// A comma goes wherever a multiple of three digits remains: -1234567.5 becomes -1,234,567.5.
CString FormatThousands(const CString& text) {
  const int sign = (!text.IsEmpty() && (text[0] == u'-' || text[0] == u'+')) ? 1 : 0;
  int end = text.Find(u'.');
  if (end < 0) end = text.GetLength();
  const int digits = end - sign;
  if (digits <= 3) return text;
  CString result = text.Left(sign);
  for (int i = 0; i < digits; ++i) {
    if (i > 0 && (digits - i) % 3 == 0) result += u',';
    result += text[sign + i];
  }
  return result + text.Mid(end);
}

CString FormatFraction(double value, int decimals) {
  CString result;
  if (value == DBL_MAX) return result;
  decimals = ClampDecimals(decimals);
  // The numerator has as many digits as the denominator has zeros ("%0.2f" for two).
  CString printed;
  // With no decimals two are still printed, so that 99.7 gives 99 and not 100. With two decimals
  // 12.34 gives "12 34/100".
  printed.Format(u"%0.*f", decimals == 0 ? 2 : decimals, value);
  const int dot = printed.Find(u'.');
  result = dot < 0 ? printed : printed.Left(dot);
  if (decimals == 0 || dot < 0) return result;
  long long denominator = 1;
  for (int i = 0; i < decimals; ++i) denominator *= 10;
  CString tail;
  tail.Format(u" %s/%lld", static_cast<LPCWSTR>(printed.Mid(dot + 1, decimals)), denominator);
  return result + tail;
}

void DrawFractionText(CDC* dc, const CString& text, LPCWSTR face, int x, int y, int size) {
  const int space = text.Find(u' ');
  const CString first = space < 0 ? text : text.Left(space);
  CFont font;
  font.CreatePointFont(size, face, dc);
  CFont* old = dc->SelectObject(&font);
  dc->TextOut(x, y, first);
  if (space >= 0) {
    LOGFONT log{};
    font.GetLogFont(&log);
    // Integer scaling keeps the sign of the height, so -15 becomes -12.
    log.lfHeight = log.lfHeight * 4 / 5;
    CFont small;
    small.CreateFontIndirect(&log);
    dc->SelectObject(&small);
    dc->TextOut(x + 25, y + 4, text.Mid(space + 1));
    // Selected back before both local fonts are destroyed.
    dc->SelectObject(old);
    return;
  }
  dc->SelectObject(old);
}

bool IsDecimalDisplay() { return CConfigData::GetInstance()->GetPriceShowType() == 0; }

CString PriceText(double price, int decimals) {
  if (!IsDecimalDisplay()) return FormatFraction(price, decimals);
  return FormatThousands(FixedText(price, decimals));
}

CString ClockText(long long seconds) {
  int hour = -1, minute = -1, second = -1;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  // Negative or unconvertible times leave the parts at -1, giving "-1:-1:-1".
  if (seconds >= 0 && localtime_r(&t, &parts) != nullptr) {
    hour = parts.tm_hour;
    minute = parts.tm_min;
    second = parts.tm_sec;
  }
  CString text;
  text.Format(u"%02d:%02d:%02d", hour, minute, second);
  return text;
}

CString LoadResCString(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars];
  buffer[0] = 0;
  if (CResMgr::GetInstance()->LoadResString(id, buffer) == 0) return CString();
  return CString(buffer);
}

}  // namespace tick_chart
