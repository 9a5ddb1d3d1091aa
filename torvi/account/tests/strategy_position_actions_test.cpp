// The strategy tab's two changes over fake strategy requests, driven as a person drives
// them: the split dialog of the row menu (typed through the modal responder) with its checks
// and colours, and the Strategy cell's pick list (clicked), which moves only the position
// whose cell opened it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "account/strategy/strategy_cell.h"
#include "account/strategy/strategy_position_view.h"
#include "cash_voucher_fixture.h"
#include "strategy_fixture.h"
#include "ui/widgets/list_popup.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using View = CStrategyPositionView;
using Splits = StrategyPositionRequests::Splits;

constexpr COLORREF kPink = RGB(255, 192, 203);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A client rectangle starts at 0, 0, so half of right and bottom is the centre.
void ClickCentre(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  win32::ClickForTesting(window, POINT{client.right / 2, client.bottom / 2});
}

// Walks the direct children in window order and keeps those whose class name matches exactly,
// including case. Callers rely on that order to tell one input from another.
std::vector<HWND> Children(HWND dialog, const std::u16string& window_class) {
  std::vector<HWND> found;
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child, name, 64);
    if (window_class == name) found.push_back(child);
  }
  return found;
}

// Replaces an edit's text as typed.
void TypeInto(HWND edit, const std::u16string& text) {
  ClickCentre(edit);
  win32::KeyPressForTesting(VK_END);
  // One backspace for each character, starting from the end. The length is read once, before the
  // first key.
  for (int index = ::GetWindowTextLengthW(edit); index > 0; --index) win32::KeyPressForTesting(VK_BACK);
  win32::TypeTextForTesting(text);
}

// Needs one pixel of exactly this colour anywhere in the picture; it says nothing about where or
// how much.
bool HasColour(const win32::WindowImageForTesting& image, COLORREF colour) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.PixelAt(x, y) == colour) return true;
    }
  }
  return false;
}

// Starts each test with two answered positions: O1 in row 0, with quantity 10, strategy 2 and
// buy_sell 2, and O2 in row 1, with quantity 1, strategy 0 and buy_sell 1.
class StrategyActionsTest : public StrategyViewTest {
 protected:
  StrategyActionsTest() {
    Open();
    Answer({{"O1", 10, 2, 2}, {"O2", 1, 0, 1}});
    // The Strategy column, the last, scrolled into the screen's reach.
    CRect strategy;
    list().GetCellRect(0, View::kStrategyColumn, LVIR_BOUNDS, strategy);
    list().Scroll(CSize(strategy.left - 200, 0));
    Settle();
  }
  CMultipurposeGridListCtrl& list() { return view_->GetListForTesting(); }
  CGridColumnTraitStrategyCell& cell() { return *view_->GetStrategyCell(); }

  struct Split {
    // The four inputs as typed (empty: left as shown), or none for an unchanged OK.
    std::vector<std::u16string> inputs;
    INT_PTR button = IDOK;
  };
  // Runs "Split Qty" on `row`; the message box's text, if one came.
  std::u16string RunSplit(int row, const Split& split) {
    list().SetSelectionMark(row);
    std::u16string message;
    // The same responder serves the split dialog and any message box raised over it, so it has to
    // branch on the kind of window. A box is closed at once and its text kept.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.kind == ModalKind::kMessageBox) {
        message = request.text;
        EXPECT_NE(0u, request.flags & MB_ICONERROR);
        return ModalReply::End(IDOK);
      }
      const std::vector<HWND> edits = Children(request.window, u"Edit");
      EXPECT_EQ(4u, edits.size());
      // Bounded by both lists, so a dialog with too few inputs fails the count above without
      // reading past the end.
      for (std::size_t index = 0; index < split.inputs.size() && index < edits.size(); ++index) {
        if (!split.inputs[index].empty()) TypeInto(edits[index], split.inputs[index]);
      }
      ClickCentre(::GetDlgItem(request.window, static_cast<int>(split.button)));
      return ModalReply::Drive();
    });
    view_->OnSplitQty();
    Settle();
    return message;
  }
  CPoint CellCentre(int row, int column) {
    CRect rect;
    list().GetCellRect(row, column, LVIR_BOUNDS, rect);
    return rect.CenterPoint();
  }
  // Clicks the row's Strategy cell; whether the pick list shows.
  bool ClickStrategy(int row) {
    win32::ClickForTesting(list().GetSafeHwnd(), CellCentre(row, View::kStrategyColumn));
    Settle();
    // The popup may not exist yet, so it is checked for null before it is asked whether it shows.
    return cell().GetPopup() != nullptr && cell().GetPopup()->IsWindowVisible();
  }
  // Finds the entry by its text rather than its position. A text that is not there is recorded as
  // a failure, and the test goes on.
  void Pick(const char16_t* text) {
    CListPopup& popup = *cell().GetPopup();
    for (int row = 0; row < popup.GetRowCount(); ++row) {
      if (popup.GetRowText(row) != CString(text)) continue;
      CRect item;
      popup.GetList().GetItemRect(row, &item, LVIR_BOUNDS);
      win32::ClickForTesting(popup.GetList().GetSafeHwnd(), item.CenterPoint());
      Settle();
      return;
    }
    ADD_FAILURE() << "no row " << Utf8Of(CString(text));
  }
};

