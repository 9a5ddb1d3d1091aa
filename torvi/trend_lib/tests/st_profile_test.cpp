/*
 * Exercises CStProfile from outside: values go in through setters and live list references, and
 * come back through getters, some of which repair or fill a list as they return it. The file tests
 * fill a profile, store it in a temporary folder, alter the bytes and load the result into a fresh
 * profile, so a value that differs from its default must have come from the file. The remaining
 * tests check the effective values that getters give for unset or out-of-range settings. The
 * technique tests also depend on a plug-in folder held outside the profile, so it is set before a
 * profile is used and put back afterwards.
 */
#include "trend_lib/profile/st_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "globals_for_testing.h"
#include "tech/tech_user_binding.h"
#include "trend_lib/tech/tech_parameters.h"
#include "trend_lib/tech/tech_user.h"
#include "trend_test_support.h"
#include "win32/module.h"

namespace {

using trend_test::TempFolder;
using trend_test::Utf8;

// Copies the elements, so the vector keeps its contents when the profile's own list is edited
// later, and gtest can compare and print it.
std::vector<DWORD> Ids(const CTrvDWordArray& list) {
  return std::vector<DWORD>(list.GetData(), list.GetData() + list.GetSize());
}

// Takes the string by value, so the caller's bytes stay intact for the next variant. The four
// bytes go in as they lie in memory, and offset + 4 must not pass the end: offset 12 replaces
// bytes 12 to 15, where the file version sits.
std::string Patched(std::string bytes, std::size_t offset, DWORD value) {
  std::copy_n(reinterpret_cast<const char*>(&value), 4, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  return bytes;
}

_alarm_cond_t ProfileCondition(DWORD kind, float value) {
  // Zeroes what the assignments below leave out, including any room in the code array after its
  // six copied characters.
  _alarm_cond_t cond{};
  cond.kind = kind;
  cond.market = TRV_MARKET_SHSE;
  std::copy_n(u"600000", 6, cond.code);
  cond.value = value;
  return cond;
}

// A profile whose every field that has a setter holds something other than its default.
void FillAll(CStProfile& p, const TempFolder& folder) {
  p.SetDefaultServer(u"server");
  CTrvStringArray list;
  list.Add(u"one");
  list.Add(u"二");
  p.SetDownloadServers(list);
  WINDOWPLACEMENT placement{sizeof(WINDOWPLACEMENT), 2, 3, {-1, -2}, {4, 5}, {10, 20, 300, 400}};
  p.SetWindowPlacement(&placement);
  p.SetQianlongPath(folder.WindowsPath());
  p.GetColorClassContainer().SetContainerDefault();
  p.GetColorClassContainer().SelectColorClass(u"哥特式配色方案");
  p.SetLastOpenedStrategy(list);
  p.SetLastActiveStrategy(u"a.stg");
  p.SetNetInfo(u"info", u"信息");
  p.SetLatestver(u"3.20");
  p.SetAutoResumeDRLimit(7);
  p.GetSListColumnsShow().RemoveAt(5, 10);
  CIndex column;
  column.m_nID = 10000;
  column.m_strName = u"每股价格比";
  column.SetExpressString(u"现价/每股收益");
  p.GetSListColumnsUser().Add(column);
  // Called for its side effect: the getter brings the order list up to date, which appends the
  // user column added just above, so the stored list already includes it.
  p.GetSListColumnsOrder();
  p.SetDiffDays(2);
  p.SetDiffPercentDays(3);
  p.SetScopeDays(4);
  p.SetRatioChangeHandDays(6);
  p.SetRatioVolumeDays(7);
  p.SetRSDays(8);
  p.SetYieldAverageDays(365);
  p.SetInfoCurrentServer(2);
  p.GetGraphTechsAll();
  // The first call fills the list with whatever defaults apply; emptying it afterwards leaves just
  // what the toggles below add. MACD then lands in the shown list and BOLL in the K-line list.
  p.GetGraphTechsShow().RemoveAll();
  p.ToggleGraphViewTech(STT_MACD);
  p.ToggleGraphViewTech(STT_BOLL);
  p.SetGraphKFormat(2);
  p.SetGraphMaindataType(3);
  p.SetAutoResumeDRBegin(20050101);
  // One structure serves both fonts. Just the height differs, -12 for the list and -14 for the
  // base view, so a mix-up of the two shows on loading.
  LOGFONTW font{};
  font.lfHeight = -12;
  std::copy_n(u"宋体", 2, font.lfFaceName);
  p.SetFontSListView(&font);
  font.lfHeight = -14;
  p.SetFontBaseView(&font);
  p.GetTechParameters().kdj.m_nRSVDays = 5;
  p.AddHTMLURLToExplorer(u"http://example.org/");
  p.SetRcvDriverDefault(list, list);
  p.SetTrader(u"trader");
  p.SetAutoSaveKDataMin(5);
  p.SetNotifyIcon(1);
  _alarm_cond_t cond = ProfileCondition(1, 5);
  p.GetAlarmCondContainer().Add(cond);
  p.SetLocalDataVersion(20060101);
}

class ProfileFile : public ::testing::Test {
 protected:
  CTrvString Path(const std::string& name) const { return folder_.WindowsPath(name); }

  // A failed Store is recorded but does not stop the test; the returned bytes are whatever the
  // folder then holds under that name.
  std::string Stored(CStProfile& profile, const std::string& name) {
    EXPECT_TRUE(profile.Store(Path(name)));
    return folder_.Read(name);
  }

  TempFolder folder_;
};

TEST_F(ProfileFile, StoreThenLoadKeepsEveryField) {
  CStProfile profile;
  FillAll(profile, folder_);
  const std::string first = Stored(profile, "first.set");
  CStProfile loaded;
  EXPECT_TRUE(loaded.Load(Path("first.set")));
  // What the loaded profile stores again is the same file, byte for byte.
  EXPECT_EQ(Stored(loaded, "second.set"), first);
  // Equal files alone would not reveal a field that Store leaves out, since it would be absent
  // from both. The getters below check sample fields against the values FillAll gave them.
  EXPECT_EQ(loaded.GetFileVersion(), 0x20050630u);
  EXPECT_EQ(Utf8(loaded.GetDefaultServer()), "server");
  EXPECT_EQ(loaded.GetColorClassContainer().GetSelected(), 2);
  EXPECT_EQ(loaded.GetColor(17), 0x6A02EAu);
  EXPECT_EQ(Utf8(loaded.GetSListColumnsUser().GetIndex(10000).m_strName), "每股价格比");
  EXPECT_EQ(loaded.GetRSDays(), 8);
  EXPECT_EQ(Ids(loaded.GetGraphTechsShow()), (std::vector<DWORD>{STT_MACD}));
  EXPECT_EQ(Ids(loaded.GetGraphTechsKLine()), (std::vector<DWORD>{STT_BOLL}));
  EXPECT_EQ(loaded.GetTechParameters().kdj.m_nRSVDays, 5);
  EXPECT_EQ(loaded.GetAlarmCondContainer().GetSize(), 1);
  EXPECT_EQ(loaded.GetLocalDataVersion(), 20060101);
  WINDOWPLACEMENT placement{};
  // Asserted, because the structure has meaningful contents only when the call succeeds.
  ASSERT_TRUE(loaded.GetWindowPlacement(&placement));
  EXPECT_EQ(placement.rcNormalPosition.bottom, 400);
  EXPECT_EQ(placement.ptMinPosition.y, -2);
  LOGFONTW font{};
  loaded.GetFontBaseView(&font);
  EXPECT_EQ(font.lfHeight, -14);
  EXPECT_EQ(loaded.GetQianlongPath(), folder_.WindowsPath());
}

TEST_F(ProfileFile, OlderVersionsLeaveTheLaterBlocksAtTheirDefaults) {
  CStProfile profile;
  FillAll(profile, folder_);
  profile.SetCacheDays(30);
  const std::string bytes = Stored(profile, "full.set");
  // Just the version changes; the later blocks are still in the file. Their defaults below
  // therefore show that Load goes by the version and not by how much data is left.
  folder_.Write("old.set", Patched(bytes, 12, 0x20040716));
  CStProfile old;
  EXPECT_TRUE(old.Load(Path("old.set")));
  EXPECT_EQ(Utf8(old.GetTrader()), "trader");
  EXPECT_EQ(old.GetAutoSaveKDataMin(), 5);
  EXPECT_EQ(old.GetNotifyIcon(), 0);
  EXPECT_EQ(old.GetAlarmCondContainer().GetSize(), 0);
  EXPECT_EQ(old.GetLocalDataVersion(), 20050630);
  // Stored 30 cache days load as 60.
  CStProfile current;
  // Set to 10 first, so that the 60 read below cannot be a value the profile already had.
  current.SetCacheDays(10);
  EXPECT_TRUE(current.Load(Path("full.set")));
  EXPECT_EQ(current.GetCacheDays(), 60u);
  EXPECT_EQ(current.GetNotifyIcon(), 1);
  // A file older than the block of HTML addresses has none of the blocks 24 to 30.
  folder_.Write("oldest.set", Patched(bytes, 12, 0x20030827));
  CStProfile oldest;
  EXPECT_TRUE(oldest.Load(Path("oldest.set")));
  EXPECT_EQ(oldest.GetHTMLURLToExplorer().GetSize(), 0);
  EXPECT_EQ(Utf8(oldest.GetTrader()), "");
  // The technique parameters still load at this version, so their block does not depend on the
  // later ones.
  EXPECT_EQ(oldest.GetTechParameters().kdj.m_nRSVDays, 5);
}

TEST_F(ProfileFile, FilesThatAreNotProfiles) {
  CStProfile source;
  FillAll(source, folder_);
  const std::string bytes = Stored(source, "full.set");
  // Load returning TRUE does not mean that settings were taken: a wrong first byte and a newer
  // version both give TRUE and change no checked setting. GetFileVersion tells them apart, with 0
  // for the former and the file's own number for the latter. An empty file and one of 524289
  // bytes, one more than 512 KiB, give FALSE. The large one is a valid profile padded with zeros,
  // so its size alone rules it out.
  struct Case {
    const char* name;
    std::string bytes;
    BOOL loaded;
    DWORD version;
  } cases[] = {
      {"magic.set", "X" + bytes.substr(1), TRUE, 0},
      {"newer.set", Patched(bytes, 12, 0x20050701), TRUE, 0x20050701},
      {"empty.set", "", FALSE, 0},
      {"large.set", bytes + std::string(524289 - bytes.size(), '\0'), FALSE, 0},
  };
  for (const Case& c : cases) {
    folder_.Write(c.name, c.bytes);
    CStProfile profile;
    // Differs from both the default and the stored "trader", so an untouched field can be told
    // from a loaded or a reset one.
    profile.SetTrader(u"kept");
    EXPECT_EQ(profile.Load(Path(c.name)), c.loaded) << c.name;
    EXPECT_EQ(Utf8(profile.GetTrader()), "kept") << c.name;
    EXPECT_EQ(Utf8(profile.GetDefaultServer()), "www.example.com:80:main") << c.name;
    EXPECT_EQ(profile.GetFileVersion(), c.version) << c.name;
  }
  CStProfile profile;
  EXPECT_FALSE(profile.Load(Path("missing.set")));
  EXPECT_FALSE(profile.Load(nullptr));
  EXPECT_FALSE(profile.Store(u""));
  // Store does not create the folder that is to hold the file.
  EXPECT_FALSE(profile.Store(Path("no-such-folder\\p.set")));
}

TEST_F(ProfileFile, ADamagedFileLoadsWhatItCan) {
  CStProfile source;
  FillAll(source, folder_);
  const std::string bytes = Stored(source, "full.set");
  // What comes before the cut loads; the field it cuts and the rest keep their values.
  for (std::size_t length : {std::size_t{13}, bytes.size() / 2, bytes.size() - 1}) {
    folder_.Write("cut.set", bytes.substr(0, length));
    CStProfile profile;
    profile.SetTrader(u"kept");
    // A cut file still counts as loaded. Length 13 ends inside the version at bytes 12 to 15, so
    // nothing after it is read. Half the file reaches the default server but not the trader, and
    // one missing byte spoils just the end, after the trader.
    EXPECT_TRUE(profile.Load(Path("cut.set"))) << length;
    EXPECT_EQ(Utf8(profile.GetTrader()), length < bytes.size() - 1 ? "kept" : "trader") << length;
    EXPECT_EQ(Utf8(profile.GetDefaultServer()), length > 16 ? "server" : "www.example.com:80:main") << length;
  }
  // A colour count that the data cannot hold is refused before anything is made for it.
  const std::size_t colours = bytes.find(std::string("\x02\0\0\0\x04\0\0\0", 8));
  ASSERT_NE(colours, std::string::npos);
  folder_.Write("colours.set", Patched(bytes, colours + 4, 0x7FFFFFFF));
  CStProfile profile;
  EXPECT_TRUE(profile.Load(Path("colours.set")));
  EXPECT_EQ(profile.GetColorClassContainer().GetSize(), 1);
  EXPECT_EQ(Utf8(profile.GetDefaultServer()), "server");
  // Loading stops at the refused count: the server before it is taken, while the RS days after it
  // stay at the default 5 instead of the stored 8.
  EXPECT_EQ(profile.GetRSDays(), 5);
}

TEST(Profile, SettingsAndTheirEffectiveValues) {
  CStProfile p;
  // Both -1 and 0 read back as the default limit, 11.
  p.SetAutoResumeDRLimit(-1);
  EXPECT_EQ(p.GetAutoResumeDRLimit(), 11);
  p.SetAutoResumeDRLimit(0);
  EXPECT_EQ(p.GetAutoResumeDRLimit(), 11);
  p.SetAutoResumeDRBegin(0xFFFFFFFF);
  EXPECT_EQ(p.GetAutoResumeDRBegin(), 20040519u);
  // An unknown format reads back as 1, whereas 3 is kept.
  p.SetGraphKFormat(7);
  EXPECT_EQ(p.GetGraphKFormat(), 1);
  p.SetGraphKFormat(3);
  EXPECT_EQ(p.GetGraphKFormat(), 3);
  p.SetGraphMaindataType(0);
  EXPECT_EQ(p.GetGraphMaindataType(), 1);
  EXPECT_EQ(p.GetMaxDaysCalculate(), 5);
  EXPECT_EQ(p.GetYieldAverageDays(), 720);
  p.SetRatioChangeHandDays(45);
  // The result follows the largest day setting up to a ceiling of 30: 45 gives 30, and 12 gives
  // 12. The yield average days do not count, as neither the default 720 nor 100 moves it.
  EXPECT_EQ(p.GetMaxDaysCalculate(), 30);
  p.SetRatioChangeHandDays(12);
  p.SetYieldAverageDays(100);
  EXPECT_EQ(p.GetMaxDaysCalculate(), 12);

  // Starts at -1 so that the 0 read below must have been written by GetNetInfo.
  int later = -1;
  CTrvString a, b;
  p.GetNetInfo(a, b, &later);
  EXPECT_EQ(later, 0);
  p.SetNetInfo(u"x", u"y");
  p.SetNetInfoShowLater(0);
  // Setting the same pair again leaves the cleared flag at 0; changing the second text from y to z
  // raises it to 1.
  p.SetNetInfo(u"x", u"y");
  p.GetNetInfo(a, b, &later);
  EXPECT_EQ(Utf8(a + b), "xy");
  EXPECT_EQ(later, 0);
  p.SetNetInfo(u"x", u"z");
  p.GetNetInfo(a, b, &later);
  EXPECT_EQ(later, 1);

  EXPECT_FALSE(p.HasNewVersion());
  p.SetLatestver(u"3.99");
  // With the program at 3.10, a higher number after the point is not reported as new; 4.0 is.
  EXPECT_FALSE(p.HasNewVersion());
  p.SetLatestver(u"4.0");
  EXPECT_TRUE(p.HasNewVersion());
  EXPECT_EQ(Utf8(p.GetVersion()), "3.10");
  // No mail credential is built in; the endpoints are neutral values.
  EXPECT_EQ(Utf8(p.GetEvaluateSMTPUser()), "");
  EXPECT_EQ(Utf8(p.GetEvaluateSMTPPasswd()), "");
  EXPECT_EQ(Utf8(p.GetProductURL()), "http://www.example.com:80/product/ravlin/");
  EXPECT_EQ(Utf8(p.GetSupportMailto()), "mailto:support@example.com?subject=Support");

  CTrvStringArray first, second;
  EXPECT_FALSE(p.GetRcvDriverDefault(first, second));
  // One non-empty list of the two is enough for the getter to return TRUE.
  second.Add(u"driver");
  p.SetRcvDriverDefault(first, second);
  EXPECT_TRUE(p.GetRcvDriverDefault(first, second));
}

TEST(Profile, WindowPlacementIsCheckedBeforeItIsUsed) {
  // The rectangles are left, top, right, bottom. A top of -5 is still taken and -6 is not; a width
  // of 4, an empty width or height, and a left edge far off the screen are refused.
  struct Case {
    RECT normal;
    BOOL taken;
  } cases[] = {
      {{0, 0, 800, 600}, TRUE},        {{0, 0, 4, 600}, FALSE},     {{0, -6, 800, 600}, FALSE},
      {{0, -5, 800, 600}, TRUE},       {{800, 0, 800, 600}, FALSE}, {{0, 600, 800, 600}, FALSE},
      {{-100000, 0, 800, 600}, FALSE},
  };
  for (const Case& c : cases) {
    CStProfile p;
    WINDOWPLACEMENT in{sizeof(WINDOWPLACEMENT), 0, 1, {0, 0}, {0, 0}, c.normal};
    p.SetWindowPlacement(&in);
    WINDOWPLACEMENT out{};
    EXPECT_EQ(p.GetWindowPlacement(&out), c.taken) << c.normal.left << "," << c.normal.top << "," << c.normal.right;
    // On refusal the caller's structure is left as it was, so the zeroed length stays 0.
    EXPECT_EQ(out.length, c.taken ? sizeof(WINDOWPLACEMENT) : 0u);
  }
  CStProfile empty;
  WINDOWPLACEMENT out{};
  EXPECT_FALSE(empty.GetWindowPlacement(&out));
}

TEST(Profile, StockListColumns) {
  CStProfile p;
  // Column 2 comes before column 1, then 3 to 79 follow in order, 79 entries in total.
  std::vector<DWORD> defaults = {2, 1};
  for (DWORD id = 3; id <= 79; ++id) defaults.push_back(id);
  EXPECT_EQ(Ids(p.GetSListColumnsShow()), defaults);
  // One entry too many resets both lists.
  p.GetSListColumnsOrder().Add(80);
  // Cuts the shown list to 9 entries, so its return to 79 shows that the reset reached it too.
  p.GetSListColumnsShow().RemoveAt(0, 70);
  EXPECT_EQ(Ids(p.GetSListColumnsOrder()), defaults);
  EXPECT_EQ(Ids(p.GetSListColumnsShow()), defaults);
  // A user column belongs at the end; repeats go.
  CIndex column;
  column.m_nID = 10000;
  p.GetSListColumnsUser().Add(column);
  defaults.push_back(10000);
  EXPECT_EQ(Ids(p.GetSListColumnsOrder()), defaults);
  // The reference is to the profile's own list, so edits take effect at once and are tidied by the
  // next getter call. The first of the repeated 5s stays, the order 5, 3 is kept, and the user
  // column is not forced back in.
  CTrvDWordArray& shown = p.GetSListColumnsShow();
  shown.RemoveAll();
  for (DWORD id : {5u, 5u, 3u}) shown.Add(id);
  EXPECT_EQ(Ids(p.GetSListColumnsShow()), (std::vector<DWORD>{5, 3}));
}

TEST(Profile, FoldersUnderTheWorkDirectory) {
  TempFolder folder;
  CStProfile p;
  p.SetWorkDirectoryForTesting(folder.WindowsPath());
  EXPECT_EQ(p.GetSelfDBBasePath(TRV_MARKET_SZSE), folder.WindowsPath("data\\sz\\bas\\"));
  EXPECT_EQ(p.GetSelfDBBasePath(TRV_MARKET_SHSE), folder.WindowsPath("data\\sh\\bas\\"));
  EXPECT_EQ(p.GetDomainFile(), folder.WindowsPath("history\\domain.dat"));
  EXPECT_EQ(p.GetProjectPath(), folder.WindowsPath("projects\\"));
  // The getter itself has made the folder; the repeated call below shows that an existing one is
  // accepted as well.
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "projects"));
  EXPECT_EQ(p.GetProjectPath(), folder.WindowsPath("projects\\"));
  // A path to a folder that does not exist reads back as empty.
  p.SetQianlongPath(folder.WindowsPath("absent"));
  EXPECT_TRUE(p.GetQianlongPath().IsEmpty());
  // A folder under a file cannot be made.
  folder.Write("file", "x");
  p.SetWorkDirectoryForTesting(folder.WindowsPath("file") + u"\\");
  EXPECT_TRUE(p.GetExportPath().IsEmpty());
  // Without a folder of its own the profile uses the library's.
  CStProfile own;
  // The closing backslash lets file and folder names be appended directly.
  EXPECT_EQ(own.GetWorkDirectory().Right(1), u"\\");
  EXPECT_EQ(own.GetSelfDBPath(), own.GetWorkDirectory());
}

