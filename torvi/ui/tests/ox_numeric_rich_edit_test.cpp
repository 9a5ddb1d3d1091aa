// The numeric and currency rich edits as a user types amounts into them, and as a dialog
// sets, reads and reformats them.
#include <gmock/gmock.h>

#include <string>

#include "kit_testing/ui_test_host.h"
#include "mfc/data_exchange.h"
#include "ui/widgets/ox_numeric_rich_edit.h"
#include "win32/input.h"
#include "win32/locale.h"
#include "win32/ui_test_hooks.h"

namespace {

constexpr UINT kEditId = 61310;

class NumericRichEditTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    AfxInitRichEdit2();
    ASSERT_TRUE(host_.CreateHost(CSize(400, 200)));
  }
  void TearDown() override {
    win32::SetUserDefaultLCIDForTesting(0);
    win32::ClearLocaleOverridesForTesting();
    kit_testing::UiTest::TearDown();
  }
  void Make(COXNumericRichEdit& edit, int top = 10, UINT id = kEditId) {
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, top, 200, top + 26), &host_, id));
    edit.SetFocus();
    win32::PumpUntilIdleForTesting();
  }
  static void Press(UINT key) {
    win32::KeyPressForTesting(key);
    win32::PumpUntilIdleForTesting();
  }
  static void Type(const std::u16string& text) {
    win32::TypeTextForTesting(text);
    win32::PumpUntilIdleForTesting();
  }
  static CString Shown(const CWnd& edit) {
    CString text;
    edit.GetWindowText(text);
    return text;
  }

  kit_testing::TestHost host_;
  COXNumericRichEdit edit_;
};

TEST_F(NumericRichEditTest, TypedDigitsAreGroupedAndTheFractionFillsItsPlacesThenRefuses) {
  Make(edit_);
  ASSERT_EQ(Shown(edit_), CString(u"0.00"));
  const int beeps = win32::MessageBeepCountForTesting();
  Type(u"1234567.891");
  EXPECT_EQ(Shown(edit_), CString(u"1,234,567.89"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 1234567.89);
  EXPECT_EQ(win32::MessageBeepCountForTesting(), beeps + 1);
  EXPECT_EQ(edit_.GetDecimalDigitsInserted(), 7);
  EXPECT_EQ(edit_.GetFractionalDigitsInserted(), 2);
  EXPECT_EQ(edit_.GetGroupSeparatorSymbolsInserted(0), 2);
  EXPECT_EQ(edit_.GetInputData(), CString(u"1234567.89"));
}

TEST_F(NumericRichEditTest, LeadingZerosGoAndAClearedEditShowsZeroOrOnlyTheFraction) {
  Make(edit_);
  Type(u"007");
  EXPECT_EQ(Shown(edit_), CString(u"7.00"));
  edit_.SetSel(0, -1);
  Press(VK_DELETE);
  EXPECT_EQ(Shown(edit_), CString(u"0.00"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 0.0);
  ASSERT_TRUE(edit_.SetShowLeadingZero(FALSE));
  EXPECT_EQ(Shown(edit_), CString(u".00"));
  Press(VK_END);
  Press(VK_BACK);
  Press(VK_BACK);
  Press(VK_BACK);
  EXPECT_EQ(Shown(edit_), CString(u".00")) << "Backspace steps over the separator";
}

TEST_F(NumericRichEditTest, MinusTogglesTheSignAndTheValueAndNegativeOnlyWhereAllowed) {
  Make(edit_);
  Type(u"12-");
  EXPECT_EQ(Shown(edit_), CString(u"-12.00"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), -12.0);
  EXPECT_TRUE(edit_.IsNegativeValue());
  Type(u"-");
  EXPECT_EQ(Shown(edit_), CString(u"12.00"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 12.0);

  edit_.SetCanNegativeValue(FALSE);
  EXPECT_FALSE(edit_.SetValue(-5));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 12.0);
  const int beeps = win32::MessageBeepCountForTesting();
  Press(VK_HOME);
  Type(u"-");
  EXPECT_EQ(Shown(edit_), CString(u"12.00"));
  EXPECT_EQ(win32::MessageBeepCountForTesting(), beeps + 1);
}

TEST_F(NumericRichEditTest, AWholeDigitLimitRefusesALargerValueAndTypingWritesOverTheFraction) {
  Make(edit_);
  ASSERT_TRUE(edit_.SetDecimalDigitCount(3));
  ASSERT_TRUE(edit_.SetValue(234));
  EXPECT_FALSE(edit_.SetValue(1234)) << "1234 is never shown as 234";
  EXPECT_EQ(Shown(edit_), CString(u"234.00"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 234.0);
  edit_.SetSel(3, 3);
  Type(u"5");
  EXPECT_EQ(Shown(edit_), CString(u"234.50"));
  EXPECT_FALSE(edit_.SetDecimalDigitCount(-2));
  EXPECT_FALSE(edit_.SetFractionalDigitCount(-1));
}

TEST_F(NumericRichEditTest, FormatsMustHoldTheNumberAndTheCurrencyShowsItsName) {
  Make(edit_);
  EXPECT_FALSE(edit_.SetNegativeFormat(u"(-)"));
  ASSERT_TRUE(edit_.SetNegativeFormat(u"1.1-"));
  ASSERT_TRUE(edit_.SetValue(-3));
  EXPECT_EQ(Shown(edit_), CString(u"3.00-"));

  COXCurrencyRichEdit currency;
  Make(currency, 50, kEditId + 1);
  ASSERT_TRUE(currency.SetCurrencyName(u"HK$"));
  ASSERT_TRUE(currency.SetValue(-12.5));
  EXPECT_EQ(Shown(currency), CString(u"(HK$12.50)"));
  ASSERT_TRUE(currency.SetValue(8));
  EXPECT_EQ(Shown(currency), CString(u"HK$8.00"));
  EXPECT_FALSE(currency.SetNegativeFormat(u"-1.1")) << "a currency format needs its $";
  EXPECT_FALSE(currency.SetPositiveFormat(u"$"));
  ASSERT_TRUE(currency.SetPositiveFormat(u"1.1 $"));
  EXPECT_EQ(Shown(currency), CString(u"8.00 HK$"));
  EXPECT_FALSE(currency.SetCurrencyName(u""));
}

TEST_F(NumericRichEditTest, OneSpinStepUpAddsTheIncrement) {
  Make(edit_);
  edit_.SetSpinButtonCtrl(TRUE);
  edit_.SetIncrementCount(0.5);
  ASSERT_TRUE(edit_.SetValue(1));
  ASSERT_TRUE(edit_.GetSpinButton().IsWindowVisible());
  CRect spin;
  edit_.GetSpinButton().GetClientRect(&spin);
  CRect edit;
  edit_.GetWindowRect(&edit);
  EXPECT_EQ(edit.Width() + spin.Width(), 190) << "the spin takes its arrows' width off the edit";
  win32::ClickForTesting(edit_.GetSpinButton().m_hWnd, POINT{spin.Width() / 2, spin.Height() / 4});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Shown(edit_), CString(u"1.50"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 1.5);
}

TEST_F(NumericRichEditTest, ANewDecimalSymbolReformatsOnlyAnEditWhoseSeparatorTheProgramNeverSet) {
  COXNumericRichEdit ownSeparators;
  Make(edit_, 10, kEditId);
  Make(ownSeparators, 50, kEditId + 1);
  ASSERT_TRUE(ownSeparators.SetGroupSeparator(u' '));
  ASSERT_TRUE(ownSeparators.SetDecimalSeparator(u','));
  ASSERT_TRUE(edit_.SetValue(1234.5));
  ASSERT_TRUE(ownSeparators.SetValue(1234.5));
  ASSERT_EQ(Shown(ownSeparators), CString(u"1 234,50"));
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, u","));
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, u"."));
  edit_.SendMessage(WM_SETTINGCHANGE);
  ownSeparators.SendMessage(WM_SETTINGCHANGE);
  EXPECT_EQ(Shown(edit_), CString(u"1.234,50"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 1234.5);
  EXPECT_EQ(Shown(ownSeparators), CString(u"1 234,50"));
}

