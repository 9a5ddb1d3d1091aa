// The order-event name tables and the choice pop-up of the order cells, clicked as a person
// does: the rows each list type offers, the codes a click posts, a click elsewhere, and the
// pop-up's height.
#include <gtest/gtest.h>

#include "config_store/config_data.h"
#include "shared_controls/order_event_names.h"
#include "shared_controls/today_order_list_popup.h"
#include "shared_controls_test_support.h"
#include "win32/listview.h"

namespace shared_controls_test {
namespace {

// The first index is the language (0 English, 1 traditional, 2 simplified Chinese) and the second
// the entry. The empty texts are entries too, so they have to stay in place for the later ones to
// keep their numbers.
TEST(OrderEventNamesTest, TheTablesHoldTheirEntriesInEachLanguage) {
  struct Case {
    const CString& entry;
    const char16_t* text;
  };
  const Case cases[] = {
      {OrderChoiceNames[2][3], u"待机"},
      {OrderChoiceNames[1][3], u"待機"},
      {OrderChoiceNames[0][1], u"Cancelled"},
      {OrderChoiceNames[0][8], u"Cancelled"},
      {OrderChoiceNames[1][8], u"取消"},
      {OrderChoiceNames[0][7], u"Queue"},
      {OrderEventNames[0][16], u""},
      {OrderEventNames[0][6], u""},
      {OrderEventNames[0][12], u"Amend Price&Qty"},
      {OrderEventNames[1][14], u"觸發"},
      {ApprovalStateNames[2][4], u""},
      {ApprovalStateNames[1][2], u"拒絕"},
      {OrderActionNames[0][13], u"CreditPending"},
      {OrderActionNames[2][15], u"账户编号"},
      {OrderActionNames[1][16], u"OAPI"},
      {OrderActionNames[2][19], u"移动设备"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.entry, CString(c.text));
  // Entries 1 and 8 both read as cancelled, so a change to one text has to be made to the other in
  // each language.
  for (int language = 0; language < kOrderNameLanguages; ++language) {
    EXPECT_EQ(OrderChoiceNames[language][1], OrderChoiceNames[language][8]);
  }
}

// Language 3 and entry 9 are the first values past the end, and -1 the first before the start;
// each gives an empty string. The filled reading fixes the argument order as language, then entry.
TEST(OrderEventNamesTest, ReadingsOutsideTheTableAreEmpty) {
  EXPECT_EQ(OrderChoiceName(1, 4), CString(u"等待"));
  EXPECT_TRUE(OrderChoiceName(3, 0).IsEmpty());
  EXPECT_TRUE(OrderChoiceName(-1, 0).IsEmpty());
  EXPECT_TRUE(OrderChoiceName(0, 9).IsEmpty());
  EXPECT_TRUE(OrderChoiceName(0, -1).IsEmpty());
}

class OrderChoicePopupTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    CreateGrid(grid_, {u"Order", u"Status"}, {{u"1", u"Queue"}, {u"2", u"Filled"}});
    ASSERT_TRUE(popup_.Create());
    popup_.SetGridWnd(grid_.GetSafeHwnd());
    // The pop-up keeps a pointer to current_row_ and writes -1 through it when it closes, which is
    // how the tests see that the open row was given up.
    popup_.SetCurRowPtr(&current_row_);
    // Row 1, column 2: the pair a posted choice carries back in its lParam.
    popup_.SetCell(1, 2);
  }
  // Type and options are set before RefreshList, which builds the rows from them, and the window
  // is shown only once it has its size.
  void Show(int type, int options) {
    popup_.SetListType(type);
    popup_.SetAckOptions(options);
    popup_.RefreshList();
    // A real row number, so that a later -1 can only come from the pop-up closing and not from the
    // field's initial value.
    current_row_ = 1;
    // SWP_NOSIZE makes the two zeros count for nothing; the size RefreshList gave the window
    // stays.
    popup_.SetWindowPos(nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    popup_.ShowWindow(SW_SHOW);
    popup_.SetActiveWindow();
    Pump();
  }
  void ClickRow(int row) {
    // The rectangle is in the list's client coordinates, which is also what the click on the
    // list's own window takes.
    CRect rect;
    popup_.GetList().GetItemRect(row, &rect, LVIR_BOUNDS);
    win32::ClickForTesting(popup_.GetList().GetSafeHwnd(), rect.CenterPoint());
    Pump();
  }
  std::vector<win32::SpiedMessage> Choices() const {
    std::vector<win32::SpiedMessage> choices;
    for (const auto& m : host_.cell_messages) {
      if (m.message == WM_ORDER_CELL_CHOICE) choices.push_back(m);
    }
    return choices;
  }

  CGridListCtrlEx grid_;
  CTodayOrderListPopup popup_;
  int current_row_ = -1;
};

TEST_F(OrderChoicePopupTest, EachListTypeOffersItsRows) {
  struct Case {
    int type;
    int options;
    std::vector<CString> rows;
  };
  const Case cases[] = {
      {0, 0, {u"Inactive", u"Cancelled"}},
      {1, 0, {u"Done", u"Standby", u"Waiting"}},
      {1, 1, {u"Done", u"Standby"}},
      {1, 2, {u"Done", u"Waiting"}},
      {1, 3, {u"Waiting"}},
      {3, 0, {u"Queue", u"Cancelled"}},
      {4, 0, {u"Ack it"}},
  };
  for (const Case& c : cases) {
    Show(c.type, c.options);
    EXPECT_EQ(ChoiceRows(&popup_), c.rows) << "type " << c.type << " options " << c.options;
  }
}

// A lone "Waiting" posts 0, although the same text posts 2 when it stands beside "Done". The code
// depends on the list type and options, not on the text alone.
TEST_F(OrderChoicePopupTest, TheSingleWaitingRowPostsZeroWithTheCell) {
  Show(1, 3);
  ClickRow(0);
  const auto choices = Choices();
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].wParam, 0u);
  // The low word is the row and the high word the column given to SetCell in SetUp.
  EXPECT_EQ(LOWORD(choices[0].lParam), 1);
  EXPECT_EQ(HIWORD(choices[0].lParam), 2);
  EXPECT_FALSE(popup_.IsWindowVisible());
  EXPECT_EQ(current_row_, -1);
}

