/*
 * Checks the database kept in the program's own data folder by storing through CSelfDB and then
 * reading back through the same store, a new one or the raw bytes of the files. The OwnFolder
 * fixture gives each of its tests a new folder and a store on it, so no files pass from one test
 * to the next. The files of reports and minutes belong to a trading day, so the tests that store
 * them set the clock first. The Install calls take delivered files, which are either copied under
 * a name in the data folder or converted into its record layouts.
 */
#include "store/self_db.h"

#include <cstring>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "bars_for_testing.h"
#include "base/trv_calendar.h"
#include "globals_for_testing.h"
#include "outside_files_for_testing.h"
#include "store/tsk_file.h"
#include "trend_lib/data/domain.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/store/st_database.h"

namespace {

namespace fs = std::filesystem;
using trend_test::At;
using trend_test::TempFolder;
using trend_test::Utf8;

// An own data folder laid out by CreateSelfDB.
class OwnFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folders have to be there before the store is made on them. A failure here ends SetUp,
    // and gtest then skips the test body, so no test runs with a null store_.
    ASSERT_TRUE(CStDatabase::CreateSelfDB(root_.WindowsPath()));
    store_ = std::make_unique<CSelfDB>(root_.WindowsPath());
  }
  // Makes the parent folders first, since a case may name a folder that the layout does not have,
  // such as "data/sz/day".
  void Put(const std::string& name, const std::string& bytes) {
    fs::create_directories((root_.path() / name).parent_path());
    root_.Write(name, bytes);
  }
  // Takes the root off so that expected names do not depend on where the folder lies. They begin
  // with "data", so the root text must end in a separator. A path outside the root comes back
  // whole and fails the comparison.
  std::string Relative(const CTrvString& path) const {
    const std::string root = Utf8(root_.WindowsPath());
    const std::string text = Utf8(path);
    return text.rfind(root, 0) == 0 ? text.substr(root.size()) : text;
  }

  // Declared before store_ because members are destroyed in reverse order: the store goes first,
  // its folder after it.
  TempFolder root_;
  std::unique_ptr<CSelfDB> store_;
};

TEST(OwnFolderCheck, TheShanghaiFoldersAndNewsAreWhatCounts) {
  TempFolder root;
  for (const char* folder : {"data/sh/bas", "data/sh/mon", "data/sh/wek", "data/sh/day", "data/sh/5mn", "news"}) {
    fs::create_directories(root.path() / folder);
  }
  EXPECT_FALSE(CSelfDB::AcceptsRoot(root.WindowsPath()));  // no "data\sh\xdr\"
  fs::create_directories(root.path() / "data/sh/xdr");
  EXPECT_TRUE(CSelfDB::AcceptsRoot(root.WindowsPath()));
  // Accepting the folder needs no Shenzhen part and does not create one either.
  EXPECT_FALSE(fs::exists(root.path() / "data/sz"));

  CStDatabase db;
  EXPECT_TRUE(db.SetRootPath(root.WindowsPath(), dbtypeSelfDB));
  EXPECT_EQ(db.GetDBType(), dbtypeSelfDB);
  EXPECT_EQ(Utf8(CTrvString(db.GetDBTypeName())), "Ravlin");
  // With the type unknown SetRootPath finds it out from the folders, while a named type is still
  // checked against them, as the plain folder below shows.
  EXPECT_TRUE(db.SetRootPath(root.WindowsPath(), dbtypeUnknown));
  EXPECT_EQ(db.GetDBType(), dbtypeSelfDB);
  TempFolder plain;
  EXPECT_FALSE(db.SetRootPath(plain.WindowsPath(), dbtypeSelfDB));
}

