/*
 * Checks the CQianlong store against files written byte by byte in a temporary root. Most tests
 * put input files there, open a store on the root, and then read back through the store or look at
 * the files themselves. Stocks reach their files by market and code, so the tests cover how those
 * become paths, how bars are merged into day files, and how export files are taken in. Some tests
 * also change the process-wide clock, profile or stock container and have to put them back.
 */
#include "store/qianlong.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "bars_for_testing.h"
#include "base/trv_calendar.h"
#include "globals_for_testing.h"
#include "outside_files_for_testing.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/store/st_database.h"

namespace {

namespace fs = std::filesystem;
using trend_test::CodeRecord;
using trend_test::CodeTable;
using trend_test::DayRecords;
using trend_test::ExportFile;
using trend_test::KFile;
using trend_test::TempFolder;
using trend_test::Utf8;

// An outside layout's folder: the test writes its files, then opens the store.
class OutsideFolder : public ::testing::Test {
 protected:
  // Makes the folders on the way first, so a test can name a file in any part of the layout.
  void Put(const std::string& name, const std::string& bytes) {
    fs::create_directories((root_.path() / name).parent_path());
    root_.Write(name, bytes);
  }
  // Each call opens a new store on the same root and destroys the one before, so a reference from
  // an earlier call no longer holds. Tests that change a file the store has already looked at call
  // it again; those that want the same store use store_.
  CQianlong& Store() {
    store_ = std::make_unique<CQianlong>(root_.WindowsPath());
    return *store_;
  }
  // Folders are not counted, so empty ones left behind do not matter, and a missing path counts as
  // 0.
  std::size_t FilesUnder(const fs::path& path) const {
    std::size_t count = 0;
    if (!fs::exists(path)) return 0;
    for (const auto& entry : fs::recursive_directory_iterator(path)) count += entry.is_regular_file();
    return count;
  }

