// The tree view: inserting, opening, selecting, hit testing, dragging and deleting.
#include <gmock/gmock.h>

#include "control_test_support.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"
#include "win32/treeview.h"
#include "win32/ui_test_hooks.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

// The notice handler goes by this id, so a second tree made under another id leaves notices_
// alone.
constexpr int kTreeId = 200;

// SetUp makes an empty tree and a parent handler that copies each tree-view notice into notices_.
// A test fills the tree with Insert, acts on it, and compares Codes and the recorded items with
// what it expects. Two hooks let a test step in while a notice is being answered: on_expanding_
// runs as an item is about to open, and refuse_ names an item that may not be selected.
class TreeViewTest : public ControlTest {
 protected:
  // The record behind a notice is only lent for the length of the call, so the fields the tests
  // need are copied out.
  struct Notice {
    UINT code;
    UINT action;
    HTREEITEM old_item;
    HTREEITEM new_item;
  };

  void SetUp() override {
    ControlTest::SetUp();
    // Must be in place before the tree is made. A handler set later by a test replaces this one
    // whole, and from then on nothing is added to notices_.
    on_notify_ = [this](NMHDR* header) -> std::optional<LRESULT> {
      if (header->idFrom != kTreeId) return std::nullopt;
      if (header->code == NM_CLICK) {
        // Reads the selection while the click is still being reported, which shows whether the
        // parent hears of the click before or after the selection moves.
        clicks_selection_.push_back(TreeView_GetSelection(header->hwndFrom));
        return 0;
      }
      // Zero lets the tree go on with its own double-click action, opening or closing the item.
      if (header->code == NM_DBLCLK) return 0;
      // Only these notices carry the tree-view record; key notices carry a smaller one.
      switch (header->code) {
        case TVN_SELCHANGINGW:
        case TVN_SELCHANGEDW:
        case TVN_ITEMEXPANDINGW:
        case TVN_ITEMEXPANDEDW:
        case TVN_BEGINDRAGW:
        case TVN_BEGINRDRAGW:
        case TVN_DELETEITEMW:
          break;
        default:
          return std::nullopt;
      }
      auto* notice = reinterpret_cast<NMTREEVIEWW*>(header);
      // Recorded before the hooks below run, so a change that is then refused still leaves its
      // TVN_SELCHANGINGW in the list.
      notices_.push_back({header->code, notice->action, notice->itemOld.hItem, notice->itemNew.hItem});
      // Runs inside the notice, before the tree opens the item, so children inserted here are
      // there in time for the opening.
      if (header->code == TVN_ITEMEXPANDINGW && on_expanding_) on_expanding_(notice->itemNew.hItem);
      if (header->code == TVN_SELCHANGINGW && notice->itemNew.hItem == refuse_) return TRUE;
      return std::nullopt;
    };
    // Root items get a button only with TVS_LINESATROOT beside TVS_HASBUTTONS, and the button test
    // clicks one at the left edge.
    tree_ = Make(WC_TREEVIEWW, u"", TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER, {10, 10, 260, 300},
                 kTreeId);
  }

  // A children value of 1 marks the item as having children before any exist, which lets the tree
  // ask the parent for them on opening. The text is copied because the structure wants a writable
  // pointer.
  HTREEITEM Insert(HTREEITEM parent, const std::u16string& text, HTREEITEM after = TVI_LAST, int children = 0,
                   LPARAM param = 0) {
    std::u16string copy = text;
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = copy.data();
    insert.item.cChildren = children;
    insert.item.lParam = param;
    return TreeView_InsertItem(tree_, &insert);
  }

  std::u16string TextOfItem(HTREEITEM item) {
    WCHAR buffer[64] = {};
    TVITEMW info{};
    info.mask = TVIF_TEXT;
    info.hItem = item;
    info.pszText = buffer;
    // The capacity counts the terminator, so texts of up to 63 characters come back whole.
    info.cchTextMax = 64;
    TreeView_GetItem(tree_, &info);
    return buffer;
  }