TEST_F(OwnFolder, FileNamesPreferTheOutsideLayoutWhereItsFileIsThere) {
  struct Case {
    const char* what;
    DWORD market;
    const char16_t* code;
    // In the cases 2 stands for bar files, 3 for ex-rights, 5 for base texts, 7 for reports, 8 for
    // minutes and 9 for the outline. The bar type counts for kind 2 only.
    int kind;
    int kType;
    const char* existing;  // a file the case puts there first
    const char* expected;  // empty: no name
  };
  // A Shenzhen file found under data\sz or under data\sh gives its own path, and with neither
  // there the name points to data\sz. One-minute bars get a name only if the file exists. The code
  // with a separator is refused even for reports, whose file name does not contain the code.
  const Case cases[] = {
      {"own day file", TRV_MARKET_SHSE, u"600000", 2, 7, "", "data\\sh\\day\\600000.day"},
      {"Shenzhen day file of the outside layout", TRV_MARKET_SZSE, u"000001", 2, 7, "data/sz/day/000001.day",
       "data\\sz\\day\\000001.day"},
      {"Shenzhen day file of the own layout", TRV_MARKET_SZSE, u"000004", 2, 7, "data/sh/day/000004.day",
       "data\\sh\\day\\000004.day"},
      {"Shenzhen day file of neither", TRV_MARKET_SZSE, u"000002", 2, 7, "", "data\\sz\\day\\000002.day"},
      {"one minute", TRV_MARKET_SHSE, u"600000", 2, 1, "", ""},
      {"one minute of the outside layout", TRV_MARKET_SHSE, u"600001", 2, 1, "data/sh/1mn/600001.1mn",
       "data\\sh\\1mn\\600001.1mn"},
      {"Shenzhen ex-rights", TRV_MARKET_SZSE, u"000001", 3, 0, "", "data\\sz\\xdr\\000001.dat"},
      {"Shenzhen ex-rights kept with Shanghai's", TRV_MARKET_SZSE, u"000003", 3, 0, "data/sh/xdr/000003.dat",
       "data\\sh\\xdr\\000003.dat"},
      {"base text of neither", TRV_MARKET_SZSE, u"000001", 5, 0, "", "data\\sz\\bas\\000001.txt"},
      {"base text of the own layout", TRV_MARKET_SZSE, u"000005", 5, 0, "data/sh/bas/000005.txt",
       "data\\sh\\bas\\000005.txt"},
      {"reports", TRV_MARKET_SZSE, u"000001", 7, 0, "", "data\\szse.rpt"},
      {"minutes", TRV_MARKET_SHSE, u"600000", 8, 0, "", "data\\shse.min"},
      {"outline", TRV_MARKET_SHSE, u"", 9, 0, "", "data\\rvloutln.out"},
      {"unknown kind", TRV_MARKET_SHSE, u"600000", 4, 0, "", ""},
      {"a code with a separator", TRV_MARKET_SHSE, u"..\\x", 7, 0, "", ""},
  };
  for (const Case& c : cases) {
    // Files put here stay for the cases that follow, so cases of the same kind and bar type need
    // different codes to keep "neither is there" true.
    if (c.existing[0] != 0) Put(c.existing, "x");
    CStockInfo info;
    info.SetStockCode(c.market, c.code);
    CTrvString name;
    const std::string expected = c.expected;
    // The outline belongs to no single stock and is asked for with a null one. The result must be
    // false exactly where no name is expected.
    EXPECT_EQ(store_->GetFileName(name, c.kind, c.kind == 9 ? nullptr : &info, c.kType), !expected.empty()) << c.what;
    if (!expected.empty()) EXPECT_EQ(Relative(name), expected) << c.what;
  }
}

TEST_F(OwnFolder, CodeTablesComeBackAsStored) {
  CStockContainer stored;
  CStockInfo pudong;
  pudong.SetStockCode(TRV_MARKET_SHSE, u"600000");
  pudong.SetStockName(u"浦发银行");
  pudong.SetStockShortName(u"PFYH");
  pudong.SetStockNameEnu(u"Pudong Bank, Ltd");
  stored.Add(pudong);
  CStockInfo pingan;
  pingan.SetStockCode(TRV_MARKET_SZSE, u"000001");
  pingan.SetStockName(u"平安银行");
  pingan.SetStockNameEnu(u"Ping An");
  stored.Add(pingan);
  EXPECT_EQ(store_->StoreCodetable(stored), 2);
  // The file holds two-byte units, low byte first, and the English name stands in quotes. The
  // length 6 is needed because the literal contains zero bytes and would otherwise end after the
  // quote.
  EXPECT_NE(root_.Read("data/shse.cod").find(std::string("\"\0P\0u\0", 6)), std::string::npos);

  CStockContainer loaded;
  ASSERT_EQ(store_->LoadCodetable(loaded), 2);
  // Comparing by index relies on the order: the Shanghai stock was stored first and must be loaded
  // first.
  for (int i = 0; i < 2; ++i) {
    const CStockInfo& a = stored.ElementAt(i);
    const CStockInfo& b = loaded.ElementAt(i);
    EXPECT_EQ(Utf8(CTrvString(b.GetStockCode())), Utf8(CTrvString(a.GetStockCode())));
    EXPECT_EQ(Utf8(CTrvString(b.GetStockName())), Utf8(CTrvString(a.GetStockName())));
    EXPECT_EQ(b.GetType(), a.GetType());
    EXPECT_EQ(Utf8(CTrvString(b.m_szShortName)), Utf8(CTrvString(a.m_szShortName)));
    EXPECT_EQ(Utf8(CTrvString(b.m_szNameEnu)), Utf8(CTrvString(a.m_szNameEnu)));  // a comma inside quotes
    EXPECT_EQ(b.GetMarket(), a.GetMarket());
  }
  CStockContainer empty;
  // An empty container stores nothing and reports 0.
  EXPECT_EQ(store_->StoreCodetable(empty), 0);
}

