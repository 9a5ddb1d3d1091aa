/*
 * Checks how a stock container is filled, looked up, walked, sorted and averaged, against results
 * worked out by hand. Most entries come from Quoted, which sets the last and the closing price,
 * and many outcomes are read back as a list of codes through Codes. The Retrieval fixture fills a
 * main container from which a second one pulls its entries, while the Averages fixture gives three
 * shares deliberate gaps, so that the effect of a missing value on a mean can be followed. Column
 * 11 is the percentage change: a close of 11 after a last price of 10 counts as +10.
 */
#include "trend_lib/data/stock_container.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "bars_for_testing.h"
#include "globals_for_testing.h"
#include "trend_lib/data/variant.h"

namespace {

using trend_test::StockOf;
using trend_test::Utf8;

std::string Code(const CStockInfo& info) { return Utf8(CTrvString(info.GetStockCode())); }

// Reads through operator[], so the list shows the order that Sort leaves behind. The display order
// set by SetSortID is checked through GetStockInfoByIDSort and the cursor instead.
std::vector<std::string> Codes(CStockContainer& container) {
  std::vector<std::string> codes;
  for (int i = 0; i < container.GetSize(); ++i) codes.push_back(Code(container[i]));
  return codes;
}

// The market follows from bit 0x20 of the type: 33 (0x21) has it and gives TRV_MARKET_SZSE, 17
// (0x11) lacks it and gives TRV_MARKET_SHSE. A new type constant without that bit would land in
// Shanghai.
CStockInfo Quoted(LPCWSTR code, LONG type, float last, float close, LPCWSTR name = u"") {
  CStockInfo info = StockOf(type & 0x20 ? TRV_MARKET_SZSE : TRV_MARKET_SHSE, code, type, name);
  info.m_fLast = last;
  info.m_fClose = close;
  return info;
}

// Taking info by value gives Add a named object to work on, even when the caller passes the
// temporary that Quoted returns.
void AddTo(CStockContainer& container, CStockInfo info) { container.Add(info); }

// The main container with indexes, shares, funds and a bond.
class Retrieval : public ::testing::Test {
 protected:
  // Two entries are traps: 600001 has an A share type and 200001 a B share type, but both names
  // begin with 基金. They show whether a kind goes by the name or by the type. The order of the
  // calls matters, since the expected lists below repeat it.
  Retrieval() {
    main_.Add(Quoted(u"1A0001", CStockInfo::typeshIndex, 1000, 1010));
    main_.Add(Quoted(u"600000", CStockInfo::typeshA, 10, 11, u"浦发银行"));
    main_.Add(Quoted(u"600001", CStockInfo::typeshA, 10, 9, u"基金开元"));
    main_.Add(Quoted(u"000001", CStockInfo::typeszA, 20, 21, u"深发展"));
    main_.Add(Quoted(u"200001", CStockInfo::typeszB, 5, 5, u"基金乙"));
    main_.Add(Quoted(u"010001", CStockInfo::typeshBond, 100, 101, u"国债"));
    main_.Add(Quoted(u"399001", CStockInfo::typeszIndex, 3000, 2990));
  }

