// Static splitters: the panes of a split frame, the sizes they keep when the frame is
// resized and when a bar is dragged, a layout given back from saved sizes, and the hooks a
// splitter of the system's own builds on (its drawing, tracking and hidden rows).
#include <gmock/gmock.h>

#include "frame_test_support.h"
#include "mfc/splitter.h"
#include "win32/system_metrics.h"

namespace mfc_test {
namespace {

using ::testing::Contains;

// One row, two columns; the left one asks for 160 pixels.
class ColumnsFrame : public CFrameWnd {
  DECLARE_DYNCREATE(ColumnsFrame)

 public:
  CSplitterWnd splitter;
  BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* context) override {
    return splitter.CreateStatic(this, 1, 2) &&
           splitter.CreateView(0, 0, RUNTIME_CLASS(OrdersView), CSize(160, 100), context) &&
           splitter.CreateView(0, 1, RUNTIME_CLASS(OrdersView), CSize(0, 0), context);
  }
};
IMPLEMENT_DYNCREATE(ColumnsFrame, CFrameWnd)

// A splitter of rows that folds its second row away by moving the bar past the far edge,
// draws through the base and hides its gaps, as the system's own splitters do.
class FoldingSplitter : public CSplitterWnd {
 public:
  std::vector<ESplitType> drawn;

  void MoveBarTo(int top) {
    StartTracking(vSplitterBar1);
    m_rectTracker.top = top;
    m_rectTracker.bottom = top + 4;
    StopTracking(TRUE);
  }
  void SetGap(int gap) { m_cySplitterGap = gap; }
  int Hit(CPoint point) const { return HitTest(point); }
  void OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect) override {
    if (dc != nullptr) drawn.push_back(type);
    CSplitterWnd::OnDrawSplitter(dc, type, rect);
  }
};

class RowsFrame : public CFrameWnd {
  DECLARE_DYNCREATE(RowsFrame)

 public:
  FoldingSplitter splitter;
  BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* context) override {
    return splitter.CreateStatic(this, 2, 1) &&
           splitter.CreateView(0, 0, RUNTIME_CLASS(OrdersView), CSize(100, 100), context) &&
           splitter.CreateView(1, 0, RUNTIME_CLASS(OrdersView), CSize(100, 100), context);
  }
};
IMPLEMENT_DYNCREATE(RowsFrame, CFrameWnd)

class SplitterTest : public FrameTest {
 protected:
  template <typename Frame>
  Frame* Open(CRuntimeClass* frame_class, CSize client) {
    single_ = std::make_unique<CSingleDocTemplate>(kOrdersResource, RUNTIME_CLASS(OrdersDoc), frame_class,
                                                   RUNTIME_CLASS(OrdersView));
    CView* view = OpenFirstView(single_.get());
    if (view == nullptr) return nullptr;
    document_ = view->GetDocument();
    auto* frame = static_cast<Frame*>(view->GetParentFrame());
    SetClientSize(frame, client);
    frames_.push_back(frame);
    return frame;
  }
  static int Column(const CSplitterWnd& splitter, int col) {
    int cur = 0;
    int min = 0;
    splitter.GetColumnInfo(col, cur, min);
    return cur;
  }
  static int Row(const CSplitterWnd& splitter, int row) {
    int cur = 0;
    int min = 0;
    splitter.GetRowInfo(row, cur, min);
    return cur;
  }
  void TearDown() override {
    for (CFrameWnd* frame : frames_) {
      if (::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
    }
    single_.reset();
    FrameTest::TearDown();
  }

  std::unique_ptr<CSingleDocTemplate> single_;
  CDocument* document_ = nullptr;
  std::vector<CFrameWnd*> frames_;
};

TEST_F(SplitterTest, ASplitFrameKeepsItsColumnWhenResizedOrDraggedAndALayoutComesBackFromSavedSizes) {
  auto* frame = Open<ColumnsFrame>(RUNTIME_CLASS(ColumnsFrame), CSize(600, 300));
  ASSERT_NE(frame, nullptr);
  CSplitterWnd& splitter = frame->splitter;
  CWnd* left = splitter.GetPane(0, 0);
  CWnd* right = splitter.GetPane(0, 1);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->GetDlgCtrlID(), splitter.IdFromRowCol(0, 0));
  EXPECT_EQ(right->GetDlgCtrlID(), AFX_IDW_PANE_FIRST + 1);
  EXPECT_EQ(frame->GetActiveView(), left);
  EXPECT_EQ(static_cast<CView*>(right)->GetDocument(), document_);
  // Cells of 160 and the rest with a 7-pixel bar between; each pane in a 2-pixel border.
  EXPECT_EQ(ChildRect(left->m_hWnd), CRect(2, 2, 158, 298));
  EXPECT_EQ(ChildRect(right->m_hWnd), CRect(169, 2, 598, 298));

