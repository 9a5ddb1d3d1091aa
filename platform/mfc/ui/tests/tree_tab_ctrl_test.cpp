// CTreeCtrl and CTabCtrl: a tree that fills a category when it opens, through its
// reflected notice, and a tab strip whose selection reaches the parent's map.
#include <gmock/gmock.h>

#include "mfc/tab_ctrl.h"
#include "mfc/tree_ctrl.h"
#include "mfc_test_support.h"

namespace mfc_test {
namespace {

using testing::ElementsAre;

// The ids tie each control to its entries in the host's message map, so the controls must be
// created with these same values.
constexpr UINT kTreeId = 1300;
constexpr UINT kTabsId = 1301;

// Categories shown with a button before their symbols are loaded, as a symbol tree does.
class CategoryTree : public CTreeCtrl {
 public:
  // Counts how often a category was filled, not how often one was opened.
  int loads = 0;

 protected:
  // Runs before the item opens, so the new children are there when it does. They are added only if
  // the item has none, so opening it again makes no duplicates.
  void OnItemExpanding(NMHDR* notice, LRESULT* result) {
    HTREEITEM item = reinterpret_cast<NMTREEVIEWW*>(notice)->itemNew.hItem;
    if (GetChildItem(item) == nullptr) {
      ++loads;
      // Each item is appended after its siblings, so HSIH4 comes first, as the test expects.
      InsertItem(u"HSIH4", item);
      InsertItem(u"HSIM4", item);
    }
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

// Reflection lets the tree handle the notice that it sends to its parent, so the filling works
// under any parent without code there.
BEGIN_MESSAGE_MAP(CategoryTree, CTreeCtrl)
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGW, &CategoryTree::OnItemExpanding)
END_MESSAGE_MAP()

class Host : public CWnd {
 public:
  std::vector<int> tab_changes;
  int expand_notices = 0;
  // Must point to the control before its selection can change, since OnTabChange uses it without a
  // check.
  CTabCtrl* tabs = nullptr;

 protected:
  void OnTabChange(NMHDR*, LRESULT* result) {
    // When this notice arrives, the control already answers with the new selection.
    tab_changes.push_back(tabs->GetCurSel());
    *result = 0;
  }
  // Listens for the very notice that the tree reflects. A count of 0 shows that the tree's handler
  // kept it.
  void OnExpanding(NMHDR*, LRESULT*) { ++expand_notices; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CWnd)
  ON_NOTIFY(TCN_SELCHANGE, kTabsId, &Host::OnTabChange)
  ON_NOTIFY(TVN_ITEMEXPANDINGW, kTreeId, &Host::OnExpanding)
END_MESSAGE_MAP()

class TreeTabCtrlTest : public MfcTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
  }
  Host host;
};

TEST_F(TreeTabCtrlTest, ATreeLoadsACategoryWhenItOpens) {
  CategoryTree tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(10, 10, 250, 300), &host,
                          kTreeId));
  // This form of InsertItem takes no child count although the mask names one, so the count is set
  // separately below. 42 is the item's own data, read back through GetItemData.
  HTREEITEM futures =
      tree.InsertItem(TVIF_TEXT | TVIF_CHILDREN | TVIF_PARAM, u"FUTURES", 0, 0, 0, 0, 42, TVI_ROOT, TVI_LAST);
  TVITEMW item{};
  item.mask = TVIF_CHILDREN | TVIF_HANDLE;
  item.hItem = futures;
  // Claims children where there are none yet, which gives the item its button and lets it be
  // expanded.
  item.cChildren = 1;
  tree.SetItem(&item);
  EXPECT_TRUE(tree.ItemHasChildren(futures));
  EXPECT_EQ(tree.GetItemData(futures), 42u);
  EXPECT_EQ(tree.GetItemText(futures), CString(u"FUTURES"));

  // Sends the expanding notice, in which the tree adds the two symbols before the item opens.
  ASSERT_TRUE(tree.Expand(futures, TVE_EXPAND));
  EXPECT_EQ(tree.loads, 1);
  // The plain reflected form keeps the notice from the parent.
  EXPECT_EQ(host.expand_notices, 0);
  HTREEITEM first = tree.GetChildItem(futures);
  EXPECT_EQ(tree.GetItemText(first), CString(u"HSIH4"));
  EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(first)), CString(u"HSIM4"));
  EXPECT_EQ(tree.GetItemState(futures, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));

  ASSERT_TRUE(tree.SelectItem(first));
  EXPECT_EQ(tree.GetSelectedItem(), first);
  CRect label;
  // TRUE asks for the rectangle of the text alone, so its centre must hit the label rather than
  // the button or the indent.
  ASSERT_TRUE(tree.GetItemRect(first, &label, TRUE));
  UINT flags = 0;
  EXPECT_EQ(tree.HitTest(label.CenterPoint(), &flags), first);
  EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
  EXPECT_TRUE(tree.DeleteItem(futures));
  // Three items were in the tree, and deleting the category takes its two children with it.
  EXPECT_EQ(tree.GetCount(), 0u);
}

TEST_F(TreeTabCtrlTest, TabSelectionReachesTheParentsMap) {
  CTabCtrl tabs;
  // Set before the control is created, so that no notice finds the pointer null.
  host.tabs = &tabs;
  ASSERT_TRUE(tabs.Create(WS_VISIBLE, CRect(10, 10, 410, 210), &host, kTabsId));
  for (const char16_t* text : {u"General", u"Default values", u"Display"}) {
    // Inserting at the current count appends, giving indexes 0, 1 and 2. The first tab inserted
    // becomes the selected one.
    tabs.InsertItem(tabs.GetItemCount(), text);
  }
  EXPECT_EQ(tabs.GetCurSel(), 0);
  CRect third;
  ASSERT_TRUE(tabs.GetItemRect(2, &third));
  win32::ClickForTesting(tabs.m_hWnd, third.CenterPoint());
  PumpWithPreTranslate();
  EXPECT_THAT(host.tab_changes, ElementsAre(2));
  // Answers the previous selection, 2. A selection made by code sends no TCN_SELCHANGE, so the
  // host's list stays as the click left it.
  EXPECT_EQ(tabs.SetCurSel(0), 2);
  EXPECT_THAT(host.tab_changes, ElementsAre(2));
  CRect page(0, 0, 400, 200);
  // FALSE turns a rectangle for the whole control into the area left for a page, so its top moves
  // from 0 to below the row of tabs.
  tabs.AdjustRect(FALSE, &page);
  EXPECT_GT(page.top, third.bottom);
}

}  // namespace
}  // namespace mfc_test
