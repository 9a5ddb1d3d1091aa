// The in-place cell editors as a user meets them: opened on a cell, typed into, ended by a
// key or by leaving them, and what the grid's parent or the pane's handler is told.
#include <gmock/gmock.h>

#include <vector>

#include "grid_test_support.h"
#include "mfc/common_controls.h"
#include "mfc/image_list.h"
#include "ui/grid/editors/grid_editor_text.h"
#include "ui/grid/traits/grid_column_trait_combo.h"
#include "ui/grid/traits/grid_column_trait_date_time.h"
#include "ui/grid/traits/grid_column_trait_edit.h"
#include "ui/grid/traits/grid_column_trait_image.h"
#include "ui/grid/traits/grid_column_trait_price_edit.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

// The numbering starts at 1 because the hidden label column is column 0. The order has to match
// the order of the texts given to AddRows, or a test would open an editor on another column's
// text.
enum EditorColumn {
  kTextColumn = 1,
  kLimitColumn,
  kComboColumn,
  kDateColumn,
  kPriceColumn,
  kImageColumn,
  kTextExColumn
};

// Edits are heard in two ways: the host window collects the grid's end-of-edit notices in
// end_edits, while the price and extended text traits call handlers that fill prices_ and texts_.
// Tests check both, since an editor that uses one way is expected to stay silent on the other.
class CellEditorsTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    CreateGrid(grid_);
    // Windows directs keyboard input to the foreground window's thread, so the host is brought
    // forward before a test presses a key.
    host_.SetForegroundWindow();
    grid_.InsertHiddenLabelColumn();
    Insert(kTextColumn, CGridColumnTraitEdit::CreateInstance());
    Insert(kLimitColumn, CGridColumnTraitLimitEdit::CreateInstance());
    combo_ = CGridColumnTraitCombo::CreateInstance();
    combo_->AddItem(10, u"Buy");
    combo_->AddItem(20, u"Sell");
    combo_->AddItem(30, u"Short sell");
    Insert(kComboColumn, combo_);
    date_ = CGridColumnTraitDateTime::CreateInstance();
    date_->SetFormat(u"yyyy-MM-dd");
    Insert(kDateColumn, date_);
    price_ = CGridColumnTraitPriceEdit::CreateInstance();
    // The price comes from this function and not from the cell's text: it is 10.25 for row 1 as
    // well, although that cell reads 9.80.
    price_->SetGetPriceFunc([](int, int) { return 10.25; });
    price_->SetFractionalDigitCountFunc([](int, int) { return 2; });
    price_->SetEditEventFunc([this](int nRow, double value) { prices_.push_back({nRow, value}); });
    Insert(kPriceColumn, price_);
    image_ = CGridColumnTraitImage::CreateInstance(3, 3);
    Insert(kImageColumn, image_);
    auto* textEx = CGridColumnTraitEditEx::CreateInstance();
    textEx->SetEditHandleFunc([this](int nRow, const CString& text) { texts_.push_back({nRow, text}); });
    Insert(kTextExColumn, textEx);
    // Row 0 holds values the editors can take up as they are. Row 1 holds the awkward ones: an
    // empty limit, a text that is no combo item, and a date in another form than the picker's.
    AddRows(grid_, {{u"Tencent", u"1,234.5", u"Sell", u"2024-03-05", u"10.25", u"", u"note"},
                    {u"HSBC", u"", u"Other", u"5 March 2024", u"9.80", u"", u"memo"}});
  }
  void Insert(int nCol, CGridColumnTrait* trait) {
    grid_.InsertColumnTrait(nCol, u"Column", LVCFMT_LEFT, 80, nCol, trait);
  }
  // Answers the open editor, which the caller checks for null. The pointer is good only until the
  // edit ends, because the editor's window is then closed and deleted.
  CWnd* Open(int nRow, int nCol) {
    CWnd* editor = grid_.EditCell(nRow, nCol);
    PumpWithPreTranslate();
    return editor;
  }
  void Press(UINT key) {
    win32::KeyPressForTesting(key);
    PumpWithPreTranslate();
  }
  void Type(const std::u16string& text) {
    win32::TypeTextForTesting(text);
    PumpWithPreTranslate();
  }
  // Needs at least one notice: back() on an empty vector is undefined. Tests that are not sure of
  // one check end_edits first.
  const EndEditNotice& LastNotice() const { return host_.end_edits.back(); }

  CGridListCtrlEx grid_;
  CGridColumnTraitCombo* combo_ = nullptr;
  CGridColumnTraitDateTime* date_ = nullptr;
  CGridColumnTraitPriceEdit* price_ = nullptr;
  CGridColumnTraitImage* image_ = nullptr;
  std::vector<std::pair<int, double>> prices_;
  std::vector<std::pair<int, CString>> texts_;
};

