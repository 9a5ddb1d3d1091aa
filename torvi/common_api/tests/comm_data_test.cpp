// The data cache's core: its one instance, the e-mail password scramble, the dates and times,
// the service type texts, the text splitting and the dialog localisation.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "concurrent_calls.h"
#include "mfc/list_ctrl.h"
#include "mfc/wnd.h"
#include "program_strings.h"
#include "win32/crt_time.h"
#include "win32/listview.h"
#include "win32/tchar.h"
#include "win32/window.h"

namespace {

// Exercises the CCommData singleton and its helpers by direct calls and compares the answers with
// literal values. The instance lives on between cases, so the logon record, the server time offset
// and the service type map are put back at the end of the cases that change them. The scramble,
// split and localisation helpers are called without the instance and work on what they are handed,
// the scrambles in place. The dialog cases need real windows, which a fixture creates and destroys
// around them.
TEST(CommDataTest, ConcurrentFirstCallsShareTheOneInstance) {
  const std::set<void*> answers = AnswersToConcurrentCalls(&CCommData::GetInstance);
  ASSERT_EQ(1u, answers.size());
  EXPECT_EQ(CCommData::m_pCommData, *answers.begin());
}

// A text of `length` characters over capitals, digits, punctuation and Chinese.
CString SampleText(int length) {
  const char16_t kAlphabet[] = u"AZaz09!_|\\王小明 QK";
  CString text;
  // The step of 7 shares no factor with the 16 characters of the alphabet, so 16 steps visit them
  // all before any repeats. The text begins with the characters at 0, 7, 14 and 5, which are A,
  // underscore, Q and 9.
  for (int i = 0; i < length; ++i) text += kAlphabet[(i * 7) % (std::size(kAlphabet) - 1)];
  return text;
}

TEST(PasswordScrambleTest, EachStepAndBothTogetherRoundTrip) {
  // 31, 32 and 33 lie around the 32 characters that the mixing adds, so the text runs out just
  // before, with and just after them.
  for (int length : {0, 1, 31, 32, 33, 100}) {
    SCOPED_TRACE(length);
    const CString plain = SampleText(length);
    CString scrambled = plain;
    CCommData::EncryptPassWord(scrambled);
    CString unscrambled = scrambled;
    CCommData::DecryptPassWord(unscrambled);
    EXPECT_EQ(plain, unscrambled);

    CString mixed = plain;
    CCommData::EncryptCiphertext(mixed);
    // The growth does not depend on the text: an empty one becomes 32 characters long and one of
    // 100 becomes 132.
    EXPECT_EQ(length + 32, mixed.GetLength());
    CString unmixed = mixed;
    CCommData::DecryptCiphertext(unmixed);
    EXPECT_EQ(plain, unmixed);

    // What the e-mail settings dialog sends, and back.
    CString sent = plain;
    CCommData::EncryptPassWord(sent);
    CCommData::EncryptCiphertext(sent);
    // The layers come off in the reverse order of their making. The mixing was applied last, and
    // the capitals scramble can only be read once it is gone.
    CCommData::DecryptCiphertext(sent);
    CCommData::DecryptPassWord(sent);
    EXPECT_EQ(plain, sent);
  }
}

TEST(PasswordScrambleTest, ATextInterleavedWithoutAGuidEndsInAnUnderscore) {
  // The form made when no GUID can be created: the characters reversed, then "_".
  for (const auto& [mixed, plain] :
       std::vector<std::pair<CString, CString>>{{u"_", u""}, {u"a_", u"a"}, {u"cba_", u"abc"}}) {
    // DecryptCiphertext works in place, so the constant of the table is copied first. A lone
    // underscore is the shortest input and has to leave an empty text.
    CString text = mixed;
    CCommData::DecryptCiphertext(text);
    EXPECT_EQ(plain, text);
  }
}

TEST(PasswordScrambleTest, EveryCharacterGetsACapitalOtherThanItselfAndAnEmptyTextStaysEmpty) {
  CString empty;
  CCommData::EncryptPassWord(empty);
  EXPECT_TRUE(empty.IsEmpty());
  const CString capitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  CString scrambled = capitals;
  CCommData::EncryptPassWord(scrambled);
  // Counts the capitals met so far. One capital closes the group of one source character and the
  // characters before it are skipped, so 12B7C would count as two groups.
  int next = 0;
  for (int i = 0; i < scrambled.GetLength(); ++i) {
    if (scrambled[i] < u'A' || scrambled[i] > u'Z') continue;
    // Stops the test before a surplus capital could index past the 26 source characters.
    ASSERT_LT(next, capitals.GetLength());
    EXPECT_NE(capitals[next], scrambled[i]) << "group " << next;
    ++next;
  }
  // The loop alone would pass with too few groups; this shows that none of the 26 characters lost
  // its capital.
  EXPECT_EQ(capitals.GetLength(), next);
  // Digits no capital closes are dropped.
  CString trailing = scrambled + u"123";
  CCommData::DecryptPassWord(trailing);
  EXPECT_EQ(capitals, trailing);
}

TEST(CommDataTest, TodaysDateIsTheLogonTimesFirstEightDigits) {
  // A reference into the live cache, so what is written here is what GetTodayDate reads. The copy
  // below is needed to undo it.
  logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  const logon_rsp saved = logon;
  const struct {
    const char* logon_time;
    unsigned long day;
  } kCases[] = {{"20240131 09:30:00", 20240131}, {"2024013112", 20240131}, {"2024-01-31", 2024}, {"", 0}, {"x2024", 0}};
  // Digits are read from the start, eight at most, up to the first other character: 2024013112 is
  // cut to 20240131, 2024-01-31 ends at the dash as 2024, and x2024 has no leading digit and gives
  // 0.
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.logon_time);
    // Clears the whole field, since the copy below writes only up to its terminator and digits of
    // a longer earlier case would remain behind it.
    std::memset(logon.LogonTime, 0, sizeof(logon.LogonTime));
    std::strcpy(logon.LogonTime, test.logon_time);
    EXPECT_EQ(test.day, CCommData::GetInstance()->GetTodayDate());
  }
  logon = saved;
}

