// The MFC shapes of drag and drop: a grid row dragged with COleDataSource onto a tree
// whose COleDropTarget takes it, auto-scrolling near a target's edge on the clock, and a
// drag that never leaves its start rectangle.
#include <gmock/gmock.h>

#include <cstring>

#include "base/virtual_time_for_testing.h"
#include "mfc/list_ctrl.h"
#include "mfc/ole_drag_drop.h"
#include "mfc/tree_ctrl.h"
#include "mfc/view.h"
#include "mfc_test_support.h"
#include "win32/clipboard.h"
#include "win32/global_memory.h"

namespace mfc_test {
namespace {

using testing::ElementsAre;

// Copies the text with its terminator into a movable block, which must be locked to get an
// address: "0700.HK" has 7 characters and takes 16 bytes. The block passes to the data source it
// is cached in, so callers do not free it.
HGLOBAL TextBlock(const CString& text) {
  const size_t bytes = (static_cast<size_t>(text.GetLength()) + 1) * sizeof(char16_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(block), static_cast<LPCWSTR>(text), bytes);
  GlobalUnlock(block);
  return block;
}

// A grid that offers its dragged row's text, as a pane's grid does.
class DragSourceGrid : public CListCtrl {
 public:
  // Starts at a value that matches no effect the tests expect, so a drag that never ran cannot
  // look like one that ended with DROPEFFECT_NONE.
  DROPEFFECT last_effect = 0xFFFF;

 protected:
  void OnBeginDrag(NMHDR* notice, LRESULT* result) {
    const int row = reinterpret_cast<NMLISTVIEW*>(notice)->iItem;
    // A local source is enough because DoDragDrop returns only when the drag is over. Its result
    // is therefore known before this handler returns.
    COleDataSource source;
    source.CacheGlobalData(CF_UNICODETEXT, TextBlock(GetItemText(row, 0)));
    last_effect = source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

// The list view sends its notifications to its parent; the reflecting entry brings this one back
// so that the grid can handle its own drag.
BEGIN_MESSAGE_MAP(DragSourceGrid, CListCtrl)
  ON_NOTIFY_REFLECT(LVN_BEGINDRAG, &DragSourceGrid::OnBeginDrag)
END_MESSAGE_MAP()

// Takes copies dropped on the items of its tree.
class TreeTarget : public COleDropTarget {
 public:
  explicit TreeTarget(CTreeCtrl* tree) : tree_(tree) {}
  // Runs of the same call are kept as one entry, since the number of drag-overs depends on the
  // moves and is of no interest.
  std::vector<std::string> calls;
  HTREEITEM dropped_on = nullptr;
  CString text;

  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* data, DWORD keys, CPoint point) override {
    calls.push_back("enter");
    EXPECT_TRUE(data->IsDataAvailable(CF_UNICODETEXT));
    // The answer on entering is the same as for a move, so "over" is recorded directly after
    // "enter".
    return OnDragOver(pWnd, data, keys, point);
  }
  DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject*, DWORD, CPoint point) override {
    EXPECT_EQ(pWnd->m_hWnd, tree_->m_hWnd);
    // back() needs an entry to look at; OnDragEnter has to come first and supplies it.
    if (calls.back() != "over") calls.push_back("over");
    UINT flags = 0;
    HTREEITEM item = tree_->HitTest(point, &flags);
    // Off an item the null handle removes the highlight, and the answer becomes DROPEFFECT_NONE,
    // so a release there drops nothing.
    tree_->SelectDropTarget((flags & TVHT_ONITEM) ? item : nullptr);
    return (flags & TVHT_ONITEM) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  }
  BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint point) override {
    calls.push_back("drop");
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    dropped_on = tree_->HitTest(point);
    // The block returned here belongs to the caller, so it is freed once the text has been copied
    // into the member.
    if (HGLOBAL block = data->GetGlobalData(CF_UNICODETEXT)) {
      text = static_cast<LPCWSTR>(GlobalLock(block));
      GlobalUnlock(block);
      GlobalFree(block);
    }
    return TRUE;
  }
  void OnDragLeave(CWnd*) override { calls.push_back("leave"); }

