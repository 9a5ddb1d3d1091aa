// The numeric edit as the price, quantity and cell editors use it: what typed keys and
// SetValue show and give as the value, under the masks, separators and digit settings the
// panes set.
#include "oxedit/ox_numeric_edit.h"

#include <gmock/gmock.h>

#include <string>

#include "kit_testing/ui_test_host.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace {

// The id the edit is created with; the notification test picks the edit's own notices out of
// host_.commands by it.
constexpr UINT kEditId = 100;

// Characters from U+E000 up stand for the key (U+E000 + virtual-key code) pressed alone.
constexpr char16_t kBack = 0xE000 + VK_BACK;
constexpr char16_t kDelete = 0xE000 + VK_DELETE;
constexpr char16_t kHome = 0xE000 + VK_HOME;
constexpr char16_t kLeft = 0xE000 + VK_LEFT;
constexpr char16_t kInsert = 0xE000 + VK_INSERT;

// The settings of one case. A case names only what differs from these defaults: {.fraction = 0}
// keeps the plain mask, the point as separator, no whole-digit limit and the leading zero.
struct EditForm {
  const char16_t* mask = u"#";
  char16_t separator = u'.';
  int fraction = 2;
  // -1 stands for no limit: with it seven whole digits are shown as 1,234,567.
  int wholeLimit = -1;
  bool leadingZero = true;
};

class NumericEditTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateHost(CSize(300, 100)));
    ASSERT_TRUE(edit_.Create(WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 200, 32), &host_, kEditId));
  }

  // Sets all five properties, so that no setting of the case before stays behind. A failed ASSERT
  // leaves only this helper; the calling test goes on.
  void Apply(const EditForm& setup) {
    ASSERT_TRUE(edit_.SetMask(setup.mask));
    ASSERT_TRUE(edit_.SetDecimalSeparator(setup.separator));
    ASSERT_TRUE(edit_.SetFractionalDigitCount(setup.fraction));
    ASSERT_TRUE(edit_.SetDecimalDigitCount(setup.wholeLimit));
    ASSERT_TRUE(edit_.SetShowLeadingZero(setup.leadingZero));
  }

  // Focuses the edit with the caret at the start of the input and types `keys`.
  void Type(std::u16string_view keys) {
    // Focus is settled before the first key, because the key press goes to whichever window has
    // the focus.
    edit_.SetFocus();
    win32::PumpUntilIdleForTesting();
    for (char16_t key : keys) {
      // Codes from U+E000 up are for private use, so they never collide with a character to type.
      // kBack is 0xE000 + 0x08 = 0xE008, and taking 0xE000 off gives VK_BACK again.
      if (key >= 0xE000) {
        win32::KeyPressForTesting(key - 0xE000);
      } else {
        win32::TypeTextForTesting(std::u16string_view(&key, 1));
      }
      // Pumped after each key, so that the edit has handled one before the next arrives.
      win32::PumpUntilIdleForTesting();
    }
  }

  // The whole window text, with sign, group separators and mask literals, where GetValue gives the
  // number alone.
  CString Shown() const {
    CString text;
    edit_.GetWindowText(text);
    return text;
  }

  kit_testing::TestHost host_;
  COXNumericEdit edit_;
};

// One typing case; `beeps` is how many beeps the whole key sequence causes, which is how a refused
// key shows itself.
struct TypingCase {
  const char* name;
  EditForm setup;
  std::u16string keys;
  const char16_t* shown;
  double value;
  int beeps;
};

