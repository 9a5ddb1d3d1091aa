/*
 * Puts a registered chart into a host window and lets the test play the history server. A symbol
 * sent to the window makes the chart ask the feed, which only stores the request; the test then
 * builds bars, wraps them in a reply and has Answer run the stored callback, which brings them
 * into the chart. The list of sent requests is the state both sides share, so a symbol must be set
 * before anything can be answered. The fixture registers the chart before giving it its size, and
 * unregisters it before deleting it.
 */
#include "chart_test_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config_store/config_folder_for_testing.h"
#include "config_store/res_mgr.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/context/kline_result.h"
#include "trend_lib/base/trv_time.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace chart_testing {

// Nothing is answered here, so a test can look at the chart while it waits, and can answer late or
// out of order. The session is kept as a weak pointer, which does not keep the chart's session
// alive. last_function holds the latest caller only.
void RecordingKLineFeed::RequestKLine(const std::string& symbol, _RVK_KLineType type, unsigned long from_day,
                                      unsigned long to_day, base::WeakPtr<ContextAPISession> session,
                                      const tracked_objects::Location& location, const Callback& callback) {
  last_function = location.function_name();
  sent.push_back({symbol, static_cast<int>(type), from_day, to_day, session, callback});
}

// Knows just the symbols a test has put into exchanges; for others it answers false and leaves the
// output untouched.
bool RecordingKLineFeed::ExchangeOf(const std::string& symbol, std::string* exchange) {
  auto found = exchanges.find(symbol);
  if (found == exchanges.end()) return false;
  *exchange = found->second;
  return true;
}

std::vector<std::string> RecordingKLineFeed::Texts() const {
  std::vector<std::string> texts;
  for (const SentRequest& r : sent) {
    char text[96];
    std::snprintf(text, sizeof(text), "%s %d %lu-%lu", r.symbol.c_str(), r.type, r.from, r.to);
    texts.push_back(text);
  }
  return texts;
}

void RecordingKLineFeed::Answer(size_t i, boost::shared_ptr<const KLineResult> result) {
  // Also catches sent.size() - 1 on an empty list, which wraps to the largest size_t. The
  // assertion leaves this function only; the test goes on, marked as failed.
  ASSERT_LT(i, sent.size());
  if (sent[i].session.get() == nullptr) return;
  sent[i].callback.Run(result);
}

std::time_t At(int year, int month, int day, int hour, int minute) {
  return CTrvTime(year, month, day, hour, minute, 0).GetTime();
}

// The order is open, close, high, low, not the usual open, high, low, close. The values are taken
// as given: a high below the low is not refused.
_RVK_KLineData Bar(std::time_t time, double open, double close, double high, double low, unsigned volume) {
  _RVK_KLineData bar;
  bar.Time = static_cast<std::int32_t>(time);
  bar.Open = open;
  bar.Close = close;
  bar.High = high;
  bar.Low = low;
  bar.Volume = volume;
  return bar;
}

std::vector<_RVK_KLineData> Walk(std::time_t start, int n, int period, double first) {
  std::vector<_RVK_KLineData> bars;
  double price = first;
  // A fixed seed makes the walk the same on every run, so expected values and pictures can be
  // compared.
  unsigned seed = 12345;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The remainder 0 to 10 less 5 is worked out unsigned, and the cast to int brings the sign
    // back: 3 - 5 wraps, becomes -2 and moves the price by -0.4. A step is thus at most 1.0 either
    // way, and the price never falls below 10.
    const double next = std::max(10.0, price + static_cast<int>((seed >> 16) % 11 - 5) * 0.2);
    // Each bar opens at the close before it, and its wicks reach 0.3 beyond the body. The index is
    // widened before it is multiplied, as an int would overflow after 24855 day periods.
    bars.push_back(Bar(start + static_cast<std::time_t>(i) * period, price, next, std::max(price, next) + 0.3,
                       std::min(price, next) - 0.3, 1000 + (i * 37) % 500));
    price = next;
  }
  return bars;
}

