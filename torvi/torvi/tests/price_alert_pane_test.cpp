// The price alert pane in the signed-on main frame against the test broker, trader02 on B1:
// the ribbon command opens it with B1's alerts; an alert entered in the new-alert row is
// created at the broker, fires once on a price at its high with the sound and the pop-up and
// is done at the broker at that price; a cancel and a delete reach the broker; an exit
// with a running alert asks, OK keeping the terminal open; and in MDI mode the pane's tabbed
// frame stays while an alert runs and closes once the alerts have stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "price_alarm/alert_price_message_box.h"
#include "price_alarm/price_alert_dock_pane.h"
#include "testbroker/broker_options.h"
#include "testbroker/reply_document.h"
#include "testsupport/alert_sound_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/mdi_child_frames.h"
#include "win32/code_page.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using testbroker::AnswerElement;
using testbroker::BrokerPort;
using testbroker::PushTarget;

constexpr UINT kPriceAlertCommand = 44623;
// The refusal's text, which says how to stop the alerts.
constexpr char16_t kStillRunning[] =
    u"Price alerts are still running, so the window stays open. To stop them, right-click the Price Alert list "
    u"and choose Stop All.";

std::string AlertUtf8(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), text.GetLength()), CP_UTF8);
}

class PriceAlertPaneTest : public TorviAppTest {
 protected:
  PriceAlertPaneTest() {
    UseProgramFrameHooks();
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.show_api_error = program.show_api_error;
    hooks_.panes.price_alert = program.panes.price_alert;
    hooks_.price_alerts_keep_open = program.price_alerts_keep_open;
    hooks_.stop_price_alerts = program.stop_price_alerts;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // Starts the broker and the terminal, and opens the pane from its ribbon command with
  // B1's seed alerts loaded: two stopped ones in the up list with the new-alert row.
  void StartWithPane(testbroker::BrokerOptions options = testbroker::BrokerOptions()) {
    broker_.Start(options);
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(Frame(), nullptr);
    pane_ = OpenPane();
    ASSERT_NE(pane_, nullptr) << "the ribbon command opens the pane";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetUpList().GetItemCount() == 3; }));
  }
  CPriceAlertDockPane* OpenPane() {
    ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kPriceAlertCommand, 0);
    win32::PumpUntilIdleForTesting();
    return DYNAMIC_DOWNCAST(CPriceAlertDockPane, Frame()->FindPaneByID(kPriceAlertCommand));
  }
  // The symbol and status of each row of a list, "HSIF4:0 HHIF4:1".
  static std::string Rows(const AlertRows& rows) {
    std::string text;
    for (const CToolAlertData& row : rows) {
      if (!text.empty()) text += ' ';
      text += (row.Symbol.empty() ? std::string("(new)") : row.Symbol) + ":" + std::to_string(row.Status);
    }
    return text;
  }
  // Asks for the list again and waits for its reply: what the broker keeps now.
  bool ListAgain() {
    const int loaded = pane_->ListsLoaded();
    return pane_->ReqDataForList() && testsupport::PumpUntil([&] { return pane_->ListsLoaded() > loaded; });
  }
  int Price(const std::string& symbol, double last) {
    AnswerElement push("ANSWER", "SYMBOL_PRICEINFO_PRICE");
    push.Set("BroadcastSymbol", symbol).Set("Action", 1).Set("LastPrice", last).Set("EquPrice", last);
    return broker_.server().Push(BrokerPort::kDataFeed, PushTarget::Login(testsupport::kSecondTrader), push);
  }
  void ClickButtonCell(CGridTorviList& list, int row) {
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(row, 1, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // The server's alert of the symbol among the rows; the new-alert row, which has no ID,
  // is none.
  const CToolAlertData* Find(const AlertRows& rows, const std::string& symbol) {
    for (const CToolAlertData& row : rows) {
      if (row.Symbol == symbol && row.ID != 0) return &row;
    }
    return nullptr;
  }

  CPriceAlertDockPane* pane_ = nullptr;
};

TEST_F(PriceAlertPaneTest, AnAlertEnteredInThePaneIsCreatedFiresOnceAndIsDoneAtTheBroker) {
  testbroker::BrokerOptions options;
  options.price_rate = 0;
  StartWithPane(options);
  testsupport::AlertSoundForTesting sound(/*enabled=*/true);
  EXPECT_EQ(Rows(pane_->rows().up), "HSIF4:0 HHIF4:0 (new):1") << "stopped ones, then the new-alert row";
  EXPECT_EQ(Rows(pane_->rows().down), "HHIG4:3 HSIG4:2 HHIH4:2") << "done and cancelled, the twin done ones as one";

  // MHIF4 in the new-alert row, its high one above the price the feed gives it.
  CGridTorviList& up = pane_->GetUpList();
  const int last = up.GetItemCount() - 1;
  pane_->ChangePriceAlertListSymbolEdit(last, CString(u"MHIF4"));
  ASSERT_EQ(pane_->new_alert().Symbol, "MHIF4");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Price("MHIF4", 17250) > 0 && pane_->new_alert().Current == 17250; }));
  CWnd* high = up.EditCell(last, 4);
  ASSERT_NE(high, nullptr);
  win32::TypeTextForTesting(u"17251");
  CRect other;
  ASSERT_TRUE(up.GetCellRect(0, 2, LVIR_BOUNDS, other));
  win32::ClickForTesting(up.GetSafeHwnd(), other.CenterPoint());
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(pane_->new_alert().High, 17251);
  ClickButtonCell(up, last);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Find(pane_->rows().up, "MHIF4") != nullptr; }))
      << "the create reply adds the alert";
  EXPECT_GT(Find(pane_->rows().up, "MHIF4")->ID, 508) << "the broker's new ID";
  EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);

  // A price at the high fires it: the sound, the pop-up, and done at the broker.
  ASSERT_GT(Price("MHIF4", 17251), 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetOpenPopups().size() == 1; }));
  EXPECT_EQ(sound.played(), 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Find(pane_->rows().down, "MHIF4") != nullptr; }));
  Price("MHIF4", 17260);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(pane_->GetOpenPopups().size(), 1u) << "it fires once";
  EXPECT_EQ(sound.played(), 1);
  ASSERT_TRUE(ListAgain());
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const CToolAlertData* done = Find(pane_->rows().down, "MHIF4");
    return done != nullptr && done->UpdateDateTime.size() > 0 && done->AlertPrice == 17251;
  })) << "the broker's list has it done at that price";
  EXPECT_EQ(Find(pane_->rows().down, "MHIF4")->Status, 2);
  pane_->GetOpenPopups().front().first->DestroyWindow();

  // A cancel of the stopped HHIF4 alert and a delete of the done HSIG4 one, confirmed.
  ClickButtonCell(up, 1);
  ASSERT_EQ(boxes_.size(), 1u) << "the cancel's question, confirmed";
  CGridTorviList& down = pane_->GetDownList();
  int hsig4 = -1;
  for (int row = 0; row < down.GetItemCount(); ++row) {
    if (AlertUtf8(down.GetItemText(row, 3)) == "HSIG4") hsig4 = row;
  }
  ASSERT_GE(hsig4, 0);
  ClickButtonCell(down, hsig4);
  ASSERT_EQ(boxes_.size(), 2u) << "the delete's question, confirmed";
  // The deleted filter shows what the broker then lists.
  CWnd* deleted = pane_->GetDlgItem(25004);
  CRect box;
  deleted->GetClientRect(&box);
  win32::ClickForTesting(deleted->GetSafeHwnd(), CPoint(6, box.Height() / 2));
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const CToolAlertData* gone = Find(pane_->rows().down, "HSIG4");
    return gone != nullptr && gone->Status == 4;
  }));
  ASSERT_TRUE(ListAgain());
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const CToolAlertData* cancelled = Find(pane_->rows().down, "HHIF4");
    const CToolAlertData* gone = Find(pane_->rows().down, "HSIG4");
    return cancelled != nullptr && cancelled->Status == 3 && gone != nullptr && gone->Status == 4 &&
           Find(pane_->rows().up, "HHIF4") == nullptr;
  })) << "the broker keeps the cancel and the delete";

  // Exit with a running alert: the exit question, then the running one; OK keeps the
  // terminal open.
  pane_->ClickMenuItemAll(CPriceAlertCore::kStartAllCommand);
  boxes_.clear();
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_CLOSE, 0, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(boxes_.size(), 2u) << ::testing::PrintToString(boxes_);
  EXPECT_EQ(boxes_[1], kStillRunning);
  ASSERT_NE(Frame(), nullptr);
  EXPECT_TRUE(::IsWindow(Frame()->GetSafeHwnd())) << "the terminal stays open";
  pane_->StopAllRunningItem();
}

