// The account fold splitter: its arrow folds the second pane and turns over, a second click
// gives the bar back where it was, a drag by hand clears the fold, a click beside the arrow
// drags, and a bar between columns folds by the screen's width.
#include <gmock/gmock.h>

#include "account/torvi_splitter.h"
#include "account_cells_fixture.h"
#include "mfc/view.h"
#include "win32/system_metrics.h"

namespace account_cells_testing {
namespace {

class BlankPane : public CView {
  DECLARE_DYNCREATE(BlankPane)

 protected:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(BlankPane, CView)

class TorviSplitterTest : public CellsTest {
 protected:
  void Make(int rows, int cols) {
    ASSERT_TRUE(splitter_.CreateStatic(&host_, rows, cols));
    splitter_.m_bVertical = cols == 2;
    ASSERT_TRUE(splitter_.CreateView(0, 0, RUNTIME_CLASS(BlankPane), CSize(200, 200), nullptr));
    ASSERT_TRUE(splitter_.CreateView(rows - 1, cols - 1, RUNTIME_CLASS(BlankPane), CSize(200, 200), nullptr));
    splitter_.MoveWindow(0, 0, 600, 440);
    splitter_.UpdateWindow();
    win32::PumpUntilIdleForTesting();
  }
  int First() const {
    int cur = 0;
    int min = 0;
    if (splitter_.m_bVertical) {
      splitter_.GetColumnInfo(0, cur, min);
    } else {
      splitter_.GetRowInfo(0, cur, min);
    }
    return cur;
  }
  int Second() const {
    int cur = 0;
    int min = 0;
    if (splitter_.m_bVertical) {
      splitter_.GetColumnInfo(1, cur, min);
    } else {
      splitter_.GetRowInfo(1, cur, min);
    }
    return cur;
  }
  void Click(CPoint point) {
    win32::ClickForTesting(splitter_.m_hWnd, point);
    win32::PumpUntilIdleForTesting();
    splitter_.UpdateWindow();
    win32::PumpUntilIdleForTesting();
  }
  CPoint Arrow() const { return splitter_.GetButtonRect().CenterPoint(); }
  // Draws the bar as it stands on the recording DC; answers whether the arrow's corners at
  // the button's left edge are inked at its top row and at its bottom row.
  std::pair<bool, bool> LeftCornersInked() {
    const CRect button = splitter_.GetButtonRect();
    CRect client;
    splitter_.GetClientRect(&client);
    const CRect bar(client.left, button.top, client.right, button.bottom);
    FillRect(dc_, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    splitter_.OnDrawSplitter(CDC::FromHandle(dc_), CSplitterWnd::splitBar, bar);
    return {GetPixel(dc_, button.left + 1, button.top + 1) == RGB(0, 0, 0),
            GetPixel(dc_, button.left + 1, button.bottom - 2) == RGB(0, 0, 0)};
  }

  CTorviSplitter splitter_;
};

TEST_F(TorviSplitterTest, TheArrowFoldsTheSecondPaneAndASecondClickRestoresTheBarExactly) {
  Make(2, 1);
  const int first = First();
  ASSERT_GT(Second(), 0);
  ASSERT_FALSE(splitter_.GetButtonRect().IsRectEmpty()) << "the bar was drawn";

  const CRect unfolded = splitter_.GetButtonRect();
  Click(Arrow());
  EXPECT_TRUE(splitter_.IsFolded());
  EXPECT_EQ(Second(), 0) << "the second pane is folded away";
  EXPECT_GT(First(), first);
  EXPECT_GT(splitter_.GetButtonRect().top, unfolded.top) << "the bar moved to the far edge";
  Click(Arrow());
  EXPECT_FALSE(splitter_.IsFolded());
  EXPECT_EQ(First(), first);
  EXPECT_EQ(splitter_.GetButtonRect(), unfolded);
}

TEST_F(TorviSplitterTest, TheArrowPointsDownWhileUnfoldedAndUpWhileFolded) {
  Make(2, 1);
  // Down: wide at the top, a point at the bottom; up the other way round.
  EXPECT_EQ(LeftCornersInked(), std::make_pair(true, false));
  const int middle = splitter_.GetButtonRect().CenterPoint().x;
  EXPECT_EQ(GetPixel(dc_, middle, splitter_.GetButtonRect().top + 2), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc_, 3, splitter_.GetButtonRect().top + 3), RGB(230, 230, 230)) << "the middle line";
  EXPECT_EQ(GetPixel(dc_, 3, splitter_.GetButtonRect().top + 1), RGB(250, 250, 250)) << "the bar";
  Click(Arrow());
  EXPECT_EQ(LeftCornersInked(), std::make_pair(false, true));
}

TEST_F(TorviSplitterTest, ADragClearsTheFoldAndAClickBesideTheArrowDrags) {
  Make(2, 1);
  Click(Arrow());
  ASSERT_TRUE(splitter_.IsFolded());
  const CRect bar = splitter_.GetButtonRect();
  const CPoint beside(bar.left - 60, bar.CenterPoint().y);
  win32::DragForTesting(splitter_.m_hWnd, beside, CPoint(beside.x, 150));
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(splitter_.IsFolded()) << "dragged by hand";
  EXPECT_GT(Second(), 0);
  const int dragged = First();
  EXPECT_NEAR(dragged, 150, 10);
  Click(Arrow());
  EXPECT_TRUE(splitter_.IsFolded()) << "the next click folds again";
  Click(Arrow());
  EXPECT_EQ(First(), dragged);
}

TEST_F(TorviSplitterTest, ABarBetweenColumnsFoldsByTheScreensWidth) {
  Make(1, 2);
  const int first = First();
  Click(Arrow());
  EXPECT_TRUE(splitter_.IsFolded());
  EXPECT_EQ(Second(), 0);
  Click(Arrow());
  EXPECT_EQ(First(), first);
}

}  // namespace
}  // namespace account_cells_testing
