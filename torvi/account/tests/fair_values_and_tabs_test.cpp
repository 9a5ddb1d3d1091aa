// The document's own state beside the order book: the fair values of market-making orders
// and the once-a-second refresh they cause, the show/hide push, the tab commands with the
// margin-cut notice, the saved filters, the title and the number texts.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/account_number_texts.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "document_fixture.h"
#include "mfc/tab_view.h"

namespace account_testing {
namespace {

using Strings = std::vector<std::string>;

// Drives fair values through the document by hand. A test registers an order, feeds it values with
// Value() and reads them back as text from GetMMFairValue(). Virtual time decides when a push may
// also refresh the market-making list.
class FairValueTest : public DocumentTest {
 protected:
  // The push handler hands back its remaining work as a closure, so both halves run here, as one
  // step. The closure may be left unset and is tested before the call.
  void Value(const char* order_no, double value) {
    auto push = boost::make_shared<tagSYMBOL_MM_FAIRVALUE_PUSH_RSP>();
    std::strcpy(push->OrderNo, order_no);
    push->FairValue = value;
    CAccountDocument::Closure closure;
    document().Rtn_MM_FairValue_Push(push, &closure);
    if (closure) closure();
  }

  // The refresh limit is tested against this clock. Advance() moves it by exact amounts, so no
  // test has to sleep.
  base::VirtualTimeForTesting time_;
};

TEST_F(FairValueTest, AnOrderIsRegisteredOnceAndItsValueShownWithTwoDecimals) {
  // Only the first of these three calls sends a request: the second repeats a registered number
  // and the third has no number.
  document().RegMMOrderFairValuePush("M1");
  document().RegMMOrderFairValuePush("M1");
  document().RegMMOrderFairValuePush("");
  EXPECT_EQ(Strings{"RegSymbolMMFairValuePush M1"}, Registrations("RegSymbolMMFairValuePush"));
  EXPECT_TRUE(document().GetMMFairValue("M1").IsEmpty()) << "no value before the first push";
  Value("M1", 12.5);
  EXPECT_EQ(CString(u"12.50"), document().GetMMFairValue("M1"));
  // DBL_MAX means "no value". It clears the 12.50 shown before instead of leaving the old text in
  // place.
  Value("M1", DBL_MAX);
  EXPECT_TRUE(document().GetMMFairValue("M1").IsEmpty()) << "a push without a value";
  Value("M2", 3);
  EXPECT_TRUE(document().GetMMFairValue("M2").IsEmpty()) << "an order without a registration";
  document().UnRegMMOrderFairValuePush("M1");
  document().UnRegMMOrderFairValuePush("M1");
  EXPECT_EQ(Strings{"UnRegSymbolMMFairValuePush M1"}, Registrations("UnRegSymbolMMFairValuePush"));
  EXPECT_TRUE(document().GetMMFairValue("M1").IsEmpty());
}

TEST_F(FairValueTest, TheMarketMakingListIsShownAgainAtMostOnceASecond) {
  document().RegMMOrderFairValuePush("M1");
  const int before = host_.market_maker->notices;
  // The pushes come at 0, 1500, 1700 and 2700 ms. The one at 1500 refreshes the list, the one at
  // 1700 is only 200 ms later and does not, and the one at 2700 is 1200 ms after the last refresh
  // and does.
  Value("M1", 10);
  EXPECT_EQ(before, host_.market_maker->notices) << "a second has not passed since the document began";
  time_.Advance(base::TimeDelta::FromMilliseconds(1500));
  Value("M1", 11);
  EXPECT_EQ(before + 1, host_.market_maker->notices);
  time_.Advance(base::TimeDelta::FromMilliseconds(200));
  Value("M1", 12);
  EXPECT_EQ(before + 1, host_.market_maker->notices) << "stored, shown with the next refresh";
  EXPECT_EQ(CString(u"12.00"), document().GetMMFairValue("M1"));
  time_.Advance(base::TimeDelta::FromMilliseconds(1000));
  Value("M1", 13);
  EXPECT_EQ(before + 2, host_.market_maker->notices);
}

class ShowHideTest : public DocumentTest {
 protected:
  void ShowHide(const char* order_no, const char* flag) {
    auto push = boost::make_shared<_order_showhide_push_t>();
    std::strcpy(push->OrderNo, order_no);
    std::strcpy(push->StatusFlag, flag);
    CAccountDocument::Closure closure;
    document().Rtn_order_showhide_push(push, &closure);
    if (closure) closure();
  }
};

TEST_F(ShowHideTest, AFinishedWorkingOrderTakesThePushedStateAndTheListIsFilteredAtOnce) {
  // The second argument is the status: 5 counts as finished, 4 as still working.
  LoadLists({OrderRecord("C1", 5), OrderRecord("W1", 4)});
  OrderRow cancelled = document().GetLiveOrderMap().at("C1");
  OrderRow working = document().GetLiveOrderMap().at("W1");
  // C1 starts from state 1, so the pushed 0 is a real change.
  cancelled->SetShowHide(1, true);
  const int notices = host_.working->notices;
  ShowHide("C1", "0");
  EXPECT_EQ(0, cancelled->GetShowFlag());
  EXPECT_EQ(notices + 1, host_.working->notices);
  // The flag is read before the push because the test relies on it not changing, whatever its
  // value is.
  const int shown = working->GetShowFlag();
  ShowHide("W1", "0");
  EXPECT_EQ(shown, working->GetShowFlag()) << "a working order keeps its state";
  EXPECT_EQ(notices + 2, host_.working->notices) << "the list is shown again all the same";
  ShowHide("X9", "0");
  EXPECT_EQ(notices + 2, host_.working->notices) << "an order not in the working list";
  EXPECT_EQ(0, Sent({"<USER_ORDERS_SHOWHIDE_UPDATE", "OrderNo=\"C1\"", "StatusFlag=\"0\""}))
      << "nothing goes back to the server";
}

// A page with nothing to draw. AddView takes a runtime class and creates the view from it, which
// is why the class needs the DYNCREATE macros.
class TabPage : public CView {
  DECLARE_DYNCREATE(TabPage)