  // Declared before container_, so it is built first and destroyed last. The retrievals find these
  // entries without being handed a reference to them.
  trend_test::MainContainerForTesting main_;
  CStockContainer container_;
};

// One container serves all cases, so each retrieval must replace the entries of the one before.
// The fund kind takes 600001 and 200001 by name, and typeA leaves 600001 out, yet the two class
// kinds still list them by type. A kind without stocks, such as typeRight, succeeds with an empty
// list.
TEST_F(Retrieval, EachKindTakesItsStocks) {
  struct Case {
    int kind;
    std::vector<std::string> codes;
  } cases[] = {
      {CStockContainer::typeIndex, {"1A0001", "399001"}},
      {CStockContainer::typeA, {"600000", "000001"}},
      {CStockContainer::typeFund, {"600001", "200001"}},
      {CStockContainer::typeBond, {"010001"}},
      {CStockContainer::typeClassShaa, {"600000", "600001"}},
      {CStockContainer::typeClassSznb, {"200001"}},
      {CStockContainer::typeRight, {}},
      {CStockContainer::typeAll, {"1A0001", "600000", "600001", "000001", "200001", "010001", "399001"}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(container_.RetrieveFromStatic(c.kind, nullptr, nullptr, 0xFFFFFFFF)) << c.kind;
    EXPECT_EQ(Codes(container_), c.codes) << c.kind;
    int kind = -1;
    container_.GetCurrentType(&kind, nullptr, nullptr);
    EXPECT_EQ(kind, c.kind);
    CStockInfo found;
    // The count is 1 or 0, so it can stand for the expected result of the lookup. For typeBond,
    // 600000 must not be found, even though earlier rounds held it.
    EXPECT_EQ(container_.GetStockInfo(u"600000", &found, nullptr), std::count(c.codes.begin(), c.codes.end(), "600000"))
        << c.kind;
  }
}

TEST_F(Retrieval, KindsOutsideTheRangeAreRefused) {
  // Fills the container first, so that the size of 0 after the refused kind 17 proves that a
  // refusal also drops the old entries.
  ASSERT_TRUE(container_.RetrieveFromStatic(CStockContainer::typeAll, nullptr, nullptr, 0xFFFFFFFF));
  EXPECT_FALSE(container_.RetrieveFromStatic(17, nullptr, nullptr, 0xFFFFFFFF));
  EXPECT_EQ(container_.GetSize(), 0);
  EXPECT_FALSE(container_.RetrieveFromStatic(-1, nullptr, nullptr, 0xFFFFFFFF));
  // typeNone is a valid kind that selects nothing. It returns true and is recorded as the current
  // kind 0, unlike -1, which is refused.
  EXPECT_TRUE(container_.RetrieveFromStatic(CStockContainer::typeNone, nullptr, nullptr, 0xFFFFFFFF));
  int kind = -1;
  container_.GetCurrentType(&kind, nullptr, nullptr);
  EXPECT_EQ(kind, 0);
  // A strategy's list comes with the strategy model: none yet.
  EXPECT_TRUE(container_.RetrieveFromStatic(CStockContainer::typeStrategy, nullptr, nullptr, 0xFFFFFFFF));
  EXPECT_EQ(container_.GetSize(), 0);
}

TEST_F(Retrieval, ListsOfCodesAndRetrievingAgain) {
  CTrvStringArray codes;
  // The list decides order and repeats: 000001 is taken twice, 600000 comes after it, and 999999
  // is skipped because main_ does not hold it.
  for (LPCWSTR code : {u"000001", u"999999", u"600000", u"000001"}) codes.Add(code);
  container_.RetrieveSpecify(codes);
  EXPECT_EQ(Codes(container_), (std::vector<std::string>{"000001", "600000", "000001"}));
  container_.RetrieveFromStatic(CStockContainer::typeBond, nullptr, nullptr, 0xFFFFFFFF);
  // Added after the bonds were retrieved, so container_ can only show it once ReRetrieveFromStatic
  // repeats the last kind against main_.
  main_.Add(Quoted(u"010002", CStockInfo::typeshBond, 100, 99));
  EXPECT_TRUE(container_.ReRetrieveFromStatic(nullptr, TRUE));
  EXPECT_EQ(Codes(container_), (std::vector<std::string>{"010001", "010002"}));
  // The codes held before are gone from the index too.
  codes.RemoveAll();
  codes.Add(u"600000");
  container_.RetrieveSpecify(codes);
  EXPECT_FALSE(container_.GetStockInfo(u"010002", nullptr, nullptr));
  EXPECT_TRUE(container_.GetStockInfo(u"600000", nullptr, nullptr));
}

// Index -1 is the plain average and -2 the weighted one. An index outside -2 to GetSize() - 1
// gives an entry with an empty code, so callers can test the code instead of checking the range.
TEST_F(Retrieval, EntriesByIndexAndTheAverages) {
  container_.RetrieveFromStatic(CStockContainer::typeAll, nullptr, nullptr, 0xFFFFFFFF);
  EXPECT_EQ(Code(container_.GetStockInfoByID(-2)), "WAVR");
  EXPECT_EQ(Code(container_.GetStockInfoByID(-1)), "AVR");
  EXPECT_EQ(Utf8(CTrvString(container_.GetWeightAverage().GetStockName())), "加权平均");
  EXPECT_EQ(Code(container_.GetStockInfoByID(container_.GetSize())), "");
  EXPECT_EQ(Code(container_.GetStockInfoByID(-3)), "");
  EXPECT_EQ(Code(container_.GetStockInfoByID(1)), "600000");
  // Indexes and the bond take no part: the three shares and the fund average 11.5.
  EXPECT_NEAR(container_.GetAverage().m_fClose, (11 + 9 + 21 + 5) / 4.0, 1e-5);
}

// The cursor has a state of no current stock between the last and the first entry. Stepping past
// either end returns false and lands there, and the next step enters at the opposite side.
TEST(StockContainer, TheCursorAndTheDisplayOrder) {
  CStockContainer c;
  for (LPCWSTR code : {u"600000", u"600001", u"600002"}) AddTo(c, Quoted(code, CStockInfo::typeshA, 10, 11));
  CStockInfo info;
  EXPECT_FALSE(c.GetCurrentStock(&info));
  EXPECT_FALSE(c.SetCurrentStock(3));
  EXPECT_TRUE(c.SetCurrentStock(2));
  // Position 2 is the last of three, so this step leaves the entries. The following GetNextStock
  // starts again at 600000, and two steps back from there reach 600002.
  EXPECT_FALSE(c.GetNextStock(&info));
  EXPECT_FALSE(c.GetCurrentStock(&info));
  EXPECT_TRUE(c.GetNextStock(&info));
  EXPECT_EQ(Code(info), "600000");
  EXPECT_FALSE(c.GetPrevStock(&info));
  EXPECT_TRUE(c.GetPrevStock(&info));
  EXPECT_EQ(Code(info), "600002");
  // An order that leaves stocks out is ignored.
  CTrvDWordArray order;
  // One index for three stocks is not a full order, so position 0 still shows 600000.
  order.Add(1);
  c.SetSortID(order);
  EXPECT_EQ(Code(c.GetStockInfoByIDSort(0)), "600000");
  // An unknown code fails but also takes the cursor off the entries, so the next step starts at
  // the beginning. The loop below relies on the same reset.
  EXPECT_FALSE(c.SetCurrentStock(u"none"));
  c.GetNextStock(&info);
  EXPECT_EQ(Code(info), "600000");
  // A whole order is followed.
  order.RemoveAll();
  // Each value is a storage index placed at a display position: 2, 0, 1 shows 600002, 600000,
  // 600001.
  for (DWORD i : {2u, 0u, 1u}) order.Add(i);
  c.SetSortID(order);
  EXPECT_EQ(Code(c.GetStockInfoByIDSort(0)), "600002");
  EXPECT_EQ(Code(c.GetStockInfoByIDSort(3)), "");
  EXPECT_EQ(&c.GetStockInfoByIDSort(-2), &c.GetWeightAverage());
  c.SetCurrentStock(u"none");
  std::vector<std::string> visited;
  while (c.GetNextStock(&info)) visited.push_back(Code(info));
  EXPECT_EQ(visited, (std::vector<std::string>{"600002", "600000", "600001"}));
  // The forward loop ended by running off the end, so the backward loop starts at the last
  // displayed stock without another reset.
  visited.clear();
  while (c.GetPrevStock(&info)) visited.push_back(Code(info));
  EXPECT_EQ(visited, (std::vector<std::string>{"600001", "600000", "600002"}));
}

TEST(StockContainer, ACodeNotHeldIsKeptAsPending) {
  CStockContainer c;
  AddTo(c, Quoted(u"600000", CStockInfo::typeshA, 10, 11));
  // The call reports failure, yet GetCurrentStock then succeeds with a bare entry for the code: no
  // market and no prices. Callers must not take a successful GetCurrentStock as proof that the
  // container holds the stock.
  EXPECT_FALSE(c.SetCurrentStock(u"999999"));
  CStockInfo info;
  ASSERT_TRUE(c.GetCurrentStock(&info));
  EXPECT_EQ(Code(info), "999999");
  EXPECT_EQ(info.GetMarket(), TRV_MARKET_WNKU);
  EXPECT_EQ(info.m_fClose, 0);
  EXPECT_TRUE(c.SetCurrentStock(u"600000"));
  ASSERT_TRUE(c.GetCurrentStock(&info));
  EXPECT_EQ(info.m_fClose, 11);
}

// The pair sits at indexes 0 and 1 with another code behind it, so the expected index 1 means the
// last entry of that code and not the last entry of the container. An empty or null code is never
// found.
TEST(StockContainer, ARepeatedCodeMapsToItsLastEntry) {
  CStockContainer c;
  AddTo(c, Quoted(u"600000", CStockInfo::typeshA, 10, 11, u"first"));
  AddTo(c, Quoted(u"600000", CStockInfo::typeshA, 10, 12, u"second"));
  AddTo(c, Quoted(u"600001", CStockInfo::typeshA, 10, 13));
  EXPECT_TRUE(c.SetMap());
  CStockInfo info;
  int index = -1;
  ASSERT_TRUE(c.GetStockInfo(u"600000", &info, &index));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Utf8(CTrvString(info.GetStockName())), "second");
  EXPECT_FALSE(c.GetStockInfo(u"", &info, &index));
  EXPECT_FALSE(c.GetStockInfo(nullptr, &info, &index));
}

TEST(StockContainer, SortingKeepsTheIndexAndTheCachedValues) {
  CStockContainer c;
  AddTo(c, Quoted(u"600000", CStockInfo::typeshA, 10, 11, u"乙"));     // +10 %
  AddTo(c, Quoted(u"600001", CStockInfo::typeshA, 10, 9, u"甲"));      // -10 %
  AddTo(c, Quoted(u"600002", CStockInfo::typeshA, 0, 0, u"丙"));       // no change to show
  AddTo(c, Quoted(u"600003", CStockInfo::typeshA, 10, 10.5f, u"丁"));  // +5 %
  CStockInfo& fourth = c[3];
  // Stores 42 under the id 10000 for 600003, which sits at index 3 before the sort. Afterwards the
  // value must be found with that stock at index 2, and not with 600000, which then holds index 3.
  c.SetVariantSaveValue(42, 10000, fourth, FALSE);
  // Ascending puts the stock without a value before -10, +5 and +10; descending puts it last. A
  // missing change thus ranks below every real one and is not treated as 0, which would fall
  // between -10 and +5.
  EXPECT_TRUE(c.Sort(11, TRUE));
  EXPECT_EQ(Codes(c), (std::vector<std::string>{"600002", "600001", "600003", "600000"}));
  int index = -1;
  ASSERT_TRUE(c.GetStockInfo(u"600003", nullptr, &index));
  EXPECT_EQ(index, 2);
  double kept = 0;
  EXPECT_TRUE(c.GetVariantSaveValue(&kept, 10000, c[2], nullptr));
  EXPECT_EQ(kept, 42);
  EXPECT_FALSE(c.GetVariantSaveValue(&kept, 10000, c[3], nullptr));
  c.Sort(11, FALSE);
  EXPECT_EQ(Codes(c), (std::vector<std::string>{"600000", "600003", "600001", "600002"}));
  // The order follows the UTF-16 values 4E01, 4E19, 4E59 and 7532, not the pronunciation or any
  // locale.
  c.Sort(2, TRUE);  // names unit by unit: 丁 丙 乙 甲
  EXPECT_EQ(Codes(c), (std::vector<std::string>{"600003", "600002", "600000", "600001"}));
  // The comparisons the sort uses, qsort style.
  c.Sort(11, FALSE);
  // After the descending sort c[0] is +10 and c[1] is +5. SortFunction follows the direction of
  // that sort and returns -1, while StockInfoCompareFunc compares the bare values of column 11 and
  // returns 1. A null entry goes before a real one.
  EXPECT_EQ(CStockContainer::SortFunction(&c[0], &c[1]), -1);
  EXPECT_EQ(CStockContainer::SortFunction(&c[0], nullptr), 1);
  EXPECT_EQ(CStockContainer::SortFunction(nullptr, &c[0]), -1);
  EXPECT_EQ(CStockContainer::StockInfoCompareFunc(&c[0], &c[1], &c, 11), 1);
}

// The results are indexes into the container. 000001 has the largest change, +50, but another
// type, and 600002 has no change to rank, so asking for five of typeshA yields only three: 2
// (+20), 0 (+10) and 4 (-10).
TEST(StockContainer, TheBestStocksOfATypeByAColumn) {
  CStockContainer c;
  AddTo(c, Quoted(u"600000", CStockInfo::typeshA, 10, 11));
  AddTo(c, Quoted(u"000001", CStockInfo::typeszA, 10, 15));
  AddTo(c, Quoted(u"600001", CStockInfo::typeshA, 10, 12));
  AddTo(c, Quoted(u"600002", CStockInfo::typeshA, 0, 0));
  AddTo(c, Quoted(u"600003", CStockInfo::typeshA, 10, 9));
  CTrvDWordArray best;
  EXPECT_TRUE(c.GetMultiSortIDArray(best, CStockInfo::typeshA, 11, FALSE, 5));
  EXPECT_EQ(std::vector<DWORD>(best.GetData(), best.GetData() + best.GetSize()), (std::vector<DWORD>{2, 0, 4}));
  EXPECT_TRUE(c.GetMultiSortIDArray(best, CStockInfo::typeshA, 11, TRUE, 1));
  EXPECT_EQ(std::vector<DWORD>(best.GetData(), best.GetData() + best.GetSize()), (std::vector<DWORD>{4}));
  // A count of 0 and a column that gives no values are both refused, and the array ends up empty
  // instead of keeping the result of the call before.
  EXPECT_FALSE(c.GetMultiSortIDArray(best, CStockInfo::typeshA, 11, TRUE, 0));
  EXPECT_FALSE(c.GetMultiSortIDArray(best, CStockInfo::typeshA, 10000, TRUE, 1));
  EXPECT_EQ(best.GetSize(), 0);
}

TEST(StockContainer, OnlyIndexesLeaveTheAveragesEmpty) {
  CStockContainer c;
  CStockInfo index = Quoted(u"1A0001", CStockInfo::typeshIndex, 1000, 1010);
  // Gives the index a day bar, so that the check for empty bars proves that its bars stay out of
  // the averages as well as its prices.
  index.m_kdata.Add(trend_test::FlatDay(20050630, 1010));
  c.Add(index);
  AddTo(c, Quoted(u"010001", CStockInfo::typeshBond, 100, 101));
  EXPECT_TRUE(c.SetAverage());
  for (CStockInfo* average : {&c.GetAverage(), &c.GetWeightAverage()}) {
    EXPECT_EQ(average->m_fClose, 0);
    EXPECT_EQ(average->m_kdata.GetSize(), 0);
    EXPECT_EQ(average->GetMarket(), TRV_MARKET_WNKU);
  }
  EXPECT_EQ(Code(c.GetAverage()), "AVR");
  EXPECT_EQ(Utf8(CTrvString(c.GetAverage().GetStockName())), "平均值");
  // A progress range that ends before it starts, 10 to 5, is refused.
  EXPECT_FALSE(c.SetAverage(nullptr, nullptr, 10, 5));
}

// Three shares: close 10, 20 and none; volumes 1000, 3000, 2000; 100, 300 and 600 shares;
// earnings 0.5, none and 1; day bars on 30 June (10, 20) and 1 July (21, 30).
class Averages : public ::testing::Test {
 protected:
  // Bars are added to the local stocks before those go into the container, so the averages are
  // taken from complete entries. 600000 lacks the second day and 600002 the first, which covers
  // both kinds of gap.
  Averages() {
    CStockInfo a = Quoted(u"600000", CStockInfo::typeshA, 9, 10);
    CStockInfo b = Quoted(u"600001", CStockInfo::typeshA, 19, 20);
    CStockInfo c = Quoted(u"600002", CStockInfo::typeshA, 0, 0);
    const float volumes[] = {1000, 3000, 2000}, shares[] = {100, 300, 600}, eps[] = {0.5f, 0, 1};
    CStockInfo* stocks[] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
      stocks[i]->m_fVolume = volumes[i];
      stocks[i]->m_base.share_count_total = shares[i];
      stocks[i]->m_base.eps = eps[i];
    }
    a.m_kdata.Add(trend_test::FlatDay(20050630, 10));
    b.m_kdata.Add(trend_test::FlatDay(20050630, 20));
    b.m_kdata.Add(trend_test::FlatDay(20050701, 21));
    c.m_kdata.Add(trend_test::FlatDay(20050701, 30));
    a.m_fAnngainsAverage = 10;
    a.m_fAnngainsStddev = 2;
    c.m_fAnngainsStddev = 4;  // its average is the no-value marker: not counted
    for (CStockInfo* stock : stocks) container_.Add(*stock);
  }

