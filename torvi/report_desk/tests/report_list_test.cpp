// The report list in a parent window of its own: the row tip hand-off, the refused column
// drag, the label-edit notice and the drawing of the state, save-as and schedule cells.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kit_testing/ui_test_host.h"
#include "mfc/afxwin.h"
#include "mfc/message_map.h"
#include "report_desk/report_list.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "win32/listview.h"
#include "win32/recording_dc.h"
#include "win32/ui_test_hooks.h"

namespace {

// Stands in as the list's parent and keeps what the list reports: the wParam of each row tip
// message in order of arrival, and a count of label edits. The tests read these members directly,
// so the handlers only record and return 0.
class TipParent : public CWnd {
 public:
  // Holds the row, or -1 cast to WPARAM once the pointer has left it. The order matters, as the
  // tip test compares the whole sequence.
  std::vector<WPARAM> tips;
  int edits = 0;

 protected:
  LRESULT OnTip(WPARAM wParam, LPARAM) {
    tips.push_back(wParam);
    return 0;
  }
  LRESULT OnEdited(WPARAM, LPARAM) {
    ++edits;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

// Without these entries the messages would fall through to default handling and tips would stay
// empty.
BEGIN_MESSAGE_MAP(TipParent, CWnd)
  ON_MESSAGE(WM_REPORT_ROW_TIP, &TipParent::OnTip)
  ON_MESSAGE(WM_REPORT_LABEL_EDITED, &TipParent::OnEdited)
END_MESSAGE_MAP()

class ReportListTest : public kit_testing::UiTest {
 protected:
  // Builds the layout the tests address by number: rows 0 to 3, and columns 1 name, 2 state, 3
  // save-as and 4 schedule. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(parent_.CreateEx(0, AfxRegisterWndClass(0), u"lists", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(0, 0, 600, 300), nullptr, 0));
    ASSERT_TRUE(
        list_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 580, 260), &parent_, 100));
    list_.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
    // The hidden label takes column 0 and holds the row key, which is why the visible columns and
    // the SetItemText calls start at 1.
    list_.InsertHiddenLabelColumn();
    list_.InsertColumnTrait(1, u"NAME", LVCFMT_LEFT, 120, 0, CGridColumnTraitText::CreateInstance());
    list_.InsertColumnTrait(2, u"STATE", LVCFMT_LEFT, 120, 1, CGridColumnTraitReport::CreateInstance());
    list_.InsertColumnTrait(3, u"SAVE", LVCFMT_LEFT, 120, 2, CGridColumnTraitReportSaveAs::CreateInstance());
    auto* schedule = CGridColumnTraitSchedule::CreateInstance();
    schedule->AddItem(1, u"Daily");
    list_.InsertColumnTrait(4, u"WHEN", LVCFMT_LEFT, 120, 3, schedule);
    for (int row = 0; row < 4; ++row) {
      // Row 2 gets the key "k2". One character is added to '0', so this suits at most ten rows.
      const std::u16string key = u"k" + std::u16string(1, static_cast<char16_t>(u'0' + row));
      list_.InsertItem(row, key.c_str());
      list_.SetItemText(row, 1, u"Statement");
      list_.SetItemText(row, 2, u"VIEW");
      list_.SetItemText(row, 3, u"SAVE AS");
      list_.SetItemText(row, 4, u"Daily");
    }
    win32::PumpUntilIdleForTesting();
  }
  // Destroying the parent window takes its child, the list, with it.
  void TearDown() override {
    parent_.DestroyWindow();
    kit_testing::UiTest::TearDown();
  }

  CPoint CellCentre(int row, int column) {
    CRect cell;
    list_.GetCellRect(row, column, LVIR_BOUNDS, cell);
    return cell.CenterPoint();
  }

  // Pumps after the move so that any message it causes has reached the parent before a test looks
  // at tips.
  void Move(int row, int column) {
    win32::MouseMoveForTesting(list_.GetSafeHwnd(), CellCentre(row, column));
    win32::PumpUntilIdleForTesting();
  }

  // The fills the list's paint made.
  std::vector<std::string> Fills() {
    // The trace has to be open before the list is drawn, and its calls are read while it is still
    // in scope.
    win32::ScopedGdiTraceForTesting trace;
    list_.Invalidate();
    win32::RenderWindowToImageForTesting(list_.GetSafeHwnd());
    std::vector<std::string> fills;
    for (const auto& call : trace.calls()) {
      // FillSolidRect is an opaque ExtTextOut in the DC's back colour.
      if (call.call.rfind("FillRect(", 0) == 0) fills.push_back(call.call);
      if (call.call.rfind("ExtTextOut", 0) == 0 && call.call.find("ETO_OPAQUE") != std::string::npos) {
        // RGB(0x99, 0xcc, 0x00) becomes "#99cc00". The hex digits are lower case, so the colours
        // the tests look for must be too.
        char colour[16];
        std::snprintf(colour, sizeof(colour), "#%02x%02x%02x", GetRValue(call.bk_color), GetGValue(call.bk_color),
                      GetBValue(call.bk_color));
        fills.push_back(colour);
      }
    }
    return fills;
  }
  // Searches for a substring because a FillRect entry is the whole call text while an ExtTextOut
  // entry is the bare colour.
  static bool Has(const std::vector<std::string>& calls, const std::string& colour) {
    for (const auto& call : calls) {
      if (call.find(colour) != std::string::npos) return true;
    }
    return false;
  }

