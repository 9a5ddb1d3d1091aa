/*
 * Tests how a strategy is saved to and loaded from its file, largely by altering the bytes of a
 * good one. The fixture saves a strategy with its fields filled and keeps the bytes; Load writes a
 * variant of them to disk and opens it. Two rules run through the cases: a load that fails leaves
 * the strategy's contents as they were, and a save that fails leaves the old file as it was. The
 * offsets used follow the layout: 34 bytes of magic text, 4 of version, then the fields.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <string>

#include "strategy_fixtures.h"
#include "trend_lib/base/trv_archive.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/tech/tech_catalogue.h"

namespace {

using trend_test::TempFolder;
using trend_test::Utf8;

constexpr unsigned kErrorLength = 128;
const std::string kNotStrategyFile = "文件类型不符，指定文件不是策略文件。";
const std::string kNewerVersion = "错误的文件版本：请升级软件，以便可以读取高版本的策略文件。";

// Sixteen characters and the terminating zero at two bytes each make 17 x 2 = 34. The length is
// given because the bytes themselves contain zeros.
std::string Magic() {
  const char16_t text[] = u"DREVON CEL FILE.";
  return std::string(reinterpret_cast<const char*>(text), 34);
}

std::string Int(int value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// The fee and the viewed mark are not zero, so losing either in the file would show in a byte
// comparison.
oprecord_t Record(long type, LONG time, LPCWSTR code, unsigned long share, double price) {
  oprecord_t record{};
  record.type = type;
  record.time = time;
  AfxCopyStrategyCode(record.code, code);
  record.share = share;
  record.price = price;
  record.fee = 1.5;
  record.viewed = 1;
  return record;
}

// A strategy whose every field differs from a new one's.
void Fill(CStrategy& s) {
  s.SetName(u"趋势策略");
  s.SetDescript(u"a description");
  s.AddStock(u"600000");
  s.AddStock(u"000001");
  s.GetRateParam().m_dSznfund = 0.0025;
  s.GetSelectedTechsBuy().Add(STT_MACD);
  s.GetSelectedTechsSell().Add(STT_KDJ);
  s.GetSelectedTechsLongTrend().Add(STT_MA);
  s.GetSelectedTechsIndexTrend().Add(STT_BOLL);
  s.GetOpParam().m_nBuyLimit = 7;
  s.GetOpParam().m_dStopProfit = 0.45;
  // A new strategy already has one time zone, so this adds a second, which the round trip finds at
  // index 1.
  s.GetOpParam().m_atmBegin.Add(CTrvTime(1000));
  s.GetOpParam().m_atmEnd.Add(CTrvTime(2000));
  s.SimuSetStatusPaused();
  s.SimuGetStockOwn().SetSize(1);
  AfxCopyStrategyCode(s.SimuGetStockOwn()[0].code, u"600000");
  s.SimuGetStockOwn()[0].share = 300;
  s.SimuGetOpRecord().Add(Record(1, 500, u"600000", 300, 10.5));
  s.SimuGetNextOp().Add(Record(2, 600, u"600000", 300, 11.5));
  assetserial_t asset{};
  asset.time = 500;
  asset.asset = 1000100;
  asset.cash = 996000;
  s.SimuGetAssetSerial().Add(asset);
  s.RealGetOpRecord().Add(Record(5, 700, u"", 0, 5000));
  s.RealGetNextOp().Add(Record(1, 800, u"000001", 100, 9));
  s.RealGetAssetSerial().Add(asset);
}

// The bytes of a new strategy's file, and of one filled with every field.
class StrategyFileTest : public testing::Test {
 protected:
  StrategyFileTest() {
    // With the clock fixed, strategies made at different moments hold the same times. The
    // comparison of a loaded strategy with a newly filled one depends on that.
    trv::SetNowForTesting(CTrvTime(2024, 6, 28, 20, 0, 0).GetTime());
    CStrategy filled;
    Fill(filled);
    EXPECT_EQ(filled.SaveStrategyFile(folder_.WindowsPath("filled.stg")), TRUE);
    filledBytes_ = folder_.Read("filled.stg");
  }
  ~StrategyFileTest() override { trv::SetNowForTesting(0); }

  // Loads bytes written to a file into the strategy; the result and the error text.
  BOOL Load(CStrategy& strategy, const std::string& bytes, std::string* error = nullptr) {
    folder_.Write("load.stg", bytes);
    // The x stays if a load leaves the buffer untouched, which tells an unwritten text from an
    // empty one.
    WCHAR text[kErrorLength] = {u'x'};
    const BOOL result = strategy.OpenStrategyFile(folder_.WindowsPath("load.stg"), text, kErrorLength);
    if (error) *error = Utf8(CTrvString(text));
    return result;
  }

  TempFolder folder_;
  std::string filledBytes_;
};

TEST_F(StrategyFileTest, EveryFieldSurvivesARoundTrip) {
  CStrategy original;
  Fill(original);
  CStrategy back;
  ASSERT_EQ(Load(back, filledBytes_), TRUE);
  EXPECT_EQ(Utf8(back.GetName()), "趋势策略");
  EXPECT_EQ(Utf8(back.GetDescript()), "a description");
  EXPECT_EQ(back.GetFileVersion(), 0x20000000);
  ASSERT_EQ(back.GetStocks().GetSize(), 2);
  EXPECT_EQ(Utf8(back.GetStocks()[1]), "000001");
  EXPECT_EQ(back.GetRateParam().m_dSznfund, 0.0025);
  EXPECT_EQ(back.GetSelectedTechsBuy()[0], static_cast<DWORD>(STT_MACD));
  EXPECT_EQ(back.GetSelectedTechsSell()[0], static_cast<DWORD>(STT_KDJ));
  EXPECT_EQ(back.GetSelectedTechsLongTrend()[0], static_cast<DWORD>(STT_MA));
  EXPECT_EQ(back.GetSelectedTechsIndexTrend()[0], static_cast<DWORD>(STT_BOLL));
  EXPECT_EQ(back.GetOpParam().m_nBuyLimit, 7);
  EXPECT_EQ(back.GetOpParam().m_dStopProfit, 0.45);
  ASSERT_EQ(back.GetOpParam().m_atmEnd.GetSize(), 2);
  EXPECT_EQ(back.GetOpParam().m_atmEnd[1].GetTime(), 2000);
  EXPECT_EQ(back.SimuIsStatusPaused(), TRUE);
  EXPECT_EQ(back.SimuGetCurrentTime(), original.SimuGetCurrentTime());
  EXPECT_EQ(back.SimuGetCurrentCash(), original.SimuGetCurrentCash());
  EXPECT_EQ(back.RealGetBeginTime(), original.RealGetBeginTime());
  EXPECT_EQ(back.RealGetCurrentTime(), original.RealGetCurrentTime());
  EXPECT_EQ(back.RealGetCurrentCash(), original.RealGetCurrentCash());
  auto same = [](const auto& a, const auto& b) {
    return a.GetSize() == b.GetSize() && std::memcmp(a.GetData(), b.GetData(), a.GetSize() * sizeof(a[0])) == 0;
  };
  EXPECT_TRUE(same(back.SimuGetStockOwn(), original.SimuGetStockOwn()));
  EXPECT_TRUE(same(back.SimuGetOpRecord(), original.SimuGetOpRecord()));
  EXPECT_TRUE(same(back.SimuGetNextOp(), original.SimuGetNextOp()));
  EXPECT_TRUE(same(back.SimuGetAssetSerial(), original.SimuGetAssetSerial()));
  EXPECT_TRUE(same(back.RealGetOpRecord(), original.RealGetOpRecord()));
  EXPECT_TRUE(same(back.RealGetNextOp(), original.RealGetNextOp()));
  EXPECT_TRUE(same(back.RealGetAssetSerial(), original.RealGetAssetSerial()));
  // Stored again, the file is the same byte for byte.
  ASSERT_EQ(back.SaveStrategyFile(folder_.WindowsPath("again.stg")), TRUE);
  EXPECT_EQ(folder_.Read("again.stg"), filledBytes_);
  EXPECT_EQ(Utf8(CStrategy::GetName(folder_.WindowsPath("again.stg"))), "趋势策略");
}

// The parameter sets begin at byte 90: 38 for magic text and version, 4 for the empty name,
// description and stock list, and 6 x 8 = 48 for the rates. Four sets of 1694 bytes follow, each
// equal to what a default CTechParameters writes on its own.
TEST_F(StrategyFileTest, ANewStrategysFileHoldsTheDefaultParameterSets) {
  CStrategy fresh;
  ASSERT_EQ(fresh.SaveStrategyFile(folder_.WindowsPath("new.stg")), TRUE);
  const std::string bytes = folder_.Read("new.stg");
  EXPECT_EQ(bytes.substr(0, 34), Magic());
  EXPECT_EQ(bytes.substr(34, 4), Int(0x20000000));
  CTechParameters defaults;
  std::string block;
  trend_test::StoreThenLoad(
      folder_.WindowsPath("block.bin"), [&](CTrvArchive& ar) { defaults.Serialize(ar); }, [](CTrvArchive&) {});
  block = folder_.Read("block.bin");
  ASSERT_EQ(block.size(), 1694u);
  // Name, description and stock list empty (1 + 1 + 2 bytes) and six rates before them.
  EXPECT_EQ(bytes.substr(38 + 4 + 48, 4 * 1694), block + block + block + block);
  CStrategy back;
  ASSERT_EQ(Load(back, bytes), TRUE);
  ASSERT_EQ(back.GetOpParam().m_atmBegin.GetSize(), 1);
  EXPECT_EQ(back.GetOpParam().IsValid(), TRUE);
  EXPECT_EQ(Utf8(CStrategy::GetName(folder_.WindowsPath("new.stg"))), Utf8(folder_.WindowsPath("new.stg")))
      << "a file without a name is named by its path";
}

TEST_F(StrategyFileTest, ForeignShortAndNewerFilesAreRefusedLeavingTheStrategy) {
  // Only the four version bytes after the magic text change, so nothing but the version can be the
  // reason for refusing this file.
  std::string newer = filledBytes_;
  newer.replace(34, 4, Int(0x20000001));
  // The third row keeps the 32 bytes of text and spoils the last two, because the terminating zero
  // is part of what must match.
  struct Case {
    const char* what;
    std::string bytes;
    const std::string* message;
  } cases[] = {
      {"shorter than the magic text", Magic().substr(0, 33), &kNotStrategyFile},
      {"another text", std::string(34, 'D') + Int(0x20000000), &kNotStrategyFile},
      {"the magic without its zero", Magic().substr(0, 32) + "xx" + Int(0x20000000), &kNotStrategyFile},
      {"a newer version", newer, &kNewerVersion},
  };
  for (const Case& c : cases) {
    CStrategy strategy;
    strategy.SetName(u"kept");
    strategy.SetPathName(u"C:\\kept.stg");
    std::string error;
    EXPECT_EQ(Load(strategy, c.bytes, &error), FALSE) << c.what;
    EXPECT_EQ(error, *c.message) << c.what;
    EXPECT_EQ(Utf8(strategy.GetName()), "kept") << c.what;
    EXPECT_EQ(Utf8(strategy.GetPathName()), "C:\\kept.stg") << c.what;
  }
  // A lower version is read with the same layout.
  std::string older = filledBytes_;
  older.replace(34, 4, Int(0x10000000));
  CStrategy strategy;
  ASSERT_EQ(Load(strategy, older), TRUE);
  EXPECT_EQ(strategy.GetFileVersion(), 0x10000000);
  EXPECT_EQ(strategy.RealGetNextOp().GetSize(), 1);
  // An error text is cut to its buffer.
  folder_.Write("load.stg", "short");
  // Room for four characters and the terminating zero.
  WCHAR cut[5];
  EXPECT_EQ(strategy.OpenStrategyFile(folder_.WindowsPath("load.stg"), cut, 5), FALSE);
  EXPECT_EQ(Utf8(CTrvString(cut)), "文件类型");
}

// An empty file is a success: the strategy takes its path and keeps its contents. A missing file
// fails and clears the path, unlike a refused file, which leaves the path alone.
TEST_F(StrategyFileTest, AnEmptyFileIsANewStrategyAndAMissingOneFails) {
  CStrategy strategy;
  strategy.SetName(u"kept");
  ASSERT_EQ(Load(strategy, ""), TRUE);
  EXPECT_EQ(Utf8(strategy.GetPathName()), Utf8(folder_.WindowsPath("load.stg")));
  EXPECT_EQ(Utf8(strategy.GetName()), "kept");
  EXPECT_EQ(strategy.OpenStrategyFile(folder_.WindowsPath("missing.stg"), nullptr, 0), FALSE);
  EXPECT_EQ(strategy.GetPathName().GetLength(), 0);
  EXPECT_EQ(strategy.OpenStrategyFile(nullptr, nullptr, 0), FALSE);
  EXPECT_EQ(CStrategy::GetName(nullptr).GetLength(), 0);
}

TEST_F(StrategyFileTest, ACutFileLoadsNothing) {
  // Every length through the texts, the stocks and the rates, and through the operation
  // parameters and both states at the end; every 23rd through the parameter sets between.
  const size_t size = filledBytes_.size();
  // The ranges tried byte by byte are the first 120 and the last 600, so a size above 800 keeps
  // them apart.
  ASSERT_GT(size, 800u);
  for (size_t length = 0; length < size; length += (length < 120 || length + 600 >= size) ? 1 : 23) {
    CStrategy strategy;
    strategy.SetName(u"kept");
    strategy.GetOpParam().m_nBuyLimit = -4;
    // Only length 0 succeeds, as an empty file does. The values checked next were set beforehand
    // and differ from the file's, so a load applied in part would show.
    ASSERT_EQ(Load(strategy, filledBytes_.substr(0, length)), length == 0) << length;
    ASSERT_EQ(Utf8(strategy.GetName()), "kept") << length;
    ASSERT_EQ(strategy.GetOpParam().m_nBuyLimit, -4) << length;
    ASSERT_EQ(strategy.GetStocks().GetSize(), 0) << length;
  }
}

TEST_F(StrategyFileTest, ACountBeyondTheFileFailsWithoutAllocatingForIt) {
  // Name and description empty, then a stock count of two billion and nothing after it.
  std::string bytes = Magic() + Int(0x20000000) + std::string(2, '\0') + "\xFF\xFF" + Int(0x7FFFFFFF);
  // The bytes FF FF in place of a 16-bit count announce a 32-bit one, here 0x7FFFFFFF. The load
  // has to fail on the missing data and not reserve memory for the count first.
  CStrategy strategy;
  std::string error;
  EXPECT_EQ(Load(strategy, bytes, &error), FALSE);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(strategy.GetStocks().GetSize(), 0);
  // The same for a record list near the end of a whole file: the real asset series.
  std::string records = filledBytes_.substr(0, filledBytes_.size() - 2 - 52) + "\xFF\xFF" + Int(0x10000000);
  // The cut took away the 2-byte count and the single 52-byte entry of the last list. The new
  // count would need 268435456 x 52 bytes, about 14 GB.
  EXPECT_EQ(Load(strategy, records), FALSE);
  EXPECT_EQ(strategy.RealGetAssetSerial().GetSize(), 0);
}

// The new content goes to a side file named with .saving, and the target changes only if that
// succeeds. The 500 extra records push the new file past the 16384 bytes allowed below, so writing
// breaks off midway.
TEST_F(StrategyFileTest, AFailedSaveKeepsTheOldFile) {
  const CTrvString path = folder_.WindowsPath("filled.stg");
  CStrategy bigger;
  Fill(bigger);
  for (int i = 0; i < 500; ++i) bigger.SimuGetOpRecord().Add(Record(1, 900 + i, u"600000", 100, 10));
  // A short write: the file size limit of the process, with its signal ignored, fails it.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct sigaction ignore {};
  struct sigaction before {};
  // Passing the limit raises SIGXFSZ, whose default action ends the process. When it is ignored,
  // the write returns an error that the save can report.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &before);
  rlimit small = saved;
  // Only the soft limit is lowered, because an unprivileged process can raise it again up to the
  // hard limit but cannot raise a lowered hard limit.
  small.rlim_cur = 16384;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is checked only after limit and signal are restored, so that a failing check can
  // still write its output.
  const BOOL saved_ok = bigger.SaveStrategyFile(path);
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &before, nullptr);
  EXPECT_EQ(saved_ok, FALSE);
  EXPECT_EQ(folder_.Read("filled.stg"), filledBytes_);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "filled.stg.saving"));

  // A target that cannot be replaced, and a folder that does not exist.
  std::filesystem::create_directory(folder_.path() / "folder.stg");
  // A file cannot take the place of a directory, so the save fails and the directory stays.
  EXPECT_EQ(bigger.SaveStrategyFile(folder_.WindowsPath("folder.stg")), FALSE);
  EXPECT_TRUE(std::filesystem::is_directory(folder_.path() / "folder.stg"));
  EXPECT_EQ(bigger.SaveStrategyFile(folder_.WindowsPath("none/x.stg")), FALSE);
  // Saved with no path, the strategy uses its own.
  CStrategy named;
  // With no argument and no path of its own, the strategy has nowhere to save to.
  EXPECT_EQ(named.SaveStrategyFile(nullptr), FALSE);
  named.SetPathName(path);
  EXPECT_EQ(named.DoFileSave(), TRUE);
  EXPECT_NE(folder_.Read("filled.stg"), filledBytes_);
}

}  // namespace