TEST(CommDataTest, TheExchangeTimeIsTheWallClockPlusTheServersOffset) {
  base::VirtualTimeForTesting clock(base::Time::FromTimeT(1700000000));
  CCommData* data = CCommData::GetInstance();
  // SetServerTime keeps the distance between the given time and the clock, so giving it the
  // current time sets that distance to zero.
  data->SetServerTime(CTime(_time64(nullptr)));
  EXPECT_EQ(1700000000, data->GetExchangeTime().GetTime()) << "no offset: the local time";
  data->SetServerTime(CTime(1700000000 + 3600));
  EXPECT_EQ(1700000000 + 3600, data->GetExchangeTime().GetTime());
  // Only the clock moves here. The answer of 1700003690 shows that the offset of 3600 is added to
  // a fresh clock reading at the call, not to a time kept from before.
  clock.Advance(base::TimeDelta::FromSeconds(90));
  EXPECT_EQ(1700000000 + 3600 + 90, data->GetExchangeTime().GetTime());
  data->SetServerTime(CTime(_time64(nullptr)));
}

TEST(CommDataTest, ServiceTypeTextsFollowTheLanguage) {
  CCommData::ServiceTypeMap types;
  ServiceTypeListRsp::_ItemDataStream item;
  std::strcpy(item.ServiceType, "3");
  wcscpy_s(item.EDesc, u"Phone");
  wcscpy_s(item.CDesc, u"電話");
  wcscpy_s(item.GBDesc, u"电话");
  // The map is keyed by the number 3, and the lookups below go by this key.
  types[3] = item;
  CCommData* data = CCommData::GetInstance();
  data->SetServiceTypeMap(types);
  EXPECT_EQ(CString(u"電話"), data->GetServiceTypeText(3, 1));
  EXPECT_EQ(CString(u"电话"), data->GetServiceTypeText(3, 2));
  // Language 1 reads CDesc and 2 reads GBDesc. Other values, even a negative one, fall back to
  // EDesc.
  for (int language : {0, 3, -1}) EXPECT_EQ(CString(u"Phone"), data->GetServiceTypeText(3, language));
  EXPECT_EQ(CString(), data->GetServiceTypeText(4, 0));
  data->SetServiceTypeMap({});
}

TEST(CommDataTest, SplitKeepsOnlyTheNonEmptyPieces) {
  const struct {
    const char16_t* text;
    std::vector<CString> parts;
  } kCases[] = {
      {u"\\HK\\\\50\\", {u"HK", u"50"}}, {u"a\\b", {u"a", u"b"}}, {u"", {}}, {u"\\\\", {}}, {u"plain", {u"plain"}},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(CStringA(test.text).GetString());
    CStringArray parts;
    // Seeds the array with an old entry: if Split appended instead of starting afresh, the size
    // check would be off by one.
    parts.Add(u"left over");
    EXPECT_EQ(static_cast<int>(test.parts.size()), CCommData::Split(test.text, u"\\", parts));
    // Must be fatal, as the loop below indexes the array by the expected count.
    ASSERT_EQ(static_cast<INT_PTR>(test.parts.size()), parts.GetSize());
    for (std::size_t i = 0; i < test.parts.size(); ++i) EXPECT_EQ(test.parts[i], parts[static_cast<INT_PTR>(i)]);
  }
}

