// The filter columns as a user meets them: the button at the right of a heading opens the
// popup, what is set there narrows the rows through the grid's mode, and the heading shows
// the filtered icon.
#include <gmock/gmock.h>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "grid_mode_support.h"
#include "mfc/exception.h"
#include "ui/grid/filters/grid_fixed_type_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_number_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_string_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/filters/grid_header_ctrl_type_filter_dlg.h"
#include "ui/grid/filters/hdf_popup_frame.h"
#include "ui/resource_ids.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace widget_ids;

// Each test runs once for each strategy. A typical one builds the grid with a filter trait on a
// single column, fills in orders, clicks the heading and then compares the ids of the rows still
// shown. The trait's dialog is fetched after the click, since it is made when the popup is first
// opened.
class HeaderFiltersTest : public GridModeTest {
 protected:
  void SetUp() override {
    GridModeTest::SetUp();
    // Zero turns the filter buttons on. The preference is shared by the whole process, so it is
    // set before each test and does not depend on what ran earlier.
    CConfigData::GetInstance()->SetColFilter(0);
  }
  void BuildWith(int nCol, CGridHeaderCtrlTrait* trait) {
    // Columns with a null entry get no filter trait, so just the column under test has a button.
    std::vector<CGridHeaderCtrlTrait*> traits(kColumnCount, nullptr);
    traits[static_cast<size_t>(nCol)] = trait;
    Build(traits);
    host_.SetForegroundWindow();
  }
  CRect Heading(int nCol) {
    CRect item;
    grid_.GetHeaderCtrl()->GetItemRect(nCol, &item);
    return item;
  }
  // Clicks `offset` pixels left of the heading's right edge and returns the screen point
  // clicked. The grid refits its columns a second after new rows, which a loaded machine
  // can reach before the test looks, so what was clicked is kept rather than found again.
  CPoint ClickHeadingAt(int nCol, int offset) {
    const CRect item = Heading(nCol);
    // The click takes coordinates of the header, while the popup's position is compared in screen
    // coordinates; the point is therefore converted after the click.
    CPoint at(item.right - offset, item.CenterPoint().y);
    win32::ClickForTesting(grid_.GetHeaderCtrl()->m_hWnd, at);
    grid_.GetHeaderCtrl()->ClientToScreen(&at);
    win32::PumpUntilIdleForTesting();
    Settle();
    return at;
  }
  // The popup that the last click opened, if it is shown.
  CHDFPopupFrame* ShownPopup() {
    // The popup is a top-level window and has to be looked for among the children of the desktop,
    // from the top of the window order down.
    for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window != nullptr;
         window = GetWindow(window, GW_HWNDNEXT)) {
      // FromHandlePermanent gives null for windows that have no lasting MFC object, and the cast
      // passes null on, so windows of other programs are skipped.
      auto* popup = DYNAMIC_DOWNCAST(CHDFPopupFrame, CWnd::FromHandlePermanent(window));
      // A popup that has been hidden still exists, so finding the window is not enough.
      if (popup != nullptr && popup->IsWindowVisible()) return popup;
    }
    return nullptr;
  }
  void PressKey(UINT key) {
    win32::KeyPressForTesting(key);
    // MFC dialogs handle keys such as Enter in PreTranslateMessage; a plain message loop would
    // bypass that step.
    PumpWithPreTranslate();
    Settle();
  }
};

TEST_P(HeaderFiltersTest, OnlyTheRightmostTwentyPixelsOpenThePopupAtTheMouse) {
  BuildWith(kSymbol, CGridHeaderCtrlTraitStringFilter::CreateInstance());
  SetOrders({MakeOrder(1, u"Sell", 1, u"ABC")});
  // The button covers the distances 1 to 20 from the right edge. At 21 the click misses it and
  // sorts; at 20 it opens the popup.
  ClickHeadingAt(kSymbol, 21);
  EXPECT_EQ(ShownPopup(), nullptr) << "21 pixels in: a sort";
  EXPECT_EQ(grid_.GetSortLevels()[0].first, kSymbol);
  const CPoint mouse = ClickHeadingAt(kSymbol, 20);
  CHDFPopupFrame* popup = ShownPopup();
  ASSERT_NE(popup, nullptr);
  // The timer message is sent by hand, which makes the columns refit now instead of after the
  // wait.
  grid_.SendMessage(WM_TIMER, CMultipurposeGridListCtrl::kDelayUpdateTimer);
  CRect window;
  popup->GetWindowRect(&window);
  EXPECT_EQ(window.TopLeft(), mouse) << "a refit of the columns leaves the popup where it opened";
  // The first click left this flag true. A second sort of the same column would have turned the
  // direction round.
  EXPECT_EQ(grid_.GetSortLevels()[0].second, true) << "the button does not sort";

  grid_.SetFocus();
  win32::ClickForTesting(host_.m_hWnd, CPoint(620, 400));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(ShownPopup(), nullptr) << "a click elsewhere hides the popup";
  // Hiding did not destroy the popup, so the pointer is still good, and it must survive a close
  // message as well.
  popup->SendMessage(WM_CLOSE);
  EXPECT_TRUE(IsWindow(popup->m_hWnd)) << "WM_CLOSE does nothing";
  // A popup needs a parent. MFC throws its exceptions as pointers, hence the pointer type.
  EXPECT_THROW(CHDFPopupFrame().Create(nullptr, 0, 0), CInvalidArgException*);
}

