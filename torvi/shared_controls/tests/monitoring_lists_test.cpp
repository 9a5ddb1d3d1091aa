// The monitoring panes' lists driven as a person does: header clicks and drags, double
// clicks that edit only where the list allows, the hand over clickable cells, Escape and
// Enter in an editor, arrow keys, a right click, and the no-header list's presses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "shared_controls/monitoring/color_head_list.h"
#include "shared_controls/monitoring/grid_no_head_list.h"
#include "shared_controls/monitoring/monitoring_messages.h"
#include "shared_controls_test_support.h"
#include "ui/grid/traits/grid_column_trait_buttons.h"
#include "ui/grid/traits/grid_column_trait_edit.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/recording_dc.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace shared_controls_test {
namespace {

// Creates real list windows on the host, drives them with simulated mouse and keyboard input, and
// reads back texts, cursor, focus, editor state and the messages the host received. Fill gives the
// lists a common content, so expected texts follow from row and column. A spy on the host collects
// four kinds of message for the length of a test, so counts run across all lists that test makes.
// Input is followed by Pump before results are read, since notices to the parent are posted and
// arrive later.
constexpr int kColumns = 5;
constexpr int kRows = 3;
// An id for which the lists have no special rule. Tests add 1 to it where two lists must be told
// apart.
constexpr int kOtherListId = 30300;

class MonitoringListTest : public ControlTest {
 protected:
  // An editor opened only by the list's own rules, never by the grid's click on a cell.
  class DoubleClickEdit : public CGridColumnTraitEdit {
   public:
    // Refuses the grid's own start of an editor, so an editor that opens was opened by the list's
    // double-click rule.
    bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return false; }
  };

  // A list of `kColumns` editable columns and `kRows` rows; row r, column c holds "r.c",
  // column 1 counts down so that sorting by it reverses the rows.
  // `column_one`, when given, makes column 1's trait.
  void Fill(CGridTorviList& list, int id, DWORD style = 0,
            std::function<CGridColumnTrait*(CGridTorviList&)> column_one = nullptr) {
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | style, CRect(10, 10, 690, 400), &host_, id));
    for (int column = 0; column < kColumns; ++column) {
      // The factory runs after Create, so a trait that is set up with its list finds the list's
      // window in place.
      CGridColumnTrait* trait = column == 1 && column_one ? column_one(list) : new DoubleClickEdit;
      list.InsertColumnTrait(column, u"Col", LVCFMT_LEFT, 90, column, trait);
    }
    for (int row = 0; row < kRows; ++row) {
      CString key;
      key.Format(u"K%d", row);
      // Texts are set at the index InsertItem returns, which need not be the one asked for.
      const int at = list.InsertItem(row, key);
      for (int column = 1; column < kColumns; ++column) {
        CString text;
        // With three rows, column 1 reads "3.1", "2.1", "1.1" from the top, while column 3 reads
        // "0.3", "1.3", "2.3".
        text.Format(u"%d.%d", column == 1 ? kRows - row : row, column);
        list.SetItemText(at, column, text);
      }
    }
    Pump();
  }

  // Filters by message number alone, so sent messages are found too; a test that cares looks at
  // `posted`.
  std::vector<win32::SpiedMessage> Posted(UINT message) const {
    std::vector<win32::SpiedMessage> found;
    for (const win32::SpiedMessage& m : spy_->messages()) {
      if (m.message == message) found.push_back(m);
    }
    return found;
  }

  // The point is in the header's client coordinates, so it must be used with the header's window
  // and not the list's.
  POINT HeaderCentre(CColorHeadList& list, int column) {
    CRect rect;
    list.GetColorHeader().GetItemRect(column, &rect);
    return POINT{rect.CenterPoint().x, rect.CenterPoint().y};
  }

  void SetUp() override {
    ControlTest::SetUp();
    spy_ = std::make_unique<win32::MessageSpyForTesting>(host_.m_hWnd);
    spy_->KeepOnly({WM_LIST_HEADER_CLICKED, WM_LIST_CELL_EDITED, WM_NOHEAD_CELL_EDITED, WM_CONTEXTMENU});
  }
  void TearDown() override {
    // The spy goes before the base class tears down, while the host it watches still exists.
    spy_.reset();
    ControlTest::TearDown();
  }

  std::unique_ptr<win32::MessageSpyForTesting> spy_;
};

