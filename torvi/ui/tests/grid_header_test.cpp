// The grid header: traits that take a click for themselves, the column-filter preference,
// the coloured text trait, the picker that leaves columns out, and the themed look.
#include <gmock/gmock.h>

#include "config_store/config_data.h"
#include "grid_test_support.h"
#include "ui/grid/grid_column_trait.h"
#include "ui/grid/grid_header_context_list.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "win32/ui_test_hooks.h"
#include "win32/uxtheme.h"

namespace grid_test {
namespace {

using testing::ElementsAre;
using win32::testing::ScopedModalResponder;

// A heading whose right half opens a popup of its own, as a filter button does.
class PopupHeading : public CGridHeaderCtrlTraitText {
 public:
  // The popup is borrowed: the test owns it and must keep it alive for as long as the heading may
  // be clicked.
  explicit PopupHeading(CWnd* popup) : popup_(popup) {}
  int opened = 0;
  BOOL OnClickEditStart(CGridHeaderCtrl& header, int nCol, CPoint point) override {
    CRect item;
    header.GetItemRect(nCol, &item);
    // Returning TRUE claims the click and keeps it from sorting. The exact centre is not claimed:
    // on a heading from 0 to 120, x = 61 opens the popup and x = 60 sorts.
    return point.x > item.CenterPoint().x;
  }
  CWnd* OnEditBegin(CGridHeaderCtrl&, int) override {
    // The count shows whether the header asked for the popup at all, separately from whether the
    // window is visible.
    ++opened;
    return popup_;
  }

 private:
  CWnd* popup_;
};

class GridHeaderTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    CreateGrid(grid_);
    AddRows(grid_, {});
  }
  CGridListCtrlEx grid_;
};

TEST_F(GridHeaderTest, AClaimedClickOpensThePopupAndDoesNotSortUnlessColumnFiltersAreOff) {
  CWnd popup;
  // The window is created without WS_VISIBLE, so its being visible later is the work of the
  // header.
  ASSERT_TRUE(popup.CreateEx(0, AfxRegisterWndClass(0), u"popup", WS_POPUP, 300, 300, 50, 50, nullptr, nullptr));
  grid_.EnableHeaderFilter();
  grid_.InsertHiddenLabelColumn();
  auto* heading = new PopupHeading(&popup);
  // The null is the place of the cell trait; the heading's trait is the last argument. The grid
  // receives it as a plain pointer and the test keeps a copy for reading the count.
  grid_.InsertColumnTrait(1, u"Side", LVCFMT_LEFT, 120, 1, nullptr, heading);
  AddRows(grid_, {{u"Sell"}, {u"Buy"}});
  CRect item;
  grid_.GetHeaderCtrl()->GetItemRect(1, &item);
  const CPoint button(item.right - 10, item.CenterPoint().y);

  CConfigData::GetInstance()->SetColFilter(0);
  win32::ClickForTesting(grid_.GetHeaderCtrl()->m_hWnd, button);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(heading->opened, 1);
  EXPECT_TRUE(popup.IsWindowVisible());
  // A claimed click leaves no trace of sorting: the grid has no sort column, and the parent is not
  // told of a column click either.
  EXPECT_EQ(grid_.GetSortColumn(), -1);
  EXPECT_TRUE(host_.column_clicks.empty());
  // The rest of the heading still sorts.
  win32::ClickForTesting(grid_.GetHeaderCtrl()->m_hWnd, CPoint(item.left + 10, item.CenterPoint().y));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(grid_.GetSortColumn(), 1);

  // The popup is still visible from the first click and has to be hidden, or the check after the
  // next click would prove nothing.
  popup.ShowWindow(SW_HIDE);
  // With the preference at 1 the trait is not asked to open anything, and the same point now acts
  // as an ordinary part of the heading.
  CConfigData::GetInstance()->SetColFilter(1);
  win32::ClickForTesting(grid_.GetHeaderCtrl()->m_hWnd, button);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(heading->opened, 1);
  EXPECT_FALSE(popup.IsWindowVisible());
  EXPECT_THAT(host_.column_clicks, ElementsAre(1, 1));
  // The click on the left part sorted ascending, Buy before Sell. This second click on the same
  // column reverses that, and the parent has heard of both.
  EXPECT_THAT(ColumnTexts(grid_, 1), ElementsAre(u"Sell", u"Buy"));
}

