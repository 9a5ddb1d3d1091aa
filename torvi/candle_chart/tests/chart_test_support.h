// What the chart's tests share: a recording K-line feed with an injected exchange clock,
// bars and history replies, and a shown host window with a registered chart.

#ifndef TORVI_CANDLE_CHART_TESTS_CHART_TEST_SUPPORT_H_
#define TORVI_CANDLE_CHART_TESTS_CHART_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config_store/config_folder_for_testing.h"
#include "kit_testing/ui_test_host.h"
#include "kline_feed.h"
#include "layout/ui_module.h"
#include "stock_graph.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torviapi/kline_records.h"

namespace chart_testing {

struct SentRequest {
  std::string symbol;
  int type;
  unsigned long from;
  unsigned long to;
  base::WeakPtr<ContextAPISession> session;
  candle_chart::KLineFeed::Callback callback;
};

class RecordingKLineFeed : public candle_chart::KLineFeed {
 public:
  RecordingKLineFeed() { candle_chart::SetKLineFeedForTesting(this); }
  ~RecordingKLineFeed() override { candle_chart::SetKLineFeedForTesting(nullptr); }

  std::time_t ExchangeNow() override { return now; }
  void RequestKLine(const std::string& symbol, _RVK_KLineType type, unsigned long from_day, unsigned long to_day,
                    base::WeakPtr<ContextAPISession> session, const tracked_objects::Location& location,
                    const Callback& callback) override;
  bool ExchangeOf(const std::string& symbol, std::string* exchange) override;

  // "SYMBOL type from-to" of each request, in order.
  std::vector<std::string> Texts() const;
  // Runs the callback of request i as the context API would: not when its session is gone.
  void Answer(size_t i, boost::shared_ptr<const KLineResult> result);

  std::time_t now = 0;
  std::map<std::string, std::string> exchanges;
  std::vector<SentRequest> sent;
  std::string last_function;
};

// Seconds since 1970 of a moment in the exchange's zone (UTC+8).
std::time_t At(int year, int month, int day, int hour = 0, int minute = 0);
_RVK_KLineData Bar(std::time_t time, double open, double close, double high, double low, unsigned volume);
// n bars one period apart from `start`, a random walk from `first`.
std::vector<_RVK_KLineData> Walk(std::time_t start, int n, int period, double first = 100);
boost::shared_ptr<const KLineResult> Result(int type, const std::string& symbol,
                                            const std::vector<_RVK_KLineData>& bars, unsigned trade_date = 0);
ChartTickRecord Tick(const char* time, double price, int quantity);
ChartSymbolRecord Symbol(int kind, const std::u16string& code);
// The open context menu's window; without one, Escape is pressed (to end the menu's loop)
// and the answer is null.
HWND OpenMenuOrEscape();

// The module over a chart the test reaches.
class TestModule : public uiLayout::IUIModule {
 public:
  TestModule() : uiLayout::IUIModule(new CStockGraph) {}
  CStockGraph& graph() { return *static_cast<CStockGraph*>(m_pUiBase); }
};

class ChartTest : public kit_testing::UiTest {
 protected:
  // A host whose chart area is 600 x 500: the client less 80 at the right and 20 below.
  explicit ChartTest(CSize client = CSize(680, 520));
  ~ChartTest() override;
  void TearDown() override;

  CStockGraph& graph() { return module_->graph(); }
  HWND host() const { return host_.GetSafeHwnd(); }
  LRESULT Send(UINT message, WPARAM w = 0, LPARAM l = 0) { return ::SendMessage(host(), message, w, l); }
  // 4027 with a future symbol at the K type.
  void SetSymbol(const std::u16string& code, int kType);
  // Shows `n` day bars of the symbol: 4027 at day K, then the day reply.
  void ShowDays(const std::u16string& code, int n);
  std::vector<double> Closes();

  testsupport::TempFolderForTesting folder_;
  RecordingKLineFeed feed_;
  kit_testing::TestHost host_;
  std::unique_ptr<TestModule> module_;
};

// Writes the window as a PNG in the test's folder (also to $TORVI_TEST_PICTURES when set),
// named candle_chart_<name>.
void WritePicture(HWND window, const std::string& name);

}  // namespace chart_testing

#endif  // TORVI_CANDLE_CHART_TESTS_CHART_TEST_SUPPORT_H_
