// The time-to-send and ping-pong panels inside the advanced order pane, the time-to-send
// panel on virtual time.
#include <gtest/gtest.h>

#include <string>

#include "adv_order_pane_ids.h"
#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "order_ticket_test_support.h"
#include "panel_test_support.h"
#include "panels/panel_ids.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

using namespace panel_ids;

// Takes the fields as local time, so the expected texts do not shift with the machine's time zone.
// Fields not set here, such as the milliseconds, stay 0.
base::Time LocalTime(int year, int month, int day, int hour, int minute, int second) {
  base::Time::Exploded fields{};
  fields.year = year;
  fields.month = month;
  fields.day_of_month = day;
  fields.hour = hour;
  fields.minute = minute;
  fields.second = second;
  return base::Time::FromLocalExploded(fields);
}

class TimeToSendTest : public OwnPanelTest {
 protected:
  // The user sets the hour and the minute; the control keeps its seconds.
  void SetTime(int hour, int minute) {
    auto* control = static_cast<CDateTimeCtrl*>(PanelItem(6, kTimeToSendTime));
    SYSTEMTIME time{};
    // Reading first keeps the control's date and seconds in the structure that is written back.
    // Without a valid time the helper stops here, before it could write a zeroed structure.
    ASSERT_EQ(static_cast<DWORD>(GDT_VALID), control->GetTime(&time));
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    control->SetTime(&time);
    win32::PumpUntilIdleForTesting();
  }
  // Clicks BUY with IDOK ready for a modal box and returns the trigger time of the last order
  // sent. When nothing was sent the result is empty, so the caller's comparison fails instead of
  // back() being called on an empty container.
  std::string SendAndGetTime() {
    order_ticket_test::ModalScript script;
    script.End(IDOK);
    Click(adv_order_ids::kBuyButton);
    if (pane_->sent.empty()) return {};
    return pane_->sent.back().trigger.TriggerTime;
  }
};

TEST_F(TimeToSendTest, TheTimeKeepsTheSecondsOfTheShowing) {
  base::VirtualTimeForTesting clock(LocalTime(2026, 3, 2, 9, 12, 47));
  // SetUp took the server time before the virtual clock existed, so it is set again, and before
  // MakeTicket makes the panel.
  CCommData::GetInstance()->SetServerTime(CTime::GetCurrentTime());
  MakeTicket(6);
  EXPECT_FALSE(PanelItem(6, kTimeToSendDate)->IsWindowEnabled());
  SetTime(9, 30);
  const std::string sent = SendAndGetTime();
  // Fourteen digits, from the year down to the seconds: 09:30 is what the test set, and 47 is left
  // from 09:12:47, when the panel was shown.
  EXPECT_EQ("20260302093047", sent);
  EXPECT_EQ(14u, sent.size());
}

TEST_F(TimeToSendTest, APanelMadeBeforeMidnightSendsTheNewDateAfterIt) {
  base::VirtualTimeForTesting clock(LocalTime(2026, 3, 2, 23, 58, 0));
  CCommData::GetInstance()->SetServerTime(CTime::GetCurrentTime());
  MakeTicket(6);
  // Kind 0 takes the pane off the time panel while the day changes: 23:58:00 plus 4 minutes is
  // 00:02:00 on 3 March. After kind 6 is chosen again the order must carry 20260303, not the date
  // on which the panel was made.
  SelectKind(0);
  clock.Advance(base::TimeDelta::FromMinutes(4));
  SelectKind(6);
  SetTime(9, 15);
  EXPECT_EQ("20260303091500", SendAndGetTime());
}

class PingPongTest : public OwnPanelTest {};

