// The credit reason texts: the checks of a reason string as texts and as records, the margin
// values of the first margin check, and server strings that are not what they should be.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "common_api/credit_reason_format.h"
#include "config_store/res_mgr.h"
#include "ui_language_for_testing.h"
#include "win32/code_page.h"

namespace {

// Feeds reason strings to CCreditReasonFormat and checks its answers: one joined text, an array of
// records, or the two margin numbers. A reason is a row of checks parted by a bar, a check is a
// row of key and value pairs parted by commas, and the value of CID picks the kind of text. Some
// texts also depend on the interface language or the company type, so the cases about them hold a
// scoped setting while they call.
CString Text(const CString& reason) { return CCreditReasonFormat::GetInstance()->GetCreditReasonStr(reason); }

TEST(CreditReasonFormatTest, AnEmptyReasonHasNoTextNoRowsAndNoMarginValues) {
  EXPECT_TRUE(Text(u"").IsEmpty());
  CCreditReasonFormat::ReasonArray rows;
  // Two rows are put in beforehand to show that the call empties the array even when it has
  // nothing to add.
  rows.SetSize(2);
  EXPECT_EQ(0, CCreditReasonFormat::GetInstance()->GetCreditReasonStr(CString(), rows));
  EXPECT_EQ(0, rows.GetSize());
  double shortfall = 0;
  double ratio = 0;
  CCreditReasonFormat::GetInstance()->GetMarginValue(u"", &shortfall, &ratio);
  // DBL_MAX stands for no value. Both variables began at 0, so the call must have written it.
  EXPECT_EQ(DBL_MAX, shortfall);
  EXPECT_EQ(DBL_MAX, ratio);
}

TEST(CreditReasonFormatTest, TheStaffOrderCheckIsOneRecordWithoutValues) {
  UiLanguageForTesting english(0);
  CCreditReasonFormat::ReasonArray rows;
  // The check has no key besides CID, which is why the value stays 0 and the field empty.
  ASSERT_EQ(1, CCreditReasonFormat::GetInstance()->GetCreditReasonStr(CString(u"CID:5"), rows));
  EXPECT_EQ(5, rows[0].nReasonCode);
  EXPECT_EQ(0, rows[0].nValue);
  EXPECT_TRUE(rows[0].strField.IsEmpty());
  EXPECT_EQ(CString(u"Staff Order Checking"), rows[0].strReason);
}

TEST(CreditReasonFormatTest, ChecksAreJoinedAndOnlyTheLastRecordEndsWithoutALineEnd) {
  // The position limit's text ends without a line end of its own.
  const CString reason = u"CID:4,P:-7,Q:20|CID:4,P:-3,Q:20";
  const CString text = Text(reason);
  // The joined text puts a dashed line between two checks; the records below carry the same checks
  // one by one.
  EXPECT_NE(-1, text.Find(u"\r\n-------------\r\n"));
  CCreditReasonFormat::ReasonArray rows;
  ASSERT_EQ(2, CCreditReasonFormat::GetInstance()->GetCreditReasonStr(reason, rows));
  EXPECT_EQ(4, rows[0].nReasonCode);
  EXPECT_EQ(CString(u"\r\n"), rows[0].strReason.Right(2));
  EXPECT_NE(CString(u"\r\n"), rows[1].strReason.Right(2));
  // The field keeps the value of P as the text it came in, sign included.
  EXPECT_EQ(CString(u"-7"), rows[0].strField);
}

TEST(CreditReasonFormatTest, MarginChecksShowTheirLines) {
  struct Case {
    const char16_t* reason;
    const char16_t* text;
  };
  // In the first case the equity is 10000 - 1000 = 9000, and 9000 / 10000 gives 90%. With X only
  // the limit and the requirement are shown. Without M the requirement is 0 and the margin is
  // printed as 0.00%. In the last case C is 0, so the shortfall line is left out, and L adds the
  // credit limit line.
  const Case cases[] = {
      {u"CID:3,C:-1000,M:10000",
       u"Margin Shortfall:1000.00\r\nMargin:90.00%\r\nClient Enquity:9000.00\r\nMargin Requirement:10000.00\r\n"},
      {u"CID:3,C:-1000,M:10000,X:5000", u"Margin Limit:5000.00\r\nMargin Requirement:10000.00\r\n"},
      {u"CID:3,C:-1000",
       u"Margin Shortfall:1000.00\r\nMargin:0.00%\r\nClient Enquity:-1000.00\r\nMargin Requirement:0.00\r\n"},
      {u"CID:3,C:0,L:200,M:100",
       u"Margin:100.00%\r\nClient Enquity:100.00\r\nCredit Limit:200.00\r\nMargin Requirement:100.00\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(CString(c.text), Text(c.reason)) << win32::Utf16ToUtf8(c.reason);
}

TEST(CreditReasonFormatTest, APositionLimitShowsAPositiveExcess) {
  const CString text = Text(u"CID:4,P:-7.5,M:20");
  EXPECT_NE(-1, text.Find(u"Max:20\r\n"));
  // The sign of P is dropped and six decimals are printed, so -7.5 reads 7.500000.
  EXPECT_NE(-1, text.Find(u"Excess:7.500000"));
  EXPECT_EQ(0, text.Find(u"Position Limit Checking\r\n"));
}

TEST(CreditReasonFormatTest, PriceChecksOfOtherBrokersBeginWithThePriceLimitText) {
  UiLanguageForTesting english(0);
  ScopedCompanyTypeForTesting company(0);
  const CString text = Text(u"CID:2,N:PRICE,1:5,Y:10.5,X:11.25");
  EXPECT_EQ(0, text.Find(u"Price deviation limit: ")) << win32::Utf16ToUtf8(text.str());
  // Y is the lower and X the upper end of the range, both brought to two decimals.
  EXPECT_NE(-1, text.Find(u"10.50 - 11.25"));
}

TEST(CreditReasonFormatTest, QuantityChecksOfTheFirstBrokerNameTheLimit) {
  UiLanguageForTesting english(0);
  ScopedCompanyTypeForTesting company(1);
  CCreditReasonFormat::ReasonArray rows;
  // W becomes the field, C the value, and L the limit named in the sentence.
  ASSERT_EQ(1, CCreditReasonFormat::GetInstance()->GetCreditReasonStr(CString(u"CID:2,W:QTY,L:500,S:1,C:7"), rows));
  EXPECT_EQ(CString(u"QTY"), rows[0].strField);
  EXPECT_EQ(7, rows[0].nValue);
  EXPECT_EQ(CString(u"The quantity exceeds the limit of 500.\r\nDo you want to send the order anyway?"),
            rows[0].strReason);
}

TEST(CreditReasonFormatTest, TheMarginRatioOfTheFirstMarginCheck) {
  double shortfall = 0;
  double ratio = 0;
  // The CID:4 check is passed over and the second CID:3 is ignored. The shortfall is C without its
  // sign, 50, and the ratio is (300 - 100 - 50) / (300 - 100) = 0.75.
  CCreditReasonFormat::GetInstance()->GetMarginValue(u"CID:4,A:1|CID:3,C:-50,L:100,M:300|CID:3,C:-1,L:0,M:2",
                                                     &shortfall, &ratio);
  EXPECT_DOUBLE_EQ(50, shortfall);
  EXPECT_DOUBLE_EQ((200.0 - 50) / 200, ratio);
  // L equals M, so the divisor M - L would be 0. The ratio is then 0, not the DBL_MAX of a reason
  // without a margin check.
  CCreditReasonFormat::GetInstance()->GetMarginValue(u"CID:3,C:-50,L:300,M:300", &shortfall, &ratio);
  EXPECT_DOUBLE_EQ(0, ratio) << "b equal to c";
}

// Server text that is too long, too large or not a reason at all still gives a text.
TEST(CreditReasonFormatTest, MalformedReasonsGiveTextsWithoutFailing) {
  // The code is too large for an int and ends at INT_MAX, while 1e400 lies beyond the range of a
  // double.
  const CString huge = u"CID:99999999999999999999,P:1e400,M:99999999999999999999999";
  CCreditReasonFormat::ReasonArray rows;
  ASSERT_EQ(1, CCreditReasonFormat::GetInstance()->GetCreditReasonStr(huge, rows));
  EXPECT_EQ(INT_MAX, rows[0].nReasonCode);
  EXPECT_TRUE(Text(u"|||,,,:::").IsEmpty());
  EXPECT_EQ(0, CCreditReasonFormat::GetInstance()->GetCreditReasonStr(CString(u"||"), rows));
  const CString decimals = Text(u"CID:2,N:PRICE,1:5,Y:1.00000000000000000000000000000001,X:2");
  // Bounds the length of the text, so that a price with very many decimals cannot stretch it
  // without limit.
  EXPECT_LT(decimals.GetLength(), 200);
  // A word without a colon still counts as one check, with code 0 and no text, whereas bars alone
  // give no record.
  ASSERT_EQ(1, CCreditReasonFormat::GetInstance()->GetCreditReasonStr(CString(u"hello"), rows));
  EXPECT_EQ(0, rows[0].nReasonCode);
  EXPECT_TRUE(rows[0].strReason.IsEmpty());
}

}  // namespace
