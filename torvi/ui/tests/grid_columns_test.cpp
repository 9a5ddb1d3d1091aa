// Columns of the grid: hiding and showing, the columns that refuse it, the width guards,
// fitting by the preference, and a cell's colours not leaking into the next cell.
#include <gmock/gmock.h>

#include "config_store/config_data.h"
#include "grid_test_support.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_row_trait_text.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Ne;

// Three visible columns, 1 to 3, stand behind the hidden label column 0. Tests count on their
// starting width of 90 and on the order 0, 1, 2, 3.
class GridColumnsTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    CreateGrid(grid_);
    AddColumns(grid_, {u"Symbol", u"Bid", u"Ask"});
  }
  CGridListCtrlEx grid_;
};

TEST_F(GridColumnsTest, HiddenColumnsGatherLeftAndComeBackAfterTheLowerColumns) {
  struct Step {
    int column;
    BOOL show;
  };
  struct Case {
    std::vector<Step> steps;
    std::vector<int> order;
  };
  // A hidden column moves to the left, directly behind column 0: hiding 2 gives 0, 2, 1, 3. In the
  // last case column 1 stays hidden on the left, and column 3, shown again, goes behind the lower
  // column 2.
  const Case cases[] = {
      {{{2, FALSE}}, {0, 2, 1, 3}},
      {{{2, FALSE}, {2, TRUE}}, {0, 1, 2, 3}},
      {{{3, FALSE}}, {0, 3, 1, 2}},
      {{{3, FALSE}, {1, FALSE}, {3, TRUE}}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    // The cases share one grid, so the order and the visibility are put back before the steps of
    // the next case are run.
    grid_.SetColumnOrderArray(4, std::vector<int>{0, 1, 2, 3}.data());
    for (int nCol = 1; nCol <= 3; ++nCol) grid_.ShowColumn(nCol, TRUE);
    // A width other than the starting 90 shows below that a column returns with the width it had
    // when it was hidden: 77, then 0, then 77 again.
    grid_.SetColumnWidth(2, 77);
    for (const Step& step : c.steps) EXPECT_TRUE(grid_.ShowColumn(step.column, step.show));
    EXPECT_EQ(ColumnOrder(grid_), c.order);
  }
  grid_.ShowColumn(2, FALSE);
  EXPECT_EQ(grid_.GetColumnWidth(2), 0);
  EXPECT_FALSE(grid_.IsColumnVisible(2));
  grid_.ShowColumn(2, TRUE);
  EXPECT_EQ(grid_.GetColumnWidth(2), 77);
}

TEST_F(GridColumnsTest, AlwaysHiddenAndAlwaysVisibleColumnsRefuseShowColumn) {
  // The flag is set on the trait, which ShowColumn asks before it changes anything. Both refusals
  // return FALSE and leave width, visibility and order as they were.
  grid_.GetColumnTrait(2)->alwaysVisible = 1;
  EXPECT_FALSE(grid_.ShowColumn(0, TRUE));
  EXPECT_FALSE(grid_.ShowColumn(2, FALSE));
  EXPECT_FALSE(grid_.IsColumnVisible(0));
  EXPECT_EQ(grid_.GetColumnWidth(0), 0);
  EXPECT_TRUE(grid_.IsColumnVisible(2));
  EXPECT_EQ(grid_.GetColumnWidth(2), 90);
  EXPECT_EQ(ColumnOrder(grid_), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(GridColumnsTest, HiddenAndFixedColumnsKeepTheirWidthsAgainstTheMouseAndMessages) {
  grid_.ShowColumn(1, FALSE);
  grid_.GetColumnTrait(2)->resizable = 0;
  // A result of 0 is the list's FALSE: the message was refused. Column 1 is guarded because it is
  // hidden, column 2 because its trait says it cannot be resized.
  EXPECT_EQ(grid_.SendMessage(LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(150, 0)), 0);
  EXPECT_EQ(grid_.SendMessage(LVM_SETCOLUMNWIDTH, 2, MAKELPARAM(150, 0)), 0);
  EXPECT_EQ(grid_.GetColumnWidth(1), 0);
  EXPECT_EQ(grid_.GetColumnWidth(2), 90);

  // Dragging the dividers: the fixed column stays, the next one follows the mouse.
  CHeaderCtrl* header = grid_.GetHeaderCtrl();
  for (int nCol : {2, 3}) {
    CRect item;
    // The rectangle is read anew for the second column, since the first drag could have moved the
    // dividers.
    header->GetItemRect(nCol, &item);
    // The drag takes hold one pixel inside the right edge and ends 39 pixels beyond it, a move of
    // 40: column 3 grows from 90 to 130, while the fixed column 2 stays at 90.
    win32::DragForTesting(header->m_hWnd, CPoint(item.right - 1, item.CenterPoint().y),
                          CPoint(item.right + 39, item.CenterPoint().y));
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_EQ(grid_.GetColumnWidth(2), 90);
  EXPECT_EQ(grid_.GetColumnWidth(3), 130);
  EXPECT_EQ(grid_.GetColumnWidth(1), 0);
}

TEST_F(GridColumnsTest, NoColumnIsDroppedInFrontOfTheHiddenColumns) {
  CHeaderCtrl* header = grid_.GetHeaderCtrl();
  CRect ask;
  header->GetItemRect(3, &ask);
  // Ask is dropped at the far left, where it would land in front of column 0, which has no width.
  // It ends up directly behind it instead, giving 0, 3, 1, 2.
  win32::DragForTesting(header->m_hWnd, ask.CenterPoint(), CPoint(1, ask.CenterPoint().y), 8);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(ColumnOrder(grid_), (std::vector<int>{0, 3, 1, 2}));
  grid_.GetColumnTrait(2)->draggable = 0;
  CRect bid;
  header->GetItemRect(2, &bid);
  win32::DragForTesting(header->m_hWnd, bid.CenterPoint(), CPoint(ask.right - 5, ask.CenterPoint().y), 8);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(ColumnOrder(grid_), (std::vector<int>{0, 3, 1, 2}));
}

TEST_F(GridColumnsTest, FittingFollowsTheFitColumnsPreferenceUnlessForced) {
  AddRows(grid_, {{u"0700.HK Tencent Holdings Limited", u"1", u"2"}});
  grid_.SetColumnWidth(1, 30);
  // The preference is held by a singleton and so is shared by the tests; one that depends on it
  // sets the value itself.
  CConfigData::GetInstance()->SetListCol(1);  // fitting off
  grid_.FitAllColumns(FALSE);
  // Fitting a single column without force obeys the preference too: it answers FALSE and the width
  // stays at 30.
  EXPECT_FALSE(grid_.SetColumnWidthAuto(1, TRUE, FALSE));
  EXPECT_EQ(grid_.GetColumnWidth(1), 30);
  grid_.FitAllColumns(TRUE);
  const int fitted = grid_.GetColumnWidth(1);
  EXPECT_GT(fitted, 150);
  // Even a forced fit gives the hidden label column no width.
  EXPECT_EQ(grid_.GetColumnWidth(0), 0);

  CConfigData::GetInstance()->SetListCol(0);  // fitting on: widths only grow
  // The text is wider than 30 pixels, but it was already measured by the forced fit. An unforced
  // fit therefore leaves the narrower width alone until a longer text is set.
  grid_.SetColumnWidth(1, 30);
  grid_.FitAllColumns(FALSE);
  EXPECT_EQ(grid_.GetColumnWidth(1), 30) << "no wider text appeared since the last fit";
  grid_.SetItemText(0, 1, u"0700.HK Tencent Holdings Limited, ordinary shares");
  grid_.FitAllColumns(FALSE);
  EXPECT_GT(grid_.GetColumnWidth(1), fitted);
}

// An unforced fit measures the texts in view again only once a cell's text, a row, the rows
// in view or the widths it left have changed: until then no text can have grown.
TEST_F(GridColumnsTest, AFitMeasuresAgainOnlyWhatCouldHaveGrown) {
  // The fixture's grid makes way for one that counts how often a cell's text is read. The count
  // shows whether a fit measured anything, which the widths alone could not tell.
  grid_.DestroyWindow();
  TextReadCountingGrid grid;
  CreateGrid(grid);
  AddColumns(grid, {u"Symbol", u"Bid", u"Ask"});
  // Sixty rows are more than the grid shows at once, so row 59 can later be brought into view.
  for (int i = 0; i < 60; ++i) AddRows(grid, {{u"0700.HK", u"1", u"2"}});
  CConfigData::GetInstance()->SetListCol(0);  // fitting on
  grid.FitAllColumns(FALSE);
  const int fitted = grid.GetColumnWidth(1);
  // The counter is cleared after the first fit, which has to measure, so that it holds the reads
  // of the second one only.
  grid.reads = 0;
  grid.FitAllColumns(FALSE);
  EXPECT_EQ(grid.reads, 0) << "nothing changed";

  grid.SetItemText(0, 1, u"0700.HK Tencent Holdings Limited");
  grid.FitAllColumns(FALSE);
  EXPECT_GT(grid.reads, 0);
  EXPECT_GT(grid.GetColumnWidth(1), fitted) << "a wider text widens its column";
  // The wider columns brought a scroll bar, which took a row out of view.
  grid.FitAllColumns(FALSE);

  grid.reads = 0;
  grid.FitAllColumns(FALSE);
  EXPECT_EQ(grid.reads, 0);
  // Texts written many in one message are changed cells too.
  const int before_batch = grid.GetColumnWidth(2);
  // The first two numbers are row and column: row 1, column 2 gets the long text and row 1, column
  // 3 a short one. The result of 2 says that both were written.
  const LVCELLTEXTW cells[] = {{1, 2, u"0005.HK HSBC Holdings plc, ordinary shares"}, {1, 3, u"3"}};
  ASSERT_EQ(grid.SetItemTexts(cells, 2), 2);
  grid.FitAllColumns(FALSE);
  EXPECT_GT(grid.reads, 0);
  EXPECT_GT(grid.GetColumnWidth(2), before_batch);
  // This extra fit lets the grid settle after column 2 has grown, before the counter is cleared
  // and no reads are expected.
  grid.FitAllColumns(FALSE);

  grid.reads = 0;
  grid.FitAllColumns(FALSE);
  EXPECT_EQ(grid.reads, 0);
  grid.EnsureVisible(59, FALSE);
  grid.FitAllColumns(FALSE);
  EXPECT_GT(grid.reads, 0) << "other rows came into view";
  grid.reads = 0;
  grid.FitAllColumns(TRUE);
  // Cleared once more because the forced fit reads texts itself; the reads found below then belong
  // to the unforced fit that follows it.
  grid.reads = 0;
  grid.FitAllColumns(FALSE);
  EXPECT_GT(grid.reads, 0) << "a forced fit set the widths anew";
  grid.DestroyWindow();
}

// Records the background each cell of its column starts with.
class BackgroundWitness : public CGridColumnTraitText {
 public:
  std::vector<COLORREF> seen;
  // The colour is noted before the base class runs, since the base may set colours of its own.
  // Only the cell's pre-paint stage counts, as that is where a colour left over from the cell
  // before would show.
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* draw, LRESULT* result) override {
    if (draw->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
      seen.push_back(draw->clrTextBk);
    }
    CGridColumnTraitText::OnCustomDraw(owner, draw, result);
  }
};

TEST_F(GridColumnsTest, AfterAColouredCellTheNextCellHasTheListsColoursBack) {
  CGridListCtrlEx grid;
  CreateGrid(grid, 0, CRect(10, 10, 400, 200));
  grid.InsertHiddenLabelColumn();
  auto* red = CGridColumnTraitText::CreateInstance();
  // The second argument is the background, the colour looked for in the picture below. The witness
  // column comes directly after this one, so it is drawn next in the same row.
  red->SetRowColor(static_cast<COLORREF>(-1), RGB(255, 0, 0));
  grid.InsertColumnTrait(1, u"Change", LVCFMT_LEFT, 80, 1, red);
  auto* witness = new BackgroundWitness;
  grid.InsertColumnTrait(2, u"Volume", LVCFMT_LEFT, 80, 2, witness);
  AddRows(grid, {{u"+1.5", u"1,000"}, {u"-0.5", u"2,000"}});

  // Rendering the window makes the list draw its cells, and that is what fills the witness's
  // record.
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(grid.m_hWnd);
  // Each passes on an empty list, so without this check the next line would also hold if the
  // witness had never been drawn.
  ASSERT_FALSE(witness->seen.empty());
  EXPECT_THAT(witness->seen, Each(Ne(RGB(255, 0, 0))));
  CRect coloured;
  CRect next;
  grid.GetCellRect(0, 1, LVIR_BOUNDS, coloured);
  grid.GetCellRect(0, 2, LVIR_BOUNDS, next);
  // The pixel lies three in from the right edge, beyond the short left-aligned text, so it shows
  // the background.
  EXPECT_EQ(image.PixelAt(coloured.right - 3, coloured.CenterPoint().y), RGB(255, 0, 0));
  EXPECT_NE(image.PixelAt(next.right - 3, next.CenterPoint().y), RGB(255, 0, 0));
}

TEST_F(GridColumnsTest, RowTraitsColourOddRowsAndTheGridsRowColoursWin) {
  AddRows(grid_, {{u"a"}, {u"b"}, {u"c"}});
  auto* trait = new CGridRowTraitText;
  trait->SetAltRowColor(static_cast<COLORREF>(-1), RGB(0, 0, 200));
  grid_.SetDefaultRowTrait(trait);
  grid_.SetExtendedStyle(grid_.GetExtendedStyle() & ~LVS_EX_FULLROWSELECT);
  // Renders the window afresh at each call, so colours set between two calls are seen. It looks at
  // column 3, which the rows leave without text.
  auto background = [&](int nRow) {
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(grid_.m_hWnd);
    CRect cell;
    grid_.GetCellRect(nRow, 3, LVIR_BOUNDS, cell);
    return image.PixelAt(cell.right - 3, cell.CenterPoint().y);
  };
  // Row 0 is even and keeps the list's own background, which then serves as the measure for row 2.
  const COLORREF list = background(0);
  EXPECT_NE(list, RGB(0, 0, 200));
  EXPECT_EQ(background(1), RGB(0, 0, 200));
  EXPECT_EQ(background(2), list);
  // The first colour goes to odd rows and the second to even ones: row 1 turns from the trait's
  // blue to green, and row 2, which the trait left alone, gets the other colour.
  grid_.SetRowColor(RGB(0, 200, 0), RGB(200, 200, 0));
  grid_.Invalidate();
  EXPECT_EQ(background(1), RGB(0, 200, 0));
  EXPECT_EQ(background(2), RGB(200, 200, 0));
}

TEST_F(GridColumnsTest, IndexesOutOfRangeChangeNothing) {
  EXPECT_EQ(grid_.GetColumnTrait(-1), nullptr);
  // The grid has columns 0 to 3, so 4 is the first index out of range, while 3 is still accepted
  // as the key column below.
  EXPECT_EQ(grid_.GetColumnTrait(4), nullptr);
  EXPECT_FALSE(grid_.SetKeyCol(4));
  EXPECT_TRUE(grid_.SetKeyCol(3));
  EXPECT_FALSE(grid_.SetColumnHeading(4, u"x"));
  // No rows have been added, so row 0 is already out of range, even with a valid column.
  EXPECT_FALSE(grid_.InvalidateCell(0, 1));
  EXPECT_FALSE(grid_.InvalidateRow(0));
  EXPECT_FALSE(grid_.InvalidateCol(7));
  EXPECT_FALSE(grid_.EnsureColumnVisible(9, FALSE));
  EXPECT_EQ(grid_.GetColumnHeading(2), CString(u"Bid"));
  EXPECT_TRUE(grid_.IsColumnAlwaysHidden(0));
  EXPECT_EQ(grid_.GetColumnWidth(0), 0);
}

}  // namespace
}  // namespace grid_test
