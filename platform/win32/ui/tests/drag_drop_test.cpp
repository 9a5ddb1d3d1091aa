// Drag and drop in the process: a row dragged from a list view onto a tree view, the
// effects and the modal loop's announcement, cancelling, and the repeated drag-over that
// lets a target scroll.
#include <gmock/gmock.h>

#include <cstring>

#include "base/virtual_time_for_testing.h"
#include "list_view_test_support.h"
#include "win32/clipboard.h"
#include "win32/drag_drop.h"
#include "win32/global_memory.h"
#include "win32/modal_responder.h"
#include "win32/treeview.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

// A target that records the calls and takes copies over the items of a tree.
class TreeDropTarget : public IDropTarget {
 public:
  explicit TreeDropTarget(HWND tree) : tree_(tree) {}

  // The effect goes both ways: it comes in as what the source allows and leaves as what this
  // target would do. Whether text is on offer is noted here, before any drop.
  HRESULT DragEnter(IDataObject* data, DWORD, POINTL point, DWORD* effect) override {
    calls.push_back("enter");
    entered_with_text = data->HasFormat(CF_UNICODETEXT);
    *effect = Answer(point, *effect);
    return S_OK;
  }
  HRESULT DragOver(DWORD, POINTL point, DWORD* effect) override {
    // Runs of drag-overs are stored as one entry because their number depends on the mouse moves
    // and the clock. Enter, over, over, drop is kept as enter, over, drop.
    if (calls.empty() || calls.back() != "over") calls.push_back("over");
    *effect = Answer(point, *effect);
    return S_OK;
  }
  HRESULT DragLeave() override {
    calls.push_back("leave");
    // Selecting null as the drop highlight clears it, so no item stays marked once the pointer has
    // gone.
    TreeView_Select(tree_, nullptr, TVGN_DROPHILITE);
    return S_OK;
  }
  HRESULT Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) override {
    calls.push_back("drop");
    // This has to be read inside the call, as the capture may differ once the drag has returned.
    // The field starts as a handle that is not null, so a null afterwards proves that Drop ran.
    capture_at_drop = GetCapture();
    dropped_on = ItemAt(point);
    if (HGLOBAL block = data->GetData(CF_UNICODETEXT)) {
      // The text is copied into the string while the block is locked, because the pointer must not
      // be used after the unlock. The target then frees the block it was given.
      text = static_cast<const char16_t*>(GlobalLock(block));
      GlobalUnlock(block);
      GlobalFree(block);
    }
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }

  std::vector<std::string> calls;
  bool entered_with_text = false;
  HTREEITEM dropped_on = nullptr;
  // Who held the mouse while the target took the drop.
  HWND capture_at_drop = reinterpret_cast<HWND>(-1);
  std::u16string text;

 private:
  // Returns null unless the point is on the item's own parts, such as its label. The hit test can
  // also name an item for a point elsewhere in its row, which is why the flags are checked as
  // well.
  HTREEITEM ItemAt(POINTL point) {
    TVHITTESTINFO hit{};
    hit.pt = {point.x, point.y};
    ScreenToClient(tree_, &hit.pt);
    HTREEITEM item = TreeView_HitTest(tree_, &hit);
    return (hit.flags & TVHT_ONITEM) ? item : nullptr;
  }
  // Moves the highlight to the item under the pointer, or clears it when there is none, and then
  // limits the answer to what the source allows. Copy and move allowed gives copy; a source
  // allowing just move would get DROPEFFECT_NONE.
  DWORD Answer(POINTL point, DWORD allowed) {
    HTREEITEM item = ItemAt(point);
    TreeView_Select(tree_, item, TVGN_DROPHILITE);
    return item ? (allowed & DROPEFFECT_COPY) : DROPEFFECT_NONE;
  }
  HWND tree_;
};

