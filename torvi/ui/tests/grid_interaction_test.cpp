// What a person does with a grid: the header menu's column picker and "Multiple Choice",
// type-ahead search, copying to the clipboard and dragging rows into a new order.
#include <gmock/gmock.h>

#include "base/virtual_time_for_testing.h"
#include "grid_test_support.h"
#include "ui/grid/grid_column_trait.h"
#include "win32/clipboard.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using testing::ElementsAre;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Holds the grid as a member, so that a click helper can serve the tests; each test creates the
// window and its columns itself.
class GridInteractionTest : public GridTest {
 protected:
  // Waits until the click has been handled, so that focus and selection can be read straight after
  // it.
  void ClickCell(int nRow, int nCol) {
    win32::ClickForTesting(grid_.m_hWnd, CellCentre(grid_, nRow, nCol));
    win32::PumpUntilIdleForTesting();
  }
  CGridListCtrlEx grid_;
};

// Eleven headings and the hidden label column make twelve columns. The first seven are 0 to 6; 0
// is left out, which gives C1 to C6 and then the entry that opens the dialog.
TEST_F(GridInteractionTest, TheColumnPickerListsTheFirstSevenColumnsButNeverTheHiddenOne) {
  CreateGrid(grid_);
  std::vector<CString> headings;
  for (int i = 1; i <= 11; ++i) {
    headings.push_back(CString(u"C") + CString(std::to_string(i).c_str()));
  }
  AddColumns(grid_, headings, 40);
  ASSERT_EQ(grid_.GetColumnCount(), 12);
  grid_.ShowColumn(4, FALSE);

  std::vector<MenuEntry> entries;
  // The menu's entries are copied while its request is being answered, as the menu need not exist
  // afterwards. Ending with 0 chooses nothing, so the columns stay as they are.
  ScopedModalResponder responder([&](const ModalRequest& request) {
    entries = MenuEntries(request.menu);
    return ModalReply::End(0);
  });
  RightClickHeading(grid_, 2);
  std::vector<CString> texts;
  for (const MenuEntry& entry : entries) texts.push_back(entry.text);
  EXPECT_THAT(texts, ElementsAre(u"C1", u"C2", u"C3", u"C4", u"C5", u"C6", u"Multiple Choice"));
  EXPECT_FALSE(entries[3].checked) << "C4 is hidden";
  EXPECT_TRUE(entries[2].checked);

  // Choosing a column shows or hides it.
  ScopedModalResponder choose(ChooseMenuItem({u"C4"}));
  // C4 was hidden above, so choosing it must show it again. The newer responder answers this menu
  // although the first is still in scope.
  RightClickHeading(grid_, 2);
  EXPECT_TRUE(grid_.IsColumnVisible(4));
  EXPECT_GT(grid_.GetColumnWidth(4), 0);
}

// Column 1 is marked as always visible, so the dialog leaves "Symbol" out and its rows start with
// "Bid": row 0 of the dialog stands for column 2 of the grid.
TEST_F(GridInteractionTest, MultipleChoiceShowsAndHidesTheTickedColumns) {
  CreateGrid(grid_);
  AddColumns(grid_, {u"Symbol", u"Bid", u"Ask", u"Volume"}, 60);
  grid_.GetColumnTrait(1)->alwaysVisible = 1;
  std::vector<CString> listed;
  // The menu's choice opens the dialog, where the person unticks "Bid" and confirms.
  ScopedModalResponder driver([&](const ModalRequest& request) {
    // The driver is called twice, first for the header's menu and then for the dialog that the
    // chosen entry opens; the kind of the request tells them apart.
    if (request.kind == win32::ModalKind::kPopupMenu) {
      return ChooseMenuItem({u"Multiple Choice"})(request);
    }
    CListCtrl* list = static_cast<CListCtrl*>(CWnd::FromHandle(GetDlgItem(request.window, 7054)));
    for (int row = 0; row < list->GetItemCount(); ++row) {
      listed.push_back(list->GetItemText(row, 0));
    }
    CRect bid;
    list->GetItemRect(0, &bid, LVIR_BOUNDS);
    // Four pixels from the row's left edge the click meets the tick box and not the text.
    win32::ClickForTesting(list->m_hWnd, CPoint(bid.left + 4, bid.CenterPoint().y));
    CRect confirm;
    GetWindowRect(GetDlgItem(request.window, 7057), &confirm);
    win32::ClickAtScreenForTesting(confirm.CenterPoint());
    return ModalReply::Drive();
  });
  // The menu and the dialog both run inside this call, so the listed rows and the new visibility
  // can be checked as soon as it returns.
  RightClickHeading(grid_, 2);
  EXPECT_THAT(listed, ElementsAre(u"Bid", u"Ask", u"Volume"));
  EXPECT_FALSE(grid_.IsColumnVisible(2));
  EXPECT_TRUE(grid_.IsColumnVisible(1));
  EXPECT_TRUE(grid_.IsColumnVisible(3));
  EXPECT_TRUE(grid_.IsColumnVisible(4));
}

