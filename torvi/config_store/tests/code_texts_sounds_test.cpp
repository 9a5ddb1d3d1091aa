// Code texts (through the resource strings) and the order sounds (through a recording sink).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "win32/code_page.h"
#include "win32/module.h"
#include "win32/path_map.h"
#include "win32/sound.h"

namespace {

using C = CConfigData;

// --- Code texts ---------------------------------------------------------------------------

struct CodeTextCase {
  // Taken from the macro's stringized operation name and reused as the test name, so it has to be
  // a valid identifier and unique in the suite.
  const char* name;
  // Takes a plain int so that one table can hold operations whose code parameters are different
  // enum types.
  std::function<CString(const C&, int)> text;
  // The resource text of each code, in code order; the next code has no text.
  std::vector<UINT> ids;
};

// The position of an id in the trailing list is the code it belongs to: for GetCallPutString, code
// 0 expects text 13266 and code 1 expects 13265. The lambda casts any int to the enum, which lets
// the test pass codes outside the list as well.
#define CODE_TEXT(operation, type, ...)                                                          \
  CodeTextCase {                                                                                 \
#operation, [](const C& c, int code) { return c.operation(C::type(code)); }, { __VA_ARGS__ } \
  }

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const CodeTextCase& c) { return out << c.name; }

// Reads the expected text from the language library loaded at the moment, so no wording is
// repeated in the tests. An id that cannot be loaded is reported here, and the zeroed buffer then
// stands for an empty text.
CString ResourceText(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  EXPECT_NE(CResMgr::GetInstance()->LoadResString(id, buffer), 0) << "no text " << id;
  return CString(buffer);
}

// The resource manager is one object for the whole process, so the language is chosen before each
// case and released after it; otherwise a case would depend on the one run before.
class CodeTextTest : public ::testing::TestWithParam<CodeTextCase> {
 protected:
  void SetUp() override { CResMgr::GetInstance()->SwitchLang(0); }
  // Back to no library, as the process started.
  void TearDown() override { CResMgr::GetInstance()->FreeLangDLL(); }
};

