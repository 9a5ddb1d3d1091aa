/*
 * Drives the order ladder with clicks, right clicks, drags and buttons, and checks the cancel and
 * amend requests that come out. The base fixture files orders into the ladder, finds the row of a
 * price and collects the sent requests as text. Requests add up over a test, so many checks
 * compare a count taken before a gesture with the one after it. Confirmation is switched off at
 * the start, and the tests about the question boxes switch it on again. The last tests inject a
 * mouse drag and look at the drawn confirmation box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/ladder_order_amend.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/ladder_order_list.h"
#include "depth_ladder/ladder_price_column.h"
#include "ladder_gesture_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

using ladder_testing::FiledOrder;

constexpr char kCancel[] = "CLIENT_ORDER_REQUESTCANCEL";
constexpr char kAmend[] = "CLIENT_ORDER_REQUESTAMEND";
constexpr char kTriggerCancel[] = "TRIGGER_ORDER_REQUESTCANCEL";

// The closing quote belongs to the pattern: without it a search for B1 would also match a number
// such as B10.
std::string No(const char* number) { return std::string("OrderNo=\"") + number + "\""; }

class LadderAmendTest : public ladder_testing::LadderGestureTest {
 protected:
  void SetUp() override {
    LadderGestureTest::SetUp();
    pane_->m_nConfirm = 0;
    // UpdateData(FALSE) copies the members into the controls. Without it a later read of the
    // controls would bring the old setting back.
    pane_->UpdateData(FALSE);
  }
  void SetQty(int qty) {
    pane_->m_nOrderQty = qty;
    pane_->UpdateData(FALSE);
  }
  // Counts what the test has sent so far over all three kinds, so a request of an unexpected kind
  // shows up in a before and after comparison.
  size_t Requests() { return Sent(kCancel).size() + Sent(kAmend).size() + Sent(kTriggerCancel).size(); }
};

// Taking a quantity off a price: the newest orders go whole, the last one reached is cut down.
TEST_F(LadderAmendTest, AClickOnAnOuterColumnTakesTheQuantityOffThatPriceNewestFirst) {
  // An order lists number, side (1 buy, 2 sell), price, quantity, outstanding quantity and time,
  // then optionally the status, a mark for someone else's order and a mark for a trigger order.
  // Column 1 acts on buys and column 9 on sells. Taking 3 off A1 and B1 cancels the newer B1 for 2
  // and cuts A1 from 2 to 1. D1 has 2 of its 5 filled, so taking 1 off makes the order quantity 4,
  // not 2.
  struct Case {
    const char* name;
    std::vector<FiledOrder> orders;
    int qty;
    int column;
    std::vector<std::string> cancelled;
    // The order cut down and its new order quantity.
    std::string amended;
    int to_qty;
  } const cases[] = {
      {"B whole, A cut by 1",
       {{"A1", 1, 17248, 2, 2, "20240105 10:00:01"}, {"B1", 1, 17248, 2, 2, "20240105 10:00:05"}},
       3,
       1,
       {"B1"},
       "A1",
       1},
      {"more than is outstanding", {{"C1", 1, 17247, 2, 2, "20240105 10:00:01"}}, 5, 1, {"C1"}, "", 0},
      {"a part-filled order keeps its filled part", {{"D1", 2, 17254, 5, 3, "20240105 10:00:01"}}, 1, 9, {}, "D1", 4},
      {"two orders of one second are both reached",
       {{"E1", 2, 17255, 1, 1, "20240105 10:00:07"}, {"E2", 2, 17255, 1, 1, "20240105 10:00:07"}},
       2,
       9,
       {"E1", "E2"},
       "",
       0},
      {"only others', held and cancelling orders",
       {{"F1", 1, 17246, 2, 2, "20240105 10:00:01", 1, 1},
        {"F2", 1, 17246, 2, 2, "20240105 10:00:02", 2},
        {"F3", 1, 17246, 2, 2, "20240105 10:00:03", 15}},
       3,
       1,
       {},
       "",
       0},
  };
  // Each case has its own price and order numbers, so requests of earlier cases cannot satisfy or
  // disturb its checks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    File(c.orders);
    SetQty(c.qty);
    const size_t before = Requests();
    ClickCell(Row(c.orders[0].price), c.column);
    for (const std::string& number : c.cancelled) {
      EXPECT_EQ(Sent(kCancel, {No(number.c_str()), "From=\"1\"", "Exchange=\"HKF\""}).size(), 1u) << number;
    }
    if (!c.amended.empty()) {
      // The result is dereferenced unchecked, so a case that names an amended order must also list
      // it among its orders.
      const FiledOrder& cut =
          *std::find_if(c.orders.begin(), c.orders.end(), [&](const FiledOrder& o) { return c.amended == o.number; });
      // Both quantities are full order quantities with the filled part included. Status 1 goes
      // with a change of quantity; a move to another price carries status 2.
      EXPECT_EQ(Sent(kAmend, {No(c.amended.c_str()), "Status=\"1\"", "FromQty=\"" + std::to_string(cut.qty) + "\"",
                              "ToQty=\"" + std::to_string(c.to_qty) + "\"", "Warning=\"3\""})
                    .size(),
                1u);
    }
    // Catches surplus requests, such as one for an order of another user or one that is already
    // being cancelled.
    EXPECT_EQ(Requests() - before, c.cancelled.size() + (c.amended.empty() ? 0 : 1)) << "nothing else";
    EXPECT_EQ(::GetFocus(), pane_->GetList()->GetSafeHwnd());
  }
}

TEST_F(LadderAmendTest, ARightClickCancelsTheClickedSideAtThatPrice) {
  File({{"B1", 1, 17250, 1, 1, "20240105 10:00:01"},
        {"B2", 1, 17250, 2, 2, "20240105 10:00:02", 1, 0, 1},
        {"S1", 2, 17250, 1, 1, "20240105 10:00:03"},
        {"B3", 1, 17249, 1, 1, "20240105 10:00:04"}});
  // Column 2 stands for the buys and column 8 for the sells, while columns 5 and 0 cancel nothing.
  // B2 is a trigger order and must go out as a trigger cancel, not as an ordinary one.
  struct Case {
    int column;
    std::vector<std::string> cancelled;
    std::vector<std::string> trigger_cancelled;
  } const cases[] = {
      {5, {}, {}},
      {2, {"B1"}, {"B2"}},
      {8, {"S1"}, {}},
      {0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    const size_t before_orders = Sent(kCancel).size();
    const size_t before_triggers = Sent(kTriggerCancel).size();
    Notify(NM_RCLICK, Row(17250), c.column);
    for (const std::string& number : c.cancelled) EXPECT_GE(Sent(kCancel, {No(number.c_str())}).size(), 1u);
    for (const std::string& number : c.trigger_cancelled) {
      EXPECT_GE(Sent(kTriggerCancel, {No(number.c_str())}).size(), 1u) << "a working trigger order";
    }
    EXPECT_EQ(Sent(kCancel).size() - before_orders, c.cancelled.size());
    EXPECT_EQ(Sent(kTriggerCancel).size() - before_triggers, c.trigger_cancelled.size());
  }
  EXPECT_TRUE(Sent(kCancel, {No("B3")}).empty()) << "another price";
}

TEST_F(LadderAmendTest, ADragInAnOrderColumnMovesTheSidesOrdersOldestFirst) {
  // N1 and N2 share a second and N2 is listed first, yet N1 is expected to move first: equal times
  // are settled by order number.
  File({{"N2", 1, 17250, 1, 1, "20240105 10:00:09"},
        {"N3", 1, 17250, 1, 1, "20240105 10:00:01"},
        {"N1", 1, 17250, 1, 1, "20240105 10:00:09"},
        {"S1", 2, 17250, 1, 1, "20240105 10:00:02"}});
  CLadderOrderList& list = *pane_->GetList();
  auto drag = [&](int from, int to, int column) {
    // Index -1 addresses all rows, so this clears the selection and leaves the source row as the
    // only one selected.
    list.SetItemState(-1, 0, LVIS_SELECTED);
    list.SetItemState(from, LVIS_SELECTED, LVIS_SELECTED);
    // The target row comes first and the source row last.
    pane_->DragListCB(to, column, from);
    Pump();
  };
  // These three drags must send nothing, and they run before the valid one because the check after
  // them expects no amend in the whole test.
  drag(1500, 1500, 2);
  drag(1500, 1495, 5);
  drag(1500, 1495, 3);
  EXPECT_TRUE(Sent(kAmend).empty()) << "the same row, or outside the order columns";
  // Rows hold one price each and prices rise towards lower indexes: row 1500 is 17250, so row 1495
  // is 17255.
  drag(1500, 1495, 2);
  const std::vector<std::string> amends = Sent(kAmend, {"Status=\"2\"", "FromPrice=\"17250\"", "ToPrice=\"17255\""});
  ASSERT_EQ(amends.size(), 3u);
  const char* oldest_first[] = {"N3", "N1", "N2"};
  for (int i = 0; i < 3; ++i) EXPECT_NE(amends[i].find(No(oldest_first[i])), std::string::npos) << amends[i];
  EXPECT_TRUE(Sent(kAmend, {No("S1")}).empty()) << "the other side stays";
}

TEST_F(LadderAmendTest, CancelButtonsCancelTheirSideWithoutAsking) {
  auto click = [&](UINT id) {
    pane_->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(pane_->GetDlgItem(id)->m_hWnd));
    Pump();
  };
  // Confirmation is on, so the absence of a box at the end shows that the buttons skip it rather
  // than that it was disabled.
  pane_->m_nConfirm = 1;
  pane_->UpdateData(FALSE);
  auto boxes = AnswerBoxes(IDCANCEL);
  // Moves the focus off the list first; otherwise the later check that it returns there would
  // prove nothing.
  pane_->GetDlgItem(8149)->SetFocus();
  click(8153);
  EXPECT_EQ(Requests(), 0u) << "Cancel All with nothing working";
  EXPECT_EQ(::GetFocus(), pane_->GetList()->GetSafeHwnd());
  // S2 has the filled status 8 and O1 belongs to someone else, so B1 and S1 are the only orders
  // the buttons may cancel.
  File({{"B1", 1, 17248, 1, 1, "20240105 10:00:01"},
        {"S1", 2, 17253, 1, 1, "20240105 10:00:02"},
        {"S2", 2, 17254, 1, 1, "20240105 10:00:03", 8},
        {"O1", 1, 17248, 1, 1, "20240105 10:00:04", 1, 1}});
  click(8152);
  EXPECT_EQ(Sent(kCancel, {No("B1")}).size(), 1u);
  EXPECT_EQ(Sent(kCancel).size(), 1u) << "Cancel Bid: the user's working buys only";
  click(8154);
  EXPECT_EQ(Sent(kCancel, {No("S1")}).size(), 1u);
  EXPECT_EQ(Sent(kCancel).size(), 2u) << "a filled order is left";
  // The sent cancels leave the filed orders as they were, so B1 and S1 are both requested again: 2
  // + 2 = 4.
  click(8153);
  EXPECT_EQ(Sent(kCancel).size(), 4u) << "Cancel All sends again what is still working";
  EXPECT_TRUE(boxes_.empty()) << "the buttons never ask";
}

TEST_F(LadderAmendTest, TheConfirmationNamesSideOrPricesAndADeclineSendsNothing) {
  pane_->m_nConfirm = 1;
  pane_->UpdateData(FALSE);
  File({{"B1", 1, 17250, 3, 3, "20240105 10:00:01"}, {"S1", 2, 17250, 3, 3, "20240105 10:00:02"}});
  SetQty(3);
  // Each gesture words its question differently: a click names side, price and quantity, a right
  // click only the price, and a drag the side and both prices. The texts are compared exactly,
  // including the three spaces at the end of the toggle question.
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* title;
    const char* text;
  } const cases[] = {
      {"cancel by", [&] { Notify(NM_CLICK, Row(17250), 1); }, "ORDER CANCEL CONFIRMATION",
       "Are you sure to cancel BUY order (price = 17250 , qty = 3) ?"},
      {"cancel at a price", [&] { Notify(NM_RCLICK, Row(17250), 7); }, "ORDER CANCEL CONFIRMATION",
       "Are you sure to cancel this order (price = 17250) ?"},
      {"toggle",
       [&] {
         pane_->GetList()->SetItemState(-1, 0, LVIS_SELECTED);
         pane_->GetList()->SetItemState(Row(17250), LVIS_SELECTED, LVIS_SELECTED);
         pane_->DragListCB(Row(17251), 8, Row(17250));
       },
       "ORDER TOGGLE CONFIRMATION", "Toggle SELL order from price = 17250 to price = 17251 ?   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declining comes first and must leave the order in place, so that the same gesture can be
    // repeated and accepted with exactly one request.
    for (int answer : {IDCANCEL, IDOK}) {
      boxes_.clear();
      const size_t before = Requests();
      {
        // The answering object must live while the gesture runs, because the box opens and closes
        // inside it.
        auto boxes = AnswerBoxes(answer);
        c.act();
        Pump();
      }
      ASSERT_EQ(boxes_.size(), 1u);
      EXPECT_EQ(boxes_[0].title, c.title);
      EXPECT_EQ(boxes_[0].text, c.text);
      EXPECT_EQ(Requests() - before, answer == IDOK ? 1u : 0u) << "declined boxes send nothing";
    }
  }
}

}  // namespace

namespace {

// A person's drag: press on the order cell, move up five rows, release there.
TEST_F(LadderAmendTest, AnInjectedDragMovesTheOrdersToTheDropRow) {
  File({{"M1", 1, 17248, 1, 1, "20240105 10:00:01"}});
  CLadderOrderList& list = *pane_->GetList();
  const int from = Row(17248);
  list.EnsureVisible(from, FALSE);
  // Both ends of the drag have to be on screen, as the mouse goes to real positions. The
  // rectangles are read only after this scrolling, which would move them.
  list.EnsureVisible(from - 5, FALSE);
  Pump();
  CRect source;
  CRect target;
  ASSERT_TRUE(list.GetSubItemRect(from, 2, LVIR_BOUNDS, source));
  ASSERT_TRUE(list.GetSubItemRect(from - 5, 2, LVIR_BOUNDS, target));
  list.SetItemState(-1, 0, LVIS_SELECTED);
  list.SetItemState(from, LVIS_SELECTED, LVIS_SELECTED);
  int drags = 0;
  {
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kDragDrop) {
        ++drags;
        // Lets the drag run on with the injected mouse input; a modal window of another kind would
        // be closed as cancelled.
        return win32::ModalReply::Drive();
      }
      return win32::ModalReply::End(IDCANCEL);
    });
    win32::DragForTesting(list.GetSafeHwnd(), source.CenterPoint(), target.CenterPoint(), 10);
    Pump();
  }
  EXPECT_EQ(drags, 1);
  // Five rows up from 17248 is 17253.
  EXPECT_EQ(Sent(kAmend, {No("M1"), "FromPrice=\"17248\"", "ToPrice=\"17253\""}).size(), 1u);
}

// The move's confirmation over a ladder with own orders on both sides, in English and
// simplified Chinese.
TEST_F(LadderAmendTest, TheMovesConfirmationIsDrawnInBothLanguages) {
  File({{"B1", 1, 17248, 3, 3, "20240105 10:00:01"}, {"S1", 2, 17253, 2, 2, "20240105 10:00:02"}});
  pane_->m_nConfirm = 1;
  pane_->UpdateData(FALSE);
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    // The language is held in the configuration, the resource manager and the pane, so all three
    // are switched before the picture is taken.
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    pane_->SetLang(language);
    pane_->ScrollToPosInListCtrl(17250);
    Pump();
    const std::string suffix = language == 0 ? "en" : "zh_CN";
    EXPECT_TRUE(ladder_testing::KeepPicture(pane_->GetSafeHwnd(), "ladder_orders_" + suffix));
    // Stays at -1 if no box opens, which makes the check for ink fail instead of passing
    // unnoticed.
    int inked = -1;
    std::string title;
    {
      // The box exists only while this callback runs, so its picture, text area and caption are
      // taken here, before the reply closes it.
      win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
        const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(request.window);
        CRect text;
        ::GetWindowRect(::GetDlgItem(request.window, 9012), &text);
        CRect box;
        ::GetWindowRect(request.window, &box);
        // Turns screen coordinates into positions within the box's picture: a text starting at 120
        // in a box starting at 100 begins at 20.
        text.OffsetRect(-box.left, -box.top);
        inked = testsupport::InkInForTesting(image, text);
        char16_t caption[128] = {};
        ::GetDlgItemTextW(request.window, 9010, reinterpret_cast<LPWSTR>(caption), 128);
        title = win32::Utf16ToUtf8(caption);
        ladder_testing::KeepPicture(request.window, "ladder_toggle_box_" + suffix);
        // Declining keeps the order at 17248, so the second language can ask the same question.
        return win32::ModalReply::End(IDCANCEL);
      });
      pane_->GetList()->SetItemState(-1, 0, LVIS_SELECTED);
      pane_->GetList()->SetItemState(Row(17248), LVIS_SELECTED, LVIS_SELECTED);
      pane_->DragListCB(Row(17247), 2, Row(17248));
    }
    EXPECT_GT(inked, 0) << "the question is drawn";
    EXPECT_EQ(title, language == 0 ? "ORDER TOGGLE CONFIRMATION" : "改价确认");
  }
  EXPECT_TRUE(Sent(kAmend).empty()) << "declined";
  // Both objects are shared by the whole process, so English is restored for the tests that
  // follow.
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
}

}  // namespace
