/*
 * Tests the database facade that puts one main store and a list of assistant stores behind a
 * single interface. Most tests place fixture stores in it directly; these serve fixed data and
 * note each load they are asked for, so both the merged result and the order of asking can be
 * checked. The others go through SetRootPath or CreateSelfDB with real temporary folders. The last
 * tests derive date ranges from the day bars a store holds, which decide what still has to be
 * downloaded.
 */
#include "trend_lib/store/st_database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "bars_for_testing.h"
#include "facade_fixtures.h"
#include "trend_test_support.h"

namespace {

using trend_test::At;
using trend_test::DaysFrom;
using trend_test::FacadeForTesting;
using trend_test::FixtureStore;
using trend_test::FlatDay;
using trend_test::TempFolder;

CStockInfo Stock600000() {
  CStockInfo info;
  info.SetStockCode(TRV_MARKET_SHSE, u"600000");
  return info;
}

TEST(FacadeTest, TheDoNothingStoreIsNeverReady) {
  TempFolder folder;
  CStDatabase db;
  // Success here only means that the folder exists, created with its parents if need be. The store
  // behind it still reports that it is not ready.
  EXPECT_TRUE(db.SetRootPath(folder.WindowsPath("chart\\Stock"), 0));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "chart" / "Stock"));
  EXPECT_FALSE(db.IsOK());
  EXPECT_EQ(db.GetDBType(), dbtypeUnknown);
  EXPECT_EQ(db.GetRootPath(), nullptr);
  EXPECT_EQ(db.GetDBTypeName(), nullptr);
  CStock stock(&db, TRV_MARKET_SHSE, u"600000");
  EXPECT_EQ(db.LoadKData(&stock, CKData::ktypeDay), 0);
  EXPECT_EQ(db.LoadDRData(&stock), 0);
  EXPECT_EQ(db.LoadReport(&stock), 0);
  EXPECT_EQ(db.LoadBaseText(&stock), 0);
  EXPECT_EQ(db.StoreKData(&stock), 0);
  EXPECT_EQ(db.StoreDRData(&stock), 0);
  EXPECT_EQ(db.GetMaxStockNumber(), 0u);
  CKData k;
  EXPECT_EQ(db.InstallKData(k, TRUE), 0);
  EXPECT_EQ(stock.PrepareData(CStock::dataK, CKData::ktypeDay), 0);
  // Starts with text in it to show that the failing call empties the buffer.
  WCHAR buffer[8] = u"x";
  EXPECT_EQ(db.GetSelfTempPath(buffer, 8), 0);
  EXPECT_EQ(buffer[0], 0);
}

TEST(FacadeTest, ARootThatCannotServeDropsTheOldStore) {
  TempFolder folder;
  folder.Write("file", "x");
  // Folders that can be made, but a root longer than 1023 characters.
  CTrvString longRoot = folder.WindowsPath();
  while (longRoot.GetLength() < 1024) longRoot += CTrvString(u'\\') + CTrvString(u'a', 100);
  struct Case {
    const char* what;
    CTrvString root;
    int type;
  } cases[] = {
      {"1024 characters", longRoot, 0},
      {"under a file", folder.WindowsPath("file\\sub"), 0},
      {"empty", CTrvString(), 0},
      {"own directory", folder.WindowsPath(), dbtypeSelfDB},
      {"Shenglong", folder.WindowsPath(), dbtypeShenglong},
  };
  // The last two roots are valid folders, so there it is the type alone that gets refused.
  for (const Case& c : cases) {
    FacadeForTesting db;
    // Begins with a store that is ready, so a refused root can be seen to drop it instead of
    // leaving it in use.
    db.SetMain(new FixtureStore(u"old\\"));
    ASSERT_TRUE(db.IsOK());
    EXPECT_FALSE(db.SetRootPath(c.root, c.type)) << c.what;
    EXPECT_FALSE(db.IsOK()) << c.what;
    CStock stock(&db, TRV_MARKET_SHSE, u"600000");
    // The fixture would answer 7, so 0 shows that the call no longer reaches it.
    EXPECT_EQ(db.StoreKData(&stock), 0) << c.what;
  }
  CStDatabase db;
  EXPECT_FALSE(db.SetRootPath(nullptr, 0));
}

