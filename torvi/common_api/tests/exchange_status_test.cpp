// The trading state by ATS code: parsing, inheritance from the nearest ancestor, the
// removal of the codes below a stored one, the names, and the push road.
#include <gtest/gtest.h>

#include <cstring>

#include <boost/make_shared.hpp>

#include "common_api/exchange_status.h"
#include "mfc/c_string.h"

namespace {

using korvane_common::StateNumberType;

// The state found for `text`, or -1 when none.
int StateOf(CExchangeStatus& status, const char* text) {
  // Marks that nothing was found: the caller gets -1 when the lookup returns false, so a test
  // using this helper must not store -1 as a state.
  StateNumberType state = -1;
  return status.GetExchangeStatus(text, state) ? state : -1;
}

void Store(CExchangeStatus& status, const char* text, StateNumberType state) {
  status.UpdateUpState(CExchangeStatus::ParseATSCode(text), state);
}

// An empty part takes no place, so 1..2 equals 1.2, but a part that is no number takes its place
// as 0: 1.x.3 gives 1, 0, 3.
TEST(ExchangeStatusTest, TextsParseIntoSevenPartsSkippingEmptyOnesAndIgnoringTheRest) {
  const struct {
    const char* text;
    // Entries left out of a row are zero, so the comparison also proves that unused parts are 0.
    int parts[7];
  } kCases[] = {
      {"1.2", {1, 2}},      {"1..2", {1, 2}}, {".1.2", {1, 2}},  {"1.2.", {1, 2}},
      {"1.x.3", {1, 0, 3}}, {"", {}},         {"-3.4", {-3, 4}}, {"1.2.3.4.5.6.7.8.9", {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.text);
    const tagATSCODE code = CExchangeStatus::ParseATSCode(test.text);
    for (int i = 0; i < tagATSCODE::kParts; ++i) EXPECT_EQ(test.parts[i], code.Part[i]) << i;
  }
}

TEST(ExchangeStatusTest, ACodeTakesItsNearestAncestorsState) {
  CExchangeStatus status;
  EXPECT_EQ(-1, StateOf(status, "1.2")) << "an empty map knows nothing";
  Store(status, "1.2", 3);
  EXPECT_EQ(3, StateOf(status, "1.2.5.7"));
  EXPECT_EQ(CString(u"Open"), status.GetExchangeStatus("1.2.5.7"));
  EXPECT_EQ(3, StateOf(status, "1..2")) << "the same code as 1.2";
  EXPECT_EQ(-1, StateOf(status, "1.3"));
  EXPECT_EQ(CString(), status.GetExchangeStatus("1.3"));
  Store(status, "1.2.5", 6);
  EXPECT_EQ(6, StateOf(status, "1.2.5.7"));
  EXPECT_EQ(3, StateOf(status, "1.2.6"));
}

TEST(ExchangeStatusTest, StoringACodeRemovesTheCodesBelowIt) {
  CExchangeStatus status;
  Store(status, "1.2.5", 4);
  Store(status, "1.2.6", 5);
  Store(status, "1.3", 6);
  // Returns 0 for a newly stored code. 1.2.5 and 1.2.6 lie below 1.2 and lose their own states 4
  // and 5; 1.3 is a sibling and keeps 6.
  EXPECT_EQ(0, status.UpdateUpState(CExchangeStatus::ParseATSCode("1.2"), 3));
  EXPECT_EQ(3, StateOf(status, "1.2.5")) << "1.2.5 was removed and inherits";
  EXPECT_EQ(3, StateOf(status, "1.2.6"));
  EXPECT_EQ(6, StateOf(status, "1.3"));
  EXPECT_EQ(1, status.UpdateUpState(CExchangeStatus::ParseATSCode("1.2"), 2)) << "stored already";
  EXPECT_EQ(2, StateOf(status, "1.2.5"));
}

// A code of zeros stands above every other, so storing it removes 1.2 and 4, yet no lookup ends at
// it and its state 2 is not found. The text 0 parses to the same code.
TEST(ExchangeStatusTest, TheEmptyCodeFindsNothingAndItsStateClearsEveryOther) {
  CExchangeStatus status;
  Store(status, "1.2", 3);
  Store(status, "4", 9);
  Store(status, "", 2);
  EXPECT_EQ(-1, StateOf(status, "1.2"));
  EXPECT_EQ(-1, StateOf(status, "4"));
  EXPECT_EQ(-1, StateOf(status, "0"));
  EXPECT_EQ(-1, StateOf(status, ""));
  EXPECT_EQ(CString(), status.GetExchangeStatus(""));
}

// The seventh part is parsed but does not count when codes are compared, so the second store
// returns 1 and overwrites 3 with 6, and the six-part text finds that state too.
TEST(ExchangeStatusTest, CodesThatDifferOnlyInTheirSeventhPartShareOneState) {
  CExchangeStatus status;
  Store(status, "1.2.3.4.5.6.7", 3);
  EXPECT_EQ(1, status.UpdateUpState(CExchangeStatus::ParseATSCode("1.2.3.4.5.6.8"), 6));
  EXPECT_EQ(6, StateOf(status, "1.2.3.4.5.6.7"));
  EXPECT_EQ(6, StateOf(status, "1.2.3.4.5.6"));
}

TEST(ExchangeStatusTest, StatesAreNamedUpToEighteen) {
  const struct {
    int state;
    const char16_t* name;
  } kCases[] = {{0, u""},           {1, u"Open Allocation"}, {2, u"Close"},        {3, u"Open"}, {9, u"Clearing Close"},
                {10, u"AHT_Close"}, {17, u"Open_PL"},        {18, u"Close_Today"}, {19, u""},    {-1, u""}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.state);
    EXPECT_EQ(CString(test.name), CExchangeStatus::GetStateNumberStr(test.state));
  }
}

TEST(ExchangeStatusTest, APushStoresEveryItemAndANullRecordNothing) {
  CExchangeStatus status;
  auto push = boost::make_shared<tagSYMBOL_EXCHANGESTATUS_RSP>();
  push->Count = 2;
  push->Items = new tagSYMBOL_EXCHANGESTATUS_RSP::_ItemDataStream[2];
  std::strcpy(push->Items[0].ATSCode, "7.1");
  push->Items[0].StateNumber = 3;
  std::strcpy(push->Items[1].ATSCode, "7.1.2");
  push->Items[1].StateNumber = 4;
  boost::function<void()> done;
  status.OnRtnSymbol_exchange_status(push, &done);
  EXPECT_TRUE(done.empty());
  EXPECT_EQ(4, StateOf(status, "7.1.2.9"));
  EXPECT_EQ(3, StateOf(status, "7.1.3"));
  EXPECT_EQ(0, status.SaveExchangeStatus(static_cast<tagSYMBOL_EXCHANGESTATUS_RSP*>(nullptr)));
}

}  // namespace