TEST(CommDataTest, EmailChangesAreFoundFieldByField) {
  CCommData* data = CCommData::GetInstance();
  data->SetOldEmailData(u"smtp.example", 1, u"user", u"12A");
  // Differs from the old data in two of four fields: the authorization goes from 1 to 0 and the
  // user name changes only in the case of one letter.
  data->WriteEmailConfigValue(u"smtp.example", 0, u"User", u"12A");
  data->CompareEmailData();
  EXPECT_EQ(0, data->m_nSMTPServerChanged);
  EXPECT_EQ(1, data->m_nUserNameChanged) << "compared with case";
  EXPECT_EQ(0, data->m_nPasswordChanged);
  EXPECT_EQ(1, data->m_nAuthorizationChanged);
  CString server, user, password;
  // Neither write used -1, so the 0 found afterwards must have come from the cache.
  int authorization = -1;
  data->ReadEmailConfigValue(server, authorization, user, password);
  EXPECT_EQ(CString(u"User"), user);
  EXPECT_EQ(0, authorization);
}

class DialogTextsTest : public ::testing::Test {
 protected:
  DialogTextsTest() { dialog_.CreateEx(0, nullptr, u"dialog", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0); }
  // Destroying the parent destroys its child windows too, so the tests need not close the handles
  // that AddChild returns.
  ~DialogTextsTest() override { dialog_.DestroyWindow(); }

  // For a child window the menu argument of CreateWindowExW carries the control id, and that id
  // decides which text the helper looks up.
  HWND AddChild(const char16_t* window_class, unsigned id) {
    return CreateWindowExW(0, window_class, u"old", WS_CHILD, 0, 0, 50, 20, dialog_.GetSafeHwnd(),
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
  }
  static CString TextOf(HWND window) {
    WCHAR text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
  }
  static CString HeaderOf(CListCtrl& list, int column) {
    WCHAR text[64] = {};
    LVCOLUMNW item = {};
    // The control fills only what the mask names, and it needs both the buffer and its size to
    // copy the text.
    item.mask = LVCF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    list.GetColumn(column, &item);
    return text;
  }

  CWnd dialog_;
};

TEST_F(DialogTextsTest, LabelsAndButtonsTakeTheTextOfTheirIdAndListsTheirColumnTexts) {
  HWND label = AddChild(u"Static", kLabelTextId);
  HWND button = AddChild(u"BUTTON", kButtonTextId);
  HWND edit = AddChild(u"EDIT", kEditTextId);
  HWND missing = AddChild(u"STATIC", kMissingTextId);
  HWND empty = AddChild(u"STATIC", kEmptyTextId);
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 40, 300, 200), &dialog_, 700));
  for (int column = 0; column < 5; ++column) list.InsertColumn(column, u"old");
  // Pairs the list control with the text id from which its column texts are taken. The window's
  // own id, 700, plays no part in that.
  const CCommData::ListColumnTexts lists = {{&list, static_cast<int>(kColumnsTextId)}};

  CCommData::DialogControlI18nHelper(&dialog_, &lists);

  EXPECT_EQ(CString(u"Account"), TextOf(label)) << "the class name is compared without case";
  EXPECT_EQ(CString(u"Submit"), TextOf(button));
  EXPECT_EQ(CString(u"old"), TextOf(edit));
  EXPECT_EQ(CString(u"old"), TextOf(missing));
  EXPECT_EQ(CString(u"old"), TextOf(empty));
  EXPECT_EQ(CString(u"old"), HeaderOf(list, 0)) << "column 0 keeps its text";
  EXPECT_EQ(CString(u"First"), HeaderOf(list, 1));
  EXPECT_EQ(CString(u"Second"), HeaderOf(list, 2));
  EXPECT_EQ(CString(u"old"), HeaderOf(list, 3));
  EXPECT_EQ(CString(u"old"), HeaderOf(list, 4));
  // The list argument may be null. A second run over the same dialog also leaves the label with
  // its text.
  CCommData::DialogControlI18nHelper(&dialog_, nullptr);
  EXPECT_EQ(CString(u"Account"), TextOf(label));
}

}  // namespace
