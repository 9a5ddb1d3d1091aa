#include "kline_feed.h"

#include "common_api/comm_data.h"
#include "torviapi/context/context_api.h"

namespace candle_chart {
namespace {

class TerminalKLineFeed : public KLineFeed {
 public:
  std::time_t ExchangeNow() override { return CCommData::GetInstance()->GetExchangeTime().GetTime(); }
  void RequestKLine(const std::string& symbol, _RVK_KLineType type, unsigned long from_day, unsigned long to_day,
                    base::WeakPtr<ContextAPISession> session, const tracked_objects::Location& location,
                    const Callback& callback) override {
    ContextAPI::Get()->RequestKLine(symbol, type, from_day, to_day, session, location, callback);
  }
  bool ExchangeOf(const std::string& symbol, std::string* exchange) override {
    auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
    if (!detail) return false;
    exchange->assign(detail->Exchange, strnlen(detail->Exchange, sizeof(detail->Exchange)));
    return true;
  }
};

KLineFeed* g_feed_for_testing = nullptr;

}  // namespace

KLineFeed& CurrentKLineFeed() {
  if (g_feed_for_testing != nullptr) return *g_feed_for_testing;
  static TerminalKLineFeed feed;
  return feed;
}

void SetKLineFeedForTesting(KLineFeed* feed) { g_feed_for_testing = feed; }

}  // namespace candle_chart
