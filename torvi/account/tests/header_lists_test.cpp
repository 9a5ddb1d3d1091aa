// The client information view's form-like lists: clicks and double-clicks by control id and
// edit mode, no selection and no header drags, and what an accepted or a cancelled edit
// posts to the parent.
#include <gmock/gmock.h>

#include "account/account_status_cells.h"
#include "account/header_lists.h"
#include "account_cells_fixture.h"
#include "ui/grid/traits/grid_column_trait_edit.h"
#include "win32/cursor.h"
#include "win32/header_control.h"

namespace account_cells_testing {
namespace {

// A column that counts the clicks its trait is asked about and edits in a text box.
class CountingEditTrait : public CGridColumnTraitEdit {
 public:
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override {
    // The click is counted before the base class decides, so it counts even when no editor opens.
    ++clicks;
    return CGridColumnTraitEdit::OnClickEditStart(owner, nRow, nCol, pt);
  }
  int clicks = 0;
};

// Drives real list controls with mouse and keyboard input and reads what they post to the host
// from the message spy. The spy keeps its messages until it is cleared, so a count covers
// everything since the last Clear.
class HeaderListsTest : public CellsTest {
 protected:
  // Fills a list with three rows and five columns behind a hidden label column. The visible
  // columns count from 1 but the returned traits from 0, so traits[2] belongs to column 3. Every
  // cell starts as "v", which lets a test tell an accepted edit from a cancelled one.
  template <typename List>
  std::vector<CountingEditTrait*> Make(List& list, UINT id) {
    EXPECT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(0, 0, 600, 300), &host_, id));
    list.InsertHiddenLabelColumn();
    std::vector<CountingEditTrait*> traits;
    for (int col = 1; col <= 5; ++col) {
      traits.push_back(new CountingEditTrait);
      list.InsertColumnTrait(col, u"Head", LVCFMT_LEFT, 90, col, traits.back());
    }
    for (int row = 0; row < 3; ++row) {
      list.InsertItem(row, u"");
      for (int col = 1; col <= 5; ++col) list.SetItemText(row, col, u"v");
    }
    return traits;
  }
  CPoint At(CGridListCtrlEx& list, int row, int col) {
    CRect rect;
    list.GetCellRect(row, col, LVIR_BOUNDS, rect);
    return rect.CenterPoint();
  }
  void Click(CGridListCtrlEx& list, int row, int col) {
    win32::ClickForTesting(list.m_hWnd, At(list, row, col));
    win32::PumpUntilIdleForTesting();
  }
  void DoubleClick(CGridListCtrlEx& list, int row, int col) {
    win32::DoubleClickForTesting(list.m_hWnd, At(list, row, col));
    win32::PumpUntilIdleForTesting();
  }
  // Ends an open edit with the given key. A null text types nothing and leaves the content as it
  // was. The keys are pumped with PumpWithPreTranslate, not with the plain pump that serves the
  // clicks.
  void EndEditWith(const char16_t* text, UINT key) {
    if (text != nullptr) {
      win32::TypeTextForTesting(text);
      PumpWithPreTranslate();
    }
    win32::KeyPressForTesting(key);
    PumpWithPreTranslate();
  }
  int Selected(CGridListCtrlEx& list) { return list.GetSelectedCount(); }
};