// The drag starts inside the list's LVN_BEGINDRAG notice: the handler packs the row's text and
// calls DoDragDrop, which runs its own loop until the drag is over. result_ and effect_ are
// therefore filled by the time the test's Pump returns.
class DragDropTest : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    on_notify_ = [this](NMHDR* header) -> std::optional<LRESULT> {
      if (header->code != LVN_BEGINDRAG) return std::nullopt;
      const int row = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
      const std::u16string text = ItemText(header->hwndFrom, row, 1);
      // The size includes the terminating null, which the target relies on when it reads the text:
      // "r02c1" takes (5 + 1) * 2 = 12 bytes.
      HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
      std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(char16_t));
      GlobalUnlock(block);
      // The data object and the source can live on the stack because DoDragDrop does not return
      // until the drag has ended.
      win32::DragDataObject data;
      data.SetData(CF_UNICODETEXT, block);
      win32::DefaultDropSource source;
      result_ = DoDragDrop(&data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect_);
      return 0;
    };
    // List and tree lie side by side, with x from 10 to 250 and from 300 to 550, so a drag to a
    // tree item has to leave the list.
    list_ = MakeList(0, LVS_EX_FULLROWSELECT, {10, 10, 250, 300});
    AddColumns(list_, {{u"A", 60}, {u"B", 120}});
    AddRows(list_, 5, 2);
    tree_ = Make(WC_TREEVIEWW, u"", TVS_HASLINES | TVS_LINESATROOT, {300, 10, 550, 300}, 201);
    for (const char16_t* text : {u"Watch list", u"Orders"}) {
      // pszText is not const, so the insert is given a writable copy of the literal.
      std::u16string label = text;
      TVINSERTSTRUCTW insert{};
      insert.hParent = TVI_ROOT;
      insert.hInsertAfter = TVI_LAST;
      insert.item.mask = TVIF_TEXT;
      insert.item.pszText = label.data();
      items_.push_back(TreeView_InsertItem(tree_, &insert));
    }
  }

  // The centre of a tree item's label, in the list's client coordinates.
  POINT OverTreeItem(int index) {
    // TRUE asks for the rectangle of the label alone, so its centre counts as on the item. The
    // point is then mapped to the list because the mouse helpers are called with the list's
    // window, and it lies outside the list's client area.
    RECT label{};
    TreeView_GetItemRect(tree_, items_[index], &label, TRUE);
    POINT point{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
    MapWindowPoints(tree_, list_, &point, 1);
    return point;
  }

  HWND list_ = nullptr;
  HWND tree_ = nullptr;
  std::vector<HTREEITEM> items_;
  // Neither starting value is one a test expects, so a drag that did not start cannot pass for one
  // that ended.
  HRESULT result_ = E_FAIL;
  DWORD effect_ = 0xFFFF;
};

// The row is 2 and the handler takes column 1, hence the text "r02c1". The source allows copy or
// move and the target answers copy, which is what DoDragDrop reports.
TEST_F(DragDropTest, ARowDraggedOntoATreeItemIsDroppedThere) {
  TreeDropTarget target(tree_);
  ASSERT_EQ(RegisterDragDrop(tree_, &target), S_OK);
  // A window takes one target at a time, so registering again is refused, even with the same
  // object.
  EXPECT_EQ(RegisterDragDrop(tree_, &target), DRAGDROP_E_ALREADYREGISTERED);
  // Drive lets the drag's loop run on the queued mouse input, whereas End, used in a later test,
  // finishes the loop at once.
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest&) { return win32::ModalReply::Drive(); });

  win32::DragForTesting(list_, CentreOf(SubItemRect(list_, 2, 1)), OverTreeItem(1), 10);
  Pump();
  EXPECT_EQ(result_, DRAGDROP_S_DROP);
  EXPECT_EQ(effect_, DROPEFFECT_COPY);
  EXPECT_THAT(target.calls, ElementsAre("enter", "over", "drop"));
  EXPECT_TRUE(target.entered_with_text);
  EXPECT_EQ(target.dropped_on, items_[1]);
  EXPECT_EQ(target.text, u"r02c1");
  // The drag let go of the mouse before the drop, so that a box the target opens (a
  // confirmation) takes clicks.
  EXPECT_EQ(target.capture_at_drop, nullptr);
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kDragDrop);
  EXPECT_EQ(GetCapture(), nullptr);
  // Revoked while the target still exists, since it is a local of the test and the registration
  // refers to it. The second call finds nothing registered.
  EXPECT_EQ(RevokeDragDrop(tree_), S_OK);
  EXPECT_EQ(RevokeDragDrop(tree_), DRAGDROP_E_NOTREGISTERED);
}