TEST_F(NumericRichEditTest, ALocaleChangeReformatsOnlyWhatTheProgramLeftToTheLocale) {
  COXCurrencyRichEdit fromLocale;
  COXCurrencyRichEdit ownName;
  Make(fromLocale, 10, kEditId);
  Make(ownName, 50, kEditId + 1);
  ASSERT_TRUE(ownName.SetCurrencyName(u"HK$"));
  ASSERT_TRUE(ownName.SetNegativeFormat(u"-$1.1"));
  ASSERT_TRUE(fromLocale.SetValue(-7));
  ASSERT_TRUE(ownName.SetValue(-7));
  ASSERT_EQ(Shown(fromLocale), CString(u"($7.00)"));
  win32::SetUserDefaultLCIDForTesting(2052);
  fromLocale.SendMessage(WM_SETTINGCHANGE);
  ownName.SendMessage(WM_SETTINGCHANGE);
  EXPECT_EQ(Shown(fromLocale), CString(u"\u00A5-7.00")) << "the Chinese currency and its negative format";
  EXPECT_EQ(Shown(ownName), CString(u"-HK$7.00"));
  EXPECT_DOUBLE_EQ(fromLocale.GetValue(), -7.0);
}

TEST_F(NumericRichEditTest, DataExchangeTruncatesIntoAnIntAndShowsAMember) {
  Make(edit_);
  ASSERT_TRUE(edit_.SetValue(-3.75));
  int whole = 0;
  double amount = 0;
  CDataExchange save(&host_, TRUE);
  DDX_OXNumericRichEdit(&save, kEditId, whole);
  DDX_OXNumericRichEdit(&save, kEditId, amount);
  EXPECT_EQ(whole, -3);
  EXPECT_DOUBLE_EQ(amount, -3.75);
  whole = 42;
  CDataExchange load(&host_, FALSE);
  DDX_OXNumericRichEdit(&load, kEditId, whole);
  EXPECT_EQ(Shown(edit_), CString(u"42.00"));
}

TEST_F(NumericRichEditTest, TheFractionDigitsTakeTheirOwnFormat) {
  Make(edit_);
  CHARFORMAT2W whole{};
  whole.cbSize = sizeof(whole);
  edit_.GetDefaultCharFormat(whole);
  CHARFORMAT2W fraction = whole;
  fraction.dwMask |= CFM_SIZE;
  fraction.yHeight = whole.yHeight - 25;
  edit_.SetDecimalDigitFont(whole);
  edit_.SetFractionalDigitFont(fraction);
  ASSERT_TRUE(edit_.SetValue(-61.25));
  CHARFORMAT2W shown{};
  shown.cbSize = sizeof(shown);
  edit_.SetSel(4, 5);
  edit_.GetSelectionCharFormat(shown);
  EXPECT_EQ(shown.yHeight, whole.yHeight - 25) << "the 2 of .25";
  edit_.SetSel(1, 2);
  edit_.GetSelectionCharFormat(shown);
  EXPECT_EQ(shown.yHeight, whole.yHeight);
  edit_.SetNegativeTextColor(RGB(255, 0, 0));
  edit_.GetSelectionCharFormat(shown);
  EXPECT_EQ(shown.crTextColor, RGB(255, 0, 0)) << "a negative value in its colour";
}

}  // namespace
