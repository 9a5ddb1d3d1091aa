/*
 * Draws a one-month calendar in a pop-up window and turns mouse presses and Escape into calls on
 * its owner. OpenMonthCalendar creates the window, hands the control its owner and day through
 * Start, and then shows it and gives it the mouse capture. The control keeps the chosen day apart
 * from the month on view, so paging with the arrows changes the view alone. Painting and hit
 * testing both go through DayAt and the same cell constants, which keeps the day drawn and the day
 * picked in step.
 */
#include "month_calendar.h"

#include <string>

#include "control_classes.h"
#include "control_drawing.h"
#include "date_time_format.h"
#include "win32/commctrl.h"
#include "win32/dc_draw.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

constexpr int kCell = 22;
constexpr int kHeader = 24;
constexpr int kWidth = kCell * 7;
// Seven rows lie below the header: one of weekday names and six of days. With 22-pixel cells the
// client area is 154 by 178.
constexpr int kHeight = kHeader + kCell * 7;

class MonthCalendarControl : public Control {
 public:
  using Control::Control;

  // Has to run before the window is shown, since until then the view is January 2000 and there is
  // no owner to tell.
  void Start(CalendarOwner* owner, const SYSTEMTIME& day) {
    owner_ = owner;
    day_ = day;
    year_ = day.wYear;
    month_ = day.wMonth;
  }

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_LBUTTONDOWN:
        // The capture also delivers presses left of or above the window, so the coordinates are
        // read as signed 16-bit values.
        OnPress({static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))});
        return 0;
      case WM_KEYDOWN:
        if (wparam == VK_ESCAPE && owner_) owner_->OnCalendarDismissed();
        return 0;
      case WM_MOUSEACTIVATE:
        // Keeps a click from activating the pop-up, while the press itself still arrives.
        return MA_NOACTIVATE;
      default:
        return Default(message, wparam, lparam);
    }
  }

 private:
  // The day in the grid's cell (column, row), 0 when the cell is outside the month.
  int DayAt(int column, int row) const {
    // The weekday counts from 0 for Sunday, matching the column titles. If the 1st is a Wednesday
    // (3), row 0 column 3 gives 0 + 3 - 3 + 1 = 1 and column 2 gives 0, outside the month.
    const int first = WeekdayOf(year_, month_, 1);
    const int day = row * 7 + column - first + 1;
    return day >= 1 && day <= DaysInMonth(year_, month_) ? day : 0;
  }

  void Move(int months) {
    // Counting months from zero carries over the year's end: January 2024 less one is 24287, which
    // is year 2023, remainder 11, so December.
    int index = year_ * 12 + (month_ - 1) + months;
    year_ = index / 12;
    month_ = index % 12 + 1;
    Redraw();
  }

  // The owner may destroy the window from either callback, so nothing here touches the control
  // after calling it.
  void OnPress(POINT at) {
    RECT client;
    GetClientRect(window(), &client);
    if (!PtInRect(&client, at)) {
      if (owner_) owner_->OnCalendarDismissed();
      return;
    }
    if (at.y < kHeader) {
      if (at.x < kCell) Move(-1);
      if (at.x >= kWidth - kCell) Move(1);
      return;
    }
    // The row of weekday names comes out as -1 and picks nothing: y 24 to 45 gives -1, and y 46 is
    // the first row of days.
    const int row = (at.y - kHeader) / kCell - 1;
    const int day = row < 0 ? 0 : DayAt(at.x / kCell, row);
    if (day == 0 || !owner_) return;
    // Starting from the original day keeps its time fields; the date and weekday are replaced.
    SYSTEMTIME picked = day_;
    picked.wYear = static_cast<WORD>(year_);
    picked.wMonth = static_cast<WORD>(month_);
    picked.wDay = static_cast<WORD>(day);
    picked.wDayOfWeek = static_cast<WORD>(WeekdayOf(year_, month_, day));
    owner_->OnCalendarPicked(picked);
  }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    RECT header{0, 0, kWidth, kHeader};
    FillRect(dc, &header, GetSysColorBrush(COLOR_ACTIVECAPTION));
    DrawArrow(dc, {0, 0, kCell, kHeader}, ArrowDirection::kLeft, GetSysColor(COLOR_CAPTIONTEXT));
    DrawArrow(dc, {kWidth - kCell, 0, kWidth, kHeader}, ArrowDirection::kRight, GetSysColor(COLOR_CAPTIONTEXT));
    SYSTEMTIME first{};
    first.wYear = static_cast<WORD>(year_);
    first.wMonth = static_cast<WORD>(month_);
    first.wDay = 1;
    const std::u16string title = FormatDate(ParseDateFormat(u"MMMM yyyy"), first);
    DrawControlText(dc, Font(), title, header, DT_CENTER | DT_VCENTER | DT_SINGLELINE, GetSysColor(COLOR_CAPTIONTEXT));
    static constexpr const char16_t* kDays[7] = {u"Su", u"Mo", u"Tu", u"We", u"Th", u"Fr", u"Sa"};
    for (int column = 0; column < 7; ++column) {
      RECT cell{column * kCell, kHeader, (column + 1) * kCell, kHeader + kCell};
      DrawControlText(dc, Font(), kDays[column], cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                      GetSysColor(COLOR_GRAYTEXT));
    }
    // Six rows are enough: a 31-day month starting on Saturday ends in cell 36 of 42.
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 7; ++column) {
        const int day = DayAt(column, row);
        if (day == 0) continue;
        RECT cell{column * kCell, kHeader + (row + 1) * kCell, (column + 1) * kCell, kHeader + (row + 2) * kCell};
        // The month and year are compared too, so the highlight vanishes when another month is on
        // view.
        const bool chosen = year_ == day_.wYear && month_ == day_.wMonth && day == day_.wDay;
        if (chosen) FillRect(dc, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
        const std::string digits = std::to_string(day);
        DrawControlText(dc, Font(), std::u16string(digits.begin(), digits.end()), cell,
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                        GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      }
    }
  }

  CalendarOwner* owner_ = nullptr;
  SYSTEMTIME day_{};
  int year_ = 2000;
  int month_ = 1;
};

}  // namespace

HWND OpenMonthCalendar(HWND owner_window, CalendarOwner* owner, const SYSTEMTIME& day, const RECT& anchor,
                       bool right_align) {
  // The 2 is the one-pixel border on both sides. With the anchor's right edge at 400, x is 244 and
  // the 156-pixel window ends at 400.
  const int x = right_align ? anchor.right - kWidth - 2 : anchor.left;
  HWND calendar = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, MONTHCAL_CLASSW, u"", WS_POPUP | WS_BORDER, x,
                                  anchor.bottom, kWidth + 2, kHeight + 2, owner_window, nullptr, nullptr, nullptr);
  auto* control = ControlOf<MonthCalendarControl>(calendar);
  if (!control) return nullptr;
  control->Start(owner, day);
  SendMessageW(calendar, WM_SETFONT, SendMessageW(owner_window, WM_GETFONT, 0, 0), FALSE);
  // Shows the pop-up without activating it, so the active window stays as it was.
  ShowWindow(calendar, SW_SHOWNA);
  // With the capture held, presses outside the calendar reach OnPress, which reports them as a
  // dismissal.
  SetCapture(calendar);
  return calendar;
}

void RegisterMonthCalendarClass() {
  RegisterSystemClass(MONTHCAL_CLASSW, &ControlProc<MonthCalendarControl>, 0, nullptr, 0);
}

}  // namespace win32::internal