 private:
  CTreeCtrl* tree_;
};

class OleDragDropTest : public MfcTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    ASSERT_TRUE(grid.Create(WS_VISIBLE | LVS_REPORT, CRect(10, 10, 250, 300), &host, 1400));
    grid.InsertColumn(0, u"Symbol", LVCFMT_LEFT, 100);
    for (const char16_t* symbol : {u"0005.HK", u"0700.HK", u"1299.HK"}) {
      grid.InsertItem(grid.GetItemCount(), symbol);
    }
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASLINES, CRect(300, 10, 550, 300), &host, 1401));
    watch_list = tree.InsertItem(u"Watch list");
    orders = tree.InsertItem(u"Orders");
  }

  // A point over a tree item, in the grid's client coordinates.
  CPoint OverTree(HTREEITEM item) {
    CRect label;
    tree.GetItemRect(item, &label, TRUE);
    CPoint point = label.CenterPoint();
    // The mouse helpers take points relative to the grid, where the drag starts, so a point over
    // the tree becomes one beyond the grid's right edge.
    tree.MapWindowPoints(&grid, &point, 1);
    return point;
  }
  CPoint RowCentre(int row) {
    CRect rect;
    grid.GetItemRect(row, &rect, LVIR_LABEL);
    return rect.CenterPoint();
  }

  CWnd host;
  DragSourceGrid grid;
  CTreeCtrl tree;
  HTREEITEM watch_list = nullptr;
  HTREEITEM orders = nullptr;
};

TEST_F(OleDragDropTest, AGridRowDraggedOntoATreeItemIsDroppedThere) {
  TreeTarget target(&tree);
  ASSERT_TRUE(target.Register(&tree));
  // A target that is already registered refuses a second registration.
  EXPECT_FALSE(target.Register(&tree));
  // A drag runs its own modal loop, which is announced to the responder like a dialog; Drive lets
  // it go on with the simulated input.
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest&) { return win32::ModalReply::Drive(); });
  win32::DragForTesting(grid.m_hWnd, RowCentre(1), OverTree(orders), 12);
  PumpWithPreTranslate();
  EXPECT_THAT(target.calls, ElementsAre("enter", "over", "drop"));
  EXPECT_EQ(target.dropped_on, orders);
  EXPECT_EQ(target.text, CString(u"0700.HK"));
  // The source offers copy and move, and the target answers copy alone, so copy is the result.
  EXPECT_EQ(grid.last_effect, DROPEFFECT_COPY);

  // After a revoke the tree takes nothing: the drag ends without an effect.
  target.Revoke();
  target.calls.clear();
  win32::DragForTesting(grid.m_hWnd, RowCentre(2), OverTree(orders), 12);
  PumpWithPreTranslate();
  EXPECT_TRUE(target.calls.empty());
  // The first drag left DROPEFFECT_COPY here, so this value shows that the second drag ran and
  // ended without a taker.
  EXPECT_EQ(grid.last_effect, DROPEFFECT_NONE);
}

// A list that takes moves and scrolls itself near its edges; each scroll check moves the
// virtual clock on by a drag-over period, and the tenth releases the mouse.
class ScrollingListTarget : public COleDropTarget {
 public:
  ScrollingListTarget(base::VirtualTimeForTesting* clock, std::function<void()> release)
      : clock_(clock), release_(std::move(release)) {}
  int checks = 0;

  DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) override {
    // Moves the clock on by one period so that time has already passed when the first checks
    // follow.
    clock_->Advance(base::TimeDelta::FromMilliseconds(win32::kDragOverIntervalMs));
    return DROPEFFECT_MOVE;
  }
  DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_MOVE; }
  DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD keys, CPoint point) override {
    // The base decides about scrolling at the present time; the clock moves only afterwards, so
    // each check sees exactly one more period than the one before.
    const DROPEFFECT effect = COleDropTarget::OnDragScroll(pWnd, keys, point);
    if (++checks == 10) {
      // Releasing the mouse ends the drag. Until then the pointer rests, and only the advancing
      // clock brings the next check.
      release_();
    } else {
      clock_->Advance(base::TimeDelta::FromMilliseconds(win32::kDragOverIntervalMs));
    }
    return effect;
  }
  BOOL OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) override { return TRUE; }

 private:
  base::VirtualTimeForTesting* clock_;
  std::function<void()> release_;
};