TEST(FacadeTest, SupportedKinds) {
  CDBType types[5] = {};
  // Room for five entries is required even though only two kinds are reported.
  EXPECT_EQ(CStDatabase::GetSupportedDataType(types, 4), -1);
  EXPECT_EQ(CStDatabase::GetSupportedDataType(nullptr, 5), -1);
  EXPECT_EQ(CStDatabase::GetSupportedDataType(types, 5), 2);
  EXPECT_EQ(types[0].dwType, 2u);
  EXPECT_EQ(CTrvString(types[0].szName), u"Ravlin");
  EXPECT_EQ(types[1].dwType, 3u);
  EXPECT_EQ(CTrvString(types[1].szName), u"钱龙");
  EXPECT_EQ(types[2].dwType, 0u);
  // Type 4 passes as valid although the list above does not offer it.
  for (int type : {2, 3, 4}) EXPECT_TRUE(CStDatabase::IsValidDataType(type));
  for (int type : {0, 1, 5}) EXPECT_FALSE(CStDatabase::IsValidDataType(type));
  EXPECT_FALSE(CStDatabase::CreateSelfDB(u"C:\\data"));
  EXPECT_EQ(CStDatabase::AppendToTyData(u"600000", u"x", 7, u"a", u"b", 0, 1), 0);
  EXPECT_EQ(CStDatabase::GetTimeInitial().ToStockTimeDay(), 19901219u);
  EXPECT_EQ(CStDatabase::GetTimeInitial().GetHour(), 0);
}

TEST(FacadeTest, TheOwnDataFoldersAreLaidOutUnderAnExistingRoot) {
  const char* const kFolders[] = {"data",        "data/sh",     "data/sh/bas", "data/sh/mon",
                                  "data/sh/wek", "data/sh/day", "data/sh/5mn", "data/sh/xdr",
                                  "data/sz",     "data/sz/bas", "data/sz/mon", "data/sz/wek",
                                  "data/sz/day", "data/sz/5mn", "data/sz/xdr", "news"};
  // The root may come with or without its closing backslash; both must give the same tree.
  for (const char* ending : {"", "\\"}) {
    trend_test::TempFolder root;
    // A folder already there is kept with what it holds.
    std::filesystem::create_directories(root.path() / "data" / "sh");
    root.Write("data/sh/keep.txt", "kept");
    ASSERT_TRUE(CStDatabase::CreateSelfDB(root.WindowsPath() + CTrvString(ending))) << ending;
    for (const char* folder : kFolders) {
      EXPECT_TRUE(std::filesystem::is_directory(root.path() / folder)) << folder;
    }
    // Counting the folders as well catches extra ones, which the checks by name would not notice.
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
      count += entry.is_directory();
    }
    EXPECT_EQ(count, std::size(kFolders));
    EXPECT_EQ(root.Read("data/sh/keep.txt"), "kept");
  }
  trend_test::TempFolder root;
  // The root itself is not created, only what lies below it.
  EXPECT_FALSE(CStDatabase::CreateSelfDB(root.WindowsPath("missing")));
  EXPECT_FALSE(std::filesystem::exists(root.path() / "missing"));
  EXPECT_FALSE(CStDatabase::CreateSelfDB(u""));
  EXPECT_FALSE(CStDatabase::CreateSelfDB(nullptr));
}

TEST(FacadeTest, AssistantsAreRemovedByTheirExactRoot) {
  TempFolder folder;
  FacadeForTesting db;
  db.AddAssistant(new FixtureStore(u"D:\\data\\"));
  db.AddAssistant(new FixtureStore(u"E:\\more\\"));
  db.AddAssistant(new FixtureStore(u"D:\\data\\"));
  EXPECT_TRUE(db.AddAssistantRootPath(folder.WindowsPath(), 0));
  EXPECT_FALSE(db.AddAssistantRootPath(u"", 0));
  EXPECT_EQ(db.AssistantCount(), 4);
  // Roots are compared as exact text, so a missing final backslash matches nothing. Empty and null
  // roots remove nothing either.
  db.RemoveAssistant(u"D:\\data");
  db.RemoveAssistant(u"");
  db.RemoveAssistant(nullptr);
  EXPECT_EQ(db.AssistantCount(), 4);
  // Both assistants with this root go, not just the first one found.
  db.RemoveAssistant(u"D:\\data\\");
  EXPECT_EQ(db.AssistantCount(), 2);
  db.RemoveAllAssistant();
  EXPECT_EQ(db.AssistantCount(), 0);
}

