// The tree-list as the cash balance and company position panes use it: columns sized to
// their texts, nodes under the hidden root in the places asked for, row colours, a derived
// class drawing its own cell text, opening and closing, selection and its notices.
#include "treelist/tree_list_ctrl.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit_testing/ui_test_host.h"
#include "win32/gdi_testing.h"
#include "win32/input.h"
#include "win32/recording_dc.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"

namespace {

using testing::ElementsAre;

constexpr UINT kTreeId = 1233;
constexpr DWORD kPaneStyle = 0x858F85;
constexpr DWORD kLeftFormat = 0x104144;
constexpr DWORD kRightFormat = 0x104244;
// Set as the item height, so the tests can work out where each row lies.
constexpr int kRow = 20;
constexpr COLORREF kHeaderBack = RGB(95, 117, 122);
constexpr COLORREF kMarketRow = RGB(132, 154, 159);
constexpr COLORREF kCurrencyRow = RGB(225, 231, 232);
constexpr COLORREF kTopLevelMark = RGB(0, 118, 236);

// Marks the text room of top-level rows' second column, then draws as the base does.
class MarkingTree : public CTreeListCtrl {
 public:
  // One entry for each cell drawn, so a column turns up again for every row and every paint.
  std::vector<int> drawnColumns;

 protected:
  void DrawItemText(CDC* pDC, CRect rcItem, CRect rcText, CTreeListItem* pItem, int nCol) override {
    drawnColumns.push_back(nCol);
    if (nCol == 1 && pItem->GetParent() == GetRootItem()) {
      pDC->FillSolidRect(&rcText, kTopLevelMark);
      // Leaves without calling the base, so the marked room carries no text that could cover a
      // sampled pixel.
      return;
    }
    CTreeListCtrl::DrawItemText(pDC, rcItem, rcText, pItem, nCol);
  }
};

// Copies what the tests check, because the tree's notice is a local that is gone once the send
// returns.
struct TreeNotice {
  UINT code;
  CTreeListItem* item;
};

class TreeHost : public kit_testing::TestHost {
 public:
  std::vector<TreeNotice> notices;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    const auto* notice = reinterpret_cast<const NMTREELIST*>(lParam);
    // The id lies in the NMHDR that every WM_NOTIFY structure starts with, so it can be read
    // before the notice is known to be the tree's; pItem is read only after the check.
    if (notice->hdr.idFrom == kTreeId) notices.push_back({notice->hdr.code, notice->pItem});
    return TestHost::OnNotify(wParam, lParam, pResult);
  }
};

class TreeListCtrlTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateHost(CSize(420, 240)));
    ASSERT_TRUE(tree_.Create(WS_VISIBLE, CRect(0, 0, 400, 220), &host_, kTreeId));
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(85, u"Arial"));
    font.GetLogFont(&logFont_);
    ASSERT_TRUE(tree_.SetFont(logFont_));
    tree_.SetItemHeight(kRow);
    tree_.SetHeaderTxtColor(RGB(255, 255, 255));
    tree_.SetHeaderBkGndColor(kHeaderBack);
    tree_.SetBkColor(GetSysColor(COLOR_BTNFACE), -1);
    tree_.SetStyle(kPaneStyle);
    for (const char16_t* heading : {u"Account Type", u"CCY", u"Available"}) {
      // The count is taken before the insertion, so only the first heading gets kLeftFormat.
      const int column = tree_.InsertColumn(heading, tree_.GetColumnCount() == 0 ? kLeftFormat : kRightFormat);
      ASSERT_GE(column, 0);
      tree_.SetColumnModify(column, FALSE);
      // Measured while the tree has no items, so the widths fit the headings alone; the first test
      // relies on that.
      tree_.SetColumnWidth(column, TLSCW_AUTOSIZE_USEHEADER, 0, 0);
    }
    futures_ = tree_.InsertItem(u"HK Futures");
    hkd_ = tree_.InsertItem(u"", futures_);
    usd_ = tree_.InsertItem(u"", futures_);
    tree_.SetItemText(futures_, u"HKD", 1);
    tree_.SetItemText(hkd_, u"HKD", 1);
    tree_.SetItemText(hkd_, u"1,234,567.89", 2);
    tree_.SetItemText(usd_, u"USD", 1);
    futures_->m_crBkColor = kMarketRow;
    hkd_->m_crBkColor = kCurrencyRow;
    // Opened so that all three nodes are rows: futures_ is row 0, hkd_ row 1 and usd_ row 2.
    tree_.Expand(futures_, TLE_EXPAND);
    win32::PumpUntilIdleForTesting();
  }

  // Holds only while the tree is not scrolled. With a header of 24, row 2 starts at 24 + 2 * 20 =
  // 64.
  int RowTop(int row) const { return HeaderBottom() + row * kRow; }
  // The header is the tree's child window and sits at its top, so its height is also where the
  // rows begin.
  int HeaderBottom() const {
    CRect header;
    ::GetWindowRect(::GetWindow(tree_.m_hWnd, GW_CHILD), &header);
    return header.Height();
  }
  // Renders the host, not the tree alone; the tree lies at the host's origin, so its client
  // coordinates serve for the image too.
  win32::WindowImageForTesting Image() {
    tree_.Invalidate();
    return win32::RenderWindowToImageForTesting(host_.m_hWnd);
  }

  // Kept so that a test can measure texts in the font the tree draws with.
  LOGFONTW logFont_{};
  TreeHost host_;
  // Declared after host_ and therefore destroyed before it, while the parent window still exists.
  MarkingTree tree_;
  // The tree owns these nodes; after DeleteAllItems the pointers are stale.
  CTreeListItem* futures_ = nullptr;
  CTreeListItem* hkd_ = nullptr;
  CTreeListItem* usd_ = nullptr;
};

