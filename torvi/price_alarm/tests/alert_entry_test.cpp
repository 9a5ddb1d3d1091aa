// Entry in the new-alert row: the high and low checks against the current price, adding
// once, cancelling and deleting on confirmation, and the start and stop commands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "alert_core_for_testing.h"
#include "alert_test_support.h"
#include "common_api/comm_data.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_push_records.h"

namespace price_alarm_testing {
namespace {

// The core talks to recorded requests and a recording broadcast delegate, so each test plays the
// server and the price feed itself. The account ID lives in a process-wide singleton, which is why
// the destructor clears it again for the tests that follow.
class AlertEntryTest : public testing::Test {
 protected:
  // delegate_ and core_ are already built when this body runs, so the account is in place for the
  // requests a test makes but not for the members' constructors.
  AlertEntryTest() { CCommData::GetInstance()->SetCurAccountID("B1"); }
  ~AlertEntryTest() override { CCommData::GetInstance()->SetCurAccountID(""); }

  void Load(const std::vector<ListItem>& items) {
    ASSERT_TRUE(core_.ReqDataForList());
    // The request just made is the last one in sent, whatever a test sent before. release() ends
    // the unique_ptr's ownership, so nothing here deletes the reply.
    core_.Answer(core_.sent.size() - 1, ListReply(items).release());
  }
  // The new-alert row closes the up list, so its index is the row count minus one. Without rows
  // this gives -1.
  int Last() const { return static_cast<int>(core_.rows().up.size()) - 1; }
  // The new-alert row on a symbol with a price of `current` (0: none yet).
  void Entry(const std::string& symbol, double current) {
    // The record is written directly, past the edit methods and their checks, so the list is
    // marked dirty and refreshed before a test looks at rows().
    core_.new_alert().Symbol = symbol;
    core_.new_alert().Current = current;
    core_.MarkUpListDirty();
    core_.RefreshAlertUpList();
  }
  void Price(const std::string& symbol, double last) {
    auto push = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>();
    // A symbol longer than the field is cut one short of its size, which leaves the last byte
    // untouched.
    std::strncpy(push->BroadcastSymbol, symbol.c_str(), sizeof(push->BroadcastSymbol) - 1);
    push->LastPrice = last;
    // Delivery goes by the name of the registration call and the symbol, so a push reaches a core
    // that has subscribed to that symbol's price.
    delegate_.broadcasts.Deliver("RegSymbolPriceInfoPrice", symbol, push);
  }
  size_t Sent(const char* kind) const { return CountSent(core_.sent, kind); }