TEST(Profile, FontsFallBackToTheSystems) {
  CStProfile p;
  LOGFONTW font{};
  EXPECT_FALSE(CStProfile::IsValidFont(&font));
  EXPECT_FALSE(CStProfile::IsValidFont(nullptr));
  p.GetFontSListView(&font);
  EXPECT_TRUE(CStProfile::IsValidFont(&font));
  LOGFONTW fixed{};
  p.GetFontBaseView(&fixed);
  EXPECT_TRUE(CStProfile::IsValidFont(&fixed));
  font.lfHeight = -20;
  p.SetFontSListView(&font);
  LOGFONTW back{};
  p.GetFontSListView(&back);
  EXPECT_EQ(back.lfHeight, -20);
  // A null target must be tolerated; the call just has to return.
  p.GetFontSListView(nullptr);
}

TEST(Profile, TheCurrentStockOfEitherContainer) {
  // Never handed to the profile, which finds it by itself, so it has to be alive while the profile
  // looks up stocks.
  trend_test::MainContainerForTesting main;
  main.Add(trend_test::StockOf(TRV_MARKET_SHSE, u"600000", CStockInfo::typeshA));
  main.Add(trend_test::StockOf(TRV_MARKET_SHSE, u"600001", CStockInfo::typeshA));
  CStProfile p;
  EXPECT_TRUE(p.SetCurrentStock(u"600000", FALSE));
  CStockInfo info;
  EXPECT_TRUE(p.GetNextStock(&info));
  EXPECT_EQ(Utf8(CTrvString(info.GetStockCode())), "600001");
  EXPECT_TRUE(p.GetPrevStock(&info));
  EXPECT_EQ(Utf8(CTrvString(info.GetStockCode())), "600000");
  // The stock list's container does not hold it.
  EXPECT_FALSE(p.SetCurrentStock(0, TRUE));
  // The failed call still has an effect: the profile has no current stock until one is chosen
  // again. Positions count from 0, so 1 below is 600001.
  EXPECT_FALSE(p.GetCurrentStock(&info));
  EXPECT_TRUE(p.SetCurrentStock(1, FALSE));
  EXPECT_TRUE(p.GetCurrentStock(&info));
  EXPECT_EQ(Utf8(CTrvString(info.GetStockCode())), "600001");
}