TEST_F(TreeListCtrlTest, NodesHangFromTheHiddenRootInTheirColumns) {
  EXPECT_EQ(futures_->GetParent(), tree_.GetRootItem());
  EXPECT_EQ(futures_->GetLevel(), 1);
  EXPECT_EQ(hkd_->GetLevel(), 2);
  EXPECT_EQ(futures_->GetChild(), hkd_);
  EXPECT_EQ(hkd_->GetNextSibling(), usd_);
  EXPECT_EQ(tree_.GetItemText(hkd_, 2), CString(u"1,234,567.89"));
  EXPECT_EQ(CString(usd_->GetText(2)), CString(u""));
  // The columns are 0 to 2, so 3 is the first index to be refused.
  EXPECT_FALSE(tree_.SetItemText(hkd_, u"x", 3));

  int data = 7;
  ASSERT_TRUE(tree_.SetItemData(usd_, reinterpret_cast<DWORD_PTR>(&data)));
  EXPECT_EQ(tree_.GetItemData(usd_), reinterpret_cast<DWORD_PTR>(&data));

  // Auto width takes the widest of heading and texts, as they are when it is asked for.
  CClientDC dc(&tree_);
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(&logFont_));
  dc.SelectObject(&font);
  // Still the heading's width: setting the longer number later did not widen the column, only
  // asking again does.
  EXPECT_LT(tree_.GetColumnWidth(2), dc.GetTextExtent(CString(u"1,234,567.89")).cx);
  ASSERT_TRUE(tree_.SetColumnWidth(2, TLSCW_AUTOSIZE_USEHEADER, 0, 0));
  EXPECT_GE(tree_.GetColumnWidth(2), dc.GetTextExtent(CString(u"1,234,567.89")).cx);
  EXPECT_GE(tree_.GetColumnWidth(0), dc.GetTextExtent(CString(u"Account Type")).cx);
  EXPECT_EQ(tree_.InsertColumn(u"Image", kLeftFormat, 50, 3), -1);
  EXPECT_FALSE(tree_.SetColumnWidth(9, 40));
}