TEST_P(HeaderFiltersTest, AStringFilterKeepsExactlyItsTextAndAFilteredColumnShowsItsIcon) {
  auto* trait = CGridHeaderCtrlTraitStringFilter::CreateInstance();
  BuildWith(kSymbol, trait);
  SetOrders({MakeOrder(1, u"Sell", 1, u"ABC"), MakeOrder(2, u"Sell", 1, u"abc"), MakeOrder(3, u"Sell", 1, u"ABCD"),
             MakeOrder(4, u"Sell", 1, u"ABC")});
  // Filter answers whether a text is rejected, so FALSE means that the row stays.
  EXPECT_FALSE(trait->Filter(u"abc")) << "never opened: rejects nothing";
  CGridHeaderCtrl& header = *grid_.GetGridHeaderCtrl();
  // The width is measured before filtering, to serve as the base for the width with the icon.
  const int plainWidth = trait->GetColumnWidthAuto(header, kSymbol);

  ClickHeadingAt(kSymbol, 5);
  CGridHeaderCtrlStringFilterDlg* dialog = trait->GetDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->GetDlgItem(kStringFilterEdit)->SetFocus();
  win32::TypeTextForTesting(u"ABC");
  PressKey(VK_RETURN);
  EXPECT_THAT(ShownIds(), ElementsAre(1, 4));
  EXPECT_TRUE(trait->IsFiltered());
  // The match is on the whole text and on its case: "abc" differs in case and "ABCD" merely begins
  // with the text.
  EXPECT_TRUE(trait->Filter(u"abc"));
  EXPECT_TRUE(trait->Filter(u"ABCD"));
  EXPECT_FALSE(trait->Filter(u"ABC"));
  EXPECT_NE(ShownPopup(), nullptr) << "OK leaves the popup open";

  // The automatic width grows by 20 pixels to make room for the icon, and the same 20 pixels at
  // the right are examined below.
  EXPECT_EQ(trait->GetColumnWidthAuto(header, kSymbol), plainWidth + 20);
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(header.m_hWnd);
  CRect button = Heading(kSymbol);
  button.left = button.right - 20;
  EXPECT_GT(InkForTesting(image, button), 10) << "the filtered icon";

  dialog->SetDlgItemText(kStringFilterEdit, u"");
  // Changing the text does not filter by itself; the OK command applies it.
  dialog->SendMessage(WM_COMMAND, IDOK);
  Settle();
  // Orders 1 and 4 were on show and keep their places. Orders 2 and 3 come back behind them, so
  // the original order is not restored.
  EXPECT_THAT(ShownIds(), ElementsAre(1, 4, 2, 3))
      << "an empty text keeps everything; the rows that come back follow those shown";
  EXPECT_FALSE(trait->IsFiltered());
}

