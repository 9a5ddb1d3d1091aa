// The settings grids' in-place editors: which editor each row opens, what it starts with and
// offers, the company type's text editor, the alternative type list, and lists that take no
// text twice.
#include <gmock/gmock.h>

#include "account/setting_combo_cells.h"
#include "account_cells_fixture.h"
#include "account_test_support.h"
#include "config_store/res_mgr.h"
#include "mfc/controls.h"

namespace account_cells_testing {
namespace {

using ::testing::ElementsAre;

std::vector<CString> Items(CComboBox& combo) {
  std::vector<CString> items;
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString text;
    combo.GetLBText(i, text);
    items.push_back(text);
  }
  return items;
}

class SettingCombosTest : public CellsTest {
 protected:
  void SetUp() override {
    CellsTest::SetUp();
    account_testing::UseLanguage(0);
    Build(grid_, 4, 120,
          {{u"CREDIT", u"1,000,000", u"MAX", u""},
           {u"CLASS", u"Z9", u"ORDER", u"5,000"},
           {u"LIMIT", u"Monthly", u"DEPTH", u"Daily"},
           {u"POSITION", u"P2", u"ROUTE", u"R1"},
           {u"RIGHTS", u"Yes", u"MARGIN", u"Disabled"}});
    limit2_ = new CGridColumnTraitLimitComboEdit;
    limit4_ = new CGridColumnTraitLimitComboEdit;
    Replace(2, limit2_);
    Replace(4, limit4_);
  }
  void Replace(int col, CGridColumnTrait* trait) {
    std::vector<CString> texts;
    for (int row = 0; row < grid_.GetItemCount(); ++row) texts.push_back(grid_.GetItemText(row, col));
    grid_.DeleteColumn(col);
    grid_.InsertColumnTrait(col, u"", LVCFMT_RIGHT, 120, col, trait);
    for (int row = 0; row < grid_.GetItemCount(); ++row) grid_.SetItemText(row, col, texts[static_cast<size_t>(row)]);
  }
  CWnd* Open(int row, int col) {
    if (grid_.IsCellEditorOpen()) Close();
    return grid_.EditCell(row, col);
  }
  void Close() {
    win32::KeyPressForTesting(VK_ESCAPE);
    PumpWithPreTranslate();
  }
  static CString TextOf(CWnd* window) {
    CString text;
    window->GetWindowText(text);
    return text;
  }

  CGridColumnTraitLimitComboEdit* limit2_ = nullptr;
  CGridColumnTraitLimitComboEdit* limit4_ = nullptr;
};

TEST_F(SettingCombosTest, TheLimitGridOpensATextEditorForAmountsAndCombosElsewhere) {
  CWnd* editor = Open(0, 2);
  ASSERT_NE(DYNAMIC_DOWNCAST(CEdit, editor), nullptr);
  EXPECT_EQ(TextOf(editor), CString(u"1000000")) << "without its grouping";
  EXPECT_EQ(editor->GetStyle() & ES_RIGHT, static_cast<DWORD>(ES_RIGHT)) << "aligned as the column";
  editor = Open(0, 4);
  ASSERT_NE(DYNAMIC_DOWNCAST(CEdit, editor), nullptr);
  EXPECT_EQ(TextOf(editor), CString(u"0")) << "an empty cell";
  EXPECT_NE(DYNAMIC_DOWNCAST(CEdit, Open(1, 4)), nullptr) << "row 1 of column 4 is an amount";

  limit2_->AddRow1Item(1, u"A1");
  limit2_->AddRow1Item(2, u"B1");
  auto* combo = DYNAMIC_DOWNCAST(CComboBox, Open(1, 2));
  ASSERT_NE(combo, nullptr);
  EXPECT_THAT(Items(*combo), ElementsAre(CString(u"A1"), CString(u"B1")));
  EXPECT_EQ(combo->GetCurSel(), CB_ERR) << "Z9 is not among the choices";
  EXPECT_EQ(TextOf(combo), CString(u"Z9"));

  combo = DYNAMIC_DOWNCAST(CComboBox, Open(2, 2));
  ASSERT_NE(combo, nullptr);
  EXPECT_THAT(Items(*combo), ElementsAre(CString(u"Daily"), CString(u"Monthly")));
  EXPECT_EQ(combo->GetCurSel(), 1);
  EXPECT_EQ(limit2_->GetLimitKind(), 1);

  combo = DYNAMIC_DOWNCAST(CComboBox, Open(4, 2));
  ASSERT_NE(combo, nullptr);
  EXPECT_THAT(Items(*combo), ElementsAre(CString(u"No"), CString(u"Yes")));
  EXPECT_EQ(combo->GetCurSel(), 1);
  combo = DYNAMIC_DOWNCAST(CComboBox, Open(4, 4));
  ASSERT_NE(combo, nullptr);
  EXPECT_THAT(Items(*combo), ElementsAre(CString(u"Disabled"), CString(u"Enabled")));
  EXPECT_EQ(limit4_->GetLimitKind(), 0);

  combo = DYNAMIC_DOWNCAST(CComboBox, Open(3, 4));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCount(), 0) << "no choices: the cell's text alone";
  EXPECT_EQ(TextOf(combo), CString(u"R1"));

  limit2_->LockCell(3, 2);
  EXPECT_EQ(Open(3, 2), nullptr) << "a locked cell";
  Close();
}

TEST_F(SettingCombosTest, WithCompanyTypeTwoRowTwoIsATextEditor) {
  ScopedCompanyTypeForTesting company(2);
  CWnd* editor = Open(2, 2);
  ASSERT_NE(DYNAMIC_DOWNCAST(CEdit, editor), nullptr);
  EXPECT_EQ(TextOf(editor), CString(u"Monthly"));
  Close();
}

TEST_F(SettingCombosTest, TheTypeGridOffersTheAlternativeListForTheAlternativeTypeAndTakesNoTextTwice) {
  auto* type = new CGridColumnTraitTypeCombo;
  Replace(2, type);
  type->AddRow2Item(0, u"Gross");
  type->AddRow2Item(1, u"Net");
  type->AddRow2AltItem(0, u"Cash");
  type->AddRow2AltItem(1, u"Margin");
  type->AddRow2Item(7, u"Net");
  type->RenameRow2Item(0, u"Net");
  auto* combo = DYNAMIC_DOWNCAST(CComboBox, Open(2, 2));
  ASSERT_NE(combo, nullptr);
  EXPECT_THAT(Items(*combo), ElementsAre(CString(u"Gross"), CString(u"Net"))) << "a duplicate add or rename is refused";
  type->RenameRow2Item(0, u"Total");
  grid_.SetItemText(2, 1, u"EO");
  grid_.SetItemText(2, 2, u"Margin");
  combo = DYNAMIC_DOWNCAST(CComboBox, Open(2, 2));
  ASSERT_NE(combo, nullptr);
  EXPECT_THAT(Items(*combo), ElementsAre(CString(u"Cash"), CString(u"Margin"))) << "cell (2, 1) shows string 11817";
  EXPECT_EQ(type->GetTypeKind(), 1);
  grid_.SetItemText(2, 1, u"FIO");
  combo = DYNAMIC_DOWNCAST(CComboBox, Open(2, 2));
  ASSERT_NE(combo, nullptr);
  EXPECT_THAT(Items(*combo), ElementsAre(CString(u"Total"), CString(u"Net")));
  Close();
}

}  // namespace
}  // namespace account_cells_testing
