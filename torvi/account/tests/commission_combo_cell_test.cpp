// The commission column's editors: which editor each cell opens, the No/Yes choice and its
// selected index, the two-column pick list of the commission classes with thousands
// separators, and how the pick list ends (a confirmed choice commits its text, an
// unconfirmed Enter or Escape leaves the cell as it was).
#include <gmock/gmock.h>

#include "account/client_info/commission_combo_cell.h"
#include "account/client_info/multi_column_combo_box.h"
#include "account_cells_fixture.h"
#include "account_test_support.h"
#include "mfc/controls.h"
#include "win32/listview.h"

namespace account_cells_testing {
namespace {

using ::testing::ElementsAre;

// The fixture builds six rows of four columns and then swaps the last column for one with the
// commission trait, so each row of column 4 offers a different case: plain text, SETTING, Yes, No,
// an unknown word and a class value.
class CommissionComboTest : public CellsTest {
 protected:
  void SetUp() override {
    CellsTest::SetUp();
    account_testing::UseLanguage(0);
    Build(grid_, 4, 120,
          {{u"FIFO", u"Yes", u"SHORT KEY", u"CTM"},
           {u"MARGIN CLASS", u"M1", u"COMMISSION CLASS", u"SETTING"},
           {u"BULL/BEAR", u"No", u"PING PONG", u"No"},
           {u"MARKET MAKING", u"No", u"PING PONG 2", u"Yes"},
           {u"AUTO REVERSE", u"No", u"CLIENT FEE", u"Maybe"},
           {u"", u"", u"", u"1,000"}});
    trait_ = CGridColumnTraitCommissionCombo::CreateInstance();
    // Deleting the column takes its texts with it, so they are saved first and written back once
    // the new column stands.
    std::vector<CString> texts;
    for (int row = 0; row < grid_.GetItemCount(); ++row) texts.push_back(grid_.GetItemText(row, 4));
    grid_.DeleteColumn(4);
    grid_.InsertColumnTrait(4, u"", LVCFMT_CENTER, 120, 4, trait_);
    for (int row = 0; row < grid_.GetItemCount(); ++row) grid_.SetItemText(row, 4, texts[static_cast<size_t>(row)]);
  }
  // An editor still open is cancelled with Escape first, so nothing of it is committed. The result
  // is null for a cell that has no editor.
  CWnd* Open(int row, int col) {
    if (grid_.IsCellEditorOpen()) Press(VK_ESCAPE);
    return grid_.EditCell(row, col);
  }
  void Press(UINT key) {
    win32::KeyPressForTesting(key);
    PumpWithPreTranslate();
  }
  static std::vector<CString> Column(MultiColumnComboBox& combo, int column) {
    std::vector<CString> texts;
    for (int i = 0; i < combo.GetCount(); ++i) {
      CString text;
      combo.GetLBText(i, column, text);
      texts.push_back(text);
    }
    return texts;
  }

