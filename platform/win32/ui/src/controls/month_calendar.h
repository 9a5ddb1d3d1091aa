// The month calendar a date-time picker drops down ("SysMonthCal32"): one month of days
// with the previous and next month's arrows. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_CONTROLS_MONTH_CALENDAR_H_
#define PLATFORM_WIN32_UI_SRC_CONTROLS_MONTH_CALENDAR_H_

#include "control.h"

namespace win32::internal {

class CalendarOwner {
 public:
  // A day was clicked.
  virtual void OnCalendarPicked(const SYSTEMTIME& day) = 0;
  // Escape, or a press outside the calendar.
  virtual void OnCalendarDismissed() = 0;

 protected:
  ~CalendarOwner() = default;
};

// Opens a calendar below `anchor` (screen; at its right edge with `right_align`) showing
// `day`'s month; the owner hears the outcome and destroys the window.
HWND OpenMonthCalendar(HWND owner_window, CalendarOwner* owner, const SYSTEMTIME& day, const RECT& anchor,
                       bool right_align);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_CONTROLS_MONTH_CALENDAR_H_
