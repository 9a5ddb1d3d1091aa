// The market-making statistics tab pane against the test broker, signed on as the account
// executive ae01 through the client module's own sessions, the pane made by its run-time class
// as a host makes it: the live list registers the broker's listed pairs and follows a stream
// of their pushes, the history tab lists the broker's rows of a day, undated ones too, and an
// exchange-request answer held until the pane has closed reaches nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "common_api/safe_close.h"
#include "order_query/mm_stats_history_pane.h"
#include "order_query/mm_stats_pane.h"
#include "order_query/mm_stats_tab_dock_pane.h"
#include "tab_pane_host.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "ui/widget_module.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace broker_mm_stats_test {
namespace {

class BrokerMMStatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::StartStillMarketAndSignOnExecutive(broker_, &module_));
    // The history's rows are filtered and sorted on the signed-on module's GRID thread, which
    // hands them back through the main window.
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    frame_ = new order_query_testing::DockingFrame;
    ASSERT_TRUE(frame_->Create(nullptr, u"Statistics"));
    frame_->SetWindowPos(nullptr, 0, 0, 1000, 380, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    Close();
    if (frame_ != nullptr) frame_->DestroyWindow();
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    WidgetModule::SetMainHWND(nullptr);
    module_.reset();
  }

  // The pane, made by its run-time class and docked as a host docks it.
  CMMStatsTabDockPane* Open() {
    pane_ = dynamic_cast<CMMStatsTabDockPane*>(RUNTIME_CLASS(CMMStatsTabDockPane)->CreateObject());
    EXPECT_NE(pane_, nullptr);
    if (pane_ == nullptr) return nullptr;
    EXPECT_TRUE(order_query_testing::DockTabPane(*frame_, *pane_, CRect(0, 0, 950, 300), 0x2C));
    return pane_;
  }
  // The host's safe close with the pane's visitors, then the window.
  void Close() {
    if (pane_ == nullptr) return;
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    bool closed = false;
    SafeCloseWindow2(visitors, [&closed] { closed = true; });
    EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
    // The pane deletes itself with its window.
    pane_->DestroyWindow();
    pane_ = nullptr;
    win32::PumpUntilIdleForTesting();
  }
  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }
  static std::u16string Row(CMultipurposeGridListCtrl& list, int row, int columns) {
    std::u16string text;
    for (int column = 1; column <= columns; ++column) {
      text += (column > 1 ? u"|" : u"") + std::u16string(list.GetItemText(row, column).GetString());
    }
    return text;
  }

  testsupport::LogCaptureForTesting log_;
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  order_query_testing::DockingFrame* frame_ = nullptr;
  CMMStatsTabDockPane* pane_ = nullptr;
};

TEST_F(BrokerMMStatsTest, TheLiveListFollowsTheListedPairsStreamAndTheHistoryListsTheBrokersRows) {
  ASSERT_TRUE(Open());
  CMMStatsPane& live = *pane_->GetListPane();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return live.GetPairsForTesting().size() == 4; }))
      << "the broker's four pairs, one of them twice";
  // Long streams: the first pushes may come before the registrations are through.
  Command("mm-stats-stream AB01 HSIF4 100 600 100");
  Command("mm-stats-stream AB02 HHIF4 100 600 500");
  CMultipurposeGridListCtrl& rows = live.GetListForTesting();
  // The list's once-a-second refresh (its pane's tests try that) is made due as the pushes
  // are waited for.
  const auto refreshed_until = [&live](const std::function<bool()>& shown) {
    return testsupport::PumpUntil([&] {
      live.SendMessage(WM_TIMER, CMMStatsPane::kRefreshTimer, 0);
      return shown();
    });
  };
  ASSERT_TRUE(refreshed_until([&] { return rows.GetItemCount() == 2; }));
  EXPECT_EQ(rows.GetItemText(0, 1), CString(u"AB01"));
  EXPECT_EQ(rows.GetItemText(0, 2), CString(u"HSIF4"));
  EXPECT_EQ(rows.GetItemText(1, 1), CString(u"AB02"));
  const CString first = rows.GetItemText(0, 3);
  ASSERT_TRUE(refreshed_until([&] { return rows.GetItemText(0, 3) != first; })) << "the time grows";

  CMMStatsHistoryPane& history = *pane_->GetHistoryPane();
  pane_->GetTabCtrl().SetActiveTab(1);
  history.GetDateFromForTesting().SetTime(COleDateTime(2024, 1, 29, 0, 0, 0));
  history.GetDateToForTesting().SetTime(COleDateTime(2024, 1, 29, 0, 0, 0));
  history.GetDlgItem(CMMStatsHistoryPane::kAccount)->SetWindowText(u"AB01");
  CWnd* request = history.GetDlgItem(CMMStatsHistoryPane::kRequest);
  history.SendMessage(WM_COMMAND, MAKEWPARAM(CMMStatsHistoryPane::kRequest, BN_CLICKED),
                      reinterpret_cast<LPARAM>(request->GetSafeHwnd()));
  CMultipurposeGridListCtrl& entries = history.GetListForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return entries.GetItemCount() == 3; })) << entries.GetItemCount() << " rows";
  std::vector<std::u16string> shown;
  for (int row = 0; row < entries.GetItemCount(); ++row) shown.push_back(Row(entries, row, 5));
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::u16string>{u"AB01|20240129091500|Morning|HSIF4|02 hr 00 min 00 sec ",
                                                u"AB01|20240129130000|Afternoon|HSIF4|02 hr 30 min 00 sec ",
                                                u"AB01||Night|HSIF4|00 hr 01 min 01 sec "}))
      << "the undated entry too";
  EXPECT_FALSE(history.IsRequesting());
}

TEST_F(BrokerMMStatsTest, AnExchangeRequestAnswerHeldUntilThePaneClosedReachesNothing) {
  ASSERT_EQ(Command("hold-answers MARKET_MAKING_EXCHANGEREQ_LIST"),
            "hold-answers: the answers are held of MARKET_MAKING_EXCHANGEREQ_LIST");
  const size_t before = log_.Text().size();
  ASSERT_TRUE(Open());
  // The request reaches the broker once the model's start has run on the UI thread.
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return log_.Text().find("MARKET_MAKING_EXCHANGEREQ_LIST", before) != std::string::npos; }));
  Close();
  Command("hold-answers off");
  // A later request's answer comes after the held one, so once it is in, the closed pane's
  // has had its chance.
  std::atomic<int> probe{0};
  auto request = CAPI_market_making_exchangereq_list::CreateInstance();
  request->m_pVistor = &probe;
  request->m_fnCallback = [&probe](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) { ++probe; };
  request->Request();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return probe == 1; }));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(log_.Text().find("MARKETMAKING_STATISTICS_PUSH"), std::string::npos)
      << "the closed pane registered none of the answer's pairs";
}

}  // namespace
}  // namespace broker_mm_stats_test
