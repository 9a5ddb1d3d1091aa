// The accessors: plain pairs, and the few that invert or compare what they store.

#include <gtest/gtest.h>

#include <functional>

#include "config_store/config_data.h"

namespace {

// A setter and the getter that reads the same member back unchanged.
struct IntPair {
  const char* name;
  // What a fresh object reports before the setter has been called.
  int initial;
  std::function<void(CConfigData&, int)> set;
  std::function<int(CConfigData&)> get;
};

std::ostream& operator<<(std::ostream& out, const IntPair& c) { return out << c.name; }

class IntAccessorTest : public ::testing::TestWithParam<IntPair> {};

TEST_P(IntAccessorTest, StartsAtItsDefaultAndReadsBackWhatWasSet) {
  CConfigData data;
  EXPECT_EQ(GetParam().get(data), GetParam().initial);
  // The -1 shows that the setter neither clamps nor reduces the value to a flag. The closing 0
  // shows that a stored value can be brought back to zero, which the initial read does not prove
  // for a getter that starts at 0.
  for (int value : {7, -1, 0}) {
    GetParam().set(data, value);
    EXPECT_EQ(GetParam().get(data), value);
  }
}

using C = CConfigData;
// The lambdas capture nothing and take the object as an argument, so one table row serves any
// number of fresh objects. The getter gives the row its name, as one setter can appear with two
// getters.
#define INT_PAIR(initial, setter, getter)                                                 \
  IntPair {                                                                               \
#getter, initial, [](C & c, int v) { c.setter(v); }, [](C & c) { return c.getter(); } \
  }

// Rows are paired by the member they share and not by spelling: SetEnableFilledOrderSound goes
// with GetEnableFilterOrderSound, and SetAskCom with GetAckClo.
// SetUnderlyingDatafeedDisplayTimeInterval has two rows because two getters read its value. The
// defaults other than 0 are font size 9, network status 269 and UI style 1.
INSTANTIATE_TEST_SUITE_P(
    Pairs, IntAccessorTest,
    ::testing::Values(
        INT_PAIR(0, SetLangue, GetLangue), INT_PAIR(0, SetDateFormat, GetDateFormatW),
        INT_PAIR(0, SetTimeFormat, GetTimeFormatW), INT_PAIR(0, SetEnablePriceSubMenuPopup, GetEnablePriceSubMenuPopup),
        INT_PAIR(0, SetOrderConfimationDlgDefaultOption, GetOrderConfimationDlgDefaultOption),
        INT_PAIR(0, SetEnableFilledOrderSound, GetEnableFilterOrderSound),
        INT_PAIR(0, SetEnableQueueOrderSound, GetEnableQueueOrderSound),
        INT_PAIR(0, SetEnableCancelledOrderSound, GetEnableCancelledOrderSound),
        INT_PAIR(0, SetEnableApprovalledOrderSound, GetEnableApprovalledOrderSound),
        INT_PAIR(0, SetEnableCreditNewOrderSound, GetEnableCreditNewOrderSound),
        INT_PAIR(0, SetEnableRejectOrderSound, GetEnableRejectOrderSound),
        INT_PAIR(0, SetEnableAmendOrderSound, GetEnableAmendOrderSound),
        INT_PAIR(0, SetEnableEventAlertSound, GetEnableEventAlertSound),
        INT_PAIR(0, SetEnableAlertPriceSound, GetEnableAlertPriceSound),
        INT_PAIR(0, SetEventAlertDisplayTimeInterval, GetEventAlertDisplayTimeInterval),
        INT_PAIR(0, SetUnderlyingDatafeedDisplayTimeInterval, GetUnderlyingDeatafeedDisplayTimeInterval),
        INT_PAIR(0, SetUnderlyingDatafeedDisplayTimeInterval, IsUnderlyingDeatafeedDisplayTimeInterval),
        INT_PAIR(0, SetOrderCom, GetOrderCom), INT_PAIR(0, SetFillCom, GetFillCom),
        INT_PAIR(0, SetTreeView, GetTreeView), INT_PAIR(0, SetAskCom, GetAckClo), INT_PAIR(0, SetListCol, GetListClo),
        INT_PAIR(0, SetEnableStrandard, GetEnableStrandard), INT_PAIR(0, SetEnableLateTrade, GetEnableLateTrade),
        INT_PAIR(9, SetFontSize, GetFontSize), INT_PAIR(0, SetSkinType, GetSkinType),
        INT_PAIR(0, SetPriceUpOrDownColor, GetPriceUpOrDownColor), INT_PAIR(269, SetNetWorkStatus, GetNetWorkStatus),
        INT_PAIR(0, SetPriceShowType, GetPriceShowType), INT_PAIR(1, SetUIStyle, GetUIStyle),
        INT_PAIR(0, SetClickFlag, GetClickFlag), INT_PAIR(0, SetAckCurSelOrder, IsAckCurSelOrder),
        INT_PAIR(0, SetAckOrderHiddenStatus, GetAckOrderHiddenStatus), INT_PAIR(0, SetProxyUseStatus, IsProxyUsed)),
    [](const ::testing::TestParamInfo<IntPair>& info) {
      // The index keeps the names unique even if a getter were listed twice; GoogleTest rejects
      // duplicate test names.
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

// Getters that answer a question about the stored value rather than returning it.
struct Question {
  const char* name;
  std::function<void(CConfigData&, int)> set;
  std::function<int(CConfigData&)> ask;
  // What the question answers after set(-1), set(0), set(1), set(2), and before any set.
  int answers[4];
  // Kept apart from the answers because it depends on the member's own starting value: IsMDIEnable
  // begins at 1, IsTreeExpand at 0, though both answer 0, 0, 1, 0 afterwards.
  int initially;
};

std::ostream& operator<<(std::ostream& out, const Question& c) { return out << c.name; }

class QuestionAccessorTest : public ::testing::TestWithParam<Question> {};

TEST_P(QuestionAccessorTest, AnswersFromTheStoredValue) {
  CConfigData data;
  // Has to come before the first set, since nothing here restores the starting value.
  EXPECT_EQ(GetParam().ask(data), GetParam().initially) << "initially";
  // Same order as the columns of answers; changing one means changing every row of the table.
  const int arguments[] = {-1, 0, 1, 2};
  for (int i = 0; i < 4; ++i) {
    GetParam().set(data, arguments[i]);
    EXPECT_EQ(GetParam().ask(data), GetParam().answers[i]) << "after setting " << arguments[i];
  }
}

// The int conversion lets getters that return bool and getters that return int share one table,
// with true counted as 1.
#define QUESTION(setter, asker, a0, a1, a2, a3, initially)                                                        \
  Question {                                                                                                      \
#asker, [](C & c, int v) { c.setter(v); }, [](C & c) { return int(c.asker()); }, {a0, a1, a2, a3 }, initially \
  }

// The pattern 0, 1, 0, 0 means that the stored value must equal 0, so these switches are on at
// zero. The pattern 0, 0, 1, 0 means equal to 1, and 1, 0, 1, 1 means anything but 0.
// SetCheckConfirm has two rows because its two questions give opposite answers from the same
// stored value.
INSTANTIATE_TEST_SUITE_P(
    Questions, QuestionAccessorTest,
    ::testing::Values(QUESTION(SetEnablePriceSubMenuPopup, IsEnablePriceSubMenuPopup, 0, 1, 0, 0, 1),
                      QUESTION(SetOrderConfimationDlgDefaultOption, IsOrderConfirmationDlgDefaultOption, 0, 1, 0, 0, 1),
                      QUESTION(SetOrderCom, EnableOrderConfirmation, 0, 1, 0, 0, 1),
                      QUESTION(SetFillCom, IsFillInfo, 0, 1, 0, 0, 1),
                      QUESTION(SetTreeView, IsTreeExpand, 0, 0, 1, 0, 0), QUESTION(SetListCol, IsFitCol, 0, 1, 0, 0, 1),
                      QUESTION(SetUIStyle, IsMDIEnable, 0, 0, 1, 0, 1),
                      QUESTION(SetEnableTPlusByDefault, EnableTPlusByDefault, 0, 1, 0, 0, 1),
                      QUESTION(SetCheckConfirm, IsCheckConfirm, 1, 0, 1, 1, 1),
                      QUESTION(SetCheckConfirm, EnableEnterOrderConfirmationByDefault, 0, 1, 0, 0, 0),
                      QUESTION(SetColFilter, IsColFilter, 1, 0, 1, 1, 1)),
    [](const ::testing::TestParamInfo<Question>& info) { return std::string(info.param.name); });

TEST(PriceColourTest, SchemeZeroIsGreenUpRedDown) {
  CConfigData data;
  // The colour holds red in the low byte and green in the next one: 147 * 256 = 37632.
  EXPECT_EQ(data.GetPriceUpColor(), 37632u);  // red 0, green 147, blue 0
  EXPECT_EQ(data.GetPriceDownColor(), 255u);  // red 255
  // Any scheme other than 0 swaps the two colours, including negative and unlisted numbers.
  for (int scheme : {1, -1, 7}) {
    data.SetPriceUpOrDownColor(scheme);
    EXPECT_EQ(data.GetPriceUpColor(), 255u) << scheme;
    EXPECT_EQ(data.GetPriceDownColor(), 37632u) << scheme;
  }
}

TEST(StringAccessorTest, SoundPathsAreSeparateMembers) {
  using Set = void (CConfigData::*)(CString);
  using Get = const CString& (CConfigData::*)() const;
  // The aliases must match the accessors' exact signatures; these getters return a reference,
  // unlike the hot key getters in the next test.
  const std::pair<Set, Get> paths[] = {
      {&C::SetFilledOrderSoundPath, &C::GetFilledOrderSoundPath},
      {&C::SetQueueOrderSoundPath, &C::GetQueueOrderSoundPath},
      {&C::SetCancelledOrderSoundPath, &C::GetCancelledOrderSoundPath},
      {&C::SetApprovalledOrderSoundPath, &C::GetApprovalledOrderSoundPath},
      {&C::SetCreditNewOrderSoundPath, &C::GetCreditNewOrderSoundPath},
      {&C::SetRejectSoundPath, &C::GetRejectOrderSoundPath},
      {&C::SetCreditAmendSoundPath, &C::GetAmendOrderSoundPath},
      {&C::SetEventAlertSoundPath, &C::GetEventAlertSoundPath},
      {&C::SetAlertPriceSoundPath, &C::GetAlertPriceSoundPath},
  };
  CConfigData data;
  // All paths are written before the first is read. If two setters shared a member, the later text
  // would replace the earlier one and the second loop would report it.
  for (std::size_t i = 0; i < std::size(paths); ++i) {
    CString path;
    path.Format(u"sound%d.wav", static_cast<int>(i));
    (data.*paths[i].first)(path);
  }
  for (std::size_t i = 0; i < std::size(paths); ++i) {
    CString path;
    path.Format(u"sound%d.wav", static_cast<int>(i));
    EXPECT_EQ((data.*paths[i].second)(), path) << i;
  }
}

TEST(StringAccessorTest, HotKeyTextsFontsAndProxyType) {
  using Set = void (CConfigData::*)(CString);
  using Get = CString (CConfigData::*)() const;
  const std::pair<Set, Get> texts[] = {
      {&C::SetCancellOrderEdit, &C::GetCancellOrderEdit}, {&C::SetInactiveOrderEdit, &C::GetInactiveOrderEdit},
      {&C::SetAmendOrderEdit, &C::GetAmendOrderEdit},     {&C::SetReleaseOrderEdit, &C::GetReleaseOrderEdit},
      {&C::SetAckOrderEdit, &C::GetAckOrderEdit},
  };
  CConfigData data;
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    CString text;
    // Gives "101,2" to "105,2", a different text for each setter, so a mixed-up pair cannot pass.
    text.Format(u"%d,2", 101 + static_cast<int>(i));
    (data.*texts[i].first)(text);
  }
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    CString text;
    text.Format(u"%d,2", 101 + static_cast<int>(i));
    EXPECT_EQ((data.*texts[i].second)(), text) << i;
  }

  data.SetValueFont(u"新細明體");
  data.SetListFont(u"Arial");
  EXPECT_EQ(data.GetValueFont(), u"新細明體");
  EXPECT_EQ(data.GetListFont(), u"Arial");

  CString proxy = u"SOCKS5";
  data.SetCurProxyType(proxy);
  // Works because the getter returns a reference to the member; a returned copy would leave
  // "SOCKS5" in place.
  data.GetCurProxyType() += u"-B";  // callers may change it in place
  EXPECT_EQ(data.GetCurProxyType(), u"SOCKS5-B");

  // One name serves both directions: with an argument it stores the flag, without one it reads it.
  data.EnableUserTypeForEnterStockOptionOrder(true);
  EXPECT_TRUE(data.EnableUserTypeForEnterStockOptionOrder());
}

TEST(FixedAccessorTest, ActionKeysAndAcknowledgementNeverChange) {
  CConfigData data;
  // These numbers are also the key codes that a load falls back to for the five order short keys
  // when their texts are empty.
  EXPECT_EQ(data.GetCancelOrderSK(), 101u);
  EXPECT_EQ(data.GetAmendOrderSK(), 102u);
  EXPECT_EQ(data.GetAckOrderSK(), 103u);
  EXPECT_EQ(data.GetInactiveOrderSK(), 104u);
  EXPECT_EQ(data.GetReleaseOrderSK(), 105u);
  EXPECT_EQ(data.IsAckShow(), 1);
  // The quantities are those of a fresh object. Loading a preference file or calling
  // SetDefaultValueInfo derives new ones from the default value texts.
  EXPECT_EQ(data.GetQtySpread(), 1);
  EXPECT_EQ(data.GetMinQty(), 1);
  EXPECT_EQ(data.GetMaxQtyStockOption(), 100);
  EXPECT_EQ(data.GetMaxQty(), 100);
}

TEST(AdvanceRecordTest, CopiedWholeInAndOut) {
  CConfigData data;
  sAdvanceInfo info;
  // Sixteen different words, 1000 to 1015, so that a shifted or partly copied record is noticed.
  for (int i = 0; i < 16; ++i) info.Words[i] = 1000u + i;
  data.SetAdvanceInfo(info);
  const sAdvanceInfo back = data.GetAdvanceInfo();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(back.Words[i], 1000u + i);
  // A new record starts zeroed up to its last word.
  EXPECT_EQ(sAdvanceInfo().Words[15], 0u);
}

}  // namespace

namespace {

TEST(ScrambleMemberTest, DecryptUndoesEncryptUpToTheFirstZeroByte) {
  // The length is given because the text contains a zero byte, where a plain C string would end:
  // 10 bytes in front of it, the zero itself and the 4 bytes of "tail" make 15. The two bytes
  // above 0x7F check that the scrambling works on unsigned values.
  const std::string plain("Pass\xd5\xc5word\0tail", 15);
  // encrypt writes into the caller's buffer, so the buffer must already have the full length.
  std::string scrambled(plain.size(), '\0');
  CConfigData::encrypt(reinterpret_cast<const unsigned char*>(plain.data()),
                       reinterpret_cast<unsigned char*>(scrambled.data()), static_cast<int>(plain.size()));
  EXPECT_NE(scrambled.substr(0, 4), "Pass");
  // The old content shows that Decrypt replaces the string and does not append to it.
  std::string back = "old";
  CConfigData::Decrypt(reinterpret_cast<const unsigned char*>(scrambled.data()), static_cast<int>(scrambled.size()),
                       back);
  // Ten bytes come back; the zero byte and the tail behind it are dropped, although the full
  // length was passed in.
  EXPECT_EQ(back, "Pass\xd5\xc5word");
}

}  // namespace