TEST_F(CellEditorsTest, EscapeAndAnUnchangedEnterTellMaskZeroAndTypingIsStored) {
  // Both keys end the edit with a notice of mask 0, which says that no text was stored. The
  // unchanged Enter is therefore told in the same way as Escape.
  for (UINT key : {VK_ESCAPE, VK_RETURN}) {
    ASSERT_NE(Open(0, kTextColumn), nullptr);
    Press(key);
    ASSERT_FALSE(host_.end_edits.empty());
    EXPECT_EQ(LastNotice().mask, 0u) << key;
    EXPECT_EQ(LastNotice().id_from, 0u);
    EXPECT_EQ(grid_.GetItemText(0, kTextColumn), CString(u"Tencent"));
  }
  ASSERT_NE(Open(0, kTextColumn), nullptr);
  Type(u"AIA");
  Press(VK_ESCAPE);
  EXPECT_EQ(LastNotice().mask, 0u) << "typed, then cancelled";
  EXPECT_EQ(grid_.GetItemText(0, kTextColumn), CString(u"Tencent"));
  ASSERT_NE(Open(0, kTextColumn), nullptr);
  // The typed text replaces the old one, giving AIA and not TencentAIA, so the editor opens with
  // its whole text selected.
  Type(u"AIA");
  Press(VK_RETURN);
  EXPECT_EQ(LastNotice().mask, static_cast<UINT>(LVIF_TEXT));
  EXPECT_EQ(LastNotice().text, CString(u"AIA"));
  EXPECT_EQ(grid_.GetItemText(0, kTextColumn), CString(u"AIA"));
  EXPECT_FALSE(grid_.IsCellEditorOpen());
}

TEST_F(CellEditorsTest, LeavingTheEditorAcceptsAndItIsGoneAfterwards) {
  CWnd* editor = Open(1, kTextColumn);
  ASSERT_NE(editor, nullptr);
  // The handle is copied while the editor exists. Afterwards the CWnd may be gone, and only the
  // bare handle value can still be given to IsWindow.
  const HWND window = editor->m_hWnd;
  Type(u"Bank");
  win32::ClickForTesting(grid_.m_hWnd, CellCentre(grid_, 0, kLimitColumn));
  PumpWithPreTranslate();
  ASSERT_FALSE(host_.end_edits.empty());
  // The first notice is the one from the editor that was left; the click on the other cell could
  // lead to a later one.
  EXPECT_EQ(host_.end_edits.front().mask, static_cast<UINT>(LVIF_TEXT));
  EXPECT_EQ(grid_.GetItemText(1, kTextColumn), CString(u"Bank"));
  EXPECT_FALSE(IsWindow(window)) << "closed and deleted";
}

TEST_F(CellEditorsTest, TheTextHandlerHearsEveryAcceptedEndAndTheGridNothing) {
  // Enter without typing still calls the handler, with the unchanged text memo, where the plain
  // text editor would report mask 0. Escape calls nothing, so exactly one entry is expected after
  // both.
  ASSERT_NE(Open(1, kTextExColumn), nullptr);
  Press(VK_RETURN);
  ASSERT_NE(Open(1, kTextExColumn), nullptr);
  Press(VK_ESCAPE);
  ASSERT_EQ(texts_.size(), 1u);
  EXPECT_EQ(texts_[0], std::make_pair(1, CString(u"memo")));
  EXPECT_TRUE(host_.end_edits.empty());
}

