// A grouped trading grid under a two-level header, with price, fraction, BUY/SELL and
// trading cells and a filtered column, and an open type-filter popup over a two-level
// multipurpose grid, drawn in English and simplified Chinese and written as PNG files for a
// person to look at; the pixels show ink in the cells, the header and the popup.
#include <gmock/gmock.h>

#include <cstdio>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "grid_mode_support.h"
#include "ui/grid/filters/grid_header_ctrl_trait_string_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/filters/grid_header_ctrl_type_filter_dlg.h"
#include "ui/grid/filters/hdf_popup_frame.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/grid/multi_head_list.h"
#include "ui/grid/traits/grid_column_trait_bid_ask.h"
#include "ui/grid/traits/grid_column_trait_buttons.h"
#include "ui/grid/traits/grid_column_trait_fractional.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "ui/resource_ids.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

// The texts of one drawing run. The same index is given to the resource manager and to the stored
// language preference, so the resource strings and the texts in this table are in one language.
struct TradingLanguage {
  const char* name;
  int index;  // 0 English, 2 simplified Chinese
  const char16_t* parents[2];
  // Entry i is the heading of column i + 1 of the trading grid. The popup test picks from the same
  // array by number, in an order of its own.
  const char16_t* headings[7];
  // Buy comes first: row or order number modulo 2 picks the entry, so even ones are buys and odd
  // ones sells.
  const char16_t* sides[2];
  const char16_t* names[4];
};

const TradingLanguage kTradingLanguages[] = {
    {"en",
     0,
     {u"Order", u"Price"},
     {u"Symbol", u"Name", u"Side", u"Order No", u"Last", u"Fraction", u"Trade"},
     {u"Buy", u"Sell"},
     {u"Tencent", u"HSBC", u"AIA", u"China Mobile"}},
    {"zh_CN",
     2,
     {u"\u59d4\u6258", u"\u4ef7\u683c"},
     {u"\u4ee3\u7801", u"\u540d\u79f0", u"\u4e70\u5356", u"\u59d4\u6258\u53f7", u"\u6700\u65b0\u4ef7",
      u"\u5206\u6570\u4ef7", u"\u4ea4\u6613"},
     {u"\u4e70\u5165", u"\u5356\u51fa"},
     {u"\u817e\u8baf\u63a7\u80a1", u"\u6c47\u4e30\u63a7\u80a1", u"\u53cb\u90a6\u4fdd\u9669",
      u"\u4e2d\u56fd\u79fb\u52a8"}},
};

// The keyed grid of a trading pane with a two-level header.
class TwoLevelTradingGrid : public CGridTorviList {
 public:
  // Puts the two-level header in place of the plain one. It is a member, so it lives as long as
  // the grid that uses it.
  CGridHeaderCtrl* GetGridHeaderCtrl() override { return &m_Heads; }
  CParentHeadCtrl m_Heads;
};

// Row 0 has status 1, row 2 has 99 and the others 0. The owner argument is not read, so the grid
// below can pass null for it.
int OrderStatus(const int& nRow, void*) { return nRow == 0 ? 1 : (nRow == 2 ? 99 : 0); }

class SideCells : public CGridColumnTraitBuySellCheckButton {
 private:
  // Rows 0 to 3 give -1, 0, 1 and -1, so four rows are enough to cover the three states.
  int GetButtonState(int nRow) const override { return nRow % 3 - 1; }
};

// Counts from 1 because column 0 is the hidden label column.
enum TradingColumn {
  kTradeSymbol = 1,
  kTradeName,
  kTradeSide,
  kTradeOrderNo,
  kTradeLast,
  kTradeFraction,
  kTradeButtons
};