TEST_F(PingPongTest, ATypedPriceIsCheckedAgainstTheGridAndReturned) {
  MakeTicket(8, u"NQH4", u"5");
  TypeInPanel(8, kPingPongPriceEdit, u"5.30");
  {
    // The script covers only the refused value; the 5.75 checked further down has to pass with no
    // box to answer.
    order_ticket_test::ModalScript script;
    script.End(IDOK);
    EXPECT_FALSE(Panel(8).CheckInput());
    EXPECT_EQ(0u, script.remaining()) << "the grid message";
  }
  // The check returns false even though it has corrected the price: 5.30 is off the 0.25 grid and
  // is replaced by 5.25, which a later check would accept.
  EXPECT_DOUBLE_EQ(5.25, Panel(8).GetTriggerTolerPrice()) << "moved onto the grid";
  TypeInPanel(8, kPingPongPriceEdit, u"5.75");
  EXPECT_TRUE(Panel(8).CheckInput());
  EXPECT_DOUBLE_EQ(5.75, Panel(8).GetTriggerTolerPrice());
  // The second argument picks the sign before the reference: 1 gives "<" and 0 gives ">".
  Panel(8).SetReferencePrice(5.5, 1);
  EXPECT_EQ(CString(u"<5.50"), PanelText(8, kPingPongReference));
  Panel(8).SetReferencePrice(5.5, 0);
  EXPECT_EQ(CString(u">5.50"), PanelText(8, kPingPongReference));
}

TEST_F(PingPongTest, TheSecondPanelsSpinsStopAtTheirRangeAndTypedValuesGoAsTyped) {
  struct Case {
    UINT edit;
    UINT spin;
    const char16_t* typed;
    int delta;
    const char16_t* shown;
  };
  // The first two cases click past the end of the range: 99999 + 2 would be 100001 but stops at
  // 100000, and -99999 - 3 would be -100002 but stops at -100000. The third is a plain step inside
  // the range, 7 - 1 = 6.
  const Case cases[] = {
      {kAskSpreadEdit, kAskSpreadSpin, u"99999", 2, u"100000"},
      {kBidSpreadEdit, kBidSpreadSpin, u"-99999", -3, u"-100000"},
      {kTotalLoopEdit, kTotalLoopSpin, u"7", -1, u"6"},
  };
  // One ticket serves all the cases, because the order sent at the end has to carry the values
  // they leave in the edits.
  MakeTicket(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(CStringA(c.typed).GetString());
    TypeInPanel(10, c.edit, c.typed);
    Spin(10, c.spin, c.delta);
    EXPECT_EQ(CString(c.shown), PanelText(10, c.edit));
  }
  // Only the ask spread is typed over; -100000 and 6, expected in the order below, come from the
  // spins.
  TypeInPanel(10, kAskSpreadEdit, u"250000");
  Click(adv_order_ids::kBuyButton);
  ASSERT_EQ(1u, pane_->sent.size());
  EXPECT_EQ(250000, pane_->sent[0].trigger.TriggerAskSpread) << "beyond the spin's range, as typed";
  EXPECT_EQ(-100000, pane_->sent[0].trigger.TriggerBidSpread);
  EXPECT_EQ(6, pane_->sent[0].trigger.TriggerAutoRegen) << "Total Loop";
}

TEST_F(PingPongTest, EscapeCancelsThePanesArmedSide) {
  struct Case {
    int kind;
    UINT edit;
    UINT message;
  };
  const Case cases[] = {{8, kPingPongPriceEdit, adv_order_ids::kWmPingPongCancel},
                        {10, kAskSpreadEdit, adv_order_ids::kWmPingPong2Cancel}};
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    MakeTicket(c.kind);
    // The pane must already have a side armed, or finding none after Escape would prove nothing.
    ASSERT_NE(CADVOrderDlg::kNoDirection, pane_->GetDirection());
    win32::MessageSpyForTesting spy(pane_->GetSafeHwnd());
    spy.KeepOnly({c.message});
    EXPECT_TRUE(PanelKey(c.kind, c.edit, VK_ESCAPE));
    EXPECT_EQ(std::vector<UINT>{c.message}, spy.ids());
    // PanelKey pumps before it returns, so the pane has had its cancel message by now and has
    // dropped the side.
    EXPECT_EQ(CADVOrderDlg::kNoDirection, pane_->GetDirection());
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
}

}  // namespace
}  // namespace pane_test