TEST_F(GridHeaderTest, AColouredHeadingIsFlatWithAWhiteBottomLine) {
  grid_.EnableHeaderFilter();
  grid_.InsertHiddenLabelColumn();
  auto* plain = CGridHeaderCtrlTraitText::CreateInstance();
  auto* coloured = CGridHeaderCtrlTraitText::CreateInstance();
  coloured->SetRowColor(RGB(255, 255, 255), RGB(0, 64, 128));
  grid_.InsertColumnTrait(1, u"Plain", LVCFMT_LEFT, 100, 1, nullptr, plain);
  grid_.InsertColumnTrait(2, u"Coloured", LVCFMT_LEFT, 100, 2, nullptr, coloured);
  CHeaderCtrl* header = grid_.GetHeaderCtrl();
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(header->m_hWnd);
  CRect first;
  CRect second;
  header->GetItemRect(1, &first);
  header->GetItemRect(2, &second);
  // The point lies close to the top left corner, away from the heading's text, so it shows the
  // background colour.
  EXPECT_EQ(image.PixelAt(second.left + 4, second.top + 3), RGB(0, 64, 128));
  // The bottom of a rectangle is exclusive, so the last line of pixels is at bottom - 1.
  EXPECT_EQ(image.PixelAt(second.left + 20, second.bottom - 1), RGB(255, 255, 255));
  EXPECT_NE(image.PixelAt(first.left + 4, first.top + 3), RGB(0, 64, 128));
  EXPECT_EQ(first.Height(), 24);
}

TEST_F(GridHeaderTest, TheContextListsPickerLeavesColumnsOutAndGraysTheFixedOnes) {
  // The fixture's grid makes way for one of another class, which is then created and filled in the
  // same manner.
  grid_.DestroyWindow();
  CGridHeaderContextList grid;
  CreateGrid(grid);
  AddColumns(grid, {u"Symbol", u"Bid", u"Ask", u"Volume"});
  grid.GetColumnTrait(1)->alwaysVisible = 1;
  // Column 3 is Ask. It is missing from the picker's entries below but stays in the grid, while
  // column 1, which must remain visible, is listed and grayed.
  grid.AddNoMenuCol(3);
  std::vector<MenuEntry> entries;
  ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    // The entries are copied while the menu is open. Choosing Volume, which is visible at this
    // point, then hides column 4.
    entries = MenuEntries(request.menu);
    return ChooseMenuItem({u"Volume"})(request);
  });
  RightClickHeading(grid, 2);
  std::vector<CString> texts;
  for (const MenuEntry& entry : entries) texts.push_back(entry.text);
  EXPECT_THAT(texts, ElementsAre(u"Symbol", u"Bid", u"Volume"));
  EXPECT_TRUE(entries[0].grayed);
  EXPECT_FALSE(grid.IsColumnVisible(4));
}

TEST_F(GridHeaderTest, VisualStylesTakeTheExplorerLookOnThisSystem) {
  AddColumns(grid_, {u"Symbol"});
  // In the numbering of _WIN32_WINNT these are Windows 7 and Windows 8, so the system has to count
  // as at least the first and not yet the second.
  EXPECT_TRUE(CGridListCtrlEx::CheckOSVersion(0x0601));
  EXPECT_FALSE(CGridListCtrlEx::CheckOSVersion(0x0602));
  // Zero reports success for switching on as well as off, so the flag and the theme name are
  // checked separately each time.
  EXPECT_EQ(grid_.EnableVisualStyles(TRUE), 0);
  EXPECT_TRUE(grid_.UsingVisualStyle());
  EXPECT_EQ(win32::WindowThemeAppNameForTesting(grid_.m_hWnd), std::u16string(u"Explorer"));
  EXPECT_TRUE(grid_.GetExtendedStyle() & LVS_EX_DOUBLEBUFFER);
  EXPECT_EQ(grid_.EnableVisualStyles(FALSE), 0);
  EXPECT_FALSE(grid_.UsingVisualStyle());
  // Switching the look off also takes the theme name away again, leaving it empty.
  EXPECT_EQ(win32::WindowThemeAppNameForTesting(grid_.m_hWnd), std::u16string());
}

}  // namespace
}  // namespace grid_test