// The records differ in date and dividend alone, so the dividend tells which of two records of one
// day was kept. The time is left at 0.
drdata_t DR(DWORD date, float dividend) {
  drdata_t r{};
  r.market = TRV_MARKET_SHSE;
  std::copy_n(u"600000", 6, r.code);
  r.date = date;
  r.dividend = dividend;
  r.bonus = 0.1f;
  r.rights = 0.2f;
  r.rights_price = 5.5f;
  return r;
}

TEST_F(OwnFolder, ExRightsKeepOneRecordADay) {
  CDRData records;
  // The dates are out of order and 5 March comes twice, to check the sorting and the replacing
  // together.
  for (const auto& [date, dividend] : {std::pair{20260305u, 0.5f}, {20260303u, 0.3f}, {20260305u, 0.55f}}) {
    records.Add(DR(date, dividend));
  }
  // The result counts the three records given, not the two that remain.
  EXPECT_EQ(store_->InstallDRData(records), 3);
  // Two records of 24 bytes: the file has one for each day.
  EXPECT_EQ(root_.Read("data/sh/xdr/600000.dat").size(), 48u);
  CStock stock;
  stock.SetStockCode(TRV_MARKET_SHSE, u"600000");
  ASSERT_EQ(store_->LoadDRData(&stock), 2);
  const CDRData& back = stock.GetDRData();
  EXPECT_EQ(back[0].date, 20260303u);
  EXPECT_EQ(back[1].date, 20260305u);
  // The later of the two records for 5 March wins, 0.55 over 0.5.
  EXPECT_FLOAT_EQ(back[1].dividend, 0.55f);
  EXPECT_FLOAT_EQ(back[1].rights_price, 5.5f);
  // The time was 0 when stored, so this one was worked out from the date.
  EXPECT_EQ(back[1].time, At(2026, 3, 5));

  // Storing what is there keeps the file; storing none deletes it.
  const auto written = fs::last_write_time(root_.path() / "data/sh/xdr/600000.dat");
  EXPECT_EQ(store_->StoreDRData(&stock), 2);
  EXPECT_EQ(fs::last_write_time(root_.path() / "data/sh/xdr/600000.dat"), written);
  const std::string file = root_.Read("data/sh/xdr/600000.dat");
  stock.GetDRData().RemoveAll();
  EXPECT_EQ(store_->StoreDRData(&stock), 0);
  EXPECT_FALSE(fs::exists(root_.path() / "data/sh/xdr/600000.dat"));

  // The delivered form: a file of the same records named by the code.
  Put("delivered/600001.dat", file);
  // The stock is taken from the given name, "600001.dat". The 48 bytes count as two records, and
  // they arrive byte for byte.
  EXPECT_EQ(store_->InstallDRDataRvl(root_.WindowsPath("delivered\\600001.dat"), u"600001.dat"), 2);
  EXPECT_EQ(root_.Read("data/sh/xdr/600001.dat"), file);
}

// All prices are 10.5 or the last close of 10, so volume and time are what tell the reports of one
// stock apart. The volume has to rise from report to report, or loading drops the record as dirty.
report_t StoredReport(const char16_t* code, DWORD market, LONG time, float volume) {
  report_t r{};
  r.market = market;
  std::copy_n(code, std::char_traits<char16_t>::length(code), r.code);
  r.time = time;
  r.last_close = 10;
  r.open = r.high = r.low = r.price = 10.5f;
  r.volume = volume;
  r.amount = volume * 10;
  return r;
}

