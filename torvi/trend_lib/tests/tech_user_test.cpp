#include "trend_lib/tech/tech_user.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tech/tech_user_binding.h"
#include "tech_test_support.h"
#include "trend_lib/tech/tech_catalogue.h"
#include "win32/module.h"

namespace {

using namespace tech_test;
using trend_test::Utf8;

constexpr int kAutoMA = 10000, kCross10 = 10001, kCross15 = 10002, kMinus8 = 10003, kFourLines = 10004;

// The tests' plug-in sits in the program folder; each test ends with the binding looking
// there again.
class UserTechnique : public ::testing::Test {
 protected:
  ~UserTechnique() override { trv::SetTechUserFolderForTesting(CTrvString()); }

  static std::filesystem::path PlugIn() { return std::filesystem::path(win32::GetProgramFolder()) / "TrendTech.so"; }
};

// Open at 60 + 30 sin(i / 10) and close at it until bar 128; bar 129 opens 34 and closes
// 32, bar 130 opens 34 and closes 35: the close crosses above the open low in their range.
CKData CrossingLines() {
  Bars bars;
  for (int i = 0; i < 129; ++i) {
    const double v = std::round((60 + 30 * std::sin(i / 10.0)) * 100) / 100;
    bars.push_back({v, v + 1, v - 1, v, 1000, 1000 * v});
  }
  bars.push_back({34, 35, 31, 32, 1000, 33000});
  bars.push_back({34, 36, 33, 35, 1000, 35000});
  return ToKData(bars);
}

TEST_F(UserTechnique, ThePlugInExportingPlainNamesIsBound) {
  EXPECT_EQ(CTechUser::GetTechUserCount(), 5u);
  EXPECT_EQ(Utf8(CTechUser::GetTechUserName(kAutoMA)), "AutoMA");
  EXPECT_EQ(Utf8(AfxGetSTTShortName(kCross10)), "C10");
  EXPECT_EQ(Utf8(AfxGetSTTFullName(kMinus8)), "Minus8(M8)");
  // Texts that fill their fields to the end are read whole and no further.
  const std::string name = Utf8(CTechUser::GetTechUserName(kFourLines));
  EXPECT_EQ(name.size(), 64u);
  EXPECT_EQ(name, "FourLinesFourLinesFourLinesFourLinesFourLinesFourLinesFourLines!");
  EXPECT_EQ(Utf8(CTechUser::GetTechUserShortName(kFourLines)), "FOURLINESFOURLIN");
  EXPECT_EQ(Utf8(CTechUser::GetTechUserName(10005)), "");
  EXPECT_EQ(Utf8(CTechUser::GetTechUserName(9999)), "");
}

TEST_F(UserTechnique, OneLineWithItsMovingAverage) {
  const Bars& walk = Walk();
  CKData k = ToKData(walk);
  CTechUser user(&k);
  ASSERT_TRUE(user.SetTechUserID(kAutoMA));
  EXPECT_EQ(user.GetTechUserID(), static_cast<UINT>(kAutoMA));
  EXPECT_EQ(user.GetLineCount(), 2u);
  EXPECT_EQ(Utf8(user.GetLineName(1)), "CLOSE");
  EXPECT_EQ(Utf8(user.GetLineName(2)), "MA");
  EXPECT_EQ(Utf8(user.GetLineName(6)), "");
  double line = 0, ma = 0;
  EXPECT_FALSE(user.Calculate(&line, &ma, 3, FALSE));
  ASSERT_TRUE(user.Calculate(&line, &ma, 10, FALSE));
  EXPECT_DOUBLE_EQ(line, walk[10].close);
  EXPECT_NEAR(ma, Mean(walk, 10, 5), 1e-12);
  // Its range is that of its own line.
  double lo = 0, hi = 0;
  ASSERT_TRUE(user.GetMinMaxInfo(0, 20, &lo, &hi));
  double least = walk[0].close, most = walk[0].close;
  for (int i = 0; i <= 20; ++i) {
    least = std::min(least, walk[i].close);
    most = std::max(most, walk[i].close);
  }
  EXPECT_EQ(lo, least);
  EXPECT_EQ(hi, most);
}

TEST_F(UserTechnique, FourLinesCalculateOnlyWithFourOutputs) {
  const Bars& walk = Walk();
  CKData k = ToKData(walk);
  CTechUser user(&k);
  ASSERT_TRUE(user.SetTechUserID(kFourLines));
  EXPECT_EQ(user.GetLineCount(), 4u);
  EXPECT_EQ(Utf8(user.GetLineName(4)), "LOWLOWLO");
  double v[5] = {};
  EXPECT_FALSE(user.Calculate(&v[0], 7, FALSE));
  EXPECT_FALSE(user.Calculate(&v[0], &v[1], 7, FALSE));
  EXPECT_FALSE(user.Calculate(&v[0], &v[1], &v[2], 7, FALSE));
  EXPECT_FALSE(user.Calculate(&v[0], &v[1], &v[2], &v[3], &v[4], 7, FALSE));
  ASSERT_TRUE(user.Calculate(&v[0], &v[1], &v[2], &v[3], 7, FALSE));
  EXPECT_EQ(v[0], walk[7].close);
  EXPECT_EQ(v[1], walk[7].open);
  EXPECT_EQ(v[2], walk[7].high);
  EXPECT_EQ(v[3], walk[7].low);
  double lo = 0, hi = 0;
  ASSERT_TRUE(user.GetMinMaxInfo(0, 9, &lo, &hi));
  EXPECT_EQ(lo, Lowest(walk, 9, 10));
  EXPECT_EQ(hi, Highest(walk, 9, 10));
}

TEST_F(UserTechnique, CrossesOfTenAreTheLibrarysAndOtherwiseThePlugInDecides) {
  CKData k = CrossingLines();
  struct Case {
    int id;
    int signal;
    UINT code;
  };
  const Case cases[] = {
      {kCross10, 10, CTechnique::GoldenCross},  // below the low gate, with intensities 10 and -10
      {kCross15, 5, CTechnique::BullTrend},     // 15 and -15: the plug-in's own 5
      {kMinus8, -8, CTechnique::BearTrend},
  };
  for (const Case& c : cases) {
    CTechUser user(&k);
    ASSERT_TRUE(user.SetTechUserID(c.id));
    UINT code = 0;
    EXPECT_EQ(user.GetSignal(130, &code), c.signal) << c.id;
    EXPECT_EQ(code, c.code) << c.id;
  }
  // Where the lines do not cross the plug-in answers for Cross10 as well.
  CTechUser cross(&k);
  ASSERT_TRUE(cross.SetTechUserID(kCross10));
  UINT code = 0;
  EXPECT_EQ(cross.GetSignal(128, &code), 5);
}

TEST_F(UserTechnique, ParametersAreTheIdAndTheDescription) {
  CKData k = ToKData(Walk());
  CTechUser source;
  ASSERT_TRUE(source.SetTechUserID(kFourLines));
  CTechUser copy(&k);
  copy.AttachParameters(source);
  EXPECT_EQ(copy.GetTechUserID(), static_cast<UINT>(kFourLines));
  EXPECT_EQ(copy.GetLineCount(), 4u);
  EXPECT_TRUE(copy.IsValidParameters());
  CTechUser invalid(&k);
  EXPECT_FALSE(invalid.SetTechUserID(10005));
  double v = 0;
  EXPECT_FALSE(invalid.Calculate(&v, 10, FALSE));
  EXPECT_EQ(invalid.GetTechUserID(), static_cast<UINT>(-1));  // the defaults replaced it
}

TEST_F(UserTechnique, WithoutThePlugInThereAreNone) {
  trend_test::TempFolder empty;
  trv::SetTechUserFolderForTesting(empty.WindowsPath());
  EXPECT_EQ(CTechUser::GetTechUserCount(), 0u);
  EXPECT_EQ(Utf8(AfxGetSTTName(10000)), "");
  CKData k = ToKData(Walk());
  CTechUser user(&k);
  EXPECT_FALSE(user.SetTechUserID(10000));
  EXPECT_EQ(user.GetTechUserID(), 10000u);
  EXPECT_FALSE(user.IsValidParameters());
  double v = 0;
  EXPECT_FALSE(user.Calculate(&v, 10, FALSE));
  UINT code = 0;
  EXPECT_EQ(user.GetSignal(10, &code), 0);
  // A failed load is tried again at the next use.
  std::filesystem::copy_file(PlugIn(), empty.path() / "TrendTech.so");
  EXPECT_EQ(CTechUser::GetTechUserCount(), 5u);
}

TEST_F(UserTechnique, APlugInOnTheSearchPathOrInTheWorkingFolderIsNeverLoaded) {
  // The program folder, where one lies, is on the library search path of the test program.
  ASSERT_TRUE(std::filesystem::exists(PlugIn()));
  trend_test::TempFolder empty, working;
  std::filesystem::copy_file(PlugIn(), working.path() / "TrendTech.so");
  std::filesystem::copy_file(PlugIn(), working.path() / "libTrendTech.so");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(working.path());
  trv::SetTechUserFolderForTesting(empty.WindowsPath());
  const UINT count = CTechUser::GetTechUserCount();
  std::filesystem::current_path(before);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(GetModuleHandleW(u"TrendTech.dll"), nullptr);
}

}  // namespace