TEST(FacadeTest, LoadsFallBackOnTheAssistants) {
  FacadeForTesting db;
  FixtureStore* main = db.SetMain(new FixtureStore);
  FixtureStore* first = db.AddAssistant(new FixtureStore);
  FixtureStore* second = db.AddAssistant(new FixtureStore);
  FixtureStore* third = db.AddAssistant(new FixtureStore);
  second->reports = 5;
  third->reports = 9;
  second->maxStocks = 3000;
  CStock stock(&db, TRV_MARKET_SHSE, u"600000");
  // An answer of 0 means nothing was found, so the search moves on: main and the first assistant
  // give 0, the second gives 5, and the third is not asked.
  EXPECT_EQ(db.LoadReport(&stock), 5);
  EXPECT_EQ(main->asked, std::vector<std::string>{"report"});
  EXPECT_EQ(first->asked, std::vector<std::string>{"report"});
  EXPECT_TRUE(third->asked.empty());
  // The stock limit falls back in the same way, from 0 in the main store to 3000 in the second
  // assistant.
  EXPECT_EQ(db.GetMaxStockNumber(), 3000u);
  EXPECT_EQ(db.LoadReport(nullptr), 0);
  // A stock without a code gives 0, just like a null stock.
  CStock noCode(&db);
  EXPECT_EQ(db.LoadReport(&noCode), 0);
}

TEST(FacadeTest, LoadsMergeWhatTheAssistantsHold) {
  FacadeForTesting db;
  // The pointers are kept so that the fixtures can be filled and changed while the facade is using
  // them.
  FixtureStore* main = db.SetMain(new FixtureStore(u"main\\"));
  FixtureStore* assistant = db.AddAssistant(new FixtureStore);
  main->days.Add(FlatDay(20050601));
  main->days.Add(FlatDay(20050602));
  assistant->days.Add(FlatDay(20050602, 20));
  assistant->days.Add(FlatDay(20050603, 30));
  drdata_t dr{};
  main->drdata.Add(dr);
  assistant->drdata.Add(dr);
  assistant->drdata.Add(dr);
  assistant->baseText = u"abc";

  CStock stock(&db, TRV_MARKET_SHSE, u"600000");
  // The stores are loaded one after the other into the same stock, giving three days from two
  // lists of two. The result is 2 and not the merged count of 3.
  EXPECT_EQ(db.LoadKData(&stock, CKData::ktypeDay), 2);
  const CKData& days = stock.GetKDataDay();
  ASSERT_EQ(days.GetSize(), 3);
  // Both stores hold June 2; the assistant's bar is inserted later and replaces the main store's
  // close.
  EXPECT_EQ(days[1].close, 20);
  EXPECT_EQ(days[2].close, 30);
  EXPECT_EQ(db.LoadDRData(&stock), 2);
  // The fixture assigns its records instead of adding them, so the assistant's two replace the
  // main store's one.
  EXPECT_EQ(stock.GetDRData().GetSize(), 2);
  // The main store has no text and gives 0, so the assistant's three characters are taken.
  EXPECT_EQ(db.LoadBaseText(&stock), 3);
  EXPECT_EQ(CTrvString(stock.GetBaseTextPtr()), u"abc");

  // A main store with a text of its own is the answer; the assistants are not asked.
  main->baseText = u"main";
  assistant->asked.clear();
  // A new stock, so that no text loaded earlier can influence the answer.
  CStock other(&db, TRV_MARKET_SHSE, u"600001");
  EXPECT_EQ(db.LoadBaseText(&other), 4);
  EXPECT_TRUE(assistant->asked.empty());
  EXPECT_EQ(CTrvString(db.GetRootPath()), u"main\\");
  EXPECT_EQ(db.GetDBType(), dbtypeSelfDB);
}

TEST(FacadeTest, TemporaryFolderUnderTheRoot) {
  TempFolder folder;
  const CTrvString root = folder.WindowsPath() + u"\\";
  FacadeForTesting db;
  db.SetMain(new FixtureStore(root));
  WCHAR buffer[300];
  const int length = db.GetSelfTempPath(buffer, 300);
  EXPECT_EQ(CTrvString(buffer), root + u"temp\\");
  // The 5 is the length of "temp\"; the terminating zero is not counted.
  EXPECT_EQ(length, root.GetLength() + 5);
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "temp"));
  WCHAR small[4];
  // A short buffer gets a cut text of three characters and its terminator, while the result is
  // still the full length. A caller can compare the two to notice the cut.
  EXPECT_EQ(db.GetSelfTempPath(small, 4), length);
  EXPECT_EQ(CTrvString(small).GetLength(), 3);
  WCHAR message[4] = u"abc";
  EXPECT_EQ(db.GetLastErrorMessage(message, 4), 0);
  EXPECT_EQ(message[0], 0);
}