TEST_F(OrderChoicePopupTest, TheRowsPostTheirCodes) {
  struct Case {
    int type;
    int options;
    int row;
    int code;
  };
  // Type 1 with options 2 offers "Done" and "Waiting"; clicking row 1 there posts 2, so the code
  // is not simply the row's index.
  const Case cases[] = {{0, 0, 1, 1}, {1, 0, 1, 1}, {1, 0, 2, 2}, {1, 2, 1, 2}, {3, 0, 0, 0}};
  for (const Case& c : cases) {
    // Each case expects exactly one choice, so the message of the case before has to go first.
    host_.cell_messages.clear();
    Show(c.type, c.options);
    ClickRow(c.row);
    const auto choices = Choices();
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(static_cast<int>(choices[0].wParam), c.code) << c.type << "/" << c.row;
  }
}

TEST_F(OrderChoicePopupTest, TheAreaBelowTheRowsPostsMinusOne) {
  Show(0, 0);
  // The list is as high as its rows; make room below them to click into.
  CRect list;
  popup_.GetList().GetWindowRect(&list);
  // Both windows grow by 30, because a child is clipped to its parent and the list alone would
  // gain no visible room.
  popup_.SetWindowPos(nullptr, 0, 0, list.Width(), list.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
  popup_.GetList().SetWindowPos(nullptr, 0, 0, list.Width(), list.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  // Halfway into the added strip: a list 37 high becomes 67 and is clicked at 52, below its last
  // row.
  win32::ClickForTesting(popup_.GetList().GetSafeHwnd(), POINT{10, list.Height() + 15});
  Pump();
  const auto choices = Choices();
  ASSERT_EQ(choices.size(), 1u);
  // wParam is unsigned, so the cast back to int is what makes the posted -1 comparable.
  EXPECT_EQ(static_cast<int>(choices[0].wParam), -1);
  EXPECT_FALSE(popup_.IsWindowVisible());
}

// Unlike a click below the rows, which posts -1, a click on the host leaves no message at all; the
// pane learns of it only through current_row_.
TEST_F(OrderChoicePopupTest, AClickElsewhereHidesItAndPostsNothing) {
  Show(0, 0);
  ASSERT_TRUE(popup_.IsWindowVisible());
  win32::ClickForTesting(host_.GetSafeHwnd(), POINT{5, 405});
  Pump();
  EXPECT_FALSE(popup_.IsWindowVisible());
  EXPECT_EQ(current_row_, -1);
  EXPECT_TRUE(Choices().empty());
}

TEST_F(OrderChoicePopupTest, AckItReadsTheSameInEveryLanguage) {
  for (int language : {0, 1, 2}) {
    // Set before Show, since the rows take their texts when the list is refreshed.
    CConfigData::GetInstance()->SetLangue(language);
    Show(4, 0);
    EXPECT_EQ(ChoiceRows(&popup_), std::vector<CString>{u"Ack it"});
  }
  // The counter-check: the same pop-up does follow the language for its other rows, so the fixed
  // "Ack it" is not a language change that failed to arrive.
  CConfigData::GetInstance()->SetLangue(1);
  Show(0, 0);
  EXPECT_EQ(ChoiceRows(&popup_), (std::vector<CString>{u"無效", u"取消"}));
}

// Each row takes its height plus one pixel, and the last row's extra pixel is dropped. With rows
// 18 high, two rows give 2 * 19 - 1 = 37 and three give 56. The second Show also proves that the
// height is worked out again when the row count changes.
TEST_F(OrderChoicePopupTest, ThePopupIsAsHighAsItsRows) {
  Show(0, 0);
  CRect row;
  popup_.GetList().GetItemRect(0, &row, LVIR_BOUNDS);
  CRect window;
  popup_.GetWindowRect(&window);
  EXPECT_EQ(window.Height(), 2 * (row.Height() + 1) - 1);
  EXPECT_EQ(window.Width(), row.Width());
  Show(1, 0);
  popup_.GetWindowRect(&window);
  EXPECT_EQ(window.Height(), 3 * (row.Height() + 1) - 1);
}

}  // namespace
}  // namespace shared_controls_test
