// The date-time picker exchanges CTime and COleDateTime values with a dialog's members, and
// its CTime range refuses a date outside it.
#include "mfc_test_support.h"
#include "win32/module.h"

namespace mfc_test {
namespace {

// Puts two date-time pickers on a dialog, one bound to a CTime and one to a COleDateTime, and
// checks values passing both ways. Opening the dialog copies the members into the pickers, and
// UpdateData(TRUE) copies them back. The tests also set the pickers directly to try an empty date
// and a limited range.
constexpr int kFromPicker = 3101;
constexpr int kUntilPicker = 3102;

class RangeDialog : public CDialog {
 public:
  RangeDialog() : CDialog(kSampleDialog) {}

  CDateTimeCtrl from;
  CDateTimeCtrl until;
  CTime fromTime{2026, 3, 5, 9, 30, 0};
  COleDateTime untilTime{2026, 3, 9, 16, 0, 0};

 protected:
  // The pickers are created before the base call, because that call runs the first exchange and
  // needs both windows to exist.
  BOOL OnInitDialog() override {
    from.Create(WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 150, 32), this, kFromPicker);
    // DTS_SHOWNONE lets this picker hold no date, which the plain one refuses.
    until.Create(WS_VISIBLE | WS_TABSTOP | DTS_SHOWNONE, CRect(10, 40, 150, 62), this, kUntilPicker);
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_DateTimeCtrl(pDX, kFromPicker, fromTime);
    DDX_DateTimeCtrl(pDX, kUntilPicker, untilTime);
  }
};

using DateTimeExchangeTest = SampleDialogTest<RangeDialog>;

TEST_F(DateTimeExchangeTest, TheFirstExchangeShowsTheMembersAndSavingReadsThePickersBack) {
  CTime shownFrom;
  // The CTime overload answers with a GDT code, while the COleDateTime one below answers true or
  // false.
  ASSERT_EQ(dialog_.from.GetTime(shownFrom), static_cast<DWORD>(GDT_VALID));
  EXPECT_EQ(shownFrom, CTime(2026, 3, 5, 9, 30, 0));
  COleDateTime shownUntil;
  ASSERT_TRUE(dialog_.until.GetTime(shownUntil));
  EXPECT_EQ(shownUntil, COleDateTime(2026, 3, 9, 16, 0, 0));

  // Setting a picker leaves the dialog's member as it was until UpdateData(TRUE) reads it back.
  ASSERT_TRUE(dialog_.from.SetTime(CTime(2026, 2, 28, 8, 15, 45)));
  ASSERT_TRUE(dialog_.until.SetTime(COleDateTime(2026, 3, 1, 0, 0, 0)));
  ASSERT_TRUE(dialog_.UpdateData(TRUE));
  EXPECT_EQ(dialog_.fromTime, CTime(2026, 2, 28, 8, 15, 45));
  EXPECT_EQ(dialog_.untilTime, COleDateTime(2026, 3, 1, 0, 0, 0));
}

TEST_F(DateTimeExchangeTest, APickerWithoutADateReadsAsNullAndLeavesACTimeAlone) {
  // The cast picks the CTime overload, since a bare null would fit more than one.
  ASSERT_TRUE(dialog_.until.SetTime(static_cast<const CTime*>(nullptr)));
  ASSERT_TRUE(dialog_.UpdateData(TRUE));
  EXPECT_EQ(dialog_.untilTime.GetStatus(), COleDateTime::null);
  // The plain picker cannot be cleared, and a CTime read from a picker without a date keeps
  // its value.
  EXPECT_FALSE(dialog_.from.SetTime(static_cast<const CTime*>(nullptr)));
  CTime kept(2020, 1, 2, 3, 4, 5);
  EXPECT_EQ(dialog_.until.GetTime(kept), static_cast<DWORD>(GDT_NONE));
  EXPECT_EQ(kept, CTime(2020, 1, 2, 3, 4, 5));
}

TEST_F(DateTimeExchangeTest, ACTimeRangeRefusesDatesOutsideItAndMayLeaveOneSideOpen) {
  const CTime low(2026, 3, 3, 0, 0, 0);
  // Ends on the day's last second, so the whole of 9 March is inside the range.
  const CTime high(2026, 3, 9, 23, 59, 59);
  ASSERT_TRUE(dialog_.from.SetRange(&low, &high));
  CTime readLow;
  CTime readHigh;
  EXPECT_EQ(dialog_.from.GetRange(&readLow, &readHigh), static_cast<DWORD>(GDTR_MIN | GDTR_MAX));
  EXPECT_EQ(readLow, low);
  EXPECT_EQ(readHigh, high);

  // One second before the low end; the next line tries one second past the high end.
  EXPECT_FALSE(dialog_.from.SetTime(CTime(2026, 3, 2, 23, 59, 59)));
  EXPECT_FALSE(dialog_.from.SetTime(CTime(2026, 3, 10, 0, 0, 0)));
  ASSERT_TRUE(dialog_.from.SetTime(CTime(2026, 3, 3, 12, 0, 0)));

  // One open side.
  ASSERT_TRUE(dialog_.from.SetRange(nullptr, &high));
  // Only the upper flag comes back, so readLow carries no limit here.
  EXPECT_EQ(dialog_.from.GetRange(&readLow, &readHigh), static_cast<DWORD>(GDTR_MAX));
  // Far below the earlier low end, so accepting it shows that the old limit was dropped.
  EXPECT_TRUE(dialog_.from.SetTime(CTime(2001, 1, 1, 0, 0, 0)));
}

}  // namespace
}  // namespace mfc_test
