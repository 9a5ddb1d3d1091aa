// "SysDateTimePick32": the format strings, field editing with keys, ranges, no-date and
// the dropped calendar.
#include <gmock/gmock.h>

#include "control_test_support.h"
#include "controls/date_time_format.h"
#include "win32/commctrl.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

// The day of the week stays 0, which would mean Sunday. The format test below still expects "Sat"
// for 7 March 2026, so the weekday has to be worked out from the date.
SYSTEMTIME Time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  t.wHour = static_cast<WORD>(hour);
  t.wMinute = static_cast<WORD>(minute);
  t.wSecond = static_cast<WORD>(second);
  return t;
}

TEST(DateFormatTest, FormatsTheWin32Strings) {
  using win32::internal::FormatDate;
  using win32::internal::ParseDateFormat;
  // Single-digit month, day, minute and second show the difference between padded and unpadded
  // fields, and hour 13 separates the 24-hour form from "1 PM". In a quoted part, two quotes stand
  // for one.
  const SYSTEMTIME t = Time(2026, 3, 7, 13, 5, 9);
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"yyyy-MM-dd", u"2026-03-07"},           {u"HH:mm:ss", u"13:05:09"},
      {u"dd/MM/yyyy", u"07/03/2026"},           {u"h:mm:ss tt", u"1:05:09 PM"},
      {u"hh 'o''clock' t", u"01 o'clock P"},    {u"M/d/yy", u"3/7/26"},
      {u"ddd, d MMM yyyy", u"Sat, 7 Mar 2026"}, {u"dddd MMMM", u"Saturday March"},
      {u"'Date:' yyyyMMdd", u"Date: 20260307"},
  };
  for (const auto& [format, expected] : cases) {
    EXPECT_EQ(FormatDate(ParseDateFormat(format), t), expected);
  }
}

class DateTimePickerTest : public ControlTest {
 protected:
  void SetUp() override {
    // The base creates parent_, which Make needs for each picker.
    ControlTest::SetUp();
    on_notify_ = [this](NMHDR* header) -> std::optional<LRESULT> {
      if (header->code == DTN_DATETIMECHANGE) {
        const auto* change = reinterpret_cast<NMDATETIMECHANGE*>(header);
        // The time in the structure means something only with GDT_VALID, so a cleared picker is
        // recorded as "none".
        changes_.push_back(change->dwFlags == GDT_VALID ? Text(change->st) : u"none");
      }
      // The notification is only observed; the parent gives no answer of its own.
      return std::nullopt;
    };
  }
  static std::u16string Text(const SYSTEMTIME& t) {
    return win32::internal::FormatDate(win32::internal::ParseDateFormat(u"yyyy-MM-dd HH:mm:ss"), t);
  }
  HWND MakePicker(DWORD style, LPCWSTR format, SYSTEMTIME start) {
    HWND picker = Make(DATETIMEPICK_CLASSW, u"", style | WS_TABSTOP, {10, 10, 170, 32}, 60);
    SendMessageW(picker, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(format));
    // Setting the time from code reports no change, so changes_ starts with the first key or click
    // of a test. The focus given next is what lets the keys reach the picker.
    EXPECT_TRUE(SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&start)));
    SetFocus(picker);
    Pump();
    return picker;
  }
  void Keys(std::initializer_list<UINT> keys) {
    for (UINT key : keys) win32::KeyPressForTesting(key);
    Pump();
  }
  // Checks the returned state as well as fetching the time, so a caller may use it for the check
  // alone.
  SYSTEMTIME Get(HWND picker, LRESULT expected = GDT_VALID) {
    SYSTEMTIME t{};
    EXPECT_EQ(SendMessageW(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t)), expected);
    return t;
  }

  std::vector<std::u16string> changes_;
};

TEST_F(DateTimePickerTest, KeysEditFieldByField) {
  HWND picker = MakePicker(0, u"yyyy-MM-dd", Time(2026, 1, 31));
  EXPECT_EQ(TextOf(picker), u"2026-01-31");
  // Year field first; Right to the month, Up: February keeps the day inside the month.
  Keys({VK_RIGHT, VK_UP});
  // January 31 moved to February would be no date; the day drops to 28, as 2026 is not a leap
  // year.
  EXPECT_EQ(TextOf(picker), u"2026-02-28");
  Keys({VK_RIGHT});
  // Each digit takes effect at once: "1" makes the day 1 and "5" makes it 15, which gives two
  // entries in changes_.
  win32::TypeTextForTesting(u"15");
  Pump();
  EXPECT_EQ(TextOf(picker), u"2026-02-15");
  // Two steps left lead from the day to the year, Down makes it 2025, and Right returns to the
  // month. Typing "12" then passes through January before reaching December.
  Keys({VK_LEFT, VK_LEFT, VK_DOWN, VK_RIGHT});
  win32::TypeTextForTesting(u"12");
  Pump();
  EXPECT_EQ(TextOf(picker), u"2025-12-15");
  // Moving between fields changes no value, so Left and Right leave no entry here.
  EXPECT_THAT(changes_, ElementsAre(u"2026-02-28 00:00:00", u"2026-02-01 00:00:00", u"2026-02-15 00:00:00",
                                    u"2025-02-15 00:00:00", u"2025-01-15 00:00:00", u"2025-12-15 00:00:00"));
  // A month wraps rather than leaving its field.
  Keys({VK_UP});
  // December goes to January with the year still 2025; there is no carry.
  EXPECT_EQ(TextOf(picker), u"2025-01-15");
}

