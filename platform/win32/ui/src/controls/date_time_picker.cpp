// "SysDateTimePick32": a date or time shown in a format, edited field by field.
#include <algorithm>
#include <optional>

#include "../text_convert.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "date_time_format.h"
#include "month_calendar.h"
#include "win32/commctrl.h"
#include "win32/dc_draw.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/locale.h"
#include "win32/message_queue.h"
#include "win32/ole_date.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Room for the check box: it is drawn 2 pixels in and is 13 wide, which leaves a gap of 3 before
// the text. Clicks left of this width toggle it.
constexpr int kCheckWidth = 18;

std::u16string LocaleFormat(LCTYPE type, const char16_t* fallback) {
  WCHAR buffer[80] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 80) > 0) return buffer;
  return fallback;
}

// Holds one time and derives the text, the pieces and the hit areas from it and the format
// whenever they are needed. User input ends in UserSet, which clamps, repaints and notifies; the
// program's messages set the time directly and send no change notice. Any notice can make the
// parent destroy the window, so code that goes on after one checks alive() first.
class DateTimePicker : public Control, public CalendarOwner {
 public:
  explicit DateTimePicker(HWND window) : Control(window) {
    GetLocalTime(&time_);
    // Times are kept to the second, the precision CompareTimes works with.
    time_.wMilliseconds = 0;
  }
  // No notice from here, as the window is already gone; after WM_DESTROY there is normally nothing
  // left to close.
  ~DateTimePicker() override { CloseCalendar(false); }

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

  void OnCalendarPicked(const SYSTEMTIME& day) override {
    // Only the date is taken over; the time of day stays. The day is copied before the calendar
    // closes, because the reference may not outlive the calendar's window.
    SYSTEMTIME t = time_;
    t.wYear = day.wYear;
    t.wMonth = day.wMonth;
    t.wDay = day.wDay;
    t.wDayOfWeek = day.wDayOfWeek;
    CloseCalendar(true);
    // The close notice just sent may have ended this window.
    if (alive()) UserSet(t);
  }
  void OnCalendarDismissed() override { CloseCalendar(true); }

 private:
  bool up_down() const { return (style() & DTS_UPDOWN) != 0; }
  bool show_none() const { return (style() & DTS_SHOWNONE) != 0; }

  std::u16string Format() const {
    // A format set by the program wins over the style bits.
    if (custom_format_) return *custom_format_;
    // Bits 2 and 3 choose the kind: 0 short date, 4 long date, 8 time, 0xC century date.
    switch (style() & 0xC) {
      case 0x8:
        return LocaleFormat(LOCALE_STIMEFORMAT, u"h:mm:ss tt");
      case 0xC: {
        std::u16string format = LocaleFormat(LOCALE_SSHORTDATE, u"M/d/yyyy");
        // The century form always shows four digits of the year.
        const size_t y = format.find(u"yy");
        // A locale format such as dd.MM.yy becomes dd.MM.yyyy; one that already has four letters
        // is left alone.
        if (y != std::u16string::npos && format.find(u"yyyy") == std::u16string::npos) {
          format.insert(y, u"yy");
        }
        return format;
      }
      case 0x4:
        return LocaleFormat(LOCALE_SLONGDATE, u"dddd, MMMM d, yyyy");
      default:
        return LocaleFormat(LOCALE_SSHORTDATE, u"M/d/yyyy");
    }
  }

  std::vector<FormatPiece> Pieces() const { return ParseDateFormat(Format()); }

  RECT ButtonRect() const {
    RECT client;
    GetClientRect(window(), &client);
    return {client.right - GetSystemMetrics(SM_CXVSCROLL), client.top, client.right, client.bottom};
  }
  RECT TextRect() const {
    RECT client;
    GetClientRect(window(), &client);
    // Without a check box the text keeps a margin of 2 pixels.
    client.left += show_none() ? kCheckWidth : 2;
    client.right = ButtonRect().left;
    return client;
  }

