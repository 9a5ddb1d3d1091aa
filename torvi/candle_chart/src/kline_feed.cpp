#include "kline_feed.h"

#include <ctime>

#include "common_api/comm_data.h"
#include "mfc/c_time.h"
#include "torviapi/context/context_api.h"
#include "trend_lib/base/trv_time.h"

namespace candle_chart {
namespace {

class TerminalKLineFeed : public KLineFeed {
 public:
  // The exchange time holds the server's clock as the machine's zone reads it: its fields
  // there are the exchange's. The chart reads a time's fields in the exchange's zone, UTC+8,
  // so it takes the moment with those fields there, which on a machine set to UTC+8 is the
  // same one.
  std::time_t ExchangeNow() override {
    const CTime exchange = CCommData::GetInstance()->GetExchangeTime();
    std::tm fields{};
    if (exchange.GetLocalTm(&fields) == nullptr) return exchange.GetTime();
    return CTrvTime(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
                    fields.tm_sec)
        .GetTime();
  }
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
