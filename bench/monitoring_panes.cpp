// The monitoring panes' two loads. The margin call monitor: a query reply of 5,000 accounts
// with two items each (futures in HKD and in USD) classified into the account types,
// converted at the exchange's rates and summed (BuildMarginCallSets), against the baseline
// of reading the same reply's XML alone (every attribute of every row), which the reply
// parser does before any row exists; the sets should stay within twice the baseline. The
// open positions: 20,000 rows handed to the pane's grid mode, filtered by an open-date range
// and sorted by two columns on the GRID thread, against a plain hand-over of the same rows;
// within three times it.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>
#include "reply_rows_for_benchmark.h"

#include "base/waitable_event.h"
#include "monitor/margin_call_data.h"
#include "monitor/online_open_position_pane.h"
#include "torvi_core/taskmanage.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/replies/nested_position_replies.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"

namespace {

// Generates the inputs of two panes and times their work beside a simpler pass over the same data.
// The margin call XML and the reply record come from the same formulas, so reading one and
// classifying the other cover the same 10,000 rows. For the positions, a fixture starts the grid's
// worker thread, hands the mode a copy of one cached list and blocks until a marker task queued
// behind the work has run.
constexpr int kAccounts = 5000;
constexpr int kPositions = 20000;

// These are the 17 attributes MarginCallXml writes into each row; a field added there has to be
// added here too, or the baseline no longer asks for the whole row.
constexpr const char* kMarginCallAttributes[] = {
    "AccountID",     "AccountName",       "HandlingAE", "MarginAccountType", "OpenBal",    "CashIO", "ClientMargin",
    "MarginPercent", "MaintainPercent",   "Levy",       "ExchangeFee",       "Commission", "PL",     "FPL",
    "CreditLimit",   "TransactionAmount", "Period"};

const std::string& MarginCallXml() {
  static const std::string xml = [] {
    std::string text =
        "<ANSWERS API=\"CLIENT_MARGINCALL_QUERYVALUE\" TotalItem=\"" + std::to_string(kAccounts * 2) + "\">";
    for (int i = 0; i < kAccounts * 2; ++i) {
      char row[512];
      // Row 7, for example, is account AB00003 with type 2, OpenBal 10007.50, ClientMargin 107, PL
      // -243 and FPL -7. snprintf would cut a row longer than the buffer and leave its element
      // unclosed, so check the size when adding fields.
      std::snprintf(row, sizeof(row),
                    "<ROW AccountID=\"AB%05d\" AccountName=\"Client %d\" HandlingAE=\"AE01\" MarginAccountType=\"%d\" "
                    "OpenBal=\"%d.50\" CashIO=\"0\" ClientMargin=\"%d\" MarginPercent=\"1\" MaintainPercent=\"0.8\" "
                    "Levy=\"1.5\" ExchangeFee=\"2\" Commission=\"3\" PL=\"%d\" FPL=\"-%d\" CreditLimit=\"50000\" "
                    "TransactionAmount=\"0\" Period=\"1\"/>",
                    i / 2, i / 2, i % 2 == 0 ? 0 : 2, 10000 + i, 100 + i % 900, i % 500 - 250, i % 300);
      text += row;
    }
    return text + "</ANSWERS>";
  }();
  return xml;
}

// The reply record the parser makes of that XML.
const tagCLIENT_MARGINCALL_QUERYVALUE_RSP& MarginCallReply() {
  // Built on the first call and kept for the life of the process; the pointer is never deleted, so
  // references to the record stay valid.
  static const tagCLIENT_MARGINCALL_QUERYVALUE_RSP* reply = [] {
    auto* made = new tagCLIENT_MARGINCALL_QUERYVALUE_RSP;
    made->TotalItem = kAccounts * 2;
    made->Items = new tagCLIENT_MARGINCALL_QUERYVALUE_RSP::_ItemDataStream[kAccounts * 2];
    for (int i = 0; i < kAccounts * 2; ++i) {
      auto& item = made->Items[i];
      std::snprintf(item.AccountID, sizeof(item.AccountID), "AB%05d", i / 2);
      std::snprintf(item.AccountName, sizeof(item.AccountName), "Client %d", i / 2);
      std::strcpy(item.HandlingAE, "AE01");
      // Neighbouring rows share an account and differ in type: rows 6 and 7 are both AB00003, with
      // types 0 and 2.
      item.MarginAccountType = i % 2 == 0 ? 0 : 2;
      item.OpenBal = 10000 + i + 0.5;
      item.ClientMargin = 100 + i % 900;
      item.MarginPercent = 1;
      item.MaintainPercent = 0.8;
      item.Levy = 1.5;
      item.ExchangeFee = 2;
      item.Commission = 3;
      item.PL = i % 500 - 250;
      // Negated to match the minus sign written in the XML format string.
      item.FPL = -(i % 300);
      item.CreditLimit = 50000;
      item.Period = 1;
    }
    return made;
  }();
  return *reply;
}

void BM_MarginCallReplyXmlReadAlone(benchmark::State& state) {
  const std::string& xml = MarginCallXml();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadReplyRowsForBenchmark(xml, kMarginCallAttributes));
  }
  state.SetItemsProcessed(state.iterations() * kAccounts * 2);
}
BENCHMARK(BM_MarginCallReplyXmlReadAlone)->Unit(benchmark::kMillisecond);

