// The ribbon's quantity edits: what each accepts into the preferences, and what a refused
// value shows; the product commands, which set the client data cache's product scope alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "shell_frame_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "torvi/ribbon_items.h"

namespace torvi_test {
namespace {

// Each id names both the ribbon edit and the command that the edit issues, which lets Type use a
// single id for both steps.
constexpr UINT kSpread = 44040;
constexpr UINT kMin = 44041;
constexpr UINT kMax = 44042;
const std::u16string kNotNumeric = u"The value must be numeric!";
const std::u16string kOutOfRange = u"The value is abnormal range!";

class QuantityCommandsTest : public ShellFrameTest {
 protected:
  QuantityCommandsTest() {
    hooks_.run_shell_command = ProgramModuleHooks().run_shell_command;
    hooks_.shell_command_available = ProgramModuleHooks().shell_command_available;
    // The old scope is ended before the new one is built. A plain assignment would construct the
    // new scope first and destroy the old one after it.
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  CMFCRibbonEditEx* Edit(UINT id) { return Frame()->GetPreferenceEdit(id); }
  // The person types `text` into the edit and presses Enter, which issues its command.
  void Type(UINT id, const char16_t* text) {
    Edit(id)->SetEditText(text);
    Command(id);
  }
  // Copies the field up to its null so that EXPECT_EQ compares text and not pointers.
  static std::u16string Field(const WCHAR* field) { return std::u16string(field); }
};

// Each case sets the edits, types into one of them, and then checks the message boxes, the texts
// shown and the stored fields. The application is started once, so each round must reset
// everything it checks.
TEST_F(QuantityCommandsTest, EachEditStoresAnAcceptedValueAndShowsItsResetTextForARefusedOne) {
  struct Case {
    const char* what;
    const char16_t* min_edit;  // the minimum edit's text before
    const char16_t* max_edit;  // the maximum edit's text before
    UINT id;
    const char16_t* typed;
    // The message boxes expected, in order; empty means that the value is taken or refused
    // silently.
    std::vector<std::u16string> boxes;
    const char16_t* shown_min;
    const char16_t* shown_max;
    // With null the spread edit is not compared at all.
    const char16_t* shown_spread;  // null: as typed
    // True when the typed text, less its commas, must reach the fields; false when they must keep
    // their earlier "7".
    bool stored;
  };
  // A refused maximum usually shows 300 and a refused minimum 1, but a maximum of 50 under a
  // minimum of 100 stays shown and the minimum drops to 1. Text that is not a number brings a box
  // for all three edits, a number out of range only for the spread. The accepted "1,50" keeps its
  // comma on screen.
  const Case cases[] = {
      {"a maximum of 1,000 reads as 1000", u"100", u"200", kMax, u"1,000", {}, u"100", u"300", nullptr, false},
      {"a maximum of 250 over a minimum of 100", u"100", u"200", kMax, u"250", {}, u"100", u"250", nullptr, true},
      {"a maximum below the minimum", u"100", u"200", kMax, u"50", {}, u"1", u"50", nullptr, false},
      {"a maximum with a leading zero", u"1", u"200", kMax, u"050", {}, u"1", u"300", nullptr, false},
      {"a maximum that is not a number", u"1", u"200", kMax, u"2x", {kNotNumeric}, u"1", u"300", nullptr, false},
      {"an empty maximum", u"5", u"200", kMax, u"", {}, u"1", u"", nullptr, false},
      {"a minimum of 0", u"5", u"200", kMin, u"0", {}, u"1", u"200", nullptr, false},
      {"a minimum of 5a", u"5", u"200", kMin, u"5a", {kNotNumeric}, u"1", u"200", nullptr, false},
      {"a minimum above the maximum", u"5", u"200", kMin, u"201", {}, u"1", u"200", nullptr, false},
      {"a minimum of 1,50", u"5", u"200", kMin, u"1,50", {}, u"1,50", u"200", nullptr, true},
      {"a spread of 301", u"5", u"200", kSpread, u"301", {kOutOfRange}, u"5", u"200", u"1", false},
      {"a spread of 0", u"5", u"200", kSpread, u"0", {}, u"5", u"200", u"1", false},
      {"a spread of 99999999999", u"5", u"200", kSpread, u"99999999999", {kOutOfRange}, u"5", u"200", u"1", false},
      {"a spread of -3", u"5", u"200", kSpread, u"-3", {kNotNumeric}, u"5", u"200", u"1", false},
      {"a spread of 300", u"5", u"200", kSpread, u"300", {}, u"5", u"200", u"300", true},
  };
  ASSERT_TRUE(StartAndSettle());
  CConfigData* config = CConfigData::GetInstance();
  // A reference to the live values, so what a command stores can be read through it without
  // fetching it again.
  sDefauleValueInfo& values = config->GetDefValInfo();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Known stored values, so that a write shows.
    for (WCHAR* field : {values.SetQtySpreadValue, values.SetMinimumValue, values.SetMaximumValue,
                         values.SetMaximumValueHKF, values.SetMaximumValueNHK}) {
      // Two characters are copied: the digit and its terminating null.
      std::char_traits<WCHAR>::copy(field, u"7", 2);
    }
    Edit(kMin)->SetEditText(c.min_edit);
    Edit(kMax)->SetEditText(c.max_edit);
    // "9" is neither the reset text "1" nor a typed value, so a change of the spread edit can be
    // seen.
    Edit(kSpread)->SetEditText(u"9");
    // Starting and earlier cases may have added boxes, so the list is emptied just before the
    // command.
    boxes_.clear();
    Type(c.id, c.typed);
    EXPECT_EQ(boxes_, c.boxes);
    EXPECT_EQ(Edit(kMin)->GetEditText(), CString(c.shown_min));
    EXPECT_EQ(Edit(kMax)->GetEditText(), CString(c.shown_max));
    if (c.shown_spread != nullptr) EXPECT_EQ(Edit(kSpread)->GetEditText(), CString(c.shown_spread));

    CString typed(c.typed);
    // Fields are stored without commas: "1,50" is expected as "150".
    typed.Remove(u',');
    const std::u16string expected = c.stored ? std::u16string(typed.GetString()) : u"7";
    if (c.id == kSpread) {
      EXPECT_EQ(Field(values.SetQtySpreadValue), expected);
    } else if (c.id == kMin) {
      EXPECT_EQ(Field(values.SetMinimumValue), expected);
    } else {
      // One maximum edit feeds three stored maxima, and all of them must take the value or keep
      // the old one together.
      EXPECT_EQ(Field(values.SetMaximumValue), expected);
      EXPECT_EQ(Field(values.SetMaximumValueHKF), expected);
      EXPECT_EQ(Field(values.SetMaximumValueNHK), expected);
    }
    // The other fields stay as they were.
    if (c.id != kSpread) EXPECT_EQ(Field(values.SetQtySpreadValue), u"7");
    if (c.id != kMin) EXPECT_EQ(Field(values.SetMinimumValue), u"7");
  }
}

TEST_F(QuantityCommandsTest, AnAcceptedValueIsSavedAndReadBackFromThePreferenceFile) {
  ASSERT_TRUE(StartAndSettle());
  // A minimum of 1 keeps the 250 typed next from being refused as lying below it.
  Edit(kMin)->SetEditText(u"1");
  Type(kMax, u"250");
  CConfigData* config = CConfigData::GetInstance();
  // Overwrites the value in memory, so that the 250 checked below can only have come from the
  // preference file.
  std::char_traits<WCHAR>::copy(config->GetDefValInfo().SetMaximumValue, u"7", 2);
  config->LoadPreferenceInfo();
  EXPECT_EQ(std::u16string(config->GetDefValInfo().SetMaximumValue), u"250");
  EXPECT_EQ(std::u16string(config->GetDefValInfo().SetMaximumValueNHK), u"250");
}

TEST_F(QuantityCommandsTest, TheProductCommandsSetTheCacheScopeAndNothingElse) {
  ASSERT_TRUE(StartAndSettle());
  CCommData* cache = CCommData::GetInstance();
  // The cache is a shared instance that outlives this test, so its scope is kept here and put back
  // at the end.
  const int scope_before = cache->GetProductScope();
  sDefauleValueInfo& values = CConfigData::GetInstance()->GetDefValInfo();
  // The stored "7" and the shown "9" differ on purpose: a command that also stored the spread edit
  // would turn the field into "9".
  std::char_traits<WCHAR>::copy(values.SetQtySpreadValue, u"7", 2);
  Edit(kSpread)->SetEditText(u"9");
  // The first command comes again at the end, because the scope may already be kAllProducts at the
  // start. The last round shows a real change back from kFuturesAndOptions.
  const struct {
    UINT command;
    int scope;
  } kCases[] = {{30555, CCommData::kAllProducts},
                {30554, CCommData::kStockOptions},
                {30553, CCommData::kFuturesAndOptions},
                {30555, CCommData::kAllProducts}};
  for (const auto& c : kCases) {
    boxes_.clear();
    Command(c.command);
    EXPECT_EQ(cache->GetProductScope(), c.scope) << c.command;
    EXPECT_TRUE(boxes_.empty());
  }
  EXPECT_EQ(Field(values.SetQtySpreadValue), u"7");
  EXPECT_EQ(Edit(kSpread)->GetEditText(), CString(u"9"));
  cache->SetProductScope(scope_before);
}

}  // namespace
}  // namespace torvi_test
