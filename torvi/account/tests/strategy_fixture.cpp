/*
 * Records every strategy request in a list instead of sending it, and runs the stored callback
 * when a test answers by index. The view test fixture joins these requests to a real tab: Open()
 * creates the tab and makes it ask, Answer() builds a list from short rows and delivers it, and
 * Settle() lets the grid and the window messages catch up. Nothing arrives by itself, so a test
 * decides when and in what order answers come. The destructor takes things down in roughly the
 * reverse order, with pending work finished first.
 */
#include "strategy_fixture.h"

#include <cstring>

#include "account/strategy/strategy_position_view.h"
#include "cash_voucher_fixture.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torvi_core/torvi_process_thread.h"
#include "ui/widget_module.h"

namespace account_testing {

void FakeStrategyRequests::RequestPositions(const std::string& account, Session session,
                                            const ContextAPI::StrategyPositionCallback& callback) {
  // A position ask leaves its summary callback empty, as a summary ask leaves its positions
  // callback, so each list must be answered by its own method.
  position_asks.push_back({account, session, callback, {}});
}

void FakeStrategyRequests::RequestSummary(const std::string& account, Session session,
                                          const ContextAPI::StrategySummaryCallback& callback) {
  summary_asks.push_back({account, session, {}, callback});
}

void FakeStrategyRequests::RequestUpdate(const std::string& order_no, const std::string& trade_no,
                                         const std::string& skey, int strategy, Session session,
                                         const ContextAPI::StrategyResultCallback& callback) {
  updates.push_back({order_no, trade_no, skey, strategy, {}, session, callback});
}

void FakeStrategyRequests::RequestSplit(const std::string& order_no, const std::string& trade_no,
                                        const std::string& skey, const Splits& pairs, Session session,
                                        const ContextAPI::StrategyResultCallback& callback) {
  // The strategy is a filler 0 here; the strategies of a split are inside the pairs.
  splits.push_back({order_no, trade_no, skey, 0, pairs, session, callback});
}

bool FakeStrategyRequests::AnswerPositions(std::size_t index,
                                           boost::shared_ptr<const ClientStrategyPositionList> list) {
  // at() throws for an index that was never asked. The ask stays in the list after the answer, so
  // the same index can be answered again.
  const Ask& ask = position_asks.at(index);
  if (!ask.session) return false;
  ask.positions.Run(list);
  return true;
}

bool FakeStrategyRequests::AnswerSummary(std::size_t index, boost::shared_ptr<const ClientStrategyPositionList> list) {
  const Ask& ask = summary_asks.at(index);
  if (!ask.session) return false;
  // The list is dereferenced here, so it must not be null, whereas AnswerPositions passes its list
  // on without looking at it.
  ask.summary.Run(list->GetSummary());
  return true;
}

// Only the fields of StrategyRow differ between positions; the symbol, dates and prices are the
// same for all of them.
boost::shared_ptr<const ClientStrategyPositionList> StrategyList(const std::vector<StrategyRow>& rows) {
  tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP reply;
  reply.TotalItem = static_cast<int>(rows.size());
  // No rows means a null Items with a TotalItem of 0, so the pointer may only be followed when the
  // count is positive.
  reply.Items = rows.empty() ? nullptr : new tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP::_ItemDataStream[rows.size()];
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const StrategyRow& row = rows[index];
    auto& item = reply.Items[index];
    // Drops the first character of the order number: "O12" gives "12", and so "T12" and "K12". An
    // order number must have at least that one character, or substr throws.
    const std::string digits = std::string(row.order_no).substr(1);
    testsupport::PutText(item.OrderNo, row.order_no);
    testsupport::PutText(item.TradeNo, ("T" + digits).c_str());
    testsupport::PutText(item.SKey, ("K" + digits).c_str());
    testsupport::PutText(item.Symbol, "HSI17200CF");
    testsupport::PutText(item.TradeDate, "20240130");
    testsupport::PutText(item.StrikePrice, "17200");
    testsupport::PutText(item.ExpiryDate, "20240228");
    item.OfficeType = 1;
    item.BuySell = row.buy_sell;
    item.CallPut = row.call_put;
    item.Qty = row.qty;
    item.Strategy = row.strategy;
    item.Price = 230;
    item.PL = row.pl;
    item.Delta = 0.41;
  }
  return boost::shared_ptr<const ClientStrategyPositionList>(new ClientStrategyPositionList(&reply));
}

StrategyViewTest::StrategyViewTest() : clock_(base::Time::Now()) {
  UseLanguage(0);
  // Set before any tab exists, so that what a tab posts to the main thread lands in loop_.
  delegate_->set_main_thread_runner(loop_.task_runner());
  main_ = std::make_unique<testsupport::MainWindowForTesting>(true);
  WidgetModule::SetMainHWND(main_->GetSafeHwnd());
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
  EXPECT_TRUE(grid_thread_->Start());
  host_.frame().MoveWindow(0, 0, 1100, 400);
  host_.frame().ShowWindow(SW_SHOW);
}

StrategyViewTest::~StrategyViewTest() {
  delegate_->FlushRoad();
  SettleCashVoucherGrid();
  // view_ is still null when a test never called Open().
  if (view_ != nullptr) view_->DestroyWindow();
  DocumentHost::Pump();
  // The delegate belongs to the base class and outlives loop_, so it must let go of the loop's
  // runner before the members are destroyed.
  delegate_->set_main_thread_runner(nullptr);
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_.reset();
  WidgetModule::SetMainHWND(nullptr);
  main_.reset();
  UseLanguage(0);
}

CStrategyPositionView& StrategyViewTest::Open() {
  view_ = host_.Add(new CStrategyPositionView);
  view_->MoveWindow(0, 0, 1080, 360);
  view_->ShowWindow(SW_SHOW);
  view_->OnInitialUpdate();
  // Makes the first position ask, which is why Answer() defaults to index 0.
  view_->InitRegAndReq();
  DocumentHost::Pump();
  return *view_;
}

void StrategyViewTest::Answer(const std::vector<StrategyRow>& rows, std::size_t index) {
  EXPECT_TRUE(requests_.AnswerPositions(index, StrategyList(rows)));
  Settle();
}

void StrategyViewTest::Settle() {
  // The grid's work comes first and the pump second, so that window messages the grid work leaves
  // behind are handled too.
  SettleCashVoucherGrid();
  DocumentHost::Pump();
}

}  // namespace account_testing
