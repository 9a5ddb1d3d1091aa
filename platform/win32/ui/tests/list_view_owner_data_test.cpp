// Owner-data lists: the parent keeps the rows; the list asks only for what it shows.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "list_view_test_support.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

// Checks that a list of 100000 rows stores none of them and asks the parent only about rows it has
// to show. The fixture answers text and find requests and records which rows were asked for, which
// searches were made and which items changed. Tests scroll, select or type, and compare these
// records with the list's top row and page size. The count is far above one page, so a list that
// asked for every row would be caught at once.
constexpr int kRows = 100000;

class ListViewOwnerDataTest : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    on_notify_ = [this](NMHDR* header) -> std::optional<LRESULT> {
      if (header->code == LVN_GETDISPINFOW) {
        auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
        // A set, since a row is asked for once per column or more. It is sorted, so its first and
        // last entries bound the rows touched.
        asked_.insert(info->item.iItem);
        if (info->item.mask & LVIF_TEXT) {
          const std::u16string text = u"row" + std::u16string(1, u'0' + info->item.iSubItem);
          std::copy(text.begin(), text.end(), info->item.pszText);
          info->item.pszText[text.size()] = 0;
        }
        return 0;
      }
      if (header->code == LVN_ODFINDITEMW) {
        auto* find = reinterpret_cast<NMLVFINDITEMW*>(header);
        finds_.push_back({find->iStart, std::u16string(find->lvfi.psz)});
        // The answer is the same row for any text, far enough down that the list has to scroll to
        // it.
        return 4321;
      }
      if (header->code == LVN_ITEMCHANGED) {
        changed_.push_back(reinterpret_cast<NMLISTVIEW*>(header)->iItem);
      }
      return std::nullopt;
    };
    list_ = MakeList(LVS_OWNERDATA);
    AddColumns(list_, {{u"A", 80}, {u"B", 80}, {u"C", 80}});
    ListView_SetItemCountEx(list_, kRows, LVSICF_NOINVALIDATEALL);
  }

  // Repaints the list and answers the rows the parent was asked for.
  std::set<int> Repaint() {
    // The record is emptied first, and UpdateWindow paints before it returns, so the set holds the
    // rows of this one paint.
    asked_.clear();
    InvalidateRect(list_, nullptr, TRUE);
    UpdateWindow(list_);
    return asked_;
  }

  HWND list_ = nullptr;
  std::set<int> asked_;
  std::vector<std::pair<int, std::u16string>> finds_;
  std::vector<int> changed_;
};

TEST_F(ListViewOwnerDataTest, PaintingAsksOnlyForTheRowsInView) {
  EXPECT_EQ(ListView_GetItemCount(list_), kRows);
  const int page = ListView_GetCountPerPage(list_);
  ASSERT_GT(page, 5);
  std::set<int> asked = Repaint();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(*asked.begin(), 0);
  // The page counts the rows that fit whole, 0 to page - 1. Row number page may show in part, so
  // it is allowed too.
  EXPECT_LE(*asked.rbegin(), page);

  ListView_EnsureVisible(list_, 50000, FALSE);
  const int top = ListView_GetTopIndex(list_);
  // The list scrolls no further than needed, which makes row 50000 the last whole row. With a page
  // of 20 the top would be 49981.
  EXPECT_EQ(top, 50000 - page + 1);
  asked = Repaint();
  ASSERT_FALSE(asked.empty());
  EXPECT_GE(*asked.begin(), top);
  EXPECT_LE(*asked.rbegin(), top + page);

  // Scrolling by the bar shows the next rows and touches no others.
  SendMessageW(list_, WM_VSCROLL, SB_PAGEDOWN, 0);
  asked = Repaint();
  EXPECT_EQ(ListView_GetTopIndex(list_), top + page);
  EXPECT_GE(*asked.begin(), top + page);
  EXPECT_LE(*asked.rbegin(), top + 2 * page);

  // Geometry and selection need no answers from the parent.
  asked_.clear();
  RECT rect{};
  ListView_GetSubItemRect(list_, top + page + 1, 2, LVIR_BOUNDS, &rect);
  // Row 77 is far out of view. The list keeps the selection itself, so neither setting nor finding
  // it needs the parent.
  ListView_SetItemState(list_, 77, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(ListView_GetNextItem(list_, -1, LVNI_SELECTED), 77);
  EXPECT_TRUE(asked_.empty());
}

TEST_F(ListViewOwnerDataTest, SelectionOfEveryRowIsOneNotice) {
  ListView_SetItemState(list_, -1, LVIS_SELECTED, LVIS_SELECTED);
  // One notice with item -1 stands for all rows, in place of 100000 separate ones.
  EXPECT_THAT(changed_, ElementsAre(-1));
  EXPECT_EQ(ListView_GetSelectedCount(list_), static_cast<UINT>(kRows));
  ListView_SetItemCountEx(list_, 10, 0);
  // Rows past the new end lose their selection: of 100000 selected, 10 are left.
  EXPECT_EQ(ListView_GetSelectedCount(list_), 10u);
  EXPECT_FALSE(ListView_SetItem(list_, nullptr));
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  // The rows belong to the parent, so the list refuses to insert one; only the item count can
  // change.
  EXPECT_EQ(ListView_InsertItem(list_, &item), -1);
}

TEST_F(ListViewOwnerDataTest, TypeAheadAsksTheParentToFind) {
  ListView_SetItemState(list_, 7, LVIS_FOCUSED, LVIS_FOCUSED);
  SetFocus(list_);
  win32::TypeTextForTesting(u"ab");
  Pump();
  ASSERT_EQ(finds_.size(), 2u);
  // The search starts after the focused row, 7 + 1 = 8.
  EXPECT_EQ(finds_[0], std::make_pair(8, std::u16string(u"a")));
  // The second letter is added to the first, so the parent is asked again with both.
  EXPECT_EQ(finds_[1].second, u"ab");
  EXPECT_EQ(ListView_GetNextItem(list_, -1, LVNI_FOCUSED), 4321);
  EXPECT_EQ(ListView_GetNextItem(list_, -1, LVNI_SELECTED), 4321);
  // The found row is scrolled in as the last whole row of the page.
  EXPECT_EQ(ListView_GetTopIndex(list_) + ListView_GetCountPerPage(list_) - 1, 4321);
}

}  // namespace
}  // namespace win32_test