// The pause is measured on a virtual clock, so the test moves time forward itself and never really
// waits.
TEST_F(GridInteractionTest, RepeatedLettersStepThroughTheMatchesAndAPauseStartsAfresh) {
  base::VirtualTimeForTesting clock;
  CreateGrid(grid_);
  AddColumns(grid_, {u"Name"});
  AddRows(grid_, {{u"Apple"}, {u"Banana"}, {u"blue"}, {u"Berry"}, {u"Cherry"}});
  host_.SetForegroundWindow();
  struct Case {
    std::vector<std::pair<char16_t, int>> keys;  // the key, then seconds to wait after it
    int row;
  };
  // Rows 1, 2 and 3 are Banana, blue and Berry, whatever their case. Three times "b" steps 1, 2,
  // 3; "b" then "l" goes to 1 and on to 2 as "bl". After two seconds "l" stands alone, matches no
  // row, and the focus stays on 1.
  const Case cases[] = {
      {{{u'b', 0}, {u'b', 0}, {u'b', 0}}, 3},  // the third row that begins with "b"
      {{{u'b', 0}, {u'l', 0}}, 2},             // "bl"
      {{{u'b', 2}, {u'l', 0}}, 1},             // after the pause "l" matches nothing
  };
  for (const Case& c : cases) {
    // Each case starts from row 0, so the row reached depends on its own keys and not on where the
    // case before ended.
    ClickCell(0, 1);
    ASSERT_EQ(grid_.GetFocusCell(), 1);
    for (const auto& [key, pause] : c.keys) {
      win32::TypeTextForTesting(std::u16string(1, key));
      win32::PumpUntilIdleForTesting();
      clock.Advance(base::TimeDelta::FromSeconds(pause));
    }
    EXPECT_EQ(grid_.GetFocusRow(), c.row);
    EXPECT_EQ(grid_.GetSelectedCount(), 1u);
    EXPECT_TRUE(grid_.IsRowSelected(c.row));
    // Ends the text typed so far; otherwise the first key of the next case would be added to it.
    clock.Advance(base::TimeDelta::FromSeconds(3));
  }
}