TEST(FacadeTest, LocalRangeOfTheShanghaiIndex) {
  FacadeForTesting db;
  CTrvTime latest, first, initial;
  EXPECT_FALSE(db.GetTimeLocalRange(&latest, &first, &initial));
  FixtureStore* main = db.SetMain(new FixtureStore);
  // A ready store without any bars has no range either.
  EXPECT_FALSE(db.GetTimeLocalRange(&latest, &first, &initial));
  main->days = DaysFrom(At(2005, 6, 1), 3);
  ASSERT_TRUE(db.GetTimeLocalRange(&latest, &first, &initial));
  EXPECT_EQ(first.GetTime(), At(2005, 6, 1));
  // The latest time is the last second of the last day, 86399 seconds after midnight, while the
  // first time is midnight itself.
  EXPECT_EQ(latest.GetTime(), At(2005, 6, 3) + 86399);
  // The initial date is a fixed one and does not come from the bars.
  EXPECT_EQ(initial.ToStockTimeDay(), 19901219u);
}

TEST(FacadeTest, DownloadRangesLeaveOutWhatIsHeld) {
  FacadeForTesting db;
  FixtureStore* main = db.SetMain(new FixtureStore);
  CStockInfo info = Stock600000();
  CTrvTime from, to;
  struct Case {
    const char* what;
    LONG begin, end;
    BOOL result;
    LONG from, to;
  };
  // Nothing held: all of it.
  EXPECT_TRUE(db.GetNeedDownloadRange(info, At(2005, 6, 1), At(2005, 6, 30), &from, &to));
  EXPECT_EQ(from.GetTime(), At(2005, 6, 1));
  EXPECT_EQ(to.GetTime(), At(2005, 6, 30));

  // Weekdays from Wednesday 2005-06-01 to Tuesday 2005-07-12.
  main->days = DaysFrom(At(2005, 6, 1), 30);
  const LONG first = At(2005, 6, 1);
  // The end of the last held day, as in the local range above, so a download after it starts 86400
  // seconds later, at the end of July 13.
  const LONG latest = At(2005, 7, 12) + 86399;
  // A range touching one side of the held days is cut to end a day before the first or start a day
  // after the latest. One reaching beyond both sides is fetched whole, held days included, since
  // the result is a single range.
  const Case cases[] = {
      {"dense", At(2005, 6, 6), At(2005, 6, 30), FALSE, 0, 0},
      {"before the first day", At(2005, 5, 1), At(2005, 5, 20), TRUE, At(2005, 5, 1), first - 86400},
      {"after the latest day", At(2005, 8, 1), At(2005, 8, 20), TRUE, latest + 86400, At(2005, 8, 20)},
      {"ending inside", At(2005, 5, 1), At(2005, 6, 10), TRUE, At(2005, 5, 1), first - 86400},
      {"starting inside", At(2005, 7, 1), At(2005, 7, 31), TRUE, latest + 86400, At(2005, 7, 31)},
      {"around", At(2005, 5, 1), At(2005, 7, 31), TRUE, At(2005, 5, 1), At(2005, 7, 31)},
  };
  for (const Case& c : cases) {
    // Reset so that values left by the previous case cannot satisfy the checks.
    from = to = 0;
    EXPECT_EQ(db.GetNeedDownloadRange(info, c.begin, c.end, &from, &to), c.result) << c.what;
    if (!c.result) continue;
    EXPECT_EQ(from.GetTime(), c.from) << c.what;
    EXPECT_EQ(to.GetTime(), c.to) << c.what;
  }

  // A sparse range inside the held days is fetched whole.
  CKData sparse;
  sparse.Add(FlatDay(20050601));
  sparse.Add(FlatDay(20050712));
  // The first and last held days are the same as before, but none lies between June 6 and June 30,
  // so being inside the held span is not enough.
  main->days = sparse;
  EXPECT_TRUE(db.GetNeedDownloadRange(info, At(2005, 6, 6), At(2005, 6, 30), &from, &to));
  EXPECT_EQ(from.GetTime(), At(2005, 6, 6));

  // Nothing before the listing date is asked for.
  info.m_base.date_begin = 19950101;
  // The start in 1990 moves up to the listing date, and the end is still cut to the day before the
  // first held bar.
  EXPECT_TRUE(db.GetNeedDownloadRange(info, At(1990, 12, 20), At(2005, 5, 20), &from, &to));
  EXPECT_EQ(from.GetTime(), At(1995, 1, 1));
  EXPECT_EQ(to.GetTime(), first - 86400);
  CStockInfo noCode;
  // Without a stock code there is nothing to download, whatever the dates.
  EXPECT_FALSE(db.GetNeedDownloadRange(noCode, At(2005, 5, 1), At(2005, 5, 20), &from, &to));
}

}  // namespace