  TipParent parent_;
  CReportList list_;
};

TEST_F(ReportListTest, WithTipsOnASelectedRowTellsTheParentOnceAndLeavingItTellsAgain) {
  CString text;
  EXPECT_FALSE(list_.IsRowTipEnabled());
  // Row 1 is selected before tips are enabled, so the silence that follows is due to the switch
  // and not to a missing selection.
  list_.SelectRow(1, TRUE);
  list_.OnDisplayCellTooltip(1, 1, text);
  Move(2, 1);
  EXPECT_TRUE(parent_.tips.empty()) << "tips are off at first";

  list_.EnableRowTip(TRUE);
  list_.OnDisplayCellTooltip(0, 1, text);
  EXPECT_TRUE(parent_.tips.empty()) << "an unselected row sends nothing";
  // Two columns of one selected row give a single message: the list remembers the row it told of,
  // not the cell.
  list_.OnDisplayCellTooltip(1, 1, text);
  list_.OnDisplayCellTooltip(1, 2, text);
  EXPECT_EQ(parent_.tips, std::vector<WPARAM>{1});
  EXPECT_EQ(list_.GetTipRowForTesting(), 1);
  Move(1, 3);
  EXPECT_EQ(parent_.tips.size(), 1u) << "moving within the row sends nothing";
  Move(3, 1);
  EXPECT_EQ(parent_.tips, (std::vector<WPARAM>{1, static_cast<WPARAM>(-1)}));
  EXPECT_EQ(list_.GetTipRowForTesting(), -1);
  // The tip row is already -1, so a further move has nothing to take back.
  Move(2, 1);
  EXPECT_EQ(parent_.tips.size(), 2u);
}

TEST_F(ReportListTest, AColumnHeaderCannotBeDraggedAndTheHeaderIsTheColourHeader) {
  EXPECT_EQ(list_.GetColorHeader().GetSafeHwnd(), ListView_GetHeader(list_.GetSafeHwnd()));
  NMHEADERW drag{};
  drag.hdr.hwndFrom = ListView_GetHeader(list_.GetSafeHwnd());
  drag.hdr.code = HDN_BEGINDRAG;
  drag.iItem = 2;
  // A header sends its notices to its parent, which is the list, so the test sends this one there.
  // The answer 1 keeps the header from starting its own drag.
  const LRESULT refused = list_.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&drag));
  EXPECT_EQ(refused, 1);
}

TEST_F(ReportListTest, StateCellsAreDrawnByItemDataAndUnknownStatesByTheList) {
  // Only the item data differs between the rows; their texts stay as SetUp wrote them. State 3
  // colours both its state and save-as cells, and so does 5.
  list_.SetItemData(0, 3);
  list_.SetItemData(1, 5);
  list_.SetItemData(2, 0);
  list_.SetItemData(3, 6);
  auto fills = Fills();
  EXPECT_TRUE(Has(fills, "#99cc00")) << "DOWNLOAD green";
  EXPECT_TRUE(Has(fills, "#005500")) << "AVAILABLE dark green";
  EXPECT_TRUE(Has(fills, "#ffc0cb")) << "AVAILABLE's pink SAVE AS";
  EXPECT_TRUE(Has(fills, "#cccccc")) << "DOWNLOAD's grey SAVE AS";
  // With rows 2 and 3 already at 0 and 6, this leaves no row in a coloured state, so any listed
  // colour would have to come from 0 or 6.
  list_.SetItemData(0, 0);
  list_.SetItemData(1, 6);
  fills = Fills();
  for (const char* colour : {"#99cc00", "#005500", "#ffc0cb", "#cccccc", "#ffff00", "#ffd800"}) {
    EXPECT_FALSE(Has(fills, colour)) << colour << ": 0 and 6 are the list's own";
  }
  list_.SetItemData(2, 2);
  list_.SetItemData(3, 4);
  fills = Fills();
  EXPECT_TRUE(Has(fills, "#ffff00")) << "PROCESSING yellow";
  EXPECT_TRUE(Has(fills, "#ffd800")) << "DOWNLOADING gold";
}

TEST_F(ReportListTest, TheScheduleCellOpensItsDropDownOnlyInTheLastRow) {
  auto* schedule = list_.GetColumnTrait(4);
  ASSERT_NE(schedule, nullptr);
  // Four rows make row 3 the last; rows 0 and 2 are refused.
  EXPECT_FALSE(schedule->OnClickEditStart(list_, 0, 4, CPoint()));
  EXPECT_FALSE(schedule->OnClickEditStart(list_, 2, 4, CPoint()));
  EXPECT_TRUE(schedule->OnClickEditStart(list_, 3, 4, CPoint()));
  EXPECT_TRUE(list_.GetColumnTrait(2)->OnClickEditStart(list_, 0, 2, CPoint()));
  EXPECT_EQ(list_.GetColumnTrait(2)->OnEditBegin(list_, 0, 2), nullptr) << "a state cell opens no editor";
}

}  // namespace