TEST_F(GridInteractionTest, CtrlCCopiesOneCellOrTheRowsInDisplayOrderWithHeadings) {
  // The sink in use before is kept and put back at the end, so that later tests do not go on
  // copying into this one's memory.
  auto previous = win32::SetClipboardSink(win32::MakeMemoryClipboardSink());
  CreateGrid(grid_);
  AddColumns(grid_, {u"Symbol", u"Bid", u"Ask", u"Hidden"});
  AddRows(grid_, {{u"0005.HK", u"60.1", u"60.2", u"x"},
                  {u"0700.HK", u"300.2", u"300.4", u"y"},
                  {u"1299.HK", u"80", u"80.05", u"z"}});
  grid_.ShowColumn(4, FALSE);
  // The order on screen becomes Hidden, label, Bid, Symbol, Ask. Columns 4 and 0 are not visible,
  // so the copied rows read Bid, Symbol, Ask.
  grid_.SetColumnOrderArray(5, std::vector<int>{4, 0, 2, 1, 3}.data());
  host_.SetForegroundWindow();
  // Presses Ctrl+C and reads back what reached the clipboard; the result is empty if no Unicode
  // text is there.
  auto copy = [&] {
    win32::KeyDownForTesting(VK_CONTROL);
    win32::KeyPressForTesting('C');
    win32::KeyUpForTesting(VK_CONTROL);
    win32::PumpUntilIdleForTesting();
    CString text;
    if (OpenClipboard(nullptr)) {
      if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
        // The block stays the clipboard's property and its pointer holds only until the unlock, so
        // the text is copied into the string first.
        text = static_cast<LPCWSTR>(GlobalLock(block));
        GlobalUnlock(block);
      }
      CloseClipboard();
    }
    return text;
  };
  // With one row selected only the focused cell is copied, without a heading: row 1, column 3 is
  // the Ask price.
  ClickCell(1, 3);
  EXPECT_EQ(copy(), CString(u"300.4"));

  win32::KeyDownForTesting(VK_CONTROL);
  // Clicking with Ctrl held adds row 2 to the selection. With two rows selected the copy turns
  // into whole rows: tabs between cells, a line break between rows and none after the last.
  ClickCell(2, 1);
  win32::KeyUpForTesting(VK_CONTROL);
  EXPECT_EQ(copy(), CString(u"Bid\tSymbol\tAsk\r\n300.2\t0700.HK\t300.4\r\n80\t1299.HK\t80.05"));
  win32::SetClipboardSink(std::move(previous));
}

// A tooltip control reads an ampersand as a prefix mark, so one in the cell goes out as three. A
// row of -1 has no cell, and the answer is false.
TEST_F(GridInteractionTest, CellTooltipsShowTheCellTextWithItsAmpersandsKept) {
  CreateGrid(grid_);
  AddColumns(grid_, {u"Name"});
  AddRows(grid_, {{u"Marks & Spencer"}});
  CString text;
  EXPECT_TRUE(grid_.OnDisplayCellTooltip(0, 1, text));
  EXPECT_EQ(text, CString(u"Marks &&& Spencer"));
  EXPECT_FALSE(grid_.OnDisplayCellTooltip(-1, 1, text));
}

// C and D are dragged together from row 2 to row 0. They land before A and keep their own order,
// which gives C, D, A, B, E.
TEST_F(GridInteractionTest, RowsDroppedOnTheFirstRowComeFirstInTheirOldOrder) {
  CreateGrid(grid_);
  AddColumns(grid_, {u"Symbol"});
  AddRows(grid_, {{u"A"}, {u"B"}, {u"C"}, {u"D"}, {u"E"}});
  // The rows travel by drag and drop within one window, so the grid must be able to receive a drop
  // as well as start one.
  ASSERT_TRUE(grid_.RegisterDropTarget());
  ClickCell(2, 1);
  win32::KeyDownForTesting(VK_CONTROL);
  ClickCell(3, 1);
  win32::KeyUpForTesting(VK_CONTROL);
  ASSERT_EQ(grid_.GetSelectedCount(), 2u);
  // The drag runs a modal loop of its own; the responder lets the simulated mouse drive it to its
  // end.
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::Drive(); });
  win32::DragForTesting(grid_.m_hWnd, CellCentre(grid_, 2, 1), CellCentre(grid_, 0, 1), 12);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(ColumnTexts(grid_, 1), ElementsAre(u"C", u"D", u"A", u"B", u"E"));
  EXPECT_FALSE(grid_.IsDraging());

  // A single row dropped on itself stays.
  ClickCell(4, 1);
  // The mouse moves only two pixels, so it is released over the row it started from.
  win32::DragForTesting(grid_.m_hWnd, CellCentre(grid_, 4, 1), CellCentre(grid_, 4, 1) + CSize(0, 2), 12);
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(ColumnTexts(grid_, 1), ElementsAre(u"C", u"D", u"A", u"B", u"E"));
}

}  // namespace
}  // namespace grid_test