  CStockContainer container_;
};

TEST_F(Averages, PlainAndWeightedByHand) {
  std::vector<DWORD> progress;
  // Captures nothing and reaches the vector through the cookie, so it can be passed as a plain
  // function pointer.
  const auto report = [](DWORD, DWORD position, LPCWSTR, void* cookie) {
    static_cast<std::vector<DWORD>*>(cookie)->push_back(position);
    return 1;
  };
  ASSERT_TRUE(container_.SetAverage(report, &progress, 0, 300));
  // The range 0 to 300 is split evenly over three stocks: one report at the start and one after
  // each stock.
  EXPECT_EQ(progress, (std::vector<DWORD>{0, 100, 200, 300}));
  const CStockInfo& avr = container_.GetAverage();
  const CStockInfo& wavr = container_.GetWeightAverage();
  // A close of 0 means no value and is left out of sum and divisor: (10 + 20) / 2, not 30 / 3.
  EXPECT_NEAR(avr.m_fClose, 15, 1e-4);
  // The weight is share_count_total, and the divisor holds only the shares of stocks with a value:
  // 7000 / 400 = 17.5. For the earnings it is 100 + 600 = 700, because 600001 has none.
  EXPECT_NEAR(wavr.m_fClose, (10 * 100 + 20 * 300) / 400.0, 1e-3);
  EXPECT_NEAR(avr.m_fVolume, 2000, 1e-3);
  // Volume has no weighted mean; only the plain average carries it, 6000 / 3.
  EXPECT_EQ(wavr.m_fVolume, 0);
  EXPECT_NEAR(avr.m_base.eps, 0.75, 1e-6);
  EXPECT_NEAR(wavr.m_base.eps, (0.5 * 100 + 1 * 600) / 700.0, 1e-4);
  EXPECT_NEAR(avr.m_base.share_count_total, 1000 / 3.0, 1e-3);
  EXPECT_NEAR(avr.m_fAnngainsAverage, 10, 1e-6);
  EXPECT_NEAR(avr.m_fAnngainsStddev, 2, 1e-6);
  EXPECT_NEAR(wavr.m_fAnngainsStddev, 2, 1e-4);
  // The bars: a missing day counts as 0 for the stocks before.
  ASSERT_EQ(avr.m_kdata.GetSize(), 2);
  EXPECT_EQ(avr.m_kdata[0].date, 20050630u);
  // The third stock has no bar on this day, and the mean of the first two stays at 15 instead of
  // being divided by three.
  EXPECT_NEAR(avr.m_kdata[0].close, 15, 1e-4);
  // Bars are averaged stock by stock. On 1 July the first two give (0 + 21) / 2 = 10.5, and the
  // third makes it (10.5 * 2 + 30) / 3 = 17. The weighted bar is 15.75 after two stocks and (15.75
  // * 400 + 30 * 600) / 1000 = 24.3 at the end.
  EXPECT_NEAR(avr.m_kdata[1].close, (21 / 2.0 * 2 + 30) / 3, 1e-4);
  ASSERT_EQ(wavr.m_kdata.GetSize(), 2);
  EXPECT_NEAR(wavr.m_kdata[0].close, 17.5, 1e-3);
  EXPECT_NEAR(wavr.m_kdata[1].close, (21 * 300 / 400.0 * 400 + 30 * 600) / 1000, 1e-3);
}