// The clock stands at 10:30 of the reports' own day, so they count as reports of the current day.
TEST_F(OwnFolder, ReportsOfTheDayByStockOrUnderOneKey) {
  const trend_test::ClockForTesting clock(At(2026, 3, 3, 10, 30));
  report_t reports[] = {StoredReport(u"600000", TRV_MARKET_SHSE, At(2026, 3, 3, 10, 0), 100),
                        StoredReport(u"000001", TRV_MARKET_SZSE, At(2026, 3, 3, 10, 0), 200),
                        StoredReport(u"600000", TRV_MARKET_SHSE, At(2026, 3, 3, 10, 1), 300)};
  // With the flag clear each report goes under its own code, in the file of its market: two for
  // 600000 and one for 000001.
  EXPECT_EQ(store_->StoreReport(reports, 3, FALSE), 3);
  CStock stock;
  stock.SetStockCode(TRV_MARKET_SHSE, u"600000");
  ASSERT_EQ(store_->LoadReport(&stock), 2);
  EXPECT_FLOAT_EQ(stock.GetReport()[1].volume, 300);
  CStock shenzhen;
  shenzhen.SetStockCode(TRV_MARKET_SZSE, u"000001");
  EXPECT_EQ(store_->LoadReport(&shenzhen), 1);

  EXPECT_EQ(store_->StoreReport(reports, 3, TRUE), 3);
  CTSKFile file;
  ASSERT_TRUE(file.Open(root_.WindowsPath("data\\shse.rpt")));
  // With the flag set the two Shanghai reports go under the key "000000" instead. The count of
  // 600000 stays at the 2 from the first call; had they been added there again, it would be 4.
  EXPECT_EQ(file.GetDataCount(TRV_MARKET_SHSE, u"000000"), 2u);
  EXPECT_EQ(file.GetDataCount(TRV_MARKET_SHSE, u"600000"), 2u);
}

TEST_F(OwnFolder, ManyDirtyReportsAreWrittenBackClean) {
  const trend_test::ClockForTesting clock(At(2026, 3, 3, 11, 0));
  std::vector<report_t> reports;
  for (int i = 0; i < 70; ++i) {
    // After ten rising volumes, sixty repeats of the last one.
    reports.push_back(
        StoredReport(u"600000", TRV_MARKET_SHSE, At(2026, 3, 3, 10, 0) + i, 100.0f * std::min(i + 1, 10)));
  }
  // Storing does not check the volumes, so all seventy go into the file.
  EXPECT_EQ(store_->StoreReport(reports.data(), 70, FALSE), 70);
  CStock stock;
  stock.SetStockCode(TRV_MARKET_SHSE, u"600000");
  // Loading is what cleans: the volumes 100 to 1000 remain, and the sixty repeats go. With that
  // many dropped, the load also writes the clean list back, which the count in the file confirms.
  EXPECT_EQ(store_->LoadReport(&stock), 10);
  CTSKFile file;
  ASSERT_TRUE(file.Open(root_.WindowsPath("data\\shse.rpt")));
  EXPECT_EQ(file.GetDataCount(TRV_MARKET_SHSE, u"600000"), 10u);
}

minute_t StoredMinute(const char16_t* code, LONG time, float price) {
  minute_t m{};
  m.type = 1;
  m.market = TRV_MARKET_SHSE;
  std::copy_n(code, std::char_traits<char16_t>::length(code), m.code);
  m.time = time;
  m.price = m.high = m.low = price;
  m.volume = 1000;
  m.amount = 10000;
  return m;
}