void BM_MarginCallSetsClassifiedConvertedAndSummed(benchmark::State& state) {
  // The record and the rates are ready before the loop, so only the building of the sets and one
  // total are timed.
  const tagCLIENT_MARGINCALL_QUERYVALUE_RSP& reply = MarginCallReply();
  const FxRateList rates(new std::vector<std::pair<std::string, double>>{{"HKD", 1.0}, {"USD", 7.8}, {"CNY", 1.08}});
  for (auto _ : state) {
    MarginCallSets sets = BuildMarginCallSets("HKF", rates, reply);
    benchmark::DoNotOptimize(sets[0]->GetTotalCashBalance());
  }
  state.SetItemsProcessed(state.iterations() * kAccounts * 2);
}
BENCHMARK(BM_MarginCallSetsClassifiedConvertedAndSummed)->Unit(benchmark::kMillisecond);

using PositionList = COnlineOpenPositionList;

// The rows are loaded from a generated reply once; later calls return the same list, which the
// fixture copies and never hands out itself.
const boost::shared_ptr<PositionList>& Positions() {
  static const boost::shared_ptr<PositionList> rows = [] {
    tagCLIENT_ALLPOSITION_QUERYVALUE_RSP reply;
    reply.TotalItem = kPositions;
    reply.Items = new tagCLIENT_ALLPOSITION_QUERYVALUE_RSP::_ItemDataStream[kPositions];
    for (int i = 0; i < kPositions; ++i) {
      auto& record = reply.Items[i];
      std::snprintf(record.AccountID, sizeof(record.AccountID), "AB%05d", i % 3000);
      std::strcpy(record.AccountName, "Client");
      std::strcpy(record.Currency, "HKD");
      std::snprintf(record.Symbol, sizeof(record.Symbol), "HSI%02d", i % 40);
      // Days stop at 28, so every month and day pair is a real date: record 30 gets 2024-07-03.
      std::snprintf(record.TradeDate, sizeof(record.TradeDate), "2024-%02d-%02d", 1 + i % 12, 1 + i % 28);
      std::strcpy(record.ExpiryDate, "2024-12-30");
      std::strcpy(record.SymbolClass, "HSI");
      record.BuySell = 1 + i % 2;
      record.Qty = 1 + i % 50;
      record.Price = 17000 + i % 700;
      record.QuoteBoard = 17100;
      record.Futures = 1;
    }
    auto list = boost::make_shared<PositionList>();
    list->Load(&reply, "HKF");
    return list;
  }();
  return rows;
}

// Gives text for just the client code and the two columns the benchmark sorts by; the numbers must
// agree with the sorters chosen in PositionGridFixture.
CString PositionText(const boost::shared_ptr<COnlineOpenPositionItem>& item, int column) {
  switch (column) {
    case 1:
      return CString(item->GetClientCode().c_str());
    case 10:
      return item->GetQtyText();
    case 11:
      return item->GetTradePriceText();
    default:
      return CString();
  }
}