  SetClientSize(frame, CSize(800, 300));
  EXPECT_EQ(Column(splitter, 0), 160);
  EXPECT_EQ(ChildRect(right->m_hWnd), CRect(169, 2, 798, 298));

  // Dragging the bar (grabbed 3 pixels into it) makes its new place the column's size; the
  // bar stays inside the splitter.
  struct Drag {
    int to;
    int width;
  };
  const Drag drags[] = {{243, 240}, {799, 800 - 7}, {1, 0}, {103, 100}};
  for (const Drag& drag : drags) {
    const int bar = Column(splitter, 0) + 3;
    win32::DragForTesting(splitter.m_hWnd, CPoint(bar, 150), CPoint(drag.to, 150));
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(Column(splitter, 0), drag.width) << drag.to;
  }
  EXPECT_EQ(Column(splitter, 1), 800 - 100 - 7);

  // A drag whose capture is taken away changes nothing.
  win32::MouseDownForTesting(splitter.m_hWnd, CPoint(103, 150));
  win32::MouseMoveForTesting(splitter.m_hWnd, CPoint(300, 150));
  win32::PumpUntilIdleForTesting();
  ::ReleaseCapture();
  win32::MouseUpForTesting(splitter.m_hWnd, CPoint(300, 150));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Column(splitter, 0), 100);

  // The sizes read back and given to a new split frame make the same layout.
  auto* second = new ColumnsFrame;
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(OrdersView);
  ASSERT_TRUE(
      second->Create(nullptr, u"Second", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, nullptr, nullptr, 0, &context));
  frames_.push_back(second);
  SetClientSize(second, CSize(800, 300));
  second->splitter.SetColumnInfo(0, Column(splitter, 0), 0);
  second->splitter.RecalcLayout();
  EXPECT_EQ(ChildRect(second->splitter.GetPane(0, 0)->m_hWnd), ChildRect(left->m_hWnd));
  EXPECT_EQ(ChildRect(second->splitter.GetPane(0, 1)->m_hWnd), ChildRect(right->m_hWnd));
}

TEST_F(SplitterTest, ADerivedSplitterFoldsARowAwayHidesOneBelowItsMinimumAndDrawsThroughTheBase) {
  auto* frame = Open<RowsFrame>(RUNTIME_CLASS(RowsFrame), CSize(400, 300));
  ASSERT_NE(frame, nullptr);
  FoldingSplitter& splitter = frame->splitter;
  EXPECT_EQ(Row(splitter, 0), 100);
  EXPECT_EQ(splitter.Hit(CPoint(200, 103)), 101);
  EXPECT_EQ(splitter.Hit(CPoint(200, 50)), 0);

  // Past the far edge: the second row has nothing; back: the bar where it was.
  splitter.MoveBarTo(::GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(Row(splitter, 0), 300 - 7);
  EXPECT_EQ(Row(splitter, 1), 0);
  splitter.MoveBarTo(100);
  EXPECT_EQ(Row(splitter, 0), 100);
  EXPECT_EQ(Row(splitter, 1), 300 - 100 - 7);

  // An ideal below the minimum hides the row; without a gap the bar is gone too.
  splitter.SetRowInfo(0, 0, 10);
  splitter.SetGap(0);
  splitter.RecalcLayout();
  EXPECT_EQ(Row(splitter, 0), 0);
  EXPECT_EQ(ChildRect(splitter.GetPane(1, 0)->m_hWnd), CRect(2, 2, 398, 298));
  EXPECT_EQ(splitter.Hit(CPoint(200, 0)), 0);
  splitter.SetRowInfo(0, 120, 10);
  splitter.SetGap(7);
  splitter.RecalcLayout();
  EXPECT_EQ(Row(splitter, 0), 120);

  win32::RenderWindowToImageForTesting(frame->m_hWnd);
  EXPECT_THAT(splitter.drawn, Contains(CSplitterWnd::splitBar));
  EXPECT_THAT(splitter.drawn, Contains(CSplitterWnd::splitBorder));
}

}  // namespace
}  // namespace mfc_test
