// The library's small text and path helpers.
#include "trend_lib/base/trv_time.h"
#include "trend_lib/trend_afx.h"
#include "win32/code_page.h"

BOOL AfxIsEnglish(const char* text, int maxLength, float ratio) {
  int bytes = 0;
  int leads = 0;
  // A null text ends the loop before its first byte is read, so null and empty text both count as
  // English.
  for (int i = 0; text != nullptr && i < maxLength && text[i] != 0; ++i) {
    ++bytes;
    if (IsDBCSLeadByte(static_cast<BYTE>(text[i]))) ++leads;
  }
  // The share is taken over bytes: 2 lead bytes in 10 give 0.2, which passes a ratio of 0.3 but
  // not one of 0.2.
  if (ratio != 0 && bytes > 0 && leads > 0) return ratio > static_cast<float>(leads) / bytes;
  return leads == 0;
}

CTrvString AfxGetTimeString(LONG time, LPCWSTR format, BOOL weekday) {
  if (format == nullptr || format[0] == 0) return CTrvString();
  static constexpr const char16_t* kWeekdays[] = {u"星期日", u"星期一", u"星期二", u"星期三",
                                                  u"星期四", u"星期五", u"星期六"};
  const CTrvTime at(time);
  CTrvString text = at.Format(format);
  const int day = at.GetDayOfWeek();
  // Day 1 is Sunday, the table's first entry; a day outside 1 to 7 adds nothing, which keeps the
  // index inside the table.
  if (weekday && day >= 1 && day <= 7) text += kWeekdays[day - 1];
  return text;
}

CTrvString AfxGetReportTypeString(int reportType) {
  static constexpr const char16_t* kTypes[] = {u"第一季度季报", u"中报", u"第三季度季报", u"年报"};
  if (reportType < 1 || reportType > 4) return CTrvString();
  return CTrvString(kTypes[reportType - 1]);
}

CTrvString AfxGetFileDirectory(CTrvString path, CTrvString byDefault) {
  if (path.IsEmpty()) return byDefault;
  int cut = path.ReverseFind(u'\\');
  // A slash counts only in a path without any backslash.
  if (cut < 0) cut = path.ReverseFind(u'/');
  CTrvString folder = cut < 0 ? byDefault : path.Left(cut);
  if (folder.IsEmpty()) return byDefault;
  const WCHAR last = folder[folder.GetLength() - 1];
  if (last != u'\\' && last != u'/') folder += u'\\';
  return folder;
}

CTrvString AfxGetFilePath(CTrvString directory, CTrvString title) {
  if (!directory.IsEmpty()) {
    const WCHAR last = directory[directory.GetLength() - 1];
    // One trailing separator is dropped because the join adds its own: "C:\data\" and "a.txt" give
    // "C:\data\a.txt".
    if (last == u'\\' || last == u'/') directory = directory.Left(directory.GetLength() - 1);
  }
  return directory + u"\\" + title;
}