// The user techniques of the plug-in in a chosen folder; the program folder again afterwards.
class GraphTechniques : public ::testing::Test {
 protected:
  // The body runs before the member folder is destroyed, so the setting no longer points at that
  // folder when it goes. It also runs after a failed assertion, which keeps the choice from
  // reaching later tests.
  ~GraphTechniques() override { trv::SetTechUserFolderForTesting(CTrvString()); }

  static void UseTwoTechniques() {
    std::string folder = win32::GetProgramFolder() + "/two_techniques";
    std::replace(folder.begin(), folder.end(), '/', '\\');
    trv::SetTechUserFolderForTesting(CTrvString(win32::Utf8ToUtf16(folder).c_str()));
    // ASSERT needs a function returning void, and it ends this helper, not the test that called
    // it.
    ASSERT_EQ(CTechUser::GetTechUserCount(), 2u);
  }

  TempFolder noPlugIn_;
};

TEST_F(GraphTechniques, WithoutUserTechniquesNoPaneIsShown) {
  trv::SetTechUserFolderForTesting(noPlugIn_.WindowsPath());
  CStProfile p;
  EXPECT_TRUE(p.GetGraphTechsShow().GetSize() == 0);
  EXPECT_EQ(Ids(p.GetGraphTechsKLine()), (std::vector<DWORD>{STT_MA}));
  EXPECT_EQ(p.GetGraphTechsAll().GetSize(), 53);
  // Only the first call fills an empty list.
  p.ToggleGraphViewTech(STT_MA);
  EXPECT_TRUE(p.GetGraphTechsKLine().GetSize() == 0);
  EXPECT_FALSE(p.IsGraphTechShow(STT_MA));
}