TEST_P(CodeTextTest, EachCodeGivesItsResourceText) {
  const CodeTextCase& c = GetParam();
  const CConfigData data;
  for (std::size_t code = 0; code < c.ids.size(); ++code) {
    const CString expected = ResourceText(c.ids[code]);
    // Two empty texts would compare equal below, so a blank resource has to fail here.
    EXPECT_FALSE(expected.IsEmpty());
    EXPECT_EQ(c.text(data, static_cast<int>(code)), expected) << "code " << code;
  }
  // The first code behind the list and -1 must both give an empty text. This also fixes the number
  // of codes: one that gains a text fails here until its id is added to the table.
  EXPECT_TRUE(c.text(data, static_cast<int>(c.ids.size())).IsEmpty());
  EXPECT_TRUE(c.text(data, -1).IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CodeTextTest,
    ::testing::Values(CODE_TEXT(GetBuySellString, BuySellType, 13263, 13264),
                      CODE_TEXT(GetCallPutString, CallPutType, 13266, 13265, 13301),
                      CODE_TEXT(GetInputChannelString, InputChannelType, 13294, 13295, 13296),
                      CODE_TEXT(GetOpenCloseString, OpenCloseType, 13267, 13268, 13301),
                      CODE_TEXT(GetBankChequeString, BankChequeType, 13275, 13276, 13277),
                      CODE_TEXT(GetWaitingDoneStandbyString, WaitingDoneStandby, 13278, 13279, 13280),
                      CODE_TEXT(GetDepositWithdrawString, DepositWithdraw, 13284, 13285),
                      CODE_TEXT(GetMulitPartiallyString, MulitPartiallyFilled, 13286, 13287, 13288),
                      CODE_TEXT(GetYNByLateTradeString, YesNoByLateTradeALL, 13297, 13298, 13299, 13300, 13301),
                      CODE_TEXT(GetShowHideString, ShowHideType, 13269, 13270),
                      CODE_TEXT(GetCancellAendString, CancellAmendType, 13289, 13290, 13291, 13292, 13293),
                      CODE_TEXT(GetYesNoString, YESNOTYPE, 13273, 13274), CODE_TEXT(GetViewString, ViewType, 13261),
                      CODE_TEXT(GetDownLoadString, DownLoadType, 13262),
                      CODE_TEXT(GetUpDownString, UPDOWNTYPE, 13259, 13260)),
    [](const ::testing::TestParamInfo<CodeTextCase>& info) { return std::string(info.param.name); });

// One object is asked before and after the switch, so the text has to be looked up at each call
// and not kept from the first.
TEST(CodeTextLanguageTest, FollowsTheCurrentLanguage) {
  const CConfigData data;
  CResMgr::GetInstance()->SwitchLang(0);
  const CString english = data.GetBuySellString(C::BuySellType(0));
  CResMgr::GetInstance()->SwitchLang(2);
  const CString chinese = data.GetBuySellString(C::BuySellType(0));
  // Has to be read before FreeLangDLL, while language 2 is still the one loaded.
  const CString chineseResource = ResourceText(13263);
  CResMgr::GetInstance()->FreeLangDLL();
  EXPECT_EQ(chinese, chineseResource);
  // Without this check the test would also pass if the switch had no effect and both reads gave
  // the same text.
  EXPECT_NE(chinese, english);
}

// --- Sounds -------------------------------------------------------------------------------

class RecordingSoundSink : public win32::SoundSink {
 public:
  // Keeps a copy of the request and reports success, so the code under test goes on as if the
  // sound had been played.
  bool Play(const win32::SoundRequest& request) override {
    requests.push_back(request);
    return true;
  }
  void Stop() override {}

  std::vector<win32::SoundRequest> requests;
};

// The Media folder beside the test program's folder, created when missing; the sound files
// a test puts there carry a unique name and are removed again.
class SoundTest : public ::testing::Test {
 protected:
  // The sink is a member of the fixture, so TearDown has to unhook it before the fixture is
  // destroyed.
  void SetUp() override { win32::SetSoundSinkForTesting(&sink_); }
  void TearDown() override {
    win32::SetSoundSinkForTesting(nullptr);
    std::error_code ignored;
    // The error_code overload does not throw, so a file that a test has already removed does no
    // harm here.
    for (const auto& file : created_) std::filesystem::remove(file, ignored);
  }

  // A program folder /x/bin gives /x/Media. This counts on a folder without a trailing separator,
  // as parent_path would otherwise strip nothing but the separator.
  static std::filesystem::path MediaFolder() {
    return std::filesystem::path(win32::GetProgramFolder()).parent_path() / "Media";
  }

  // A sound file in `folder`; with `name` empty the name is made unique to this process.
  std::filesystem::path MakeSound(const std::filesystem::path& folder, std::string name = {}) {
    // Process id and random number keep apart several runs that share one Media folder.
    if (name.empty()) {
      name = "sound-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device()()) + ".wav";
    }
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    // A file that was there before is used as it is and not noted, so TearDown deletes just what
    // this fixture created.
    if (!std::filesystem::exists(file)) {
      // The stream is a temporary, so the file is closed at the end of this statement, before a
      // play operation looks for it.
      std::ofstream(file, std::ios::binary) << "RIFF";
      created_.push_back(file);
    }
    return file;
  }

  // The setters are given paths in Windows form, while the recorded requests are compared with the
  // native form.
  static CString WindowsPath(const std::filesystem::path& path) { return CString(win32::ToWindowsPath(path.string())); }

  RecordingSoundSink sink_;
  std::vector<std::filesystem::path> created_;
};

TEST_F(SoundTest, SoundFolderIsTheMediaSiblingOfTheProgramFolder) {
  const CConfigData data;
  EXPECT_EQ(data.GetSoundDir(), WindowsPath(MediaFolder()) + u"\\");
}

// Each event: its switch, its path setter and its play operation.
struct SoundEvent {
  const char* name;
  // The three member pointers of a row must belong to the same event; a crossed row shows up as
  // silence or as a wrong path.
  void (C::*enable)(int);
  void (C::*setPath)(CString);
  void (C::*play)() const;
};

std::ostream& operator<<(std::ostream& out, const SoundEvent& e) { return out << e.name; }

// Uses WithParamInterface because SoundTest already brings in the testing::Test base.
class EventSoundTest : public SoundTest, public ::testing::WithParamInterface<SoundEvent> {};

TEST_P(EventSoundTest, PlaysItsOwnFileOnlyWhenSwitchedOn) {
  const SoundEvent& e = GetParam();
  // The path set is a bare file name, which has to be resolved against the Media folder.
  const std::filesystem::path file = MakeSound(MediaFolder());
  CConfigData data;
  (data.*e.setPath)(CString(win32::Utf8ToUtf16(file.filename().string())));

  (data.*e.play)();
  // The path is already set at this point, so the silence can come from the switch alone, which
  // starts at 0.
  EXPECT_TRUE(sink_.requests.empty()) << "played while switched off";

  (data.*e.enable)(1);
  (data.*e.play)();
  // Fatal on failure, because the lines below index the first request.
  ASSERT_EQ(sink_.requests.size(), 1u);
  EXPECT_EQ(sink_.requests[0].path, file.string());
  EXPECT_TRUE(sink_.requests[0].async);
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventSoundTest,
    ::testing::Values(
        SoundEvent{"Filled", &C::SetEnableFilledOrderSound, &C::SetFilledOrderSoundPath, &C::PlayOrderFilledSound},
        SoundEvent{"Queued", &C::SetEnableQueueOrderSound, &C::SetQueueOrderSoundPath, &C::PlayOrderQueuedSound},
        SoundEvent{"Cancelled", &C::SetEnableCancelledOrderSound, &C::SetCancelledOrderSoundPath,
                   &C::PlayOrderCancelledSound},
        SoundEvent{"Approvalled", &C::SetEnableApprovalledOrderSound, &C::SetApprovalledOrderSoundPath,
                   &C::PlayOrderApprovalledSound},
        SoundEvent{"Credit", &C::SetEnableCreditNewOrderSound, &C::SetCreditNewOrderSoundPath,
                   &C::PlayCreditOrderSound},
        SoundEvent{"Reject", &C::SetEnableRejectOrderSound, &C::SetRejectSoundPath, &C::PlayRejectOrderSound},
        SoundEvent{"Amend", &C::SetEnableAmendOrderSound, &C::SetCreditAmendSoundPath, &C::PlayAmendOrderSound},
        SoundEvent{"AlertPrice", &C::SetEnableAlertPriceSound, &C::SetAlertPriceSoundPath, &C::PlayAlertPriceSound}),
    [](const ::testing::TestParamInfo<SoundEvent>& info) { return std::string(info.param.name); });

TEST_F(SoundTest, PathWithABackslashIsPlayedAsItStands) {
  // mkdtemp replaces the X characters in place, so it needs a writable buffer, and afterwards
  // pattern holds the real folder name.
  std::string pattern = (std::filesystem::temp_directory_path() / "sounds-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path file = MakeSound(pattern, "Fill.wav");
  CConfigData data;
  data.SetEnableFilledOrderSound(1);
  data.SetFilledOrderSoundPath(WindowsPath(file));
  data.PlayOrderFilledSound();
  ASSERT_EQ(sink_.requests.size(), 1u);
  EXPECT_EQ(sink_.requests[0].path, file.string());
  std::filesystem::remove_all(pattern);
}

TEST_F(SoundTest, MissingOrEmptyPathPlaysTheDefaultSound) {
  CConfigData data;
  data.SetEnableRejectOrderSound(1);
  data.PlayRejectOrderSound();  // the sound folder itself is no file
  data.SetRejectSoundPath(u"no-such-sound.wav");
  data.PlayRejectOrderSound();
  ASSERT_EQ(sink_.requests.size(), 2u);
  // An empty request path stands for the default sound.
  EXPECT_EQ(sink_.requests[0].path, "");
  EXPECT_EQ(sink_.requests[1].path, "");
}

TEST_F(SoundTest, CashVoucherSoundIgnoresTheSwitches) {
  // The name is fixed because PlayCashOrderSound takes its file from no setter. The object below
  // is fresh, with its sound switches at 0, and the sound is still requested.
  const std::filesystem::path file = MakeSound(MediaFolder(), "Execute_Partial.wav");
  const CConfigData data;
  data.PlayCashOrderSound();
  ASSERT_EQ(sink_.requests.size(), 1u);
  EXPECT_EQ(sink_.requests[0].path, file.string());
  EXPECT_TRUE(sink_.requests[0].async);
}

}  // namespace