TEST_F(MonitoringListTest, AHeaderClickSortsAndTellsTheParentOnlyWithTheNoticeOn) {
  CColorHeadList list;
  Fill(list, kOtherListId);
  ASSERT_NE(list.GetColorHeader().m_hWnd, nullptr);
  ASSERT_EQ(list.GetColorHeader().m_hWnd, list.GetHeaderCtrl()->m_hWnd);
  win32::ClickForTesting(list.GetColorHeader().m_hWnd, HeaderCentre(list, 1));
  Pump();
  EXPECT_EQ(list.GetKeyIndex(u"K2"), 2) << "the keyed grid's own click keeps the keys";
  EXPECT_TRUE(Posted(WM_LIST_HEADER_CLICKED).empty());
  list.DestroyWindow();

  CColorHeadList quiet;
  Fill(quiet, kOtherListId + 1);
  // Column 1 counts down, so sorting by it would bring K2 to the top; K0 staying first shows that
  // the click did not sort.
  quiet.m_bHeaderSort = false;
  quiet.SetHeaderClickNotify(true, true);
  // Tracing starts before the click to catch the repaint it causes as well as the render below.
  win32::ScopedGdiTraceForTesting trace;
  win32::ClickForTesting(quiet.GetColorHeader().m_hWnd, HeaderCentre(quiet, 1));
  Pump();
  EXPECT_EQ(quiet.GetItemText(0, 0), u"K0");
  const std::vector<win32::SpiedMessage> clicks = Posted(WM_LIST_HEADER_CLICKED);
  win32::RenderWindowToImageForTesting(quiet.GetColorHeader().m_hWnd);
  int gold = 0;
  for (const win32::GdiCallForTesting& call : trace.calls()) {
    if (call.call.rfind("DrawText(", 0) == 0 && call.text_color == RGB(255, 215, 0)) ++gold;
  }
  EXPECT_GE(gold, 1) << "the click repaints the header with the clicked column's title marked";
  quiet.RemoveClick();
  // Drops the gold titles recorded so far, so the loop below judges only what is painted after
  // RemoveClick.
  trace.Clear();
  win32::RenderWindowToImageForTesting(quiet.GetColorHeader().m_hWnd);
  for (const win32::GdiCallForTesting& call : trace.calls()) EXPECT_NE(call.text_color, RGB(255, 215, 0));
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].wParam, 0u);
  // The low word of lParam is the clicked column and the high word the list's id. An id must fit
  // 16 bits to survive this, as 30301 does.
  EXPECT_EQ(LOWORD(clicks[0].lParam), 1);
  EXPECT_EQ(HIWORD(clicks[0].lParam), kOtherListId + 1);
  EXPECT_TRUE(clicks[0].posted);
}

TEST_F(MonitoringListTest, AListFromADialogTemplateGetsTheColourHeaderToo) {
  // Makes a plain list view first and attaches the class afterwards, the way a dialog's control is
  // taken over. The window already exists by then, so the header and the extended style must be
  // set up on attaching and not on creation.
  const HWND made =
      ::CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 10, 600, 300, host_.m_hWnd,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOtherListId)), nullptr, nullptr);
  ASSERT_NE(made, nullptr);
  CColorHeadList list;
  ASSERT_TRUE(list.SubclassWindow(made));
  EXPECT_NE(list.GetColorHeader().m_hWnd, nullptr);
  EXPECT_EQ(list.GetColorHeader().m_hWnd, ListView_GetHeader(made));
  EXPECT_TRUE(list.GetExtendedStyle() & LVS_EX_FULLROWSELECT) << "the grid's own style";
  list.DestroyWindow();
}