TEST_F(HeaderListsTest, AHeaderListsClickFollowsItsControlIdAndEditMode) {
  struct Case {
    UINT id;
    int row;
    int col;
    bool editing;
    bool editorOpen;
    bool selects;
    bool posts4904;
  };
  // The same click gives different results by id. On 1101, cell (1,2) opens an editor and selects
  // while editing, and does nothing otherwise. On 1135, column 2 posts with editing off, and
  // column 3 posts with editing on. On 1200, column 1 opens an editor without selecting, and
  // column 3 does nothing.
  const Case cases[] = {
      {1101, 1, 2, true, true, true, false},    {1101, 1, 2, false, false, false, false},
      {1103, 1, 3, true, true, true, false},    {1135, 1, 2, false, false, false, true},
      {1135, 1, 1, false, false, false, false}, {1135, 2, 3, true, false, false, true},
      {1200, 1, 1, true, true, false, false},   {1200, 1, 3, true, false, false, false},
      {1200, 1, 1, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Each case gets its own list, so no selection or open editor carries over from the case
    // before.
    CGridHeaderList list;
    Make(list, c.id);
    list.SetEditEnabled(c.editing ? 1 : 0);
    // Cleared after the setup, so that only messages caused by the click are counted.
    spy_->Clear();
    Click(list, c.row, c.col);
    const std::string name = std::to_string(c.id) + " (" + std::to_string(c.row) + "," + std::to_string(c.col) + ")";
    EXPECT_EQ(list.IsCellEditorOpen(), c.editorOpen) << name;
    // The editor is closed before the list is examined further and destroyed.
    if (list.IsCellEditorOpen()) EndEditWith(nullptr, VK_ESCAPE);
    EXPECT_EQ(Selected(list) > 0, c.selects) << name;
    const std::vector<win32::SpiedMessage> clicked = HostMessages(WM_ASSOCIATED_CLIENT_CLICKED);
    EXPECT_EQ(clicked.size(), c.posts4904 ? 1u : 0u) << name;
    if (!clicked.empty()) {
      EXPECT_EQ(clicked[0].message, 4904u);
      // The message carries only the row: the click on (2,3) of list 1135 posts wParam 2 and
      // lParam 0.
      EXPECT_EQ(clicked[0].wParam, static_cast<WPARAM>(c.row));
      EXPECT_EQ(clicked[0].lParam, 0);
    }
    list.DestroyWindow();
  }
}

TEST_F(HeaderListsTest, AnAcceptedHeaderListEditPosts6914AndACancelledOneNothing) {
  CGridHeaderList list;
  Make(list, 1200);
  list.SetEditEnabled(1);
  DoubleClick(list, 2, 2);
  EXPECT_FALSE(list.IsCellEditorOpen()) << "columns up to 2 open nothing on a double-click";
  DoubleClick(list, 2, 4);
  ASSERT_TRUE(list.IsCellEditorOpen());
  EndEditWith(u"42", VK_RETURN);
  EXPECT_EQ(list.GetItemText(2, 4), CString(u"42")) << "the editor starts with its text selected";
  std::vector<win32::SpiedMessage> edited = HostMessages(WM_HEADER_LIST_CELL_EDITED);
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_EQ(edited[0].message, 6914u);
  EXPECT_EQ(edited[0].wParam, 1200u);
  // The row is in the low word and the column in the high word: (2,4) gives 0x00040002. The
  // control id travels in wParam.
  EXPECT_EQ(edited[0].lParam, MAKELPARAM(2, 4));

  DoubleClick(list, 1, 5);
  ASSERT_TRUE(list.IsCellEditorOpen());
  EndEditWith(u"7", VK_ESCAPE);
  EXPECT_EQ(list.GetItemText(1, 5), CString(u"v"));
  // The spy was not cleared, so the 1 is still the accepted edit and the cancelled one has added
  // nothing.
  EXPECT_EQ(HostMessages(WM_HEADER_LIST_CELL_EDITED).size(), 1u);

  list.SetEditEnabled(0);
  DoubleClick(list, 1, 4);
  EXPECT_FALSE(list.IsCellEditorOpen()) << "editing off";
}

TEST_F(HeaderListsTest, AHeaderListsItemsCannotBeDragged) {
  CGridHeaderList list;
  Make(list, 1200);
  NMHEADERW notice{};
  // The notification is built by hand and sent to the list, which is the header's parent, so no
  // mouse drag has to be played.
  notice.hdr.hwndFrom = list.GetHeaderCtrl()->m_hWnd;
  notice.hdr.idFrom = static_cast<UINT_PTR>(list.GetHeaderCtrl()->GetDlgCtrlID());
  notice.hdr.code = HDN_BEGINDRAG;
  notice.iItem = 2;
  // A nonzero answer to HDN_BEGINDRAG keeps the header from starting the drag.
  EXPECT_EQ(list.SendMessage(WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice)), 1);
}

