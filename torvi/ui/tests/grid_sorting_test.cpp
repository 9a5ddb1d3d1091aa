// Sorting: header clicks on a grid that holds its rows, the arrow, owner-data grids, the
// text trait's comparison and the sorters of the grid modes.
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "grid_test_support.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_sorter.h"

namespace grid_test {
namespace {

using testing::ElementsAre;

class GridSortingTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    CreateGrid(grid_);
    AddColumns(grid_, {u"Symbol", u"Qty"});
    AddRows(grid_, {{u"0700.HK", u"9"}, {u"0005.HK", u"12"}, {u"1299.HK", u"100"}});
  }
  int SortFlags(CGridListCtrlEx& grid, int nCol) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    grid.GetHeaderCtrl()->GetItem(nCol, &item);
    return item.fmt & (HDF_SORTUP | HDF_SORTDOWN);
  }
  // 100 rows "r0" ... "r99" whose keys (column 2, in number order) are 0 to 49 out of order,
  // the reads of that column counted.
  void MakeNumberKeyedRows(TextReadCountingGrid& grid) {
    CreateGrid(grid);
    AddColumns(grid, {u"Id", u"Key"});
    for (int i = 0; i < 100; ++i) {
      CString id;
      id.Format(u"r%d", i);
      CString key;
      key.Format(u"%d", (i * 37) % 50);
      AddRows(grid, {{id, key}});
    }
    static_cast<CGridColumnTraitText*>(grid.GetColumnTrait(2))->SetSortFormatNumber(TRUE);
    grid.column = 2;
  }
  static void Write(CGridListCtrlEx& grid, const std::vector<LVCELLTEXTW>& cells, bool in_one_message) {
    if (in_one_message) {
      ASSERT_EQ(grid.SetItemTexts(cells.data(), static_cast<int>(cells.size())), static_cast<int>(cells.size()));
      return;
    }
    for (const LVCELLTEXTW& cell : cells) grid.SetItemText(cell.iItem, cell.iSubItem, cell.pszText);
  }
  CGridListCtrlEx grid_;
};

TEST_F(GridSortingTest, ClicksSortAscendingDescendingThenAscendingWithTheArrow) {
  ClickHeading(grid_, 1);
  EXPECT_THAT(ColumnTexts(grid_, 1), ElementsAre(u"0005.HK", u"0700.HK", u"1299.HK"));
  EXPECT_EQ(SortFlags(grid_, 1), HDF_SORTUP);
  ClickHeading(grid_, 1);
  EXPECT_THAT(ColumnTexts(grid_, 1), ElementsAre(u"1299.HK", u"0700.HK", u"0005.HK"));
  EXPECT_EQ(SortFlags(grid_, 1), HDF_SORTDOWN);
  ClickHeading(grid_, 1);
  EXPECT_THAT(ColumnTexts(grid_, 1), ElementsAre(u"0005.HK", u"0700.HK", u"1299.HK"));
  EXPECT_EQ(SortFlags(grid_, 1), HDF_SORTUP);
  // The header keeps the state it draws its arrow from.
  EXPECT_EQ(static_cast<CMFCHeaderCtrl*>(grid_.GetGridHeaderCtrl())->GetColumnState(1), 1);
  // The parent sees every click, for panes whose rows live elsewhere.
  EXPECT_THAT(host_.column_clicks, ElementsAre(1, 1, 1));

  // Another column sorts ascending and takes the arrow.
  static_cast<CGridColumnTraitText*>(grid_.GetColumnTrait(2))->SetSortFormatNumber(TRUE);
  ClickHeading(grid_, 2);
  EXPECT_THAT(ColumnTexts(grid_, 2), ElementsAre(u"9", u"12", u"100"));
  EXPECT_EQ(SortFlags(grid_, 1), 0);
  EXPECT_EQ(SortFlags(grid_, 2), HDF_SORTUP);
}

TEST_F(GridSortingTest, AnUnsortableColumnKeepsTheOrderAndTheArrow) {
  ClickHeading(grid_, 1);
  grid_.GetColumnTrait(2)->sortable = 0;
  ClickHeading(grid_, 2);
  EXPECT_THAT(ColumnTexts(grid_, 1), ElementsAre(u"0005.HK", u"0700.HK", u"1299.HK"));
  EXPECT_EQ(grid_.GetSortColumn(), 1);
  EXPECT_EQ(SortFlags(grid_, 1), HDF_SORTUP);
  EXPECT_EQ(SortFlags(grid_, 2), 0);
}