// A refused create reaches the main frame as the server's error (19033) and its box, and
// the lists stay as they were.
TEST_F(PriceAlertPaneTest, ARefusedCreateReachesTheMainFrameAndChangesNoList) {
  StartWithPane();
  // The alerts of the up list, without the new-alert row, which the entry changes.
  auto alerts = [this] {
    const AlertRows& rows = pane_->rows().up;
    return Rows(AlertRows(rows.begin(), rows.end() - 1));
  };
  const std::string up = alerts();
  const std::string down = Rows(pane_->rows().down);
  CGridTorviList& list = pane_->GetUpList();
  const int last = list.GetItemCount() - 1;
  pane_->ChangePriceAlertListSymbolEdit(last, CString(u"HSIF4"));
  pane_->ChangePirceAlertListHightValueEdit(last, CString(u"99999"));
  ASSERT_EQ(pane_->new_alert().High, 99999);
  ASSERT_EQ(broker_.server().RunControlLine("fail-next-answer ACCOUNT_PRICEALERT_CREATE 8103"),
            "fail-next-answer: the next ACCOUNT_PRICEALERT_CREATE is answered with error 8103");
  win32::MessageSpyForTesting spy(Frame()->GetSafeHwnd());
  spy.KeepOnly({19033});
  boxes_.clear();
  ClickButtonCell(list, last);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !spy.ids().empty(); })) << "the error reaches the main frame";
  EXPECT_EQ(spy.ids().front(), 19033u);
  EXPECT_EQ(spy.messages().front().wParam, 8103u);
  EXPECT_EQ(alerts(), up);
  EXPECT_EQ(Rows(pane_->rows().down), down);
  EXPECT_EQ(pane_->new_alert().Symbol, "HSIF4") << "the entry stays for another try";
}

