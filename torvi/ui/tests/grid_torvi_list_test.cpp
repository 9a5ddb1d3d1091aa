// The keyed trading grid: rows inserted, found, updated and deleted by key, and the key
// index rebuilt after a header click or a group display.
#include <gmock/gmock.h>

#include "grid_test_support.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/grid/status_pop_up_list.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using ::testing::ElementsAre;

// Gives each test a fresh two-column keyed grid. A row's key is the text passed to InsertItem, and
// the index is rebuilt from column 0 unless SetKeyCol names another column. The tests change rows
// by number or by key and then compare the index with the rows.
class TorviListTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    CreateGrid(grid_);
    grid_.InsertColumn(0, u"Order", LVCFMT_LEFT, 80);
    grid_.InsertColumn(1, u"Qty", LVCFMT_LEFT, 80);
  }
  // Answers in the order the keys are asked for, not in row order: ElementsAre(1, 0) for A and B
  // means that A is in row 1 and B in row 0. A key without a row gives -1.
  std::vector<int> Indexes(const std::vector<LPCWSTR>& keys) const {
    std::vector<int> indexes;
    for (LPCWSTR key : keys) indexes.push_back(grid_.GetKeyIndex(key));
    return indexes;
  }
  CGridTorviList grid_;
};

TEST_F(TorviListTest, InsertionsAndDeletionsMoveTheKeysAlong) {
  EXPECT_EQ(grid_.InsertItem(0, u"A"), 0);
  // B also goes in at row 0, so A moves down to row 1 and its index entry has to follow.
  EXPECT_EQ(grid_.InsertItem(0, u"B"), 0);
  EXPECT_THAT(Indexes({u"A", u"B"}), ElementsAre(1, 0));
  // The mask names LVIF_PARAM alone, so the item data 77 is read back below; the key C must be
  // indexed all the same.
  EXPECT_EQ(grid_.InsertItem(UINT{LVIF_PARAM}, 2, u"C", 0, 0, 0, 77), 2) << "appended";
  EXPECT_THAT(Indexes({u"A", u"B", u"C"}), ElementsAre(1, 0, 2));
  EXPECT_EQ(grid_.GetItemData(2), 77u);

  EXPECT_TRUE(grid_.SetItemText(u"A", 1, u"100"));
  EXPECT_EQ(grid_.GetItemText(1, 1), CString(u"100"));
  EXPECT_EQ(grid_.GetItemText(u"A", 1), CString(u"100"));
  WCHAR text[8] = {};
  // The return value counts the characters without the terminator: "100" gives 3.
  EXPECT_EQ(grid_.GetItemText(u"A", 1, text, 8), 3);

  // Row 0 is B. Its key goes to -1, and the rows behind it move up: A from 1 to 0, C from 2 to 1.
  EXPECT_TRUE(grid_.DeleteItem(0));
  EXPECT_THAT(Indexes({u"A", u"B", u"C"}), ElementsAre(0, -1, 1));
  EXPECT_TRUE(grid_.DeleteItem(u"A"));
  EXPECT_THAT(Indexes({u"A", u"C"}), ElementsAre(-1, 0));
  EXPECT_EQ(grid_.GetItemText(0, 0), CString(u"C"));
  EXPECT_FALSE(grid_.DeleteItem(5)) << "a row the list does not have";
  // The failed deletion must not shift the index, so C is still in row 0.
  EXPECT_EQ(grid_.GetKeyIndex(u"C"), 0);
  EXPECT_TRUE(grid_.DeleteAllItems());
  EXPECT_EQ(grid_.GetKeyIndex(u"C"), -1);
}

TEST_F(TorviListTest, AMissingKeyAnswersFalseEmptyOrMinusOneAndChangesNothing) {
  grid_.InsertItem(0, u"A");
  WCHAR text[8] = {u'x'};
  EXPECT_EQ(grid_.GetKeyIndex(u"Z"), -1);
  EXPECT_EQ(grid_.GetItemText(u"Z", 1), CString());
  EXPECT_EQ(grid_.GetItemText(u"Z", 1, text, 8), 0);
  EXPECT_FALSE(grid_.SetItemText(u"Z", 1, u"1"));
  EXPECT_FALSE(grid_.DeleteItem(u"Z"));
  // The failed calls above may neither add nor remove a row.
  EXPECT_EQ(grid_.GetItemCount(), 1);
  EXPECT_EQ(grid_.GetEmptyMarkupText(), CString()) << "an empty keyed grid shows nothing";
}