// The GRID thread and the pane's grid mode over it with the pane's open-date filter and
// quantity and price sorters, with no main window: the hand-over to the window is left out.
class PositionGridFixture {
 public:
  PositionGridFixture() : thread_(TorviProcessThread::GRID), mode_(new CGridTaskAsynProcessStrategy) {
    thread_.Start();
    mode_.SetGetItemTextFunc(&PositionText);
    grid_.SetMode(&mode_);
    // Filters and sorters are added in column order, one of each per column, because they are
    // later addressed by column number. Skipping a plain one would shift those after it.
    for (int column = 0; column < 15; ++column) {
      if (column == kOpenDate) {
        mode_.AddFilter(boost::make_shared<CGridDateTimeExFilter<COnlineOpenPositionItem>>(
            [](boost::shared_ptr<COnlineOpenPositionItem> item) { return item->GetOpenDate(); }));
      } else {
        mode_.AddFilter(boost::make_shared<CGridFilter>());
      }
      CGridSorter* sorter = column == 10   ? CGridSorterQty::CreateInstance()
                            : column == 11 ? CGridSorterPrice::CreateInstance()
                                           : CGridSorter::CreateInstance();
      mode_.AddSorter(boost::shared_ptr<CGridSorter>(sorter));
    }
  }
  // Runs while grid_ and mode_ still exist, since queued tasks hold pointers to them.
  ~PositionGridFixture() { WidgetModule::GetGridListTaskManageInstance()->ClearAllTask(); }

  // Drops the sort left by the previous iteration, so that each timed run has to set it up again.
  // Work waits, so the clearing is over before the timer resumes.
  void Reset() {
    Work([this] { mode_.DoClearSorter(); });
  }
  void SetList() {
    // The list object is copied so that the mode gets one of its own; both benchmarks pay for this
    // copy inside the timing.
    mode_.SetRows(boost::make_shared<PositionList>(*Positions()));
    Wait();
  }
  // A range of the open dates from March to September, then quantity descending and price.
  void SetListFilterAndSort() {
    mode_.SetRows(boost::make_shared<PositionList>(*Positions()));
    // No Wait is needed after SetRows: this work is queued behind it, and the wait inside Work
    // covers both.
    Work([this] {
      boost::shared_ptr<CGridFilter> filter = mode_.GetFilter(kOpenDate);
      // The cast holds because the constructor put the date filter in this column's place; it is
      // used without a null check, so the two must change together.
      auto* dates = dynamic_cast<CGridDateTimeExFilter<COnlineOpenPositionItem>*>(filter.get());
      // Of the 20,000 generated trade dates, 11,668 fall in these seven months, so the sort that
      // follows has a little over half of the records to order.
      dates->SetAfterDateTime(COleDateTime(2024, 3, 1, 0, 0, 0));
      dates->SetBeforeDateTime(COleDateTime(2024, 9, 30, 0, 0, 0));
      mode_.DoFilterColumn(kOpenDate);
      // Quantity is the first key, and price decides between rows of equal quantity.
      mode_.DoSortColumn({{10, false}, {11, true}});
    });
  }

 private:
  static constexpr int kOpenDate = 6;

  void Work(std::function<void()> work) {
    mode_.ProcessTask(boost::make_shared<CHPGridListBaseWorkTask>(&grid_, [work] { work(); }));
    Wait();
  }
  // Relies on the worker running tasks in the order they were queued: once the marker has
  // signalled, everything queued before it has been run. The marker refers to a local event, which
  // stays alive because this method returns only after the signal.
  void Wait() {
    base::WaitableEvent done(base::WaitableEvent::ResetPolicy::AUTOMATIC,
                             base::WaitableEvent::InitialState::NOT_SIGNALED);
    WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(
        boost::make_shared<CHPGridListBaseWorkTask>(nullptr, [&done] { done.Signal(); }));
    done.Wait();
  }

  // Member order matters: the grid keeps a pointer to the mode and so is destroyed before it, and
  // the thread, declared first, goes last.
  TorviProcessThread thread_;
  COnlineOpenPositionGridMode mode_;
  CMultipurposeGridListCtrl grid_;
};

void BM_OpenPositionsPlainSetList(benchmark::State& state) {
  // Builds the cached rows now, so that generating and loading them stays out of the first
  // iteration.
  Positions();
  PositionGridFixture fixture;
  for (auto _ : state) fixture.SetList();
  state.SetItemsProcessed(state.iterations() * kPositions);
}
// Real time is measured because the timing thread mostly waits; its own CPU time would miss the
// work done on the GRID thread.
BENCHMARK(BM_OpenPositionsPlainSetList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenPositionsDateRangeAndTwoColumnSort(benchmark::State& state) {
  Positions();
  PositionGridFixture fixture;
  for (auto _ : state) {
    state.PauseTiming();
    fixture.Reset();
    state.ResumeTiming();
    fixture.SetListFilterAndSort();
  }
  // Counts the rows handed over, not those the date range keeps, so the rate compares with the
  // plain hand-over.
  state.SetItemsProcessed(state.iterations() * kPositions);
}
BENCHMARK(BM_OpenPositionsDateRangeAndTwoColumnSort)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