// Two ways to drop nothing. A release over an unwilling target still returns DRAGDROP_S_DROP, but
// with no effect and DragLeave in place of Drop; Escape returns DRAGDROP_S_CANCEL. A caller has to
// look at the effect as well as the result.
TEST_F(DragDropTest, ReleasingWhereNothingIsTakenOrPressingEscapeDropsNothing) {
  TreeDropTarget target(tree_);
  RegisterDragDrop(tree_, &target);
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest&) { return win32::ModalReply::Drive(); });
  // Over the tree but below its items: the target answers no effect, so no drop.
  POINT empty = OverTreeItem(1);
  // The tree is 290 high and has two items at its top, so 150 further down is still inside the
  // tree but on no item.
  empty.y += 150;
  win32::DragForTesting(list_, CentreOf(SubItemRect(list_, 1, 1)), empty, 10);
  Pump();
  EXPECT_EQ(result_, DRAGDROP_S_DROP);
  EXPECT_EQ(effect_, DROPEFFECT_NONE);
  EXPECT_THAT(target.calls, ElementsAre("enter", "over", "leave"));

  target.calls.clear();
  const POINT from = CentreOf(SubItemRect(list_, 1, 1));
  // Sent by hand so that Escape falls between the move and the release. The first move of 20 by 20
  // goes beyond the drag threshold, the second enters the tree, and the release comes too late to
  // drop anything.
  win32::MouseDownForTesting(list_, from);
  win32::MouseMoveForTesting(list_, {from.x + 20, from.y + 20});
  win32::MouseMoveForTesting(list_, OverTreeItem(0));
  win32::KeyPressForTesting(VK_ESCAPE);
  win32::MouseUpForTesting(list_, OverTreeItem(0));
  Pump();
  EXPECT_EQ(result_, DRAGDROP_S_CANCEL);
  EXPECT_EQ(effect_, DROPEFFECT_NONE);
  EXPECT_THAT(target.calls, ElementsAre("enter", "leave"));
  RevokeDragDrop(tree_);
}

TEST_F(DragDropTest, AResponderThatEndsTheLoopCancelsTheDrag) {
  TreeDropTarget target(tree_);
  RegisterDragDrop(tree_, &target);
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest&) { return win32::ModalReply::End(0); });
  win32::DragForTesting(list_, CentreOf(SubItemRect(list_, 1, 1)), OverTreeItem(0), 10);
  Pump();
  EXPECT_EQ(result_, DRAGDROP_S_CANCEL);
  // The loop ended before it handled any input, so the target was not even entered.
  EXPECT_TRUE(target.calls.empty());
  RevokeDragDrop(tree_);
}

// A target that asks to scroll while the pointer rests, as a list near its edge does.
class ScrollingTarget : public IDropTarget {
 public:
  // The clock is borrowed, so it has to outlive the target; the test declares it first.
  explicit ScrollingTarget(base::VirtualTimeForTesting* clock) : clock_(clock) {}
  HRESULT DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
    *effect = DROPEFFECT_MOVE;
    // Moves the clock on by one interval, which makes the first repeat due with no further mouse
    // move.
    clock_->Advance(base::TimeDelta::FromMilliseconds(win32::kDragOverIntervalMs));
    return S_OK;
  }
  HRESULT DragOver(DWORD, POINTL, DWORD* effect) override {
    // The count drives the test: the advance on entering brings call 1, the advances in calls 1 to
    // 3 bring calls 2 to 4, and call 4 releases the button. A call after that does nothing but
    // raise the count, which the test would notice.
    ++overs;
    *effect = DROPEFFECT_MOVE | DROPEFFECT_SCROLL;
    // Each repeat comes a period of the virtual clock after the last one.
    if (overs < 4) {
      clock_->Advance(base::TimeDelta::FromMilliseconds(win32::kDragOverIntervalMs));
    } else if (overs == 4) {
      release();
    }
    return S_OK;
  }
  HRESULT DragLeave() override { return S_OK; }
  HRESULT Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override {
    dropped = true;
    *effect = DROPEFFECT_MOVE;
    return S_OK;
  }
  // Called without a check on the fourth drag-over, so it must be set before the drag starts.
  std::function<void()> release;
  int overs = 0;
  bool dropped = false;

 private:
  base::VirtualTimeForTesting* clock_;
};

// No mouse input follows the move onto the tree until the target itself sends the release, so the
// repeats must come from the clock.
TEST_F(DragDropTest, DragOverRepeatsOnTheClockWhileThePointerRests) {
  base::VirtualTimeForTesting clock;
  ScrollingTarget target(&clock);
  target.release = [this] { win32::MouseUpForTesting(list_, OverTreeItem(0)); };
  RegisterDragDrop(tree_, &target);
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest&) { return win32::ModalReply::Drive(); });
  const POINT from = CentreOf(SubItemRect(list_, 1, 1));
  win32::MouseDownForTesting(list_, from);
  win32::MouseMoveForTesting(list_, {from.x + 20, from.y + 20});
  win32::MouseMoveForTesting(list_, OverTreeItem(0));
  Pump();
  EXPECT_EQ(target.overs, 4);
  EXPECT_TRUE(target.dropped);
  // The final effect is the one Drop wrote; the scroll bit from the drag-overs is not part of it.
  EXPECT_EQ(effect_, DROPEFFECT_MOVE);
  RevokeDragDrop(tree_);
}

}  // namespace
}  // namespace win32_test
