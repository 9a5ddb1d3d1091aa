// ParseCompactDateTime: a server's compact date-time text (year 4 digits, then month, day,
// hour, minute and second, 2 digits each, "20240315093005") as a date-time. Fields cut
// short by the end of the text, or by a character that is not a digit, are 0 from there on.
//
// A null or empty text, or one whose leading number is 0, gives an invalid date-time. The
// fields go through the system's date parser for the user's default locale: a day that does
// not exist (the 30th of February, month 13) gives an invalid value of 0, any other failure
// an invalid value of -1.
//
// Header-only, stateless; any thread. One of the shared protocol headers (torvi_protocol).

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_PARSE_COMPACT_DATE_TIME_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_PARSE_COMPACT_DATE_TIME_H_

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "torviapi/format_date_time_by_type.h"
#include "win32/types.h"

inline COleDateTime ParseCompactDateTime(LPCWSTR text) {
  namespace detail = torviapi_date_time_detail;
  COleDateTime result;
  if (text == nullptr || !detail::LeadingNumberIsNonZero(text)) {
    result.SetStatus(COleDateTime::invalid);
    return result;
  }
  const detail::DateTimeFields f = detail::ReadFields(text);
  CString written;
  written.Format(u"%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
  result.ParseDateTime(written, 0, LANG_USER_DEFAULT);
  return result;
}

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_PARSE_COMPACT_DATE_TIME_H_