TEST_F(OwnFolder, TheFirstMinuteStoreOfTuesdayDropsMondaysFile) {
  {
    // The inner block ends Monday's clock before Tuesday's is set.
    const trend_test::ClockForTesting monday(At(2026, 3, 2, 15, 0));
    minute_t minutes[] = {StoredMinute(u"600000", At(2026, 3, 2, 10, 0), 10),
                          StoredMinute(u"600000", At(2026, 3, 2, 10, 1), 11)};
    // The result counts stocks, not records: two minutes of one stock give 1.
    EXPECT_EQ(store_->StoreMinute(minutes, 2), 1);
  }
  const trend_test::ClockForTesting tuesday(At(2026, 3, 3, 10, 5));
  // A new store, as after a restart, knows nothing of Monday's calls, so it has to tell from the
  // file that the day is over.
  CSelfDB fresh(root_.WindowsPath());
  // Minutes of one stock stand together. Each such run is stored as one piece, so these three
  // records count as two.
  minute_t minutes[] = {StoredMinute(u"600001", At(2026, 3, 3, 10, 0), 10),
                        StoredMinute(u"600001", At(2026, 3, 3, 10, 1), 10),
                        StoredMinute(u"600002", At(2026, 3, 3, 10, 1), 12)};
  EXPECT_EQ(fresh.StoreMinute(minutes, 3), 2);
  CStock monday;
  monday.SetStockCode(TRV_MARKET_SHSE, u"600000");
  // Monday's stock is gone although Tuesday's call never named it: the whole file was dropped, not
  // single entries.
  EXPECT_EQ(fresh.LoadMinute(&monday), 0);
  CStock stock;
  stock.SetStockCode(TRV_MARKET_SHSE, u"600001");
  EXPECT_EQ(fresh.LoadMinute(&stock), 2);
  // A run replaces the stock's stored minutes.
  EXPECT_EQ(fresh.StoreMinute(minutes, 1), 1);
  // One record and not three: the shorter run took the place of the stored one, and loading
  // replaced what the stock object already held.
  EXPECT_EQ(fresh.LoadMinute(&stock), 1);
}

TEST_F(OwnFolder, DayFilesWithCountsBeyondThemLoadNothing) {
  const trend_test::ClockForTesting clock(At(2026, 3, 3, 10, 30));
  report_t reports[] = {StoredReport(u"600000", TRV_MARKET_SHSE, At(2026, 3, 3, 10, 0), 100)};
  ASSERT_EQ(store_->StoreReport(reports, 1, FALSE), 1);
  // The store is let go before its file is rewritten, and a new one is made afterwards, so the
  // changed bytes are read from disk.
  store_.reset();
  // The slot's count says a million records.
  const std::string bytes = root_.Read("data/shse.rpt");
  std::size_t slot = 0;
  // Walks the 52-byte slots in front of the first data block. The code starts 8 bytes into a slot,
  // and 600000 is the only stock stored, so a '6' there finds it.
  for (std::size_t s = 856; s < CTSKFile::kFirstBlock; s += 52) {
    if (bytes[s + 8] == '6') slot = s;
  }
  // 0 means that no slot matched; without this check the count would be written into the start of
  // the file.
  ASSERT_NE(slot, 0u);
  std::string damaged = bytes;
  const DWORD count = 1000000;
  // The count stands 44 bytes into the slot. The rest of the file stays as it was, so the count
  // alone makes the load fail.
  std::memcpy(&damaged[slot + 44], &count, 4);
  root_.Write("data/shse.rpt", damaged);
  CSelfDB store(root_.WindowsPath());
  CStock stock;
  stock.SetStockCode(TRV_MARKET_SHSE, u"600000");
  // The one real record is not rescued either: a count that the file cannot hold gives an empty
  // result.
  EXPECT_EQ(store.LoadReport(&stock), 0);
  EXPECT_EQ(stock.GetReport().GetSize(), 0);
}

TEST_F(OwnFolder, OutlinesNewsAndCopiedFiles) {
  outline_t outlines[3] = {};
  for (int i = 0; i < 3; ++i) outlines[i].time = At(2026, 3, 3, 10, i);
  EXPECT_EQ(store_->StoreOutline(outlines, 3), 3);
  CStock stock;
  stock.SetStockCode(TRV_MARKET_SHSE, u"600000");
  // The outlines were stored without a stock, and a load for 600000 still returns all three.
  ASSERT_EQ(store_->LoadOutline(&stock), 3);
  EXPECT_EQ(stock.GetOutline()[2].time, outlines[2].time);

  // This form takes the text and its length; the one further down takes the path of a file to
  // copy.
  EXPECT_TRUE(store_->InstallNewsText("news!", 5, u"today.txt"));
  EXPECT_EQ(root_.Read("news/today.txt"), "news!");
  Put("source.bin", "table");
  EXPECT_TRUE(store_->InstallCodetbl(root_.WindowsPath("source.bin"), u"shnow.dat"));
  EXPECT_TRUE(store_->InstallBasetable(root_.WindowsPath("source.bin"), u"shna.bst"));
  // Takes no target name: the file goes to the fixed place data/chna.pwr, where LoadDRData later
  // looks.
  EXPECT_TRUE(store_->InstallDRDataFxj(root_.WindowsPath("source.bin")));
  EXPECT_EQ(root_.Read("data/chna.pwr"), "table");
  EXPECT_TRUE(store_->InstallNewsText(root_.WindowsPath("source.bin"), u"copied.txt"));
  // A missing source overwrites nothing.
  EXPECT_FALSE(store_->InstallBasetable(root_.WindowsPath("missing.bin"), u"shna.bst"));
  EXPECT_EQ(root_.Read("data/shna.bst"), "table");
  // The name is joined to a folder of the store, so it must be a plain file name. Separators, a
  // colon, an empty name and ".." are refused, by false or, from InstallDRDataRvl, by a count of
  // 0.
  for (const char16_t* name : {u"..\\..\\x", u"a/b", u":", u"", u".."}) {
    EXPECT_FALSE(store_->InstallNewsText("x", 1, name)) << Utf8(CTrvString(name));
    EXPECT_FALSE(store_->InstallBasetable(root_.WindowsPath("source.bin"), name)) << Utf8(CTrvString(name));
    EXPECT_EQ(store_->InstallDRDataRvl(root_.WindowsPath("source.bin"), name), 0) << Utf8(CTrvString(name));
  }
}

