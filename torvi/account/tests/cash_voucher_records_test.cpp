// The cash voucher records: the digit date texts in their display forms and as dates, the
// voucher's fields and texts as the lists and pushes fill them, its changes, and the status
// colouring.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/account_date_texts.h"
#include "account/cash_voucher/cash_voucher_item.h"
#include "account/cash_voucher/cash_voucher_status_strategy.h"
#include "cash_voucher_fixture.h"
#include "mfc/string_conversion.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace account_testing {
namespace {

// Runs conversions in memory: digit texts go through FormatDateTimeByType or ParseDateTimeDigits,
// and structures from the fixture's builders fill a voucher whose getters are then read. Shown
// turns the formatter's result into UTF-8 so that the expectations can be plain literals. The item
// tests share the fixture's account and its cash limit of 5000, so a change to either moves
// expectations in several tests. The last test sets a small host between the vouchers and the
// colouring, which finds a voucher by row index and writes the colour into its caller's variable.
std::string Shown(const char16_t* digits, unsigned type) { return Utf8Of(FormatDateTimeByType(digits, type)); }

// One moment goes through fifteen forms. Its day (02) and month (01) differ, so a form that swaps
// them shows: type 4 is day first, type 5 month first.
TEST(CashVoucherDateTexts, FourteenDigitsInEveryForm) {
  struct Case {
    unsigned type;
    const char* text;
  };
  // Types 0 and 7 give the same text. The twelve-hour form starts with a space of its own, which
  // is why the joined forms 8, 10 and 12 have two spaces before AM.
  const Case cases[] = {
      {0, "2024-01-02 09:30:05"},
      {7, "2024-01-02 09:30:05"},
      {1, "2024-01"},
      {2, "2024-01-02"},
      {3, "09:30:05"},
      {4, "02-01-2024"},
      {5, "01-02-2024"},
      {6, " AM 09:30:05"},
      {8, "2024-01-02  AM 09:30:05"},
      {9, "02-01-2024 09:30:05"},
      {10, "02-01-2024  AM 09:30:05"},
      {11, "01-02-2024 09:30:05"},
      {12, "01-02-2024  AM 09:30:05"},
      {13, "2024-01-02 09:30"},
      {14, "20240102093005"},
  };
  // One loop checks all forms, so the type is printed to tell which of them failed.
  for (const Case& c : cases) EXPECT_EQ(c.text, Shown(u"20240102093005", c.type)) << "type " << c.type;
}

// The edges of the twelve-hour clock: hour 0 is written as 12 AM, hour 12 stays 12 but turns PM,
// and 13 becomes 01 PM. Subtracting 12 from every afternoon hour would turn 12:15 into 00:15.
TEST(CashVoucherDateTexts, TwelveHourClockShortAndLongTextsAndNothing) {
  EXPECT_EQ(" AM 12:00:00", Shown(u"20240102000000", 6));
  EXPECT_EQ(" PM 12:15:00", Shown(u"20240102121500", 6));
  EXPECT_EQ(" PM 01:00:09", Shown(u"20240102130009", 6));
  EXPECT_EQ(" PM 11:59:59", Shown(u"20240102235959", 6));
  EXPECT_EQ(" AM 11:00:00", Shown(u"20240102110000", 6));
  // A date alone: the time reads 0, and the raw form pads it.
  EXPECT_EQ("2024-01-02 00:00:00", Shown(u"20240102", 0));
  // The raw form is fourteen digits long whatever comes in: eight digits are padded with six
  // zeros, and of the sixteen on the next line the last two are cut.
  EXPECT_EQ("20240102000000", Shown(u"20240102", 20));
  EXPECT_EQ("20240102093005", Shown(u"2024010209300599", 20));
  // Fourteen zeros count as no date at all, not as a date in year 0, and so do letters and blanks.
  for (const char16_t* nothing : {u"", u"00000000000000", u"abc", u"   "}) EXPECT_EQ("", Shown(nothing, 0));
  // A null pointer is valid input, so the formatter has to test for it before it reads a
  // character.
  EXPECT_EQ("", Shown(nullptr, 0));
  // Out of range parts are written as read.
  EXPECT_EQ("2024-13-02 25:00:00", Shown(u"20241302250000", 0));
}

// Unlike the formatter, which writes month 13 as it reads it, the parser checks the parts against
// the calendar and the clock.
TEST(CashVoucherDateTexts, DigitsReadAsDates) {
  const COleDateTime moment = ParseDateTimeDigits(u"20240102093005");
  ASSERT_EQ(COleDateTime::valid, moment.GetStatus());
  EXPECT_EQ(COleDateTime(2024, 1, 2, 9, 30, 5), moment);
  for (const char16_t* nothing : {u"", u"00000000000000"}) {
    const COleDateTime date = ParseDateTimeDigits(nothing);
    EXPECT_EQ(COleDateTime::invalid, date.GetStatus());
    // The value alone can't mark a missing date, because 0.0 is also the valid date 30 December
    // 1899. Callers have to look at the status, and the value is pinned for those that read it as
    // well.
    EXPECT_EQ(0.0, date.m_dt);
  }
  // Days and hours that do not exist.
  for (const char16_t* wrong : {u"20241302000000", u"20240230000000", u"20240102250000"}) {
    // Month 13, 30 February (2024 is a leap year, but ends February on the 29th) and hour 25 are
    // refused, not rolled over into the next year, month or day.
    EXPECT_EQ(COleDateTime::invalid, ParseDateTimeDigits(wrong).GetStatus()) << Utf8Of(CString(wrong));
  }
}

// Adds nothing to the shared fixture. TEST_F names its suite after the class, so this gives the
// record tests a suite of their own.
class CashVoucherItemTest : public CashVoucherTest {};

TEST_F(CashVoucherItemTest, AListItemFillsTheVoucher) {
  // The builder takes number, account, account type, voucher type, amount and status, in this
  // order. The two ones in these calls are therefore different things: voucher type 1 is a
  // deposit, status 1 is pending.
  CashVoucherItem item = VoucherListItem("V1", "a1", "FIO", 1, 1234.5, 1);
  // The text fields are arrays inside the structure, so a text copied this way must fit together
  // with its terminating zero.
  std::strcpy(item.ApprovalUserID, "sup1");
  std::strcpy(item.ApprovalDateTime, "20240103101010");
  item.Archive = 1;
  const auto voucher = VoucherOf(item);
  EXPECT_EQ("V1", Utf8Of(voucher->GetVoucherNo()));
  // The account comes back in lower case, just as it was sent: filling the voucher doesn't
  // normalise it.
  EXPECT_EQ("a1", Utf8Of(voucher->GetAccountID()));
  EXPECT_EQ("Alpha Ltd", Utf8Of(voucher->GetAccountName()));
  EXPECT_EQ("HKD", Utf8Of(voucher->GetCurrency()));
  EXPECT_EQ("by phone", Utf8Of(voucher->GetRemark()));
  EXPECT_EQ("ae01", Utf8Of(voucher->GetRequestBy()));
  EXPECT_EQ("sup1", Utf8Of(voucher->GetApprovalUser()));
  // The approval has its own date, a day after the voucher's, so a mix-up of the two fields would
  // show here or on the next line.
  EXPECT_EQ(COleDateTime(2024, 1, 3, 10, 10, 10), voucher->GetApprovalDateTime());
  EXPECT_EQ(COleDateTime(2024, 1, 2, 9, 30, 5), voucher->GetVoucherDate());
  EXPECT_EQ("HK Futures", Utf8Of(voucher->GetAccountTypeText()));
  EXPECT_EQ(0, voucher->GetFromAccountType());
  EXPECT_EQ("Bank", Utf8Of(voucher->GetDetails()));
  EXPECT_EQ("Deposit", Utf8Of(voucher->GetVoucherTypeText()));
  EXPECT_EQ("Pending", Utf8Of(voucher->GetStatusText()));
  EXPECT_EQ("1,234.50", Utf8Of(voucher->GetSignedAmountText()));
  EXPECT_EQ("1,234.50", Utf8Of(voucher->GetDepositText()));
  EXPECT_EQ("", Utf8Of(voucher->GetWithdrawalText()));
  // Comes from the Archive flag set above. Items without that flag give a single space instead.
  EXPECT_EQ("X", Utf8Of(voucher->GetHistoryMark()));
}

TEST_F(CashVoucherItemTest, ATransferShowsBothAccountTypesAndBothAmounts) {
  CashVoucherItem item = VoucherListItem("V3", "A1", "FIO", 3, 200, 1);
  // The builder sets the account type the money leaves; the one it goes to is set here, and EO
  // reads as market 1.
  std::strcpy(item.ToAccountType, "EO");
  const auto voucher = VoucherOf(item);
  EXPECT_EQ("HK Futures->Stock Options", Utf8Of(voucher->GetDetails()));
  EXPECT_EQ("200.00", Utf8Of(voucher->GetDepositText()));
  EXPECT_EQ("200.00", Utf8Of(voucher->GetWithdrawalText()));
  // A transfer shows 200.00 in both amount columns, yet its signed amount is negative, as the
  // voucher is seen from the account the money leaves.
  EXPECT_EQ("-200.00", Utf8Of(voucher->GetSignedAmountText()));
  EXPECT_EQ(1, voucher->GetToAccountType());
}

TEST_F(CashVoucherItemTest, TypesMarketsRequestersAndTexts) {
  struct Case {
    const char* type;
    int market;
    const char* type_text;
  };
  // Market 3 stands for any type that isn't known. FI is there because it is the start of FIO: the
  // type is compared whole, not by its first letters.
  for (const Case& c : {Case{"FIO", 0, "HK Futures"}, Case{"EO", 1, "Stock Options"}, Case{"GFIO", 2, "Global Futures"},
                        Case{"FI", 3, ""}, Case{"XYZ", 3, ""}}) {
    const auto voucher = VoucherOf(VoucherListItem("V", "A1", c.type, 2, 10, 1));
    EXPECT_EQ(c.market, voucher->GetFromAccountType()) << c.type;
    EXPECT_EQ(c.type_text, Utf8Of(voucher->GetAccountTypeText())) << c.type;
  }
  struct Requester {
    int flag;
    const char* request_by;
  };
  // The flag picks who is named as the requester: 0 gives the user, 1 the account itself. The 2 is
  // a value outside both.
  for (const Requester& r : {Requester{0, "ae01"}, Requester{1, "A1"}, Requester{2, ""}}) {
    CashVoucherItem item = VoucherListItem("V", "A1", "FIO", 1, 10, 1);
    item.RequestByFlag = r.flag;
    EXPECT_EQ(r.request_by, Utf8Of(VoucherOf(item)->GetRequestBy())) << r.flag;
  }
  struct Status {
    int status;
    const char* text;
  };
  // Several numbers share a text: 12 reads as Pending like 1, and 5 as Cancelled like 4. Code that
  // needs the exact state must therefore compare the number, not the text.
  for (const Status& s :
       {Status{1, "Pending"}, Status{12, "Pending"}, Status{2, "Approved"}, Status{3, "Rejected"},
        Status{4, "Cancelled"}, Status{5, "Cancelled"}, Status{6, "Completed"}, Status{10, ""}, Status{0, ""}}) {
    EXPECT_EQ(s.text, Utf8Of(VoucherOf(VoucherListItem("V", "A1", "FIO", 1, 10, s.status))->GetStatusText()))
        << s.status;
  }
  // Only a deposit counts as money in.
  for (int type : {2, 3, 11, 12})
    EXPECT_EQ(-10.0, VoucherOf(VoucherListItem("V", "A1", "FIO", type, 10, 1))->GetSignedAmount());
  EXPECT_EQ(10.0, VoucherOf(VoucherListItem("V", "A1", "FIO", 1, 10, 1))->GetSignedAmount());
  // The columns and the sign follow different rules. Type 11 fills the deposit column although its
  // signed amount is -10, and type 12 fills the withdrawal column.
  EXPECT_EQ("10.00", Utf8Of(VoucherOf(VoucherListItem("V", "A1", "FIO", 11, 10, 1))->GetDepositText()));
  EXPECT_EQ("10.00", Utf8Of(VoucherOf(VoucherListItem("V", "A1", "FIO", 12, 10, 1))->GetWithdrawalText()));
}

TEST_F(CashVoucherItemTest, MarkListFieldsAndCounts) {
  CCashVoucherItem zero;
  zero.SetFromMarkListItem(MarkListItem("M0", "FIO", 0, 0));
  EXPECT_EQ("", Utf8Of(zero.GetExportCountText()));
  // The unset mark is one space, not an empty text, so a test for emptiness would take it for a
  // mark.
  EXPECT_EQ(" ", Utf8Of(zero.GetExportMark()));
  CCashVoucherItem twelve;
  twelve.SetFromMarkListItem(MarkListItem("M1", "FIO", 12, 1));
  EXPECT_EQ("12", Utf8Of(twelve.GetExportCountText()));
  EXPECT_EQ("X", Utf8Of(twelve.GetExportMark()));
  EXPECT_EQ("EXT1", Utf8Of(twelve.GetExternalVoucherNo()));
  // Clears the mark on a filled record, without filling it again from a list item.
  twelve.SetMarkedForExport(0);
  EXPECT_EQ(" ", Utf8Of(twelve.GetExportMark()));
  // The history's items carry no archive flag.
  EXPECT_EQ(" ", Utf8Of(VoucherOf(VoucherListItem("H", "A1", "FIO", 1, 10, 2))->GetHistoryMark()));
}

// The limit is inclusive and the same for money in and out: 5000 passes as deposit and as
// withdrawal, 5000.01 does not.
TEST_F(CashVoucherItemTest, TheCashLimitCoversTheAmountButNeverStatus4) {
  EXPECT_TRUE(VoucherOf(VoucherListItem("V", "A1", "FIO", 1, 5000, 1))->IsWithinCashLimit());
  EXPECT_TRUE(VoucherOf(VoucherListItem("V", "A1", "FIO", 2, 5000, 1))->IsWithinCashLimit());
  EXPECT_FALSE(VoucherOf(VoucherListItem("V", "A1", "FIO", 2, 5000.01, 1))->IsWithinCashLimit());
  // The amount of 10 is far below the limit, so it is status 4 alone that refuses this one.
  EXPECT_FALSE(VoucherOf(VoucherListItem("V", "A1", "FIO", 1, 10, 4))->IsWithinCashLimit());
}

TEST_F(CashVoucherItemTest, HandlingMarksOnlyPendingAndRestoresOnlyHandled) {
  auto voucher = VoucherOf(VoucherListItem("V", "A1", "FIO", 1, 10, 1));
  // The result tells whether the status changed. A row that was not marked gives 0 and keeps its
  // status 1.
  EXPECT_EQ(0, voucher->RestorePending());
  EXPECT_EQ(1, voucher->GetStatus());
  // False means a rejection: the status goes from 1 to 10 and the pending action becomes 2.
  EXPECT_EQ(1, voucher->MarkHandling(false));
  EXPECT_EQ(10, voucher->GetStatus());
  EXPECT_TRUE(voucher->IsRejecting());
  // A second decision is refused while the first is under way, and it must not overwrite the
  // action either, which stays 2 for the rejection.
  EXPECT_EQ(0, voucher->MarkHandling(true));
  EXPECT_EQ(2, voucher->GetPendingAction());
  EXPECT_EQ(1, voucher->RestorePending());
  EXPECT_EQ(1, voucher->GetStatus());
  // Restoring resets the status but leaves the action behind, so the action alone doesn't say that
  // a decision is still waiting.
  EXPECT_EQ(2, voucher->GetPendingAction());
  EXPECT_EQ(0, voucher->RestorePending());
  // Status 6 is final: marking returns 0 and touches neither status nor action.
  auto settled = VoucherOf(VoucherListItem("V", "A1", "FIO", 1, 10, 6));
  EXPECT_EQ(0, settled->MarkHandling(true));
  EXPECT_EQ(6, settled->GetStatus());
  EXPECT_EQ(0, settled->GetPendingAction());
}

TEST_F(CashVoucherItemTest, UpdateTakesTheServersStateAndKeepsTheRowsOwnTexts) {
  CCashVoucherItem::MarkListItem marked = MarkListItem("V", "FIO", 3, 1);
  marked.Status = 1;
  auto row = boost::make_shared<CCashVoucherItem>();
  row->SetFromMarkListItem(marked);
  // Taken before the update, so that a clone sharing its data with the row would show the new
  // state at the end.
  const auto clone = row->Clone();
  // The pushed voucher differs from the row in number, account, account type, voucher type,
  // amount, status and currency, so each check below tells which side its value came from.
  CashVoucherItem pushed_item = VoucherListItem("OTHER", "A2", "GFIO", 2, 99, 2);
  std::strcpy(pushed_item.Currency, "USD");
  std::strcpy(pushed_item.ApprovalUserID, "sup1");
  auto pushed = VoucherOf(pushed_item);
  // Succeeds although the numbers are V and OTHER: Update doesn't compare them, so the caller must
  // have found the right row first.
  EXPECT_EQ(1, row->Update(pushed));
  EXPECT_EQ("A2", Utf8Of(row->GetAccountID()));
  EXPECT_EQ("Global Futures", Utf8Of(row->GetAccountTypeText()));
  EXPECT_EQ(2, row->GetStatus());
  EXPECT_EQ(2, row->GetVoucherType());
  EXPECT_EQ(99.0, row->GetAmount());
  EXPECT_EQ("sup1", Utf8Of(row->GetApprovalUser()));
  // From here on the row keeps its own values. Number, currency and export count stay V, HKD and
  // 3, not what the push carries.
  EXPECT_EQ("V", Utf8Of(row->GetVoucherNo()));
  EXPECT_EQ("HKD", Utf8Of(row->GetCurrency()));
  EXPECT_EQ(3, row->GetExportCount());
  // The clone is a copy of its own.
  EXPECT_EQ(1, clone->GetStatus());
  EXPECT_EQ("A1", Utf8Of(clone->GetAccountID()));
}

TEST_F(CashVoucherItemTest, PushesTakeTheirDatesAndNamesAsEachCarriesThem) {
  VoucherPushRsp push = VoucherPush("P1", "A1", 2, 100, 2);
  CCashVoucherItem from_voucher_push;
  from_voucher_push.SetFromVoucherPush(push);
  // This push has a voucher date apart from the time of input. In the client's push further down,
  // the same 09:30:05 is the voucher date and 08:00 the input.
  EXPECT_EQ(COleDateTime(2024, 1, 5, 10, 11, 12), from_voucher_push.GetVoucherDate());
  EXPECT_EQ(COleDateTime(2024, 1, 2, 9, 30, 5), from_voucher_push.GetInputDateTime());
  EXPECT_EQ("Alpha Ltd", Utf8Of(from_voucher_push.GetAccountName()));
  EXPECT_EQ("by phone", Utf8Of(from_voucher_push.GetRemark()));
  EXPECT_EQ(0, from_voucher_push.GetFillType());
  std::u16string decision = u"too late";
  // The remark is copied as raw UTF-16 bytes with its terminator: eight characters and the zero
  // make 18 bytes.
  std::memcpy(&push.AppRejRemark, decision.c_str(), (decision.size() + 1) * sizeof(char16_t));
  // The same record is filled again. A remark given with the decision now takes the place of the
  // request's "by phone".
  from_voucher_push.SetFromVoucherPush(push);
  EXPECT_EQ("too late", Utf8Of(from_voucher_push.GetRemark()));

  CCashVoucherItem from_client_push;
  from_client_push.SetFromClientVoucherPush(ClientVoucherPush("P2", "B9", 1, 100, 1));
  EXPECT_EQ(COleDateTime(2024, 1, 2, 9, 30, 5), from_client_push.GetVoucherDate());
  EXPECT_EQ(COleDateTime(2024, 1, 2, 8, 0, 0), from_client_push.GetInputDateTime());
  EXPECT_EQ(7, from_client_push.GetFillType());
  EXPECT_EQ("", Utf8Of(from_client_push.GetAccountName()));
}

// A host of the colouring: its rows by index.
class ColourHost {
 public:
  // The name and signature are what the colouring strategy calls on its host. A null result tells
  // it that the row has no voucher.
  boost::shared_ptr<CCashVoucherItem> GetCashVoucherAt(int row) {
    // The sign is tested before the cast, since -1 as an unsigned index would become a huge
    // number.
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : nullptr;
  }
  std::vector<boost::shared_ptr<CCashVoucherItem>> rows;
};

TEST_F(CashVoucherItemTest, StatusColours) {
  struct Case {
    int status;
    COLORREF colour;
  };
  // Status 12 is blue like the approved 2, although its text reads Pending: colour and text group
  // the statuses differently.
  const Case cases[] = {
      {1, RGB(0, 0, 0)},
      {2, RGB(0, 0, 255)},
      {12, RGB(0, 0, 255)},
      {3, RGB(123, 123, 192)},
      // A cancelled voucher after a blue cell: the default, not the blue.
      {4, kCashVoucherDefaultColour},
      {5, kCashVoucherDefaultColour},
      {6, kCashVoucherDefaultColour},
      {10, kCashVoucherDefaultColour},
      {11, kCashVoucherDefaultColour},
  };
  ColourHost host;
  for (const Case& c : cases) host.rows.push_back(VoucherOf(VoucherListItem("V", "A1", "FIO", 1, 10, c.status)));
  // An entry without a voucher inside the range, at index 9 behind the nine cases. The check after
  // the loop uses it.
  host.rows.push_back(nullptr);
  // The strategy is given the host's address, so the host has to outlive it.
  CGridCashVoucherStatusColumnStrategy<ColourHost> strategy(&host);
  CGridListCtrlEx list;
  COLORREF text = RGB(9, 9, 9);
  COLORREF back = RGB(8, 8, 8);
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    // Each cell starts from the colour the cell before it left.
    text = row > 0 ? CashVoucherStatusColour(2) : text;
    // The text colour goes in and comes out through the same variable. A status without a colour
    // of its own must therefore write the default, or it would keep the blue of the cell before.
    strategy.ApplyRowColor(list, static_cast<int>(row), 3, text, back);
    EXPECT_EQ(cases[row].colour, text) << "status " << cases[row].status;
    EXPECT_EQ(RGB(8, 8, 8), back);
  }
  // No voucher, a row past the end, no host: the colours stay.
  text = RGB(1, 2, 3);
  strategy.ApplyRowColor(list, static_cast<int>(std::size(cases)), 3, text, back);
  strategy.ApplyRowColor(list, 1000, 3, text, back);
  // A strategy without a host must check its pointer before asking for a voucher.
  CGridCashVoucherStatusColumnStrategy<ColourHost>(nullptr).ApplyRowColor(list, 0, 3, text, back);
  EXPECT_EQ(RGB(1, 2, 3), text);
}

}  // namespace
}  // namespace account_testing
