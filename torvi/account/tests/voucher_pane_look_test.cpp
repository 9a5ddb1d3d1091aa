// What the voucher panes share: a remark cut to its field at a character, and an amount text
// read without its group separators.
#include <gtest/gtest.h>

#include <string>

#include "fund_transfer/voucher_pane_look.h"

namespace account_testing {
namespace {

TEST(VoucherPaneLookTest, ARemarkIsCutAtACharacter) {
  const std::u16string pair = u"\U0001F600";
  struct Case {
    std::u16string text;
    std::u16string stored;
  } cases[] = {
      {u"by phone", u"by phone"},
      {std::u16string(9, u'a'), std::u16string(9, u'a')},
      {std::u16string(12, u'a'), std::u16string(9, u'a')},
      {std::u16string(8, u'a') + pair + u"b", std::u16string(8, u'a')},
      {std::u16string(7, u'a') + pair + u"b", std::u16string(7, u'a') + pair},
  };
  for (const Case& c : cases) {
    char16_t field[10];
    field[9] = u'x';
    fund_transfer::StoreRemark(field, CString(c.text.c_str()));
    EXPECT_EQ(c.stored, std::u16string(field)) << c.text.size();
    EXPECT_EQ(u'\0', field[9]);
  }
}

TEST(VoucherPaneLookTest, AmountsAreReadWithoutTheirCommas) {
  struct Case {
    const char16_t* text;
    double amount;
  } cases[] = {{u"1,234.50", 1234.5},           {u"0", 0}, {u"-5.00", -5}, {u"", 0}, {u"abc", 0},
               {u" 12,345,678.90 ", 12345678.9}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.amount, fund_transfer::AmountOf(CString(c.text))) << c.amount;
}

}  // namespace
}  // namespace account_testing
