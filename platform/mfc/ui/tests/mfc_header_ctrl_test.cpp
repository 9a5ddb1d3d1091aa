// The feature pack's header: the sort state of its columns, painting item by item in
// their order and then the area right of them, and the sort arrow where a column sorts.
#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "mfc/mfc_header_ctrl.h"
#include "mfc/visual_manager.h"
#include "mfc_test_support.h"
#include "win32/gdi_testing.h"

namespace mfc_test {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Each override notes its call and then forwards to the base, so the real painting still happens
// and the same paint can be checked by record and by pixel.
class RecordingHeader : public CMFCHeaderCtrl {
 public:
  // Item -1 stands for the area right of the last item. Entries keep the order of the calls, which
  // is what the tests compare.
  std::vector<std::pair<int, int>> drawn;  // (item, its left edge)
  std::vector<BOOL> ascending;

 protected:
  void OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted) override {
    drawn.emplace_back(iItem, rect.left);
    CMFCHeaderCtrl::OnDrawItem(pDC, iItem, rect, bIsPressed, bIsHighlighted);
  }
  void OnDrawSortArrow(CDC* pDC, CRect rectArrow) override {
    // The call passes neither a column nor a direction, so the member is read while the arrow is
    // being drawn; after the paint it could no longer be tied to one arrow.
    ascending.push_back(m_bAscending);
    CMFCHeaderCtrl::OnDrawSortArrow(pDC, rectArrow);
  }
};

class MFCHeaderCtrlTest : public MfcTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, nullptr, u"parent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 100), nullptr, 0));
    parent.ShowWindow(SW_SHOW);
    ASSERT_TRUE(header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS, CRect(0, 0, 380, 24), &parent, 1201));
    // The widths add up to 240 in a header 380 wide, so 140 pixels remain right of the last item
    // for the tests to probe.
    for (const auto& [text, width] : {std::pair{u"Symbol", 100}, std::pair{u"Price", 80}, std::pair{u"Qty", 60}}) {
      HDITEMW item{};
      item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
      item.pszText = const_cast<LPWSTR>(text);
      item.cxy = width;
      item.fmt = HDF_STRING | HDF_LEFT;
      header.InsertItem(header.GetItemCount(), &item);
    }
  }

  // Clears both records first so that they hold this paint alone, then renders through the parent,
  // which reaches the header as its child.
  void Paint() {
    header.drawn.clear();
    header.ascending.clear();
    header.Invalidate();
    win32::RenderWindowToImageForTesting(parent.GetSafeHwnd());
  }

  CWnd parent;
  RecordingHeader header;
};

TEST_F(MFCHeaderCtrlTest, OneColumnSortsAtATimeUnlessMultipleSortIsOn) {
  EXPECT_EQ(header.GetSortColumn(), -1);
  header.SetSortColumn(1, FALSE);
  // A column's state is -1 for descending, 0 for unsorted and 1 for ascending.
  EXPECT_EQ(header.GetColumnState(1), -1);
  EXPECT_FALSE(header.IsAscending());
  // The last argument asks to add the column to those already sorted. It has no effect until
  // multiple sort is on, so column 1 is cleared here.
  header.SetSortColumn(2, TRUE, TRUE);
  EXPECT_EQ(header.GetColumnState(1), 0) << "without multiple sort the new column replaces the old";
  EXPECT_EQ(header.GetSortColumn(), 2);
  header.EnableMultipleSort();
  header.SetSortColumn(0, FALSE, TRUE);
  EXPECT_EQ(header.GetColumnState(2), 1);
  EXPECT_EQ(header.GetSortColumn(), 0);
  // Switching multiple sort off leaves one sorted column: 0 keeps its descending state and 2 is
  // cleared.
  header.EnableMultipleSort(FALSE);
  EXPECT_EQ(header.GetColumnState(0), -1);
  EXPECT_EQ(header.GetColumnState(2), 0);
  header.RemoveAllSortColumns();
  EXPECT_EQ(header.GetSortColumn(), -1);
}

TEST_F(MFCHeaderCtrlTest, ItemsPaintInTheirOrderThenTheRestWithArrowsOnSortedColumns) {
  // Item 2 comes first at 0 and is 60 wide, item 0 follows at 60 with 100, item 1 at 160 with 80,
  // and the rest begins at 240.
  int order[] = {2, 0, 1};
  header.SetOrderArray(3, order);
  header.SetSortColumn(0, TRUE);
  Paint();
  EXPECT_THAT(header.drawn, ElementsAre(Pair(2, 0), Pair(0, 60), Pair(1, 160), Pair(-1, 240)));
  EXPECT_THAT(header.ascending, ElementsAre(TRUE));
  header.SetSortColumn(0, FALSE);
  Paint();
  EXPECT_THAT(header.ascending, ElementsAre(FALSE));

  // The arrow sits at the right of its item; the rest of the row is the look's face.
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(header.GetSafeHwnd());
  // Item 0 spans 60 to 160, so the scan covers its last 20 pixels. A count above 10 proves an
  // arrow without fixing its exact shape.
  int arrowPixels = 0;
  for (int x = 140; x < 160; ++x) {
    for (int y = 5; y < 19; ++y) arrowPixels += image.PixelAt(x, y) == afxGlobalData.clrBtnShadow ? 1 : 0;
  }
  EXPECT_GT(arrowPixels, 10);
  EXPECT_EQ(image.PixelAt(300, 12), CMFCVisualManager::GetInstance()->GetLookColors().clrBarFace);
}

TEST_F(MFCHeaderCtrlTest, PaintsDrawInOneKeptBitmapMadeAgainOnlyForANewSize) {
  Paint();
  const win32::WindowImageForTesting first = win32::RenderWindowToImageForTesting(header.GetSafeHwnd());
  // Read after two renders, so the bitmap for this size already exists and any later increase
  // means another was made.
  const std::size_t made = win32::GetBitmapsMadeForTesting();
  for (int paint = 0; paint < 5; ++paint) Paint();
  EXPECT_EQ(win32::GetBitmapsMadeForTesting(), made) << "a paint of the same size makes no bitmap";
  const win32::WindowImageForTesting again = win32::RenderWindowToImageForTesting(header.GetSafeHwnd());
  EXPECT_EQ(again.pixels, first.pixels) << "the kept bitmap paints what a fresh one painted";

  // The kept bitmap is drawn over whole: a change shows, and going back shows the first again.
  header.SetSortColumn(1, TRUE);
  Paint();
  EXPECT_NE(win32::RenderWindowToImageForTesting(header.GetSafeHwnd()).pixels, first.pixels);
  header.RemoveAllSortColumns();
  Paint();
  EXPECT_EQ(win32::RenderWindowToImageForTesting(header.GetSafeHwnd()).pixels, first.pixels);
  EXPECT_EQ(win32::GetBitmapsMadeForTesting(), made);

  // Only the width changes, from 380 to 300. The items still end at 240, so the probe at x = 290
  // falls in the area after them.
  header.SetWindowPos(nullptr, 0, 0, 300, 24, SWP_NOZORDER | SWP_NOMOVE);
  Paint();
  EXPECT_EQ(win32::GetBitmapsMadeForTesting(), made + 1) << "a new size makes one bitmap";
  const win32::WindowImageForTesting narrow = win32::RenderWindowToImageForTesting(header.GetSafeHwnd());
  EXPECT_EQ(narrow.width, 300);
  EXPECT_EQ(narrow.PixelAt(290, 12), CMFCVisualManager::GetInstance()->GetLookColors().clrBarFace);
}

}  // namespace
}  // namespace mfc_test