TEST_F(TreeListCtrlTest, InsertItemPlacesNodesAsAsked) {
  // Starting from HK Futures alone, sorting puts Stock Options after it and Global Futures before
  // it. Zero then goes to the front despite its name, and After goes right behind the node passed
  // as its place.
  CTreeListItem* options = tree_.InsertItem(u"Stock Options", TLI_ROOT, TLI_SORT);
  CTreeListItem* global = tree_.InsertItem(u"Global Futures", TLI_ROOT, TLI_SORT);
  CTreeListItem* first = tree_.InsertItem(u"Zero", TLI_ROOT, TLI_FIRST);
  CTreeListItem* after = tree_.InsertItem(u"After", TLI_ROOT, global);
  std::vector<CString> order;
  for (CTreeListItem* node = tree_.GetRootItem()->GetChild(); node != nullptr; node = node->GetNextSibling()) {
    order.emplace_back(node->GetText());
  }
  EXPECT_THAT(order, ElementsAre(CString(u"Zero"), CString(u"Global Futures"), CString(u"After"),
                                 CString(u"HK Futures"), CString(u"Stock Options")));
  EXPECT_EQ(first->GetPrevSibling(), nullptr);
  EXPECT_EQ(options->GetNextSibling(), nullptr);
  EXPECT_EQ(after->GetPrevSibling(), global);

  // A sibling under another parent, or a node that is gone, places nothing.
  EXPECT_EQ(tree_.InsertItem(u"Lost", futures_, global), nullptr);
  ASSERT_TRUE(tree_.DeleteAllItems());
  EXPECT_EQ(tree_.GetRootItem()->GetChild(), nullptr);
  // futures_ and hkd_ point to deleted nodes from here on: they may be handed to the tree, which
  // has to refuse them, but not read through.
  EXPECT_EQ(tree_.InsertItem(u"Orphan", futures_), nullptr);
  EXPECT_FALSE(tree_.SetItemText(hkd_, u"gone"));
  EXPECT_EQ(tree_.GetSelectedCount(), 0);
}

TEST_F(TreeListCtrlTest, RowsShowTheirColoursTheHeaderAndTheCustomCellText) {
  const win32::WindowImageForTesting image = Image();
  const int column0 = tree_.GetColumnWidth(0);
  // The header in its colours, then the market row and its first currency row.
  EXPECT_EQ(image.PixelAt(2, HeaderBottom() / 2), kHeaderBack);
  // Three pixels in from the column's right edge lies in the margin of 4 beside the text, and
  // clear of a grid line, which would take the last pixel.
  EXPECT_EQ(image.PixelAt(column0 - 3, RowTop(0) + 2), kMarketRow);
  EXPECT_EQ(image.PixelAt(column0 - 3, RowTop(1) + 2), kCurrencyRow);
  // The derived class drew the top-level row's second cell; the child rows' cells are the
  // base's text.
  EXPECT_EQ(image.PixelAt(column0 + 6, RowTop(0) + kRow / 2), kTopLevelMark);
  // The same spot one row down: the parent of hkd_ is futures_ and not the root, so the override
  // passes the cell to the base.
  EXPECT_NE(image.PixelAt(column0 + 6, RowTop(1) + kRow / 2), kTopLevelMark);
  // Where the glyphs fall depends on the font, so the whole cell is searched and one pixel in the
  // full text colour is enough.
  bool textInCell = false;
  for (int x = column0 + tree_.GetColumnWidth(1); x < column0 + tree_.GetColumnWidth(1) + tree_.GetColumnWidth(2);
       ++x) {
    for (int y = RowTop(1); y < RowTop(2); ++y) {
      textInCell |= image.PixelAt(x, y) == GetSysColor(COLOR_WINDOWTEXT);
    }
  }
  EXPECT_TRUE(textInCell);
  EXPECT_THAT(tree_.drawnColumns, testing::Contains(2));
}

TEST_F(TreeListCtrlTest, PrintClientPaintsTheRowsIntoTheDCItCarries) {
  // As large as the tree, so client coordinates can be used on the recorded surface.
  HDC dc = win32::CreateRecordingDCForTesting(400, 220);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(tree_.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0), 0);
  const std::vector<std::string> calls = win32::RecordedGdiCallTextsForTesting(dc);
  // Compares only the start of each recorded call, so the rectangle and flags after the text do
  // not matter.
  const auto drew = [&calls](const std::string& start) {
    return std::any_of(calls.begin(), calls.end(),
                       [&start](const std::string& call) { return call.rfind(start, 0) == 0; });
  };
  EXPECT_TRUE(drew("DrawText('HK Futures'"));
  EXPECT_TRUE(drew("DrawText('1,234,567.89'"));
  const int column0 = tree_.GetColumnWidth(0);
  EXPECT_EQ(win32::GetSurfacePixelForTesting(dc, column0 - 3, RowTop(0) + 2), kMarketRow);
  ::DeleteDC(dc);
}