TEST_F(OwnFolder, BaseTablesRoundTripWithTheLastRecordsGains) {
  CStockContainer container;
  CStockInfo info;
  info.SetStockCode(TRV_MARKET_SHSE, u"600000");
  for (DWORD date : {20250630u, 20251231u}) {
    basedata_t record{};
    record.market = TRV_MARKET_SHSE;
    std::copy_n(u"600000", 6, record.code);
    record.date = date;
    info.m_basedata.Add(record);
  }
  // The average gains and beta are set on the stock, not on its records. Storing writes them into
  // the last record, so 20251231 comes back with 1.5 and 0.8 and the earlier one keeps 0.
  info.m_fAnngainsAverage = 1.5f;
  info.m_fBeta = 0.8f;
  container.Add(info);
  // Counts stocks: one stock with two records gives 1, and the file has 664 bytes, 332 for each
  // record.
  EXPECT_EQ(store_->StoreBasetable(container), 1);
  EXPECT_EQ(root_.Read("data/shna.bst").size(), 664u);
  // Emptied first, so that what is found afterwards can only come from the file.
  container.ElementAt(0).m_basedata.RemoveAll();
  EXPECT_EQ(store_->LoadBasetable(container), 1);
  const CBaseData& back = container.ElementAt(0).m_basedata;
  ASSERT_EQ(back.GetSize(), 2);
  EXPECT_EQ(back[1].date, 20251231u);
  EXPECT_FLOAT_EQ(back[1].anngains_average, 1.5f);
  EXPECT_FLOAT_EQ(back[1].beta, 0.8f);
  EXPECT_FLOAT_EQ(back[0].beta, 0);
}

}  // namespace