TEST_F(CellEditorsTest, TheLimitEditorTellsTwoDecimalsAndNothingWhenCleared) {
  // The grouping comma is dropped and two decimals are written. A value that comes to zero, even a
  // tiny negative one, becomes an empty text, and reading stops at the first character that is no
  // part of a number, so 12abc gives 12.00.
  EXPECT_EQ(CGridLimitEditorText::FormatLimit(u"1,234.5"), CString(u"1234.50"));
  EXPECT_EQ(CGridLimitEditorText::FormatLimit(u"0"), CString(u""));
  EXPECT_EQ(CGridLimitEditorText::FormatLimit(u"-0.00000001"), CString(u""));
  EXPECT_EQ(CGridLimitEditorText::FormatLimit(u"12abc"), CString(u"12.00"));

  CWnd* editor = Open(0, kLimitColumn);
  ASSERT_NE(editor, nullptr);
  CString shown;
  editor->GetWindowText(shown);
  EXPECT_EQ(shown, CString(u"1234.5")) << "opened without the grouping";
  // Both characters are refused before they reach the text, so the selected 1234.5 is not replaced
  // either.
  Type(u"x,");
  editor->GetWindowText(shown);
  EXPECT_EQ(shown, CString(u"1234.5")) << "only digits, point, sign and backspace are taken";
  // Retyping the same number counts as an edit. On Enter it goes through the two-decimal format,
  // so the cell changes from 1,234.5 to 1234.50.
  Type(u"1234.5");
  Press(VK_RETURN);
  EXPECT_EQ(LastNotice().text, CString(u"1234.50"));
  EXPECT_EQ(grid_.GetItemText(0, kLimitColumn), CString(u"1234.50"));

  editor = Open(1, kLimitColumn);
  editor->GetWindowText(shown);
  EXPECT_EQ(shown, CString(u"0")) << "an empty cell opens at 0";
  // Typing 0 over the shown 0 also counts as an edit: the mask says text, and the text told is
  // empty because a zero limit is written as nothing.
  Type(u"0");
  Press(VK_RETURN);
  EXPECT_EQ(LastNotice().mask, static_cast<UINT>(LVIF_TEXT));
  EXPECT_EQ(LastNotice().text, CString(u""));

  // The count is kept because an accepted empty box sends no notice at all, not even one of mask
  // 0. Looking at the last notice would only show the one from the edit before.
  const size_t told = host_.end_edits.size();
  Open(0, kLimitColumn);
  // One backspace empties the box, since the whole text is selected when the editor opens.
  Press(VK_BACK);
  Press(VK_RETURN);
  EXPECT_EQ(host_.end_edits.size(), told) << "cleared: nothing is told";
  EXPECT_EQ(grid_.GetItemText(0, kLimitColumn), CString(u"1234.50"));
}

TEST_F(CellEditorsTest, AComboSelectsTheFirstItemThatBeginsWithTheTextAndReportsCbErrForAFreeText) {
  auto* combo = static_cast<CComboBox*>(Open(0, kComboColumn));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCount(), 3);
  // The cell reads Sell, which is item 1. Short sell contains the word too but does not begin with
  // it.
  EXPECT_EQ(combo->GetCurSel(), 1);
  CRect label;
  grid_.GetCellRect(0, kComboColumn, LVIR_LABEL, label);
  CRect window;
  combo->GetWindowRect(&window);
  EXPECT_EQ(window.Width(), label.Width());
  Press(VK_ESCAPE);
  EXPECT_EQ(LastNotice().mask, 0u);

  combo = static_cast<CComboBox*>(Open(1, kComboColumn));
  ASSERT_NE(combo, nullptr);
  // No item begins with Other, so nothing is selected, yet the edit part still shows the cell's
  // text.
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);
  CString text;
  combo->GetWindowText(text);
  EXPECT_EQ(text, CString(u"Other"));
  Type(u"!");
  Press(VK_RETURN);
  // A combo's notice carries the item's number beside the text. The free text Other! belongs to no
  // item, so the number told is CB_ERR.
  EXPECT_EQ(LastNotice().mask, static_cast<UINT>(LVIF_TEXT | LVIF_PARAM));
  EXPECT_EQ(LastNotice().param, static_cast<LPARAM>(CB_ERR));

  combo = static_cast<CComboBox*>(Open(1, kComboColumn));
  // Selecting an item from code raises no CBN_SELCHANGE, so the message a user's choice would
  // cause is sent to the grid by hand.
  combo->SetCurSel(2);
  grid_.SendMessage(WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->m_hWnd));
  Press(VK_RETURN);
  // What is told is the number given to AddItem, 30, and not the item's index, 2.
  EXPECT_EQ(LastNotice().param, 30);
  EXPECT_EQ(grid_.GetItemText(1, kComboColumn), CString(u"Short sell"));
}