TEST_F(GridSortingTest, AnOwnerDataGridShowsNoArrowAndItsParentGetsTheClick) {
  grid_.DestroyWindow();
  CGridListCtrlEx grid;
  CreateGrid(grid, LVS_OWNERDATA);
  AddColumns(grid, {u"Symbol"});
  grid.SetItemCount(3);
  ClickHeading(grid, 1);
  ClickHeading(grid, 1);
  EXPECT_EQ(SortFlags(grid, 1), 0);
  EXPECT_EQ(static_cast<CMFCHeaderCtrl*>(grid.GetGridHeaderCtrl())->GetColumnState(1), 0);
  EXPECT_THAT(host_.column_clicks, ElementsAre(1, 1));
}

// The order a whole stable sort by the column trait gives the rows as they stand now, as
// the ids of column 1; keys compare as the sort reads them, at most 255 code units.
std::vector<CString> StableSortedIds(CGridListCtrlEx& grid, int nCol, bool ascending) {
  struct Row {
    CString id;
    std::u16string key;
  };
  std::vector<Row> rows;
  for (int nRow = 0; nRow < grid.GetItemCount(); ++nRow) {
    rows.push_back(
        {grid.GetItemText(nRow, 1), std::u16string(grid.GetItemText(nRow, nCol).GetString()).substr(0, 255)});
  }
  CGridColumnTrait* trait = grid.GetColumnTrait(nCol);
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    return trait->OnSortRows(a.key.c_str(), b.key.c_str(), ascending ? TRUE : FALSE) < 0;
  });
  std::vector<CString> ids;
  for (const Row& row : rows) ids.push_back(row.id);
  return ids;
}

// Random changes between sorts, with many equal keys, keys that differ only past what the
// sort reads, numbers and texts, rows inserted and deleted anywhere, the trait switched
// between text and number order, the direction and the column changed: after each, the
// order is the one a whole stable sort of the rows as they stood gives.
TEST_F(GridSortingTest, EveryReSortGivesTheOrderOfAWholeStableSort) {
  grid_.DeleteAllItems();
  AddColumns(grid_, {u"Key", u"Other"});
  const std::u16string long_key(300, u'7');
  const std::vector<std::u16string> keys = {
      u"",    u"0",   u"9",       u"10",           u"12,345",       u"-3",          u"abc",
      u"ABC", u"abd", u"10 lots", long_key + u"1", long_key + u"2", u"7" + long_key};
  std::mt19937 random(20241216);
  auto pick = [&](size_t count) {
    return static_cast<int>(std::uniform_int_distribution<size_t>(0, count - 1)(random));
  };
  int next_id = 0;
  auto add = [&](int nRow) {
    const int at = grid_.InsertItem(nRow, u"");
    CString id;
    id.Format(u"r%d", next_id++);
    grid_.SetItemText(at, 1, id);
    grid_.SetItemText(at, 3, keys[static_cast<size_t>(pick(keys.size()))].c_str());
    grid_.SetItemText(at, 4, keys[static_cast<size_t>(pick(keys.size()))].c_str());
  };
  for (int i = 0; i < 150; ++i) add(i);
  auto* key_trait = static_cast<CGridColumnTraitText*>(grid_.GetColumnTrait(3));
  int column = 3;
  bool ascending = true;
  bool as_number = false;
  for (int round = 0; round < 400; ++round) {
    const int changes = pick(6);
    for (int i = 0; i < changes; ++i) {
      const int rows = grid_.GetItemCount();
      switch (pick(12)) {
        case 0:
          add(pick(static_cast<size_t>(rows) + 1));
          break;
        case 1:
          if (rows > 0) grid_.DeleteItem(pick(static_cast<size_t>(rows)));
          break;
        case 2:
          if (rows > 0)
            grid_.SetItemText(pick(static_cast<size_t>(rows)), 4, keys[static_cast<size_t>(pick(keys.size()))].c_str());
          break;
        default:
          if (rows > 0)
            grid_.SetItemText(pick(static_cast<size_t>(rows)), 3, keys[static_cast<size_t>(pick(keys.size()))].c_str());
          break;
      }
    }
    switch (pick(40)) {
      case 0:
        as_number = !as_number;
        key_trait->SetSortFormatNumber(as_number ? TRUE : FALSE);
        break;
      case 1:
        ascending = !ascending;
        break;
      case 2:
        column = column == 3 ? 4 : 3;
        break;
      case 3:
        grid_.DeleteAllItems();
        for (int i = 0; i < 40; ++i) add(i);
        break;
      default:
        break;
    }
    const std::vector<CString> expected = StableSortedIds(grid_, column, ascending);
    ASSERT_TRUE(grid_.SortColumn(column, ascending));
    ASSERT_EQ(ColumnTexts(grid_, 1), expected) << "round " << round;
  }
}