TEST_F(OleDragDropTest, ATargetScrollsWhileThePointerRestsNearItsEdge) {
  base::VirtualTimeForTesting clock;
  // The list is placed where the tree stands, so the tree is hidden to keep it from taking the
  // drag.
  tree.ShowWindow(SW_HIDE);
  CListCtrl rows;
  ASSERT_TRUE(rows.Create(WS_VISIBLE | LVS_REPORT, CRect(300, 10, 550, 200), &host, 1402));
  rows.InsertColumn(0, u"Row", LVCFMT_LEFT, 100);
  for (int i = 0; i < 100; ++i) rows.InsertItem(i, u"row");
  // Without a vertical scroll bar the default scrolling would have nothing to do, so the test
  // makes sure that 100 rows overflow the list.
  ASSERT_TRUE(rows.GetStyle() & WS_VSCROLL);
  CRect client;
  rows.GetClientRect(&client);
  // Four pixels above the bottom is within the band along the edge where the default target
  // scrolls.
  CPoint near_bottom(client.CenterPoint().x, client.bottom - 4);
  rows.MapWindowPoints(&grid, &near_bottom, 1);
  // The lambda refers to near_bottom after its mapping to grid coordinates, which is what the
  // mouse helper expects with the grid's handle.
  ScrollingListTarget target(&clock, [&] { win32::MouseUpForTesting(grid.m_hWnd, near_bottom); });
  ASSERT_TRUE(target.Register(&rows));
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest&) { return win32::ModalReply::Drive(); });

  const CPoint from = RowCentre(0);
  win32::MouseDownForTesting(grid.m_hWnd, from);
  // A move of 20 pixels passes the drag threshold while the pointer is still near the pressed row;
  // the next move takes it to the list's edge.
  win32::MouseMoveForTesting(grid.m_hWnd, {from.x + 20, from.y + 20});
  win32::MouseMoveForTesting(grid.m_hWnd, near_bottom);
  PumpWithPreTranslate();
  EXPECT_EQ(target.checks, 10);
  // The first check starts the delay; each one after it scrolls a row.
  EXPECT_EQ(rows.GetTopIndex(), 9);
  EXPECT_EQ(grid.last_effect, DROPEFFECT_MOVE);
}

TEST_F(OleDragDropTest, ADragThatNeverLeavesItsStartRectangleDoesNotBegin) {
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest&) { return win32::ModalReply::Drive(); });
  const CPoint at = RowCentre(0);
  win32::MouseDownForTesting(grid.m_hWnd, at);
  PumpWithPreTranslate();
  // One pixel is below the drag threshold, so the grid starts no drag of its own. The queue is not
  // pumped after this, which leaves the move and the release to the DoDragDrop call below.
  win32::MouseMoveForTesting(grid.m_hWnd, {at.x + 1, at.y});
  win32::MouseUpForTesting(grid.m_hWnd, {at.x + 1, at.y});
  CPoint screen = at;
  grid.ClientToScreen(&screen);
  // The start rectangle is in screen coordinates and reaches 5 pixels to each side, so the
  // pointer, moved by 1, is still inside when the button goes up.
  CRect start(screen.x - 5, screen.y - 5, screen.x + 5, screen.y + 5);
  COleDataSource source;
  source.CacheGlobalData(CF_UNICODETEXT, TextBlock(u"x"));
  EXPECT_EQ(source.DoDragDrop(DROPEFFECT_COPY, &start), DROPEFFECT_NONE);
  // No request means that the drag's modal loop was never entered.
  EXPECT_TRUE(responder.requests().empty());
}

