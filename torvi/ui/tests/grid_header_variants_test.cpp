// The header and list variants: the flat coloured header, the two-level header list and
// the virtual grid.
#include <gmock/gmock.h>

#include <string>

#include "grid_mode_support.h"
#include "ui/grid/color_header_ctrl.h"
#include "ui/grid/multi_head_list.h"
#include "ui/grid/viratual_grid.h"
#include "win32/recording_dc.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using ::testing::ElementsAre;

// The three columns are each 90 wide, so the sample points sit 3 pixels inside an item, in the gap
// before it, on its bottom line, or beyond the last item.
TEST_F(GridTest, AColouredHeaderIsFlatWithWhiteGapsAndAGoldClickedTitle) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 400, 200), &host_, 77));
  for (int nCol = 0; nCol < 3; ++nCol) list.InsertColumn(nCol, u"Bid", LVCFMT_LEFT, 90);
  CColorHeaderCtrl header;
  // The coloured class takes over the header window that the list already made, so the drawing is
  // tested on a real list header and not on a stand-alone one.
  ASSERT_TRUE(header.SubclassWindow(list.GetHeaderCtrl()->m_hWnd));
  header.SetHeaderColors(RGB(0, 51, 102), RGB(255, 255, 255));
  // Renders the header anew on each call, so a pixel shows the colours set by then. The point
  // counts from the header's own corner, as the item rectangles do.
  const auto pixel = [&header](int x, int y) {
    return win32::RenderWindowToImageForTesting(header.m_hWnd).PixelAt(x, y);
  };
  CRect first;
  CRect second;
  CRect third;
  header.GetItemRect(0, &first);
  header.GetItemRect(1, &second);
  header.GetItemRect(2, &third);
  EXPECT_EQ(pixel(first.left + 3, 3), RGB(255, 255, 255)) << "item 0 is never drawn";
  EXPECT_EQ(pixel(second.left + 3, 3), RGB(0, 51, 102));
  EXPECT_EQ(pixel(third.left, 3), RGB(255, 255, 255)) << "the gap before item 2";
  EXPECT_EQ(pixel(third.left + 3, second.bottom - 1), RGB(255, 255, 255)) << "the bottom line";
  EXPECT_EQ(pixel(third.right + 20, 3), RGB(0, 51, 102)) << "the rest of the header";

  header.SetClickHighlight(true);
  header.SetClickedColumn(2);
  header.Invalidate();
  // Tracing begins once the highlight is set, so the trace holds the calls of the next render and
  // not those of the pixel checks above.
  win32::ScopedGdiTraceForTesting trace;
  win32::RenderWindowToImageForTesting(header.m_hWnd);
  bool gold = false;
  for (const win32::GdiCallForTesting& call : trace.calls()) {
    // rfind with position 0 can match only at the start, which makes it a prefix test: the text
    // drawn in gold must come from a DrawText call.
    if (call.call.rfind("DrawText(", 0) == 0 && call.text_color == RGB(255, 215, 0)) gold = true;
  }
  EXPECT_TRUE(gold);
  header.RemoveClick();
  // Drops the first render's calls. Left in, the gold title found above would fail the loop below.
  trace.Clear();
  win32::RenderWindowToImageForTesting(header.m_hWnd);
  for (const win32::GdiCallForTesting& call : trace.calls()) {
    EXPECT_NE(call.text_color, RGB(255, 215, 0)) << call.call;
  }
  // The header window belongs to the list, while the C++ object is destroyed before the list is.
  // Letting go of the window here leaves the list with a working header until it goes too.
  header.UnsubclassWindow();
}

class TwoLevelHeaderTest : public GridModeTest {};