// The value follows the digits and not the arithmetic of the display: "99 31/32" is 99.31, not 99
// and 31 thirty-seconds. In "5.7.3" the second point only moves the caret behind the first, so the
// 3 replaces the 7 and 5.30 is left. With three whole digits allowed, the 5 of "2345" lands in the
// fraction: 234.50.
TEST_F(NumericEditTest, TypedKeysShowTheNumberInItsNormalForm) {
  // In the backspace case "1234" shows 1,234.00 with the caret behind the 4. Three steps left put
  // it right behind the comma, so Backspace has to pass the comma to remove the 1, which leaves
  // 234.00.
  const TypingCase cases[] = {
      {"grouping, fraction filled, extra digit refused", {}, u"1234567.891", u"1,234,567.89", 1234567.89, 1},
      {"leading zeros are refused", {}, u"007", u"7.00", 7, 2},
      {"deleting every digit leaves the lone zero", {}, u"12" + std::u16string{kBack, kBack}, u"0.00", 0, 0},
      {"without the leading zero", {.leadingZero = false}, u"12" + std::u16string{kBack, kBack}, u".00", 0, 0},
      {"minus toggles the sign", {}, u"12-", u"-12.00", -12, 0},
      {"minus twice gives it back", {}, u"12--", u"12.00", 12, 0},
      {"the separator moves behind the existing one", {}, u"5.7.3", u"5.30", 5.3, 0},
      {"backspace steps over the group separator",
       {},
       u"1234" + std::u16string{kLeft, kLeft, kLeft, kBack},
       u"234.00",
       234,
       0},
      {"delete steps over the separator", {}, u"12" + std::u16string{kDelete, kDelete}, u"12.00", 12, 0},
      {"quantity without fraction digits", {.fraction = 0}, u"1500", u"1,500", 1500, 0},
      {"no separator without fraction digits", {.fraction = 0}, u"15.", u"15", 15, 1},
      {"a whole-digit limit writes over the fraction", {.wholeLimit = 3}, u"2345", u"234.50", 234.5, 0},
      {"fraction display of a 32nds price", {.mask = u"#/32", .separator = u' '}, u"99 31", u"99 31/32", 99.31, 0},
      {"the sign stands after the left literals",
       {.mask = u"#/32", .separator = u' '},
       u"1 01-",
       u"-1 01/32",
       -1.01,
       0},
      {"a display mask before the price", {.mask = u"+#", .fraction = 0}, u"12", u"+12", 12, 0},
      {"letters are refused", {}, u"4x", u"4.00", 4, 1},
      {"overwrite mode replaces digits", {}, u"123" + std::u16string{kHome, kInsert} + u"9", u"923.00", 923, 0},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Apply(c.setup);
    // A case may press Insert and leave overwrite mode on, so each one starts again in insert
    // mode.
    edit_.SetInsertMode(TRUE);
    // The counter runs on through the whole program, so only the difference belongs to this case.
    const int beepsBefore = win32::MessageBeepCountForTesting();
    // Read after Apply, since the mask decides it: "+#" has one literal on the left, so typing
    // starts at position 1, behind the plus.
    const int first = edit_.GetLeftLiterals().GetLength();
    edit_.SetSel(first, first);
    Type(c.keys);
    EXPECT_EQ(Shown(), CString(c.shown));
    EXPECT_DOUBLE_EQ(edit_.GetValue(), c.value);
    EXPECT_EQ(win32::MessageBeepCountForTesting() - beepsBefore, c.beeps);
    edit_.SetValue(0);
  }
}

TEST_F(NumericEditTest, TypingOverASelectionReplacesIt) {
  edit_.SetValue(12.3);
  edit_.SetFocus();
  // 0 to -1 selects the whole text, so the 5 replaces all of 12.30 and the fraction is filled with
  // zeros again.
  edit_.SetSel(0, -1);
  win32::TypeTextForTesting(u"5");
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Shown(), CString(u"5.00"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 5);
}

// `value` differs from `set` where the edit cannot hold the number: 12.7 without fraction digits
// becomes 13, and 1234 with three whole digits becomes 234.
struct ValueCase {
  const char* name;
  EditForm setup;
  double set;
  const char16_t* shown;
  double value;
};

