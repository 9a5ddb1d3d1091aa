/*
 * Presses the pane's hot keys, clicks its buttons, spin and list cells, and checks the resulting
 * control state or the requests sent. Members and controls of the pane are separate copies:
 * UpdateData(FALSE) pushes members out and UpdateData(TRUE) reads them back, so a test that sets a
 * member must push it before acting. Sent requests add up over a test, which is why later counts
 * include earlier steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/ladder_order_list.h"
#include "depth_ladder/ladder_price_column.h"
#include "ladder_gesture_fixture.h"
#include "testsupport/recording_master_for_testing.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace {

using ladder_testing::FiledOrder;

constexpr UINT kQtySpin = 8148;

using ladder_testing::BindingMaster;

class LadderKeysTest : public ladder_testing::LadderGestureTest {
 protected:
  void SetUp() override {
    LadderGestureTest::SetUp();
    // Confirmation is switched off because no responder is installed here to answer a box. The
    // list takes the focus so that simulated keys have a window inside the pane to go to.
    pane_->m_nConfirm = 0;
    pane_->UpdateData(FALSE);
    pane_->GetList()->SetFocus();
    Pump();
  }
  void TearDown() override {
    // A test's BindingMaster is a local of its body and is gone by now, so the registration is
    // dropped before the pane is destroyed.
    SetMasterDepth(nullptr);
    LadderGestureTest::TearDown();
  }
  void SetQty(int qty) {
    pane_->m_nOrderQty = qty;
    pane_->UpdateData(FALSE);
  }
  int Qty() {
    // Reads the quantity back from the control, so a change that reached the member but not the
    // control would show up. It also overwrites the pane's other exchanged members with what their
    // controls hold.
    pane_->UpdateData(TRUE);
    return pane_->m_nOrderQty;
  }
  // Holds the modifier for the whole of the action, pumping after the press and the release so
  // that both are handled in order. A failed ASSERT inside the action returns from the action
  // alone, and the key is still released.
  void WithKeyDown(UINT modifier, const std::function<void()>& act) {
    win32::KeyDownForTesting(modifier);
    Pump();
    act();
    win32::KeyUpForTesting(modifier);
    Pump();
  }
  void Press(UINT modifier, UINT key) {
    WithKeyDown(modifier, [&] {
      win32::KeyPressForTesting(key);
      Pump();
    });
  }
  // Plays the spin's own notification, with its current position and the proposed change. Sending
  // it by hand moves nothing in the control, so a new position afterwards comes from the pane's
  // handler.
  void Spin(int delta) {
    NMUPDOWN notice{};
    notice.hdr.hwndFrom = pane_->GetDlgItem(kQtySpin)->GetSafeHwnd();
    notice.hdr.idFrom = kQtySpin;
    notice.hdr.code = UDN_DELTAPOS;
    notice.iPos = static_cast<int>(pane_->SendDlgItemMessage(kQtySpin, UDM_GETPOS32, 0, 0));
    notice.iDelta = delta;
    pane_->SendMessage(WM_NOTIFY, kQtySpin, reinterpret_cast<LPARAM>(&notice));
    Pump();
  }
};

TEST_F(LadderKeysTest, CtrlHotKeysStepClearAndRunTheButtons) {
  struct Case {
    const char* name;
    UINT key;
    int qty_after;  // from 10
  } const cases[] = {
      {"Ctrl+1", '1', 11},     {"Ctrl+numeric pad 2", VK_NUMPAD2, 12},
      {"Ctrl+3", '3', 13},     {"Ctrl+numeric pad 4", VK_NUMPAD4, 14},
      {"Ctrl+`", VK_OEM_3, 0}, {"Ctrl+numeric pad 0", VK_NUMPAD0, 0},
      {"VK_F15", VK_F15, 0},   {"Ctrl+0 is no hot key", '0', 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from 10 keeps the three outcomes apart: a step gives 11 to 14, a clear gives 0 and
    // an ignored key leaves 10.
    SetQty(10);
    Press(VK_CONTROL, c.key);
    EXPECT_EQ(Qty(), c.qty_after);
  }
  // One buy and one sell order let the order number in the request show which side A and D cancel.
  File({{"B1", 1, 17248, 1, 1, "20240105 10:00:01"}, {"S1", 2, 17253, 1, 1, "20240105 10:00:02"}});
  SetQty(2);
  struct Order {
    UINT key;
    std::string kind;
    std::vector<std::string> parts;
  } const orders[] = {
      {'A', "CLIENT_ORDER_REQUESTCANCEL", {"OrderNo=\"B1\""}},
      {'D', "CLIENT_ORDER_REQUESTCANCEL", {"OrderNo=\"S1\""}},
      {'Q', "CLIENT_ORDER_REQUESTCREATE", {"BuySell=\"1\"", "Qty=\"2\""}},
      {'E', "CLIENT_ORDER_REQUESTCREATE", {"BuySell=\"2\"", "Qty=\"2\""}},
  };
  for (const Order& o : orders) {
    SCOPED_TRACE(static_cast<char>(o.key));
    Press(VK_CONTROL, o.key);
    EXPECT_EQ(Sent(o.kind, o.parts).size(), 1u);
  }
  Press(VK_CONTROL, 'S');
  // A and D sent one cancel each, and a request alone does not take an order out of the book, so S
  // cancels both again: 1 + 1 + 2 = 4.
  EXPECT_EQ(Sent("CLIENT_ORDER_REQUESTCANCEL").size(), 4u) << "Cancel All: both once more";
  Press(VK_CONTROL, 'W');
  // The two creates are those of Q and E; W must add none.
  EXPECT_EQ(Sent("CLIENT_ORDER_REQUESTCREATE").size(), 2u) << "Close All without a position sends nothing";
}

TEST_F(LadderKeysTest, ShiftHotKeysToggleBullBearOnlyWhenEnabledConfirmAndFreeze) {
  for (int enabled : {0, 1}) {
    SCOPED_TRACE(enabled);
    CCommData::GetInstance()->SetBullBearType(enabled);
    // The box is cleared before each round, so after the key it equals the setting: 0 when
    // disabled, 1 when enabled.
    pane_->m_nBullBear = 0;
    pane_->UpdateData(FALSE);
    Press(VK_SHIFT, '1');
    EXPECT_EQ(pane_->m_nBullBear, enabled);
    EXPECT_EQ(pane_->IsDlgButtonChecked(8207), static_cast<UINT>(enabled));
  }
  Press(VK_SHIFT, VK_NUMPAD2);
  EXPECT_EQ(pane_->m_nConfirm, 1);
  EXPECT_EQ(pane_->IsDlgButtonChecked(8151), 1u);
  Press(VK_SHIFT, '3');
  EXPECT_EQ(pane_->m_nFreeze, 1);
  EXPECT_TRUE(pane_->Column().IsFreeze());
  // The shortcuts must leave the focus on the list, or the next key would go to another control.
  EXPECT_EQ(::GetFocus(), pane_->GetList()->GetSafeHwnd());
}

TEST_F(LadderKeysTest, PresetsAreStepsNeverBelowZeroAndTheSpinStopsAtItsEnds) {
  LadderSettings settings = pane_->GetSettings();
  // A preset is added to the quantity rather than replacing it. With -5 the sum 3 - 5 = -2 is held
  // at 0, and the 4 of the other button then gives 0 + 4 = 4.
  settings.QtyButton1 = -5;
  pane_->SetSettings(settings);
  SetQty(3);
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(8160, BN_CLICKED),
                     reinterpret_cast<LPARAM>(pane_->GetDlgItem(8160)->m_hWnd));
  EXPECT_EQ(Qty(), 0) << "3 and -5 give 0";
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(8163, BN_CLICKED),
                     reinterpret_cast<LPARAM>(pane_->GetDlgItem(8163)->m_hWnd));
  EXPECT_EQ(Qty(), 4);
  EXPECT_EQ(pane_->SendDlgItemMessage(kQtySpin, UDM_GETPOS32, 0, 0), 4) << "the spin follows";
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(8147, BN_CLICKED),
                     reinterpret_cast<LPARAM>(pane_->GetDlgItem(8147)->m_hWnd));
  EXPECT_EQ(Qty(), 0) << "X clears";
  struct Case {
    int from;
    int delta;
    int to;
  } const cases[] = {{0, -1, 0}, {999, 1, 999}, {5, 1, 6}, {5, -1, 4}};
  for (const Case& c : cases) {
    SetQty(c.from);
    // The position is set as well as the quantity because Spin copies it into the notification as
    // the starting point.
    pane_->SendDlgItemMessage(kQtySpin, UDM_SETPOS32, 0, c.from);
    Spin(c.delta);
    EXPECT_EQ(Qty(), c.to) << c.from << " by " << c.delta;
    EXPECT_EQ(pane_->SendDlgItemMessage(kQtySpin, UDM_GETPOS32, 0, 0), c.to);
  }
}

TEST_F(LadderKeysTest, ClicksOrderAtTheRowAndCtrlClicksSendTriggerOrders) {
  const int row = Row(17250);
  // With a quantity of 0 the click on an ordering column sends nothing, which must be checked
  // before any request has been recorded.
  SetQty(0);
  ClickCell(row, 3);
  EXPECT_TRUE(Sent("CLIENT_ORDER_REQUESTCREATE").empty()) << "no quantity";
  SetQty(2);
  ClickCell(row, 2);
  EXPECT_TRUE(Sent("CLIENT_ORDER_REQUESTCREATE").empty()) << "a plain click on the order column";
  // Columns 3 and 7 give one buy and one sell between them, both with the quantity of 2 set above.
  ClickCell(row, 3);
  ClickCell(row, 7);
  EXPECT_EQ(Sent("CLIENT_ORDER_REQUESTCREATE", {"BuySell=\"1\"", "Qty=\"2\"", "HSIF4"}).size(), 1u);
  EXPECT_EQ(Sent("CLIENT_ORDER_REQUESTCREATE", {"BuySell=\"2\"", "Qty=\"2\"", "HSIF4"}).size(), 1u);

  // The Bull/Bear box clicked while bull/bear orders are not enabled changes no order type.
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(8207, BN_CLICKED),
                     reinterpret_cast<LPARAM>(pane_->GetDlgItem(8207)->m_hWnd));
  // With Ctrl held, the order column that ignored the plain click sends a trigger order. Type 11
  // shows that the box click above had no effect while the setting was off.
  WithKeyDown(VK_CONTROL, [&] { ClickCell(row, 2); });
  EXPECT_EQ(Sent("TRIGGER_ORDER_REQUESTCREATE", {"TriggerType=\"11\"", "BuySell=\"1\""}).size(), 1u);
  WithKeyDown(VK_CONTROL, [&] { ClickCell(row, 5); });
  EXPECT_EQ(Sent("TRIGGER_ORDER_REQUESTCREATE").size(), 1u) << "Ctrl+click on the price column";
  CCommData::GetInstance()->SetBullBearType(1);
  // Type 14 is expected once the setting and the box are both on; the member is pushed to its
  // control before the click.
  pane_->m_nBullBear = 1;
  pane_->UpdateData(FALSE);
  WithKeyDown(VK_CONTROL, [&] { ClickCell(row, 8); });
  EXPECT_EQ(Sent("TRIGGER_ORDER_REQUESTCREATE", {"TriggerType=\"14\"", "BuySell=\"2\""}).size(), 1u);
}

TEST_F(LadderKeysTest, ADoubleClickOnAPriceFillsTheBoundOrderDialog) {
  BindingMaster master;
  SetMasterDepth(&master);
  // Column 4 lies next to the price column, so this shows that a double click elsewhere in the row
  // does not reach the master.
  Notify(NM_DBLCLK, Row(17250), 4);
  EXPECT_TRUE(master.calls.empty()) << "only the price column";
  pane_->GetList()->EnsureVisible(Row(17250), FALSE);
  Pump();
  CRect cell;
  ASSERT_TRUE(pane_->GetList()->GetSubItemRect(Row(17250), 5, LVIR_BOUNDS, cell));
  // A real double click is used here, with the row scrolled into view first as ClickCell does, so
  // the list itself has to produce the notification.
  win32::DoubleClickForTesting(pane_->GetList()->GetSafeHwnd(), cell.CenterPoint());
  Pump();
  ASSERT_FALSE(master.calls.empty());
  EXPECT_EQ(master.calls.back(), "B1 HSIF4 17250 " + pane_->GetBindKey());
}

}  // namespace
