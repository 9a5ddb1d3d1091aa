// The stacked-list frame of the order panes: its splitter's hidden rows, the arrow button
// that folds the last row, and a frame of fewer rows. Driven by mouse input on the painted
// splitter.
#include <gtest/gtest.h>

#include "mfc/view.h"
#include "shared_controls/embed_frame_wnd.h"
#include "win32/ui_test_hooks.h"

namespace shared_controls_test {

// A list of the stack; what it shows does not matter here.
class StackedView : public CView {
  // Gives the class the run-time information through which RUNTIME_CLASS(StackedView) lets the
  // frame create the views itself.
  DECLARE_DYNCREATE(StackedView)

 protected:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(StackedView, CView)

namespace {

class ListFrameTest : public ::testing::Test {
 protected:
  // The view classes go in before Create, one per row, because the frame makes its splitter's rows
  // from them.
  void Build(int rows) {
    host_->Create(nullptr, u"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 640));
    frame_ = new CEmbedFrameWnd;
    for (int row = 0; row < rows; ++row) frame_->AddView(RUNTIME_CLASS(StackedView));
    CCreateContext context;
    ASSERT_TRUE(
        frame_->Create(nullptr, u"Frame", WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 600), host_, nullptr, 0, &context));
    Paint();
  }
  // Paints the splitter, which places its bars and button.
  void Paint() {
    // The first pump settles pending layout so that the current state is painted; the second
    // handles what the painting posted.
    win32::PumpUntilIdleForTesting();
    win32::RenderWindowToImageForTesting(splitter().GetSafeHwnd());
    win32::PumpUntilIdleForTesting();
  }
  CSHBtnSplitter& splitter() { return frame_->GetSplitter(); }
  // Gives the height the last layout set, not the one asked for; the minimum is fetched because
  // the call needs both.
  int Height(int row) {
    int current = 0;
    int minimum = 0;
    splitter().GetRowInfo(row, current, minimum);
    return current;
  }
  void ClickAt(CPoint point) {
    win32::ClickForTesting(splitter().GetSafeHwnd(), point);
    Paint();
  }

  void TearDown() override {
    // Destroying the host takes the child frame with it. The test skips a host whose window was
    // never created.
    if (::IsWindow(host_->GetSafeHwnd())) host_->DestroyWindow();
  }

  // A frame frees itself when its window goes.
  CFrameWnd* host_ = new CFrameWnd;
  CEmbedFrameWnd* frame_ = nullptr;
};

TEST_F(ListFrameTest, TheArrowFoldsTheLastRowWhichStaysFoldedWhenResized) {
  Build(4);
  splitter().HideFirstRow();
  splitter().HideSecondRow();
  // With rows 0 and 1 hidden, rows 2 and 3 share the 600 high frame. SetRowInfo only records the
  // wish for 300; RecalcLayout applies it.
  splitter().SetRowInfo(2, 300, 0);
  splitter().RecalcLayout();
  Paint();
  ASSERT_FALSE(splitter().GetButtonRect().IsRectEmpty());
  const int third = Height(2);
  ASSERT_GT(Height(3), 0);

  ClickAt(splitter().GetButtonRect().CenterPoint());
  EXPECT_TRUE(splitter().IsLastRowFolded());
  EXPECT_EQ(0, Height(3));

  // Twenty pixels more force a new layout, which has height to give away while row 3 is folded.
  frame_->MoveWindow(0, 0, 480, 620);
  Paint();
  EXPECT_EQ(0, Height(3)) << "still folded after the resize";
  // The folded bar cannot be dragged.
  const CRect bar = splitter().GetBarRect(2);
  // Dragging the bar up by 100 would open row 3 if the bar followed.
  win32::DragForTesting(splitter().GetSafeHwnd(), CPoint(bar.left + 20, bar.CenterPoint().y),
                        CPoint(bar.left + 20, bar.CenterPoint().y - 100));
  Paint();
  EXPECT_EQ(0, Height(3));

  ClickAt(splitter().GetButtonRect().CenterPoint());
  EXPECT_FALSE(splitter().IsLastRowFolded());
  // Row 2 gets back its old height although the frame has grown by 20 since, so the gain falls to
  // the last row.
  EXPECT_EQ(third, Height(2));
  EXPECT_GT(Height(3), 0);
}

TEST_F(ListFrameTest, AHiddenRowsBarCannotBeDraggedAndAShownOnesCan) {
  Build(4);
  splitter().HideFirstRow();
  Paint();
  ASSERT_FALSE(splitter().IsFirstRowShown());
  const CRect first = splitter().GetBarRect(0);
  // The hidden row's bar still has an area, so the drag below does land on a bar.
  ASSERT_FALSE(first.IsRectEmpty());
  win32::DragForTesting(splitter().GetSafeHwnd(), CPoint(first.left + 20, first.CenterPoint().y),
                        CPoint(first.left + 20, first.CenterPoint().y + 80));
  Paint();
  EXPECT_EQ(0, Height(0));

  splitter().ShowFirstRow(100);
  Paint();
  EXPECT_EQ(100, Height(0));
  const CRect shown = splitter().GetBarRect(0);
  win32::DragForTesting(splitter().GetSafeHwnd(), CPoint(shown.left + 20, shown.CenterPoint().y),
                        CPoint(shown.left + 20, shown.CenterPoint().y + 40));
  Paint();
  // Checks growth from 100 and not the exact 140 that a drag of 40 suggests.
  EXPECT_GT(Height(0), 100) << "a shown row's bar drags";
}

TEST_F(ListFrameTest, TwoViewClassesMakeTwoRowsWithoutAButton) {
  Build(2);
  EXPECT_TRUE(frame_->IsClientCreated());
  EXPECT_EQ(2, splitter().GetRowCount());
  EXPECT_NE(nullptr, splitter().GetPane(1, 0));
  EXPECT_TRUE(splitter().GetButtonRect().IsRectEmpty());
  // With two rows there is no button, and toggling directly must leave the last row open as well.
  splitter().ToggleLastRow();
  EXPECT_FALSE(splitter().IsLastRowFolded());
  EXPECT_EQ(0, frame_->GetStyle() & WS_BORDER);
}

}  // namespace
}  // namespace shared_controls_test