// GetValue must agree with the text and not with the argument. 99.31 has no exact binary form, so
// cutting digits off instead of rounding could show 99.30. In the mask "###" two hashes make one
// literal and the third is the number's place: 7 shows as #7.
TEST_F(NumericEditTest, SetValueShowsTheValueAndKeepsWhatIsShown) {
  const ValueCase cases[] = {
      {"grouped", {}, 1234.5, u"1,234.50", 1234.5},
      {"negative below one", {}, -0.25, u"-0.25", -0.25},
      {"rounded to the fraction digits", {.fraction = 0}, 12.7, u"13", 13},
      {"a binary fraction rounds, not truncates", {}, 99.31, u"99.31", 99.31},
      {"without the leading zero", {.leadingZero = false}, 0.5, u".50", 0.5},
      {"leftmost digits beyond the limit go", {.wholeLimit = 3}, 1234, u"234.00", 234},
      {"fraction display", {.mask = u"#/32", .separator = u' '}, 99.31, u"99 31/32", 99.31},
      {"negative fraction display", {.mask = u"#/32", .separator = u' '}, -1.01, u"-1 01/32", -1.01},
      {"decimal display", {.mask = u"#"}, 99.31, u"99.31", 99.31},
      {"a literal hash", {.mask = u"###", .fraction = 0}, 7, u"#7", 7},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    Apply(c.setup);
    ASSERT_TRUE(edit_.SetValue(c.set));
    EXPECT_EQ(Shown(), CString(c.shown));
    EXPECT_DOUBLE_EQ(edit_.GetValue(), c.value);
  }
}

// One edit goes through all the steps, so each expectation builds on the mask, separator and
// digits left by the steps above it.
TEST_F(NumericEditTest, SettersReshowTheNumberAndRefuseBadArguments) {
  edit_.SetValue(99.31);
  // The mask clears the number.
  ASSERT_TRUE(edit_.SetMask(u"#/32"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 0);
  EXPECT_EQ(Shown(), CString(u"0.00/32"));
  // Two hashes are one literal hash, which leaves no place for the number; the mask in force
  // stays.
  EXPECT_FALSE(edit_.SetMask(u"##"));
  EXPECT_EQ(edit_.GetMask(), CString(u"#/32"));

  edit_.SetValue(99.31);
  // A digit, the minus, the group separator and the null character are refused, and the text stays
  // as it was.
  for (char16_t refused : {u'5', u'-', u',', u'\0'}) {
    EXPECT_FALSE(edit_.SetDecimalSeparator(refused));
  }
  EXPECT_EQ(Shown(), CString(u"99.31/32"));
  ASSERT_TRUE(edit_.SetDecimalSeparator(u' '));
  EXPECT_EQ(Shown(), CString(u"99 31/32"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 99.31);

  edit_.SetValue(0.5);
  ASSERT_TRUE(edit_.SetShowLeadingZero(FALSE));
  // The text begins with the separator, here a space: 0.5 has no whole digits to show, and its two
  // fraction digits are 50.
  EXPECT_EQ(Shown(), CString(u" 50/32"));
  ASSERT_TRUE(edit_.SetShowLeadingZero(TRUE));
  EXPECT_EQ(Shown(), CString(u"0 50/32"));

  edit_.SetValue(99.31);
  EXPECT_FALSE(edit_.SetFractionalDigitCount(-1));
  // -2 and not -1, because -1 is a valid argument here.
  EXPECT_FALSE(edit_.SetDecimalDigitCount(-2));
  ASSERT_TRUE(edit_.SetFractionalDigitCount(0));
  // Without fraction digits the separator goes too, and the value loses its .31 for good.
  EXPECT_EQ(Shown(), CString(u"99/32"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 99);
}

TEST_F(NumericEditTest, TextFromOutsideIsEnteredAsInputAndTheLimitHolds) {
  edit_.SetWindowText(u"1234.5");
  EXPECT_EQ(Shown(), CString(u"1,234.50"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 1234.5);

  // An input that would grow past the limit keeps the last one that fitted.
  edit_.SetLimitText(6);
  edit_.SetValue(12.5);
  edit_.SetSel(0, 0);
  // "12.50" has five characters. The 3 makes it "312.50", exactly six; the 4 would make it
  // "3,412.50", eight with the comma, so it is dropped.
  Type(u"34");
  EXPECT_EQ(Shown(), CString(u"312.50"));
  EXPECT_DOUBLE_EQ(edit_.GetValue(), 312.5);
}

TEST_F(NumericEditTest, TypingNotifiesTheParentOfEachChange) {
  // Drops what the edit has reported before the typing.
  host_.commands.clear();
  edit_.SetSel(0, 0);
  Type(u"42");
  int changes = 0;
  for (const kit_testing::Notice& notice : host_.commands) {
    if (notice.id == kEditId && notice.code == EN_CHANGE) ++changes;
  }
  // At least one change for each of the two digits; a key that reports more than one is accepted.
  EXPECT_GE(changes, 2);
}

}  // namespace