// A view that takes dropped symbols through its own drop virtuals; the target registered
// on it is COleDropTarget itself, whose defaults hand the drag to the view.
class SymbolDropView : public CView {
 public:
  std::vector<std::string> calls;
  CString text;
  void OnDraw(CDC*) override {}
  DROPEFFECT OnDragEnter(COleDataObject* data, DWORD, CPoint) override {
    calls.push_back("enter");
    return data->IsDataAvailable(CF_UNICODETEXT) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  }
  DROPEFFECT OnDragOver(COleDataObject*, DWORD, CPoint) override {
    if (calls.back() != "over") calls.push_back("over");
    return DROPEFFECT_COPY;
  }
  DROPEFFECT OnDragScroll(DWORD keys, CPoint point) override {
    // Scroll questions and drag-overs take turns, so folding repeats does not shorten their
    // sequence to a fixed length.
    if (calls.back() != "scroll?") calls.push_back("scroll?");
    return CView::OnDragScroll(keys, point);
  }
  DROPEFFECT OnDropEx(COleDataObject* data, DROPEFFECT drop_default, DROPEFFECT list, CPoint point) override {
    calls.push_back("drop-ex");
    // The base returns -1, meaning not handled, and the target then goes on to call OnDrop. Any
    // other result would end the drop here.
    return CView::OnDropEx(data, drop_default, list, point);
  }
  BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint) override {
    calls.push_back("drop");
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    if (HGLOBAL block = data->GetGlobalData(CF_UNICODETEXT)) {
      text = static_cast<LPCWSTR>(GlobalLock(block));
      GlobalUnlock(block);
      GlobalFree(block);
    }
    return TRUE;
  }
  void OnDragLeave() override { calls.push_back("leave"); }
};

TEST_F(OleDragDropTest, ATargetOnAViewHandsTheDragToTheViewsOwnVirtuals) {
  tree.ShowWindow(SW_HIDE);
  // Allocated with new because a CView deletes itself when its window is destroyed, which the
  // fixture's teardown brings about.
  auto* view = new SymbolDropView;
  ASSERT_TRUE(view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(300, 10, 550, 300), &host, AFX_IDW_PANE_FIRST));
  COleDropTarget target;
  ASSERT_TRUE(target.Register(view));
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest&) { return win32::ModalReply::Drive(); });
  CPoint over(100, 100);
  // The point is chosen in the view's client area and mapped to the grid's, as the drag helper
  // needs it.
  view->MapWindowPoints(&grid, &over, 1);
  win32::DragForTesting(grid.m_hWnd, RowCentre(2), over, 12);
  PumpWithPreTranslate();
  // Each drag-over asks the view about scrolling first; its DROPEFFECT_SCROLL lets the
  // target decide, and a view without scroll bars does not scroll.
  ASSERT_GE(view->calls.size(), 4u);
  EXPECT_EQ(view->calls.front(), "enter");
  // Only the first call and the last two have fixed places; how many scroll questions and
  // drag-overs lie between them is left open.
  EXPECT_THAT(std::vector<std::string>(view->calls.end() - 2, view->calls.end()), ElementsAre("drop-ex", "drop"));
  EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "scroll?"), view->calls.end());
  EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "over"), view->calls.end());
  EXPECT_EQ(view->text, CString(u"1299.HK"));
  EXPECT_EQ(grid.last_effect, DROPEFFECT_COPY);

  // A window that is no view takes nothing through the defaults.
  target.Revoke();
  COleDropTarget plain;
  ASSERT_TRUE(plain.Register(&host));
  // With the view hidden as well as the tree, the same point now falls on the host, whose target
  // has no view to hand the drag to.
  view->ShowWindow(SW_HIDE);
  win32::DragForTesting(grid.m_hWnd, RowCentre(0), over, 12);
  PumpWithPreTranslate();
  EXPECT_EQ(grid.last_effect, DROPEFFECT_NONE);
  // The host's window outlives this local target, so the registration is removed before the target
  // goes out of scope.
  plain.Revoke();
}

}  // namespace
}  // namespace mfc_test