// Draws whole grids in each language and writes them as pictures. The language and the sub-menu
// preference live in a shared object, so SetUp saves them and TearDown puts them back for the
// tests that follow.
class TradingScreenshotTest : public GridModeTest {
 protected:
  void SetUp() override {
    GridModeTest::SetUp();
    CConfigData* preferences = CConfigData::GetInstance();
    saved_language_ = preferences->GetLangue();
    saved_sub_menu_ = preferences->GetEnablePriceSubMenuPopup();
    preferences->SetColFilter(0);
    preferences->SetEnablePriceSubMenuPopup(0);
    // Makes the host large enough for the 740 by 260 grid without moving it.
    host_.SetWindowPos(nullptr, 0, 0, 760, 420, SWP_NOMOVE | SWP_NOZORDER);
  }
  void TearDown() override {
    CResMgr::GetInstance()->FreeLangDLL();
    CConfigData::GetInstance()->SetLangue(saved_language_);
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(saved_sub_menu_);
    GridModeTest::TearDown();
  }
  // The language name is part of the file name, so the second run does not overwrite the first.
  // The path is printed for whoever wants to open the picture. A failed ASSERT leaves this
  // function but not the test that called it.
  static void WritePng(HWND window, const std::string& what, const TradingLanguage& language) {
    const std::string path = TempPathForTesting(what + "_" + language.name) + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(window, path));
    std::printf("%s (%s): %s\n", what.c_str(), language.name, path.c_str());
  }

 private:
  int saved_language_ = 0;
  int saved_sub_menu_ = 0;
};

TEST_P(TradingScreenshotTest, AGroupedTradingGridUnderATwoLevelFilterHeader) {
  for (const TradingLanguage& language : kTradingLanguages) {
    CResMgr::GetInstance()->SwitchLang(language.index);
    CConfigData::GetInstance()->SetLangue(language.index);
    TwoLevelTradingGrid grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(0, 0, 740, 260), &host_, kGridId));
    // Takes column 0, so that the visible columns start at 1 and match TradingColumn.
    grid.InsertHiddenLabelColumn();
    // Each parent names its first and last column: the first spans columns 1 to 4, the second 5 to
    // 7.
    grid.m_Heads.Parents()[1] = {kTradeSymbol, kTradeOrderNo, language.parents[0]};
    grid.m_Heads.Parents()[2] = {kTradeLast, kTradeButtons, language.parents[1]};
    // The pointer is kept because the test later asks this filter for its dialog and its state.
    auto* symbolFilter = CGridHeaderCtrlTraitStringFilter::CreateInstance();
    // The order is that of the columns: traits[i] is given to column i + 1. The casts below also
    // count on it, with the fraction cell at 5 and the side buttons at 6.
    CGridColumnTrait* traits[] = {
        CGridColumnTraitSymbolCell::CreateInstance(),
        CGridColumnTraitText::CreateInstance(),
        CGridColumnTraitColorBSText::CreateInstance([](int nRow, int, double&) { return nRow % 2; }),
        CGridColumnTraitOrderNoCell::CreateInstance(nullptr, &OrderStatus),
        CGridColumnTraitNormalPriceCell::CreateInstance(),
        CGridColumnTraitFractional::CreateInstance(),
        new SideCells,
    };
    LOGFONTW fraction{};
    fraction.lfHeight = -15;
    // Six characters are the five letters of the name and the terminator.
    std::copy_n(u"Arial", 6, fraction.lfFaceName);
    static_cast<CGridColumnTraitFractional*>(traits[5])->SetFont(&fraction);
    static_cast<CGridColumnTraitText*>(traits[6])->SetRowColor(RGB(255, 255, 255), -1);
    // The widths add up to 631, less than the grid's 740, so all seven columns are in the picture.
    const int widths[] = {90, 110, 60, 90, 80, 100, 101};
    for (int i = 0; i < 7; ++i) {
      const int nCol = i + 1;
      // The columns from kTradeLast on are aligned to the right, and the symbol column alone gets
      // a filter.
      grid.InsertColumnTrait(nCol, language.headings[i], i >= 4 ? LVCFMT_RIGHT : LVCFMT_LEFT, widths[i], nCol,
                             traits[i], nCol == kTradeSymbol ? symbolFilter : nullptr);
    }
    const char16_t* symbols[] = {u"0700.HK", u"0005.HK", u"1299.HK", u"0941.HK"};
    const char16_t* lasts[] = {u"312.40", u"61.05", u"78.90", u"70.15"};
    const char16_t* fractions[] = {u"98.5 3/8", u"99.31", u"101", u"97.1 1/4"};
    for (int nRow = 0; nRow < 4; ++nRow) {
      // The symbol is the row's key here. It is written again to kTradeSymbol because the label
      // column is hidden.
      grid.InsertItem(nRow, symbols[nRow]);
      grid.SetItemText(nRow, kTradeSymbol, symbols[nRow]);
      grid.SetItemText(nRow, kTradeName, language.names[nRow]);
      grid.SetItemText(nRow, kTradeSide, language.sides[nRow % 2]);
      CString number;
      number.Format(u"%d", 1041 + nRow);
      grid.SetItemText(nRow, kTradeOrderNo, number);
      grid.SetItemText(nRow, kTradeLast, lasts[nRow]);
      grid.SetItemText(nRow, kTradeFraction, fractions[nRow]);
      grid.SetItemText(nRow, kTradeButtons, u"");
    }
    // Grouped once the cells are filled, since the groups come from the side texts: rows 0 and 2
    // are buys, rows 1 and 3 sells.
    ASSERT_TRUE(grid.GroupByColumn(kTradeSide));
    // The symbol column filtered: its popup holds a text.
    CRect symbolHeading;
    grid.GetHeaderCtrl()->GetItemRect(kTradeSymbol, &symbolHeading);
    // Five pixels in from the lower right corner lies within the filter icon's place, the same
    // 20-pixel strip that is checked for ink below.
    win32::ClickForTesting(grid.GetHeaderCtrl()->m_hWnd, CPoint(symbolHeading.right - 5, symbolHeading.bottom - 5));
    win32::PumpUntilIdleForTesting();
    // Stops the test if the click opened no popup, because the next lines use the dialog.
    ASSERT_NE(symbolFilter->GetDialog(), nullptr);
    symbolFilter->GetDialog()->SetDlgItemText(widget_ids::kStringFilterEdit, u"0700.HK");
    // IDOK makes the dialog apply the typed text. The dialog's parent is the popup frame, which is
    // hidden so that it does not stay open over the grid.
    symbolFilter->GetDialog()->SendMessage(WM_COMMAND, IDOK);
    symbolFilter->GetDialog()->GetParent()->ShowWindow(SW_HIDE);
    ASSERT_TRUE(symbolFilter->IsFiltered());
    grid.SetFocus();
    // Lets the outstanding paint messages run, so that the picture shows the filtered header.
    win32::PumpUntilIdleForTesting();

    WritePng(grid.m_hWnd, "trading_grid", language);
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(grid.m_hWnd);
    CRect header;
    grid.GetHeaderCtrl()->GetClientRect(&header);
    // Two rows of 24 pixels: parent captions above and column headings below. The rectangles that
    // start at 24 depend on this.
    EXPECT_EQ(header.Height(), 48);
    auto* heads = &grid.m_Heads;
    EXPECT_GT(InkForTesting(image, heads->ParentRect(1)), 20) << language.name << " parent caption";
    EXPECT_GT(InkForTesting(image, heads->ParentRect(2)), 20) << language.name << " parent caption";
    CRect icon(symbolHeading.right - 20, 24, symbolHeading.right, 48);
    EXPECT_GT(InkForTesting(image, icon), 5) << language.name << " the filtered icon";
    for (int nCol = kTradeSymbol; nCol <= kTradeButtons; ++nCol) {
      CRect heading;
      grid.GetHeaderCtrl()->GetItemRect(nCol, &heading);
      // Cuts off the parent row, so that a parent caption cannot count as the ink of an empty
      // heading.
      heading.top = 24;
      EXPECT_GT(InkForTesting(image, heading), 15) << language.name << " heading " << nCol;
      CRect cell;
      grid.GetCellRect(1, nCol, LVIR_BOUNDS, cell);
      // The button column's text is empty, so ink there must come from what its trait draws.
      EXPECT_GT(InkForTesting(image, cell), 15) << language.name << " cell " << nCol;
    }
    grid.DestroyWindow();
  }
}