TEST_P(HeaderFiltersTest, ANumberFilterKeepsItsInclusiveBoundsAndReadsTextsAsZero) {
  auto* trait = CGridHeaderCtrlTraitNumberFilter::CreateInstance();
  BuildWith(kPrice, trait);
  SetOrders({MakeOrder(1, u"Buy", 0, u"", u"9"), MakeOrder(2, u"Buy", 0, u"", u"10"),
             MakeOrder(3, u"Buy", 0, u"", u"15"), MakeOrder(4, u"Buy", 0, u"", u"20"),
             MakeOrder(5, u"Buy", 0, u"", u"21"), MakeOrder(6, u"Buy", 0, u"", u"n/a")});
  ClickHeadingAt(kPrice, 5);
  CGridHeaderCtrlNumberFilterDlg* dialog = trait->GetDialog();
  ASSERT_NE(dialog, nullptr);
  // The smallest real price is 9, but "n/a" reads as 0 and sets the lower bound.
  EXPECT_EQ(dialog->m_nLower, 0) << "the column's smallest, the text read as 0";
  EXPECT_EQ(dialog->m_nUpper, 21);
  dialog->SetDlgItemText(kNumberLowerEdit, u"10");
  dialog->SetDlgItemText(kNumberUpperEdit, u"20");
  // OK is not pressed here. Both texts are in place before the focus moves from the lower box to
  // the upper one, and the new bounds then take effect.
  dialog->GetDlgItem(kNumberLowerEdit)->SetFocus();
  dialog->GetDlgItem(kNumberUpperEdit)->SetFocus();
  win32::PumpUntilIdleForTesting();
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(2, 3, 4));
  // The first entry spells out std::pair so that the type of the whole list can be deduced. Both
  // bounds are kept, 10 and 20, while "abc" counts as 0 and falls below them.
  for (const auto& [text, rejected] :
       {std::pair{u"9", true}, {u"10", false}, {u"15", false}, {u"20", false}, {u"21", true}, {u"abc", true}}) {
    EXPECT_EQ(trait->Filter(text) != FALSE, rejected) << win32::Utf16ToUtf8(text);
  }
  EXPECT_FALSE(trait->IsFiltered()) << "a number column never shows the icon";
  dialog->SetDlgItemText(kNumberLowerEdit, u"0");
  dialog->GetDlgItem(kNumberLowerEdit)->SetFocus();
  dialog->GetDlgItem(kNumberUpperEdit)->SetFocus();
  win32::PumpUntilIdleForTesting();
  Settle();
  // With bounds 0 to 20, the price 9 and the text come back behind the rows already shown; 21 is
  // still too high.
  EXPECT_THAT(ShownIds(), ElementsAre(2, 3, 4, 1, 6)) << "a text counts as 0";
}

TEST_P(HeaderFiltersTest, OpeningANumberFilterOnAnEmptyListBringsItsUpperBoundToZero) {
  auto* trait = CGridHeaderCtrlTraitNumberFilter::CreateInstance();
  BuildWith(kPrice, trait);
  ClickHeadingAt(kPrice, 5);
  ASSERT_NE(trait->GetDialog(), nullptr);
  // There are no prices to take bounds from, so both end at 0.
  EXPECT_EQ(trait->GetDialog()->m_nUpper, 0);
  EXPECT_EQ(trait->GetDialog()->m_nLower, 0);
}

TEST_P(HeaderFiltersTest, ATypeFilterOffersTheSortedTextsAndATextAddedLaterStaysVisible) {
  auto* trait = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
  BuildWith(kSide, trait);
  SetOrders({MakeOrder(1, u"B"), MakeOrder(2, u"A"), MakeOrder(3, u"B"), MakeOrder(4, u"C")});
  ClickHeadingAt(kSide, 5);
  CGridHeaderCtrlTypeFilterDlg* dialog = trait->GetDialog();
  ASSERT_NE(dialog, nullptr);
  CGridListCtrlEx& list = dialog->GetCheckList();
  // The two orders with B give one entry, and the entries are sorted, so item 0 is A, though B
  // came first.
  EXPECT_THAT(ColumnTexts(list, 0), ElementsAre(u"A", u"B", u"C"));
  for (int item = 0; item < 3; ++item) EXPECT_TRUE(list.GetCheck(item));
  EXPECT_FALSE(trait->IsFiltered());

  CRect row;
  list.GetItemRect(0, &row, LVIR_BOUNDS);
  // Eight pixels from the left edge of the row lies on its check box, so this ticks off A as a
  // user would.
  win32::ClickForTesting(list.m_hWnd, CPoint(row.left + 8, row.CenterPoint().y));
  win32::PumpUntilIdleForTesting();
  Settle();
  EXPECT_FALSE(list.GetCheck(0)) << "the box of A was clicked";
  EXPECT_THAT(ShownIds(), ElementsAre(1, 3, 4));
  EXPECT_TRUE(trait->IsFiltered());

  // Setting a check box from code sends no notification, so the click message that normally
  // follows is sent by hand.
  dialog->GetSelectAll().SetCheck(BST_UNCHECKED);
  dialog->SendMessage(WM_COMMAND, MAKEWPARAM(kTypeFilterSelectAll, BN_CLICKED),
                      reinterpret_cast<LPARAM>(dialog->GetSelectAll().m_hWnd));
  Settle();
  EXPECT_THAT(ShownIds(), IsEmpty());
  // A and B are still unticked and stay hidden. D has no entry in the list, and a text without an
  // entry is not rejected.
  SetOrders({MakeOrder(1, u"B"), MakeOrder(2, u"A"), MakeOrder(5, u"D")});
  EXPECT_THAT(ShownIds(), ElementsAre(5)) << "D came after the list was fetched";
}