TEST_F(HeaderListsTest, ANoSelectionListNeverSelectsAndLetsTheTraitReactOnlyInEditMode) {
  CGridNoSelList list;
  std::vector<CountingEditTrait*> traits = Make(list, 1109);
  Click(list, 1, 3);
  // Edit mode has not been set yet, so this also checks that a new list starts with it off.
  EXPECT_EQ(traits[2]->clicks, 0);
  list.SetEditMode(1);
  Click(list, 1, 3);
  // The trait of column 3 is asked about the click even though the list opens no editor there.
  EXPECT_EQ(traits[2]->clicks, 1);
  EXPECT_EQ(Selected(list), 0);
  EXPECT_FALSE(list.IsCellEditorOpen()) << "a click opens no editor";

  DoubleClick(list, 1, 3);
  EXPECT_FALSE(list.IsCellEditorOpen()) << "column 3 is not edited";
  DoubleClick(list, 1, 2);
  ASSERT_TRUE(list.IsCellEditorOpen());
  EndEditWith(u"5", VK_RETURN);
  std::vector<win32::SpiedMessage> edited = HostMessages(WM_CLIENT_INFO_CELL_EDITED);
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_EQ(edited[0].message, 4624u);
  EXPECT_EQ(edited[0].wParam, 1109u);
  // Packed like the header list's message, row low and column high: (1,2) gives 0x00020001.
  EXPECT_EQ(edited[0].lParam, MAKELPARAM(1, 2));
  DoubleClick(list, 2, 4);
  ASSERT_TRUE(list.IsCellEditorOpen());
  EndEditWith(nullptr, VK_ESCAPE);
  EXPECT_EQ(HostMessages(WM_CLIENT_INFO_CELL_EDITED).size(), 1u) << "cancelled";
  EXPECT_EQ(Selected(list), 0);

  list.SetEditMode(0);
  // Row 0 is the row that a reporting list treats specially. Here the report was never switched
  // on, so the double-click must neither edit nor post.
  DoubleClick(list, 0, 2);
  EXPECT_FALSE(list.IsCellEditorOpen());
  EXPECT_TRUE(HostMessages(WM_CLIENT_INFO_FIRST_ROW_VIEW).empty()) << "no report unless asked for";
}

TEST_F(HeaderListsTest, TheDoubleClickReportEditsAnEditableFirstRowOrTellsTheParent) {
  CGridNoSelList list;
  Make(list, 1112);
  list.SetDoubleClickReport(true);
  struct Case {
    int editMode;
    bool firstRowEditable;
    int col;
    bool editor;
    UINT message;
  };
  // An editable first row opens its editor even with edit mode 0. One that is not editable posts
  // instead: 4625 in edit mode 1 and 4626 in mode 0. Column 3 does neither, even in edit mode.
  const Case cases[] = {
      {1, true, 2, true, 0},      {0, true, 4, true, 0},   {1, false, 2, false, 4625},
      {0, false, 4, false, 4626}, {1, false, 3, false, 0},
  };
  for (const Case& c : cases) {
    list.SetEditMode(c.editMode);
    list.SetFirstRowEditable(c.firstRowEditable);
    spy_->Clear();
    DoubleClick(list, 0, c.col);
    EXPECT_EQ(list.IsCellEditorOpen(), c.editor) << c.editMode << c.firstRowEditable << c.col;
    if (list.IsCellEditorOpen()) EndEditWith(nullptr, VK_ESCAPE);
    // Both kinds of report go into one vector, so posting both, or the wrong one, fails the checks
    // on count and message below.
    std::vector<win32::SpiedMessage> reports = HostMessages(WM_CLIENT_INFO_FIRST_ROW_EDIT);
    for (const auto& view : HostMessages(WM_CLIENT_INFO_FIRST_ROW_VIEW)) reports.push_back(view);
    ASSERT_EQ(reports.size(), c.message != 0 ? 1u : 0u) << c.editMode << c.firstRowEditable << c.col;
    if (reports.empty()) continue;
    EXPECT_EQ(reports[0].message, c.message);
    EXPECT_EQ(reports[0].wParam, 1112u);
    // The column sits in the high word above row 0, so column 2 gives 131072 and column 4 gives
    // 262144.
    EXPECT_EQ(reports[0].lParam, static_cast<LPARAM>(c.col) << 16);
  }
}