TEST_P(TradingScreenshotTest, AnOpenTypeFilterPopupOverATwoLevelGrid) {
  for (const TradingLanguage& language : kTradingLanguages) {
    CResMgr::GetInstance()->SwitchLang(language.index);
    CMultiHeadList list;
    // Each language gets its own mode, which holds the text callback for that language.
    mode_.reset(MakeMode(MakeStrategy()));
    // The reference stays valid because it points into the constant table. Column 1 shows the id,
    // 2 the side, 3 the name and the rest the price, which must match the order of the
    // AddSubColumn calls.
    mode_->SetGetItemTextFunc([&language](const OrderPtr& order, int nCol) {
      if (nCol == 2) return CString(language.sides[order->id % 2]);
      if (nCol == 3) return CString(language.names[order->id % 4]);
      return OrderText(order, nCol == 1 ? kId : kPrice);
    });
    // The list is given a plain pointer, so mode_ has to stay alive until the list's window is
    // gone.
    list.SetMode(mode_.get());
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 520, 220),
                            &host_, kGridId));
    list.InsertHiddenLabelColumn();
    list.InsertParentColumn(1, language.parents[0]);
    list.InsertParentColumn(2, language.parents[1]);
    auto* sideFilter = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
    // Sub-columns are numbered on across the parents: three under the first are columns 1 to 3 and
    // the one under the second is 4. The side filter therefore sits on column 2.
    list.AddSubColumn(1, language.headings[3], LVCFMT_LEFT, 90, nullptr, nullptr, nullptr);
    list.AddSubColumn(1, language.headings[2], LVCFMT_LEFT, 100, nullptr, sideFilter, nullptr);
    list.AddSubColumn(1, language.headings[1], LVCFMT_LEFT, 130, nullptr, nullptr, nullptr);
    list.AddSubColumn(2, language.headings[4], LVCFMT_RIGHT, 90, nullptr, nullptr, nullptr);
    Orders orders;
    const char16_t* prices[] = {u"312.40", u"61.05", u"78.90", u"70.15", u"301.00"};
    // Ids 0, 2 and 4 are buys, 1 and 3 are sells. The five rows hold two different sides, hence
    // the two entries expected in the check list.
    for (int id = 0; id < 5; ++id) orders.push_back(MakeOrder(id, u"", 0, u"", prices[id]));
    mode_->SetData(boost::make_shared<Orders>(orders));
    // The suite runs in asynchronous mode, so the rows have to arrive before the filter is opened
    // on them.
    Settle();
    CRect sideHeading;
    list.GetHeaderCtrl()->GetItemRect(2, &sideHeading);
    win32::ClickForTesting(list.GetHeaderCtrl()->m_hWnd, CPoint(sideHeading.right - 8, sideHeading.bottom - 8));
    win32::PumpUntilIdleForTesting();
    Settle();
    CGridHeaderCtrlTypeFilterDlg* dialog = sideFilter->GetDialog();
    ASSERT_NE(dialog, nullptr);
    CGridListCtrlEx& checks = dialog->GetCheckList();
    ASSERT_EQ(checks.GetItemCount(), 2);
    CRect box;
    checks.GetItemRect(1, &box, LVIR_BOUNDS);
    // Eight pixels from the left edge is on the check box of the second entry. Changing one of the
    // two sides is enough to make the column filtered.
    win32::ClickForTesting(checks.m_hWnd, CPoint(box.left + 8, box.CenterPoint().y));
    win32::PumpUntilIdleForTesting();
    Settle();
    EXPECT_TRUE(sideFilter->IsFiltered());
    // Has the header drawn again, so that the picture of the list shows the filtered icon.
    list.GetHeaderCtrl()->Invalidate();

    CWnd* popup = dialog->GetParent();
    // The popup must still be open after the click on the check list, since it is drawn next.
    ASSERT_TRUE(popup->IsWindowVisible());
    WritePng(popup->m_hWnd, "type_filter_popup", language);
    WritePng(list.m_hWnd, "two_level_grid", language);
    const win32::WindowImageForTesting popupImage = win32::RenderWindowToImageForTesting(popup->m_hWnd);
    CRect selectAll;
    dialog->GetSelectAll().GetWindowRect(&selectAll);
    // GetWindowRect answers in screen coordinates, while the ink is looked up in the popup's own
    // picture.
    popup->ScreenToClient(&selectAll);
    EXPECT_GT(InkForTesting(popupImage, selectAll), 10) << language.name << " Select All";
    CRect items;
    checks.GetWindowRect(&items);
    popup->ScreenToClient(&items);
    EXPECT_GT(InkForTesting(popupImage, items), 30) << language.name << " the check list";
    const win32::WindowImageForTesting listImage = win32::RenderWindowToImageForTesting(list.m_hWnd);
    CRect icon(sideHeading.right - 20, 24, sideHeading.right, 48);
    EXPECT_GT(InkForTesting(listImage, icon), 5) << language.name << " the filtered icon";
    // The window goes first, as the list still points to the mode that the next line frees.
    list.DestroyWindow();
    mode_.reset();
  }
}

// The single value true selects the asynchronous mode, so one fixed name cannot clash with another
// instance.
INSTANTIATE_TEST_SUITE_P(Strategies, TradingScreenshotTest, ::testing::Values(true),
                         [](const ::testing::TestParamInfo<bool>&) { return "Asynchronous"; });

}  // namespace
}  // namespace grid_test