  // A null parent lists the root items. Only direct children are walked, in sibling order, and
  // whether the parent is open makes no difference.
  std::vector<std::u16string> Children(HTREEITEM parent) {
    std::vector<std::u16string> texts;
    for (HTREEITEM child = parent ? TreeView_GetChild(tree_, parent) : TreeView_GetRoot(tree_); child;
         child = TreeView_GetNextSibling(tree_, child)) {
      texts.push_back(TextOfItem(child));
    }
    return texts;
  }

  std::vector<UINT> Codes() const {
    std::vector<UINT> codes;
    for (const Notice& notice : notices_) {
      // Notice codes are unsigned and count downwards from TVN_FIRST, so the tree's own lie at or
      // below it. TVN_SELCHANGEDW, for one, is TVN_FIRST - 51, which is above the lower bound of
      // TVN_FIRST - 100 and is kept.
      if (notice.code <= TVN_FIRST && notice.code > TVN_FIRST - 100) codes.push_back(notice.code);
    }
    return codes;
  }

  // TRUE asks for the rectangle of the text alone instead of the whole row. It is in client
  // coordinates and moves with scrolling. An item under a closed parent has no rectangle, and the
  // expectation then fails.
  RECT LabelOf(HTREEITEM item) {
    RECT rect{};
    EXPECT_TRUE(TreeView_GetItemRect(tree_, item, &rect, TRUE));
    return rect;
  }

  HWND tree_ = nullptr;
  std::vector<Notice> notices_;
  std::vector<HTREEITEM> clicks_selection_;
  std::function<void(HTREEITEM)> on_expanding_;
  HTREEITEM refuse_ = nullptr;
};

TEST_F(TreeViewTest, InsertsSortedFirstLastAndAfter) {
  HTREEITEM markets = Insert(TVI_ROOT, u"Markets");
  HTREEITEM index = Insert(markets, u"INDEX");
  Insert(markets, u"STOCK", TVI_FIRST);
  // The handle of INDEX as the insert position puts ETF right behind it. STOCK went to the front
  // before that, hence STOCK, INDEX, ETF.
  Insert(markets, u"ETF", index);
  EXPECT_THAT(Children(markets), ElementsAre(u"STOCK", u"INDEX", u"ETF"));
  HTREEITEM classes = Insert(TVI_ROOT, u"Classes");
  // The sort ignores case: cus falls between BOC and hhi, and hhi comes before HSI because h
  // precedes s. An order by character code would have put HSI ahead of cus.
  for (const char16_t* text : {u"HSI", u"cus", u"BOC", u"hhi"}) Insert(classes, text, TVI_SORT);
  EXPECT_THAT(Children(classes), ElementsAre(u"BOC", u"cus", u"hhi", u"HSI"));
  EXPECT_THAT(Children(nullptr), ElementsAre(u"Markets", u"Classes"));
  EXPECT_EQ(TreeView_GetParent(tree_, index), markets);
  EXPECT_EQ(TreeView_GetParent(tree_, markets), nullptr);
  // Two root items, three under Markets and four under Classes. Items under closed parents count
  // too.
  EXPECT_EQ(TreeView_GetCount(tree_), 9u);

  TVITEMW item{};
  item.mask = TVIF_PARAM;
  item.hItem = Insert(classes, u"MHI", TVI_LAST, 0, 77);
  ASSERT_TRUE(TreeView_GetItem(tree_, &item));
  EXPECT_EQ(item.lParam, 77);
}