namespace {

using trend_test::FxjBaseFile;
using trend_test::PwrFile;
using trend_test::TdxFile;

// Copies the record out because the bytes of a string need not be aligned for it. The index is not
// checked, so callers first assert the size of the table.
basedata_t BaseRecord(const std::string& table, std::size_t i) {
  basedata_t record;
  std::memcpy(&record, table.data() + i * sizeof(record), sizeof(record));
  return record;
}

TEST_F(OwnFolder, TdxBaseDataStartsFromTheStocksLatestRecord) {
  // The install looks up known stocks in the main container, so it has to exist and be filled
  // before the call.
  trend_test::MainContainerForTesting stocks;
  CStockInfo known;
  known.SetStockCode(TRV_MARKET_SZSE, u"200002");
  known.SetType(34);
  basedata_t latest{};
  // These two ratios do not occur in the delivered file; they can reach the table only through the
  // stock's latest record.
  latest.values.ratio_liquidity = 1.25f;
  latest.values.ration_debt = 44;
  known.m_basedata.Add(latest);
  stocks.Add(known);
  // Share counts are in ten thousands, so 1000 becomes 1e7. The second row gives 300 and 700 for
  // the two share kinds.
  Put("in/tdx.dat", TdxFile({{"1", "600000", "20250515", "1000", "800", "0", "5000", "2000", "300"},
                             {"0", "200002", "20250215", "1000", "300", "700", "5000", "2000", "300"}}));
  // Old content that must vanish: the table is written anew and then has exactly two records.
  Put("data/shna.bst", "old");
  EXPECT_EQ(store_->InstallBasetableTdx(root_.WindowsPath("in\\tdx.dat")), 2);
  const std::string table = root_.Read("data/shna.bst");
  ASSERT_EQ(table.size(), 2 * sizeof(basedata_t));

  const basedata_t unknown = BaseRecord(table, 0);
  EXPECT_EQ(unknown.market, TRV_MARKET_SHSE);
  EXPECT_EQ(Utf8(CTrvString(unknown.code)), "600000");
  EXPECT_EQ(unknown.date, 20250515u);
  EXPECT_EQ(unknown.reporttype, 1);  // May
  EXPECT_EQ(unknown.time, At(2025, 5, 15));
  EXPECT_FLOAT_EQ(unknown.values.share_count_total, 1e7f);
  EXPECT_FLOAT_EQ(unknown.values.share_count_a, 8e6f);
  EXPECT_FLOAT_EQ(unknown.values.eps, 0.03f);             // 300 thousand over ten million shares
  EXPECT_FLOAT_EQ(unknown.values.ratio_holderright, 40);  // 2000 of 5000
  // 600000 is not in the main container, so there is no record to start from and both ratios stay
  // 0.
  EXPECT_FLOAT_EQ(unknown.values.ratio_liquidity, 0);
  EXPECT_FLOAT_EQ(unknown.values.ration_debt, 0);

  const basedata_t bShare = BaseRecord(table, 1);
  EXPECT_EQ(bShare.reporttype, 4);                     // February
  EXPECT_FLOAT_EQ(bShare.values.share_count_a, 7e6f);  // exchanged for a B-share stock
  EXPECT_FLOAT_EQ(bShare.values.share_count_b, 3e6f);
  EXPECT_FLOAT_EQ(bShare.values.ratio_liquidity, 1.25f);
  EXPECT_FLOAT_EQ(bShare.values.ration_debt, 44);  // kept from the latest record

  // A missing source leaves the table as it was.
  EXPECT_EQ(store_->InstallBasetableTdx(root_.WindowsPath("in\\missing.dat")), 0);
  EXPECT_EQ(store_->InstallBasetableFxj(root_.WindowsPath("in\\missing.dat")), 0);
  EXPECT_EQ(store_->InstallBasetableTdx(u""), 0);
  EXPECT_EQ(root_.Read("data/shna.bst"), table);
}

TEST_F(OwnFolder, FxjBaseDataTakesItsReportDayFromTheFileName) {
  // Serves the second case: "base.dat" holds no date, so the report day falls back on the clock.
  const trend_test::ClockForTesting clock(At(2026, 3, 3, 10, 0));
  trend_test::MainContainerForTesting stocks;
  const std::string file = FxjBaseFile({{"SZ", "000001", 1000, 900, 0, 0.5f, 35}, {"SH", "600000", 1, 1, 0, 0, 0}});
  struct Case {
    const char* name;
    DWORD day;
  };
  for (const Case c : {Case{"20050630.dat", 20050630u}, Case{"base.dat", 20260303u}}) {
    Put(std::string("in/") + c.name, file);
    EXPECT_EQ(store_->InstallBasetableFxj(root_.WindowsPath(std::string("in\\") + c.name)), 2) << c.name;
    const std::string table = root_.Read("data/shna.bst");
    // Two records after the second pass as well, so an install replaces the table and does not
    // append to it.
    ASSERT_EQ(table.size(), 2 * sizeof(basedata_t));
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(BaseRecord(table, i).date, c.day) << c.name;
    const basedata_t first = BaseRecord(table, 0);
    EXPECT_EQ(first.market, TRV_MARKET_SZSE);
    EXPECT_FLOAT_EQ(first.values.eps, 0.5f);
    EXPECT_FLOAT_EQ(first.values.ratio_holderright, 35);
    // Not in the source: it is the rest to 100, here 100 - 35.
    EXPECT_FLOAT_EQ(first.values.ration_debt, 65);
  }
}

TEST_F(OwnFolder, ExRightsFallBackOnTheFxjFileAtTheStocksFirstListing) {
  const LONG may = At(2025, 5, 20, 9, 0);
  const LONG june = At(2025, 6, 20, 9, 0);
  // The stock 600000 stands here three times. The Shenzhen entry must not match, and the search
  // ends at the first Shanghai one, so the July record with 0.3 is never read. June comes before
  // May there, to check the sorting.
  Put("in/chna.pwr", PwrFile({{"SH", "600001", {{may, 9}}},
                              {"SH", "600000", {{june, 0.2f}, {may, 0.1f}}},
                              {"SZ", "600000", {{may, 7}}},
                              {"SH", "600000", {{At(2025, 7, 1), 0.3f}}}}));
  EXPECT_TRUE(store_->InstallDRDataFxj(root_.WindowsPath("in\\chna.pwr")));
  CStock stock;
  stock.SetStockCode(TRV_MARKET_SHSE, u"600000");
  // No ex-rights file of its own exists for this stock, so the load turns to the installed
  // chna.pwr.
  ASSERT_EQ(store_->LoadDRData(&stock), 2);
  EXPECT_EQ(stock.GetDRData()[0].date, 20250520u);
  EXPECT_FLOAT_EQ(stock.GetDRData()[0].dividend, 0.1f);
  EXPECT_EQ(stock.GetDRData()[1].date, 20250620u);
  CStock unlisted;
  unlisted.SetStockCode(TRV_MARKET_SHSE, u"600009");
  // A stock that the file does not list simply has no records.
  EXPECT_EQ(store_->LoadDRData(&unlisted), 0);
}

}  // namespace