// Column 0 is the hidden label column, columns 1 to 3 hang under parent 10 and column 4 under
// parent 20. The parent over 1 to 3 must therefore be 60 + 70 + 80 = 210 wide, and each of the two
// levels takes 24 of the 48 pixels.
TEST_P(TwoLevelHeaderTest, ATwoLevelHeaderIs48PixelsHighAndItsParentsSpanTheirColumns) {
  CMultiHeadList list;
  mode_.reset(MakeMode(MakeStrategy()));
  mode_->SetGetItemTextFunc(&OrderText);
  list.SetMode(mode_.get());
  ASSERT_TRUE(
      list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(10, 10, 600, 300), &host_, kGridId));
  list.InsertHiddenLabelColumn();
  // The three results read 1, 2, 2: the repeated ID 10 leaves the number where ID 20 brought it.
  EXPECT_EQ(list.InsertParentColumn(10, u"Bid"), 1);
  EXPECT_EQ(list.InsertParentColumn(20, u"Ask"), 2);
  EXPECT_EQ(list.InsertParentColumn(10, u"Again"), 2) << "an ID already there stays";
  const int widths[] = {60, 70, 80};
  for (int width : widths) list.AddSubColumn(10, u"Sub", LVCFMT_LEFT, width, nullptr, nullptr, nullptr);
  list.AddSubColumn(20, u"Price", LVCFMT_LEFT, 90, nullptr, nullptr, nullptr);
  // Taken before the failing call, so the check after it compares the count with itself and needs
  // no fixed number.
  const int columns = list.GetColumnCount();
  EXPECT_EQ(list.AddSubColumn(99, u"Lost", LVCFMT_LEFT, 50, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(list.GetColumnCount(), columns) << "an unknown parent adds no column";
  EXPECT_EQ(list.SetParentColumnText(20, u"Offer"), 1);
  EXPECT_EQ(list.SetParentColumnText(99, u"x"), 0);

  CRect header;
  list.GetHeaderCtrl()->GetWindowRect(&header);
  EXPECT_EQ(header.Height(), 48);
  auto* heads = static_cast<CParentHeadCtrl*>(list.GetGridHeaderCtrl());
  EXPECT_EQ(heads, CWnd::FromHandlePermanent(list.GetHeaderCtrl()->m_hWnd));
  const CRect bid = heads->ParentRect(10);
  EXPECT_EQ(bid.Width(), 60 + 70 + 80);
  EXPECT_EQ(bid.Height(), 24);
  CRect first;
  // Item 1 and not 0, since the hidden label column comes first and lies under no parent.
  list.GetHeaderCtrl()->GetItemRect(1, &first);
  EXPECT_EQ(bid.left, first.left);
  EXPECT_EQ(heads->ParentRect(20).left, bid.right);
  EXPECT_FALSE(list.GetExtendedStyle() & LVS_EX_HEADERDRAGDROP);
  // Four sub-columns and the hidden label column make five.
  EXPECT_EQ(mode_->GetSorterCount(), 5) << "each column gave the mode its sorter";

  // The ids arrive as 2, 1, so an ascending sort by the first sub-column visibly swaps the rows.
  mode_->SetData(boost::make_shared<Orders>(Orders{MakeOrder(2, u"Sell"), MakeOrder(1, u"Buy")}));
  Settle();
  // A height of 36 lies in the lower level, between 24 and 48, so the click meets the sub-column's
  // heading and not its parent's.
  win32::ClickForTesting(list.GetHeaderCtrl()->m_hWnd, CPoint(first.left + 20, 36));
  win32::PumpUntilIdleForTesting();
  // The click has been handled by now, but with the asynchronous strategy the sort it started may
  // still be queued.
  Settle();
  EXPECT_EQ(list.GetSortLevels()[0].first, 1) << "a sub-column's heading sorts";
  EXPECT_EQ(mode_->GetItemAt(0)->id, 1);
  // The list is local to the test while the mode lives in the fixture, so the window goes here,
  // before TearDown frees the mode it points to.
  list.DestroyWindow();
}

TEST_F(GridTest, AVirtualGridCutsItsTextsTo254Characters) {
  CViratualGrid grid;
  CreateGrid(grid);
  // The callback returns a pointer into this string, so the string has to live as long as the
  // calls below.
  const std::u16string longText(300, u'x');
  grid.SetValueCallBack([&longText](int nRow, int) { return nRow == 0 ? longText.c_str() : u"short"; });
  WCHAR buffer[kListViewTextMax] = {};
  // Zeroed, so the first request asks for row 0, the long text.
  NMLVDISPINFOW info{};
  info.item.mask = LVIF_TEXT;
  info.item.pszText = buffer;
  info.item.cchTextMax = kListViewTextMax;
  // Starts at 1, so that the 0 expected below can only have been written by the handler.
  LRESULT result = 1;
  grid.OnLvnGetdispinfoListCtrl(&info.hdr, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(std::u16string(buffer).size(), 254u);
  info.item.iItem = 1;
  grid.OnLvnGetdispinfoListCtrl(&info.hdr, &result);
  EXPECT_EQ(std::u16string(buffer), u"short");
  // Calling an empty boost::function throws, and the handler lets that exception through to its
  // caller.
  grid.SetValueCallBack({});
  EXPECT_THROW(grid.OnLvnGetdispinfoListCtrl(&info.hdr, &result), boost::bad_function_call);
}

INSTANTIATE_TEST_SUITE_P(Strategies, TwoLevelHeaderTest, ::testing::Bool(), StrategyName);

}  // namespace
}  // namespace grid_test
