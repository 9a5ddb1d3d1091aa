// The split screens' texts: amounts (FormatDoubleString, the widget library's), the servers'
// date-time texts read as dates and times, and the user-interface texts by number. Any
// thread.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_TEXTS_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_TEXTS_H_

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "ui/widgets/format_double_string.h"
#include "win32/types.h"

namespace split_texts {

// What part of a server date-time text is read.
enum DateTimePart { kDateAndTime = 0, kTimeOnly = 1, kDateOnly = 2 };

}  // namespace split_texts

// The server's text ("YYYYMMDDhhmmss", shorter ones padded with "0") as a date-time, the
// time alone on 1899-12-30 or the date alone at midnight. An empty text, or one whose
// leading number is 0, gives 0, invalid; a text that reads as no date gives -1, invalid.
COleDateTime ParseServerDateTime(const char* text, int part);

// The text of the number in the current language; else the library's own English; else
// empty.
CString LoadResText(UINT id);

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_TEXTS_H_