TEST_F(StrategyActionsTest, TheSplitDialogSendsOnlyPairsThatAddUpToThePosition) {
  // Inputs are typed as quantity, quantity, strategy, strategy, but sent as pairs: 4, 6, 1, 2
  // becomes {4, 1} and {6, 2}. The quantities must add up to O1's 10. The large case is there
  // because 4294967290 + 16 is 2^32 + 10, which would wrap to a matching 10 in 32 bits. Strategy 6
  // is refused while 0 is accepted.
  const struct Case {
    const char* name;
    Split split;
    std::u16string message;
    Splits sent;
  } cases[] = {
      {"4 and 6", {{u"4", u"6", u"1", u"2"}}, u"", {{4, 1}, {6, 2}}},
      {"4 and 5", {{u"4", u"5", u"1", u"2"}}, u"Split Qty incorrect!", {}},
      {"a zero with the whole", {{u"10", u"", u"1", u"2"}}, u"Split Qty incorrect!", {}},
      {"strategy 6", {{u"4", u"6", u"6", u"2"}}, u"Strategy incorrect!", {}},
      {"strategy 0", {{u"3", u"7", u"0", u"0"}}, u"", {{3, 0}, {7, 0}}},
      {"an input past an int", {{u"4294967290", u"16", u"1", u"2"}}, u"Split Qty incorrect!", {}},
      {"OK unchanged", {{}}, u"", {}},
      {"Cancel", {{u"4", u"6", u"1", u"2"}, IDCANCEL}, u"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case looks at request 0, so those of the case before must be gone.
    requests_.splits.clear();
    EXPECT_EQ(c.message, RunSplit(0, c.split));
    if (c.sent.empty()) {
      EXPECT_TRUE(requests_.splits.empty());
      continue;
    }
    ASSERT_EQ(1u, requests_.splits.size());
    EXPECT_EQ(c.sent, requests_.splits[0].splits);
    EXPECT_EQ("O1", requests_.splits[0].order_no);
    EXPECT_EQ("T1", requests_.splits[0].trade_no);
    EXPECT_EQ("K1", requests_.splits[0].skey);
  }
}

TEST_F(StrategyActionsTest, ASellPositionSplitsInRedAndAnyOtherInBlue) {
  // A COLORREF keeps red in its lowest byte: 0xD5D5FF has red FF with green and blue D5, a light
  // red, while 0xFED2C2 has blue FE and red C2, a light blue. Row 0 holds the sell position.
  const struct Case {
    int row;
    COLORREF even;
    COLORREF odd;
  } cases[] = {{0, 0xF8F3FE, 0xD5D5FF}, {1, 0xFEF0ED, 0xFED2C2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    list().SetSelectionMark(c.row);
    bool seen = false;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      win32::PumpUntilIdleForTesting();
      const auto image = win32::RenderWindowToImageForTesting(request.window);
      EXPECT_TRUE(HasColour(image, c.even));
      EXPECT_TRUE(HasColour(image, c.odd));
      seen = true;
      return ModalReply::End(IDCANCEL);
    });
    view_->OnSplitQty();
    EXPECT_TRUE(seen);
  }
  EXPECT_TRUE(requests_.splits.empty());
}