 protected:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(TabPage, CView)

class TabsTest : public DocumentTest {
 protected:
  // The order of the labels fixes the indexes the tests use: 0 today orders, 1 open position, 2
  // client information, 3 cash balance.
  TabsTest() {
    tabs_ = host_.Add(new CTabView);
    for (const char16_t* label : {u"TODAY ORDERS", u"OPEN POSITION", u"CLIENT INFORMATION", u"CASH BALANCE"}) {
      tabs_->AddView(RUNTIME_CLASS(TabPage), label);
    }
    tabs_->SetActiveView(0);
    positions_ = host_.Add(new PositionView);
  }
  int ActiveTab() { return tabs_->GetTabControl().GetActiveTab(); }

  CTabView* tabs_ = nullptr;
  PositionView* positions_ = nullptr;
};

TEST_F(TabsTest, TheMainProgramsCommandsChooseTheirTabs) {
  EXPECT_EQ(tabs_, document().GetAccountView());
  // Each row leads to a tab other than the one the row before left active (0, then 1, 2, 3, 0, 2),
  // so a command that did nothing would fail. Keep this when adding rows.
  const struct {
    UINT command;
    int tab;
  } kCommands[] = {{30519, 1}, {30517, 2}, {30524, 3}, {30518, 0}, {30523, 2}};
  for (const auto& c : kCommands) {
    EXPECT_TRUE(document().OnCmdMsg(c.command, CN_COMMAND, nullptr, nullptr)) << c.command;
    EXPECT_EQ(c.tab, ActiveTab()) << c.command;
  }
}

TEST_F(TabsTest, TheOpenPositionTabTakesTheNewestMarginCutOfTheAccountOnly) {
  // Both notices wait in the shared CCommData, oldest first. Opening tab 2 leaves them there;
  // opening tab 1 hands over the second one alone, as "4,5,6,newest".
  CCommData::GetInstance()->AddMarginCut({"A1", 1, 2, 3, u"first"});
  CCommData::GetInstance()->AddMarginCut({"A1", 4, 5, 6, u"newest"});
  document().SetActiveTabView(2);
  EXPECT_TRUE(positions_->margin_cuts.empty()) << "only for the open-position tab";
  document().SetActiveTabView(1);
  EXPECT_EQ(1, ActiveTab());
  EXPECT_EQ(Strings{"4,5,6,newest"}, positions_->margin_cuts);
  CCommData::GetInstance()->AddMarginCut({"B1", 7, 8, 9, u"other"});
  document().SetActiveTabView(1);
  EXPECT_EQ(1u, positions_->margin_cuts.size()) << "another account's notice is dropped";
  // Nothing is left to fetch: the older A1 notice went with the newest, and B1's was removed
  // although it was not shown.
  OrderStore::StructMarginCut left;
  EXPECT_FALSE(CCommData::GetInstance()->GetMarginCut(left));
}

TEST_F(DocumentTest, TheTodayTabKeepsItsFiltersThroughTheDocument) {
  auto* store = reinterpret_cast<CSettingsStore*>(&host_);
  document().LoadState(nullptr);
  document().SaveState(store);
  EXPECT_EQ(std::vector<CSettingsStore*>{nullptr}, host_.today->loaded);
  EXPECT_EQ(std::vector<CSettingsStore*>{store}, host_.today->saved);
}

TEST_F(DocumentTest, TheTitleIsTheAccountAndTheViewsAreFoundByTheirRoles) {
  document().SetCurAccountID("B1");
  EXPECT_EQ(CString(u"B1"), document().GetTitle());
  EXPECT_EQ("B1", document().GetCurAccountID());
  EXPECT_TRUE(document().OnNewDocument());
  EXPECT_EQ(CString(u"B1"), document().GetTitle());
  EXPECT_EQ(host_.today, document().GetTodayView());
  EXPECT_EQ(host_.trigger, document().GetTriggerView());
  EXPECT_EQ(host_.working, document().GetUnFillView());
  EXPECT_EQ(host_.filled, document().GetFilledView());
  EXPECT_EQ(host_.market_maker, document().GetMarketMakerView());
  EXPECT_EQ(nullptr, document().GetPosMainView());
  // Asking for the CView base class, which fits more than one view, is answered with the today
  // view.
  EXPECT_EQ(host_.today, document().GetView(RUNTIME_CLASS(CView)));
  // 5 is 1 + 4, so two of the three account types are on: futures and global.
  TradeMarkets(5);
  int futures = 0, stock_options = 0, global = 0;
  document().GetCurAccountIDType(futures, stock_options, global);
  EXPECT_EQ(1, futures);
  EXPECT_EQ(0, stock_options);
  EXPECT_EQ(1, global);
  EXPECT_EQ(5u, document().GetAccTypeFlag());
}

TEST_F(DocumentTest, AViewThatLeavesIsForgotten) {
  // This first lookup matters: it shows the document had found the view before it went away.
  ASSERT_EQ(host_.today, document().GetTodayView());
  host_.today->DestroyWindow();
  // An MFC view deletes itself when its window is destroyed, so the host's pointer is cleared
  // before anything can use it.
  host_.today = nullptr;
  EXPECT_EQ(nullptr, document().GetTodayView());
  // Appends now show every market.
  EXPECT_EQ(1, document().AppendUnFilled2Vec(Row(OrderRecord("G1", 4, kGlobalFuture, "NHK"))));
}

TEST(AccountNumberTextsTest, TypedAmountsAreReadWithoutTheirCommas) {
  // Commas are dropped wherever they stand and the leading number is read: "  -1,2.25abc" becomes
  // "  -12.25abc" and gives -12.25. With commas alone no number remains, which reads as 0.
  EXPECT_DOUBLE_EQ(1234567.5, WStringToDoubleNoCommas(u"1,234,567.5"));
  EXPECT_DOUBLE_EQ(0.0, WStringToDoubleNoCommas(u",,,"));
  EXPECT_DOUBLE_EQ(-12.25, WStringToDoubleNoCommas(u"  -1,2.25abc"));
  EXPECT_EQ(std::u16string(u"1,234.50"), FormatDoubleString(1234.5, 2, true, true));
  EXPECT_EQ(std::u16string(), FormatDoubleString(0, 2, false, false));
  EXPECT_EQ(std::u16string(), FormatDoubleString(DBL_MAX, 2, true, true));
}

}  // namespace
}  // namespace account_testing