TEST_F(TorviListTest, ARepeatedKeyFindsTheNewRowAndTheOldOneKeepsItsText) {
  grid_.InsertItem(0, u"A");
  grid_.InsertItem(1, u"B");
  // The second A pushes the first to row 1 and B to row 2. The key now answers 0, while the older
  // row can still be read by its number.
  grid_.InsertItem(0, u"A");
  EXPECT_THAT(Indexes({u"A", u"B"}), ElementsAre(0, 2));
  EXPECT_EQ(grid_.GetItemText(1, 0), CString(u"A"));
}

TEST_F(TorviListTest, AHeaderClickRebuildsTheIndexFromTheKeyColumnAndSortsNothing) {
  grid_.InsertItem(0, u"A");
  grid_.InsertItem(1, u"B");
  grid_.SetItemText(0, 1, u"9");
  grid_.SetItemText(1, 1, u"1");
  // Writing the key column by row number leaves the index as it was: B2 is unknown until the
  // rebuild, which then drops B.
  grid_.SetItemText(1, 0, u"B2");
  EXPECT_EQ(grid_.GetKeyIndex(u"B2"), -1);
  // The click lands on Qty, yet the keys are still read from column 0. Had the list sorted by Qty,
  // "1" would now stand above "9".
  ClickHeading(grid_, 1);
  EXPECT_EQ(grid_.GetKeyIndex(u"B2"), 1);
  EXPECT_EQ(grid_.GetKeyIndex(u"B"), -1);
  EXPECT_EQ(grid_.GetItemText(0, 1), CString(u"9")) << "the list keeps its order";
  EXPECT_THAT(host_.column_clicks, ElementsAre(1)) << "the pane sorts";

  // With Qty as the key column, the rebuild takes "9" and "1" as the keys of rows 0 and 1.
  grid_.SetKeyCol(1);
  grid_.ReGetKeyToIndex();
  EXPECT_THAT(Indexes({u"9", u"1"}), ElementsAre(0, 1));
}

TEST_F(TorviListTest, TheIndexFollowsTheGroupDisplay) {
  grid_.InsertItem(0, u"A");
  grid_.InsertItem(1, u"B");
  grid_.InsertItem(2, u"C");
  grid_.SetItemText(0, 1, u"Sell");
  grid_.SetItemText(1, 1, u"Buy");
  grid_.SetItemText(2, 1, u"Sell");
  ASSERT_TRUE(grid_.GroupByColumn(1));
  // Sell comes first among the rows and becomes group 0, so the rows read A, C (Sell) and then B
  // (Buy). The index has to give these displayed positions.
  grid_.AdjustIndexForGroup();
  EXPECT_THAT(Indexes({u"A", u"C", u"B"}), ElementsAre(0, 1, 2));
  EXPECT_EQ(grid_.GetItemText(2, 0), CString(u"B"));

  // B is already the last row, so moving it into Sell changes its group but not its row number, 2.
  grid_.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_TRUE(grid_.MoveSelectedRows(0)) << "into group 0, Sell";
  EXPECT_EQ(grid_.GetRowGroupId(grid_.GetKeyIndex(u"B")), 0);
  EXPECT_EQ(grid_.GetKeyIndex(u"B"), 2);
}

// Dragging the third row onto the first: the keyed grid moves it, the status pop-up's list
// does not start the drag at all.
TEST_F(TorviListTest, TheStatusPopUpListNeverStartsADrag) {
  grid_.DestroyWindow();
  const auto dragThirdRowToFirst = [this](CGridTorviList& list) {
    CreateGrid(list);
    AddColumns(list, {u"Status"});
    // The status is both the key and the text of column 1, which is read back after the drag.
    for (LPCWSTR status : {u"Queued", u"Working", u"Filled"}) {
      list.SetItemText(list.InsertItem(list.GetItemCount(), status), 1, status);
    }
    EXPECT_TRUE(list.RegisterDropTarget());
    win32::PumpUntilIdleForTesting();
    // The responder must be in place before the drag starts, because it answers the modal requests
    // raised while the drag runs.
    win32::testing::ScopedModalResponder responder(
        [](const win32::ModalRequest&) { return win32::ModalReply::Drive(); });
    win32::DragForTesting(list.m_hWnd, CellCentre(list, 2, 1), CellCentre(list, 0, 1), 12);
    win32::PumpUntilIdleForTesting();
    std::vector<CString> texts = ColumnTexts(list, 1);
    list.DestroyWindow();
    return texts;
  };
  CGridTorviList keyed;
  // Row 2 lands in front of row 0, and the two other rows move down by one.
  EXPECT_THAT(dragThirdRowToFirst(keyed), ElementsAre(u"Filled", u"Queued", u"Working"));
  CStatusPopUpList status;
  EXPECT_THAT(dragThirdRowToFirst(status), ElementsAre(u"Queued", u"Working", u"Filled"));
  EXPECT_FALSE(status.IsDraging());
}

}  // namespace
}  // namespace grid_test