TEST_F(StrategyActionsTest, TheStrategyCellOffersFiveToZeroAndAPickMovesThatRowsPosition) {
  ASSERT_TRUE(ClickStrategy(1)) << "no right-click needed first";
  CListPopup& popup = *cell().GetPopup();
  std::vector<std::string> values;
  for (int row = 0; row < popup.GetRowCount(); ++row) values.push_back(Utf8Of(popup.GetRowText(row)));
  EXPECT_EQ((std::vector<std::string>{"5", "4", "3", "2", "1", "0"}), values);
  EXPECT_EQ(1, cell().GetEditRow());
  // The edited cell is white on blue; the others pink.
  win32::PumpUntilIdleForTesting();
  const auto image = win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
  const CPoint edited = CellCentre(1, View::kStrategyColumn);
  const CPoint other = CellCentre(0, View::kStrategyColumn);
  // Sampled 30 pixels left of the centre, since a point on the digit itself would not match the
  // background colour exactly.
  EXPECT_EQ(kBlue, image.PixelAt(edited.x - 30, edited.y));
  EXPECT_EQ(kPink, image.PixelAt(other.x - 30, other.y));
  Pick(u"3");
  ASSERT_EQ(1u, requests_.updates.size());
  EXPECT_EQ("O2", requests_.updates[0].order_no);
  EXPECT_EQ("K2", requests_.updates[0].skey);
  EXPECT_EQ(3, requests_.updates[0].strategy);
  // The popup is hidden by the pick but not destroyed, so the reference taken earlier can still be
  // used.
  EXPECT_FALSE(popup.IsWindowVisible());
  // -1 stands for no row being edited.
  EXPECT_EQ(-1, cell().GetEditRow());
}

TEST_F(StrategyActionsTest, AListClosedElsewhereOrOutrunByANewAnswerSendsNothing) {
  ASSERT_TRUE(ClickStrategy(0));
  host_.frame().SetActiveWindow();
  win32::ClickForTesting(host_.frame().GetSafeHwnd(), POINT{5, 5});
  Settle();
  EXPECT_FALSE(cell().GetPopup()->IsWindowVisible());
  EXPECT_EQ(-1, cell().GetEditRow()) << "the cell is no longer marked";
  EXPECT_TRUE(requests_.updates.empty());

  // The list opened on O1's row; an answer then puts another position in that row.
  ASSERT_TRUE(ClickStrategy(0));
  // O1 is still in the list, but now in row 1, with O9 in row 0. The pick must change neither: not
  // O9, which did not open the list, nor O1 in its new place.
  Answer({{"O9", 5, 1}, {"O1", 10, 2, 2}});
  Pick(u"4");
  EXPECT_TRUE(requests_.updates.empty()) << "the position that opened the list is no longer there";
}

TEST_F(StrategyActionsTest, AServersRefusalReachesTheMainFrameAndSuccessShowsNothing) {
  ASSERT_TRUE(ClickStrategy(0));
  Pick(u"1");
  ASSERT_EQ(1u, requests_.updates.size());
  // A reference into the vector, good for as long as no further update is recorded.
  const FakeStrategyRequests::Change& change = requests_.updates[0];
  ASSERT_TRUE(change.session);
  MSG message;
  change.result.Run(0);
  // The filter names one message number as both ends of its range, so other messages waiting for
  // the main window cannot affect the result. Result 0 must leave nothing there.
  EXPECT_FALSE(::PeekMessageW(&message, main_->GetSafeHwnd(), 19033, 19033, PM_REMOVE));
  change.result.Run(8103);
  ASSERT_TRUE(::PeekMessageW(&message, main_->GetSafeHwnd(), 19033, 19033, PM_REMOVE));
  // The refusal code travels unchanged in wParam.
  EXPECT_EQ(8103u, message.wParam);
}

}  // namespace
}  // namespace account_testing