TEST_F(CellEditorsTest, AnEditBoxTakesItsHeadingsAlignmentAndNoLeftMarginInColumnZero) {
  struct Case {
    int format;
    DWORD alignment;
  };
  for (const Case& c : {Case{HDF_LEFT, 0u}, Case{HDF_RIGHT, static_cast<DWORD>(ES_RIGHT)},
                        Case{HDF_CENTER, static_cast<DWORD>(ES_CENTER)}}) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    // HDF_STRING is kept beside the alignment so that the heading goes on showing its text. The
    // format is set before the editor opens, because the box takes its alignment from the heading
    // as it is created.
    item.fmt = c.format | HDF_STRING;
    ASSERT_TRUE(grid_.GetHeaderCtrl()->SetItem(kTextColumn, &item));
    CWnd* editor = Open(0, kTextColumn);
    ASSERT_NE(editor, nullptr);
    // ES_LEFT is 0, so a left-aligned box is recognised by having neither of the other two bits.
    EXPECT_EQ(editor->GetStyle() & (ES_RIGHT | ES_CENTER), c.alignment) << c.format;
    // EM_GETMARGINS packs both margins in one result: the left one in the low word, here 4, and
    // the right one in the high word, here 0.
    const LRESULT margins = editor->SendMessage(EM_GETMARGINS);
    EXPECT_EQ(LOWORD(margins), 4) << c.format;
    EXPECT_EQ(HIWORD(margins), 0) << c.format;
    Press(VK_ESCAPE);
  }
  auto* trait = static_cast<CGridColumnTraitEdit*>(grid_.GetColumnTrait(kTextColumn));
  // Column 0 is the hidden label column, so its box is made through the trait directly and not by
  // opening the cell.
  CEdit* first = trait->CreateEdit(grid_, 0, 0, CRect(0, 0, 80, 20));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LOWORD(first->SendMessage(EM_GETMARGINS)), 0) << "column 0";
  const size_t told = host_.end_edits.size();
  first->DestroyWindow();
  PumpWithPreTranslate();
  EXPECT_EQ(host_.end_edits.size(), told) << "a box destroyed before it ended tells nothing";
}

TEST_F(CellEditorsTest, AComboLeavesRoomForItsItemsAndDropsNoWiderThanItsMaximum) {
  const int fontHeight = combo_->GetCellFontHeight(grid_);
  const CRect edit = combo_->GetCellEditRect(grid_, 0, kComboColumn);
  CRect label;
  grid_.GetCellRect(0, kComboColumn, LVIR_LABEL, label);
  // The heights the combo is given: the last one is what it keeps for its list.
  std::vector<int> heights;
  // The spy has to be in place before the editor opens, because the heights are handed out while
  // the combo is being set up.
  win32::MessageSpyForTesting spy(grid_.m_hWnd, true);
  spy.SetFilter([&heights](const win32::SpiedMessage& message) {
    if (message.message != WM_WINDOWPOSCHANGING) return false;
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(message.lParam);
    // With SWP_NOSIZE set, cy carries no new height and must not be recorded.
    if (!(pos->flags & SWP_NOSIZE)) heights.push_back(pos->cy);
    return false;
  });
  auto* combo = static_cast<CComboBox*>(Open(0, kComboColumn));
  ASSERT_NE(combo, nullptr);
  // The combo's height covers the closed box and its list: the label's height, the edit part's
  // height, and one line more than the three items.
  EXPECT_THAT(heights, ::testing::Contains(label.Height() + edit.Height() + 4 * fontHeight))
      << "three items of at most seven: room for four lines";
  Press(VK_ESCAPE);
  CRect dropped;

  // Sixty wide letters are far broader than the drop-down may become, so the width checked below
  // is the maximum and not the item's own.
  combo_->AddItem(40, CString(u'W', 60));
  combo = static_cast<CComboBox*>(Open(0, kComboColumn));
  ASSERT_NE(combo, nullptr);
  // Sent by hand, the notification makes the grid set the dropped width without a mouse click on
  // the arrow.
  grid_.SendMessage(WM_COMMAND, MAKEWPARAM(0, CBN_DROPDOWN), reinterpret_cast<LPARAM>(combo->m_hWnd));
  CClientDC dc(combo);
  CFont* previous = dc.SelectObject(combo->GetFont());
  const int zero = dc.GetTextExtent(CString(u"0")).cx;
  dc.SelectObject(previous);
  combo->GetDroppedControlRect(&dropped);
  // Room for a scroll bar is added only when the items fill the dropped height or exceed it;
  // otherwise the expected width is 200 plus the width of one zero.
  const int scrollBar =
      combo->GetCount() * combo->GetItemHeight(0) >= dropped.Height() ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  EXPECT_EQ(combo->GetDroppedWidth(), 200 + zero + scrollBar);
  Press(VK_ESCAPE);
}