boost::shared_ptr<const KLineResult> Result(int type, const std::string& symbol,
                                            const std::vector<_RVK_KLineData>& bars, unsigned trade_date) {
  KLineDataRsp record;
  record.Header.KType = type;
  std::strncpy(record.Header.Symbol, symbol.c_str(), sizeof(record.Header.Symbol) - 1);
  record.Header.BeginTradeDate = trade_date;
  record.TotalItem = static_cast<int>(bars.size());
  // An empty list gives a reply with TotalItem 0 and no array, which is how tests say that there
  // is no data.
  if (!bars.empty()) {
    record.Items = new _RVK_KLineData[bars.size()];
    std::copy(bars.begin(), bars.end(), record.Items);
  }
  return boost::shared_ptr<const KLineResult>(new KLineResult(&record));
}

ChartTickRecord Tick(const char* time, double price, int quantity) {
  ChartTickRecord tick{};
  // Copies exactly ten characters without a NUL, so the time passed in must have at least ten.
  std::memcpy(tick.time, time, 10);
  tick.price = price;
  tick.quantity = quantity;
  return tick;
}

HWND OpenMenuOrEscape() {
  // #32768 is the window class the system gives to its menus.
  HWND menu = ::FindWindow(u"#32768", nullptr);
  if (menu == nullptr) win32::KeyPressForTesting(VK_ESCAPE);
  return menu;
}

ChartSymbolRecord Symbol(int kind, const std::u16string& code) {
  ChartSymbolRecord record{};
  record.kind = kind;
  // Stops at 49 units, so the last unit of the zeroed record stays NUL; a longer code is cut.
  for (size_t i = 0; i < code.size() && i < 49; ++i) record.symbol[i] = code[i];
  return record;
}

// The order matters: the config folder, the language and the exchange's clock are set before the
// chart registers and can read them. The checks are EXPECTs because a constructor cannot return
// from an ASSERT.
ChartTest::ChartTest(CSize client) {
  config_store::SetConfigFolderForTesting(CString(folder_.Native("Config").c_str()));
  CResMgr::GetInstance()->SwitchLang(0);
  feed_.now = At(2026, 12, 14, 10, 30);
  EXPECT_TRUE(host_.CreateHost(client));
  CRect rect;
  host_.GetClientRect(&rect);
  module_ = std::make_unique<TestModule>();
  EXPECT_EQ(module_->RegisterModule(host()), 1);
  // The chart learns its size as from the window's first WM_SIZE.
  Send(WM_SIZE, 0, MAKELPARAM(rect.Width(), rect.Height()));
}

void ChartTest::TearDown() {
  // Null when a test has deleted the module itself. Otherwise the chart leaves the window while
  // its handle is still valid, before the base class tears down.
  if (module_) {
    module_->UnRegisterModule(host());
    module_.reset();
  }
  kit_testing::UiTest::TearDown();
}

// Runs before the members are destroyed, so the config store lets go of folder_ while the folder
// still exists.
ChartTest::~ChartTest() { config_store::SetConfigFolderForTesting(CString()); }

void ChartTest::SetSymbol(const std::u16string& code, int kType) {
  ChartSymbolRecord record = Symbol(2, code);
  // SendMessage returns after the chart has handled the record, so it may live on this stack, and
  // the chart's request is already in the feed.
  Send(candle_chart::WM_CHART_SET_SYMBOL, reinterpret_cast<WPARAM>(&record), kType);
}

void ChartTest::ShowDays(const std::u16string& code, int n) {
  SetSymbol(code, CKData::ktypeDay);
  // Narrows unit by unit, which is right only for ASCII codes.
  const std::string narrow(code.begin(), code.end());
  feed_.Answer(feed_.sent.size() - 1, Result(7, narrow, Walk(At(2020, 1, 2), n, 86400)));
}

std::vector<double> ChartTest::Closes() {
  std::vector<double> closes;
  CKData& kdata = graph().GetShownKData();
  for (int i = 0; i < kdata.GetSize(); ++i) closes.push_back(kdata.ElementAt(i).close);
  return closes;
}

void WritePicture(HWND window, const std::string& name) {
  // The process id keeps parallel runs from overwriting each other's files. The copy kept below
  // has no id, so a later run replaces it.
  const std::string path = ::testing::TempDir() + "candle_chart_" + name + "_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(window, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/candle_chart_" + name + ".png"));
  }
}

}  // namespace chart_testing