// Cells written one by one or many in one message: either way the rows whose key was set
// are the ones placed again, and a text the parent supplies makes every later sort whole.
TEST_F(GridSortingTest, AReSortReadsTheKeysOfTheChangedRowsAlone) {
  grid_.DestroyWindow();
  for (const bool in_one_message : {false, true}) {
    SCOPED_TRACE(in_one_message ? "in one message" : "one by one");
    TextReadCountingGrid grid;
    MakeNumberKeyedRows(grid);
    ASSERT_TRUE(grid.SortColumn(2, true));
    EXPECT_EQ(grid.reads, 100);

    const std::vector<LVCELLTEXTW> cells = {{5, 2, u"7"}, {70, 2, u"-1"}, {99, 2, u"49"}, {12, 1, u"renamed"}};
    Write(grid, cells, in_one_message);
    const std::vector<CString> expected = StableSortedIds(grid, 2, true);
    grid.reads = 0;
    ASSERT_TRUE(grid.SortColumn(2, true));
    EXPECT_EQ(grid.reads, 3);
    EXPECT_EQ(ColumnTexts(grid, 1), expected);
    EXPECT_EQ(grid.GetItemText(0, 2), CString(u"-1"));

    // Nothing changed: nothing is read and nothing moves.
    grid.reads = 0;
    ASSERT_TRUE(grid.SortColumn(2, true));
    EXPECT_EQ(grid.reads, 0);
    EXPECT_EQ(ColumnTexts(grid, 1), expected);

    // The other direction is a whole sort.
    ASSERT_TRUE(grid.SortColumn(2, false));
    EXPECT_EQ(grid.reads, 100);

    Write(grid, {{3, 1, LPSTR_TEXTCALLBACKW}}, in_one_message);
    grid.reads = 0;
    ASSERT_TRUE(grid.SortColumn(2, false));
    EXPECT_EQ(grid.reads, 100);
    grid.DestroyWindow();
  }
}

TEST(GridColumnTraitTextTest, SortsByCodeUnitOrByLeadingNumberAndDescendingNegates) {
  struct Case {
    bool number;
    const char16_t* left;
    const char16_t* right;
    int ascending;  // the sign
  };
  const Case cases[] = {
      {false, u"B", u"a", -1},
      {false, u"a", u"a", 0},
      {false, u"ab", u"a", 1},
      {true, u"12", u"9", 1},
      {true, u"abc", u"0", 0},
      {true, u" -5x", u"3", -1},
      // Numbers past the range of the type order as the largest, on both sides of 0.
      {true, u"123456789012345678901234567890", u"9223372036854775806", 1},
      {true, u"-123456789012345678901234567890", u"9223372036854775807", -1},
      {true, u"99999999999999999999", u"123456789012345678901234567890", 0},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CGridColumnTraitText> trait(CGridColumnTraitText::CreateInstance());
    trait->SetSortFormatNumber(c.number);
    auto sign = [](int value) { return (value > 0) - (value < 0); };
    EXPECT_EQ(sign(trait->OnSortRows(c.left, c.right, TRUE)), c.ascending) << CStringA(c.left).GetString();
    EXPECT_EQ(sign(trait->OnSortRows(c.left, c.right, FALSE)), -c.ascending) << CStringA(c.left).GetString();
  }
}