TEST_F(GraphTechniques, WithTwoUserTechniquesTheVolumeAndTheFirstAreShown) {
  UseTwoTechniques();
  CStProfile p;
  EXPECT_EQ(Ids(p.GetGraphTechsShow()), (std::vector<DWORD>{STT_VOLUME, 10000}));
  const std::vector<DWORD> all = Ids(p.GetGraphTechsAll());
  // The 53 built-in techniques are followed by the two user ones, 10000 and 10001.
  ASSERT_EQ(all.size(), 55u);
  EXPECT_EQ(all.front(), 1u);
  EXPECT_EQ(all[54], 10001u);
  EXPECT_TRUE(p.IsGraphTechShow(10000));
  // MA is absent from the shown list compared above; it counts as shown because it is in the
  // K-line list.
  EXPECT_TRUE(p.IsGraphTechShow(STT_MA));
  EXPECT_FALSE(p.IsGraphTechShow(STT_MACD));
  // A list of the wrong length is rebuilt, and the shown list with it.
  p.GetGraphTechsAll().RemoveAt(0);
  // MACD is missing from the final shown list because the rebuild puts the defaults back.
  p.ToggleGraphViewTech(STT_MACD);
  EXPECT_EQ(p.GetGraphTechsAll().GetSize(), 55);
  EXPECT_EQ(Ids(p.GetGraphTechsShow()), (std::vector<DWORD>{STT_VOLUME, 10000}));
}