  testsupport::RecordingDelegateForTesting delegate_;
  AlertCoreForTesting core_;
};

TEST_F(AlertEntryTest, HighAndLowAreCheckedAgainstTheCurrentPrice) {
  struct Case {
    const char* name;
    double current;
    bool high;
    const char* text;
    double stored;  // the bound afterwards
    int refused;    // the message, 0 for none
  };
  // Both checks are strict. At a current price of 100 a high of 100 is refused with 25051 and
  // 100.01 is stored; a low of 100 is refused with 25052 and 99.99 is stored. A current price of 0
  // is compared like any other: a high of 5 is above it and passes, a low of 5 is not below it and
  // is refused. Empty text gives no message and leaves the bound at 0.
  for (const Case& c :
       {Case{"HighAtCurrent", 100, true, "100", 0, 25051}, Case{"HighAbove", 100, true, "100.01", 100.01, 0},
        Case{"LowAtCurrent", 100, false, "100", 0, 25052}, Case{"LowBelow", 100, false, "99.99", 99.99, 0},
        Case{"HighBeforeAnyPrice", 0, true, "5", 5, 0}, Case{"LowBeforeAnyPrice", 0, false, "5", 0, 25052},
        Case{"LowWithCommaComparedAsOne", 1000, false, "1,250", 1250, 0},
        Case{"HighWithCommaComparedAsOne", 1000, true, "1,250", 0, 25051},
        Case{"EmptyChangesNothing", 100, true, "", 0, 0}}) {
    // Every case gets its own core, so refused and both bounds start out empty. No list is loaded,
    // which makes the new-alert row row 0.
    AlertCoreForTesting core;
    core.new_alert().Symbol = "HSIF4";
    core.new_alert().Current = c.current;
    core.MarkUpListDirty();
    core.RefreshAlertUpList();
    if (c.high) {
      core.ChangePirceAlertListHightValueEdit(0, CString(c.text));
    } else {
      core.ChangePirceAlertListLowValueEdit(0, CString(c.text));
    }
    EXPECT_EQ(c.high ? core.new_alert().High : core.new_alert().Low, c.stored) << c.name;
    EXPECT_EQ(core.refused, c.refused ? std::vector<int>{c.refused} : std::vector<int>{}) << c.name;
    // No refresh is called between the edit and this check, so the edit itself has to carry the
    // bound into the shown row.
    EXPECT_EQ(c.high ? core.rows().up.back().High : core.rows().up.back().Low, c.stored) << c.name << " row";
  }
}

TEST_F(AlertEntryTest, OnlyTheLastRowIsEditable) {
  Load({{1, "W1", 1, ""}});
  // With no price yet, a high of 20 would pass the price check, so the row number is the one thing
  // that can turn the edits below away.
  Entry("HSIF4", 0);
  core_.ChangePirceAlertListHightValueEdit(0, CString("20"));
  core_.ChangePriceAlertListSideComboEx(0, 2);
  core_.ChangePriceAlertListActionComboEx(0, 1);
  EXPECT_EQ(core_.rows().up[0].High, 0);
  EXPECT_EQ(core_.rows().up[0].Side, 0);
  // An edit aimed at row 0 must not land in the entry record either, which backs the last row.
  EXPECT_EQ(core_.new_alert().High, 0);
  // The same edits on the last row take effect, which shows that the values were fine and the row
  // decided.
  core_.ChangePriceAlertListSideComboEx(Last(), 2);
  core_.ChangePriceAlertListActionComboEx(Last(), 1);
  EXPECT_EQ(core_.rows().up.back().Side, 2);
  EXPECT_EQ(core_.rows().up.back().Action, 1);
  EXPECT_EQ(core_.IsLastUpListOrder(0), 0);
  EXPECT_EQ(core_.IsLastUpListOrder(Last()), 1);
  // A row of -1 gets the same answer as the last row, so callers passing -1 are treated as being
  // on the new-alert row.
  EXPECT_EQ(core_.IsLastUpListOrder(-1), 1);
}

TEST_F(AlertEntryTest, AddSendsOnceWhileTheCreateIsOutstandingAndRefusesTheSameAlert) {
  // The loaded alert has a high of 20, the value the entry row repeats below to be taken for the
  // same alert.
  Load({{1, "HSIF4", 1, "", 20}});
  Entry("HSIF4", 0);
  core_.ClickPriceAlertUpListAddButton(Last());
  EXPECT_EQ(Sent("create"), 0u) << "neither bound set";
  core_.ChangePirceAlertListHightValueEdit(Last(), CString("20"));
  core_.ClickPriceAlertUpListAddButton(Last());
  // The comparison is with the full list of questions, so it also shows that the add without a
  // bound asked nothing.
  EXPECT_EQ(core_.asked, std::vector<std::string>{"25035/25056 ok"}) << "the same alert as row 1";
  EXPECT_EQ(Sent("create"), 0u);

  // A high of 21 differs from the 20 of row 1, so the entry is a new alert and may be sent.
  core_.ChangePirceAlertListHightValueEdit(Last(), CString("21"));
  core_.ClickPriceAlertUpListAddButton(Last());
  core_.ClickPriceAlertUpListAddButton(Last());
  EXPECT_EQ(Sent("create"), 1u) << "the second add waits for the reply";
  auto* reply = new tagPRICE_ALERT_INSERT_RSP;
  reply->Result = 1;
  reply->ID = 9;
  core_.Answer(core_.sent.size() - 1, reply);
  // The created alert takes number 2 and the entry row moves on to 3, with its symbol emptied for
  // the next alert.
  EXPECT_EQ(Describe(core_.rows().up), "HSIF4#1 HSIF4#2 (new)#3");
  // The answered create emptied the entry row, so the symbol has to be set again. The high of 30
  // keeps this alert apart from those at 20 and 21.
  Entry("HSIF4", 0);
  core_.ChangePirceAlertListLowValueEdit(Last(), CString("-1"));
  core_.ChangePirceAlertListHightValueEdit(Last(), CString("30"));
  core_.ClickPriceAlertUpListAddButton(Last());
  EXPECT_EQ(Sent("create"), 2u) << "an answered create lets the next add through";
}

TEST_F(AlertEntryTest, CancelAndDeleteAskFirstAndSendOnlyOnConfirmation) {
  Load({{1, "W1", 1, ""}, {2, "D1", 2, "t1"}, {3, "X1", 4, "t2"}});
  // An answer of 0 declines the question and 1 accepts it, so the same clicks can be tried both
  // ways.
  core_.answer = 0;
  core_.ClickPriceAlertUpListDelButton(0);
  core_.ClickPriceAlertDownListDelButton(0);
  EXPECT_EQ(core_.asked, (std::vector<std::string>{"25042/25043 1? confirm", "25044/25045 2? confirm"}));
  // The counts are unsigned, so a sum of zero means that both are zero.
  EXPECT_EQ(Sent("amend") + Sent("delete"), 0u);

  core_.answer = 1;
  core_.ClickPriceAlertUpListDelButton(Last());
  EXPECT_EQ(core_.asked.size(), 2u) << "the new-alert row has nothing to cancel";
  core_.ClickPriceAlertUpListDelButton(0);
  EXPECT_EQ(Sent("amend"), 1u);
  // The cast to a reference throws std::bad_cast if the last request is not an amend, so a wrong
  // kind of request fails the test here.
  const auto& amend = dynamic_cast<CAPI_account_pricealert_ament_field&>(*core_.sent.back()).GetData();
  EXPECT_EQ(amend.ID, 1);
  EXPECT_EQ(amend.NewStatus, 3);
  // The amend is left unanswered: a confirmed cancel moves the alert to the finished list on
  // sending, without waiting for the reply.
  core_.RefreshAlertUpList();
  // Three alerts hold the numbers 1 to 3 across both lists, so the entry row is still 4 after the
  // move.
  EXPECT_EQ(Describe(core_.rows().up), "(new)#4") << "the cancelled alert left the wait list";
  EXPECT_EQ(core_.manager().finished_list().back().Status, 3);

  core_.ClickPriceAlertDownListDelButton(0);
  EXPECT_EQ(Sent("delete"), 1u);
  // Clearing the earlier questions makes the empty check below cover just the click on the deleted
  // alert.
  core_.asked.clear();
  // The down rows are ordered by update time. The cancelled W1 sorts ahead of "t1", which leaves
  // X1 with its "t2" at index 2.
  const size_t deleted_row = 2;  // X1, already deleted
  ASSERT_EQ(core_.rows().down[deleted_row].Status, 4);
  core_.ClickPriceAlertDownListDelButton(static_cast<int>(deleted_row));
  EXPECT_TRUE(core_.asked.empty()) << "a deleted alert is left alone";
}

TEST_F(AlertEntryTest, DeleteAllSkipsDeletedAlerts) {
  Load({{1, "D1", 2, "t1"}, {2, "C1", 3, "t2"}, {3, "X1", 4, "t3"}});
  core_.answer = 0;
  core_.OnListDownMenuItem();
  EXPECT_EQ(Sent("delete"), 0u);
  core_.answer = 1;
  core_.OnListDownMenuItem();
  // One question stands for the whole list, so its text carries no alert number, unlike that of a
  // single delete.
  EXPECT_EQ(core_.asked.back(), "25046/25047 confirm");
  // Statuses 2 and 3 are each sent a delete and status 4 is passed over, which makes two requests
  // for three rows.
  EXPECT_EQ(Sent("delete"), 2u);
}

TEST_F(AlertEntryTest, StartAllThenFiringAndStopAll) {
  Load({{1, "HSIF4", 0, "", 10}, {2, "HHIF4", 1, "", 10}});
  core_.ClickMenuItemAll(CPriceAlertCore::kStopAllCommand);
  EXPECT_EQ(core_.manager().wait_list()[1].Status, 0);
  // 11 is past the high of 10, so the stopped status is all that keeps this alert from firing.
  Price("HHIF4", 11);
  EXPECT_EQ(Sent("amend"), 0u) << "a stopped alert never fires";
  core_.ClickMenuItemAll(CPriceAlertCore::kStartAllCommand);
  EXPECT_EQ(core_.manager().wait_list()[0].Status, 1);
  // Starting everything also reaches the entry record, not just the alerts on the wait list.
  EXPECT_EQ(core_.new_alert().Status, 1);
  Price("HSIF4", 10);
  // HHIF4 reached 11 while it was stopped, yet the one amend is for HSIF4: starting an alert does
  // not test it against an earlier price, a new push is needed.
  EXPECT_EQ(Sent("amend"), 1u);
  EXPECT_EQ(Sent("create") + Sent("delete"), 0u) << "start and stop stay on the client";

  // The menu commands act on the selected row, so the selection comes first. HSIF4 has fired and
  // left, which makes HHIF4 index 0 of the wait list.
  core_.SetSelectedUpRow(0);  // HHIF4
  core_.OnListUpMenuItem(CPriceAlertCore::kStopCommand);
  EXPECT_EQ(core_.manager().wait_list()[0].Status, 0);
  core_.OnListUpMenuItem(CPriceAlertCore::kStartCommand);
  EXPECT_EQ(core_.manager().wait_list()[0].Status, 1);
  core_.StopAllRunningItem();
  EXPECT_EQ(core_.manager().wait_list()[0].Status, 0);
}

}  // namespace
}  // namespace price_alarm_testing
