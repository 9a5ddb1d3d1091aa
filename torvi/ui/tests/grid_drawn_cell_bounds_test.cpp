// While a grid paints, each cell's custom draw gives the bounds GetCellRect answers for it,
// the first column's included, and a cell's column format is its header's as the paint
// started; between paints and outside them the header's own.
#include <gmock/gmock.h>

#include <array>
#include <map>
#include <utility>

#include "grid_test_support.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_drawn_cell_text.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

std::array<LONG, 4> Edges(const CRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Records, for every cell it draws, the notified rectangle, GetCellRect's bounds, the drawn
// column format and the header's own, then draws as a text column does.
class RecordingTrait : public CGridColumnTraitText {
 public:
  struct Seen {
    CRect notified;
    CRect bounds;
    int drawn_format = -1;
    int header_format = -1;
  };
  std::map<std::pair<int, int>, Seen>* seen = nullptr;
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override {
    if (pLVCD->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
      const int nRow = static_cast<int>(pLVCD->nmcd.dwItemSpec);
      const int nCol = pLVCD->iSubItem;
      Seen& cell = (*seen)[{nRow, nCol}];
      cell.notified = CRect(pLVCD->nmcd.rc);
      if (!owner.GetCellRect(nRow, nCol, LVIR_BOUNDS, cell.bounds)) cell.bounds.SetRectEmpty();
      cell.drawn_format = DrawnColumnFormat(owner, nCol);
      HDITEMW item{};
      item.mask = HDI_FORMAT;
      owner.GetHeaderCtrl()->GetItem(nCol, &item);
      cell.header_format = item.fmt;
    }
    CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
  }
};

class GridDrawnCellBoundsTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    CreateGrid(grid_, 0, CRect(10, 10, 310, 200));
    const std::array<std::pair<int, int>, 4> columns = {
        {{LVCFMT_LEFT, 70}, {LVCFMT_RIGHT, 90}, {LVCFMT_CENTER, 80}, {LVCFMT_RIGHT, 120}}};
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
      auto* trait = new RecordingTrait;
      trait->seen = &seen_;
      grid_.InsertColumnTrait(column, u"Heading", columns[column].first, columns[column].second, column, trait);
    }
    for (int row = 0; row < 3; ++row) {
      grid_.InsertItem(row, u"label");
      for (int column = 1; column < 4; ++column) grid_.SetItemText(row, column, u"1,234.50");
    }
    win32::PumpUntilIdleForTesting();
  }
  void Paint() {
    seen_.clear();
    grid_.Invalidate();
    win32::RenderWindowToImageForTesting(grid_.m_hWnd);
  }

  CGridListCtrlEx grid_;
  std::map<std::pair<int, int>, RecordingTrait::Seen> seen_;
};

TEST_F(GridDrawnCellBoundsTest, EachCellsNotifiedRectangleIsItsCellRectFirstColumnAndScrolledToo) {
  const int scrolls[] = {0, 45};
  for (const int scroll : scrolls) {
    grid_.Scroll(CSize(scroll, 0));
    Paint();
    ASSERT_EQ(seen_.size(), 12u) << scroll;
    for (const auto& [cell, seen] : seen_) {
      SCOPED_TRACE(testing::Message() << "scroll " << scroll << " row " << cell.first << " column " << cell.second);
      EXPECT_FALSE(seen.bounds.IsRectEmpty());
      EXPECT_EQ(Edges(seen.notified), Edges(seen.bounds));
    }
    EXPECT_EQ(seen_[std::make_pair(0, 0)].notified.left, -scroll) << "the first column scrolls too";
  }
}

TEST_F(GridDrawnCellBoundsTest, ACellsColumnFormatIsItsHeadersReadAsThePaintStarts) {
  Paint();
  const std::array<int, 4> justified = {HDF_LEFT, HDF_RIGHT, HDF_CENTER, HDF_RIGHT};
  for (const auto& [cell, seen] : seen_) {
    EXPECT_EQ(seen.drawn_format, seen.header_format) << cell.first << "," << cell.second;
    EXPECT_EQ(seen.drawn_format & HDF_JUSTIFYMASK, justified[cell.second]) << cell.second;
  }
  // The header alone changed: the next paint and a read outside a paint see it.
  HDITEMW item{};
  item.mask = HDI_FORMAT;
  grid_.GetHeaderCtrl()->GetItem(1, &item);
  item.fmt = (item.fmt & ~HDF_JUSTIFYMASK) | HDF_CENTER;
  grid_.GetHeaderCtrl()->SetItem(1, &item);
  EXPECT_EQ(DrawnColumnFormat(grid_, 1) & HDF_JUSTIFYMASK, HDF_CENTER);
  Paint();
  EXPECT_EQ(seen_[std::make_pair(2, 1)].drawn_format & HDF_JUSTIFYMASK, HDF_CENTER);
  EXPECT_EQ(DrawnColumnFormat(grid_, 9), 0) << "no such column";
}

}  // namespace
}  // namespace grid_test