TEST(GridSorterTest, EachSorterOrdersItsTexts) {
  const std::shared_ptr<CGridSorter> text(CGridSorter::CreateInstance());
  const std::shared_ptr<CGridSorter> price(CGridSorterPrice::CreateInstance());
  const std::shared_ptr<CGridSorter> qty(CGridSorterQty::CreateInstance());
  const std::shared_ptr<CGridSorter> percent(CGridSorterPercent::CreateInstance());
  const std::shared_ptr<CGridSorter> date(CGridSorterDate::CreateInstance());
  const std::shared_ptr<CGridSorter> time(CGridSorterTime::CreateInstance());
  const std::shared_ptr<CGridSorter> dateTime(CGridSorterDateTime::CreateInstance());
  struct Case {
    const CGridSorter* sorter;
    const char16_t* left;
    const char16_t* right;
    bool before;
  };
  const Case cases[] = {
      {text.get(), u"B", u"a", true},
      {price.get(), u"", u"0.01", true},
      {price.get(), u"-", u"-5", true},
      {price.get(), u"AO", u"0", true},
      {price.get(), u"12", u"AO", false},
      {price.get(), u"-", u"AO", true},  // neither is a price: text order
      {price.get(), u"999.99", u"1,234.5", true},
      {price.get(), u"1,234.5", u"999.99", false},
      {price.get(), u"-1,000", u"-999", true},
      {price.get(), u"-0.5", u"0.25", true},
      {price.get(), u"1,000,000.05", u"1,000,000.5", true},
      // Plain digits and what only the C library reads must order alike.
      {price.get(), u"12abc", u"9", false},
      {price.get(), u"999999999999999", u"1000000000000000", true},
      {price.get(), u"1234567890123455", u"1234567890123456", true},
      {qty.get(), u"007", u"10", true},
      {qty.get(), u"+20", u"19", false},
      {qty.get(), u"999", u"1,000", true},
      {qty.get(), u"-1,234", u"-1,000", true},
      {qty.get(), u"", u"0", true},
      {qty.get(), u"2,000.9", u"2,000", false},
      {percent.get(), u"9%", u"12.5%", true},
      {percent.get(), u"", u"-3%", true},
      {percent.get(), u"12.5%", u"9%", false},
      {date.get(), u"2024-01-31", u"2024-02-01", true},
      {date.get(), u"2024-03-01", u"2024-02-29", false},
      {date.get(), u"Pending", u"2024-01-01", false},  // not a date: text order
      {date.get(), u"2024-01-01", u"Pending", true},
      {time.get(), u"09:30:00", u"14:59:59", true},
      {dateTime.get(), u"2024-01-31 16:00:00", u"2024-01-31 09:30:00", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.sorter->Compare(c.left, c.right), c.before)
        << "\"" << CStringA(c.left).GetString() << "\" before \"" << CStringA(c.right).GetString() << "\"";
  }
  EXPECT_FALSE(price->IsAdvSorter());
}

// A keyed sorter's keys order its texts as its Compare does, so a sort may read each text
// once; the text and date sorters have no keys.
TEST(GridSorterTest, TheNumberSortersKeysOrderTheirTextsAsTheirColumnsShowThem) {
  const std::shared_ptr<CGridSorter> price(CGridSorterPrice::CreateInstance());
  const std::shared_ptr<CGridSorter> qty(CGridSorterQty::CreateInstance());
  const std::shared_ptr<CGridSorter> percent(CGridSorterPercent::CreateInstance());
  struct Case {
    const CGridSorter* sorter;
    std::vector<const char16_t*> sorted;
  };
  const Case cases[] = {
      {price.get(),
       {u"", u"-", u"AO", u"-1,000", u"-999", u"-0.5", u"0", u"0.25", u"999.99", u"1,234.5", u"1,000,000.05",
        u"1,000,000.5", u"1234567890123456"}},
      {qty.get(),
       {u"", u"-1,234", u"-1,000", u"0", u"007", u"10", u"999", u"1,000", u"2,000.9", u"1234567890123456789"}},
      {percent.get(), {u"", u"-3%", u"0", u"9%", u"12.5%", u"100%"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.sorter->HasSortKey());
    for (std::size_t i = 0; i < c.sorted.size(); ++i) {
      for (std::size_t j = 0; j < c.sorted.size(); ++j) {
        const CString left(c.sorted[i]);
        const CString right(c.sorted[j]);
        const bool before = c.sorter->SortKey(left) < c.sorter->SortKey(right);
        EXPECT_EQ(before, i < j) << "\"" << CStringA(left).GetString() << "\" before \"" << CStringA(right).GetString()
                                 << "\"";
        EXPECT_EQ(c.sorter->Compare(left, right), before);
      }
    }
  }
  EXPECT_FALSE(std::shared_ptr<CGridSorter>(CGridSorter::CreateInstance())->HasSortKey());
  EXPECT_FALSE(std::shared_ptr<CGridSorter>(CGridSorterDate::CreateInstance())->HasSortKey());
}

}  // namespace
}  // namespace grid_test