TEST_P(HeaderFiltersTest, TheSelectAllBoxReadsInTheUsersLanguage) {
  auto* trait = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
  BuildWith(kSide, trait);
  SetOrders({MakeOrder(1, u"Buy")});
  // The language has to be switched before the first click, because that click makes the dialog
  // and its texts.
  CResMgr::GetInstance()->SwitchLang(2);
  ClickHeadingAt(kSide, 5);
  ASSERT_NE(trait->GetDialog(), nullptr);
  CString text;
  trait->GetDialog()->GetSelectAll().GetWindowText(text);
  EXPECT_EQ(text, CString(u"\u5168\u9009"));
  CResMgr::GetInstance()->FreeLangDLL();
}

TEST_P(HeaderFiltersTest, AShowHideColumnHidesHiddenRowsAndWithoutACreatorOpensNothing) {
  auto* trait = CGridHeaderCtrlTraitShowHideFilter::CreateInstance();
  BuildWith(kSide, trait);
  SetOrders({MakeOrder(1, u"Show"), MakeOrder(2, u"Hidden"), MakeOrder(3, u"Show")});
  // This trait filters before it has ever been opened: the order with "Hidden" is already left
  // out.
  EXPECT_THAT(ShownIds(), ElementsAre(1, 3));
  ClickHeadingAt(kSide, 5);
  EXPECT_EQ(ShownPopup(), nullptr);
  EXPECT_EQ(trait->GetDialog(), nullptr);
  // Until it has a task creator, a click makes neither popup nor dialog. Afterwards the list
  // offers both texts, including the one whose row is hidden.
  trait->SetTaskCreator(new CTypeFilterTaskCreator);
  ClickHeadingAt(kSide, 5);
  ASSERT_NE(trait->GetDialog(), nullptr);
  EXPECT_THAT(ColumnTexts(trait->GetDialog()->GetCheckList(), 0), ElementsAre(u"Hidden", u"Show"));
}

TEST_P(HeaderFiltersTest, ANoUiColumnIsNarrowedByCodeAndItsHeadingSorts) {
  Build();
  // The grid from Build is replaced, because this trait needs the grid's address when it is made
  // and its column is inserted by hand. The mode is set before the columns, and the data comes
  // last.
  grid_.DestroyWindow();
  mode_.reset(MakeMode(MakeStrategy()));
  mode_->SetGetItemTextFunc(&OrderText);
  CreateGrid(grid_, LVS_OWNERDATA);
  grid_.SetMode(mode_.get());
  grid_.InsertHiddenLabelColumn();
  auto* trait =
      CGridHeaderCtrlTraitNoneUIFilter::CreateInstance(&grid_, 1, {{CString(u"Buy"), 1}, {CString(u"Sell"), 1}});
  grid_.InsertColumnTrait(1, u"Side", LVCFMT_LEFT, 80, 1, nullptr, trait);
  mode_->SetData(boost::make_shared<Orders>(Orders{MakeOrder(1, u"Sell"), MakeOrder(2, u"Buy")}));
  Settle();
  // The mode's texts are those of the order grid: column 1 is the order's id.
  mode_->SetGetItemTextFunc([](const OrderPtr& order, int) { return order->side; });
  // Index 1 is Sell in the list given to the trait. Clearing it removes order 1 and leaves order
  // 2, which is a Buy.
  trait->SetCheck(1, 0);
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(2));
  EXPECT_FALSE(trait->IsFiltered());
  // Ten pixels from the right edge would hit the button of a column with a popup; here the click
  // sorts.
  ClickHeadingAt(1, 10);
  EXPECT_EQ(ShownPopup(), nullptr);
  EXPECT_EQ(grid_.GetSortLevels()[0].first, 1) << "the whole heading sorts";
}

// Bool() supplies false and true, so each test above runs twice, and StrategyName labels the two
// runs.
INSTANTIATE_TEST_SUITE_P(Strategies, HeaderFiltersTest, ::testing::Bool(), StrategyName);

}  // namespace
}  // namespace grid_test