TEST_F(MonitoringListTest, HeaderColumnsCannotBeDraggedAnotherPlace) {
  CColorHeadList list;
  Fill(list, kOtherListId);
  win32::DragForTesting(list.GetColorHeader().m_hWnd, HeaderCentre(list, 1), HeaderCentre(list, 3), 8);
  Pump();
  int order[kColumns] = {};
  ASSERT_TRUE(list.GetColumnOrderArray(order, kColumns));
  // Had the drag worked, column 1 would have left its place, as in 0, 2, 3, 1, 4.
  for (int column = 0; column < kColumns; ++column) EXPECT_EQ(order[column], column);
}

TEST_F(MonitoringListTest, ADoubleClickEditsOnlyTheCellsTheListsIdAllows) {
  // Which cells open depends on id, row and column together. Column 2 of the team accounts list
  // opens in the last row but not in row 0, and a list with another id refuses row 0 but opens its
  // last row.
  const struct {
    int id;
    int row;
    int column;
    bool opens;
  } cases[] = {
      {CColorHeadList::kTeamListId, 0, 3, false},
      {CColorHeadList::kTeamListId, 0, 2, true},
      {CColorHeadList::kTeamListId, 1, 4, true},
      {CColorHeadList::kTeamAccountsListId, 0, 4, true},
      {CColorHeadList::kTeamAccountsListId, 0, 2, false},
      {CColorHeadList::kTeamAccountsListId, kRows - 1, 2, true},
      {kOtherListId, 0, 2, false},
      {kOtherListId, kRows - 1, 1, true},
  };
  for (const auto& c : cases) {
    CColorHeadList list;
    Fill(list, c.id);
    win32::DoubleClickForTesting(list.m_hWnd, CellCentre(list, c.row, c.column));
    Pump();
    EXPECT_EQ(list.IsCellEditorOpen(), c.opens) << c.id << " row " << c.row << " column " << c.column;
    // Leaves the editor by Escape so that no edit is pending when the list is destroyed.
    if (list.IsCellEditorOpen()) {
      win32::KeyPressForTesting(VK_ESCAPE);
      Pump();
    }
    list.DestroyWindow();
  }
  CColorHeadList off;
  Fill(off, kOtherListId);
  // The cell clicked next is the one that opened in the table's last case, so the switch alone
  // makes the difference.
  off.m_bCellEdit = false;
  win32::DoubleClickForTesting(off.m_hWnd, CellCentre(off, kRows - 1, 1));
  Pump();
  EXPECT_FALSE(off.IsCellEditorOpen()) << "editing switched off";
}

TEST_F(MonitoringListTest, EnterKeepsAnEditAndTellsTheParentEscapeLeavesTheCell) {
  CColorHeadList list;
  Fill(list, kOtherListId);
  // A list with this id does not edit its first row, so the last one is used.
  const int last = kRows - 1;
  win32::DoubleClickForTesting(list.m_hWnd, CellCentre(list, last, 3));
  Pump();
  ASSERT_TRUE(list.IsCellEditorOpen());
  // End puts the caret behind the text whatever the editor had selected, so the 9 is appended:
  // "2.3" becomes "2.39".
  win32::KeyPressForTesting(VK_END);
  win32::TypeTextForTesting(u"9");
  win32::KeyPressForTesting(VK_ESCAPE);
  Pump();
  EXPECT_FALSE(list.IsCellEditorOpen());
  EXPECT_EQ(list.GetItemText(last, 3), u"2.3");
  EXPECT_TRUE(Posted(WM_LIST_CELL_EDITED).empty());

  win32::DoubleClickForTesting(list.m_hWnd, CellCentre(list, last, 3));
  Pump();
  ASSERT_TRUE(list.IsCellEditorOpen());
  win32::KeyPressForTesting(VK_END);
  win32::TypeTextForTesting(u"9");
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  EXPECT_EQ(list.GetItemText(last, 3), u"2.39");
  const std::vector<win32::SpiedMessage> edits = Posted(WM_LIST_CELL_EDITED);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].wParam, static_cast<WPARAM>(kOtherListId));
  // Row in the low word, column in the high word: row 2 and column 3 give 0x00030002. The list's
  // id travels in wParam, unlike in the header notice.
  EXPECT_EQ(LOWORD(edits[0].lParam), last);
  EXPECT_EQ(HIWORD(edits[0].lParam), 3);
}