TEST_F(TreeViewTest, OpeningAsksFirstAndLetsTheParentAddChildren) {
  // Declared to have children although none has been inserted, so that opening it sends a notice.
  HTREEITEM futures = Insert(TVI_ROOT, u"FUTURES", TVI_LAST, 1);
  HTREEITEM leaf = Insert(TVI_ROOT, u"Leaf");
  on_expanding_ = [&](HTREEITEM item) {
    // The check for a first child keeps a later opening from adding HSIH4 a second time.
    if (item == futures && !TreeView_GetChild(tree_, futures)) Insert(futures, u"HSIH4");
  };
  EXPECT_TRUE(TreeView_Expand(tree_, futures, TVE_EXPAND));
  EXPECT_THAT(Codes(), ElementsAre(TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW));
  EXPECT_EQ(notices_[0].action, static_cast<UINT>(TVE_EXPAND));
  EXPECT_THAT(Children(futures), ElementsAre(u"HSIH4"));
  EXPECT_EQ(TreeView_GetItemState(tree_, futures, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
  // The child is in view now, below its parent.
  EXPECT_GT(LabelOf(TreeView_GetChild(tree_, futures)).top, LabelOf(futures).top);

  // Nothing to open or close: 0 without a notice.
  notices_.clear();
  EXPECT_FALSE(TreeView_Expand(tree_, leaf, TVE_TOGGLE));
  EXPECT_TRUE(notices_.empty());

  // A veto keeps the item as it is.
  on_notify_ = [](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code == TVN_ITEMEXPANDINGW) return TRUE;
    return std::nullopt;
  };
  // The handler just set answers TRUE to TVN_ITEMEXPANDINGW, which refuses closing as well as
  // opening. Expand reports the failure and the expanded state stays.
  EXPECT_FALSE(TreeView_Expand(tree_, futures, TVE_COLLAPSE));
  EXPECT_EQ(TreeView_GetItemState(tree_, futures, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
}

// Items added under closed items join the rows when those open, at any depth; items added in
// view join them at once.
TEST_F(TreeViewTest, ItemsAddedUnderClosedItemsShowWhenTheyOpen) {
  // The vertical bar counts in rows and its nMax is the index of the last one, so nMax + 1 is the
  // number of rows. With TM01, Desk and TM02 showing, nMax is 2 and the result 3.
  const auto range = [&] {
    SCROLLINFO info{sizeof(info), SIF_RANGE, 0, 0, 0, 0, 0};
    EXPECT_TRUE(GetScrollInfo(tree_, SB_VERT, &info));
    return info.nMax + 1;
  };
  // Walks the rows from top to bottom as they would be shown, passing over whatever lies under a
  // closed item. Together with range it checks that the row list and the scroll bar agree.
  const auto visible = [&] {
    std::vector<std::u16string> texts;
    for (HTREEITEM item = TreeView_GetRoot(tree_); item; item = TreeView_GetNextItem(tree_, item, TVGN_NEXTVISIBLE)) {
      texts.push_back(TextOfItem(item));
    }
    return texts;
  };
  HTREEITEM team = Insert(TVI_ROOT, u"TM01");
  HTREEITEM desk = Insert(team, u"Desk");
  ASSERT_TRUE(TreeView_Expand(tree_, team, TVE_EXPAND));
  HTREEITEM other = Insert(TVI_ROOT, u"TM02");
  ASSERT_EQ(range(), 3);
  // Closed, then a child under the closed item's child, and many under a closed root item.
  ASSERT_TRUE(TreeView_Expand(tree_, team, TVE_COLLAPSE));
  // Two levels down: desk is closed and so is its parent. Opening team alone must therefore show
  // Desk but not ae01.
  Insert(desk, u"ae01");
  ASSERT_EQ(TreeView_GetItemState(tree_, desk, TVIS_EXPANDED), 0u);
  // The last letter runs from a to z and starts again, so i = 26 gives usera once more. Equal
  // texts are separate items, and all 2000 count.
  for (int i = 0; i < 2000; ++i) Insert(other, u"user" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)));
  EXPECT_THAT(visible(), ElementsAre(u"TM01", u"TM02"));
  EXPECT_EQ(range(), 2);
  // TM01, Desk, TM02 and ae01 make four, and the users 2000 more, while only two rows are showing.
  EXPECT_EQ(TreeView_GetCount(tree_), 2004u);

  ASSERT_TRUE(TreeView_Expand(tree_, team, TVE_EXPAND));
  EXPECT_THAT(visible(), ElementsAre(u"TM01", u"Desk", u"TM02"));
  ASSERT_TRUE(TreeView_Expand(tree_, desk, TVE_EXPAND));
  EXPECT_THAT(visible(), ElementsAre(u"TM01", u"Desk", u"ae01", u"TM02"));
  // In view: a new child shows at once.
  Insert(desk, u"trader01");
  EXPECT_THAT(visible(), ElementsAre(u"TM01", u"Desk", u"ae01", u"trader01", u"TM02"));
  EXPECT_EQ(range(), 5);
  ASSERT_TRUE(TreeView_Expand(tree_, other, TVE_EXPAND));
  // The five rows shown before and the 2000 users that opening TM02 adds.
  EXPECT_EQ(range(), 2005);
  EXPECT_GT(LabelOf(TreeView_GetChild(tree_, other)).top, LabelOf(other).top);
}

TEST_F(TreeViewTest, SelectionIsReportedAndMayBeRefused) {
  HTREEITEM first = Insert(TVI_ROOT, u"First");
  HTREEITEM second = Insert(TVI_ROOT, u"Second");
  ASSERT_TRUE(TreeView_SelectItem(tree_, first));
  ASSERT_THAT(Codes(), ElementsAre(TVN_SELCHANGINGW, TVN_SELCHANGEDW));
  // TVC_UNKNOWN marks a selection made by the program. Mouse and keyboard have their own values,
  // checked further down.
  EXPECT_EQ(notices_[1].action, static_cast<UINT>(TVC_UNKNOWN));
  EXPECT_EQ(notices_[1].new_item, first);
  EXPECT_EQ(TreeView_GetSelection(tree_), first);

  // A click tells the parent before the selection moves to the item clicked.
  notices_.clear();
  win32::ClickForTesting(tree_, {(LabelOf(second).left + LabelOf(second).right) / 2, LabelOf(second).top + 3});
  Pump();
  // The handler read the selection during NM_CLICK and still found the old item, although the
  // click landed on the second.
  EXPECT_THAT(clicks_selection_, ElementsAre(first));
  ASSERT_THAT(Codes(), ElementsAre(TVN_SELCHANGINGW, TVN_SELCHANGEDW));
  EXPECT_EQ(notices_[1].action, static_cast<UINT>(TVC_BYMOUSE));
  EXPECT_EQ(notices_[1].old_item, first);
  EXPECT_EQ(TreeView_GetSelection(tree_), second);

  // The key is pressed twice, first with the item refused and then without, so the unmoved
  // selection is down to the refusal and not to a key that does nothing.
  refuse_ = first;
  win32::KeyPressForTesting(VK_UP);
  Pump();
  EXPECT_EQ(TreeView_GetSelection(tree_), second);
  refuse_ = nullptr;
  win32::KeyPressForTesting(VK_UP);
  Pump();
  EXPECT_EQ(TreeView_GetSelection(tree_), first);
  EXPECT_EQ(notices_.back().action, static_cast<UINT>(TVC_BYKEYBOARD));
}

TEST_F(TreeViewTest, ButtonsDoubleClicksAndKeysOpenAndClose) {
  HTREEITEM parent = Insert(TVI_ROOT, u"Parent");
  HTREEITEM child = Insert(parent, u"Child");
  TVHITTESTINFO hit{};
  const RECT label = LabelOf(parent);
  // At x = 5 the point is left of the label, on the button of a root item. The item has a button
  // because it has a child.
  hit.pt = {5, label.top + 3};
  EXPECT_EQ(TreeView_HitTest(tree_, &hit), parent);
  EXPECT_EQ(hit.flags, static_cast<UINT>(TVHT_ONITEMBUTTON));
  hit.pt = {label.left + 2, label.top + 3};
  TreeView_HitTest(tree_, &hit);
  EXPECT_EQ(hit.flags, static_cast<UINT>(TVHT_ONITEMLABEL));
  // 200 pixels below the only row but still inside the control, so no item is hit.
  hit.pt = {label.left + 2, label.top + 200};
  EXPECT_EQ(TreeView_HitTest(tree_, &hit), nullptr);
  EXPECT_EQ(hit.flags, static_cast<UINT>(TVHT_NOWHERE));

  win32::ClickForTesting(tree_, {5, label.top + 3});
  Pump();
  EXPECT_TRUE(TreeView_GetItemState(tree_, parent, TVIS_EXPANDED));
  // The button click above left the item open, so a double click on the label closes it.
  win32::DoubleClickForTesting(tree_, {label.left + 3, label.top + 3});
  Pump();
  EXPECT_FALSE(TreeView_GetItemState(tree_, parent, TVIS_EXPANDED));

  // Selecting a hidden item opens its parent to show it.
  TreeView_SelectItem(tree_, child);
  EXPECT_TRUE(TreeView_GetItemState(tree_, parent, TVIS_EXPANDED));
  SetFocus(tree_);
  // Left on an item with nothing to close moves to its parent, and Left on an open item closes it.
  // Right does the reverse: the first press opens the parent, the second moves to its child.
  win32::KeyPressForTesting(VK_LEFT);
  Pump();
  EXPECT_EQ(TreeView_GetSelection(tree_), parent);
  win32::KeyPressForTesting(VK_LEFT);
  Pump();
  EXPECT_FALSE(TreeView_GetItemState(tree_, parent, TVIS_EXPANDED));
  win32::KeyPressForTesting(VK_RIGHT);
  win32::KeyPressForTesting(VK_RIGHT);
  Pump();
  EXPECT_EQ(TreeView_GetSelection(tree_), child);
}

TEST_F(TreeViewTest, DraggingAnItemBeginsADragAndLeavesTheSelection) {
  HTREEITEM first = Insert(TVI_ROOT, u"First");
  HTREEITEM second = Insert(TVI_ROOT, u"Second");
  TreeView_SelectItem(tree_, first);
  notices_.clear();
  const RECT label = LabelOf(second);
  // Pressed on the second item and moved 36 pixels right and 57 down, far enough to be taken as a
  // drag and not a click. No selection notice may appear, so the first item stays selected.
  win32::DragForTesting(tree_, {label.left + 4, label.top + 3}, {label.left + 40, label.top + 60});
  Pump();
  ASSERT_THAT(Codes(), ElementsAre(TVN_BEGINDRAGW));
  EXPECT_EQ(notices_[0].new_item, second);
  EXPECT_EQ(TreeView_GetSelection(tree_), first);
}

TEST_F(TreeViewTest, DeletingTellsOfEachItemChildrenFirstAndRefusesStaleHandles) {
  HTREEITEM parent = Insert(TVI_ROOT, u"Parent");
  HTREEITEM child = Insert(parent, u"Child");
  HTREEITEM other = Insert(TVI_ROOT, u"Other");
  TreeView_SelectItem(tree_, child);
  notices_.clear();
  ASSERT_TRUE(TreeView_DeleteItem(tree_, parent));
  ASSERT_THAT(Codes(), ElementsAre(TVN_DELETEITEMW, TVN_DELETEITEMW));
  // A delete notice names its item in itemOld, not itemNew. The child is reported before the
  // parent that holds it.
  EXPECT_EQ(notices_[0].old_item, child);
  EXPECT_EQ(notices_[1].old_item, parent);
  // The selected child went with its parent. The selection ends up empty, and the list above shows
  // that no selection notice is sent for it.
  EXPECT_EQ(TreeView_GetSelection(tree_), nullptr);
  EXPECT_EQ(TreeView_GetCount(tree_), 1u);
  // The handles of the deleted items are still in the test's hands, and each call given one has to
  // fail instead of reaching another item.
  EXPECT_FALSE(TreeView_DeleteItem(tree_, child));
  EXPECT_FALSE(TreeView_Expand(tree_, parent, TVE_EXPAND));
  TVITEMW item{};
  item.mask = TVIF_PARAM;
  item.hItem = parent;
  EXPECT_FALSE(TreeView_GetItem(tree_, &item));
  EXPECT_EQ(TreeView_GetRoot(tree_), other);
  ASSERT_TRUE(TreeView_DeleteAllItems(tree_));
  EXPECT_EQ(TreeView_GetCount(tree_), 0u);
}

// A label wider than the control brings the horizontal bar, whose right arrow, clicked as a
// person would, moves the labels left until the label's end is in view; the bar goes when
// the wide row does, and a tree styled without it never has one.
TEST_F(TreeViewTest, RowsWiderThanTheControlBringTheHorizontalBar) {
  // The control adds and removes WS_HSCROLL on its own window as the bar comes and goes, so the
  // style bit tells whether it is there.
  const auto has_bar = [](HWND tree) { return (GetWindowLongW(tree, GWL_STYLE) & WS_HSCROLL) != 0; };
  HTREEITEM futures = Insert(TVI_ROOT, u"Futures");
  HTREEITEM wide = Insert(futures, u"HSIF4 (Hang Seng Index Futures, January 2024, HKD)");
  EXPECT_FALSE(has_bar(tree_)) << "the wide row is under a closed item";
  const int futures_left = LabelOf(futures).left;
  ASSERT_TRUE(TreeView_Expand(tree_, futures, TVE_EXPAND));
  ASSERT_TRUE(has_bar(tree_));
  RECT client;
  GetClientRect(tree_, &client);
  // Measured before any scrolling, so its right edge is also the full width of the content. The
  // range and the shift further down are both checked against it.
  const RECT label = LabelOf(wide);
  ASSERT_GT(label.right, client.right);
  SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(tree_, SB_HORZ, &info));
  EXPECT_EQ(info.nMax + 1, label.right) << "the range is the widest row";
  EXPECT_EQ(info.nPage, static_cast<UINT>(client.right));

  const int arrow = GetSystemMetrics(SM_CXHSCROLL);
  // The bar lies outside the client area, just below it, hence client.bottom plus half the bar's
  // height. Half an arrow's width in from the right edge is the middle of the right arrow.
  POINT right_arrow{client.right - arrow / 2, client.bottom + GetSystemMetrics(SM_CYHSCROLL) / 2};
  ClientToScreen(tree_, &right_arrow);
  // The label is measured afresh after each click, as it moves. The limit of 40 ends the loop if
  // the arrow does nothing, and the check below then fails.
  for (int click = 0; click < 40 && LabelOf(wide).right > client.right; ++click) {
    win32::ClickAtScreenForTesting(right_arrow);
    Pump();
  }
  const RECT scrolled = LabelOf(wide);
  // Exact equality holds because the last step is cut short: the position cannot pass the range
  // less the page, which is label.right - client.right.
  EXPECT_EQ(scrolled.right, client.right) << "scrolled to the end of the label, and no further";
  // The position is in pixels: the labels have moved left by just as much as the bar reports.
  EXPECT_EQ(label.left - scrolled.left, GetScrollPos(tree_, SB_HORZ));
  TVHITTESTINFO hit{};
  hit.pt = {client.right - 4, (scrolled.top + scrolled.bottom) / 2};
  EXPECT_EQ(TreeView_HitTest(tree_, &hit), wide);
  EXPECT_EQ(hit.flags, static_cast<UINT>(TVHT_ONITEMLABEL)) << "the label's end takes clicks where it shows";

  ASSERT_TRUE(TreeView_Expand(tree_, futures, TVE_COLLAPSE));
  EXPECT_FALSE(has_bar(tree_));
  EXPECT_EQ(LabelOf(futures).left, futures_left) << "closed, the rows are back at the left edge";
  ASSERT_TRUE(TreeView_Expand(tree_, futures, TVE_EXPAND));
  EXPECT_TRUE(has_bar(tree_));
  ASSERT_TRUE(TreeView_DeleteItem(tree_, wide));
  EXPECT_FALSE(has_bar(tree_));

  // Its own id keeps its notices away from the fixture's handler. Insert works on tree_ alone, so
  // the item for this tree is filled in by hand.
  HWND plain = Make(WC_TREEVIEWW, u"", TVS_HASLINES | TVS_NOHSCROLL | WS_BORDER, {10, 320, 110, 420}, kTreeId + 1);
  std::u16string text = u"A label far wider than this small tree";
  TVINSERTSTRUCTW insert{};
  insert.hParent = TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = text.data();
  ASSERT_NE(TreeView_InsertItem(plain, &insert), nullptr);
  EXPECT_FALSE(has_bar(plain));
}

}  // namespace
}  // namespace win32_test
