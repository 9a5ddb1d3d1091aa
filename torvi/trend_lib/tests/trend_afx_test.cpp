/*
 * Checks the free Afx functions: opening, swapping and releasing the data source, reloading and
 * preparing a stock's bars, and the small helpers for paths, texts, groups and locks. Much of this
 * works on objects shared by the whole process, namely the installed database, the profile and the
 * main index stocks. Tests that install a local database therefore take it out again with
 * AfxSetDB(nullptr) before it goes out of scope, and tests that fill an index clear it at the end.
 */
#include "trend_lib/trend_afx.h"

#include <gtest/gtest.h>

#include "bars_for_testing.h"
#include "facade_fixtures.h"
#include "globals_for_testing.h"
#include "trend_lib/data/domain.h"
#include "trend_lib/store/st_database.h"

namespace {

using trend_test::At;
using trend_test::DaysFrom;
using trend_test::FacadeForTesting;
using trend_test::FixtureStore;
using trend_test::Gbk;
using trend_test::Utf8;

TEST(EntryPoints, TheMainIndexOfEachMarket) {
  EXPECT_EQ(Utf8(CTrvString(AfxGetStockMain(0).GetStockCode())), "1A0001");
  EXPECT_EQ(&AfxGetStockMain(TRV_MARKET_SHSE), &AfxGetStockMain(0));
  CStock& shenzhen = AfxGetStockMain(TRV_MARKET_SZSE);
  EXPECT_EQ(Utf8(CTrvString(shenzhen.GetStockCode())), "399001");
  EXPECT_EQ(shenzhen.GetStockInfo().GetMarket(), TRV_MARKET_SZSE);
  // A cleared index gets its code back at the next call.
  shenzhen.Clear();
  EXPECT_EQ(Utf8(CTrvString(AfxGetStockMain(TRV_MARKET_SZSE).GetStockCode())), "399001");
}

TEST(EntryPoints, OpeningTheDataSourceStopsAtTheOwnDataFolder) {
  trend_test::ProfileFolderForTesting folder;
  // A work directory that is not there cannot take the own data folders.
  AfxGetProfile().SetWorkDirectoryForTesting(folder.folder().WindowsPath("missing"));
  WCHAR message[100];
  // Filling with x first makes the zero at message[99] prove that the call wrote to the end of the
  // buffer.
  std::fill_n(message, 100, u'x');
  EXPECT_FALSE(AfxInitializeDB(message, 100));
  EXPECT_EQ(Utf8(CTrvString(message)), "创建数据文件失败，请重新安装本软件，或者与软件供应商联系");
  EXPECT_EQ(message[99], 0);
  // A size of 1 leaves room for the terminating zero alone; the y behind it shows that nothing is
  // written past the given size.
  WCHAR tiny[2] = {u'x', u'y'};
  EXPECT_FALSE(AfxInitializeDB(tiny, 1));
  EXPECT_EQ(tiny[0], 0);
  EXPECT_EQ(tiny[1], u'y');
  // Six elements hold five characters and the zero, so the message is cut but still terminated.
  WCHAR cut[6];
  EXPECT_FALSE(AfxInitializeDB(cut, 6));
  EXPECT_EQ(Utf8(CTrvString(cut)), "创建数据文");
  EXPECT_FALSE(AfxInitializeDB(nullptr, 0));
  EXPECT_TRUE(AfxReleaseDB());
  EXPECT_FALSE(AfxGetDB().IsOK());
  EXPECT_FALSE(std::filesystem::exists(folder.folder().path() / "missing"));
}

TEST(EntryPoints, OpeningTheDataSourceLaysOutAndOpensTheOwnFolder) {
  trend_test::ProfileFolderForTesting folder;
  const CTrvString savedQianlong = AfxGetProfile().GetQianlongPath();
  std::filesystem::create_directories(folder.folder().path() / "outside");
  // A folder whose path is longer than a store's root may be.
  std::string deep = "outside";
  // Each level adds 111 characters, 1117 in all with "outside". No single name exceeds the 255
  // bytes Linux file systems commonly allow, so the folder can be created.
  for (int i = 0; i < 10; ++i) deep += "/" + std::string(110, 'd');
  std::filesystem::create_directories(folder.folder().path() / deep);
  struct Case {
    const char* what;
    CTrvString qianlong;
    bool opened;
    const char* message;
    int assistants;
  };
  const Case cases[] = {
      {"the own folder alone", CTrvString(), true, "", 0},
      {"with the outside folder", folder.folder().WindowsPath("outside"), true, "", 1},
      {"with an outside folder too long to open", folder.folder().WindowsPath(deep), false,
       "读取指定的钱龙数据源失败。", 0},
  };
  for (const Case& c : cases) {
    // Each case gets a new facade, so assistants of one case are not counted in the next.
    FacadeForTesting db;
    AfxSetDB(&db);
    AfxGetProfile().SetQianlongPath(c.qianlong);
    WCHAR message[100];
    std::fill_n(message, 100, u'x');
    EXPECT_EQ(AfxInitializeDB(message, 100), c.opened) << c.what;
    EXPECT_EQ(Utf8(CTrvString(message)), c.message) << c.what;
    EXPECT_TRUE(std::filesystem::is_directory(folder.folder().path() / "data" / "sz" / "xdr"));
    // This holds for the failing case as well: the own source stays open, and only the outside one
    // is left out.
    EXPECT_TRUE(db.IsOK()) << c.what;
    EXPECT_EQ(db.GetDBType(), dbtypeSelfDB) << c.what;
    EXPECT_EQ(db.AssistantCount(), c.assistants) << c.what;
    // The release acts on the installed database, so it has to come before AfxSetDB(nullptr).
    EXPECT_TRUE(AfxReleaseDB());
    EXPECT_FALSE(db.IsOK());
    AfxSetDB(nullptr);
  }
  AfxGetProfile().SetQianlongPath(savedQianlong);
}

TEST(EntryPoints, AnInstalledDataSourceAndTheOwnOne) {
  CStDatabase& own = AfxGetDB();
  FacadeForTesting db;
  AfxSetDB(&db);
  EXPECT_EQ(&AfxGetDB(), &db);
  AfxSetDB(nullptr);
  EXPECT_EQ(&AfxGetDB(), &own);
}

TEST(EntryPoints, ReloadingTakesTheContainersRecordAndTheSourcesBars) {
  FacadeForTesting db;
  db.SetMain(new FixtureStore)->days = DaysFrom(At(2005, 6, 1), 10);
  AfxSetDB(&db);
  trend_test::MainContainerForTesting main;
  CStockInfo known = trend_test::StockOf(TRV_MARKET_SHSE, u"600000", CStockInfo::typeshA, u"浦发银行");
  known.m_kdata.Add(trend_test::FlatDay(20050620, 11));
  main.Add(known);
  CStock stock(nullptr, TRV_MARKET_SHSE, u"600000");
  // A month bar from 1999 is planted to show that reloading drops what was held before.
  stock.GetKDataMonth().Add(trend_test::FlatDay(19990101));
  EXPECT_TRUE(AfxReloadStock(stock));
  EXPECT_EQ(stock.GetDatabase(), &db);
  EXPECT_EQ(Utf8(CTrvString(stock.GetStockInfo().GetStockName())), "浦发银行");
  // The day of the record joins the source's ten days; the month is made again from them.
  EXPECT_EQ(stock.GetKDataDay().GetSize(), 11);
  EXPECT_EQ(stock.GetKDataMonth().GetSize(), 1);
  // Dates of day bars and longer read as yyyymmdd, so dividing by 100 leaves year and month:
  // 20050620 gives 200506.
  EXPECT_EQ(stock.GetKDataMonth()[0].date / 100, 200506u);
  EXPECT_TRUE(AfxReloadStockMain());
  EXPECT_EQ(AfxGetStockMain(TRV_MARKET_SHSE).GetKDataDay().GetSize(), 10);
  AfxSetDB(nullptr);
  // The index stocks outlive this test and would carry the ten loaded days into later ones.
  AfxGetStockMain(TRV_MARKET_SHSE).Clear();
  AfxGetStockMain(TRV_MARKET_SZSE).Clear();
}

// A stock of 30 weekdays at 10 whose 16th day pays a dividend of 1 and closes at 9 from then on.
class Preparation : public ::testing::Test {
 protected:
  Preparation() {
    FixtureStore* store = db_.SetMain(new FixtureStore);
    store->days = DaysFrom(At(2005, 5, 2), 30);
    // Index 15 is the 16th day, the same one whose date the dividend takes below. The drop from 10
    // to 9 equals the dividend, so an adjusted series is level.
    for (int i = 15; i < 30; ++i) {
      kdata_t& bar = store->days.ElementAt(i);
      bar.open = bar.high = bar.low = bar.close = 9;
    }
    drdata_t dividend{};
    dividend.date = store->days[15].date;
    dividend.dividend = 1;
    store->drdata.Add(dividend);
  }

