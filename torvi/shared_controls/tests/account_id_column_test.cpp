// The account-id column of a split order list, edited as a person does: only the last row
// opens, what leaving, Escape and Enter give the grid and the owner, ending once, and the
// editor's close through the safe-close chain.
#include <gtest/gtest.h>

#include <memory>

#include "common_api/module_messages.h"
#include "shared_controls/grid_column_trait_search_edit_account_id.h"
#include "shared_controls_test_support.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "win32/input.h"
#include "win32/listview.h"

namespace shared_controls_test {
namespace {

constexpr int kAccountColumn = 2;

// Holds a grid of five rows whose account cells read "OLD". The callback records each row and
// account id in calls_, while host_ records the end-edit notifications, so a test can check both
// receivers separately.
class AccountIdColumnTest : public ControlTest {
 protected:
  void SetUp() override {
    // The module is made before the base fixture starts and released after it has been torn down,
    // so it is there for the whole life of the windows.
    module_ = std::make_unique<testsupport::ClientModuleForTesting>();
    ControlTest::SetUp();
    ASSERT_TRUE(
        grid_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(10, 10, 690, 400), &host_, kGridId));
    // The hidden label takes column 0, which is why Symbol is column 1 and the account column is
    // 2.
    grid_.InsertHiddenLabelColumn();
    grid_.InsertColumnTrait(1, u"Symbol", LVCFMT_LEFT, 90, 1, CGridColumnTraitText::CreateInstance());
    trait_ = CGridColumnTraitSearchEditAccountId::CreateInstance();
    trait_->SetSetAccountIDFunc([this](int row, const CString& id) { calls_.emplace_back(row, id); });
    grid_.InsertColumnTrait(kAccountColumn, u"Account", LVCFMT_CENTER, 120, kAccountColumn, trait_);
    for (int row = 0; row < 5; ++row) {
      grid_.InsertItem(row, u"");
      grid_.SetItemText(row, 1, u"HSIZ4");
      grid_.SetItemText(row, kAccountColumn, u"OLD");
    }
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    ControlTest::TearDown();
    module_.reset();
  }
  CGridSearchAccountIdEdit* Open() {
    // Row 4 is the last of the five. The type check turns an editor of another class into a null
    // result, which the tests assert on before using it.
    CWnd* editor = grid_.EditCell(4, kAccountColumn);
    Pump();
    if (editor == nullptr || !editor->IsKindOf(RUNTIME_CLASS(CGridSearchAccountIdEdit))) {
      return nullptr;
    }
    return static_cast<CGridSearchAccountIdEdit*>(editor);
  }
  // Waits until the editor's window is gone, closed by the chain.
  bool WaitUntilClosed(HWND editor) {
    return testsupport::PumpUntil([editor] { return !::IsWindow(editor); });
  }

  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  CGridListCtrlEx grid_;
  CGridColumnTraitSearchEditAccountId* trait_ = nullptr;
  std::vector<std::pair<int, CString>> calls_;
};

// Row 3 is the nearest row that must refuse, so this pins the boundary between it and row 4.
TEST_F(AccountIdColumnTest, OnlyTheLastRowOpensAnEditor) {
  EXPECT_EQ(grid_.EditCell(3, kAccountColumn), nullptr);
  CGridSearchAccountIdEdit* editor = Open();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->IsWindowVisible());
  EXPECT_EQ(editor->IsAutoFill(), 1);
}