// With rows of 20 the level 1 button covers x 3 to 11 and y 5 to 13 within its row, so a click at
// 8, 10 hits it.
TEST_F(TreeListCtrlTest, TheButtonClosesANodeAndTheParentHearsIt) {
  // The button sits in the indentation of the market row.
  win32::ClickForTesting(tree_.m_hWnd, POINT{8, RowTop(0) + kRow / 2});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(futures_->GetState(TLIS_EXPANDED), 0u);
  // An assertion that stops the test, as back() on an empty vector is undefined.
  ASSERT_FALSE(host_.notices.empty());
  EXPECT_EQ(host_.notices.back().code, static_cast<UINT>(TVN_ITEMEXPANDED));
  EXPECT_EQ(host_.notices.back().item, futures_);
  // Closed, the currency rows are gone from the picture.
  EXPECT_EQ(Image().PixelAt(tree_.GetColumnWidth(0) - 3, RowTop(1) + 2), GetSysColor(COLOR_BTNFACE));

  ASSERT_TRUE(tree_.Expand(futures_, TLE_TOGGLE));
  EXPECT_EQ(futures_->GetState(TLIS_EXPANDED), static_cast<DWORD>(TLIS_EXPANDED));
  // 7 is none of the known actions, and the call has to report that.
  EXPECT_FALSE(tree_.Expand(futures_, 7));
}

TEST_F(TreeListCtrlTest, DraggingAHeaderDividerSetsTheWidthWithinItsLimits) {
  // Width 80 with limits of 0 and 100, which puts the divider at x 80 for the first drag.
  ASSERT_TRUE(tree_.SetColumnWidth(0, 80, 0, 100));
  HWND header = ::GetWindow(tree_.m_hWnd, GW_CHILD);
  win32::DragForTesting(header, POINT{80, HeaderBottom() / 2}, POINT{150, HeaderBottom() / 2});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(tree_.GetColumnWidth(0), 100);
  // Starts at 100, where the divider stands only if the header was set back from 150 to the limit;
  // the drag by -10 then gives 90.
  win32::DragForTesting(header, POINT{100, HeaderBottom() / 2}, POINT{90, HeaderBottom() / 2});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(tree_.GetColumnWidth(0), 90);
}

TEST_F(TreeListCtrlTest, ClicksAndKeysSelectOneRowAndEmptySpaceClearsIt) {
  win32::ClickForTesting(tree_.m_hWnd, POINT{200, RowTop(2) + 5});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(tree_.GetSelectedCount(), 1);
  EXPECT_TRUE(usd_->GetSelected());
  // Goes to whichever window has the focus, which the click before gave to the tree.
  win32::KeyPressForTesting(VK_UP);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(hkd_->GetSelected());
  EXPECT_FALSE(usd_->GetSelected());
  // With three rows, the place of a sixth is empty space.
  win32::ClickForTesting(tree_.m_hWnd, POINT{200, RowTop(5)});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(tree_.GetSelectedCount(), 0);

  std::vector<CTreeListItem*> selections;
  for (const TreeNotice& notice : host_.notices) {
    if (notice.code == TVN_SELCHANGED) selections.push_back(notice.item);
  }
  // One notice for each change in order, the last with a null item for the cleared selection.
  EXPECT_THAT(selections, ElementsAre(usd_, hkd_, nullptr));
}

}  // namespace

namespace {

// Where one scroll bar's room decides whether the other is needed, showing one hides the
// other and back: each size must still settle, never lay out for ever.
TEST_F(TreeListCtrlTest, EverySmallSizeSettlesItsScrollBars) {
  // Makes 15 rows of 20, 300 pixels in all, so that the heights tried below need the vertical bar.
  for (int i = 0; i < 12; ++i) tree_.InsertItem(u"row", futures_);
  tree_.SetColumnWidth(0, 180);
  // Steps of 7 and 11 try 43 widths with 28 heights, 1204 sizes, among them those where one bar's
  // room decides the other. A layout that never settled would hang here.
  for (int width = 1; width <= 300; width += 7) {
    for (int height = 1; height <= 300; height += 11) {
      tree_.MoveWindow(0, 0, width, height);
    }
  }
  // One pixel wide and as tall as the screen: the columns cannot fit, while the height leaves room
  // for many rows.
  tree_.MoveWindow(0, 0, 1, ::GetSystemMetrics(SM_CYSCREEN));
  // Back to the size from SetUp, where some client area must remain beside the bars.
  tree_.MoveWindow(0, 0, 400, 220);
  win32::PumpUntilIdleForTesting();
  CRect client;
  tree_.GetClientRect(&client);
  EXPECT_GT(client.Width(), 0);
  EXPECT_GT(client.Height(), 0);
}

}  // namespace