TEST_F(DateTimePickerTest, RangeKeepsTheTimeInside) {
  HWND picker = MakePicker(0, u"dd/MM/yyyy", Time(2026, 2, 12));
  SYSTEMTIME range[2] = {Time(2026, 2, 10), Time(2026, 2, 20)};
  EXPECT_TRUE(SendMessageW(picker, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(range)));
  // The first field is the day here: 12 goes to 11 and 10, and the third Down finds the lower
  // limit and changes nothing.
  Keys({VK_DOWN, VK_DOWN, VK_DOWN});
  EXPECT_EQ(TextOf(picker), u"10/02/2026");
  SYSTEMTIME outside = Time(2026, 3, 1);
  EXPECT_FALSE(SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&outside)));
  SYSTEMTIME not_a_date = Time(2026, 2, 30);
  EXPECT_FALSE(SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&not_a_date)));
  SYSTEMTIME got[2] = {};
  // The answer tells which limits are set, and the array receives the limits themselves.
  EXPECT_EQ(SendMessageW(picker, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(got)), GDTR_MIN | GDTR_MAX);
  EXPECT_EQ(got[1].wDay, 20);
}

TEST_F(DateTimePickerTest, TimeFormatWithUpDownArrows) {
  HWND picker = MakePicker(DTS_TIMEFORMAT | DTS_RIGHTALIGN, u"HH:mm:ss", Time(2026, 5, 4, 23, 59, 0));
  RECT client;
  GetClientRect(picker, &client);
  // Four pixels from the right edge and two from the top is the upper arrow, which acts on the
  // first field, the hour.
  win32::ClickForTesting(picker, {client.right - 4, 2});
  Pump();
  EXPECT_EQ(TextOf(picker), u"00:59:00") << "the hour wraps within the day";
  // 23 wraps to 00 without carrying into the date.
  EXPECT_EQ(Get(picker).wDay, 4);
  Keys({VK_RIGHT, VK_RIGHT});
  // A single digit is enough for a value: the seconds become 07 without a second key.
  win32::TypeTextForTesting(u"7");
  Pump();
  EXPECT_EQ(TextOf(picker), u"00:59:07");
  // Without a format of its own the time style follows the locale.
  SendMessageW(picker, DTM_SETFORMATW, 0, 0);
  // Hour 0 reads as 12 AM on the 12-hour clock.
  EXPECT_EQ(TextOf(picker), u"12:59:07 AM");
}

TEST_F(DateTimePickerTest, ShowNoneAndTheDroppedCalendar) {
  HWND picker = MakePicker(DTS_SHOWNONE, u"yyyy-MM-dd", Time(2026, 2, 12));
  EXPECT_TRUE(SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_NONE, 0));
  Get(picker, GDT_NONE);
  // The space key turns the empty picker back on, and the date it held before, 12 February,
  // returns as a reported change.
  win32::TypeTextForTesting(u" ");
  Pump();
  Get(picker, GDT_VALID);
  EXPECT_THAT(changes_, ElementsAre(u"2026-02-12 00:00:00"));

  // The picker has a calendar window only while it is dropped, so this message also serves as the
  // test for open or closed.
  EXPECT_EQ(SendMessageW(picker, DTM_GETMONTHCAL, 0, 0), 0);
  RECT client;
  GetClientRect(picker, &client);
  win32::ClickForTesting(picker, {client.right - 4, client.bottom / 2});
  Pump();
  auto calendar = reinterpret_cast<HWND>(SendMessageW(picker, DTM_GETMONTHCAL, 0, 0));
  ASSERT_NE(calendar, nullptr);
  // February 2026 starts on a Sunday: the 3rd is in the first row, third column.
  win32::ClickForTesting(calendar, {2 * 22 + 5, 24 + 22 + 5});
  Pump();
  // Choosing a day closes the calendar without a further click.
  EXPECT_EQ(SendMessageW(picker, DTM_GETMONTHCAL, 0, 0), 0);
  EXPECT_EQ(TextOf(picker), u"2026-02-03");
  // Only the presence of these codes is checked, not their order, and other notifications may come
  // between them.
  EXPECT_THAT(NotifiesFrom(60), testing::IsSupersetOf({DTN_DROPDOWN, DTN_CLOSEUP, DTN_DATETIMECHANGE}));
}

}  // namespace
}  // namespace win32_test