TEST_F(HeaderListsTest, AListThatIsNotEditableEditsNothingWhateverItsSwitches) {
  // Everything runs once with the list not editable and once editable. The other switches are on
  // in both rounds, so SetEditable alone makes the difference.
  for (bool editable : {false, true}) {
    SCOPED_TRACE(editable);
    CGridHeaderList header;
    Make(header, 1200);
    header.SetEditEnabled(1);
    header.SetEditable(editable);
    // Column 1 of list 1200 opens on a single click and column 4 on a double-click, so both ways
    // into the editor are tried.
    Click(header, 1, 1);
    EXPECT_EQ(editable, header.IsCellEditorOpen() != FALSE) << "a click on column 1";
    if (header.IsCellEditorOpen()) EndEditWith(nullptr, VK_ESCAPE);
    DoubleClick(header, 1, 4);
    EXPECT_EQ(editable, header.IsCellEditorOpen() != FALSE) << "a double-click";
    if (header.IsCellEditorOpen()) EndEditWith(nullptr, VK_ESCAPE);
    header.DestroyWindow();

    CGridNoSelList plain;
    std::vector<CountingEditTrait*> traits = Make(plain, 1112);
    plain.SetEditMode(1);
    plain.SetDoubleClickReport(true);
    plain.SetEditable(editable);
    spy_->Clear();
    Click(plain, 1, 3);
    // Checked before the double-click, whose own button presses could reach a trait too.
    EXPECT_EQ(editable ? 1 : 0, traits[2]->clicks) << "the trait is asked only while editable";
    DoubleClick(plain, 1, 2);
    EXPECT_EQ(editable, plain.IsCellEditorOpen() != FALSE);
    if (plain.IsCellEditorOpen()) EndEditWith(nullptr, VK_ESCAPE);
    // Row 0 of a reporting list: only shown while not editable.
    DoubleClick(plain, 0, 2);
    // The first row was not made editable, so a report is due in both rounds. With edit mode at 1
    // throughout, SetEditable decides which of the two messages is posted.
    EXPECT_EQ(editable ? 1u : 0u, HostMessages(WM_CLIENT_INFO_FIRST_ROW_EDIT).size());
    EXPECT_EQ(editable ? 0u : 1u, HostMessages(WM_CLIENT_INFO_FIRST_ROW_VIEW).size());
    plain.DestroyWindow();
  }
}

TEST_F(HeaderListsTest, TheHandShowsOverClickableColumnsOnlyWhileEditing) {
  CGridHeaderList list;
  Make(list, 1103);
  list.AddClickableColumn(4);
  // The cursor is set to the arrow first, so that a hand left from earlier cannot be taken for the
  // list's doing.
  const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
  const HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
  ::SetCursor(arrow);
  win32::MouseMoveForTesting(list.m_hWnd, At(list, 1, 4));
  win32::PumpUntilIdleForTesting();
  EXPECT_NE(::GetCursor(), hand);
  list.SetEditEnabled(1);
  // The pointer already rests on column 4. Passing over column 3 first makes the next call a real
  // move, so the list has cause to choose the cursor again.
  win32::MouseMoveForTesting(list.m_hWnd, At(list, 1, 3));
  win32::MouseMoveForTesting(list.m_hWnd, At(list, 1, 4));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(::GetCursor(), hand);
}

}  // namespace
}  // namespace account_cells_testing