  // The column uses this same object, so classes added later show up in the next editor opened.
  // The fixture does not delete it.
  CGridColumnTraitCommissionCombo* trait_ = nullptr;
};

TEST_F(CommissionComboTest, EachCellOfTheColumnOpensItsOwnEditor) {
  CWnd* editor = Open(0, 4);
  ASSERT_NE(DYNAMIC_DOWNCAST(CEdit, editor), nullptr);
  // The cell itself reads CTM, so an empty editor shows that the old text is not carried into it.
  CString text;
  editor->GetWindowText(text);
  EXPECT_EQ(CString(), text) << "it opens empty";
  EXPECT_EQ(static_cast<DWORD>(ES_CENTER), editor->GetStyle() & ES_CENTER) << "aligned as the header";
  EXPECT_EQ(nullptr, Open(1, 4));

  struct Choice {
    int row;
    int selection;
    int index;
  };
  // "Maybe" is no choice: nothing selected, the index kept from the row before.
  for (const Choice& c : {Choice{3, 1, 1}, Choice{2, 0, 0}, Choice{3, 1, 1}, Choice{4, CB_ERR, 1}}) {
    auto* combo = DYNAMIC_DOWNCAST(CComboBox, Open(c.row, 4));
    ASSERT_NE(nullptr, combo) << c.row;
    ASSERT_EQ(2, combo->GetCount());
    CString no;
    CString yes;
    combo->GetLBText(0, no);
    combo->GetLBText(1, yes);
    EXPECT_EQ(CString(u"No"), no);
    EXPECT_EQ(CString(u"Yes"), yes);
    EXPECT_EQ(c.selection, combo->GetCurSel()) << c.row;
    EXPECT_EQ(c.index, trait_->GetSelectedIndex()) << c.row;
  }
  Press(VK_ESCAPE);
}

TEST_F(CommissionComboTest, ThePickListShowsTheClassesWithThousandsSeparators) {
  auto* empty = dynamic_cast<MultiColumnComboBox*>(Open(5, 4));
  ASSERT_NE(nullptr, empty);
  EXPECT_EQ(0, empty->GetCount()) << "no class yet";
  // The lowest two bits of a combo box's style hold its kind, so the rest is masked off.
  EXPECT_EQ(CBS_DROPDOWNLIST, static_cast<int>(empty->GetStyle() & 3));
  Press(VK_ESCAPE);

  trait_->AddItem(0, u"Free");
  trait_->AddItem(1000, u"Staff");
  trait_->AddItem(12, u"Standard");
  auto* combo = dynamic_cast<MultiColumnComboBox*>(Open(5, 4));
  ASSERT_NE(nullptr, combo);
  EXPECT_EQ(2, combo->GetColumnCount());
  EXPECT_EQ(30, combo->GetColumnWidth(0));
  EXPECT_EQ(180, combo->GetColumnWidth(1));
  // The values are listed with separators but not in numeric order: 1,000 stands before 12.
  EXPECT_THAT(Column(*combo, 0), ElementsAre(CString(u"0"), CString(u"1,000"), CString(u"12")));
  EXPECT_THAT(Column(*combo, 1), ElementsAre(CString(u"Free"), CString(u"Staff"), CString(u"Standard")));
  // The choice is found through the formatted text: the cell's "1,000" matches the second entry,
  // while the entry's data holds the bare 1000.
  EXPECT_EQ(1, combo->GetCurSel()) << "the cell's text";
  EXPECT_EQ(1000u, combo->GetItemData(1));
  EXPECT_EQ(3u, combo->GetItems().size());
  EXPECT_EQ(5, combo->GetRow());
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid_.IsCellEditorOpen());
}

TEST_F(CommissionComboTest, OnlyAConfirmedChoiceOfThePickListReachesTheCell) {
  trait_->AddItem(1000, u"Staff");
  trait_->AddItem(12, u"Standard");
  ASSERT_NE(nullptr, dynamic_cast<MultiColumnComboBox*>(Open(5, 4)));
  // The list opens with the cell's own class selected, but a selection made on opening does not
  // count as confirmed.
  Press(VK_RETURN);
  EXPECT_FALSE(grid_.IsCellEditorOpen());
  EXPECT_EQ(CString(u"1,000"), grid_.GetItemText(5, 4)) << "Enter without a choice sends no text";

  auto* combo = dynamic_cast<MultiColumnComboBox*>(Open(5, 4));
  ASSERT_NE(nullptr, combo);
  combo->SetCurSel(1);
  // SetCurSel sends no notification by itself, so the one a user's choice would cause is sent to
  // the parent by hand. That notification is what confirms the choice.
  combo->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->m_hWnd));
  EXPECT_TRUE(combo->IsSelectionConfirmed());
  combo->SendMessage(WM_CHAR, u'x');
  EXPECT_FALSE(combo->IsSelectionConfirmed()) << "typing takes the choice back";
  // Even after the list has reported an accepted selection, Escape must leave the cell alone.
  combo->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(0, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo->m_hWnd));
  Press(VK_ESCAPE);
  EXPECT_EQ(CString(u"1,000"), grid_.GetItemText(5, 4)) << "Escape cancels";

  // The earlier editor was closed by Escape, so its pointer is no longer valid and the list is
  // opened anew.
  combo = dynamic_cast<MultiColumnComboBox*>(Open(5, 4));
  ASSERT_NE(nullptr, combo);
  combo->SetCurSel(1);
  combo->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->m_hWnd));
  combo->SendMessage(WM_CHAR, VK_RETURN);
  // The pump lets whatever the Enter set off run to its end before the cell is read.
  PumpWithPreTranslate();
  EXPECT_FALSE(grid_.IsCellEditorOpen());
  // Entry 1 is the class 12, Standard. The cell takes the text of the first column and not the
  // name.
  EXPECT_EQ(CString(u"12"), grid_.GetItemText(5, 4)) << "the chosen class's value";
}

}  // namespace
}  // namespace account_cells_testing
