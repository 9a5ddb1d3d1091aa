// Stand-ins for the position views, which write down what the position control and the
// balance controller ask of them, for the tests of those two.

#ifndef TORVI_ACCOUNT_TESTS_POSITION_FAKES_H_
#define TORVI_ACCOUNT_TESTS_POSITION_FAKES_H_

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "account/positions/position_roles.h"
#include "account_windows_test_support.h"
#include "common_api/symbol_position_summary.h"
#include "mfc/c_string.h"
#include "testsupport/main_window_for_testing.h"
#include "torvi_core/torvi_process_thread.h"

namespace account_testing {

// One log that several stand-ins share, in call order; any thread.
class PositionLog {
 public:
  void Add(std::string line) {
    std::lock_guard<std::mutex> hold(lock_);
    lines_.push_back(std::move(line));
  }
  // The swap happens under the lock, so a line added from another thread lands either in this
  // result or in the next one, never in both and never lost.
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<std::string> taken;
    taken.swap(lines_);
    return taken;
  }

 private:
  // Guards lines_, which may be filled on one thread while a test reads on another.
  std::mutex lock_;
  std::vector<std::string> lines_;
};

// Joins the symbols with commas in the order given: two summaries read "HSIF4,MHIF4", and an empty
// set gives an empty text.
inline std::string SymbolsOf(const PositionSummaries& summaries) {
  std::string text;
  for (const auto& summary : summaries) text += (text.empty() ? "" : ",") + summary->get_symbol();
  return text;
}

// Its lines begin with "list", which keeps them apart from the other fakes' lines in the shared
// log. It holds a reference to the log, so the log must outlive it.
class FakeSummaryList : public IPositionSummaryList {
 public:
  explicit FakeSummaryList(PositionLog& log) : log_(log) {}
  bool IsPositionListReady() const override { return ready; }
  void UpdateAllSummaries(korvane_common::MarginAccountTypeType type, const std::string& currency,
                          PositionSummaries* summaries) override {
    // The type is written as its number. The set is read at once and must not be null.
    log_.Add("list all " + std::to_string(type) + " " + currency + " " + SymbolsOf(*summaries));
  }
  void UpdateSummary(korvane_common::MarginAccountTypeType type, PositionSummaryPtr summary) override {
    log_.Add("list one " + std::to_string(type) + " " + summary->get_symbol());
  }
  void SetClassOptions(int futures, int stock_options, int global) override {
    log_.Add("list options " + std::to_string(futures) + std::to_string(stock_options) + std::to_string(global));
  }
  PositionSummaryPtr GetSelectedSummary() override { return selected; }
  void ClearList() override { log_.Add("list clear"); }
  void SuspendSingleUpdates() override { log_.Add("list suspend"); }

  // The answer to the readiness question. A test sets it to false to play a list without a window.
  bool ready = true;
  PositionSummaryPtr selected;

 private:
  PositionLog& log_;
};

// The counterpart for the lots, with "lots" in front of each line. Showing a summary and updating
// one are logged differently.
class FakeOpenPositionList : public IOpenPositionList {
 public:
  explicit FakeOpenPositionList(PositionLog& log) : log_(log) {}
  bool IsPositionListReady() const override { return ready; }
  void ShowSummary(PositionSummaryPtr summary) override { log_.Add("lots show " + summary->get_symbol()); }
  void UpdateSummary(PositionSummaryPtr summary) override { log_.Add("lots one " + summary->get_symbol()); }
  void ClearList() override { log_.Add("lots clear"); }
  void SuspendSingleUpdates() override { log_.Add("lots suspend"); }

  bool ready = true;

 private:
  PositionLog& log_;
};

// The pane receives whole lists only and has no readiness to ask about.
class FakeSummaryPane : public IOpenPositionSummaryPane {
 public:
  explicit FakeSummaryPane(PositionLog& log) : log_(log) {}
  void UpdateAllSummaries(korvane_common::MarginAccountTypeType type, const std::string& currency,
                          PositionSummaries* summaries) override {
    log_.Add("pane all " + std::to_string(type) + " " + currency + " " + SymbolsOf(*summaries));
  }
  void AddMarketTab(int flag) override { log_.Add("pane add " + std::to_string(flag)); }
  void RemoveMarketTab(int flag) override { log_.Add("pane remove " + std::to_string(flag)); }

 private:
  PositionLog& log_;
};

// Host services that write down each closing order: "account symbol exchange price
// quantity buy".
class ClosingMasterForTesting : public account_windows_testing::StandInMaster {
 public:
  // The last two arguments are left out of the text, so tests using this class do not check them.
  void ClosePosition(LPCWSTR account, LPCWSTR symbol, LPCWSTR exchange, double price, unsigned quantity, int buy, int,
                     int) override {
    CString text;
    text.Format(u"%s %s %s %g %u %d", account, symbol, exchange, price, quantity, buy);
    orders.push_back(text.GetString());
  }
  std::vector<std::u16string> orders;
};

// The main window and the GRID thread that the position lists filter and sort their rows on,
// for the scope of a test.
class PositionGridForTesting {
 public:
  // The main window is registered before the thread starts, since the thread's results are sent
  // back to it. Tasks left in the queue are cleared first.
  PositionGridForTesting();
  // Undone in reverse: the queue is emptied, the thread goes, and only then is the window
  // unregistered and destroyed, so no result is sent to a window that has gone.
  ~PositionGridForTesting();

 private:
  std::unique_ptr<testsupport::MainWindowForTesting> main_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
};

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_POSITION_FAKES_H_