// One thread refills a container while another reads it under its lock and sorts it; the
// thread sanitizer watches the build that has it.
TEST(StockContainerThreads, ARefillWhileAnotherThreadReadsAndSorts) {
  trend_test::MainContainerForTesting main;
  for (int i = 0; i < 100; ++i) {
    // Adding 100000 and cutting the first digit keeps the leading zeros: 7 becomes 100007, then
    // 00007, then 600007.
    const std::u16string code = u"6" + win32::Utf8ToUtf16(std::to_string(100000 + i)).substr(1);
    main.Add(Quoted(code.c_str(), CStockInfo::typeshA, 10, 10 + i % 7));
  }
  CStockContainer c;
  std::thread refill([&c] {
    for (int round = 0; round < 100; ++round)
      c.RetrieveFromStatic(CStockContainer::typeAll, nullptr, nullptr, 0xFFFFFFFF);
  });
  double seen = 0;
  for (int round = 0; round < 100; ++round) {
    // Held over the size check, the reads and the sort, so that a refill cannot change the entries
    // in the middle of the loop.
    c.Lock();
    for (int i = 0; i < c.GetSize(); ++i) seen += c.GetStockInfoByID(i).m_fClose;
    c.Sort(11, round % 2);
    c.UnLock();
  }
  refill.join();
  // Checked only after the join, when the last refill is complete. The closes run from 10 to 16,
  // so the largest change, +60, must stand last in ascending order.
  EXPECT_EQ(c.GetSize(), 100);
  EXPECT_GE(seen, 0);
  c.Sort(11, TRUE);
  EXPECT_EQ(c[99].m_fClose, 16);
}

}  // namespace