  // Declared before store_, so the store is destroyed first and its folder is still there at that
  // moment.
  TempFolder root_;
  std::unique_ptr<CQianlong> store_;
};

TEST_F(OutsideFolder, TheCodeTableVersionFollowsTheRecordFlags) {
  struct Case {
    const char* what;
    std::string table;
    int version;
    DWORD max;
  };
  const std::vector<CodeRecord> flagged94(40, CodeRecord{0x94, u"浦发", 17, "600000"});
  std::vector<CodeRecord> plain98(40, CodeRecord{0x00, u"浦发", 17, "600000"});
  // Every second record gets the flag 0xFF, so both flag values occur in the table.
  for (std::size_t i = 0; i < plain98.size(); i += 2) plain98[i].flag = 0xFF;
  // 98-byte records seen as 94-byte ones mostly start inside their other fields.
  const std::string shifted = CodeTable(plain98, 98);
  // The 98-byte table has 3920 bytes, which would hold 41 whole records of 94 bytes; the count of
  // 40 shows that the longer size was used. The text falls back to version 1 and is counted by 94
  // bytes.
  const Case cases[] = {
      {"94-byte records flagged 0x94", CodeTable(flagged94, 94), 2, 40},
      {"98-byte records", shifted, 3, 40},
      {"text", std::string(94 * 40, 'x'), 1, 40},
      {"empty", "", 1, 0},
  };
  for (const Case& c : cases) {
    Put("data/shnow.dat", c.table);
    EXPECT_EQ(Store().GetVersion(), c.version) << c.what;
    // Asks the store just opened; calling Store() again would open another.
    EXPECT_EQ(store_->GetMaxStockNumber(), c.max) << c.what;
  }
  // A missing table is no failure and gives the same version as an empty one.
  fs::remove(root_.path() / "data" / "shnow.dat");
  EXPECT_EQ(Store().GetVersion(), 1);
}

TEST_F(OutsideFolder, CodeTablesOfBothMarketsWithTheirShortNames) {
  // Enough records for the layout to be recognised.
  std::vector<CodeRecord> shanghai(40, CodeRecord{0, u"其他", 17, "600009"});
  shanghai[0] = {0, u"浦发银行", 17, "600000"};
  // A record without a code still takes its place in the container, so the records behind it keep
  // their indexes.
  shanghai[1] = {0, u"", 17, ""};
  Put("data/shnow.dat", CodeTable(shanghai, 98));
  Put("data/sznow.dat", CodeTable({{0xFF, u"平安银行", 33, "000001"}}, 98));
  // One short name of four letters for the first record; the others have none.
  Put("data/shpyjc.dat", "PFYH");
  CStockContainer container;
  // 40 Shanghai records, the empty one included, and 1 from Shenzhen, which comes after them at
  // index 40.
  ASSERT_EQ(Store().LoadCodetable(container), 41);
  ASSERT_EQ(container.GetSize(), 41);
  const CStockInfo& first = container.ElementAt(0);
  EXPECT_EQ(Utf8(CTrvString(first.GetStockCode())), "600000");
  EXPECT_EQ(Utf8(CTrvString(first.GetStockName())), "浦发银行");
  EXPECT_EQ(Utf8(CTrvString(first.m_szShortName)), "PFYH");
  EXPECT_EQ(first.GetMarket(), TRV_MARKET_SHSE);
  EXPECT_FALSE(container.ElementAt(1).IsValidStock());                    // a record without a code
  EXPECT_EQ(Utf8(CTrvString(container.ElementAt(2).m_szShortName)), "");  // beyond the short names
  EXPECT_EQ(container.ElementAt(40).GetMarket(), TRV_MARKET_SZSE);
  EXPECT_EQ(container.ElementAt(40).GetType(), 33);
}

TEST_F(OutsideFolder, FileNamesOfTheLayout) {
  struct Case {
    DWORD market;
    const char16_t* code;
    int kind;
    int kType;
    const char* expected;  // relative to the root; empty for none
  };
  // Kind 2 names a bar file, whose folder and extension follow the K type, and kind 5 a base text,
  // where the K type plays no part. TRV_MARKET_WNKU shares the sz folder. K type 10 and kind 3
  // have no file, so the call must fail.
  const Case cases[] = {
      {TRV_MARKET_SHSE, u"600000", 2, 4, "data\\sh\\15mn\\600000.qut"},
      {TRV_MARKET_SZSE, u"000001", 2, 7, "data\\sz\\day\\000001.day"},
      {TRV_MARKET_WNKU, u"000001", 2, 9, "data\\sz\\mon\\000001.mnt"},
      {0x00484B46, u"HSI", 2, 6, "data\\hkf\\60mn\\HSI.hour"},
      {TRV_MARKET_SZSE, u"000001", 5, 0, "data\\sz\\bas\\000001.txt"},
      {TRV_MARKET_SHSE, u"600000", 5, 0, "data\\sh\\bas\\600000.txt"},
      {TRV_MARKET_SHSE, u"600000", 2, 10, ""},
      {TRV_MARKET_SHSE, u"600000", 3, 7, ""},
  };
  CQianlong& store = Store();
  // The expected names start with data, so this path has to end in a backslash.
  const std::string root = Utf8(root_.WindowsPath());
  for (const Case& c : cases) {
    CStockInfo info;
    info.SetStockCode(c.market, c.code);
    CTrvString name;
    const std::string expected = c.expected;
    EXPECT_EQ(store.GetFileName(name, c.kind, &info, c.kType), !expected.empty()) << c.expected;
    if (!expected.empty()) EXPECT_EQ(Utf8(name), root + expected);
  }
}

TEST_F(OutsideFolder, TheCacheHoldsTheLastDaysOfEachStock) {
  Put("data/sh/day/600000.day", KFile(DayRecords(100)));
  Put("data/sh/day/600001.day", KFile(DayRecords(4)));
  trend_test::MainContainerForTesting stocks;
  stocks.Add(trend_test::StockOf(TRV_MARKET_SHSE, u"600000", 17));
  stocks.Add(trend_test::StockOf(TRV_MARKET_SHSE, u"600001", 17));
  stocks.Add(trend_test::StockOf(TRV_MARKET_SHSE, u"600002", 17));
  // The profile belongs to the whole process; left at 10, the setting would shorten what later
  // tests load.
  const UINT saved = AfxGetProfile().GetCacheDays();
  AfxGetProfile().SetCacheDays(10);
  std::vector<DWORD> progress;
  const auto record = [](DWORD, DWORD value, LPCWSTR, void* cookie) {
    static_cast<std::vector<DWORD>*>(cookie)->push_back(value);
    return 1;
  };
  // The answer counts the stocks gone through, and so includes 600002, which has no file.
  EXPECT_EQ(Store().LoadKDataCache(stocks.container(), record, &progress, 0, 300), 3);
  AfxGetProfile().SetCacheDays(saved);
  const CKData& days = stocks.container().ElementAt(0).m_kdata;
  // Ten cache days give eleven bars, records 89 to 99 of the hundred. The last close is (10000 +
  // 990 + 50) * 0.001 = 11.04.
  ASSERT_EQ(days.GetSize(), 11);
  EXPECT_EQ(days[0].date, DayRecords(100)[89].date);
  EXPECT_FLOAT_EQ(days[10].close, (10000 + 10 * 99 + 50) * 0.001f);
  // A file shorter than the limit is loaded whole.
  EXPECT_EQ(stocks.container().ElementAt(1).m_kdata.GetSize(), 4);
  EXPECT_EQ(stocks.container().ElementAt(2).m_kdata.GetSize(), 0);
  // The range 0 to 300 is shared by three stocks in steps of 100, and the end value itself is not
  // reported.
  EXPECT_EQ(progress, (std::vector<DWORD>{100, 200}));
}

// Bars of one stock with only date and close chosen. Market and code are written into each bar
// because InstallKData finds the target file from them.
CKData DayBars(std::initializer_list<std::pair<DWORD, float>> bars) {
  CKData k(CKData::ktypeDay);
  for (const auto& [date, close] : bars) {
    kdata_t bar = trend_test::DayBar(date, close, close + 1, close - 1, close, 500, 6000);
    bar.market = TRV_MARKET_SHSE;
    std::copy_n(u"600000", 6, bar.code);
    k.Add(bar);
  }
  return k;
}

TEST_F(OutsideFolder, InstalledBarsKeepOneBarADayInDateOrder) {
  CQianlong& store = Store();
  // Out of order and with 20260305 twice. The later bar wins, so the file ends with two bars and a
  // close of 55, while the answer counts all three bars handed in.
  CKData bars = DayBars({{20260305, 5}, {20260303, 3}, {20260305, 55}});
  EXPECT_EQ(store.InstallKData(bars, FALSE), 3);
  CStock stock;
  stock.SetStockCode(TRV_MARKET_SHSE, u"600000");
  ASSERT_EQ(store.LoadKData(&stock, CKData::ktypeDay), 2);
  const CKData& days = stock.GetKDataDay();
  EXPECT_EQ(days[0].date, 20260303u);
  EXPECT_EQ(days[1].date, 20260305u);
  EXPECT_FLOAT_EQ(days[1].close, 55);
  EXPECT_FLOAT_EQ(days[1].amount, 6000);
  EXPECT_EQ(days[1].time, trend_test::At(2026, 3, 5));
  CKData more = DayBars({{20260304, 4}});
  // With FALSE the bar joins those already in the file and lands between them by date.
  EXPECT_EQ(store.InstallKData(more, FALSE), 1);
  EXPECT_EQ(store.LoadKData(&stock, CKData::ktypeDay), 3);
  EXPECT_EQ(stock.GetKDataDay()[1].date, 20260304u);
  // With TRUE the file is replaced, and only this one bar is left.
  EXPECT_EQ(store.InstallKData(more, TRUE), 1);
  EXPECT_EQ(store.LoadKData(&stock, CKData::ktypeDay), 1);
  EXPECT_EQ(store.LoadKData(&stock, 10), 0);
}

TEST_F(OutsideFolder, StoredKDataWritesNoWeekOrMonthFile) {
  CQianlong& store = Store();
  CStock stock;
  stock.SetStockCode(TRV_MARKET_SHSE, u"600000");
  stock.GetKDataDay() = DayBars({{20260303, 3}, {20260304, 4}});
  stock.GetKDataWeek() = DayBars({{20260306, 3}});
  stock.GetKDataMonth() = DayBars({{20260331, 3}});
  // The answer is 0 although the day bars are written, so the file's size is the proof: two
  // records of 40 bytes make 80.
  EXPECT_EQ(store.StoreKData(&stock), 0);
  EXPECT_EQ(root_.Read("data/sh/day/600000.day").size(), 80u);
  EXPECT_FALSE(fs::exists(root_.path() / "data" / "sh" / "wek"));
  EXPECT_FALSE(fs::exists(root_.path() / "data" / "sh" / "mon"));
  CStock back;
  back.SetStockCode(TRV_MARKET_SHSE, u"600000");
  EXPECT_EQ(store.LoadKData(&back, CKData::ktypeDay), 2);
}

TEST_F(OutsideFolder, ABarFileThroughTheTyFileIntoAnotherRoot) {
  // Held while the export file is written and released by hand further down. Only EXPECT checks
  // stand in between, so the test cannot return early and leave the clock held.
  trv::SetNowForTesting(trend_test::At(2026, 3, 10, 16, 0));
  Put("data/sh/day/600000.day", KFile(DayRecords(30)));
  const CTrvString ty = root_.WindowsPath("export.ty");
  const CTrvString source = root_.WindowsPath("data\\sh\\day\\600000.day");
  // Both ends of the range count: 10 to 20 January are 11 daily bars. The second call adds 2 more
  // from the same source under another code.
  EXPECT_EQ(CStDatabase::AppendToTyData(u"600000", u"浦发银行", 7, source, ty, trend_test::At(2026, 1, 10),
                                        trend_test::At(2026, 1, 20)),
            11);
  EXPECT_EQ(CStDatabase::AppendToTyData(u"000001", u"平安", 7, source, ty, trend_test::At(2026, 1, 5),
                                        trend_test::At(2026, 1, 6)),
            2);
  trv::SetNowForTesting(0);
  const std::string bytes = root_.Read("export.ty");
  // One header of 64 bytes and 13 bar records of the same size.
  ASSERT_EQ(bytes.size(), 64u * 14);
  // The header is updated by each append: 13 bars in all and 2 stocks. The date at 36 is the
  // earliest of both, though it came with the second call.
  EXPECT_EQ(trend_test::Word(bytes, 60), 13u);
  EXPECT_EQ(trend_test::Word(bytes, 56), 2u);
  EXPECT_EQ(trend_test::Word(bytes, 36), 20260105u);
  EXPECT_EQ(trend_test::Word(bytes, 52), 0x5256u);

  TempFolder other;
  CQianlong target(other.WindowsPath());
  std::vector<DWORD> progress;
  const auto record = [](DWORD, DWORD value, LPCWSTR, void* cookie) {
    static_cast<std::vector<DWORD>*>(cookie)->push_back(value);
    return 1;
  };
  EXPECT_EQ(target.InstallKDataTy(ty, CKData::ktypeDay, record, &progress), 13);
  // Progress runs up to 10000 when the whole file is done.
  EXPECT_EQ(progress.back(), 10000u);
  CStock stock;
  stock.SetStockCode(TRV_MARKET_SHSE, u"600000");
  ASSERT_EQ(target.LoadKData(&stock, CKData::ktypeDay), 11);
  const std::vector<trend_test::KRecord> days = DayRecords(30);
  const kdata_t& bar = stock.GetKDataDay()[0];
  EXPECT_EQ(bar.date, 20260110u);
  // The records start on 5 January, so the bar of the 10th is record 5.
  EXPECT_FLOAT_EQ(bar.close, days[5].close * 0.001f);
  EXPECT_NEAR(bar.amount, days[5].amount * 0.01, 1000);  // kept in thousands
  EXPECT_NEAR(bar.volume, days[5].volume * 0.01, 100);   // and in hundreds
  CStock second;
  // The appends were given no market, yet the bars of 000001 are found under Shenzhen and those of
  // 600000 under Shanghai.
  second.SetStockCode(TRV_MARKET_SZSE, u"000001");
  EXPECT_EQ(target.LoadKData(&second, CKData::ktypeDay), 2);
}

TEST_F(OutsideFolder, AnExportFileOfTwoStocksInstallsBoth) {
  const std::uint32_t monday = static_cast<std::uint32_t>(trend_test::At(2026, 3, 2, 15, 0));
  Put("export.dat",
      ExportFile({{"SH", "600000", {monday, monday + 86400, monday + 2 * 86400}}, {"SZ", "000001", {monday}}}));
  std::vector<DWORD> progress;
  const auto record = [](DWORD, DWORD value, LPCWSTR, void* cookie) {
    static_cast<std::vector<DWORD>*>(cookie)->push_back(value);
    return 1;
  };
  EXPECT_EQ(Store().InstallKDataFxj(root_.WindowsPath("export.dat"), CKData::ktypeDay, record, &progress), 4);
  // The first of two stocks makes half of 10000 and the second the whole, and one closing call
  // repeats the end value.
  EXPECT_EQ(progress, (std::vector<DWORD>{5000, 10000, 10000}));
  CStock shanghai;
  shanghai.SetStockCode(TRV_MARKET_SHSE, u"600000");
  ASSERT_EQ(store_->LoadKData(&shanghai, CKData::ktypeDay), 3);
  EXPECT_EQ(shanghai.GetKDataDay()[2].date, 20260304u);
  // Bar 2 was written with the close 10.5 + 2.
  EXPECT_FLOAT_EQ(shanghai.GetKDataDay()[2].close, 12.5f);
  // The file's volume of 12 is in hundreds and comes back as 1200.
  EXPECT_FLOAT_EQ(shanghai.GetKDataDay()[0].volume, 1200);
  CStock shenzhen;
  shenzhen.SetStockCode(TRV_MARKET_SZSE, u"000001");
  EXPECT_EQ(store_->LoadKData(&shenzhen, CKData::ktypeDay), 1);
  // Cut files install what they hold whole.
  Put("cut.dat", ExportFile({{"SH", "600001", {monday}}}).substr(0, 16 + 38 + 20));
  // The cut leaves the header, the stock record and 20 of the 38 bytes of its only bar, so there
  // is nothing whole to install.
  EXPECT_EQ(store_->InstallKDataFxj(root_.WindowsPath("cut.dat"), CKData::ktypeDay, nullptr, nullptr), 0);
  // 20 bytes do not even fill the 64-byte header.
  Put("short.ty", std::string(20, '\0'));
  EXPECT_EQ(store_->InstallKDataTy(root_.WindowsPath("short.ty"), CKData::ktypeDay, nullptr, nullptr), 0);
}

TEST_F(OutsideFolder, BaseTextsByTheStemOfTheDeliveredName) {
  CQianlong& store = Store();
  const std::string text = trend_test::Gbk(u"公司概况");
  // The part before the extension is taken as the code and decides the market's folder. A name
  // without an extension is refused.
  EXPECT_TRUE(store.InstallBaseText(text.data(), static_cast<int>(text.size()), u"600000.txt"));
  EXPECT_FALSE(store.InstallBaseText(text.data(), static_cast<int>(text.size()), u"600000"));
  CStock stock;
  stock.SetStockCode(TRV_MARKET_SHSE, u"600000");
  // The answer is the length in GBK bytes, while the text itself is converted for the stock.
  EXPECT_EQ(store.LoadBaseText(&stock), static_cast<int>(text.size()));
  EXPECT_EQ(Utf8(CTrvString(stock.GetBaseTextPtr())), "公司概况");
  Put("delivered.txt", "plain");
  // This overload reads a delivered file and stores its bytes unchanged; a missing source makes it
  // fail.
  EXPECT_TRUE(store.InstallBaseText(root_.WindowsPath("delivered.txt"), u"000001.txt"));
  EXPECT_EQ(root_.Read("data/sz/bas/000001.txt"), "plain");
  EXPECT_FALSE(store.InstallBaseText(root_.WindowsPath("missing.txt"), u"000002.txt"));
}

TEST_F(OutsideFolder, CodesAndNamesThatWouldLeaveTheRootAreRefused) {
  TempFolder outer;
  // The root lies two folders below outer, so a file written just above the root would still be
  // counted at the end.
  fs::path rootPath = outer.path() / "a" / "b";
  fs::create_directories(rootPath);
  std::string native = rootPath.string();
  for (char& c : native) c = c == '/' ? '\\' : c;
  CQianlong store(CTrvString(win32::Utf8ToUtf16(native).c_str()));
  Put("source.txt", "bytes");
  const CTrvString source = root_.WindowsPath("source.txt");
  for (const char16_t* code : {u"..\\..\\x", u"a/b", u":", u"", u"60 00"}) {
    CStockInfo info;
    // Copied straight into the field, so that the path check meets the code exactly as given.
    std::copy_n(code, std::min<std::size_t>(std::char_traits<char16_t>::length(code), 15), info.m_szCode);
    info.m_dwMarket = TRV_MARKET_SHSE;
    CTrvString name;
    EXPECT_FALSE(store.GetFileName(name, 2, &info, CKData::ktypeDay)) << Utf8(CTrvString(code));
    EXPECT_FALSE(store.GetFileName(name, 5, &info, 0)) << Utf8(CTrvString(code));
    CKData bars(CKData::ktypeDay);
    kdata_t bar = trend_test::DayBar(20260303, 1, 1, 1, 1);
    bar.market = TRV_MARKET_SHSE;
    // The longest code of the list has 7 characters and just fits. Bars carry their code into a
    // file name as well, so this way in is checked too.
    std::copy_n(code, std::min<std::size_t>(std::char_traits<char16_t>::length(code), 7), bar.code);
    bars.Add(bar);
    EXPECT_EQ(store.InstallKData(bars, TRUE), 0) << Utf8(CTrvString(code));
  }
  for (const char16_t* name : {u"..\\..\\x.txt", u"a/b.txt", u":.txt", u"", u"..", u"."}) {
    EXPECT_FALSE(store.InstallCodetbl(source, name)) << Utf8(CTrvString(name));
    EXPECT_FALSE(store.InstallBaseText(source, name)) << Utf8(CTrvString(name));
    EXPECT_FALSE(store.InstallBaseText("x", 1, name)) << Utf8(CTrvString(name));
  }
  // A 16-character stem is no code either.
  EXPECT_FALSE(store.InstallBaseText("x", 1, u"ABCDEFGHIJKLMNOP.txt"));
  // Counted after all refusals, since a call could answer FALSE and still have written something.
  EXPECT_EQ(FilesUnder(outer.path()), 0u);
  // The same source under a proper name is stored, which shows that the refusals came from the
  // names and not from an unreadable source.
  EXPECT_TRUE(store.InstallCodetbl(source, u"shnow.dat"));
  EXPECT_EQ(FilesUnder(outer.path()), 1u);
}

TEST(OutsideStores, TheFacadeMakesTheKindsItsChecksAccept) {
  TempFolder folder;
  CStDatabase db;
  EXPECT_TRUE(db.SetRootPath(folder.WindowsPath(), dbtypeQianlong));
  EXPECT_EQ(db.GetDBType(), dbtypeQianlong);
  EXPECT_EQ(Utf8(CTrvString(db.GetDBTypeName())), "钱龙");
  EXPECT_EQ(Utf8(CTrvString(db.GetRootPath())), Utf8(folder.WindowsPath()));
  // Detection takes any existing folder for the outside layout.
  EXPECT_TRUE(db.SetRootPath(folder.WindowsPath(), dbtypeUnknown));
  EXPECT_EQ(db.GetDBType(), dbtypeQianlong);
  // A kind that is refused does not leave the earlier store in use: the database is no longer OK.
  EXPECT_FALSE(db.SetRootPath(folder.WindowsPath(), dbtypeShenglong));
  EXPECT_FALSE(db.IsOK());
  // An assistant root is accepted even while the main one is not set.
  EXPECT_TRUE(db.AddAssistantRootPath(folder.WindowsPath(), dbtypeQianlong));

  // The folder need not exist, since the calls below are answered without reading files.
  CShenglong placeholder(u"C:\\x");
  EXPECT_EQ(placeholder.GetMaxStockNumber(), 2048u);
  EXPECT_EQ(placeholder.GetDBType(), dbtypeShenglong);
  CStockInfo info;
  info.SetStockCode(TRV_MARKET_SHSE, u"600000");
  CTrvString name;
  EXPECT_FALSE(placeholder.GetFileName(name, 2, &info, 7));
}

}  // namespace