  // The editable pieces in order; the field index counts only these.
  std::vector<size_t> EditablePieces(const std::vector<FormatPiece>& pieces) const {
    std::vector<size_t> editable;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (IsEditable(pieces[i])) editable.push_back(i);
    }
    return editable;
  }

  SYSTEMTIME Clamped(SYSTEMTIME t) const {
    // A bound counts only while its flag is set. Comparison goes down to the second, so a maximum
    // of 10 May 00:00 pulls 10 May 15:00 back to midnight.
    if ((range_ & GDTR_MIN) && CompareTimes(t, min_) < 0) t = min_;
    if ((range_ & GDTR_MAX) && CompareTimes(t, max_) > 0) t = max_;
    return t;
  }

  // This overload hides the base's Notify, so the other notices name Control::Notify in full.
  void Notify() {
    NMDATETIMECHANGE change{};
    change.dwFlags = checked_ ? GDT_VALID : GDT_NONE;
    change.st = time_;
    Control::Notify(DTN_DATETIMECHANGE, &change.nmhdr);
  }

  // A change by the user: kept inside the range, reported when it changed anything.
  void UserSet(SYSTEMTIME t) {
    t = Clamped(t);
    t.wMilliseconds = 0;
    // Worked out before the time is overwritten. Going from no date to a date counts as a change
    // even when the time is the same.
    const bool changed = CompareTimes(t, time_) != 0 || !checked_;
    time_ = t;
    if (show_none()) checked_ = true;
    Redraw();
    // Comes last, as the parent may destroy the window while it handles the notice.
    if (changed) Notify();
  }

  // With no date set, or a format without editable fields, the arrows do nothing.
  void Step(int delta) {
    const std::vector<FormatPiece> pieces = Pieces();
    const std::vector<size_t> editable = EditablePieces(pieces);
    if (editable.empty() || !checked_) return;
    // A new format can have fewer fields than the old one, so the index is brought into range
    // before use.
    field_ = std::clamp(field_, 0, static_cast<int>(editable.size()) - 1);
    // Stepping ends a half-typed number; the next digit starts a new one.
    typed_count_ = 0;
    UserSet(StepField(time_, pieces[editable[static_cast<size_t>(field_)]].field, delta));
  }

  void MoveField(int delta) {
    const int count = static_cast<int>(EditablePieces(Pieces()).size());
    if (count == 0) return;
    field_ = std::clamp(field_ + delta, 0, count - 1);
    typed_count_ = 0;
    Redraw();
  }

  // Digits build up a number in typed_value_. In a month field, 1 sets January; a following 2
  // makes 12 and sets December, while a following 3 makes 13, which is refused, so the 3 starts
  // over and sets March.
  void TypeDigit(int digit) {
    const std::vector<FormatPiece> pieces = Pieces();
    const std::vector<size_t> editable = EditablePieces(pieces);
    if (editable.empty() || !checked_) return;
    field_ = std::clamp(field_, 0, static_cast<int>(editable.size()) - 1);
    const FormatPiece& piece = pieces[editable[static_cast<size_t>(field_)]];
    // The AM/PM field takes no digits; the up and down keys swap it.
    if (piece.field == DateField::kAmPm) return;
    const int digits = TypedDigits(piece);
    typed_value_ = typed_count_ == 0 ? digit : typed_value_ * 10 + digit;
    ++typed_count_;
    SYSTEMTIME t = time_;
    // A year is set once all its digits are in; other fields take each digit, starting
    // over with it when the digits so far make no value of the field.
    const bool whole_year = piece.field == DateField::kYear && digits == 4;
    // Only the repaint happens until the fourth digit; time_ still holds the old year.
    if (whole_year && typed_count_ < 4) {
      Redraw();
      return;
    }
    if (!SetField(&t, piece.field, typed_value_)) {
      // The refused number is dropped and this digit becomes the first of a new one. A leading 0
      // in a month sets nothing but is remembered, so 0 then 7 gives July.
      typed_value_ = digit;
      typed_count_ = 1;
      if (whole_year || !SetField(&t, piece.field, digit)) {
        Redraw();
        return;
      }
    }
    // The field is full, so the next digit begins afresh; the field itself stays selected.
    if (typed_count_ >= digits) typed_count_ = 0;
    UserSet(t);
  }

  void ToggleCheck() {
    if (!show_none()) return;
    checked_ = !checked_;
    Redraw();
    // Reported in both directions; Notify sends GDT_NONE with the kept time when the box was
    // cleared.
    Notify();
  }

  void OpenCalendar() {
    // The up-down style has no calendar, and a second one is not opened over the first.
    if (up_down() || calendar_) return;
    NMHDR header{};
    Control::Notify(DTN_DROPDOWN, &header);
    // The parent may have destroyed the control while handling the drop-down notice, and then
    // there is no window to place a calendar under.
    if (!alive()) return;
    RECT anchor;
    GetWindowRect(window(), &anchor);
    calendar_ = OpenMonthCalendar(window(), this, time_, anchor, style() & DTS_RIGHTALIGN);
    Redraw();
  }

  void CloseCalendar(bool notify) {
    if (!calendar_) return;
    HWND calendar = calendar_;
    // Cleared before the window goes, so that a call arriving during ReleaseCapture or
    // DestroyWindow finds nothing to close and returns.
    calendar_ = nullptr;
    if (GetCapture() == calendar) ReleaseCapture();
    DestroyWindow(calendar);
    if (!notify) return;
    NMHDR header{};
    Control::Notify(DTN_CLOSEUP, &header);
    if (alive()) Redraw();
  }

  void OnPress(POINT at) {
    if (GetFocus() != window()) SetFocus(window());
    // SetFocus runs the WM_SETFOCUS handler, which notifies the parent, and that can end the
    // window.
    if (!alive()) return;
    const RECT button = ButtonRect();
    if (PtInRect(&button, at)) {
      if (!up_down()) {
        calendar_ ? CloseCalendar(true) : OpenCalendar();
      } else {
        // The upper half of the button steps up, the lower half down.
        Step(at.y < (button.top + button.bottom) / 2 ? 1 : -1);
      }
      return;
    }
    if (show_none() && at.x < kCheckWidth) {
      ToggleCheck();
      return;
    }
    // The field under the pointer becomes the one the keys edit.
    const std::vector<FormatPiece> pieces = Pieces();
    std::vector<FormattedPiece> spans;
    const std::u16string text = FormatDate(pieces, time_, &spans);
    const RECT area = TextRect();
    const std::vector<size_t> editable = EditablePieces(pieces);
    for (size_t i = 0; i < editable.size(); ++i) {
      const FormattedPiece& span = spans[editable[i]];
      // Measures the text from the start to the end of this field, so a click on a separator goes
      // to the field after it: in 5/17/2024 the first slash selects the day. The last field takes
      // whatever lies to its right.
      const std::u16string_view through = std::u16string_view(text).substr(0, span.start + span.length);
      if (at.x < area.left + MeasureText(Font(), through).cx || i + 1 == editable.size()) {
        field_ = static_cast<int>(i);
        typed_count_ = 0;
        break;
      }
    }
    Redraw();
  }

  LRESULT OnKey(UINT key) {
    switch (key) {
      case VK_LEFT:
        MoveField(-1);
        return 0;
      case VK_RIGHT:
        MoveField(1);
        return 0;
      case VK_UP:
        Step(1);
        return 0;
      case VK_DOWN:
        Step(-1);
        return 0;
      case VK_PRIOR:
        Step(1);
        return 0;
      case VK_NEXT:
        Step(-1);
        return 0;
      case VK_HOME:
        // Any distance beyond the number of fields will do, since MoveField clamps it to the first
        // or last.
        MoveField(-1000);
        return 0;
      case VK_END:
        MoveField(1000);
        return 0;
      case VK_F4:
        calendar_ ? CloseCalendar(true) : OpenCalendar();
        return 0;
      case VK_ESCAPE:
        CloseCalendar(true);
        return 0;
      default:
        return 0;
    }
  }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    const bool enabled = IsWindowEnabled(window()) != FALSE;
    FillRect(dc, &client, GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    if (show_none()) {
      // DrawCheckBox reads only left and top, so the bottom is left 0. In a client area 23 high
      // the box starts at row 5.
      RECT box{2, (client.bottom - kGlyphSize) / 2, 2 + kGlyphSize, 0};
      DrawCheckBox(dc, box, checked_ ? 1 : 0, false, enabled);
    }
    const std::vector<FormatPiece> pieces = Pieces();
    std::vector<FormattedPiece> spans;
    const std::u16string text = FormatDate(pieces, time_, &spans);
    const RECT area = TextRect();
    // With no date set, the kept time is still shown, in grey.
    const COLORREF colour = GetSysColor(enabled && checked_ ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    const std::vector<size_t> editable = EditablePieces(pieces);
    int selected = -1;
    if (focused_ && checked_ && !editable.empty()) {
      const int field = std::clamp(field_, 0, static_cast<int>(editable.size()) - 1);
      // Turns the index among editable fields into one among all pieces, the one the drawing loop
      // counts with.
      selected = static_cast<int>(editable[static_cast<size_t>(field)]);
    }
    int x = area.left;
    for (size_t i = 0; i < spans.size(); ++i) {
      const std::u16string_view part = std::u16string_view(text).substr(spans[i].start, spans[i].length);
      // Pieces are measured and drawn one after the other, so the highlight covers just the
      // selected one.
      const int width = MeasureText(Font(), part).cx;
      RECT cell{x, area.top, x + width, area.bottom};
      const bool highlight = static_cast<int>(i) == selected;
      if (highlight) FillRect(dc, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
      // DT_NOPREFIX shows an ampersand in a literal as it is and does not underline the next
      // letter.
      DrawControlText(dc, Font(), part, cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
                      highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : colour);
      x += width;
    }
    const RECT button = ButtonRect();
    if (up_down()) {
      const int middle = (button.top + button.bottom) / 2;
      DrawArrowButton(dc, {button.left, button.top, button.right, middle}, ArrowDirection::kUp, false, enabled);
      DrawArrowButton(dc, {button.left, middle, button.right, button.bottom}, ArrowDirection::kDown, false, enabled);
    } else {
      // The button looks pushed while the calendar is open.
      DrawArrowButton(dc, button, ArrowDirection::kDown, calendar_ != nullptr, enabled);
    }
  }

  SYSTEMTIME time_{};
  // False means no date is chosen; time_ keeps its last value for when the box is checked again.
  bool checked_ = true;
  std::optional<std::u16string> custom_format_;
  // The GDTR_ flags that tell which of the two bounds below are in force.
  DWORD range_ = 0;
  SYSTEMTIME min_{};
  SYSTEMTIME max_{};
  // Counts only editable pieces, so it needs EditablePieces to lead to a piece.
  int field_ = 0;
  int typed_value_ = 0;
  // Digits taken so far for the current number; 0 makes the next digit start a new one.
  int typed_count_ = 0;
  bool focused_ = false;
  HWND calendar_ = nullptr;
  COLORREF calendar_colours_[6] = {};
  HFONT calendar_font_ = nullptr;
};

LRESULT DateTimePicker::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case DTM_GETSYSTEMTIME:
      // The kept time is written even with no date set; the result tells the caller whether it
      // counts.
      if (auto* out = reinterpret_cast<SYSTEMTIME*>(lparam)) *out = time_;
      return checked_ ? GDT_VALID : GDT_NONE;
    case DTM_SETSYSTEMTIME: {
      if (static_cast<INT_PTR>(wparam) == GDT_NONE) {
        // Clearing the date needs the check box style; otherwise the user could not see or undo
        // it.
        if (!show_none()) return FALSE;
        checked_ = false;
        Redraw();
        return TRUE;
      }
      const auto* in = reinterpret_cast<const SYSTEMTIME*>(lparam);
      // A time outside the range is refused here, not moved to the nearest bound as a user's
      // change is.
      if (!in || !IsValidDate(*in) || CompareTimes(Clamped(*in), *in) != 0) return FALSE;
      time_ = *in;
      time_.wMilliseconds = 0;
      // The caller's weekday is not relied on; it is worked out from the date.
      time_.wDayOfWeek = static_cast<WORD>(WeekdayOf(time_.wYear, time_.wMonth, time_.wDay));
      checked_ = true;
      Redraw();
      return TRUE;
    }
    case DTM_GETRANGE: {
      auto* out = reinterpret_cast<SYSTEMTIME*>(lparam);
      if (out) {
        // Both entries are written, with zeros for a bound that is not set, so the caller's buffer
        // needs room for two times.
        out[0] = (range_ & GDTR_MIN) ? min_ : SYSTEMTIME{};
        out[1] = (range_ & GDTR_MAX) ? max_ : SYSTEMTIME{};
      }
      return range_;
    }
    case DTM_SETRANGE: {
      const auto* in = reinterpret_cast<const SYSTEMTIME*>(lparam);
      const auto flags = static_cast<DWORD>(wparam);
      // Both bounds are checked before anything is stored, so a refused call leaves the old range
      // whole. Flags of 0 remove the range and need no times.
      if ((flags & GDTR_MIN) && (!in || !IsValidDate(in[0]))) return FALSE;
      if ((flags & GDTR_MAX) && (!in || !IsValidDate(in[1]))) return FALSE;
      range_ = flags & (GDTR_MIN | GDTR_MAX);
      if (range_ & GDTR_MIN) min_ = in[0];
      if (range_ & GDTR_MAX) max_ = in[1];
      // The current time is moved into the new range without a change notice.
      time_ = Clamped(time_);
      Redraw();
      return TRUE;
    }
    case DTM_SETFORMATW:
      if (lparam) {
        custom_format_ = std::u16string(View(reinterpret_cast<LPCWSTR>(lparam)));
      } else {
        custom_format_.reset();
      }
      // The old index and half-typed number belong to the fields of the previous format.
      field_ = 0;
      typed_count_ = 0;
      Redraw();
      return TRUE;
    case DTM_SETFORMATA:
      if (lparam) {
        custom_format_ = FromAnsi(reinterpret_cast<LPCSTR>(lparam));
      } else {
        custom_format_.reset();
      }
      Redraw();
      return TRUE;
    case DTM_GETMONTHCAL:
      return reinterpret_cast<LRESULT>(calendar_);
    case DTM_SETMCCOLOR: {
      if (wparam >= 6) return static_cast<LRESULT>(CLR_INVALID);
      const COLORREF previous = calendar_colours_[wparam];
      calendar_colours_[wparam] = static_cast<COLORREF>(lparam);
      return static_cast<LRESULT>(previous);
    }
    case DTM_GETMCCOLOR:
      return wparam < 6 ? static_cast<LRESULT>(calendar_colours_[wparam]) : -1;
    case DTM_SETMCFONT:
      calendar_font_ = reinterpret_cast<HFONT>(wparam);
      return 0;
    case DTM_GETMCFONT:
      return reinterpret_cast<LRESULT>(calendar_font_);
    case WM_GETTEXT:
      // The window text is made from the time on demand, so it follows each change without
      // WM_SETTEXT.
      return CopyOut(FormatDate(Pieces(), time_), reinterpret_cast<LPWSTR>(lparam), static_cast<int>(wparam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(FormatDate(Pieces(), time_).size());
    case WM_GETDLGCODE:
      // Asks a dialog to leave arrows and characters to the control; otherwise they would move the
      // focus or act as mnemonics.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    // The class has CS_DBLCLKS, so the second of two quick clicks arrives as a double click;
    // treating it as a press keeps fast clicking on the arrows from losing steps.
    case WM_LBUTTONDBLCLK:
      OnPress({static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))});
      return 0;
    case WM_KEYDOWN:
      return OnKey(static_cast<UINT>(wparam));
    case WM_SYSKEYDOWN:
      // Alt+Down opens the calendar; other Alt combinations go on to the default handling, which
      // the system menu keys need.
      if (wparam == VK_DOWN) {
        OpenCalendar();
        return 0;
      }
      return Default(message, wparam, lparam);
    case WM_CHAR:
      if (wparam >= u'0' && wparam <= u'9') TypeDigit(static_cast<int>(wparam - u'0'));
      if (wparam == u' ') ToggleCheck();
      return 0;
    case WM_SETFOCUS: {
      focused_ = true;
      Redraw();
      NMHDR header{};
      Control::Notify(NM_SETFOCUS, &header);
      return 0;
    }
    case WM_KILLFOCUS: {
      focused_ = false;
      // A number half typed is not continued when the focus returns.
      typed_count_ = 0;
      Redraw();
      NMHDR header{};
      Control::Notify(NM_KILLFOCUS, &header);
      return 0;
    }
    case WM_DESTROY:
      // Closes the calendar while this window still exists, and without a notice, as the control
      // is going away.
      CloseCalendar(false);
      return Default(message, wparam, lparam);
    default:
      return Default(message, wparam, lparam);
  }
}

}  // namespace

void RegisterDateTimeClasses() {
  // No class background, since Paint fills the whole client area itself.
  RegisterSystemClass(DATETIMEPICK_CLASSW, &ControlProc<DateTimePicker>, CS_DBLCLKS, nullptr, 0);
  // The calendar's class is registered along with the picker that opens it, so the list of control
  // classes needs no entry of its own for it.
  RegisterMonthCalendarClass();
}

}  // namespace win32::internal