TEST_F(GraphTechniques, ShowingAndToggling) {
  // Without user techniques the shown list has no defaults, so the expected lists hold just what
  // the case puts there.
  trv::SetTechUserFolderForTesting(noPlugIn_.WindowsPath());
  // Ids up to 7 belong to the K-line list, higher ones to panes. Showing replaces: 8 on {11, 9}
  // gives {11, 8}, and 3 on {2, 1} gives {3, 1}. With a single pane it is appended, and a pane
  // already present moves to the end. Toggling removes an id that is there; otherwise it puts a
  // K-line id in front, {1} becoming {2, 1}, and a pane last, {11, 9} becoming {11, 9, 12}.
  struct Case {
    std::vector<DWORD> before;
    bool toggle;
    UINT id;
    std::vector<DWORD> shown;
    std::vector<DWORD> kLine;
  } cases[] = {
      {{11, 9}, false, 8, {11, 8}, {}}, {{11}, false, 8, {11, 8}, {}},
      {{8, 11}, false, 8, {11, 8}, {}}, {{}, false, 8, {8}, {}},
      {{2, 1}, false, 3, {}, {3, 1}},   {{}, false, 3, {}, {3}},
      {{1}, true, 2, {}, {2, 1}},       {{2, 1}, true, 2, {}, {1}},
      {{11, 9}, true, 11, {9}, {}},     {{11, 9}, true, 12, {11, 9, 12}, {}},
  };
  for (const Case& c : cases) {
    CStProfile p;
    // Toggling in reverse order puts K-line techniques in the order given.
    for (auto id = c.before.rbegin(); id != c.before.rend(); ++id) {
      if (*id > 7) continue;
      p.ToggleGraphViewTech(*id);
    }
    // Panes are appended when toggled on, so they go in forward order.
    for (DWORD id : c.before) {
      if (id > 7) p.ToggleGraphViewTech(id);
    }
    if (c.toggle) {
      p.ToggleGraphViewTech(c.id);
    } else {
      p.ShowGraphViewTech(c.id);
    }
    EXPECT_EQ(Ids(p.GetGraphTechsShow()), c.shown) << c.id;
    // In the pane cases the K-line list was never touched, and reading it would fill it with MA
    // instead of the empty list in the table.
    if (c.id <= 7) {
      EXPECT_EQ(Ids(p.GetGraphTechsKLine()), c.kLine) << c.id;
    }
  }
}

}  // namespace
