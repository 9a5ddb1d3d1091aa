// The account library's texts of the servers' digit dates: four digits of year, then two
// each of month, day, hour, minute and second (a shorter text leaves the missing parts 0),
// shown in one of fourteen forms or read into a date. Pure functions, any thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_DATE_TEXTS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_DATE_TEXTS_H_

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "win32/types.h"

// The digits in the form `type` asks:
//   0, 7  YYYY-MM-DD hh:mm:ss     1  YYYY-MM             2  YYYY-MM-DD
//   3     hh:mm:ss                4  DD-MM-YYYY          5  MM-DD-YYYY
//   6     " AM hh:mm:ss" (12-hour clock, see below)
//   8     YYYY-MM-DD " AM hh":mm:ss                      9  DD-MM-YYYY hh:mm:ss
//   10    DD-MM-YYYY " AM hh":mm:ss                      11 MM-DD-YYYY hh:mm:ss
//   12    MM-DD-YYYY " AM hh":mm:ss                      13 YYYY-MM-DD hh:mm
//   above 13: the digits themselves, padded with "0" or cut to 14 characters.
// The 12-hour forms write " AM " or " PM " before the hour, hour 0 and 12 as 12. A null
// text, or one whose leading number is 0 (empty, all zeros, not a number), gives an empty
// text. Parts out of range (a month 13) are written as read.
CString FormatDateTimeByType(const WCHAR* digits, unsigned type);

// The digits as a date: valid when form 0 of them names a real moment; otherwise invalid,
// holding 0 for a text that is no date (an empty one) and -1 for any other failure.
COleDateTime ParseDateTimeDigits(const WCHAR* digits);

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_DATE_TEXTS_H_