namespace {

TEST_F(OwnFolder, DeliveredSectorsJoinTheSectorList) {
  // The install also writes the sector file of the profile, so the profile has to point to a test
  // folder before the call.
  trend_test::ProfileFolderForTesting profile;
  fs::create_directories(profile.folder().path() / "history");
  CDomainContainer& sectors = AfxGetDomainContainer();
  // sectors is a reference to the global list, so a full copy is kept and put back in the last
  // line of the test.
  const CDomainContainer saved = sectors;
  sectors.RemoveAll();
  sectors.AddDomain(u"银行");
  sectors.AddDomainStock(u"银行", u"600000");

  CDomainContainer delivered;
  delivered.AddDomain(u"银行");
  delivered.AddDomainStock(u"银行", u"600036");
  delivered.AddDomain(u"钢铁");
  delivered.AddDomainStock(u"钢铁", u"600019");
  ASSERT_TRUE(delivered.Store(root_.WindowsPath("sectors.dat")));
  // The result counts sectors: one that was known already and one new.
  EXPECT_EQ(store_->InstallCodetblBlock(root_.WindowsPath("sectors.dat"), u"sectors.dat"), 2);
  CTrvStringArray codes;
  ASSERT_TRUE(sectors.GetDomainStocks(u"银行", codes));
  ASSERT_EQ(codes.GetSize(), 1);
  EXPECT_EQ(Utf8(codes[0]), "600036");  // replaced, not joined
  CDomainContainer stored;
  // The merged list must also be on disk, with both sectors, and not just in memory.
  ASSERT_TRUE(stored.Load(AfxGetProfile().GetDomainFile()));
  EXPECT_EQ(stored.GetSize(), 2);
  EXPECT_EQ(store_->InstallCodetblBlock(root_.WindowsPath("missing.dat"), u"missing.dat"), 0);

  // The outside program's block file becomes a sector named by the delivered file.
  std::string block("\xA5\x00\x51\xFF", 4);
  for (const char* code : {"600000", "000001"}) {
    // Each record has twelve bytes with the six characters of the code from the third byte on; the
    // rest stays zero.
    std::string record(12, '\0');
    std::copy_n(code, 6, record.begin() + 2);
    block += record;
  }
  Put("in/industry.blk", block);
  // The result counts stocks here, two in a single sector. The sector's name is the file name
  // without its ending.
  EXPECT_EQ(store_->InstallCodetblFxjBlock(root_.WindowsPath("in\\industry.blk"), u"industry.blk"), 2);
  ASSERT_TRUE(sectors.GetDomainStocks(u"industry", codes));
  EXPECT_EQ(codes.GetSize(), 2);
  EXPECT_EQ(store_->InstallCodetblFxjBlock(root_.WindowsPath("missing.blk"), u"missing.blk"), 0);
  // A failed install must not leave an empty sector behind.
  EXPECT_FALSE(sectors.GetDomainStocks(u"missing", codes));
  sectors = saved;
}

}  // namespace