TEST_F(MonitoringListTest, TheHandShowsOverClickableCellsOfRowsThatExist) {
  CColorHeadList list;
  Fill(list, kOtherListId);
  list.AddClickableColumn(1);
  // The system's cursors are shared and loading one again gives the same handle, so handles can be
  // compared.
  const HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
  win32::MouseMoveForTesting(list.m_hWnd, CellCentre(list, 1, 1));
  Pump();
  EXPECT_EQ(::GetCursor(), hand);
  win32::MouseMoveForTesting(list.m_hWnd, CellCentre(list, 1, 2));
  Pump();
  EXPECT_NE(::GetCursor(), hand) << "not a clickable column";
  CRect last;
  list.GetCellRect(kRows - 1, 1, LVIR_BOUNDS, last);
  // Stays within the clickable column but three row heights below the last row, so only the
  // missing row can rule out the hand.
  win32::MouseMoveForTesting(list.m_hWnd, POINT{last.CenterPoint().x, last.bottom + 3 * last.Height()});
  Pump();
  EXPECT_NE(::GetCursor(), hand) << "below the last row";
}

TEST_F(MonitoringListTest, ArrowKeysMoveNothingInEitherList) {
  CColorHeadList head;
  Fill(head, kOtherListId);
  CGridNoHeadList plain;
  Fill(plain, kOtherListId + 1, LVS_NOCOLUMNHEADER);
  // The casts give both entries one type, which a braced list in a for loop needs.
  for (CGridTorviList* list : {static_cast<CGridTorviList*>(&head), static_cast<CGridTorviList*>(&plain)}) {
    list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->SetFocus();
    win32::KeyPressForTesting(VK_DOWN);
    win32::KeyPressForTesting(VK_RIGHT);
    win32::KeyPressForTesting(VK_END);
    Pump();
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_EQ(list->GetNextItem(-1, LVNI_FOCUSED), 0);
  }
}

TEST_F(MonitoringListTest, ARowIsDraggedOnlyWithTheRowDragSwitchOn) {
  // The value serves as the switch, as the offset of the list's id and as the number of drags
  // expected.
  for (int drag : {0, 1}) {
    CColorHeadList list;
    list.m_bRowDrag = drag;
    Fill(list, kOtherListId + drag);
    int drags = 0;
    {
      // A drag runs a modal loop of its own, so the responder must be in place before the mouse
      // moves. It counts the drag and ends it with no effect.
      win32::testing::ScopedModalResponder responder([&drags](const win32::ModalRequest& request) {
        if (request.kind == win32::ModalKind::kDragDrop) ++drags;
        return win32::ModalReply::End(DROPEFFECT_NONE);
      });
      win32::DragForTesting(list.m_hWnd, CellCentre(list, 0, 2), CellCentre(list, 2, 2), 8);
      Pump();
    }
    EXPECT_EQ(drags, drag) << drag;
    // The rows stay where they were either way.
    EXPECT_EQ(list.GetItemText(0, 0), CString(u"K0")) << drag;
    list.DestroyWindow();
  }
}

TEST_F(MonitoringListTest, AScrollTakesTheFocusToTheListOnlyWithTheGridScrollSwitchOn) {
  for (bool grid_scroll : {true, false}) {
    CColorHeadList list;
    list.m_bGridScroll = grid_scroll;
    Fill(list, kOtherListId + (grid_scroll ? 1 : 0));
    // Takes the focus away first; otherwise the list might hold it already and the scroll would
    // prove nothing.
    host_.SetFocus();
    Pump();
    // Three rows fit the list without scrolling, so it is the message itself that moves the focus
    // and not any movement of rows.
    list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    Pump();
    EXPECT_EQ(::GetFocus() == list.m_hWnd, grid_scroll) << grid_scroll;
    list.DestroyWindow();
  }
}