  FacadeForTesting db_;
  CStock stock_{nullptr, TRV_MARKET_SHSE, u"600000"};
};

TEST_F(Preparation, WeeksAreMadeFromTheAdjustedDaysEvenWhenLoaded) {
  // Closes of 99 cannot arise from days at 9 and 10, so any planted week that survived would show
  // up in the comparison.
  stock_.GetKDataWeek().Add(trend_test::FlatDay(20050506, 99));
  stock_.GetKDataWeek().Add(trend_test::FlatDay(20050513, 99));
  EXPECT_TRUE(AfxPrepareStockData(&db_, stock_, CKData::ktypeWeek, CKData::formatXDRup, CKData::mdtypeOpen, 0, 0));
  const CKData& days = stock_.GetKDataDay();
  EXPECT_EQ(days.GetCurFormat(), CKData::formatXDRup);
  // Forward: the days after the dividend are raised by it.
  EXPECT_EQ(days[0].close, 10);
  // 9 plus the dividend of 1 gives 10; the tolerance allows for rounding in the adjustment.
  EXPECT_NEAR(days[29].close, 10, 1e-4);
  // The expected weeks are built from the days as the call left them, already adjusted, so this
  // has to follow the preparation.
  CKData expected(CKData::ktypeWeek);
  CKData::DayToWeek(days, expected);
  const CKData& weeks = stock_.GetKDataWeek();
  ASSERT_EQ(weeks.GetSize(), expected.GetSize());
  for (int i = 0; i < weeks.GetSize(); ++i) {
    EXPECT_EQ(weeks[i].date, expected[i].date);
    EXPECT_EQ(weeks[i].close, expected[i].close);
  }
  EXPECT_EQ(weeks.GetMaindataType(), CKData::mdtypeOpen);
  EXPECT_EQ(weeks.GetDRData().GetSize(), 1);
}

TEST_F(Preparation, PlainWeeksAndMinutesComeFromTheSource) {
  // Plain weeks are the source's, loaded since none were held.
  EXPECT_TRUE(AfxPrepareStockData(&db_, stock_, CKData::ktypeWeek, CKData::formatOriginal, 1, 0, 0));
  EXPECT_EQ(stock_.GetKDataDay().GetCurFormat(), CKData::formatOriginal);
  EXPECT_EQ(stock_.GetKDataDay()[29].close, 9);
  // The fixture hands out its 30 bars for weeks as well. Weeks made from 30 weekdays would be
  // about six, so the count tells the two origins apart.
  EXPECT_EQ(stock_.GetKDataWeek().GetSize(), 30);
  // Five-minute bars take the format too.
  EXPECT_TRUE(AfxPrepareStockData(&db_, stock_, CKData::ktypeMin5, CKData::formatXDRdown, 1, 0, 1));
  EXPECT_EQ(stock_.GetKDataMin5().GetCurFormat(), CKData::formatXDRdown);
  EXPECT_EQ(stock_.GetDatabase(), &db_);
}

TEST_F(Preparation, FillingFollowsTheShanghaiIndex) {
  CStock& index = AfxGetStockMain(TRV_MARKET_SHSE);
  // The index gets two days more than the stock's 30, and filling has to bring the stock up to 32.
  index.GetKDataDay() = DaysFrom(At(2005, 5, 2), 32);
  EXPECT_TRUE(AfxPrepareStockData(&db_, stock_, CKData::ktypeDay, CKData::formatOriginal, 1, 1, 0));
  EXPECT_EQ(stock_.GetKDataDay().GetSize(), 32);
  index.Clear();
}

TEST(EntryPoints, FoldersOfPaths) {
  // The cut is at the last backslash; a slash counts only in a path without one, as "C:\a\b/c"
  // shows. With no folder part the default is returned, and only the bare name "b.txt" gets a
  // backslash added to it.
  struct Case {
    const char16_t* path;
    const char16_t* folder;
  } cases[] = {
      {u"b.txt", u"C:\\data\\"}, {u"C:\\a\\b.txt", u"C:\\a\\"}, {u"\\b.txt", u"C:\\data"}, {u"", u"C:\\data"},
      {u"a/b/c.txt", u"a/b\\"},  {u"C:\\a\\b/c", u"C:\\a\\"},   {u"C:\\\\b", u"C:\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AfxGetFileDirectory(CTrvString(c.path), CTrvString(u"C:\\data")), CTrvString(c.folder))
        << Utf8(CTrvString(c.path));
  }
  EXPECT_EQ(AfxGetFilePath(u"C:\\a\\", u"b.txt"), CTrvString(u"C:\\a\\b.txt"));
  // A trailing slash is replaced by a backslash, not followed by one.
  EXPECT_EQ(AfxGetFilePath(u"C:/a/", u"b.txt"), CTrvString(u"C:/a\\b.txt"));
  EXPECT_EQ(AfxGetFilePath(u"C:\\a", u"b.txt"), CTrvString(u"C:\\a\\b.txt"));
  EXPECT_EQ(AfxGetFilePath(u"", u"b.txt"), CTrvString(u"\\b.txt"));
}

TEST(EntryPoints, TextsOfTimesReportsAndLanguages) {
  const LONG wednesday = CTrvTime(2005, 6, 29, 10, 30, 0).GetTime();
  EXPECT_EQ(Utf8(AfxGetTimeString(wednesday, u"%Y-%m-%d", TRUE)), "2005-06-29星期三");
  EXPECT_EQ(Utf8(AfxGetTimeString(wednesday, u"%H:%M", FALSE)), "10:30");
  // Without a format the weekday is left out too, although it is asked for.
  EXPECT_EQ(Utf8(AfxGetTimeString(wednesday, u"", TRUE)), "");
  EXPECT_EQ(Utf8(AfxGetTimeString(wednesday, nullptr, TRUE)), "");
  EXPECT_EQ(Utf8(AfxGetReportTypeString(2)), "中报");
  EXPECT_EQ(Utf8(AfxGetReportTypeString(4)), "年报");
  EXPECT_EQ(Utf8(AfxGetReportTypeString(5)), "");
  for (float ratio : {0.0f, 0.1f, 0.9f}) EXPECT_TRUE(AfxIsEnglish("plain text", 100, ratio)) << ratio;
  const std::string mixed = Gbk(u"中文a");  // four lead bytes of five
  // The share of lead bytes is 4 / 5 = 0.8. Limits of 0 and 0.8f reject it and 0.9f accepts it,
  // while plain text passes even with a limit of 0.
  EXPECT_FALSE(AfxIsEnglish(mixed.c_str(), 100, 0));
  EXPECT_FALSE(AfxIsEnglish(mixed.c_str(), 100, 0.8f));
  EXPECT_TRUE(AfxIsEnglish(mixed.c_str(), 100, 0.9f));
  // A length of 1 stops the count after the leading "a", before the Chinese bytes.
  EXPECT_TRUE(AfxIsEnglish(("a" + mixed).c_str(), 1, 0));
}

TEST(EntryPoints, TheGroupsHoldTheOwnChoiceOnce) {
  CDomainContainer& groups = AfxGetGroupContainer();
  // The second call must find the group already there and not add it again.
  AfxGetGroupContainer();
  CTrvStringArray names;
  groups.GetDomains(names);
  EXPECT_EQ(std::count(names.GetData(), names.GetData() + names.GetSize(), CTrvString(u"自选股")), 1);
  EXPECT_EQ(&AfxGetDomainContainer(), &AfxGetDomainContainer());
  EXPECT_NE(&AfxGetStockContainer(), &AfxGetSListStockContainer());
}

TEST(EntryPoints, TheLibraryMutex) {
  CTrvMutex mutex;
  EXPECT_TRUE(mutex.Lock());
  EXPECT_TRUE(mutex.Lock());
  EXPECT_TRUE(mutex.UnLock());
  EXPECT_TRUE(mutex.UnLock());
  { CTrvMutexLock hold(&mutex); }
  // The mutex can be locked repeatedly by one thread and needs as many unlocks. This last one
  // fails only if the scoped lock above has given back its own.
  EXPECT_FALSE(mutex.UnLock());
}

}  // namespace
