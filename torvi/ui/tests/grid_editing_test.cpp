// In-place editing as the grid drives it, and the grid's fonts.
#include <gmock/gmock.h>

#include <memory>

#include "config_store/config_data.h"
#include "grid_test_support.h"
#include "ui/grid/grid_column_trait_text.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

// A column edited in a plain edit box over the cell.
class EditBoxTrait : public CGridColumnTraitText {
 public:
  // The trait owns the edit box and the grid gets a plain pointer to it. The object outlives the
  // edit, so a test can still look at its handle after the window has gone; the next OnEditBegin
  // replaces it.
  std::unique_ptr<CEdit> editor;
  int ended = 0;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override {
    editor = std::make_unique<CEdit>();
    // WS_VISIBLE is left out, so the box starts hidden. The click test expects it to be visible,
    // which therefore depends on the grid showing what OnEditBegin returns.
    editor->Create(WS_CHILD | WS_BORDER, GetCellEditRect(owner, nRow, nCol), &owner, 77);
    editor->SetWindowText(owner.GetItemText(nRow, nCol));
    return editor.get();
  }
  void OnEditEnd() override { ++ended; }
};

class GridEditingTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    CreateGrid(grid_);
    // The hidden label column takes index 0, which makes Price column 1 in the calls below.
    grid_.InsertHiddenLabelColumn();
    // The trait goes to the grid with its column and is not deleted here; trait_ is kept for
    // reading its editor and its count of ended edits.
    trait_ = new EditBoxTrait;
    grid_.InsertColumnTrait(1, u"Price", LVCFMT_LEFT, 100, 1, trait_);
    AddRows(grid_, {{u"10.5"}, {u"11"}});
  }
  // The editor's end as the edits of the library report it: to the grid's parent, which
  // reflects it to the grid.
  void EndEdit(int nRow, const char16_t* text) {
    NMLVDISPINFOW notice{};
    notice.hdr.hwndFrom = grid_.m_hWnd;
    notice.hdr.idFrom = kGridId;
    notice.hdr.code = LVN_ENDLABELEDIT;
    notice.item.mask = LVIF_TEXT;
    notice.item.iItem = nRow;
    notice.item.iSubItem = 1;
    notice.item.pszText = const_cast<LPWSTR>(text);
    // SendMessage returns after the notification has been handled, so callers can check the cell
    // and the editor without pumping messages first.
    host_.SendMessage(WM_NOTIFY, kGridId, reinterpret_cast<LPARAM>(&notice));
  }
  CGridListCtrlEx grid_;
  EditBoxTrait* trait_ = nullptr;
};

TEST_F(GridEditingTest, AClickOpensTheEditorAndItsTextIsKept) {
  win32::ClickForTesting(grid_.m_hWnd, CellCentre(grid_, 1, 1));
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(grid_.IsCellEditorOpen());
  EXPECT_TRUE(trait_->editor->IsWindowVisible());
  EndEdit(1, u"11.25");
  EXPECT_EQ(grid_.GetItemText(1, 1), CString(u"11.25"));
  EXPECT_FALSE(grid_.IsCellEditorOpen());
  EXPECT_EQ(trait_->ended, 1);
  // Ctrl held: a click selects and edits nothing.
  win32::KeyDownForTesting(VK_CONTROL);
  win32::ClickForTesting(grid_.m_hWnd, CellCentre(grid_, 0, 1));
  win32::KeyUpForTesting(VK_CONTROL);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(grid_.IsCellEditorOpen());
}

TEST_F(GridEditingTest, AParentThatRefusesTheEditClosesTheNewEditorAtOnce) {
  // The refusal comes after the trait has made its editor. EditCell then returns null, yet
  // OnEditEnd has run once, so a begin is still matched by an end.
  host_.refuse_edit = TRUE;
  EXPECT_EQ(grid_.EditCell(0, 1), nullptr);
  EXPECT_FALSE(grid_.IsCellEditorOpen());
  EXPECT_EQ(trait_->ended, 1);
  win32::PumpUntilIdleForTesting();
  // The close is posted, so the window goes only once messages are pumped. The CEdit object is
  // still held by the trait, which keeps this read of its handle valid.
  EXPECT_FALSE(IsWindow(trait_->editor->m_hWnd)) << "WM_CLOSE was posted to it";
  EXPECT_EQ(grid_.EditCell(-1, 1), nullptr);
  grid_.GetColumnTrait(1)->editable = 0;
  // The parent accepts edits again, so the null below can come only from the column not being
  // editable.
  host_.refuse_edit = FALSE;
  EXPECT_EQ(grid_.EditCell(0, 1), nullptr);
}

TEST_F(GridEditingTest, AnEditOfACallbackCellIsAcceptedButNotStored) {
  // A callback cell holds no text of its own. Storing "99" would turn it into an ordinary cell,
  // which the IsCellCallback check below rules out.
  grid_.SetItemText(0, 1, LPSTR_TEXTCALLBACKW);
  ASSERT_NE(grid_.EditCell(0, 1), nullptr);
  EndEdit(0, u"99");
  EXPECT_TRUE(grid_.IsCellCallback(0, 1));
  EXPECT_EQ(trait_->ended, 1) << "the edit was accepted";
  EXPECT_FALSE(grid_.IsCellEditorOpen());
}

TEST_F(GridEditingTest, TheListFontIsScaledByTheCellMarginAndTheHeaderKeepsItsHeight) {
  // The margin has to be set before the font, because SetListFont applies it: -20 times 1.2 gives
  // -24.
  grid_.SetCellMargin(1.2);
  LOGFONTW font{};
  font.lfHeight = -20;
  // Six characters are the five letters of the name and its terminating null.
  std::copy_n(u"Arial", 6, font.lfFaceName);
  grid_.SetListFont(font);
  // SetListFont writes the scaled height back into the caller's structure, so passing the same
  // structure again would start from -24.
  EXPECT_EQ(font.lfHeight, -24);
  LOGFONTW list{};
  LOGFONTW header{};
  grid_.GetFont()->GetLogFont(&list);
  grid_.GetHeaderCtrl()->GetFont()->GetLogFont(&header);
  EXPECT_EQ(list.lfHeight, -24);
  EXPECT_EQ(header.lfHeight, -20);
}

TEST_F(GridEditingTest, AColumnFontGrowsWithTheFontSizePreferenceTruncatingTowardZero) {
  CConfigData* preferences = CConfigData::GetInstance();
  CString size(u"120%");
  preferences->SetFontSizeString(size);
  std::unique_ptr<CGridColumnTraitText> trait(CGridColumnTraitText::CreateInstance());
  LOGFONTW font{};
  // Without a font of its own the trait reports that it has nothing to change.
  EXPECT_FALSE(trait->UpdateFont(grid_, 0, 1, font));
  font.lfHeight = -12;
  trait->SetFont(&font);
  LOGFONTW used{};
  EXPECT_TRUE(trait->UpdateFont(grid_, 0, 1, used));
  // -12 times 1.2 is -14.4, which becomes -14; rounding down would have given -15.
  EXPECT_EQ(used.lfHeight, -14);
  CString normal(u"100%");
  // The preferences are one shared instance, so the normal size is put back for the tests that
  // follow.
  preferences->SetFontSizeString(normal);
}

}  // namespace
}  // namespace grid_test