TEST_F(CellEditorsTest, ADateThePickerWouldNotShowSoOpensAtTheFirstOf1970) {
  auto* picker = static_cast<CDateTimeCtrl*>(Open(0, kDateColumn));
  ASSERT_NE(picker, nullptr);
  COleDateTime time;
  ASSERT_TRUE(picker->GetTime(time));
  EXPECT_EQ(time, COleDateTime(2024, 3, 5, 0, 0, 0));
  Press(VK_ESCAPE);
  picker = static_cast<CDateTimeCtrl*>(Open(1, kDateColumn));
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(picker->GetTime(time));
  // The text can be read as a date, but in the picker's format that date is 2024-03-05, which
  // differs from the cell's 5 March 2024. The picker then starts at its default date.
  EXPECT_EQ(time, COleDateTime(1970, 1, 1, 0, 0, 0)) << "readable, but shown otherwise";
  Press(VK_ESCAPE);
  // The two times are 22 hours apart and sort as equal. Whole days decide the order, and passing
  // FALSE turns the sign round.
  EXPECT_EQ(date_->OnSortRows(u"2024-03-05 23:00", u"2024-03-05 01:00", TRUE), 0) << "less than a day apart";
  EXPECT_LT(date_->OnSortRows(u"2024-03-04", u"2024-03-05", TRUE), 0);
  EXPECT_GT(date_->OnSortRows(u"2024-03-04", u"2024-03-05", FALSE), 0);
}

TEST_F(CellEditorsTest, ThePriceHandlerIsCalledOnceForTabAndTheFocusLossAfterIt) {
  CWnd* editor = Open(0, kPriceColumn);
  ASSERT_NE(editor, nullptr);
  CString shown;
  editor->GetWindowText(shown);
  EXPECT_EQ(shown, CString(u"10.25"));
  Type(u"11");
  // Tab ends the edit, and moving the focus afterwards could end it a second time. A single entry
  // in prices_ shows that the second end is not told.
  Press(VK_TAB);
  grid_.SetFocus();
  PumpWithPreTranslate();
  ASSERT_EQ(prices_.size(), 1u);
  EXPECT_EQ(prices_[0].first, 0);
  EXPECT_DOUBLE_EQ(prices_[0].second, 11.0);
  EXPECT_TRUE(host_.end_edits.empty()) << "the price editor tells the grid nothing";

  // Enter on an untouched price leaves the count at the one entry from row 0.
  ASSERT_NE(Open(1, kPriceColumn), nullptr);
  Press(VK_RETURN);
  EXPECT_EQ(prices_.size(), 1u) << "accepted without typing: no price";
}

TEST_F(CellEditorsTest, AClickOnTheLastImageWrapsToTheFirstAndCarriesItsText) {
  CImageList images;
  images.Create(16, 16, ILC_COLOR32, 6, 0);
  CBitmap bitmap;
  CClientDC screen(nullptr);
  // 96 pixels cut into pieces of 16 give six images, 0 to 5, so that the trait's range of 3 to 5
  // exists in the list.
  bitmap.CreateCompatibleBitmap(&screen, 96, 16);
  images.Add(&bitmap, static_cast<CBitmap*>(nullptr));
  grid_.SetImageList(&images, LVSIL_SMALL);
  image_->SetImageText(3, u"Off");
  image_->SetImageText(5, u"On");
  // The cell starts on 5, the last image of the range, so the click has to go round to 3. Its text
  // goes with it: the cell, empty before, becomes Off.
  grid_.SetCellImage(0, kImageColumn, 5);
  CRect icon;
  ASSERT_TRUE(grid_.GetCellRect(0, kImageColumn, LVIR_ICON, icon));
  win32::ClickForTesting(grid_.m_hWnd, icon.CenterPoint());
  PumpWithPreTranslate();
  ASSERT_EQ(host_.end_edits.size(), 1u);
  EXPECT_EQ(LastNotice().mask, static_cast<UINT>(LVIF_IMAGE | LVIF_TEXT));
  EXPECT_EQ(LastNotice().image, 3);
  // The image trait changes the cell without an editor, and its notice names the grid's id, where
  // a text editor's notice carries 0.
  EXPECT_EQ(LastNotice().id_from, static_cast<UINT_PTR>(kGridId));
  EXPECT_EQ(grid_.GetCellImage(0, kImageColumn), 3);
  EXPECT_EQ(grid_.GetItemText(0, kImageColumn), CString(u"Off"));
  EXPECT_FALSE(grid_.IsCellEditorOpen());

  CRect label;
  grid_.GetCellRect(0, kImageColumn, LVIR_LABEL, label);
  // The point lies in the same cell but away from the icon, so the image and the number of notices
  // stay as they were.
  win32::ClickForTesting(grid_.m_hWnd, CPoint(label.right - 2, label.CenterPoint().y));
  PumpWithPreTranslate();
  EXPECT_EQ(host_.end_edits.size(), 1u) << "a click beside the image changes nothing";
  // The image list is a local object. The grid lets go of it here, before it is destroyed at the
  // end of the test, so that the grid is not left with a dead list.
  grid_.SetImageList(nullptr, LVSIL_SMALL);
}

}  // namespace
}  // namespace grid_test