TEST_F(AccountIdColumnTest, LeavingAfterTypingGivesTheUpperCaseTextAndTheStoredAccount) {
  CGridSearchAccountIdEdit* editor = Open();
  ASSERT_NE(editor, nullptr);
  const HWND window = editor->GetSafeHwnd();
  // Nine lower-case characters go in and "AB12CD34" is expected, which covers both the change to
  // upper case and the cut to eight.
  win32::TypeTextForTesting(u"ab12cd34x");
  Pump();
  host_.SetFocus();
  Pump();
  ASSERT_EQ(host_.end_edits.size(), 1u);
  EXPECT_NE(host_.end_edits[0].mask & LVIF_TEXT, 0u);
  EXPECT_EQ(host_.end_edit_texts[0], CString(u"AB12CD34"));
  EXPECT_EQ(host_.end_edits[0].iItem, 4);
  EXPECT_EQ(host_.end_edits[0].iSubItem, kAccountColumn);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].first, 4);
  // No account was set through SetAccount, so the callback still runs but with an empty id,
  // although the grid receives the typed text.
  EXPECT_TRUE(calls_[0].second.IsEmpty());
  EXPECT_EQ(grid_.GetItemText(4, kAccountColumn), CString(u"AB12CD34"));
  ASSERT_TRUE(WaitUntilClosed(window));
  EXPECT_GE(module_->main_window().CountOf(kWmSafeCloseDone), 1);
}

TEST_F(AccountIdColumnTest, SettingTheAccountEndsTheEditWithTheStoredId) {
  CGridSearchAccountIdEdit* editor = Open();
  ASSERT_NE(editor, nullptr);
  win32::TypeTextForTesting(u"123");
  Pump();
  // Focus stays where it is, so the single end-edit must come from SetAccount itself. The expected
  // text is the full id "00000123", not the typed "123".
  editor->SetAccount(u"00000123", u"Chan Tai Man");
  Pump();
  ASSERT_EQ(host_.end_edits.size(), 1u);
  EXPECT_EQ(host_.end_edit_texts[0], CString(u"00000123"));
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0], std::make_pair(4, CString(u"00000123")));
}

// Covers two ways of giving up in turn: Escape after typing, then losing focus with nothing typed.
// Each still sends an end-edit, but without LVIF_TEXT, so the cell keeps "OLD" and the callback
// stays silent.
TEST_F(AccountIdColumnTest, EscapeOrLeavingUntouchedGiveNoText) {
  CGridSearchAccountIdEdit* editor = Open();
  ASSERT_NE(editor, nullptr);
  HWND window = editor->GetSafeHwnd();
  win32::TypeTextForTesting(u"99");
  win32::KeyPressForTesting(VK_ESCAPE);
  Pump();
  // The first editor has to be gone before the second opens, so the later checks concern a fresh
  // one.
  ASSERT_TRUE(WaitUntilClosed(window));
  editor = Open();
  ASSERT_NE(editor, nullptr);
  window = editor->GetSafeHwnd();
  host_.SetFocus();
  Pump();
  ASSERT_EQ(host_.end_edits.size(), 2u);
  EXPECT_EQ(host_.end_edits[0].mask & LVIF_TEXT, 0u);
  EXPECT_EQ(host_.end_edits[1].mask & LVIF_TEXT, 0u);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(grid_.GetItemText(4, kAccountColumn), CString(u"OLD"));
  ASSERT_TRUE(WaitUntilClosed(window));
}

TEST_F(AccountIdColumnTest, EnterDoesNotEndTheEditAndASecondEndSendsNothing) {
  CGridSearchAccountIdEdit* editor = Open();
  ASSERT_NE(editor, nullptr);
  const HWND window = editor->GetSafeHwnd();
  win32::TypeTextForTesting(u"7");
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  // Enter alone must leave the editor open, so the count is checked before any explicit end.
  EXPECT_TRUE(host_.end_edits.empty());
  EXPECT_TRUE(editor->IsWindowVisible());
  // Three endings follow each other: one that accepts, one that cancels and a loss of focus. Only
  // the first may count, which leaves one notification and one callback.
  editor->EndEdit(true);
  editor->EndEdit(false);
  editor->SendMessage(WM_KILLFOCUS);
  Pump();
  EXPECT_EQ(host_.end_edits.size(), 1u);
  EXPECT_EQ(calls_.size(), 1u);
  ASSERT_TRUE(WaitUntilClosed(window));
}

}  // namespace
}  // namespace shared_controls_test
