// The drag-and-drop tree: a drag from one tree over another tells the second's parent of
// every move over an item and of the drop, with the copy effect; Enter toggles an item that
// can open and tells the parent of one that cannot.
#include <gtest/gtest.h>

#include "shared_controls/drag_enter_tree.h"
#include "shared_controls_test_support.h"
#include "win32/input.h"
#include "win32/modal_responder.h"

namespace shared_controls_test {
namespace {

class DragEnterTreeTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(source_.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(10, 10, 200, 300), &host_, 301));
    ASSERT_TRUE(target_.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(300, 10, 500, 300), &host_, 302));
    branch_ = source_.InsertItem(u"Futures");
    leaf_ = source_.InsertItem(u"HSIF4", branch_);
    source_.Expand(branch_, TVE_EXPAND);
    watch_ = target_.InsertItem(u"Watch");
    other_ = target_.InsertItem(u"Other");
    ASSERT_TRUE(target_.RegisterDropTarget());
  }
  CPoint OverTarget(HTREEITEM item) {
    CRect label;
    target_.GetItemRect(item, &label, TRUE);
    CPoint point = label.CenterPoint();
    target_.MapWindowPoints(&source_, &point, 1);
    return point;
  }
  CPoint On(CTreeCtrl& tree, HTREEITEM item) {
    CRect label;
    tree.GetItemRect(item, &label, TRUE);
    return label.CenterPoint();
  }

  CDragEnterTree source_;
  CDragEnterTree target_;
  HTREEITEM branch_ = nullptr;
  HTREEITEM leaf_ = nullptr;
  HTREEITEM watch_ = nullptr;
  HTREEITEM other_ = nullptr;
};

TEST_F(DragEnterTreeTest, DraggingOverAnotherTreeReportsItsItemsAndTheDrop) {
  win32::MessageSpyForTesting spy(host_.m_hWnd);
  spy.KeepOnly({WM_TREE_DRAG_OVER_ITEM, WM_TREE_ITEM_DROPPED});
  bool draggingSeen = false;
  const CPoint empty = OverTarget(other_) + CSize(0, 150);
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest&) {
    draggingSeen = source_.IsDragging();
    // Over both items of the target, then over its empty space, where the drop happens:
    // the copy effect holds there too, or the drag would end without a drop.
    for (const CPoint& at : {OverTarget(watch_), OverTarget(other_), OverTarget(other_) + CSize(4, 0), empty}) {
      win32::MouseMoveForTesting(source_.m_hWnd, at);
    }
    win32::MouseUpForTesting(source_.m_hWnd, empty);
    return win32::ModalReply::Drive();
  });
  const CPoint from = On(source_, leaf_);
  win32::MouseDownForTesting(source_.m_hWnd, from);
  win32::MouseMoveForTesting(source_.m_hWnd, from + CSize(0, 20));
  Pump();
  EXPECT_TRUE(draggingSeen);
  EXPECT_FALSE(source_.IsDragging());
  EXPECT_EQ(source_.GetSelectedItem(), leaf_) << "the dragged item is the source's selection";
  std::vector<std::pair<UINT, WPARAM>> seen;
  for (const auto& message : spy.messages()) seen.emplace_back(message.message, message.wParam);
  const auto item = [](HTREEITEM handle) { return reinterpret_cast<WPARAM>(handle); };
  // Entering the target tells nothing; every later move over an item does.
  EXPECT_EQ(seen, (std::vector<std::pair<UINT, WPARAM>>{{WM_TREE_DRAG_OVER_ITEM, item(other_)},
                                                        {WM_TREE_DRAG_OVER_ITEM, item(other_)},
                                                        {WM_TREE_ITEM_DROPPED, 0}}))
      << spy.Trace();
}

TEST_F(DragEnterTreeTest, TheTreeAnswersTheCopyEffectAlsoOverEmptySpace) {
  COleDropInfo info(nullptr, 0, 0, 0, CPoint(100, 280));
  EXPECT_EQ(target_.SendMessage(WM_OLE_DRAG_OVER, reinterpret_cast<WPARAM>(&info)), DROPEFFECT_COPY);
  EXPECT_EQ(static_cast<LONG>(target_.SendMessage(WM_OLE_DROP_EX, reinterpret_cast<WPARAM>(&info))), -1)
      << "the plain drop follows";
  EXPECT_EQ(target_.SendMessage(WM_OLE_DRAG_ENTER, reinterpret_cast<WPARAM>(&info)), 0);
}

TEST_F(DragEnterTreeTest, EnterTogglesAnItemThatOpensAndReportsALeaf) {
  win32::MessageSpyForTesting spy(host_.m_hWnd);
  spy.KeepOnly({WM_TREE_ENTER_KEY});
  source_.SetFocus();
  source_.SelectItem(branch_);
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  EXPECT_EQ(source_.GetItemState(branch_, TVIS_EXPANDED) & TVIS_EXPANDED, 0u) << "closed";
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  EXPECT_NE(source_.GetItemState(branch_, TVIS_EXPANDED) & TVIS_EXPANDED, 0u) << "opened again";
  EXPECT_TRUE(spy.messages().empty());

  source_.SelectItem(leaf_);
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  ASSERT_EQ(spy.messages().size(), 1u);
  EXPECT_TRUE(spy.messages()[0].posted);
}

}  // namespace
}  // namespace shared_controls_test