// Two presses of the add button while the broker holds the first create's answer send one
// create: the broker then keeps one alert, which the pane watches.
TEST_F(PriceAlertPaneTest, ASecondAddWhileTheCreateIsHeldSendsNothing) {
  StartWithPane();
  CGridTorviList& list = pane_->GetUpList();
  const int last = list.GetItemCount() - 1;
  pane_->ChangePriceAlertListSymbolEdit(last, CString(u"HSIG4"));
  pane_->ChangePirceAlertListHightValueEdit(last, CString(u"99999"));
  ASSERT_EQ(broker_.server().RunControlLine("hold-answers ACCOUNT_PRICEALERT_CREATE"),
            "hold-answers: the answers are held of ACCOUNT_PRICEALERT_CREATE");
  ClickButtonCell(list, last);
  ClickButtonCell(list, last);
  ASSERT_EQ(broker_.server().RunControlLine("hold-answers off"), "hold-answers: the held answers sent");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->rows().up.size() == 4; })) << Rows(pane_->rows().up);
  ASSERT_TRUE(ListAgain());
  // The server keeps a new alert as stopped: running is the client's own state.
  EXPECT_EQ(Rows(pane_->rows().up), "HSIF4:0 HHIF4:0 HSIG4:0 (new):1") << "one alert at the broker";
}

TEST_F(PriceAlertPaneTest, ItsTabbedFrameRefusesToCloseWhileAnAlertRuns) {
  CConfigData::GetInstance()->SetUIStyle(1);
  StartWithPane();
  ASSERT_TRUE(Frame()->IsMDIMode());
  ASSERT_EQ(Rows(pane_->rows().up), "HSIF4:0 HHIF4:0 (new):1") << "the seed's alerts are stopped";
  pane_->ClickMenuItemAll(CPriceAlertCore::kStartAllCommand);
  ASSERT_EQ(Rows(pane_->rows().up), "HSIF4:1 HHIF4:1 (new):1") << "started as a person starts them";
  auto* child = DYNAMIC_DOWNCAST(PriceAlertMDIChildWndEx, pane_->GetParent());
  ASSERT_NE(child, nullptr) << "the price alert pane's own MDI child";
  const HWND child_window = child->GetSafeHwnd();

  // The running alert's question, OK: the frame and the pane stay.
  boxes_.clear();
  child->SendMessage(WM_CLOSE);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(boxes_.size(), 1u) << ::testing::PrintToString(boxes_);
  EXPECT_EQ(boxes_[0], kStillRunning);
  EXPECT_TRUE(::IsWindow(child_window));
  EXPECT_EQ(Frame()->FindPaneByID(kPriceAlertCommand), pane_);
  EXPECT_EQ(child->m_bCheckRunningAlerts, 1);

  // Once every alert has stopped it closes without a question.
  pane_->StopAllRunningItem();
  boxes_.clear();
  child->SendMessage(WM_CLOSE);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !::IsWindow(child_window); }));
  EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
  EXPECT_EQ(Frame()->FindPaneByID(kPriceAlertCommand), nullptr);
  pane_ = nullptr;
}

}  // namespace
}  // namespace torvi_test