TEST_F(MonitoringListTest, ARightClickSelectsItsRowAndTheContextMenuReachesTheParent) {
  CColorHeadList list;
  Fill(list, kOtherListId);
  win32::ClickForTesting(list.m_hWnd, CellCentre(list, 1, 2), win32::MouseButtonForTesting::kRight);
  Pump();
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
  const std::vector<win32::SpiedMessage> menus = Posted(WM_CONTEXTMENU);
  ASSERT_FALSE(menus.empty());
  // WM_CONTEXTMENU carries screen coordinates, so the cell's centre is converted before it is
  // compared.
  CPoint screen = CellCentre(list, 1, 2);
  list.ClientToScreen(&screen);
  EXPECT_EQ(GET_X_LPARAM(menus.back().lParam), screen.x);
  EXPECT_EQ(GET_Y_LPARAM(menus.back().lParam), screen.y);
}

TEST_F(MonitoringListTest, TheNoHeaderListEditsColumnsTwoAndFourOnADoubleClick) {
  const struct {
    int column;
    bool opens;
  } cases[] = {{1, false}, {2, true}, {3, false}, {4, true}};
  // Row 0 is clicked throughout, so here the column decides and the row need not be the last,
  // unlike in the colour-head list.
  for (const auto& c : cases) {
    CGridNoHeadList list;
    Fill(list, kOtherListId, LVS_NOCOLUMNHEADER);
    win32::DoubleClickForTesting(list.m_hWnd, CellCentre(list, 0, c.column));
    Pump();
    EXPECT_EQ(list.IsCellEditorOpen(), c.opens) << c.column;
    if (c.column == 4) {
      win32::KeyPressForTesting(VK_END);
      win32::TypeTextForTesting(u"5");
      win32::KeyPressForTesting(VK_RETURN);
      Pump();
      EXPECT_EQ(list.GetItemText(0, 4), u"0.45");
      const std::vector<win32::SpiedMessage> edits = Posted(WM_NOHEAD_CELL_EDITED);
      // The spy has run since the first pass, so a count of one also shows that Escape in column 2
      // sent no notice.
      ASSERT_EQ(edits.size(), 1u);
      EXPECT_EQ(edits[0].wParam, static_cast<WPARAM>(kOtherListId));
      EXPECT_EQ(LOWORD(edits[0].lParam), 0);
      EXPECT_EQ(HIWORD(edits[0].lParam), 4);
    } else if (list.IsCellEditorOpen()) {
      win32::KeyPressForTesting(VK_ESCAPE);
      Pump();
    }
    list.DestroyWindow();
  }
}

TEST_F(MonitoringListTest, ARightsListTogglesItsColumnOneCheckBoxOnOnePress) {
  for (const int id : {CGridNoHeadList::kRightsListId, CGridNoHeadList::kOtherRightsListId, kOtherListId}) {
    CGridNoHeadList list;
    std::vector<std::pair<int, int>> toggles;
    Fill(list, id, LVS_NOCOLUMNHEADER, [&toggles](CGridTorviList& owner) -> CGridColumnTrait* {
      auto* box = CGridColumnTraitCheckBox::CreateInstance();
      // The callback notes the row and the new state of each toggle, so the number of entries is
      // the number of toggles.
      box->Init(owner, [&toggles](int row, int state) { toggles.emplace_back(row, state); });
      return box;
    });
    win32::ClickForTesting(list.m_hWnd, CellCentre(list, 1, 1));
    // A press beside the box in the same row must add no toggle; a rights list therefore ends with
    // one entry and not two.
    win32::ClickForTesting(list.m_hWnd, CellCentre(list, 1, 2));
    Pump();
    // Under any other id a single press on the box does not toggle it, so no entry is expected
    // there.
    EXPECT_EQ(toggles.size(), id != kOtherListId ? 1u : 0u) << id;
    if (!toggles.empty()) EXPECT_EQ(toggles[0].first, 1);
    EXPECT_EQ(::GetFocus(), list.m_hWnd) << "a press takes the focus";
    list.DestroyWindow();
  }
}

}  // namespace
}  // namespace shared_controls_test
